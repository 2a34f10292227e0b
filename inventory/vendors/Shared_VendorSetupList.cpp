// The vendors list: its grid, the row shown in the form and the save of a vendor.
#include "inventory/vendors/Shared_VendorSetupList.h"

#include "core/SUPPLIERINFO.h"
#include "core/juxColor.h"
#include "db/sql/juxIdentityKeys.h"
#include "inventory/vendors/SupplierRecords.h"
#include "ui/controls/juxListFormControllerPanel.h"

namespace {

// Shows the vendors in a grid and moves single rows between that grid and a SUPPLIERINFO record.
// ShowRowInForm copies a row into a record for the edit form, and SaveRecord writes a record back
// through the same grid. Both walk SupplierColumns, which pairs a column name with a record field,
// so the two directions stay in step.
constexpr const char16_t* kNumberColumn = u"identitysupplierno";

} // namespace

Shared_VendorSetupList::Shared_VendorSetupList() {
    SetButtonImages(u"add.gif", u"edit.gif", u"delete.gif", u"select.gif", u"close.gif");
    m_grid.SetTitle(juxString(u"Vendor List"));
    AddTextColumn(u"suppliername", u"Vendor\nName", 200);
    AddTextColumn(u"suppliercity", u"City", 130);
    AddTextColumn(u"supplierstate", u"State", 90);
    const juxColor white(255, 255, 255);
    const juxColor black(0, 0, 0);
    m_grid.AddColumn(u"suppliertelephone", u"Telephone", 100, 0, 0, juxTable::KindTelephone, juxString(), 9,
                     0, white, black, 1, 0, 0, 0, 0, juxString(), juxString(), 0);
    // Rows whose isActive is "N" are left out; the filter is added before the table is opened.
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    m_grid.OpenTable(kSuppliersTable, 0);
}

Shared_VendorSetupList::~Shared_VendorSetupList() = default;

void Shared_VendorSetupList::ShowRowInForm(int64_t row) {
    SUPPLIERINFO vendor;
    for (const SupplierColumn& column : SupplierColumns()) {
        // The field is reached through a pointer to member, so one loop serves all the pairs.
        m_grid.GetCellValue(row, column.column, vendor.*column.field);
    }
    if (juxListFormControllerPanel* controller = GetController()) {
        controller->ShowEditForm(&vendor);
    }
}

juxString Shared_VendorSetupList::NoRowsToSelectText() const {
    return u"There are no existing vendors to select; please click on the <New> button to add a vendor "
           u"first.";
}

juxString Shared_VendorSetupList::SelectKeyColumn() const {
    return kNumberColumn;
}

int Shared_VendorSetupList::SaveRecord(juxObject* record) {
    auto* vendor = dynamic_cast<SUPPLIERINFO*>(record);
    if (vendor == nullptr) {
        return 0;
    }
    // The form has already refused an empty name; this check covers a record that arrives another
    // way.
    if (vendor->suppliername.IsEmpty()) {
        ShowWarning(u"Please enter a vendor name", u"Error");
        return 0;
    }
    // The row has to be started first, since the SetValue calls below name no row.
    if (!StartSavedRow(vendor->identitysupplierno, NextIdentityValue, u"IDENTITYSUPPLIERNO", kNumberColumn,
                       u"Error generating a new supplier#")) {
        return 0;
    }
    // The first pair is skipped; the number column is handed to StartSavedRow instead.
    for (const SupplierColumn& column : SupplierColumns().subspan(1)) {
        m_grid.SetValue(column.column, vendor->*column.field);
    }
    return m_grid.SaveChanges() ? 1 : 0;
}
