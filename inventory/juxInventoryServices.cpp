// The inventory module's slots of the registered services.
#include "inventory/juxInventoryServices.h"

#include "core/juxRegisteredServices.h"
#include "inventory/vendors/SupplierRecords.h"

void juxInstallInventoryServices() {
    juxSetSupplierInfoLoader(LoadSupplierInfo);
}
