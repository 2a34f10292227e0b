// The MariaDB transport of the SQL object.
#include "db/sql/MariaDbSqlTransport.h"

#include "db/SqliteDatabase.h"
#include "db/juxDatabase.h"
#include "db/sql/SqlDialect.h"

#include <algorithm>

bool MariaDbSqlTransport::Connect(const juxString& connection) {
    // A default Login stands in for the missing server and account.
    return ConnectWithLogin(connection, Login());
}

bool MariaDbSqlTransport::ConnectWithLogin(const juxString& connection, const Login& login) {
    m_error = juxString();
    // Rows of a query on the former connection are dropped before the new connect.
    m_result.Free();
    if (!m_connection.Connect(login.server.ToUtf8(), login.user.ToUtf8(), login.password.ToUtf8(),
                              connection.ToUtf8(), login.port)) {
        return false;
    }
    // A connection that would commit every statement at once must not be used.
    if (!m_connection.SetAutocommit(false)) {
        // Close keeps the connection's error, so GetError still tells why automatic commit could
        // not be switched off.
        m_connection.Close();
        return false;
    }
    // Kept after full success, because ListTables names this database in its statement.
    m_database = connection;
    return true;
}

bool MariaDbSqlTransport::Disconnect() {
    m_result.Free();
    m_connection.Close();
    return true;
}

bool MariaDbSqlTransport::Execute(const juxString& sql) {
    m_error = juxString();
    if (!m_connection.Query(sql.ToUtf8())) {
        return false;
    }
    // A statement that gives rows leaves them unread: drop them, or the next statement fails.
    if (m_connection.GetFieldCount() > 0) {
        m_connection.StoreResult();
    }
    return true;
}

// With automatic commit off the server opens a transaction by itself at the next statement, so
// there is nothing to send. An earlier m_error is still cleared, as in the other calls.
bool MariaDbSqlTransport::BeginTransaction() {
    m_error = juxString();
    return true;
}

bool MariaDbSqlTransport::CommitTransaction() {
    m_error = juxString();
    return m_connection.Commit();
}

bool MariaDbSqlTransport::RollbackTransaction() {
    m_error = juxString();
    return m_connection.Rollback();
}

// Shared path of a query: send, then store. The move assignment frees the result held before. An
// invalid result is either a storing failure, whose text the connection holds, or a statement
// without rows, which gets its own text.
bool MariaDbSqlTransport::Store(const juxString& sql, MariaDbResult& result) {
    m_error = juxString();
    if (!m_connection.Query(sql.ToUtf8())) {
        return false;
    }
    result = m_connection.StoreResult();
    if (!result.IsValid()) {
        // Number 0 means the library saw no error, so GetError would have nothing to show without
        // the text set here.
        if (m_connection.GetErrorNumber() == 0) {
            m_error = u"The statement gives no rows.";
        }
        return false;
    }
    return true;
}

bool MariaDbSqlTransport::OpenQuery(const juxString& sql, std::vector<juxString>& columnNames) {
    columnNames.clear();
    if (!Store(sql, m_result)) {
        return false;
    }
    for (int i = 0; i < m_result.GetFieldCount(); ++i) {
        columnNames.push_back(m_result.GetFieldName(i));
    }
    return true;
}

bool MariaDbSqlTransport::FetchNext() {
    return m_result.FetchNext();
}

juxString MariaDbSqlTransport::GetField(int index) {
    return m_result.GetField(index);
}

// The returned view refers to m_units and holds until the next call, which overwrites it.
std::u16string_view MariaDbSqlTransport::GetFieldUnits(int index) {
    std::string_view bytes;
    if (GetFieldAscii(index, bytes)) {
        // An ASCII byte has the same value as its UTF-16 unit, so copying each byte into a unit is
        // the whole conversion.
        m_units.assign(bytes.begin(), bytes.end());
    } else {
        // GetFieldAscii fills bytes even when it answers false, so the field is not read a second
        // time.
        m_units = Utf8ToWide(bytes).Str();
    }
    return m_units;
}

bool MariaDbSqlTransport::GetFieldAscii(int index, std::string_view& bytes) {
    // Cut at a NUL character, as every conversion of a field is.
    bytes = m_result.GetFieldBytes(index);
    // Without a NUL, find gives npos, the largest size, and min falls back to the full length.
    // With the four bytes a, b, NUL, c it gives 2 and the text is ab.
    bytes = bytes.substr(0, std::min(bytes.find('\0'), bytes.size()));
    // An empty field, NULL included, counts as ASCII, since there is no byte to fail the test.
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void MariaDbSqlTransport::CloseQuery() {
    m_result.Free();
}

// In the catalogue lists only a refused statement fails: a result that cannot be stored lists nothing.

bool MariaDbSqlTransport::ListTables(std::vector<juxString>& tables) {
    tables.clear();
    m_error = juxString();
    const SqlDialect& dialect = SqlDialect::ForType(juxDatabase::TypeMariaDb);
    if (!m_connection.Query((u"SHOW TABLES FROM " + dialect.QuoteIdentifier(m_database)).ToUtf8())) {
        return false;
    }
    MariaDbResult result = m_connection.StoreResult();
    // SHOW TABLES gives the table name as its first column. An invalid result ends the loop at
    // once, leaving the list empty.
    while (result.FetchNext()) {
        tables.push_back(result.GetField(0));
    }
    return true;
}

bool MariaDbSqlTransport::ListColumns(const juxString& table, std::vector<juxColumnRecord>& columns) {
    columns.clear();
    m_error = juxString();
    if (!m_connection.Query((u"SHOW COLUMNS FROM " + table).ToUtf8())) {
        return false;
    }
    MariaDbResult result = m_connection.StoreResult();
    // The columns are found by name, not by position; -1 marks one not found yet, and the first
    // match is kept.
    int fieldIndex = -1;
    int typeIndex = -1;
    for (int i = 0; i < result.GetFieldCount(); ++i) {
        const juxString name = result.GetFieldName(i);
        if (fieldIndex < 0 && name.EqualsNoCase(u"Field")) {
            fieldIndex = i;
        } else if (typeIndex < 0 && name.EqualsNoCase(u"Type")) {
            typeIndex = i;
        }
    }
    if (fieldIndex < 0 || typeIndex < 0) {
        return true;
    }
    while (result.FetchNext()) {
        juxColumnRecord column;
        column.name = result.GetField(fieldIndex);
        const juxString type = result.GetField(typeIndex);
        const int open = type.Find(u"(", 0, 1);
        // The type name is the part before the bracket: varchar(40) gives varchar and its size is
        // parsed as the width, decimal(10,2) gives decimal and keeps the record's default width. A
        // type without a bracket, such as text, is taken whole.
        const juxString typeName = open < 0 ? type : type.Left(open);
        if (open >= 0 && (typeName.EqualsNoCase(u"varchar") || typeName.EqualsNoCase(u"char"))) {
            column.width = ParseColumnSize(type);
        }
        columns.push_back(column);
    }
    return true;
}

juxString MariaDbSqlTransport::EscapeLiteral(const juxString& value) const {
    // The library escapes UTF-8 bytes while the SQL text is built as juxString, hence the
    // conversion both ways. The caller supplies the surrounding quotes.
    return Utf8ToWide(m_connection.Escape(value.ToUtf8()));
}

juxString MariaDbSqlTransport::GetError() const {
    // The transport's own text goes first; the calls that send something clear it beforehand, so a
    // library failure shows through.
    return m_error.IsEmpty() ? m_connection.GetError() : m_error;
}
