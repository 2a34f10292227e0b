// The catalogue question of a read that opens an optional table.
#include "db/juxTableCatalog.h"

#include "db/juxDatabase.h"

#include <vector>

bool juxTableIsMissing(juxDatabase& database, const juxString& table) {
    std::vector<juxString> tables;
    if (database.getTablesList(tables) == 0) {
        return false;
    }
    for (const juxString& name : tables) {
        if (name.Trimmed().EqualsNoCase(table)) {
            return false;
        }
    }
    return true;
}
