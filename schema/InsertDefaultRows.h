// The rows without which the program cannot work on a database: the family-wide defaults
// (InsertCommonDefaultRows), the three counters of the fuel station (tanks, fuel grades, fuel taxes)
// and the default row of cash denominations that the cashier-out report needs.
//
// Both rebuild sequences run it right after the schema procedure and before the database's own
// rebuild, on the database object they rebuild: at start-up that is an SQL object of its own, made
// before the application's database is connected, so every read and write goes to the database given.
// Rows are only added, each group only when it is missing, so a second run adds nothing. Nothing is
// shown, logged or returned; a failure ends only its own group.
#pragma once

#include "db/juxDatabase.h"

// InsertCommonDefaultRows, then "IDENTITYTANKNO", "IDENTITYFUELNO", "IDENTITYFUELTAXNO" (keyvalue "0")
// where no row of identitykeys, active or not, has that trimmed keyname (ignoring case), then the
// denominations row when currency_denominations has no active row. A null database does nothing.
void InsertDefaultRows(juxDatabase* database);
