// The money-out panel in its "Paidouts" dialog over the station day, driven by its controls: the day's
// grid, adding a paid-out with the vendor and amount checks, deleting one behind the setup's flag, the
// user's rights and the confirmation, and choosing the vendor through "+" and "...".
#include "station/daily/App_MiscellaneousDialogs_Payouts_Dialog.h"

#include "db/juxApplicationDatabase.h"
#include "tests/station/daily/DailyDialogFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The tests compare these four texts with the entries of BoxLines() character for character, so a
// changed word or punctuation mark in a box shows up as a failure.
const std::string kNoVendor = "Please select a vendor: A vendor must be selected first!";
const std::string kNoAmount = "Please enter an amount: An amount must be entered first!";
const std::string kDenied = "Permission denied: You do not have permissions to delete payments.";
const std::string kConfirm = "Confirm deletion: Delete selected item?";
// The fixture's paid-out of the day, as sdate|identityvendorno|description|amount|identityemployeeno.
const std::string kFixturePaidout = "20240305|7|Ice|25.00|";

class PayoutsTest : public DailyDialogTest {
  protected:
    void TearDown() override {
        // The reader is set on the application class and not on this object, so the one
        // StoreDeletionFlag installs would otherwise stay in place for whichever test runs next.
        juxApplication::SetGeneralSetupReader({});
        DailyDialogTest::TearDown();
    }

    // Values are compared as stored text in the order Rows returns them. An absent value leaves
    // nothing between the bars, which is why a paid-out without an employee number ends in a bar.
    std::vector<std::string> StoredPaidouts() {
        return Rows(App_MiscellaneousDialogs_Payouts::kTable,
                    {u"sdate", u"identityvendorno", u"description", u"amount", u"identityemployeeno"});
    }
    // The general setup as the application reads it from table generalsetup: the row's payment-deletion
    // flag, or no row at all for an empty flag.
    void StoreDeletionFlag(const juxString& flag) {
        // The deletion test calls this once per case on one database. Emptying the table first
        // leaves at most one setup row, so a flag from an earlier case cannot answer for a later
        // one.
        ClearRows(u"generalsetup");
        if (!flag.IsEmpty()) {
            AddRow(u"generalsetup", {{u"allowpaymentdeletion", flag}, {u"isActive", u"Y"}});
        }
        juxApplication::SetGeneralSetupReader(&ReadGeneralSetupRow);
        // A new database object reads the setup again when next asked.
        AttachCountingDatabase(*m_db, SettingsPath());
    }
    void ClearRows(const juxString& table) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, table), 1);
        if (m_db->RecordsetMoveFirst(id) == 1) {
            m_db->RecordsetDeleteAll(id, -1);
            // EXPECT instead of ASSERT, so that the recordset is still closed below when the
            // update fails.
            EXPECT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        }
        m_db->RecordsetClose(id);
    }
    // Vendor 7 chosen through "+" (the vendor setup scripted to pick it).
    void ChooseIceCo(App_MiscellaneousDialogs_Payouts& panel) {
        // This takes effect at once, while the click is played later, so the pick is ready by the
        // time the vendor setup opens.
        m_screens.Script(App_MiscellaneousDialogs_Payouts::kVendorSetupScreen, {u"7"});
        ClickLookup(panel.GetVendorField(), LookupButton::Add);
    }
};

TEST_P(PayoutsTest, TheGridListsEveryRowOfTheDayWithTheVendorsName) {
    AddDayRow(u"paidouts", {{u"identityvendorno", u"7"}, {u"description", u"Gone"}, {u"amount", u"3"}});
    // The grid is expected to list this row too: the paid-outs are chosen by their date, not by
    // their active flag.
    AddDayRow(
        u"paidouts",
        {{u"identityvendorno", u"7"}, {u"description", u"Inactive"}, {u"amount", u"4"}, {u"isActive", u"N"}});
    AddDayRow(u"paidouts", {{u"identityvendorno", u"7"}, {u"description", u"Other day"}, {u"amount", u"5"}},
              u"20240306");
    App_MiscellaneousDialogs_Payouts_Dialog host;
    App_MiscellaneousDialogs_Payouts& panel = host.GetPanel();
    host.SetDate(kStationDay);
    EXPECT_EQ(panel.GetDate(), kStationDay);
    EXPECT_EQ(panel.GetDateLabel().GetText(), u"03/05/2024");
    std::vector<std::string> grid =
        GridRows(panel.GetGrid(), {u"identityvendorno", u"description", u"amount"});
    // Sorted because the order of the grid's rows is not under test here. Plain character order
    // gives Gone, Ice, Inactive.
    std::sort(grid.begin(), grid.end());
    EXPECT_EQ(grid, (std::vector<std::string>{"7|Gone|3", "7|Ice|25.00", "7|Inactive|4"}));
    juxString shown;
    EXPECT_TRUE(panel.GetGrid().GetDisplayText(u"identityvendorno", u"7", shown));
    EXPECT_EQ(shown, u"Ice Co");

    App_MiscellaneousDialogs_Payouts_Dialog quiet;
    quiet.SetDate(u"20240101");
    EXPECT_EQ(quiet.GetPanel().GetGrid().GetRowCount(), 0) << "a day without paid-outs";
}

TEST_P(PayoutsTest, AddingChecksTheVendorAndTheAmountAndStoresWhatWasTyped) {
    struct Case {
        std::u16string amount;
        std::string refusal; // empty: accepted
    };
    const std::string notANumber = "Invalid entry: Amount must be a number.";
    // 0.05 is the smallest amount shown to pass: 0.049 and -5 get the same refusal as an empty
    // field. Text that merely starts with digits, such as 12abc, is refused as no number and not
    // read as 12.
    const Case cases[] = {
        {u"0.05", ""},    {u"0.049", kNoAmount},  {u"-5", kNoAmount}, {u"abc", notANumber},
        {u"", kNoAmount}, {u"12abc", notANumber}, {u"7.50", ""},
    };
    App_MiscellaneousDialogs_Payouts_Dialog host;
    App_MiscellaneousDialogs_Payouts& panel = host.GetPanel();
    host.SetDate(kStationDay);
    // Shared by the queued steps, which run in order: an accepted case appends its row, so later
    // steps check the earlier rows as well.
    std::vector<std::string> expected = {kFixturePaidout};
    RunHost(host, [&] {
        TypeOver(panel.GetDescriptionField(), u"No vendor");
        TypeOver(panel.GetAmountField(), u"5");
        ClickCaption(u"^ Add Payment");
        Step([&] {
            EXPECT_EQ(BoxLines(), std::vector<std::string>{kNoVendor});
            EXPECT_EQ(StoredPaidouts(), expected);
            EXPECT_EQ(panel.GetAmountField().GetText(), u"5") << "the entry stays for another try";
        });
        // The vendor is chosen once and has to survive both accepted and refused entries, since no
        // later case picks it again.
        ChooseIceCo(panel);
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& entry = cases[i];
            const std::u16string description = u"Case " + juxString::FromInt(static_cast<int>(i)).Str();
            TypeOver(panel.GetDescriptionField(), description);
            TypeOver(panel.GetAmountField(), entry.amount);
            ClickCaption(u"^ Add Payment");
            // The step runs after the loop has moved on, so i and description are copied. entry
            // refers to an element of cases, which outlives the run.
            Step([&, i, description] {
                SCOPED_TRACE(juxString(entry.amount).ToUtf8());
                // Boxes pile up over the run, so the list is rebuilt from the start. For i = 3 it
                // holds the missing vendor, two missing amounts and one invalid number, four
                // lines.
                std::vector<std::string> boxes = {kNoVendor};
                for (size_t before = 0; before <= i; ++before) {
                    if (!cases[before].refusal.empty()) {
                        boxes.push_back(cases[before].refusal);
                    }
                }
                EXPECT_EQ(BoxLines(), boxes);
                if (entry.refusal.empty()) {
                    expected.push_back("20240305|7|" + juxString(description).ToUtf8() + "|" +
                                       juxString(entry.amount).ToUtf8() + "|");
                    EXPECT_EQ(panel.GetDescriptionField().GetText(), u"");
                    EXPECT_EQ(panel.GetAmountField().GetText(), u"");
                } else {
                    EXPECT_EQ(panel.GetDescriptionField().GetText(), juxString(description));
                    EXPECT_EQ(panel.GetAmountField().GetText(), juxString(entry.amount));
                }
                EXPECT_EQ(LookupValue(panel.GetVendorField()), "Ice Co|7");
                EXPECT_EQ(StoredPaidouts(), expected);
            });
        }
    });
    EXPECT_EQ(GridRows(panel.GetGrid(), {u"description", u"amount"}),
              (std::vector<std::string>{"Ice|25.00", "Case 0|0.05", "Case 6|7.50"}));
}

TEST_P(PayoutsTest, DeletingNeedsTheSetupFlagARightAndAYes) {
    struct Case {
        const char* name;
        const char16_t* flag; // empty: no generalsetup row
        bool administrator;
        bool deletePayments;
        int answer;
        bool deleted;
    };
    // The flag outranks the rights: N or a missing row refuses even an administrator. With the
    // flag on, in either letter case, one of the two rights is enough.
    const Case cases[] = {
        {"flag off, administrator", u"N", true, true, kAnswerYes, false},
        {"payment deletion, answered no", u"Y", false, true, kAnswerNo, false},
        {"payment deletion, answered yes", u"y", false, true, kAnswerYes, true},
        {"administrator, answered yes", u"Y", true, false, kAnswerYes, true},
        {"neither right", u"Y", false, false, kAnswerYes, false},
        {"no setup row", u"", true, true, kAnswerYes, false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        ClearBoxes();
        // This also removes the fixture's row. An equal one is written next, so a case that
        // deleted its row does not leave the following one without any, and kFixturePaidout still
        // fits.
        ClearRows(u"paidouts");
        AddDayRow(u"paidouts",
                  {{u"identityvendorno", u"7"}, {u"description", u"Ice"}, {u"amount", u"25.00"}});
        StoreDeletionFlag(entry.flag);
        UserRights rights;
        rights.IsAdministrator = entry.administrator ? 1 : 0;
        rights.DeletePayments = entry.deletePayments ? 1 : 0;
        g_theApp().SetUserRights(rights);
        AnswerQuestions(entry.answer);

        App_MiscellaneousDialogs_Payouts_Dialog host;
        App_MiscellaneousDialogs_Payouts& panel = host.GetPanel();
        host.SetDate(kStationDay);
        RunHost(host, [&] {
            ClickRow(panel.GetGrid(), 0);
            ClickCaption(u"Delete Payment");
        });
        // Which box appears depends on the permission alone, not on the answer. Answering no still
        // shows the confirmation, yet the row stays; a denied user gets no question.
        const bool allowed = std::u16string(entry.flag) != u"" && std::u16string(entry.flag) != u"N" &&
                             (entry.administrator || entry.deletePayments);
        EXPECT_EQ(BoxLines(), std::vector<std::string>{allowed ? kConfirm : kDenied});
        EXPECT_EQ(StoredPaidouts(),
                  entry.deleted ? std::vector<std::string>{} : std::vector<std::string>{kFixturePaidout});
        EXPECT_EQ(panel.GetGrid().GetRowCount(), entry.deleted ? 0 : 1);
    }
}

TEST_P(PayoutsTest, PlusAndLookupSetTheVendorOnlyWhenOneWasPicked) {
    AddRow(u"suppliers", {{u"identitysupplierno", u"8"}, {u"suppliername", u"Fuel Co"}, {u"isActive", u"Y"}});
    App_MiscellaneousDialogs_Payouts_Dialog host;
    App_MiscellaneousDialogs_Payouts& panel = host.GetPanel();
    host.SetDate(kStationDay);
    std::vector<std::string> seen;
    // The value is read in a queued step, so it is the one left by the click or search queued just
    // before.
    const auto note = [&] { Step([&] { seen.push_back(LookupValue(panel.GetVendorField())); }); };
    RunHost(host, [&] {
        // Before the vendor setup is part of the build.
        ClickLookup(panel.GetVendorField(), LookupButton::Add);
        note();
        // Then it picks 8, then nothing, then a number no vendor has.
        Step([&] {
            // Scripting inside a step delays it past the first click; done directly it would take
            // effect before that click was played.
            m_screens.Script(App_MiscellaneousDialogs_Payouts::kVendorSetupScreen, {u"8", u"", u"99"});
        });
        ClickLookup(panel.GetVendorField(), LookupButton::Add);
        note();
        ClickLookup(panel.GetVendorField(), LookupButton::Lookup);
        AnswerSearch(u"identitysupplierno", juxString());
        note();
        ClickLookup(panel.GetVendorField(), LookupButton::Lookup);
        AnswerSearch(u"identitysupplierno", u"7");
        note();
        ClickLookup(panel.GetVendorField(), LookupButton::Add);
        note();
        ClickLookup(panel.GetVendorField(), LookupButton::Add);
        note();
    });
    // The six values belong to the unavailable screen, the pick of 8, the search without a choice,
    // the search for 7, the empty pick and the unknown number 99. The last two leave Ice Co in
    // place.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"|", "Fuel Co|8", "Fuel Co|8", "Ice Co|7", "Ice Co|7", "Ice Co|7"}));
    // Only the three scripted openings are recorded; neither the first click nor the two searches
    // count.
    ASSERT_EQ(m_screens.opened.size(), 3u);
    for (const ScriptedScreens::Opened& opened : m_screens.opened) {
        EXPECT_TRUE(opened.arguments.pickMode);
        EXPECT_EQ(opened.arguments.selectMode, 1);
        EXPECT_EQ(opened.parent, &host) << "over the panel's window";
    }
    EXPECT_EQ(BoxLines(),
              std::vector<std::string>{"Not available: This screen is not part of this build yet."});
}

INSTANTIATE_TEST_SUITE_P(Backends, PayoutsTest, JUX_STATION_BACKENDS, StationBackendName);

} // namespace
