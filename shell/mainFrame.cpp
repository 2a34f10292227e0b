// The main window: its members, its build (tool bar, cards, layout), the version check, the start card,
// the panel's Exit and the help file. The commands and the login are mainFrameCommands.cpp.
#include "shell/mainFrame.h"

#include "core/juxApplication.h"
#include "core/juxBase.h"
#include "core/juxFile.h"
#include "core/juxGlobals.h"
#include "core/juxRegisteredServices.h"
#include "core/juxShellOpen.h"
#include "schema/CheckDatabaseVersion.h"
#include "shell/juxShellPaintEnvironment.h"
#include "core/juxRightsGate.h"
#include "shell/setup/RunFirstRunSetupPrompts.h"

#include <filesystem>
#include <system_error>

namespace {

// Never returns null: when no factory is registered, or when the factory hands back null, an empty
// panel is made instead. BuildToolBar and GetDashboard rely on this and use m_dashboard without a
// test.
std::unique_ptr<juxComponent> MakeDashboard() {
    if (const juxComponentFactory factory = juxFindComponentFactory(juxString(mainFrame::DashboardName))) {
        if (std::unique_ptr<juxComponent> dashboard = factory()) {
            return dashboard;
        }
    }
    return std::make_unique<juxTablePanel>();
}

} // namespace

// The factory is looked up in the initializer list, so the component entries must be registered
// before a mainFrame is constructed; a later registration has no effect on this window.
mainFrame::mainFrame() : m_dashboard(MakeDashboard()) {
    juxInstallShellPaintEnvironment();
    SetMaximized();
    SetTitle(juxString(WindowTitle));
    SetIconFile(ImagePath(u"juxGas.gif"));
    // Called although m_loggedIn already starts at 0, because the setter also resets the rights
    // gate, which lives outside this object.
    SetLoggedIn(0);
    m_adminPanel.SetExitListener(this);
}

// The panel is a member and outlives this body, so its pointer back to the frame is cleared before
// the frame's parts are torn down.
mainFrame::~mainFrame() {
    m_adminPanel.SetExitListener(nullptr);
}

juxString mainFrame::ImagePath(const char16_t* fileName) const {
    return g_theApp().GetImagesFolder() + GetPathSeparator() + fileName;
}

// Login state is held twice, here and in the rights gate. Changing it only through this method
// keeps the two equal.
void mainFrame::SetLoggedIn(int loggedIn) {
    m_loggedIn = loggedIn;
    juxSetUserLoggedIn(loggedIn);
}

// Builds the whole window content, not only the tool bar. It must run once, since every call would
// add the buttons, rows and cards again.
void mainFrame::BuildToolBar() {
    m_toolBar.AddButton(juxString(u"Administrator"), kAdministratorCommand, ImagePath(u"administration.gif"),
                        1, 0);
    m_toolBar.AddSpacer(30);
    m_toolBar.AddButton(juxString(u"Logout"), kLogoutCommand, ImagePath(u"logout.gif"), 1, 0);
    m_toolBar.AddSpacer(5);
    m_toolBar.AddSeparator();
    m_toolBar.AddSpacer(5);
    m_toolBar.AddDropDownButton(juxString(u"Punch In/Out"), kPunchInOutCommand, ImagePath(u"punchin.gif"), 1,
                                4);
    // Both entries name the drop-down by its command, 880. A chosen entry reaches OnAction with
    // its own id: 1026 opens the punch card screen with mode 1, 1027 with mode 0.
    m_toolBar.SetPopupItems(kPunchInOutCommand, juxString(u"Punch In"), kPunchInCommand);
    m_toolBar.SetPopupItems(kPunchInOutCommand, juxString(u"Punch Out"), kPunchOutCommand);
    m_toolBar.AddSpacer(20);
    // The screens that other parts of the system open from the main window.
    m_toolBar.AddButton(juxString(u"Sale"), kSaleCommand, ImagePath(u"sale.gif"), 1, 0);
    m_toolBar.AddButton(juxString(u"Returns"), kReturnsCommand, ImagePath(u"returns.gif"), 1, 0);
    m_toolBar.AddButton(juxString(u"Repair Invoice"), kRepairInvoiceCommand, ImagePath(u"repairinvoice.gif"),
                        1, 0);
    m_toolBar.AddButton(juxString(u"Account Sales"), kAccountSalesCommand, ImagePath(u"accountsales.gif"), 1,
                        0);
    m_toolBar.AddSpacer(20);
    m_toolBar.AddButton(juxString(u"Change Password"), kChangePasswordCommand,
                        ImagePath(u"changepassword.gif"), 1, 0);
    m_toolBar.AddSpacer(20);
    m_toolBar.AddButton(juxString(u"Help"), kHelpCommand, ImagePath(u"help.gif"), 1, 0);
    m_toolBar.SetActionHandler(this);

    m_statusBar.SetLeftText(juxString(InitialNotice));

    m_loginCard.Build(juxString(ProductTitle), g_versionString());
    m_loginCard.SetActionHandler(this);

    m_mainCard.SetInsets(10, 10, 10, 10);
    m_mainCard.AddColumn(juxTablePanel::Fill);
    // Rows 0 to 5. The tool bar spans rows 0 and 1 (30 + 30 = 60), the dashboard takes the filling
    // row 3 and the status bar row 5; rows 2 and 4 stay empty as gaps. The cast gives the braced
    // list a single element type, which the loop needs.
    for (const int height : {30, 30, 1, static_cast<int>(juxTablePanel::Fill), 5, 25}) {
        m_mainCard.AddRow(height);
    }
    m_mainCard.Add(&m_toolBar, 0, 0, 1, 2, -1);
    m_mainCard.Add(m_dashboard.get(), 0, 3, 1, 1, -1);
    m_mainCard.Add(&m_statusBar, 0, 5, 1, 1, -1);

    m_cards.AddCard(juxString(LoginCard), &m_loginCard);
    m_cards.AddCard(juxString(MainCard), &m_mainCard);
    m_cards.AddCard(juxString(AdminCard), &m_adminPanel);

    juxTablePanel* pane = GetContentPane();
    pane->AddColumn(juxTablePanel::Fill);
    pane->AddRow(juxTablePanel::Fill);
    pane->Add(&m_cards, 0, 0, 1, 1, -1);

    // Comes last because ShowCard picks a card by name, and the names exist only after the AddCard
    // calls above.
    ShowStartCard();
}

void mainFrame::OnOpened() {
    if (CheckDatabaseVersion(g_versionString()) == 0) {
        m_loginCard.RebuildDatabaseTables();
    }
}

// Reads m_loggedIn, so Login and Logout set the flag before calling it. The prompts run after each
// login, once the "Main" card has been selected.
void mainFrame::ShowStartCard() {
    if (m_loggedIn != 0) {
        m_cards.ShowCard(juxString(MainCard), 0);
        RunFirstRunSetupPrompts();
    } else {
        m_cards.ShowCard(juxString(LoginCard), 0);
    }
}

// Only the card changes; the user stays logged in.
void mainFrame::OnExit(int32_t panelId) {
    if (panelId == m_adminPanel.GetId()) {
        m_cards.ShowCard(juxString(MainCard), 0);
    }
}

// The first name that exists ends the search, even when it could not be opened: with both files
// present, a failing juxgas.chm gives the error box and juxgas.html is not tried.
void mainFrame::OpenHelpFile() {
    const juxString folder = g_theApp().GetApplicationFolder() + GetPathSeparator();
    for (const char16_t* name : {HelpFileName, HelpPageName}) {
        const juxString path = folder + name;
        // With an error code passed in, a path that cannot be examined counts as missing instead
        // of throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(path.ToUtf8(), error)) {
            if (!juxOpenWithShell(path)) {
                ShowError(juxString(HelpNotOpenedText) + path, juxString(HelpNotOpenedTitle));
            }
            return;
        }
    }
}
