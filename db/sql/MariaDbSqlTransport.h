// The transport of "MARIADB": one connection of the MariaDB client library (MariaDbConnection), with
// automatic commit off from the connect on, so a transaction is always open: BeginTransaction sends
// nothing, CommitTransaction and RollbackTransaction end whatever ran since the last end. The
// connection text is the database on the server; the server, port and login come apart
// (ConnectWithLogin).
//
// A query's result is stored whole on the client side, so the connection is free for the next
// statement at once; a statement run by Execute that gives rows has them dropped unread. The
// catalogue is read by SHOW TABLES and SHOW COLUMNS; a character column's width is the number of its
// varchar or char type, any other column's 0. Literals are escaped by the client library for the
// connection's character set (without a connection, as the server's default mode reads them).
#pragma once

#include "db/sql/MariaDbConnection.h"
#include "db/sql/MariaDbResult.h"
#include "db/sql/SqlTransport.h"

class MariaDbSqlTransport : public SqlTransport {
  public:
    // The database connection alone: the local server's default socket, no login.
    bool Connect(const juxString& connection) override;
    // Connects over TCP to the login's server (an empty server: the local default socket) and
    // switches automatic commit off; a connection that cannot switch it off is closed again.
    bool ConnectWithLogin(const juxString& connection, const Login& login) override;
    // Always true.
    bool Disconnect() override;
    bool Execute(const juxString& sql) override;
    // Always true: nothing is sent, a transaction is always open.
    bool BeginTransaction() override;
    bool CommitTransaction() override;
    bool RollbackTransaction() override;
    // False with "The statement gives no rows." for a statement without a result set.
    bool OpenQuery(const juxString& sql, std::vector<juxString>& columnNames) override;
    bool FetchNext() override;
    // "" also before the first fetch and after the last.
    juxString GetField(int index) override;
    // A plain ASCII field is widened here; any other is GetField's text.
    std::u16string_view GetFieldUnits(int index) override;
    bool GetFieldAscii(int index, std::string_view& bytes) override;
    void CloseQuery() override;
    bool ListTables(std::vector<juxString>& tables) override;
    // A result without its Field and Type columns gives no columns.
    bool ListColumns(const juxString& table, std::vector<juxColumnRecord>& columns) override;
    juxString EscapeLiteral(const juxString& value) const override;
    juxString GetError() const override;
    unsigned GetErrorNumber() const override { return m_connection.GetErrorNumber(); }

  private:
    // Sends sql and stores its whole result; false (keeping the reason) when either fails or the
    // statement gives no rows.
    bool Store(const juxString& sql, MariaDbResult& result);

    MariaDbConnection m_connection;
    // The open query's result, its current row inside.
    MariaDbResult m_result;
    // The text of the last GetFieldUnits.
    std::u16string m_units;
    // The database on the server, for the catalogue lists.
    juxString m_database;
    // A failure the client library keeps no text for; empty after any other call.
    juxString m_error;
};
