// Whether a table the schema does not always hold is there, asked of the database's own catalogue
// before a read opens it: the open of a missing table is refused and its refusal logged, which for a
// table that is absent by design (prepaidunits) is noise at every report. It opens nothing itself.
#pragma once

#include "core/juxString.h"

class juxDatabase;

// True only when the table list was read and names no such table (compared ignoring case). A list that
// cannot be read answers false: the caller's open then runs and its failure is logged as any other.
bool juxTableIsMissing(juxDatabase& database, const juxString& table);
