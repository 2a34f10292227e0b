// The SQLite transport of the SQL object.
#include "db/sql/SqliteSqlTransport.h"

// Runs the SQL object's statements on an SQLite database: m_database handles statements,
// transactions and catalogue reads, while m_cursor, created by Connect, steps through the rows of
// one query. Calls on the database mostly clear m_error and pass their result through Noted, which
// records the error number. A text set in m_error takes precedence in GetError; when it is empty,
// the database's own message is given. OpenQuery has to succeed before rows and fields are read,
// since it fills the column lists the getters index.
bool SqliteSqlTransport::Connect(const juxString& connection) {
    if (!m_database.Open(connection)) {
        m_error = u"The database file could not be opened.";
        return false;
    }
    m_error = juxString();
    m_cursor = m_database.CreateCursor();
    return true;
}

bool SqliteSqlTransport::Disconnect() {
    // The cursor's statement is finalized first, because SQLite does not fully close a connection
    // that still has open statements.
    CloseQuery();
    m_database.Close();
    return true;
}

bool SqliteSqlTransport::Execute(const juxString& sql) {
    // Without this, a text left by an earlier failure would hide the database's message for this
    // one.
    m_error = juxString();
    return Noted(m_database.Execute(sql));
}

bool SqliteSqlTransport::PrepareBound(const juxString& sql) {
    m_error = juxString();
    return Noted(m_database.Prepare(sql));
}

bool SqliteSqlTransport::ExecuteBound(const std::vector<std::string>& values) {
    m_error = juxString();
    return Noted(m_database.RunPrepared(values));
}

void SqliteSqlTransport::EndBound() {
    m_database.FinishPrepared();
}

bool SqliteSqlTransport::BeginTransaction() {
    m_error = juxString();
    return Noted(m_database.BeginTransaction());
}

bool SqliteSqlTransport::CommitTransaction() {
    m_error = juxString();
    return Noted(m_database.CommitTransaction());
}

bool SqliteSqlTransport::RollbackTransaction() {
    m_error = juxString();
    return Noted(m_database.RollbackTransaction());
}

bool SqliteSqlTransport::OpenQuery(const juxString& sql, std::vector<juxString>& columnNames) {
    m_columnNames.clear();
    m_fetchFailed = false;
    m_cursor.Prepare(sql);
    // SQLite's rejection of the statement is a failure, as a server's is.
    if (!m_cursor.HasStatement()) {
        m_error = u"SQLite rejected the statement.";
        // The text is fixed here, but the number still comes from the database.
        return Noted(false);
    }
    m_error = juxString();
    Noted(true);
    m_cursor.ReadColumnNames(m_columnNames);
    columnNames = m_columnNames;
    // Maps each column to the first one of the same name, ignoring case: id, name, ID give 0, 1,
    // 0, so the third field reads the first's value. The search needs no bound, as column i
    // matches itself at the latest.
    m_firstOfName.clear();
    for (size_t i = 0; i < m_columnNames.size(); ++i) {
        size_t first = 0;
        while (!m_columnNames[first].EqualsNoCase(m_columnNames[i])) {
            ++first;
        }
        m_firstOfName.push_back(static_cast<int>(first));
    }
    return true;
}

bool SqliteSqlTransport::FetchNext() {
    if (m_cursor.Next()) {
        return true;
    }
    // The failure is recorded once; further calls after it leave text and number as they are.
    if (m_cursor.Failed() && !m_fetchFailed) {
        m_fetchFailed = true;
        m_error = u"SQLite stopped before the end of the rows: " + m_cursor.GetFailureText();
        m_errorNumber = static_cast<unsigned>(m_cursor.GetFailureCode());
    }
    return false;
}

juxString SqliteSqlTransport::GetField(int index) {
    if (index < 0 || index >= static_cast<int>(m_columnNames.size())) {
        return juxString();
    }
    return m_cursor.GetColumnText(m_firstOfName[static_cast<size_t>(index)]);
}

std::u16string_view SqliteSqlTransport::GetFieldUnits(int index) {
    if (index < 0 || index >= static_cast<int>(m_columnNames.size())) {
        return {};
    }
    return m_cursor.GetColumnUnits(m_firstOfName[static_cast<size_t>(index)], m_units);
}

bool SqliteSqlTransport::GetFieldAscii(int index, std::string_view& bytes) {
    if (index < 0 || index >= static_cast<int>(m_columnNames.size())) {
        // An index out of range counts as an empty ASCII text, matching the empty answers of the
        // other two getters.
        bytes = {};
        return true;
    }
    return m_cursor.GetColumnAscii(m_firstOfName[static_cast<size_t>(index)], bytes);
}

void SqliteSqlTransport::CloseQuery() {
    m_fetchFailed = false;
    m_cursor.Finalize();
    // With the names gone every index is out of range, so the getters answer empty until the next
    // query.
    m_columnNames.clear();
    m_firstOfName.clear();
}

bool SqliteSqlTransport::ListTables(std::vector<juxString>& tables) {
    m_error = juxString();
    return Noted(m_database.ReadTables(tables));
}

bool SqliteSqlTransport::ListColumns(const juxString& table, std::vector<juxColumnRecord>& columns) {
    // Emptied before the read, so a failure leaves no columns of an earlier table behind.
    columns.clear();
    m_error = juxString();
    std::vector<SqliteColumnInfo> infos;
    if (!Noted(m_database.ReadColumns(table, infos))) {
        return false;
    }
    for (const SqliteColumnInfo& info : infos) {
        juxColumnRecord column;
        column.name = info.name;
        column.width = info.size;
        columns.push_back(column);
    }
    return true;
}

bool SqliteSqlTransport::Noted(bool ok) {
    // Reads the database's last error code, so it has to run before another database call can
    // replace it.
    m_errorNumber = ok ? 0 : static_cast<unsigned>(m_database.GetLastErrorCode());
    return ok;
}

juxString SqliteSqlTransport::GetError() const {
    return m_error.IsEmpty() ? m_database.GetLastErrorText() : m_error;
}
