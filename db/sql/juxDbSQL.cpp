// The SQL database object: construction, connection life cycle, transactions, the direct cursor,
// statements, server databases, the schema operations the location table needs, the company location
// record, and the fixed answers. The recordset operations are answered in one block at the end.
#include "db/sql/juxDbSQL.h"

#include "core/juxDateTime.h"
#include "core/juxFile.h"
#include "core/juxIniFile.h"
#include "core/juxLog.h"
#include "core/juxMessageBox.h"
#include "db/sql/OdbcSqlTransport.h"
#include "db/sql/SqlConnectionText.h"
#include "db/sql/SqlDiagnostics.h"
#include "db/sql/SqlStatementText.h"

#include <algorithm>
#include <utility>

namespace {

struct CompanyColumn {
    const char16_t* name;
    int size;
};

// The company columns of the location table, in the order they are added, with their sizes in
// characters.
constexpr CompanyColumn kCompanyColumns[] = {
    {u"locationid", 20},       {u"locationname", 100}, {u"companyname", 200},  {u"companyaddress", 200},
    {u"companyaddress2", 200}, {u"companycity", 60},   {u"companystate", 30},  {u"companyzipcode", 30},
    {u"companytelephone", 30}, {u"companyfax", 30},    {u"companyemail", 200}, {u"companywebsite", 200},
};

// The standard columns that CreateTable makes sure an existing table has, in this order.
constexpr CompanyColumn kStandardColumns[] = {
    {u"locationid", 20},    {u"isactive", 1},        {u"CreatedDate", 10},
    {u"lastupdatedate", 8}, {u"updatedatetime", 17},
};

constexpr const char16_t* kNotConnectedText = u"Not connected to the database";

juxDbSQL::SettingsPathProvider& SettingsProvider() {
    static juxDbSQL::SettingsPathProvider provider;
    return provider;
}

// name between open and close, every close inside doubled: a delimited identifier.
juxString QuoteIdentifier(const juxString& name, char16_t open, char16_t close) {
    juxString inner;
    for (int i = 0; i < name.GetLength(); ++i) {
        inner += name.GetAt(i);
        if (name.GetAt(i) == close) {
            inner += close;
        }
    }
    return juxString::FromChar(open) + inner + juxString::FromChar(close);
}

bool IsSelect(const juxString& sql) {
    juxString text(sql);
    text.Trim();
    return text.StartsWith(u"SELECT", 0) &&
           (text.GetLength() == 6 || !juxString::IsAlphaNumeric(text.GetAt(6)));
}

bool HasColumn(const std::vector<juxColumnRecord>& columns, const juxString& name) {
    for (const juxColumnRecord& column : columns) {
        if (column.name.EqualsNoCase(name)) {
            return true;
        }
    }
    return false;
}

// The first column record of that name, or -1.
int FindColumnRecord(const juxRecordsetInfo& recordset, const juxString& name) {
    for (size_t i = 0; i < recordset.columns.size(); ++i) {
        if (recordset.columns[i].name.EqualsNoCase(name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

juxString Trimmed(juxString text) {
    return text.Trim();
}

// SQL Server's answers to adding a column or an index that exists already: failures all the same,
// but nothing worth a log line.
bool IsHarmlessSchemaAnswer(const juxString& statement, const juxString& message) {
    return (statement.StartsWith(u"ALTER TABLE", 0) &&
            message.Contains(u"Column names in each table must be unique", 0)) ||
           (statement.StartsWith(u"CREATE", 0) && message.Contains(u"already exists on table", 0));
}

// MariaDB's answers that the schema operations deal with, so no log line: a table, a column or an index
// that exists already (ER_TABLE_EXISTS_ERROR, ER_DUP_FIELDNAME, ER_DUP_KEYNAME), which the schema
// procedure meets on every run, and a column that no longer fits in a row (ER_TOO_BIG_ROWSIZE), which
// AddColumn answers with its own fallback and line.
bool IsQuietMariaDbSchemaAnswer(const juxString& statement, unsigned error) {
    const bool schema = statement.StartsWith(u"ALTER TABLE", 0) || statement.StartsWith(u"CREATE", 0);
    return schema && (error == 1050 || error == 1060 || error == 1061 ||
                      (error == 1118 && statement.StartsWith(u"ALTER TABLE", 0)));
}

} // namespace

void juxDbSQL::SetSettingsPathProvider(SettingsPathProvider provider) {
    SettingsProvider() = std::move(provider);
}

juxDbSQL::juxDbSQL() {
    SetDatabaseType(TypeMariaDb);
}

juxDbSQL::~juxDbSQL() {
    Disconnect();
    DiscardRecordsets();
}

// ---- Helpers -------------------------------------------------------------------------------------

juxDbSQL::Dialect juxDbSQL::GetDialect() const {
    const juxString& type = m_databaseType;
    if (type.EqualsNoCase(TypeFirebird)) {
        return Dialect::Firebird;
    }
    if (type.EqualsNoCase(TypePostgres)) {
        return Dialect::Postgres;
    }
    if (type.EqualsNoCase(TypeMariaDb)) {
        return Dialect::MariaDb;
    }
    if (type.EqualsNoCase(TypeSqlite)) {
        return Dialect::Sqlite;
    }
    if (type.EqualsNoCase(TypeSqlServer)) {
        return Dialect::SqlServer;
    }
    if (type.EqualsNoCase(TypeDb2)) {
        return Dialect::Db2;
    }
    return Dialect::Other;
}

bool juxDbSQL::IsOdbc(Dialect dialect) {
    return dialect == Dialect::SqlServer || dialect == Dialect::Db2 || dialect == Dialect::Other;
}

int juxDbSQL::SetError(const char16_t* operation, const juxString& reason) {
    m_lastErrorText = ErrorText(operation, reason);
    return 0;
}

int juxDbSQL::OdbcUnavailable(const char16_t* operation) {
    return SetError(operation, m_databaseType + u" is reached through ODBC, not yet available");
}

int juxDbSQL::TransportFailed(const char16_t* operation) {
    SetError(operation, m_transport->GetError());
    juxLogLine(m_lastErrorText);
    return 0;
}

juxString juxDbSQL::ReadSetting(const juxString& key) {
    const SettingsPathProvider& provider = SettingsProvider();
    const juxString path = provider ? provider() : juxString();
    if (path.IsEmpty()) {
        return juxString();
    }
    juxIniFile settings;
    if (!settings.Load(path)) {
        return juxString();
    }
    return settings.GetValue(SettingsSection, key);
}

void juxDbSQL::SetLastErrorText(const juxString&) {}

int juxDbSQL::IsValidColumnValue(const juxString&, int) {
    return m_connected;
}

juxLiteralEscaper juxDbSQL::GetLiteralEscaper() {
    return [this](const juxString& value) { return Utf8ToWide(m_mariaDb.Escape(value.ToUtf8())); };
}

// ---- Connection life cycle -------------------------------------------------------------------------

int juxDbSQL::Connect(const juxString& connection, const juxString& server, int port, const juxString& user,
                      const juxString& password) {
    if (m_connected) {
        return 0;
    }
    const Dialect dialect = GetDialect();
    switch (dialect) {
    case Dialect::Firebird:
    case Dialect::Postgres:
        return m_connected;
    case Dialect::MariaDb: {
        if (user.IsEmpty()) {
            return 0;
        }
        if (!m_mariaDb.Connect(server.ToUtf8(), user.ToUtf8(), password.ToUtf8(), connection.ToUtf8(),
                               port > 0 ? static_cast<unsigned>(port) : 0)) {
            return SetError(u"Connect", m_mariaDb.GetError());
        }
        // A connection that would commit every statement at once must not be used.
        if (!m_mariaDb.SetAutocommit(false)) {
            const juxString reason = m_mariaDb.GetError();
            m_mariaDb.Close();
            return SetError(u"Connect", reason);
        }
        m_databaseName = connection;
        m_connected = 1;
        return 1;
    }
    case Dialect::Sqlite:
        if (!m_sqlite.Open(connection)) {
            return SetError(u"Connect", u"The database file could not be opened.");
        }
        m_databaseName = connection;
        m_connected = 1;
        m_sqliteCursor = m_sqlite.CreateCursor();
        return 1;
    case Dialect::SqlServer:
    case Dialect::Db2:
    case Dialect::Other:
        break;
    }
    // A transport made here serves the dialect it was made for; one given by SetTransport is kept.
    if (!m_transport || (m_transportMadeFor && *m_transportMadeFor != dialect)) {
        m_transport = std::make_unique<OdbcSqlTransport>(
            dialect == Dialect::Db2 ? OdbcSqlTransport::Server::Db2 : OdbcSqlTransport::Server::SqlServer);
        m_transportMadeFor = dialect;
    }
    if (!m_transport->Connect(connection)) {
        SetError(u"Connect", m_transport->GetError());
        juxShowError(0, m_lastErrorText, u"ADO::CreateInstance Error");
        juxLogLine(m_lastErrorText);
        return 0;
    }
    m_databaseName = connection;
    m_connected = 1;
    return 1;
}

int juxDbSQL::Disconnect() {
    CursorClose();
    if (!m_connected) {
        return 1;
    }
    // Whatever is open goes, whatever the type word says now.
    m_mariaResult.Free();
    m_mariaDb.Close();
    m_sqliteCursor.Finalize();
    m_sqlite.Close();
    if (m_transport && IsOdbc(GetDialect()) && !m_transport->Disconnect()) {
        SetError(u"Disconnect", m_transport->GetError());
        juxLogLine(u"Error closing the database: " + m_transport->GetError());
    }
    m_cursorOpen = 0;
    m_connected = 0;
    return 1;
}

int juxDbSQL::OpenDatabase(const juxString& connection, const juxString& server, int port,
                           const juxString& user, const juxString& password) {
    if (m_connected) {
        return 1;
    }
    m_attachedToSql = 1;
    Connect(connection, server, port, user, password);
    if (!m_connected) {
        return 0;
    }
    m_locationRecord.LocationId = u"1";
    ResetTableDefinitionCache();
    if (GetDialect() == Dialect::MariaDb) {
        CheckMariaDbCharacterSet();
    }
    EnsureLocationTable();
    const juxString grouping = ReadSetting(GroupingKey);
    if (grouping.EqualsNoCase(u"N") || grouping.EqualsNoCase(u"FALSE")) {
        m_groupingEnabled = 0;
    }
    return m_connected;
}

int juxDbSQL::CreateDatabase(const juxString& connection, const juxString& databaseName,
                             const juxString& server, int port, const juxString& user,
                             const juxString& password) {
    if (m_connected) {
        return 0;
    }
    // Reach the server through a database it always has; only the catalogue entry changes.
    const Dialect dialect = GetDialect();
    juxString serverText(connection);
    switch (dialect) {
    case Dialect::SqlServer:
        ReplaceConnectionValue(serverText, {juxString(u"Initial Catalog"), juxString(u"Database")},
                               u"master");
        break;
    case Dialect::Db2:
        ReplaceConnectionValue(serverText, {juxString(u"Database")}, u"SAMPLE");
        break;
    case Dialect::Postgres:
        ReplaceConnectionValue(serverText, {juxString(u"Database"), juxString(u"dbname")}, u"postgres");
        break;
    case Dialect::MariaDb:
        serverText = u"mysql";
        break;
    case Dialect::Firebird:
    case Dialect::Sqlite:
        break;
    case Dialect::Other:
        return SetError(u"CreateDatabase",
                        u"No database can be created on a " + m_databaseType + u" server.");
    }
    juxLogLine(u"Connecting to server using: " + MaskConnectionPasswords(serverText));
    Connect(serverText, server, port, user, password);
    if (!m_connected) {
        return 0;
    }
    juxLogLine(u"Connected");
    m_locationRecord.LocationId = u"1";
    if (dialect != Dialect::Db2) {
        juxLogLine(u"Creating database " + databaseName);
        CreateServerDatabase(databaseName);
    }
    juxLogLine(u"Closing the database");
    Disconnect();
    // The reopen carries the credentials: a server login needs them as much as the first connect did.
    if (!OpenDatabase(connection, server, port, user, password)) {
        juxLogLine(u"Error connecting to the database using the connection string: " +
                   MaskConnectionPasswords(connection));
        return 0;
    }
    juxLogLine(u"Connected to the database using the connection string: " +
               MaskConnectionPasswords(connection));
    juxLogLine(u"Creating system tables");
    EnsureLocationTable();
    juxLogLine(u"Closing the database");
    CloseDatabase();
    return 1;
}

int juxDbSQL::CloseDatabase() {
    if (m_connected) {
        Disconnect();
    }
    DiscardRecordsets();
    return 1;
}

void juxDbSQL::DiscardRecordsets() {
    // Row files go whether or not the connection is still there: they are this process's own.
    for (const auto& recordset : m_recordsets) {
        if (recordset) {
            DeleteRowFile(*recordset);
        }
    }
    m_recordsets.clear();
    m_definitions.Clear();
}

int juxDbSQL::ResetTableDefinitionCache() {
    m_definitions.Clear();
    return 1;
}

juxString juxDbSQL::GetDefinitionFolder() {
    return juxFile::GetProgramsDrive() + u"juxdb/";
}

bool juxDbSQL::CreateDefinitionFolder() {
    return juxFile::CreateFolder(GetDefinitionFolder());
}

// ---- Transactions ---------------------------------------------------------------------------------

int juxDbSQL::BeginTransaction(int) {
    return m_connected ? BeginTrans(0) : 0;
}

int juxDbSQL::CommitTransaction(int) {
    return m_connected ? CommitTrans(0) : 0;
}

int juxDbSQL::RollbackTransaction(int) {
    return m_connected ? RollbackTrans(0) : 0;
}

int juxDbSQL::BeginTrans(int skip) {
    if (!m_connected) {
        return 0;
    }
    const Dialect dialect = GetDialect();
    if (dialect == Dialect::Firebird || dialect == Dialect::Postgres || dialect == Dialect::MariaDb) {
        return 1;
    }
    if (skip != 0 || m_locked) {
        return 1;
    }
    if (dialect == Dialect::Sqlite) {
        return m_sqlite.BeginTransaction() ? 1 : SetError(u"BeginTrans", m_sqlite.GetLastErrorText());
    }
    if (m_transport) {
        return m_transport->BeginTransaction() ? 1 : TransportFailed(u"BeginTrans");
    }
    return OdbcUnavailable(u"BeginTrans");
}

int juxDbSQL::CommitTrans(int skip) {
    if (!m_connected) {
        return 0;
    }
    const Dialect dialect = GetDialect();
    if (dialect == Dialect::Firebird || dialect == Dialect::Postgres || skip != 0 || m_locked) {
        return 1;
    }
    switch (dialect) {
    case Dialect::MariaDb:
        return m_mariaDb.Commit() ? 1 : SetError(u"CommitTrans", m_mariaDb.GetError());
    case Dialect::Sqlite:
        return m_sqlite.CommitTransaction() ? 1 : SetError(u"CommitTrans", m_sqlite.GetLastErrorText());
    default:
        if (m_transport) {
            return m_transport->CommitTransaction() ? 1 : TransportFailed(u"CommitTrans");
        }
        return OdbcUnavailable(u"CommitTrans");
    }
}

int juxDbSQL::RollbackTrans(int skip) {
    if (!m_connected) {
        return 0;
    }
    const Dialect dialect = GetDialect();
    if (dialect == Dialect::Firebird || dialect == Dialect::Postgres || skip != 0) {
        return 1;
    }
    if (m_locked) {
        m_lockedRollback = true;
        return 1;
    }
    switch (dialect) {
    case Dialect::MariaDb:
        return m_mariaDb.Rollback() ? 1 : SetError(u"RollbackTrans", m_mariaDb.GetError());
    case Dialect::Sqlite:
        return m_sqlite.RollbackTransaction() ? 1 : SetError(u"RollbackTrans", m_sqlite.GetLastErrorText());
    default:
        if (m_transport) {
            return m_transport->RollbackTransaction() ? 1 : TransportFailed(u"RollbackTrans");
        }
        return OdbcUnavailable(u"RollbackTrans");
    }
}

int juxDbSQL::RunLocked(const std::function<int()>& work) {
    if (!m_connected) {
        return SetError(u"RunLocked", kNotConnectedText);
    }
    if (m_locked) {
        return SetError(u"RunLocked", u"A locked transaction is running already.");
    }
    const Dialect dialect = GetDialect();
    if (dialect == Dialect::Sqlite) {
        if (!m_sqlite.Execute(juxString(u"BEGIN IMMEDIATE TRANSACTION"))) {
            return SetError(u"RunLocked", m_sqlite.GetLastErrorText());
        }
    } else if (dialect == Dialect::SqlServer || dialect == Dialect::Db2) {
        if (!m_transport) {
            return OdbcUnavailable(u"RunLocked");
        }
        if (!m_transport->BeginTransaction()) {
            return SetError(u"RunLocked", m_transport->GetError());
        }
    } else if (dialect == Dialect::Other) {
        return SetError(u"RunLocked",
                        u"No way is known to lock the rows of a " + m_databaseType + u" server.");
    } else if (dialect != Dialect::MariaDb) {
        return 0;
    }
    m_locked = true;
    m_lockedRollback = false;
    const int result = work ? work() : 0;
    m_locked = false;
    if (!m_connected) {
        return 0;
    }
    const bool commit = result == 1 && !m_lockedRollback;
    if (dialect == Dialect::Sqlite) {
        if (commit && m_sqlite.CommitTransaction()) {
            return 1;
        }
        const juxString reason = m_sqlite.GetLastErrorText();
        m_sqlite.RollbackTransaction();
        return commit ? SetError(u"RunLocked", reason) : 0;
    }
    if (dialect != Dialect::MariaDb) {
        if (commit && m_transport->CommitTransaction()) {
            return 1;
        }
        const juxString reason = m_transport->GetError();
        // A failed commit leaves the transaction open: it is rolled back like a refused one.
        m_transport->RollbackTransaction();
        return commit ? SetError(u"RunLocked", reason) : 0;
    }
    if (commit && m_mariaDb.Commit()) {
        return 1;
    }
    const juxString reason = m_mariaDb.GetError();
    m_mariaDb.Rollback();
    return commit ? SetError(u"RunLocked", reason) : 0;
}

// ---- The direct cursor ------------------------------------------------------------------------------

int juxDbSQL::CursorOpen(juxRecordsetInfo& recordset, const juxString& sql) {
    if (!m_connected) {
        return 0;
    }
    if (m_cursorOpen) {
        return SetError(u"CursorOpen", u"A cursor is open already.");
    }
    const Dialect dialect = GetDialect();
    if (dialect == Dialect::Firebird || dialect == Dialect::Postgres) {
        return 0;
    }
    if (IsOdbc(dialect) && !m_transport) {
        return OdbcUnavailable(u"CursorOpen");
    }
    for (juxColumnRecord& column : recordset.columns) {
        column.resultIndex = -1;
    }
    // Inside RunLocked every SELECT takes row locks where the dialect has them.
    juxString text(sql);
    if (m_locked && IsSelect(sql)) {
        const juxString locked = SqlStatementText::LockedSelect(sql, m_databaseType);
        if (!locked.IsEmpty()) {
            text = locked;
        }
    }
    NotifyStatement(text);
    std::vector<juxString> names;
    m_cursorFieldNames.clear();
    if (IsOdbc(dialect)) {
        if (!m_transport->OpenQuery(text, names)) {
            SetError(u"CursorOpen", m_transport->GetError());
            juxLogLine(u"CursorOpen: " + DescribeStatement(sql) + u": " +
                       MaskServerMessage(m_transport->GetError()));
            juxShowError(0, m_lastErrorText, u"Database Error");
            return 0;
        }
        m_cursorRowCount = 0;
        m_cursorFieldNames = names;
    } else if (dialect == Dialect::MariaDb) {
        if (!m_mariaDb.Query(text.ToUtf8())) {
            juxLogLine(u"CursorOpen: " + DescribeStatement(sql) + u": " +
                       MaskServerMessage(m_mariaDb.GetError()));
            return SetError(u"CursorOpen", m_mariaDb.GetError());
        }
        m_mariaResult = m_mariaDb.StoreResult();
        if (!m_mariaResult.IsValid()) {
            return SetError(u"CursorOpen", m_mariaDb.GetErrorNumber() != 0
                                               ? m_mariaDb.GetError()
                                               : juxString(u"The statement gives no rows."));
        }
        m_cursorRowCount = m_mariaResult.GetRowCount();
        for (int i = 0; i < m_mariaResult.GetFieldCount(); ++i) {
            names.push_back(m_mariaResult.GetFieldName(i));
        }
    } else {
        m_sqliteCursor.Prepare(text);
        // SQLite's rejection of the statement is a failure, as the server's is.
        if (!m_sqliteCursor.HasStatement()) {
            juxLogLine(u"CursorOpen: " + DescribeStatement(sql) + u": SQLite rejected the statement");
            return SetError(u"CursorOpen", u"SQLite rejected the statement.");
        }
        m_sqliteCursor.ReadColumnNames(names);
        m_cursorRowCount = 0;
    }
    for (size_t i = 0; i < names.size(); ++i) {
        const int record = FindColumnRecord(recordset, names[i]);
        if (record >= 0) {
            recordset.columns[static_cast<size_t>(record)].resultIndex = static_cast<int>(i);
        }
    }
    m_cursorPosition = -1;
    m_cursorHasRow = false;
    m_cursorOpen = 1;
    return 1;
}

int juxDbSQL::CursorFetchNext() {
    if (!m_connected || !m_cursorOpen) {
        return 0;
    }
    switch (GetDialect()) {
    case Dialect::MariaDb:
        m_cursorHasRow = m_mariaResult.FetchNext();
        break;
    case Dialect::Sqlite:
        m_cursorHasRow = m_sqliteCursor.Next();
        break;
    default:
        m_cursorHasRow = m_transport && IsOdbc(GetDialect()) && m_transport->FetchNext();
        break;
    }
    if (!m_cursorHasRow) {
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
    const Dialect dialect = GetDialect();
    if (dialect == Dialect::MariaDb) {
        if (m_cursorPosition < 0 || m_cursorPosition >= m_cursorRowCount || !m_mariaResult.HasRow()) {
            return 0;
        }
        for (juxColumnRecord& column : recordset.columns) {
            if (column.resultIndex >= 0) {
                column.value = Trimmed(m_mariaResult.GetField(column.resultIndex));
            }
        }
        return 1;
    }
    if (dialect == Dialect::Sqlite) {
        for (juxColumnRecord& column : recordset.columns) {
            if (column.resultIndex >= 0) {
                column.value = Trimmed(m_sqliteCursor.GetColumnTextByName(column.name));
            }
        }
        return 1;
    }
    if (m_transport && IsOdbc(dialect)) {
        // By position, as the driver gives the fields: record i takes field i, untrimmed; records
        // beyond the last field become empty.
        const size_t fields = m_cursorFieldNames.size();
        for (size_t i = 0; i < recordset.columns.size(); ++i) {
            recordset.columns[i].value =
                i < fields ? m_transport->GetField(static_cast<int>(i)) : juxString();
        }
        return 1;
    }
    return 0;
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
    const Dialect dialect = GetDialect();
    if (dialect == Dialect::MariaDb) {
        if (m_cursorPosition < 0 || m_cursorPosition >= m_cursorRowCount || !m_mariaResult.HasRow()) {
            return 0;
        }
        value = m_mariaResult.GetField(column.resultIndex);
        return 1;
    }
    if (dialect == Dialect::Sqlite) {
        value = m_sqliteCursor.GetColumnTextByName(column.name);
        return 1;
    }
    if (m_transport && IsOdbc(dialect)) {
        value = m_transport->GetField(column.resultIndex);
        return 1;
    }
    return 0;
}

int juxDbSQL::CursorGetFieldByName(juxRecordsetInfo& recordset, const juxString& name, juxString& value) {
    value = juxString();
    if (!m_connected || !m_cursorOpen || !m_cursorHasRow) {
        return 0;
    }
    const Dialect dialect = GetDialect();
    if (dialect == Dialect::MariaDb &&
        (m_cursorPosition < 0 || m_cursorPosition >= m_cursorRowCount || !m_mariaResult.HasRow())) {
        return 0;
    }
    if (dialect != Dialect::MariaDb && dialect != Dialect::Sqlite && !(m_transport && IsOdbc(dialect))) {
        return 0;
    }
    if (IsOdbc(dialect)) {
        // The result's field of that name; the column records are not consulted.
        for (size_t i = 0; i < m_cursorFieldNames.size(); ++i) {
            if (m_cursorFieldNames[i].EqualsNoCase(name)) {
                value = m_transport->GetField(static_cast<int>(i));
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
    m_mariaResult.Free();
    m_sqliteCursor.Finalize();
    if (m_transport && IsOdbc(GetDialect())) {
        m_transport->CloseQuery();
    }
    m_cursorOpen = 0;
    m_cursorHasRow = false;
    return 1;
}

// ---- Statements and server databases -------------------------------------------------------------

int juxDbSQL::ExecuteSQL(const juxString& sql, int) {
    if (!m_connected) {
        return SetError(u"ExecuteSQL", kNotConnectedText);
    }
    juxString text(sql);
    text.Trim();
    const Dialect dialect = GetDialect();
    if (dialect != Dialect::Firebird && dialect != Dialect::Postgres && (!IsOdbc(dialect) || m_transport)) {
        NotifyStatement(text);
    }
    switch (dialect) {
    case Dialect::Firebird:
    case Dialect::Postgres:
        return 0;
    case Dialect::MariaDb:
        if (!m_mariaDb.Query(text.ToUtf8())) {
            const juxString message = m_mariaDb.GetError();
            m_lastMariaDbError = m_mariaDb.GetErrorNumber();
            if (!IsQuietMariaDbSchemaAnswer(text, m_lastMariaDbError)) {
                juxLogLine(u"ExecuteSQL: " + DescribeStatement(text) + u": " + MaskServerMessage(message));
            }
            return SetError(u"ExecuteSQL", message);
        }
        m_lastMariaDbError = 0;
        // A statement that gives rows leaves them unread: drop them, or the next statement fails.
        if (m_mariaDb.GetFieldCount() > 0) {
            m_mariaDb.StoreResult();
        }
        return 1;
    case Dialect::Sqlite:
        return m_sqlite.Execute(text) ? 1 : SetError(u"ExecuteSQL", m_sqlite.GetLastErrorText());
    default:
        if (m_transport) {
            if (!m_transport->Execute(text)) {
                const juxString message = m_transport->GetError();
                if (!IsHarmlessSchemaAnswer(text, message)) {
                    juxLogLine(u"ExecuteSQL: " + DescribeStatement(text) + u": " +
                               MaskServerMessage(message));
                }
                return SetError(u"ExecuteSQL", message);
            }
            return 1;
        }
        return OdbcUnavailable(u"ExecuteSQL");
    }
}

int juxDbSQL::CreateServerDatabase(const juxString& name) {
    if (!m_connected || name.IsEmpty()) {
        return 0;
    }
    switch (GetDialect()) {
    case Dialect::SqlServer:
        return CreateSqlServerDatabase(name);
    case Dialect::Firebird:
        return 1;
    case Dialect::MariaDb:
        return ExecuteSQL(u"CREATE DATABASE " + QuoteIdentifier(name, u'`', u'`') + u" CHARACTER SET utf8mb4",
                          0);
    case Dialect::Sqlite:
        return 0;
    default:
        return ExecuteSQL(u"CREATE DATABASE " + QuoteIdentifier(name, u'"', u'"'), 0);
    }
}

int juxDbSQL::CreateSqlServerDatabase(const juxString& name) {
    if (!ExecuteSQL(juxString(u"USE master;"), 0)) {
        return 0;
    }
    const juxString database = QuoteIdentifier(name, u'[', u']');
    if (!ExecuteSQL(u"CREATE DATABASE " + database, 0)) {
        return 0;
    }
    ExecuteSQL(u"USE " + database, 0);
    const juxString password = ReadSetting(SqlServerLoginPasswordKey);
    if (password.IsEmpty()) {
        juxLogLine(juxString(u"CreateServerDatabase: no ") + SqlServerLoginPasswordKey +
                   u" setting; the login " + SqlServerLogin + u" is not created");
        return 1;
    }
    const juxString login = u"N" + QuoteSqlLiteral(SqlServerLogin);
    // The results are not read: a login that exists already fails harmlessly.
    ExecuteSQL(u"EXEC sp_addlogin " + login + u", N" + QuoteSqlLiteral(password), 0);
    ExecuteSQL(u"EXEC sp_grantdbaccess " + login + u", " + login, 0);
    ExecuteSQL(u"EXEC sp_addrolemember N'db_owner', " + login, 0);
    ExecuteSQL(u"EXEC sp_defaultdb " + login + u", N" + QuoteSqlLiteral(name), 0);
    return 1;
}

int juxDbSQL::Reserved93(const juxString&) {
    return 0;
}

int juxDbSQL::RebuildServerDatabase(const juxString&) {
    return 1;
}

int juxDbSQL::Reserved96(const juxString&) {
    return 1;
}

int juxDbSQL::BackupServerDatabase(const juxString&, const juxString&) {
    return 1;
}

int juxDbSQL::RestoreServerDatabase(const juxString&, const juxString&) {
    return 1;
}

int juxDbSQL::RebuildDatabase() {
    return RebuildServerDatabase(juxString());
}

int juxDbSQL::BackupDatabase(const juxString& drive) {
    return BackupServerDatabase(drive, juxString());
}

int juxDbSQL::RestoreDatabase(const juxString& source) {
    return RestoreServerDatabase(source, juxString());
}

// ---- Tables, columns and the catalogue -------------------------------------------------------------

int juxDbSQL::RunSchemaStatement(const juxString& sql) {
    BeginTrans(1);
    if (ExecuteSQL(sql, 0)) {
        CommitTrans(1);
        return 1;
    }
    RollbackTrans(1);
    return 0;
}

int juxDbSQL::CreateTable(const juxString& table) {
    if (!m_connected || table.IsEmpty()) {
        return 0;
    }
    // Names reach the statement unquoted: only plain names are taken.
    if (!IsPlainIdentifier(table)) {
        return SetError(u"CreateTable", u"Not a plain table name.");
    }
    juxTableDefinition known;
    if (LoadTableDefinition(table, known)) {
        // Only the missing ones are added, so a complete table runs no failing statement.
        for (const CompanyColumn& column : kStandardColumns) {
            const bool present = std::any_of(known.columns.begin(), known.columns.end(),
                                             [&](const juxTableDefinition::Column& existing) {
                                                 return existing.name.EqualsNoCase(column.name);
                                             });
            if (!present) {
                AddColumn(known.tableName, column.name, ColumnText, 100, column.size, 0, 0, 0, 0, 0,
                          juxString());
            }
        }
        m_lastErrorText = u"Table already exists!";
        return 1;
    }
    const juxString columns =
        GetDialect() == Dialect::SqlServer
            ? u"(juxuid NCHAR(30),lastupdatedate NCHAR(8),updatedatetime VARCHAR(17),locationid NCHAR(20),"
              u"isactive NCHAR(1),CreatedDate VARCHAR(10))"
            : u"(juxuid VARCHAR(30),lastupdatedate VARCHAR(8),updatedatetime VARCHAR(17),locationid "
              u"VARCHAR(20),"
              u"isactive VARCHAR(1),CreatedDate VARCHAR(10))";
    // A table names its character set on MariaDB, so a database made with another default still keeps
    // every text whole.
    return RunSchemaStatement(u"CREATE TABLE " + table + columns +
                              (GetDialect() == Dialect::MariaDb ? u" CHARACTER SET utf8mb4" : u""));
}

int juxDbSQL::AddColumn(const juxString& table, const juxString& column, int type, int, int size, int, int,
                        int, int, int, const juxString&) {
    if (!m_connected || table.IsEmpty() || column.IsEmpty()) {
        return 0;
    }
    if (!IsPlainIdentifier(table) || !IsPlainIdentifier(column)) {
        return SetError(u"AddColumn", u"Not a plain table or column name.");
    }
    // Every column is a character column; short texts get room for three times their size.
    const bool number = type == ColumnNumber || type == ColumnNumberAlternate || type == ColumnInteger;
    const int64_t width = number ? 30 : (size <= 60 ? int64_t{size} * 3 : int64_t{size});
    if (width <= 0) {
        return 0;
    }
    const juxString kind = GetDialect() == Dialect::SqlServer ? u" NCHAR(" : u" VARCHAR(";
    const juxString statement =
        u"ALTER TABLE " + table + u" add " + column + kind + juxString::FromInt64(width) + u")";
    const int result = GetDialect() == Dialect::MariaDb ? AddMariaDbColumn(table, column, statement)
                                                        : RunSchemaStatement(statement);
    // The next recordset on the table sees the new column.
    m_definitions.Forget(table);
    return result;
}

int juxDbSQL::CreateIndex(const juxString& table, const juxString& column, int unique) {
    if (!m_connected || table.IsEmpty() || column.IsEmpty()) {
        return 0;
    }
    if (!IsPlainIdentifier(table) || !IsPlainIdentifier(column)) {
        return SetError(u"CreateIndex", u"Not a plain table or column name.");
    }
    return RunSchemaStatement(u"CREATE" + juxString(unique ? u" UNIQUE INDEX " : u" INDEX ") + table + u"_" +
                              column + u" ON " + table + u"(" + column + u")");
}

void juxDbSQL::EnsureLocationTable() {
    std::vector<juxColumnRecord> existing;
    if (!ListColumns(LocationTable, existing)) {
        CreateTable(LocationTable);
        ListColumns(LocationTable, existing);
    }
    // Only the missing columns are added, so an open of a complete database runs no failing statement.
    for (const CompanyColumn& column : kCompanyColumns) {
        if (!HasColumn(existing, column.name)) {
            AddColumn(LocationTable, column.name, ColumnText, 100, column.size, 0, 0, 0, 0, 0, juxString());
        }
    }
}

int juxDbSQL::ListTables(std::vector<juxString>& tables) {
    if (!m_connected) {
        return SetError(u"ListTables", kNotConnectedText);
    }
    tables.clear();
    switch (GetDialect()) {
    case Dialect::MariaDb: {
        if (!m_mariaDb.Query((u"SHOW TABLES FROM " + QuoteIdentifier(m_databaseName, u'`', u'`')).ToUtf8())) {
            return SetError(u"ListTables", m_mariaDb.GetError());
        }
        MariaDbResult result = m_mariaDb.StoreResult();
        while (result.FetchNext()) {
            tables.push_back(result.GetField(0));
        }
        break;
    }
    case Dialect::Sqlite:
        tables = m_sqlite.GetTables();
        break;
    case Dialect::Firebird:
    case Dialect::Postgres:
        return 0;
    default:
        if (!m_transport) {
            return OdbcUnavailable(u"ListTables");
        }
        if (!m_transport->ListTables(tables)) {
            tables.clear();
            return SetError(u"ListTables", m_transport->GetError());
        }
        break;
    }
    return tables.empty() ? 0 : 1;
}

int juxDbSQL::ListColumns(const juxString& table, std::vector<juxColumnRecord>& columns) {
    columns.clear();
    if (!m_connected) {
        return 0;
    }
    if (!IsPlainIdentifier(table)) {
        return SetError(u"ListColumns", u"Not a plain table name.");
    }
    switch (GetDialect()) {
    case Dialect::MariaDb: {
        if (!m_mariaDb.Query((u"SHOW COLUMNS FROM " + table).ToUtf8())) {
            return SetError(u"ListColumns", m_mariaDb.GetError());
        }
        MariaDbResult result = m_mariaDb.StoreResult();
        int fieldIndex = -1;
        int typeIndex = -1;
        for (int i = 0; i < result.GetFieldCount(); ++i) {
            const juxString name = result.GetFieldName(i);
            if (fieldIndex < 0 && name.EqualsNoCase(u"Field")) {
                fieldIndex = i;
            } else if (typeIndex < 0 && name.EqualsNoCase(u"Type")) {
                typeIndex = i;
            }
        }
        if (fieldIndex < 0 || typeIndex < 0) {
            return 0;
        }
        while (result.FetchNext()) {
            juxColumnRecord column;
            column.name = result.GetField(fieldIndex);
            const juxString type = result.GetField(typeIndex);
            const int open = type.Find(u"(", 0, 1);
            const juxString typeName = open < 0 ? type : type.Left(open);
            if (open >= 0 && (typeName.EqualsNoCase(u"varchar") || typeName.EqualsNoCase(u"char"))) {
                column.width = ParseColumnSize(type);
            }
            columns.push_back(column);
        }
        break;
    }
    case Dialect::Sqlite:
        for (const SqliteColumnInfo& info : m_sqlite.GetColumns(table)) {
            juxColumnRecord column;
            column.name = info.name;
            column.width = info.size;
            columns.push_back(column);
        }
        break;
    case Dialect::Firebird:
    case Dialect::Postgres:
        return 0;
    default:
        if (!m_transport) {
            return OdbcUnavailable(u"ListColumns");
        }
        if (!m_transport->ListColumns(table, columns)) {
            columns.clear();
            return SetError(u"ListColumns", m_transport->GetError());
        }
        break;
    }
    return columns.empty() ? 0 : 1;
}

int juxDbSQL::getTablesList(std::vector<juxString>& tables) {
    if (!m_connected) {
        return SetError(u"getTablesList", kNotConnectedText);
    }
    return ListTables(tables);
}

int juxDbSQL::getTableColumnsList(const juxString& table, std::vector<juxString>& columns) {
    if (!m_connected) {
        return 0;
    }
    std::vector<juxColumnRecord> records;
    const int result = ListColumns(table, records);
    for (const juxColumnRecord& record : records) {
        columns.push_back(record.name);
    }
    return result;
}

// ---- Company location record -----------------------------------------------------------------------
// Written only in terms of the recordset operations, as the record-file database has them.

int juxDbSQL::SetLocationInfo(const LocationRecord& record) {
    uint32_t id = 0;
    if (!CreateRecordset(id)) {
        return 0;
    }
    if (!RecordsetOpen(id, LocationTable)) {
        RecordsetClose(id);
        return 0;
    }
    if (!RecordsetMoveFirst(id) && !RecordsetAddRow(id, -1)) {
        RecordsetClose(id);
        return 0;
    }
    juxString secondLine = Trimmed(record.Address2);
    secondLine =
        secondLine.IsEmpty() ? record.City + u", " + record.State + u" " + record.ZipCode : record.Address2;
    const std::pair<const char16_t*, const juxString*> fields[] = {
        {u"locationname", &record.LocationName},
        {u"companyname", &record.CompanyName},
        {u"companyaddress", &record.Address},
        {u"companyaddress2", &secondLine},
        {u"companycity", &record.City},
        {u"companystate", &record.State},
        {u"companyzipcode", &record.ZipCode},
        {u"companytelephone", &record.Telephone},
        {u"companyfax", &record.Fax},
        {u"companyemail", &record.Email},
        {u"companywebsite", &record.WebSite},
    };
    for (const auto& [column, value] : fields) {
        RecordsetSetFieldValue(id, column, *value, -1);
    }
    const int result = RecordsetUpdate(id, -1);
    RecordsetClose(id);
    return result;
}

int juxDbSQL::GetLocationInfo(LocationRecord& record) {
    uint32_t id = 0;
    const bool created = CreateRecordset(id) != 0;
    if (!created || !RecordsetOpen(id, LocationTable) || !RecordsetMoveFirst(id)) {
        if (created) {
            RecordsetClose(id);
        }
        record = LocationRecord();
        return 1;
    }
    record.LocationId = u"1";
    const std::pair<const char16_t*, juxString*> fields[] = {
        {u"locationname", &record.LocationName},
        {u"companyname", &record.CompanyName},
        {u"companyaddress", &record.Address},
        {u"companyaddress2", &record.Address2},
        {u"companycity", &record.City},
        {u"companystate", &record.State},
        {u"companyzipcode", &record.ZipCode},
        {u"companytelephone", &record.Telephone},
        {u"companyfax", &record.Fax},
        {u"companyemail", &record.Email},
        {u"companywebsite", &record.WebSite},
    };
    for (const auto& [column, value] : fields) {
        RecordsetGetFieldValue(id, column, *value);
    }
    record.Address2.Trim();
    if (record.Address2.IsEmpty()) {
        record.Address2 = record.City + u", " + record.State + u" " + record.ZipCode;
    }
    RecordsetClose(id);
    return 1;
}

// ---- Fixed answers ----------------------------------------------------------------------------------

int juxDbSQL::RecordsetIsModified(uint32_t) {
    return 1;
}

int juxDbSQL::RecordsetMoveToFirstSelectedRow(uint32_t) {
    return 0;
}

int juxDbSQL::RecordsetMoveToNextSelectedRow(uint32_t) {
    return 0;
}

int juxDbSQL::RecordsetMoveToPrevSelectedRow(uint32_t) {
    return 0;
}

int juxDbSQL::RecordsetMoveToLastSelectedRow(uint32_t) {
    return 0;
}

int juxDbSQL::RecordsetFilterByColumn(uint32_t, const juxString&, const juxString&) {
    return 0;
}

int juxDbSQL::RecordsetIsCurrentRowLocked(uint32_t) {
    return m_connected;
}

int juxDbSQL::RecordsetLockCurrentRecord(uint32_t) {
    return m_connected;
}

int juxDbSQL::RecordsetUnlockCurrentRecord(uint32_t) {
    return m_connected;
}

int juxDbSQL::RecordsetLockAll(uint32_t) {
    return m_connected;
}

int juxDbSQL::RecordsetUnlockAll(uint32_t) {
    return m_connected;
}

// ==== Transport, statements seen, the table-definition cache ==========================================

void juxDbSQL::SetTransport(std::unique_ptr<SqlTransport> transport) {
    if (m_transport && m_connected && IsOdbc(GetDialect())) {
        Disconnect();
    }
    m_transport = std::move(transport);
    m_transportMadeFor.reset();
}

void juxDbSQL::SetStatementObserver(StatementObserver observer) {
    m_statementObserver = std::move(observer);
}

void juxDbSQL::NotifyStatement(const juxString& sql) {
    if (m_statementObserver) {
        m_statementObserver(sql);
    }
}

juxString juxDbSQL::EscapeForMariaDb(const juxString& value) {
    if (!m_connected || value.IsEmpty() || GetDialect() != Dialect::MariaDb) {
        return value;
    }
    return Utf8ToWide(m_mariaDb.Escape(value.ToUtf8()));
}

int juxDbSQL::LoadTableDefinition(const juxString& table, juxTableDefinition& out) {
    if (const juxTableDefinition* cached = m_definitions.Find(table)) {
        out = *cached;
        return 1;
    }
    if (!m_connected || table.IsEmpty() || !IsPlainIdentifier(table)) {
        return 0;
    }
    // The server may compare table names with case: statements use the schema's own spelling.
    juxString spelling = table;
    std::vector<juxString> tables;
    if (ListTables(tables) && std::find(tables.begin(), tables.end(), table) == tables.end()) {
        const auto found = std::find_if(tables.begin(), tables.end(),
                                        [&](const juxString& name) { return name.EqualsNoCase(table); });
        if (found != tables.end()) {
            spelling = *found;
        }
    }
    std::vector<juxColumnRecord> columns;
    if (!ListColumns(spelling, columns)) {
        return 0;
    }
    juxTableDefinition definition;
    definition.tableName = spelling;
    for (const juxColumnRecord& column : columns) {
        if (static_cast<int>(definition.columns.size()) >= juxTableDefinition::MaxColumns) {
            break;
        }
        definition.columns.push_back({column.name, std::max(column.width, 0)});
        definition.rowLength += std::max(column.width, 0);
    }
    m_definitions.Add(definition);
    out = definition;
    return 1;
}

int juxDbSQL::GetTableInfo(TableStructure& structure, const juxString& table) {
    juxTableDefinition definition;
    if (!m_connected || !LoadTableDefinition(table, definition)) {
        return 0;
    }
    SetStructureName(structure.TableName, definition.tableName);
    structure.ColumnCount = static_cast<int32_t>(definition.columns.size());
    for (size_t i = 0; i < definition.columns.size(); ++i) {
        SetStructureName(structure.ColumnNames[i], definition.columns[i].name);
        structure.ColumnSizes[i] = definition.columns[i].width;
        structure.NumericFlags[i] = 0;
    }
    return 1;
}

// ==== Recordsets ==========================================================================================

namespace {

constexpr const char16_t* kCurrentNotSet = u"Current record not set!";
constexpr const char16_t* kInvalidRow = u"Invalid row number!";
constexpr const char16_t* kInvalidColumnIndex = u"Invalid column#.";
constexpr const char16_t* kNoConnection = u"RecordsetOpen: No database connection has been established!";
constexpr const char16_t* kKeyColumn = u"juxuid";
constexpr const char16_t* kStampColumn = u"updatedatetime";

struct ColumnPlace {
    int index = -1;
    int offset = 0;
    int width = 0;
};

// The column's place in the row, found by name ignoring the case of A to Z.
ColumnPlace FindColumnPlace(const juxRecordsetInfo& recordset, const juxString& name) {
    ColumnPlace place;
    int offset = 0;
    for (size_t i = 0; i < recordset.columns.size(); ++i) {
        if (recordset.columns[i].name.EqualsNoCase(name)) {
            place.index = static_cast<int>(i);
            place.offset = offset;
            place.width = recordset.columns[i].width;
            return place;
        }
        offset += recordset.columns[i].width;
    }
    return place;
}

bool HasCurrentRow(const juxRecordsetInfo& recordset) {
    return recordset.currentRow >= 0 && recordset.currentRow < recordset.rowCount;
}

bool IsVisibleRow(const juxRecordsetInfo& recordset, int64_t row) {
    return row >= 0 && row < recordset.rowCount;
}

} // namespace

juxRecordsetInfo* juxDbSQL::FindConnected(uint32_t id) {
    return m_connected ? FindRecordset(m_recordsets, id) : nullptr;
}

juxRecordsetInfo* juxDbSQL::FindOpen(uint32_t id) {
    juxRecordsetInfo* recordset = FindConnected(id);
    return recordset != nullptr && recordset->open ? recordset : nullptr;
}

int juxDbSQL::RecordsetFail(juxRecordsetInfo& recordset, const char16_t* operation, const juxString& text) {
    recordset.lastErrorText = text;
    return SetError(operation, text);
}

juxString juxDbSQL::ValueLiteral(const juxString& value) {
    return u"'" + EscapeLiteral(value, m_databaseType, GetLiteralEscaper()) + u"'";
}

// ---- Definition ------------------------------------------------------------------------------------

int juxDbSQL::CreateRecordset(uint32_t& id) {
    if (!m_connected) {
        return 0;
    }
    auto recordset = std::make_unique<juxRecordsetInfo>();
    recordset->id = static_cast<uint32_t>(NextRecordsetId());
    id = recordset->id;
    m_recordsets.push_back(std::move(recordset));
    return 1;
}

int juxDbSQL::RecordsetSetMaxRows(uint32_t id, int64_t rows) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    recordset->rowLimit = rows;
    return 1;
}

int juxDbSQL::RecordsetAddFilterColumn(uint32_t id, const juxString& column, const juxString& op,
                                       const juxString& value, int, int numeric, int) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    for (const juxFilterColumn& filter : recordset->filters) {
        if (filter.column.EqualsNoCase(column) && filter.op.EqualsNoCase(op) &&
            filter.value.EqualsNoCase(value)) {
            return 1;
        }
    }
    recordset->filters.emplace_back(column, op, value, numeric);
    return 1;
}

int juxDbSQL::RecordsetClearFilters(uint32_t id) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    recordset->filters.clear();
    return 1;
}

int juxDbSQL::RecordsetAddAggregate(uint32_t id, const juxString& function, const juxString& column) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    recordset->aggregates.emplace_back(function, column);
    return 1;
}

int juxDbSQL::RecordsetAddGroupBy(uint32_t id, const juxString& column) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    recordset->groupByColumns.push_back(column);
    return 1;
}

// ---- Open --------------------------------------------------------------------------------------------

int juxDbSQL::RecordsetOpen(uint32_t id, const juxString& table) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (recordset->open) {
        return RecordsetFail(*recordset, u"RecordsetOpen", u"This recordset is already open");
    }
    recordset->tableName = table;
    recordset->columns.clear();
    recordset->rowLength = 0;
    recordset->sortColumn = juxString();
    recordset->sortAscending = 0;
    const bool grouped = m_groupingEnabled != 0 && !recordset->aggregates.empty();

    juxTableDefinition definition;
    if (!LoadTableDefinition(table, definition)) {
        return RecordsetFail(*recordset, u"RecordsetOpen", u"Invalid table name");
    }
    // Statements name the table as the schema spells it.
    recordset->tableName = definition.tableName;

    int64_t rowLength = 0;
    std::vector<juxString> items;
    auto addColumn = [&](const juxString& name, int width, int kind) {
        juxColumnRecord column;
        column.name = name;
        column.width = width;
        column.kind = kind;
        recordset->columns.push_back(column);
        rowLength += width;
    };
    if (!grouped) {
        for (const juxTableDefinition::Column& column : definition.columns) {
            addColumn(column.name, column.width, 0);
            items.push_back(column.name);
        }
    } else {
        for (const juxString& name : recordset->groupByColumns) {
            // Names reach the statement unquoted.
            if (!IsPlainIdentifier(name)) {
                return RecordsetFail(*recordset, u"RecordsetOpen", u"Invalid column name: " + name);
            }
            int width = MissingGroupColumnWidth;
            for (const juxTableDefinition::Column& column : definition.columns) {
                if (column.name.EqualsNoCase(name)) {
                    width = column.width;
                    break;
                }
            }
            addColumn(name, width, 0);
            items.push_back(name);
        }
        for (const juxAggregate& aggregate : recordset->aggregates) {
            if (!IsPlainIdentifier(aggregate.column)) {
                return RecordsetFail(*recordset, u"RecordsetOpen",
                                     u"Invalid column name: " + aggregate.column);
            }
            const juxString item =
                SqlStatementText::AggregateItem(aggregate.function, aggregate.column, m_databaseType);
            if (item.IsEmpty()) {
                continue;
            }
            addColumn(aggregate.column, AggregateColumnWidth, juxColumnRecord::kAggregateKind);
            items.push_back(item);
        }
    }
    if (rowLength > SqlRow::MaxRowLength) {
        recordset->columns.clear();
        return RecordsetFail(*recordset, u"RecordsetOpen", u"The rows of this table are too long.");
    }
    recordset->rowLength = static_cast<int>(rowLength);

    juxString sql = u"SELECT " + SqlStatementText::JoinNames(items) + u" FROM " + definition.tableName;
    if (!recordset->filters.empty()) {
        juxString condition;
        if (!BuildWhereClause(recordset->filters, 1, m_databaseType, condition, GetLiteralEscaper())) {
            return RecordsetFail(*recordset, u"RecordsetOpen", u"Invalid filter");
        }
        sql += u" WHERE " + condition;
    }
    if (grouped && !recordset->groupByColumns.empty()) {
        sql += u" GROUP BY " + SqlStatementText::JoinNames(recordset->groupByColumns);
    }

    BeginTrans(1);
    if (!CursorOpen(*recordset, sql)) {
        CommitTrans(1);
        recordset->currentRow = 0;
        return 0;
    }
    if (!CreateRowFile(*recordset)) {
        CursorClose();
        CommitTrans(1);
        return RecordsetFail(*recordset, u"RecordsetOpen", u"The row file could not be created.");
    }
    recordset->open = 1;
    recordset->grouped = grouped ? 1 : 0;
    recordset->rowCount = 0;
    recordset->deletedRowCount = 0;
    recordset->selectedRowCount = 0;
    recordset->filteredRowCount = 0;
    SqlRow row(recordset->rowLength);
    while (CursorFetchNext()) {
        row.Reset();
        for (juxColumnRecord& column : recordset->columns) {
            column.value = juxString();
        }
        CursorGetRow(*recordset);
        int offset = 0;
        for (const juxColumnRecord& column : recordset->columns) {
            row.SetValue(offset, column.width, Trimmed(column.value));
            offset += column.width;
        }
        if (WriteRow(*recordset, recordset->rowCount, row)) {
            ++recordset->rowCount;
        }
        if (recordset->rowLimit > 0 && recordset->rowCount >= recordset->rowLimit) {
            break;
        }
    }
    CursorClose();
    CommitTrans(1);
    recordset->currentRow = 0;
    return 1;
}

int juxDbSQL::RecordsetClose(uint32_t id) {
    // Closing touches nothing on the server: the local files go even after a disconnect.
    const auto found = std::find_if(m_recordsets.begin(), m_recordsets.end(),
                                    [id](const auto& recordset) { return recordset && recordset->id == id; });
    if (found == m_recordsets.end()) {
        return 0;
    }
    DeleteRowFile(**found);
    m_recordsets.erase(found);
    return 1;
}

// ---- Caller flags and text of a row -------------------------------------------------------------------

int juxDbSQL::RecordsetSetRowCustomID(uint32_t id, int64_t row, const juxString& text) {
    juxRecordsetInfo* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!IsVisibleRow(*recordset, row)) {
        return RecordsetFail(*recordset, u"RecordsetSetRowCustomID", kInvalidRow);
    }
    SqlRow buffer(recordset->rowLength);
    if (!ReadRow(*recordset, row, buffer)) {
        return 0;
    }
    buffer.SetCustomId(text);
    return WriteRow(*recordset, row, buffer) ? 1 : 0;
}

int juxDbSQL::RecordsetGetRowCustomID(uint32_t id, int64_t row, juxString& out) {
    juxRecordsetInfo* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!IsVisibleRow(*recordset, row)) {
        return RecordsetFail(*recordset, u"RecordsetGetRowCustomID", kInvalidRow);
    }
    SqlRow buffer(recordset->rowLength);
    if (!ReadRow(*recordset, row, buffer)) {
        return 0;
    }
    out = buffer.GetCustomId();
    return 1;
}

int juxDbSQL::RecordsetSetRowCustomChangedFlags(uint32_t id, int64_t row, int first, int second) {
    juxRecordsetInfo* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!IsVisibleRow(*recordset, row)) {
        return RecordsetFail(*recordset, u"RecordsetSetRowCustomChangedFlags", kInvalidRow);
    }
    SqlRow buffer(recordset->rowLength);
    if (!ReadRow(*recordset, row, buffer)) {
        return 0;
    }
    buffer.SetFlag(SqlRow::NewFlag, first != 0);
    buffer.SetFlag(SqlRow::ChangedFlag, second != 0);
    return WriteRow(*recordset, row, buffer) ? 1 : 0;
}

int juxDbSQL::RecordsetSetRowCustomDeletedFlags(uint32_t id, int64_t row, int flag) {
    juxRecordsetInfo* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!IsVisibleRow(*recordset, row)) {
        return RecordsetFail(*recordset, u"RecordsetSetRowCustomDeletedFlags", kInvalidRow);
    }
    SqlRow buffer(recordset->rowLength);
    if (!ReadRow(*recordset, row, buffer)) {
        return 0;
    }
    buffer.SetFlag(SqlRow::DeletedFlag, flag != 0);
    return WriteRow(*recordset, row, buffer) ? 1 : 0;
}

int juxDbSQL::RecordsetGetRowCustomChangedFlags(uint32_t id, int64_t row, int& first, int& second) {
    juxRecordsetInfo* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!IsVisibleRow(*recordset, row)) {
        return RecordsetFail(*recordset, u"RecordsetGetRowCustomChangedFlags", kInvalidRow);
    }
    SqlRow buffer(recordset->rowLength);
    if (!ReadRow(*recordset, row, buffer)) {
        return 0;
    }
    first = buffer.GetFlag(SqlRow::NewFlag) ? 1 : 0;
    second = buffer.GetFlag(SqlRow::ChangedFlag) ? 1 : 0;
    return 1;
}

int juxDbSQL::RecordsetGetRowCustomDeletedFlags(uint32_t id, int64_t row, int& flag) {
    juxRecordsetInfo* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!IsVisibleRow(*recordset, row)) {
        return RecordsetFail(*recordset, u"RecordsetGetRowCustomDeletedFlags", kInvalidRow);
    }
    SqlRow buffer(recordset->rowLength);
    if (!ReadRow(*recordset, row, buffer)) {
        return 0;
    }
    flag = buffer.GetFlag(SqlRow::DeletedFlag) ? 1 : 0;
    return 1;
}

// ---- Rows and values -------------------------------------------------------------------------------

int juxDbSQL::RecordsetAddRow(uint32_t id, int) {
    juxRecordsetInfo* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    SqlRow row(recordset->rowLength);
    if (recordset->deletedRowCount > 0) {
        // The rows waiting for deletion stay together behind the visible ones.
        SqlRow moved(recordset->rowLength);
        if (!ReadRow(*recordset, recordset->rowCount, moved) ||
            !WriteRow(*recordset, recordset->rowCount + recordset->deletedRowCount, moved)) {
            return 0;
        }
    }
    row.SetFlag(SqlRow::NewFlag, true);
    if (!WriteRow(*recordset, recordset->rowCount, row)) {
        return 0;
    }
    ++recordset->rowCount;
    recordset->currentRow = recordset->rowCount - 1;
    juxString today;
    GetTodayDate(today);
    RecordsetSetFieldValue(id, u"CreatedDate", today, -1);
    RecordsetSetFieldValue(id, kStampColumn, juxString(), -1);
    recordset->sortColumn = juxString();
    recordset->sortAscending = 0;
    return 1;
}

int juxDbSQL::RecordsetSetFieldValue(uint32_t id, const juxString& column, const juxString& value, int) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr || column.EqualsNoCase(kKeyColumn)) {
        return 0;
    }
    juxString text = value;
    if (column.EqualsNoCase(kStampColumn)) {
        GetNowStampMs(text);
    }
    if (!recordset->open || recordset->grouped) {
        return 0;
    }
    if (!HasCurrentRow(*recordset)) {
        return RecordsetFail(*recordset, u"RecordsetSetFieldValue", kCurrentNotSet);
    }
    const ColumnPlace place = FindColumnPlace(*recordset, column);
    const ColumnPlace stamp = FindColumnPlace(*recordset, kStampColumn);
    if (place.index < 0) {
        return RecordsetFail(*recordset, u"RecordsetSetFieldValue", u"Invalid column name: " + column);
    }
    if (!IsValidColumnValue(text, recordset->columns[static_cast<size_t>(place.index)].kind)) {
        return RecordsetFail(*recordset, u"RecordsetSetFieldValue", u"Invalid column value");
    }
    SqlRow row(recordset->rowLength);
    if (!ReadRow(*recordset, recordset->currentRow, row)) {
        return 0;
    }
    row.SetFlag(SqlRow::ChangedFlag, true);
    if (!row.GetFlag(SqlRow::NewFlag)) {
        row.SetFlag(SqlRow::WrittenFlag, false);
    }
    const juxString old = row.GetValue(place.offset, place.width);
    row.SetValue(place.offset, place.width, text);
    if (stamp.index >= 0 && !old.EqualsNoCase(row.GetValue(place.offset, place.width))) {
        juxString now;
        GetNowStampMs(now);
        row.SetValue(stamp.offset, stamp.width, now);
    }
    if (!WriteRow(*recordset, recordset->currentRow, row)) {
        return 0;
    }
    if (column.EqualsNoCase(recordset->sortColumn)) {
        recordset->sortColumn = juxString();
        recordset->sortAscending = 0;
    }
    return 1;
}

int juxDbSQL::RecordsetGetFieldValue(uint32_t id, const juxString& column, juxString& out) {
    out = juxString();
    juxRecordsetInfo* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!HasCurrentRow(*recordset)) {
        return RecordsetFail(*recordset, u"RecordsetGetFieldValue", kCurrentNotSet);
    }
    const ColumnPlace place = FindColumnPlace(*recordset, column);
    if (place.index < 0) {
        return RecordsetFail(*recordset, u"RecordsetGetFieldValue", u"Invalid column name: " + column);
    }
    SqlRow row(recordset->rowLength);
    if (!ReadRow(*recordset, recordset->currentRow, row)) {
        return 0;
    }
    out = Trimmed(row.GetValue(place.offset, place.width));
    return 1;
}

int juxDbSQL::RecordsetGetFieldAll(uint32_t id, juxDictionary& out) {
    out.Clear();
    juxRecordsetInfo* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!HasCurrentRow(*recordset)) {
        return RecordsetFail(*recordset, u"RecordsetGetFieldAll", kCurrentNotSet);
    }
    SqlRow row(recordset->rowLength);
    if (!ReadRow(*recordset, recordset->currentRow, row)) {
        return 0;
    }
    int offset = 0;
    for (const juxColumnRecord& column : recordset->columns) {
        out.Set(column.name, Trimmed(row.GetValue(offset, column.width)));
        offset += column.width;
    }
    return 1;
}

bool juxDbSQL::MarkRowDeleted(juxRecordsetInfo& recordset, int64_t n, SqlRow& row) {
    if (!ReadRow(recordset, n, row)) {
        return false;
    }
    if (row.GetFlag(SqlRow::DeletedFlag)) {
        return true;
    }
    row.SetFlag(SqlRow::WrittenFlag, false);
    row.SetFlag(SqlRow::DeletedFlag, true);
    return WriteRow(recordset, n, row);
}

int juxDbSQL::ShiftRowsDown(juxRecordsetInfo& recordset, int64_t start) {
    if (start == 0) {
        return 1;
    }
    if (!IsVisibleRow(recordset, start)) {
        return 0;
    }
    SqlRow row(recordset.rowLength);
    for (int64_t n = start; n < recordset.rowCount; ++n) {
        if (ReadRow(recordset, n, row)) {
            WriteRow(recordset, n - 1, row);
        }
    }
    return 1;
}

int juxDbSQL::RecordsetDeleteCurrentRow(uint32_t id, int) {
    juxRecordsetInfo* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!HasCurrentRow(*recordset)) {
        return RecordsetFail(*recordset, u"RecordsetDeleteCurrentRow", kInvalidRow);
    }
    SqlRow row(recordset->rowLength);
    if (!ReadRow(*recordset, recordset->currentRow, row)) {
        return 0;
    }
    if (row.GetFlag(SqlRow::DeletedFlag)) {
        return 1;
    }
    row.SetFlag(SqlRow::WrittenFlag, false);
    row.SetFlag(SqlRow::DeletedFlag, true);
    ShiftRowsDown(*recordset, recordset->currentRow + 1);
    --recordset->rowCount;
    ++recordset->deletedRowCount;
    const bool written = WriteRow(*recordset, recordset->rowCount, row);
    if (recordset->currentRow > recordset->rowCount - 1) {
        recordset->currentRow = recordset->rowCount - 1;
    }
    return written ? 1 : 0;
}

int juxDbSQL::RecordsetDeleteAll(uint32_t id, int) {
    juxRecordsetInfo* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    int result = 1;
    SqlRow row(recordset->rowLength);
    for (int64_t n = 0; n < recordset->rowCount; ++n) {
        if (!MarkRowDeleted(*recordset, n, row)) {
            result = 0;
        }
    }
    recordset->deletedRowCount += recordset->rowCount;
    recordset->rowCount = 0;
    return result;
}

int juxDbSQL::RecordsetTrimToSize(uint32_t id, int64_t rows) {
    juxRecordsetInfo* recordset = FindOpen(id);
    if (recordset == nullptr || rows < 0) {
        return 0;
    }
    if (rows >= recordset->rowCount) {
        return 1;
    }
    int result = 1;
    SqlRow row(recordset->rowLength);
    for (int64_t n = recordset->rowCount - 1; n >= rows; --n) {
        if (!MarkRowDeleted(*recordset, n, row)) {
            result = 0;
        }
    }
    recordset->deletedRowCount += recordset->rowCount - rows;
    recordset->rowCount = rows;
    return result;
}

// ---- Write-back ------------------------------------------------------------------------------------

bool juxDbSQL::RunWriteBackStatement(juxRecordsetInfo& recordset, const juxString& sql) {
    if (ExecuteSQL(sql, 1)) {
        return true;
    }
    recordset.lastErrorText = m_lastErrorText;
    return false;
}

bool juxDbSQL::WriteBackDelete(juxRecordsetInfo& recordset, int64_t n, SqlRow& row, int keyOffset,
                               int keyWidth) {
    const juxString key = row.GetValue(keyOffset, keyWidth);
    if (key.IsEmpty()) {
        return true;
    }
    if (!RunWriteBackStatement(
            recordset, SqlStatementText::Delete(recordset.tableName, kKeyColumn,
                                                EscapeLiteral(key, m_databaseType, GetLiteralEscaper())))) {
        return false;
    }
    row.SetFlag(SqlRow::WrittenFlag, true);
    WriteRow(recordset, n, row);
    return true;
}

bool juxDbSQL::WriteBackUpdate(juxRecordsetInfo& recordset, int64_t n, SqlRow& row, int keyOffset,
                               int keyWidth) {
    const juxString key = row.GetValue(keyOffset, keyWidth);
    std::vector<juxString> names;
    std::vector<juxString> literals;
    int offset = 0;
    for (const juxColumnRecord& column : recordset.columns) {
        // A column that holds no characters here (no character column) keeps what the table has.
        if (!column.name.EqualsNoCase(kKeyColumn) && column.width > 0) {
            names.push_back(column.name);
            literals.push_back(ValueLiteral(row.GetValue(offset, column.width)));
        }
        offset += column.width;
    }
    if (key.IsEmpty() || names.empty()) {
        return true;
    }
    if (!RunWriteBackStatement(
            recordset, SqlStatementText::Update(recordset.tableName, names, literals, kKeyColumn,
                                                EscapeLiteral(key, m_databaseType, GetLiteralEscaper())))) {
        return false;
    }
    row.SetFlag(SqlRow::WrittenFlag, true);
    row.SetFlag(SqlRow::NewFlag, false);
    row.SetFlag(SqlRow::ChangedFlag, false);
    WriteRow(recordset, n, row);
    return true;
}

bool juxDbSQL::WriteBackInsert(juxRecordsetInfo& recordset, int64_t n, SqlRow& row, int keyOffset,
                               int keyWidth) {
    juxString key;
    MakeUniqueId(key);
    std::vector<juxString> names;
    std::vector<juxString> literals;
    int offset = 0;
    for (const juxColumnRecord& column : recordset.columns) {
        if (column.name.EqualsNoCase(kKeyColumn)) {
            names.push_back(column.name);
            literals.push_back(ValueLiteral(key));
        } else if (column.width > 0) {
            names.push_back(column.name);
            literals.push_back(ValueLiteral(row.GetValue(offset, column.width)));
        }
        offset += column.width;
    }
    if (!RunWriteBackStatement(recordset, SqlStatementText::Insert(recordset.tableName, names, literals))) {
        return false;
    }
    if (keyWidth > 0) {
        row.SetValue(keyOffset, keyWidth, key);
    }
    row.SetFlag(SqlRow::WrittenFlag, true);
    row.SetFlag(SqlRow::NewFlag, false);
    row.SetFlag(SqlRow::ChangedFlag, false);
    WriteRow(recordset, n, row);
    return true;
}

int juxDbSQL::RecordsetUpdate(uint32_t id, int) {
    juxRecordsetInfo* recordset = FindOpen(id);
    if (recordset == nullptr || recordset->grouped) {
        return 0;
    }
    SqlRow row(recordset->rowLength);
    BeginTrans(0);
    const ColumnPlace key = FindColumnPlace(*recordset, kKeyColumn);
    int result = 1;
    const int64_t total = recordset->rowCount + recordset->deletedRowCount;
    for (int64_t n = 0; n < total; ++n) {
        if (!ReadRow(*recordset, n, row)) {
            continue;
        }
        const bool deleted = row.GetFlag(SqlRow::DeletedFlag);
        const bool written = row.GetFlag(SqlRow::WrittenFlag);
        const bool added = row.GetFlag(SqlRow::NewFlag);
        const bool changed = row.GetFlag(SqlRow::ChangedFlag);
        if (written) {
            continue;
        }
        bool ok = true;
        if (deleted && added) {
            // Added and deleted before it was ever stored: nothing to send.
            row.SetFlag(SqlRow::WrittenFlag, true);
            WriteRow(*recordset, n, row);
        } else if (deleted) {
            ok = WriteBackDelete(*recordset, n, row, key.offset, key.width);
        } else if (added) {
            ok = WriteBackInsert(*recordset, n, row, key.offset, key.width);
        } else if (changed) {
            ok = WriteBackUpdate(*recordset, n, row, key.offset, key.width);
        }
        if (!ok) {
            result = 0;
        }
    }
    // A commit that fails has stored nothing: that must not read as success.
    if (!CommitTrans(0)) {
        recordset->lastErrorText = m_lastErrorText;
        RollbackTrans(0);
        return 0;
    }
    return result;
}

// ---- Structure -------------------------------------------------------------------------------------

int juxDbSQL::RecordsetGetFieldCount(uint32_t id, int& count) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    count = static_cast<int>(recordset->columns.size());
    return 1;
}

int juxDbSQL::RecordsetGetFieldName(uint32_t id, int index, juxString& name) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (index < 0 || index >= static_cast<int>(recordset->columns.size())) {
        return RecordsetFail(*recordset, u"RecordsetGetFieldName", kInvalidColumnIndex);
    }
    name = recordset->columns[static_cast<size_t>(index)].name;
    return 1;
}

int juxDbSQL::RecordsetGetFieldInfo(uint32_t id, int index, juxString& name, juxString& type, int& size) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (index < 0 || index >= static_cast<int>(recordset->columns.size())) {
        return RecordsetFail(*recordset, u"RecordsetGetFieldInfo", kInvalidColumnIndex);
    }
    const juxColumnRecord& column = recordset->columns[static_cast<size_t>(index)];
    name = column.name;
    type = juxString::FromInt(column.kind);
    size = column.width;
    return 1;
}

int juxDbSQL::RecordsetGetFieldSize(uint32_t id, int index, int& size) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (index < 0 || index >= static_cast<int>(recordset->columns.size())) {
        return RecordsetFail(*recordset, u"RecordsetGetFieldSize", kInvalidColumnIndex);
    }
    size = recordset->columns[static_cast<size_t>(index)].width;
    return 1;
}

int juxDbSQL::RecordsetIsConnected(uint32_t id) {
    juxRecordsetInfo* recordset = FindConnected(id);
    return recordset != nullptr ? recordset->open : 0;
}

int juxDbSQL::RecordsetGetLastErrorText(uint32_t id, juxString& out) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    out = recordset->lastErrorText;
    return 1;
}

// ---- Navigation, bookmarks, counts ---------------------------------------------------------------------

int juxDbSQL::RecordsetMoveFirst(uint32_t id) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr || recordset->rowCount <= 0) {
        return 0;
    }
    recordset->currentRow = 0;
    return 1;
}

int juxDbSQL::RecordsetMoveNext(uint32_t id) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr || recordset->rowCount <= 0 ||
        recordset->currentRow >= recordset->rowCount - 1) {
        return 0;
    }
    ++recordset->currentRow;
    return 1;
}

int juxDbSQL::RecordsetMovePrev(uint32_t id) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr || recordset->rowCount <= 0 || recordset->currentRow <= 0) {
        return 0;
    }
    --recordset->currentRow;
    return 1;
}

int juxDbSQL::RecordsetMoveLast(uint32_t id) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr || recordset->rowCount <= 0 ||
        recordset->currentRow >= recordset->rowCount - 1) {
        return 0;
    }
    recordset->currentRow = recordset->rowCount - 1;
    return 1;
}

int juxDbSQL::RecordsetCanBookmark(uint32_t id) {
    return FindConnected(id) != nullptr ? 1 : 0;
}

int juxDbSQL::RecordsetGetBookmark(uint32_t id, int64_t& bookmark) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!HasCurrentRow(*recordset)) {
        recordset->currentRow = 0;
        return 0;
    }
    bookmark = recordset->currentRow;
    return 1;
}

int juxDbSQL::RecordsetSetBookmark(uint32_t id, int64_t bookmark) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr || !IsVisibleRow(*recordset, bookmark)) {
        return 0;
    }
    recordset->currentRow = bookmark;
    return 1;
}

int juxDbSQL::RecordsetGetRowCount(uint32_t id, int64_t& count) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    count = recordset->rowCount;
    return 1;
}

int juxDbSQL::RecordsetGetSelectedRowCount(uint32_t id, int64_t& count) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    count = recordset->selectedRowCount;
    return 1;
}

int juxDbSQL::RecordsetGetFilteredCount(uint32_t id, int64_t& count) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    count = recordset->filteredRowCount;
    return 1;
}

int juxDbSQL::RecordsetFindRow(uint32_t id, const juxString& column, const juxString& value) {
    if (!m_connected) {
        m_lastErrorText = kNoConnection;
        return 0;
    }
    juxRecordsetInfo* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    const ColumnPlace place = FindColumnPlace(*recordset, column);
    if (place.index < 0) {
        return RecordsetFail(*recordset, u"RecordsetFindRow", u"Invalid column name: " + column);
    }
    juxString search = value;
    search.MakeLower();
    bool started = false;
    SqlRow row(recordset->rowLength);
    for (int64_t n = 0; n < recordset->rowCount; ++n) {
        if (!ReadRow(*recordset, n, row) || !row.GetFlag(SqlRow::InFilterFlag)) {
            continue;
        }
        juxString text = row.GetValue(place.offset, place.width);
        text.MakeLower();
        if (text.EqualsNoCase(search)) {
            recordset->currentRow = n;
            return 1;
        }
        if (!started && !search.IsEmpty() && text.StartsWith(search, 0)) {
            recordset->currentRow = n;
            started = true;
        }
    }
    return started ? 1 : 0;
}

// ---- Selection -------------------------------------------------------------------------------------

int juxDbSQL::SelectOneRow(juxRecordsetInfo& recordset, int64_t n, int select, SqlRow& row, bool& failed) {
    failed = false;
    if (!ReadRow(recordset, n, row)) {
        failed = true;
        return 0;
    }
    const bool on = select != 0;
    if (row.GetFlag(SqlRow::SelectedFlag) == on) {
        return 0;
    }
    row.SetFlag(SqlRow::SelectedFlag, on);
    if (!WriteRow(recordset, n, row)) {
        failed = true;
        return 0;
    }
    recordset.selectedRowCount += on ? 1 : -1;
    return 1;
}

int juxDbSQL::RecordsetSelectRow(uint32_t id, int64_t row, int select) {
    juxRecordsetInfo* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!IsVisibleRow(*recordset, row)) {
        return RecordsetFail(*recordset, u"RecordsetSelectRow", kInvalidRow);
    }
    SqlRow buffer(recordset->rowLength);
    bool failed = false;
    return SelectOneRow(*recordset, row, select, buffer, failed);
}

int juxDbSQL::RecordsetSelectRowsRange(uint32_t id, int64_t first, int64_t last, int select) {
    juxRecordsetInfo* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (first > last) {
        return RecordsetFail(*recordset, u"RecordsetSelectRowsRange",
                             u"starting row is greater than the ending row!");
    }
    if (!IsVisibleRow(*recordset, first)) {
        return RecordsetFail(*recordset, u"RecordsetSelectRowsRange", u"Invalid start row for the range!");
    }
    if (!IsVisibleRow(*recordset, last)) {
        return RecordsetFail(*recordset, u"RecordsetSelectRowsRange", u"Invalid end row for the range!");
    }
    int result = 1;
    SqlRow row(recordset->rowLength);
    for (int64_t n = first; n <= last; ++n) {
        bool failed = false;
        if (SelectOneRow(*recordset, n, select, row, failed) == 0 && !failed) {
            result = 0;
        }
    }
    return result;
}

int juxDbSQL::RecordsetSelectAllRows(uint32_t id, int select) {
    juxRecordsetInfo* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (recordset->rowCount <= 0) {
        return 1;
    }
    return RecordsetSelectRowsRange(id, 0, recordset->rowCount - 1, select);
}

int juxDbSQL::RecordsetIsRowSelected(uint32_t id, int64_t row) {
    juxRecordsetInfo* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!IsVisibleRow(*recordset, row)) {
        return RecordsetFail(*recordset, u"RecordsetIsRowSelected", u"Invalid row!");
    }
    SqlRow buffer(recordset->rowLength);
    if (!ReadRow(*recordset, row, buffer)) {
        return 0;
    }
    return buffer.GetFlag(SqlRow::SelectedFlag) ? 1 : 0;
}

// ---- Sort --------------------------------------------------------------------------------------------

bool juxDbSQL::SortKeyLess(const juxString& a, const juxString& b, int numeric) {
    if (numeric != 0) {
        return a.ToDouble() < b.ToDouble();
    }
    const int order = a.CompareNoCase(b);
    return order < 0 || (order == 0 && a.GetLength() < b.GetLength());
}

int juxDbSQL::RecordsetSort(uint32_t id, const juxString& column, int ascending, int numeric) {
    if (!m_connected) {
        m_lastErrorText = kNoConnection;
        return 0;
    }
    juxRecordsetInfo* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!recordset->sortColumn.IsEmpty() && recordset->sortColumn.EqualsNoCase(column) &&
        recordset->sortAscending == ascending) {
        return 1;
    }
    const ColumnPlace place = FindColumnPlace(*recordset, column);
    if (place.index < 0) {
        return RecordsetFail(*recordset, u"RecordsetSort", u"Invalid column name: " + column);
    }
    struct SortItem {
        juxString key;
        int64_t row = 0;
    };
    std::vector<SortItem> items;
    items.reserve(static_cast<size_t>(recordset->rowCount));
    SqlRow row(recordset->rowLength);
    for (int64_t n = 0; n < recordset->rowCount; ++n) {
        if (!ReadRow(*recordset, n, row)) {
            continue;
        }
        juxString key = Trimmed(row.GetValue(place.offset, place.width));
        if (key.IsEmpty()) {
            key = u"!";
        }
        key.PadRight(place.width, u' ');
        items.push_back({std::move(key), n});
    }
    std::stable_sort(items.begin(), items.end(), [numeric](const SortItem& a, const SortItem& b) {
        return SortKeyLess(a.key, b.key, numeric);
    });

    // The work file is this process's own: a file of that name left behind by an earlier sort is
    // removed, and the new one is created exclusively.
    const juxString workPath = juxFile::GetTempFolder() + SortWorkFile;
    juxFile work;
    if (!work.Create(workPath, true)) {
        juxFile::Delete(workPath);
        if (!work.Create(workPath, true)) {
            return RecordsetFail(*recordset, u"RecordsetSort", u"The sort work file could not be created.");
        }
    }
    int64_t copied = 0;
    for (const SortItem& item : items) {
        if (ReadRow(*recordset, item.row, row) && WriteRow(work, copied, row)) {
            ++copied;
        }
    }
    const bool complete = copied == recordset->rowCount;
    bool movedBack = complete;
    if (complete) {
        for (int64_t j = 0; j < copied; ++j) {
            const int64_t target = ascending != 0 ? j : recordset->rowCount - 1 - j;
            if (!ReadRow(work, j, row) || !WriteRow(*recordset, target, row)) {
                movedBack = false;
            }
        }
    }
    work.Close();
    juxFile::Delete(workPath);
    RecordsetMoveFirst(id);
    // A sort that could not move every row has not sorted: it says so and keeps no sort state.
    if (!movedBack) {
        recordset->sortColumn = juxString();
        recordset->sortAscending = 0;
        return RecordsetFail(*recordset, u"RecordsetSort", u"Some rows could not be sorted.");
    }
    recordset->sortColumn = column;
    recordset->sortAscending = ascending;
    return 1;
}
