// OdbcConnection: statements, transactions and catalogue lists over an OdbcSession.
#include "platform/odbc/OdbcConnection.h"

#include "platform/odbc/OdbcConnectionText.h"
#include "platform/odbc/OdbcError.h"
#include "platform/odbc/OdbcHandle.h"
#include "platform/odbc/OdbcSession.h"
#include "platform/text/TextCompare.h"

#include <charconv>
#include <string>
#include <utility>

namespace {

// Runs SQL, transactions and catalogue queries through one shared session that supplies the ODBC
// handles. Statements and catalogue lists follow one path: check that the session is connected,
// take a new statement handle from it, make the ODBC call and pass its result to
// OdbcHandle::Check, which throws on failure. Rows are read through an OdbcRecordset, which the
// list methods also use themselves. The transaction methods switch the connection's autocommit
// attribute and keep the session's transaction flag in step with it, so BeginTrans has to come
// before a commit or rollback.
int64_t ParseSize(std::u16string_view text) {
    std::string digits;
    for (char16_t c : text) {
        if (c > 0x7F) {
            return 0;
        }
        digits += static_cast<char>(c);
    }
    // The whole text must be one positive number, or the size is 0: "50" gives 50, while "", "-1",
    // "12x" and a number too large for int64_t give 0.
    int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() && value > 0 ? value : 0;
}

// Catalogue functions take patterns, in which "_" and "%" match any character: a table name is
// passed with those escaped by the driver's escape character, so "a_b" does not also list "axb".
std::u16string EscapePattern(const OdbcHandle& connection, std::u16string_view name) {
    SQLWCHAR escape[8] = {};
    SQLSMALLINT length = 0;
    SQLRETURN result =
        SQLGetInfoW(connection.Get(), SQL_SEARCH_PATTERN_ESCAPE, escape, sizeof(escape), &length);
    // Without an escape character the name goes out as it is, and a "_" or "%" in it may match
    // other tables too; ListColumns drops their rows by comparing the table name of each row.
    if (!SQL_SUCCEEDED(result) || escape[0] == 0) {
        return std::u16string(name);
    }
    char16_t escapeCharacter = static_cast<char16_t>(escape[0]);
    std::u16string out;
    for (char16_t c : name) {
        // The escape character is itself escaped, or the driver would read it together with the
        // character after it. With "\" as the escape, "a_b" becomes "a\_b" and "a\b" becomes
        // "a\\b".
        if (c == u'_' || c == u'%' || c == escapeCharacter) {
            out += escapeCharacter;
        }
        out += c;
    }
    return out;
}

} // namespace

OdbcConnection::OdbcConnection() : m_session(std::make_shared<OdbcSession>()) {}

OdbcConnection::~OdbcConnection() {
    if (m_session) {
        // Recordsets hold the session as well, so dropping m_session alone might not end it; this
        // call disconnects whoever else still refers to it.
        m_session->DisconnectQuietly();
    }
}

// The source gets a new session rather than null, because the other methods use m_session without
// testing it. A moved-from connection is therefore closed but can be opened again.
OdbcConnection::OdbcConnection(OdbcConnection&& other) noexcept
    : m_session(std::exchange(other.m_session, std::make_shared<OdbcSession>())) {}

OdbcConnection& OdbcConnection::operator=(OdbcConnection&& other) noexcept {
    // Without this test, assigning a connection to itself would disconnect it.
    if (this != &other) {
        m_session->DisconnectQuietly();
        m_session = std::exchange(other.m_session, std::make_shared<OdbcSession>());
    }
    return *this;
}

void OdbcConnection::Open(std::u16string_view connectionString, const OdbcTimeouts& timeouts) {
    m_session->Connect(connectionString, timeouts);
}

void OdbcConnection::Open(const OdbcConnectionText& text, const OdbcTimeouts& timeouts) {
    OdbcTimeouts applied = timeouts;
    // Only the login time-out gives way to the text's own value; the caller's other settings in
    // the copy stay as they were given.
    if (text.GetLoginTimeoutSeconds()) {
        applied.loginSeconds = *text.GetLoginTimeoutSeconds();
    }
    m_session->Connect(text.GetConnectionString(), applied);
}

OdbcObjectState OdbcConnection::GetState() const {
    return m_session->IsConnected() ? OdbcObjectState::Open : OdbcObjectState::Closed;
}

void OdbcConnection::Close() {
    m_session->Disconnect();
}

// Methods that need a live connection call this before they ask for a handle; the operation's name
// starts the message.
void OdbcConnection::CheckOpen(const char* operation) const {
    if (!m_session->IsConnected()) {
        throw OdbcError(OdbcAsciiText(std::string(operation) +
                                      ": operation is not allowed when the connection is closed."));
    }
}

void OdbcConnection::Execute(std::u16string_view sql) {
    CheckOpen("Execute");
    std::shared_ptr<OdbcHandle> statement = m_session->NewStatement();
    std::vector<SQLWCHAR> text = ToSqlWide(sql);
    // Check lets SQL_NO_DATA through, which a driver returns for an UPDATE or DELETE that touches
    // no rows, so such a statement is not a fault.
    statement->Check(SQLExecDirectW(statement->Get(), text.data(), SQL_NTS), "SQLExecDirect");
    // A batch reports the faults of its later statements only as its results are walked.
    for (;;) {
        SQLRETURN result = SQLMoreResults(statement->Get());
        if (result == SQL_NO_DATA) {
            break;
        }
        statement->Check(result, "SQLMoreResults");
    }
}

OdbcRecordset OdbcConnection::OpenRecordset(std::u16string_view sql) {
    CheckOpen("Recordset.Open");
    std::shared_ptr<OdbcHandle> statement = m_session->NewStatement();
    std::vector<SQLWCHAR> text = ToSqlWide(sql);
    statement->Check(SQLExecDirectW(statement->Get(), text.data(), SQL_NTS), "SQLExecDirect");
    // The recordset takes over the statement and shares the session, so the handles it reads from
    // outlive this call.
    return OdbcRecordset(m_session, std::move(statement));
}

void OdbcConnection::BeginTrans() {
    CheckOpen("BeginTrans");
    if (m_session->IsInTransaction()) {
        throw OdbcError(u"BeginTrans: a transaction is active already; transactions do not nest.");
    }
    const OdbcHandle& connection = m_session->GetConnection();
    connection.Check(SQLSetConnectAttrW(connection.Get(), SQL_ATTR_AUTOCOMMIT,
                                        reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), SQL_IS_UINTEGER),
                     "SQLSetConnectAttr");
    // Set only after the driver has accepted the change: if Check throws, the flag stays false and
    // BeginTrans can be tried again.
    m_session->SetInTransaction(true);
}

void OdbcConnection::CommitTrans() {
    CheckOpen("CommitTrans");
    if (!m_session->IsInTransaction()) {
        throw OdbcError(u"CommitTrans: no transaction is active.");
    }
    const OdbcHandle& connection = m_session->GetConnection();
    // A failed commit leaves the transaction open, for the caller to roll back.
    connection.Check(SQLEndTran(SQL_HANDLE_DBC, connection.Get(), SQL_COMMIT), "SQLEndTran");
    // The transaction is over once SQLEndTran has succeeded, so the flag is cleared before
    // autocommit is restored. Should restoring it throw, IsInTransaction already answers false.
    m_session->SetInTransaction(false);
    connection.Check(SQLSetConnectAttrW(connection.Get(), SQL_ATTR_AUTOCOMMIT,
                                        reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), SQL_IS_UINTEGER),
                     "SQLSetConnectAttr");
}

void OdbcConnection::RollbackTrans() {
    CheckOpen("RollbackTrans");
    if (!m_session->IsInTransaction()) {
        throw OdbcError(u"RollbackTrans: no transaction is active.");
    }
    const OdbcHandle& connection = m_session->GetConnection();
    connection.Check(SQLEndTran(SQL_HANDLE_DBC, connection.Get(), SQL_ROLLBACK), "SQLEndTran");
    // Reached only after a successful rollback; as in CommitTrans, a failed SQLEndTran leaves the
    // flag set.
    m_session->SetInTransaction(false);
    connection.Check(SQLSetConnectAttrW(connection.Get(), SQL_ATTR_AUTOCOMMIT,
                                        reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), SQL_IS_UINTEGER),
                     "SQLSetConnectAttr");
}

bool OdbcConnection::IsInTransaction() const {
    return m_session->IsInTransaction();
}

std::vector<OdbcTableInfo> OdbcConnection::ListTables() {
    CheckOpen("OpenSchema");
    std::shared_ptr<OdbcHandle> statement = m_session->NewStatement();
    statement->Check(SQLTablesW(statement->Get(), nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0),
                     "SQLTables");
    OdbcRecordset rows(m_session, std::move(statement));
    std::vector<OdbcTableInfo> tables;
    // The result's columns are fixed by position: catalogue, schema, name, type.
    while (rows.GetState() == OdbcObjectState::Open && !rows.IsEof()) {
        tables.push_back({rows.GetValue(0), rows.GetValue(1), rows.GetValue(2), rows.GetValue(3)});
        rows.MoveNext();
    }
    return tables;
}

std::vector<OdbcColumnInfo> OdbcConnection::ListColumns(std::u16string_view table) {
    CheckOpen("OpenSchema");
    std::shared_ptr<OdbcHandle> statement = m_session->NewStatement();
    // The vector is named so that the buffer lives through the SQLColumnsW call; its closing zero
    // is what SQL_NTS relies on.
    std::vector<SQLWCHAR> pattern = ToSqlWide(EscapePattern(m_session->GetConnection(), table));
    statement->Check(
        SQLColumnsW(statement->Get(), nullptr, 0, nullptr, 0, pattern.data(), SQL_NTS, nullptr, 0),
        "SQLColumns");
    OdbcRecordset rows(m_session, std::move(statement));
    std::vector<OdbcColumnInfo> columns;
    bool haveTable = false;
    std::u16string catalog;
    std::u16string schema;
    // Columns by position: 0 catalogue, 1 schema, 2 table, 3 column, 5 type name, 6 column size.
    while (rows.GetState() == OdbcObjectState::Open && !rows.IsEof()) {
        if (platform::EqualIgnoringAsciiCase(rows.GetValue(2), table)) {
            // The first matching row fixes catalogue and schema for the rest. If dbo.Orders is
            // listed before sales.Orders, only the columns of dbo.Orders are kept, so columns of
            // two tables are not mixed.
            if (!haveTable) {
                haveTable = true;
                catalog = rows.GetValue(0);
                schema = rows.GetValue(1);
            }
            if (rows.GetValue(0) == catalog && rows.GetValue(1) == schema) {
                columns.push_back({rows.GetValue(3), rows.GetValue(5), ParseSize(rows.GetValue(6))});
            }
        }
        rows.MoveNext();
    }
    return columns;
}
