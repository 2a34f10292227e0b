// The account sales list and its sale dialog on the record-file database and an SQLite file, the clock
// at 2024-03-05: the shown day and its title, stepping days, adding, changing and deleting charges and
// what reaches the table when the day is left, the close box's question, a failed write, the sale
// form's checks and the customer pick.
#include "tests/customers/accounts/AccountSalesFixture.h"

#include "core/juxDateTime.h"
#include "support/CountingDatabase.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// The title is month first whatever the date parts provider says: with day, month, year in force,
// 5 March 2024 must still read 03/05/2024 and not 05/03/2024.
TEST_P(AccountSalesTest, TheListOpensOnTodayTitledMonthDayYearInAnyDateOrder) {
    SetDateFormatPartsProvider([](juxString& a, juxString& b, juxString& c) {
        a = juxString(u"DAY");
        b = juxString(u"MONTH");
        c = juxString(u"YEAR");
    });
    Shared_NonDetailedAccountSales list;
    std::string title;
    // The title is read by a step, while the list is open; the shown day is read from the object
    // after the loop has ended.
    RunList(list, [&] { Step([&] { title = list.GetGrid().GetTitle().ToUtf8(); }); });
    // The provider is set outside the fixture, so it is emptied before the checks and does not
    // reach later tests.
    SetDateFormatPartsProvider({});
    EXPECT_EQ(list.GetShownDay(), u"20240305");
    EXPECT_EQ(title, "Customer Other Charges on 03/05/2024");
}

TEST_P(AccountSalesTest, PreviousAndNextDayRollOverMonthsAndYears) {
    struct Case {
        const char16_t* from;
        const char16_t* button;
        const char* shown;
        const char* title;
    };
    // The two February rows need a leap year: the day before 1 March 2024 is the 29th, and the day
    // after the 29th is 1 March. The other two rows cross the year in both directions.
    const Case cases[] = {
        {u"20240301", u"Previous Day", "20240229", "Customer Other Charges on 02/29/2024"},
        {u"20240101", u"Previous Day", "20231231", "Customer Other Charges on 12/31/2023"},
        {u"20240229", u"Next Day", "20240301", "Customer Other Charges on 03/01/2024"},
        {u"20231231", u"Next Day", "20240101", "Customer Other Charges on 01/01/2024"},
    };
    for (const Case& c : cases) {
        Shared_NonDetailedAccountSales list;
        std::string title;
        RunList(list, [&] {
            // The list opens on the fixture's today, so each case first loads its own start day
            // and then presses the button once.
            Step([&] { list.LoadDay(c.from); });
            Click<Shared_NonDetailedAccountSales>(c.button);
            Step([&] { title = list.GetGrid().GetTitle().ToUtf8(); });
        });
        EXPECT_EQ(list.GetShownDay().ToUtf8(), c.shown);
        EXPECT_EQ(title, c.title);
    }
    // The boxes are not cleared between the cases, so this one check covers all four walks.
    EXPECT_TRUE(BoxLines().empty()) << "a clean day is left without a question";
}

TEST_P(AccountSalesTest, ChargesReachTheTableOnlyWhenTheDayIsSavedStampedWithTheShownDay) {
    // Yes: stored with the shown day, not today; the pending rows were listed meanwhile.
    Answer(kAnswerYes);
    // The list is moved to 1 March while the clock stands at 5 March, so a row stamped with today
    // would show up in the stored date.
    Shared_NonDetailedAccountSales saved;
    Strings pending;
    EXPECT_FALSE(RunList(saved, [&] {
        Step([&] { saved.LoadDay(u"20240301"); });
        AddCharge(u"Diesel can", u"12.50", u"Tom", u"Sue");
        AddCharge(u"Wash", u"0");
        Step([&] {
            pending = Listed(saved);
            // Read while the list is still open: both charges are in the grid by now, but the
            // table must not hold them before the close question is answered.
            EXPECT_TRUE(StoredCharges().empty());
        });
        Click<Shared_NonDetailedAccountSales>(u"Close");
    }));
    // The first part is empty because no customer was picked. The amounts stay as typed, so "0" is
    // listed and stored as "0" and not as "0.00".
    EXPECT_EQ(pending, (Strings{"|Diesel can|12.50", "|Wash|0"}));
    EXPECT_EQ(StoredCharges(), (Strings{"20240301||Diesel can|Tom|12.50|Sue|Y", "20240301||Wash||0||Y"}));
    EXPECT_EQ(BoxLines(), (Strings{": Save changes?"}));

    // No on Next Day: the new charges are dropped, also when the user comes back to the day.
    Answer(kAnswerNo);
    // The second list opens on 5 March, so its charges belong to another day than the two saved
    // above. Next Day asks and is answered No, and Previous Day then loads 5 March again from the
    // table.
    Shared_NonDetailedAccountSales dropped;
    Strings back;
    RunList(dropped, [&] {
        AddCharge(u"Oil", u"7.00");
        AddCharge(u"Map", u"3.00");
        Click<Shared_NonDetailedAccountSales>(u"Next Day");
        Click<Shared_NonDetailedAccountSales>(u"Previous Day");
        Step([&] { back = Listed(dropped); });
    });
    EXPECT_TRUE(back.empty());
    // The two rows are those saved in the first half; the dropped charges added none.
    EXPECT_EQ(StoredCharges().size(), 2u);
}

TEST_P(AccountSalesTest, TheCloseBoxAsksAboutAChangedDay) {
    struct Case {
        int answer;
        size_t stored;
    };
    // The order matters, because both cases write to the same table: No must leave it empty before
    // Yes brings it to one row. With the cases swapped, the expected counts would not hold.
    for (const Case c : {Case{kAnswerNo, 0}, Case{kAnswerYes, 1}}) {
        m_scope->boxes.clear();
        Answer(c.answer);
        Shared_NonDetailedAccountSales list;
        EXPECT_FALSE(RunList(list, [&] {
            AddCharge(u"Propane", u"20.00");
            // This asks the window itself to close instead of clicking the Close button, and it
            // must lead to the same single question.
            Step([&] { P().RequestClose(list.GetHandle()); });
        }));
        EXPECT_EQ(BoxLines(), (Strings{": Save changes?"})) << "asked once";
        EXPECT_EQ(StoredCharges().size(), c.stored);
    }
}

TEST_P(AccountSalesTest, AFailedSaveKeepsTheDayAndItsChanges) {
    // The wrapper passes work on to the fixture's database but fails updates of the charges table,
    // so the save goes wrong after the user has answered Yes.
    CountingDatabase failing(*m_db);
    failing.failUpdateTable = u"customer_other_charges";
    UseDatabase(&failing);
    m_scope->boxes.clear();
    Answer(kAnswerYes);
    Shared_NonDetailedAccountSales list;
    Strings kept;
    const bool open = RunList(list, [&] {
        AddCharge(u"Tire", u"80.00");
        Click<Shared_NonDetailedAccountSales>(u"Next Day");
        // Next Day has failed to save by this step, so the grid must still list the charge and the
        // shown day must not have moved on to 6 March.
        Step([&] { kept = Listed(list); });
        Click<Shared_NonDetailedAccountSales>(u"Close");
        // Given up: "No" drops the changes and the list closes.
        Step([&] { Answer(kAnswerNo); });
        // The second Close is answered No, which needs no write, so the list can close although
        // the database still refuses.
        Click<Shared_NonDetailedAccountSales>(u"Close");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(list.GetShownDay(), u"20240305");
    EXPECT_EQ(kept, (Strings{"|Tire|80.00"}));
    const Strings boxes = BoxLines();
    // A fatal check, because the lines below index the first three boxes.
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], ": Save changes?");
    EXPECT_EQ(boxes[1].rfind("Error saving the changes: ", 0), 0u)
        << "the grid's own box first: " << boxes[1];
    EXPECT_EQ(boxes[2], "Database Error: Error saving changes");
    // Two saves were tried, one by Next Day and one by the first Close. Each reports its own
    // failure, while the last box is the question that was answered No.
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "Database Error: Error saving changes"), 2);
    EXPECT_EQ(boxes.back(), ": Save changes?");
    EXPECT_TRUE(StoredCharges().empty());
    // The wrapper is a local of this test, so the fixture's own database is put back before it
    // goes out of scope.
    UseDatabase(m_db);
}

TEST_P(AccountSalesTest, TheSaleFormRequiresADescriptionAndAnAmount) {
    struct Case {
        const char16_t* description;
        const char16_t* amount;
        Strings boxes;
        bool accepted;
    };
    // With both fields empty only the description is asked for, so it is checked first. The amount
    // must be entered but may be zero, and a single space is enough as a description.
    const Case cases[] = {
        {u"", u"", {"Missing information: Please enter the Item Description."}, false},
        {u"Coffee", u"", {"Missing information: Please enter the Item Amount."}, false},
        {u"Coffee", u"0", {}, true},
        {u" ", u"1.25", {}, true},
    };
    for (const Case& c : cases) {
        m_scope->boxes.clear();
        Shared_NonDetailedAccountSale sale;
        const bool open = RunDialogOverFrame(P(), sale, [&] {
            Fill(c.description, c.amount);
            Click<Shared_NonDetailedAccountSale>(u"OK");
        });
        // A refused form stays open and unaccepted after its message; an accepted one closes
        // without any box.
        EXPECT_EQ(open, !c.accepted) << juxString(c.description).ToUtf8();
        EXPECT_EQ(sale.IsAccepted(), c.accepted ? 1 : 0);
        EXPECT_EQ(BoxLines(), c.boxes);
    }
}

TEST_P(AccountSalesTest, ThePickedCustomerNamesTheChargeAndACancelledPickKeepsIt) {
    AddCustomer(20240101, u"7001", u"Ann Lee", {{u"customerbalance", u"15.00"}});
    AddCustomer(20240101, u"7002", u"Bob Ray", {{u"customerbalance", u"0.00"}});
    Answer(kAnswerYes);
    Shared_NonDetailedAccountSales list;
    Strings listed;
    std::string shownInForm;
    RunList(list, [&] {
        Click<Shared_NonDetailedAccountSales>(u"Add");
        // Rows count from zero, so this picks the second customer, 7002. The next pick closes the
        // setup list without a choice and must leave 7002 in the form.
        PickCustomer(1);
        PickCustomer(-1);
        Fill(u"Gas can", u"40.00");
        Step([&] {
            shownInForm =
                FindOpenDialog<Shared_NonDetailedAccountSale>(P())->GetCustomerField().GetText().ToUtf8();
        });
        Click<Shared_NonDetailedAccountSale>(u"OK");
        Step([&] { listed = Listed(list); });
        Click<Shared_NonDetailedAccountSales>(u"Close");
    });
    EXPECT_EQ(shownInForm, "7002");
    // The grid shows the customer's name, while the form field and the stored row hold the number
    // 7002.
    EXPECT_EQ(listed, (Strings{"Bob Ray|Gas can|40.00"}));
    EXPECT_EQ(StoredCharges(), (Strings{"20240305|7002|Gas can||40.00||Y"}));
    EXPECT_EQ(StoredBalance(u"7002"), "0.00") << "a charge moves no stored balance";
}

TEST_P(AccountSalesTest, ADoubleClickChangesTheRowAndDeleteRemovesIt) {
    // Both rows carry the fixture's today, so the list shows them on opening without loading
    // another day.
    AddOn(20240305, u"customer_other_charges",
          {{u"sdate", u"20240305"},
           {u"itemdescription", u"Wiper"},
           {u"amount", u"9.00"},
           {u"buyername", u"Al"},
           {u"enteredby", u"Kim"},
           {u"isActive", u"Y"}});
    AddOn(
        20240305, u"customer_other_charges",
        {{u"sdate", u"20240305"}, {u"itemdescription", u"Bulb"}, {u"amount", u"4.00"}, {u"isActive", u"Y"}});
    Answer(kAnswerYes);
    Shared_NonDetailedAccountSales list;
    std::string filled;
    RunList(list, [&] {
        Step([&] {
            const std::vector<juxRect>& rows = list.GetGrid().GetRowRects();
            ASSERT_GE(rows.size(), 2u);
            P().Advance(600);
            P().DoubleClick(list.GetHandle(), rows[0].x + rows[0].width / 2, rows[0].y + rows[0].height / 2);
        });
        // The double click must have opened the sale form filled from the first row; the fields
        // are read before Fill overwrites them.
        Step([&] {
            auto* sale = FindOpenDialog<Shared_NonDetailedAccountSale>(P());
            ASSERT_NE(sale, nullptr);
            filled = sale->GetDescriptionField().GetText().Trimmed().ToUtf8() + "|" +
                     sale->GetAmountField().GetValue().Trimmed().ToUtf8() + "|" +
                     sale->GetBuyerNameField().GetText().Trimmed().ToUtf8() + "|" +
                     sale->GetEnteredByField().GetText().Trimmed().ToUtf8();
        });
        Fill(u"Wiper blade", u"11.00", u"Al", u"Kim");
        Click<Shared_NonDetailedAccountSale>(u"OK");
        // Delete works on the current row, so the second row, "Bulb", is made current first.
        Step([&] { list.GetGrid().SetCurrentRow(1); });
        Click<Shared_NonDetailedAccountSales>(u"Delete");
        Click<Shared_NonDetailedAccountSales>(u"Close");
    });
    EXPECT_EQ(filled, "Wiper|9.00|Al|Kim");
    // One row is left: the edit replaced "Wiper" in place instead of adding a second charge.
    EXPECT_EQ(StoredCharges(), (Strings{"20240305||Wiper blade|Al|11.00|Kim|Y"}))
        << "the deleted row is gone, not marked inactive";
    // The same Yes answers both boxes: the deletion is confirmed at once, and the changed day is
    // saved on Close.
    EXPECT_EQ(BoxLines(), (Strings{"Confirm Deletion: Are you sure you wish to delete the selected item?",
                                   ": Save changes?"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, AccountSalesTest, JUX_CUSTOMER_REPORTS_BACKENDS,
                         CustomerReportsBackendName);

} // namespace
