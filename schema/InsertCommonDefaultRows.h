// The default rows of the tables that the family of retail programs shares: the named counters of
// identitykeys, the states, the SMS carriers with their counter, and the general setup row with the
// opening hours. InsertDefaultRows runs it first, right after the schema procedure.
//
// Each group is added only when it is missing, so a second run on a seeded database adds nothing and
// changes nothing; the one row it ever changes is the carrier counter, set past the carriers it has
// just added. Every read and write goes to the database it is given. Nothing is shown, logged or
// returned: a recordset that cannot be created or opened skips its group, a row that cannot be added
// is skipped, and what was written stays written.
#pragma once

#include "db/juxDatabase.h"

// Counters (judged over the active rows by the trimmed keyname, ignoring case), then states and SMS
// carriers (each only into a table without an active row; the carrier counter then holds one more than
// the number of carriers added, in keyvalue and enciphered in csm), then the general setup row (only
// when that table has no active row: every day from 10:00 to 18:00, one week per schedule, and
// employee passwords required). A null database does nothing.
void InsertCommonDefaultRows(juxDatabase* database);
