// The one check of a user name and password, for the login card and the time clock: the user "ADMIN"
// (any letter case) against table adminlogin, anybody else against table employee. Passwords are stored
// enciphered with the field cipher and compared without regard to letter case. Whether an employee needs
// a password at all is the general setup's employeePasswordRequired; the administrator always does.
//
// The shell registers it as the registered services' login check (juxValidateUserLogin), through which
// the modules above the shell reach it. Every recordset it opens is closed before it answers.
#pragma once

#include "core/EMPLOYEEINFO.h"
#include "core/UserRights.h"
#include "core/juxString.h"

// The log line of an administrator login refused because adminlogin could not be read.
inline constexpr const char16_t* kAdminLoginUnreadableLog =
    u"Login refused: the table adminlogin could not be read";

// The caller passes a new EMPLOYEEINFO and cleared rights. True when admitted: employee is the
// administrator's ("0", first and last name "ADMIN") or the employee's record, rights the login's rights.
// Refused (false): an empty user name, an empty password where one is required (before any table is read), an
// unknown or inactive employee, a wrong password, or an adminlogin table that cannot be read (one log line,
// no password in it).
bool ValidateUserLogin(const juxString& userName, const juxString& password, EMPLOYEEINFO& employee,
                       UserRights& rights);

// A name and password as typed into a login form: both trimmed (blanks at both ends), checked with a new
// record and cleared rights, which are filled when admitted.
bool CheckTypedLogin(juxString userName, juxString password, EMPLOYEEINFO& employee, UserRights& rights);
