// The sale screen as a cashier meets it, on a real X server through the SDL backend: a user who may
// process sales is logged in, the screen opens by the name the main window's "Sale" button opens, "Quick
// Sale" is clicked with the real pointer (xdotool) and the walk-in customer's block appears; a screenshot
// of the screen goes to the build folder. Skipped only when Xvfb cannot start.
#include "core/UserRights.h"
#include "core/juxApplication.h"
#include "core/juxRegisteredServices.h"
#include "core/juxRightsGate.h"
#include "sales/juxSalesRegistration.h"
#include "sales/pos/App_InvoiceDialog.h"
#include "tests/support/juxTestFolder.h"
#include "tests/ui/grids/dialogs/SdlDialogSteps.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/window/juxTimerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class SaleScreenSdlTest : public SdlDialogTest {
  protected:
    void SetUp() override {
        SdlDialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        UserRights rights;
        rights.ProcessSales = 1;
        g_theApp().SetUserRights(rights);
        g_theApp().SetCurrentUser(u"7", u"clerk1");
        juxSetUserLoggedIn(1);
        juxClearRegisteredEntries();
        juxRegisterSalesEntries();
    }
    void TearDown() override {
        juxClearRegisteredEntries();
        juxSetUserLoggedIn(0);
        g_theApp().SetCurrentUser(juxString(), juxString());
        g_theApp().SetUserRights(UserRights());
        SdlDialogTest::TearDown();
    }
};

TEST_F(SaleScreenSdlTest, TheSaleButtonsScreenStartsAWalkInSale) {
    ScreenFrame frame(juxString(u"juxGas"), juxString(u"Main"));
    App_InvoiceDialog* shown = nullptr;
    bool clicked = false;
    bool found = false;
    std::string screenshotError;
    std::unique_ptr<CanvasDevice> shot;
    std::vector<std::string> lines;

    const auto walkInShown = [&] {
        return shown != nullptr && shown->GetPanel().GetAddressLine(1).GetText() == u"Walk-in Customer";
    };
    const auto closeScreen = [&] {
        if (shown != nullptr) {
            shown->Close();
        }
    };
    WhenReady capture(
        walkInShown,
        [&] {
            App_InvoicePanel& panel = shown->GetPanel();
            for (int line = 1; line <= 3; ++line) {
                lines.push_back(panel.GetAddressLine(line).GetText().ToUtf8());
            }
            lines.push_back(panel.GetTelephoneLine().GetText().ToUtf8());
            shown->Repaint();
            shot = CaptureWindow(*shown, screenshotError);
            closeScreen();
        },
        closeScreen);
    WhenReady quickSale([&] { return Active<App_InvoiceDialog>() != nullptr; },
                        [&] {
                            shown = Active<App_InvoiceDialog>();
                            shown->Repaint();
                            juxComponent* button = FindByCaption(*shown, u"Quick Sale");
                            ASSERT_NE(button, nullptr);
                            clicked = XdotoolClick(*shown, *button);
                            juxGetTimerManager().AddTimer(&capture, 3, 100);
                        },
                        [] { ADD_FAILURE() << "the sale screen never became active"; });

    frame.onOpened = [&] {
        juxGetTimerManager().AddTimer(&quickSale, 2, 100);
        juxScreenArguments arguments;
        arguments.mode = 0;
        juxOpenScreen(u"App_InvoiceDialog", &frame, arguments, &found);
        frame.Close();
    };
    ASSERT_EQ(frame.Run(), 1);

    EXPECT_TRUE(found);
    EXPECT_TRUE(clicked) << "xdotool is not installed (scripts/packages/shell.list)";
    // The screen is gone with its opener; what it showed was kept.
    EXPECT_EQ(lines, (std::vector<std::string>{"Walk-in Customer", "P.O.BOX 00000", "Walk-in City ST 00000",
                                               "(000) 000-0000"}));
    ASSERT_TRUE(shot) << screenshotError;
    EXPECT_TRUE(shot->SavePng(juxTestPicturePath("sale-screen.png")));
}

} // namespace
