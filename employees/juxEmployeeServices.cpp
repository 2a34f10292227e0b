// The employees module's slots of the registered services.
#include "employees/juxEmployeeServices.h"

#include "core/juxRegisteredServices.h"
#include "employees/records/EmployeeRecords.h"
#include "employees/records/UserPermissions.h"

void juxInstallEmployeeServices() {
    juxSetEmployeeInfoLoader(LoadEmployeeInfo);
    juxSetEmployeeByUserNameLoader(LoadEmployeeInfoByUserName);
    juxSetUserPermissionsLoader(LoadUserPermissions);
}
