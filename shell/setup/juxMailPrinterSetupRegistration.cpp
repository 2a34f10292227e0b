// One line per screen, sorted by name.
#include "shell/setup/juxMailPrinterSetupRegistration.h"

#include "core/juxRegisteredServices.h"
#include "shell/setup/Shared_EmailSetup.h"
#include "shell/setup/Shared_PrinterSetup.h"

namespace {

// A dialog built on the opener's stack without arguments, run modally over the parent.
template <typename Dialog> juxScreenAnswer OpenDialog(juxComponent* parent, const juxScreenArguments&) {
    Dialog dialog;
    return juxScreenAnswer{dialog.Show(parent), juxString()};
}

} // namespace

void juxRegisterMailPrinterSetupEntries() {
    juxRegisterScreen(u"Shared_EmailSetup", OpenDialog<Shared_EmailSetup>);
    juxRegisterScreen(u"Shared_PrinterSetup", OpenDialog<Shared_PrinterSetup>);
}
