// Each inventory screen that the shell opens adds its line here as it comes.
#include "inventory/juxInventoryRegistration.h"

#include "core/juxRegisteredServices.h"
#include "inventory/products/Shared_InventorySetup.h"

void juxRegisterInventoryEntries() {
    juxRegisterScreen(u"Shared_InventorySetup", Shared_InventorySetup::Open);
}
