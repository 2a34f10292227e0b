// The panel's small popups (Language Setup, Employees, Utility Tools, Products and Services): one table
// per popup, each row an entry (or a separator) with what it does.
#include "shell/menus/App_AdminPanel.h"

#include "core/juxFile.h"
#include "core/juxRegisteredServices.h"
#include "shell/menus/CommonMenusManager.h"
#include "shell/menus/juxMenuCommandSteps.h"

#include <map>

namespace {

enum class EntryAction {
    Separator,
    Dispatch,         // hands the command id to the menu dispatcher
    Screen,           // opens the screen by name with the row's title and type
    LanguageSettings, // the dictionary dialog, then the panel repainted
    ExportLanguage,
    ImportLanguage,
    Connection, // the database connection dialog on the station's settings file
};

struct PopupRow {
    int id;
    const char16_t* text;
    EntryAction action;
    int command = 0;
    const char16_t* screen = nullptr;
    const char16_t* title = u"";
    const char16_t* typeText = u"";
};

using E = EntryAction;
constexpr PopupRow kSeparator = {0, nullptr, E::Separator};

const std::vector<PopupRow> kLanguageRows = {
    {1, u"Language Settings", E::LanguageSettings},
    kSeparator,
    {2, u"Export Language File", E::ExportLanguage},
    {3, u"Import Language File", E::ImportLanguage},
};

// The payroll entries after the vacation report reach the payroll screens, which no other control of
// the shell opens.
const std::vector<PopupRow> kEmployeesRows = {
    {1, u"Setup", E::Dispatch, 2804},
    kSeparator,
    {2, u"Schedule", E::Dispatch, 2813},
    kSeparator,
    {3, u"Vacation and Sick Days", E::Screen, 0, u"Shared_EmployeeAbsenceHistory"},
    {4, u"Planned Vacation or Unpaid Leave", E::Screen, 0, u"Shared_EmployeePlannedLeaveTime"},
    kSeparator,
    {5, u"Vacation Report", E::Screen, 0, u"Shared_VacationReportDialog"},
    kSeparator,
    {6, u"Payroll Setup", E::Dispatch, 3204},
    {7, u"Payroll Entries", E::Dispatch, 3205},
    {8, u"Payroll Reports", E::Dispatch, 3206},
};

// The calendar and the calculator are the dispatcher's tools (the date picked is not used). The
// connection dialog is reached from here alone: only administrators see the panel.
const std::vector<PopupRow> kUtilityToolsRows = {
    {1, u"Bank Accounts", E::Screen, 0, u"Shared_BankAccountsList"},
    {2, u"Bank Account Activity", E::Screen, 0, u"Shared_BankTransactions"},
    kSeparator,
    {3, u"Loan Payment Calculator", E::Screen, 0, u"Shared_LoanCalculator"},
    {4, u"Calendar", E::Dispatch, 3402},
    {5, u"Calculator", E::Dispatch, 3403},
    kSeparator,
    {6, u"Database Connection", E::Connection},
};

const std::vector<PopupRow> kProductsRows = {
    {1, u"Products Setup", E::Dispatch, 2822},
    {2, u"Services Setup", E::Dispatch, 2823},
    {3, u"Product Options Setup", E::Dispatch, 2824},
    kSeparator,
    {4, u"Departments", E::Dispatch, 2806},
    {5, u"Item Categories", E::Dispatch, 2807},
    kSeparator,
    {6, u"Bank Transaction Categories", E::Screen, 0, u"Shared_Categories",
     u"Bank Transaction Categories Setup", u"BANK"},
    {7, u"Payout Categories", E::Screen, 0, u"Shared_Categories", u"Payout Categories Setup", u"PAIDOUT"},
};

const std::vector<PopupRow>& RowsOf(App_AdminPanel::Popup popup) {
    switch (popup) {
    case App_AdminPanel::Popup::Employees:
        return kEmployeesRows;
    case App_AdminPanel::Popup::UtilityTools:
        return kUtilityToolsRows;
    case App_AdminPanel::Popup::ProductsAndServices:
        return kProductsRows;
    case App_AdminPanel::Popup::Language:
    case App_AdminPanel::Popup::Reports:
        break;
    }
    return kLanguageRows;
}

std::vector<App_AdminMenuEntry> EntriesOf(const std::vector<PopupRow>& rows) {
    std::vector<App_AdminMenuEntry> entries;
    for (const PopupRow& row : rows) {
        entries.push_back({row.id, row.text, nullptr});
    }
    return entries;
}

} // namespace

const std::vector<App_AdminMenuEntry>& App_AdminPanel::PopupEntries(Popup popup) {
    if (popup == Popup::Reports) {
        return ReportsMenuEntries();
    }
    static const std::map<Popup, std::vector<App_AdminMenuEntry>> entries = {
        {Popup::Language, EntriesOf(kLanguageRows)},
        {Popup::Employees, EntriesOf(kEmployeesRows)},
        {Popup::UtilityTools, EntriesOf(kUtilityToolsRows)},
        {Popup::ProductsAndServices, EntriesOf(kProductsRows)},
    };
    return entries.at(popup);
}

void App_AdminPanel::RunPopupCommand(Popup popup, int id) {
    const PopupRow* chosen = nullptr;
    for (const PopupRow& row : RowsOf(popup)) {
        if (row.action != EntryAction::Separator && row.id == id) {
            chosen = &row;
        }
    }
    if (chosen == nullptr) {
        return;
    }
    juxScreenArguments arguments;
    switch (chosen->action) {
    case EntryAction::Separator:
        return;
    case EntryAction::Dispatch: {
        CommonMenusManager manager;
        manager.HandleCommand(this, chosen->command);
        return;
    }
    case EntryAction::Screen:
        arguments.title = juxString(chosen->title);
        arguments.typeText = juxString(chosen->typeText);
        juxOpenScreen(juxString(chosen->screen), this, arguments);
        return;
    case EntryAction::LanguageSettings:
        juxOpenScreen(juxString(u"Shared_LanguageTableDialog"), this);
        Repaint();
        return;
    case EntryAction::ExportLanguage:
        juxMenuExportLanguage();
        return;
    case EntryAction::ImportLanguage:
        juxMenuImportLanguage(this);
        return;
    case EntryAction::Connection:
        arguments.settingsPath = juxFile::GetProgramsDrive() + u"juxGas/juxGas.ini";
        arguments.databaseName = juxString(u"juxgas");
        juxOpenScreen(juxString(u"Shared_ConnectionDialog"), this, arguments);
        return;
    }
}
