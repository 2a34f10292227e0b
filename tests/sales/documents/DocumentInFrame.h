// A sales document alone in a frame on the headless backend (at (1, 1) in the window), with script items
// that press at the middle of rectangles of its last paint, and the menus open at a moment.
#pragma once

#include "tests/ui/controls/ControlInFrame.h"

#include <functional>
#include <memory>
#include <vector>

// The pixels of that colour inside rect.
inline int CountColorIn(const TestSurface& surface, const juxRect& rect, const juxColor& color) {
    int count = 0;
    for (int y = rect.y; y <= rect.GetBottom(); ++y) {
        for (int x = rect.x; x <= rect.GetRight(); ++x) {
            count += surface.At(x, y) == color;
        }
    }
    return count;
}

// A caret of that colour in rect: a column of it that reaches 3 pixels from the top and from the bottom
// of rect, which no digit of the cell's text does.
inline bool HasCaretIn(const TestSurface& surface, const juxRect& rect, const juxColor& color) {
    for (int x = rect.x; x <= rect.GetRight(); ++x) {
        if (surface.At(x, rect.y + 3) == color && surface.At(x, rect.GetBottom() - 3) == color) {
            return true;
        }
    }
    return false;
}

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
    // The document painted now on a scratch surface, where and as the frame paints it (with the focus it
    // has now).
    std::unique_ptr<TestSurface> PaintNow() {
        const juxRect bounds = Document().GetBounds();
        auto surface = std::make_unique<TestSurface>(bounds.GetRight() + 2, bounds.GetBottom() + 2);
        Document().Paint(&surface->Surface(), bounds);
        return surface;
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
