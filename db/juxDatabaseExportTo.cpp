// The export of this database into a new SQL database (SQLite file, MariaDB, SQL Server, DB2): the
// destination is made through the application's database factory and filled through its database
// copier, so this layer never sees the SQL back-end's types. The copying itself lives in one place, the
// copier that the database services register.
#include "db/juxDatabase.h"

#include "core/juxApplication.h"
#include "core/juxFile.h"
#include "core/juxLog.h"
#include "core/juxMessageBox.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kMaximumDatabaseNameLength = 64;

bool IsAsciiNameCharacter(char16_t ch) {
    return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') ||
           ch == u'_';
}

// open(2) for reading and writing succeeds on the path.
bool OpensForReadAndWrite(const juxString& path) {
    const int descriptor = ::open(path.ToUtf8().c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    ::close(descriptor);
    return true;
}

} // namespace

juxString juxDatabase::ExportFilePath(const juxString& fileName) {
    if (fileName.IsEmpty() || fileName.GetAt(0) == u'/') {
        return fileName;
    }
    juxString folder = g_theApp().GetApplicationFolder();
    if (folder.IsEmpty()) {
        folder = juxFile::GetProgramsDrive() + juxApplication::ApplicationFolderName;
    }
    return folder + u"/" + fileName;
}

bool juxDatabase::IsPlainDatabaseName(const juxString& name) {
    const int length = name.GetLength();
    if (length < 1 || length > kMaximumDatabaseNameLength) {
        return false;
    }
    for (int i = 0; i < length; ++i) {
        if (!IsAsciiNameCharacter(name.GetAt(i))) {
            return false;
        }
    }
    return true;
}

int juxDatabase::ExportToSqliteFile(const juxString& fileName) {
    ExportTarget target;
    target.type = TypeSqlite;
    target.connection = ExportFilePath(fileName);
    target.isFile = true;
    return ExportToNewDatabase(target);
}

int juxDatabase::ExportToMariaDbServer(const juxString& host, int port, const juxString& databaseName,
                                       const juxString& user, const juxString& password) {
    ExportTarget target;
    target.type = TypeMariaDb;
    target.connection = databaseName;
    target.databaseName = databaseName;
    target.server = host;
    target.port = port;
    target.user = user;
    target.password = password;
    return ExportToNewDatabase(target);
}

int juxDatabase::ExportToSqlServer(const juxString& connection, const juxString& databaseName) {
    return ExportToServerText(TypeSqlServer, connection, databaseName);
}

int juxDatabase::ExportToDb2Server(const juxString& connection, const juxString& databaseName) {
    return ExportToServerText(TypeDb2, connection, databaseName);
}

int juxDatabase::ExportToServerText(const char16_t* type, const juxString& connection,
                                    const juxString& databaseName) {
    ExportTarget target;
    target.type = type;
    target.connection = connection;
    target.databaseName = databaseName;
    return ExportToNewDatabase(target);
}

int juxDatabase::ExportToNewDatabase(const ExportTarget& target) {
    const juxNativeWindow owner = juxMainFrameOwner();
    if (!IsConnected()) {
        juxShowError(owner, ExportNotConnectedText, ExportNotConnectedTitle);
        return 0;
    }
    const juxApplication::DatabaseCopier copier = juxApplication::GetDatabaseCopier();
    juxDatabaseRequest request;
    request.sql = true;
    request.sqlDialect = target.type;
    request.settingsPath = g_theApp().GetSettingsPath();
    juxDatabaseOwner destination = juxApplication::MakeDatabaseObject(request);
    if (!copier || !destination) {
        juxLogLine(u"Export to " + target.type + u": the database services are not installed");
        return 0;
    }

    bool exists = false;
    if (target.isFile) {
        exists = OpensForReadAndWrite(target.connection);
    } else if (destination->OpenDatabase(target.connection, target.server, target.port, target.user,
                                         target.password)) {
        destination->CloseDatabase();
        exists = true;
    }
    if (exists) {
        juxShowError(owner, target.isFile ? ExportFileExistsText : ExportDatabaseExistsText,
                     ExportExistsTitle);
        return 0;
    }

    juxShowError(owner, ExportProceedText, ExportProceedTitle);
    destination->SetDatabaseType(target.type);
    // Its answer is not consulted: the open below tells whether there is a database to fill.
    destination->CreateDatabase(target.connection, target.databaseName, target.server, target.port,
                                target.user, target.password);
    if (!destination->OpenDatabase(target.connection, target.server, target.port, target.user,
                                   target.password)) {
        juxShowError(owner, ExportOpenFailedText, ExportOpenFailedTitle);
        return 0;
    }
    const int result = copier(*this, *destination);
    destination->CloseDatabase();
    return result;
}
