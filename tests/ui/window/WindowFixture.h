// Helpers of the window tests: the headless window layer registered as the toolkit's platform for the
// length of a test (a stall fails the test), recorded message boxes, a control that records what the
// window routes to it, and a frame and a dialog whose Build, CanClose and OK/Cancel a test supplies.
#pragma once

#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "platform/window/headless/HeadlessPlatform.h"
#include "support/juxMessageBoxRecorder.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/FocusEvent.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxActionHandler.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxFrame.h"
#include "ui/window/juxToolkit.h"
#include "ui/window/juxWindowSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
inline void PrintTo(const Rect& rect, std::ostream* os) {
    *os << "(" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << ")";
}
} // namespace platform

// One message box as the toolkit asked for it, with the number of windows that existed at that moment.
struct RecordedBox {
    juxMessageBoxKind kind;
    juxNativeWindow owner;
    juxString text;
    juxString title;
    size_t windowCount;
};

// The headless backend as the toolkit's platform (and the timer manager's) while the scope lives; the
// message boxes are recorded and answered as closed.
class WindowPlatformScope {
  public:
    explicit WindowPlatformScope(platform::Size screen = {1280, 1024}) : m_platform(screen) {
        m_platform.SetStallHandler([](const std::string& description) { ADD_FAILURE() << description; });
        juxInstallToolkit(&m_platform);
        g_theApp().SetFocusedComponentId(0);
    }
    ~WindowPlatformScope() { juxInstallToolkit(nullptr); }
    WindowPlatformScope(const WindowPlatformScope&) = delete;
    WindowPlatformScope& operator=(const WindowPlatformScope&) = delete;

    platform::HeadlessPlatform& Platform() { return m_platform; }
    platform::HeadlessPlatform::WindowInfo Info(juxNativeWindow window) const {
        platform::HeadlessPlatform::WindowInfo info;
        EXPECT_TRUE(m_platform.GetWindowInfo(window, info)) << "window " << window;
        return info;
    }

    // The answer to every question box from now on (kAnswerYes ... kAnswerOther).
    void SetQuestionAnswer(int answer) { m_recorder.SetQuestionAnswer(answer); }

    // The boxes shown so far as "title: text".
    std::vector<std::string> BoxLines() const {
        std::vector<std::string> lines;
        for (const RecordedBox& box : boxes) {
            lines.push_back(box.title.ToUtf8() + ": " + box.text.ToUtf8());
        }
        return lines;
    }

    std::vector<RecordedBox> boxes;

  private:
    platform::HeadlessPlatform m_platform;
    juxMessageBoxRecorder m_recorder{[this](const juxRecordedBox& box) {
        boxes.push_back(
            RecordedBox{box.kind, box.owner, box.text, box.title, m_platform.GetWindows().size()});
    }};
};

// A focusable control that counts what reaches it.
class RecordingControl : public juxComponent {
  public:
    RecordingControl() { m_className = juxString(u"RecordingControl"); }

    void MousePressed(MouseEvent*) override { ++presses; }
    void MouseReleased(MouseEvent*) override { ++releases; }
    void MouseDoubleClicked(MouseEvent*) override { ++doubleClicks; }
    void MouseMoved(MouseEvent*) override { ++moves; }
    void MouseWheel(MouseEvent* event) override { wheel += event->GetWheelDelta(); }
    void KeyTyped(KeyEvent* event) override {
        typed.push_back(event->GetKeyCode());
        typedWithCtrl.push_back(event->IsCtrlDown());
    }
    void KeyLeft(KeyEvent*) override { ++lefts; }
    void KeyEnter(KeyEvent*) override { ++enters; }
    void KeyEscape(KeyEvent*) override { ++escapes; }
    void KeyF12(KeyEvent*) override { ++f12s; }
    void FocusGained(FocusEvent*) override { ++focusGained; }
    void FocusLost(FocusEvent*) override { ++focusLost; }

    int presses = 0;
    int releases = 0;
    int doubleClicks = 0;
    int moves = 0;
    int wheel = 0;
    std::vector<int> typed;
    std::vector<int> typedWithCtrl;
    int lefts = 0;
    int enters = 0;
    int escapes = 0;
    int f12s = 0;
    int focusGained = 0;
    int focusLost = 0;
};

// An action handler that keeps a copy of every event it receives.
struct RecordingActionHandler : juxActionHandler {
    void HandleAction(ActionEvent* event) override { events.push_back(*event); }
    std::vector<ActionEvent> events;
};

// Lays the controls out in one row of 100-pixel cells of the content pane: cell i spans x from
// 1 + 101 i to 100 + 101 i and y from 1 to 30 (the pane paints its children 1 pixel in).
inline void PlaceInRow(juxWindow& window, const std::vector<juxComponent*>& controls) {
    juxTablePanel* pane = window.GetContentPane();
    for (size_t i = 0; i < controls.size(); ++i) {
        pane->AddColumn(100);
    }
    pane->AddRow(30);
    for (size_t i = 0; i < controls.size(); ++i) {
        pane->Add(controls[i], static_cast<int>(i), 0, 1, 1, -1);
    }
}

// The x of the middle of cell i of PlaceInRow.
inline int CellX(int i) {
    return 50 + 101 * i;
}
inline constexpr int kCellY = 15;

// A frame whose lifecycle a test supplies and records.
class TestFrame : public juxFrame {
  public:
    void Build(WindowEvent*) override {
        ++builds;
        if (onBuild) {
            onBuild();
        }
    }
    void Opened(WindowEvent*) override { ++opened; }
    int CanClose(WindowEvent*) override { return allowClose ? 1 : 0; }
    void Closed(WindowEvent*) override { ++closed; }
    void OnOK() override { ++oks; }
    void OnCancel() override { ++cancels; }

    std::function<void()> onBuild;
    bool allowClose = true;
    int builds = 0;
    int opened = 0;
    int closed = 0;
    int oks = 0;
    int cancels = 0;
};

class TestDialog : public juxDialog {
  public:
    void Build(WindowEvent*) override {
        ++builds;
        if (onBuild) {
            onBuild();
        }
    }
    void Opened(WindowEvent*) override { ++opened; }
    int CanClose(WindowEvent*) override {
        ++closeAsked;
        return allowClose ? 1 : 0;
    }
    void Closed(WindowEvent*) override { ++closed; }
    void OnOK() override {
        ++oks;
        Close();
    }
    void OnCancel() override { Close(); }

    std::function<void()> onBuild;
    bool allowClose = true;
    int builds = 0;
    int opened = 0;
    int closeAsked = 0;
    int closed = 0;
    int oks = 0;
};
