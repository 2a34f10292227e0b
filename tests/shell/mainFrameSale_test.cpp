// The main window's "Sale" button with the real sale screen behind it: after a login, a cashier who may
// process sales gets the screen and starts a walk-in sale on it; one who may not gets the refusal and
// the main window stays as it was.
#include "sales/juxSalesRegistration.h"
#include "sales/pos/App_InvoiceDialog.h"
#include "tests/shell/MainFrameFixture.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using SaleButtonTest = MainFrameTest;

// Both passes use the same database and differ in one granted right: employee 5 may process sales,
// employee 6 may not. Both can log in, so the refusal in the second pass comes from the Sale
// button.
TEST_P(SaleButtonTest, TheSaleButtonOpensTheSaleScreenForACashierWhoMaySell) {
    for (bool holds : {true, false}) {
        SCOPED_TRACE(holds ? "may process sales" : "may not");
        const juxString number = holds ? u"5" : u"6";
        const juxString name = holds ? u"ann" : u"bob";
        AddEmployee(number, name, u"pw");
        if (holds) {
            GrantRight(number, u"ProcessSales");
        }
        // Puts the real sales screens behind their names, so the button leads to App_InvoiceDialog
        // itself.
        juxRegisterSalesEntries();
        Boxes().clear();
        bool opened = false;
        std::vector<std::string> lines;
        std::string title;
        RunWindow([&](mainFrame& frame) {
            LogIn(name, u"");
            P().Then([this, &frame] { EXPECT_EQ(frame.IsLoggedIn(), 1); });
            ClickToolBar(mainFrame::kSaleCommand);
            P().Then([&] {
                auto* screen = FindOpenDialog<App_InvoiceDialog>(P());
                // No screen is the expected outcome of the second pass, so the step just returns;
                // "opened" stays false and is compared with the right after the run.
                if (screen == nullptr) {
                    return;
                }
                opened = true;
                // Title and address lines are copied into strings, because the screen is closed
                // before they are compared.
                title = juxString(m_scope->Info(screen->GetHandle()).title).ToUtf8();
                juxComponent* quickSale = FindByCaption(*screen, u"Quick Sale");
                ASSERT_NE(quickSale, nullptr);
                P().Advance(600);
                ClickControl(P(), *screen, *quickSale);
            });
            // A step of its own, so that the click on Quick Sale has been handled before the panel
            // is read.
            P().Then([&] {
                auto* screen = FindOpenDialog<App_InvoiceDialog>(P());
                if (screen == nullptr) {
                    return;
                }
                App_InvoicePanel& panel = screen->GetPanel();
                // Address lines count from 1. Three of them and the telephone line make the four
                // entries compared below.
                for (int line = 1; line <= 3; ++line) {
                    lines.push_back(panel.GetAddressLine(line).GetText().ToUtf8());
                }
                lines.push_back(panel.GetTelephoneLine().GetText().ToUtf8());
                screen->Close();
            });
            P().Then([&] {
                EXPECT_EQ(FindOpenDialog<App_InvoiceDialog>(P()), nullptr);
                EXPECT_EQ(CurrentCard(), juxString(u"Main")) << "the main window as it was";
            });
        });
        EXPECT_EQ(opened, holds);
        if (holds) {
            EXPECT_EQ(title, "Sale");
            EXPECT_EQ(lines, (std::vector<std::string>{"Walk-in Customer", "P.O.BOX 00000",
                                                       "Walk-in City ST 00000", "(000) 000-0000"}));
            // The seller meets no box at all, the other cashier exactly one.
            EXPECT_TRUE(BoxLines().empty());
        } else {
            EXPECT_EQ(BoxLines(), (std::vector<std::string>{"Permission denied: No access allowed"}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sqlite, SaleButtonTest, ::testing::Values(juxDatabase::TypeSqlite),
                         EmployeeBackendName);

} // namespace
