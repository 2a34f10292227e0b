// ExportConnectionSettings: the keys of each destination kind and the replacement of the file.
#include "shell/export/ExportConnectionSettings.h"

#include "core/juxIniFile.h"
#include "platform/files/FileOperations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// An empty file of mode 0600 at path (a file left there before is emptied and tightened).
bool CreateOwnerOnlyFile(const std::string& path, int extraFlags) {
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | extraFlags, kOwnerOnly);
    if (descriptor < 0) {
        return false;
    }
    const bool tightened = ::fchmod(descriptor, kOwnerOnly) == 0;
    ::close(descriptor);
    return tightened;
}

void SetKeys(juxIniFile& file, const ExportedConnection& connection) {
    const char16_t* type = ExportConnectionSettings::ConnectionTypeSection;
    const char16_t* section = ExportConnectionSettings::ConnectionSection;
    // The record-file database the station ran on stays known, so that it can be found again.
    juxString present = file.GetValue(section, u"ConnectionString");
    present.Trim();
    if (present.EndsWith(u".jdb", 0)) {
        file.SetValue(section, u"JUXDBConnectionString", present);
    }
    file.SetValue(type, u"SqlDb", u"Y");
    file.SetValue(type, u"Multiuser", u"Y");
    const juxString dialect = ExportConnectionSettings::DialectOf(connection.kind);
    switch (connection.kind) {
    case ExportKind::SqlServer:
    case ExportKind::Db2:
        file.SetValue(type, u"SqlDialect", dialect);
        file.SetValue(section, dialect + u"ConnectionString", connection.connectionString);
        file.SetValue(section, u"ConnectionString", connection.connectionString);
        break;
    case ExportKind::MariaDb:
        file.SetValue(type, u"SqlDialect", dialect);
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
        file.SetValue(section, dialect + u"ConnectionString", connection.databaseName);
        file.SetValue(section, u"ConnectionString", connection.databaseName);
        break;
    }
}

} // namespace

const char16_t* ExportConnectionSettings::DialectOf(ExportKind kind) {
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

bool ExportConnectionSettings::Write(const juxString& path, const ExportedConnection& connection) {
    if (path.IsEmpty()) {
        return false;
    }
    const std::string narrow = path.ToUtf8();
    struct stat status {};
    if (::lstat(narrow.c_str(), &status) != 0) {
        if (errno != ENOENT || !CreateOwnerOnlyFile(narrow, O_EXCL)) {
            return false;
        }
    }
    juxIniFile file;
    if (!file.Load(path)) {
        return false;
    }
    SetKeys(file, connection);
    const std::string replacement = narrow + ".new";
    if (!CreateOwnerOnlyFile(replacement, O_TRUNC) || !file.SaveAs(Utf8ToWide(replacement))) {
        ::unlink(replacement.c_str());
        return false;
    }
    if (FileOperations::Current().Rename(replacement.c_str(), narrow.c_str(), false) != 0) {
        ::unlink(replacement.c_str());
        return false;
    }
    return true;
}
