// The user check of the login card and the time clock.
#include "shell/security/ValidateUserLogin.h"

#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"
#include "core/juxLog.h"
#include "core/juxRegisteredServices.h"
#include "shell/security/juxAdministratorPassword.h"

namespace {

constexpr const char16_t* kAdministrator = u"ADMIN";

} // namespace

bool ValidateUserLogin(const juxString& userName, const juxString& password, EMPLOYEEINFO& employee,
                       UserRights& rights) {
    GeneralSetupInfo setup;
    g_theApp().LoadGeneralSetup(setup);
    const bool required = setup.employeePasswordRequired != 0;
    if ((required || employee.userpassword_required != 0) && password.IsEmpty()) {
        return false;
    }
    // Employees without a login keep an empty user name: an empty name must not reach their rows.
    if (userName.IsEmpty()) {
        return false;
    }
    const bool administrator = userName.CompareNoCase(kAdministrator) == 0;
    juxString stored;
    // The employee's row, read once: its deciphered password, then the record the caller gets.
    EMPLOYEEINFO row;
    if (administrator) {
        if (!ReadAdministratorPassword(stored)) {
            juxLogLine(kAdminLoginUnreadableLog);
            return false;
        }
    } else {
        if (!juxLoadEmployeeInfoByUserName(userName, row)) {
            return false;
        }
        stored = row.userpassword;
    }
    if ((administrator || required) && password.CompareNoCase(stored) != 0) {
        return false;
    }
    if (administrator) {
        employee.identityemployeeno = u"0";
        employee.employeeid = u"0";
        employee.firstname = kAdministrator;
        employee.lastname = kAdministrator;
    } else {
        employee = row;
    }
    juxLoadUserPermissions(employee.identityemployeeno, userName, rights);
    return true;
}

bool CheckTypedLogin(juxString userName, juxString password, EMPLOYEEINFO& employee, UserRights& rights) {
    userName.Trim();
    password.Trim();
    employee = EMPLOYEEINFO();
    rights.Clear();
    return ValidateUserLogin(userName, password, employee, rights);
}
