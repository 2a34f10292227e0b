// The way the SQL object's statements get to one back-end: connect, run statements, one query at a
// time read row by row as text, the transaction, the catalogue lists and the escaping of literals.
// juxDbSQL reaches every served dialect through one: MariaDbSqlTransport, SqliteSqlTransport, and for
// the server types reached through a driver layer ("SQLSERVER", "DB2" and any other word) the one it
// is given (SetTransport) or, without one, OdbcSqlTransport.
//
// Failures answer false and leave the server's message in GetError (and its number, where the server
// gives one, in GetErrorNumber).
#pragma once

#include "core/juxString.h"
#include "db/juxFilterColumn.h"

#include <string>
#include <string_view>
#include <vector>

class SqlTransport {
  public:
    SqlTransport() = default;
    SqlTransport(const SqlTransport&) = delete;
    SqlTransport& operator=(const SqlTransport&) = delete;
    virtual ~SqlTransport() = default;

    // Where the server and its login are given apart from the connection text.
    struct Login {
        juxString server;
        // 0: the client library's default.
        unsigned port = 0;
        juxString user;
        juxString password;
    };

    virtual bool Connect(const juxString& connection) = 0;
    // Connects with the login given apart; a transport whose connection text holds everything reads
    // that text alone.
    virtual bool ConnectWithLogin(const juxString& connection, const Login&) { return Connect(connection); }
    // Closed afterwards in every case; false when the driver reported a fault on the way.
    virtual bool Disconnect() = 0;
    // One statement that gives no rows.
    virtual bool Execute(const juxString& sql) = 0;
    // One statement that gives no rows, run again and again with other values bound to its "?" marks
    // as texts: PrepareBound, ExecuteBound per set of values, EndBound. A transport without prepared
    // statements answers false from PrepareBound (with no error): its caller sends literal texts.
    virtual bool PrepareBound(const juxString& sql) {
        (void)sql;
        return false;
    }
    virtual bool ExecuteBound(const std::vector<std::string>& values) {
        (void)values;
        return false;
    }
    virtual void EndBound() {}
    virtual bool BeginTransaction() = 0;
    virtual bool CommitTransaction() = 0;
    virtual bool RollbackTransaction() = 0;

    // Runs a query and gives its column names; the rows follow through FetchNext and GetField.
    virtual bool OpenQuery(const juxString& sql, std::vector<juxString>& columnNames) = 0;
    // True while the query gives another row; that row becomes current.
    virtual bool FetchNext() = 0;
    // After FetchNext answered false: true when the rows did not end but reading them failed (GetError
    // and GetErrorNumber say why), so the rows given are not all the query's. False by default: a
    // transport that reads every row at OpenQuery fails there instead.
    virtual bool FetchFailed() const { return false; }
    // The text of a column of the current row; "" for NULL.
    virtual juxString GetField(int index) = 0;
    // The same text as UTF-16 units, valid until the next call on this transport (for copying a row's
    // fields into a row image without a string per field); by default GetField's text, kept here.
    virtual std::u16string_view GetFieldUnits(int index) {
        m_fieldUnits = GetField(index);
        return m_fieldUnits.View();
    }
    // The same text when every character of it is ASCII: its bytes, each one character (valid until
    // the next call on this transport). False for any other text (or where the transport cannot
    // tell), bytes then being of no use: GetFieldUnits gives the text.
    virtual bool GetFieldAscii(int index, std::string_view& bytes) {
        (void)index;
        (void)bytes;
        return false;
    }
    virtual void CloseQuery() = 0;

    // The base tables of the connected database, views and system tables left out.
    virtual bool ListTables(std::vector<juxString>& tables) = 0;
    // The columns of a table in order, each with its name and width in characters (0 when the column
    // is no character column).
    virtual bool ListColumns(const juxString& table, std::vector<juxColumnRecord>& columns) = 0;

    // The inside of a string literal holding value, as this connection reads it: by default single
    // quotes doubled; a client library that escapes for the connection's character set does so.
    virtual juxString EscapeLiteral(const juxString& value) const {
        juxString escaped(value);
        return escaped.Replace(u"'", u"''");
    }

    virtual juxString GetError() const = 0;
    // The server's number for the last failure; 0 after a success or where the server gives none.
    virtual unsigned GetErrorNumber() const { return 0; }

  private:
    juxString m_fieldUnits;
};
