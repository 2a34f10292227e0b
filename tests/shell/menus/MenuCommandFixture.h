// The fixture of the menu dispatcher's tests: the headless window layer with the boxes recorded, a
// station root and an installation of the test's own (its settings name a calculator that only leaves a
// mark), a user logged in through the rights gate with the rights a test chooses, and recording entries
// registered under every name the menus open, so a test sees which screen or report a command reached,
// with what and over which parent. Commands run inside a frame's loop, with the dialogs they ask
// answered by the steps the test gives, each of which checks that the dialog it expects is the one open.
#pragma once

#include "core/UserRightsColumns.h"
#include "core/juxApplication.h"
#include "core/juxRegisteredServices.h"
#include "shell/menus/CommonMenusManager.h"
#include "core/juxRightsGate.h"
#include "support/juxTestFolder.h"
#include "tests/schema/SchemaTestDatabase.h"
#include "tests/schema/TableRows.h"
#include "tests/shell/ProgramEntryNames.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/grids/dialogs/juxCalendarDialog.h"
#include "ui/grids/dialogs/juxGetDateRangeDialog.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

class Shared_SearchDialog;

// What a recording entry saw.
struct ReachedEntry {
    bool report = false;
    std::string name;
    juxComponent* parent = nullptr;
    juxScreenArguments screen;
    juxReportArguments arguments;
};

// A question a command asks, in the order it asks them.
enum class Ask { Period, Date, Employee, Product, StockCategory, PickList1, PickList2, PickList3 };

// How the test answers a question.
enum class Reply { Accept, Cancel };

class MenuCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string application = m_folder.File("juxGas");
        std::filesystem::create_directories(application);
        m_calculatorMark = m_folder.File("calculator-started");
        const std::string calculator =
            m_folder.Write("calculator.sh", "#!/bin/sh\necho started >> '" + m_calculatorMark + "'\n");
        ::chmod(calculator.c_str(), 0700);
        m_folder.Write("juxGas/juxGas.ini", "[Programs]\nCalculator=" + calculator + "\n");
        ASSERT_TRUE(m_tables.Start(juxDatabase::TypeSqlite)) << m_tables.Reason();
        // The test database points the station root and the log at its own folder; the test's come after.
        m_root.emplace("JUXGAS_ROOT", m_folder.Path());
        const juxString folder = Utf8ToWide(application);
        g_theApp().Init(u"GASSTATION", folder, folder + u"/images", folder + u"/juxGas.ini");
        MakeChoiceTables();
        juxDatabase* db = m_tables.Get();
        juxApplication::SetDatabaseFactory([db](const juxDatabaseRequest&) {
            // The test's database outlives the application object's hold on it.
            return juxDatabaseOwner(db, [](juxDatabase*) {});
        });
        g_theApp().CreateDatabaseObject(g_theApp().GetSettingsPath());
        juxApplication::SetDatabaseFactory({});
        RegisterLoaders();
        m_scope.emplace();
        RegisterRecorders();
    }
    void TearDown() override {
        m_scope.reset();
        juxSetUserLoggedIn(0);
        g_theApp().SetUserRights(UserRights());
        juxClearRegisteredEntries();
        juxSetEmployeeInfoLoader({});
        juxSetInventoryInfoLoader({});
        // Leaves the application object without a database object.
        g_theApp().CreateDatabaseObject(juxString());
        m_root.reset();
        m_tables.Stop();
    }

    // The tables the choice lists list: employees, products (one of them deleted) and categories of two
    // types (one deleted).
    void MakeChoiceTables() {
        juxDatabase& db = *m_tables.Get();
        const auto table = [&db](const juxString& name, const std::vector<juxString>& columns) {
            ASSERT_EQ(db.CreateTable(name), 1) << name.ToUtf8();
            for (const juxString& column : columns) {
                ASSERT_EQ(db.AddColumn(name, column, juxDatabase::ColumnText, 0, 40, 0, 0, 0, 0, 0, u""), 1);
            }
        };
        table(u"employee", {u"identityemployeeno", u"firstname", u"lastname", u"address", u"telephone"});
        AddRow(db, u"employee",
               {{u"identityemployeeno", u"7"},
                {u"firstname", u"Sam"},
                {u"lastname", u"Hill"},
                {u"isActive", u"Y"}});
        table(u"inventory", {u"identityitemno", u"itemdescription", u"scancode", u"make", u"style",
                             u"unitprice", u"groupitem"});
        AddRow(db, u"inventory",
               {{u"identityitemno", u"10"},
                {u"itemdescription", u"Oil"},
                {u"scancode", u"OIL1"},
                {u"isActive", u"Y"}});
        AddRow(db, u"inventory",
               {{u"identityitemno", u"11"},
                {u"itemdescription", u"Gone"},
                {u"scancode", u"OLD1"},
                {u"isActive", u"N"}});
        table(u"categories", {u"identitycategoryno", u"categoryname", u"categorytype"});
        for (const auto& [number, name, type, active] :
             std::vector<std::tuple<const char16_t*, const char16_t*, const char16_t*, const char16_t*>>{
                 {u"30", u"Fuel", u"STOCK", u"Y"},
                 {u"31", u"Wash", u"SERVICE", u"Y"},
                 {u"32", u"Gone", u"STOCK", u"N"},
                 {u"33", u"Snacks", u"STOCK", u"Y"}}) {
            AddRow(db, u"categories",
                   {{u"identitycategoryno", number},
                    {u"categoryname", name},
                    {u"categorytype", type},
                    {u"isActive", active}});
        }
    }
    // Loaders of the fixture's employee and product rows, as the modules that own the tables register.
    void RegisterLoaders() {
        juxSetEmployeeInfoLoader([](const juxString& number, EMPLOYEEINFO& employee) {
            if (number != juxString(u"7")) {
                return false;
            }
            employee.identityemployeeno = number;
            return true;
        });
        juxSetInventoryInfoLoader([](const juxString& number, INVENTORYINFO& product) {
            if (number != juxString(u"10")) {
                return false;
            }
            product.identityitemno = number;
            return true;
        });
    }

    void RegisterRecorders() {
        const auto screen = [this](const char16_t* name) {
            juxRegisterScreen(name, [this, name](juxComponent* parent, const juxScreenArguments& arguments) {
                ReachedEntry entry;
                entry.name = juxString(name).ToUtf8();
                entry.parent = parent;
                entry.screen = arguments;
                reached.push_back(entry);
                if (onScreen) {
                    onScreen(entry);
                }
                return juxScreenAnswer{1, juxString()};
            });
        };
        const auto report = [this](const char16_t* name) {
            juxRegisterReport(name, [this, name](juxComponent* parent, const juxReportArguments& arguments) {
                ReachedEntry entry;
                entry.report = true;
                entry.name = juxString(name).ToUtf8();
                entry.parent = parent;
                entry.arguments = arguments;
                reached.push_back(entry);
            });
        };
        for (const auto* list : {&DispatcherScreenNames(), &PanelAndMainWindowScreenNames()}) {
            for (const char16_t* name : *list) {
                screen(name);
            }
        }
        for (const auto* list : {&DispatcherReportNames(), &PanelReportNames()}) {
            for (const char16_t* name : *list) {
                report(name);
            }
        }
    }

    // A user logged in with these rights.
    static void LogIn(const UserRights& rights) {
        g_theApp().SetUserRights(rights);
        juxSetUserLoggedIn(1);
    }
    static UserRights Only(int UserRights::*right) {
        UserRights rights;
        if (right != nullptr) {
            rights.*right = 1;
        }
        return rights;
    }
    static UserRights AllBut(int UserRights::*right) {
        UserRights rights;
        for (const UserRightsColumn& column : kUserRightsColumns) {
            rights.*column.flag = column.flag == right ? 0 : 1;
        }
        return rights;
    }

    platform::HeadlessPlatform& P() { return m_scope->Platform(); }
    std::vector<RecordedBox>& Boxes() { return m_scope->boxes; }

    // How a command is handed to the manager: HandleCommand unless a test names one handler.
    using Call = std::function<int(CommonMenusManager&, juxComponent*, int)>;
    static int Dispatch(CommonMenusManager& manager, juxComponent* parent, int command) {
        return manager.HandleCommand(parent, command);
    }

    // Runs the command over a running frame (the main frame) with the frame as the parent, or the
    // component that parentOf picks; the questions are answered in order by the replies (Accept when
    // fewer replies are given). After the last reply no dialog may be open. Answers the command's result.
    int Run(int command, const std::vector<Ask>& asks, const std::vector<Reply>& replies = {},
            const Call& call = Dispatch, const std::function<juxComponent*(TestFrame&)>& parentOf = {}) {
        TestFrame frame;
        if (buildFrame) {
            frame.onBuild = [this, &frame] { buildFrame(frame); };
        }
        int result = -1;
        P().Then([&] {
            CommonMenusManager manager;
            result = call(manager, parentOf ? parentOf(frame) : &frame, command);
        });
        for (size_t i = 0; i < asks.size(); ++i) {
            const Reply reply = i < replies.size() ? replies[i] : Reply::Accept;
            P().Then([this, ask = asks[i], reply] { Answer(ask, reply); });
            if (reply == Reply::Cancel && asks[i] != Ask::StockCategory) {
                break;
            }
        }
        P().Then([this] { EXPECT_EQ(FindOpenDialog<juxDialog>(P()), nullptr) << "a dialog is still open"; });
        P().RequestClose(frame.GetHandle());
        EXPECT_EQ(frame.Run(), 1);
        m_frameHandle = frame.GetHandle();
        return result;
    }

    // Runs the command, which must start the calculator that the settings name.
    void ExpectTheCalculatorStarts(const std::function<void()>& run) {
        // The calculator the settings name writes into a pipe the test holds open: its start is seen
        // without waiting on the clock.
        const std::string pipe = m_folder.File("calculator.pipe");
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        const std::string script =
            m_folder.Write("pipe-calculator.sh", "#!/bin/sh\necho started > '" + pipe + "'\n");
        ::chmod(script.c_str(), 0700);
        m_folder.Write("juxGas/juxGas.ini", "[Programs]\nCalculator=" + script + "\n");
        run();
        pollfd ready{reader, POLLIN, 0};
        // The bound only keeps a broken start from hanging the suite.
        ASSERT_EQ(::poll(&ready, 1, 60000), 1) << "the calculator did not start";
        char text[16] = {};
        EXPECT_GT(::read(reader, text, sizeof(text) - 1), 0);
        EXPECT_STREQ(text, "started\n");
        ::close(reader);
    }

    // The dialog of the question, checked to be the one open, answered.
    void Answer(Ask ask, Reply reply) {
        const DialogExit exit = reply == Reply::Accept ? DialogExit::Ok : DialogExit::Cancel;
        switch (ask) {
        case Ask::Period: {
            auto* dialog = FindOpenDialog<juxGetDateRangeDialog>(P());
            ASSERT_NE(dialog, nullptr) << "the period is asked now";
            LeaveDialog(P(), *dialog, exit);
            return;
        }
        case Ask::Date: {
            auto* dialog = FindOpenDialog<juxCalendarDialog>(P());
            ASSERT_NE(dialog, nullptr) << "the date is asked now";
            LeaveDialog(P(), *dialog, exit);
            return;
        }
        default:
            AnswerChoice(ask, reply);
            return;
        }
    }
    // The choice lists' questions (MenuCommandChoices.h).
    void AnswerChoice(Ask ask, Reply reply);

    juxTestFolder m_folder;
    SchemaTestDatabase m_tables;
    std::string m_calculatorMark;
    std::optional<WindowPlatformScope> m_scope;
    juxNativeWindow m_frameHandle = 0;
    std::vector<ReachedEntry> reached;
    std::function<void(const ReachedEntry&)> onScreen;
    // Sees each choice list's search dialog before it is answered.
    std::function<void(Shared_SearchDialog&)> onChoice;
    // Lays out the frame of the next runs (its Build).
    std::function<void(TestFrame&)> buildFrame;

  private:
    std::optional<juxScopedEnv> m_root;
};
