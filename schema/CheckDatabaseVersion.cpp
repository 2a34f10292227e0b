#include "schema/CheckDatabaseVersion.h"

#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "core/juxUtilities.h"
#include "db/juxDatabase.h"
#include "db/juxDb.h"
#include "schema/SeedRecordset.h"

#include <vector>

namespace {

// The two versions are decimal texts of two places: anything closer than this is the same version.
constexpr double kSameVersion = 0.009;

// The stored version; unreadable is set when the database could not even list its tables (a data file
// whose table records are damaged), with the database's reason in reason.
juxString StoredVersion(juxDatabase* database, bool& unreadable, juxString& reason) {
    unreadable = false;
    if (database == nullptr) {
        return juxString();
    }
    SeedRecordset version(*database);
    version.OnlyActive();
    if (!version.Open(u"databaseversion")) {
        // A missing table is an older database; a table list that cannot be read is damage.
        std::vector<juxString> tables;
        if (!database->getTablesList(tables)) {
            unreadable = true;
            database->GetLastErrorText(reason);
        }
        return juxString();
    }
    if (!version.MoveFirst()) {
        return juxString();
    }
    return version.Get(u"versionno");
}

} // namespace

juxString OlderSoftwareText() {
    return juxString(u"You are using an older version of the software, please download the latest update "
                     u"from\nour website at ") +
           kProductWebSite + u".";
}

juxString UnreadableDatabaseText(const juxString& reason, const juxString& backupFolder) {
    juxString text = juxString(u"Your database could not be read");
    if (!reason.IsEmpty()) {
        text += u" (" + reason + u")";
    }
    text += u". Click OK to rebuild the database.";
    if (!backupFolder.IsEmpty()) {
        text += u" A backup copy of it is kept first in " + backupFolder + u".";
    }
    return text;
}

int CheckDatabaseVersion(const juxString& programVersion) {
    juxDatabase* database = g_theApp().GetDatabase();
    bool unreadable = false;
    juxString reason;
    const double difference = programVersion.ToDouble() - StoredVersion(database, unreadable, reason).ToDouble();
    if (unreadable) {
        const auto* local = dynamic_cast<const juxDb*>(database);
        juxShowWarning(juxMainFrameOwner(),
                       UnreadableDatabaseText(reason, local != nullptr ? juxDb::GetBackupFolder() : juxString()),
                       kOutdatedDatabaseTitle);
        return 0;
    }
    if (difference > kSameVersion) {
        juxShowWarning(juxMainFrameOwner(), kOutdatedDatabaseText, kOutdatedDatabaseTitle);
        return 0;
    }
    if (difference < -kSameVersion) {
        juxShowWarning(juxMainFrameOwner(), OlderSoftwareText(), kOlderSoftwareTitle);
    }
    return 1;
}
