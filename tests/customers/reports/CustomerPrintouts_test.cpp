// The customer printouts on the record-file database and an SQLite file, the
// clock at 2024-03-05, the customer picked in the real customer search: the history's six sections,
// line amounts by the stored invoices' rule, totals and balance; the purchases' range, order, left-out
// lines, line totals and header; a cancelled pick shows nothing. The customer list printed through the
// file printer and read back: the empty table's box, the entries under the heading, further pages.
#include "customers/reports/CustomerPrintouts.h"

#include "core/juxRegisteredServices.h"
#include "core/UserRights.h"
#include "core/juxRightsGate.h"
#include "customers/accounts/Shared_NonDetailedAccountSales.h"
#include "customers/juxCustomerRegistration.h"
#include "customers/juxCustomerServices.h"
#include "customers/reports/App_CustomerSummaryReport.h"
#include "customers/reports/Shared_CustomerBillingReport.h"
#include "shell/menus/CommonMenusManager.h"
#include "ui/grids/dialogs/juxGetDateRangeDialog.h"
#include "output/reports/juxScreenReportDialog.h"
#include "platform/print/PdfReadBack.h"
#include "tests/customers/reports/CustomerReportsFixture.h"
#include "ui/grids/search/Shared_SearchDialog.h"
#include "ui/grids/search/Shared_SearchPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class CustomerPrintoutsTest : public CustomerReportsTest {
  protected:
    void SetUp() override {
        CustomerReportsTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        juxInstallCustomerServices();
        AddCustomer(20240101, u"101", u"Able");
        AddCustomer(20240101, u"102", u"Baker");
    }
    void TearDown() override {
        juxSetCustomerInfoLoader({});
        juxSetCustomerBalanceUpdater({});
        CustomerReportsTest::TearDown();
    }

    // In the open customer search: the customer of that name found and double-clicked, or the search
    // cancelled (nullptr).
    void Pick(const char16_t* name) {
        P().Then([this, name] {
            auto* search = FindOpenDialog<Shared_SearchDialog>(P());
            ASSERT_NE(search, nullptr);
            if (name == nullptr) {
                LeaveDialog(P(), *search, DialogExit::Cancel);
                return;
            }
            Shared_SearchPanel& panel = search->GetSearchPanel();
            ASSERT_EQ(panel.GetFilterByList().SelectByText(u"Customer Name"), 1);
            ASSERT_EQ(panel.GetOperatorList().SelectByText(u"="), 1);
            panel.GetValueField().SetText(juxString(name));
            ClickControl(P(), *search, panel.GetFindButton());
            P().Then([this, search] {
                const std::vector<juxRect>& rows = search->GetGrid().GetRowRects();
                ASSERT_FALSE(rows.empty());
                P().DoubleClick(search->GetHandle(), rows[0].x + rows[0].width / 2,
                                rows[0].y + rows[0].height / 2);
            });
        });
    }

    // The history of the customer picked by name as "left|right" lines; empty when none was shown.
    Strings History(const char16_t* name, bool* shown = nullptr) {
        Strings lines;
        bool opened = false;
        TestFrame frame;
        P().Then([&] { PrintCustomerHistoryReport(&frame); });
        Pick(name);
        P().Then([&] {
            auto* report = FindOpenDialog<juxScreenReportDialog>(P());
            if (report != nullptr) {
                opened = true;
                juxDbCache& cache = report->GetReport().GetLines();
                const uint32_t id = report->GetReport().GetRecordsetId();
                for (int more = cache.RecordsetMoveFirst(id); more == 1; more = cache.RecordsetMoveNext(id)) {
                    juxString left;
                    juxString right;
                    cache.RecordsetGetFieldValue(id, u"lefttext", left);
                    cache.RecordsetGetFieldValue(id, u"righttext", right);
                    lines.push_back(left.Trim().ToUtf8() + "|" + right.Trim().ToUtf8());
                }
                report->Close();
            }
        });
        P().Then([&] { P().RequestClose(frame.GetHandle()); });
        EXPECT_EQ(frame.Run(), 1);
        if (shown != nullptr) {
            *shown = opened;
        }
        return lines;
    }

    void Line(const char16_t* table, int date, const char16_t* customer, const char16_t* description,
              const char16_t* quantity, const char16_t* price, std::vector<CustomerColumnValue> more = {}) {
        std::vector<CustomerColumnValue> values = {{u"sdate", juxString::FromInt(date)},
                                                   {u"identitycustomerno", customer},
                                                   {u"itemdescription", description},
                                                   {u"quantity", quantity},
                                                   {u"unitprice", price},
                                                   {u"isActive", u"Y"}};
        values.insert(values.end(), more.begin(), more.end());
        AddOn(date, table, values);
    }
    void Amount(const char16_t* table, int date, const char16_t* customer, const char16_t* amount,
                const char16_t* active = u"Y") {
        std::vector<CustomerColumnValue> values = {{u"sdate", juxString::FromInt(date)},
                                                   {u"identitycustomerno", customer},
                                                   {u"amount", amount},
                                                   {u"isActive", active}};
        if (juxString(table) == u"customer_other_charges") {
            values.emplace_back(u"itemdescription", u"Wash");
        }
        AddOn(date, table, values);
    }
};

// The lines between a section's heading and its total, and the total line.
Strings Section(const Strings& lines, const std::string& heading) {
    Strings rows;
    auto it = std::find(lines.begin(), lines.end(), heading + "|");
    if (it == lines.end()) {
        return {"no " + heading};
    }
    for (it += 2; it != lines.end() && *it != "|SEPARATOR"; ++it) {
        rows.push_back(*it);
    }
    if (it != lines.end() && it + 1 != lines.end()) {
        rows.push_back(*(it + 1));
    }
    return rows;
}

TEST_P(CustomerPrintoutsTest, TheHistoryListsEverySectionWithItsTotalAndTheBalance) {
    Line(u"invoice_detail", 20240301, u"101", u"Tires", u"2", u"10.00",
         {{u"discountamount", u"1.00"}, {u"taxrate", u"8"}});
    Line(u"invoice_detail", 20240302, u"101", u"Wiper", u"1", u"10.00", {{u"optionsprice", u"2.00"}});
    Line(u"invoice_detail", 20240302, u"101", u"Voided", u"1", u"50.00", {{u"itemStatus", u"V"}});
    Line(u"invoice_detail", 20240302, u"101", u"Returned", u"1", u"20.00", {{u"itemStatus", u"R"}});
    Line(u"invoice_detail", 20240302, u"101", u"Deleted", u"1", u"20.00", {{u"isActive", u"N"}});
    Line(u"invoice_detail", 20240302, u"102", u"Other's", u"1", u"30.00");
    Line(u"returns", 20240303, u"101", u"Returned", u"1", u"20.00");
    Amount(u"customer_other_charges", 20240303, u"101", u"67.48");
    Amount(u"latefees", 20240304, u"101", u"5.00");
    Amount(u"refunds", 20240304, u"101", u"10.00");
    Amount(u"payments", 20240304, u"101", u"60.00");
    Amount(u"payments", 20240304, u"101", u"99.00", u"N");
    Amount(u"credits", 20240305, u"101", u"5.00");

    const Strings lines = History(u"Able");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(Strings(lines.begin(), lines.begin() + 3),
              (Strings{"CUSTOMER HISTORY|Customer#:   101", "SEPARATOR|SEPARATOR", "|"}));
    EXPECT_EQ(Section(lines, "CUSTOMER PURCHASES"),
              (Strings{"03/01/2024          Tires|20.52", "03/02/2024          Wiper|12.00",
                       "03/03/2024          Wash|67.48", "|PURCHASES TOTAL:   100.00"}));
    EXPECT_EQ(Section(lines, "CUSTOMER RETURNS"),
              (Strings{"03/03/2024          Returned|20.00", "|RETURNS TOTAL:   20.00"}));
    EXPECT_EQ(Section(lines, "CUSTOMER PAYMENTS"), (Strings{"03/04/2024|60.00", "|PAYMENTS TOTAL:   60.00"}));
    EXPECT_EQ(Section(lines, "CUSTOMER REFUNDS"),
              (Strings{"03/04/2024          Refund Amount|10.00", "|REFUNDS TOTAL:    10.00"}));
    EXPECT_EQ(Section(lines, "CUSTOMER CREDITS"),
              (Strings{"03/05/2024          Credit Amount|5.00", "|CREDITS TOTAL:   5.00"}));
    EXPECT_EQ(Section(lines, "LATE FEES"),
              (Strings{"03/04/2024          Late Fees Charge|5.00", "|LATE FEES TOTAL:   5.00"}));
    EXPECT_EQ(Strings(lines.end() - 3, lines.end()),
              (Strings{"|", "|CUSTOMER BALANCE:          30.00", "|"}));
}

TEST_P(CustomerPrintoutsTest, AHistoryWithoutRowsAndACancelledPick) {
    const Strings lines = History(u"Baker");
    for (const char* heading : {"CUSTOMER RETURNS", "CUSTOMER PAYMENTS", "CUSTOMER REFUNDS",
                                "CUSTOMER CREDITS", "LATE FEES", "CUSTOMER PURCHASES"}) {
        const Strings section = Section(lines, heading);
        ASSERT_EQ(section.size(), 1u) << heading;
        EXPECT_NE(section[0].find("TOTAL:"), std::string::npos) << section[0];
        EXPECT_EQ(section[0].substr(section[0].size() - 5), " 0.00") << section[0];
    }
    EXPECT_EQ(lines.size(), 3u + 6u * 5u + 3u);
    EXPECT_EQ(lines[lines.size() - 2], "|CUSTOMER BALANCE:          0.00");

    bool shown = true;
    EXPECT_TRUE(History(nullptr, &shown).empty());
    EXPECT_FALSE(shown);
}

TEST_P(CustomerPrintoutsTest, ThePurchasesOfTheRangeWithTheirLineTotals) {
    Line(u"invoice_detail", 20240305, u"101", u"Last day", u"1", u"5.00", {{u"scancode", u"S3"}});
    Line(u"invoice_detail", 20240301, u"101", u"First day", u"2", u"10.00",
         {{u"scancode", u"S1"}, {u"discountamount", u"1.00"}, {u"taxrate", u"8"}, {u"taxamount", u"1.52"}});
    Line(u"invoice_detail", 20240303, u"101", u"Voided", u"1", u"9.00", {{u"itemStatus", u"V"}});
    Line(u"invoice_detail", 20240303, u"101", u"Returned", u"1", u"9.00", {{u"itemStatus", u"R"}});
    Line(u"invoice_detail", 20240229, u"101", u"Before", u"1", u"9.00");
    Line(u"invoice_detail", 20240306, u"101", u"After", u"1", u"9.00");
    Line(u"invoice_detail", 20240302, u"102", u"Other's", u"1", u"9.00");

    const CustomerPreview preview = RunPreview(
        [](juxComponent* parent) { PrintCustomerPurchasesReport(parent, u"20240301", u"20240305"); },
        [this] { Pick(u"Able"); });
    ASSERT_TRUE(preview.opened);
    EXPECT_EQ(preview.headers,
              (Strings{"|Customer Purchases", "|",
                       "Customer No: 101-Able|Customer purchases between 03/01/2024 to 03/05/2024"}));
    ASSERT_EQ(preview.records.size(), 2u);
    for (const char* word : {"First day", "S1", "20.52"}) {
        EXPECT_NE(preview.records[0].find(word), std::string::npos) << preview.records[0];
    }
    for (const char* word : {"Last day", "S3", "5.00"}) {
        EXPECT_NE(preview.records[1].find(word), std::string::npos) << preview.records[1];
    }

    const CustomerPreview cancelled = RunPreview(
        [](juxComponent* parent) { PrintCustomerPurchasesReport(parent, u"20240301", u"20240305"); },
        [this] { Pick(nullptr); });
    EXPECT_FALSE(cancelled.opened);
}

// With the module's registration run, the menus' report commands and the screens' names reach the
// printouts and screens, each after the ViewReports right is checked.
TEST_P(CustomerPrintoutsTest, TheMenusAndTheScreenNamesOpenThePrintoutsAndScreens) {
    Line(u"invoice_detail", 20240305, u"101", u"Tires", u"1", u"10.00");
    juxRegisterCustomerEntries();
    UserRights rights;
    rights.ViewReports = 1;
    g_theApp().SetUserRights(rights);
    juxSetUserLoggedIn(1);

    const auto command = [this](int number, const std::function<void()>& answer) {
        bool reachedScreenReport = false;
        bool reachedPreview = false;
        TestFrame frame;
        P().Then([&] { EXPECT_EQ(CommonMenusManager().HandleCommand(&frame, number), 1); });
        if (answer) {
            answer();
        }
        P().Then([&] {
            if (auto* report = FindOpenDialog<juxScreenReportDialog>(P())) {
                reachedScreenReport = true;
                report->Close();
            } else if (auto* viewer = FindOpenDialog<juxMasterDetailReportDialog>(P())) {
                reachedPreview = viewer->GetReport().GetRowCount() == 1;
                viewer->Close();
            } else if (auto* open = FindOpenDialog<juxDialog>(P())) {
                open->Close();
            }
        });
        P().Then([&] { P().RequestClose(frame.GetHandle()); });
        EXPECT_EQ(frame.Run(), 1);
        return std::make_pair(reachedScreenReport, reachedPreview);
    };
    EXPECT_EQ(command(2009, [this] { Pick(u"Able"); }), std::make_pair(true, false)) << "the history";
    EXPECT_EQ(command(2008,
                      [this] {
                          P().Then([this] {
                              auto* range = FindOpenDialog<juxGetDateRangeDialog>(P());
                              ASSERT_NE(range, nullptr) << "the range is asked";
                              LeaveDialog(P(), *range, DialogExit::Ok);
                          });
                          Pick(u"Able");
                      }),
              std::make_pair(false, true))
        << "the purchases of the range";
    EXPECT_EQ(command(2010, {}), std::make_pair(false, false));
    EXPECT_EQ(Printed().size(), 1u) << "the customer list";

    bool billing = false;
    command(2216, [&] {
        P().Then([&] { billing = FindOpenDialog<Shared_CustomerBillingReport>(P()) != nullptr; });
    });
    EXPECT_TRUE(billing) << "the billing report";

    for (const char16_t* name : {u"Shared_NonDetailedAccountSales", u"App_CustomerSummaryReport"}) {
        bool opened = false;
        TestFrame frame;
        P().Then([&] { juxOpenScreen(name, &frame, juxScreenArguments()); });
        P().Then([&] {
            juxDialog* open = FindOpenDialog<Shared_NonDetailedAccountSales>(P());
            if (open == nullptr) {
                open = FindOpenDialog<App_CustomerSummaryReport>(P());
            }
            opened = open != nullptr;
            if (open != nullptr) {
                open->Close();
            }
        });
        P().Then([&] { P().RequestClose(frame.GetHandle()); });
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_TRUE(opened) << juxString(name).ToUtf8();
    }
    EXPECT_TRUE(m_scope->boxes.empty()) << m_scope->BoxLines().front();

    juxSetUserLoggedIn(0);
    g_theApp().SetUserRights(UserRights());
    for (const char16_t* name :
         {u"PrintCustomerListReport", u"PrintCustomerHistoryReport", u"PrintCustomerPurchasesReport"}) {
        juxRegisterReport(name, {});
    }
    for (const char16_t* name :
         {u"Shared_NonDetailedAccountSales", u"App_CustomerSummaryReport", u"Shared_CustomerBillingReport"}) {
        juxRegisterScreen(name, {});
    }
}

// The customer list printed and read back: the words of each page.
class CustomerListTest : public CustomerReportsTest {
  protected:
    void Customer(const std::string& number, const std::string& name, const char16_t* active = u"Y") {
        const juxString n = Utf8ToWide(number);
        AddCustomer(20240101, n, Utf8ToWide(name),
                    {{u"customeraddress", u"1 Elm " + n},
                     {u"customercity", u"Austin"},
                     {u"customerstate", u"TX"},
                     {u"customerzipcode", u"78701"},
                     {u"customertelephone", u"555-" + n},
                     {u"email", n + u"@mail.test"},
                     {u"isActive", active}});
    }
    // The lines of each page of the document this run printed, each line's words left to right; no
    // pages when nothing was printed.
    std::vector<Strings> PrintedPages() {
        const size_t before = Printed().size();
        TestFrame frame;
        P().Then([&] {
            PrintCustomerListReport(&frame);
            P().RequestClose(frame.GetHandle());
        });
        EXPECT_EQ(frame.Run(), 1);
        std::vector<Strings> pages;
        const std::vector<std::string> files = Printed();
        if (files.size() == before) {
            return pages;
        }
        EXPECT_EQ(files.size(), before + 1);
        std::vector<PdfWord> words = ReadPdf(OutputFolder() + "/" + files.back()).words;
        std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
            return a.page != b.page ? a.page < b.page
                                    : (a.yMin < b.yMin - 2 || (a.yMin <= b.yMin + 2 && a.xMin < b.xMin));
        });
        double lineTop = -100;
        for (const PdfWord& word : words) {
            if (static_cast<int>(pages.size()) < word.page) {
                pages.resize(static_cast<size_t>(word.page));
                lineTop = -100;
            }
            Strings& lines = pages[static_cast<size_t>(word.page - 1)];
            if (lines.empty() || word.yMin > lineTop + 2) {
                lines.push_back(word.text);
                lineTop = word.yMin;
            } else {
                lines.back() += " " + word.text;
            }
        }
        return pages;
    }
};

TEST_P(CustomerListTest, AnEmptyTableShowsTheBoxAndPrintsNothing) {
    EXPECT_TRUE(PrintedPages().empty());
    EXPECT_EQ(m_scope->BoxLines(),
              (Strings{"No customers found: There are no customers currently in the system"}));
    EXPECT_EQ(dialogShown, 0);
}

TEST_P(CustomerListTest, EachActiveCustomerPrintsAsTwoLinesUnderTheHeading) {
    Customer("101", "Able");
    Customer("102", "Baker", u"N");
    Customer("103", "Cole");
    const std::vector<Strings> pages = PrintedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0],
              (Strings{"CUSTOMER LIST", "Prairie Fuel", "12 Main Street", "Amarillo, TX 79101",
                       "Able Telephone: 555-101", "1 Elm 101, Austin, TX 78701 Email: 101@mail.test",
                       "Cole Telephone: 555-103", "1 Elm 103, Austin, TX 78701 Email: 103@mail.test"}));
    EXPECT_TRUE(m_scope->BoxLines().empty());

    cancel = true;
    EXPECT_TRUE(PrintedPages().empty()) << "a cancelled print dialog prints nothing";
}

TEST_P(CustomerListTest, ALongListContinuesOnTheNextPagesWithoutTheHeading) {
    for (int i = 0; i < 60; ++i) {
        Customer(std::to_string(200 + i), "Name" + std::to_string(200 + i));
    }
    const std::vector<Strings> pages = PrintedPages();
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages[0].front(), "CUSTOMER LIST");
    // Every page holds whole lines, the customers in order; a page may end between a customer's lines.
    Strings entries;
    for (size_t page = 0; page < pages.size(); ++page) {
        if (page > 0) {
            EXPECT_NE(pages[page].front(), "CUSTOMER LIST") << "the heading is printed once";
        }
        for (const std::string& line : pages[page]) {
            if (line.rfind("Name", 0) == 0) {
                entries.push_back(line);
            }
        }
    }
    ASSERT_EQ(entries.size(), 60u);
    EXPECT_EQ(entries.front(), "Name200 Telephone: 555-200");
    EXPECT_EQ(entries.back(), "Name259 Telephone: 555-259");
    EXPECT_TRUE(pages[1].front().rfind("Name", 0) == 0 || pages[1].front().rfind("1 Elm", 0) == 0)
        << "the next page continues at its top: " << pages[1].front();
}

INSTANTIATE_TEST_SUITE_P(Backends, CustomerListTest, JUX_CUSTOMER_REPORTS_BACKENDS,
                         CustomerReportsBackendName);

INSTANTIATE_TEST_SUITE_P(Backends, CustomerPrintoutsTest, JUX_CUSTOMER_REPORTS_BACKENDS,
                         CustomerReportsBackendName);

} // namespace
