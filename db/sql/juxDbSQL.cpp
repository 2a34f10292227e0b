// The SQL database object: construction, connection life cycle, transactions, the direct cursor,
// statements, server databases, the schema operations the location table needs, the company location
// record, and the fixed answers. The recordset operations are answered in one block at the end.
#include "db/sql/juxDbSQL.h"

#include "core/juxMessageBox.h"

#include "core/juxFile.h"
#include "core/juxIniFile.h"
#include "core/juxLog.h"
#include "db/sql/SqlConnectionText.h"
#include "db/sql/SqlDiagnostics.h"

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
    OdbcUnavailable(u"Connect");
    juxShowError(0, m_lastErrorText, u"ADO::CreateInstance Error");
    juxLogLine(m_lastErrorText);
    return 0;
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
        return OdbcUnavailable(u"CreateDatabase");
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
    while (!m_recordsets.empty()) {
        const size_t count = m_recordsets.size();
        if (m_recordsets.back()) {
            RecordsetClose(m_recordsets.back()->id);
        }
        // RecordsetClose may have taken it from the list already.
        if (m_recordsets.size() == count) {
            m_recordsets.pop_back();
        }
    }
    const juxString folder = GetDefinitionFolder();
    juxFile::Delete(folder + DefinitionCacheFile);
}

int juxDbSQL::ResetTableDefinitionCache() {
    if (!CreateDefinitionFolder()) {
        return 0;
    }
    const juxString path = GetDefinitionFolder() + DefinitionCacheFile;
    juxFile::Delete(path);
    juxFile file;
    if (!file.Create(path, false)) {
        return 0;
    }
    file.Close();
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
    } else if (dialect != Dialect::MariaDb) {
        return IsOdbc(dialect) ? OdbcUnavailable(u"RunLocked") : 0;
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
    if (IsOdbc(dialect)) {
        return OdbcUnavailable(u"CursorOpen");
    }
    for (juxColumnRecord& column : recordset.columns) {
        column.resultIndex = -1;
    }
    std::vector<juxString> names;
    if (dialect == Dialect::MariaDb) {
        const juxString text = m_locked && IsSelect(sql) ? sql + u" FOR UPDATE" : sql;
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
        m_sqliteCursor.Prepare(sql);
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
        m_cursorHasRow = false;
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
    if (dialect != Dialect::MariaDb && dialect != Dialect::Sqlite) {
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
    switch (GetDialect()) {
    case Dialect::Firebird:
    case Dialect::Postgres:
        return 0;
    case Dialect::MariaDb:
        if (!m_mariaDb.Query(text.ToUtf8())) {
            const juxString message = m_mariaDb.GetError();
            juxLogLine(u"ExecuteSQL: " + DescribeStatement(text) + u": " + MaskServerMessage(message));
            return SetError(u"ExecuteSQL", message);
        }
        // A statement that gives rows leaves them unread: drop them, or the next statement fails.
        if (m_mariaDb.GetFieldCount() > 0) {
            m_mariaDb.StoreResult();
        }
        return 1;
    case Dialect::Sqlite:
        return m_sqlite.Execute(text) ? 1 : SetError(u"ExecuteSQL", m_sqlite.GetLastErrorText());
    default:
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
    std::vector<juxColumnRecord> existing;
    if (ListColumns(table, existing)) {
        for (const CompanyColumn& column : kStandardColumns) {
            if (!HasColumn(existing, column.name)) {
                AddColumn(table, column.name, ColumnText, 100, column.size, 0, 0, 0, 0, 0, juxString());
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
    return RunSchemaStatement(u"CREATE TABLE " + table + columns);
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
    return RunSchemaStatement(u"ALTER TABLE " + table + u" add " + column + kind +
                              juxString::FromInt64(width) + u")");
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
        return OdbcUnavailable(u"ListTables");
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
        return OdbcUnavailable(u"ListColumns");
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

// ==== Recordsets: not built yet ==========================================================================
// Every operation below answers 0 with "<operation>: not available yet in the SQL database". The
// recordset layer (definition, statement generation, local row files, write-back, navigation,
// selection, sort) and the table-definition cache behind GetTableInfo replace this whole block; they
// read queries through CursorOpen / CursorFetchNext / CursorGetRow, write through ExecuteSQL inside
// BeginTrans / CommitTrans / RollbackTrans, keep their records in m_recordsets (FindRecordset) and
// escape values with GetLiteralEscaper.

int juxDbSQL::NotYetAvailable(const char16_t* operation) {
    return SetError(operation, u"not available yet in the SQL database");
}

int juxDbSQL::CreateRecordset(uint32_t&) {
    return NotYetAvailable(u"CreateRecordset");
}

int juxDbSQL::RecordsetSetMaxRows(uint32_t, int64_t) {
    return NotYetAvailable(u"RecordsetSetMaxRows");
}

int juxDbSQL::RecordsetAddFilterColumn(uint32_t, const juxString&, const juxString&, const juxString&, int,
                                       int, int) {
    return NotYetAvailable(u"RecordsetAddFilterColumn");
}

int juxDbSQL::RecordsetClearFilters(uint32_t) {
    return NotYetAvailable(u"RecordsetClearFilters");
}

int juxDbSQL::RecordsetAddAggregate(uint32_t, const juxString&, const juxString&) {
    return NotYetAvailable(u"RecordsetAddAggregate");
}

int juxDbSQL::RecordsetAddGroupBy(uint32_t, const juxString&) {
    return NotYetAvailable(u"RecordsetAddGroupBy");
}

int juxDbSQL::RecordsetOpen(uint32_t, const juxString&) {
    return NotYetAvailable(u"RecordsetOpen");
}

int juxDbSQL::RecordsetClose(uint32_t) {
    return NotYetAvailable(u"RecordsetClose");
}

int juxDbSQL::RecordsetSetRowCustomID(uint32_t, int64_t, const juxString&) {
    return NotYetAvailable(u"RecordsetSetRowCustomID");
}

int juxDbSQL::RecordsetGetRowCustomID(uint32_t, int64_t, juxString&) {
    return NotYetAvailable(u"RecordsetGetRowCustomID");
}

int juxDbSQL::RecordsetSetRowCustomChangedFlags(uint32_t, int64_t, int, int) {
    return NotYetAvailable(u"RecordsetSetRowCustomChangedFlags");
}

int juxDbSQL::RecordsetSetRowCustomDeletedFlags(uint32_t, int64_t, int) {
    return NotYetAvailable(u"RecordsetSetRowCustomDeletedFlags");
}

int juxDbSQL::RecordsetGetRowCustomChangedFlags(uint32_t, int64_t, int&, int&) {
    return NotYetAvailable(u"RecordsetGetRowCustomChangedFlags");
}

int juxDbSQL::RecordsetGetRowCustomDeletedFlags(uint32_t, int64_t, int&) {
    return NotYetAvailable(u"RecordsetGetRowCustomDeletedFlags");
}

int juxDbSQL::RecordsetAddRow(uint32_t, int) {
    return NotYetAvailable(u"RecordsetAddRow");
}

int juxDbSQL::RecordsetUpdate(uint32_t, int) {
    return NotYetAvailable(u"RecordsetUpdate");
}

int juxDbSQL::RecordsetDeleteCurrentRow(uint32_t, int) {
    return NotYetAvailable(u"RecordsetDeleteCurrentRow");
}

int juxDbSQL::RecordsetDeleteAll(uint32_t, int) {
    return NotYetAvailable(u"RecordsetDeleteAll");
}

int juxDbSQL::RecordsetTrimToSize(uint32_t, int64_t) {
    return NotYetAvailable(u"RecordsetTrimToSize");
}

int juxDbSQL::RecordsetSetFieldValue(uint32_t, const juxString&, const juxString&, int) {
    return NotYetAvailable(u"RecordsetSetFieldValue");
}

int juxDbSQL::RecordsetGetFieldValue(uint32_t, const juxString&, juxString&) {
    return NotYetAvailable(u"RecordsetGetFieldValue");
}

int juxDbSQL::RecordsetGetFieldAll(uint32_t, juxDictionary&) {
    return NotYetAvailable(u"RecordsetGetFieldAll");
}

int juxDbSQL::RecordsetMoveFirst(uint32_t) {
    return NotYetAvailable(u"RecordsetMoveFirst");
}

int juxDbSQL::RecordsetMoveNext(uint32_t) {
    return NotYetAvailable(u"RecordsetMoveNext");
}

int juxDbSQL::RecordsetMovePrev(uint32_t) {
    return NotYetAvailable(u"RecordsetMovePrev");
}

int juxDbSQL::RecordsetMoveLast(uint32_t) {
    return NotYetAvailable(u"RecordsetMoveLast");
}

int juxDbSQL::RecordsetCanBookmark(uint32_t) {
    return NotYetAvailable(u"RecordsetCanBookmark");
}

int juxDbSQL::RecordsetGetBookmark(uint32_t, int64_t&) {
    return NotYetAvailable(u"RecordsetGetBookmark");
}

int juxDbSQL::RecordsetSetBookmark(uint32_t, int64_t) {
    return NotYetAvailable(u"RecordsetSetBookmark");
}

int juxDbSQL::RecordsetFindRow(uint32_t, const juxString&, const juxString&) {
    return NotYetAvailable(u"RecordsetFindRow");
}

int juxDbSQL::RecordsetGetRowCount(uint32_t, int64_t&) {
    return NotYetAvailable(u"RecordsetGetRowCount");
}

int juxDbSQL::RecordsetGetSelectedRowCount(uint32_t, int64_t&) {
    return NotYetAvailable(u"RecordsetGetSelectedRowCount");
}

int juxDbSQL::RecordsetGetFilteredCount(uint32_t, int64_t&) {
    return NotYetAvailable(u"RecordsetGetFilteredCount");
}

int juxDbSQL::RecordsetSelectAllRows(uint32_t, int) {
    return NotYetAvailable(u"RecordsetSelectAllRows");
}

int juxDbSQL::RecordsetSelectRowsRange(uint32_t, int64_t, int64_t, int) {
    return NotYetAvailable(u"RecordsetSelectRowsRange");
}

int juxDbSQL::RecordsetSelectRow(uint32_t, int64_t, int) {
    return NotYetAvailable(u"RecordsetSelectRow");
}

int juxDbSQL::RecordsetIsRowSelected(uint32_t, int64_t) {
    return NotYetAvailable(u"RecordsetIsRowSelected");
}

int juxDbSQL::RecordsetSort(uint32_t, const juxString&, int, int) {
    return NotYetAvailable(u"RecordsetSort");
}

int juxDbSQL::RecordsetGetLastErrorText(uint32_t, juxString&) {
    return NotYetAvailable(u"RecordsetGetLastErrorText");
}

int juxDbSQL::RecordsetGetFieldCount(uint32_t, int&) {
    return NotYetAvailable(u"RecordsetGetFieldCount");
}

int juxDbSQL::RecordsetGetFieldName(uint32_t, int, juxString&) {
    return NotYetAvailable(u"RecordsetGetFieldName");
}

int juxDbSQL::RecordsetGetFieldInfo(uint32_t, int, juxString&, juxString&, int&) {
    return NotYetAvailable(u"RecordsetGetFieldInfo");
}

int juxDbSQL::RecordsetGetFieldSize(uint32_t, int, int&) {
    return NotYetAvailable(u"RecordsetGetFieldSize");
}

int juxDbSQL::RecordsetIsConnected(uint32_t) {
    return NotYetAvailable(u"RecordsetIsConnected");
}

int juxDbSQL::GetTableInfo(TableStructure&, const juxString&) {
    return NotYetAvailable(u"GetTableInfo");
}
