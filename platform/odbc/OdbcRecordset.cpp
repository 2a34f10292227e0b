// OdbcRecordset: column description, fetching and text reads of one ODBC result.
#include "platform/odbc/OdbcRecordset.h"

#include "platform/odbc/OdbcError.h"
#include "platform/odbc/OdbcHandle.h"
#include "platform/odbc/OdbcSession.h"
#include "platform/text/TextCompare.h"

#include <string>
#include <utility>

namespace {

OdbcFieldKind KindOfSqlType(SQLSMALLINT type) {
    switch (type) {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
    case SQL_GUID:
        return OdbcFieldKind::Text;
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
        return OdbcFieldKind::Integer;
    case SQL_BIGINT:
        return OdbcFieldKind::BigInteger;
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        return OdbcFieldKind::Decimal;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return OdbcFieldKind::Real;
    case SQL_BIT:
        return OdbcFieldKind::Boolean;
    case SQL_TYPE_DATE:
    case SQL_DATE:
        return OdbcFieldKind::Date;
    case SQL_TYPE_TIME:
    case SQL_TIME:
        return OdbcFieldKind::Time;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP:
        return OdbcFieldKind::Timestamp;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return OdbcFieldKind::Binary;
    default:
        return OdbcFieldKind::Other;
    }
}

// One column of the current row as text, in pieces for long values; nullopt for SQL NULL.
std::optional<std::u16string> ReadColumn(const OdbcHandle& statement, SQLUSMALLINT column) {
    constexpr size_t kPieceCharacters = 2048;
    std::vector<SQLWCHAR> buffer(kPieceCharacters + 1);
    const SQLLEN bufferBytes = static_cast<SQLLEN>(buffer.size() * sizeof(SQLWCHAR));
    std::u16string value;
    for (;;) {
        SQLLEN indicator = 0;
        SQLRETURN result =
            SQLGetData(statement.Get(), column, SQL_C_WCHAR, buffer.data(), bufferBytes, &indicator);
        if (result == SQL_NO_DATA) {
            return value;
        }
        statement.Check(result, "SQLGetData");
        if (indicator == SQL_NULL_DATA) {
            return std::nullopt;
        }
        // A piece that did not fit fills the buffer but for its terminating NUL; the driver says so
        // with SQL_SUCCESS_WITH_INFO and the length still to come (or no total).
        bool truncated =
            result == SQL_SUCCESS_WITH_INFO && (indicator == SQL_NO_TOTAL || indicator >= bufferBytes);
        size_t characters =
            truncated ? kPieceCharacters
                      : std::min(static_cast<size_t>(indicator < 0 ? 0 : indicator) / sizeof(SQLWCHAR),
                                 kPieceCharacters);
        value += FromSqlWide(buffer.data(), characters);
        if (!truncated) {
            return value;
        }
    }
}

} // namespace

OdbcRecordset::OdbcRecordset() = default;
OdbcRecordset::~OdbcRecordset() {
    Close();
}
OdbcRecordset::OdbcRecordset(OdbcRecordset&& other) noexcept = default;

OdbcRecordset& OdbcRecordset::operator=(OdbcRecordset&& other) noexcept {
    if (this != &other) {
        Close();
        m_session = std::move(other.m_session);
        m_statement = std::move(other.m_statement);
        m_fields = std::move(other.m_fields);
        m_row = std::move(other.m_row);
        m_eof = other.m_eof;
        m_movedFromFirst = other.m_movedFromFirst;
    }
    return *this;
}

OdbcRecordset::OdbcRecordset(std::shared_ptr<OdbcSession> session, std::shared_ptr<OdbcHandle> statement)
    : m_session(std::move(session)), m_statement(std::move(statement)) {
    SQLSMALLINT columns = 0;
    m_statement->Check(SQLNumResultCols(m_statement->Get(), &columns), "SQLNumResultCols");
    if (columns <= 0) {
        // Nothing to read: the statement made no result, as an INSERT or a CREATE.
        Close();
        return;
    }
    m_fields.resize(static_cast<size_t>(columns));
    for (SQLSMALLINT column = 1; column <= columns; ++column) {
        std::vector<SQLWCHAR> name(256);
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT type = 0;
        SQLULEN size = 0;
        SQLSMALLINT digits = 0;
        SQLSMALLINT nullable = 0;
        auto describe = [&] {
            return SQLDescribeColW(m_statement->Get(), static_cast<SQLUSMALLINT>(column), name.data(),
                                   static_cast<SQLSMALLINT>(name.size()), &nameLength, &type, &size, &digits,
                                   &nullable);
        };
        SQLRETURN result = describe();
        m_statement->Check(result, "SQLDescribeCol");
        if (nameLength >= static_cast<SQLSMALLINT>(name.size())) {
            name.resize(static_cast<size_t>(nameLength) + 1);
            m_statement->Check(describe(), "SQLDescribeCol");
        }
        size_t used = std::min(static_cast<size_t>(nameLength < 0 ? 0 : nameLength), name.size() - 1);
        Field& field = m_fields[static_cast<size_t>(column - 1)];
        field.name = FromSqlWide(name.data(), used);
        field.kind = KindOfSqlType(type);
    }
    Fetch();
}

OdbcObjectState OdbcRecordset::GetState() const {
    return m_statement && m_statement->IsAllocated() ? OdbcObjectState::Open : OdbcObjectState::Closed;
}

void OdbcRecordset::CheckOpen(const char* operation) const {
    if (GetState() != OdbcObjectState::Open) {
        throw OdbcError(OdbcAsciiText(std::string(operation) +
                                      ": operation is not allowed when the recordset is closed."));
    }
}

bool OdbcRecordset::IsEof() const {
    CheckOpen("EOF");
    return m_eof;
}

void OdbcRecordset::MoveFirst() {
    CheckOpen("MoveFirst");
    if (m_movedFromFirst) {
        throw OdbcError(u"MoveFirst: the recordset reads forward only and has left its first row.");
    }
}

void OdbcRecordset::MoveNext() {
    CheckOpen("MoveNext");
    if (m_eof) {
        throw OdbcError(u"MoveNext: the recordset is past its last row.");
    }
    m_movedFromFirst = true;
    Fetch();
}

void OdbcRecordset::Fetch() {
    SQLRETURN result = SQLFetch(m_statement->Get());
    if (result == SQL_NO_DATA) {
        m_eof = true;
        m_row.clear();
        return;
    }
    m_statement->Check(result, "SQLFetch");
    m_eof = false;
    m_row.assign(m_fields.size(), std::nullopt);
    // Forward-only cursors give their columns in increasing order only, so the whole row is read here.
    for (size_t column = 0; column < m_fields.size(); ++column) {
        m_row[column] = ReadColumn(*m_statement, static_cast<SQLUSMALLINT>(column + 1));
    }
}

void OdbcRecordset::Close() {
    m_statement.reset();
    m_session.reset();
    m_row.clear();
    m_eof = true;
}

int OdbcRecordset::GetFieldCount() const {
    CheckOpen("Fields.Count");
    return static_cast<int>(m_fields.size());
}

const std::u16string& OdbcRecordset::GetFieldName(int index) const {
    CheckOpen("Fields.Name");
    if (index < 0 || static_cast<size_t>(index) >= m_fields.size()) {
        throw OdbcError(OdbcAsciiText("Fields.Name: there is no field " + std::to_string(index) + "."));
    }
    return m_fields[static_cast<size_t>(index)].name;
}

OdbcFieldKind OdbcRecordset::GetFieldKind(int index) const {
    CheckOpen("Fields.Kind");
    if (index < 0 || static_cast<size_t>(index) >= m_fields.size()) {
        throw OdbcError(OdbcAsciiText("Fields.Kind: there is no field " + std::to_string(index) + "."));
    }
    return m_fields[static_cast<size_t>(index)].kind;
}

int OdbcRecordset::FindField(std::u16string_view name) const {
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (platform::EqualIgnoringAsciiCase(m_fields[i].name, name)) {
            return static_cast<int>(i);
        }
    }
    throw OdbcError(u"Fields.Item: there is no field named \"" + std::u16string(name) + u"\".");
}

const std::optional<std::u16string>& OdbcRecordset::CurrentValue(int index) const {
    CheckOpen("Field.Value");
    if (index < 0 || static_cast<size_t>(index) >= m_fields.size()) {
        throw OdbcError(OdbcAsciiText("Field.Value: there is no field " + std::to_string(index) + "."));
    }
    if (m_eof) {
        throw OdbcError(u"Field.Value: the recordset is past its last row.");
    }
    return m_row[static_cast<size_t>(index)];
}

std::u16string OdbcRecordset::GetValue(int index) const {
    return CurrentValue(index).value_or(std::u16string());
}

std::u16string OdbcRecordset::GetValue(std::u16string_view name) const {
    CheckOpen("Field.Value");
    return GetValue(FindField(name));
}

bool OdbcRecordset::IsNull(int index) const {
    return !CurrentValue(index).has_value();
}

bool OdbcRecordset::IsNull(std::u16string_view name) const {
    CheckOpen("Field.Value");
    return IsNull(FindField(name));
}
