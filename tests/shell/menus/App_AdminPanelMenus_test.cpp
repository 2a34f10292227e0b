// The administration panel's popups chosen as the user chooses them: the entries of the Language Setup,
// Employees, Utility Tools and Products and Services popups with the screens they reach (and the
// dispatcher's right where they go through it), the language file entries, the calendar and the
// calculator; and the Reports menu over every entry: its questions in order, the report or screen
// reached with its arguments, the three entries behind ViewReports, and a cancel at each question.
#include "shell/menus/App_AdminPanel.h"

#include "support/juxTestShares.h"
#include "tests/shell/menus/AdminPanelFixture.h"

#include <algorithm>
#include <filesystem>

namespace {

using U = UserRights;

// Turns a UTF-16 caption into UTF-8, because the traces are built as std::string and the names in
// reached are compared as std::string.
std::string Name(const char16_t* text) {
    return juxString(text).ToUtf8();
}

// One row presses tile, chooses entry in its popup and expects the screen reaches. The fields from
// selectMode on are the arguments that screen must receive. The rows fill the struct by position,
// so a field inserted in the middle shifts the values of every longer row.
struct EntryCase {
    const char16_t* tile;
    const char16_t* entry;
    const char16_t* reaches;
    // Null means the screen must open even for a user who holds no right at all.
    int UserRights::*right = nullptr; // the dispatcher's right for it
    // The defaults from here on are what a screen must receive when its entry passes nothing
    // special, so a row spells out only what differs. Employees / Setup, for instance, expects 0
    // here instead of -1.
    int selectMode = -1;
    int servicesFlag = 0;
    const char16_t* title = u"";
    const char16_t* typeText = u"";
};

// Walks the table twice, once with every right and once with none, so each row shows both that its
// screen opens and whether a right guards it.
TEST_F(AdminPanelTest, TheSmallPopupsEntriesReachTheirScreensOverThePanel) {
    const std::string settings = m_folder.File("juxGas/juxGas.ini");
    // Rows that reach the same screen are told apart by their arguments alone: Products Setup and
    // Services Setup both open Shared_InventorySetup, with servicesFlag 0 and 1, and the three
    // Shared_Categories rows differ in title and typeText. Of those three only Item Categories
    // names a right.
    const std::vector<EntryCase> cases = {
        {u"Language Setup", u"Language Settings", u"Shared_LanguageTableDialog"},
        {u"Employees", u"Setup", u"Shared_EmployeeSetup", &U::SetupEmployees, 0},
        {u"Employees", u"Schedule", u"Shared_EmployeeSchedule", &U::SetupEmployeesSchedule},
        {u"Employees", u"Vacation and Sick Days", u"Shared_EmployeeAbsenceHistory"},
        {u"Employees", u"Planned Vacation or Unpaid Leave", u"Shared_EmployeePlannedLeaveTime"},
        {u"Employees", u"Vacation Report", u"Shared_VacationReportDialog"},
        {u"Employees", u"Payroll Setup", u"Shared_PayrollSetup"},
        {u"Employees", u"Payroll Entries", u"Shared_PayrollEntries"},
        {u"Employees", u"Payroll Reports", u"Shared_PayrollReports"},
        {u"Utility Tools", u"Bank Accounts", u"Shared_BankAccountsList"},
        {u"Utility Tools", u"Bank Account Activity", u"Shared_BankTransactions"},
        {u"Utility Tools", u"Loan Payment Calculator", u"Shared_LoanCalculator"},
        {u"Utility Tools", u"Database Connection", u"Shared_ConnectionDialog"},
        {u"Products and Services", u"Products Setup", u"Shared_InventorySetup", &U::SetupProducts, 0, 0},
        {u"Products and Services", u"Services Setup", u"Shared_InventorySetup", &U::SetupProducts, 0, 1},
        {u"Products and Services", u"Product Options Setup", u"Shared_OptionSetup", &U::SetupProducts},
        {u"Products and Services", u"Departments", u"Shared_DepartmentSetup", &U::SetupCategories, 0},
        {u"Products and Services", u"Item Categories", u"Shared_Categories", &U::SetupCategories, -1, 0,
         u"Categories", u"STOCK"},
        {u"Products and Services", u"Bank Transaction Categories", u"Shared_Categories", nullptr, -1, 0,
         u"Bank Transaction Categories Setup", u"BANK"},
        {u"Products and Services", u"Payout Categories", u"Shared_Categories", nullptr, -1, 0,
         u"Payout Categories Setup", u"PAIDOUT"},
    };
    // With every right all rows must open. With none, the rows that name a right must be refused
    // while the others still open: Employees / Schedule is refused in the second pass, Employees /
    // Payroll Setup opens in both.
    for (bool allRights : {true, false}) {
        LogIn(allRights ? AllBut(nullptr) : UserRights());
        for (const EntryCase& c : cases) {
            SCOPED_TRACE(Name(c.tile) + " / " + Name(c.entry) + (allRights ? ", every right" : ", no right"));
            Press(c.tile, {c.entry});
            // The first argument is true only for a row with a right in the pass without rights,
            // which is where a refusal is expected instead of the screen.
            const std::optional<juxScreenArguments> a =
                ExpectScreenOverThePanel(!allRights && c.right != nullptr, c.reaches);
            // A refused row yields no arguments, so there is nothing to compare.
            if (a) {
                EXPECT_EQ(a->selectMode, c.selectMode);
                EXPECT_EQ(a->servicesFlag, c.servicesFlag);
                EXPECT_EQ(a->title, juxString(c.title));
                EXPECT_EQ(a->typeText, juxString(c.typeText));
                // Only the connection dialog may receive the settings path and the database name.
                // Every other screen must get both empty, which catches an entry that fills in
                // arguments not meant for it.
                const bool connection = juxString(c.reaches) == juxString(u"Shared_ConnectionDialog");
                EXPECT_EQ(a->settingsPath.ToUtf8(), connection ? settings : std::string());
                EXPECT_EQ(a->databaseName.ToUtf8(), connection ? "juxgas" : "");
                EXPECT_FALSE(a->hideByInvoiceButton);
            }
        }
    }
}

// A panel that counts its paints.
struct CountingPanel : App_AdminPanel {
    // Counts the call and then paints as the real panel does, so the panel under test behaves the
    // same apart from the counter.
    void Paint(juxDrawable* surface, juxRect rect) override {
        ++paints;
        App_AdminPanel::Paint(surface, rect);
    }
    int paints = 0;
};

// Reads the paint count when the screen is reached and again afterwards; a rise between the two
// readings is the repaint.
TEST_F(AdminPanelTest, LanguageSettingsOpensTheDictionaryWithoutARightAndRepaintsThePanelAfterwards) {
    LogIn(UserRights());
    auto counting = std::make_unique<CountingPanel>();
    // The reference is taken before the pointer is moved into panel below. It stays valid as long
    // as panel keeps this object, so panel must not be replaced again in this test.
    CountingPanel& counted = *counting;
    panel = std::move(counting);
    // No real count is -1. If the later reading never happens, paintsAfter stays -1 and cannot
    // exceed a recorded count, so the comparison at the end fails.
    int paintsWhenOpened = -1;
    // The callback holds references to locals of this test, so it may only run while the test body
    // does.
    onScreen = [&](const ReachedEntry&) { paintsWhenOpened = counted.paints; };
    int paintsAfter = -1;
    // The two empty lists stand for no questions and no replies; the callback after them takes the
    // second reading.
    Press(u"Language Setup", {u"Language Settings"}, {}, {}, [&] { paintsAfter = counted.paints; });
    // Has to stop the test on a mismatch, because the next line indexes the first element.
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0].name, "Shared_LanguageTableDialog");
    EXPECT_TRUE(Boxes().empty()) << "no rights test";
    // Strictly greater: equal counts would mean that nothing was painted between the two readings.
    EXPECT_GT(paintsAfter, paintsWhenOpened) << "repainted after the dialog closed";
}

// Exports once, then uses that file as the source for the import rounds, so the second half
// depends on the first having worked.
TEST_F(AdminPanelTest, TheLanguageFileIsExportedIntoANewFolderAndImportedOnlyFromAJlgFile) {
    LogIn(UserRights());
    const std::string folder = m_folder.File("juxLanguageFiles");
    // The folder must be absent beforehand, or finding the file later would not show that the
    // export creates the folder itself.
    ASSERT_FALSE(std::filesystem::exists(folder));
    Press(u"Language Setup", {u"Export Language File"});
    const std::string exported = folder + "/languagefile.jlg";
    // Ends the test if the file is missing, since the copy below would throw without its source.
    ASSERT_TRUE(std::filesystem::is_regular_file(exported));
    EXPECT_EQ(m_scope->BoxLines(),
              std::vector<std::string>{"Language file exported successfully.: " + exported});
    // The success box must go, or the cancelled round below, which expects no box, would still
    // find it.
    Boxes().clear();

    // The same contents under an extension in capitals: the import has to accept .JLG as well as
    // .jlg.
    const std::string capitals = m_folder.File("X.JLG");
    std::filesystem::copy_file(exported, capitals);
    const std::string text = m_folder.Write("x.txt", std::string(2600, '\0'));
    // An empty chosen stands for a file dialog the user cancelled; imported says whether the
    // German text must come back from the file.
    struct Case {
        const char* name;
        std::optional<std::string> chosen;
        bool imported;
    };
    for (const Case& c : std::vector<Case>{
             {"cancelled", std::nullopt, false}, {"X.JLG", capitals, true}, {"x.txt", text, false}}) {
        SCOPED_TRACE(c.name);
        // Overwrites the German text in each round. The exported file still holds "Speichern", so
        // that word returns only through an import. Without the reset, the x.txt round would find
        // the "Speichern" left by the X.JLG round and look like an import.
        SetGerman(u"changed");
        // Sets the file dialog's answer, so it has to come before the press that opens the dialog.
        chosen = c.chosen;
        // Drops the earlier round's request, so that the count of one below belongs to this press.
        requests.clear();
        Press(u"Language Setup", {u"Import Language File"});
        ASSERT_EQ(requests.size(), 1u) << "no rights test before the dialog";
        EXPECT_EQ(requests[0].ownerWindow, m_frameHandle) << "owned by the panel's window";
        EXPECT_EQ(requests[0].initialFolder, m_folder.Path() + "/temp/");
        EXPECT_EQ(German(), c.imported ? "Speichern" : "changed");
        // An empty optional never equals a string, so the cancelled round takes the other branch
        // and must show no box, just like the successful import.
        if (c.chosen == text) {
            ExpectTheExtensionRefusal();
        } else {
            EXPECT_TRUE(Boxes().empty());
        }
        Boxes().clear();
    }
}

// Leaves the calendar in each of the three ways and expects the same outcome: no entry reached and
// no message box. The user holds no right, so neither tool may depend on one.
TEST_F(AdminPanelTest, TheCalendarReturnsToThePanelWhateverTheUserDoesAndTheCalculatorStarts) {
    LogIn(UserRights());
    for (DialogExit exit : {DialogExit::Ok, DialogExit::Cancel, DialogExit::CloseBox}) {
        SCOPED_TRACE(static_cast<int>(exit));
        // The callback runs while the calendar is open and has to leave it by the exit under test.
        Press(u"Utility Tools", {u"Calendar"}, {}, {}, [&] {
            auto* calendar = FindOpenDialog<juxCalendarDialog>(P());
            // A failed ASSERT inside the lambda returns from the lambda only; the expectations
            // after the press still run.
            ASSERT_NE(calendar, nullptr) << "the calendar is open";
            LeaveDialog(P(), *calendar, exit);
        });
        EXPECT_TRUE(reached.empty());
        EXPECT_TRUE(Boxes().empty());
    }
    // The press is handed over as a callback, so the helper decides when the calculator entry is
    // chosen.
    ExpectTheCalculatorStarts([this] { Press(u"Utility Tools", {u"Calculator"}); });
    EXPECT_TRUE(Boxes().empty());
}

// One entry of the Reports menu.
struct ReportCase {
    const char16_t* submenu; // null: the menu itself
    const char16_t* entry;
    // In the order the dialogs must appear. The list serves twice: it drives the replies during
    // the press, and it decides which arguments ExpectArguments wants filled.
    std::vector<Ask> asks;
    const char16_t* reaches;
    // Decides which half of the reached entry is checked: the report arguments, or the screen
    // arguments.
    bool report;              // a report, else a screen
    // Set in three rows, all under Sales Reports: the profit reports filtered by category, grouped
    // by employee and filtered by employee.
    bool viewReports = false; // behind the right
};

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<ReportCase>& ReportCases() {
    static const char16_t* const kCustomers = u"Customer Reports";
    static const char16_t* const kSales = u"Sales Reports";
    static const char16_t* const kProducts = u"Product Reports";
    static const char16_t* const kEmployees = u"Employee Reports";
    static const char16_t* const kInvoices = u"Invoice Reports";
    static const char16_t* const kMarketing = u"Email/Mail Marketing and Label Printing";
    // These two need not be static: the rows copy them while the table is being built.
    const std::vector<Ask> P = {Ask::Period};
    const std::vector<Ask> D = {Ask::Date};
    // Several rows reach the same report and differ only in what they ask.
    // PrintProfitByProductReport is reached with a period alone, with a stock category and a
    // period, and with an employee and a period. The order inside a row matters too: Product
    // History asks for the period before the item, whereas the reports for one employee that also
    // need a period ask for the employee first.
    static const std::vector<ReportCase> cases = {
        {nullptr, u"Fuel Recon By Grade Report", {}, u"App_MonthlyFuelReconReport", false},
        {nullptr, u"Multi-Grade Fuel Recon Report", {}, u"App_MultiGradeFuelReconReport", false},
        {nullptr, u"Fuel Dip Report", {}, u"App_FuelDipReport", false},
        {nullptr, u"Pump/Grade Average Price Report", {}, u"App_AveragePricePerPumpReport", false},
        {nullptr, u"Stick Reading Report", {}, u"App_StickReadingsReport", false},
        {nullptr, u"Item Sales Report", {Ask::PickList1}, u"ShowProductHistoryReport", true},
        {nullptr, u"Store Sales By Item and Category Report", {}, u"App_StoreSalesByItemReport", false},
        {nullptr, u"Store Sales By Department Report", {}, u"App_StoreSalesByDepartmentReport", false},
        {nullptr, u"Store Purchases Report", {}, u"App_StorePurchasesReport", false},
        {nullptr, u"Fuel Sales Report", {}, u"App_FuelSalesReport", false},
        {nullptr, u"Fuel Purchases Report", {}, u"App_FuelPurchasesReport", false},
        {nullptr, u"Fuel Taxes Report", {}, u"App_FuelTaxesReport", false},
        {nullptr, u"Summary Report", {}, u"App_SummaryReport", false},
        {nullptr, u"End-of-Day Summary", {}, u"Shared_EndOfDaySummaryReport", false},
        {nullptr, u"Cash Drawer Report", {}, u"Shared_CashierOutReportDialog", false},
        {nullptr, u"Sales Report w/Advanced Filters", {}, u"Shared_SalesReport", false},
        {nullptr, u"Due Customers Report", {}, u"Shared_CustomerBillingReport", false},
        {nullptr, u"Collected Taxes Report", {}, u"Shared_CollectedTaxesReport", false},
        {nullptr, u"Payables Report", P, u"PrintPayablesReport", true},
        {nullptr, u"Gift Certificate History", {}, u"PrintGiftCertificateUsageReport", true},
        {nullptr, u"Payment History", {}, u"Shared_PaymentHistory", false},
        {nullptr, u"Credit History", {}, u"Shared_CreditHistory", false},
        {nullptr, u"Refund History", {}, u"Shared_RefundHistory", false},
        {nullptr, u"Labor Report", P, u"PrintLaborReport", true},
        {kCustomers, u"All Customers", {}, u"PrintCustomerListReport", true},
        {kCustomers, u"Customer Activity Report", {}, u"PrintCustomerHistoryReport", true},
        {kCustomers, u"Acquired customers", P, u"PrintAcquiredCustomersReport", true},
        {kCustomers, u"Customers with no Activity", {}, u"PrintInactiveCustomersReport", true},
        {kCustomers, u"Customer Purchases", P, u"PrintCustomerPurchasesReport", true},
        {kSales, u"Sales Summary", P, u"PrintSalesSummaryReport", true},
        {kSales, u"Sales Report By Employee", P, u"PrintSalesSummaryByEmployeeReport", true},
        {kSales, u"Sales Report By Invoice", P, u"PrintSalesSummaryByInvoiceReport", true},
        {kSales, u"Profit Report Group By SKU", P, u"PrintProfitByProductReport", true},
        {kSales, u"Profit Report Group By Category", P, u"PrintProfitByCategoryReport", true},
        {kSales,
         u"Profit Report Group By Category and Employee",
         {Ask::Employee, Ask::Period},
         u"PrintProfitByCategoryReport",
         true},
        {kSales,
         u"Profit Report Filter By Category",
         {Ask::StockCategory, Ask::Period},
         u"PrintProfitByProductReport",
         true,
         true},
        {kSales, u"Profit Report Group By Employee", P, u"PrintProfitByEmployeeReport", true, true},
        {kSales,
         u"Profit Report Filter By Employee",
         {Ask::Employee, Ask::Period},
         u"PrintProfitByProductReport",
         true,
         true},
        {kSales, u"Product Popularity Report", P, u"PrintProductPopularityReport", true},
        {kSales, u"Product Cost By Vendor", {Ask::Product}, u"PrintProductCostByVendorReport", true},
        {kSales, u"Daily Sales Report", {}, u"Shared_DailySalesReports", false},
        {kSales, u"Monthly Sales Report", {}, u"Shared_MonthlySalesReports", false},
        {kSales, u"Gratuity Report", P, u"PrintGratuityReport", true},
        {kSales, u"Gratuity Report By Employee", {Ask::Employee, Ask::Period}, u"PrintGratuityReport", true},
        {kProducts, u"Price List", {}, u"PrintPriceList", true},
        {kProducts, u"Product Levels", {}, u"PrintCurrentInventoryReport", true},
        {kProducts, u"Product Levels By Category", {Ask::PickList2}, u"PrintCurrentInventoryReport", true},
        {kProducts, u"Product Levels By Product", {Ask::PickList3}, u"PrintCurrentInventoryReport", true},
        {kProducts, u"Product Levels By Amount", {}, u"PrintCurrentInventoryValueReport", true},
        {kProducts,
         u"Product Levels Below Minimum Levels By Category",
         {Ask::PickList2},
         u"PrintInventoryBelowMinimumReport",
         true},
        {kProducts, u"Product Levels Below Minimum Levels", {}, u"PrintInventoryBelowMinimumReport", true},
        {kProducts, u"Received Products Report", P, u"PrintReceivedInventoryReport", true},
        {kProducts, u"Returned Products Report", P, u"PrintReturnedInventoryReport", true},
        {kProducts, u"Product History", {Ask::Period, Ask::PickList1}, u"PrintProductHistoryReport", true},
        {kProducts, u"Print Barcode Labels", {}, u"PrintInventoryBarcodeLabels", true},
        {kEmployees, u"Detailed Commissions By Employee", D, u"PrintCommissionsReport", true},
        {kEmployees, u"Detailed Commissions By All Employees", D, u"PrintCommissionsAllEmployeesReport",
         true},
        {kEmployees, u"Summarized Commissions By All Employees", P, u"PrintCommissionsSummaryReport", true},
        {kEmployees, u"Job Count Detail By Employee", D, u"PrintJobCountByEmployeeReport", true},
        {kEmployees, u"Job Count Detail By All Employees", D, u"PrintJobCountAllEmployeesReport", true},
        {kEmployees, u"Revenue Summary By All Employees", P, u"PrintRevenueSummaryReport", true},
        {kEmployees, u"Job Count Summary By All Employees", P, u"PrintJobCountSummaryReport", true},
        {kInvoices, u"Unpaid Invoices", {}, u"ShowUnpaidInvoices", true},
        {kInvoices, u"Customer Unpaid Invoices", {}, u"PrintUnpaidInvoicesByCustomerReport", true},
        {kInvoices, u"Customer All Invoices", {}, u"PrintAllInvoicesByCustomerReport", true},
        {kInvoices, u"Voided Invoices", {}, u"PrintVoidedInvoicesReport", true},
        {kInvoices, u"Voided Invoices By Customer", {}, u"PrintVoidedInvoicesByCustomerReport", true},
        {kMarketing, u"Mail Merge", {}, u"Shared_CustomerMailMerge", false},
        {kMarketing, u"Email Campaign", {}, u"Shared_EmailCampaign", false},
        {kMarketing, u"Marketing Mailing Labels", {}, u"Shared_Marketing", false},
        {kMarketing, u"Label Maker", {}, u"Shared_LabelMaker", false},
        {kMarketing, u"Barcode Label Maker", {}, u"Shared_BarcodeLabelMaker", false},
    };
    return cases;
}

// The captions to choose in turn: {"Sales Reports", "Sales Summary"} for an entry in a submenu,
// just {"Labor Report"} for one in the menu itself.
std::vector<const char16_t*> PathOf(const ReportCase& c) {
    return c.submenu != nullptr ? std::vector<const char16_t*>{c.submenu, c.entry}
                                : std::vector<const char16_t*>{c.entry};
}

// True as soon as one of the kinds is among the row's questions; they need not all be. A row
// without questions gives false for any list.
bool Asks(const ReportCase& c, std::initializer_list<Ask> kinds) {
    for (Ask ask : c.asks) {
        if (std::find(kinds.begin(), kinds.end(), ask) != kinds.end()) {
            return true;
        }
    }
    return false;
}

// The arguments that reached the entry: each value a question gave in its field, the rest empty; the
// item sales over the whole history; the labels once for every item.
void ExpectArguments(const ReportCase& c, const ReachedEntry& entry) {
    // Checked first, because the flag of the row decides below which arguments are looked at.
    EXPECT_EQ(entry.report, c.report);
    if (!c.report) {
        // Tested for every screen in the table, although the message names the one where it
        // matters.
        EXPECT_FALSE(entry.screen.hideByInvoiceButton) << "the payment history keeps its By Invoice button";
        EXPECT_TRUE(entry.screen.title.IsEmpty() && entry.screen.typeText.IsEmpty());
        return;
    }
    const juxReportArguments& a = entry.arguments;
    // Both sides are wrapped in juxString because comparing the bare char16_t pointers would
    // compare addresses, not text.
    const bool labels = juxString(c.reaches) == juxString(u"PrintInventoryBarcodeLabels");
    // Item Sales Report asks for an item but no period, so its range is fixed. Product History
    // under Product Reports reaches a different report and does ask for the period.
    if (juxString(c.reaches) == juxString(u"ShowProductHistoryReport")) {
        EXPECT_EQ(a.start, juxString(u"19000101"));
        EXPECT_EQ(a.end, juxString(u"23001231"));
    } else if (Asks(c, {Ask::Period})) {
        // Eight characters, as in 19000101. The day itself is not pinned; the next line only
        // requires both ends to agree, since both questions are accepted as they open.
        EXPECT_EQ(a.start.GetLength(), 8) << a.start.ToUtf8();
        EXPECT_EQ(a.start, a.end) << "both calendars stood on today";
    } else {
        EXPECT_TRUE(a.start.IsEmpty() && a.end.IsEmpty());
    }
    // Checks both directions at once: a row that asks for a date must deliver eight characters,
    // and any other row must leave the field empty. The fields below follow the same pattern.
    EXPECT_EQ(a.date.GetLength(), Asks(c, {Ask::Date}) ? 8 : 0) << a.date.ToUtf8();
    EXPECT_EQ(a.employee, juxString(Asks(c, {Ask::Employee}) ? u"7" : u""));
    // Three different questions fill the item. PickList2 is not among them: its answer goes into
    // the category, checked next.
    EXPECT_EQ(a.item, juxString(Asks(c, {Ask::Product, Ask::PickList1, Ask::PickList3}) ? u"10" : u""));
    // Compares two truth values, so only the presence of a category is checked, not which one it
    // is.
    EXPECT_EQ(!a.category.IsEmpty(), Asks(c, {Ask::StockCategory, Ask::PickList2}));
    EXPECT_TRUE(a.sku.IsEmpty());
    EXPECT_EQ(a.allItems, labels);
    // Expected of every report, not only of the labels.
    EXPECT_EQ(a.labelCount, 1);
}

// The Reports menu's entries are walked a share of them per test (see juxTestShares.h).
constexpr size_t kReportCasesPerTest = 20;

// AdminPanelTest is already a test fixture, so only the parameter interface is added; the
// parameter is the number of the share to walk.
class AdminPanelReportsTest : public AdminPanelTest, public ::testing::WithParamInterface<size_t> {
  protected:
    // Returns a copy of the rows that belong to this test's share, so the shared table is never
    // changed.
    std::vector<ReportCase> Cases() const { return juxShare(ReportCases(), GetParam(), kReportCasesPerTest); }
};

// The table has 72 rows, so at 20 a test it needs four tests. Both calls must use the same row
// count and share size, or names and shares would no longer match.
INSTANTIATE_TEST_SUITE_P(Shares, AdminPanelReportsTest, juxShares(ReportCases().size(), kReportCasesPerTest),
                         juxShareNames(ReportCases().size(), kReportCasesPerTest));

// Every entry for a user without ViewReports (then the three behind it with the right): those three
// show the refusal on the main window before any question; every other entry runs its questions in
// order (each dialog checked to be the one asked) and reaches its report or screen over the panel.
TEST_P(AdminPanelReportsTest, EveryReportsEntryAsksItsQuestionsInOrderAndReachesItsReport) {
    // The first pass holds every right but ViewReports, which shows that no other right opens the
    // three guarded entries. The second holds ViewReports alone, which shows that it is enough.
    for (bool viewReports : {false, true}) {
        LogIn(viewReports ? Only(&U::ViewReports) : AllBut(&U::ViewReports));
        for (const ReportCase& c : Cases()) {
            // Unguarded rows were already walked in the first pass.
            if (viewReports && !c.viewReports) {
                continue;
            }
            SCOPED_TRACE(Name(c.entry) + (viewReports ? ", with ViewReports" : ", without ViewReports"));
            const bool refused = c.viewReports && !viewReports;
            // A refused entry is given no questions to answer, since the refusal must come before
            // the first of them.
            Press(u"Reports", PathOf(c), refused ? std::vector<Ask>() : c.asks);
            if (refused) {
                EXPECT_TRUE(reached.empty());
                // Guards the indexing below; a failure here ends the whole test, including the
                // rows still to come in this share.
                ASSERT_EQ(Boxes().size(), 1u);
                EXPECT_EQ(Boxes()[0].kind, juxMessageBoxKind::Error);
                EXPECT_EQ(Boxes()[0].text, juxString(u"You are not allowed access to reports"));
                EXPECT_EQ(Boxes()[0].title, juxString(u"Permission denied"));
                EXPECT_EQ(Boxes()[0].owner, m_frameHandle) << "on the main window";
            } else {
                EXPECT_TRUE(Boxes().empty());
                ASSERT_EQ(reached.size(), 1u);
                EXPECT_EQ(reached[0].name, Name(c.reaches));
                if (juxString(c.reaches) != juxString(u"PrintInventoryBarcodeLabels")) {
                    EXPECT_EQ(reached[0].parent, panel.get());
                } else {
                    EXPECT_EQ(reached[0].parent, nullptr) << "the labels print without a parent";
                }
                ExpectArguments(c, reached[0]);
            }
            // Both lists are emptied after each row, so that the counts of one and the empty
            // checks refer to a single press.
            reached.clear();
            Boxes().clear();
        }
    }
}

TEST_P(AdminPanelReportsTest, AReportsQuestionCancelledEndsTheEntryButTheCategoryOfTheProfitFilter) {
    // The right is needed here so that the three guarded entries get as far as their questions.
    LogIn(Only(&U::ViewReports));
    for (const ReportCase& c : Cases()) {
        // Runs once per question: a row that asks for an employee and a period is walked twice,
        // and a row without questions is skipped.
        for (size_t cancelled = 0; cancelled < c.asks.size(); ++cancelled) {
            SCOPED_TRACE(Name(c.entry) + ", question " + std::to_string(cancelled + 1) + " cancelled");
            // Accepts every question before the chosen one and cancels that one. For {Employee,
            // Period} this gives {Cancel} in the first round and {Accept, Cancel} in the second.
            std::vector<Reply> replies(cancelled, Reply::Accept);
            replies.push_back(Reply::Cancel);
            Press(u"Reports", PathOf(c), c.asks, replies);
            // Only Profit Report Filter By Category asks this. Cancelling it means no filter, so
            // the entry goes on to the period, which has no reply in the list and must still end
            // up filled. Cancelling the period of the same entry in the next round ends it like
            // any other.
            if (c.asks[cancelled] == Ask::StockCategory) {
                ASSERT_EQ(reached.size(), 1u);
                EXPECT_TRUE(reached[0].arguments.category.IsEmpty()) << "every category";
                EXPECT_EQ(reached[0].arguments.start.GetLength(), 8) << "the period was still asked";
            } else {
                // Holds for a later question too: answers already accepted must not lead to a
                // report.
                EXPECT_TRUE(reached.empty());
            }
            // A cancel is silent, both where it ends the entry and where the entry goes on.
            EXPECT_TRUE(Boxes().empty());
            reached.clear();
        }
    }
}

} // namespace
