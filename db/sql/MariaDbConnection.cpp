/*
 * Wraps one client library handle, which is null whenever no connection is open. Connect publishes
 * the handle after the server has accepted it, and the statement calls then pass their outcome
 * through Check, which copies the library's message and number into the object or clears them.
 * Query must come before StoreResult and GetFieldCount, since these two ask about the last
 * statement sent. Escape works with or without a handle and leaves the stored error alone.
 */
#include "db/sql/MariaDbConnection.h"

#include <errmsg.h>
#include <mysql.h>

#include <utility>
#include <vector>

namespace {

// The library reads a null host as the local default and a null database as none selected, so an
// empty text is turned into null. The pointer belongs to the argument, which must outlive the call
// that uses it.
const char* OrNull(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

// The server's default escapes, for when the library cannot escape for the connection.
std::string EscapeByHand(const std::string& value) {
    // Working byte by byte is enough for UTF-8: the bytes of a multi-byte character are all 0x80
    // or above and match no case below. For example O'Brien, 7 bytes, becomes O\'Brien, 8 bytes.
    std::string out;
    out.reserve(value.size() + 8);
    for (const char ch : value) {
        switch (ch) {
        case '\\':
            out += "\\\\";
            break;
        case '\'':
            out += "\\'";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\0':
            out += "\\0";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\x1a':
            out += "\\Z";
            break;
        default:
            out += ch;
            break;
        }
    }
    return out;
}

} // namespace

// The source is left with a null handle, so its destructor closes nothing and the handle keeps a
// single owner.
MariaDbConnection::MariaDbConnection(MariaDbConnection&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)), m_error(std::move(other.m_error)),
      m_errorNumber(std::exchange(other.m_errorNumber, 0)) {}

MariaDbConnection& MariaDbConnection::operator=(MariaDbConnection&& other) noexcept {
    if (this != &other) {
        // The handle held so far is closed before it is overwritten, or it would leak. The self
        // test above keeps an object from closing the handle it is about to take.
        Close();
        m_handle = std::exchange(other.m_handle, nullptr);
        m_error = std::move(other.m_error);
        m_errorNumber = std::exchange(other.m_errorNumber, 0);
    }
    return *this;
}

MariaDbConnection::~MariaDbConnection() {
    Close();
}

bool MariaDbConnection::Connect(const std::string& host, const std::string& user, const std::string& password,
                                const std::string& database, unsigned port) {
    // From here m_handle is null until the connect succeeds, so a failed attempt leaves the object
    // closed, not on its former connection.
    Close();
    MYSQL* handle = mysql_init(nullptr);
    if (!handle) {
        m_error = u"The client library could not allocate a connection.";
        m_errorNumber = CR_OUT_OF_MEMORY;
        return false;
    }
    // The library takes the options by address, so the constant is copied into a variable. Options
    // count for the connect when set between mysql_init and mysql_real_connect.
    const unsigned timeout = ConnectTimeoutSeconds;
    mysql_options(handle, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    mysql_options(handle, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    // A named host goes over TCP even when it is "localhost", as the connection settings give a port.
    if (!host.empty()) {
        const unsigned protocol = MYSQL_PROTOCOL_TCP;
        mysql_options(handle, MYSQL_OPT_PROTOCOL, &protocol);
    }
    if (!mysql_real_connect(handle, OrNull(host), user.c_str(), password.c_str(), OrNull(database), port,
                            nullptr, 0)) {
        // The message and number live in the handle, so they are copied out before mysql_close
        // frees it.
        m_error = Utf8ToWide(mysql_error(handle));
        m_errorNumber = mysql_errno(handle);
        mysql_close(handle);
        return false;
    }
    m_handle = handle;
    m_error = juxString();
    m_errorNumber = 0;
    return true;
}

// May be called repeatedly. The stored error is kept, so a caller can close after a failure and
// still report the reason.
void MariaDbConnection::Close() {
    if (m_handle) {
        mysql_close(m_handle);
        m_handle = nullptr;
    }
}

// Needs an open handle, as a failure is read from it; the callers test m_handle first. It must run
// before another library call replaces the error.
bool MariaDbConnection::Check(bool ok) {
    if (ok) {
        m_error = juxString();
        m_errorNumber = 0;
    } else {
        m_error = Utf8ToWide(mysql_error(m_handle));
        m_errorNumber = mysql_errno(m_handle);
    }
    return ok;
}

bool MariaDbConnection::SetAutocommit(bool on) {
    return m_handle && Check(mysql_autocommit(m_handle, on ? 1 : 0) == 0);
}

bool MariaDbConnection::Commit() {
    return m_handle && Check(mysql_commit(m_handle) == 0);
}

bool MariaDbConnection::Rollback() {
    return m_handle && Check(mysql_rollback(m_handle) == 0);
}

bool MariaDbConnection::Query(const std::string& sql) {
    if (!m_handle) {
        m_error = u"Not connected to the server.";
        m_errorNumber = CR_SERVER_GONE_ERROR;
        return false;
    }
    // The length is passed along, so a NUL byte inside the statement does not end it.
    return Check(mysql_real_query(m_handle, sql.data(), sql.size()) == 0);
}

MariaDbResult MariaDbConnection::StoreResult() {
    if (!m_handle) {
        return MariaDbResult();
    }
    MYSQL_RES* result = mysql_store_result(m_handle);
    // A null result has two meanings: with error number 0 the statement simply gives no rows and
    // the error is cleared, otherwise storing failed and the reason is kept.
    Check(result != nullptr || mysql_errno(m_handle) == 0);
    return MariaDbResult(result);
}

unsigned MariaDbConnection::GetFieldCount() const {
    return m_handle ? mysql_field_count(m_handle) : 0;
}

std::string MariaDbConnection::Escape(const std::string& value) const {
    if (!m_handle) {
        return EscapeByHand(value);
    }
    // The library writes at most two bytes per input byte and a final NUL.
    std::vector<char> buffer(value.size() * 2 + 1);
    const unsigned long length =
        mysql_real_escape_string(m_handle, buffer.data(), value.data(), value.size());
    // The library reports failure as the largest unsigned long, which must be caught before it is
    // used as the length of the text.
    if (length == static_cast<unsigned long>(-1)) {
        return EscapeByHand(value);
    }
    return std::string(buffer.data(), length);
}
