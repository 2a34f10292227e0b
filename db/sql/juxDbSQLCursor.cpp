// The SQL database object's direct cursor: one forward-only result of a statement on the open
// connection, fetched row by row into a recordset's column records.
#include "db/sql/juxDbSQL.h"

#include "core/juxDateTime.h"
#include "core/juxLog.h"
#include "core/juxMessageBox.h"
#include "db/sql/SqlDiagnostics.h"
#include "db/juxFilterColumn.h"
#include "db/sql/juxDbSQLParts.h"

#include <algorithm>
#include <utility>

using namespace juxDbSQLParts;

namespace {

bool IsSelect(const juxString& sql) {
    juxString text(sql);
    text.Trim();
    return text.StartsWith(u"SELECT", 0) &&
           (text.GetLength() == 6 || !juxString::IsAlphaNumeric(text.GetAt(6)));
}

} // namespace

int juxDbSQL::CursorOpen(juxRecordsetInfo& recordset, const juxString& sql) {
    if (!m_connected) {
        return 0;
    }
    if (m_cursorOpen) {
        return SetError(u"CursorOpen", u"A cursor is open already.");
    }
    const SqlDialect& dialect = GetDialect();
    if (!dialect.served) {
        return 0;
    }
    for (juxColumnRecord& column : recordset.columns) {
        column.resultIndex = -1;
    }
    if (LockedTransactionLost()) {
        return SetError(u"CursorOpen", m_lockedFailureText);
    }
    EndIdleReadSnapshot();
    m_readSinceEnd = true;
    // Inside RunLocked every SELECT takes row locks where the dialect has them (but within
    // ReadWithoutRowLocks).
    juxString text(sql);
    if (m_locked && !m_unlockedReads && IsSelect(sql)) {
        const juxString locked = dialect.LockedSelect(sql);
        if (!locked.IsEmpty()) {
            text = locked;
        }
    }
    NotifyStatement(text);
    std::vector<juxString> names;
    m_cursorFieldNames.clear();
    SqlTransport* link = Link();
    if (!link->OpenQuery(text, names)) {
        NoteLockedFailure(link->GetErrorNumber());
        SetError(u"CursorOpen", link->GetError());
        juxLogLine(u"CursorOpen: " + DescribeStatement(sql) + u": " + MaskServerMessage(link->GetError()));
        if (dialect.reportsFailures) {
            juxShowError(0, m_lastErrorText, u"Database Error");
        }
        return 0;
    }
    m_cursorFieldNames = names;
    for (size_t i = 0; i < names.size(); ++i) {
        const int record = FindColumnRecord(recordset, names[i]);
        if (record >= 0) {
            recordset.columns[static_cast<size_t>(record)].resultIndex = static_cast<int>(i);
        }
    }
    m_cursorPosition = -1;
    m_cursorHasRow = false;
    m_cursorFailed = false;
    m_cursorOpen = 1;
    return 1;
}

int juxDbSQL::CursorFetchNext() {
    if (!m_connected || !m_cursorOpen) {
        return 0;
    }
    SqlTransport* link = Link();
    m_cursorHasRow = link->FetchNext();
    if (!m_cursorHasRow) {
        if (link->FetchFailed() && !m_cursorFailed) {
            // Rows cut short are no answer: the reason is kept, and a lost lock counted.
            m_cursorFailed = true;
            NoteLockedFailure(link->GetErrorNumber());
            SetError(u"CursorFetchNext", link->GetError());
            juxLogLine(u"CursorFetchNext: " + MaskServerMessage(link->GetError()));
        }
        return 0;
    }
    ++m_cursorPosition;
    return 1;
}

int juxDbSQL::CursorGetRow(juxRecordsetInfo& recordset) {
    if (!m_connected || !m_cursorOpen) {
        return 0;
    }
    // Past the last row, or before the first, there is nothing to read (SQLite's values would be
    // undefined there).
    if (!m_cursorHasRow) {
        return 0;
    }
    SqlTransport* link = Link();
    if (!GetDialect().readsFieldsByPosition) {
        for (juxColumnRecord& column : recordset.columns) {
            if (column.resultIndex >= 0) {
                column.value = link->GetField(column.resultIndex);
                column.value.Trim();
            }
        }
        return 1;
    }
    // By position, as the driver gives the fields: record i takes field i, untrimmed; records beyond
    // the last field become empty.
    const size_t fields = m_cursorFieldNames.size();
    for (size_t i = 0; i < recordset.columns.size(); ++i) {
        recordset.columns[i].value = i < fields ? link->GetField(static_cast<int>(i)) : juxString();
    }
    return 1;
}

int juxDbSQL::CursorGetField(juxRecordsetInfo& recordset, int index, juxString& value) {
    value = juxString();
    if (!m_connected || !m_cursorOpen || index < 0 || index >= static_cast<int>(recordset.columns.size())) {
        return 0;
    }
    const juxColumnRecord& column = recordset.columns[static_cast<size_t>(index)];
    if (column.resultIndex < 0 || !m_cursorHasRow) {
        return 0;
    }
    value = Link()->GetField(column.resultIndex);
    return 1;
}

int juxDbSQL::CursorGetFieldByName(juxRecordsetInfo& recordset, const juxString& name, juxString& value) {
    value = juxString();
    if (!m_connected || !m_cursorOpen || !m_cursorHasRow) {
        return 0;
    }
    if (GetDialect().readsFieldsByPosition) {
        // The result's field of that name; the column records are not consulted.
        for (size_t i = 0; i < m_cursorFieldNames.size(); ++i) {
            if (m_cursorFieldNames[i].EqualsNoCase(name)) {
                value = Link()->GetField(static_cast<int>(i));
                return 1;
            }
        }
        return 0;
    }
    const int index = FindColumnRecord(recordset, name);
    return index < 0 ? 0 : CursorGetField(recordset, index, value);
}

int juxDbSQL::CursorClose() {
    if (!m_connected || !m_cursorOpen) {
        return 1;
    }
    Link()->CloseQuery();
    m_cursorOpen = 0;
    m_cursorHasRow = false;
    return 1;
}
