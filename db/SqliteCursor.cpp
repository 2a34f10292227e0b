/*
 * Runs one SQLite statement at a time and hands out its rows as text. Prepare drops the former
 * statement, resets the end and failure state and reads the column names; each Next then steps to
 * a row, whose columns the getters read until the following step. The getters share one guard: no
 * statement or a column out of range gives an empty result. The cursor owns its statement but not
 * the connection, so moving hands the statement over and Finalize is the one place that releases
 * it.
 */
#include "db/SqliteCursor.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

// The source is left without statement and connection, so its destructor releases nothing and a
// Prepare on it answers false.
SqliteCursor::SqliteCursor(SqliteCursor&& other) noexcept
    : m_connection(std::exchange(other.m_connection, nullptr)),
      m_statement(std::exchange(other.m_statement, nullptr)),
      m_columnCount(std::exchange(other.m_columnCount, 0)), m_columnNames(std::move(other.m_columnNames)),
      m_ended(std::exchange(other.m_ended, false)), m_failure(std::exchange(other.m_failure, 0)),
      m_failureText(std::move(other.m_failureText)) {}

SqliteCursor& SqliteCursor::operator=(SqliteCursor&& other) noexcept {
    if (this != &other) {
        // The statement held so far is released before its pointer is overwritten, or it would
        // leak. The self test above keeps an assignment to itself from releasing the statement it
        // should keep.
        Finalize();
        m_connection = std::exchange(other.m_connection, nullptr);
        m_statement = std::exchange(other.m_statement, nullptr);
        m_columnCount = std::exchange(other.m_columnCount, 0);
        m_columnNames = std::move(other.m_columnNames);
        m_ended = std::exchange(other.m_ended, false);
        m_failure = std::exchange(other.m_failure, 0);
        m_failureText = std::move(other.m_failureText);
    }
    return *this;
}

SqliteCursor::~SqliteCursor() {
    Finalize();
}

bool SqliteCursor::Prepare(const juxString& sql) {
    if (!m_connection) {
        return false;
    }
    Finalize();
    // Zero makes GetColumnCount ask the new statement instead of answering with the former one's
    // count.
    m_columnCount = 0;
    m_ended = false;
    m_failure = 0;
    m_failureText = juxString();
    const std::string text = sql.ToUtf8();
    sqlite3_stmt* statement = nullptr;
    // A rejected text sets no failure code, so Failed stays false; HasStatement is what tells it
    // from a statement without rows.
    if (sqlite3_prepare_v2(m_connection, text.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    m_statement = statement;
    // Without a statement this leaves the former names in the list; GetColumnTextByName tests for
    // a statement before it looks at them.
    ReadColumnNames(m_columnNames);
    return true;
}

bool SqliteCursor::Next() {
    // A step after the end or a failure would start the statement again from its first row.
    if (!m_statement || m_ended) {
        return false;
    }
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) {
        return true;
    }
    m_ended = true;
    // SQLITE_BUSY_SNAPSHOT, for example, is 517, and 517 & 0xff gives 5, SQLITE_BUSY, so callers
    // can compare with primary codes alone.
    if (rc != SQLITE_DONE) {
        // Extended codes (SQLITE_BUSY_SNAPSHOT ...) keep their primary code in the low byte.
        m_failure = rc & 0xff;
        // Read at once, because a later call on the same connection may replace SQLite's message.
        m_failureText = Utf8ToWide(sqlite3_errmsg(m_connection));
    }
    return false;
}

int SqliteCursor::GetColumnCount() {
    if (!m_statement) {
        return 0;
    }
    if (m_columnCount < 1) {
        m_columnCount = sqlite3_column_count(m_statement);
    }
    return m_columnCount;
}

juxString SqliteCursor::GetColumnText(int column) {
    if (!m_statement || column < 0 || column >= GetColumnCount()) {
        return juxString();
    }
    const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(m_statement, column));
    if (!text) {
        return juxString();
    }
    // The size is asked after the text, since fetching the text may convert the value to UTF-16.
    // It is in bytes: 10 bytes are 5 units.
    const int bytes = sqlite3_column_bytes16(m_statement, column);
    return juxString(text, bytes / 2);
}

std::u16string_view SqliteCursor::GetColumnUnits(int column, std::u16string& scratch) {
    if (!m_statement || column < 0 || column >= GetColumnCount()) {
        return {};
    }
    // A blob's UTF-16 text is its bytes read as UTF-16, not widened: only texts and numbers go the short way.
    const int type = sqlite3_column_type(m_statement, column);
    if (type == SQLITE_TEXT || type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        const auto* bytes = sqlite3_column_text(m_statement, column);
        const auto length = static_cast<size_t>(sqlite3_column_bytes(m_statement, column));
        if (bytes == nullptr) {
            return {};
        }
        // One byte of 0x80 or more belongs to a longer UTF-8 sequence, which widening byte by byte
        // would break: "é" is C3 A9 and would become two characters instead of one.
        if (std::all_of(bytes, bytes + length, [](unsigned char c) { return c < 0x80; })) {
            // The returned view points into the caller's scratch, which must live and stay
            // unchanged as long as the view is used.
            scratch.assign(bytes, bytes + length);
            return scratch;
        }
    }
    const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(m_statement, column));
    if (!text) {
        return {};
    }
    return {text, static_cast<size_t>(sqlite3_column_bytes16(m_statement, column)) / 2};
}

bool SqliteCursor::GetColumnAscii(int column, std::string_view& bytes) {
    bytes = {};
    if (!m_statement || column < 0 || column >= GetColumnCount()) {
        return true;
    }
    // One call that takes the connection's lock, then the value's own readers: a cursor is used by
    // one thread at a time, which is all the value's readers need.
    sqlite3_value* value = sqlite3_column_value(m_statement, column);
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_NULL) {
        return true;
    }
    // A blob is refused here, so the caller has to read it through GetColumnUnits.
    if (type != SQLITE_TEXT && type != SQLITE_INTEGER && type != SQLITE_FLOAT) {
        return false;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const auto length = static_cast<size_t>(sqlite3_value_bytes(value));
    if (text == nullptr) {
        return true;
    }
    bytes = {text, length};
    // All bytes at once (no early exit), which the compiler does many at a time.
    unsigned char seen = 0;
    // The OR keeps any high bit: 0x41 and 0x42 give 0x43, plain ASCII, while 0x41 and 0xC3 give
    // 0xC3 and the answer false. In that case bytes still holds the UTF-8 text, so the answer must
    // be tested first.
    for (const char c : bytes) {
        seen |= static_cast<unsigned char>(c);
    }
    return seen < 0x80;
}

juxString SqliteCursor::GetColumnTextByName(const juxString& name) {
    if (!m_statement) {
        return juxString();
    }
    // Searched anew on each call, so loops over many rows do better with the column's index. An
    // unknown name and a NULL both come back empty.
    for (size_t i = 0; i < m_columnNames.size(); ++i) {
        if (m_columnNames[i].EqualsNoCase(name)) {
            return GetColumnText(static_cast<int>(i));
        }
    }
    return juxString();
}

bool SqliteCursor::ReadColumnNames(std::vector<juxString>& names) {
    if (!m_statement) {
        return false;
    }
    names.clear();
    const int count = GetColumnCount();
    for (int i = 0; i < count; ++i) {
        names.push_back(Utf8ToWide(sqlite3_column_name(m_statement, i)));
    }
    // False also for a statement that returns no columns, such as a plain INSERT.
    return !names.empty();
}

// The end and failure state stay, so Failed still answers after the statement is gone. The null
// pointer makes a repeated call harmless.
void SqliteCursor::Finalize() {
    if (m_statement) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}
