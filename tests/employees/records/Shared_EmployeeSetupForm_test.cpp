// The employee form inside the setup dialog over real tables: the checks of Save (a table of entries and
// what each gives), the values that a load and a save carry or normalise, dates and telephones, the ZIP
// code lookup, the photo from a file and from the scanner's "test" backend, and the permissions.
#include "employees/records/Shared_EmployeeSetupForm.h"

#include "core/juxRegisteredServices.h"
#include "output/scan/Shared_TwainDialog.h"
#include "platform/files/Win32File.h"
#include "tests/employees/records/EmployeeSetupFixture.h"
#include "tests/output/scan/ScanFixture.h"

#include <fstream>
#include <optional>

namespace {

// Drives the form through the whole setup dialog, as a user reaches it: a row or New in the list,
// the form, then a button. Results are read from three places: the boxes that came up, the
// controls while the dialog is open, and the stored employee row afterwards.
class EmployeeSetupFormTest : public EmployeeSetupTest {
  protected:
    // Writes the row straight into the table, past the checks of the form, and leaves out the
    // password and the other columns.
    void AddActiveEmployee(const juxString& number, const juxString& first, const juxString& last,
                           const juxString& userName) {
        AddRow(u"employee", {{u"identityemployeeno", number},
                             {u"firstname", first},
                             {u"lastname", last},
                             {u"username", userName},
                             {u"isActive", u"Y"}});
    }
    // Opens the setup on a new form (or, with a row, on that row's form), lets fill set the controls,
    // clicks Save and answers questions with answer; the boxes and whether the list showed afterwards.
    struct SaveRun {
        std::vector<std::string> boxes;
        // The sign of a successful save: the dialog returns to its list, while a refused save
        // stays on the form.
        bool backToList = false;
        juxString firstName;
        juxString userName;
    };
    // Without a row it creates an employee, with one it edits that row of the list. Questions are
    // answered with yes unless the caller says otherwise.
    SaveRun SaveThroughForm(const std::function<void(Shared_EmployeeSetupForm&)>& fill, int answer = kAnswerYes,
                            std::optional<int64_t> row = std::nullopt) {
        // Earlier boxes are dropped, so the result holds those of this run only.
        Boxes().clear();
        m_scope->SetQuestionAnswer(answer);
        Shared_EmployeeSetup dialog(0);
        SaveRun run;
        RunDialog(dialog, [&] {
            if (row) {
                // Edit opens the list's current row, so the row has to be chosen before the click.
                Step([&] { dialog.GetList().GetGrid().SetCurrentRow(*row); });
                ClickTopCaption(u"Edit");
            } else {
                ClickTopCaption(u"New");
            }
            // Runs only after the form is open, so the values set here come on top of what the
            // form loaded.
            Step([&] { fill(dialog.GetForm()); });
            ClickTopCaption(u"Save");
            Step([&] {
                // Copied out while the dialog is still open; the dialog ends with this function,
                // but the result is returned.
                run.backToList = dialog.GetList().IsShowing() != 0;
                run.firstName = dialog.GetForm().GetFirstNameField().GetText();
                run.userName = dialog.GetForm().GetUserNameField().GetText();
            });
        });
        run.boxes = BoxLines();
        return run;
    }
};

TEST_P(EmployeeSetupFormTest, SaveChecksTheEntry) {
    // The employee that two cases collide with: one takes the user name bstone, the other the name
    // Bob Stone.
    AddActiveEmployee(u"3", u"Bob", u"Stone", u"bstone");
    const std::string kSaveError = "Save Error: Error saving changes";
    struct Case {
        const char* name;
        std::u16string first, last, userName, password, confirmation;
        // Matters only where Save asks something, as for a name that is already there.
        int answer;
        std::vector<std::string> boxes; // empty: saved
        // What the user name field holds after Save. In the first case it was left empty and is
        // filled from the names, cut to ten characters: Christopher gives Christophe.
        std::u16string userNameAfter;
    };
    // Eight letters of two bytes each in UTF-8 and one of a single byte: 8 * 2 + 1 = 17 bytes,
    // though only 9 characters. The limit of 16 therefore has to be applied to the bytes.
    const std::u16string longPassword = u"\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4a";
    const Case cases[] = {
        {"a user name from the names", u"Christopher", u"Anderson", u"", u"", u"", kAnswerYes, {}, u"Christophe"},
        {"no last name", u"Ann", u"", u"", u"", u"", kAnswerYes, {"Error: Please enter a last name", kSaveError}, u""},
        {"passwords differ in case", u"Ann", u"Lee", u"alee", u"Secret", u"secret", kAnswerYes,
         {"Password mismatch: Confirmed password and password do not match.", kSaveError}, u"alee"},
        {"a user name taken", u"Ann", u"Lee", u"bstone", u"", u"", kAnswerYes,
         {"Duplicate username found: Another employee with the same username already exists, the username must "
          "be unique.",
          kSaveError},
         u"bstone"},
        {"a password of 17 bytes", u"Ann", u"Lee", u"alee", longPassword, longPassword, kAnswerYes,
         {": The password may not be longer than 16 characters.", kSaveError}, u"alee"},
        {"the name of an active employee, no", u"Bob", u"Stone", u"bob2", u"", u"", kAnswerNo,
         {"Duplicate name found: Another employee with the same first and last name already exists, add this "
          "employee anyway?",
          kSaveError},
         u"bob2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveRun run = SaveThroughForm(
            [&](Shared_EmployeeSetupForm& form) {
                Fill(form, juxString(c.first), juxString(c.last), juxString(c.userName), juxString(c.password),
                     juxString(c.confirmation));
            },
            c.answer);
        EXPECT_EQ(run.boxes, c.boxes);
        // An empty list of boxes stands for a saved employee, so it must go together with the
        // return to the list.
        EXPECT_EQ(run.backToList, c.boxes.empty());
        EXPECT_EQ(run.userName, juxString(c.userNameAfter));
        // The first name is compared only after a refusal, where the user has to be able to
        // correct the entry and go on.
        if (!c.boxes.empty()) {
            EXPECT_EQ(run.firstName, juxString(c.first)) << "the form keeps what was typed";
        }
    }
    // Of the six cases only the first was stored. The counter stood at 6, so that employee got
    // number 7.
    EXPECT_EQ(Employees({u"identityemployeeno", u"firstname", u"username"}),
              (std::vector<std::string>{"3|Bob|bstone", "7|Christopher|Christophe"}));

    // Blanks round the password are not stored; yes to the duplicate name saves.
    EXPECT_TRUE(SaveThroughForm([&](Shared_EmployeeSetupForm& form) {
                    // The password has blanks and the confirmation has none, yet they count as
                    // equal, so the comparison is made without the blanks.
                    Fill(form, u"Ann", u"Lee", u"alee", u" pw ", u"pw");
                }).boxes.empty());
    // Number 8 follows directly on 7: the refused saves in between used up no number.
    EXPECT_EQ(Plain(u"8", &EMPLOYEEINFO::userpassword), "pw");
    const SaveRun duplicate = SaveThroughForm(
        [&](Shared_EmployeeSetupForm& form) { Fill(form, u"Bob", u"Stone", u"bob2"); }, kAnswerYes);
    // The one box is the question itself. Answered with yes, it is not followed by the save error
    // that the answer no brings.
    EXPECT_EQ(duplicate.boxes.size(), 1u);
    EXPECT_TRUE(duplicate.backToList);
    // Numbers 3, 7, 8 and 9.
    EXPECT_EQ(Employees({u"identityemployeeno"}).size(), 4u);

    // Editing keeps the employee's own user name.
    EXPECT_TRUE(SaveThroughForm([](Shared_EmployeeSetupForm&) {}, kAnswerYes, 0).boxes.empty());
}

TEST_P(EmployeeSetupFormTest, ALoadAndASaveNormaliseTheStoredCodesAndKeepTheHiddenValues) {
    struct Stored {
        const char16_t* method;
        const char16_t* marital;
        const char* methodAfter;
        const char* maritalAfter;
    };
    // Commission method: an empty or unknown code becomes P, and a small a becomes A. Marital
    // status: empty becomes S, a small m becomes M, and a valid S stays.
    const Stored stored[] = {{u"", u"", "P", "S"}, {u"x", u"m", "P", "M"}, {u"a", u"S", "A", "S"}};
    for (size_t i = 0; i < std::size(stored); ++i) {
        // User names differ (ann0, ann1, ann2) because they must be unique. The three share the
        // name Ann Lee, and saving one under its own unchanged name is still expected to raise no
        // question.
        AddRow(u"employee", {{u"identityemployeeno", juxString::FromInt(static_cast<int>(i) + 1)},
                             {u"employeeid", u"E1"},
                             {u"identityroleid", u"R1"},
                             {u"firstname", u"Ann"},
                             {u"lastname", u"Lee"},
                             {u"username", u"ann" + juxString::FromInt(static_cast<int>(i))},
                             {u"commissionMethod", stored[i].method},
                             {u"marital_status", stored[i].marital},
                             {u"overrideitemcommission", u"Y"},
                             {u"commissionrate", u"2.5"},
                             {u"contactcellphone", u"5551234"},
                             {u"state", u"NY"},
                             {u"isActive", u"Y"}});
    }
    for (size_t i = 0; i < std::size(stored); ++i) {
        // Opens and saves without touching a control, so any difference in the stored row comes
        // from the load and the save.
        EXPECT_TRUE(SaveThroughForm([](Shared_EmployeeSetupForm&) {}, kAnswerYes, static_cast<int64_t>(i))
                        .boxes.empty());
    }
    std::vector<std::string> expected;
    for (const Stored& row : stored) {
        // The first row gives "||P|S|Y|2.5|5551234|NY|00000000". The two bars in front mean that
        // employeeid and identityroleid, stored as E1 and R1, are blank after the save. The values
        // from the override flag to the state come through unchanged, and a birth date never
        // entered is stored as eight zeros.
        expected.push_back(std::string("||") + row.methodAfter + "|" + row.maritalAfter + "|Y|2.5|5551234|NY|00000000");
    }
    EXPECT_EQ(Employees({u"employeeid", u"identityroleid", u"commissionMethod", u"marital_status",
                         u"overrideitemcommission", u"commissionrate", u"contactcellphone", u"state", u"dob"}),
              expected);
    // Saving existing employees takes no new number from the counter.
    EXPECT_EQ(Counter("IDENTITYEMPLOYEENO"), "6");
}

TEST_P(EmployeeSetupFormTest, TelephonesAreStoredAsDigitsAndZipCodesFillTheirAddress) {
    Shared_EmployeeSetup dialog(0);
    RunDialog(dialog, [&] {
        ClickTopCaption(u"New");
        Step([&] {
            Shared_EmployeeSetupForm& form = dialog.GetForm();
            Fill(form, u"Ann", u"Lee");
            // The address fields lie on this tab, so it has to be in front before the typing and
            // clicking below can reach them.
            form.GetTabs().SelectTab(u"Addresses");
        });
        TypeInto(dialog, dialog.GetForm().GetZipField(), u"10001");
        // 60601 fills the contact's address. The city is then overtyped with "Elsewhere", which
        // has to stay, while the state keeps the IL from the lookup.
        TypeInto(dialog, dialog.GetForm().GetContactZipField(), u"60601");
        TypeInto(dialog, dialog.GetForm().GetContactCityField(), u"Elsewhere");
        // A second ZIP code in the same field is expected to leave the city and the state found
        // for 10001 as they are.
        TypeInto(dialog, dialog.GetForm().GetZipField(), u"12345");
        // Moves the focus out of the ZIP field, so that the last entry is complete before the
        // controls are read.
        ClickOn(dialog, dialog.GetForm().GetContactNameField());
        Step([&] {
            Shared_EmployeeSetupForm& form = dialog.GetForm();
            EXPECT_EQ(form.GetCityField().GetText(), u"New York");
            EXPECT_EQ(form.GetStateList().GetSelectedValue(), u"NY");
            EXPECT_EQ(form.GetContactCityField().GetText(), u"Elsewhere");
            EXPECT_EQ(form.GetContactStateList().GetSelectedValue(), u"IL");
            form.GetTabs().SelectTab(u"Personal");
            form.GetTelephoneField().SetValue(u"3125550100");
        });
        ClickTopCaption(u"Save");
    });
    // The telephone is stored as bare digits without any mask, and the two dates left empty as
    // eight zeros.
    EXPECT_EQ(Employees({u"city", u"state", u"contactstate", u"telephone", u"dob", u"hiredate"}),
              std::vector<std::string>{"New York|NY|IL|3125550100|00000000|00000000"});
}

TEST_P(EmployeeSetupFormTest, PhotosComeFromAGifFileOrTheScanner) {
    AddActiveEmployee(u"7", u"Ann", u"Lee", u"alee");
    const std::string gif = juxTestFolder::ReadAll(std::string(JUX_TEST_DATA_DIR) + "/core/pixel.gif");
    const std::string png = m_folder.File("photo.png");
    // The file has the bytes of a real GIF under the name photo.png. It is expected to be refused,
    // so the decision goes by the extension and not by the content.
    std::ofstream(png) << gif;
    std::optional<std::string> choice;
    // Takes the place of the system's open dialog: without a choice it answers as if the user had
    // cancelled, otherwise it hands over the path. It refers to local variables of this test and
    // is process-wide, so it has to be taken out again before the test ends.
    Win32File::SetOpenDialogProvider([&](const Win32File::OpenDialogRequest&, std::string& path) {
        if (!choice) {
            return false;
        }
        path = *choice;
        return true;
    });
    const std::string target = Images() + "/emp_7.gif";
    Shared_EmployeeSetup dialog(0);
    RunDialog(dialog, [&] {
        ClickTopCaption(u"Edit");
        // Set in a step of its own, so that the choice is in place when the click on Import Photo
        // asks for a file.
        Step([&] { choice = png; });
        ClickTopCaption(u"Import Photo");
        Step([&] {
            // The refused file must not have left anything in the images folder.
            EXPECT_FALSE(std::filesystem::exists(target));
            choice = std::string(JUX_TEST_DATA_DIR) + "/core/pixel.gif";
        });
        ClickTopCaption(u"Import Photo");
        Step([&] {
            // Checked before Save is clicked: the import itself copies the file, under a name made
            // from the employee's number.
            EXPECT_EQ(juxTestFolder::ReadAll(target), gif);
            EXPECT_EQ(dialog.GetForm().GetPicture().GetImage(), Utf8ToWide(target));
            EXPECT_EQ(dialog.GetForm().GetPhotoPathField().GetText(), Utf8ToWide(target));
        });
        ClickTopCaption(u"Save");
    });
    Win32File::SetOpenDialogProvider({});
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Unsupported image file: Only GIF files are currently supported."});
    // While the form shows the full path, only the bare file name is stored, so the row does not
    // depend on where the images folder lies.
    EXPECT_EQ(Employees({u"picturefilename"}), std::vector<std::string>{"emp_7.gif"});

    // A stored bare name shows from the images folder.
    Shared_EmployeeSetup again(0);
    RunDialog(again, [&] {
        ClickTopCaption(u"Edit");
        Step([&] {
            // The field shows the name as stored; only the picture is resolved to the full path.
            EXPECT_EQ(again.GetForm().GetPhotoPathField().GetText(), u"emp_7.gif");
            EXPECT_EQ(again.GetForm().GetPicture().GetImage(), Utf8ToWide(target));
        });
    });
}

TEST_P(EmployeeSetupFormTest, CaptureCopiesTheScannedBitmapAsThePhoto) {
    // Both are declared ahead of the dialog and so are destroyed after it, which keeps the scanner
    // available for as long as the dialog may use it.
    ScanStation station;
    SaneTestBackend backend;
    AddActiveEmployee(u"7", u"Ann", u"Lee", u"alee");
    const std::string target = Images() + "/emp_7.gif";
    std::string scannedBytes;
    Shared_EmployeeSetup dialog(0);
    RunDialog(dialog, [&] {
        ClickTopCaption(u"Edit");
        ClickTopCaption(u"Capture Photo");
        ClickTopCaption(u"Scan");
        // The scan dialog opens two more dialogs in turn, the choice of the source and the
        // settings, and the steps have to answer them in this order.
        ScriptSourceChooser(P(), juxString(), DialogExit::Ok);
        ScriptScanSettings(P(), juxString(u"Color"), SettingsExit::Scan);
        Step([&] {
            juxString scanned;
            // The bytes are read while the scan dialog is still open, because the scanned file is
            // gone once the photo has been taken over.
            Open<Shared_TwainDialog>().GetScannedFilePath(scanned);
            scannedBytes = juxTestFolder::ReadAll(scanned.ToUtf8());
        });
        ClickTopCaption(u"OK");
        Step([&] {
            // Save is not clicked in this test: the OK of the scan dialog is enough to copy the
            // picture and show it.
            EXPECT_EQ(dialog.GetForm().GetPicture().GetImage(), Utf8ToWide(target));
        });
    });
    // Without this check an empty scan would equal an empty photo file and the comparison below
    // would prove nothing.
    ASSERT_FALSE(scannedBytes.empty());
    EXPECT_EQ(juxTestFolder::ReadAll(target), scannedBytes);
    // A new dialog that is never run still names the path of the scanned file, so it can be used
    // to look whether the file is gone.
    Shared_TwainDialog probe;
    juxString scanned;
    probe.GetScannedFilePath(scanned);
    EXPECT_FALSE(FileExists(scanned)) << "the scanned file is deleted";
}

TEST_P(EmployeeSetupFormTest, PermissionsNeedTheRightAndReloadTheCurrentUsersRights) {
    AddActiveEmployee(u"7", u"Ann", u"Lee", u"alee");
    // The stored rights grant customers but not employees, which differs from the rights logged in
    // below and makes a reload visible.
    AddRow(u"user_permissions", {{u"identityemployeeno", u"7"}, {u"SetupCustomers", u"Y"}, {u"isActive", u"Y"}});
    // The current user is the same employee that is edited, the case in which changed permissions
    // concern the running session.
    g_theApp().SetCurrentUser(u"7", u"alee");
    std::vector<std::string> opened;
    // Registered in place of the real permissions screen: it records the number and the title it
    // was opened with and answers 1.
    juxRegisterScreen(u"Shared_RoleSetup", [&](juxComponent*, const juxScreenArguments& arguments) {
        opened.push_back(arguments.number.ToUtf8() + " " + arguments.title.ToUtf8());
        return juxScreenAnswer{1, juxString()};
    });
    for (const bool holdsRight : {false, true}) {
        // The first round lacks only SetupRoles and must end in the refusal; a null pointer takes
        // nothing away, so the second round holds all rights and opens the screen.
        LogIn(AllRightsBut(holdsRight ? nullptr : &UserRights::SetupRoles));
        Shared_EmployeeSetup dialog(0);
        RunDialog(dialog, [&] {
            ClickTopCaption(u"Edit");
            ClickTopCaption(u"Employee Permissions");
        });
    }
    // The registered callback refers to a local variable of this test, so it must not stay
    // registered afterwards.
    juxClearRegisteredEntries();
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Permission denied: No access allowed"});
    // A single entry, although the button was clicked in both rounds: the refused one never
    // reached the screen.
    EXPECT_EQ(opened, std::vector<std::string>{"7 Ann Lee"});
    EXPECT_EQ(g_theApp().GetUserRights().SetupCustomers, 1);
    // The login of the second round had granted this right, so 0 can only come from the table.
    EXPECT_EQ(g_theApp().GetUserRights().SetupEmployees, 0) << "the stored rights, reloaded";
    // The application object is shared between tests, so the user is cleared for those that
    // follow.
    g_theApp().SetCurrentUser(juxString(), juxString());
}

// Runs the form's tests once for each back-end that the employee screens support.
INSTANTIATE_TEST_SUITE_P(Backends, EmployeeSetupFormTest, JUX_EMPLOYEE_SCREEN_BACKENDS, EmployeeBackendName);

} // namespace
