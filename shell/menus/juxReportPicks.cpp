// The report commands' choice lists.
#include "shell/menus/juxReportPicks.h"

#include "ui/grids/search/Shared_ChoiceList.h"

bool juxPickReportEmployee(juxComponent* parent, juxString& number) {
    Shared_ChoiceList list;
    EMPLOYEEINFO employee;
    if (list.ChooseEmployee(parent, employee) == 0) {
        return false;
    }
    number = employee.identityemployeeno;
    return true;
}

bool juxPickReportProduct(juxComponent* parent, juxString& item) {
    Shared_ChoiceList list;
    INVENTORYINFO product;
    if (list.ChooseProduct(parent, product) == 0) {
        return false;
    }
    item = product.identityitemno;
    return true;
}

bool juxPickReportStockCategory(juxComponent* parent, juxString& number) {
    Shared_ChoiceList list;
    juxString name;
    return list.ChooseCategory(parent, juxString(u"STOCK"), name, number) != 0;
}

bool juxPickFromReportList(juxComponent* parent, juxReportPickList which, juxString& key) {
    Shared_ChoiceList list;
    list.AddFilterColumn(u"isActive", u"<>", u"N", 0);
    switch (which) {
    case juxReportPickList::ProductBySku:
        list.SetTitle(u"Please select a product...");
        list.SetTable(u"inventory");
        list.AddGridColumn(u"scancode", u"Sku", 200, 1);
        list.AddGridColumn(u"itemdescription", u"Product Name", 400, 1);
        list.SetKeyColumn(u"identityitemno");
        break;
    case juxReportPickList::StockCategory:
        list.SetTitle(u"Please select a category");
        list.SetTable(u"categories");
        list.AddFilterColumn(u"categorytype", u"=", u"STOCK", 0);
        list.AddGridColumn(u"categoryName", u"Category Name", 300, 1);
        list.SetKeyColumn(u"identitycategoryno");
        break;
    case juxReportPickList::ProductByName:
        list.SetTitle(u"Please select a product");
        list.SetTable(u"inventory");
        list.AddGridColumn(u"itemdescription", u"Product Name", 300, 1);
        list.AddGridColumn(u"scancode", u"Product SKU", 100, 1);
        list.SetKeyColumn(u"identityitemno");
        break;
    }
    return list.Choose(parent, key) != 0;
}
