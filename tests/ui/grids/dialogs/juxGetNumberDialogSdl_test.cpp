// The number dialog as a new user meets it, on a real X server through the SDL backend: it opens over a
// frame, a number typed out of range brings the warning over the dialog, and a screenshot of the dialog
// under its warning is written to the build folder. Input comes from xdotool, through the server; each
// step waits until the window it aims at is active. Skipped only when Xvfb cannot start.
#include "platform/canvas/CanvasDevice.h"
#include "platform/window/sdl/SdlPlatform.h"
#include "tests/support/juxTestFolder.h"
#include "tests/support/juxVirtualDisplay.h"
#include "tests/ui/grids/dialogs/SdlDialogSteps.h"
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

using GetNumberSdlTest = SdlDialogTest;

TEST_F(GetNumberSdlTest, AValueOutOfRangeBringsTheWarningOverTheDialog) {
    ScreenFrame frame(juxString(u"Pump Prices"), juxString(u"Regular"));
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
        if (shown != nullptr) {
            shot = CaptureWindow(*shown, screenshotError);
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
    WhenReady typeOutOfRange([&] { return Active<juxGetNumberDialog>() != nullptr; },
                             [&] {
                                 shown = Active<juxGetNumberDialog>();
                                 dialogWindow = shown->GetHandle();
                                 frameEnabled = m_platform->IsWindowEnabled(frame.GetHandle());
                                 shown->Repaint();
                                 typed = XdotoolClick(*shown, shown->GetNumberField()) &&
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
    EXPECT_TRUE(shot->SavePng(juxTestPicturePath("get-number-dialog.png")));
}

} // namespace
