// The punch clock over real tables, typed into as an employee would: what each punch in and out does
// to the employee's rows of today, the boxes, a write that fails, the administrator, the login check
// with and without the general setup's password rule, the window of each mode, Cancel and the close
// box, and the opener the module registers.
#include "employees/timeclock/Shared_PunchCardDialog.h"

#include "employees/juxEmployeeRegistration.h"
#include "tests/employees/timeclock/TimeClockFixture.h"

namespace {

class PunchClockTest : public TimeClockTest {
  protected:
    // Types the pair, presses the punch button and answers whether the dialog stayed open.
    bool PunchAs(int mode, const std::u16string& userName, const std::u16string& password) {
        Shared_PunchCardDialog dialog(mode);
        return RunDialog(dialog, [&] {
            if (!userName.empty()) {
                TypeInto(dialog, dialog.GetUserNameField(), userName);
            }
            if (!password.empty()) {
                TypeInto(dialog, dialog.GetPasswordField(), password);
            }
            ClickCaption(dialog, mode != 0 ? u"Punch In" : u"Punch Out");
        });
    }
};

struct Punch {
    const char* name;
    std::vector<std::vector<const char16_t*>> before; // day, in, out, isActive of employee 7's rows
    int mode;
    int hour, minute, second;
    bool failUpdate;
    std::vector<std::string> after;
    std::vector<std::string> boxes;
};

TEST_P(PunchClockTest, EachPunchActsOnTheFirstOpenRowOfToday) {
    const std::vector<Punch> cases = {
        {"in without rows", {}, 1, 9, 5, 59, false, {"20240105|7|0905|"}, {}},
        {"in again",
         {{u"20240105", u"0905", u"", u"Y"}},
         1,
         10,
         0,
         0,
         false,
         {"20240105|7|0905|"},
         {"Cannot punch in again: This user is already punched in."}},
        {"in on an open row without a start",
         {{u"20240105", u"", u"", u"Y"}},
         1,
         10,
         0,
         0,
         false,
         {"20240105|7|1000|"},
         {}},
        {"out", {{u"20240105", u"0905", u"", u"Y"}}, 0, 17, 30, 10, false, {"20240105|7|0905|1730"}, {}},
        {"in after a closed shift",
         {{u"20240105", u"0905", u"1200", u"Y"}},
         1,
         13,
         0,
         0,
         false,
         {"20240105|7|0905|1200", "20240105|7|1300|"},
         {}},
        {"out with yesterday open",
         {{u"20240104", u"0900", u"", u"Y"}},
         0,
         17,
         0,
         0,
         false,
         {"20240104|7|0900|"},
         {"Cannot punch out user: This user is not punched in."}},
        {"in with yesterday open",
         {{u"20240104", u"0900", u"", u"Y"}},
         1,
         8,
         0,
         0,
         false,
         {"20240104|7|0900|", "20240105|7|0800|"},
         {}},
        {"out with today's row inactive",
         {{u"20240105", u"0905", u"", u"N"}},
         0,
         17,
         0,
         0,
         false,
         {"20240105|7|0905|"},
         {"Cannot punch out user: This user is not punched in."}},
        {"in, the write fails", {}, 1, 9, 5, 0, true, {}, {"Database Error: Error punching in!"}},
        {"out, the write fails",
         {{u"20240105", u"0905", u"", u"Y"}},
         0,
         17,
         30,
         0,
         true,
         {"20240105|7|0905|"},
         {"Database Error: Error punching out!"}},
    };
    for (const Punch& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTable(u"PunchCards");
        Boxes().clear();
        for (const auto& row : c.before) {
            AddPunch(row[0], u"7", row[1], row[2], row[3]);
        }
        ASSERT_TRUE(SetFixedClock(2024, 1, 5, c.hour, c.minute, c.second));
        Counting().failUpdates = c.failUpdate;
        EXPECT_FALSE(PunchAs(c.mode, u"jsmith", u"Secret")) << "closes";
        Counting().failUpdates = false;
        EXPECT_EQ(Punches(), c.after);
        EXPECT_EQ(BoxLines(), c.boxes);
        if (c.failUpdate) {
            EXPECT_EQ(Boxes().front().kind, juxMessageBoxKind::Warning);
        }
    }
}

TEST_P(PunchClockTest, TheAdministratorPunchesUnderNumberZero) {
    AddPunch(u"20240105", u"7", u"0800", u"");
    EXPECT_FALSE(PunchAs(1, u"admin", u"BOSS#1"));
    EXPECT_EQ(Punches(), (std::vector<std::string>{"20240105|7|0800|", "20240105|0|0905|"}));
    EXPECT_TRUE(BoxLines().empty());

    // The stored punch is found again: a second punch in is refused, the punch out closes it and only it.
    EXPECT_FALSE(PunchAs(1, u"ADMIN", u"Boss#1"));
    EXPECT_EQ(BoxLines(),
              std::vector<std::string>{"Cannot punch in again: This user is already punched in."});
    Boxes().clear();
    ASSERT_TRUE(SetFixedClock(2024, 1, 5, 17, 30, 0));
    EXPECT_FALSE(PunchAs(0, u"admin", u"boss#1"));
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(Punches(), (std::vector<std::string>{"20240105|7|0800|", "20240105|0|0905|1730"}));
    EXPECT_FALSE(PunchAs(0, u"admin", u"boss#1"));
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Cannot punch out user: This user is not punched in."});
}

// Punches that cannot be read are no punch: each mode says so instead of closing as if it had punched.
TEST_P(PunchClockTest, APunchWhoseRowsCannotBeReadSaysSo) {
    AddPunch(u"20240105", u"7", u"0905", u"");
    for (const int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        Boxes().clear();
        Counting().failOpenTable = u"PunchCards";
        EXPECT_FALSE(PunchAs(mode, u"ADMIN", u"Boss#1")) << "closes";
        Counting().failOpenTable = u"";
        EXPECT_EQ(BoxLines(), std::vector<std::string>{mode != 0 ? "Database Error: Error punching in!"
                                                                 : "Database Error: Error punching out!"});
        EXPECT_EQ(Punches(), std::vector<std::string>{"20240105|7|0905|"});
    }
}

TEST_P(PunchClockTest, ARefusedLoginKeepsTheDialogOpenWithWhatWasTypedAndWritesNothing) {
    const char* const refused = "User/Password mismatch: Invalid password";
    struct Check {
        const char* name;
        std::vector<EmployeeColumnValue> setup; // empty: no generalsetup row
        std::u16string userName;
        std::u16string password;
        bool failAdminLogin;
        std::vector<std::string> boxes; // empty: punched
    };
    const std::vector<Check> cases = {
        {"required, any case", {{u"employeePasswordRequired", u"Y"}}, u"jsmith", u"secret", false, {}},
        {"required, wrong", {{u"employeePasswordRequired", u"Y"}}, u"jsmith", u"wrong", false, {refused}},
        {"required, empty", {{u"employeePasswordRequired", u"Y"}}, u"jsmith", u"", false, {refused}},
        {"no setup row, empty", {}, u"jsmith", u"", false, {refused}},
        {"not required, empty", {{u"employeePasswordRequired", u"N"}}, u"jsmith", u"", false, {}},
        {"not required, any", {{u"employeePasswordRequired", u"N"}}, u"jsmith", u"anything", false, {}},
        {"no user name",
         {{u"employeePasswordRequired", u"N"}},
         u"",
         u"Secret",
         false,
         {"Error: Please select/enter your user name"}},
        {"blanks as user name", {{u"employeePasswordRequired", u"N"}}, u"   ", u"x", false, {refused}},
        {"administrator, adminlogin unreadable",
         {{u"employeePasswordRequired", u"N"}},
         u"ADMIN",
         u"",
         true,
         {refused}},
    };
    for (const Check& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTable(u"PunchCards");
        Boxes().clear();
        StoreGeneralSetup(c.setup);
        Counting().failOpenTable = c.failAdminLogin ? u"adminlogin" : u"";
        Shared_PunchCardDialog dialog(1);
        std::u16string typedName;
        std::u16string typedPassword;
        const bool open = RunDialog(dialog, [&] {
            if (!c.userName.empty()) {
                TypeInto(dialog, dialog.GetUserNameField(), c.userName);
            }
            if (!c.password.empty()) {
                TypeInto(dialog, dialog.GetPasswordField(), c.password);
            }
            ClickCaption(dialog, u"Punch In");
            Step([&] {
                typedName = dialog.GetUserNameField().GetText().Str();
                typedPassword = dialog.GetPasswordField().GetText().Str();
            });
        });
        Counting().failOpenTable = u"";
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(open, !c.boxes.empty());
        if (c.boxes.empty()) {
            EXPECT_EQ(Punches(), std::vector<std::string>{"20240105|7|0905|"});
        } else {
            EXPECT_TRUE(Punches().empty());
            EXPECT_EQ(typedName, c.userName);
            EXPECT_EQ(typedPassword, c.password);
        }
    }
}

TEST_P(PunchClockTest, EachModeHasItsWindowAndCancelOrTheCloseBoxWriteNothing) {
    juxRegisterEmployeeEntries();
    struct Mode {
        int mode;
        const char16_t* title;
        const char16_t* button;
        bool closeBox;
    };
    for (const Mode& m :
         {Mode{1, u"Punching In...", u"Punch In", false}, Mode{0, u"Punching Out...", u"Punch Out", true}}) {
        SCOPED_TRACE(juxString(m.title).ToUtf8());
        AddPunch(u"20240105", u"7", u"0800", u"");
        TestFrame frame;
        Step([&] {
            juxScreenArguments arguments;
            arguments.mode = m.mode;
            bool found = false;
            juxOpenScreen(u"Shared_PunchCardDialog", &frame, arguments, &found);
            EXPECT_TRUE(found);
            P().RequestClose(frame.GetHandle());
        });
        Step([&] {
            auto& dialog = Open<Shared_PunchCardDialog>();
            EXPECT_EQ(dialog.GetPunchInMode(), m.mode);
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
            EXPECT_EQ(info.title, m.title);
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 300);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 210);
            for (const char16_t* caption : {m.button, u"Cancel", u"Employee User Name:", u"Password:"}) {
                EXPECT_NE(FindByCaption(dialog, caption), nullptr) << juxString(caption).ToUtf8();
            }
            dialog.GetUserNameField().SetText(u"jsmith");
            dialog.GetPasswordField().SetText(u"Secret");
        });
        if (m.closeBox) {
            Step([&] { P().RequestClose(Open<Shared_PunchCardDialog>().GetHandle()); });
        } else {
            ClickTopCaption(u"Cancel");
        }
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(P().GetScriptLength(), 0u);
        EXPECT_EQ(Punches(), std::vector<std::string>{"20240105|7|0800|"});
        EXPECT_TRUE(BoxLines().empty());
        ClearTable(u"PunchCards");
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, PunchClockTest, JUX_EMPLOYEE_SCREEN_BACKENDS, EmployeeBackendName);

} // namespace
