// The acquired, inactive and due customer reports over the record-file database and an SQLite file, the
// clock at 2024-03-05: which customers each preview lists and its title lines, the date asked by the
// inactive report (accepted on the calendar's day, or cancelled), the recordset cache's file only while
// a preview is open, and the three reports run from their menu commands through the registry.
#include "customers/reports/CustomerReports.h"

#include "core/UserRights.h"
#include "core/juxRegisteredServices.h"
#include "core/juxRightsGate.h"
#include "customers/juxCustomerRegistration.h"
#include "shell/menus/CommonMenusManager.h"
#include "tests/customers/reports/CustomerReportsFixture.h"
#include "ui/grids/dialogs/juxCalendarDialog.h"
#include "ui/grids/dialogs/juxGetDateRangeDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks what the acquired, inactive and due reports show by writing rows through the fixture and
// reading each preview's header and record lines. RunPreview starts the report inside a frame's
// loop, runs the answer to its question when one is given, then copies the preview out before
// closing it, so the expectations work on plain strings. Cache files are counted against a number
// taken beforehand, both during and after a preview. The last test reaches the same reports
// through menu commands and changes application-wide state, which it resets itself.
class CustomerListReportsTest : public CustomerReportsTest {
  protected:
    // The open calendar (the inactive report's date) left by OK on the clock's day, or cancelled.
    std::function<void()> AnswerCalendar(DialogExit exit) {
        // The lambda runs later, inside the report's own loop, so the calendar is looked up at
        // that moment and exit is captured by value. A failed ASSERT leaves only this lambda, not
        // the test.
        return [this, exit] {
            auto* calendar = FindOpenDialog<juxCalendarDialog>(P());
            ASSERT_NE(calendar, nullptr) << "the date is asked";
            LeaveDialog(P(), *calendar, exit);
        };
    }
    // An invoice of its own number.
    void AddInvoice(const juxString& customer, const juxString& date, const juxString& active = u"Y") {
        // The clock is not moved here, unlike in AddOn: the day under test is the sdate text that
        // the caller passes.
        AddRow(*m_db, u"invoice_header",
               {{u"identityinvoiceno", juxString::FromInt(++m_invoices)},
                {u"identitycustomerno", customer},
                {u"sdate", date},
                {u"isActive", active}});
    }
    // Incremented before use, so the first invoice of each test is 1; every test runs on a new
    // object and starts the count again.
    int m_invoices = 0;
};

// Both ends of the period belong to it: 403 on the first day and 401 on the last are listed, 402
// and 404 one day outside are not. 405 lies within the period but is inactive.
TEST_P(CustomerListReportsTest, AcquiredCustomersAreThoseCreatedWithinThePeriodByCreationDate) {
    AddCustomer(20240305, u"401", u"OnTo");
    AddCustomer(20240229, u"402", u"DayBefore");
    AddCustomer(20240301, u"403", u"OnFrom");
    AddCustomer(20240306, u"404", u"DayAfter");
    AddCustomer(20240303, u"405", u"Removed", {{u"isActive", u"N"}});
    const CustomerPreview preview = RunPreview(
        [](juxComponent* parent) { PrintAcquiredCustomersReport(parent, u"20240301", u"20240305"); });
    ASSERT_TRUE(preview.opened);
    EXPECT_EQ(preview.headers,
              (std::vector<std::string>{"|Acquired Customers", "|",
                                        "|New customers for period 03/01/2024 to 03/05/2024"}));
    // 401 was written before 403 and has the lower number, yet comes second, so the order can only
    // come from the creation date.
    EXPECT_EQ(preview.records, (std::vector<std::string>{"03/01/2024|403|OnFrom|OnFrom-first|OnFrom-last",
                                                         "03/05/2024|401|OnTo|OnTo-first|OnTo-last"}));
}

TEST_P(CustomerListReportsTest, InactiveCustomersHadNoInvoiceOnOrAfterTheChosenDate) {
    const auto customer = [this](const char16_t* number, const char16_t* name,
                                 const char16_t* active = u"Y") {
        AddCustomer(20240101, number, name, {{u"customertelephone", u"8065550100"}, {u"isActive", active}});
    };
    // An invoice on the chosen day itself counts as activity, so 501 is missing for 20240305 and
    // appears for 20240307.
    customer(u"501", u"OnTheDay");
    AddInvoice(u"501", u"20240305");
    // The invoice is later than the first chosen day but has isActive N, so it does not count and
    // 502 is listed in both cases.
    customer(u"502", u"Voided");
    AddInvoice(u"502", u"20240306", u"N");
    customer(u"503", u"Earlier");
    AddInvoice(u"503", u"20240304");
    // "5" is not found by the invoices of "55".
    customer(u"5", u"Short");
    customer(u"55", u"Longer");
    AddInvoice(u"55", u"20240306");
    // Has no invoice at all, but an inactive customer is listed in neither case.
    customer(u"506", u"Removed", u"N");

    // The telephone is stored as bare digits, 8065550100, and the preview shows it formatted.
    const auto line = [](const char* number, const std::string& name) {
        return std::string(number) + "|" + name + "|" + name + "-first|" + name + "-last|(806) 555-0100";
    };
    struct Case {
        int day; // the calendar's day, the clock's
        std::vector<std::string> records;
    };
    const Case cases[] = {
        {20240305, {line("502", "Voided"), line("503", "Earlier"), line("5", "Short")}},
        // No invoice since: every active customer.
        {20240307,
         {line("501", "OnTheDay"), line("502", "Voided"), line("503", "Earlier"), line("5", "Short"),
          line("55", "Longer")}},
    };
    // Taken before any preview, because the temporary folder may already hold such files; the
    // checks below compare with this number, not with zero.
    const int cacheFiles = CacheFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // The calendar is left by OK without picking a day, so moving the clock is what chooses
        // the report's date.
        At(c.day);
        const CustomerPreview preview =
            RunPreview(PrintInactiveCustomersReport, AnswerCalendar(DialogExit::Ok));
        ASSERT_TRUE(preview.opened);
        const std::string shown = FormatStoredDate(juxString::FromInt(c.day)).ToUtf8();
        EXPECT_EQ(preview.headers,
                  (std::vector<std::string>{"|Customers with no activity report", "|",
                                            "|Customers who had no activity Since: " + shown}));
        EXPECT_EQ(preview.records, c.records);
        EXPECT_EQ(preview.cacheFilesWhileOpen, cacheFiles + 1);
        EXPECT_EQ(CacheFiles(), cacheFiles) << "the cache's file is gone with the preview";
    }

    // With the calendar cancelled no viewer exists, RunPreview's reading step returns early and
    // opened keeps its false.
    const CustomerPreview cancelled =
        RunPreview(PrintInactiveCustomersReport, AnswerCalendar(DialogExit::Cancel));
    EXPECT_FALSE(cancelled.opened);
    EXPECT_EQ(CacheFiles(), cacheFiles);
}

// The limit is 1.00 inclusive. 601 has exactly 1.00 and 603 reaches it with 0.50 + 0.50, while 602
// has 0.99 and 604 falls to 20.00 - 19.01 = 0.99.
TEST_P(CustomerListReportsTest, DueCustomersOweAtLeastOneByTheirRebuiltBalance) {
    const auto customer = [this](const char16_t* number, const char16_t* name, const char16_t* opening) {
        // The stored 999.00 is deliberately wrong: a report that trusted it would list all four
        // customers.
        AddCustomer(20240101, number, name, {{u"initialbalance", opening}, {u"customerbalance", u"999.00"}});
    };
    customer(u"601", u"Exact", u"1.00");
    customer(u"602", u"Short", u"0.99");
    customer(u"603", u"Sold", u"0.50");
    AddSale(20240304, u"603", u"0.50");
    customer(u"604", u"Paid", u"20.00");
    AddRow(*m_db, u"payments",
           {{u"identitycustomerno", u"604"}, {u"amount", u"19.01"}, {u"paymenttype", u"CASH"}});

    const int cacheFiles = CacheFiles();
    const CustomerPreview preview = RunPreview(PrintDueCustomersReport);
    ASSERT_TRUE(preview.opened);
    EXPECT_EQ(preview.headers, (std::vector<std::string>{"|Due Customers", "|"}));
    EXPECT_EQ(preview.records, (std::vector<std::string>{"601|Exact|Exact-first|Exact-last|1.00",
                                                         "603|Sold|Sold-first|Sold-last|1.00"}));
    EXPECT_EQ(preview.cacheFilesWhileOpen, cacheFiles + 1);
    EXPECT_EQ(CacheFiles(), cacheFiles);
    // Customers left off the list were rebuilt too: their stored 999.00 has become 0.99.
    EXPECT_EQ(StoredBalance(u"602"), "0.99");
    EXPECT_EQ(StoredBalance(u"604"), "0.99");
}

TEST_P(CustomerListReportsTest, TheMenuCommandsRunTheReportsThroughTheRegistry) {
    AddCustomer(20240304, u"701", u"Yesterday", {{u"initialbalance", u"3.00"}});
    AddCustomer(20240305, u"702", u"Today", {{u"initialbalance", u"0"}});
    AddInvoice(u"702", u"20240305");
    // Has to come before the commands are handled, since they find the reports through the
    // registry.
    juxRegisterCustomerEntries();
    UserRights rights;
    rights.ViewReports = 1;
    g_theApp().SetUserRights(rights);
    juxSetUserLoggedIn(1);

    // An empty answer means that the command asks nothing, and RunPreview then skips that step.
    struct Case {
        int command;
        std::function<void()> answer;
        std::vector<std::string> firstHeaderAndRecords;
    };
    // One pair of customers separates all three reports. The period accepted as offered takes in
    // 702, created on the clock's day, but not 701 of the day before; 702's invoice of that day
    // leaves 701 as the inactive one; only 701 has an opening balance to owe.
    const Case cases[] = {
        {2002,
         [this] {
             auto* range = FindOpenDialog<juxGetDateRangeDialog>(P());
             ASSERT_NE(range, nullptr) << "the period is asked";
             LeaveDialog(P(), *range, DialogExit::Ok);
         },
         {"|Acquired Customers", "03/05/2024|702|Today|Today-first|Today-last"}},
        {2004,
         AnswerCalendar(DialogExit::Ok),
         {"|Customers with no activity report", "701|Yesterday|Yesterday-first|Yesterday-last"}},
        {3601, {}, {"|Due Customers", "701|Yesterday|Yesterday-first|Yesterday-last|3.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const CustomerPreview preview = RunPreview(
            [&c](juxComponent* parent) {
                EXPECT_EQ(CommonMenusManager().HandleCommand(parent, c.command), 1);
            },
            c.answer);
        ASSERT_TRUE(preview.opened);
        // The first header tells which report ran. It is joined with the records so that one
        // comparison covers both, and the test for empty keeps front() from being called on an
        // empty vector.
        std::vector<std::string> shown = {preview.headers.empty() ? "" : preview.headers.front()};
        shown.insert(shown.end(), preview.records.begin(), preview.records.end());
        EXPECT_EQ(shown, c.firstHeaderAndRecords);
    }
    // The streamed message is evaluated only when the check fails, that is when there is a box, so
    // front() has a line to return.
    EXPECT_TRUE(m_scope->boxes.empty()) << m_scope->BoxLines().front();

    // The login flag, the user rights and the registered reports live outside the test object and
    // the fixture's TearDown does not touch them, so they are reset here for the tests that
    // follow.
    juxSetUserLoggedIn(0);
    g_theApp().SetUserRights(UserRights());
    for (const char16_t* name :
         {u"PrintAcquiredCustomersReport", u"PrintInactiveCustomersReport", u"PrintDueCustomersReport"}) {
        juxRegisterReport(name, {});
    }
}

// Runs every TEST_P above once for each back-end; SetUp opens the one named by the parameter, and
// the name function puts it in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, CustomerListReportsTest, JUX_CUSTOMER_REPORTS_BACKENDS,
                         CustomerReportsBackendName);

} // namespace
