// The one interface through which every screen, report and tool reads and writes data. Implementations
// are the local record-file database ("JUXDB"), the SQL database ("MARIADB", "SQLITE", "SQLSERVER",
// "DB2", "FIREBIRD", "POSTGRES") and the recordset cache ("CACHEDB"); callers never learn which one they
// hold except through IsSqlDatabase. Everything is text: values go in and come out as juxString.
//
// Work on rows happens in recordsets named by 32-bit ids. A caller uses one in this order:
//   CreateRecordset -> RecordsetAddFilterColumn ... (every filter must hold), optionally
//   RecordsetAddAggregate / RecordsetAddGroupBy / RecordsetSetMaxRows -> RecordsetOpen(table) ->
//   RecordsetMoveFirst / RecordsetMoveNext with RecordsetGetFieldValue per column; RecordsetAddRow,
//   RecordsetSetFieldValue, RecordsetDeleteCurrentRow -> RecordsetUpdate once (every pending addition,
//   change and deletion reaches the table together) -> RecordsetClose, also after a failure.
// Filters are frozen at the open; closing without RecordsetUpdate discards pending changes.
//
// Results are 1 for success and 0 for failure unless an operation says otherwise; a failure leaves its
// reason in the last error text as "Operation: reason" (see the Reason* texts below). "tag" arguments are
// caller tags, always passed as -1. Rows are counted from 0 in the recordset's order. A bad id, an unknown
// table or an unknown column never changes stored data. One thread uses an object; objects do not lock.
#pragma once

#include "core/juxDictionary.h"
#include "core/juxString.h"
#include "db/LocationRecord.h"
#include "db/TableStructure.h"

#include <cstdint>
#include <functional>
#include <vector>

class juxDatabase {
  public:
    // Database type words, set by each implementation's constructor.
    static constexpr const char16_t* TypeRecordFile = u"JUXDB";
    static constexpr const char16_t* TypeCache = u"CACHEDB";
    static constexpr const char16_t* TypeMariaDb = u"MARIADB";
    static constexpr const char16_t* TypeSqlite = u"SQLITE";
    static constexpr const char16_t* TypeSqlServer = u"SQLSERVER";
    static constexpr const char16_t* TypeDb2 = u"DB2";
    static constexpr const char16_t* TypeFirebird = u"FIREBIRD";
    static constexpr const char16_t* TypePostgres = u"POSTGRES";

    // Column types of AddColumn: numbers with digits and decimals, integer, text of a size.
    static constexpr int ColumnNumber = 1;
    static constexpr int ColumnNumberAlternate = 2;
    static constexpr int ColumnInteger = 3;
    static constexpr int ColumnText = 4;

    // The reasons that every implementation shares, after "Operation: ".
    static constexpr const char16_t* ReasonNotConnected = u"This object is not connected to any database.";
    static constexpr const char16_t* ReasonInvalidRecordset = u"Invalid recordset id";
    static constexpr const char16_t* ReasonRecordsetNotOpen = u"This recordset is not open.";
    static constexpr const char16_t* ReasonRecordsetAlreadyOpen = u"This recordset is already open.";
    static constexpr const char16_t* ReasonNoCurrentRecord = u"No current record is set.";
    static constexpr const char16_t* ReasonFileRead = u"File Read Error";
    static constexpr const char16_t* ReasonFileSeek = u"File Seek Error";
    static constexpr const char16_t* ReasonFileWrite = u"File Write Error";
    static constexpr const char16_t* ReasonMemory = u"Memory Allocation Error";
    static constexpr const char16_t* ReasonInvalidField = u"Invalid field# - Must be 0..(NumTableColumns-1).";
    static constexpr const char16_t* ReasonAlreadyAttached =
        u"This object is already attached to an open database";
    static constexpr const char16_t* ReasonFiltersAfterOpen =
        u"Filters are useless when a recordset is already open. Add your filters after calling "
        u"CreateRecordset, "
        u"but before calling RecordsetOpen.";
    // Given without an operation's name, by row-number operations on an empty recordset.
    static constexpr const char16_t* TextZeroRecords = u"This recordset contains zero records.";

    // The process-wide recordset counter starts here; the first id of a run is one more.
    static constexpr uint64_t FirstRecordsetCounter = 2301123;
    // The range of MakeUniqueId's per-object counter.
    static constexpr int32_t UniqueCounterFirst = 10000;
    static constexpr int32_t UniqueCounterLast = 30000;

    // Closed, not connected; type empty; grouping and indexing on; the unique-id counter at a random
    // value of its range, so that two workstations started together make different row keys.
    juxDatabase();
    juxDatabase(const juxDatabase&) = delete;
    juxDatabase& operator=(const juxDatabase&) = delete;
    virtual ~juxDatabase();

    void SetDatabaseType(const juxString& type);
    // Implementations compare it without regard to case to choose a dialect.
    juxString GetDatabaseType() const;

    // The next value of the one process-wide 64-bit counter, shared by all database objects; recordset
    // ids are its low 32 bits. Ids are never reused within a run.
    static uint64_t NextRecordsetId();

    // A new row key of 22 characters: the local time as YYYYMMDDHHMMSS plus 3 digits of milliseconds,
    // then this object's counter (10000 to 30000, advanced by one per key and wrapping to 10000). Fills
    // out and returns its characters (valid while out lives unchanged).
    const char16_t* MakeUniqueId(juxString& out);

    // Builds "operation: reason".
    static juxString ErrorText(const char16_t* operation, const juxString& reason);
    // "column " + column + " does not exist, please rebuild the database to get rid of this error."
    static juxString MissingColumnReason(const juxString& column);

    // ---- Export to a new database (juxDatabaseExportTo.cpp) -----------------------------------------
    // Each makes a new destination database of its kind through the application's database factory,
    // refuses one that exists already, creates and opens it, copies this database into it through the
    // application's database copier (which tells the user the outcome) and closes it again. This object
    // is the source and must be open. Every step is told in a message box on the main frame; the answer
    // is 1 when the copy ran and succeeded, else 0 (also while the factory or the copier is missing,
    // which is logged).
    static constexpr const char16_t* ExportNotConnectedText = u"Not connected to the database.";
    static constexpr const char16_t* ExportNotConnectedTitle = u"Error!";
    static constexpr const char16_t* ExportFileExistsText =
        u"The destination database already exists. You must delete the destination database before "
        u"proceeding with this database export";
    static constexpr const char16_t* ExportDatabaseExistsText =
        u"The destination database already exists. You must drop the destination database before "
        u"proceeding with this database export";
    static constexpr const char16_t* ExportExistsTitle = u"Warning";
    static constexpr const char16_t* ExportProceedText =
        u"Click OK to proceed with the attempt to export the database";
    static constexpr const char16_t* ExportProceedTitle = u"Information";
    static constexpr const char16_t* ExportOpenFailedText =
        u"Error creating and connecting to the destination database";
    static constexpr const char16_t* ExportOpenFailedTitle = u"Fatal Error";

    // fileName: the SQLite file; a relative name lies under the application folder (ExportFilePath).
    int ExportToSqliteFile(const juxString& fileName);
    int ExportToMariaDbServer(const juxString& host, int port, const juxString& databaseName,
                              const juxString& user, const juxString& password);
    // connection: the provider text of the new database ("Provider=SQLOLEDB;..." / "Provider=IBMDADB2;...").
    int ExportToSqlServer(const juxString& connection, const juxString& databaseName);
    int ExportToDb2Server(const juxString& connection, const juxString& databaseName);

    // The absolute path of an SQLite export file: an absolute name as it is, a relative one under the
    // application folder.
    static juxString ExportFilePath(const juxString& fileName);
    // A database name that may stand unquoted in a server's statements: 1 to 64 ASCII letters, digits
    // and "_".
    static bool IsPlainDatabaseName(const juxString& name);

    // ---- Database level ----------------------------------------------------------------------------
    // 1 for the SQL implementation, 0 for the record-file database and the cache.
    virtual int IsSqlDatabase() = 0;
    // 1 while a database is open (the cache always answers 1).
    virtual int IsConnected() = 0;
    // 1 when a recordset given aggregates comes back grouped, one row per group; 0 when the rows come
    // one by one with all their columns (the SQL setting GroupingEnabled "N"; the cache never groups).
    virtual int IsGroupingEnabled() { return m_groupingEnabled; }
    // Keeps text as the last error text. The record-file database also logs it; the SQL implementation
    // does nothing here (it writes its texts directly); the cache keeps nothing.
    virtual void SetLastErrorText(const juxString& text);
    virtual int SetLocationInfo(const LocationRecord& record) = 0;
    virtual int GetLocationInfo(LocationRecord& record) = 0;
    // Keeps the value and returns it; nothing reads it.
    virtual int SetOptionFlag(int value);
    virtual void GetLastErrorText(juxString& out);
    // Opens the database named by connection (the record-file database: the path of its data file; the
    // rest is ignored there). An object already connected refuses (ReasonAlreadyAttached).
    virtual int OpenDatabase(const juxString& connection, const juxString& server, int port,
                             const juxString& user, const juxString& password) = 0;
    // Creates a new, empty database with the company location table; the object stays closed.
    virtual int CreateDatabase(const juxString& connection, const juxString& databaseName,
                               const juxString& server, int port, const juxString& user,
                               const juxString& password) = 0;
    // Closes the database and discards every recordset with its local files.
    virtual int CloseDatabase() = 0;
    // Creates a table with the standard columns; for an existing table adds the standard columns that
    // are missing.
    virtual int CreateTable(const juxString& table) = 0;
    // Adds a column of a type (ColumnNumber ... ColumnText); an existing column is kept and reported as a
    // failure. The reserved arguments (callers pass 100 or 80, then 0, 0 and an empty text) and the flag
    // are read by no implementation.
    virtual int AddColumn(const juxString& table, const juxString& column, int type, int reserved1, int size,
                          int digits, int decimals, int flag, int reserved2, int reserved3,
                          const juxString& reserved4) = 0;
    virtual int CreateIndex(const juxString& table, const juxString& column, int unique) = 0;
    virtual int BeginTransaction(int ignored) = 0;
    virtual int CommitTransaction(int ignored) = 0;
    virtual int RollbackTransaction(int ignored) = 0;
    // Runs work (answering 1 or 0) as one unit: everything it writes is stored, or, when it answers 0
    // or a write fails, none of it. A unit started inside a running unit joins it: only the outermost
    // ends it, and a joined unit whose work answers 0 makes the whole unit fail. Back-ends that can lose a unit to another connection (a deadlock, a lock wait, a busy
    // file) roll back and run work again from the start a bounded number of times, so work must not
    // show a window or talk to a card gateway. name names the document in the log when the unit
    // finally fails. This default runs BeginTransaction, work, then CommitTransaction or
    // RollbackTransaction.
    virtual int RunUnitOfWork(const juxString& name, const std::function<int()>& work);
    virtual int RebuildDatabase() = 0;
    virtual int BackupDatabase(const juxString& drive) = 0;
    virtual int RestoreDatabase(const juxString& source) = 0;

    // ---- Recordset definition ----------------------------------------------------------------------
    // An empty, closed recordset with the next recordset id, given back in id.
    virtual int CreateRecordset(uint32_t& id) = 0;
    // Limits the rows of the next open; -1 (the initial value) and 0 mean no limit.
    virtual int RecordsetSetMaxRows(uint32_t id, int64_t rows) = 0;
    // Adds a filter before the open. op is one of "=", "<>", ">", ">=", "<", "<=", "contains",
    // "startsWith", "endsWith", "%" (prefix). numeric marks a value that is a plain number or the name of
    // another column of the table. A filter equal in column, operator and value (ignoring case) to one
    // already added is not added again and answers 1. The other two integers are not read.
    virtual int RecordsetAddFilterColumn(uint32_t id, const juxString& column, const juxString& op,
                                         const juxString& value, int unused1, int numeric, int unused2) = 0;
    virtual int RecordsetClearFilters(uint32_t id) = 0;
    // function is "SUM", "AVG" or "COUNT"; the value is read back under the column's own name.
    virtual int RecordsetAddAggregate(uint32_t id, const juxString& function, const juxString& column) = 0;
    virtual int RecordsetAddGroupBy(uint32_t id, const juxString& column) = 0;
    // Runs the query on the table and fills the recordset; 0 for an unknown table or an open recordset.
    virtual int RecordsetOpen(uint32_t id, const juxString& table) = 0;
    // Frees the recordset and its local files; the id is unknown afterwards.
    virtual int RecordsetClose(uint32_t id) = 0;
    virtual int RecordsetIsModified(uint32_t id) = 0;

    // ---- Caller tags of rows (kept with the local copy of a row, never written to the table) --------
    virtual int RecordsetSetRowCustomID(uint32_t id, int64_t row, const juxString& text) = 0;
    virtual int RecordsetGetRowCustomID(uint32_t id, int64_t row, juxString& out) = 0;
    virtual int RecordsetSetRowCustomChangedFlags(uint32_t id, int64_t row, int first, int second) = 0;
    virtual int RecordsetSetRowCustomDeletedFlags(uint32_t id, int64_t row, int flag) = 0;
    virtual int RecordsetGetRowCustomChangedFlags(uint32_t id, int64_t row, int& first, int& second) = 0;
    virtual int RecordsetGetRowCustomDeletedFlags(uint32_t id, int64_t row, int& flag) = 0;

    // ---- Rows and values ---------------------------------------------------------------------------
    // Appends an empty row to the open recordset and makes it current.
    virtual int RecordsetAddRow(uint32_t id, int tag) = 0;
    // Writes every added, changed and deleted row back to the table in one pass.
    virtual int RecordsetUpdate(uint32_t id, int tag) = 0;
    virtual int RecordsetDeleteCurrentRow(uint32_t id, int tag) = 0;
    virtual int RecordsetDeleteAll(uint32_t id, int tag) = 0;
    // Keeps the first rows and marks the rest deleted.
    virtual int RecordsetTrimToSize(uint32_t id, int64_t rows) = 0;
    // 0 for an unknown column or when no row is current.
    virtual int RecordsetSetFieldValue(uint32_t id, const juxString& column, const juxString& value,
                                       int tag) = 0;
    // Holds its place in the interface; every implementation answers 0.
    virtual int Reserved41(int32_t first, int32_t second, int32_t third);
    virtual int RecordsetGetFieldValue(uint32_t id, const juxString& column, juxString& out) = 0;
    // Every (column, value) pair of the current row.
    virtual int RecordsetGetFieldAll(uint32_t id, juxDictionary& out) = 0;

    // ---- Navigation and counts ---------------------------------------------------------------------
    virtual int RecordsetMoveFirst(uint32_t id) = 0;
    virtual int RecordsetMoveNext(uint32_t id) = 0;
    virtual int RecordsetMovePrev(uint32_t id) = 0;
    // 0 when empty or when the last row is current already.
    virtual int RecordsetMoveLast(uint32_t id) = 0;
    virtual int RecordsetCanBookmark(uint32_t id) = 0;
    virtual int RecordsetGetBookmark(uint32_t id, int64_t& bookmark) = 0;
    virtual int RecordsetSetBookmark(uint32_t id, int64_t bookmark) = 0;
    virtual int RecordsetFindRow(uint32_t id, const juxString& column, const juxString& value) = 0;
    virtual int RecordsetGetRowCount(uint32_t id, int64_t& count) = 0;

    // ---- Selection and in-memory filtering ---------------------------------------------------------
    virtual int RecordsetGetSelectedRowCount(uint32_t id, int64_t& count) = 0;
    virtual int RecordsetGetFilteredCount(uint32_t id, int64_t& count) = 0;
    virtual int RecordsetSelectAllRows(uint32_t id, int select) = 0;
    // first must not exceed last.
    virtual int RecordsetSelectRowsRange(uint32_t id, int64_t first, int64_t last, int select) = 0;
    virtual int RecordsetSelectRow(uint32_t id, int64_t row, int select) = 0;
    virtual int RecordsetIsRowSelected(uint32_t id, int64_t row) = 0;
    virtual int RecordsetMoveToFirstSelectedRow(uint32_t id) = 0;
    virtual int RecordsetMoveToNextSelectedRow(uint32_t id) = 0;
    virtual int RecordsetMoveToPrevSelectedRow(uint32_t id) = 0;
    virtual int RecordsetMoveToLastSelectedRow(uint32_t id) = 0;
    virtual int RecordsetFilterByColumn(uint32_t id, const juxString& column, const juxString& value) = 0;

    // ---- Order and structure -----------------------------------------------------------------------
    // Callers pass ascending 1 and numeric 0 (ascending, by text).
    virtual int RecordsetSort(uint32_t id, const juxString& column, int ascending, int numeric) = 0;
    virtual int RecordsetGetLastErrorText(uint32_t id, juxString& out) = 0;
    virtual int RecordsetGetFieldCount(uint32_t id, int& count) = 0;
    // index 0 to count - 1, else ReasonInvalidField.
    virtual int RecordsetGetFieldName(uint32_t id, int index, juxString& name) = 0;
    virtual int RecordsetGetFieldInfo(uint32_t id, int index, juxString& name, juxString& type,
                                      int& size) = 0;
    virtual int RecordsetGetFieldSize(uint32_t id, int index, int& size) = 0;
    // 1 when the recordset exists and is open.
    virtual int RecordsetIsConnected(uint32_t id) = 0;

    // ---- Row locks ---------------------------------------------------------------------------------
    virtual int RecordsetIsCurrentRowLocked(uint32_t id) = 0;
    virtual int RecordsetLockCurrentRecord(uint32_t id) = 0;
    virtual int RecordsetUnlockCurrentRecord(uint32_t id) = 0;
    virtual int RecordsetLockAll(uint32_t id) = 0;
    virtual int RecordsetUnlockAll(uint32_t id) = 0;

    // ---- Catalogue ---------------------------------------------------------------------------------
    // The names of all tables; the list is emptied first.
    virtual int getTablesList(std::vector<juxString>& tables) = 0;
    virtual int getTableColumnsList(const juxString& table, std::vector<juxString>& columns) = 0;
    // 0 for an unknown table.
    virtual int GetTableInfo(TableStructure& structure, const juxString& table) = 0;
    // Size of the named column (matched ignoring case) and its offset in characters from the start of a
    // row, the sum of the sizes of the columns before it. 0, with size and offset unchanged, when the
    // structure has no such column (or its sizes do not add up to an offset that fits).
    virtual int GetColumnOffset(const TableStructure& structure, const juxString& column, int& size,
                                int& offset);

  protected:
    // Keeps "operation: reason" through SetLastErrorText and answers 0, for "return Fail(...)".
    int Fail(const char16_t* operation, const juxString& reason);

    int32_t m_objectCounter;
    juxString m_databaseType;
    // Set to 1 by the SQL implementation when it connects, to 0 by the others when they open.
    int32_t m_attachedToSql = 0;
    LocationRecord m_locationRecord;
    // From the settings key GroupingEnabled (SQL implementation).
    int32_t m_groupingEnabled = 1;
    // From the settings key IndexingEnabled (record-file implementation).
    int32_t m_indexingEnabled = 1;
    juxString m_lastErrorText;
    int32_t m_optionFlag = 0;
    // How many units of work (RunUnitOfWork) are running on this object; only the outermost ends one.
    int32_t m_unitDepth = 0;
    // A joined unit answered 0: the outermost rolls back.
    bool m_unitFailed = false;

  private:
    // The arguments of the destination's CreateDatabase and OpenDatabase in an export.
    struct ExportTarget {
        juxString type;
        juxString connection;
        juxString databaseName;
        juxString server;
        int port = -1;
        juxString user;
        juxString password;
        // The existence test: the file opens for reading and writing (else: the destination opens).
        bool isFile = false;
    };
    // The servers reached through a connection text (SQL Server, DB2).
    int ExportToServerText(const char16_t* type, const juxString& connection, const juxString& databaseName);
    int ExportToNewDatabase(const ExportTarget& target);
};
