// One prepared SQLite statement on a borrowed connection, read as text.
//
// A cursor never closes the connection it was given; it must not outlive the SqliteDatabase that made
// it. SQL errors show as no statement, no columns or a false Next; a false Next that is no end of the
// rows says so (Failed), so that a read cut short is never taken for all the rows.
#pragma once

#include "core/juxString.h"

#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class SqliteCursor {
  public:
    SqliteCursor() = default;
    explicit SqliteCursor(sqlite3* connection) : m_connection(connection) {}
    SqliteCursor(const SqliteCursor&) = delete;
    SqliteCursor& operator=(const SqliteCursor&) = delete;
    SqliteCursor(SqliteCursor&& other) noexcept;
    SqliteCursor& operator=(SqliteCursor&& other) noexcept;
    virtual ~SqliteCursor();

    // False only without a connection. Compiles the first statement of the text; when SQLite rejects
    // it the cursor holds no statement and the answer is still true.
    bool Prepare(const juxString& sql);
    // True while the statement gives a row; false at the end, on an error or without a statement, and
    // from then on until the next Prepare (the statement is never started again by a further call).
    bool Next();
    // After Next answered false: true when the statement did not reach its end but failed (until the
    // next Prepare). SQLITE_BUSY is such a failure also after some rows: another connection kept the
    // file locked past the connection's busy timeout, which SQLite has waited already. The rows
    // given so far are then not all the statement's.
    bool Failed() const { return m_failure != 0; }
    // That failure's primary result code (SQLITE_BUSY, SQLITE_LOCKED ...) and SQLite's message; 0 and
    // empty when none.
    int GetFailureCode() const { return m_failure; }
    const juxString& GetFailureText() const { return m_failureText; }
    int GetColumnCount();
    // Text of a column of the current row; empty for NULL or without a statement.
    juxString GetColumnText(int column);
    // The same text as units, valid until the next call on this cursor: a text that is plain ASCII is
    // widened into scratch from SQLite's own bytes (no conversion inside SQLite), any other comes
    // from SQLite's UTF-16 text, so both give what GetColumnText gives.
    std::u16string_view GetColumnUnits(int column, std::u16string& scratch);
    // The column's text as bytes when GetColumnUnits would give exactly those bytes widened (a text or
    // number of ASCII characters only, or NULL: no bytes); false otherwise.
    bool GetColumnAscii(int column, std::string_view& bytes);
    // The first column whose name equals the given one ignoring case; empty when none does.
    juxString GetColumnTextByName(const juxString& name);
    bool ReadColumnNames(std::vector<juxString>& names);
    void Finalize();

    bool HasStatement() const { return m_statement != nullptr; }

  private:
    sqlite3* m_connection = nullptr; // borrowed
    sqlite3_stmt* m_statement = nullptr;
    int m_columnCount = 0;
    std::vector<juxString> m_columnNames;
    bool m_ended = false;
    int m_failure = 0;
    juxString m_failureText;
};
