// The new installation's settings and the whole-file replacement.
#include "shell/setup/juxSettingsFileWriter.h"

#include "core/juxApplication.h"
#include "platform/files/FileOperations.h"
#include "shell/export/juxDatabaseExportDialog.h"
#include "shell/security/juxAdministratorPassword.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

struct DefaultSetting {
    const char16_t* section;
    const char16_t* key;
    const char16_t* value;
};

// In the order the file shows them; docs/settings.md says what reads each.
constexpr DefaultSetting kDefaults[] = {
    {u"CONNECTIONTYPE", u"SqlDb", u"N"},
    {u"CONNECTIONTYPE", u"SqlDialect", u""},
    {u"CONNECTIONTYPE", u"Multiuser", u"N"},
    {u"CONNECTIONTYPE", u"RebuildDatabase", u"N"},
    // Empty: the record-file database "juxGas.jdb" of the application folder.
    {u"Connection", u"ConnectionString", u""},
    {u"Connection", u"ServerIPAddress", juxApplication::DefaultServerAddress},
    {u"Connection", u"ServerPort", u""},
    {u"Connection", u"UserName", u""},
    {u"Connection", u"Password", u""},
    {u"IMAGES", u"ImageFolder", u""},
    {kSecuritySettingsSection, kInitialAdminPasswordKey, kDefaultInitialAdminPassword},
    {juxDatabaseExportDialog::SettingsSection, juxDatabaseExportDialog::SqlServerInstanceKey,
     juxDatabaseExportDialog::DefaultSqlServerInstance},
    {juxDatabaseExportDialog::SettingsSection, juxDatabaseExportDialog::SqlServerPasswordKey, u""},
    // Empty: the first calculator found on the path.
    {u"Programs", u"Calculator", u""},
};

// An empty file of mode 0600 at path (a file left there before is emptied and tightened).
bool CreateOwnerOnlyFile(const std::string& path) {
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, kOwnerOnly);
    if (descriptor < 0) {
        return false;
    }
    const bool tightened = ::fchmod(descriptor, kOwnerOnly) == 0;
    ::close(descriptor);
    return tightened;
}

// Writes file's text beside target and renames it over target (or, with noReplace, to target only
// while nothing is there); nothing is left beside it on failure.
bool ReplaceWith(juxIniFile& file, const std::string& target, bool noReplace) {
    const std::string replacement = target + ".new";
    if (!CreateOwnerOnlyFile(replacement) || !file.SaveAs(Utf8ToWide(replacement)) ||
        FileOperations::Current().Rename(replacement.c_str(), target.c_str(), noReplace) != 0) {
        ::unlink(replacement.c_str());
        return false;
    }
    return true;
}

} // namespace

bool juxWriteMissingSettingsFile(const juxString& path) {
    if (path.IsEmpty()) {
        return false;
    }
    const std::string narrow = path.ToUtf8();
    struct stat status {};
    if (::lstat(narrow.c_str(), &status) == 0) {
        return true;
    }
    if (errno != ENOENT) {
        return false;
    }
    juxIniFile file;
    for (const DefaultSetting& setting : kDefaults) {
        file.SetValue(setting.section, setting.key, setting.value);
    }
    // A file that appeared meanwhile is kept: the rename refuses to replace it.
    return ReplaceWith(file, narrow, true) || ::lstat(narrow.c_str(), &status) == 0;
}

bool juxChangeSettingsFile(const juxString& path, const std::function<void(juxIniFile& file)>& change) {
    if (!juxWriteMissingSettingsFile(path)) {
        return false;
    }
    const std::string narrow = path.ToUtf8();
    struct stat status {};
    // The rename would replace a file its owner made read-only (and root may write any file), so the
    // owner's write bit decides.
    if (::lstat(narrow.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        (status.st_mode & S_IWUSR) == 0) {
        return false;
    }
    juxIniFile file;
    if (!file.Load(path)) {
        return false;
    }
    change(file);
    return ReplaceWith(file, narrow, false);
}
