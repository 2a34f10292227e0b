// MariaDB's side of the schema operations of the SQL object.
//
// InnoDB keeps a row of short VARCHAR columns inside its page, and with innodb_strict_mode on (the
// server's default) it refuses an ALTER that would let a row outgrow that room (error 1118). In utf8mb4 a
// character may take four bytes, so a table of some seventy short text columns (end_of_shift) reaches
// the limit long before its last column. Such a table is converted to utf8mb3 (three bytes at most,
// the Basic Multilingual Plane only) and the column is asked for once more. Strict mode itself stays on:
// a table made with it off could neither be rebuilt nor loaded from a dump on a strict server.
#include "db/sql/juxDbSQL.h"

#include "core/juxLog.h"

namespace {

// ER_TOO_BIG_ROWSIZE.
constexpr unsigned kRowSizeTooLarge = 1118;

} // namespace

int juxDbSQL::AddMariaDbColumn(const juxString& table, const juxString& column, const juxString& statement) {
    if (RunSchemaStatement(statement)) {
        return 1;
    }
    if (m_lastErrorNumber != kRowSizeTooLarge) {
        return 0;
    }
    if (!RunSchemaStatement(u"ALTER TABLE " + table + u" CONVERT TO CHARACTER SET utf8mb3")) {
        juxLogLine(u"AddColumn: " + table + u"." + column +
                   u" does not fit in a row, and the table could not be converted to utf8mb3: " +
                   m_lastErrorText);
        return 0;
    }
    juxLogLine(u"AddColumn: " + table + u" converted to utf8mb3 so that its rows take " + column +
               u"; it keeps no text outside the Basic Multilingual Plane");
    m_definitions.Forget(table);
    return RunSchemaStatement(statement);
}

void juxDbSQL::CheckCharacterSet() {
    const SqlDialect& dialect = GetDialect();
    const juxString query(dialect.characterSetQuery);
    SqlTransport* link = Link();
    std::vector<juxString> names;
    if (query.IsEmpty() || !link || !link->OpenQuery(query, names)) {
        return;
    }
    const bool found = link->FetchNext();
    const juxString characterSet = found ? link->GetField(0) : juxString();
    link->CloseQuery();
    if (found && !characterSet.EqualsNoCase(dialect.characterSet)) {
        juxLogLine(u"OpenDatabase: the database " + m_databaseName + u" has the default character set " +
                   characterSet + u", not " + dialect.characterSet + u"; tables made here name " +
                   dialect.characterSet + u" themselves");
    }
}
