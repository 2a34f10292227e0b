// One line per screen, sorted by name; then the shell's services.
#include "shell/juxShellRegistration.h"

#include "core/juxApplication.h"
#include "core/juxRegisteredServices.h"
#include "shell/export/juxDatabaseExportDialog.h"
#include "shell/language/Shared_LanguageTableDialog.h"
#include "shell/security/Shared_ChangePassword.h"
#include "shell/security/Shared_RoleSetup.h"
#include "shell/security/ValidateUserLogin.h"
#include "core/juxRightsGate.h"
#include "shell/setup/juxShellSetupRegistration.h"

namespace {

// The rights of the employee in number, shown under the name in title; result 1 when they were saved.
juxScreenAnswer OpenRoleSetup(juxComponent* parent, const juxScreenArguments& arguments) {
    Shared_RoleSetup dialog(arguments.number, arguments.title);
    dialog.Show(parent);
    return juxScreenAnswer{dialog.IsSaved(), juxString()};
}

} // namespace

void juxRegisterShellEntries() {
    juxRegisterScreen(u"Shared_ChangePassword", juxOpenOnStack<Shared_ChangePassword>);
    juxRegisterScreen(u"Shared_LanguageTableDialog", juxOpenOnStack<Shared_LanguageTableDialog>);
    juxRegisterScreen(u"Shared_RoleSetup", OpenRoleSetup);
    // The setup screens keep their own list.
    juxRegisterShellSetupEntries();
}

void juxInstallShellServices() {
    juxSetUserLoginValidator(&ValidateUserLogin);
    juxInstallDatabaseExportShortcut([] {
        return juxCurrentUserHoldsRight(&UserRights::IsAdministrator) ? g_theApp().GetCurrentUserName()
                                                                      : juxString();
    });
}
