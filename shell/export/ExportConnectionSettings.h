// The settings rewrite after an export to a new SQL database: the connection keys of the settings file
// (docs/formats/settings-file.md) made to name the new database, so that the next start of the program
// connects to it. The running program keeps its connection; nothing here is logged, since the values
// hold a password.
//
// The file is replaced whole: the new text goes into a file beside it, created readable and writable
// by its owner only (mode 0600, as the password is kept in the clear, the form start-up reads), which
// is then renamed over it. A file that cannot be loaded or replaced is left as it was. A settings file
// that does not exist is created first as a new installation has it (juxWriteMissingSettingsFile).
#pragma once

#include "core/juxString.h"

// The destination kinds, numbered as the export menu and the export dialog number them.
enum class ExportKind { SqlServer = 1, MariaDb = 2, Db2 = 3, Sqlite = 4 };

struct ExportedConnection {
    ExportKind kind = ExportKind::Sqlite;
    // The connection text of SQL Server and DB2.
    juxString connectionString;
    // The database name (MariaDB), the file's absolute path (SQLite).
    juxString databaseName;
    juxString host;
    // As typed, trimmed.
    juxString port;
    juxString user;
    juxString password;
};

class ExportConnectionSettings {
  public:
    static constexpr const char16_t* ConnectionTypeSection = u"CONNECTIONTYPE";
    static constexpr const char16_t* ConnectionSection = u"Connection";

    // Writes the keys of the new default connection into the settings file at path: true when the file
    // now holds them, false when it is unchanged.
    static bool Write(const juxString& path, const ExportedConnection& connection);

    // A typed value as it stands in a connection text: as typed when it cannot be read otherwise, else
    // in double quotes with every inner '"' doubled (when it holds ";", a quote, a leading "{" or blanks
    // at either end), the quoting both the SQL object and the ODBC layer read, so that no value can add
    // an entry.
    static juxString ConnectionValue(const juxString& value);

    // The type word written as SqlDialect.
    static const char16_t* DialectOf(ExportKind kind);
};
