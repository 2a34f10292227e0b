// The readers of table employee: one row copied into an EMPLOYEEINFO with ssn and userpassword
// deciphered, found by employee number or by login user name. Every read keeps only rows whose
// isActive differs from "N" and takes the first of several. They work on the application database
// (g_theApp().GetDatabase()); without one, or when no recordset can be created, they find nothing. The
// writer of a row is the employee list's save.
#pragma once

#include "core/EMPLOYEEINFO.h"
#include "core/juxString.h"

#include <cstdint>

inline constexpr const char16_t* kEmployeeTable = u"employee";

// Copies the current row of an open recordset of employee (on the application database) into record,
// column by column; ssn and userpassword are deciphered, userpassword_required is 1 for "Y" (any case).
void ReadEmployeeInfo(uint32_t recordsetId, EMPLOYEEINFO& record);
// The active row whose identityemployeeno equals number; false, with record as it was, when there is none.
bool LoadEmployeeInfo(const juxString& number, EMPLOYEEINFO& record);
// The first active row whose username equals userName; letter case is compared as the back-end compares
// texts.
bool LoadEmployeeInfoByUserName(const juxString& userName, EMPLOYEEINFO& record);
