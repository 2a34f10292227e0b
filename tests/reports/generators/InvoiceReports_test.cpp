// The invoice reports over the report fixture on the record-file database and an SQLite file, the
// customer answered in the real customer pick on the headless backend: each report printed and read
// back (header lines, rows, the totals line, the footer), the amounts as numbers in the unpaid rule and
// the balances, the payments report's address lines, the cancelled pick, the unpaid invoices collector
// and the unpaid invoices screen.
#include "reports/generators/InvoiceReports.h"

#include "core/juxRegisteredServices.h"
#include "customers/juxCustomerServices.h"
#include "sales/invoices/dialogs/Shared_UnpaidInvoicesDialog.h"
#include "tests/reports/ReportHarness.h"
#include "tests/ui/grids/search/SearchDialogDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Cells = std::vector<std::string>;

// Adds to the report fixture what the invoice reports need: the customer module's services, a
// scripted answer to the customer pick, and one shared check of the printed page from the captions
// down to the footer.
class InvoiceReportsTest : public ReportTest {
  protected:
    void SetUp() override {
        // The customer pick reads the customer through the customers module's reader.
        juxInstallCustomerServices();
        ReportTest::SetUp();
    }
    void TearDown() override {
        ReportTest::TearDown();
        // Runs after the base teardown and puts an empty updater in place, so that one registered
        // during a test does not carry over into the next.
        juxSetCustomerBalanceUpdater({});
    }

    // Runs the report, answering the customer pick with the customer given (none: the report asks for
    // none), and prints it.
    ReportRun RunPicked(const ReportRunner& report, const char16_t* customer,
                        const std::vector<std::string>& presses = {"Print"}) {
        // Stays an empty function when no customer is given, as for the report on all voided
        // invoices, which never opens the pick.
        std::function<void()> answer;
        if (customer != nullptr) {
            answer = [this, customer] { AnswerSearchDialog(P(), u"identitycustomerno", customer); };
        }
        // The empty third argument is the callback on the open preview, which only the payments
        // test uses.
        return Run(report, presses, {}, answer);
    }

    // The printed rows in order under the captions, then the totals line alone under them and the
    // footer below it.
    static void ExpectPrinted(const ReportRun& run, const Cells& captions, const std::vector<Cells>& rows,
                              const Cells& totals, const std::string& footer) {
        // The captions anchor the check: header lines above them cannot be taken for rows. Without
        // them the later positions mean nothing, hence the ASSERT, which leaves this helper only
        // and not the calling test.
        int previous = LineWithCells(run.printed, captions);
        ASSERT_GE(previous, 0) << "the captions";
        for (const Cells& row : rows) {
            const int at = LineWithCells(run.printed, row, previous + 1);
            EXPECT_GT(at, previous) << row.front();
            previous = std::max(previous, at);
        }
        const int total = LineWithCells(run.printed, totals, previous + 1);
        ASSERT_GT(total, previous) << "the totals line under the rows";
        // Compares every word of the line, so a detail row that happens to contain the same
        // amounts does not pass as the totals line.
        EXPECT_EQ(WordsOf(run.printed.at(static_cast<size_t>(total))), totals);
        if (!footer.empty()) {
            EXPECT_GT(LineHolding(run.printed, footer), total) << footer;
        } else {
            // The totals line holds bare figures, so the word "Total" anywhere on the page could
            // only come from a footer.
            EXPECT_EQ(LineHolding(run.printed, "Total"), -1) << "no footer";
        }
    }

    // Matches a whole drawn text, not a part of one: "Records" would not find "No Records".
    static bool Shows(const ReportRun& run, const std::string& text) {
        return std::find(run.drawn.begin(), run.drawn.end(), text) != run.drawn.end();
    }

    // Customer 44 can be picked but has no invoices, which gives a report that opens with a
    // customer in its header and nothing to list.
    ReportFixtureOptions WithNewCustomer() {
        ReportFixtureOptions options;
        options.extraRows.push_back(
            {u"customers", {{u"identitycustomerno", u"44"}, {u"customername", u"New Co"}}});
        return options;
    }
};

// Shared by the all-invoices and unpaid reports, whose rows have the same five columns.
const Cells kBalanceCaptions = {"Invoice#", "Date", "Invoice Amount", "Paid Amount", "Balance"};
const Cells kVoidedCaptions = {"Invoice#", "Date", "Invoice Amount", "Voided Date", "Employee#", "Note"};
// The second line of the two-line captions.
const Cells kPaymentCaptions = {"Type", "Amount"};

// One fixture serves all the cases, since the reports only read it. The table pairs each report
// with its header lines, captions, single row, totals and footer.
TEST_P(InvoiceReportsTest, EachReportPrintsItsRowsTotalsAndFooter) {
    OpenFixture(WithNewCustomer());
    struct Case {
        const char* name;
        ReportRunner report;
        // Null means that the report asks for no customer.
        const char16_t* customer;
        std::vector<std::string> headers;
        Cells captions;
        std::vector<Cells> rows;
        Cells totals;
        std::string footer;
    };
    const std::vector<std::string> acme = {"Customer No: 42-Acme Co|"};
    // The balance is the invoice amount less the paid amount: 34.70 - 20.00 = 14.70.
    const Cells row101 = {"101", "03/05/2024", "34.70", "20.00", "14.70"};
    // Invoice 102 is voided and has no note, so five cells stand under six captions. It belongs to
    // customer 42 too, yet the all-invoices report is expected to leave it out.
    const Cells row102 = {"102", "03/06/2024", "4.86", "03/06/2024", "5"};
    const Case cases[] = {
        {"all invoices",
         PrintAllInvoicesByCustomerReport,
         u"42",
         {"|All Invoices By Customer", "|", acme[0]},
         kBalanceCaptions,
         {row101},
         {"34.70", "20.00", "14.70"},
         "Total Balance: 14.70"},
        {"unpaid invoices",
         PrintUnpaidInvoicesByCustomerReport,
         u"42",
         {"|Unpaid Invoices By Customer", "|", acme[0]},
         kBalanceCaptions,
         {row101},
         {"34.70", "20.00", "14.70"},
         "Total Balance: 14.70"},
        {"voided invoices",
         PrintVoidedInvoicesReport,
         nullptr,
         {"|All Voided Invoices", "|"},
         kVoidedCaptions,
         {row102},
         {"4.86"},
         ""},
        {"voided invoices by customer",
         PrintVoidedInvoicesByCustomerReport,
         u"42",
         {"|All Voided Invoices By Customer", "|", acme[0]},
         kVoidedCaptions,
         {row102},
         {"4.86"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportRun run = RunPicked(c.report, c.customer);
        ASSERT_TRUE(run.opened);
        EXPECT_TRUE(run.ownedByFrame);
        EXPECT_EQ(run.headers, c.headers);
        // Holds for the whole table because each case lists exactly one invoice.
        EXPECT_EQ(run.rowCount, 1);
        ExpectPrinted(run, c.captions, c.rows, c.totals, c.footer);
    }

    // A customer without invoices: the empty report and a total of nothing.
    const ReportRun none = RunPicked(PrintAllInvoicesByCustomerReport, u"44", {});
    // This run passes an empty list of presses in place of the default Print, so the checks below
    // look at the preview and not at paper.
    ASSERT_TRUE(none.opened);
    EXPECT_EQ(none.headers, (std::vector<std::string>{"|All Invoices By Customer", "|", "Customer No: 44-New Co|"}));
    EXPECT_TRUE(Shows(none, "No Records"));
    EXPECT_EQ(none.footers, (std::vector<std::string>{"|Total Balance: 0.00"}));
}

// Each row a fresh fixture whose invoice 101 (customer 42) holds the stored amounts given.
TEST_P(InvoiceReportsTest, AmountsAreComparedAndRoundedAsNumbers) {
    // The unpaid report and the all-invoices report run on the same stored amounts. Their rows can
    // differ, because an invoice paid in full or overpaid appears only in the second.
    struct Case {
        const char16_t* invoiceTotal;
        const char16_t* paymentTotal;
        bool twoInvoices;
        std::vector<Cells> unpaidRows; // empty: the unpaid report lists nothing
        std::vector<Cells> allRows;
        Cells allTotals;
        std::string totalBalance;
    };
    // Compared as texts, "100.00" would sort before "50.00" and "9.00" after "10.00", which would
    // turn both results around. Empty amounts count as 0.00. In the last case 10.125 shows as
    // 10.13 and the balance 0.125 as 0.13. The invoice column adds the stored values, 10.125 +
    // 10.125 = 20.25, while the balances are added after rounding, 0.13 + 0.13 = 0.26.
    const Case cases[] = {
        {u"100.00", u"50.00", false, {{"101", "100.00", "50.00", "50.00"}}, {{"101", "100.00", "50.00", "50.00"}},
         {"100.00", "50.00", "50.00"}, "50.00"},
        {u"9.00", u"10.00", false, {}, {{"101", "9.00", "10.00", "-1.00"}}, {"9.00", "10.00", "-1.00"}, "-1.00"},
        {u"10.00", u"10.00", false, {}, {{"101", "10.00", "10.00", "0.00"}}, {"10.00", "10.00", "0.00"}, "0.00"},
        {u"", u"", false, {}, {{"101", "0.00", "0.00", "0.00"}}, {"0.00", "0.00", "0.00"}, "0.00"},
        {u"10.125", u"10", true,
         {{"101", "10.13", "10.00", "0.13"}, {"103", "10.13", "10.00", "0.13"}},
         {{"101", "10.13", "10.00", "0.13"}, {"103", "10.13", "10.00", "0.13"}},
         {"20.25", "20.00", "0.26"}, "0.26"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.invoiceTotal).ToUtf8() + " paid " + juxString(c.paymentTotal).ToUtf8());
        ReportFixtureOptions options;
        options.changes.push_back(
            {u"invoice_header", u"101", {{u"invoiceTotal", c.invoiceTotal}, {u"paymentTotal", c.paymentTotal}}});
        // A second invoice with the same amounts is needed to tell a sum of rounded values from a
        // rounded sum; with one row both would give 0.13.
        if (c.twoInvoices) {
            options.extraRows.push_back({u"invoice_header",
                                         {{u"identityinvoiceno", u"103"},
                                          {u"identitycustomerno", u"42"},
                                          {u"sdate", kD2},
                                          {u"invoiceTotal", c.invoiceTotal},
                                          {u"paymentTotal", c.paymentTotal}}});
        }
        // Reopened for each case so that the amounts and extra invoice of one do not reach the
        // next.
        OpenFixture(options);
        const ReportRun unpaid = RunPicked(PrintUnpaidInvoicesByCustomerReport, u"42");
        ASSERT_TRUE(unpaid.opened);
        EXPECT_EQ(unpaid.rowCount, static_cast<int64_t>(c.unpaidRows.size()));
        // The footer follows the listed rows. For 9.00 paid with 10.00 the unpaid report shows a
        // balance of 0.00, while the all-invoices report below shows -1.00.
        if (c.unpaidRows.empty()) {
            EXPECT_TRUE(NothingPrinted(unpaid.printed));
            EXPECT_EQ(unpaid.footers, (std::vector<std::string>{"|Total Balance: 0.00"}));
        } else {
            // The totals of the all-invoices report can be used here because, wherever the unpaid
            // report has rows in this table, both list the same ones.
            ExpectPrinted(unpaid, kBalanceCaptions, c.unpaidRows, c.allTotals, "Total Balance: " + c.totalBalance);
        }
        const ReportRun all = RunPicked(PrintAllInvoicesByCustomerReport, u"42");
        ASSERT_TRUE(all.opened);
        EXPECT_EQ(all.rowCount, static_cast<int64_t>(c.allRows.size()));
        ExpectPrinted(all, kBalanceCaptions, c.allRows, c.allTotals, "Total Balance: " + c.totalBalance);
    }
}

// The invoice number is passed in directly, so no customer pick appears. The customer's name and
// address in the header are found through the invoice.
TEST_P(InvoiceReportsTest, PaymentsByInvoiceShowTheCustomerAndTheirTotal) {
    struct Case {
        const char16_t* invoice;
        std::vector<std::string> headers;
        std::vector<Cells> rows;
        std::string total;
    };
    // The payment type is printed as stored, in either case of letters: "cash" and "CASH" both
    // stay as they are. For invoice 101 the two payments of 10.00 add up to 20.00.
    const Case cases[] = {
        {u"101",
         {"Acme Co|Payments By Invoice", "1 Main St|", "Springfield, IL: 62701|Invoice No. 101", "|"},
         {{"2", "03/05/2024", "cash", "10.00"}, {"3", "03/05/2024", "CR", "10.00"}},
         "20.00"},
        // The walk-in customer has no row: no name, no address, only the separators.
        {u"100", {"|Payments By Invoice", "|", ", :|Invoice No. 100", "|"}, {{"1", "03/05/2024", "CASH", "5.51"}}, "5.51"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.invoice).ToUtf8());
        std::vector<juxColor> colors;
        const ReportRun run = Run([&](juxComponent* parent) { PrintPaymentsByInvoiceReport(parent, c.invoice); },
                                  {"Print"}, [&](juxMasterDetailReportDialog& preview) {
                                      // The colors are not part of the run's result, so they are
                                      // copied into a local list while the preview can still be
                                      // reached.
                                      for (const auto& line : preview.GetReport().GetHeaderLines()) {
                                          colors.push_back(line.leftColor);
                                      }
                                  });
        ASSERT_TRUE(run.opened);
        EXPECT_EQ(run.headers, c.headers);
        // Must hold before the list is indexed at 0 and 3 below.
        ASSERT_EQ(colors.size(), 4u);
        EXPECT_EQ(colors[0], juxColor(92, 92, 92));
        EXPECT_EQ(colors[3], juxColor(58, 58, 58));
        EXPECT_EQ(run.footers, (std::vector<std::string>{"|Total Payments: " + c.total}));
        ExpectPrinted(run, kPaymentCaptions, c.rows, {c.total}, "Total Payments: " + c.total);
    }
}

// Covers an address abroad, an amount with three decimals, an invoice voided without a date and a
// note too long for the cache, all in one fixture, which two reports then read.
TEST_P(InvoiceReportsTest, StoredTextsThatNeedCare) {
    const std::string note(130, 'n');
    ReportFixtureOptions options;
    // A lower-case "y" is enough to mark the address as international. The second address line
    // then replaces the line built from city, state and zip code.
    options.changes.push_back({u"customers",
                               u"42",
                               {{u"isinternationaladdress", u"y"}, {u"customeraddressLine2", u"10115 Berlin"}}});
    // Joins the two payments of 10.00 on invoice 101: 10.00 + 10.00 + 10.125 = 30.125, shown as
    // 30.13, with the row itself shown as 10.13.
    options.extraRows.push_back({u"payments",
                                 {{u"identitypaymentno", u"4"},
                                  {u"identityinvoiceno", u"101"},
                                  {u"identitycustomerno", u"42"},
                                  {u"paymenttype", u"CHECK"},
                                  {u"amount", u"10.125"},
                                  {u"sdate", kD2}}});
    // Inactive is enough to count as voided. The voided date is left empty, and the printed row is
    // expected to show the invoice's own date, 03/05/2024, in its place.
    options.extraRows.push_back({u"invoice_header",
                                 {{u"identityinvoiceno", u"104"},
                                  {u"identitycustomerno", u"42"},
                                  {u"sdate", kD1},
                                  {u"invoiceTotal", u"7.00"},
                                  {u"isActive", u"N"},
                                  {u"voideddate", u""},
                                  {u"note", Utf8ToWide(note)}}});
    OpenFixture(options);

    const ReportRun payments =
        Run([](juxComponent* parent) { PrintPaymentsByInvoiceReport(parent, u"101"); }, {"Print"});
    ASSERT_TRUE(payments.opened);
    EXPECT_EQ(payments.headers.at(2), "10115 Berlin|Invoice No. 101") << "the second address line abroad";
    // Only the added payment is looked for; the other two rows are covered through the total.
    ExpectPrinted(payments, kPaymentCaptions, {{"4", "03/06/2024", "CHECK", "10.13"}}, {"30.13"},
                  "Total Payments: 30.13");

    // The export writes the stored texts: the note as the cache keeps it.
    const ReportRun voided = RunPicked(PrintVoidedInvoicesReport, nullptr, {"Print", "Export to Excel"});
    ASSERT_TRUE(voided.opened);
    // Invoice 104 stands above 102, so the rows do not follow the invoice numbers; its dates are
    // the earlier ones. The total is 7.00 + 4.86 = 11.86.
    ExpectPrinted(voided, kVoidedCaptions,
                  {{"104", "03/05/2024", "7.00", "03/05/2024"}, {"102", "03/06/2024", "4.86", "03/06/2024", "5"}},
                  {"11.86"}, "");
    // Each workbook line holds a row's cells, "t" before a text.
    const auto row104 = std::find_if(voided.workbook.begin(), voided.workbook.end(),
                                     [](const std::string& line) { return line.rfind("t104|", 0) == 0; });
    // The iterator is dereferenced below, which is not allowed for the end of the list.
    ASSERT_NE(row104, voided.workbook.end());
    // The leading "|t" fixes where the cell begins. If 121 characters were kept, the line's ending
    // would no longer start with the separator and the comparison would fail.
    const std::string kept = "|t" + note.substr(0, 120);
    // Takes the end of the line, as the note is its last cell. The minimum keeps the unsigned
    // subtraction from wrapping round when the line is shorter than the expected text.
    EXPECT_EQ(row104->substr(row104->size() - std::min(row104->size(), kept.size())), kept)
        << "the note cut to 120 characters";
}

// Cancelling the pick opens nothing and queries nothing; the inactive customer is not offered.
TEST_P(InvoiceReportsTest, ACancelledPickEndsTheReportUnread) {
    // The three reports that ask for a customer; the report on all voided invoices has no pick to
    // cancel.
    for (const ReportRunner& report : {ReportRunner(PrintAllInvoicesByCustomerReport),
                                       ReportRunner(PrintUnpaidInvoicesByCustomerReport),
                                       ReportRunner(PrintVoidedInvoicesByCustomerReport)}) {
        std::vector<std::string> offered;
        const ReportRun run = Run(report, {}, {}, [&] {
            auto* search = FindOpenDialog<Shared_SearchDialog>(P());
            // A fatal check inside a lambda leaves only the lambda, so the checks after Run are
            // still made.
            ASSERT_NE(search, nullptr);
            juxTable& grid = search->GetGrid();
            // The offered customers are read before the pick is answered, because the grid belongs
            // to the open dialog.
            for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                juxString cell;
                grid.GetCellValue(row, u"identitycustomerno", cell);
                offered.push_back(cell.Trim().ToUtf8());
            }
            // The pick itself reads customers from the database. Resetting just before the answer
            // leaves only what the report does afterwards to be counted.
            Counting().ResetCounts();
            // An empty customer number stands for cancelling the pick.
            AnswerSearchDialog(P(), u"identitycustomerno", u"");
        });
        EXPECT_FALSE(run.opened);
        EXPECT_EQ(Counting().created, 0) << "no recordset after the pick";
        EXPECT_EQ(offered, (std::vector<std::string>{"42"})) << "only active customers";
    }
}

// Calls the collector directly, without a preview or a screen, and compares the returned rows as
// joined texts.
TEST_P(InvoiceReportsTest, CollectUnpaidInvoicesListsByTheUnpaidRule) {
    struct Case {
        const char16_t* customer;
        // Tells which of the two fixtures the case belongs to: the one with the extra walk-in
        // invoice or the one without.
        bool walkIn;
        std::vector<std::string> rows;
    };
    const std::string acme = "101|42|20240305|34.70|20.00|14.70";
    // The walk-in customer appears by name where other customers appear by number. Dates come back
    // as year, month and day without separators, and the balance is 8.00 - 5.00 = 3.00.
    const std::string walkIn = "105|Walk-in Customer|20240306|8.00|5.00|3.00";
    // An empty text, "0" and a negative number such as "-3" all stand for every customer. Other
    // numbers select one customer, and "43" has no unpaid invoice.
    const Case cases[] = {
        {u"", false, {acme}},        {u"0", false, {acme}},      {u"", true, {acme, walkIn}},
        {u"-3", true, {acme, walkIn}}, {u"42", true, {acme}},    {u"99999999", true, {walkIn}},
        {u"43", false, {}},
    };
    for (const bool withWalkIn : {false, true}) {
        ReportFixtureOptions options;
        if (withWalkIn) {
            options.extraRows.push_back({u"invoice_header",
                                         {{u"identityinvoiceno", u"105"},
                                          {u"identitycustomerno", u"99999999"},
                                          {u"sdate", kD2},
                                          {u"invoiceTotal", u"8.00"},
                                          {u"paymentTotal", u"5.00"}}});
        }
        OpenFixture(options);
        for (const Case& c : cases) {
            // Each case runs once, in the fixture it was written for. This way the database is
            // opened twice and not once per case.
            if (c.walkIn != withWalkIn) {
                continue;
            }
            SCOPED_TRACE("customer \"" + juxString(c.customer).ToUtf8() + "\"");
            UnpaidInvoiceRow stale;
            stale.invoiceNumber = u"stale";
            // The list starts with two leftover rows, which the collector must replace and not
            // append to. Customer "43" shows this best, since the result there has to be empty.
            std::vector<UnpaidInvoiceRow> rows(2, stale);
            CollectUnpaidInvoices(rows, c.customer);
            std::vector<std::string> texts;
            for (const UnpaidInvoiceRow& row : rows) {
                texts.push_back((row.invoiceNumber + u"|" + row.customer + u"|" + row.invoiceDate + u"|" +
                                 row.invoiceTotal + u"|" + row.paymentTotal + u"|" + row.balance)
                                    .ToUtf8());
            }
            EXPECT_EQ(texts, c.rows);
        }
    }
}

// The steps are queued first and run once the frame's loop starts. The first step blocks inside
// the call that shows the screen, the second works on the open screen and closes it, and the third
// checks that the call has come back.
TEST_P(InvoiceReportsTest, ShowUnpaidInvoicesOpensTheScreenOverAllCustomers) {
    ReportFixtureOptions options;
    // An overpaid invoice, 9.00 against 10.00, which must stay off the screen's list.
    options.extraRows.push_back({u"invoice_header",
                                 {{u"identityinvoiceno", u"103"},
                                  {u"identitycustomerno", u"42"},
                                  {u"sdate", kD2},
                                  {u"invoiceTotal", u"9.00"},
                                  {u"paymentTotal", u"10.00"}}});
    OpenFixture(options);
    auto& p = P();
    TestFrame frame;
    // Both flags and the frame are captured by reference. That works because the loop runs to its
    // end inside this function, while they still exist.
    bool returned = false;
    bool seen = false;
    p.Then([&] {
        ShowUnpaidInvoices(&frame);
        returned = true;
    });
    p.Then([&] {
        auto* screen = FindOpenDialog<Shared_UnpaidInvoicesDialog>(p);
        ASSERT_NE(screen, nullptr);
        // Set once the screen has been found. Without the check at the end, a second step that
        // never ran would go unnoticed.
        seen = true;
        EXPECT_EQ(screen->GetTitle(), u"Unpaid Invoices...");
        EXPECT_TRUE(screen->GetPaymentButton().IsVisible());
        platform::HeadlessPlatform::WindowInfo info;
        ASSERT_TRUE(p.GetWindowInfo(screen->GetHandle(), info));
        // The screen must be owned by the frame passed to the call.
        EXPECT_EQ(info.owner, frame.GetHandle());
        juxTable& grid = screen->GetTable();
        std::vector<std::string> listed;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            juxString cell;
            grid.GetCellValue(row, u"identityinvoiceno", cell);
            listed.push_back(cell.Trim().ToUtf8());
        }
        EXPECT_EQ(listed, (std::vector<std::string>{"101"}));
        // Closing the screen lets the blocked call in the first step return; until then the third
        // step would find its flag unset.
        screen->Close();
    });
    p.Then([&] {
        EXPECT_TRUE(returned) << "the call returns when the screen closes";
        EXPECT_EQ(FindOpenDialog<Shared_UnpaidInvoicesDialog>(p), nullptr);
        // Closing the frame ends its loop, so that Run below can return.
        p.RequestClose(frame.GetHandle());
    });
    EXPECT_EQ(frame.Run(), 1);
    EXPECT_TRUE(seen);
}

// Every test above runs once for each backend, which holds the record-file database and SQLite to
// the same rows, rounding and order.
INSTANTIATE_TEST_SUITE_P(Backends, InvoiceReportsTest, JUX_REPORT_FILE_BACKENDS, ReportBackendName);

} // namespace
