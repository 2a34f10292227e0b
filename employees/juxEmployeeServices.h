// The install call of the employees module: fills the slots of the registered services
// (core/juxRegisteredServices.h) that it serves, so the choice list and the shell reach the employee
// readers without linking this module. Called once at start-up, after the lower layers' install calls.
#pragma once

// LoadEmployeeInfo, LoadEmployeeInfoByUserName and LoadUserPermissions (employees/records).
void juxInstallEmployeeServices();
