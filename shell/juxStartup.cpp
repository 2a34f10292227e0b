// Start-up and shutdown of the program, up to and after its main window.
#include "shell/juxStartup.h"

#include "core/juxApplication.h"
#include "core/juxFile.h"
#include "core/juxGlobals.h"
#include "core/juxLog.h"
#include "db/juxApplicationDatabase.h"
#include "db/juxDb.h"
#include "db/sql/juxDbSQL.h"
#include "schema/CreateDatabaseTables.h"
#include "schema/InsertDefaultRows.h"
#include "schema/StoreDatabaseVersion.h"
#include "shell/juxShellPaintEnvironment.h"
#include "shell/language/juxLanguageSettings.h"
#include "shell/setup/juxSettingsFileWriter.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace {

// The server database's name in the schema upgrade.
constexpr const char16_t* kServerDatabaseName = u"juxgas";

// A folder of mode 0700 when there is none; one that is there keeps its mode.
void MakeOwnerFolder(const juxString& path) {
    ::mkdir(path.ToUtf8().c_str(), S_IRWXU);
}

bool PathExists(const juxString& path) {
    // lstat does not follow a symbolic link, so a link whose target is missing still counts as
    // present, and juxCreateMissingLocalDatabase then leaves that place alone.
    struct stat status {};
    return ::lstat(path.ToUtf8().c_str(), &status) == 0;
}

// Every regular file of from that to lacks, copied there; nothing is replaced.
void CopyMissingFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
    // With an error code a folder that cannot be opened gives an empty iteration instead of an
    // exception, so a missing shipped folder copies nothing.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(from, error)) {
        // Subfolders are passed over; the copy does not descend into them.
        if (!entry.is_regular_file(error)) {
            continue;
        }
        const std::filesystem::path target = to / entry.path().filename();
        // Needed although the copy skips existing files too: copy_file returns false for a skipped
        // file, and without this test every start would log the pictures already in place as not
        // copied.
        if (std::filesystem::exists(target, error)) {
            continue;
        }
        if (!std::filesystem::copy_file(entry.path(), target, std::filesystem::copy_options::skip_existing,
                                        error)) {
            juxLogLine(u"Start-up: " + Utf8ToWide(target.string()) + u" was not copied: " +
                       Utf8ToWide(error.message()));
        }
    }
}

// The one-time upgrade of an SQL database's schema, through an object of its own.
void UpgradeSqlSchema(const juxConnectionSettings& settings) {
    // Separate from the application's database object, which juxStartUp connects only after this
    // upgrade has closed its own connection.
    juxDbSQL database;
    database.SetDatabaseType(settings.sqlDialect);
    const int port = static_cast<int>(settings.serverPort.ToLong());
    // The result is not looked at; whether the database can be opened next decides if the upgrade
    // goes on.
    database.CreateDatabase(settings.connectionString, kServerDatabaseName, settings.serverAddress, port,
                            settings.userName, settings.password);
    // Used twice with the same settings: once to build the tables and once to fill them.
    auto open = [&] {
        return database.OpenDatabase(settings.connectionString, settings.serverAddress, port,
                                     settings.userName, settings.password) != 0;
    };
    if (!open()) {
        return;
    }
    // The tables are made and the connection closed before the default rows go in, so the rows and
    // the rebuild work over a connection opened on the finished schema.
    CreateDatabaseTables(&database);
    database.CloseDatabase();
    if (open()) {
        InsertDefaultRows(&database);
        database.RebuildDatabase();
        database.CloseDatabase();
    }
}

} // namespace

juxStationPaths juxStationPaths::OfStationRoot() {
    juxStationPaths paths;
    // The root already ends in "/", so the application folder's name follows it directly, while
    // the later parts bring their own slash. A root of "/data/" gives "/data/juxGas/images" and
    // "/data/juxGas/juxGas.jdb".
    paths.root = juxFile::GetProgramsDrive();
    paths.applicationFolder = paths.root + juxApplication::ApplicationFolderName;
    paths.imagesFolder = paths.applicationFolder + u"/images";
    paths.settingsPath = paths.applicationFolder + u"/juxGas.ini";
    paths.defaultDatabasePath = paths.applicationFolder + u"/" + juxApplication::DefaultDatabaseFileName;
    return paths;
}

void juxCopyShippedFiles(const juxString& shippedFolder, const juxStationPaths& paths) {
    if (shippedFolder.IsEmpty()) {
        return;
    }
    const std::filesystem::path shipped(shippedFolder.ToUtf8());
    // The target folder has to exist by now, because copy_file makes no folders;
    // juxPrepareStationFolders runs earlier in juxStartUp for this reason.
    CopyMissingFiles(shipped / "images", std::filesystem::path(paths.imagesFolder.ToUtf8()));
    std::error_code error;
    const std::filesystem::path help = shipped / "help" / juxString(kHelpFileName).ToUtf8();
    const std::filesystem::path target =
        std::filesystem::path(paths.applicationFolder.ToUtf8()) / help.filename();
    if (std::filesystem::is_regular_file(help, error) && !std::filesystem::exists(target, error)) {
        std::filesystem::copy_file(help, target, std::filesystem::copy_options::skip_existing, error);
    }
}

void juxPrepareStationFolders(const juxStationPaths& paths) {
    // A first start may name a root that is not there yet: made as with mkdir -p, owner-only.
    juxFile::CreateFolder(paths.root);
    // mkdir makes a single level, so the order is fixed: root, application folder, images folder,
    // then the settings file inside the application folder.
    MakeOwnerFolder(paths.applicationFolder);
    MakeOwnerFolder(paths.imagesFolder);
    juxWriteMissingSettingsFile(paths.settingsPath);
}

bool juxCreateMissingLocalDatabase(const juxStationPaths& paths) {
    juxConnectionSettings settings;
    // True here means that there is nothing to create, not that a usable database was found: the
    // settings could not be read, they choose SQL or another path, or the file is already there.
    // ConnectApplicationDatabase deals with these cases later.
    if (!juxApplication::ReadConnectionSettings(paths.settingsPath, settings) || settings.sqlDb != 0 ||
        settings.connectionString != paths.defaultDatabasePath || PathExists(paths.defaultDatabasePath)) {
        return true;
    }
    // This object only builds the file and must close it again; the application's own object opens
    // it afterwards.
    juxDb database;
    database.SetSettingsPath(paths.settingsPath);
    const juxString& path = paths.defaultDatabasePath;
    juxString error;
    if (database.CreateDatabase(path, juxString(), juxString(), -1, juxString(), juxString()) &&
        database.OpenDatabase(path, juxString(), -1, juxString(), juxString())) {
        CreateDatabaseTables(&database);
        InsertDefaultRows(&database);
        // The version is stored last, and only when that succeeds does the new file stay.
        const int stored = StoreDatabaseVersion(&database, g_versionString());
        if (!stored) {
            // Fetched before CloseDatabase, while the failed store is still the object's latest
            // call.
            database.GetLastErrorText(error);
        }
        database.CloseDatabase();
        if (stored) {
            return true;
        }
    } else {
        database.GetLastErrorText(error);
    }
    // A half-made database would pass for a station's own at the next start.
    juxFile::Delete(path);
    ShowConnectionError(error, paths.settingsPath);
    return false;
}

bool juxStartUp(const juxStationPaths& paths, const juxString& shippedFolder) {
    juxPrepareStationFolders(paths);
    juxApplication& app = g_theApp();
    app.CreateDatabaseObject(paths.settingsPath);
    app.Init(kProductType, paths.applicationFolder, paths.imagesFolder, paths.settingsPath);
    // Once the application object knows its images folder: captions translated, pictures found there.
    juxInstallShellPaintEnvironment();
    // Comes after Init, which sets up the log, so that a picture that fails to copy can be
    // reported there.
    juxCopyShippedFiles(shippedFolder, paths);
    // After Init: the default rows' check copies are enciphered with this station's field key.
    if (!juxCreateMissingLocalDatabase(paths)) {
        return false;
    }
    juxConnectionSettings settings;
    juxApplication::ReadConnectionSettings(paths.settingsPath, settings);
    // Must precede the connection below, so that the application's object meets the upgraded
    // schema.
    if (settings.sqlDb && settings.rebuildDatabase) {
        UpgradeSqlSchema(settings);
        // Cleared so that the next start does not run the upgrade again.
        juxApplication::WriteRebuildDatabaseFlag(paths.settingsPath, false);
    }
    if (!ConnectApplicationDatabase(app.GetDatabase(), paths.settingsPath)) {
        return false;
    }
    // Reached only with the database connected; each failure above returns before the log is
    // renewed and the setup is loaded.
    app.StartNewLog();
    app.LoadGeneralSetupAtStart();
    LoadLanguageSettings();
    return true;
}

void juxShutDown() {
    // The check lets this run even when no database object was made.
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        database->CloseDatabase();
    }
}

void ExitApplication() {
    g_theApp().CloseAllWindows();
}
