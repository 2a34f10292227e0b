// The readers of table employee: one row copied into an EMPLOYEEINFO with ssn and userpassword
// deciphered, found by employee number or by login user name. Every read keeps only rows whose
// isActive differs from "N" and takes the first of several. They work on the application database
// (g_theApp().GetDatabase()); without one, or when no recordset can be created, they find nothing. The
// writer of a row is the employee list's save.
#pragma once

#include "core/EMPLOYEEINFO.h"
#include "core/juxString.h"

#include <array>
#include <cstdint>
#include <functional>

inline constexpr const char16_t* kEmployeeTable = u"employee";

// One text column of employee and the field of EMPLOYEEINFO that holds it.
struct EmployeeColumn {
    const char16_t* column;
    juxString EMPLOYEEINFO::*field;
};
// The 40 text columns in the table's order, from identityemployeeno to overtime_payrate; ssn and
// userpassword are the enciphered ones, and userpassword_required (the one flag) is not among them.
const std::array<EmployeeColumn, 40>& EmployeeColumns();

// Fills record from a row whose columns read reads (empty for a column it cannot read), as
// ReadEmployeeInfo does: ssn and userpassword deciphered, userpassword_required 1 for "Y" (any case).
void ReadEmployeeInfoFrom(const std::function<juxString(const juxString& column)>& read, EMPLOYEEINFO& record);

// Copies the current row of an open recordset of employee (on the application database) into record,
// column by column; ssn and userpassword are deciphered, userpassword_required is 1 for "Y" (any case).
void ReadEmployeeInfo(uint32_t recordsetId, EMPLOYEEINFO& record);
// The active row whose identityemployeeno equals number; false, with record as it was, when there is none.
bool LoadEmployeeInfo(const juxString& number, EMPLOYEEINFO& record);
// The first active row whose username equals userName; letter case is compared as the back-end compares
// texts.
bool LoadEmployeeInfoByUserName(const juxString& userName, EMPLOYEEINFO& record);
