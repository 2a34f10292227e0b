// The account register as a new user works it, on a real X server through the SDL backend over an SQLite
// file: the account chosen from the list with the real pointer (xdotool), "Add Deposit" clicked, the new
// row's Amount cell pressed, a figure typed and Return pressed. The figure is stored and counted at once,
// and the cell shows only the typed figure on the input background, not the stored one beside it, as a
// screenshot of the register (left in the build folder) shows. Skipped only when Xvfb cannot start.
#include "banking/accounts/Shared_BankTransactions.h"

#include "core/UserRights.h"
#include "core/juxApplication.h"
#include "core/juxFieldKey.h"
#include "core/juxRightsGate.h"
#include "schema/BankMerchantAppointmentTables.h"
#include "schema/CounterLookupLanguageTables.h"
#include "schema/DepartmentShippingCategoryTables.h"
#include "tests/schema/SchemaTestDatabase.h"
#include "tests/schema/TableRows.h"
#include "tests/support/CountingDatabase.h"
#include "tests/support/juxTestFolder.h"
#include "tests/ui/grids/dialogs/SdlDialogSteps.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/grids/search/Shared_SearchDialog.h"
#include "ui/window/Win32Graphic.h"
#include "ui/window/juxColorScheme.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// SetUp prepares what the register needs: an SQLite database with four tables, one active account
// stored without a password, the right to manage accounts and a logged-in user. The field key, the
// login flag and the application object are shared by the whole process, so TearDown resets them
// before it calls the base class.
class BankRegisterSdlTest : public SdlDialogTest {
  protected:
    void SetUp() override {
        SdlDialogTest::SetUp();
        // A skip or a fatal failure in the base SetUp only ends that function, so it has to be
        // checked here as well. GoogleTest then leaves out the test body but still runs TearDown.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(m_env.Start(juxDatabase::TypeSqlite)) << m_env.Reason();
        juxFieldKey::Install(juxFieldKey({3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3}));
        std::vector<juxSchemaTable> tables;
        for (const auto group : {BankMerchantAppointmentTables(), DepartmentShippingCategoryTables(),
                                 CounterLookupLanguageTables()}) {
            // Only the four names below are taken from the groups; a test that touches another
            // table has to add its name here.
            for (const juxSchemaTable& table : group) {
                const juxString name(table.name);
                if (name == u"Bank" || name == u"Bank_Transactions" || name == u"categories" ||
                    name == u"identitykeys") {
                    tables.push_back(table);
                }
            }
        }
        ASSERT_TRUE(m_env.CreateTables(tables)) << m_env.Reason();
        juxDatabase& database = *m_env.Get();
        AddRow(database, u"Bank",
               {{u"identityaccountno", u"1"},
                {u"accountno", u"100-1"},
                {u"bankname", u"Bank A"},
                {u"city", u"Salem"},
                {u"state", u"OR"},
                {u"zipcode", u"97301"},
                {u"accountname", u"Holder Bank A"},
                {u"isActive", u"Y"}});
        AttachCountingDatabase(database, Utf8ToWide(m_folder.File("juxGas/juxGas.ini")));
        UserRights rights;
        rights.SetupAndManageBankAccounts = 1;
        g_theApp().SetUserRights(rights);
        juxSetUserLoggedIn(1);
        g_theApp().SetOnScreenKeyboard(0);
    }
    void TearDown() override {
        g_theApp().SetOnScreenKeyboard(1);
        juxSetUserLoggedIn(0);
        g_theApp().SetUserRights(UserRights());
        g_theApp().CreateDatabaseObject(Utf8ToWide(m_folder.File("juxGas/juxGas.ini")));
        juxFieldKey::Uninstall();
        m_env.Stop();
        SdlDialogTest::TearDown();
    }

    juxTestFolder m_folder;
    SchemaTestDatabase m_env;
};

// The steps form a chain of timers: selectAccount, pickAccount, addDeposit, typeAmount,
// readAndClose. Each waits for its condition, acts and starts the next, with giveUp as the way
// out. They are declared last step first because each action captures the timer it starts by
// reference, and these locals stay alive until frame.Run has returned.
TEST_F(BankRegisterSdlTest, ReturnInTheNewDepositsAmountStoresItAndTheCellShowsOnlyTheTypedFigure) {
    ScreenFrame frame(u"Bank", u"Utility Tools");
    Shared_BankTransactions dialog;
    juxBankStatement& statement = dialog.GetPanel().GetStatement();
    // One count for each gesture that xdotool reported as done: Select Account, the double click
    // in the list, Add Deposit, the typed figure with its Return, and Close, which makes 5.
    int sent = 0;
    std::vector<std::string> stored;
    double deposits = -1;
    // The -1 marks a value that was never measured. Without a screenshot or a cell rectangle it
    // stays, and the check for exactly 0 fails instead of passing on nothing.
    int inkBesideTheFigure = -1;
    int figureInk = -1;
    std::string screenshotError;
    std::unique_ptr<CanvasDevice> shot;
    const auto giveUp = [&] {
        // The list lies over the register, so it is closed first. Closing the register then lets
        // frame.Run return, and the expectations report how far the chain came.
        if (auto* search = Active<Shared_SearchDialog>()) {
            search->Close();
        }
        dialog.Close();
    };
    const auto click = [&](juxWindow& window, juxComponent& control) {
        window.Repaint();
        sent += XdotoolClick(window, control) ? 1 : 0;
    };
    // Return is the last key sent: a few ticks after the figure arrived it has been handled too.
    int ticksSinceTyped = 0;
    WhenReady readAndClose(
        [&] {
            // Six checks in a row must find the complete text, since any other text sets the count
            // back to 0: "2450.0" still counts as 0. The figure has to remain in the editor after
            // Return, or the count would not get to 6.
            ticksSinceTyped =
                statement.GetEditor().workingText == juxString(u"2450.00") ? ticksSinceTyped + 1 : 0;
            return ticksSinceTyped > 5;
        },
        [&] {
            // Rows and totals are read while the register is still open, so a figure written only
            // on closing would not be found here.
            stored = ReadRows(*m_env.Get(), u"Bank_Transactions", {u"transtype", u"transamount"});
            deposits = statement.GetTotalDeposits();
            dialog.Repaint();
            shot = CaptureWindow(dialog, screenshotError);
            juxRect cell;
            if (shot && statement.GetCellRect(0, juxBankStatement::kAmountColumn, cell) == 1) {
                // The right half of the cell (where the stored amount is drawn right-aligned) and its left
                // half, the pixel lines at its edges left out.
                const uint32_t background = Win32Graphic::Pack(juxInputBackgroundColor(1));
                // For a cell at x 100 that is 80 wide, half is 40: a differing pixel at x 139
                // counts for the figure, one at x 140 as ink beside it.
                const int half = cell.width / 2;
                inkBesideTheFigure = 0;
                figureInk = 0;
                for (int y = cell.y + 1; y < cell.GetBottom() - 1; ++y) {
                    for (int x = cell.x + 2; x < cell.GetRight() - 1; ++x) {
                        const bool ink = shot->GetPixel(x, y) != background;
                        (x >= cell.x + half ? inkBesideTheFigure : figureInk) += ink ? 1 : 0;
                    }
                }
            }
            click(dialog, *FindByCaption(dialog, u"Close"));
        },
        giveUp);
    // The row must have been laid out as well as counted, because the action reads the first row
    // rectangle.
    WhenReady typeAmount([&] { return statement.GetNumRows() == 1 && statement.GetRowRects().size() > 0; },
                         [&] {
                             dialog.Repaint();
                             const juxRect& header =
                                 statement.GetColumnHeaderRect(juxBankStatement::kAmountColumn);
                             const juxRect& row = statement.GetRowRects().at(0);
                             juxPoint at(header.x + header.width / 2, row.y + row.height / 2);
                             // The point is the middle of the first row's Amount cell inside the
                             // window, while xdotool moves the pointer in screen coordinates.
                             dialog.ClientToScreen(at);
                             // "type" takes every argument after it as text: Return is a command of its own.
                             const bool typed =
                                 Xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "click",
                                          "1", "sleep", "0.6", "type", "--delay", "40", "2450.00"});
                             // The && keeps Return from being sent after typing that failed, and
                             // the two commands together add one to the count.
                             sent += typed && Xdotool({"key", "Return"}) ? 1 : 0;
                             juxGetTimerManager().AddTimer(&readAndClose, 4, 100);
                         },
                         giveUp);
    WhenReady addDeposit(
        [&] { return Active<Shared_BankTransactions>() == &dialog && statement.IsBound() != 0; },
        [&] {
            click(dialog, *FindByCaption(dialog, u"Add Deposit"));
            juxGetTimerManager().AddTimer(&typeAmount, 3, 100);
        },
        giveUp);
    WhenReady pickAccount(
        [&] {
            auto* search = Active<Shared_SearchDialog>();
            return search != nullptr && search->GetGrid().GetRowCount() == 1;
        },
        [&] {
            Shared_SearchDialog* search = Active<Shared_SearchDialog>();
            search->Repaint();
            const juxRect row = search->GetGrid().GetRowRects().at(0);
            juxPoint at(row.x + row.width / 2, row.y + row.height / 2);
            search->ClientToScreen(at);
            // Two presses 80 ms apart make the double click that chooses the row and closes the
            // list.
            sent += Xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "--repeat",
                             "2", "--delay", "80", "1"})
                        ? 1
                        : 0;
            juxGetTimerManager().AddTimer(&addDeposit, 2, 100);
        },
        giveUp);
    WhenReady selectAccount([&] { return Active<Shared_BankTransactions>() == &dialog; },
                            [&] {
                                click(dialog, *FindByCaption(dialog, u"Select Account"));
                                juxGetTimerManager().AddTimer(&pickAccount, 1, 100);
                            },
                            giveUp);
    frame.onOpened = [&] {
        // The chain is started before Show, because Show does not return until the register is
        // closed; frame.Close then ends Run.
        juxGetTimerManager().AddTimer(&selectAccount, 0, 100);
        dialog.Show(&frame);
        frame.Close();
    };
    ASSERT_EQ(frame.Run(), 1);

    EXPECT_EQ(sent, 5) << "xdotool is not installed or failed";
    // There is one line per stored row with its columns joined by a bar, so this also shows that
    // exactly one row was stored.
    EXPECT_EQ(stored, std::vector<std::string>{"D|2450.00"}) << "Return wrote the figure";
    EXPECT_DOUBLE_EQ(deposits, 2450.0) << "the totals followed it";
    EXPECT_EQ(inkBesideTheFigure, 0) << "the stored 0.00 is not drawn beside the typed figure";
    EXPECT_GT(figureInk, 0) << "the typed figure is drawn";
    // A null pointer has to end the test here, since the next line dereferences it.
    ASSERT_TRUE(shot) << screenshotError;
    EXPECT_TRUE(shot->SavePng(juxTestPicturePath("bank-register-amount.png")));
}

} // namespace
