// The number dialog as a new user meets it, on a real X server through the SDL backend: it opens over a
// frame, a number typed out of range brings the warning over the dialog, and a screenshot of the dialog
// under its warning is written to the build folder. Input comes from xdotool, through the server; each
// step waits until the window it aims at is active. Skipped only when Xvfb cannot start.
#include "platform/canvas/CanvasDevice.h"
#include "platform/window/sdl/SdlPlatform.h"
#include "tests/support/juxVirtualDisplay.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxGetNumberDialog.h"
#include "ui/grids/dialogs/juxGetValue.h"
#include "ui/grids/dialogs/juxMessageBoxDialog.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"
#include "ui/window/juxFrame.h"
#include "ui/window/juxTimerManager.h"
#include "ui/window/juxToolkit.h"
#include "ui/window/juxWindowSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using juxtest::Child;
using juxtest::VirtualDisplayTest;

bool Xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> command = {"xdotool"};
    command.insert(command.end(), args.begin(), args.end());
    std::unique_ptr<Child> child = Child::Spawn(command, false, false);
    return child && child->Wait() == 0;
}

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

class AmountFrame : public juxFrame {
  public:
    AmountFrame() {
        SetTitle(juxString(u"Pump Prices"));
        m_label.SetText(juxString(u"Regular"));
    }
    void Build(WindowEvent*) override {
        juxTablePanel* pane = GetContentPane();
        pane->SetInsets(20, 20, 20, 20);
        pane->AddColumn(200);
        pane->AddRow(30);
        pane->Add(&m_label, 0, 0, 1, 1, -1);
    }
    void Opened(WindowEvent*) override {
        if (onOpened) {
            onOpened();
        }
    }
    std::function<void()> onOpened;

  private:
    juxLabel m_label;
};

class GetNumberSdlTest : public VirtualDisplayTest {
  protected:
    void SetUp() override {
        VirtualDisplayTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        std::string error;
        m_platform = platform::SdlPlatform::Open(error);
        ASSERT_TRUE(m_platform) << error;
        juxInstallToolkit(m_platform.get());
        juxInstallStandardDialogs();
    }
    void TearDown() override {
        juxSetMessageBoxHandler(nullptr);
        juxInstallToolkit(nullptr);
    }

    template <typename Window> Window* Active() {
        return dynamic_cast<Window*>(juxFindWindowProcedure(m_platform->GetActiveWindow()));
    }

    std::unique_ptr<platform::SdlPlatform> m_platform;
};

TEST_F(GetNumberSdlTest, AValueOutOfRangeBringsTheWarningOverTheDialog) {
    AmountFrame frame;
    std::vector<juxNativeWindow> boxOwners;
    std::vector<juxString> boxTexts;
    juxGetNumberDialog* shown = nullptr;
    juxNativeWindow dialogWindow = 0;
    bool frameEnabled = true;
    bool typed = false;
    bool dismissed = false;
    bool cancelled = false;
    std::string screenshotError;
    std::unique_ptr<CanvasDevice> shot;
    int result = -1;
    juxString value(u"12");

    // The dialog's part of the screen, with the warning over it.
    auto capture = [&] {
        const std::optional<juxtest::ScreenImage> screen = juxtest::CaptureScreen(screenshotError);
        if (!screen || shown == nullptr) {
            return;
        }
        juxPoint origin(0, 0);
        shown->ClientToScreen(origin);
        const int width = std::min(shown->GetClientWidth() - 1, screen->width - origin.x);
        const int height = std::min(shown->GetClientHeight() - 1, screen->height - origin.y);
        shot = CanvasDevice::CreateImage(width, height);
        for (int y = 0; shot && y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint32_t rgb = screen->RgbAt(origin.x + x, origin.y + y);
                shot->SetPixel(x, y, ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
            }
        }
    };

    // The box is the real toolkit-drawn one; the handler around it records whose it is, and a timer in
    // its own loop takes the screenshot and presses Enter on it.
    auto pressEnter = [&] {
        capture();
        dismissed = Xdotool({"key", "Return"});
    };
    WhenReady dismiss([&] { return Active<juxMessageBoxDialog>() != nullptr; }, pressEnter, pressEnter);
    juxSetMessageBoxHandler([&](juxMessageBoxKind kind, juxNativeWindow owner, const juxString& text,
                                const juxString& title, int questionKind) {
        boxOwners.push_back(owner);
        boxTexts.push_back(text);
        juxGetTimerManager().AddTimer(&dismiss, 3, 100);
        return juxRunMessageBox(kind, owner, text, title, questionKind);
    });

    // Escape once the warning is gone and the dialog is active again; failing that, the dialog is
    // cancelled directly so that the test cannot hang.
    WhenReady cancel([&] { return dismissed && shown != nullptr && Active<juxGetNumberDialog>() == shown; },
                     [&] {
                         cancelled = Xdotool({"key", "Escape"});
                     },
                     [&] {
                         if (shown != nullptr) {
                             shown->OnCancel();
                         }
                     });

    // A click into the field, the number typed and Enter, once the dialog is active.
    WhenReady typeOutOfRange(
        [&] { return Active<juxGetNumberDialog>() != nullptr; },
        [&] {
            shown = Active<juxGetNumberDialog>();
            dialogWindow = shown->GetHandle();
            frameEnabled = m_platform->IsWindowEnabled(frame.GetHandle());
            shown->Repaint();
            juxMaskedField& field = shown->GetNumberField();
            juxPoint at(field.GetX() + field.GetWidth() / 2, field.GetY() + field.GetHeight() / 2);
            shown->ClientToScreen(at);
            typed = Xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"}) &&
                    Xdotool({"type", "10000000"}) && Xdotool({"key", "Return"});
            juxGetTimerManager().AddTimer(&cancel, 4, 100);
        },
        [] { ADD_FAILURE() << "the number dialog never became active"; });

    frame.onOpened = [&] {
        juxGetTimerManager().AddTimer(&typeOutOfRange, 2, 100);
        result = juxGetNumber(nullptr, 0, 9999999, 2, juxString(u"New price:"), value, juxString(u"Amount"));
        frame.Close();
    };
    ASSERT_EQ(frame.Run(), 1);

    EXPECT_TRUE(typed) << "xdotool is not installed (scripts/packages/shell.list)";
    EXPECT_FALSE(frameEnabled) << "the dialog opens over the frame, which it disables";
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_EQ(boxTexts[0], juxString(u"Value is outside of the allowed range."));
    EXPECT_EQ(boxOwners[0], dialogWindow) << "the warning is over the dialog";
    EXPECT_TRUE(dismissed);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(value, juxString(u"12")) << "cancelled: the value is as it was";
    ASSERT_TRUE(shot) << screenshotError;
    EXPECT_TRUE(shot->SavePng("get-number-dialog.png"));
}

} // namespace
