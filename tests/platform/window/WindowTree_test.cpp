// The stacking order the backends keep without a window manager, case by case: owned windows above
// their owner, modal windows and what they own above every earlier window, popups above all.
#include "platform/window/WindowTree.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ComputeStackingOrder;
using platform::StackEntry;
using platform::WindowId;

TEST(WindowTreeTest, StackingKeepsOwnedModalAndPopupWindowsAbove) {
    struct Case {
        const char* name;
        std::vector<StackEntry> raised; // bottom first, as last raised
        std::vector<WindowId> stacked;
    };
    // 1 is the main window throughout.
    const std::vector<Case> cases = {
        {"the owner raised over its dialog", {{2, 1, false, 0}, {1, 0, false, 0}}, {1, 2}},
        {"a modal dialog over the main window raised after it",
         {{1, 0, false, 0}, {2, 1, false, 1}, {3, 0, false, 0}},
         {1, 3, 2}},
        {"a modal box of no owner over the raised main window", {{2, 0, false, 1}, {1, 0, false, 0}}, {1, 2}},
        {"nested modal windows in the order they became modal",
         {{3, 1, false, 2}, {2, 1, false, 1}, {1, 0, false, 0}},
         {1, 2, 3}},
        {"a picker owned by a modal dialog stands with it",
         {{1, 0, false, 0}, {3, 2, false, 0}, {2, 1, false, 1}},
         {1, 2, 3}},
        {"popups above modal windows, a submenu above its menu",
         {{4, 3, true, 0}, {3, 1, true, 0}, {1, 0, false, 0}, {2, 1, false, 1}},
         {1, 2, 3, 4}},
        {"an owner that is not shown counts as none", {{3, 9, false, 0}, {1, 0, false, 0}}, {3, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComputeStackingOrder(c.raised), c.stacked) << c.name;
    }
}

} // namespace
