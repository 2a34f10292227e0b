// The schema version, the one row of global settings, the customers' address book, the administrator's
// password and each employee's rights: databaseversion, generalsetup, addresses, adminlogin and
// user_permissions. Made first among the shared tables of CreateCommonTables, right after the payroll
// tables. databaseversion, generalsetup and adminlogin are used through their first active row.
#pragma once

#include "schema/juxSchemaTable.h"

#include <span>

// The five tables in creation order.
std::span<const juxSchemaTable> SetupSecurityTables();
