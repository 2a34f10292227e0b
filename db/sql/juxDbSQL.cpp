// The SQL database object: construction, connection life cycle, statements, server databases, the
// schema operations the location table needs, the company location record, the fixed answers and the
// table definitions. Transactions and units of work are in juxDbSQLTransactions.cpp; the direct
// cursor is in juxDbSQLCursor.cpp; the recordsets in
// juxDbSQLRecordset.cpp (definition, open, close), juxDbSQLRows.cpp (rows, values, write-back) and
// juxDbSQLNavigation.cpp (moves, finding, selection, sort).
#include "db/sql/juxDbSQL.h"

#include "core/juxDateTime.h"
#include "core/juxFile.h"
#include "core/juxIniFile.h"
#include "core/juxLog.h"
#include "core/juxMessageBox.h"
#include "db/SqliteDatabase.h"
#include "db/sql/SqlConnectionText.h"
#include "db/sql/SqlDiagnostics.h"
#include "db/sql/SqlStatementText.h"
#include "db/sql/SqlTransactionScope.h"
#include "db/sql/juxDbSQLParts.h"

#include <algorithm>
#include <utility>

using namespace juxDbSQLParts;

namespace {

// Sizes are those handed to AddColumn, which widens short ones: locationid with 20 becomes a
// column of 60, companyname with 200 stays at 200.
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

// Shared by all juxDbSQL objects. As a local static it is constructed at first use, so start-up
// code in any other source file can register a provider without depending on the order of static
// initialisation.
juxDbSQL::SettingsPathProvider& SettingsProvider() {
    static juxDbSQL::SettingsPathProvider provider;
    return provider;
}

// Case is ignored, so a catalogue that reports CompanyName counts as having companyname and the
// column is not added a second time.
bool HasColumn(const std::vector<juxColumnRecord>& columns, const juxString& name) {
    for (const juxColumnRecord& column : columns) {
        if (column.name.EqualsNoCase(name)) {
            return true;
        }
    }
    return false;
}

} // namespace

void juxDbSQL::SetSettingsPathProvider(SettingsPathProvider provider) {
    SettingsProvider() = std::move(provider);
}

juxDbSQL::juxDbSQL() {
    SetDatabaseType(TypeMariaDb);
}

// Discarding is separate from disconnecting because row files can outlive the connection: an
// object that is already disconnected still has files to delete here.
juxDbSQL::~juxDbSQL() {
    Disconnect();
    DiscardRecordsets();
}

// ---- Helpers -------------------------------------------------------------------------------------

const SqlDialect& juxDbSQL::GetDialect() const {
    // The dialect is frozen while connected. If the type word changes from "MARIADB" to "SQLITE"
    // meanwhile, statements keep going to the MariaDB connection, and the new word takes effect
    // after Disconnect.
    return m_connected && m_dialect ? *m_dialect : SqlDialect::ForType(m_databaseType);
}

// The constant 0 lets a failing method store its text and leave in one return statement.
int juxDbSQL::SetError(const char16_t* operation, const juxString& reason) {
    m_lastErrorText = ErrorText(operation, reason);
    return 0;
}

// Makes the transport on first need and replaces it when the dialect changes. Replacing destroys
// the earlier one, so a pointer from this method must not be kept across a change of type word or
// a disconnect. Callers test dialect.served first or must handle null.
SqlTransport* juxDbSQL::Link() {
    const SqlDialect& dialect = GetDialect();
    if (!dialect.served || !dialect.makeTransport) {
        return nullptr;
    }
    if (dialect.throughTransport && m_givenTransport) {
        return m_givenTransport.get();
    }
    // While connected the transport is the connected dialect's: only a type word changed meanwhile
    // makes another one, for the next connect.
    if (!m_transport || m_transportDialect != &dialect) {
        m_transport = dialect.makeTransport();
        m_transportDialect = &dialect;
    }
    return m_transport.get();
}

// Call it after a transport call has failed: Link() is dereferenced without a null test, and its
// error text must still be that of the failed call.
int juxDbSQL::TransportFailed(const char16_t* operation) {
    SetError(operation, Link()->GetError());
    if (GetDialect().reportsFailures) {
        juxLogLine(m_lastErrorText);
    }
    return 0;
}

// Loads the file anew at each call, so an edited setting counts from the next read. No provider,
// an empty path and an unreadable file all give the same empty text, which callers treat as "not
// set".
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
    // Link() is asked at each use, not when the escaper is made, so the escaper follows a
    // connection opened later. A dialect without a transport falls back to the plain text rules of
    // the type word.
    return [this](const juxString& value) {
        const SqlTransport* link = Link();
        return link ? link->EscapeLiteral(value) : EscapeLiteral(value, m_databaseType);
    };
}

// ---- Connection life cycle -------------------------------------------------------------------------

int juxDbSQL::Connect(const juxString& connection, const juxString& server, int port, const juxString& user,
                      const juxString& password) {
    // Answers 1 just for a connection made by this very call. OpenDatabase answers 1 in the same
    // state, so use that one to ask for "open, whoever opened it".
    if (m_connected) {
        return 0;
    }
    const SqlDialect& dialect = SqlDialect::ForType(m_databaseType);
    if (!dialect.served) {
        // m_connected is 0 at this point, so a dialect that is not served answers 0 and leaves the
        // last error text as it was.
        return m_connected;
    }
    if (dialect.requiresUser && user.IsEmpty()) {
        return 0;
    }
    SqlTransport& link = *Link();
    SqlTransport::Login login;
    login.server = server;
    // A port of -1 cast directly would become a huge unsigned number. Here -1 and 0 both give 0,
    // the default port, and 3306 stays 3306.
    login.port = port > 0 ? static_cast<unsigned>(port) : 0;
    login.user = user;
    login.password = password;
    if (!link.ConnectWithLogin(connection, login)) {
        SetError(u"Connect", link.GetError());
        if (dialect.reportsFailures) {
            juxShowError(0, m_lastErrorText, u"ADO::CreateInstance Error");
            juxLogLine(m_lastErrorText);
        }
        return 0;
    }
    return Connected(dialect, connection);
}

int juxDbSQL::Connected(const SqlDialect& dialect, const juxString& connection) {
    m_dialect = &dialect;
    m_databaseName = connection;
    m_connected = 1;
    // A new connection starts with no read, write or caller's transaction noted, whatever the
    // previous connection left behind.
    TransactionEnded();
    return 1;
}

int juxDbSQL::Disconnect() {
    // The cursor goes first, while its connection still exists.
    CursorClose();
    if (!m_connected) {
        return 1;
    }
    // The connected dialect's transport closes, whatever the type word says now.
    SqlTransport* link = Link();
    // A refused close is logged but does not stop the method: the object counts as disconnected
    // afterwards and can connect again.
    if (link && !link->Disconnect()) {
        SetError(u"Disconnect", link->GetError());
        juxLogLine(u"Error closing the database: " + link->GetError());
    }
    m_cursorOpen = 0;
    // Cleared after the transport has closed. With m_connected at 0, Link() follows the type word
    // and could pick another transport, leaving the connected one open.
    m_connected = 0;
    return 1;
}

int juxDbSQL::OpenDatabase(const juxString& connection, const juxString& server, int port,
                           const juxString& user, const juxString& password) {
    if (m_connected) {
        return 1;
    }
    // Set before the attempt, and it stays 1 when the connect fails.
    m_attachedToSql = 1;
    Connect(connection, server, port, user, password);
    if (!m_connected) {
        return 0;
    }
    m_locationRecord.LocationId = u"1";
    // Must come before EnsureLocationTable. A definition cached from a previously opened database
    // would make CreateTable believe that the table exists in this one.
    ResetTableDefinitionCache();
    CheckCharacterSet();
    EnsureLocationTable();
    // Read again at every connection: a reconnect after the setting changed follows it.
    const juxString grouping = ReadSetting(GroupingKey);
    // Grouping is on unless switched off: "n" and "False" give 0, while a missing setting or any
    // other text gives 1.
    m_groupingEnabled = grouping.EqualsNoCase(u"N") || grouping.EqualsNoCase(u"FALSE") ? 0 : 1;
    return m_connected;
}

int juxDbSQL::CreateDatabase(const juxString& connection, const juxString& databaseName,
                             const juxString& server, int port, const juxString& user,
                             const juxString& password) {
    if (m_connected) {
        return 0;
    }
    // Reach the server through a database it always has; only the catalogue entry changes.
    const SqlDialect& dialect = GetDialect();
    // A server's database name stands in statements and catalogue queries as it is.
    if (dialect.kind != SqlDialect::Kind::Sqlite && !IsPlainDatabaseName(databaseName)) {
        return SetError(u"CreateDatabase", u"The database name must be 1 to 64 letters, digits or \"_\".");
    }
    juxString serverText(connection);
    // Just serverText changes; connection is kept for the reopen. A connection that is a bare
    // database name is replaced whole, say "shop" by "mysql", while a text of several entries has
    // its catalogue entry replaced and keeps the rest.
    switch (dialect.serverConnection) {
    case SqlDialect::ServerConnection::ReplaceEntry:
        ReplaceConnectionValue(serverText, dialect.serverDatabaseKeys, dialect.serverDatabaseName);
        break;
    case SqlDialect::ServerConnection::ReplaceWhole:
        serverText = dialect.serverDatabaseName;
        break;
    case SqlDialect::ServerConnection::AsGiven:
        break;
    case SqlDialect::ServerConnection::Refused:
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
    if (dialect.createsDatabaseOnCreate) {
        juxLogLine(u"Creating database " + databaseName);
        // The answer is not tested. The reopen below decides, so a refused create statement still
        // leads to 1 when a database of that name can be opened.
        CreateServerDatabase(databaseName);
    }
    juxLogLine(u"Closing the database");
    // Needed before the reopen: OpenDatabase answers 1 at once while connected, and the location
    // table would then be made in the server's own database.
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
    // OpenDatabase has already done this once, so a second pass adds just the columns that are
    // still missing.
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

// The files are deleted before the vector is cleared, because DeleteRowFile finds its file through
// the record. Entries can be null, hence the test.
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

// Needed after a schema change made by other means than AddColumn, which forgets the definition of
// its own table.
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

// ---- Statements and server databases -------------------------------------------------------------

int juxDbSQL::ExecuteSQL(const juxString& sql, int) {
    if (!m_connected) {
        return SetError(u"ExecuteSQL", kNotConnectedText);
    }
    juxString text(sql);
    // Trimmed before anything else, because the tests for "SET " and "SELECT" further down look at
    // the very start of the text.
    text.Trim();
    const SqlDialect& dialect = GetDialect();
    if (!dialect.served) {
        return 0;
    }
    // Once a deadlock or lock wait has cost the locked transaction, further statements must not
    // run outside it as if nothing had happened. The test stands before NotifyStatement, so the
    // observer does not see a statement that is refused here.
    if (LockedTransactionLost()) {
        return SetError(u"ExecuteSQL", m_lockedFailureText);
    }
    NotifyStatement(text);
    if (!Link()->Execute(text)) {
        return StatementFailed(text);
    }
    // Reset on success, so the number describes the last statement sent and not an earlier
    // failure.
    m_lastErrorNumber = 0;
    // A session setting or a query leaves nothing to commit.
    if (!text.StartsWith(u"SET ", 0) && !text.StartsWith(u"SELECT", 0)) {
        // Anything else counts as a write, even USE or ALTER. The mark keeps EndIdleReadSnapshot
        // from ending a transaction that still has changes pending.
        m_writtenSinceEnd = true;
    }
    return 1;
}

int juxDbSQL::StatementFailed(const juxString& text) {
    const SqlDialect& dialect = GetDialect();
    SqlTransport* link = Link();
    const juxString message = link->GetError();
    m_lastErrorNumber = link->GetErrorNumber();
    // For a number the dialect counts as a lost lock, such as MariaDB's 1213, this makes
    // LockedTransactionLost() true inside a locked transaction, and the next ExecuteSQL is refused
    // at once.
    NoteLockedFailure(m_lastErrorNumber);
    // A unit stores all it writes or nothing: a refused write ends it, whatever its work answers.
    if (m_locked && m_unitDepth > 0) {
        m_lockedRollback = true;
    }
    // The log gets a description of the statement and a masked message, since either text could
    // carry values. An expected schema answer is left out of the log but still counts as a failure
    // for the caller.
    if (dialect.logsFailedStatements && !dialect.IsExpectedSchemaAnswer(text, message, m_lastErrorNumber)) {
        juxLogLine(u"ExecuteSQL: " + DescribeStatement(text) + u": " + MaskServerMessage(message));
    }
    return SetError(u"ExecuteSQL", message);
}

int juxDbSQL::CreateServerDatabase(const juxString& name) {
    if (!m_connected || name.IsEmpty()) {
        return 0;
    }
    const SqlDialect& dialect = GetDialect();
    switch (dialect.serverDatabase) {
    case SqlDialect::ServerDatabase::SqlServerProcedure:
        return CreateSqlServerDatabase(name);
    case SqlDialect::ServerDatabase::NothingToDo:
        return 1;
    case SqlDialect::ServerDatabase::Refused:
        return 0;
    // The one case that goes on to the common statement below; the others have their answer inside
    // the switch.
    case SqlDialect::ServerDatabase::Statement:
        break;
    }
    return ExecuteSQL(dialect.CreateDatabaseStatement(name), 0);
}

// The answer depends on the first USE and on CREATE DATABASE. Everything after them, the login
// included, is optional: a failure there is kept as the last error text but still ends in 1.
int juxDbSQL::CreateSqlServerDatabase(const juxString& name) {
    if (!ExecuteSQL(juxString(u"USE master;"), 0)) {
        return 0;
    }
    // The name is needed in two forms: as a delimited identifier for CREATE DATABASE and USE, and
    // as a string literal for sp_defaultdb.
    const juxString database = GetDialect().QuoteIdentifier(name);
    if (!ExecuteSQL(u"CREATE DATABASE " + database, 0)) {
        return 0;
    }
    // sp_grantdbaccess and sp_addrolemember act on the current database. Without this switch the
    // user would be made in master.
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

// The drive is passed on as the target and ignored there, so the answer 1 does not mean that a
// backup exists.
int juxDbSQL::BackupDatabase(const juxString& drive) {
    return BackupServerDatabase(drive, juxString());
}

int juxDbSQL::RestoreDatabase(const juxString& source) {
    return RestoreServerDatabase(source, juxString());
}

// ---- Tables, columns and the catalogue -------------------------------------------------------------

int juxDbSQL::RunSchemaStatement(const juxString& sql) {
    // A failed statement is rolled back by the end of the scope.
    SqlTransactionScope transaction(*this, 1);
    const int result = ExecuteSQL(sql, 0);
    // MariaDB commits the open transaction before a schema statement, and the statement itself.
    if (GetDialect().alwaysInTransaction && !m_locked) {
        // ExecuteSQL has just marked the schema statement as a write. Clearing the marks keeps it
        // from looking like a pending change. A locked transaction is left out because RunLocked
        // manages its end.
        TransactionEnded();
    }
    if (!result) {
        return 0;
    }
    transaction.Commit();
    return 1;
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
    // An existing table is completed and not created again. The search ignores case, so
    // "Customers" finds a table named "customers".
    if (LoadTableDefinition(table, known)) {
        // Only the missing ones are added, so a complete table runs no failing statement.
        for (const CompanyColumn& column : kStandardColumns) {
            const bool present = std::any_of(known.columns.begin(), known.columns.end(),
                                             [&](const juxTableDefinition::Column& existing) {
                                                 return existing.name.EqualsNoCase(column.name);
                                             });
            if (!present) {
                // Uses the schema's own spelling, as the server may compare names with case.
                // AddColumn drops the table's cache entry, which does not disturb this loop
                // because known is a copy.
                AddColumn(known.tableName, column.name, ColumnText, 100, column.size, 0, 0, 0, 0, 0,
                          juxString());
            }
        }
        // The text is set although the answer is 1, so callers must judge by the answer and not by
        // an empty error text.
        m_lastErrorText = u"Table already exists!";
        return 1;
    }
    const SqlDialect& dialect = GetDialect();
    // No cache entry has to be dropped: LoadTableDefinition stores nothing for a table it did not
    // find.
    return RunSchemaStatement(u"CREATE TABLE " + table + dialect.StandardTableColumns() +
                              dialect.tableOptions);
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
    // Numbers get 30 whatever their size. For texts, 20 gives 60, 60 gives 180 and 61 stays 61. A
    // size of 0 or below is refused next, and the 64-bit product cannot overflow for a large
    // negative size.
    const int64_t width = number ? 30 : (size <= 60 ? int64_t{size} * 3 : int64_t{size});
    if (width <= 0) {
        return 0;
    }
    const SqlDialect& dialect = GetDialect();
    const juxString statement = u"ALTER TABLE " + table + u" add " + column + dialect.FixedTextColumn(width);
    const int result = dialect.narrowsTablesForWideRows ? AddMariaDbColumn(table, column, statement)
                                                        : RunSchemaStatement(statement);
    // The next recordset on the table sees the new column.
    m_definitions.Forget(table);
    return result;
}

juxString juxDbSQL::IndexName(const juxString& table, const juxString& column) {
    // Copied because column is const and Replace works on the object itself. Table "stock" with
    // "itemno,isactive" gives "stock_itemno_isactive".
    juxString columns(column);
    return table + u"_" + columns.Replace(u",", u"_");
}

int juxDbSQL::CreateIndex(const juxString& table, const juxString& column, int unique) {
    if (!m_connected || table.IsEmpty() || column.IsEmpty()) {
        return 0;
    }
    std::vector<juxString> columns;
    column.Split(columns, u",");
    // The test for an empty list is needed because all_of answers true for no elements.
    const bool plain = IsPlainIdentifier(table) && !columns.empty() &&
                       std::all_of(columns.begin(), columns.end(),
                                   [](const juxString& name) { return IsPlainIdentifier(name); });
    if (!plain) {
        return SetError(u"CreateIndex", u"Not a plain table or column name.");
    }
    const juxString name = IndexName(table, column);
    // Names that pass one by one can still be too long together: 40 characters, the underscore and
    // 30 more make 71, above the limit of 64.
    if (!IsPlainIdentifier(name)) {
        return SetError(u"CreateIndex", u"The index name " + name + u" is longer than 64 characters.");
    }
    return RunSchemaStatement(u"CREATE" + juxString(unique ? u" UNIQUE INDEX " : u" INDEX ") + name +
                              u" ON " + table + u"(" + column + u")");
}

void juxDbSQL::EnsureLocationTable() {
    std::vector<juxColumnRecord> existing;
    // The answer 0 means a missing table or a failed listing. CreateTable copes with both, as it
    // looks for the table itself before creating it.
    if (!ListColumns(LocationTable, existing)) {
        CreateTable(LocationTable);
        // Listed again so that columns the new table already has are not added twice; locationid,
        // for one, is in both column lists.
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
    // Cleared after the connection test, so a call without a connection leaves the caller's list
    // untouched. ListColumns clears its list first.
    tables.clear();
    const SqlDialect& dialect = GetDialect();
    if (!dialect.served) {
        return 0;
    }
    SqlTransport* link = Link();
    if (!link->ListTables(tables)) {
        tables.clear();
        return SetError(u"ListTables", link->GetError());
    }
    // An empty list answers 0 without setting an error text, so the text may still belong to an
    // earlier failure.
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
    const SqlDialect& dialect = GetDialect();
    if (!dialect.served) {
        return 0;
    }
    SqlTransport* link = Link();
    if (!link->ListColumns(table, columns)) {
        columns.clear();
        return SetError(u"ListColumns", link->GetError());
    }
    return columns.empty() ? 0 : 1;
}

int juxDbSQL::getTablesList(std::vector<juxString>& tables) {
    if (!m_connected) {
        // Tested here as well, so that the error text names getTablesList and not ListTables.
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
        // Appends without clearing: two calls with the same vector leave both sets of names in it.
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
        // The recordset exists although its open failed, so this and every later exit must close
        // it.
        RecordsetClose(id);
        return 0;
    }
    // The first row is the company record. An existing one is changed; when there is none to move
    // to, a row is added.
    if (!RecordsetMoveFirst(id) && !RecordsetAddRow(id, -1)) {
        RecordsetClose(id);
        return 0;
    }
    juxString secondLine = record.Address2.Trimmed();
    // A blank second line is filled from the city data, for example "Springfield, IL 62701".
    // Otherwise Address2 is stored as given, with its outer blanks.
    secondLine =
        secondLine.IsEmpty() ? record.City + u", " + record.State + u" " + record.ZipCode : record.Address2;
    // The table holds pointers into record and secondLine, so both must stay unchanged until the
    // loop is done. LocationId is not among the fields and is not written.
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
    // The answer is taken before the close, which ends the recordset. Nothing is committed here:
    // on "MARIADB" the caller's commit makes the change last.
    const int result = RecordsetUpdate(id, -1);
    RecordsetClose(id);
    return result;
}

int juxDbSQL::GetLocationInfo(LocationRecord& record) {
    uint32_t id = 0;
    const bool created = CreateRecordset(id) != 0;
    // The order matters: a recordset is opened only once it has been created, and created is kept
    // apart so that an id that was never given out is not closed.
    if (!created || !RecordsetOpen(id, LocationTable) || !RecordsetMoveFirst(id)) {
        if (created) {
            RecordsetClose(id);
        }
        record = LocationRecord();
        // Even a failed read answers 1, with a default record. Callers must look at the contents
        // to know whether a company record was found.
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
    // The same fallback as in SetLocationInfo, for rows whose second line is blank. It fills the
    // returned record and leaves the table as it is.
    if (record.Address2.IsEmpty()) {
        record.Address2 = record.City + u", " + record.State + u" " + record.ZipCode;
    }
    RecordsetClose(id);
    return 1;
}

// ---- Fixed answers ----------------------------------------------------------------------------------

int juxDbSQL::RecordsetIsModified(uint32_t) {
    // The id is not looked at, so this answer cannot tell whether changes are pending.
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
    // No row is held and the id is not checked. Code that must keep other connections away from a
    // row needs RunLocked.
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
    // Must come before the assignment, which destroys the previous given transport while the
    // connection may still run through it. A null transport takes the given one away, and Link()
    // then makes the dialect's own.
    if (m_connected && GetDialect().throughTransport) {
        Disconnect();
    }
    m_givenTransport = std::move(transport);
}

void juxDbSQL::SetStatementObserver(StatementObserver observer) {
    m_statementObserver = std::move(observer);
}

void juxDbSQL::NotifyStatement(const juxString& sql) {
    // Calling an empty std::function throws, so having no observer is tested for.
    if (m_statementObserver) {
        m_statementObserver(sql);
    }
}

juxString juxDbSQL::EscapeForMariaDb(const juxString& value) {
    // The client library escapes for the character set of a live connection. When not connected
    // the value comes back as it was and must not be treated as escaped.
    if (!m_connected || value.IsEmpty() || !GetDialect().clientEscapesLiterals) {
        return value;
    }
    return Link()->EscapeLiteral(value);
}

int juxDbSQL::LoadTableDefinition(const juxString& table, juxTableDefinition& out) {
    // Looked up before the connection test, so a cached table is answered even without a
    // connection. GetTableInfo therefore tests the connection itself.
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
    // An exact match wins, and case is ignored just when there is none. If the listing fails, the
    // name is tried as given.
    if (ListTables(tables) && std::find(tables.begin(), tables.end(), table) == tables.end()) {
        const auto found = std::find_if(tables.begin(), tables.end(),
                                        [&](const juxString& name) { return name.EqualsNoCase(table); });
        if (found != tables.end()) {
            spelling = *found;
        }
    }
    std::vector<juxColumnRecord> columns;
    if (!ListColumns(spelling, columns)) {
        // Nothing is cached for an unknown table, so it is found once it has been created.
        return 0;
    }
    juxTableDefinition definition;
    definition.tableName = spelling;
    for (const juxColumnRecord& column : columns) {
        // Columns beyond the limit are left out. GetTableInfo writes one entry for each column
        // kept here, so the limit bounds its indexes too.
        if (static_cast<int>(definition.columns.size()) >= juxTableDefinition::MaxColumns) {
            break;
        }
        definition.columns.push_back({column.name, std::max(column.width, 0)});
        // The row length is the sum of the widths, with negative ones counted as 0: widths of 36,
        // 60 and -1 give 96.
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
    // Entries from this count on are not written and keep what the caller had in them, so readers
    // must stop at ColumnCount.
    structure.ColumnCount = static_cast<int32_t>(definition.columns.size());
    for (size_t i = 0; i < definition.columns.size(); ++i) {
        SetStructureName(structure.ColumnNames[i], definition.columns[i].name);
        structure.ColumnSizes[i] = definition.columns[i].width;
        // Fixed at 0 because AddColumn makes character columns even for number types.
        structure.NumericFlags[i] = 0;
    }
    return 1;
}
