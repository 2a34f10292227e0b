// Driving a standard dialog on a real X server (Xvfb, the SDL backend) as a new user would: the SDL
// backend with the toolkit and the dialogs installed, a frame to open over, input through xdotool
// (SdlFrameShot.h), steps that wait until the window they aim
// at is ready instead of sleeping, and a screenshot of one window. Skipped only when Xvfb cannot start.
#pragma once

#include "core/juxMessageBox.h"
#include "platform/canvas/CanvasDevice.h"
#include "platform/window/sdl/SdlPlatform.h"
#include "tests/support/juxVirtualDisplay.h"
#include "tests/ui/window/OpenedFrame.h"
#include "tests/ui/window/SdlFrameShot.h"
#include "tests/ui/window/SdlScreenFixture.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"
#include "ui/window/juxFrame.h"
#include "ui/window/juxTimerManager.h"
#include "ui/window/juxToolkit.h"
#include "ui/window/juxWindow.h"
#include "ui/window/juxWindowSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Ticks until its check holds (then runs the action once) or its tries are spent (then gives up), in
// whatever loop is running then.
class WhenReady : public juxTimerHandler {
  public:
    WhenReady(std::function<bool()> ready, std::function<void()> action, std::function<void()> giveUp)
        : m_ready(std::move(ready)), m_action(std::move(action)), m_giveUp(std::move(giveUp)) {}
    void OnTimer(int id) override {
        const bool ready = m_ready();
        if (!ready && --m_triesLeft > 0) {
            return;
        }
        juxGetTimerManager().KillTimer(this, id);
        ready ? m_action() : m_giveUp();
    }

  private:
    std::function<bool()> m_ready;
    std::function<void()> m_action;
    std::function<void()> m_giveUp;
    int m_triesLeft = 100;
};

// A small main window with one label, calling back once it is open.
class ScreenFrame : public OpenedFrame {
  public:
    ScreenFrame(const juxString& title, const juxString& label) {
        SetTitle(title);
        m_label.SetText(label);
    }
    void Build(WindowEvent*) override {
        juxTablePanel* pane = GetContentPane();
        pane->SetInsets(20, 20, 20, 20);
        pane->AddColumn(200);
        pane->AddRow(30);
        pane->Add(&m_label, 0, 0, 1, 1, -1);
    }

  private:
    juxLabel m_label;
};

// The SDL backend on the virtual display, with the toolkit and the standard dialogs installed.
class SdlDialogTest : public SdlScreenTest {
  protected:
    SdlDialogTest() : SdlScreenTest(Dialogs::Standard) {}

    template <typename Window> Window* Active() {
        return dynamic_cast<Window*>(juxFindWindowProcedure(m_platform->GetActiveWindow()));
    }
};
