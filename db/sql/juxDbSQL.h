// The SQL implementation of the database interface: the system's data on a MariaDB/MySQL server
// ("MARIADB", the initial type word) or in an SQLite file ("SQLITE"). The type word decides at run time
// which back-end every operation talks to: its dialect description (SqlDialect) says what differs and
// which transport (SqlTransport) reaches it: MariaDbSqlTransport, SqliteSqlTransport, and for
// "SQLSERVER", "DB2" and any other word the one the object is given (SetTransport), else the ODBC
// transport (OdbcSqlTransport: FreeTDS for SQL Server, IBM's driver for DB2); "FIREBIRD" and
// "POSTGRES" are named but not served.
//
// Here: the object, its connection life cycle (Connect, OpenDatabase, CreateDatabase, Disconnect,
// CloseDatabase), transactions, the one direct cursor through which queries are read, free statements,
// creating a database on its server, the schema operations and catalogue lists, the in-memory
// table-definition cache, and the recordsets: a recordset's open runs one SELECT and copies the rows
// into a local row file (SqlRow); reading, changing, finding, selecting and sorting work on that file;
// RecordsetUpdate writes the pending rows back by INSERT, UPDATE and DELETE keyed by juxuid.
//
// Calling order: construct, SetDatabaseType, OpenDatabase (or CreateDatabase, then OpenDatabase), work
// through the interface, CloseDatabase, destroy. One thread uses an object. On "MARIADB" automatic
// commit is off: a change lasts only once CommitTrans(0) has run; the server drops the rest when the
// connection closes. A read (a recordset open, the cursor) made outside RunLocked, a unit of work and
// a transaction the caller began, with no change pending, first ends the transaction earlier reads
// opened, so it sees everything other connections committed before it. Texts go to both back-ends as UTF-8 and come back as juxString.
//
// The last error text is written directly by this class (SetLastErrorText does nothing here, so the
// base's Fail() must not be used in it; use SetError).
#pragma once

#include "db/juxDatabase.h"
#include "db/juxFilterColumn.h"
#include "db/juxRecordsetInfo.h"
#include "db/sql/SqlDialect.h"
#include "db/sql/SqlRecordset.h"
#include "db/sql/SqlRow.h"
#include "db/sql/SqlTableDefinitionCache.h"
#include "db/sql/SqlTransport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class juxDbSQL : public juxDatabase {
  public:
    // The company location table that every database keeps, and the settings this class reads.
    static constexpr const char16_t* LocationTable = u"system_locations_table1234";
    static constexpr const char16_t* SettingsSection = u"Connection";
    static constexpr const char16_t* GroupingKey = u"GroupingEnabled";
    // The password of the login that creating a database on SQL Server makes for the program; no
    // built-in value: without the setting the login is not created.
    static constexpr const char16_t* SqlServerLoginPasswordKey = u"SqlServerLoginPassword";
    static constexpr const char16_t* SqlServerLogin = u"juxuser";
    // Width of a group-by column the table lacks, and of an aggregate result column.
    static constexpr int MissingGroupColumnWidth = 200;
    static constexpr int AggregateColumnWidth = 30;

    // Where the settings file is; the application object registers it at start-up. Without one (or
    // with an empty answer) no setting is read and the defaults hold.
    using SettingsPathProvider = std::function<juxString()>;
    static void SetSettingsPathProvider(SettingsPathProvider provider);

    // Type "MARIADB", not connected, no cursor.
    juxDbSQL();
    // Disconnects and discards every recordset.
    ~juxDbSQL() override;

    // ---- Database level (interface) ----------------------------------------------------------------
    int IsSqlDatabase() override { return 1; }
    int IsConnected() override { return m_connected; }
    // Does nothing: this class writes its texts into the last error text itself.
    void SetLastErrorText(const juxString& text) override;
    int SetLocationInfo(const LocationRecord& record) override;
    int GetLocationInfo(LocationRecord& record) override;
    // Already connected: 1 and nothing else. Else connects (Connect), sets the location id to "1",
    // empties the table-definition cache, makes sure the company location table and its company columns
    // exist, and reads GroupingEnabled ("N" or "FALSE", any case, switch grouping off). 1 when connected.
    int OpenDatabase(const juxString& connection, const juxString& server, int port, const juxString& user,
                     const juxString& password) override;
    // Creates the database databaseName on the server the connection reaches, then opens it with the
    // same arguments, makes its company location table and closes it again. The server is first
    // reached through its own database: "mysql" on "MARIADB", the catalogue entry of the connection text
    // set to "master" ("SQLSERVER") or "SAMPLE" ("DB2"; no database is created there, it must exist).
    // "SQLITE": the file named by connection is the database. 0 when connected already.
    int CreateDatabase(const juxString& connection, const juxString& databaseName, const juxString& server,
                       int port, const juxString& user, const juxString& password) override;
    // Disconnects and discards every recordset; always 1.
    int CloseDatabase() override;
    int CreateTable(const juxString& table) override;
    int AddColumn(const juxString& table, const juxString& column, int type, int reserved1, int size,
                  int digits, int decimals, int flag, int reserved2, int reserved3,
                  const juxString& reserved4) override;
    // column is one column or several separated by commas ("identityitemno,isactive,quantity"): one
    // index over them in that order, named IndexName(table, column). Refused, with the error text set,
    // when a name is not plain or the index name is longer than 64 characters (MariaDB's limit).
    int CreateIndex(const juxString& table, const juxString& column, int unique) override;
    // "<table>_<column>", the commas of a list of columns written as underscores.
    static juxString IndexName(const juxString& table, const juxString& column);
    // Not connected: 0; else BeginTrans / CommitTrans / RollbackTrans with skip 0.
    int BeginTransaction(int ignored) override;
    int CommitTransaction(int ignored) override;
    int RollbackTransaction(int ignored) override;
    // The server keeps its own files: all three answer 1 and do nothing.
    int RebuildDatabase() override;
    int BackupDatabase(const juxString& drive) override;
    int RestoreDatabase(const juxString& source) override;

    // ---- Recordsets (interface) ---------------------------------------------------------------------
    // Every operation answers 0 when not connected or for an unknown id; texts go to the recordset's
    // last error text (RecordsetGetLastErrorText) and, as "Operation: text", to the object's.
    int CreateRecordset(uint32_t& id) override;
    int RecordsetSetMaxRows(uint32_t id, int64_t rows) override;
    int RecordsetAddFilterColumn(uint32_t id, const juxString& column, const juxString& op,
                                 const juxString& value, int unused1, int numeric, int unused2) override;
    int RecordsetClearFilters(uint32_t id) override;
    int RecordsetAddAggregate(uint32_t id, const juxString& function, const juxString& column) override;
    int RecordsetAddGroupBy(uint32_t id, const juxString& column) override;
    int RecordsetOpen(uint32_t id, const juxString& table) override;
    int RecordsetClose(uint32_t id) override;
    // Always 1.
    int RecordsetIsModified(uint32_t id) override;
    int RecordsetSetRowCustomID(uint32_t id, int64_t row, const juxString& text) override;
    int RecordsetGetRowCustomID(uint32_t id, int64_t row, juxString& out) override;
    int RecordsetSetRowCustomChangedFlags(uint32_t id, int64_t row, int first, int second) override;
    int RecordsetSetRowCustomDeletedFlags(uint32_t id, int64_t row, int flag) override;
    int RecordsetGetRowCustomChangedFlags(uint32_t id, int64_t row, int& first, int& second) override;
    int RecordsetGetRowCustomDeletedFlags(uint32_t id, int64_t row, int& flag) override;
    int RecordsetAddRow(uint32_t id, int tag) override;
    int RecordsetUpdate(uint32_t id, int tag) override;
    int RecordsetDeleteCurrentRow(uint32_t id, int tag) override;
    int RecordsetDeleteAll(uint32_t id, int tag) override;
    int RecordsetTrimToSize(uint32_t id, int64_t rows) override;
    int RecordsetSetFieldValue(uint32_t id, const juxString& column, const juxString& value,
                               int tag) override;
    int RecordsetGetFieldValue(uint32_t id, const juxString& column, juxString& out) override;
    int RecordsetGetFieldAll(uint32_t id, juxDictionary& out) override;
    int RecordsetMoveFirst(uint32_t id) override;
    int RecordsetMoveNext(uint32_t id) override;
    int RecordsetMovePrev(uint32_t id) override;
    int RecordsetMoveLast(uint32_t id) override;
    int RecordsetCanBookmark(uint32_t id) override;
    int RecordsetGetBookmark(uint32_t id, int64_t& bookmark) override;
    int RecordsetSetBookmark(uint32_t id, int64_t bookmark) override;
    int RecordsetFindRow(uint32_t id, const juxString& column, const juxString& value) override;
    int RecordsetGetRowCount(uint32_t id, int64_t& count) override;
    int RecordsetGetSelectedRowCount(uint32_t id, int64_t& count) override;
    int RecordsetGetFilteredCount(uint32_t id, int64_t& count) override;
    int RecordsetSelectAllRows(uint32_t id, int select) override;
    int RecordsetSelectRowsRange(uint32_t id, int64_t first, int64_t last, int select) override;
    int RecordsetSelectRow(uint32_t id, int64_t row, int select) override;
    int RecordsetIsRowSelected(uint32_t id, int64_t row) override;
    // The SQL object does not move between selected rows: all four answer 0.
    int RecordsetMoveToFirstSelectedRow(uint32_t id) override;
    int RecordsetMoveToNextSelectedRow(uint32_t id) override;
    int RecordsetMoveToPrevSelectedRow(uint32_t id) override;
    int RecordsetMoveToLastSelectedRow(uint32_t id) override;
    // Record-file database only: 0.
    int RecordsetFilterByColumn(uint32_t id, const juxString& column, const juxString& value) override;
    int RecordsetSort(uint32_t id, const juxString& column, int ascending, int numeric) override;
    int RecordsetGetLastErrorText(uint32_t id, juxString& out) override;
    int RecordsetGetFieldCount(uint32_t id, int& count) override;
    int RecordsetGetFieldName(uint32_t id, int index, juxString& name) override;
    int RecordsetGetFieldInfo(uint32_t id, int index, juxString& name, juxString& type, int& size) override;
    int RecordsetGetFieldSize(uint32_t id, int index, int& size) override;
    int RecordsetIsConnected(uint32_t id) override;
    // Nothing is locked: 1 while connected, else 0.
    int RecordsetIsCurrentRowLocked(uint32_t id) override;
    int RecordsetLockCurrentRecord(uint32_t id) override;
    int RecordsetUnlockCurrentRecord(uint32_t id) override;
    int RecordsetLockAll(uint32_t id) override;
    int RecordsetUnlockAll(uint32_t id) override;

    // ---- Catalogue (interface) ---------------------------------------------------------------------
    // ListTables when connected; else "Not connected to the database" and 0.
    int getTablesList(std::vector<juxString>& tables) override;
    // The names of ListColumns, appended in column order.
    int getTableColumnsList(const juxString& table, std::vector<juxString>& columns) override;
    // From the table-definition cache (asking the catalogue for a table not cached yet).
    int GetTableInfo(TableStructure& structure, const juxString& table) override;

    // ---- The SQL object's own operations -----------------------------------------------------------
    int GetConnectedFlag() const { return m_connected; }
    // Opens the back-end connection; 0 when connected already (that connection stays as it is).
    //   "MARIADB": connection = database on the server, server = host, port (0 or below: the default),
    //   user (must not be empty: 0 without trying, last error unchanged), password. Automatic commit
    //   is switched off. A failure keeps "Connect: " + the client's message.
    //   "SQLITE": connection = path of the file, created when missing; the rest is not used.
    //   other words: the complete connection text, through the transport (OdbcSqlTransport unless one
    //   was given). A failure keeps "Connect: " + the driver's description, shows it in the box
    //   "ADO::CreateInstance Error" and logs it (the text never holds the connection text).
    int Connect(const juxString& connection, const juxString& server, int port, const juxString& user,
                const juxString& password);
    // Closes the cursor and the connection; always 1.
    int Disconnect();

    // Transactions. skip not 0: 1 and nothing done (the recordset and schema operations pass 1).
    //   "MARIADB": always inside a transaction (automatic commit off): BeginTrans only answers 1;
    //   CommitTrans / RollbackTrans commit or roll back everything since the last commit.
    //   "SQLITE": a transaction only between BeginTrans(0) and its end.
    int BeginTrans(int skip);
    int CommitTrans(int skip);
    int RollbackTrans(int skip);

    // The direct cursor, one per object: CursorOpen, then CursorFetchNext until 0, with CursorGetRow (or
    // CursorGetField / CursorGetFieldByName) after each fetch, then CursorClose. CursorOpen maps every
    // result column to the first column record of recordset with its name (ignoring case) and sets
    // that record's result index; records no result column names get -1 and keep their value. 0 when
    // not connected, when a cursor is open already, or when the server rejects the statement.
    int CursorOpen(juxRecordsetInfo& recordset, const juxString& sql);
    // 0 at the end of the rows, and when their reading failed before it (SQLite busy past its timeout,
    // among others): then CursorFetchFailed answers 1 until the next CursorOpen, the last error text
    // is the reason, and inside RunLocked a lost lock makes the transaction run again.
    int CursorFetchNext();
    int CursorFetchFailed() const { return m_cursorFailed ? 1 : 0; }
    // The value of column record index in the current row, untrimmed; "" for NULL. 0 for a bad index,
    // a record without result index or no current row (the output is emptied first).
    int CursorGetField(juxRecordsetInfo& recordset, int index, juxString& value);
    int CursorGetFieldByName(juxRecordsetInfo& recordset, const juxString& name, juxString& value);
    // Every mapped column record's value from the current row, trimmed of blanks; "" for NULL.
    // Through a transport ("SQLSERVER", "DB2", others) by position instead: record i takes field i
    // untrimmed, records beyond the last field become empty. CursorGetFieldByName there reads the
    // result's field of that name. A failed open there also shows the box "Database Error".
    int CursorGetRow(juxRecordsetInfo& recordset);
    // 1 also when no cursor is open.
    int CursorClose();

    // Creates a database on the connected server ("MARIADB": utf8mb4); the name enters as a delimited
    // identifier. "SQLITE": 0 (the file is the database); "FIREBIRD": 1, nothing done.
    int CreateServerDatabase(const juxString& name);
    int Reserved93(const juxString& name);
    // Runs one statement that gives no rows (trimmed of blanks first). A failure keeps
    // "ExecuteSQL: " + the server's message and logs the statement's kind and table with the message,
    // never the statement's values.
    int ExecuteSQL(const juxString& sql, int unused);
    int RebuildServerDatabase(const juxString& text);
    int Reserved96(const juxString& word);
    int BackupServerDatabase(const juxString& target, const juxString& text);
    int RestoreServerDatabase(const juxString& source, const juxString& text);
    // Every value is accepted while connected.
    int IsValidColumnValue(const juxString& value, int kind);
    // The tables of the connected database. 0 when the list is empty.
    int ListTables(std::vector<juxString>& tables);
    // The columns of a table with their widths (character columns; 0 for any other type). 0 when
    // the list is empty (also for a table that does not exist).
    int ListColumns(const juxString& table, std::vector<juxColumnRecord>& columns);

    // Destroys every recordset record, deletes their row files (connected or not) and empties the
    // table-definition cache.
    void DiscardRecordsets();
    // Empties the table-definition cache; 1.
    int ResetTableDefinitionCache();
    // The definition of a table: from the cache, else from the catalogue (ListColumns), then cached.
    // The name kept is the schema's own spelling: a table the catalogue does not know by the name
    // given is looked up among ListTables ignoring case. 0 for a table the catalogue does not know.
    int LoadTableDefinition(const juxString& table, juxTableDefinition& out);
    // The order of RecordsetSort: with numeric, by the keys read as numbers (a text that is no number
    // counts as 0); else ignoring case, and of two keys equal so the shorter first.
    static bool SortKeyLess(const juxString& a, const juxString& b, int numeric);
    // The work folder ("juxdb" under the station root, with a final "/") and making it.
    static juxString GetDefinitionFolder();
    static bool CreateDefinitionFolder();

    // Runs work (read, change, write back, answering 1 or 0) as one transaction that holds the rows it
    // reads against every other connection, for counters that must never hand out a number twice:
    //   "SQLITE": BEGIN IMMEDIATE takes the file's write lock before the first read;
    //   "MARIADB": every SELECT that the cursor opens meanwhile takes row locks (FOR UPDATE); changes
    //   this connection had not committed yet become part of the transaction;
    //   "SQLSERVER", "DB2": a transaction of the transport in which every SELECT of the cursor takes
    //   row locks (SQL Server: WITH (UPDLOCK, ROWLOCK) on its first table; DB2: FOR UPDATE);
    //   any other word: refused.
    // Inside, BeginTrans / CommitTrans / RollbackTrans with skip 0 answer 1 and leave the end to this
    // call (a rollback asked for inside is kept). Commits when work answers 1, else rolls back; the
    // result is 1 only when work answered 1 and the commit succeeded.
    // Called while a locked transaction or a unit of work runs, it joins that transaction: work runs
    // once, at once, and nothing is begun or ended; when it answers 0 the outermost rolls back. The
    // answer is then work's (0 also once the transaction was lost to a deadlock or a lock wait).
    // Retries: a transaction the server ended to break a deadlock, or a lock waited for in vain (the
    // dialect's numbers: MariaDB 1213 and 1205, SQLite busy or locked, at the begin, in any statement
    // or at the commit), is rolled back and work runs again from the start after a short random
    // pause: at most kDeadlockAttempts runs in all, kLockTimeoutAttempts when the last failure was a
    // lock wait. Once such a failure is noted, the work's further statements are refused at once.
    int RunLocked(const std::function<int()>& work);
    // One unit of work as RunLocked runs it (the same locks, joining, retries): everything work
    // writes is stored, or none of it; a statement refused inside it (a failed write-back among
    // them) rolls it back even when work answers 1. A unit that is not stored logs "RunUnitOfWork: <name> was not
    // stored" with the reason when the database gave one; after the last retry the last error text is
    // "RunUnitOfWork: <name> was not stored: ..." with the server's message. A dialect RunLocked
    // refuses refuses the unit too.
    int RunUnitOfWork(const juxString& name, const std::function<int()>& work) override;
    // The most runs of one locked transaction that keeps losing to deadlocks, and to lock waits.
    static constexpr int kDeadlockAttempts = 8;
    static constexpr int kLockTimeoutAttempts = 3;

    // The literal escaping of this connection for BuildWhereClause / EscapeLiteral ("MARIADB": the
    // client library's, for the connection's character set). Valid while this object lives.
    juxLiteralEscaper GetLiteralEscaper();
    // "MARIADB": the value escaped by the client library for this connection; else unchanged.
    juxString EscapeForMariaDb(const juxString& value);

    // The transport of the dialects that are reached through a driver layer ("SQLSERVER", "DB2", any
    // other word), in place of the ODBC transport the object would make. Set it before connecting; it
    // is used while the type word names such a dialect. Setting one while connected to such a dialect
    // disconnects first.
    void SetTransport(std::unique_ptr<SqlTransport> transport);
    // Sees every statement and query text this object sends, whatever the back-end, before it goes.
    using StatementObserver = std::function<void(const juxString&)>;
    void SetStatementObserver(StatementObserver observer);
    // Runs read with the SELECTs the cursor opens taking no row locks, also inside RunLocked: a plain
    // read of what was committed, for rows that a lock taken before on another row already guards (a
    // certificate's payments under the certificate's row), so that the read does not lock a whole
    // table that no index serves. Answers read's answer.
    int ReadWithoutRowLocks(const std::function<int()>& read);

  protected:
    // The dialect found when the object connected; before that (and after), the type word's.
    const SqlDialect& GetDialect() const;

    // ExecuteSQL's answer to a statement the transport refused: the server's number, the log line
    // where the dialect logs failures, "ExecuteSQL: " + the message; 0.
    int StatementFailed(const juxString& text);
    // Keeps "operation: reason" as the last error text and answers 0.
    int SetError(const char16_t* operation, const juxString& reason);
    // The transport of the connected dialect (while not connected, of the type word's): the one given
    // by SetTransport for a driver-layer dialect, else the one made for the dialect, made here when
    // there is none yet. Null only for a dialect that is not served.
    SqlTransport* Link();
    // Keeps "operation: " + the transport's error, logs it where the dialect reports failures, and
    // answers 0.
    int TransportFailed(const char16_t* operation);
    // A setting of section Connection; empty when there is no settings file or no such key.
    static juxString ReadSetting(const juxString& key);

    // The connection, the cursor and the recordsets; the recordset layer works on these.
    int32_t m_connected = 0;
    // Found once by Connect from the type word.
    const SqlDialect* m_dialect = nullptr;
    int32_t m_cursorOpen = 0;
    // The connection text of the last successful connect ("MARIADB": the database on the server).
    juxString m_databaseName;
    // -1 before the first fetch.
    int64_t m_cursorPosition = -1;
    // The last fetch gave a row.
    bool m_cursorHasRow = false;
    // A fetch of the open cursor failed before the end of its rows (SqlTransport::FetchFailed).
    bool m_cursorFailed = false;
    std::vector<std::unique_ptr<SqlRecordset>> m_recordsets;
    SqlTableDefinitionCache m_definitions;
    // The transport made for m_transportDialect, and the one given by SetTransport.
    std::unique_ptr<SqlTransport> m_transport;
    const SqlDialect* m_transportDialect = nullptr;
    std::unique_ptr<SqlTransport> m_givenTransport;
    // The field names of the open cursor's result, through a transport.
    std::vector<juxString> m_cursorFieldNames;
    StatementObserver m_statementObserver;

  private:
    // Keeps the dialect and the connection text of a connect that succeeded; 1.
    int Connected(const SqlDialect& dialect, const juxString& connection);
    void NotifyStatement(const juxString& sql);
    // The recordset of a connected object; null otherwise.
    SqlRecordset* FindConnected(uint32_t id);
    // The same, open.
    SqlRecordset* FindOpen(uint32_t id);
    // Keeps text in the recordset and "operation: text" in the object; answers 0.
    int RecordsetFail(juxRecordsetInfo& recordset, const char16_t* operation, const juxString& text);
    // A value as a string literal of the dialect.
    juxString ValueLiteral(const juxString& value);
    // The same appended to out.
    void AppendLiteral(std::u16string& out, std::u16string_view value);
    // The open's two halves: the recordset's columns from the table definition (the grouped columns
    // and totals when grouped) with the SELECT that reads them, then the rows of that statement into
    // the row file. Each answers 0 with the recordset's text on failure.
    int BuildOpenStatement(juxRecordsetInfo& recordset, const juxString& table, bool grouped, juxString& sql);
    int FetchOpenRows(SqlRecordset& recordset, const juxString& sql, bool grouped);
    // Sets the value of the column at place (index -1: there is none of that name, which the failure
    // text names) in the current row of an open recordset, as RecordsetSetFieldValue does. now: the
    // stamp of this moment, read from the clock at its first use when empty (the stamp column's value,
    // and the stamp of a changed value), so calls that belong to one moment share one reading.
    int SetPlaceValue(SqlRecordset& recordset, const juxColumnPlace& place, std::u16string_view column,
                      const juxString& value, juxString& now);
    // The value a set replaces, and the value a field read gives, their room kept from call to call.
    std::u16string m_previousValue;
    std::u16string m_fieldUnits;
    // Rows start .. row count - 1 move one place towards the start; row start - 1 takes the last
    // place (its caller writes that row next).
    int ShiftRowsDown(SqlRecordset& recordset, int64_t start);
    // Marks the visible row n deleted (written "N"); false when it cannot be read or written.
    bool MarkRowDeleted(SqlRecordset& recordset, int64_t n, SqlRow& row);
    // Sets or clears the selected flag of row n; 1 changed, 0 already so or not written.
    int SelectOneRow(SqlRecordset& recordset, int64_t n, int select, SqlRow& row, bool& failed);
    // The write-back's statements for one row; false when the statement failed.
    bool WriteBackDelete(SqlRecordset& recordset, int64_t n, SqlRow& row, int keyOffset, int keyWidth);
    bool WriteBackUpdate(SqlRecordset& recordset, int64_t n, SqlRow& row, int keyOffset, int keyWidth);
    // A new row of the write-back with its new key and the values of its INSERT.
    struct PendingInsert {
        int64_t n = 0;
        SqlRow row;
        juxString key;
    };
    // The columns of a new row's INSERT: the key and every column that holds characters.
    static std::vector<juxString> InsertColumnNames(const juxRecordsetInfo& recordset);
    // The INSERT's values of a new row with that key, in InsertColumnNames' order.
    static std::vector<juxString> InsertValues(const SqlRecordset& recordset, const SqlRow& row,
                                               const juxString& key);
    // The literals of those values appended to out, separated by commas.
    void AppendInsertLiterals(std::u16string& out, const SqlRecordset& recordset, const SqlRow& row,
                              const juxString& key);
    // A new row with its new key.
    PendingInsert PrepareInsert(int64_t n, const SqlRow& row);
    // The INSERT of one row as literal text.
    juxString InsertText(const juxRecordsetInfo& recordset, const std::vector<juxString>& names,
                         const std::vector<juxString>& values);
    // The rows in one multi-row INSERT; when that is refused (or there is one row), each in its own,
    // so a refused row stays pending and the others are stored. False when a row was refused.
    bool WriteBackInserts(SqlRecordset& recordset, std::vector<PendingInsert>& rows,
                          const std::vector<juxString>& names, int keyOffset, int keyWidth);
    // One new row through the prepared INSERT with bound values; the observer sees its literal text,
    // and a refusal is kept and logged as ExecuteSQL's. False when the row was refused.
    bool WriteBackBoundInsert(SqlRecordset& recordset, int64_t n, SqlRow& row,
                              const std::vector<juxString>& names, int keyOffset, int keyWidth);
    // A stored new row: its key, and written, neither new nor changed.
    static void MarkInserted(SqlRow& row, const juxString& key, int keyOffset, int keyWidth);
    void InsertStored(SqlRecordset& recordset, PendingInsert& pending, int keyOffset, int keyWidth);
    // The values of the bound INSERT of the write-back, their room kept from row to row.
    std::vector<std::string> m_boundValues;
    bool RunWriteBackStatement(juxRecordsetInfo& recordset, const juxString& sql);

    // Makes sure the company location table and its company columns exist; results are not reported.
    void EnsureLocationTable();
    // Runs one schema statement outside any explicit transaction.
    int RunSchemaStatement(const juxString& sql);
    // MariaDB's side of the schema operations (juxDbSQLMariaDbSchema.cpp): the ALTER that adds a column,
    // with the fallback for a row grown too large (SqlDialect::narrowsTablesForWideRows); the log line
    // for a database whose default character set is not the one the tables expect.
    int AddMariaDbColumn(const juxString& table, const juxString& column, const juxString& statement);
    void CheckCharacterSet();
    int CreateSqlServerDatabase(const juxString& name);

    // The server's error number for the last statement ExecuteSQL sent; 0 when it was taken (or the
    // server gives no numbers).
    unsigned m_lastErrorNumber = 0;
    // A locked transaction (RunLocked, RunUnitOfWork) runs; how deep its joined calls go.
    bool m_locked = false;
    int m_lockedDepth = 0;
    // Inside ReadWithoutRowLocks: SELECTs take no row locks even inside RunLocked.
    bool m_unlockedReads = false;
    // A rollback was asked for inside it, or a joined work answered 0.
    bool m_lockedRollback = false;
    // The first failure of its statements that ends it for a retry (a deadlock, a lock waited for in
    // vain), with the server's text.
    SqlDialect::LockFailure m_lockedFailure = SqlDialect::LockFailure::None;
    juxString m_lockedFailureText;
    // Notes a failure that ends the locked transaction for a retry.
    void NoteLockedFailure(unsigned errorNumber);
    // The locked transaction is lost (NoteLockedFailure): statements are refused at once.
    bool LockedTransactionLost() const {
        return m_locked && m_lockedFailure != SqlDialect::LockFailure::None;
    }
    // RunLocked and RunUnitOfWork; unitName is null for RunLocked.
    int RunLockedTransaction(const char16_t* operation, const juxString* unitName,
                             const std::function<int()>& work);
    int JoinLockedTransaction(bool unit, const std::function<int()>& work);
    // The answer 0 of a locked transaction not stored: the reason (when there is one) as the last
    // error text, and the unit's name in the log.
    int LockedNotStored(const char16_t* operation, const juxString* unitName, const juxString& reason);

    // What the connection's current server transaction holds outside a locked one ("MARIADB", where
    // automatic commit is off): a read was made (its snapshot is kept), a statement wrote, the caller
    // began a transaction. All three end when the transaction does.
    bool m_readSinceEnd = false;
    bool m_writtenSinceEnd = false;
    bool m_callerTransaction = false;
    void TransactionEnded();
    // Before a read (or a transaction the caller begins, BeginTransaction) outside any transaction with
    // nothing pending, ends the transaction the last reads opened, so what follows sees what other
    // connections committed since.
    void EndIdleReadSnapshot();
};
