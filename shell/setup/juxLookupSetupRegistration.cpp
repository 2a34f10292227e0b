// One line per screen, sorted by name.
#include "shell/setup/juxLookupSetupRegistration.h"

#include "core/juxRegisteredServices.h"
#include "shell/setup/Shared_CompanyProfileDialog.h"
#include "shell/setup/Shared_SMSCarriersSetup.h"
#include "shell/setup/Shared_StatesSetup.h"

namespace {

// A list-and-form setup: select mode only for a positive selectMode (the commands pass 0, and -1 is
// "not given"); the answer carries the key chosen in select mode.
template <typename Setup>
juxScreenAnswer OpenListFormSetup(juxComponent* parent, const juxScreenArguments& arguments) {
    Setup setup(arguments.selectMode > 0 ? arguments.selectMode : 0);
    const int result = setup.Show(parent);
    return juxScreenAnswer{result, setup.GetSelectedKey()};
}

} // namespace

void juxRegisterLookupSetupEntries() {
    juxRegisterScreen(u"Shared_CompanyProfileDialog", juxOpenOnStack<Shared_CompanyProfileDialog>);
    juxRegisterScreen(u"Shared_SMSCarriersSetup", OpenListFormSetup<Shared_SMSCarriersSetup>);
    juxRegisterScreen(u"Shared_StatesSetup", OpenListFormSetup<Shared_StatesSetup>);
}
