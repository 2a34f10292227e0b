// Reading the initial administrator password setting and the stored administrator password.
#include "shell/security/juxAdministratorPassword.h"

#include "core/juxApplication.h"
#include "core/juxFieldCipher.h"
#include "core/juxIniFile.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"

juxString GetInitialAdminPassword() {
    juxIniFile settings;
    const juxString path = g_theApp().GetSettingsPath();
    if (path.IsEmpty() || !settings.Load(path)) {
        return juxString(kDefaultInitialAdminPassword);
    }
    // The settings file gives an empty text for a missing key as for an empty one.
    const juxString value =
        settings.GetValue(juxString(kSecuritySettingsSection), juxString(kInitialAdminPasswordKey));
    return value.IsEmpty() ? juxString(kDefaultInitialAdminPassword) : value;
}

bool ReadAdministratorPassword(juxString& stored) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset recordset(*database);
    if (!recordset.OpenActiveRows(u"adminlogin")) {
        return false;
    }
    if (database->RecordsetMoveFirst(recordset.Id())) {
        stored = DecryptFromBase64(recordset.GetFieldValue(u"userpassword").ToUtf8());
    } else {
        stored = GetInitialAdminPassword();
    }
    return true;
}
