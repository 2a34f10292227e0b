// Each inventory screen that the shell opens adds its line here as it comes.
#include "inventory/juxInventoryRegistration.h"

#include "core/juxRegisteredServices.h"

void juxRegisterInventoryEntries() {
}
