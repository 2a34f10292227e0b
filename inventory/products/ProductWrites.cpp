// Product insert and SKU rename.
#include "inventory/products/ProductWrites.h"

#include "core/MakePictureFileName.h"
#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "db/sql/juxIdentityKeys.h"
#include "inventory/products/ProductRecords.h"
#include "ui/grids/search/Shared_ChoiceList.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr const char16_t* kReservedSkuText = u"SHIPPING is a reserved SKU name";
constexpr const char16_t* kRenameTitle = u"Cannot rename SKU";

// Any value other than 0 is stored as "Y", and ReadInventoryInfo reads that back as 1, so a flag
// of 5 returns as 1.
juxString FlagText(int32_t flag) {
    return flag != 0 ? u"Y" : u"N";
}

// True when an active product has that SKU; false also when the check cannot be made.
bool SkuInUse(juxDatabase& database, const juxString& sku, bool& checked) {
    juxScopedRecordset recordset(database);
    // Both a free SKU and a query that did not open return false; checked is what separates the
    // two.
    checked = recordset.OpenActiveRows(kInventoryTable, u"scancode", sku);
    return checked && database.RecordsetMoveFirst(recordset.Id()) == 1;
}

} // namespace

// The field checks come first since they need no database. An error text is set for a refused
// field, a taken SKU or a failed number; when the database is missing or the row cannot be added
// or written, error stays as it was passed. Callers should therefore pass it empty: the product
// import shows the database's last error when it comes back empty.
bool InsertInventoryInfo(INVENTORYINFO& product, juxString& error) {
    if (product.scancode.IsEmpty()) {
        error = u"Invalid product Barcode(SKU)";
        return false;
    }
    if (Shared_ChoiceList::IsShipping(product.scancode) != 0) {
        error = kReservedSkuText;
        return false;
    }
    if (product.itemdescription.IsEmpty()) {
        error = u"Invalid product name";
        return false;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    bool checked = false;
    if (SkuInUse(*database, product.scancode, checked)) {
        error = u"The Barcode [" + product.scancode + u"] already exists, product not added.";
        return false;
    }
    juxString number;
    // The number is drawn only after the checks above, so a product refused by them uses none up.
    if (NextIdentityValue(*database, u"IDENTITYITEMNO", number) != 1) {
        error = u"Error generating a new product#";
        return false;
    }
    juxScopedRecordset recordset(*database);
    if (!recordset.OpenActiveRows(kInventoryTable) || database->RecordsetAddRow(recordset.Id(), 0) == 0) {
        return false;
    }
    // The new number goes into both identityitemno and itemnumber, whatever number the record came
    // with. The picture's file name is likewise built from the SKU and not taken from the record's
    // picturefilename.
    const std::pair<const char16_t*, juxString> values[] = {
        {u"identityitemno", number},
        {u"identitydeptno", product.identitydeptno},
        {u"identitycategoryno", product.identitycategoryno},
        {u"scancode", product.scancode},
        {u"manufacturercode", product.manufacturerCode},
        {u"vendorcode", product.vendorCode},
        {u"itemnumber", number},
        {u"isService", FlagText(product.isService)},
        {u"itemdescription", product.itemdescription},
        {u"sortorder", product.sortorder},
        {u"lastvendorno", product.lastvendorno},
        {u"make", product.make},
        {u"style", product.style},
        {u"weight", product.weight},
        {u"itemsize", product.itemsize},
        {u"color", product.color},
        {u"iconbkcolor", product.iconbkcolor},
        {u"iconfgcolor", product.iconfgcolor},
        {u"identitysalestaxno", product.identitysalestaxno},
        {u"taxable", FlagText(product.taxable)},
        {u"location", product.location},
        {u"groupitem", FlagText(product.groupitem)},
        {u"commissionable", FlagText(product.commissionable)},
        {u"commissionrate", product.commissionrate},
        {u"commissionMethod", product.CommissionMethod},
        {u"allowModifiers", FlagText(product.allowModifiers)},
        {u"picturefilename", MakePictureFileName(u"item_", product.scancode)},
        {u"unitprice", product.unitprice},
        {u"returnprice", product.returnprice},
        {u"wholesaleprice", product.wholesalePrice},
        {u"lastcost", product.lastcost},
        {u"initialinventory", product.initialinventory},
        {u"actualinventory", product.actualinventory},
        {u"calculatedinventory", product.calculatedinventory},
        {u"onorderinventory", product.onorderinventory},
        {u"minquantity", product.minquantity},
        {u"maxquantity", product.maxquantity},
        {u"reorderlevel_aboveminimum", product.reorderlevel_aboveminimum},
        {u"isActive", u"Y"},
    };
    // These calls only fill the added row in the recordset; RecordsetUpdate below is what writes
    // it.
    for (const auto& [column, value] : values) {
        database->RecordsetSetFieldValue(recordset.Id(), column, value, 0);
    }
    if (database->RecordsetUpdate(recordset.Id(), 0) == 0) {
        return false;
    }
    // Set only after the write succeeded, so after a failure the caller's record still has its
    // earlier number.
    product.identityitemno = number;
    return true;
}

// Works in stages: check the texts, make sure the new SKU is free, set it on the product and its
// history rows, then write. Only a reserved or a taken SKU shows a box; other failures just return
// false, so the caller cannot count on the user having seen a reason.
bool RenameInventorySku(const juxString& oldSkuText, const juxString& newSkuText) {
    // Trim changes the string it is called on, so both texts are copied first.
    const juxString oldSku = juxString(oldSkuText).Trim();
    const juxString newSku = juxString(newSkuText).Trim();
    // SKUs that differ only in letter case count as the same here: renaming "ab12" to "AB12"
    // returns false without a message.
    if (oldSku.IsEmpty() || newSku.IsEmpty() || oldSku.EqualsNoCase(newSku)) {
        return false;
    }
    if (Shared_ChoiceList::IsShipping(newSku) != 0) {
        juxShowError(juxMainFrameOwner(), kReservedSkuText, kRenameTitle);
        return false;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    bool checked = false;
    if (SkuInUse(*database, newSku, checked)) {
        juxShowError(juxMainFrameOwner(), u"New SKU is already used on another product", kRenameTitle);
        return false;
    }
    // Without this test, a query that did not open would pass for a free SKU, and two products
    // could end up sharing one.
    if (!checked) {
        return false;
    }
    juxScopedRecordset product(*database);
    // Sets the new SKU on the first active product that has the old one. The change waits in this
    // recordset, which must stay on that row until the update further down.
    if (!product.OpenActiveRows(kInventoryTable, u"scancode", oldSku) ||
        database->RecordsetMoveFirst(product.Id()) != 1 ||
        database->RecordsetSetFieldValue(product.Id(), u"scancode", newSku, 0) == 0) {
        return false;
    }
    // Every history row is set before anything is written, so a value that cannot be set writes none.
    std::vector<std::unique_ptr<juxScopedRecordset>> history;
    for (const char16_t* table : {u"received_inventory", u"invoice_detail", u"returns", u"shippings"}) {
        // Each recordset holds changes not yet written, so it has to outlive this loop. The
        // pointers let the vector keep them without moving the recordsets themselves.
        auto rows = std::make_unique<juxScopedRecordset>(*database);
        if (!rows->OpenActiveRows(table, u"scancode", oldSku)) {
            continue;
        }
        // A product with no rows in a table fails the first move, and the loop is passed over.
        for (int more = database->RecordsetMoveFirst(rows->Id()); more == 1;
             more = database->RecordsetMoveNext(rows->Id())) {
            if (database->RecordsetSetFieldValue(rows->Id(), u"scancode", newSku, 0) == 0) {
                return false;
            }
        }
        history.push_back(std::move(rows));
    }
    // The product is written before its history. If this write fails, no history row has been
    // changed yet, and they all still carry the SKU that the product keeps.
    if (database->RecordsetUpdate(product.Id(), 0) == 0) {
        return false;
    }
    for (const std::unique_ptr<juxScopedRecordset>& rows : history) {
        database->RecordsetUpdate(rows->Id(), 0);
    }
    return true;
}
