// The fixture of the main window's tests: the security dialogs' fixture (one database per back-end with
// the security and employee tables behind a counting wrapper, an installation set up by Init, the
// employee readers, the headless window layer with the boxes recorded), the shell's services (the login
// check, the Ctrl+Shift+F12 gate), recording entries under every name the main window and the menus
// open, and a recording desktop opener. A test builds a real main window, plays its steps inside the
// window's loop (clicks on the real controls) and closes it.
#pragma once

#include "core/Event.h"
#include "core/UserRightsColumns.h"
#include "core/juxLog.h"
#include "core/juxRegisteredServices.h"
#include "core/juxGlobals.h"
#include "core/juxShellOpen.h"
#include "platform/window/VirtualKey.h"
#include "schema/StoreDatabaseVersion.h"
#include "shell/juxShellRegistration.h"
#include "shell/mainFrame.h"
#include "core/juxRightsGate.h"
#include "tests/shell/ProgramEntryNames.h"
#include "tests/shell/security/SecurityDialogFixture.h"
#include "tests/ui/window/MenuFixture.h"
#include "ui/window/juxPaintEnvironment.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

// A screen a recording entry was asked to open.
struct OpenedScreen {
    std::string name;
    juxComponent* parent = nullptr;
    juxScreenArguments arguments;
};

class MainFrameTest : public SecurityDialogTest {
  protected:
    static constexpr const char16_t* kAdminPassword = u"Secret1";

    void SetUp() override {
        SecurityDialogTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // The station root of the installation (the script folder lies under it).
        m_root.emplace("JUXGAS_ROOT", m_folder.Path());
        juxInstallShellServices();
        for (const auto* list : {&DispatcherScreenNames(), &PanelAndMainWindowScreenNames()}) {
            for (const char16_t* name : *list) {
                juxRegisterScreen(
                    name, [this, name](juxComponent* parent, const juxScreenArguments& arguments) {
                        opened.push_back(OpenedScreen{juxString(name).ToUtf8(), parent, arguments});
                        return juxScreenAnswer{1, juxString()};
                    });
            }
        }
        juxSetShellOpener([this](const juxString& path) { launched.push_back(path.ToUtf8()); });
        g_theApp().SetCurrentUser(u"before", u"someone");
        SetPasswordRequired(false);
        // The database is of the program's version: opening the window rebuilds nothing.
        ASSERT_EQ(StoreDatabaseVersion(m_db, g_versionString()), 1);
    }
    void TearDown() override {
        juxSetShellOpener({});
        juxSetUserLoginValidator({});
        juxSetDatabaseExportShortcut({});
        juxSetPaintEnvironment(juxPaintEnvironment());
        juxSetUserLoggedIn(0);
        g_theApp().SetUserRights(UserRights());
        g_theApp().SetCurrentUser(juxString(), juxString());
        juxClearRegisteredEntries();
        m_root.reset();
        SecurityDialogTest::TearDown();
    }

    // The general setup's "Prompt employee for password during login".
    static void SetPasswordRequired(bool required) {
        GeneralSetupInfo setup;
        g_theApp().LoadGeneralSetup(setup);
        setup.employeePasswordRequired = required ? 1 : 0;
        g_theApp().ApplyGeneralSetup(setup);
    }
    // The administrator's row of adminlogin with kAdminPassword.
    void AddAdministrator() {
        AddRow(u"adminlogin",
               {{u"username", u"ADMIN"}, {u"userpassword", Cipher(kAdminPassword)}, {u"isActive", u"Y"}});
    }
    // A rights row granting the employee one right.
    void GrantRight(const juxString& number, const char16_t* column) {
        AddRow(u"user_permissions", {{u"identityemployeeno", number}, {column, u"Y"}, {u"isActive", u"Y"}});
    }

    juxString ApplicationFile(const char* name) const {
        return Utf8ToWide(m_folder.File(std::string("juxGas/") + name));
    }
    // The lines of the application log that hold the text.
    int LogLinesWith(const std::string& text) const {
        std::ifstream in(m_folder.File("juxGas/juxApplicationLog.txt"));
        int count = 0;
        for (std::string line; std::getline(in, line);) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    std::string ReadFile(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Builds and runs a main window; steps queues what the user does (Then steps inside the loop), after
    // which the close box ends the window. A test that ends the window itself passes close false.
    void RunWindow(const std::function<void(mainFrame&)>& steps, bool close = true) {
        mainFrame frame;
        window = &frame;
        steps(frame);
        if (close) {
            P().Then([this, &frame] { P().RequestClose(frame.GetHandle()); });
        }
        EXPECT_EQ(frame.Run(), 1);
        window = nullptr;
    }

    // A click in the middle of the control of the running window, past the double-click time.
    void Click(const juxComponent& control) {
        P().Then([this, &control] {
            const juxRect bounds = control.GetBounds();
            P().Advance(600);
            P().Click(window->GetHandle(), bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        });
    }
    // The tool bar's entry of that command, clicked.
    void ClickToolBar(int command) {
        P().Then([this, command] {
            const juxToolBar& bar = window->GetToolBar();
            for (const juxToolBar::juxToolbarButton& entry : bar.GetEntries()) {
                if (entry.commandId == command && entry.kind != juxToolBar::kSpacer) {
                    ASSERT_GT(entry.bounds.width, 0) << command << " is not placed";
                    P().Advance(600);
                    P().Click(window->GetHandle(), entry.bounds.x + entry.bounds.width / 2,
                              entry.bounds.y + entry.bounds.height / 2);
                    return;
                }
            }
            ADD_FAILURE() << "no tool bar entry " << command;
        });
    }
    // Types the name and password into the login card and presses Login.
    void LogIn(const juxString& userName, const juxString& password) {
        P().Then([this, userName, password] {
            window->GetLoginCard().GetUserNameField().SetText(userName);
            window->GetLoginCard().GetPasswordField().SetText(password);
        });
        Click(window->GetLoginCard().GetLoginButton());
    }
    juxString CurrentCard() const { return window->GetCards().GetCurrentCard(); }
    // An action event of that command to the window, as its controls send them.
    void Send(int64_t command) {
        P().Then([this, command] {
            ActionEvent event;
            event.SetId(command);
            window->OnAction(&event);
        });
    }

    std::optional<juxScopedEnv> m_root;
    mainFrame* window = nullptr;
    std::vector<OpenedScreen> opened;
    std::vector<std::string> launched;
};
