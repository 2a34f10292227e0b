// Helpers of the menu tests: the newest popup window of the headless backend (the innermost open menu)
// and the client point in the middle of one of its entries.
#pragma once

#include "platform/window/headless/HeadlessPlatform.h"
#include "ui/window/juxMenuHandles.h"
#include "ui/window/juxMenuTracker.h"

#include <gtest/gtest.h>

#include <vector>

// The most recently created popup window, 0 when none is open.
inline platform::WindowId NewestPopup(const platform::HeadlessPlatform& p) {
    platform::WindowId newest = 0;
    for (platform::WindowId window : p.GetWindows()) {
        platform::HeadlessPlatform::WindowInfo info;
        if (p.GetWindowInfo(window, info) && info.kind == platform::WindowKind::Popup) {
            newest = window;
        }
    }
    return newest;
}

inline size_t PopupCount(const platform::HeadlessPlatform& p) {
    size_t count = 0;
    for (platform::WindowId window : p.GetWindows()) {
        platform::HeadlessPlatform::WindowInfo info;
        count += p.GetWindowInfo(window, info) && info.kind == platform::WindowKind::Popup;
    }
    return count;
}

// The middle of entry index of a menu with those entries shown in that popup.
inline platform::Point EntryMiddle(const platform::HeadlessPlatform& p, platform::WindowId popup,
                                   const std::vector<juxMenuEntry>& entries, int index) {
    platform::HeadlessPlatform::WindowInfo info;
    EXPECT_TRUE(p.GetWindowInfo(popup, info));
    const juxRect rect = juxMenuTracker::EntryRect(entries, index, info.bounds.width);
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}
