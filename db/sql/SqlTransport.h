// The way statements of the server types reached through a driver layer ("SQLSERVER", "DB2" and any
// other word) get to their server: connect with the complete connection text, run statements, one
// query at a time read row by row as text, one level of transaction, and the catalogue lists.
// juxDbSQL sends those dialects' statements through the transport it is given (SetTransport), or,
// without one, through the ODBC transport it makes at connect (OdbcSqlTransport).
//
// Failures answer false and leave the server's message in GetError.
#pragma once

#include "core/juxString.h"
#include "db/juxFilterColumn.h"

#include <vector>

class SqlTransport {
  public:
    SqlTransport() = default;
    SqlTransport(const SqlTransport&) = delete;
    SqlTransport& operator=(const SqlTransport&) = delete;
    virtual ~SqlTransport() = default;

    virtual bool Connect(const juxString& connection) = 0;
    // Closed afterwards in every case; false when the driver reported a fault on the way.
    virtual bool Disconnect() = 0;
    // One statement that gives no rows.
    virtual bool Execute(const juxString& sql) = 0;
    virtual bool BeginTransaction() = 0;
    virtual bool CommitTransaction() = 0;
    virtual bool RollbackTransaction() = 0;

    // Runs a query and gives its column names; the rows follow through FetchNext and GetField.
    virtual bool OpenQuery(const juxString& sql, std::vector<juxString>& columnNames) = 0;
    // True while the query gives another row; that row becomes current.
    virtual bool FetchNext() = 0;
    // The text of a column of the current row; "" for NULL.
    virtual juxString GetField(int index) = 0;
    virtual void CloseQuery() = 0;

    // The base tables of the connected database, views and system tables left out.
    virtual bool ListTables(std::vector<juxString>& tables) = 0;
    // The columns of a table in order, each with its name and width in characters (0 when the column
    // is no character column).
    virtual bool ListColumns(const juxString& table, std::vector<juxColumnRecord>& columns) = 0;

    virtual juxString GetError() const = 0;
};
