// The find rule shared by the recordsets that keep their rows in local files.
#include "db/juxRowFinder.h"

#include "db/juxDatabase.h"

juxRowFinder::juxRowFinder(const juxString& sought) : m_sought(sought) {
    m_sought.MakeLower();
}

bool juxRowFinder::Offer(int64_t row, const juxString& value) {
    juxString lower = value;
    lower.MakeLower();
    if (lower.EqualsNoCase(m_sought)) {
        m_row = row;
        return true;
    }
    // An earlier prefix match stays: only an equal value replaces it.
    if (m_row < 0 && lower.StartsWith(m_sought, 0)) {
        m_row = row;
    }
    return false;
}

int juxFindExactRow(juxDatabase& database, uint32_t id, const juxString& column, const juxString& value) {
    if (database.RecordsetFindRow(id, column, value) == 0) {
        return 0;
    }
    juxString found;
    if (database.RecordsetGetFieldValue(id, column, found) == 0) {
        return 0;
    }
    return found.Trimmed().EqualsNoCase(value.Trimmed()) ? 1 : 0;
}
