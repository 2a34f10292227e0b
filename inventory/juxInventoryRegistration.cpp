// Each inventory screen that the shell opens adds its line here as it comes.
#include "inventory/juxInventoryRegistration.h"

#include "core/juxRegisteredServices.h"
#include "inventory/import/Shared_ImportDialog.h"
#include "inventory/products/InventoryBarcodeLabels.h"
#include "inventory/products/Shared_InventorySetup.h"
#include "inventory/purchasing/Shared_PurchaseOrder.h"
#include "inventory/purchasing/Shared_ReceivedInventory.h"
#include "inventory/purchasing/Shared_ReceivedInventoryViewer.h"
#include "inventory/purchasing/Shared_VendorDueInvoices.h"
#include "inventory/setup/App_ItemInventory.h"
#include "inventory/setup/Shared_Categories.h"
#include "inventory/setup/Shared_DepartmentSetup.h"
#include "inventory/vendors/Shared_VendorSetup.h"

void juxRegisterInventoryEntries() {
    juxRegisterScreen(u"Shared_InventorySetup", Shared_InventorySetup::Open);
    // Categories of the type the opener names, under its title; the answer is the list's accepted flag.
    // Departments: select mode only for a positive selectMode (-1 is "not given"); picked is the number.
    juxRegisterScreen(u"Shared_Categories", [](juxComponent* parent, const juxScreenArguments& arguments) {
        Shared_Categories categories;
        return juxScreenAnswer{categories.ShowForType(parent, arguments.title, arguments.typeText), juxString()};
    });
    juxRegisterScreen(u"Shared_DepartmentSetup", [](juxComponent* parent, const juxScreenArguments& arguments) {
        Shared_DepartmentSetup setup(arguments.selectMode > 0 ? arguments.selectMode : 0);
        const int result = setup.Show(parent);
        return juxScreenAnswer{result, setup.GetSelectedDeptNo()};
    });
    // The gas station's department and item tree, run modally over the opener.
    juxRegisterScreen(u"App_ItemInventory", [](juxComponent* parent, const juxScreenArguments&) {
        App_ItemInventory tree;
        return juxScreenAnswer{tree.Show(parent), juxString()};
    });
    // The import of customers and products, run modally over the opener.
    juxRegisterScreen(u"Shared_ImportDialog", [](juxComponent* parent, const juxScreenArguments&) {
        Shared_ImportDialog import;
        return juxScreenAnswer{import.Show(parent), juxString()};
    });
    // Vendors: select mode 1 for a positive selectMode, pick mode when asked; picked is the number.
    juxRegisterScreen(u"Shared_VendorSetup", Shared_VendorSetup::Open);
    // Purchase orders, run modally over the opener; the screen tests its right itself.
    juxRegisterScreen(u"Shared_PurchaseOrder", Shared_PurchaseOrder::Open);
    // Received shipments and the unpaid vendor invoices, run modally over the opener.
    juxRegisterScreen(u"Shared_ReceivedInventory", Shared_ReceivedInventory::Open);
    juxRegisterScreen(u"Shared_VendorDueInvoices", Shared_VendorDueInvoices::Open);
    // Shelf labels (no parent: nothing asks but the print dialog) and the received lines viewer.
    juxRegisterReport(u"PrintInventoryBarcodeLabels", [](juxComponent*, const juxReportArguments& arguments) {
        PrintInventoryBarcodeLabels(arguments.allItems ? 1 : 0, arguments.sku, arguments.labelCount);
    });
    juxRegisterScreen(u"Shared_ReceivedInventoryViewer", juxOpenOnStack<Shared_ReceivedInventoryViewer>);
}
