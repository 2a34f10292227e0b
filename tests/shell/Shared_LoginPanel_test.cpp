// The login card's tools in a running main window: Rebuild Database with nobody logged in (also on a
// database without the login tables), Export Database behind the name and password typed into the card
// (its popup, the export dialogs, the script with its file question), and Change Colors.
#include "shell/Shared_LoginPanel.h"

#include "platform/files/Win32File.h"
#include "shell/export/Shared_ExportDatabaseDialog.h"
#include "tests/shell/MainFrameFixture.h"
#include "ui/window/juxColorScheme.h"

#include <sys/stat.h>

#include <filesystem>

namespace {

namespace vk = platform::vk;

using LoginCardTest = MainFrameTest;

// The popup's top left corner on the screen, or its bottom left one when it opened upwards (no room
// below the point on the screen).
platform::Point PopupCorner(const platform::HeadlessPlatform& p, platform::WindowId popup, int pointY) {
    // Stays at its defaults when the window is unknown; the EXPECT below records the failure but
    // lets the function go on.
    platform::HeadlessPlatform::WindowInfo info;
    EXPECT_TRUE(p.GetWindowInfo(popup, info));
    const int bottom = info.bounds.y + info.bounds.height;
    // Either way the result is the corner that touches the point. With pointY 700, a popup at y
    // 700 and 200 high has its bottom at 900, so its top, 700, is returned; one opened upwards
    // from y 500 has its bottom at 700, and that is returned.
    return {info.bounds.x, bottom == pointY ? bottom : info.bounds.y};
}

// The permission bits of the file, without the file type: a regular file's 0100600 becomes 0600. A
// file that cannot be examined gives -1, which no masked mode can equal.
int FileMode(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 0777) : -1;
}

// An administrator exists, yet nothing is typed: the rebuild must run all the same and must not
// count as a login.
TEST_P(LoginCardTest, RebuildDatabaseRunsWithNothingTypedAndNobodyLogsIn) {
    AddAdministrator();
    RunWindow([this](mainFrame& frame) {
        P().Then([this, &frame] {
            // Emptied explicitly, so the test does not depend on what the card shows when it
            // opens.
            frame.GetLoginCard().GetUserNameField().SetText(juxString());
            frame.GetLoginCard().GetPasswordField().SetText(juxString());
            // Reset inside the loop, just ahead of the click, so that only rebuilds from the
            // button count and not one made while the window opened.
            Counting().rebuilds = 0;
        });
        Click(frame.GetLoginCard().GetRebuildButton());
        P().Then([this, &frame] {
            EXPECT_EQ(Counting().rebuilds, 1);
            EXPECT_EQ(CurrentCard(), juxString(u"Login"));
            EXPECT_EQ(frame.IsLoggedIn(), 0);
            EXPECT_EQ(juxIsUserLoggedIn(), 0);
            // The name SetUp stored as the current user; a login would have replaced it.
            EXPECT_EQ(g_theApp().GetCurrentUserName(), juxString(u"someone"));
            EXPECT_EQ(frame.GetLoginCard().GetStatusLine().GetText(), juxString());
        });
    });
    EXPECT_EQ(LogLinesWith("Rebuild Database:"), 1);
}

TEST_P(LoginCardTest, RebuildDatabaseMakesTheLoginTablesOfADatabaseThatHasNone) {
    // A second database besides the fixture's, of the same back-end, on which the login tables
    // were never made.
    SchemaTestDatabase bare;
    ASSERT_TRUE(bare.Start(GetParam())) << bare.Reason();
    const juxString log = ApplicationFile("juxApplicationLog.txt");
    // LogLinesWith reads this very file, so the path is set once the bare database has started,
    // and once more after it has stopped.
    juxSetApplicationLogPath(log);
    AttachCountingDatabase(*bare.Get(), SettingsPath());
    TableStructure structure;
    // The precondition of the test: without it, the table found after the rebuild would prove
    // nothing.
    ASSERT_EQ(bare.Get()->GetTableInfo(structure, u"adminlogin"), 0) << "no login tables";
    m_scope->SetQuestionAnswer(kAnswerYes);
    // The card alone over a frame: the main window's version check would rebuild such a database itself.
    Shared_LoginPanel card;
    // The card is declared ahead of the frame, so it outlives the frame that it is added to.
    card.Build(u"Title", g_versionString());
    TestFrame frame;
    // One column and one row, both Fill, give the card the whole content pane.
    frame.onBuild = [&frame, &card] {
        juxTablePanel* pane = frame.GetContentPane();
        pane->AddColumn(juxTablePanel::Fill);
        pane->AddRow(juxTablePanel::Fill);
        pane->Add(&card, 0, 0, 1, 1, -1);
    };
    // The fixture's Click() sends to the running main window, and there is none here, so the click
    // goes to this frame directly.
    P().Then([this, &frame, &card] {
        const juxRect bounds = card.GetRebuildButton().GetBounds();
        P().Click(frame.GetHandle(), bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    });
    // Queued behind the click: the rebuild has been asked for by then, and without the close Run()
    // would not return.
    P().Then([this, &frame] { P().RequestClose(frame.GetHandle()); });
    EXPECT_EQ(frame.Run(), 1);
    EXPECT_EQ(bare.Get()->GetTableInfo(structure, u"adminlogin"), 1) << "the table exists afterwards";
    // Exactly one row: the rebuild also stores the program's version in the tables it has just
    // made.
    EXPECT_EQ(ReadRows(*bare.Get(), u"databaseversion", {u"versionno"}), std::vector<std::string>{"11.97"});
    EXPECT_EQ(LogLinesWith("Rebuild Database:"), 1);
    EXPECT_EQ(juxIsUserLoggedIn(), 0);
    // The fixture's database goes back in before the bare one stops, so nothing stays attached to
    // a database that is about to go away.
    AttachCountingDatabase(*m_db, SettingsPath());
    bare.Stop();
    juxSetApplicationLogPath(log);
}

TEST_P(LoginCardTest, TheExportNeedsAnAdministratorsNameAndPasswordTypedInTheCard) {
    AddAdministrator();
    AddEmployee(u"5", u"ann", u"pw5");
    // SetUp turns this off; it is turned on here for the case in which an employee types a
    // password.
    SetPasswordRequired(true);
    struct CheckCase {
        const char* name;
        const char16_t* user;
        const char16_t* password;
        const char16_t* box; // null: the popup opens
    };
    // The refusals differ: a name and password that do not match give the invalid login text,
    // while ann's correct pw5 gets past that and fails on the right, as no GrantRight row is added
    // for her. The last case shows that small letters and blanks around the name still match the
    // stored ADMIN.
    const std::vector<CheckCase> cases = {
        {"nothing typed", u"", u"", Shared_LoginPanel::InvalidLoginText},
        {"a wrong password", u"ADMIN", u"wrong", Shared_LoginPanel::InvalidLoginText},
        {"an employee without the right", u"ann", u"pw5", Shared_LoginPanel::NotAdministratorText},
        {"ADMIN and the right password", u" admin ", kAdminPassword, nullptr},
    };
    // The length is given because the text holds zero bytes: built from the pointer alone, the
    // string would end after the B. The four bytes are compared again after each case to show that
    // the export check leaves the file alone.
    m_folder.Write("juxGas/defaultuser.dat", std::string("B\0o\0", 4));
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes().clear();
        bool popupOpen = false;
        // The two points start out different, so a case that should open the popup but never fills
        // them in fails the comparison below.
        platform::Point corner{-1, -1};
        platform::Point expected{0, 0};
        RunWindow([&](mainFrame& frame) {
            P().Then([&frame, &c] {
                frame.GetLoginCard().GetUserNameField().SetText(c.user);
                frame.GetLoginCard().GetPasswordField().SetText(c.password);
            });
            Click(frame.GetLoginCard().GetExportButton());
            P().Then([&] {
                const platform::WindowId popup = NewestPopup(P());
                popupOpen = popup != 0;
                if (popupOpen) {
                    const juxButton& button = frame.GetLoginCard().GetExportButton();
                    // The button's lower left corner in the window's coordinates, turned into
                    // screen coordinates because the popup's bounds are on the screen.
                    juxPoint point(button.GetX(), button.GetY() + button.GetHeight());
                    frame.ClientToScreen(point);
                    expected = {point.x, point.y};
                    corner = PopupCorner(P(), popup, point.y);
                    P().Key(vk::Escape);
                }
            });
            // A step of its own, so that Escape has been dealt with before the popup is looked for
            // again.
            P().Then([&] {
                EXPECT_EQ(NewestPopup(P()), 0u);
                EXPECT_EQ(FindOpenDialog<Shared_ExportDatabaseDialog>(P()), nullptr) << "dismissed: nothing";
                EXPECT_EQ(frame.IsLoggedIn(), 0);
                EXPECT_EQ(CurrentCard(), juxString(u"Login"));
            });
        });
        // A refusal shows a box and no popup, a success a popup and no box; no case may show both.
        EXPECT_EQ(popupOpen, c.box == nullptr);
        if (c.box != nullptr) {
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_EQ(Boxes()[0].text, juxString(c.box));
            EXPECT_EQ(Boxes()[0].title, juxString());
        } else {
            EXPECT_TRUE(Boxes().empty());
            EXPECT_EQ(corner.x, expected.x) << "at the button's lower left corner";
            EXPECT_EQ(corner.y, expected.y);
        }
        EXPECT_EQ(g_theApp().GetCurrentUserName(), juxString(u"someone")) << "the current user stays";
        EXPECT_EQ(juxIsUserLoggedIn(), 0);
        // Passing the check for the export is not a login: the remembered name, the current user
        // and the logged-in flag all stay as they were, even for ADMIN.
        EXPECT_EQ(ReadFile(m_folder.File("juxGas/defaultuser.dat")), std::string("B\0o\0", 4));
    }
    EXPECT_EQ(LogLinesWith("Database export started by"), 0) << "nothing was chosen";
}

TEST_P(LoginCardTest, TheExportPopupsFirstFourEntriesOpenTheExportDialogOfTheirKind) {
    AddAdministrator();
    const std::vector<std::string> titles = {
        "SQL Server Connection Parameters...",
        "MariaDB Connection Parameters...",
        "DB2 Connection Parameters...",
        "SQLITE Connection Parameters...",
    };
    const std::vector<juxMenuEntry> entries(5);
    std::vector<std::string> seen;
    RunWindow([&](mainFrame& frame) {
        // Typed once for all four rounds: the card has to keep the name and password while the
        // dialogs open and close.
        P().Then([&frame] {
            frame.GetLoginCard().GetUserNameField().SetText(u"ADMIN");
            frame.GetLoginCard().GetPasswordField().SetText(kAdminPassword);
        });
        for (int entry = 0; entry < 4; ++entry) {
            Click(frame.GetLoginCard().GetExportButton());
            // entry is captured by value because the steps run in the window's loop, after this
            // for loop has ended.
            P().Then([&, entry] {
                const platform::WindowId popup = NewestPopup(P());
                ASSERT_NE(popup, 0u);
                const platform::Point at = EntryMiddle(P(), popup, entries, entry);
                P().Click(popup, at.x, at.y);
            });
            P().Then([&, entry] {
                auto* dialog = FindOpenDialog<Shared_ExportDatabaseDialog>(P());
                // Inside a step, a failing ASSERT leaves only that step; the later ones and the
                // close still run.
                ASSERT_NE(dialog, nullptr);
                // The kinds count from 1, the menu entries from 0: entry 0 opens kind 1 and entry
                // 3 opens kind 4.
                EXPECT_EQ(static_cast<int>(dialog->GetKind()), entry + 1);
                seen.push_back(dialog->GetTitle().ToUtf8());
                P().RequestClose(dialog->GetHandle());
            });
        }
    });
    EXPECT_EQ(seen, titles);
    // One line for each choice made; opening the popup and dismissing it writes none, as the test
    // before this one checks.
    EXPECT_EQ(LogLinesWith("Database export started by ADMIN"), 4);
}

TEST_P(LoginCardTest, TheScriptGoesWhereTheUserSaysWithTheExistingFileConfirmedAndKeptOnFailure) {
    AddAdministrator();
    struct ScriptCase {
        const char* name;
        bool cancel = false;
        bool exists = false;
        int answer = kAnswerYes;
        bool failure = false;
        bool replaced = false; // the file holds a new script afterwards
    };
    // Fields left out keep their defaults, so "cancelled" has no existing file and expects no new
    // script. The failing export has an existing file and a Yes, so it reaches the writing and
    // must still leave the old text.
    const std::vector<ScriptCase> cases = {
        {"a new file", false, false, kAnswerYes, false, true},
        {"cancelled", true},
        {"an existing file, answered no", false, true, kAnswerNo},
        {"an existing file, answered yes, the export failing", false, true, kAnswerYes, true},
        {"an existing file, answered yes", false, true, kAnswerYes, false, true},
    };
    const std::string folder = m_folder.File("temp");
    const std::string path = m_folder.File("temp/station.sql");
    const std::vector<juxMenuEntry> entries(5);
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away what the previous case wrote, so each case starts without the file unless it
        // asks for one.
        std::filesystem::remove(path);
        if (c.exists) {
            std::filesystem::create_directories(folder);
            m_folder.Write("temp/station.sql", "the old script");
        }
        std::vector<Win32File::OpenDialogRequest> asked;
        Win32File::SetOpenDialogProvider(
            [&](const Win32File::OpenDialogRequest& request, std::string& chosen) {
                asked.push_back(request);
                // The path is filled in even when the user cancels: only the false answer may
                // count then, and the path must be ignored.
                chosen = path;
                return !c.cancel;
            });
        // Makes the export fail on the database's side, after the user has agreed to replace the
        // file.
        Counting().failTablesList = c.failure;
        m_scope->SetQuestionAnswer(c.answer);
        Boxes().clear();
        RunWindow([&](mainFrame& frame) {
            P().Then([&frame] {
                frame.GetLoginCard().GetUserNameField().SetText(u"ADMIN");
                frame.GetLoginCard().GetPasswordField().SetText(kAdminPassword);
            });
            Click(frame.GetLoginCard().GetExportButton());
            P().Then([&] {
                const platform::WindowId popup = NewestPopup(P());
                ASSERT_NE(popup, 0u);
                const platform::Point at = EntryMiddle(P(), popup, entries, 4);
                P().Click(popup, at.x, at.y);
            });
        });
        // The provider refers to this round's locals, so it is removed before they go out of
        // scope.
        Win32File::SetOpenDialogProvider({});
        Counting().failTablesList = false;
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, "Save the database script as:");
        EXPECT_EQ(asked[0].initialName, "dbschema.sql");
        EXPECT_EQ(asked[0].defaultExtension, "sql");
        EXPECT_EQ(asked[0].initialFolder, folder);
        EXPECT_FALSE(asked[0].mustExist);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        // The question belongs to an existing file only; a new file and a cancelled dialog bring
        // up none.
        const bool questioned = !Boxes().empty() && Boxes()[0].title == juxString(u"Confirm overwrite");
        EXPECT_EQ(questioned, c.exists);
        const std::string content = ReadFile(path);
        // Three outcomes: a new script, readable and writable by its owner alone; the old text
        // unchanged, after a No or a failure; or no file at all, after a cancel.
        if (c.replaced) {
            EXPECT_NE(content, "the old script");
            EXPECT_FALSE(content.empty());
            EXPECT_EQ(FileMode(path), 0600);
        } else if (c.exists) {
            EXPECT_EQ(content, "the old script") << "as it was";
        } else {
            EXPECT_FALSE(std::filesystem::exists(path)) << "nothing written";
        }
        // Counts regular files other than the script, so a partly written file left behind by a
        // failed or refused export would show up here.
        int besides = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // The folder also holds the processes' private work folders.
            besides += entry.is_regular_file() && entry.path() != path ? 1 : 0;
        }
        EXPECT_EQ(besides, 0) << "no file left beside it";
    }
}

TEST_P(LoginCardTest, ChangeColorsSelectsTheSchemeWritesTheChoiceAndAsksForARestart) {
    struct ColorCase {
        int entry; // index among the menu's entries; -1: dismissed
        int32_t scheme;
        const char* skin;
    };
    // The menu: "Default Skin", a separator, then seven colours.
    const std::vector<ColorCase> cases = {
        {0, -1, "1"},   {2, 1002, "2"}, {3, 1000, "3"}, {4, 1001, "4"}, {5, 1004, "5"},
        {6, 1005, "6"}, {7, 1006, "7"}, {8, 1007, "8"}, {-1, -1, "0"},
    };
    std::vector<juxMenuEntry> entries(9);
    // The separator takes up index 1, so the list has to mark it for the positions to match the
    // real menu; the colours start at index 2. From there on, the digit in skin.txt equals the
    // index: entry 5 writes "5".
    entries[1].kind = juxMenuEntry::Kind::Separator;
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(c.skin);
        // No case expects scheme 1003, so a choice that changed nothing could not pass on the
        // value left by the case before.
        juxSetColorScheme1003();
        Boxes().clear();
        platform::Point clicked{0, 0};
        platform::Point corner{-1, -1};
        RunWindow([&](mainFrame& frame) {
            Click(frame.GetLoginCard().GetColorsButton());
            P().Then([&] {
                const platform::WindowId popup = NewestPopup(P());
                ASSERT_NE(popup, 0u);
                const juxRect bounds = frame.GetLoginCard().GetColorsButton().GetBounds();
                // Click() presses the middle of the button, so this is where the mouse was. The
                // colours menu opens there, unlike the export popup, which hangs from its button's
                // corner.
                juxPoint point(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
                frame.ClientToScreen(point);
                clicked = {point.x, point.y};
                corner = PopupCorner(P(), popup, point.y);
                if (c.entry < 0) {
                    P().Key(vk::Escape);
                    // Ends this step only; the checks below still run for the dismissed menu.
                    return;
                }
                const platform::Point at = EntryMiddle(P(), popup, entries, c.entry);
                P().Click(popup, at.x, at.y);
            });
            // The card in the open window keeps its colours whatever was chosen, which is why the
            // box asks for a restart.
            P().Then([&] {
                juxColor background;
                juxColor text;
                frame.GetLoginCard().GetTitleLabel().GetBackgroundColor(background);
                frame.GetLoginCard().GetTitleLabel().GetForegroundColor(text);
                EXPECT_EQ(background, juxColor(205, 201, 173));
                EXPECT_EQ(text, juxColor(0, 0, 0));
            });
        });
        // Dismissing the menu is a result too: it ends with scheme -1, a "0" in the file and the
        // same box as a real choice.
        EXPECT_EQ(juxGetColorScheme(), c.scheme);
        // The whole file is the one digit, with no line end after it.
        EXPECT_EQ(ReadFile(m_folder.File("juxGas/skin.txt")), c.skin);
        EXPECT_EQ(corner.x, clicked.x) << "at the mouse";
        EXPECT_EQ(corner.y, clicked.y);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].text,
                  juxString(u"Please restart the application in order to save the color change"));
        EXPECT_EQ(Boxes()[0].title, juxString());
    }
    // The scheme outlives the window and the test, so it is set to 1002 for whatever runs next in
    // the process.
    juxSetColorScheme1002();
}

// Each test runs once per back-end, and GetParam() hands that back-end to the bare database as
// well.
INSTANTIATE_TEST_SUITE_P(Backends, LoginCardTest, JUX_EMPLOYEE_FILE_BACKENDS, EmployeeBackendName);

} // namespace
