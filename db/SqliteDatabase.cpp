#include "db/SqliteDatabase.h"

#include "core/juxDateTime.h"
#include "core/juxLog.h"

#include <sqlite3.h>

#include <ctime>
#include <pwd.h>
#include <random>
#include <unistd.h>

namespace {

// A second program on the same file waits this long for its lock before a statement fails.
constexpr int kBusyTimeoutMs = 5000;
constexpr int kMachineTagLength = 10;

juxString TakeMessage(char* message) {
    juxString text;
    if (message) {
        text.AssignUtf8(message);
        sqlite3_free(message);
    }
    return text;
}

juxString MachineTag() {
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0 && host[0] != '\0') {
        return Utf8ToWide(host).Left(kMachineTagLength);
    }
    if (const passwd* user = getpwuid(geteuid()); user && user->pw_name && user->pw_name[0] != '\0') {
        return Utf8ToWide(user->pw_name).Left(kMachineTagLength);
    }
    std::mt19937 generator(static_cast<unsigned>(std::time(nullptr)));
    return juxString::FromInt(static_cast<int>(generator() % 100));
}

// upper(text) folded as juxString::MakeUpper folds, replacing SQLite's own, which folds ASCII only: a
// filter writes UPPER(column) = 'VALUE' with the value folded by juxString, so both sides must fold
// alike. NULL stays NULL; a number is folded as its text, as the built-in does.
void FoldUpper(sqlite3_context* context, int, sqlite3_value** arguments) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    if (text == nullptr) {
        sqlite3_result_null(context);
        return;
    }
    const int bytes = sqlite3_value_bytes(arguments[0]);
    juxString folded;
    folded.AssignUtf8(std::string_view(text, static_cast<size_t>(bytes)));
    folded.MakeUpper();
    const std::string utf8 = folded.ToUtf8();
    sqlite3_result_text64(context, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

} // namespace

SqliteDatabase::~SqliteDatabase() {
    Close();
}

bool SqliteDatabase::Open(const juxString& path) {
    if (path.IsEmpty()) {
        return false;
    }
    m_path = path;
    sqlite3* connection = nullptr;
    // The exclusive flag of the original design belongs to VFS use only; read-write and create are
    // what opening a database file needs.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.ToUtf8().c_str(), &connection, flags, nullptr);
    if (rc != SQLITE_OK) {
        juxLogLine(u"SqliteDatabase::Open: " + Utf8ToWide(sqlite3_errstr(rc)));
        sqlite3_close(connection);
        return false;
    }
    m_connection = connection;
    sqlite3_busy_timeout(m_connection, kBusyTimeoutMs);
    sqlite3_exec(m_connection, "PRAGMA encoding = \"UTF-8\"", nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(m_connection, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               FoldUpper, nullptr, nullptr, nullptr);
    m_open = true;
    return true;
}

bool SqliteDatabase::Close() {
    FinishPrepared();
    if (m_connection) {
        sqlite3_close_v2(m_connection);
        m_connection = nullptr;
    }
    m_open = false;
    return true;
}

juxString SqliteDatabase::GetLastErrorText() const {
    return m_open ? m_lastError : juxString(u"Database not open");
}

int SqliteDatabase::GetLastErrorCode() const {
    // Extended codes (SQLITE_BUSY_SNAPSHOT ...) keep their primary code in the low byte.
    return m_connection ? sqlite3_extended_errcode(m_connection) & 0xff : 0;
}

bool SqliteDatabase::Run(const juxString& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(m_connection, sql.ToUtf8().c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        m_lastError = message ? TakeMessage(message) : Utf8ToWide(sqlite3_errmsg(m_connection));
        return false;
    }
    sqlite3_free(message);
    return true;
}

// The message goes to the application log, never to standard output; the statement's values stay out
// of the log. A table, column or index that exists already is no news: the schema procedure asks for
// every one on every run.
bool SqliteDatabase::RunLogged(const juxString& sql, const char16_t* operation) {
    if (Run(sql)) {
        return true;
    }
    const bool schema = sql.StartsWith(u"CREATE", 0) || sql.StartsWith(u"ALTER TABLE", 0);
    if (!schema || !(m_lastError.StartsWith(u"duplicate column name:", 1) ||
                     m_lastError.EndsWith(u" already exists", 1))) {
        juxLogLine(juxString(operation) + u": " + m_lastError);
    }
    return false;
}

bool SqliteDatabase::Execute(const juxString& sql) {
    if (!m_open) {
        return false;
    }
    return RunLogged(sql, u"SqliteDatabase::Execute");
}

void SqliteDatabase::KeepFailure(const char16_t* operation) {
    m_lastError = Utf8ToWide(sqlite3_errmsg(m_connection));
    juxLogLine(juxString(operation) + u": " + m_lastError);
}

bool SqliteDatabase::Prepare(const juxString& sql) {
    FinishPrepared();
    if (!m_open) {
        return false;
    }
    const std::string text = sql.ToUtf8();
    if (sqlite3_prepare_v2(m_connection, text.c_str(), static_cast<int>(text.size()), &m_prepared, nullptr) !=
            SQLITE_OK ||
        m_prepared == nullptr) {
        // Not logged: the caller sends its statements as texts then, and those say what failed.
        m_lastError = Utf8ToWide(sqlite3_errmsg(m_connection));
        FinishPrepared();
        return false;
    }
    return true;
}

bool SqliteDatabase::RunPrepared(const std::vector<std::string>& values) {
    if (!m_open || m_prepared == nullptr) {
        return false;
    }
    for (size_t i = 0; i < values.size(); ++i) {
        sqlite3_bind_text(m_prepared, static_cast<int>(i) + 1, values[i].data(),
                          static_cast<int>(values[i].size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(m_prepared);
    const bool done = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!done) {
        KeepFailure(u"SqliteDatabase::Execute");
    }
    sqlite3_reset(m_prepared);
    // The values are the caller's: nothing may point at them after this call.
    sqlite3_clear_bindings(m_prepared);
    return done;
}

void SqliteDatabase::FinishPrepared() {
    if (m_prepared != nullptr) {
        sqlite3_finalize(m_prepared);
        m_prepared = nullptr;
    }
}

bool SqliteDatabase::BeginTransaction() {
    return m_open && Run(juxString(u"BEGIN TRANSACTION"));
}

bool SqliteDatabase::CommitTransaction() {
    return m_open && Run(juxString(u"COMMIT TRANSACTION"));
}

bool SqliteDatabase::RollbackTransaction() {
    return m_open && Run(juxString(u"ROLLBACK TRANSACTION"));
}

bool SqliteDatabase::RunInTransaction(const juxString& sql, const char16_t* operation) {
    if (!m_open) {
        return false;
    }
    if (!Run(juxString(u"BEGIN TRANSACTION"))) {
        return false;
    }
    if (!RunLogged(sql, operation)) {
        // The rollback's own message is dropped: the statement's message is the one that matters.
        const juxString kept = m_lastError;
        Run(juxString(u"ROLLBACK TRANSACTION"));
        m_lastError = kept;
        return false;
    }
    return Run(juxString(u"COMMIT TRANSACTION"));
}

bool SqliteDatabase::CreateTable(const juxString& table) {
    if (!m_open || !IsPlainIdentifier(table)) {
        return false;
    }
    return RunInTransaction(u"CREATE TABLE " + table + u"(pk varchar(100),lastupdated varchar(20))",
                            u"SqliteDatabase::CreateTable");
}

bool SqliteDatabase::AddColumn(const juxString& table, const juxString& column, const juxString& type,
                               int size) {
    if (!m_open) {
        return false;
    }
    if ((!type.EqualsNoCase(u"varchar") && !type.EqualsNoCase(u"char")) || size == 0) {
        return false;
    }
    if (!IsPlainIdentifier(table) || !IsPlainIdentifier(column)) {
        return false;
    }
    juxString sql;
    sql.Format(u"ALTER TABLE %s add %s %s(%d)", table, column, type, size);
    return RunInTransaction(sql, u"SqliteDatabase::AddColumn");
}

bool SqliteDatabase::InsertRow(const juxString& table,
                               const std::vector<std::pair<juxString, juxString>>& values) {
    if (!m_open || values.empty() || !IsPlainIdentifier(table)) {
        return false;
    }
    juxString columns;
    juxString literals;
    for (const auto& [column, value] : values) {
        if (!IsPlainIdentifier(column)) {
            return false;
        }
        columns += column;
        columns += u',';
        literals += QuoteSqlLiteral(value);
        literals += u',';
    }
    const juxString sql = u"INSERT INTO " + table + u"(" + columns + u"pk,lastupdated) VALUES(" + literals +
                          QuoteSqlLiteral(MakePkValue()) + u"," + QuoteSqlLiteral(MakeRowKey()) + u")";
    return RunLogged(sql, u"SqliteDatabase::InsertRow");
}

std::vector<juxString> SqliteDatabase::GetTables() {
    std::vector<juxString> tables;
    ReadTables(tables);
    return tables;
}

std::vector<SqliteColumnInfo> SqliteDatabase::GetColumns(const juxString& table) {
    std::vector<SqliteColumnInfo> columns;
    ReadColumns(table, columns);
    return columns;
}

bool SqliteDatabase::ListCutShort(const SqliteCursor& cursor) {
    if (!cursor.Failed()) {
        return false;
    }
    m_lastError = cursor.GetFailureText();
    return true;
}

bool SqliteDatabase::ReadTables(std::vector<juxString>& tables) {
    tables.clear();
    if (!m_open) {
        return true;
    }
    SqliteCursor cursor = CreateCursor();
    cursor.Prepare(juxString(u"SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
    if (!cursor.HasStatement() || cursor.GetColumnCount() < 1) {
        return true;
    }
    while (cursor.Next()) {
        tables.push_back(cursor.GetColumnText(0));
    }
    if (ListCutShort(cursor)) {
        tables.clear();
        return false;
    }
    return true;
}

bool SqliteDatabase::ReadColumns(const juxString& table, std::vector<SqliteColumnInfo>& columns) {
    columns.clear();
    if (!m_open || !IsPlainIdentifier(table)) {
        return true;
    }
    SqliteCursor cursor = CreateCursor();
    cursor.Prepare(u"PRAGMA table_info(" + table + u")");
    std::vector<juxString> names;
    if (!cursor.HasStatement() || cursor.GetColumnCount() < 1 || !cursor.ReadColumnNames(names)) {
        return true;
    }
    while (cursor.Next()) {
        SqliteColumnInfo info;
        for (int i = 0; i < static_cast<int>(names.size()); ++i) {
            const juxString& resultName = names[static_cast<size_t>(i)];
            if (resultName.EqualsNoCase(u"name")) {
                info.name = cursor.GetColumnText(i);
            } else if (resultName.EqualsNoCase(u"type")) {
                info.type = cursor.GetColumnText(i);
            } else if (resultName.EqualsNoCase(u"notnull")) {
                info.nullable = cursor.GetColumnText(i) == u"0";
            } else if (resultName.EqualsNoCase(u"pk")) {
                info.primaryKey = cursor.GetColumnText(i) == u"1";
            }
        }
        info.size = ParseColumnSize(info.type);
        columns.push_back(info);
    }
    if (ListCutShort(cursor)) {
        columns.clear();
        return false;
    }
    return true;
}

SqliteCursor SqliteDatabase::CreateCursor() {
    return SqliteCursor(m_connection);
}

int ParseColumnSize(const juxString& type) {
    const int open = type.Find(u"(", 0, 1);
    if (open < 0) {
        return 0;
    }
    int64_t size = 0;
    for (int i = open + 1; i < type.GetLength() && type.GetAt(i) != u')'; ++i) {
        const char16_t ch = type.GetAt(i);
        if (ch >= u'0' && ch <= u'9' && size < 100000000) {
            size = size * 10 + (ch - u'0');
        }
    }
    return static_cast<int>(size);
}

bool IsPlainIdentifier(const juxString& name) {
    const int length = name.GetLength();
    if (length == 0 || length > 64) {
        return false;
    }
    for (int i = 0; i < length; ++i) {
        const char16_t ch = name.GetAt(i);
        const bool letter = (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || ch == u'_';
        const bool digit = ch >= u'0' && ch <= u'9';
        if (!letter && !(digit && i > 0)) {
            return false;
        }
    }
    return true;
}

juxString MakeRowKey() {
    juxString key;
    GetNowStampMs(key);
    return key;
}

juxString MakePkValue() {
    return MakeRowKey() + MachineTag();
}

juxString QuoteSqlLiteral(const juxString& value) {
    juxString literal(u"'");
    for (int i = 0; i < value.GetLength(); ++i) {
        const char16_t ch = value.GetAt(i);
        literal += ch;
        if (ch == u'\'') {
            literal += ch;
        }
    }
    literal += u'\'';
    return literal;
}
