// ExportConnectionSettings: the keys of each destination kind and the replacement of the file.
#include "shell/export/ExportConnectionSettings.h"

#include "core/juxIniFile.h"
#include "shell/setup/juxSettingsFileWriter.h"

namespace {

// Only the space and the tab count as blanks here.
bool IsBlank(char16_t ch) {
    return ch == u' ' || ch == u'\t';
}

// Changes the loaded settings only in memory; the caller, juxChangeSettingsFile, deals with the
// file. The present connection must be read first, since each case below overwrites that key.
void SetKeys(juxIniFile& file, const ExportedConnection& connection) {
    const char16_t* type = ExportConnectionSettings::ConnectionTypeSection;
    const char16_t* section = ExportConnectionSettings::ConnectionSection;
    // The record-file database the station ran on stays known, so that it can be found again.
    juxString present = file.GetValue(section, u"ConnectionString");
    // A blank after the file name would otherwise defeat the test of the ending.
    present.Trim();
    if (present.EndsWith(u".jdb", 0)) {
        file.SetValue(section, u"JUXDBConnectionString", present);
    }
    file.SetValue(type, u"SqlDb", u"Y");
    // The value for the server kinds; the SQLite case sets it back to N.
    file.SetValue(type, u"Multiuser", u"Y");
    const juxString dialect = ExportConnectionSettings::DialectOf(connection.kind);
    switch (connection.kind) {
    case ExportKind::SqlServer:
    case ExportKind::Db2:
        file.SetValue(type, u"SqlDialect", dialect);
        // The key name starts with the dialect, as in "SQLSERVERConnectionString", so each kind
        // has a key of its own beside the common "ConnectionString".
        file.SetValue(section, dialect + u"ConnectionString", connection.connectionString);
        file.SetValue(section, u"ConnectionString", connection.connectionString);
        break;
    case ExportKind::MariaDb:
        file.SetValue(type, u"SqlDialect", dialect);
        // For MariaDB this key holds just the database name; host, port, user and password have
        // separate keys.
        file.SetValue(section, u"ConnectionString", connection.databaseName);
        file.SetValue(section, u"ServerIPAddress", connection.host);
        file.SetValue(section, u"ServerPort", connection.port);
        file.SetValue(section, u"UserName", connection.user);
        file.SetValue(section, u"Password", connection.password);
        file.SetValue(section, dialect + u"ConnectionString", connection.databaseName);
        break;
    case ExportKind::Sqlite:
        file.SetValue(type, u"Multiuser", u"N");
        file.SetValue(type, u"SqlDialect", dialect);
        // For SQLite databaseName carries the absolute path of the file.
        file.SetValue(section, dialect + u"ConnectionString", connection.databaseName);
        file.SetValue(section, u"ConnectionString", connection.databaseName);
        break;
    }
}

} // namespace

const char16_t* ExportConnectionSettings::DialectOf(ExportKind kind) {
    // There is no default label, so a compiler can warn when a new kind is not handled.
    switch (kind) {
    case ExportKind::SqlServer:
        return u"SQLSERVER";
    case ExportKind::MariaDb:
        return u"MARIADB";
    case ExportKind::Db2:
        return u"DB2";
    case ExportKind::Sqlite:
        break;
    }
    return u"SQLITE";
}

juxString ExportConnectionSettings::ConnectionValue(const juxString& value) {
    const int length = value.GetLength();
    // The length test keeps an empty value away from GetAt; it is returned unquoted.
    const bool quoted = value.Contains(u";", 1) || value.Contains(u"\"", 1) || value.Contains(u"'", 1) ||
                        (length > 0 && (IsBlank(value.GetAt(0)) || IsBlank(value.GetAt(length - 1)) ||
                                        value.GetAt(0) == u'{'));
    if (!quoted) {
        return value;
    }
    juxString inner(value);
    // Done before the outer quotes are added, or those would be doubled too: a;b"c becomes
    // "a;b""c".
    inner.Replace(u"\"", u"\"\"");
    return u"\"" + inner + u"\"";
}

bool ExportConnectionSettings::Write(const juxString& path, const ExportedConnection& connection) {
    return juxChangeSettingsFile(path, [&connection](juxIniFile& file) { SetKeys(file, connection); });
}
