/*
 * Walks the filtered rows of one database table for a report. Filters go in before Open, which
 * sorts and moves to the first row, and Next steps on until it returns false. One flag turns the
 * calls into no-ops when there is no recordset.
 */
#include "reports/generators/juxReportQuery.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"

juxReportQuery::juxReportQuery() : m_database(g_theApp().GetDatabase()) {
    m_created = m_database != nullptr && m_database->CreateRecordset(m_id) == 1;
}

void juxReportQuery::AddFilter(const juxString& column, const juxString& op, const juxString& value) {
    if (m_created) {
        m_database->RecordsetAddFilterColumn(m_id, column, op, value, 0, 0, 0);
    }
}

bool juxReportQuery::Open(const juxString& table, const juxString& sortColumn, bool descending) {
    if (!m_created || m_database->RecordsetOpen(m_id, table) != 1) {
        return false;
    }
    if (!sortColumn.IsEmpty()) {
        m_database->RecordsetSort(m_id, sortColumn, descending ? 0 : 1, 0);
    }
    return m_database->RecordsetMoveFirst(m_id) == 1;
}

bool juxReportQuery::Next() {
    return m_created && m_database->RecordsetMoveNext(m_id) == 1;
}

juxString juxReportQuery::Value(const juxString& column) {
    juxString value;
    if (m_created) {
        m_database->RecordsetGetFieldValue(m_id, column, value);
    }
    return value;
}

void juxReportQuery::Close() {
    if (m_created) {
        m_database->RecordsetClose(m_id);
        // Clearing the flag makes the destructor's later Close do nothing, while Next then returns
        // false and Value an empty text.
        m_created = false;
    }
}
