// The schema procedure: every table, column and index the program uses, made through the database
// interface alone, so that one procedure serves the record-file database and every SQL back-end.
// CreateDatabaseTables runs CreateCommonTables, which runs CreatePayrollTables; each then makes its own
// groups of tables in a fixed order (docs/schema.md). The same run serves a new, empty database and an
// existing one of an older version: whatever exists is refused by the database object and kept as it
// is, whatever is missing is added (new columns at the end of their table), and no row is touched.
//
// They read no rows, show nothing and report nothing; a refused call (a closed database, an existing
// column) only leaves the database object's last error text. A null database does nothing. The rebuild
// sequences of start-up and of the login card call CreateDatabaseTables, then the default rows, then
// juxDatabase::RebuildDatabase.
#pragma once

#include "db/juxDatabase.h"

// The whole schema: CreateCommonTables, then the fuel station tables.
void CreateDatabaseTables(juxDatabase* database);
// CreatePayrollTables, then the tables the family of retail programs shares, ending with the counter,
// lookup and language tables.
void CreateCommonTables(juxDatabase* database);
// The payroll tables that come first in the order.
void CreatePayrollTables(juxDatabase* database);
