// The inventory module's slots of the registered services.
#include "inventory/juxInventoryServices.h"

#include "core/juxRegisteredServices.h"
#include "inventory/products/ProductRecords.h"
#include "inventory/stock/StockMovements.h"
#include "inventory/vendors/SupplierRecords.h"

void juxInstallInventoryServices() {
    juxSetSupplierInfoLoader(LoadSupplierInfo);
    juxSetInventoryInfoLoader(LoadInventoryInfo);
    juxSetInventoryScancodeFinder(FindInventoryInfoByScancode);
    juxSetInventoryManufacturerCodeFinder(FindInventoryInfoByManufacturerCode);
    juxSetInventoryVendorCodeFinder(FindInventoryInfoByVendorCode);
    juxSetInventoryQuantityAdjuster(AdjustInventoryQuantity);
}
