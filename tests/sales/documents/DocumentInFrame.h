// A sales document alone in a frame on the headless backend (at (1, 1) in the window), with script items
// that press at the middle of rectangles of its last paint, and the menus open at a moment.
#pragma once

#include "tests/ui/controls/ControlInFrame.h"

#include <functional>
#include <vector>

template <typename Control> class DocumentInFrame {
  public:
    DocumentInFrame(int width, int height) : m_test(width, height) {}

    Control& Document() { return m_test.control; }
    platform::HeadlessPlatform& P() { return m_test.Platform(); }
    platform::WindowId Frame() const { return m_test.Frame(); }
    WindowPlatformScope& Scope() { return m_test.scope; }
    void Run() { m_test.Run(); }

    // A click at the middle of a rectangle read when the loop reaches it; a second passes first, so two
    // clicks in a row are not taken for a double click.
    void Click(std::function<juxRect()> where) {
        P().Advance(1000);
        P().Then([this, where] {
            const juxPoint at = Middle(where());
            P().Click(Frame(), at.x, at.y);
        });
    }
    void RightClick(std::function<juxRect()> where) {
        P().Advance(1000);
        P().Then([this, where] {
            const juxPoint at = Middle(where());
            P().RightClick(Frame(), at.x, at.y);
        });
    }
    // The popup windows open now.
    std::vector<platform::WindowId> Popups() {
        std::vector<platform::WindowId> popups;
        for (platform::WindowId window : P().GetWindows()) {
            platform::HeadlessPlatform::WindowInfo info;
            if (P().GetWindowInfo(window, info) && info.kind == platform::WindowKind::Popup && info.visible) {
                popups.push_back(window);
            }
        }
        return popups;
    }

  private:
    ControlInFrame<Control> m_test;
};
