// The registered services: the record loaders and user checks that the business modules (customers,
// inventory, employees) own and that lower layers call without linking them, such as the choice list
// of ui/grids and the login and dialogs of the shell. Each module's install call fills its slots at
// start-up (juxInstallEmployeeServices fills the employee ones); a caller reaches a service through
// the call of the same name with the "jux" prefix.
//
// A slot that nobody filled answers false (0), leaves the out-arguments as they are and writes one line
// "<service>: no service is registered" to the application log, so a screen whose module is missing
// behaves as one whose record is not found. An empty function clears a slot. One thread (the user
// interface) uses the table; nothing is locked.
#pragma once

#include "core/CUSTOMERINFO.h"
#include "core/EMPLOYEEINFO.h"
#include "core/INVENTORYINFO.h"
#include "core/SUPPLIERINFO.h"
#include "core/UserRights.h"
#include "core/juxString.h"

#include <functional>

// The customers row of that identitycustomerno whose isActive differs from "N", read into record; false
// for an empty number and when there is no such row.
using juxCustomerInfoLoader = std::function<bool(const juxString& number, CUSTOMERINFO& record)>;
// The active inventory row of that identityitemno.
using juxInventoryInfoLoader = std::function<bool(const juxString& number, INVENTORYINFO& record)>;
// The active suppliers row of that identitysupplierno (the number passed by value).
using juxSupplierInfoLoader = std::function<bool(juxString number, SUPPLIERINFO& record)>;
// The active employee row of that identityemployeeno, ssn and userpassword deciphered.
using juxEmployeeInfoLoader = std::function<bool(const juxString& number, EMPLOYEEINFO& record)>;
// The first active employee row with that username, ssn and userpassword deciphered.
using juxEmployeeByUserNameLoader = std::function<bool(const juxString& userName, EMPLOYEEINFO& record)>;
// Sets name to categories.categoryname of the active row of that identitycategoryno; leaves it as it
// was when there is none.
using juxCategoryNameReader = std::function<void(const juxString& number, juxString& name)>;
// The rights of a login into rights; false only when no recordset could be created.
using juxUserPermissionsLoader =
    std::function<bool(const juxString& employeeNumber, const juxString& userName, UserRights& rights)>;

void juxSetCustomerInfoLoader(juxCustomerInfoLoader loader);
void juxSetInventoryInfoLoader(juxInventoryInfoLoader loader);
void juxSetSupplierInfoLoader(juxSupplierInfoLoader loader);
void juxSetEmployeeInfoLoader(juxEmployeeInfoLoader loader);
void juxSetEmployeeByUserNameLoader(juxEmployeeByUserNameLoader loader);
void juxSetCategoryNameReader(juxCategoryNameReader reader);
void juxSetUserPermissionsLoader(juxUserPermissionsLoader loader);

// The calls of the slots: the registered service's answer, or false (see the file head).
bool juxLoadCustomerInfo(const juxString& number, CUSTOMERINFO& record);
bool juxLoadInventoryInfo(const juxString& number, INVENTORYINFO& record);
bool juxLoadSupplierInfo(const juxString& number, SUPPLIERINFO& record);
bool juxLoadEmployeeInfo(const juxString& number, EMPLOYEEINFO& record);
bool juxLoadEmployeeInfoByUserName(const juxString& userName, EMPLOYEEINFO& record);
// True when a reader is registered (whether or not it found the category).
bool juxGetCategoryName(const juxString& number, juxString& name);
bool juxLoadUserPermissions(const juxString& employeeNumber, const juxString& userName, UserRights& rights);
