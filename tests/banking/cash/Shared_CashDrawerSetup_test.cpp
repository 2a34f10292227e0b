// The drawer setup driven as a user would over the record-file database and an SQLite file: its window
// and defaults without a file, the receipt-printer box's enabling rule and warning, saves (the example
// record byte for byte, values of disabled controls kept, the hidden show-button flag and reserved text),
// the codes field's limit, a failing save, the test opening through the pseudo-terminal, and the
// administration panel's tile and the dispatcher's command opening it.
#include "banking/cash/Shared_CashDrawerSetup.h"

#include "banking/juxBankingRegistration.h"
#include "core/juxRegisteredServices.h"
#include "core/juxRightsGate.h"
#include "platform/files/FileOperations.h"
#include "shell/menus/App_AdminPanel.h"
#include "shell/menus/CommonMenusManager.h"
#include "tests/banking/cash/CashDrawerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Dialog = Shared_CashDrawerSetup;

// Clicks find the control by this text, so it has to match the dialog's caption exactly.
constexpr const char16_t* kReceiptPrinterCaption =
    u"Check this if the Cash Drawer is connected to a Receipt Printer (No other settings are required)";
// The recorded line begins with the colon, where other boxes have words such as "Database Error"
// before it.
constexpr const char* kPrinterWarning =
    ": Make sure your receipt printer is configured to automatically open the cash drawer. Consult your "
    "printer manual.";

// Each test queues its user actions and checks as steps that run in order while the dialog is
// open, then looks at the file, the boxes and the drawer's output once the run has ended. Checks
// on the open window therefore belong inside a step, and those on the final result after
// RunDialog.
class DrawerSetupTest : public CashDrawerTest {
  protected:
    // The enabled state of the codes field, the port list, the port type, the open-on-save box and the
    // full-payment box.
    static std::vector<int> Enabled(Dialog& dialog) {
        // One vector for all five lets a single comparison show which control differs. With the
        // receipt-printer box checked it is 0, 0, 0, 0, 1: the full-payment box stays usable.
        return {dialog.GetCodesField().IsEnabled(), dialog.GetPortList().IsEnabled(),
                dialog.GetPortType().IsEnabled(), dialog.GetOpenOnSaveBox().IsEnabled(),
                dialog.GetFullPaymentBox().IsEnabled()};
    }
    // Goes through the application's own loader, so a test sees what the next start of the dialog
    // would read. A failed load is reported, but the test goes on with the default values.
    CASHDRAWERSETTINGS Stored() {
        CASHDRAWERSETTINGS settings;
        EXPECT_TRUE(LoadCashDrawerSettings(settings));
        return settings;
    }
};

TEST_P(DrawerSetupTest, WithoutAFileTheDefaultsShowAndTheReceiptPrinterBoxSwitchesThePortControls) {
    Dialog dialog;
    // The result tells whether the dialog was still open at the end of the steps; Cancel and a
    // successful OK both give false, and IsAccepted tells them apart.
    const bool open = RunDialog(dialog, [&] {
        P().Then([&] {
            ExpectWindow(dialog, u"Cash Drawer/Receipt Printer Setup", 700, 430);
            EXPECT_EQ(dialog.GetPortList().GetSelectedText(), u"COM1");
            EXPECT_EQ(dialog.GetPortType().GetSelectedText(), u"Serial Port");
            EXPECT_EQ(dialog.GetReceiptPrinterBox().IsChecked(), 0);
            EXPECT_EQ(dialog.GetOpenOnSaveBox().IsChecked(), 0);
            EXPECT_EQ(dialog.GetShowButtonBox().IsChecked(), 0);
            EXPECT_EQ(dialog.GetFullPaymentBox().IsChecked(), 0);
            EXPECT_TRUE(dialog.GetCodesField().GetText().IsEmpty());
            EXPECT_TRUE(BoxLines().empty());
            EXPECT_EQ(Enabled(dialog), (std::vector<int>{1, 1, 1, 1, 1}));
            // The box exists as a member and can be asked for its state, yet the search through
            // the dialog must not find it.
            EXPECT_EQ(FindByCaption(dialog, juxString(u"Show [Open Drawer] button on invoice screen")),
                      nullptr)
                << "the show-button box is not placed";
        });
        ClickCaption(dialog, kReceiptPrinterCaption);
        P().Then([&] {
            EXPECT_EQ(Enabled(dialog), (std::vector<int>{0, 0, 0, 0, 1}));
            EXPECT_EQ(BoxLines(), std::vector<std::string>{kPrinterWarning});
        });
        ClickCaption(dialog, kReceiptPrinterCaption);
        P().Then([&] {
            EXPECT_EQ(Enabled(dialog), (std::vector<int>{1, 1, 1, 1, 1}));
            // The recorded lines add up over the run, so a count still at 1 means that the second
            // click added none.
            EXPECT_EQ(BoxLines().size(), 1u) << "unchecking shows nothing";
        });
        ClickCaption(dialog, u"Cancel");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(dialog.IsAccepted(), 0);
    EXPECT_FALSE(std::filesystem::exists(SettingsFile())) << "Cancel writes nothing";
}

TEST_P(DrawerSetupTest, SavingTheExampleWritesTheRecordByteForByte) {
    // A loaded show-button flag "Y" that the dialog cannot change.
    CASHDRAWERSETTINGS loaded = PortSettings(u"LPT1", u"1");
    // The port, its type and the codes start out different from the example, so the final bytes
    // match only if the dialog really writes what was chosen. The show-button flag has to be 1
    // from the start, since the example holds 1 and no click can change it.
    loaded.portType = u"Parallel Port";
    loaded.showOpenDrawerButton = 1;
    loaded.spareText = u"old";
    StoreSettings(loaded);
    Dialog dialog;
    const bool open = RunDialog(dialog, [&] {
        P().Then([&] { EXPECT_EQ(dialog.GetPortList().GetSelectedText(), u"LPT1"); });
        TypeInto(dialog, dialog.GetCodesField(), u"27,112,0,25,250");
        P().Then([&] {
            dialog.GetPortList().SelectByText(u"COM1");
            dialog.GetPortType().SelectByText(u"Serial Port");
        });
        ClickCaption(dialog, u"Open the cash drawer whenever an invoice is saved");
        ClickCaption(dialog, u"OK");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(dialog.IsAccepted(), 1);
    EXPECT_EQ(ReadFile(SettingsFile()), Fixture()) << "the reserved text is written empty";
    const CASHDRAWERSETTINGS stored = Stored();
    EXPECT_EQ(stored.port, u"COM1");
    EXPECT_EQ(stored.portType, u"Serial Port");
    EXPECT_EQ(stored.openingCodes, u"27,112,0,25,250");
    EXPECT_EQ(stored.openOnInvoiceSave, 1);
    EXPECT_EQ(stored.showOpenDrawerButton, 1);
    EXPECT_EQ(stored.requireFullPayment, 0);
    EXPECT_EQ(stored.connectedToReceiptPrinter, 0);
}

TEST_P(DrawerSetupTest, DisabledAndHiddenValuesAreWrittenBackAsTheyWere) {
    CASHDRAWERSETTINGS loaded = PortSettings(u"USB2", u"7,8,9");
    loaded.portType = u"USB Port";
    loaded.showOpenDrawerButton = 0;
    StoreSettings(loaded);
    Dialog dialog;
    RunDialog(dialog, [&] {
        // Checking the box disables the port controls before OK; their loaded values must still
        // reach the file.
        ClickCaption(dialog, kReceiptPrinterCaption);
        ClickCaption(dialog, u"OK");
    });
    EXPECT_EQ(dialog.IsAccepted(), 1);
    const std::string bytes = ReadFile(SettingsFile());
    ASSERT_EQ(bytes.size(), 902u);
    EXPECT_EQ(bytes[0], 'Y');
    // The explicit N matters: any other unit tried at a flag like this one, even zero, reads back
    // as 1.
    EXPECT_EQ(bytes[864], 'N') << "the show-button flag kept";
    const CASHDRAWERSETTINGS stored = Stored();
    EXPECT_EQ(stored.port, u"USB2");
    EXPECT_EQ(stored.portType, u"USB Port");
    EXPECT_EQ(stored.openingCodes, u"7,8,9");

    // A save with no file before writes "N" for the show-button flag.
    std::filesystem::remove(SettingsFile());
    // A second dialog, because the values are to come from the defaults and not from the file
    // loaded by the first.
    Dialog fresh;
    RunDialog(fresh, [&] { ClickCaption(fresh, u"OK"); });
    const std::string written = ReadFile(SettingsFile());
    ASSERT_EQ(written.size(), 902u);
    EXPECT_EQ(written[864], 'N');
    EXPECT_EQ(Stored().port, u"COM1");
}

TEST_P(DrawerSetupTest, TheCodesFieldTakesNoThreeHundredthCharacter) {
    Dialog dialog;
    RunDialog(dialog, [&] {
        // Setting 298 characters directly leaves room for exactly one more. Of the typed 234 only
        // the 2 fits, which gives 299, the longest text the record can hold with its NUL.
        P().Then([&] { dialog.GetCodesField().SetText(juxString(std::u16string(298, u'1').c_str())); });
        ClickOn(dialog, dialog.GetCodesField());
        P().Then([&] { P().TypeText(u"234"); });
        P().Then([&] { EXPECT_EQ(dialog.GetCodesField().GetText().GetLength(), 299); });
        ClickCaption(dialog, u"Cancel");
    });
    const std::u16string text = dialog.GetCodesField().GetText().Str();
    EXPECT_EQ(std::count(text.begin(), text.end(), u'1'), 298);
    EXPECT_EQ(std::count(text.begin(), text.end(), u'2'), 1) << "the 299th character typed, the rest refused";
}

// A table of the file operations whose renames fail: no new record reaches its place.
class FailingRenames : public FileOperations {
  public:
    // Only the rename is replaced, so the new record can still be written and the save fails at
    // the last step, when it should take the old one's place.
    int Rename(const char*, const char*, bool) override {
        errno = EIO;
        return -1;
    }
};

TEST_P(DrawerSetupTest, AFailingSaveWarnsAndStaysOpenAndTheTestSendsNothing) {
    StoreSettings(PortSettings(u"COM1", u"27,112"));
    const std::string before = ReadFile(SettingsFile());
    FailingRenames failing;
    // Installed before the dialog runs, so both the test button's save and that of OK meet the
    // failure.
    FileOperations* previous = FileOperations::Install(&failing);
    Dialog dialog;
    const bool open = RunDialog(dialog, [&] {
        // The test button saves first and opens the drawer only after that. With the save failing,
        // no code may be sent and no line logged, and unlike OK it shows no box.
        ClickCaption(dialog, u"Test Open Cash Drawer");
        P().Then([&] { EXPECT_TRUE(BoxLines().empty()) << "a failed save before the test shows nothing"; });
        ClickCaption(dialog, u"OK");
    });
    FileOperations::Install(previous);
    EXPECT_TRUE(open) << "the dialog stays open";
    EXPECT_EQ(dialog.IsAccepted(), 0);
    // Exactly one line: it comes from OK, as the step after the test button found none.
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Database Error: Error saving the settings."});
    EXPECT_EQ(ReadFile(SettingsFile()), before);
    EXPECT_TRUE(Received().empty());
    EXPECT_TRUE(DrawerLog().empty());
}

TEST_P(DrawerSetupTest, TestOpenWritesTheFileAndSendsTheCodesAndCancelKeepsIt) {
    Dialog dialog;
    const bool open = RunDialog(dialog, [&] {
        TypeInto(dialog, dialog.GetCodesField(), u"27,112,231");
        ClickCaption(dialog, u"Test Open Cash Drawer");
        P().Then([&] {
            // The codes are decimal numbers and go out as single raw bytes: 27 is 0x1B, 112 is
            // 0x70 and 231 is 0xE7. The last is above 127, so sending it as UTF-8 text would give
            // two bytes and fail here.
            EXPECT_EQ(Received(3), "\x1B\x70\xE7");
            EXPECT_EQ(dialog.IsAccepted(), 0);
        });
        ClickCaption(dialog, u"Cancel");
    });
    EXPECT_FALSE(open);
    EXPECT_TRUE(BoxLines().empty());
    // The test has already saved the typed codes, and Cancel does not bring back the state before
    // it.
    EXPECT_EQ(Stored().openingCodes, u"27,112,231");
    EXPECT_EQ(DrawerLog(), "12/15/2026-09:41:05: Cash Drawer opened by User  jsmith   (User#  12)\r\n");
}

// The administration panel's tile and command 2802 reach the registered dialog for a user with
// OtherSetups; without it the dispatcher refuses.
TEST_P(DrawerSetupTest, TheTileAndTheCommandOpenItBehindOtherSetups) {
    // Starts from an empty registry, so the tile and the command can reach the dialog only through
    // the banking entries registered next.
    juxClearRegisteredEntries();
    juxRegisterBankingEntries();
    UserRights rights;
    rights.OtherSetups = 1;
    g_theApp().SetUserRights(rights);
    juxSetUserLoggedIn(1);
    App_AdminPanel panel;
    TestFrame frame;
    frame.onBuild = [&] {
        juxTablePanel* pane = frame.GetContentPane();
        pane->AddColumn(juxTablePanel::Fill);
        pane->AddRow(juxTablePanel::Fill);
        pane->Add(&panel, 0, 0, 1, 1, -1);
    };
    // A failed ASSERT in a step leaves only that step, so the count shows at the end that the
    // dialog was really found both times.
    int opened = 0;
    // Queued after each action that should open the setup; it closes the dialog again, so the next
    // step meets the frame alone.
    const auto expectSetup = [&] {
        P().Then([&] {
            Dialog* setup = FindOpenDialog<Dialog>(P());
            ASSERT_NE(setup, nullptr);
            ++opened;
            P().RequestClose(setup->GetHandle());
        });
    };
    P().Then([&] {
        for (juxComponent* child : panel.GetChildren()) {
            auto* tile = dynamic_cast<juxButton*>(child);
            if (tile != nullptr && tile->GetText() == u"Cash Drawer Setup") {
                ClickControl(P(), frame, *tile);
                return;
            }
        }
        ADD_FAILURE() << "no tile Cash Drawer Setup";
    });
    expectSetup();
    P().Then([&] { CommonMenusManager().HandleCommand(&frame, 2802); });
    expectSetup();
    // The same command as before, now with empty rights: the difference in outcome comes from
    // OtherSetups alone.
    P().Then([&] {
        g_theApp().SetUserRights(UserRights());
        CommonMenusManager().HandleCommand(&frame, 2802);
        EXPECT_EQ(FindOpenDialog<Dialog>(P()), nullptr);
    });
    P().Then([&] { P().RequestClose(frame.GetHandle()); });
    EXPECT_EQ(frame.Run(), 1);
    // The registry, the login state and the rights outlive this test, so they are reset for the
    // ones that follow.
    juxClearRegisteredEntries();
    juxSetUserLoggedIn(0);
    g_theApp().SetUserRights(UserRights());
    EXPECT_EQ(opened, 2);
    // A single refusal, from the last command; the two permitted openings showed no box.
    EXPECT_EQ(BoxLines(),
              std::vector<std::string>{"Permission denied: You are not allowed access to this function"});
}

INSTANTIATE_TEST_SUITE_P(Backends, DrawerSetupTest, JUX_EMPLOYEE_FILE_BACKENDS, CashBackendName);

} // namespace
