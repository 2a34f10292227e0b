// The install call of the inventory module: fills the slots of the registered services
// (core/juxRegisteredServices.h) that it serves, so the choice list and the screens of other modules
// reach the vendor and product readers and the stock mover without linking this module. Called once
// at start-up, after the lower layers' install calls.
#pragma once

// LoadSupplierInfo (inventory/vendors); LoadInventoryInfo and the finders by SKU, manufacturer code and
// vendor code (inventory/products); AdjustInventoryQuantity (inventory/stock); LoadDepartmentInfo and
// GetCategoryName (inventory/setup).
void juxInstallInventoryServices();
