// The schema procedure: every table, column and index the program uses, made through the database
// interface alone, so that one procedure serves the record-file database and every SQL back-end.
// CreateDatabaseTables runs CreateCommonTables, which runs CreatePayrollTables; each then makes its own
// groups of tables in a fixed order (docs/schema.md). The same run serves a new, empty database and an
// existing one of an older version: whatever exists is refused by the database object and kept as it
// is, whatever is missing is added (new columns at the end of their table), and no row is touched.
//
// They read no rows and show nothing. Each is one run of juxSchemaRun: a refusal that is not "already
// there" (a closed database, a unique index over duplicate values) is written to the application log
// and the run goes on; one summary line ends the run. A null database does nothing. The rebuild
// sequences of start-up and of the login card call CreateDatabaseTables, then the default rows, then
// juxDatabase::RebuildDatabase; the login card's then stores the version (StoreDatabaseVersion).
#pragma once

#include "schema/juxSchemaTable.h"

#include <vector>

// The whole schema: CreateCommonTables, then the fuel station tables and the store, asset, adjustment
// and garage tables.
void CreateDatabaseTables(juxDatabase* database);
// CreatePayrollTables, then the tables the family of retail programs shares, ending with the counter,
// lookup and language tables and the two payroll tables of the payroll screens.
void CreateCommonTables(juxDatabase* database);
// The payroll tables that come first in the order.
void CreatePayrollTables(juxDatabase* database);

// Every table CreateDatabaseTables makes, in creation order.
std::vector<juxSchemaTable> DatabaseTables();
