// The SMS carriers setup driven as a user would, on the record-file database and an SQLite file: numbers
// from the counter, the duplicate-name test of a new carrier, the refusals of the form and the list,
// edits that keep the number, a counter that cannot be advanced, select mode, and the carrier combo box.
#include "shell/setup/Shared_SMSCarriersSetup.h"

#include "LookupSetupFixture.h"
#include "db/sql/juxIdentityKeys.h"
#include "shell/setup/CARRIERINFO.h"
#include "ui/controls/juxComboBox.h"
#include "ui/grids/setup/juxLookupComboBoxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows gives each table row back as its columns joined by bars, an empty column leaving nothing
// between two bars. The steps given to RunDialog are queued and play in order while the dialog is
// up; its result tells whether the dialog was still open at the end. Each test runs once per
// backend, so an expectation that differs between them has to branch on m_env.IsSql().
class SMSCarriersSetupTest : public LookupSetupTest {
  protected:
    std::vector<std::string> Carriers() {
        return Rows(u"smscarrier", {u"identitycarrierno", u"carriername", u"prefix", u"emaildomain"});
    }
    // Finds the counter row by its key and cuts the key off: "IDENTITYCARRIERNO|" is 18 characters
    // long, so "IDENTITYCARRIERNO|2" gives "2". Without such a row the result is empty, which
    // equals none of the expected numbers.
    std::string CarrierCounter() {
        for (const std::string& row : Rows(kIdentityKeysTable, {u"keyname", u"keyvalue"})) {
            if (row.rfind("IDENTITYCARRIERNO|", 0) == 0) {
                return row.substr(18);
            }
        }
        return "";
    }
    // Fills all three fields each time. An empty argument clears what the field held, which the
    // edit test relies on to drop the prefix "+1".
    void TypeCarrier(Shared_SMSCarriersSetup& dialog, const std::u16string& name,
                     const std::u16string& prefix, const std::u16string& domain) {
        TypeInto(dialog, dialog.GetForm().GetNameField(), name);
        TypeInto(dialog, dialog.GetForm().GetPrefixField(), prefix);
        TypeInto(dialog, dialog.GetForm().GetDomainField(), domain);
    }
    // Verizon shows in grid row 0 and T-Mobile in row 1, the indexes the tests click. The counter
    // stands at 2, the highest number in use, and its csm column is built from the same value as
    // keyvalue, so change the two together.
    void AddTwoCarriers() {
        AddRow(u"smscarrier", {{u"identitycarrierno", u"1"},
                               {u"carriername", u"Verizon"},
                               {u"prefix", u"+1"},
                               {u"emaildomain", u"vtext.com"}});
        AddRow(
            u"smscarrier",
            {{u"identitycarrierno", u"2"}, {u"carriername", u"T-Mobile"}, {u"emaildomain", u"tmomail.net"}});
        AddRow(kIdentityKeysTable,
               {{u"keyname", u"IDENTITYCARRIERNO"}, {u"keyvalue", u"2"}, {u"csm", Cipher(u"2")}});
    }
};

// The number comes from the counter, not from the row count: 13 seeded rows plus one would give
// 14, yet the new carrier gets 15 and the counter ends on that same number.
TEST_P(SMSCarriersSetupTest, ANewCarrierOnTheSeededDatabaseGetsNumber15) {
    Seed();
    LogIn({&UserRights::OtherSetups});
    Shared_SMSCarriersSetup dialog(0);
    const bool open = RunDialog(dialog, [&] {
        // Reads of the live dialog go through Then so that they take their turn among the queued
        // clicks.
        P().Then([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
            EXPECT_EQ(info.title, u"SMS Carrier Setup");
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 700);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 500);
            EXPECT_EQ(dialog.GetList().GetGrid().GetRowCount(), 13);
        });
        ClickCaption(dialog, u"New");
        TypeCarrier(dialog, u"Cricket", u"", u"sms.cricketwireless.net");
        ClickCaption(dialog, u"Save");
        P().Then([&] { EXPECT_EQ(dialog.GetForm().IsShowing(), 0); });
    });
    EXPECT_TRUE(open);
    EXPECT_TRUE(BoxLines().empty());
    const std::vector<std::string> carriers = Carriers();
    ASSERT_EQ(carriers.size(), 14u);
    EXPECT_EQ(carriers.back(), "15|Cricket||sms.cricketwireless.net") << "the prefix may stay empty";
    EXPECT_EQ(CarrierCounter(), "15");
}

TEST_P(SMSCarriersSetupTest, ANewCarrierNamedLikeAnActiveOneIsRefusedARenameIsNot) {
    AddTwoCarriers();
    LogIn({&UserRights::OtherSetups});
    Shared_SMSCarriersSetup dialog(0);
    RunDialog(dialog, [&] {
        ClickCaption(dialog, u"New");
        TypeCarrier(dialog, u"Verizon", u"", u"other.example");
        ClickCaption(dialog, u"Save");
        P().Then([&] {
            EXPECT_EQ(BoxLines(),
                      std::vector<std::string>{
                          "Duplicate name found: Another carrier with the same name already exists!"});
            EXPECT_EQ(dialog.GetForm().IsShowing(), 1);
            EXPECT_EQ(Carriers().size(), 2u);
            // Emptied so that the checks after the run see only what the rename raises.
            m_scope->boxes.clear();
        });
        // The refused form is still up, so Cancel has to bring back the list before a row can be
        // clicked.
        ClickCaption(dialog, u"Cancel");
        ClickRow(dialog, dialog.GetList().GetGrid(), 1);
        ClickCaption(dialog, u"Edit");
        TypeInto(dialog, dialog.GetForm().GetNameField(), u"Verizon");
        ClickCaption(dialog, u"Save");
    });
    // The duplicate is caught before a number is drawn, and the edit draws none.
    EXPECT_EQ(CarrierCounter(), "2") << "no number drawn";
    if (m_env.IsSql()) {
        // The form lets the rename through; the schema's unique index on the name refuses it.
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes().front().title, u"Error saving the changes");
        EXPECT_EQ(Carriers(),
                  (std::vector<std::string>{"1|Verizon|+1|vtext.com", "2|T-Mobile||tmomail.net"}));
    } else {
        EXPECT_TRUE(BoxLines().empty());
        EXPECT_EQ(Carriers(), (std::vector<std::string>{"1|Verizon|+1|vtext.com", "2|Verizon||tmomail.net"}));
    }
}

// The form and the list are tried with the same two gaps. Their wording tells them apart: the form
// asks for "a domain name", the list for "a domain".
TEST_P(SMSCarriersSetupTest, TheFormAndTheListRefuseAMissingNameOrDomain) {
    AddTwoCarriers();
    LogIn({&UserRights::OtherSetups});
    Shared_SMSCarriersSetup dialog(0);
    RunDialog(dialog, [&] {
        ClickCaption(dialog, u"New");
        TypeCarrier(dialog, u"", u"", u"example.net");
        ClickCaption(dialog, u"Save");
        TypeCarrier(dialog, u"Cricket", u"", u"");
        ClickCaption(dialog, u"Save");
        P().Then([&] {
            CARRIERINFO carrier;
            carrier.carriername = u"Cricket";
            // SaveRecord is called past the form, first without a domain, then without a name. The
            // null record is refused with 0 but raises no box, so the five refusals of this test
            // leave four boxes.
            EXPECT_EQ(dialog.GetList().SaveRecord(&carrier), 0);
            carrier.carriername = juxString();
            carrier.emaildomain = u"example.net";
            EXPECT_EQ(dialog.GetList().SaveRecord(&carrier), 0);
            EXPECT_EQ(dialog.GetList().SaveRecord(nullptr), 0);
        });
    });
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{
                              "Error: Please enter a carrier name", "Error: Please enter a domain name",
                              "Error: Please enter a domain", "Error: Please enter a carrier name"}));
    EXPECT_EQ(Carriers().size(), 2u);
    EXPECT_EQ(CarrierCounter(), "2");
}

TEST_P(SMSCarriersSetupTest, AnEditKeepsTheNumber) {
    AddTwoCarriers();
    LogIn({&UserRights::OtherSetups});
    Shared_SMSCarriersSetup dialog(0);
    RunDialog(dialog, [&] {
        ClickRow(dialog, dialog.GetList().GetGrid(), 0, true);
        P().Then([&] { EXPECT_EQ(dialog.GetForm().GetNumberField().GetText(), u"1"); });
        TypeCarrier(dialog, u"Verizon Wireless", u"", u"vzwpix.com");
        ClickCaption(dialog, u"Save");
    });
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(Carriers(),
              (std::vector<std::string>{"1|Verizon Wireless||vzwpix.com", "2|T-Mobile||tmomail.net"}));
    EXPECT_EQ(CarrierCounter(), "2");
}

TEST_P(SMSCarriersSetupTest, ACounterThatCannotAdvanceRefusesTheNewCarrier) {
    AddTwoCarriers();
    LogIn({&UserRights::OtherSetups});
    Shared_SMSCarriersSetup dialog(0);
    RunDialog(dialog, [&] {
        ClickCaption(dialog, u"New");
        TypeCarrier(dialog, u"Cricket", u"", u"sms.cricketwireless.net");
        P().Then([&] {
            // Set only once the form is filled, so that the fault meets the save and not the
            // opening of the dialog. The counts start afresh here so that they cover the save
            // alone.
            Counting().failOpenTable = kIdentityKeysTable;
            Counting().ResetCounts();
        });
        ClickCaption(dialog, u"Save");
        P().Then([&] {
            EXPECT_EQ(dialog.GetForm().IsShowing(), 1);
            EXPECT_EQ(Counting().updates, 0) << "nothing written";
            // Switched off before CarrierCounter reads the same table below.
            Counting().failOpenTable = juxString();
        });
    });
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Database error: Error generating a new carrier#"});
    EXPECT_EQ(Carriers().size(), 2u);
    EXPECT_EQ(CarrierCounter(), "2");
}

// The 1 given to the constructor turns select mode on. Select closes the dialog, so the key is
// read from the dialog object afterwards: grid row 1 holds carrier number 2.
TEST_P(SMSCarriersSetupTest, InSelectModeSelectHandsBackTheNumber) {
    AddTwoCarriers();
    LogIn({&UserRights::OtherSetups});
    Shared_SMSCarriersSetup dialog(1);
    const bool open = RunDialog(dialog, [&] {
        ClickRow(dialog, dialog.GetList().GetGrid(), 1);
        ClickCaption(dialog, u"Select");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(dialog.GetSelectedKey(), u"2");
}

// Zed Mobile is marked inactive and would sort last, at index 13. A count of 13 with Virgin Mobile
// at index 12 shows that it was left out. Alltel coming first with number 12 shows the order to be
// by name and not by number.
TEST_P(SMSCarriersSetupTest, TheComboListsTheActiveCarriersByName) {
    Seed();
    AddRow(u"smscarrier", {{u"identitycarrierno", u"40"},
                           {u"carriername", u"Zed Mobile"},
                           {u"emaildomain", u"z.example"},
                           {u"isActive", u"N"}});
    juxComboBox combo;
    LoadSmsCarrierComboBox(&combo);
    ASSERT_EQ(combo.GetItemCount(), 13);
    juxString text;
    juxString value;
    combo.GetItem(0, text, value);
    EXPECT_EQ(text, u"Alltel");
    EXPECT_EQ(value, u"12");
    combo.GetItem(12, text, value);
    EXPECT_EQ(text, u"Virgin Mobile");
    EXPECT_EQ(value, u"3");
}

INSTANTIATE_TEST_SUITE_P(Backends, SMSCarriersSetupTest, JUX_EMPLOYEE_FILE_BACKENDS, LookupBackendName);

} // namespace
