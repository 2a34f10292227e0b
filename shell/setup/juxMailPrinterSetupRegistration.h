// The e-mail setup and the printer setup in the registered entries (core/juxRegisteredServices.h), so
// the command dispatcher and the administration panel open them by name. The program calls this once
// at start.
#pragma once

void juxRegisterMailPrinterSetupEntries();
