// The program's one main window. It shows one of three cards at a time: "Login" (the login card),
// "Main" (the tool bar, the station's daily dashboard and the status bar) and "Admin" (the
// administration panel, for administrators only). When it has opened it checks the database version and
// rebuilds an outdated database; it keeps whether a user is logged in (and tells the rights gate), switches
// cards at login and logout, opens the help file on F1 and runs the commands of its tool bar and of the
// login card, each offered to the menu dispatcher first.
//
// The dashboard comes from the component factory that the station module registers under
// "App_GasStationMain" (the shell includes nothing of the station); without one an empty panel stands in
// its place. Screens of other modules open by name through the registered services.
//
// The entry point constructs it on its stack once the database is open and the general and language
// settings are loaded, then calls Run (juxFrame), which builds it, shows it maximized, checks the version
// after the first message and runs the message loop until the window is closed (Exit on the login card,
// or the close box: the window never refuses). The database is closed after Run has returned, then the
// window is destroyed.
#pragma once

#include "shell/Shared_LoginPanel.h"
#include "shell/menus/App_AdminPanel.h"
#include "shell/menus/ExitEventListener.h"
#include "ui/controls/juxCardPanel.h"
#include "ui/controls/juxStatusBar.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxToolBar.h"
#include "ui/window/juxFrame.h"

#include <cstdint>
#include <memory>

class mainFrame : public juxFrame, public ExitEventListener {
  public:
    // The tool bar's commands.
    static constexpr int kAdministratorCommand = 1;
    static constexpr int kLogoutCommand = 10056;
    static constexpr int kPunchInOutCommand = 880;
    static constexpr int kPunchInCommand = 1026;
    static constexpr int kPunchOutCommand = 1027;
    static constexpr int kSaleCommand = 10057;
    static constexpr int kReturnsCommand = 3102;
    static constexpr int kRepairInvoiceCommand = 10058;
    static constexpr int kAccountSalesCommand = 9008;
    static constexpr int kChangePasswordCommand = 2812;
    static constexpr int kHelpCommand = 1005;
    // No control sends it; the administration panel opens the connection dialog itself.
    static constexpr int kConnectionCommand = 10055;

    static constexpr const char16_t* WindowTitle = u"juxGas - Gas Station Back Office";
    static constexpr const char16_t* ProductTitle = u"Gas Station Back Office";
    // The status bar's left text, set once: the bar shows only on the "Main" card, while somebody is
    // logged in, so it names the program rather than asking for a login.
    static constexpr const char16_t* InitialNotice = ProductTitle;
    static constexpr const char16_t* LoggedInText = u"Logged In as ";
    static constexpr const char16_t* LoginCard = u"Login";
    static constexpr const char16_t* MainCard = u"Main";
    static constexpr const char16_t* AdminCard = u"Admin";
    static constexpr const char16_t* DashboardName = u"App_GasStationMain";
    // Help files of the application folder, the first that exists is opened.
    static constexpr const char16_t* HelpFileName = u"juxgas.chm";
    static constexpr const char16_t* HelpPageName = u"juxgas.html";
    // When no program of the desktop could be started for the help page; the page's path follows.
    static constexpr const char16_t* HelpNotOpenedTitle = u"Help";
    static constexpr const char16_t* HelpNotOpenedText =
        u"No program could be started to show the help page. It can be opened by hand from\n";

    // Title, icon, maximized, nobody logged in, the panel's exit listener, the dashboard taken from
    // its factory; installs the shell's paint environment (the application's folders are known by now).
    mainFrame();
    ~mainFrame() override;

    void KeyF1(KeyEvent*) override { OpenHelpFile(); }
    void Build(WindowEvent*) override { BuildToolBar(); }
    void Opened(WindowEvent*) override { OnOpened(); }
    int CanClose(WindowEvent*) override { return 1; }
    void HandleAction(ActionEvent* event) override { OnAction(event); }
    // The administration panel's Exit: "Main" again; another id changes nothing.
    void OnExit(int32_t panelId) override;

    // The tool bar, the status bar, the login card, the three cards and the start card.
    void BuildToolBar();
    // The version check: an outdated database is rebuilt at once (its warning is the only notice).
    void OnOpened();
    // Logged in: "Main", then the first-run prompts; otherwise "Login".
    void ShowStartCard();
    // The dispatcher of the tool bar and the login card; see mainFrameCommands.cpp.
    void OnAction(ActionEvent* event);
    // The login card's Login: the check, the current user, "defaultuser.dat", the "Main" card.
    void Login();
    // Both texts trimmed and checked; admitted: the current employee number and rights are set.
    // Refused: "Invalid User/password" and false, the current user unchanged.
    bool CheckLogin(juxString userName, juxString password);
    // The help file, else the help page, of the application folder through the desktop's opener; a
    // missing file does nothing, an opener that cannot start a program shows an error box with the path.
    void OpenHelpFile();

    int IsLoggedIn() const { return m_loggedIn; }
    juxToolBar& GetToolBar() { return m_toolBar; }
    juxStatusBar& GetStatusBar() { return m_statusBar; }
    juxCardPanel& GetCards() { return m_cards; }
    juxTablePanel& GetMainCard() { return m_mainCard; }
    Shared_LoginPanel& GetLoginCard() { return m_loginCard; }
    App_AdminPanel& GetAdminPanel() { return m_adminPanel; }
    juxComponent& GetDashboard() { return *m_dashboard; }

  private:
    void Logout();
    void SetLoggedIn(int loggedIn);
    juxString ImagePath(const char16_t* fileName) const;

    int m_loggedIn = 0;
    juxToolBar m_toolBar;
    juxStatusBar m_statusBar;
    juxCardPanel m_cards;
    juxTablePanel m_mainCard;
    Shared_LoginPanel m_loginCard;
    App_AdminPanel m_adminPanel;
    std::unique_ptr<juxComponent> m_dashboard;
};
