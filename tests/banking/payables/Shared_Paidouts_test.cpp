// The payments to vendors screen over real tables on the record-file database and an SQLite file (add,
// edit and delete once on the MariaDB test server too): the period's payments with the payee's and the
// employee's names, the range check, the rows add, edit and delete write, the vendor invoices they
// recompute (a recording function in the slot), and the right the screen needs.
#include "banking/payables/Shared_Paidouts.h"

#include "tests/banking/payables/PaidoutsFixture.h"

#include <algorithm>

namespace {

class PaidoutsScreenTest : public PaidoutsTest {
  protected:
    // The values as they are stored, unlike Displayed, which gives the names shown in their place.
    static std::vector<std::string> Shown(juxTable& grid) {
        return GridRows(grid, {u"sdate", u"referenceno", u"identityvendorno", u"amount"});
    }
    // The cells of the column as the grid shows them.
    static std::vector<std::string> Displayed(juxTable& grid, const juxString& key) {
        std::vector<std::string> shown;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            juxString value;
            juxString text;
            grid.GetCellValue(row, key, value);
            // GetDisplayText answers false when it has no other text for the value, and the value
            // itself is then what counts: vendor 7 reads "Ice Delivery Company", while "Bob's
            // Plumbing" stays as it is.
            if (!grid.GetDisplayText(key, value.Trim(), text)) {
                text = value;
            }
            shown.push_back(text.Trim().ToUtf8());
        }
        return shown;
    }
    // The screen shown over a frame, steps played, then closed.
    void RunScreen(Shared_Paidouts& screen, const std::function<void()>& steps) {
        // The click on Close goes to the top window, so the steps must have closed every dialog
        // they opened before they end.
        RunDialog(screen, [&] {
            steps();
            ClickTopCaption(u"Close");
        });
    }
};

// Three of the four payments are active; the inactive one is dated today, so only its flag can
// keep it out of the grid.
TEST_P(PaidoutsScreenTest, TheActivePaymentsOfThePeriod) {
    AddPayment({u"20240105", u"7", u"INV-12", u"Ice", u"25.00"});
    AddPayment({u"20240104", u"7", u"INV-11", u"Ice", u"20.00", u"0"});
    AddPayment({u"20240105", u"7", u"INV-10", u"Gone", u"9.00", u"12", u"", u"N"});
    // As the station's money-out panel writes a payment: no employee, no type.
    AddRow(u"paidouts", {{u"sdate", u"20240105"},
                         {u"identityvendorno", u"Bob's Plumbing"},
                         {u"description", u"Pipe"},
                         {u"amount", u"5"}});
    Shared_Paidouts screen;
    RunScreen(screen, [&] {
        Step([&] {
            EXPECT_EQ(m_scope->Info(screen.GetHandle()).title, u"Payments made to vendors");
            // Both calendars open on the fixed clock's day, which leaves the payment of January 4
            // out until the start is moved.
            EXPECT_EQ(screen.GetStartCalendar().GetDate(), u"20240105");
            EXPECT_EQ(screen.GetEndCalendar().GetDate(), u"20240105");
            juxTable& grid = screen.GetGrid();
            EXPECT_EQ(grid.GetTitle(), u"Bills paid between 01/05/2024 and 01/05/2024");
            std::vector<std::string> captions;
            for (const auto& column : grid.GetColumns()) {
                captions.push_back(column.caption.ToUtf8());
            }
            EXPECT_EQ(captions,
                      (std::vector<std::string>{"Payment\nDate", "Reference#", "Paid To", "Description",
                                                "Payment\nAmount", "Paid By\nEmployee"}));
            EXPECT_EQ(Shown(grid),
                      (std::vector<std::string>{"20240105|INV-12|7|25.00", "20240105||Bob's Plumbing|5"}));
            EXPECT_EQ(Displayed(grid, u"identityvendorno"),
                      (std::vector<std::string>{"Ice Delivery Company", "Bob's Plumbing"}));
            // A payment without an employee is shown like one of employee 0, as "admin".
            EXPECT_EQ(Displayed(grid, u"identityemployeeno"), (std::vector<std::string>{"jroe", "admin"}));
        });
        // Picking a day is enough to reload the grid, with no further button. The payment of
        // January 4 joins the other two, and since its employee is 0 there are now two rows with
        // "admin".
        PickCalendarDate(P(), screen, screen.GetStartCalendar(), 2024, 1, 4);
        Step([&] {
            EXPECT_EQ(screen.GetGrid().GetTitle(), u"Bills paid between 01/04/2024 and 01/05/2024");
            EXPECT_EQ(screen.GetGrid().GetRowCount(), 3);
            // In the database's order, which an index may decide.
            std::vector<std::string> employees = Displayed(screen.GetGrid(), u"identityemployeeno");
            std::sort(employees.begin(), employees.end());
            EXPECT_EQ(employees, (std::vector<std::string>{"admin", "admin", "jroe"}));
        });
        // An end before the start: the box, and the grid as it was.
        PickCalendarDate(P(), screen, screen.GetEndCalendar(), 2024, 1, 3);
        // The refused range does not reach the grid: the title still names the last valid period
        // and its three rows remain.
        Step([&] {
            EXPECT_EQ(screen.GetGrid().GetTitle(), u"Bills paid between 01/04/2024 and 01/05/2024");
            EXPECT_EQ(screen.GetGrid().GetRowCount(), 3);
        });
    });
    EXPECT_EQ(BoxLines(),
              std::vector<std::string>{
                  "Invalid date range: End date must be greater than or equals to the start date"});
}

// The payment stored at the start is edited and then deleted, the one entered on the screen stays,
// so the table ends with a single row that shows what Add writes.
TEST_P(PaidoutsScreenTest, AddEditAndDeleteWriteTheTable) {
    AddPayment({u"20240105", u"7", u"INV-12", u"Ice", u"25.00", u"5"});
    Shared_Paidouts screen;
    RunScreen(screen, [&] {
        // Edit presets the dialog with the row and stamps the current employee.
        ClickTopCaption(u"Edit");
        Step([&] {
            auto& entry = Open<Shared_PaidoutEntry>();
            EXPECT_EQ(entry.GetPaidToField().GetText(), u"7");
            EXPECT_EQ(entry.GetReferenceField().GetText(), u"INV-12");
            EXPECT_EQ(entry.GetPaymentReasonField().GetText(), u"Ice");
            EXPECT_EQ(entry.GetPaymentAmountField().GetValue(), u"25.00");
            EXPECT_EQ(entry.GetPaymentDate(), u"20240105");
            EXPECT_EQ(entry.GetPaidToField().IsEnabled(), 1);
        });
        TypeAmount(u"30");
        ClickTopCaption(u"OK");
        ClickTopCaption(u"Add");
        // Add opens on today's date, and EnterPayment leaves it alone, which is where the 20240105
        // of the stored row comes from.
        Step([&] { EXPECT_EQ(Open<Shared_PaidoutEntry>().GetPaymentDate(), u"20240105"); });
        // The payee has 14 characters, one less than the field's limit, so it is stored uncut.
        EnterPayment(u"Bob's Plumbing", u"12.5", u"Pipes", u"R-7");
        Step([&] { EXPECT_EQ(screen.GetGrid().GetRowCount(), 2); });
        ClickGridRow(screen, screen.GetGrid(), 0);
        // The answer is set inside a step so that it changes between the two clicks; set directly,
        // both answers would be given before the first Delete was played, and the last would hold
        // for both.
        Step([&] { m_scope->SetQuestionAnswer(kAnswerNo); });
        ClickTopCaption(u"Delete");
        // After the "no" the row is still there and still selected, so the second Delete needs no
        // new click.
        Step([&] { m_scope->SetQuestionAnswer(kAnswerYes); });
        ClickTopCaption(u"Delete");
        Step([&] { EXPECT_EQ(screen.GetGrid().GetRowCount(), 1); });
    });
    // The question is recorded both times, whatever the answer was.
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{"Confirm...: Delete selected payment?",
                                                    "Confirm...: Delete selected payment?"}));
    EXPECT_EQ(Payments(), std::vector<std::string>{"20240105|Bob's Plumbing|R-7|Pipes|12.5|12|"});
    // Neither payment carries the vendor invoice type: the first was stored with an empty type,
    // and the screen's Add leaves it empty too.
    EXPECT_TRUE(recalculated.empty());
}

// The table is empty, so there is nothing to select; each button shows its own box, and Delete
// does not get as far as its question.
TEST_P(PaidoutsScreenTest, EditAndDeleteWithoutARow) {
    Shared_Paidouts screen;
    RunScreen(screen, [&] {
        ClickTopCaption(u"Edit");
        ClickTopCaption(u"Delete");
    });
    EXPECT_EQ(BoxLines(),
              (std::vector<std::string>{"Nothing selected: Please select the payment you wish to modify",
                                        "Nothing selected: Please select a payment to delete"}));
}

// A payment, what is done to it on the screen, and the invoices recomputed.
struct RecalculationCase {
    const char* name;
    const char16_t* paymentType;
    bool edit;
    bool remove;
    const char16_t* newReference; // nullptr: the edit changes nothing
    // Makes the screen's writes to the payments table fail.
    bool failSave;
    // The expected "vendor/invoice" calls in order; empty when no invoice may be touched.
    std::vector<std::string> calls;
};

// Only payments of the vendor invoice type recompute anything, and only once the change is
// written. The invoice the payment had before comes first, followed by the new one if the edit
// moved it.
TEST_P(PaidoutsScreenTest, VendorInvoicePaymentsRecomputeTheirInvoices) {
    // Moving a payment from INV-12 to INV-13 changes what is paid on both, hence two calls; an
    // edit that keeps INV-12 makes one call, not two. The type is matched without regard to
    // capitals, as "vendorinvoice" shows.
    const RecalculationCase cases[] = {
        {"a payment entered here", u"", true, true, u"INV-13", false, {}},
        {"deleted", u"VENDORINVOICE", false, true, nullptr, false, {"7/INV-12"}},
        {"edited, nothing changed, type in small letters",
         u"vendorinvoice",
         true,
         false,
         nullptr,
         false,
         {"7/INV-12"}},
        {"moved to another invoice",
         u"VENDORINVOICE",
         true,
         false,
         u"INV-13",
         false,
         {"7/INV-12", "7/INV-13"}},
        {"an edit that is not written", u"VENDORINVOICE", true, false, u"INV-13", true, {}},
        {"a delete that is not written", u"VENDORINVOICE", false, true, nullptr, true, {}},
    };
    for (const RecalculationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with one payment and no recorded calls, so nothing of the case before
        // can be selected or counted.
        ClearTable(u"paidouts");
        recalculated.clear();
        AddPayment({u"20240105", u"7", u"INV-12", u"Ice", u"25.00", u"12", c.paymentType});
        // Switched on after the payment is stored and off after the screen has closed, so that
        // only what the screen writes is refused.
        Counting().failUpdateTable = c.failSave ? u"paidouts" : u"";
        Shared_Paidouts screen;
        RunScreen(screen, [&] {
            if (c.edit) {
                ClickTopCaption(u"Edit");
                // Without a new reference the dialog goes to OK just as it was preset, and this
                // still counts as a written edit.
                if (c.newReference != nullptr) {
                    TypeIntoEntry(&Shared_PaidoutEntry::GetReferenceField, c.newReference);
                }
                ClickTopCaption(u"OK");
            }
            if (c.remove) {
                Step([&] { m_scope->SetQuestionAnswer(kAnswerYes); });
                ClickTopCaption(u"Delete");
            }
        });
        Counting().failUpdateTable = juxString();
        EXPECT_EQ(recalculated, c.calls);
    }
}

// The refused screen never opens, so RunScreen is not used: its steps and its click on Close would
// have no window to act on.
TEST_P(PaidoutsScreenTest, WithoutTheOtherSetupsRightTheScreenDoesNotOpen) {
    LogIn(AllRightsBut(&UserRights::OtherSetups));
    Shared_Paidouts screen;
    // Show returns at once, before any step of the screen could run.
    ShowOverMainFrame(screen);
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Permission denied: No access allowed"});
}

INSTANTIATE_TEST_SUITE_P(Backends, PaidoutsScreenTest, JUX_EMPLOYEE_SCREEN_BACKENDS, PaidoutsBackendName);

// Add, edit and delete once on the MariaDB test server.
class PaidoutsServerTest : public PaidoutsScreenTest {};

// The new payment becomes row 1 and the stored one stays row 0, which the two clicks rely on. Row
// 0 is moved to INV-13, then row 1 is deleted.
TEST_P(PaidoutsServerTest, AddEditAndDeleteOnTheServer) {
    AddPayment({u"20240105", u"7", u"INV-12", u"Ice", u"25.00", u"5", u"VENDORINVOICE"});
    Shared_Paidouts screen;
    RunScreen(screen, [&] {
        ClickTopCaption(u"Add");
        EnterPayment(u"Ice Delivery Co", u"12.5", u"Pipes", u"R-7");
        ClickGridRow(screen, screen.GetGrid(), 0);
        ClickTopCaption(u"Edit");
        TypeIntoEntry(&Shared_PaidoutEntry::GetReferenceField, u"INV-13");
        ClickTopCaption(u"OK");
        ClickGridRow(screen, screen.GetGrid(), 1);
        Step([&] { m_scope->SetQuestionAnswer(kAnswerYes); });
        ClickTopCaption(u"Delete");
    });
    // The edit has replaced employee 5 with the current employee 12 and kept the type, although
    // the dialog was given neither.
    EXPECT_EQ(Payments(), std::vector<std::string>{"20240105|7|INV-13|Ice|25.00|12|VENDORINVOICE"});
    // Both calls come from the edit; deleting the payment entered on the screen adds none, since
    // its type is empty.
    EXPECT_EQ(recalculated, (std::vector<std::string>{"7/INV-12", "7/INV-13"}));
}

// A TEST_P belongs to the suite it names, so the server runs this one test and not those inherited
// with PaidoutsScreenTest.
INSTANTIATE_TEST_SUITE_P(Server, PaidoutsServerTest, ::testing::Values(juxDatabase::TypeMariaDb),
                         PaidoutsBackendName);

} // namespace
