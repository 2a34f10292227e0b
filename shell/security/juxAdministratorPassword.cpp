// Reading the initial administrator password setting.
#include "shell/security/juxAdministratorPassword.h"

#include "core/juxApplication.h"
#include "core/juxIniFile.h"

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
