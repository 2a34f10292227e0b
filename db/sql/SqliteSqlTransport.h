// The transport of "SQLITE": the file is the database (the connection text is its path, created when
// missing), statements and transactions go to SqliteDatabase, one query at a time to its cursor.
// A field is read by its column's name, the first column of that name answering, as the SQL object
// reads SQLite rows.
#pragma once

#include "db/SqliteCursor.h"
#include "db/SqliteDatabase.h"
#include "db/sql/SqlTransport.h"

class SqliteSqlTransport : public SqlTransport {
  public:
    bool Connect(const juxString& connection) override;
    // Always true.
    bool Disconnect() override;
    bool Execute(const juxString& sql) override;
    bool PrepareBound(const juxString& sql) override;
    bool ExecuteBound(const std::vector<std::string>& values) override;
    void EndBound() override;
    bool BeginTransaction() override;
    bool CommitTransaction() override;
    bool RollbackTransaction() override;
    // False with "SQLite rejected the statement." when SQLite does not compile it.
    bool OpenQuery(const juxString& sql, std::vector<juxString>& columnNames) override;
    // False also when SQLite stops before the end of the rows (SQLITE_BUSY after the busy timeout,
    // among others): FetchFailed then answers true, with SQLite's message and code.
    bool FetchNext() override;
    bool FetchFailed() const override { return m_fetchFailed; }
    juxString GetField(int index) override;
    std::u16string_view GetFieldUnits(int index) override;
    bool GetFieldAscii(int index, std::string_view& bytes) override;
    void CloseQuery() override;
    // An unknown table gives no columns; false (with SQLite's reason) when SQLite stopped before the
    // end of the list.
    bool ListTables(std::vector<juxString>& tables) override;
    bool ListColumns(const juxString& table, std::vector<juxColumnRecord>& columns) override;
    juxString GetError() const override;
    // SQLite's primary result code of the last failure (SQLITE_BUSY 5, SQLITE_LOCKED 6 ...); 0 after a
    // success.
    unsigned GetErrorNumber() const override { return m_errorNumber; }

  private:
    // Keeps the connection's result code of a failure (0 for a success) and answers ok.
    bool Noted(bool ok);
    SqliteDatabase m_database;
    // Replaced by a fresh cursor of m_database at every successful connect.
    SqliteCursor m_cursor;
    std::vector<juxString> m_columnNames;
    // For each result column, the first column of its name (the one a read by name answers).
    std::vector<int> m_firstOfName;
    // The widened text of the last GetFieldUnits.
    std::u16string m_units;
    // The failure of an open or a query, which SQLite keeps no text for; empty after any other.
    juxString m_error;
    unsigned m_errorNumber = 0;
    bool m_fetchFailed = false;
};
