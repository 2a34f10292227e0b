// The six preset searches: each constructor configures the dialog from its description below (title,
// table, grid columns, filter columns, key and text columns), then adds what only it has (the invoice
// search's layaway filter, the lookups of the invoice searches' customer and employee columns). None
// changes the width, so they open 1000 pixels wide.
#include "ui/grids/search/Shared_CustomerSearchDialog.h"
#include "ui/grids/search/Shared_EmployeeSearchDialog.h"
#include "ui/grids/search/Shared_InvoiceSearchDialog.h"
#include "ui/grids/search/Shared_ProductSearchDialog.h"
#include "ui/grids/search/Shared_ReturnInvoiceSearchDialog.h"
#include "ui/grids/search/Shared_SupplierSearchDialog.h"

#include "ui/grids/table/juxTable.h"

#include <initializer_list>

namespace {

struct PresetGridColumn {
    const char16_t* key;
    const char16_t* caption;
    int width;
    int kind;
};

struct PresetFilterColumn {
    const char16_t* key;
    const char16_t* caption;
};

struct Preset {
    const char16_t* title;
    const char16_t* table;
    std::initializer_list<PresetGridColumn> gridColumns;
    std::initializer_list<PresetFilterColumn> filterColumns;
    const char16_t* keyColumn;
    const char16_t* textColumn;
};

constexpr int kText = juxTable::KindText;
constexpr int kChoice = juxTable::KindChoice;
constexpr int kDate = juxTable::KindDate;

void Configure(Shared_SearchDialog& dialog, const Preset& preset) {
    dialog.SetTitle(juxString(preset.title));
    dialog.SetTable(juxString(preset.table));
    for (const PresetGridColumn& column : preset.gridColumns) {
        dialog.AddGridColumn(juxString(column.key), juxString(column.caption), column.width, column.kind);
    }
    for (const PresetFilterColumn& column : preset.filterColumns) {
        dialog.AddFilterColumn(juxString(column.key), juxString(column.caption));
    }
    dialog.SetKeyAndTextColumns(juxString(preset.keyColumn), juxString(preset.textColumn));
}

// Both invoice searches show the customer's name in place of its number.
void AddCustomerLookup(Shared_SearchDialog& dialog) {
    dialog.SetGridColumnLookup(juxString(u"identitycustomerno"), juxString(u"customers"),
                               juxString(u"identitycustomerno"), juxString(u"customername"), 1);
}

// Both invoice searches filter by the same columns.
const std::initializer_list<PresetFilterColumn> kInvoiceFilterColumns = {
    {u"identityinvoiceno", u"Invoice No"},
    {u"identitycustomerno", u"Customer No"},
    {u"sdate", u"Invoice Date"}};

} // namespace

Shared_CustomerSearchDialog::Shared_CustomerSearchDialog() {
    Configure(*this, Preset{u"Please select a Customer",
                            u"customers",
                            {{u"customername", u"Customer\nName", 150, kText},
                             {u"customeraddress", u"Address", 200, kText},
                             {u"customerstate", u"State", 70, kText},
                             {u"customertelephone", u"Telephone", 100, kText}},
                            {{u"customername", u"Customer Name"},
                             {u"customerfirstname", u"First Name"},
                             {u"customerlastname", u"Last Name"},
                             {u"customerzipcode", u"Zipcode"},
                             {u"customertelephone", u"Telephone"},
                             {u"customercity", u"City"},
                             {u"email", u"Email"},
                             {u"dateofbirth", u"Date of Birth"}},
                            u"identitycustomerno",
                            u"customername"});
}

Shared_CustomerSearchDialog::~Shared_CustomerSearchDialog() = default;

Shared_EmployeeSearchDialog::Shared_EmployeeSearchDialog() {
    Configure(*this, Preset{u"Please select an Employee",
                            u"employee",
                            {{u"identityemployeeno", u"Employee\nNo", 100, kText},
                             {u"firstname", u"First\nName", 100, kText},
                             {u"lastname", u"Last\nName", 100, kText},
                             {u"address", u"Address", 200, kText},
                             {u"telephone", u"Telephone", 100, kText}},
                            {{u"firstname", u"First Name"},
                             {u"lastname", u"Last Name"},
                             {u"zipcode", u"Zipcode"},
                             {u"telephone", u"Telephone"},
                             {u"cellphone", u"Cell-Phone"},
                             {u"city", u"City"},
                             {u"dob", u"Date of Birth"}},
                            u"identityemployeeno",
                            u"lastname"});
}

Shared_EmployeeSearchDialog::~Shared_EmployeeSearchDialog() = default;

Shared_ProductSearchDialog::Shared_ProductSearchDialog() {
    Configure(*this, Preset{u"Please select a Product",
                            u"inventory",
                            {{u"identityitemno", u"Product\nNo", 100, kText},
                             {u"itemdescription", u"Product\nName", 200, kText},
                             {u"scancode", u"SKU", 100, kText},
                             {u"make", u"Make", 100, kText},
                             {u"style", u"Style", 100, kText},
                             {u"unitprice", u"Unit\nPrice", 100, kText}},
                            {{u"itemdescription", u"Product Name"},
                             {u"scancode", u"Barcode"},
                             {u"make", u"Make"},
                             {u"style", u"Style"},
                             {u"unitprice", u"Unit Price"}},
                            u"identityitemno",
                            u"itemdescription"});
}

Shared_ProductSearchDialog::~Shared_ProductSearchDialog() = default;

Shared_SupplierSearchDialog::Shared_SupplierSearchDialog() {
    Configure(*this, Preset{u"Please select a Vendor",
                            u"suppliers",
                            {{u"suppliername", u"Vendor\nName", 200, kText},
                             {u"suppliercity", u"City", 130, kText},
                             {u"supplierstate", u"State", 70, kText},
                             {u"suppliertelephone", u"Telephone", 100, kText}},
                            {{u"suppliername", u"Vendor Name"},
                             {u"supplierzipcode", u"Zipcode"},
                             {u"suppliertelephone", u"Telephone"},
                             {u"suppliercity", u"City"},
                             {u"supplieraddress", u"Address"},
                             {u"supplierstate", u"State"}},
                            u"identitysupplierno",
                            u"suppliername"});
}

Shared_SupplierSearchDialog::~Shared_SupplierSearchDialog() = default;

Shared_InvoiceSearchDialog::Shared_InvoiceSearchDialog() {
    AddFixedFilter(juxString(u"isLayaway"), juxString(u"<>"), juxString(u"Y"), 0);
    Configure(*this, Preset{u"Please select an Invoice",
                            u"invoice_header",
                            {{u"identityinvoiceno", u"Invoice\nNo", 2, kText},
                             {u"sdate", u"InvoiceDate", 2, kDate},
                             {u"identitycustomerno", u"Customer", 3, kChoice},
                             {u"CreatedDate", u"Created\nDate", 2, kDate},
                             {u"identityemployeeno", u"Employee", 2, kChoice},
                             {u"isSettled", u"Settled", 2, kText}},
                            kInvoiceFilterColumns,
                            u"identityinvoiceno",
                            u"identityinvoiceno"});
    AddCustomerLookup(*this);
    SetGridColumnLookup(juxString(u"identityemployeeno"), juxString(u"employee"),
                        juxString(u"identityemployeeno"), juxString(u"firstname+lastname"), 1);
}

Shared_InvoiceSearchDialog::~Shared_InvoiceSearchDialog() = default;

Shared_ReturnInvoiceSearchDialog::Shared_ReturnInvoiceSearchDialog() {
    Configure(*this, Preset{u"Please select a return Invoice",
                            u"returns_header",
                            {{u"identityinvoiceno", u"Invoice\nNo", 2, kText},
                             {u"sdate", u"InvoiceDate", 2, kDate},
                             {u"identitycustomerno", u"Customer", 3, kChoice},
                             {u"CreatedDate", u"Created\nDate", 2, kDate}},
                            kInvoiceFilterColumns,
                            u"identityinvoiceno",
                            u"identityinvoiceno"});
    AddCustomerLookup(*this);
}

Shared_ReturnInvoiceSearchDialog::~Shared_ReturnInvoiceSearchDialog() = default;
