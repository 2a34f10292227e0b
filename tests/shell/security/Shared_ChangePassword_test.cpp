// The change-password dialog driven as a user would: the order of its refusals, the administrator's
// first password on an empty adminlogin under the installation's initial password, what is compared as
// typed and what trimmed, and which row changes.
#include "shell/security/Shared_ChangePassword.h"

#include "SecurityDialogFixture.h"
#include "core/juxIniFile.h"
#include "shell/security/juxAdministratorPassword.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the change-password dialog with typed input on each back-end, then checks the boxes
// shown, the changed flag and the stored rows. Change plays the typing and the OK click inside the
// dialog's loop and returns whether the dialog stayed open, so true means refused and false means
// accepted. StoredPasswords deciphers the password column, while Rows gives the column as it is
// stored. Failures are injected through the counting database, and the recorded boxes stay until a
// test clears them.
class ChangePasswordTest : public SecurityDialogTest {
  protected:
    // Filled by position in brace lists, so the order of the members must stay the order in which
    // the tests write the values.
    struct Typed {
        std::u16string userName;
        std::u16string current;
        std::u16string newPassword;
        std::u16string confirmation;
    };
    // Types the four fields, presses OK; whether the dialog stayed open.
    bool Change(Shared_ChangePassword& dialog, const Typed& typed) {
        return RunDialog(dialog, [&] {
            TypeInto(dialog, dialog.GetUserNameField(), typed.userName);
            TypeInto(dialog, dialog.GetCurrentPasswordField(), typed.current);
            TypeInto(dialog, dialog.GetNewPasswordField(), typed.newPassword);
            TypeInto(dialog, dialog.GetConfirmationField(), typed.confirmation);
            ClickCaption(dialog, u"OK");
        });
    }
    // Uses a new dialog for each call, so nothing typed in one attempt is left for the next. The
    // changed flag is read after the loop has ended, while the dialog object still exists.
    bool Change(const Typed& typed, int* changed = nullptr) {
        Shared_ChangePassword dialog;
        const bool open = Change(dialog, typed);
        if (changed != nullptr) {
            *changed = dialog.IsPasswordChanged();
        }
        return open;
    }
    // The deciphered passwords of the table's rows, in stored order.
    std::vector<juxString> StoredPasswords(const juxString& table) {
        std::vector<juxString> passwords;
        // A row read with a single column carries no "|" separator, so the whole string can be
        // deciphered.
        for (const std::string& cipherText : Rows(table, {u"userpassword"})) {
            passwords.push_back(DecryptFromBase64(cipherText));
        }
        return passwords;
    }
    // Loads the file before setting the one key, so that saving writes the other settings back as
    // well. A failed ASSERT returns from this helper only; the calling test goes on.
    void SetInitialPassword(const juxString& password) {
        juxIniFile settings;
        settings.Load(SettingsPath());
        settings.SetValue(kSecuritySettingsSection, kInitialAdminPasswordKey, password);
        ASSERT_TRUE(settings.SaveAs(SettingsPath()));
    }
};

TEST_P(ChangePasswordTest, SaveShowsOnlyTheFirstFailingStepsBox) {
    struct Case {
        const char* name;
        Typed typed;
        std::string box;
        bool failAdminLogin = false;
    };
    const std::string loadError = "Database Error: Error loading the information of the selected user!";
    // In the order of the dialog's checks. Several entries would fail a later check too: the wrong
    // current password comes with an empty new one, and the blank new password with a different
    // confirmation. A single box therefore proves that the earlier check wins.
    const Case cases[] = {
        {"blank user name", {u"  ", u"x", u"", u""}, ": You did not enter a user name."},
        {"unknown employee", {u"nobody", u"old1", u"new1", u"new1"}, loadError},
        {"adminlogin unreadable", {u"admin", u"", u"new1", u"new1"}, loadError, true},
        {"wrong current password",
         {u"jane", u"old2", u"", u""},
         ": Invalid password. Please re-enter your old password."},
        {"current password with a leading blank",
         {u"jane", u" old1", u"new1", u"new1"},
         ": Invalid password. Please re-enter your old password."},
        {"empty new password", {u"jane", u"OLD1", u"  ", u"x"}, ": You did not enter a new password."},
        {"confirmation differs",
         {u"jane", u"old1", u"new1", u"new2"},
         ": The (confirm) password you entered does not match the new password."},
        // Nine characters, seventeen bytes.
        {"seventeen UTF-8 bytes",
         {u"jane", u"old1", u"ééééééééx", u"ééééééééx"},
         ": The new password may not be longer than 16 characters."},
    };
    AddEmployee(u"1", u"jane", u"old1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes().clear();
        // Set in each round, so the failure meant for one case does not carry over into the next.
        Counting().failOpenTable = c.failAdminLogin ? u"adminlogin" : u"";
        Counting().ResetCounts();
        // Starts at -1, a value the dialog is not expected to give, so the 0 checked below must
        // have come from IsPasswordChanged.
        int changed = -1;
        EXPECT_TRUE(Change(c.typed, &changed)) << "the dialog stays open";
        EXPECT_EQ(BoxLines(), std::vector<std::string>{c.box});
        EXPECT_EQ(changed, 0);
        EXPECT_EQ(Counting().updates, 0) << "nothing is written";
    }
    Counting().failOpenTable = juxString();
    // After all the refusals the employee still has the first password, and the attempts as admin
    // have added no row.
    EXPECT_EQ(StoredPasswords(u"employee"), std::vector<juxString>{u"old1"});
    EXPECT_TRUE(Rows(u"adminlogin", {u"username"}).empty());
}

TEST_P(ChangePasswordTest, ASuccessfulChangeConfirmsClosesAndCountsForTheNextLogin) {
    AddEmployee(u"1", u"jane", u"old1");
    // A second row with the same user name: a change that wrote to every match would also replace
    // "other".
    AddEmployee(u"2", u"jane", u"other", u"Y", u"Janet");
    int changed = 0;
    // The current password in another letter case passes; new and confirmation differ only in case.
    EXPECT_FALSE(Change({u" jane ", u"OLD1", u" NewPass ", u"newpass"}, &changed));
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Password change confirmed: Your password has now been "
                                                   "changed.\nThe new password will become effective on "
                                                   "your next login."});
    EXPECT_EQ(Boxes().at(0).kind, juxMessageBoxKind::Information) << "a success carries the information icon";
    EXPECT_EQ(changed, 1);
    // Reads both rows in stored order.
    EXPECT_EQ(StoredPasswords(u"employee"), (std::vector<juxString>{u"NewPass", u"other"}))
        << "stored as typed, trimmed, and only in the first row";
    // StoredPasswords deciphers what it reads, so the raw column is checked too, to show that the
    // clear text is not what is stored.
    EXPECT_NE(Rows(u"employee", {u"userpassword"})[0], "NewPass");
}

TEST_P(ChangePasswordTest, TheAdministratorsFirstChangeAddsTheRowUnderTheInitialPassword) {
    int changed = 0;
    // There is no adminlogin row yet, so "admin" is accepted as the initial password. The blanks
    // around the user name are trimmed before it is stored.
    EXPECT_FALSE(Change({u" Admin ", u"admin", u"Start#99", u"Start#99"}, &changed));
    EXPECT_EQ(changed, 1);
    const std::vector<std::string> rows = Rows(u"adminlogin", {u"username", u"userpassword"});
    ASSERT_EQ(rows.size(), 1u);
    // "Admin" and the separator make six characters; the name keeps the letter case in which it
    // was typed.
    EXPECT_EQ(rows[0].substr(0, 6), "Admin|");
    EXPECT_NE(rows[0], "Admin|Start#99") << "stored enciphered";
    EXPECT_EQ(StoredPasswords(u"adminlogin"), std::vector<juxString>{u"Start#99"});

    // From now on the stored password counts, not the initial one; the row is changed, not added.
    Boxes().clear();
    // The row stored as "Admin" is found for "ADMIN" too, and the initial password no longer opens
    // it.
    EXPECT_TRUE(Change({u"ADMIN", u"admin", u"x", u"x"}));
    EXPECT_EQ(BoxLines(), std::vector<std::string>{": Invalid password. Please re-enter your old password."});
    // "start#99" passes against the stored "Start#99", as the current password is compared without
    // regard to case.
    EXPECT_FALSE(Change({u"admin", u"start#99", u"Next1", u"Next1"}));
    EXPECT_EQ(StoredPasswords(u"adminlogin"), std::vector<juxString>{u"Next1"});
    // Still one row, and its name is now "admin", so the change rewrites the user name as typed
    // along with the password.
    EXPECT_EQ(Rows(u"adminlogin", {u"username"}), std::vector<std::string>{"admin"});
}

TEST_P(ChangePasswordTest, TheInitialPasswordIsTheInstallationsSetting) {
    SetInitialPassword(u"Station#7");
    EXPECT_EQ(GetInitialAdminPassword(), juxString(u"Station#7"));
    // With another initial password configured, "admin" is an ordinary wrong password.
    EXPECT_TRUE(Change({u"admin", u"admin", u"new1", u"new1"}));
    EXPECT_EQ(BoxLines(), std::vector<std::string>{": Invalid password. Please re-enter your old password."});
    // The configured password is also compared without regard to case: "station#7" passes for
    // "Station#7".
    EXPECT_FALSE(Change({u"admin", u"station#7", u"new1", u"new1"}));
    EXPECT_EQ(StoredPasswords(u"adminlogin"), std::vector<juxString>{u"new1"});
}

TEST_P(ChangePasswordTest, SixteenUtf8BytesRoundTrip) {
    AddEmployee(u"1", u"jane", u"old1");
    // Eight characters of two bytes each give exactly 16 bytes, the longest password accepted; one
    // more "x" makes the 17 refused above.
    const std::u16string sixteen = u"éééééééé";
    EXPECT_FALSE(Change({u"jane", u"old1", sixteen, sixteen}));
    EMPLOYEEINFO employee;
    // Read back through the program's own employee lookup, which must return the deciphered
    // password.
    ASSERT_TRUE(juxLoadEmployeeInfoByUserName(u"jane", employee));
    EXPECT_EQ(employee.userpassword, juxString(sixteen.c_str()));
    // The same length must also fit when the administrator's row is added and not changed.
    EXPECT_FALSE(Change({u"admin", u"admin", sixteen, sixteen}));
    EXPECT_EQ(StoredPasswords(u"adminlogin"), std::vector<juxString>{juxString(sixteen.c_str())});
}

TEST_P(ChangePasswordTest, AFailingWriteSaysSoAndKeepsTheOldPassword) {
    AddEmployee(u"1", u"jane", u"old1");
    // Switched on after the employee is in place, so that it hits the dialog's write.
    Counting().failUpdates = true;
    int changed = 0;
    // The input passes every check, so the box and the open dialog come from the failed write
    // alone.
    EXPECT_TRUE(Change({u"jane", u"old1", u"new1", u"new1"}, &changed));
    EXPECT_EQ(BoxLines(), std::vector<std::string>{": Error updating the password."});
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(StoredPasswords(u"employee"), std::vector<juxString>{u"old1"});
}

TEST_P(ChangePasswordTest, TheDialogIsLaidOutAsTheScreenAsks) {
    Shared_ChangePassword dialog;
    RunDialog(dialog, [&] {
        // Queued as a step, because the window can be inspected only while the dialog's loop runs.
        P().Then([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
            EXPECT_EQ(info.title, u"Change Password");
            // The reported bounds leave out the nominal frame, so it is added back to compare with
            // the outer size of 400 by 220.
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 400);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 220);
            for (const char16_t* caption : {u"User Name:", u"Current Password:", u"New Password:",
                                            u"Confirm New Password:", u"OK", u"Cancel"}) {
                EXPECT_NE(FindByCaption(dialog, caption), nullptr) << juxString(caption).ToUtf8();
            }
            EXPECT_EQ(dialog.GetUserNameField().IsPasswordMode(), 0);
            EXPECT_EQ(dialog.GetCurrentPasswordField().IsPasswordMode(), 1);
            EXPECT_EQ(dialog.GetNewPasswordField().IsPasswordMode(), 1);
            EXPECT_EQ(dialog.GetConfirmationField().IsPasswordMode(), 1);
        });
        ClickCaption(dialog, u"Cancel");
    });
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(dialog.IsPasswordChanged(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, ChangePasswordTest, JUX_EMPLOYEE_FILE_BACKENDS, EmployeeBackendName);

} // namespace
