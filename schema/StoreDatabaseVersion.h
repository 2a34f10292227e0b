// Stores the program version as the schema version of a database: versionno of the first active row of
// databaseversion (isActive other than "N"), a row added when there is none. Only versionno is written.
// The login card's rebuild calls it after the schema, the default rows and the database's own rebuild;
// the start-up rebuild stores no version, so the version check finds such a database outdated and runs
// that rebuild. The version check reads the same first active row.
#pragma once

#include "db/juxDatabase.h"

// version: the program's version text ("11.97"). 1 when the version was written; 0 when the table cannot
// be opened or the row not written (a null database included).
int StoreDatabaseVersion(juxDatabase* database, const juxString& version);
