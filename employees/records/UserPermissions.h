// The rights of a login, read from table user_permissions into a UserRights record: the administrator
// "ADMIN" (any letter case) holds every right without a row; anyone else holds what the first active row
// of the employee number grants, and nothing without one.
#pragma once

#include "core/UserRights.h"
#include "core/UserRightsColumns.h"
#include "core/juxString.h"

// Clears rights (every flag 0, discount limit 100), then fills them: for the administrator every flag 1;
// otherwise, from the first row of the employee number whose isActive differs from "N", each flag 1
// when its column is "Y" ignoring case, and the discount limit the column's whole number, 0 counting
// as 100 when IssueDiscounts is granted. False only when no recordset can be created (or there is no
// application database); rights are then left cleared.
bool LoadUserPermissions(const juxString& employeeNumber, const juxString& userName, UserRights& rights);
