// The main window's command dispatcher and its login: every command goes to the menu dispatcher first;
// what it does not take is the main window's own.
#include "shell/mainFrame.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxRegisteredServices.h"
#include "shell/juxStartup.h"
#include "shell/menus/CommonMenusManager.h"
#include "shell/security/ValidateUserLogin.h"
#include "core/juxRightsGate.h"

#include <limits>

namespace {

// A screen of another module over the main window.
void OpenScreen(const char16_t* name, juxComponent* parent, const juxScreenArguments& arguments = {}) {
    juxOpenScreen(juxString(name), parent, arguments);
}

} // namespace

void mainFrame::OnAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t command = event->GetId();
    // The dispatcher knows only ids of int range; a wider id cannot be one of its own.
    if (command >= std::numeric_limits<int>::min() && command <= std::numeric_limits<int>::max()) {
        CommonMenusManager manager;
        if (manager.HandleCommand(this, static_cast<int>(command)) != 0) {
            return;
        }
    }
    switch (command) {
    case kAdministratorCommand:
        if (juxCurrentUserHoldsRight(&UserRights::IsAdministrator)) {
            m_cards.ShowCard(juxString(AdminCard), 0);
        } else {
            ShowError(juxString(Shared_LoginPanel::NotAdministratorText), juxString());
        }
        return;
    case kLogoutCommand:
        Logout();
        return;
    case kPunchInCommand:
    case kPunchOutCommand: {
        juxScreenArguments arguments;
        arguments.mode = command == kPunchInCommand ? 1 : 0;
        OpenScreen(u"Shared_PunchCardDialog", this, arguments);
        return;
    }
    case kHelpCommand:
        OpenHelpFile();
        return;
    case Shared_LoginPanel::kLoginCommand:
        Login();
        return;
    case Shared_LoginPanel::kExitCommand:
        // Every other window first, then this one; the loop of Run ends with it.
        ExitApplication();
        return;
    case kConnectionCommand: {
        juxScreenArguments arguments;
        arguments.settingsPath = g_theApp().GetSettingsPath();
        arguments.databaseName = u"juxgas";
        OpenScreen(u"Shared_ConnectionDialog", this, arguments);
        return;
    }
    case kSaleCommand: {
        // Quotes off: a sale, not a quote.
        juxScreenArguments arguments;
        arguments.mode = 0;
        OpenScreen(u"App_InvoiceDialog", this, arguments);
        return;
    }
    case kRepairInvoiceCommand:
        OpenScreen(u"App_GarageRepairInvoiceDialog", this);
        return;
    case kAccountSalesCommand:
        OpenScreen(u"Shared_NonDetailedAccountSales", this);
        return;
    default:
        return;
    }
}

void mainFrame::Logout() {
    SetLoggedIn(0);
    ShowStartCard();
    Repaint();
}

void mainFrame::Login() {
    const juxString userName = m_loginCard.GetUserNameField().GetText();
    const juxString password = m_loginCard.GetPasswordField().GetText();
    if (!CheckLogin(userName, password)) {
        return;
    }
    SetLoggedIn(1);
    g_theApp().SetCurrentUser(g_theApp().GetCurrentUserNumber(), userName);
    m_statusBar.SetText(juxString(LoggedInText) + userName + u"  ");
    m_loginCard.SaveLastUser(userName);
    ShowStartCard();
    Repaint();
}

bool mainFrame::CheckLogin(juxString userName, juxString password) {
    EMPLOYEEINFO employee;
    UserRights rights;
    if (!CheckTypedLogin(userName, password, employee, rights)) {
        ShowError(juxString(Shared_LoginPanel::InvalidLoginText), juxString());
        return false;
    }
    g_theApp().SetCurrentUser(employee.identityemployeeno, g_theApp().GetCurrentUserName());
    g_theApp().SetUserRights(rights);
    return true;
}
