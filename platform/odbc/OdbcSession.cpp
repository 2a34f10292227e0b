// OdbcSession: connect, statements and disconnect of one ODBC connection.
#include "platform/odbc/OdbcSession.h"

#include "platform/odbc/OdbcError.h"

#include <locale.h>

#include <algorithm>
#include <exception>

namespace {

// The driver manager passes text to a driver without wide entry points (the SQLite driver, for one)
// in the character set of the locale that is current when the connection handle is allocated, and
// keeps that choice for the handle's life. This thread is given a UTF-8 locale for that one call, so
// such drivers get UTF-8, as every library boundary here does; the process locale is not touched.
class ScopedUtf8Locale {
  public:
    ScopedUtf8Locale() : m_utf8(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))) {
        if (m_utf8) {
            m_previous = uselocale(m_utf8);
        }
    }
    ~ScopedUtf8Locale() {
        if (m_utf8) {
            uselocale(m_previous);
            freelocale(m_utf8);
        }
    }
    ScopedUtf8Locale(const ScopedUtf8Locale&) = delete;
    ScopedUtf8Locale& operator=(const ScopedUtf8Locale&) = delete;

  private:
    locale_t m_utf8;
    locale_t m_previous = nullptr;
};

} // namespace

OdbcSession::~OdbcSession() {
    DisconnectQuietly();
}

void OdbcSession::Connect(std::u16string_view connectionString, const OdbcTimeouts& timeouts) {
    if (m_connected) {
        throw OdbcError(u"Open: the connection is open already.");
    }
    OdbcHandle environment(SQL_HANDLE_ENV, SQL_NULL_HANDLE);
    environment.Check(SQLSetEnvAttr(environment.Get(), SQL_ATTR_ODBC_VERSION,
                                    reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
                      "SQLSetEnvAttr");
    OdbcHandle connection = [&] {
        ScopedUtf8Locale utf8;
        return OdbcHandle(SQL_HANDLE_DBC, environment.Get());
    }();
    // A driver that has no login time-out says so with a diagnostic; the connect goes on without it.
    SQLSetConnectAttrW(connection.Get(), SQL_ATTR_LOGIN_TIMEOUT,
                       reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(std::max(timeouts.loginSeconds, 0))),
                       SQL_IS_UINTEGER);
    std::vector<SQLWCHAR> text = ToSqlWide(connectionString);
    SQLSMALLINT completedLength = 0;
    SQLRETURN result = SQLDriverConnectW(connection.Get(), nullptr, text.data(), SQL_NTS, nullptr, 0,
                                         &completedLength, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(result)) {
        ThrowOdbcDiagnostics(SQL_HANDLE_DBC, connection.Get(), result, "SQLDriverConnect");
    }
    m_environment = std::move(environment);
    m_connection = std::move(connection);
    m_timeouts = timeouts;
    m_connected = true;
    m_inTransaction = false;
}

std::shared_ptr<OdbcHandle> OdbcSession::NewStatement() {
    if (!m_connected) {
        throw OdbcError(u"Operation is not allowed when the connection is closed.");
    }
    std::erase_if(m_statements,
                  [](const std::weak_ptr<OdbcHandle>& statement) { return statement.expired(); });
    auto statement = std::make_shared<OdbcHandle>(SQL_HANDLE_STMT, m_connection.Get());
    // As with the login time-out, a driver without statement time-outs runs without one.
    SQLSetStmtAttrW(
        statement->Get(), SQL_ATTR_QUERY_TIMEOUT,
        reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(std::max(m_timeouts.commandSeconds, 0))),
        SQL_IS_UINTEGER);
    m_statements.push_back(statement);
    return statement;
}

void OdbcSession::Disconnect() {
    if (!m_connected) {
        return;
    }
    for (const std::weak_ptr<OdbcHandle>& weak : m_statements) {
        if (std::shared_ptr<OdbcHandle> statement = weak.lock()) {
            statement->Free();
        }
    }
    m_statements.clear();
    std::exception_ptr fault;
    if (m_inTransaction) {
        // Whatever was not committed is discarded, as the server would on a dropped connection; a
        // driver in manual-commit mode would otherwise refuse to disconnect.
        SQLEndTran(SQL_HANDLE_DBC, m_connection.Get(), SQL_ROLLBACK);
        m_inTransaction = false;
    }
    SQLRETURN result = SQLDisconnect(m_connection.Get());
    if (!SQL_SUCCEEDED(result)) {
        try {
            ThrowOdbcDiagnostics(SQL_HANDLE_DBC, m_connection.Get(), result, "SQLDisconnect");
        } catch (const OdbcError&) {
            fault = std::current_exception();
        }
    }
    m_connection.Free();
    m_environment.Free();
    m_connected = false;
    if (fault) {
        std::rethrow_exception(fault);
    }
}

void OdbcSession::DisconnectQuietly() noexcept {
    try {
        Disconnect();
    } catch (...) {
        // Destruction paths have no one to tell; Disconnect has released everything already.
    }
}
