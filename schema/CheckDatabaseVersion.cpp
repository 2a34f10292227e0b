#include "schema/CheckDatabaseVersion.h"

#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "core/juxUtilities.h"
#include "db/juxDatabase.h"
#include "schema/SeedRecordset.h"

namespace {

// The two versions are decimal texts of two places: anything closer than this is the same version.
constexpr double kSameVersion = 0.009;

juxString StoredVersion(juxDatabase* database) {
    if (database == nullptr) {
        return juxString();
    }
    SeedRecordset version(*database);
    version.OnlyActive();
    if (!version.Open(u"databaseversion") || !version.MoveFirst()) {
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

int CheckDatabaseVersion(const juxString& programVersion) {
    const double difference = programVersion.ToDouble() - StoredVersion(g_theApp().GetDatabase()).ToDouble();
    if (difference > kSameVersion) {
        juxShowWarning(juxMainFrameOwner(), kOutdatedDatabaseText, kOutdatedDatabaseTitle);
        return 0;
    }
    if (difference < -kSameVersion) {
        juxShowWarning(juxMainFrameOwner(), OlderSoftwareText(), kOlderSoftwareTitle);
    }
    return 1;
}
