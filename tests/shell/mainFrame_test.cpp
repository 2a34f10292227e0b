// The main window on the headless backend over the record-file database and an SQLite file: its build
// (cards, tool bar, layout), the cards and the commands as a user reaches them, the help file, Exit, the
// version check on opening and Ctrl+Shift+F12 behind the rights gate.
#include "shell/mainFrame.h"

#include "db/juxScopedRecordset.h"
#include "schema/CheckDatabaseVersion.h"
#include "schema/StoreDatabaseVersion.h"
#include "tests/shell/MainFrameFixture.h"
#include "tests/shell/ProgramRegisteredNames.h"

#include <sys/stat.h>

#include <filesystem>

namespace {

namespace vk = platform::vk;
using vk::F1;
using vk::F12;

// Returns the sizes the rows asked for, not those the layout gave them, so a filling row shows up
// as juxTablePanel::Fill whatever the window's height.
std::vector<int> RowSizes(const juxTablePanel& panel) {
    std::vector<int> sizes;
    for (const juxTablePanel::juxTablePanelRow& row : panel.GetRows()) {
        sizes.push_back(row.requestedSize);
    }
    return sizes;
}

// The titles of every window open now.
std::vector<std::string> WindowTitles(const platform::HeadlessPlatform& p) {
    std::vector<std::string> titles;
    for (const platform::WindowId window : p.GetWindows()) {
        platform::HeadlessPlatform::WindowInfo info;
        // A window without information is left out of the list instead of adding an empty title.
        if (p.GetWindowInfo(window, info)) {
            titles.push_back(juxString(std::u16string_view(info.title)).ToUtf8());
        }
    }
    return titles;
}

// Compares whole titles, so a window whose title merely contains the text does not count.
bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// Adds direct access to the stored rows, which the version test uses to prepare a database and to
// look at it after a rebuild.
class MainWindowTest : public MainFrameTest {
  protected:
    // versionno of the first active row of databaseversion, the row the version check reads.
    std::string ActiveVersion() {
        juxScopedRecordset recordset(*m_db);
        // A table that cannot be opened and one without an active row give the same answer, a text
        // that no version equals, so a comparison with a version fails in both cases.
        if (!recordset.OpenActiveRows(u"databaseversion") || m_db->RecordsetMoveFirst(recordset.Id()) == 0) {
            return "no row";
        }
        return recordset.GetFieldValue(u"versionno").ToUtf8();
    }
    // Deletes the table's active rows as the program deletes (isActive "N"), past the wrapper.
    int DeleteActiveRows(const juxString& table) {
        // Returns 0 if the table cannot be opened or a row cannot be written, and 1 otherwise. A
        // table without active rows also gives 1, as the loop then makes no pass.
        juxScopedRecordset recordset(*m_db);
        if (!recordset.OpenActiveRows(table)) {
            return 0;
        }
        const uint32_t id = recordset.Id();
        for (int more = m_db->RecordsetMoveFirst(id); more != 0; more = m_db->RecordsetMoveNext(id)) {
            // The change is written before the move to the next row. A failure stops the loop at
            // once, and rows marked before it stay marked.
            if (m_db->RecordsetSetFieldValue(id, u"isActive", u"N", -1) == 0 ||
                m_db->RecordsetUpdate(id, -1) == 0) {
                return 0;
            }
        }
        return 1;
    }
};

// Works in two halves: the cards and the title are checked in an open window, then the tool bar
// and the row sizes on a second frame that is built without one.
TEST_P(MainWindowTest, BuildShowsTheLoginCardTheToolBarAndTheMainCardsRows) {
    RunWindow([this](mainFrame& frame) {
        P().Then([this, &frame] {
            EXPECT_EQ(frame.GetCards().GetCurrentCard(), juxString(u"Login"));
            EXPECT_TRUE(frame.GetLoginCard().IsShowing());
            EXPECT_FALSE(frame.GetMainCard().IsShowing());
            EXPECT_FALSE(frame.GetAdminPanel().IsShowing());
            EXPECT_EQ(frame.IsLoggedIn(), 0);
            EXPECT_EQ(juxIsUserLoggedIn(), 0);
            // The title is asked of the platform, so this checks what reached the real window and
            // not just what the frame holds.
            platform::HeadlessPlatform::WindowInfo info;
            ASSERT_TRUE(P().GetWindowInfo(frame.GetHandle(), info));
            EXPECT_EQ(juxString(std::u16string_view(info.title)), juxString(mainFrame::WindowTitle));
            EXPECT_EQ(frame.GetIconFile(), ApplicationFile("images/juxGas.gif"));
        });
    });
    // The fixture's pointer must be empty again after the run, before another frame is made here.
    ASSERT_EQ(window, nullptr);
    mainFrame frame;
    frame.BuildToolBar();
    std::vector<int> commands;
    std::vector<int> menu;
    for (const juxToolBar::juxToolbarButton& entry : frame.GetToolBar().GetEntries()) {
        // Entries of other kinds carry no command to compare, so the list holds the buttons alone,
        // in the order of the bar.
        if (entry.kind == juxToolBar::kButton || entry.kind == juxToolBar::kDropDownButton) {
            commands.push_back(entry.commandId);
            EXPECT_EQ(entry.showCaption, 1);
        }
        // The items of all drop-down menus are gathered in one list. The two expected ids belong
        // to a single menu, so a menu added to another button would show here.
        for (const juxToolbarPopupMenuItem& item : entry.popupItems) {
            menu.push_back(item.commandId);
        }
    }
    EXPECT_EQ(commands, (std::vector<int>{1, 10056, 880, 10057, 3102, 10058, 9008, 2812, 1005}));
    EXPECT_EQ(menu, (std::vector<int>{1026, 1027}));
    EXPECT_EQ(RowSizes(frame.GetMainCard()), (std::vector<int>{30, 30, 1, juxTablePanel::Fill, 5, 25}));
    EXPECT_EQ(frame.GetStatusBar().GetLeftText(), juxString(u"Gas Station Back Office"))
        << "the bar shows only while somebody is logged in: it never asks for a login";
    EXPECT_EQ(dynamic_cast<juxTablePanel*>(&frame.GetDashboard()) != nullptr, true)
        << "no dashboard registered: an empty panel stands in";
}

TEST_P(MainWindowTest, TheCardsFollowTheRightsTheExitTileAndLogout) {
    AddAdministrator();
    AddEmployee(u"5", u"ann", u"pw5");
    RunWindow([this](mainFrame& frame) {
        LogIn(u"ann", u"");
        ClickToolBar(mainFrame::kAdministratorCommand);
        P().Then([this] {
            EXPECT_EQ(CurrentCard(), juxString(u"Main")) << "no administrator right";
            // Fatal, because back() on an empty list is undefined. The last box is taken, as the
            // login before may have brought up others.
            ASSERT_FALSE(Boxes().empty());
            EXPECT_EQ(Boxes().back().text, juxString(Shared_LoginPanel::NotAdministratorText));
            EXPECT_EQ(Boxes().back().title, juxString());
        });
        ClickToolBar(mainFrame::kLogoutCommand);
        LogIn(u"Admin", kAdminPassword);
        ClickToolBar(mainFrame::kAdministratorCommand);
        P().Then([this, &frame] {
            EXPECT_EQ(CurrentCard(), juxString(u"Admin"));
            EXPECT_TRUE(frame.GetAdminPanel().IsShowing());
        });
        P().Then([this, &frame] {
            // The tile is found by its caption among the panel's direct children and clicked in
            // its middle: at x 10 with width 80, that is 50. If no tile matches, nothing is
            // clicked, the Admin card stays and the next step fails.
            for (juxComponent* child : frame.GetAdminPanel().GetChildren()) {
                if (auto* tile = dynamic_cast<juxButton*>(child);
                    tile != nullptr && tile->GetText() == juxString(u"Exit")) {
                    const juxRect bounds = tile->GetBounds();
                    P().Advance(600);
                    P().Click(frame.GetHandle(), bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
                }
            }
        });
        P().Then([this] { EXPECT_EQ(CurrentCard(), juxString(u"Main")) << "the panel's Exit tile"; });
        ClickToolBar(mainFrame::kLogoutCommand);
        P().Then([this, &frame] {
            EXPECT_EQ(CurrentCard(), juxString(u"Login"));
            EXPECT_EQ(frame.IsLoggedIn(), 0);
            EXPECT_EQ(juxIsUserLoggedIn(), 0) << "the rights gate is told";
            // After logout the name of the last user is still offered, while the password field is
            // empty.
            EXPECT_EQ(frame.GetLoginCard().GetUserNameField().GetText(), juxString(u"Admin"));
            EXPECT_EQ(frame.GetLoginCard().GetPasswordField().GetText(), juxString());
        });
        // An id that nobody knows does nothing.
        Send(424242);
        // This id does not fit into 32 bits. Cut down to an int it would become 0, so the step
        // also covers a handler that narrows the id.
        Send(int64_t{1} << 40);
        P().Then([this] { EXPECT_EQ(CurrentCard(), juxString(u"Login")); });
    });
    EXPECT_TRUE(opened.empty());
}

TEST_P(MainWindowTest, TheToolBarsScreensOpenByNameOverTheWindowWhoeverIsLoggedIn) {
    AddEmployee(u"5", u"ann", u"pw5");
    // The entries are left blank; just their number matches the two items of the punch menu, for
    // which EntryMiddle works out the place to click.
    const std::vector<juxMenuEntry> punchMenu(2);
    // The address is kept for comparing after the run and is not followed, since the window is
    // gone by then.
    const juxComponent* theWindow = nullptr;
    RunWindow([this, &punchMenu, &theWindow](mainFrame& frame) {
        theWindow = &frame;
        LogIn(u"ann", u"");
        for (const int command :
             {mainFrame::kSaleCommand, mainFrame::kReturnsCommand, mainFrame::kRepairInvoiceCommand,
              mainFrame::kAccountSalesCommand, mainFrame::kChangePasswordCommand}) {
            ClickToolBar(command);
        }
        // The menu is opened anew for each entry, because choosing one ends it.
        for (const int entry : {0, 1}) {
            ClickToolBar(mainFrame::kPunchInOutCommand);
            P().Then([this, &punchMenu, entry] {
                // Looked up inside the step, as the popup does not exist before the click on the
                // tool bar has been handled.
                const platform::WindowId popup = NewestPopup(P());
                ASSERT_NE(popup, 0u) << "the punch menu is open";
                const platform::Point at = EntryMiddle(P(), popup, punchMenu, entry);
                P().Advance(600);
                P().Click(popup, at.x, at.y);
            });
        }
    });
    struct Expected {
        const char* name;
        int mode;
    };
    // The order is that of the presses: five buttons, then the two punch entries. The first entry
    // must arrive with mode 1 and the second with mode 0, though both open the same screen.
    const std::vector<Expected> expected = {
        {"App_InvoiceDialog", 0},
        {"Shared_ReturnsInvoice", 0},
        {"App_GarageRepairInvoiceDialog", 0},
        {"Shared_NonDetailedAccountSales", 0},
        {"Shared_ChangePassword", 0},
        {"Shared_PunchCardDialog", 1},
        {"Shared_PunchCardDialog", 0},
    };
    std::string names;
    for (const OpenedScreen& screen : opened) {
        names += screen.name + "(" + std::to_string(screen.arguments.mode) + ") ";
    }
    // Fatal, because the loop below indexes both lists by the same position. The collected names
    // tell which screen is missing or extra.
    ASSERT_EQ(opened.size(), expected.size()) << names;
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(opened[i].name, expected[i].name);
        EXPECT_EQ(opened[i].arguments.mode, expected[i].mode);
        EXPECT_NE(opened[i].parent, nullptr);
    }
    // These positions must have the window itself as parent. Returns (1) and Change Password (4)
    // are held to a parent that is not null.
    for (const size_t mine : {0u, 2u, 3u, 5u, 6u}) {
        EXPECT_TRUE(opened[mine].parent == theWindow) << opened[mine].name << " over the window";
    }
    // The message is put together only when the check fails, and then the list has a first box to
    // read.
    EXPECT_TRUE(Boxes().empty()) << Boxes().front().text.ToUtf8();
}

TEST_P(MainWindowTest, HelpOnEveryCardHandsTheHelpFileToTheLauncherAndAMissingOneDoesNothing) {
    struct HelpCase {
        const char* name;
        // The files to create for the case, by name; they are written into the application's
        // folder before the window opens.
        std::vector<const char*> files;
        const char* launched; // null: nothing
    };
    const std::vector<HelpCase> cases = {
        {"no help file", {}, nullptr},
        {"the help page only", {"juxgas.html"}, "juxgas.html"},
        {"both: the help file first", {"juxgas.html", "juxgas.chm"}, "juxgas.chm"},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are removed first, so a case does not find what the one before it left
        // behind.
        for (const char* name : {"juxgas.html", "juxgas.chm"}) {
            std::filesystem::remove(ApplicationFile(name).ToUtf8());
        }
        for (const char* name : c.files) {
            m_folder.Write(std::string("juxGas/") + name, "help");
        }
        launched.clear();
        RunWindow([this](mainFrame&) {
            // Nobody logs in here: the cards are switched directly, and F1 has to work on every
            // one of them.
            for (const char16_t* card : {u"Login", u"Main", u"Admin"}) {
                P().Then([this, card] { window->GetCards().ShowCard(card, 0); });
                P().Key(F1);
            }
            P().Then([this] { window->GetCards().ShowCard(u"Main", 0); });
            ClickToolBar(mainFrame::kHelpCommand);
        });
        // Four launches are expected: F1 on three cards and one press of the Help button. With
        // both files present that is juxgas.chm four times; without a file the list must be empty.
        const std::vector<std::string> each(4, c.launched == nullptr ? ""
                                                                     : ApplicationFile(c.launched).ToUtf8());
        EXPECT_EQ(launched, c.launched == nullptr ? std::vector<std::string>{} : each);
        EXPECT_TRUE(Boxes().empty());
    }
}

// A desktop without a program for the page: the user is told, with the path to open it by hand.
TEST_P(MainWindowTest, HelpThatNoProgramCanShowSaysSoWithThePagesPath) {
    m_folder.Write("juxGas/juxgas.html", "help");
    // This opener answers false to everything, which stands for a desktop that could not show the
    // page.
    juxSetShellOpener(juxShellOpener([](const juxString&) { return false; }));
    // The handle is noted while the window lives, because the box is compared with it after the
    // run.
    juxNativeWindow owner = 0;
    RunWindow([this, &owner](mainFrame& frame) {
        P().Then([&owner, &frame] { owner = frame.GetHandle(); });
        P().Key(F1);
    });
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, juxString(u"Help"));
    // Just the end of the text is fixed, so the wording in front of the path may change without
    // breaking the test.
    EXPECT_TRUE(Boxes()[0].text.EndsWith(ApplicationFile("juxgas.html"), 1)) << Boxes()[0].text.ToUtf8();
    EXPECT_EQ(Boxes()[0].owner, owner);
}

TEST_P(MainWindowTest, ExitOnTheLoginCardClosesEveryWindowAndRunReturns) {
    // The last argument tells RunWindow not to close the window itself. The Exit button has to end
    // the run, or the test would not come back.
    RunWindow([this](mainFrame& frame) { Click(frame.GetLoginCard().GetExitButton()); }, false);
    EXPECT_TRUE(P().GetWindows().empty());
    // No queued step may be left over, so the run ended after the script and not in the middle of
    // it.
    EXPECT_EQ(P().GetScriptLength(), 0u);
}

TEST_P(MainWindowTest, TheVersionCheckRebuildsAnOutdatedDatabaseOnce) {
    struct VersionCase {
        const char16_t* stored; // null: no version row (the fixture stored the program's)
        bool rebuilds;
    };
    // In this order: the first rebuild finds the schema's other tables missing.
    const std::vector<VersionCase> cases = {
        {nullptr, true},
        {u"11.965", false},
        {u"11.975", false},
        {u"11.96", true},
    };
    AddEmployee(u"5", u"ann", u"pw5");
    TableStructure structure;
    // Establishes that the table is missing, so that finding it after the first rebuild proves the
    // rebuild made it.
    ASSERT_EQ(m_db->GetTableInfo(structure, u"taxcodes"), 0) << "missing before";
    m_scope->SetQuestionAnswer(kAnswerYes);
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.stored == nullptr ? "no row" : juxString(c.stored).ToUtf8());
        if (c.stored != nullptr) {
            ASSERT_EQ(StoreDatabaseVersion(m_db, c.stored), 1);
        } else {
            ASSERT_EQ(DeleteActiveRows(u"databaseversion"), 1);
        }
        Boxes().clear();
        std::vector<std::string> statusWhileRebuilding;
        Counting().rebuilds = 0;
        // Runs while the rebuild is under way, the one moment at which the status line shows its
        // text. Reading it after opening would find the line empty again.
        Counting().onRebuild = [this, &statusWhileRebuilding] {
            statusWhileRebuilding.push_back(window->GetLoginCard().GetStatusLine().GetText().ToUtf8());
        };
        // The expected text is empty, so this start value makes the check fail if the step did not
        // run.
        std::string statusAfter = "not seen";
        RunWindow([this, &statusAfter](mainFrame&) {
            P().Then([this, &statusAfter] {
                statusAfter = window->GetLoginCard().GetStatusLine().GetText().ToUtf8();
            });
        });
        // The hook refers to a list that ends with this pass of the loop, so it must be dropped
        // before the pass is over.
        Counting().onRebuild = {};
        EXPECT_EQ(statusAfter, "");
        EXPECT_EQ(Counting().rebuilds, c.rebuilds ? 1 : 0);
        // The list is tested for being empty before its first box is read; a case without a
        // rebuild has none.
        const bool warned = !Boxes().empty() && Boxes().front().text == juxString(kOutdatedDatabaseText);
        EXPECT_EQ(warned, c.rebuilds);
        if (c.rebuilds) {
            // One entry with the rebuilding text: the hook was called once, and the line was
            // already set when it was.
            EXPECT_EQ(statusWhileRebuilding,
                      std::vector<std::string>{juxString(Shared_LoginPanel::RebuildingText).ToUtf8()});
            // The rebuild also stores the program's version, so the next opening would find the
            // database up to date.
            EXPECT_EQ(ActiveVersion(), "11.97");
            // Ann was added before the first rebuild, so her row has to come through both
            // rebuilds, unchanged and not doubled.
            EXPECT_EQ(Rows(u"employee", {u"username"}), std::vector<std::string>{"ann"})
                << "old rows are kept";
            EXPECT_EQ(m_db->GetTableInfo(structure, u"taxcodes"), 1) << "the missing table is created";
        } else {
            EXPECT_TRUE(Boxes().empty());
        }
    }
}

TEST_P(MainWindowTest, CtrlShiftF12OpensTheExportDialogOnlyForALoggedInAdministrator) {
    AddAdministrator();
    AddEmployee(u"5", u"ann", u"pw5");
    const platform::Modifiers both{.shift = true, .ctrl = true};
    std::vector<bool> shown;
    // Presses the keys, notes in the following step whether the dialog is open and closes it with
    // Escape, so that the logout after it reaches the main window.
    const auto press = [this, &shown, both] {
        P().Key(F12, both);
        P().Then([this, &shown] {
            const bool open = Contains(WindowTitles(P()), "Export to SQL Database");
            shown.push_back(open);
            if (open) {
                P().Key(vk::Escape);
            }
        });
    };
    // Four presses in order: nobody logged in, an employee without the right, the administrator,
    // and again nobody after logout. The third alone may open the dialog.
    RunWindow([this, &press](mainFrame&) {
        press();
        LogIn(u"ann", u"");
        press();
        ClickToolBar(mainFrame::kLogoutCommand);
        LogIn(u"ADMIN", kAdminPassword);
        press();
        ClickToolBar(mainFrame::kLogoutCommand);
        press();
    });
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(LogLinesWith("Database export opened by ADMIN"), 1);
    // The shorter text matches a line for any user. With the count above also at 1, the single
    // line is the administrator's, and the refused presses logged no opening.
    EXPECT_EQ(LogLinesWith("Database export opened by"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, MainWindowTest, JUX_EMPLOYEE_FILE_BACKENDS, EmployeeBackendName);

// Every tool bar button and every entry of its drop-down menus, pressed by a logged-in user, against the
// names the program itself registers: a registered screen opens without the "not part of this build
// yet" box, and the box comes only for a name listed in NamesStillToCome.txt. Logout, Help and
// Administrator open no screen (their own tests cover them).
class ToolBarWalkTest : public MainWindowTest {
  protected:
    // Read once for the whole suite and kept in a static member; the tests just read it.
    static void SetUpTestSuite() { s_program = ReadProgramRegistration(); }
    void SetUp() override {
        MainWindowTest::SetUp();
        // A fatal failure or a skip in the base class's SetUp ends that function alone, so it has
        // to be asked for here before the set-up goes on.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // Clears the names the fixture registered, so that a press can reach nothing but what the
        // program itself registers.
        juxClearRegisteredEntries();
        for (const std::string& name : s_program.screens) {
            // The name is captured by value, since the entry is called long after this loop is
            // over. It records the call and answers at once, so no real screen opens.
            juxRegisterScreen(Utf8ToWide(name),
                              [this, name](juxComponent* parent, const juxScreenArguments& arguments) {
                                  opened.push_back(OpenedScreen{name, parent, arguments});
                                  return juxScreenAnswer{1, juxString()};
                              });
        }
        for (const std::string& name : s_program.reports) {
            juxRegisterReport(Utf8ToWide(name), [this, name](juxComponent* parent, const juxReportArguments&) {
                // A report leaves its arguments empty in the record, because CheckPress looks at
                // the name alone.
                opened.push_back(OpenedScreen{name, parent, {}});
            });
        }
    }
    std::vector<std::string> LogNames() const {
        // Reads the whole log each time, so the list holds the names of all earlier presses too;
        // callers separate them by position.
        return NotRegisteredNames(ReadFile(m_folder.File("juxGas/juxApplicationLog.txt")));
    }
    // After a press: what it met, checked, and the records emptied for the next.
    void CheckPress(const std::string& what, size_t& logMark, const std::set<std::string>& stillToCome) {
        SCOPED_TRACE(what);
        const std::vector<std::string> names = LogNames();
        // Takes what was logged since the last mark: with the mark at 2 and three names in the
        // log, just the third belongs to this press.
        const std::vector<std::string> asked(names.begin() + static_cast<std::ptrdiff_t>(logMark), names.end());
        std::vector<std::string> reached;
        for (const OpenedScreen& screen : opened) {
            reached.push_back(screen.name);
        }
        ExpectOnlyNamesStillToComeShowTheBox(asked, BoxLines(), reached, stillToCome);
        m_pressed += 1;
        m_reached += opened.size();
        // Moving the mark and emptying both lists keeps one press's results from being counted for
        // the next.
        logMark = names.size();
        opened.clear();
        Boxes().clear();
    }

    static ProgramRegisteredNames s_program;
    size_t m_pressed = 0;
    size_t m_reached = 0;
};

ProgramRegisteredNames ToolBarWalkTest::s_program;

TEST_P(ToolBarWalkTest, EveryButtonOpensARegisteredScreenOrShowsTheBoxForANameStillToCome) {
    AddEmployee(u"5", u"ann", u"pw5");
    const std::set<std::string> stillToCome = ReadNamesStillToCome();
    size_t logMark = 0;
    RunWindow(
        [this, &stillToCome, &logMark](mainFrame& frame) {
            LogIn(u"ann", u"");
            // The presses are queued from inside this step, when the login is done. What the login
            // logged, opened or showed is dropped first, so the first press starts with empty
            // records.
            P().Then([this, &frame, &stillToCome, &logMark] {
                EXPECT_EQ(CurrentCard(), juxString(u"Main"));
                opened.clear();
                Boxes().clear();
                logMark = LogNames().size();
                for (const juxToolBar::juxToolbarButton& entry : frame.GetToolBar().GetEntries()) {
                    const int command = entry.commandId;
                    // Separators and the like have nothing to press, and the three named commands
                    // open no screen, so they would add nothing to the count of presses.
                    if ((entry.kind != juxToolBar::kButton && entry.kind != juxToolBar::kDropDownButton) ||
                        command == mainFrame::kLogoutCommand || command == mainFrame::kHelpCommand ||
                        command == mainFrame::kAdministratorCommand) {
                        continue;
                    }
                    const std::string what = entry.caption.ToUtf8();
                    if (entry.kind == juxToolBar::kButton) {
                        ClickToolBar(command);
                        P().Then([this, what, &logMark, &stillToCome] { CheckPress(what, logMark, stillToCome); });
                        continue;
                    }
                    // Blank entries in the menu's number, so that the place of an item can be
                    // worked out from the open popup.
                    const std::vector<juxMenuEntry> shown(entry.popupItems.size());
                    // Each item takes two clicks, one to open the menu again and one on the item,
                    // followed by a check of its own. The label counts from 0, as in "Punch In/Out
                    // > 0".
                    for (size_t item = 0; item < entry.popupItems.size(); ++item) {
                        ClickToolBar(command);
                        P().Then([this, shown, item] {
                            const platform::WindowId popup = NewestPopup(P());
                            ASSERT_NE(popup, 0u) << "the drop-down menu is open";
                            const platform::Point at = EntryMiddle(P(), popup, shown, static_cast<int>(item));
                            P().Advance(600);
                            P().Click(popup, at.x, at.y);
                        });
                        P().Then([this, what, item, &logMark, &stillToCome] {
                            CheckPress(what + " > " + std::to_string(item), logMark, stillToCome);
                        });
                    }
                }
                // Queued last, behind every press added above. RunWindow is told false, so the
                // window closes through this step and not before the presses have run.
                P().Then([this, &frame] { P().RequestClose(frame.GetHandle()); });
            });
        },
        false);
    // Five plain buttons and the two entries of the punch menu make seven presses; a lower count
    // means that an entry was skipped and its check did not run.
    EXPECT_GE(m_pressed, 7u) << "Sale, Returns, Repair Invoice, Account Sales, Change Password, Punch In/Out";
    EXPECT_GE(m_reached, 1u) << "the built screens are reached (Change Password at least)";
}

INSTANTIATE_TEST_SUITE_P(Backends, ToolBarWalkTest, JUX_EMPLOYEE_FILE_BACKENDS, EmployeeBackendName);

} // namespace
