// The SQL object's transport over an ODBC connection: connection texts, statements, queries read
// whole, one level of transaction, the catalogue lists of SQL Server and DB2, and field values as text.
#include "db/sql/OdbcSqlTransport.h"

#include "core/juxDateTime.h"
#include "db/sql/SqlConnectionText.h"
#include "platform/odbc/OdbcError.h"
#include "platform/odbc/OdbcRecordset.h"

#include <charconv>
#include <exception>
#include <utility>

namespace {

// Fixed texts for failures that bring no driver description. Where an OdbcError is caught, its own
// description goes into m_error instead.
constexpr const char16_t* kConnectFailed = u"Error Connecting to the database";
constexpr const char16_t* kQueryFailed = u"ADO::Recordset Open Error";
constexpr const char16_t* kSchemaFailed = u"Error opening the database schema.";
constexpr const char16_t* kNotConnected = u"Not connected to the database";

// The loop alone would accept an empty text, so the last return rejects it.
bool IsAsciiDigits(std::u16string_view text) {
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return !text.empty();
}

// "YYYY-MM-DD", alone or at the start of a timestamp, in the system's shown order.
juxString ShownDate(const std::u16string& text) {
    // The length test must stay first, as the indexing and substr calls after it rely on ten
    // characters being there. Only the shape is checked, not the calendar: "2024-13-45" passes. An
    // eleventh character must be a blank or "T", so a longer text that merely begins like a date
    // is handed back whole.
    const std::u16string_view view(text);
    if (view.size() < 10 || view[4] != u'-' || view[7] != u'-' || !IsAsciiDigits(view.substr(0, 4)) ||
        !IsAsciiDigits(view.substr(5, 2)) || !IsAsciiDigits(view.substr(8, 2)) ||
        (view.size() > 10 && view[10] != u' ' && view[10] != u'T')) {
        return juxString(view);
    }
    const juxString year(view.substr(0, 4));
    const juxString month(view.substr(5, 2));
    const juxString day(view.substr(8, 2));
    juxString parts[3];
    GetConfiguredDateParts(parts[0], parts[1], parts[2]);
    juxString shown;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            shown += u"/";
        }
        // A part that is neither YEAR nor MONTH is taken as the day. With the parts MONTH, DAY,
        // YEAR, "2024-03-09 10:15:00" becomes "03/09/2024"; the time is dropped.
        shown += parts[i].EqualsNoCase(u"YEAR") ? year : parts[i].EqualsNoCase(u"MONTH") ? month : day;
    }
    return shown;
}

// Some drivers write decimals below one without their leading zero.
juxString DecimalText(const std::u16string& text) {
    if (text.starts_with(u".")) {
        return juxString(u"0" + text);
    }
    if (text.starts_with(u"-.")) {
        // substr(1) drops the minus and keeps the point, so "-.5" becomes "-0" + ".5" = "-0.5".
        return juxString(u"-0" + text.substr(1));
    }
    return juxString(std::u16string_view(text));
}

// Parses the text as a double and prints it again with fewer digits, which removes the binary
// rounding tail. Text that does not parse completely is returned unchanged. from_chars and
// to_chars are used because they ignore the locale, so the decimal point stays a ".".
juxString RealText(const std::u16string& text) {
    std::string ascii;
    for (char16_t c : text) {
        // Narrowing a character above 0x7F to char would turn it into something else, so such text
        // is not parsed at all.
        if (c > 0x7F) {
            return juxString(std::u16string_view(text));
        }
        ascii += static_cast<char>(c);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // Both tests are needed: "12abc" parses without an error as 12 but stops before the end, and
    // must come back as written.
    if (error != std::errc() || end != ascii.data() + ascii.size()) {
        return juxString(std::u16string_view(text));
    }
    char buffer[32];
    // The general format drops trailing zeros and changes to an exponent for very large or small
    // values, such as "1e+20". Fifteen digits with sign, point and exponent fit well within the 32
    // characters, so the result's error code is not examined.
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    juxString out;
    out.AssignUtf8(std::string_view(buffer, static_cast<size_t>(printed.ptr - buffer)));
    return out;
}

// Sized columns keep their whole size, so no value is cut on its way back; the long types
// (text, ntext, the max types) report a size beyond any sized column and get 255.
int SqlServerColumnWidth(int64_t size) {
    // A size of 0 or less gives 50, 8000 stays 8000, and 8001 or more gives 255.
    if (size <= 0) {
        return OdbcSqlTransport::DefaultColumnWidth;
    }
    return size > OdbcSqlTransport::LargestSizedColumn ? OdbcSqlTransport::LongColumnWidth
                                                       : static_cast<int>(size);
}

juxString Described(const OdbcError& error) {
    return juxString(std::u16string_view(error.GetDescription()));
}

// The literal's inside with its quotes doubled.
juxString QuotedLiteral(const juxString& value) {
    // Doubling keeps a quote in the value from ending the literal: O'Neil becomes 'O''Neil'.
    juxString inner(value);
    inner.Replace(u"'", u"''");
    return u"'" + inner + u"'";
}

} // namespace

juxString OdbcFieldText(OdbcFieldKind kind, const std::u16string& text) {
    if (text.empty()) {
        return juxString();
    }
    switch (kind) {
    case OdbcFieldKind::Decimal:
        return DecimalText(text);
    case OdbcFieldKind::Real:
        return RealText(text);
    case OdbcFieldKind::Date:
    case OdbcFieldKind::Timestamp:
        return ShownDate(text);
    case OdbcFieldKind::Binary:
        return juxString();
    case OdbcFieldKind::Text:
    case OdbcFieldKind::Integer:
    case OdbcFieldKind::BigInteger:
    case OdbcFieldKind::Boolean:
    case OdbcFieldKind::Time:
    case OdbcFieldKind::Other:
        break;
    }
    return juxString(std::u16string_view(text));
}

// Work that answers false without throwing must set m_error itself, as BeginTransaction does,
// because the fallback is stored only for an exception. A success leaves m_error untouched, so an
// earlier failure's text can still be there.
template <typename Work> bool OdbcSqlTransport::Guarded(const char16_t* fallback, Work&& work) {
    try {
        return work();
    } catch (const OdbcError& error) {
        m_error = Described(error);
    } catch (const std::exception&) {
        m_error = fallback;
    }
    return false;
}

OdbcSqlTransport::OdbcSqlTransport(Server server, OdbcDriverNames drivers)
    : m_server(server), m_drivers(std::move(drivers)) {}

bool OdbcSqlTransport::Connect(const juxString& connection) {
    try {
        // The stored texts brace-quote their values, which the translation reads only between
        // double quotes; a text without a provider is the driver's own and goes as it is.
        const juxString text = GetConnectionValue(connection, {juxString(u"Provider")}).IsEmpty()
                                   ? connection
                                   : DoubleQuoteConnectionValues(connection);
        m_connection.Open(OdbcConnectionText::FromProviderText(text.View(), m_drivers));
        // Open returning without an exception is not enough: any state other than Open is reported
        // as a failed connect.
        if (m_connection.GetState() == OdbcObjectState::Open) {
            return true;
        }
        m_error = kConnectFailed;
    } catch (const OdbcError& error) {
        m_error = Described(error);
    } catch (const std::exception&) {
        m_error = kConnectFailed;
    }
    return false;
}

bool OdbcSqlTransport::Disconnect() {
    // The rows live in memory, so they are dropped first and are gone even when closing the
    // connection fails.
    CloseQuery();
    return Guarded(u"Error closing the database", [&] {
        m_connection.Close();
        return true;
    });
}

// Leaves m_rows alone, so statements can be run between two FetchNext calls without disturbing the
// open query.
bool OdbcSqlTransport::Execute(const juxString& sql) {
    // The fallback never quotes the statement: its values may hold a password.
    return Guarded(u"Error executing the statement", [&] {
        m_connection.Execute(sql.View());
        return true;
    });
}

bool OdbcSqlTransport::BeginTransaction() {
    return Guarded(u"Error beginning the transaction", [&] {
        // Tested before BeginTrans so that a missing connection gets its own message. The false
        // passes through Guarded unchanged, along with the m_error set here.
        if (m_connection.GetState() != OdbcObjectState::Open) {
            m_error = kNotConnected;
            return false;
        }
        m_connection.BeginTrans();
        return true;
    });
}

bool OdbcSqlTransport::CommitTransaction() {
    return Guarded(u"Error committing the transaction", [&] {
        m_connection.CommitTrans();
        return true;
    });
}

bool OdbcSqlTransport::RollbackTransaction() {
    return Guarded(u"Error rolling back the transaction", [&] {
        m_connection.RollbackTrans();
        return true;
    });
}

// Copies all rows into m_rows as text, after which FetchNext and GetField work without the
// connection. Names are appended to columnNames, so it must come in empty for its positions to
// match GetField's index. Opening a query discards the previous one.
bool OdbcSqlTransport::OpenQuery(const juxString& sql, std::vector<juxString>& columnNames) {
    CloseQuery();
    try {
        OdbcRecordset rows = m_connection.OpenRecordset(sql.View());
        // Leaves before any name or row is stored, so there is nothing to undo on this path.
        if (rows.GetState() != OdbcObjectState::Open) {
            m_error = u"The statement gives no rows.";
            return false;
        }
        const int count = rows.GetFieldCount();
        // The kinds are read once per column and reused for each row; kinds, names and row values
        // share the same index.
        std::vector<OdbcFieldKind> kinds;
        for (int i = 0; i < count; ++i) {
            columnNames.push_back(juxString(std::u16string_view(rows.GetFieldName(i))));
            kinds.push_back(rows.GetFieldKind(i));
        }
        for (; !rows.IsEof(); rows.MoveNext()) {
            std::vector<juxString> row;
            row.reserve(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i) {
                row.push_back(OdbcFieldText(kinds[static_cast<size_t>(i)], rows.GetValue(i)));
            }
            m_rows.push_back(std::move(row));
        }
        return true;
    } catch (const OdbcError& error) {
        m_error = Described(error);
    } catch (const std::exception&) {
        m_error = kQueryFailed;
    }
    // An exception may come after some rows were read, for instance from the third MoveNext. Rows
    // and names are both dropped so that a failed query never looks like a short one.
    CloseQuery();
    columnNames.clear();
    return false;
}

bool OdbcSqlTransport::FetchNext() {
    // The size is cast to signed because m_current starts at -1, which would turn into a huge
    // number in an unsigned comparison. With two rows m_current goes 0, 1, then 2 with false;
    // further calls stay at 2. With no rows the first call answers false.
    if (m_current + 1 >= static_cast<long long>(m_rows.size())) {
        m_current = static_cast<long long>(m_rows.size());
        return false;
    }
    ++m_current;
    return true;
}

// Before the first fetch, after the last row and for an index outside the row the answer is empty,
// the same as for a NULL value. A caller can't tell these cases apart by the text.
juxString OdbcSqlTransport::GetField(int index) {
    if (m_current < 0 || m_current >= static_cast<long long>(m_rows.size())) {
        return juxString();
    }
    const std::vector<juxString>& row = m_rows[static_cast<size_t>(m_current)];
    return index >= 0 && static_cast<size_t>(index) < row.size() ? row[static_cast<size_t>(index)]
                                                                 : juxString();
}

void OdbcSqlTransport::CloseQuery() {
    m_rows.clear();
    m_current = -1;
}

bool OdbcSqlTransport::ListTables(std::vector<juxString>& tables) {
    tables.clear();
    bool failed = false;
    if (m_server == Server::Db2) {
        try {
            OdbcRecordset rows = m_connection.OpenRecordset(Db2TablesQuery);
            // The state is tested before IsEof, so a recordset that did not open just yields no
            // names and leads on to the driver's catalogue.
            for (; rows.GetState() == OdbcObjectState::Open && !rows.IsEof(); rows.MoveNext()) {
                tables.push_back(juxString(std::u16string_view(rows.GetValue(u"tabName"))));
            }
        } catch (const OdbcError& error) {
            m_error = Described(error);
            failed = true;
        } catch (const std::exception&) {
            m_error = kSchemaFailed;
            failed = true;
        }
        // Any name found ends the search here. An empty list, whether from an error or from no
        // matching rows, goes on to the catalogue below.
        if (!tables.empty()) {
            return true;
        }
    }
    // The driver's catalogue: base tables only, the type compared as written.
    try {
        for (const OdbcTableInfo& info : m_connection.ListTables()) {
            if (info.type == u"TABLE") {
                tables.push_back(juxString(std::u16string_view(info.name)));
            }
        }
    } catch (const OdbcError& error) {
        m_error = Described(error);
        failed = true;
    } catch (const std::exception&) {
        m_error = kSchemaFailed;
        failed = true;
    }
    // An empty list is a success only if no step failed. For DB2 this includes the first query: if
    // it threw and the catalogue then lists no base table, the answer is false with the query's
    // error kept.
    return !tables.empty() || !failed;
}

bool OdbcSqlTransport::ListColumns(const juxString& table, std::vector<juxColumnRecord>& columns) {
    columns.clear();
    return m_server == Server::Db2 ? ListDb2Columns(table, columns) : ListSqlServerColumns(table, columns);
}

bool OdbcSqlTransport::ListDb2Columns(const juxString& table, std::vector<juxColumnRecord>& columns) {
    // UPPER on both sides makes the table name match in any case, QuotedLiteral keeps a quote in
    // the name inside the literal, and the order by colno returns the columns in table order.
    const juxString sql =
        u"SELECT colname,typename,length,scale FROM syscat.columns WHERE UPPER(tabname)=UPPER(" +
        QuotedLiteral(table) + u") ORDER BY colno";
    try {
        OdbcRecordset rows = m_connection.OpenRecordset(sql.View());
        for (; rows.GetState() == OdbcObjectState::Open && !rows.IsEof(); rows.MoveNext()) {
            juxColumnRecord column;
            column.name = juxString(std::u16string_view(rows.GetValue(u"colName")));
            const int length = juxString(std::u16string_view(rows.GetValue(u"length"))).ToInt();
            // A length of zero or less is replaced by the default width of 50, so no column gets a
            // width of zero.
            column.width = length > 0 ? length : DefaultColumnWidth;
            columns.push_back(column);
        }
        return true;
    } catch (const OdbcError& error) {
        m_error = Described(error);
    } catch (const std::exception&) {
        m_error = kSchemaFailed;
    }
    // The loop may have added columns before the exception, so they are removed and false comes
    // with an empty list.
    columns.clear();
    return false;
}

bool OdbcSqlTransport::ListSqlServerColumns(const juxString& table, std::vector<juxColumnRecord>& columns) {
    try {
        for (const OdbcColumnInfo& info : m_connection.ListColumns(table.View())) {
            const juxString name(std::u16string_view(info.name));
            // Only names of 3 to 31 characters are taken, and never the provider's bookmark column.
            if (name.GetLength() <= 2 || name.GetLength() >= 32 || name.EqualsNoCase(u"Bookmark")) {
                continue;
            }
            juxColumnRecord column;
            column.name = name;
            column.width = SqlServerColumnWidth(info.size);
            columns.push_back(column);
        }
        return true;
    } catch (const OdbcError& error) {
        m_error = Described(error);
    } catch (const std::exception&) {
        m_error = kSchemaFailed;
    }
    // Reached only after an error: columns already gathered still count as a success, unlike in
    // ListDb2Columns. A table for which the catalogue gives no columns without an error answers
    // true above, with an empty list.
    return !columns.empty();
}
