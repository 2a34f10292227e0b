// The login as a user meets it: names and passwords typed into the main window's login card and Login
// pressed, over the record-file database and an SQLite file (the apostrophe also on the MariaDB test
// server); what the application object, the rights gate, the status bar, the fields and
// "defaultuser.dat" hold afterwards; the first-run questions at each login; the title file.
#include "platform/window/VirtualKey.h"
#include "shell/mainFrame.h"

#include "shell/security/ValidateUserLogin.h"
#include "tests/shell/MainFrameFixture.h"

#include <sys/stat.h>

#include <filesystem>

namespace {

using LoginTest = MainFrameTest;

// Walks the table of member pointers in kUserRightsColumns instead of naming the flags, so a right
// added to that table is covered here too. One flag at zero is enough for false.
bool HoldsEveryRight(const UserRights& rights) {
    for (const UserRightsColumn& column : kUserRightsColumns) {
        if (rights.*column.flag == 0) {
            return false;
        }
    }
    return true;
}

TEST_P(LoginTest, OneTableOfLoginCases) {
    // Row: the administrator's row is in the table. Empty: no row has been added yet. Unreadable:
    // the row is there, but opening adminlogin is made to fail for that case.
    enum class Admin { Row, Empty, Unreadable };
    // The defaults keep the table short: a case that names no further fields runs with the
    // password flag off, the administrator's row present and a refusal expected. The user text is
    // also the expected name after an admitted login.
    struct LoginCase {
        const char* name;
        const char16_t* user;
        const char16_t* password;
        bool required = false;
        Admin admin = Admin::Row;
        const char16_t* number = nullptr; // admitted with this employee number; null: refused
    };
    // The cases of an empty adminlogin come first: the administrator's row is added after them.
    const std::vector<LoginCase> cases = {
        {"an empty adminlogin and the initial password", u"ADMIN", u"admin", true, Admin::Empty, u"0"},
        {"an empty adminlogin and another password", u"ADMIN", u"Secret1", true, Admin::Empty},
        {"admin in small letters, the password in other case", u"admin", u"sECRET1", false, Admin::Row, u"0"},
        {"Admin", u"Admin", u"Secret1", false, Admin::Row, u"0"},
        {"ADMIN", u"ADMIN", u"SECRET1", true, Admin::Row, u"0"},
        {"ADMIN with a wrong password", u"ADMIN", u"Secret2", false},
        {"ADMIN with an empty password, the flag off", u"ADMIN", u"", false},
        {"an employee, the flag off, an empty password (own flag Y)", u"ann", u"", false, Admin::Row, u"5"},
        {"an employee, the flag off, any password", u"ann", u"whatever", false, Admin::Row, u"5"},
        {"an employee, the flag on, the password in other case", u"ann", u"PW5", true, Admin::Row, u"5"},
        {"an employee, the flag on, a wrong password", u"ann", u"pw6", true},
        {"an unknown employee", u"nobody", u"", false},
        {"an inactive employee", u"gone", u"pw6", true},
        {"an inactive employee, the flag off", u"gone", u"", false},
        {"an empty user name", u"", u"", false},
        {"an unreadable adminlogin", u"ADMIN", u"", false, Admin::Unreadable},
        {"blanks around the name", u"  ann ", u"", false, Admin::Row, u"5"},
    };
    // Employee 5 is the active one; 6 gets "N" as its last argument and stands for the inactive
    // cases. This test grants neither of them a right, which the rights check further down builds
    // on.
    AddEmployee(u"5", u"ann", u"pw5");
    AddEmployee(u"6", u"gone", u"pw6", u"N");
    bool adminRow = false;
    for (const LoginCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the row goes in once, at the first Row case, and stays
        // for the rest of the loop.
        if (c.admin == Admin::Row && !adminRow) {
            AddAdministrator();
            adminRow = true;
        }
        ASSERT_FALSE(c.admin == Admin::Empty && adminRow) << "the empty cases come first";
        SetPasswordRequired(c.required);
        // Set on every pass, so the failure asked for by the unreadable case is taken back before
        // "blanks around the name" runs.
        Counting().failOpenTable = c.admin == Admin::Unreadable ? juxString(u"adminlogin") : juxString();
        // Marker values: a refused login must leave "before" and "someone" in place, and an
        // admitted one must replace both. The rights are replaced as well, so those of the
        // previous case cannot satisfy the check.
        g_theApp().SetCurrentUser(u"before", u"someone");
        g_theApp().SetUserRights(UserRights());
        // The log keeps growing over the cases, so the count before the login is remembered and
        // the difference is compared after it.
        const int refusalsLogged = LogLinesWith(juxString(kAdminLoginUnreadableLog).ToUtf8());
        Boxes().clear();
        RunWindow([this, &c](mainFrame& frame) {
            LogIn(c.user, c.password);
            // The checks are queued as a step behind the input that LogIn queues. Written straight
            // into the lambda, they would look at the window before anything was typed.
            P().Then([this, &c, &frame] {
                const bool admitted = c.number != nullptr;
                // The window's own state and the global one read by the rights gate are two
                // separate answers, and both must change together.
                EXPECT_EQ(frame.IsLoggedIn(), admitted ? 1 : 0);
                EXPECT_EQ(juxIsUserLoggedIn(), admitted ? 1 : 0);
                EXPECT_EQ(CurrentCard(), juxString(admitted ? u"Main" : u"Login"));
                if (admitted) {
                    EXPECT_EQ(g_theApp().GetCurrentUserNumber(), juxString(c.number));
                    EXPECT_EQ(g_theApp().GetCurrentUserName(), juxString(c.user)) << "as typed, blanks kept";
                    // Two blanks close the text, in addition to those typed. For "  ann " the bar
                    // ends in three blanks after the name: one typed, two from the bar.
                    EXPECT_EQ(frame.GetStatusBar().GetText(), u"Logged In as " + juxString(c.user) + u"  ");
                    EXPECT_EQ(frame.GetLoginCard().GetPasswordField().GetText(), juxString());
                    // Compares two truth values: number 0 must hold every right, while number 5
                    // must lack at least one.
                    EXPECT_EQ(HoldsEveryRight(g_theApp().GetUserRights()),
                              juxString(c.number) == juxString(u"0"));
                    // An admitted login may bring up other boxes, such as the first-run questions,
                    // so just the refusal text is ruled out here.
                    for (const RecordedBox& box : Boxes()) {
                        EXPECT_NE(box.text, juxString(Shared_LoginPanel::InvalidLoginText));
                    }
                } else {
                    // Fatal, because the lines below index the first box and must not run on an
                    // empty list.
                    ASSERT_EQ(Boxes().size(), 1u);
                    EXPECT_EQ(Boxes()[0].text, juxString(u"Invalid User/password"));
                    EXPECT_EQ(Boxes()[0].title, juxString());
                    EXPECT_EQ(Boxes()[0].owner, frame.GetHandle());
                    EXPECT_EQ(g_theApp().GetCurrentUserNumber(), juxString(u"before"));
                    EXPECT_EQ(g_theApp().GetCurrentUserName(), juxString(u"someone"));
                    // A refusal clears neither field: both still hold what was typed, a wrong
                    // password included.
                    EXPECT_EQ(frame.GetLoginCard().GetUserNameField().GetText(), juxString(c.user));
                    EXPECT_EQ(frame.GetLoginCard().GetPasswordField().GetText(), juxString(c.password));
                }
            });
        });
        // An ordinary refusal, such as a wrong password, adds no such line; the unreadable table
        // adds exactly one.
        EXPECT_EQ(LogLinesWith(juxString(kAdminLoginUnreadableLog).ToUtf8()) - refusalsLogged,
                  c.admin == Admin::Unreadable ? 1 : 0);
        if (c.number != nullptr) {
            // The expected bytes are the name's 16-bit units as they lie in memory, two bytes each
            // and without a closing zero: "ann" gives 6 bytes, "  ann " gives 12.
            EXPECT_EQ(ReadFile(m_folder.File("juxGas/defaultuser.dat")),
                      std::string(reinterpret_cast<const char*>(juxString(c.user).View().data()),
                                  juxString(c.user).View().size() * 2))
                << "the name as typed, blanks kept";
        }
        // The global state outlives the window, so it is reset by hand; otherwise the next case
        // would start as logged in and a refusal could not be told from a login.
        juxSetUserLoggedIn(0);
    }
    // The password never reaches the log.
    EXPECT_EQ(LogLinesWith("Secret"), 0);
}

// Enter in the password field does what the Login button does: it admits a right password and refuses a
// wrong one with the same box.
TEST_P(LoginTest, EnterInThePasswordFieldLogsInAsTheLoginButtonDoes) {
    AddAdministrator();
    SetPasswordRequired(true);
    struct Case {
        const char16_t* password;
        bool admitted;
    };
    // The admitted case runs first, and the reset at the end of the pass lets the refused one
    // start logged out.
    for (const Case& c : {Case{u"Secret1", true}, Case{u"wrong", false}}) {
        SCOPED_TRACE(juxString(c.password).ToUtf8());
        Boxes().clear();
        RunWindow([this, &c](mainFrame& frame) {
            // The name is put into the field directly; the password and Enter come through the
            // keyboard, after the click has given its field the focus.
            P().Then([&frame] { frame.GetLoginCard().GetUserNameField().SetText(juxString(u"ADMIN")); });
            Click(frame.GetLoginCard().GetPasswordField());
            P().Then([this, &c] {
                P().TypeText(c.password);
                P().Key(platform::vk::Return);
            });
            P().Then([this, &c, &frame] {
                EXPECT_EQ(frame.IsLoggedIn(), c.admitted ? 1 : 0);
                EXPECT_EQ(CurrentCard(), juxString(c.admitted ? u"Main" : u"Login"));
                // Counts the refusals by their text and not all boxes: no employee exists here, so
                // an admitted login can bring the first-run question.
                int refusals = 0;
                for (const RecordedBox& box : Boxes()) {
                    refusals += box.text == juxString(Shared_LoginPanel::InvalidLoginText) ? 1 : 0;
                }
                EXPECT_EQ(refusals, c.admitted ? 0 : 1);
            });
        });
        juxSetUserLoggedIn(0);
    }
}

TEST_P(LoginTest, WherePasswordsAreRequiredAnEmptyOneIsRefusedBeforeATableIsRead) {
    AddAdministrator();
    AddEmployee(u"5", u"ann", u"pw5");
    SetPasswordRequired(true);
    for (const char16_t* user : {u"ADMIN", u"ann"}) {
        SCOPED_TRACE(juxString(user).ToUtf8());
        Boxes().clear();
        // Starting at -1 makes the comparison with 0 fail if the step that reads the counters did
        // not run.
        int created = -1;
        int opens = -1;
        RunWindow([this, user, &created, &opens](mainFrame&) {
            // The counters are emptied once the window is up, so the tables read while it opens do
            // not count, and they are read right after the login for the same reason.
            P().Then([this] { Counting().ResetCounts(); });
            LogIn(user, u"");
            P().Then([this, &created, &opens] {
                created = Counting().created;
                opens = Counting().opened;
            });
        });
        EXPECT_EQ(created, 0);
        EXPECT_EQ(opens, 0);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].text, juxString(u"Invalid User/password"));
    }
}

TEST_P(LoginTest, EachLoginShowsTheMainCardAndAsksTheFirstRunQuestionsAgain) {
    AddAdministrator();
    RunWindow([this](mainFrame&) {
        // Both logins happen in one window. Logout brings the login card back, which the second
        // pass needs in order to type at all.
        for (int i = 0; i < 2; ++i) {
            LogIn(u"ADMIN", kAdminPassword);
            P().Then([this] { EXPECT_EQ(CurrentCard(), juxString(u"Main")); });
            ClickToolBar(mainFrame::kLogoutCommand);
        }
    });
    int asked = 0;
    for (const RecordedBox& box : Boxes()) {
        asked += box.text == juxString(u"Would you like to setup your employees now?") ? 1 : 0;
    }
    EXPECT_EQ(asked, 2) << "no employee yet: asked at each login";
}

TEST_P(LoginTest, TheLastUserFile) {
    const std::string path = m_folder.File("juxGas/defaultuser.dat");
    struct ReadCase {
        const char* name;
        std::string bytes; // the file's content; "missing": no file
        std::u16string shown;
    };
    std::string longName;
    std::u16string longShown;
    // Each letter is followed by a zero byte, which makes one 16-bit unit with the low byte first.
    // 300 letters give 600 bytes, of which the first 255 letters are expected in the field.
    for (int i = 0; i < 300; ++i) {
        const char letter = static_cast<char>('a' + i % 26);
        longName += letter;
        longName += '\0';
        if (i < 255) {
            longShown += static_cast<char16_t>(letter);
        }
    }
    // Contents with zero bytes carry an explicit length, since a plain literal would end at the
    // first zero. The 8 bytes of the fourth case are the units B, o, 0, x, so "Bo" is shown.
    const std::vector<ReadCase> reads = {
        {"missing", "missing", u"ADMIN"},
        {"empty", "", u"ADMIN"},
        {"600 bytes: the first 255 characters", longName, longShown},
        {"up to the first zero unit", std::string("B\0o\0\0\0x\0", 8), u"Bo"},
        {"a unit outside ASCII", std::string("\xe9\0", 2), u"\u00e9"},
    };
    for (const ReadCase& c : reads) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path);
        if (c.bytes != "missing") {
            m_folder.Write("juxGas/defaultuser.dat", c.bytes);
        }
        // The panel is built on its own, after the file is in place, and no window is needed for
        // the name to appear.
        Shared_LoginPanel card;
        card.Build(u"Title", u"11.97");
        EXPECT_EQ(card.GetUserNameField().GetText(), juxString(c.shown));
        EXPECT_TRUE(card.GetPasswordField().IsPasswordMode());
        EXPECT_EQ(card.GetPasswordField().GetText(), juxString());
    }

    std::filesystem::remove(path);
    Shared_LoginPanel card;
    card.SaveLastUser(juxString());
    EXPECT_FALSE(std::filesystem::exists(path)) << "an empty name writes nothing";

    AddEmployee(u"5", u"Ann", u"pw5");
    RunWindow([this](mainFrame&) { LogIn(u"Ann", u""); });
    EXPECT_EQ(ReadFile(path), std::string("A\0n\0n\0", 6));

    // A file that cannot be written: the login succeeds all the same.
    std::filesystem::remove(path);
    // A directory under the file's name makes opening it for writing fail, even for a user whom
    // file permissions would not stop. The file must be removed first, or the directory could not
    // be created.
    std::filesystem::create_directory(path);
    RunWindow([this](mainFrame& frame) {
        LogIn(u"Ann", u"");
        P().Then([this, &frame] {
            EXPECT_EQ(frame.IsLoggedIn(), 1);
            EXPECT_EQ(CurrentCard(), juxString(u"Main"));
        });
    });
}

TEST_P(LoginTest, TheTitleFileGivesTheLoginCardsTitle) {
    // A null content stands for no file and "" for an empty one; both give the default title. From
    // a longer file the first line is taken, without its line end.
    const std::vector<std::pair<const char*, std::u16string>> cases = {
        {nullptr, u"Gas Station Back Office"},
        {"", u"Gas Station Back Office"},
        {"Main Street Fuel\r\nsecond line\r\n", u"Main Street Fuel"},
    };
    for (const auto& [content, title] : cases) {
        SCOPED_TRACE(content == nullptr ? "no file" : content);
        std::filesystem::remove(m_folder.File("juxGas/programtitle.txt"));
        if (content != nullptr) {
            m_folder.Write("juxGas/programtitle.txt", content);
        }
        // A new frame is made in each pass, after the file has been written. No window is opened:
        // the label has its text once the tool bar is built.
        mainFrame frame;
        frame.BuildToolBar();
        EXPECT_EQ(frame.GetLoginCard().GetTitleLabel().GetText(), juxString(title));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, LoginTest, JUX_EMPLOYEE_FILE_BACKENDS, EmployeeBackendName);

// A name with an apostrophe reaches the employee table as data on every back-end.
using QuotedNameLoginTest = MainFrameTest;

TEST_P(QuotedNameLoginTest, AnApostropheInTheNameIsAdmitted) {
    AddEmployee(u"8", u"O'Brien", u"pw8");
    // With the flag on, the row has to be found by the quoted name and its password has to match,
    // so an admission shows that both went through.
    SetPasswordRequired(true);
    RunWindow([this](mainFrame& frame) {
        LogIn(u"O'Brien", u"pw8");
        P().Then([this, &frame] {
            EXPECT_EQ(frame.IsLoggedIn(), 1);
            EXPECT_EQ(g_theApp().GetCurrentUserNumber(), juxString(u"8"));
        });
    });
    // The empty check has to come first, since front() must not be called on an empty list.
    EXPECT_TRUE(Boxes().empty() || Boxes().front().text != juxString(u"Invalid User/password"));
}

INSTANTIATE_TEST_SUITE_P(Backends, QuotedNameLoginTest,
                         ::testing::Values(juxDatabase::TypeSqlite, juxDatabase::TypeMariaDb),
                         EmployeeBackendName);

} // namespace
