// The state one ODBC connection shares with the recordsets opened on it: the environment and
// connection handles and the statements that are still open.
//
// Internal to platform/odbc. OdbcConnection and every OdbcRecordset hold it by shared pointer, so
// the handles live as long as anything uses them. Disconnecting frees every open statement first:
// the driver manager frees them itself on disconnect, and a recordset must then find its statement
// gone rather than free it a second time.
#pragma once

#include "platform/odbc/OdbcHandle.h"
#include "platform/odbc/OdbcTypes.h"

#include <memory>
#include <string_view>
#include <vector>

class OdbcSession {
  public:
    OdbcSession() = default;
    ~OdbcSession();
    OdbcSession(const OdbcSession&) = delete;
    OdbcSession& operator=(const OdbcSession&) = delete;

    // Throws OdbcError when the driver manager or the driver refuses; the session stays closed.
    void Connect(std::u16string_view connectionString, const OdbcTimeouts& timeouts);
    bool IsConnected() const { return m_connected; }

    // A new statement with the command time-out applied, tracked until it is freed. Throws when not
    // connected or when the driver refuses.
    std::shared_ptr<OdbcHandle> NewStatement();

    // Rolls back a pending transaction, frees every statement, disconnects and frees the handles.
    // Everything is released even when the driver reports a fault; the fault is thrown afterwards.
    void Disconnect();
    void DisconnectQuietly() noexcept;

    const OdbcHandle& GetConnection() const { return m_connection; }
    bool IsInTransaction() const { return m_inTransaction; }
    void SetInTransaction(bool inTransaction) { m_inTransaction = inTransaction; }

  private:
    OdbcHandle m_environment;
    OdbcHandle m_connection;
    std::vector<std::weak_ptr<OdbcHandle>> m_statements;
    OdbcTimeouts m_timeouts;
    bool m_connected = false;
    bool m_inTransaction = false;
};
