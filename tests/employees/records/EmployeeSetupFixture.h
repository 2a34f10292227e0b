// The fixture of the employee setup's tests: the employee screens' fixture with the employee counter
// at 6, two states, a job title, the ZIP code file of the tests in the application folder, and helpers
// that open the setup dialog and fill its form as a user would.
#pragma once

#include "employees/records/EmployeeRecords.h"
#include "employees/records/Shared_EmployeeSetup.h"
#include "tests/employees/schedule/EmployeeScreensFixture.h"

#include <filesystem>
#include <string>
#include <vector>

class EmployeeSetupTest : public EmployeeScreensTest {
  protected:
    void SetUp() override {
        EmployeeScreensTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddRow(kIdentityKeysTable, {{u"keyname", u"IDENTITYEMPLOYEENO"}, {u"keyvalue", u"6"}});
        AddRow(u"states", {{u"abbreviation", u"IL"}, {u"statename", u"Illinois"}, {u"isActive", u"Y"}});
        AddRow(u"states", {{u"abbreviation", u"NY"}, {u"statename", u"New York"}, {u"isActive", u"Y"}});
        AddRow(u"job_titles", {{u"identityjobtitleno", u"4"}, {u"JobTitleName", u"Cashier"}, {u"isActive", u"Y"}});
        std::filesystem::copy_file(std::string(JUX_TEST_DATA_DIR) + "/core/juxZipcodes.sbz",
                                   m_folder.File("juxGas/juxZipcodes.sbz"));
    }

    std::string Images() const { return m_folder.File("juxGas/images"); }

    // Fills the form's names, user name and passwords (the confirmation as the password unless given).
    static void Fill(Shared_EmployeeSetupForm& form, const juxString& first, const juxString& last,
                     const juxString& userName = {}, const juxString& password = {},
                     const juxString& confirmation = {}) {
        form.GetFirstNameField().SetText(first);
        form.GetLastNameField().SetText(last);
        form.GetUserNameField().SetText(userName);
        form.GetPasswordField().SetText(password);
        form.GetConfirmationField().SetText(confirmation);
    }

    // The stored employees' columns, row by row.
    std::vector<std::string> Employees(const std::vector<juxString>& columns) { return Rows(u"employee", columns); }

    // The deciphered stored value of a column of the employee with that number.
    std::string Plain(const juxString& number, juxString EMPLOYEEINFO::*field) {
        EMPLOYEEINFO employee;
        EXPECT_TRUE(LoadEmployeeInfo(number, employee)) << number.ToUtf8();
        return (employee.*field).ToUtf8();
    }
};
