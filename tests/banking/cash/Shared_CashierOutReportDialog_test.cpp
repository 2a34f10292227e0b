// The cashier-out review over fixture shifts (no screen writes end_of_shift): the list of every row in
// the database's order with its shown dates, Print Report enabled by a shift shown, the missing setup,
// the summary of the worked shift on every back-end, the summary cases and the face values a stored
// count finds, and the screen opened from the menus by a user without rights.
#include "banking/cash/Shared_CashierOutReportDialog.h"

#include "banking/juxBankingRegistration.h"
#include "core/juxRegisteredServices.h"
#include "shell/menus/CommonMenusManager.h"
#include "tests/banking/cash/CashierFixture.h"
#include "tests/banking/cash/CashierShifts.h"
#include "tests/ui/window/DrawingRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Dialog = Shared_CashierOutReportDialog;

// Both the caption of a short drawer and the refunds total are compared with this exact colour.
const juxColor kRed(255, 0, 0);
// Compared with a whole box line, so any change of the wording in the dialog has to be repeated
// here, up to the last word.
const std::string kMissingSetup =
    "Missing Setup: You have not setup the currency denominations. Please do so before cashiering in";

// Holds what both suites share. The worked shift test is written on this class, the remaining
// screen tests on the derived one, because each suite is instantiated with its own back-ends.
class CashierOutTest : public CashierTest {
  protected:
    // Opens the review, shows each row in turn (as its "Show Detail" cell does) and lets look see it.
    void ShowEachShift(const std::function<void(Dialog&, int64_t)>& look) {
        // The scripted step below holds references to dialog and look, so both have to live until
        // RunDialog has run its script.
        Dialog dialog;
        RunDialog(dialog, [&] {
            P().Then([&] {
                // The row index doubles as the index of the shift in the order the test added
                // them, which lets look pick its expected values by row.
                for (int64_t row = 0; row < dialog.GetRecordsGrid().GetRowCount(); ++row) {
                    SCOPED_TRACE(row);
                    // Calls the cell's handler directly, so a row counts even when it lies below
                    // the visible part of the list. A real click is made once, in
                    // TheListShowsEveryRowAndPrintWaitsForAShownShift.
                    dialog.ButtonCellClicked(&dialog.GetRecordsGrid(), row, u"selectButton");
                    look(dialog, row);
                }
            });
        });
    }
    // "S|W|H|D|caption" as shown.
    static std::string Summary(Dialog& dialog) {
        // Joins four totals and the caption into one text, so a wrong caption is reported together
        // with the figures it was chosen from.
        std::string shown;
        for (Dialog::Total total :
             {Dialog::StartingTotal, Dialog::ShouldHave, Dialog::Have, Dialog::Difference}) {
            shown += dialog.GetTotal(total).GetText().ToUtf8() + "|";
        }
        return shown + dialog.GetTotalCaption(Dialog::Difference).GetText().ToUtf8();
    }
};

TEST_P(CashierOutTest, TheWorkedShiftComparesLikeWithLike) {
    // Without an active setup there would be no face value lines for the counts, and the missing
    // setup box would come.
    SetSeedDenominations();
    AddShift(WorkedShift());
    ShowEachShift([](Dialog& dialog, int64_t) {
        // Should have: 205.00 + 1432.57 cash + 2310.40 cards + 185.00 non-cash - 12.99 refunds -
        // 60.00 paidouts = 4059.98. Have: 1545.87 counted + 2310.40 + 185.00 = 4041.27. The
        // difference is 4041.27 - 4059.98 = -18.71.
        EXPECT_EQ(Summary(dialog), "205.00|4059.98|4041.27|-18.71|Short:");
        EXPECT_EQ(dialog.GetTotalCaption(Dialog::Difference).GetForegroundColor(), kRed);
        EXPECT_EQ(dialog.GetAmount(true, 2).GetText(), u"500.00") << "twenties counted";
        EXPECT_EQ(dialog.GetCount(false, 8).GetText(), u"40") << "the stored order is not the setup's";
        EXPECT_EQ(dialog.GetNoteField().GetText(), u"Short at close");
    });
}

INSTANTIATE_TEST_SUITE_P(Backends, CashierOutTest, JUX_EMPLOYEE_BACKENDS, CashBackendName);

// Adds nothing to its base; it exists as a second suite name, so that the tests below can be
// instantiated with the record file alone.
class CashierOutRecordFileTest : public CashierOutTest {};

TEST_P(CashierOutRecordFileTest, TheListShowsEveryRowAndPrintWaitsForAShownShift) {
    // Day first on purpose: the full stamp of the first shift still shows as 01/05/2024, month
    // first, while the bare date 20240106 of the third follows the setting and shows as
    // 06/01/2024.
    UseDateOrder(u"DAY", u"MONTH", u"YEAR");
    SetSeedDenominations();
    AddShift(ShiftRow()
                 .Set(u"cashieredInDateTime", u"20240105093000")
                 .Set(u"identityemployeeno", u"0")
                 .Set(u"note", u"first"));
    // An inactive shift has to stay in the list, in its place between the two others, and can be
    // shown like them.
    AddShift(ShiftRow().Set(u"isActive", u"N").Set(u"identityemployeeno", u"12").Set(u"note", u"inactive"));
    AddShift(ShiftRow().Set(u"cashieredInDateTime", u"20240106").Set(u"note", u"third"));
    Dialog dialog;
    RunDialog(dialog, [&] {
        P().Then([&] {
            ExpectWindow(dialog, u"Cashier-Out Report", 1000, 680);
            juxTable& grid = dialog.GetRecordsGrid();
            EXPECT_EQ(grid.GetTitle(), u"Cash-out Records");
            EXPECT_EQ(Column(grid, u"note"), (std::vector<std::string>{"first", "inactive", "third"}));
            // The recorder has to be in place before Repaint, since the checks below look among
            // the texts that are drawn.
            DrawingRecorder recorder(*dialog.GetDrawingSurface(&grid));
            grid.Repaint();
            for (const char16_t* shown :
                 {u"01/05/2024-09:30:00", u"06/01/2024", u"0", u"12", u"Show Detail"}) {
                EXPECT_NE(recorder.Find(shown), nullptr) << juxString(shown).ToUtf8();
            }
            // Employee number 0 is shown as the number; no user name takes its place.
            EXPECT_EQ(recorder.Find(u"admin"), nullptr);
            EXPECT_EQ(dialog.GetPrintButton().IsEnabled(), 0);
            // The caption before a shift is shown. Showing one replaces it with Short:, Over: or
            // Over/Short:.
            EXPECT_EQ(dialog.GetTotalCaption(Dialog::Difference).GetText(), u"SHORT/OVER:");
        });
        P().Then([&] {
            // Row 1 is the inactive shift, so the click also proves that its note is the one
            // loaded and not that of the first row.
            const juxRect cell = CellRect(dialog.GetRecordsGrid(), 1, u"selectButton");
            P().Advance(600);
            P().Click(dialog.GetHandle(), cell.x + cell.width / 2, cell.y + cell.height / 2);
        });
        // The result is read in a step of its own, after the step that made the click.
        P().Then([&] {
            EXPECT_EQ(dialog.GetPrintButton().IsEnabled(), 1);
            EXPECT_EQ(dialog.GetNoteField().GetText(), u"inactive");
            EXPECT_EQ(dialog.GetNoteField().IsEnabled(), 0) << "the note is read-only";
        });
        ClickCaption(dialog, u"Close");
    });
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(CashierOutRecordFileTest, WithoutDenominationsTheBoxComesAndTheFaceValuesStayEmpty) {
    // The one denominations row is marked inactive, which has to count the same as having no
    // setup.
    SetDenominations({u"20"}, u"N");
    // Three twenties would cover the 60 taken. As no line carries a 20, the count is dropped: have
    // is 0.00 and the difference -60.00.
    AddShift(ShiftRow().End(1, u"20", u"3").Set(u"cashPayments", u"60"));
    ShowEachShift([](Dialog& dialog, int64_t) {
        for (int line = 0; line < 12; ++line) {
            EXPECT_TRUE(dialog.GetFaceValue(true, line).GetText().IsEmpty());
            EXPECT_TRUE(dialog.GetCount(true, line).GetText().IsEmpty());
        }
        EXPECT_EQ(Summary(dialog), "0.00|60.00|0.00|-60.00|Short:");
    });
    // One box for opening the screen; showing the shift adds no second one.
    EXPECT_EQ(BoxLines(), std::vector<std::string>{kMissingSetup});
}

TEST_P(CashierOutRecordFileTest, TheSummaryCases) {
    SetSeedDenominations();
    // First case: 50 + 100 - 10 - 5 - 0 = 135 should be there, 134 is, so -1.00. The cases of 0.30
    // and 0.40 add up cents that binary fractions can't hold exactly; their difference must still
    // come out as 0.00 with the even caption. The two card cases differ in the slips counted: with
    // 500 the drawer is even, without them 500 short.
    const struct {
        ShiftRow shift;
        const char* summary;
    } cases[] = {
        {ShiftRow()
             .Set(u"cashPayments", u"100")
             .Set(u"inAmountOther", u"50")
             .Set(u"cashRefunds", u"10")
             .Set(u"cashPaidouts", u"5")
             .Set(u"tips", u"0")
             .Set(u"outAmountOther", u"134"),
         "50.00|135.00|134.00|-1.00|Short:"},
        {ShiftRow().Set(u"cashPayments", u"0.30").End(1, u"0.10", u"3"), "0.00|0.30|0.30|0.00|Over/Short:"},
        {ShiftRow()
             .Set(u"cashPayments", u"0.40")
             .End(1, u"0.10", u"1")
             .End(2, u"0.05", u"5")
             .End(3, u"0.01", u"5"),
         "0.00|0.40|0.40|0.00|Over/Short:"},
        {ShiftRow()
             .Set(u"cashPayments", u"50")
             .Set(u"creditCardPayments", u"500")
             .End(1, u"50", u"1")
             .Set(u"outAmountCreditCards", u"500"),
         "0.00|550.00|550.00|0.00|Over/Short:"},
        {ShiftRow().Set(u"cashPayments", u"50").Set(u"creditCardPayments", u"500").End(1, u"50", u"1"),
         "0.00|550.00|50.00|-500.00|Short:"},
        {ShiftRow().Set(u"cashPayments", u"40").End(1, u"20", u"3"), "0.00|40.00|60.00|20.00|Over:"},
        {ShiftRow().Start(1, u"0.25", u"3").Start(2, u"100", u""), "0.75|0.75|0.00|-0.75|Short:"},
        // Tips paid out of the drawer: 100 taken less 20 tips is what the drawer should hold.
        {ShiftRow().Set(u"cashPayments", u"100").Set(u"tips", u"20").End(1, u"20", u"4"),
         "0.00|80.00|80.00|0.00|Over/Short:"},
    };
    // Added in the order of the table, because the check below takes the list's row number as the
    // index into cases.
    for (const auto& c : cases) {
        AddShift(c.shift);
    }
    ShowEachShift([&](Dialog& dialog, int64_t row) {
        EXPECT_EQ(Summary(dialog), cases[row].summary);
        // One dialog shows all the cases in turn and a short one comes first, so this also catches
        // a red that stays on for the even shift after it.
        const bool red = dialog.GetTotalCaption(Dialog::Difference).GetText() == u"Short:";
        EXPECT_EQ(dialog.GetTotalCaption(Dialog::Difference).GetForegroundColor() == kRed, red);
        if (row == 6) {
            EXPECT_EQ(dialog.GetAmount(false, 8).GetText(), u"0.75") << "3 x 0.25";
            EXPECT_EQ(dialog.GetAmount(false, 0).GetText(), u"0.00") << "an empty count";
        }
        if (row == 0) {
            EXPECT_EQ(dialog.GetTotal(Dialog::Refunds).GetForegroundColor(), kRed);
            // The stored text is shown unchanged, 10 and not 10.00, unlike the calculated totals.
            EXPECT_EQ(dialog.GetTotal(Dialog::Refunds).GetText(), u"10") << "as stored";
        }
    });
}

TEST_P(CashierOutRecordFileTest, AStoredCountFindsTheLineOfItsFaceValue) {
    struct Stored {
        const char16_t* faceValue;
        const char16_t* shown;
        const char16_t* have;
    };
    // The first setup tests equal text, blanks around it and a value the setup lacks. The second
    // tests 20 against 20.00, equal by amount alone, and 2, which must not match as the beginning
    // of 20.00.
    const struct {
        const char16_t* twenty;
        std::vector<Stored> rows;
    } setups[] = {
        {u"20", {{u"20", u"25", u"500.00"}, {u" 20 ", u"25", u"500.00"}, {u"7", u"", u"0.00"}}},
        {u"20.00", {{u"20", u"25", u"500.00"}, {u"2", u"", u"0.00"}}},
    };
    for (const auto& setup : setups) {
        SCOPED_TRACE(juxString(setup.twenty).ToUtf8());
        // Both tables are emptied for each setup: a left denominations row could be the one read,
        // and left shifts would push the row numbers out of step with setup.rows.
        DeleteRows(u"currency_denominations");
        DeleteRows(u"end_of_shift");
        SetDenominations({u"100", u"50", setup.twenty, u"10", u"5", u"1"});
        for (const Stored& stored : setup.rows) {
            AddShift(ShiftRow().End(4, stored.faceValue, u"25"));
        }
        ShowEachShift([&](Dialog& dialog, int64_t row) {
            const Stored& stored = setup.rows.at(static_cast<size_t>(row));
            for (int line = 0; line < 12; ++line) {
                // Checks all twelve lines, so a count put on a wrong line fails as well as one
                // that is lost. Face value 7 has no line and must leave every one empty.
                EXPECT_EQ(dialog.GetCount(true, line).GetText(), line == 2 ? stored.shown : u"") << line;
            }
            EXPECT_EQ(dialog.GetTotal(Dialog::Have).GetText(), stored.have);
        });
    }
}

// The screen reads through the database interface alone: the back-ends are the worked shift's.
INSTANTIATE_TEST_SUITE_P(Backends, CashierOutRecordFileTest, ::testing::Values(juxDatabase::TypeRecordFile),
                         CashBackendName);

TEST(FindFaceValueLine, TextFirstThenTheSameAmountToTheCent) {
    const DenominationValues setup = {u"20.00      ", u"20", u"0.5", u"ABC", u"", u"0"};
    const struct {
        const char16_t* stored;
        int line;
    } cases[] = {{u"20", 1}, {u" 20.00", 0}, {u"20.0", 0}, {u"0.50", 2},   {u"abc", 3}, {u"", 4},
                 {u"0", 5},  {u"0.00", -1},  {u"x", -1},   {u"20.004", 0}, {u"2", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(FindFaceValueLine(setup, c.stored), c.line) << juxString(c.stored).ToUtf8();
    }
    // An amount that rounds to zero must lose its minus sign, while half a cent is rounded away
    // from zero and keeps it.
    EXPECT_EQ(FormatCashAmount(-0.001), u"0.00");
    EXPECT_EQ(FormatCashAmount(-0.005), u"-0.01");
}

// Command 2706 and the registered name (which the administration panel's Reports entry opens) reach the
// screen for a user without any right.
TEST_P(CashierOutRecordFileTest, AUserWithoutRightsOpensTheReviewFromTheMenus) {
    juxRegisterBankingEntries();
    g_theApp().SetUserRights(UserRights());
    // An ASSERT inside a step leaves that step and not the test, so the count is what proves that
    // both ways reached the screen.
    int opened = 0;
    TestFrame frame;
    const auto expectReview = [&] {
        P().Then([&] {
            Dialog* review = FindOpenDialog<Dialog>(P());
            ASSERT_NE(review, nullptr);
            ++opened;
            // The review has to close before the script can go on to open it the second way.
            P().RequestClose(review->GetHandle());
        });
    };
    P().Then([&] { CommonMenusManager().HandleReportCommand(&frame, 2706); });
    expectReview();
    P().Then([&] { juxOpenScreen(u"Shared_CashierOutReportDialog", &frame); });
    expectReview();
    P().Then([&] { P().RequestClose(frame.GetHandle()); });
    EXPECT_EQ(frame.Run(), 1);
    // Replaces the entries of these two screens with empty ones, since the registrations would
    // otherwise outlast this test.
    juxRegisterScreen(u"Shared_CashierOutReportDialog", {});
    juxRegisterScreen(u"Shared_CurrencyDenominationsSetup", {});
    EXPECT_EQ(opened, 2);
    // No denominations are set here, so each of the two openings brings the setup box. A refusal
    // for lack of rights would show as a further or different line.
    EXPECT_EQ(BoxLines(), std::vector<std::string>(2, kMissingSetup)) << "no permission refused";
}

} // namespace
