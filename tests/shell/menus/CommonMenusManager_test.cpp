// The dispatcher over every command of its tables: which handler takes it, the right it tests, the
// questions it asks in order and the screen or report it reaches with what; a refusal's box; the ids it
// leaves alone; and the commands that act themselves (the web page, the calculator, the option flag,
// the language commands).
#include "shell/menus/CommonMenusManager.h"

#include "core/juxShellOpen.h"
#include "core/juxUtilities.h"
#include "support/juxTestShares.h"
#include "tests/support/CountingDatabase.h"
#include "tests/shell/menus/MenuCommandFixture.h"

#include <sys/stat.h>

#include <set>

namespace {

// The enumerators name the handler a row expects. Their order shows up in failure messages, which
// print the value as a number: "handler 6" is Inventory. Report also selects the refusal's wording
// further down.
enum class Handler {
    Report,
    DueCustomers,
    Setup,
    Banking,
    Utility,
    Import,
    Inventory,
    Payroll,
    Language,
    Tools
};

using HandlerCall = int (CommonMenusManager::*)(juxComponent*, int);

// Pairs each enumerator with the member function to call, so a test can walk all ten handlers in
// one loop. Every enumerator needs an entry: the handler test looks its own handler up here,
// starts from null and calls what it finds without a check.
const std::vector<std::pair<Handler, HandlerCall>>& Handlers() {
    static const std::vector<std::pair<Handler, HandlerCall>> handlers = {
        {Handler::Report, &CommonMenusManager::HandleReportCommand},
        {Handler::DueCustomers, &CommonMenusManager::HandleDueCustomersCommand},
        {Handler::Setup, &CommonMenusManager::HandleSetupCommand},
        {Handler::Banking, &CommonMenusManager::HandleBankingCommand},
        {Handler::Utility, &CommonMenusManager::HandleUtilityCommand},
        {Handler::Import, &CommonMenusManager::HandleImportCommand},
        {Handler::Inventory, &CommonMenusManager::HandleInventoryCommand},
        {Handler::Payroll, &CommonMenusManager::HandlePayrollCommand},
        {Handler::Language, &CommonMenusManager::HandleLanguageCommand},
        {Handler::Tools, &CommonMenusManager::HandleToolsCommand},
    };
    return handlers;
}

// The screen arguments a row expects; the other fields keep their defaults.
struct ScreenExpect {
    // The defaults describe a screen opened without special arguments, so a row lists a value just
    // where the command passes one. For example 2823 gives {0, 1}, a select mode of 0 with the
    // services flag set, and 2807 keeps -1 and 0 in order to reach the two texts.
    int selectMode = -1;
    int servicesFlag = 0;
    const char16_t* title = u"";
    const char16_t* typeText = u"";
};

// One row holds all that the tests expect of one command. It is an aggregate filled by position,
// so a new field belongs at the end with a default, as screen has; a field put in between would
// shift the values of every row.
struct CommandCase {
    int id;
    Handler handler;
    // A pointer to a data member rather than a value, so the same row can build two opposite
    // users: one who holds just this right, and one who holds every right but this one.
    int UserRights::*right;  // null: none tested
    const char16_t* reaches; // the screen or report reached; null: none
    // The order counts: the cancelling test uses the position in this list as the number of
    // questions accepted before the cancelled one.
    std::vector<Ask> asks;
    ScreenExpect screen = {};
};

using U = UserRights;
// Sets the select mode to 0 and leaves the rest at the defaults; shared by the setup rows that
// pass nothing else.
constexpr ScreenExpect kPicker{0};

// The table all the table-driven tests share. It is a local static, built at the first call,
// because the suite's instantiation asks for its size outside any test. Rows with a null name
// either act without opening an entry or do nothing that shows up as one; the tests still check
// that such a command is taken. A new command needs its row here, and a new name must also be in
// the dispatcher's lists, or the comparison of names fails.
const std::vector<CommandCase>& Cases() {
    static const std::vector<CommandCase> cases = {
        // Reports, marketing and labels.
        {2002, Handler::Report, &U::ViewReports, u"PrintAcquiredCustomersReport", {Ask::Period}},
        {2003, Handler::Report, &U::ViewReports, nullptr, {}},
        {2004, Handler::Report, &U::ViewReports, u"PrintInactiveCustomersReport", {}},
        {2005, Handler::Report, &U::ViewReports, u"Shared_PaymentHistory", {}},
        {2006, Handler::Report, &U::ViewReports, u"Shared_CreditHistory", {}},
        {2007, Handler::Report, &U::ViewReports, u"Shared_RefundHistory", {}},
        {2008, Handler::Report, &U::ViewReports, u"PrintCustomerPurchasesReport", {Ask::Period}},
        {2009, Handler::Report, &U::ViewReports, u"PrintCustomerHistoryReport", {}},
        {2010, Handler::Report, &U::ViewReports, u"PrintCustomerListReport", {}},
        {2201, Handler::Report, &U::ViewReports, u"PrintSalesSummaryReport", {Ask::Period}},
        {2202, Handler::Report, &U::ViewReports, u"Shared_DailySalesReports", {}},
        {2203, Handler::Report, &U::ViewReports, u"Shared_MonthlySalesReports", {}},
        {2204, Handler::Report, &U::ViewReports, nullptr, {}},
        {2206, Handler::Report, &U::ViewReports, u"PrintProductPopularityReport", {Ask::Period}},
        {2207, Handler::Report, &U::ViewReports, u"PrintProductCostByVendorReport", {Ask::Product}},
        {2208, Handler::Report, &U::ViewReports, u"PrintSalesSummaryByEmployeeReport", {Ask::Period}},
        {2209, Handler::Report, &U::ViewReports, u"PrintProfitByProductReport", {Ask::Period}},
        {2210, Handler::Report, &U::ViewReports, u"PrintProfitByCategoryReport", {Ask::Period}},
        {2211,
         Handler::Report,
         &U::ViewReports,
         u"PrintProfitByCategoryReport",
         {Ask::Employee, Ask::Period}},
        {2212,
         Handler::Report,
         &U::ViewReports,
         u"PrintProfitByProductReport",
         {Ask::StockCategory, Ask::Period}},
        {2213, Handler::Report, &U::ViewReports, u"PrintProfitByEmployeeReport", {Ask::Period}},
        {2214, Handler::Report, &U::ViewReports, u"PrintProfitByProductReport", {Ask::Employee, Ask::Period}},
        {2215, Handler::Report, &U::ViewReports, u"Shared_SalesReport", {}},
        {2216, Handler::Report, &U::ViewReports, u"Shared_CustomerBillingReport", {}},
        {2217, Handler::Report, &U::ViewReports, u"Shared_CollectedTaxesReport", {}},
        {2218, Handler::Report, &U::ViewReports, u"PrintSalesSummaryByInvoiceReport", {Ask::Period}},
        {2301, Handler::Report, &U::ViewReports, u"Shared_CustomerMailMerge", {}},
        {2302, Handler::Report, &U::ViewReports, u"Shared_Marketing", {}},
        {2303, Handler::Report, &U::ViewReports, u"Shared_EmailCampaign", {}},
        {2304, Handler::Report, &U::ViewReports, u"Shared_LabelMaker", {}},
        {2305, Handler::Report, &U::ViewReports, u"Shared_BarcodeLabelMaker", {}},
        {2401, Handler::Report, &U::ViewReports, u"PrintCurrentInventoryReport", {}},
        {2402, Handler::Report, &U::ViewReports, u"PrintCurrentInventoryReport", {Ask::PickList2}},
        {2403, Handler::Report, &U::ViewReports, u"PrintCurrentInventoryReport", {Ask::PickList3}},
        {2404, Handler::Report, &U::ViewReports, u"PrintReceivedInventoryReport", {Ask::Period}},
        {2405, Handler::Report, &U::ViewReports, u"PrintReturnedInventoryReport", {Ask::Period}},
        {2406, Handler::Report, &U::ViewReports, u"PrintProductHistoryReport", {Ask::Period, Ask::PickList1}},
        {2407, Handler::Report, nullptr, u"PrintInventoryBarcodeLabels", {}},
        {2408, Handler::Report, &U::ViewReports, u"PrintPriceList", {}},
        {2409, Handler::Report, &U::ViewReports, u"PrintCurrentInventoryValueReport", {}},
        {2410, Handler::Report, &U::ViewReports, u"PrintInventoryBelowMinimumReport", {}},
        {2411, Handler::Report, &U::ViewReports, u"PrintInventoryBelowMinimumReport", {Ask::PickList2}},
        {2501, Handler::Report, &U::ViewReports, u"PrintRevenueSummaryReport", {Ask::Period}},
        {2502, Handler::Report, &U::ViewReports, u"PrintJobCountSummaryReport", {Ask::Period}},
        {2503, Handler::Report, &U::ViewReports, u"PrintCommissionsAllEmployeesReport", {Ask::Date}},
        {2504, Handler::Report, &U::ViewReports, u"PrintCommissionsSummaryReport", {Ask::Period}},
        {2505, Handler::Report, &U::ViewReports, u"PrintCommissionsReport", {Ask::Date}},
        {2506, Handler::Report, &U::ViewReports, u"PrintJobCountByEmployeeReport", {Ask::Date}},
        {2507, Handler::Report, &U::ViewReports, u"PrintJobCountAllEmployeesReport", {Ask::Date}},
        {2601, Handler::Report, &U::ViewReports, u"ShowUnpaidInvoices", {}},
        {2602, Handler::Report, &U::ViewReports, u"PrintUnpaidInvoicesByCustomerReport", {}},
        {2603, Handler::Report, &U::ViewReports, u"PrintAllInvoicesByCustomerReport", {}},
        {2604, Handler::Report, &U::ViewReports, u"PrintVoidedInvoicesReport", {}},
        {2605, Handler::Report, &U::ViewReports, u"PrintVoidedInvoicesByCustomerReport", {}},
        {2701, Handler::Report, &U::ViewReports, u"Shared_LabelMaker", {}},
        {2703, Handler::Report, &U::ViewReports, u"PrintGiftCertificateUsageReport", {}},
        {2704, Handler::Report, &U::ViewReports, u"Shared_EndOfDaySummaryReport", {}},
        {2705, Handler::Report, &U::ViewReports, u"PrintPayablesReport", {Ask::Period}},
        {2706, Handler::Report, nullptr, u"Shared_CashierOutReportDialog", {}},
        // Setup.
        {2801, Handler::Setup, &U::SetupTaxcodes, u"Shared_TaxSetup", {}},
        {2802, Handler::Setup, &U::OtherSetups, u"Shared_CashDrawerSetup", {}},
        {2804, Handler::Setup, &U::SetupEmployees, u"Shared_EmployeeSetup", {}, kPicker},
        {2805, Handler::Setup, &U::SetupSuppliers, u"Shared_VendorSetup", {}, kPicker},
        {2806, Handler::Setup, &U::SetupCategories, u"Shared_DepartmentSetup", {}, kPicker},
        {2807,
         Handler::Setup,
         &U::SetupCategories,
         u"Shared_Categories",
         {},
         {-1, 0, u"Categories", u"STOCK"}},
        {2812, Handler::Setup, nullptr, u"Shared_ChangePassword", {}},
        {2813, Handler::Setup, &U::SetupEmployeesSchedule, u"Shared_EmployeeSchedule", {}},
        {2814, Handler::Setup, &U::OtherSetups, u"Shared_EmailSetup", {}},
        {2817, Handler::Setup, nullptr, nullptr, {}},
        {2818, Handler::Setup, nullptr, u"Shared_JobTitles", {}},
        {2819, Handler::Setup, &U::SetupCustomers, u"Shared_CustomerSetup", {}, kPicker},
        {2820, Handler::Setup, &U::SetupCustomers, u"Shared_CustomerConsentTermsSetup", {}},
        {2821, Handler::Setup, &U::OtherSetups, u"Shared_StatesSetup", {}, kPicker},
        {2822, Handler::Setup, &U::SetupProducts, u"Shared_InventorySetup", {}, {0, 0}},
        {2823, Handler::Setup, &U::SetupProducts, u"Shared_InventorySetup", {}, {0, 1}},
        {2824, Handler::Setup, &U::SetupProducts, u"Shared_OptionSetup", {}},
        {2825, Handler::Setup, &U::OtherSetups, u"Shared_MerchantSetupDialog", {}},
        {2827, Handler::Setup, &U::OtherSetups, u"Shared_SystemSetup", {}},
        {2828, Handler::Setup, &U::OtherSetups, u"Shared_CompanyProfileDialog", {}},
        // Banking, utilities, inventory and purchasing, payroll, language, tools, due customers, import.
        {2901, Handler::Banking, nullptr, u"Shared_BankAccountsList", {}},
        {2902, Handler::Banking, nullptr, u"Shared_BankTransactions", {}},
        {2903, Handler::Banking, nullptr, u"Shared_Paidouts", {}},
        {3004, Handler::Utility, nullptr, nullptr, {}},
        {3005, Handler::Utility, nullptr, nullptr, {}},
        {3006, Handler::Utility, nullptr, u"RebuildInvoiceTotals", {}},
        {3102, Handler::Inventory, nullptr, u"Shared_ReturnsInvoice", {}},
        {3103, Handler::Inventory, nullptr, u"Shared_PurchaseOrder", {}},
        {3104, Handler::Inventory, nullptr, u"Shared_ReceivedInventory", {}},
        {3105, Handler::Inventory, nullptr, u"Shared_VendorDueInvoices", {}},
        {3106, Handler::Inventory, nullptr, u"Shared_GiftCertificate", {}},
        {3107, Handler::Inventory, nullptr, u"Shared_ReceivedInventoryViewer", {}},
        {3204, Handler::Payroll, nullptr, u"Shared_PayrollSetup", {}},
        {3205, Handler::Payroll, nullptr, u"Shared_PayrollEntries", {}},
        {3206, Handler::Payroll, nullptr, u"Shared_PayrollReports", {}},
        {3301, Handler::Language, &U::OtherSetups, u"Shared_LanguageTableDialog", {}},
        {3302, Handler::Language, nullptr, nullptr, {}},
        {3303, Handler::Language, &U::OtherSetups, nullptr, {}},
        {3304, Handler::Language, nullptr, nullptr, {}},
        {3401, Handler::Tools, nullptr, u"Shared_LoanCalculator", {}},
        {3402, Handler::Tools, nullptr, nullptr, {Ask::Date}},
        {3403, Handler::Tools, nullptr, nullptr, {}},
        {3601, Handler::DueCustomers, nullptr, u"PrintDueCustomersReport", {}},
        {3701, Handler::Import, nullptr, u"Shared_ImportDialog", {}},
    };
    return cases;
}

// True when the row asks at least one of the given kinds, whatever the order or number of its
// questions. An empty question list gives false, which the argument checks read as "this field
// must be empty".
bool Asks(const CommandCase& c, std::initializer_list<Ask> kinds) {
    for (Ask ask : c.asks) {
        for (Ask kind : kinds) {
            if (ask == kind) {
                return true;
            }
        }
    }
    return false;
}

// Names the row in each failure, since one test runs many commands and the failing line alone
// would not tell which.
std::string Trace(const CommandCase& c) {
    return "command " + std::to_string(c.id);
}

// The arguments that reached the entry: a screen's as the row says; a report's filled exactly where a
// question gave a value (a period both ends, a date, an employee, a product or a category), except the
// labels, which are every item once.
void ExpectArguments(const CommandCase& c, const ReachedEntry& entry) {
    // Screens and reports carry their arguments in different members of the entry, so a screen is
    // checked here and returns before the report's fields are looked at.
    if (!entry.report) {
        EXPECT_EQ(entry.screen.selectMode, c.screen.selectMode);
        EXPECT_EQ(entry.screen.servicesFlag, c.screen.servicesFlag);
        // This and the By Invoice button below have no field in the row: the same value is
        // expected of every screen. A command that passes another one would need a new field in
        // ScreenExpect.
        EXPECT_EQ(entry.screen.formFlag, 0);
        EXPECT_EQ(entry.screen.title, juxString(c.screen.title));
        EXPECT_EQ(entry.screen.typeText, juxString(c.screen.typeText));
        EXPECT_FALSE(entry.screen.hideByInvoiceButton) << "the payment history keeps its By Invoice button";
        return;
    }
    const juxReportArguments& a = entry.arguments;
    // The text's length is compared rather than a fixed date, because the calendars stand on the
    // current day and the value changes from one day to the next.
    if (Asks(c, {Ask::Period})) {
        EXPECT_EQ(a.start.GetLength(), 8) << a.start.ToUtf8();
        EXPECT_EQ(a.start, a.end) << "both calendars stood on today";
    } else {
        EXPECT_TRUE(a.start.IsEmpty() && a.end.IsEmpty());
    }
    // Works both ways: a command that asks for a date must pass eight characters, and one that
    // doesn't must pass none. A period's dates therefore can't slip into this field.
    EXPECT_EQ(a.date.GetLength(), Asks(c, {Ask::Date}) ? 8 : 0) << a.date.ToUtf8();
    // Comparing two truth values catches a missing answer as well as a stray one. Command 2211
    // asks for an employee, so the field must be filled; 2213 reports by employee but asks just
    // for a period, so it must be empty.
    EXPECT_EQ(!a.employee.IsEmpty(), Asks(c, {Ask::Employee}));
    // Three kinds of question end in the same field. PickList2 is not among them: it fills the
    // category, so 2403 must arrive with an item and 2402 with a category.
    EXPECT_EQ(!a.item.IsEmpty(), Asks(c, {Ask::Product, Ask::PickList1, Ask::PickList3}));
    EXPECT_EQ(!a.category.IsEmpty(), Asks(c, {Ask::StockCategory, Ask::PickList2}));
    EXPECT_TRUE(a.sku.IsEmpty());
    // The one place besides the parent check that names a command by its id; renumbering the
    // labels command means changing both as well as the table.
    EXPECT_EQ(a.allItems, c.id == 2407);
    EXPECT_EQ(a.labelCount, 1);
}

// The commands are run a share of them per test (see juxTestShares.h).
constexpr size_t kCommandsPerTest = 52;

// Adds a share number to the menu fixture. The 103 rows at 52 to a share need two shares.
class MenuCommandSharesTest : public MenuCommandTest, public ::testing::WithParamInterface<size_t> {};

// The size and the share length given here must be the ones the tests pass to juxShare, otherwise
// the share numbers and the rows they stand for no longer match.
INSTANTIATE_TEST_SUITE_P(Shares, MenuCommandSharesTest, juxShares(Cases().size(), kCommandsPerTest),
                         juxShareNames(Cases().size(), kCommandsPerTest));

// Proves two things for each row: the other nine handlers return 0 for the id, and the row's own
// handler returns 1 and reaches the expected entry. Together they show that the order in which a
// dispatcher tries its handlers can't change the outcome for these ids.
TEST_P(MenuCommandSharesTest, EveryCommandRunsWithItsRightAndIsTakenByItsOwnHandlerOnly) {
    for (const CommandCase& c : juxShare(Cases(), GetParam(), kCommandsPerTest)) {
        SCOPED_TRACE(Trace(c));
        // Every other handler leaves the id alone, with every right granted.
        LogIn(AllBut(nullptr));
        // With every right granted, a handler that wrongly took the id would not stop at a refusal
        // but go on to its screen, which the check after the loop would see as well.
        for (const auto& [handler, call] : Handlers()) {
            if (handler != c.handler) {
                CommonMenusManager manager;
                EXPECT_EQ((manager.*call)(nullptr, c.id), 0) << "handler " << static_cast<int>(handler);
            }
        }
        // A fatal check, because an entry left here would be counted as the own handler's below.
        // It ends the whole share, so the rows after it don't run.
        ASSERT_TRUE(reached.empty());
        // Its own handler runs it for a user who holds only the right it tests.
        LogIn(Only(c.right));
        // Finds the row's handler in the same list the loop above walked.
        HandlerCall own = nullptr;
        for (const auto& [handler, call] : Handlers()) {
            if (handler == c.handler) {
                own = call;
            }
        }
        // The handler is called directly instead of through the default dispatch, so a command
        // that works just because another handler picks it up fails here. No replies are given,
        // which leaves every question accepted.
        const int result = Run(c.id, c.asks, {}, [own](CommonMenusManager& m, juxComponent* parent, int id) {
            return (m.*own)(parent, id);
        });
        EXPECT_EQ(result, 1);
        // The streamed text is evaluated just when the check fails, so front() is not called on an
        // empty list. The same holds for the names printed below.
        EXPECT_TRUE(Boxes().empty()) << Boxes().front().title.ToUtf8() << ": "
                                     << Boxes().front().text.ToUtf8();
        if (c.reaches == nullptr) {
            EXPECT_TRUE(reached.empty()) << reached.front().name;
        } else if (reached.size() == 1) {
            EXPECT_EQ(reached[0].name, juxString(c.reaches).ToUtf8());
            // Both sides are truth values: the parent must be null for 2407 and must be set for
            // every other command that reaches an entry.
            EXPECT_EQ(reached[0].parent == nullptr, c.id == 2407) << "over the parent; the labels without";
            ExpectArguments(c, reached[0]);
        } else {
            ADD_FAILURE() << reached.size() << " entries reached";
        }
        // The rows of a share run in one fixture, so what this row left behind would be charged to
        // the next one.
        reached.clear();
        Boxes().clear();
    }
}

// The counterpart of the test above: the user holds everything except the tested right. A command
// that tested a different right would find it granted and open its screen, and so fail.
TEST_P(MenuCommandSharesTest, WithoutItsRightACommandShowsTheRefusalOnTheMainFrameAndIsStillTaken) {
    for (const CommandCase& c : juxShare(Cases(), GetParam(), kCommandsPerTest)) {
        SCOPED_TRACE(Trace(c));
        // Every right but the one tested: the command must test that very right.
        LogIn(AllBut(c.right));
        const bool refused = c.right != nullptr;
        // A refused command is expected to ask nothing, so the right must be tested before the
        // first question. For 2211 this means that neither the employee nor the period is asked.
        const int result = Run(c.id, refused ? std::vector<Ask>() : c.asks);
        EXPECT_EQ(result, 1);
        if (!refused) {
            // A row without a right runs as usual, with its questions: 2901 reaches its one
            // screen, while 3004 reaches none.
            EXPECT_EQ(reached.size(), c.reaches != nullptr ? 1u : 0u);
            EXPECT_TRUE(Boxes().empty());
        } else {
            EXPECT_TRUE(reached.empty()) << "nothing opens";
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_EQ(Boxes()[0].kind, juxMessageBoxKind::Error);
            // The report handler has a wording of its own; the setup and language rows share the
            // other one.
            EXPECT_EQ(Boxes()[0].text, juxString(c.handler == Handler::Report
                                                     ? u"You are not allowed access to reports"
                                                     : u"You are not allowed access to this function"));
            EXPECT_EQ(Boxes()[0].title, juxString(u"Permission denied"));
            EXPECT_EQ(Boxes()[0].owner, m_frameHandle);
        }
        reached.clear();
        Boxes().clear();
    }
}

// The user has default rights, and the tests expect all four commands to be refused. They cover
// setup, reports and language, and 3303 shows that a command which opens no entry is refused with
// a box too.
TEST_F(MenuCommandTest, TheRefusalIsOwnedByTheMainFrameWhenTheCommandComesFromAnotherWindow) {
    LogIn(UserRights());
    for (int command : {2801, 2002, 3301, 3303}) {
        SCOPED_TRACE(command);
        TestFrame frame;
        TestDialog dialog;
        juxNativeWindow dialogWindow = 0;
        // Starts at a value no handler is expected to return, so a step that did not run fails the
        // comparison with 1 instead of passing by chance.
        int result = -1;
        // The steps are queued before the frame runs and have done their work by the time Run()
        // returns. The dialog is shown in one step and used in the next, so that the command is
        // given while the dialog is up.
        P().Then([&] { dialog.Show(&frame); });
        P().Then([&] {
            // Kept in a variable because the comparison comes after the dialog has closed.
            dialogWindow = dialog.GetHandle();
            CommonMenusManager manager;
            result = manager.HandleCommand(&dialog, command);
            // Closes the dialog once the command has returned; the close request for the frame is
            // the last thing queued.
            dialog.Close();
        });
        P().RequestClose(frame.GetHandle());
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(result, 1);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_NE(Boxes()[0].owner, dialogWindow);
        EXPECT_EQ(Boxes()[0].owner, frame.GetHandle());
        Boxes().clear();
    }
}

// The ids are gaps inside the tables, such as 2205 between 2204 and 2206, neighbours of their
// ends, such as 2001 and 3305, and values far away, among them 0 and -1. All rights are granted,
// so a wrongly taken id would open its entry rather than a refusal.
TEST_F(MenuCommandTest, IdsOutsideTheTablesAreNotTakenAndShowNothing) {
    LogIn(AllBut(nullptr));
    for (int command : {2001, 2205, 2219, 2220, 2221, 2702, 2803, 2808, 2809, 2810, 2811, 2815, 3000, 9999, 0,
                        -1, 2826, 3305}) {
        SCOPED_TRACE(command);
        CommonMenusManager manager;
        EXPECT_EQ(manager.HandleCommand(nullptr, command), 0);
    }
    EXPECT_TRUE(reached.empty());
    EXPECT_TRUE(Boxes().empty());
}

// Compares both ways: a listed name no row reaches fails, and so does a reached name the lists
// lack. Sets are used because several commands share a name: 2209, 2212 and 2214 all reach
// PrintProfitByProductReport, which counts once.
TEST_F(MenuCommandTest, TheTablesReachEveryNameTheDispatcherListsAndNoOther) {
    std::set<std::string> reachedNames;
    for (const CommandCase& c : Cases()) {
        if (c.reaches != nullptr) {
            reachedNames.insert(juxString(c.reaches).ToUtf8());
        }
    }
    std::set<std::string> listed;
    // Walks the two lists through pointers, which spares a copy of each.
    for (const auto* list : {&DispatcherScreenNames(), &DispatcherReportNames()}) {
        for (const char16_t* name : *list) {
            listed.insert(juxString(name).ToUtf8());
        }
    }
    EXPECT_EQ(reachedNames, listed);
}

TEST_F(MenuCommandTest, AQuestionCancelledEndsTheCommandWithoutItsReport) {
    LogIn(Only(&UserRights::ViewReports));
    for (const CommandCase& c : Cases()) {
        // Cancels each question of a row in turn, so a row without questions adds nothing. Command
        // 2211 runs twice, first with the employee cancelled and then with the employee accepted
        // and the period cancelled.
        for (size_t cancelled = 0; cancelled < c.asks.size(); ++cancelled) {
            SCOPED_TRACE(Trace(c) + ", question " + std::to_string(cancelled + 1) + " cancelled");
            // Accepts every question before the cancelled one. Questions past the end of the
            // replies count as accepted: when 2212 has its first question cancelled the list holds
            // just that one reply, yet the period still comes back filled.
            std::vector<Reply> replies(cancelled, Reply::Accept);
            replies.push_back(Reply::Cancel);
            EXPECT_EQ(Run(c.id, c.asks, replies), 1);
            // The stock category's pick is not tested: the command goes on over every category.
            if (c.asks[cancelled] == Ask::StockCategory) {
                ASSERT_EQ(reached.size(), 1u);
                EXPECT_TRUE(reached[0].arguments.category.IsEmpty());
                EXPECT_EQ(reached[0].arguments.start.GetLength(), 8) << "the period was still asked";
            } else {
                // For 3402 this holds in any case, since it reaches no entry even when its date is
                // accepted; for that row the result and the missing box are what is tested.
                EXPECT_TRUE(reached.empty());
            }
            EXPECT_TRUE(Boxes().empty());
            reached.clear();
        }
    }
}

// Takes a screen, a report with a question and a report without one. An unregistered name must
// still end in a taken command, so the result is 1 and not the 0 of an unknown id.
TEST_F(MenuCommandTest, ANameNobodyRegisteredShowsNotAvailableAndTheCommandIsTaken) {
    LogIn(AllBut(nullptr));
    for (int command : {2801, 2002, 3601}) {
        SCOPED_TRACE(command);
        juxClearRegisteredEntries();
        // 2002 still asks its period: the questions come before the report's name is looked up, so
        // the missing entry shows just after they are answered.
        EXPECT_EQ(Run(command, command == 2002 ? std::vector<Ask>{Ask::Period} : std::vector<Ask>()), 1);
        ASSERT_EQ(Boxes().size(), 1u);
        // Information, where a refusal shows Error; this and the title tell the two cases apart.
        EXPECT_EQ(Boxes()[0].kind, juxMessageBoxKind::Information);
        EXPECT_EQ(Boxes()[0].text, juxString(u"This screen is not part of this build yet."));
        EXPECT_EQ(Boxes()[0].title, juxString(u"Not available"));
        Boxes().clear();
    }
}

TEST_F(MenuCommandTest, TheWebPageAndTheCalculatorGoToTheDesktop) {
    std::vector<juxString> opened;
    // The opener refers to the local list, so it has to be replaced before the test ends; that is
    // done right after the command, before any check.
    juxSetShellOpener([&](const juxString& address) { opened.push_back(address); });
    EXPECT_EQ(Run(2817, {}), 1);
    juxSetShellOpener({});
    // Comparing whole lists also proves that the page was opened exactly once.
    EXPECT_EQ(opened, std::vector<juxString>{juxString(kProductWebSite)});

    ExpectTheCalculatorStarts([this] { EXPECT_EQ(Run(3403, {}), 1); });
}

TEST_F(MenuCommandTest, TheUtilityFlagIsSetThenClearedOnTheApplicationsDatabase) {
    // Must come before the cast below, which is unchecked and relies on the application's database
    // being the counting one.
    AttachCountingDatabase(*m_tables.Get(), g_theApp().GetSettingsPath());
    auto& counting = static_cast<CountingDatabase&>(*g_theApp().GetDatabase());
    EXPECT_EQ(Run(3004, {}), 1);
    EXPECT_EQ(Run(3005, {}), 1);
    // The order of the writes is part of the check: 3004 writes 1 and 3005 then writes 0.
    EXPECT_EQ(counting.optionFlags, (std::vector<int>{1, 0}));
    EXPECT_EQ(counting.created, 0) << "nothing else is touched";
}

// Counts the parent's paints at three moments: before the command, when the screen is reached, and
// after the run. Comparing them places the repaint after the dialog closed rather than before it
// opened.
TEST_F(MenuCommandTest, TheLanguageSetupRepaintsItsParentAfterItClosedAndNotWhenRefused) {
    struct PaintCounter : juxComponent {
        void Paint(juxDrawable*, juxRect) override { ++paints; }
        int paints = 0;
    };
    for (bool granted : {true, false}) {
        SCOPED_TRACE(granted ? "granted" : "refused");
        LogIn(granted ? Only(&UserRights::OtherSetups) : AllBut(&UserRights::OtherSetups));
        PaintCounter counter;
        int paintsWhenOpened = -1;
        int paintsBefore = -1;
        // Runs when the language screen is reached. If the command is refused it doesn't run, and
        // the count stays at -1.
        onScreen = [&](const ReachedEntry&) { paintsWhenOpened = counter.paints; };
        buildFrame = [&](TestFrame& frame) { PlaceInRow(frame, {&counter}); };
        // The last argument supplies the command's parent. It notes the count first, so paints
        // from the frame's own showing are not taken for the command's.
        const int result = Run(3301, {}, {}, Dispatch, [&](TestFrame&) -> juxComponent* {
            paintsBefore = counter.paints;
            return &counter;
        });
        EXPECT_EQ(result, 1);
        if (granted) {
            ASSERT_EQ(reached.size(), 1u);
            // No paint may fall between the start of the command and the opening of the dialog.
            EXPECT_EQ(paintsWhenOpened, paintsBefore);
            // Greater, not one more: the number of paints is left open, as the window system may
            // merge or repeat them.
            EXPECT_GT(counter.paints, paintsWhenOpened) << "repainted after the dialog closed";
        } else {
            EXPECT_TRUE(reached.empty());
            EXPECT_EQ(counter.paints, paintsBefore);
        }
        reached.clear();
        Boxes().clear();
        // Both hooks refer to locals of this pass, the counter among them, so they are emptied
        // before those go out of scope.
        onScreen = {};
        buildFrame = {};
    }
}

} // namespace
