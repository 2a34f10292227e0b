// One line per screen, sorted by name.
#include "shell/setup/juxShellSetupRegistration.h"

#include "core/juxApplication.h"
#include "core/juxRegisteredServices.h"
#include "shell/setup/Shared_CompanyProfileDialog.h"
#include "shell/setup/Shared_ConnectionDialog.h"
#include "shell/setup/Shared_EmailSetup.h"
#include "shell/setup/Shared_PrinterSetup.h"
#include "shell/setup/Shared_SMSCarriersSetup.h"
#include "shell/setup/Shared_StatesSetup.h"
#include "shell/setup/Shared_SystemSetup.h"
#include "shell/setup/Shared_TaxSetup.h"

namespace {

// A list-and-form setup: select mode only for a positive selectMode (the commands pass 0, and -1 is
// "not given"); the answer carries the key chosen in select mode.
template <typename Setup>
juxScreenAnswer OpenListFormSetup(juxComponent* parent, const juxScreenArguments& arguments) {
    Setup setup(arguments.selectMode > 0 ? arguments.selectMode : 0);
    const int result = setup.Show(parent);
    return juxScreenAnswer{result, setup.GetSelectedKey()};
}

// The tax type setup also serves as a chooser: the number of the row current when it closed.
juxScreenAnswer OpenTaxSetup(juxComponent* parent, const juxScreenArguments&) {
    Shared_TaxSetup dialog;
    const int result = dialog.Show(parent);
    juxString picked;
    dialog.GetSelectedTaxId(picked);
    return juxScreenAnswer{result, picked};
}

// The connection dialog on the settings file and server database the caller names (the program's own
// when the caller names none).
juxScreenAnswer OpenConnectionDialog(juxComponent* parent, const juxScreenArguments& arguments) {
    Shared_ConnectionDialog dialog;
    dialog.Init(arguments.settingsPath.IsEmpty() ? g_theApp().GetSettingsPath() : arguments.settingsPath,
                arguments.databaseName.IsEmpty() ? juxString(u"juxgas") : arguments.databaseName);
    return juxScreenAnswer{dialog.Show(parent), juxString()};
}

} // namespace

void juxRegisterShellSetupEntries() {
    juxRegisterScreen(u"Shared_CompanyProfileDialog", juxOpenOnStack<Shared_CompanyProfileDialog>);
    juxRegisterScreen(u"Shared_ConnectionDialog", OpenConnectionDialog);
    juxRegisterScreen(u"Shared_EmailSetup", juxOpenOnStack<Shared_EmailSetup>);
    juxRegisterScreen(u"Shared_PrinterSetup", juxOpenOnStack<Shared_PrinterSetup>);
    juxRegisterScreen(u"Shared_SMSCarriersSetup", OpenListFormSetup<Shared_SMSCarriersSetup>);
    juxRegisterScreen(u"Shared_StatesSetup", OpenListFormSetup<Shared_StatesSetup>);
    juxRegisterScreen(u"Shared_SystemSetup", juxOpenOnStack<Shared_SystemSetup>);
    juxRegisterScreen(u"Shared_TaxSetup", OpenTaxSetup);
}
