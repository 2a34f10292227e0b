// The billing report over the record-file database and an SQLite file, the clock at 2024-03-05: one
// table of customers whose terms, opening balances and sales stamped on chosen days decide what a run
// lists and owes (all terms and NET only), the reference date moved by the days spinner, the customer
// filter, the rebuilt balances stored by a run, balances that could not be rebuilt compared as numbers,
// the dialog as built, the grid printed under the company heading and read back, and the dialog's OK.
#include "customers/reports/Shared_CustomerBillingReport.h"

#include "customers/reports/CustomerReports.h"
#include "support/CountingDatabase.h"
#include "tests/customers/reports/CustomerReportsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Terms = Shared_CustomerBillingReport::Terms;

// What the dialog shows after a run.
struct Listed {
    // The grid's title, which carries the reference date and, for a single customer, the number.
    std::string title;
    std::vector<std::string> rows; // "number|name|term|due"
    // Caption and total are both empty until a report has run.
    std::string totalCaption;
    std::string total;
};

// Copies everything into plain strings, so the result can be checked after the dialog is gone. It
// has to be called while the dialog still exists.
Listed ListedBy(Shared_CustomerBillingReport& dialog) {
    Listed listed;
    juxTable& grid = dialog.GetGrid();
    listed.title = grid.GetTitle().ToUtf8();
    int64_t count = 0;
    grid.GetRowCountInto(count);
    for (int64_t row = 0; row < count; ++row) {
        std::string line;
        for (const char16_t* key :
             {u"identitycustomerno", u"customername", u"paymentterm", u"customerbalance"}) {
            juxString value;
            grid.GetCellValue(row, key, value);
            // The bar is left out only while the line is still empty, so an empty cell further on
            // keeps its place: a customer without a term gives "201|Fenn||5.00".
            line += (line.empty() ? "" : "|") + value.Trim().ToUtf8();
        }
        listed.rows.push_back(line);
    }
    // Both are read as displayed text, so the expectations also fix the two decimals of the total.
    listed.totalCaption = dialog.GetTotalCaption().GetText().ToUtf8();
    listed.total = dialog.GetTotal().GetText().ToUtf8();
    return listed;
}

// Drives the billing dialog inside a frame's loop over customers whose due amounts can be worked
// out by hand. WithDialog builds a new dialog for each run and hands it to the steps; Run adds the
// usual sequence of choosing options, running the report and copying the listing out. Tests that
// need to watch or refuse database work put a CountingDatabase between the application and m_db,
// and must point the application back before that wrapper goes out of scope.
class BillingReportTest : public CustomerReportsTest {
  protected:
    // The customers of the table: A to F as numbers 101 to 106.
    void AddTermCustomers() {
        // Each customer starts with a stored balance of 999.00, which no sum of its opening
        // balance and sales gives, so a run that skipped the rebuild would show.
        const auto customer = [this](const char16_t* number, const char16_t* name, const char16_t* term,
                                     const char16_t* opening) {
            AddCustomer(
                20240101, number, name,
                {{u"paymentterm", term}, {u"initialbalance", opening}, {u"customerbalance", u"999.00"}});
        };
        // A: 450.00 of its 500.00 sold within the 30 days that end on the reference date.
        customer(u"101", u"Able", u"NET30", u"50.00");
        // The rebuilt balance is 50.00 + 200.00 + 250.00 = 500.00; taking off the 450.00 not yet
        // due leaves 50.00.
        AddSale(20240212, u"101", u"200.00");
        AddSale(20240305, u"101", u"250.00");
        // B: 499.50 of its 500.00 within those days.
        customer(u"102", u"Baker", u"NET30", u"0.50");
        // Only 500.00 - 499.50 = 0.50 is due, too little to be listed although the balance itself
        // is large.
        AddSale(20240220, u"102", u"499.50");
        // C: no NET term; its sales of last month are all due.
        customer(u"103", u"Cole", u"NONE", u"0.00");
        AddSale(20240215, u"103", u"80.00");
        // D: 0.99 stored after the rebuild.
        customer(u"104", u"Dunn", u"", u"0.99");
        // E: a lower-case NET term with a blank; 30.00 sold within its 15 days, 5.00 before them.
        customer(u"105", u"Eads", u"net 15", u"15.00");
        // This sale lies exactly 15 days before 2024-03-05, just outside the 15 days that end on
        // it, so it is due. The balance is 15.00 + 5.00 + 30.00 = 50.00, of which 20.00 is due.
        AddSale(20240219, u"105", u"5.00");
        AddSale(20240301, u"105", u"30.00");
        // F: "NET" alone is a NET term without days: the whole balance is due.
        customer(u"106", u"Ford", u"NET", u"10.00");
    }

    // Runs steps inside the dialog's loop over a frame; answers whether the dialog was still open.
    bool WithDialog(const std::function<void(Shared_CustomerBillingReport&)>& steps) {
        // The dialog is a local that ends with this call, so whatever a test wants to keep must be
        // copied out within steps. They are queued with Then, not called directly, so that they
        // run as a step of the loop.
        Shared_CustomerBillingReport dialog;
        return RunDialogOverFrame(P(), dialog, [&] { P().Then([&] { steps(dialog); }); });
    }
    Listed Run(Terms terms, const std::function<void(Shared_CustomerBillingReport&)>& choose = {}) {
        Listed listed;
        // The order matters: choose sets the spinner and the filter before RunReport reads them,
        // and the listing is copied before the dialog goes away.
        WithDialog([&](Shared_CustomerBillingReport& dialog) {
            if (choose) {
                choose(dialog);
            }
            dialog.RunReport(terms);
            listed = ListedBy(dialog);
        });
        return listed;
    }
};

TEST_P(BillingReportTest, EachCustomerOwesItsBalanceLessTheSalesNotYetDue) {
    AddTermCustomers();
    struct Case {
        Terms terms;
        std::vector<std::string> rows;
        const char* total;
    };
    // 50.00 + 80.00 + 20.00 + 10.00 = 160.00; the NET run drops Cole's 80.00. Baker with 0.50 and
    // Dunn with 0.99 appear in neither.
    const Case cases[] = {
        {Terms::All,
         {"101|Able|NET30|50.00", "103|Cole|NONE|80.00", "105|Eads|net 15|20.00", "106|Ford|NET|10.00"},
         "160.00"},
        {Terms::NetOnly, {"101|Able|NET30|50.00", "105|Eads|net 15|20.00", "106|Ford|NET|10.00"}, "80.00"},
    };
    for (const Case& c : cases) {
        const Listed listed = Run(c.terms);
        SCOPED_TRACE(c.total);
        EXPECT_EQ(listed.title, "Balances Due by [03/05/2024]");
        EXPECT_EQ(listed.rows, c.rows);
        EXPECT_EQ(listed.totalCaption, "Total Amount Due");
        EXPECT_EQ(listed.total, c.total);
    }
    // The run stored the rebuilt balances over the stale ones.
    const std::vector<std::string> stored = {StoredBalance(u"101"), StoredBalance(u"102"),
                                             StoredBalance(u"103"), StoredBalance(u"104"),
                                             StoredBalance(u"105")};
    // What is stored is the whole balance, not the part due: Able has 500.00 stored while 50.00 is
    // listed. Baker and Dunn are rebuilt as well, although no run lists them.
    EXPECT_EQ(stored, (std::vector<std::string>{"500.00", "500.00", "80.00", "0.99", "50.00"}));
}

TEST_P(BillingReportTest, TheSpinnerMovesTheReferenceDateAndTheFilterChoosesTheCustomers) {
    AddTermCustomers();
    const std::vector<std::string> everyone = {"101|Able|NET30|50.00", "103|Cole|NONE|80.00",
                                               "105|Eads|net 15|20.00", "106|Ford|NET|10.00"};
    struct Case {
        const char* days;
        const char16_t* choice; // the item's text; empty: none chosen
        const char* title;
        std::vector<std::string> rows;
    };
    // Five days on, the amounts are still the same: Able's older sale is then 27 days old with 30
    // allowed, and Eads's later one 9 days with 15 allowed. Only the title shows the moved date.
    // The walk-in entry has no customer row in this table, so its number reaches the title but no
    // row is listed.
    const Case cases[] = {
        {"5", u"", "Balances Due by [03/10/2024]", everyone},
        {"5", u"Able", "Balance due by Customer [101] on [03/10/2024]", {"101|Able|NET30|50.00"}},
        {"0", u"**ALL**", "Balances Due by [03/05/2024]", everyone},
        {"0", u"Walkin Customer", "Balance due by Customer [99999999] on [03/05/2024]", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.days) + " " + juxString(c.choice).ToUtf8());
        const Listed listed = Run(Terms::All, [&](Shared_CustomerBillingReport& dialog) {
            dialog.GetDaysSpinner().SetValue(Utf8ToWide(c.days));
            // The selection is checked as well, because a text missing from the filter would
            // otherwise leave the run without the intended choice.
            EXPECT_EQ(dialog.GetCustomerFilter().SelectByText(c.choice), 1);
        });
        EXPECT_EQ(listed.title, c.title);
        EXPECT_EQ(listed.rows, c.rows);
    }
    // Eight days on, A's sale of 2024-02-12 falls out of the 30 days ending on the reference date and is
    // due; E's of 2024-03-01 still lies within its 15.
    const Listed eightDays = Run(
        Terms::NetOnly, [](Shared_CustomerBillingReport& dialog) { dialog.GetDaysSpinner().SetValue(u"8"); });
    // Eight is the first count that changes Able: on 2024-03-13 the sale of 200.00 is exactly 30
    // days old, so 50.00 + 200.00 = 250.00 is due. Eads's 30.00 is then 12 days old and stays out.
    EXPECT_EQ(eightDays.rows, (std::vector<std::string>{"101|Able|NET30|250.00", "105|Eads|net 15|20.00",
                                                        "106|Ford|NET|10.00"}));
}

// With updates of customers refused, the reports fall back on the stored texts. Compared as text,
// "05.00" would sort before "1" and be dropped; as a number it is 5 and is listed. Gray's opening
// 7 would put it on the list if the rebuild had taken effect, but the stored 0.99 keeps it off.
TEST_P(BillingReportTest, BalancesThatCouldNotBeRebuiltAreComparedAsNumbers) {
    AddCustomer(20240101, u"201", u"Fenn", {{u"customerbalance", u"05.00"}, {u"initialbalance", u"0"}});
    AddCustomer(20240101, u"202", u"Gray", {{u"customerbalance", u"0.99"}, {u"initialbalance", u"7"}});
    CountingDatabase refusing(*m_db);
    refusing.failUpdateTable = u"customers";
    // Only the application goes through the wrapper. The rows above were written directly through
    // m_db, and StoredBalance reads through it too.
    UseDatabase(&refusing);

    // The listing shows 5.00 for the stored "05.00", so the amount is written anew from the
    // number.
    EXPECT_EQ(Run(Terms::All).rows, std::vector<std::string>{"201|Fenn||5.00"});
    const CustomerPreview due = RunPreview(PrintDueCustomersReport);
    EXPECT_TRUE(due.opened);
    EXPECT_EQ(due.records, std::vector<std::string>{"201|Fenn|Fenn-first|Fenn-last|5.00"});
    // The stored texts are unchanged, leading zero included, which confirms that neither report
    // managed to write.
    EXPECT_EQ(StoredBalance(u"201"), "05.00");
    EXPECT_EQ(StoredBalance(u"202"), "0.99");
    // The wrapper is a local, so the application must let go of it before the test returns. The
    // checks above are EXPECTs, so this line is reached even when one of them fails.
    UseDatabase(m_db);
}

TEST_P(BillingReportTest, TheDialogAsBuilt) {
    // Zeta is written before Alpha so that the filter's order by name differs from both the
    // writing order and the numbers.
    AddCustomer(20240101, u"301", u"Zeta");
    AddCustomer(20240101, u"302", u"Alpha");
    AddCustomer(20240101, u"303", u"Gone", {{u"isActive", u"N"}});
    WithDialog([](Shared_CustomerBillingReport& dialog) {
        EXPECT_EQ(dialog.GetTitle(), u"Customer Billing Report");
        juxComboBox& filter = dialog.GetCustomerFilter();
        std::vector<std::string> items;
        for (int i = 0; i < filter.GetItemCount(); ++i) {
            juxString text;
            juxString value;
            filter.GetItem(i, text, value);
            items.push_back(text.ToUtf8() + "=" + value.Trim().ToUtf8());
        }
        // The walk-in entry is sorted in among the customers by its name, and the inactive Gone is
        // left out.
        EXPECT_EQ(items, (std::vector<std::string>{"**ALL**=**ALL**", "Alpha=302", "Walkin Customer=99999999",
                                                   "Zeta=301"}));
        // -1 means that nothing is selected: the dialog does not preselect **ALL**.
        EXPECT_EQ(filter.GetSelectedIndex(), -1);
        EXPECT_EQ(dialog.GetWaitNotice().IsVisible(), 0);
        EXPECT_EQ(dialog.GetWaitNotice().GetText(), u"Recalculating Customers Balance ... Please Wait!");
        EXPECT_TRUE(dialog.GetTotalCaption().GetText().IsEmpty());
        EXPECT_TRUE(dialog.GetTotal().GetText().IsEmpty());
        // Starts at -1 so that a call which left the variable alone would not pass as an empty
        // grid.
        int64_t rows = -1;
        dialog.GetGrid().GetRowCountInto(rows);
        EXPECT_EQ(rows, 0);
        std::vector<std::string> buttons;
        // The command ids are checked with the captions; 3 is also the id that a later test sends
        // from another control.
        for (juxButton* button : {&dialog.GetShowReportButton(), &dialog.GetNetOnlyButton(),
                                  &dialog.GetPrintButton(), &dialog.GetCloseButton()}) {
            buttons.push_back(button->GetText().ToUtf8() + "=" + std::to_string(button->GetCommandId()));
        }
        EXPECT_EQ(buttons, (std::vector<std::string>{"Show Report=3", "Show only NET term due customers=4",
                                                     "Print=1", "Close=2"}));
    });
}

// A plain TEST, since NetTermDays is static and needs neither a dialog nor a database; it runs
// once, not once for each back-end.
TEST(BillingReportTerms, TheDaysOfANetTerm) {
    // NET must open the text, in any case, so "30NET" and " NET30" give 0. A blank may stand
    // before the digits, and reading stops at the first other character: "NET45x" gives 45.
    // Without a positive number after NET the result is 0.
    const std::pair<const char16_t*, int> cases[] = {
        {u"NET30", 30}, {u"net30", 30}, {u"Net 15", 15}, {u"NET", 0},   {u"NET0", 0},    {u"NET-5", 0},
        {u"NETX", 0},   {u"NONE", 0},   {u"", 0},        {u"30NET", 0}, {u"NET45x", 45}, {u" NET30", 0},
    };
    for (const auto& [term, days] : cases) {
        EXPECT_EQ(Shared_CustomerBillingReport::NetTermDays(term), days) << juxString(term).ToUtf8();
    }
}

TEST_P(BillingReportTest, TheGridPrintsUnderTheCompanyHeadingAndAnEmptyGridPrintsNothing) {
    AddTermCustomers();
    // No report has run here, so the grid has no rows.
    WithDialog([](Shared_CustomerBillingReport& dialog) {
        Shared_CustomerBillingReport::PrintTable(dialog.GetGrid());
    });
    // The empty grid is turned away before the print dialog, not merely printed as a blank page.
    EXPECT_EQ(dialogShown, 0);
    EXPECT_TRUE(Printed().empty());

    WithDialog([](Shared_CustomerBillingReport& dialog) {
        dialog.RunReport(Terms::All);
        // PrintTable is static and gets only the grid, which belongs to the dialog, so it has to
        // be called inside the steps.
        Shared_CustomerBillingReport::PrintTable(dialog.GetGrid());
    });
    // An ASSERT, because the next line takes the first printed file.
    ASSERT_EQ(Printed().size(), 1u);
    const std::vector<std::string> lines = PrintedLines(OutputFolder() + "/" + Printed()[0]);
    // LineOfWords compares runs of words, so column widths do not matter, but a cell with a blank
    // has to be split: "net 15" becomes two words.
    for (const std::vector<std::string>& cells :
         std::vector<std::vector<std::string>>{{"Prairie", "Fuel"},
                                               {"12", "Main", "Street"},
                                               {"Amarillo,", "TX", "79101"},
                                               {"806-555-0142"},
                                               {"Balances", "Due", "by", "[03/05/2024]"},
                                               {"Account#", "Customer", "Name", "Payment", "Term", "balance"},
                                               {"101", "Able", "NET30", "50.00"},
                                               {"103", "Cole", "NONE", "80.00"},
                                               {"105", "Eads", "net", "15", "20.00"}}) {
        EXPECT_GE(LineOfWords(lines, cells), 0) << cells.front();
    }
    // Baker is in the table but owes only 0.50, so the print must not name it; a negative answer
    // means that no line holds the word.
    EXPECT_LT(LineOfWords(lines, {"Baker"}), 0);
}

// The buttons as the user clicks them, and the dialog's OK and cancel. The wait notice is looked at
// whenever the report reads a table.
TEST_P(BillingReportTest, TheButtonsRunPrintAndClose) {
    AddTermCustomers();
    // The wrapper calls onOpen when a table is opened, which lets the test look at the dialog in
    // the middle of a report.
    CountingDatabase counting(*m_db);
    UseDatabase(&counting);
    // OtherSource sends the Show Report command id from a control that is not that button.
    enum class Act { ShowReport, NetOnly, Print, Close, Ok, Cancel, OtherSource };
    struct Case {
        const char* name;
        Act act;
        bool open;
        std::vector<std::string> rows;
        size_t printed;
    };
    const std::vector<std::string> all = {"101|Able|NET30|50.00", "103|Cole|NONE|80.00",
                                          "105|Eads|net 15|20.00", "106|Ford|NET|10.00"};
    // printed counts the files added by that case alone. The rows of cases that close the dialog
    // are not compared.
    const Case cases[] = {
        {"Show Report", Act::ShowReport, true, all, 0},
        {"NET only",
         Act::NetOnly,
         true,
         {"101|Able|NET30|50.00", "105|Eads|net 15|20.00", "106|Ford|NET|10.00"},
         0},
        {"Print", Act::Print, true, all, 1},
        {"Close", Act::Close, false, all, 0},
        {"OK", Act::Ok, false, all, 0},
        {"cancel", Act::Cancel, false, all, 0},
        {"another source", Act::OtherSource, true, all, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Printed() keeps growing over the cases, so each one is measured by the difference.
        const size_t printedBefore = Printed().size();
        int readsWhileShown = 0;
        int readsWhileHidden = 0;
        bool hiddenAfter = false;
        Listed listed;
        const bool open = WithDialog([&](Shared_CustomerBillingReport& dialog) {
            // Every case but the report buttons' own starts from a listed report.
            if (c.act != Act::ShowReport && c.act != Act::NetOnly) {
                // Runs before onOpen is set, so the reads of this preparing report are not
                // counted.
                dialog.RunReport(Terms::All);
            }
            // The hook refers to this dialog and to counters local to this pass of the loop, so it
            // has to be removed before they go away.
            counting.onOpen = [&](const juxString&) {
                // The conditional yields one of the two counters itself, and the increment applies
                // to that one.
                ++(dialog.GetWaitNotice().IsVisible() ? readsWhileShown : readsWhileHidden);
            };
            switch (c.act) {
            case Act::ShowReport:
                ClickControl(P(), dialog, dialog.GetShowReportButton());
                break;
            case Act::NetOnly:
                ClickControl(P(), dialog, dialog.GetNetOnlyButton());
                break;
            case Act::Print:
                ClickControl(P(), dialog, dialog.GetPrintButton());
                break;
            case Act::Close:
                ClickControl(P(), dialog, dialog.GetCloseButton());
                break;
            case Act::Ok:
                // OK and cancel are called directly, with no button in between; both must close
                // the dialog without running a report.
                dialog.OnOK();
                break;
            case Act::Cancel:
                dialog.OnCancel();
                break;
            case Act::OtherSource: {
                // The id is 3, the same as Show Report's, but the source is the days spinner. The
                // dialog must go by the source too: it stays open and no read happens under the
                // wait notice.
                ActionEvent event;
                event.SetSourceId(dialog.GetDaysSpinner().GetId());
                event.SetId(3);
                dialog.HandleAction(&event);
                break;
            }
            }
            // Queued as a further step so that it runs after the action. The dialog object is
            // still alive even when the action closed it, because WithDialog owns it.
            P().Then([&] {
                counting.onOpen = {};
                hiddenAfter = !dialog.GetWaitNotice().IsVisible();
                listed = ListedBy(dialog);
            });
        });
        EXPECT_EQ(open, c.open);
        EXPECT_TRUE(hiddenAfter);
        // For the report buttons the notice must be up before the first read and stay up to the
        // last. The other actions must not raise it over a read; reads with it hidden are allowed
        // there.
        if (c.act == Act::ShowReport || c.act == Act::NetOnly) {
            EXPECT_GT(readsWhileShown, 0);
            EXPECT_EQ(readsWhileHidden, 0);
        } else {
            EXPECT_EQ(readsWhileShown, 0);
        }
        if (c.open) {
            EXPECT_EQ(listed.rows, c.rows);
        }
        EXPECT_EQ(Printed().size() - printedBefore, c.printed);
    }
    // Hands the application back to the fixture's database while the wrapper still exists.
    UseDatabase(m_db);
}

// CustomerReportsBackendName turns the parameter into the suffix of each test's name, so a failure
// shows which back-end it belongs to.
INSTANTIATE_TEST_SUITE_P(Backends, BillingReportTest, JUX_CUSTOMER_REPORTS_BACKENDS,
                         CustomerReportsBackendName);

} // namespace
