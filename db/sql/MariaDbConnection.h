// One connection of the MariaDB client library: connect, statements, stored results, commit and
// rollback, and the connection's own literal escaping. It owns the library's handle and closes it when
// it goes. Texts cross as UTF-8 (std::string) towards the server and as juxString for messages.
//
// Every connection talks utf8mb4, so any Unicode text reaches the server unchanged. Multiple statements
// in one text are refused by the server (no multi-statement flag). Failures answer false and keep the
// client library's message and error number until the next call that talks to the server.
#pragma once

#include "core/juxString.h"
#include "db/sql/MariaDbResult.h"

#include <string>

struct st_mysql;

class MariaDbConnection {
  public:
    // Waits this long for the server to answer a connect.
    static constexpr unsigned ConnectTimeoutSeconds = 10;

    MariaDbConnection() = default;
    MariaDbConnection(const MariaDbConnection&) = delete;
    MariaDbConnection& operator=(const MariaDbConnection&) = delete;
    MariaDbConnection(MariaDbConnection&& other) noexcept;
    MariaDbConnection& operator=(MariaDbConnection&& other) noexcept;
    virtual ~MariaDbConnection();

    // Closes an open connection, then connects over TCP to host:port (port 0: the library's default;
    // an empty host: the local server's default socket). An empty database selects none.
    bool Connect(const std::string& host, const std::string& user, const std::string& password,
                 const std::string& database, unsigned port);
    void Close();
    bool IsOpen() const { return m_handle != nullptr; }

    bool SetAutocommit(bool on);
    bool Commit();
    bool Rollback();
    // Sends one statement.
    bool Query(const std::string& sql);
    // The whole result of the last statement, stored on the client side; invalid when the statement
    // gives no result set or it could not be stored (GetErrorNumber tells the two apart: 0 for none).
    MariaDbResult StoreResult();
    // The number of columns the last statement gives (0 for a statement without a result set).
    unsigned GetFieldCount() const;

    // The inside of a string literal for this connection's character set: NUL, quotes, backslash,
    // line ends and Ctrl-Z escaped. Without a connection the server's default escapes are used.
    std::string Escape(const std::string& value) const;

    const juxString& GetError() const { return m_error; }
    unsigned GetErrorNumber() const { return m_errorNumber; }

  private:
    bool Check(bool ok);

    st_mysql* m_handle = nullptr;
    juxString m_error;
    unsigned m_errorNumber = 0;
};
