// The inventory module's slots of the registered services.
#include "inventory/juxInventoryServices.h"

#include "core/juxRegisteredServices.h"
#include "inventory/products/ProductRecords.h"
#include "inventory/purchasing/VendorInvoices.h"
#include "inventory/setup/CategoryRecords.h"
#include "inventory/setup/DepartmentRecords.h"
#include "inventory/stock/StockMovements.h"
#include "inventory/vendors/SupplierRecords.h"

void juxInstallInventoryServices() {
    juxSetSupplierInfoLoader(LoadSupplierInfo);
    juxSetInventoryInfoLoader(LoadInventoryInfo);
    juxSetInventoryScancodeFinder(FindInventoryInfoByScancode);
    juxSetInventoryManufacturerCodeFinder(FindInventoryInfoByManufacturerCode);
    juxSetInventoryVendorCodeFinder(FindInventoryInfoByVendorCode);
    juxSetInventoryQuantityAdjuster(AdjustInventoryQuantity);
    juxSetDepartmentInfoLoader(LoadDepartmentInfo);
    // The slot's reader answers nothing: an unknown category leaves the name as it was.
    juxSetCategoryNameReader([](const juxString& number, juxString& name) { GetCategoryName(number, name); });
    // The paid-out screens recompute the vendor invoice a changed or deleted paid-out paid.
    juxSetVendorInvoiceRecalculator([](const juxString& vendorNumber, const juxString& invoiceNumber) {
        return RecalculateVendorInvoice(vendorNumber, invoiceNumber) == 1;
    });
}
