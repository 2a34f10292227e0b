// The dispatch and the handlers of the setup, banking, utility, import, inventory, payroll, tools and
// due-customers commands; the report handler is CommonMenusManagerReports.cpp, the language handler
// CommonMenusManagerLanguage.cpp.
#include "shell/menus/CommonMenusManager.h"

#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "core/juxUtilities.h"
#include "db/juxDatabase.h"
#include "shell/menus/juxMenuCommandSteps.h"
#include "core/juxRightsGate.h"
#include "ui/grids/dialogs/juxGetValue.h"
#include "ui/window/juxDesktopLaunch.h"

#include <iterator>

namespace {

// What a setup row does besides opening its screen.
enum class SetupAction { OpenScreen, OpenWebSite };

// One setup command. Rows are filled by position, so a new field belongs at the end; put in the
// middle, it would shift the values of the rows that spell out the later ones. The defaults let a
// plain row stop after its screen name.
struct SetupRow {
    int command;
    // A pointer to a member of UserRights, so one routine can test whichever right the row names.
    int UserRights::*right; // null: no test
    // Null in the web site row, which opens no screen.
    const char16_t* screen;
    int selectMode = -1;
    int servicesFlag = 0;
    const char16_t* title = u"";
    const char16_t* typeText = u"";
    SetupAction action = SetupAction::OpenScreen;
};

// Carries over the four fields a screen can read; the right and the action are used up by
// HandleSetupCommand itself.
juxScreenArguments ArgumentsOf(const SetupRow& row) {
    juxScreenArguments arguments;
    arguments.selectMode = row.selectMode;
    arguments.servicesFlag = row.servicesFlag;
    arguments.title = row.title;
    arguments.typeText = row.typeText;
    return arguments;
}

// The setup lists opened from the menus get select mode 0 for their constructor (the screen's opener
// reads it); the products (services flag 0) and services (1) setups are one screen; the categories list
// is shown for one type (its ShowForType).
const SetupRow kSetupRows[] = {
    {2801, &UserRights::SetupTaxcodes, u"Shared_TaxSetup"},
    {2802, &UserRights::OtherSetups, u"Shared_CashDrawerSetup"},
    {2804, &UserRights::SetupEmployees, u"Shared_EmployeeSetup", 0},
    {2805, &UserRights::SetupSuppliers, u"Shared_VendorSetup", 0},
    {2806, &UserRights::SetupCategories, u"Shared_DepartmentSetup", 0},
    {2807, &UserRights::SetupCategories, u"Shared_Categories", -1, 0, u"Categories", u"STOCK"},
    {2812, nullptr, u"Shared_ChangePassword"},
    {2813, &UserRights::SetupEmployeesSchedule, u"Shared_EmployeeSchedule"},
    {2814, &UserRights::OtherSetups, u"Shared_EmailSetup"},
    {2817, nullptr, nullptr, -1, 0, u"", u"", SetupAction::OpenWebSite},
    {2818, nullptr, u"Shared_JobTitles"},
    {2819, &UserRights::SetupCustomers, u"Shared_CustomerSetup", 0},
    {2820, &UserRights::SetupCustomers, u"Shared_CustomerConsentTermsSetup"},
    {2821, &UserRights::OtherSetups, u"Shared_StatesSetup", 0},
    {2822, &UserRights::SetupProducts, u"Shared_InventorySetup", 0, 0},
    {2823, &UserRights::SetupProducts, u"Shared_InventorySetup", 0, 1},
    {2824, &UserRights::SetupProducts, u"Shared_OptionSetup"},
    {2825, &UserRights::OtherSetups, u"Shared_MerchantSetupDialog"},
    {2827, &UserRights::OtherSetups, u"Shared_SystemSetup"},
    {2828, &UserRights::OtherSetups, u"Shared_CompanyProfileDialog"},
};

// A command that opens one screen without arguments and without a rights test.
struct ScreenRow {
    int command;
    const char16_t* screen;
};

// The panel's Utility Tools popup opens the first two screens by name without passing through
// here, so a renamed screen has to be changed in both places.
const ScreenRow kBankingRows[] = {
    {2901, u"Shared_BankAccountsList"},
    {2902, u"Shared_BankTransactions"},
    {2903, u"Shared_Paidouts"},
};

const ScreenRow kInventoryRows[] = {
    {3102, u"Shared_ReturnsInvoice"},    {3103, u"Shared_PurchaseOrder"},
    {3104, u"Shared_ReceivedInventory"}, {3105, u"Shared_VendorDueInvoices"},
    {3106, u"Shared_GiftCertificate"},   {3107, u"Shared_ReceivedInventoryViewer"},
};

// The Employees popup of the panel dispatches these three ids.
const ScreenRow kPayrollRows[] = {
    {3204, u"Shared_PayrollSetup"},
    {3205, u"Shared_PayrollEntries"},
    {3206, u"Shared_PayrollReports"},
};

// A table even for one row, so that OpenScreenRow serves this handler as it does the others.
const ScreenRow kImportRows[] = {
    {3701, u"Shared_ImportDialog"},
};

// Taking the array by reference lets the compiler deduce its length. It works for any row type
// with a command field; the first match wins, so a second row with the same id would never be
// reached.
template <typename Row, size_t N> const Row* FindRow(const Row (&rows)[N], int command) {
    for (const Row& row : rows) {
        if (row.command == command) {
            return &row;
        }
    }
    return nullptr;
}

// The whole body of a handler whose commands only open screens: 0 leaves the id to the next
// handler, 1 claims it, whatever became of the screen.
template <size_t N> int OpenScreenRow(const ScreenRow (&rows)[N], juxComponent* parent, int command) {
    const ScreenRow* row = FindRow(rows, command);
    if (row == nullptr) {
        return 0;
    }
    juxMenuOpenScreen(parent, row->screen);
    return 1;
}

} // namespace

// A null right passes before the user is looked up: 2812 has none and goes straight through, while
// 2804 asks for SetupEmployees. On refusal the error box is already shown when this returns, so
// callers just stop.
bool juxMenuRightGranted(int UserRights::*right, const char16_t* refusal) {
    if (right == nullptr || juxCurrentUserHoldsRight(right)) {
        return true;
    }
    juxShowError(juxMainFrameOwner(), juxString(refusal), juxString(kPermissionDeniedTitle));
    return false;
}

void juxMenuOpenScreen(juxComponent* parent, const char16_t* name, const juxScreenArguments& arguments) {
    juxOpenScreen(juxString(name), parent, arguments);
}

CommonMenusManager::CommonMenusManager() = default;

CommonMenusManager::~CommonMenusManager() = default;

// The id ranges of the handlers do not overlap, so their order decides only how many are asked.
// 3403 is turned down by nine of them and taken by the tenth, HandleToolsCommand.
int CommonMenusManager::HandleCommand(juxComponent* parent, int command) {
    using Handler = int (CommonMenusManager::*)(juxComponent*, int);
    // A handler is reached through HandleCommand only if it is listed here; declaring it in the
    // class is not enough.
    static constexpr Handler kHandlers[] = {
        &CommonMenusManager::HandleReportCommand,    &CommonMenusManager::HandleDueCustomersCommand,
        &CommonMenusManager::HandleSetupCommand,     &CommonMenusManager::HandleBankingCommand,
        &CommonMenusManager::HandleUtilityCommand,   &CommonMenusManager::HandleImportCommand,
        &CommonMenusManager::HandleInventoryCommand, &CommonMenusManager::HandlePayrollCommand,
        &CommonMenusManager::HandleLanguageCommand,  &CommonMenusManager::HandleToolsCommand,
    };
    for (Handler handler : kHandlers) {
        if ((this->*handler)(parent, command) != 0) {
            return 1;
        }
    }
    return 0;
}

int CommonMenusManager::HandleDueCustomersCommand(juxComponent* parent, int command) {
    if (command != 3601) {
        return 0;
    }
    juxRunReport(juxString(u"PrintDueCustomersReport"), parent);
    return 1;
}

// Traced for 2823: the row names SetupProducts, and with that right Shared_InventorySetup opens
// with select mode 0 and services flag 1. 2822 differs only in its flag, 0.
int CommonMenusManager::HandleSetupCommand(juxComponent* parent, int command) {
    const SetupRow* row = FindRow(kSetupRows, command);
    if (row == nullptr) {
        return 0;
    }
    // A refusal still answers 1. With 0 the dispatcher would go on asking the remaining handlers
    // and report the command as unknown.
    if (!juxMenuRightGranted(row->right, kNoAccessToFunctionText)) {
        return 1;
    }
    // Branches before any screen is opened, since the row with this action has no screen name to
    // pass on.
    if (row->action == SetupAction::OpenWebSite) {
        OpenProductWebSite();
    } else {
        juxMenuOpenScreen(parent, row->screen, ArgumentsOf(*row));
    }
    return 1;
}

int CommonMenusManager::HandleBankingCommand(juxComponent* parent, int command) {
    return OpenScreenRow(kBankingRows, parent, command);
}

int CommonMenusManager::HandleUtilityCommand(juxComponent* parent, int command) {
    switch (command) {
    case 3004:
    case 3005:
        // The design's utility flag is the database object's option flag: kept, read by nothing.
        if (juxDatabase* database = g_theApp().GetDatabase()) {
            // 3004 stores 1 and 3005 stores 0. Without a database object nothing is stored, yet
            // the command counts as taken.
            database->SetOptionFlag(command == 3004 ? 1 : 0);
        }
        return 1;
    case 3006:
        // An operation rather than a printout, but started by name through the same call as the
        // reports.
        juxRunReport(juxString(u"RebuildInvoiceTotals"), parent);
        return 1;
    default:
        return 0;
    }
}

int CommonMenusManager::HandleImportCommand(juxComponent* parent, int command) {
    return OpenScreenRow(kImportRows, parent, command);
}

int CommonMenusManager::HandleInventoryCommand(juxComponent* parent, int command) {
    return OpenScreenRow(kInventoryRows, parent, command);
}

int CommonMenusManager::HandlePayrollCommand(juxComponent* parent, int command) {
    return OpenScreenRow(kPayrollRows, parent, command);
}

int CommonMenusManager::HandleToolsCommand(juxComponent* parent, int command) {
    switch (command) {
    case 3401:
        juxMenuOpenScreen(parent, u"Shared_LoanCalculator");
        return 1;
    // The braces give the juxString below its own scope; without them the later case labels would
    // jump past its initialization, which C++ does not allow.
    case 3402: {
        // The calendar only: the date picked is not used.
        juxString date;
        int day = 0;
        int month = 0;
        int year = 0;
        // The call needs somewhere to put its answer. The result is not looked at either, so
        // picking a date and cancelling end the same way.
        juxGetDate(parent, date, day, month, year, juxString());
        return 1;
    }
    case 3403:
        juxRunCalculator();
        return 1;
    default:
        return 0;
    }
}
