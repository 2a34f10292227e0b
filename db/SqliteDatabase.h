// A thin, text-only face on one SQLite connection: open and close a file, run statements and
// transactions, make tables of the record-file side index, and list tables and columns.
//
// Every failure answers false and keeps SQLite's message as the last error text, which a later success
// does not clear. The connection serves one thread. A second program on the same file waits for a
// few seconds (busy timeout) before a statement fails.
#pragma once

#include "core/juxString.h"
#include "db/SqliteCursor.h"

#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

struct SqliteColumnInfo {
    juxString name;
    int size = 0;   // the number in the declared type, see ParseColumnSize
    juxString type; // the declared type as SQLite reports it
    juxString spare;
    bool nullable = false;
    bool primaryKey = false;
    bool spareFlag = false;
};

class SqliteDatabase {
  public:
    SqliteDatabase() = default;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;
    virtual ~SqliteDatabase();

    // False at once for an empty path; creates the file when missing. A failed open keeps no text.
    bool Open(const juxString& path);
    bool Close();
    bool IsOpen() const { return m_open; }
    const juxString& GetPath() const { return m_path; }
    // The last error when open, else "Database not open".
    juxString GetLastErrorText() const;
    // SQLite's primary result code of the connection's most recent failed call (SQLITE_BUSY,
    // SQLITE_LOCKED ...); meaningful only right after a failure. 0 when not open.
    int GetLastErrorCode() const;

    bool Execute(const juxString& sql);
    // One statement run again and again with other values bound to its "?" marks, as texts: Prepare,
    // then RunPrepared per set of values, then FinishPrepared (Close finishes it too). A refused
    // Prepare keeps SQLite's message unlogged; a failure of RunPrepared keeps and logs it as Execute
    // does, and the statement stays prepared.
    bool Prepare(const juxString& sql);
    bool RunPrepared(const std::vector<std::string>& values);
    void FinishPrepared();
    bool BeginTransaction();
    bool CommitTransaction();
    bool RollbackTransaction();

    // A table of the two key columns pk and lastupdated; data columns come from AddColumn.
    bool CreateTable(const juxString& table);
    // Type "varchar" or "char" (any case) and a size other than 0.
    bool AddColumn(const juxString& table, const juxString& column, const juxString& type, int size);
    // One row of the given (column, value) pairs plus a fresh pk and lastupdated.
    bool InsertRow(const juxString& table, const std::vector<std::pair<juxString, juxString>>& values);

    // The tables, and a table's columns (none for a name that is no plain identifier). Read*: false,
    // with nothing listed and SQLite's reason as the last error text, when SQLite stopped before the
    // end of the list (a file another connection kept locked past the busy timeout, among others); a
    // list cut short is never given. Get*: the same list, empty on such a failure.
    bool ReadTables(std::vector<juxString>& tables);
    bool ReadColumns(const juxString& table, std::vector<SqliteColumnInfo>& columns);
    std::vector<juxString> GetTables();
    std::vector<SqliteColumnInfo> GetColumns(const juxString& table);
    SqliteCursor CreateCursor();

  private:
    bool RunLogged(const juxString& sql, const char16_t* operation);
    bool RunInTransaction(const juxString& sql, const char16_t* operation);
    bool Run(const juxString& sql);
    // Whether the cursor's list stopped before its end; its reason is then kept as the last error.
    bool ListCutShort(const SqliteCursor& cursor);

    // Keeps SQLite's message of the connection as the last error and logs it as Execute does.
    void KeepFailure(const char16_t* operation);

    sqlite3* m_connection = nullptr;
    sqlite3_stmt* m_prepared = nullptr;
    juxString m_path;
    juxString m_lastError;
    bool m_open = false;
};

// The number written in a declared type: the digits between the first "(" and the next ")"
// ("varchar(100)" 100, "numeric(10,2)" 102); 0 without "(".
int ParseColumnSize(const juxString& type);

// True for a plain SQL identifier: a letter or "_", then letters, digits and "_", at most 64 long.
// Names that reach SQL text unquoted must pass it.
bool IsPlainIdentifier(const juxString& name);

// The local time as 17 digits, YYYYMMDDHHMMSS and milliseconds.
juxString MakeRowKey();
// MakeRowKey followed by a machine tag of at most 10 characters: the computer name, else the user
// name, else a number 0 to 99.
juxString MakePkValue();

// The text as an SQL string literal: between single quotes, each single quote doubled.
juxString QuoteSqlLiteral(const juxString& value);
