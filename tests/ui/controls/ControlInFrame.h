// Helpers of the control tests: one control alone in a frame on the headless backend, at (1, 1) in the
// window, with its action events recorded (RecordingActionHandler); a paint of a control at given bounds on a
// scratch surface, so a script can aim at what it drew before the frame runs; and the label-translation menu
// recorded.
#pragma once

#include "core/juxPoint.h"
#include "core/juxRect.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <vector>

inline juxPoint Middle(const juxRect& rect) {
    return juxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

// Gives the control the bounds and paints it there once.
inline void PaintAt(juxComponent& control, const juxRect& bounds) {
    control.SetLocation(bounds.x, bounds.y);
    control.SetSize(bounds.width, bounds.height);
    TestSurface scratch(bounds.x + bounds.width + 1, bounds.y + bounds.height + 1);
    control.Paint(&scratch.Surface(), bounds);
}

// The label-translation menu while the object lives: records the labels it is opened for, expects the
// screen point of RightPressAt and the menu shown, and reports no change.
class RecordedTranslationMenu {
  public:
    RecordedTranslationMenu() {
        juxPaintEnvironment environment;
        environment.editLabelTranslation = [this](juxComponent*, const juxPoint& point,
                                                  const juxString& label, int showMenu) {
            labels.push_back(label);
            EXPECT_EQ(point, kPoint);
            EXPECT_EQ(showMenu, 1);
            return 0;
        };
        juxSetPaintEnvironment(environment);
    }
    ~RecordedTranslationMenu() { juxSetPaintEnvironment(juxPaintEnvironment{}); }
    RecordedTranslationMenu(const RecordedTranslationMenu&) = delete;
    RecordedTranslationMenu& operator=(const RecordedTranslationMenu&) = delete;

    static inline const juxPoint kPoint{500, 400};
    std::vector<juxString> labels;
};

// A right press on the control at the window point, at RecordedTranslationMenu's screen point.
inline void RightPressAt(juxComponent& control, const juxPoint& at) {
    MouseEvent event;
    event.SetPosition(at.x, at.y);
    event.SetScreenPosition(RecordedTranslationMenu::kPoint.x, RecordedTranslationMenu::kPoint.y);
    control.RightMousePressed(&event);
}

// The platform, the frame and the control, built in that order and destroyed in the reverse one.
template <typename Control> class ControlInFrame {
  public:
    ControlInFrame(int width, int height) : m_bounds(1, 1, width, height) {
        control.SetActionHandler(&handler);
        frame.onBuild = [this] {
            juxTablePanel* pane = frame.GetContentPane();
            pane->AddColumn(m_bounds.width);
            pane->AddRow(m_bounds.height);
            pane->Add(&control, 0, 0, 1, 1, -1);
        };
    }

    platform::HeadlessPlatform& Platform() { return scope.Platform(); }
    platform::WindowId Frame() const { return frame.GetHandle(); }
    // The bounds the frame's layout gives the control.
    const juxRect& Bounds() const { return m_bounds; }
    // Paints the control where the frame will, so the script can aim at its parts.
    void PaintInPlace() { PaintAt(control, m_bounds); }
    // Closes the frame at the end of the script and runs it.
    void Run() {
        Platform().RequestClose(Frame());
        ASSERT_EQ(frame.Run(), 1);
        EXPECT_EQ(control.GetBounds(), m_bounds) << "laid out where the test aimed";
    }

    WindowPlatformScope scope;
    TestFrame frame;
    Control control;
    RecordingActionHandler handler;

  private:
    juxRect m_bounds;
};
