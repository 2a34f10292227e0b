// Reading product rows.
#include "inventory/products/ProductRecords.h"

#include "core/juxApplication.h"
#include "core/juxBase.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "db/juxTaxLookups.h"
#include "ui/grids/search/Shared_ChoiceList.h"

#include <array>

namespace {

// Pairs a column name with the record member it fills, so that one loop in ReadInventoryInfo
// serves every text column. A further text field needs an entry in kTextColumns and a larger array
// count.
struct TextColumn {
    const char16_t* column;
    juxString INVENTORYINFO::*field;
};

// Flags have a table of their own because their text is turned into an int32_t by RecordFlag
// instead of being copied.
struct FlagColumn {
    const char16_t* column;
    int32_t INVENTORYINFO::*field;
};

// The columns as the schema spells them (the back-ends match names without regard to case).
constexpr std::array<TextColumn, 32> kTextColumns = {{
    {u"picturefilename", &INVENTORYINFO::picturefilename},
    {u"identityitemno", &INVENTORYINFO::identityitemno},
    {u"scancode", &INVENTORYINFO::scancode},
    {u"manufacturercode", &INVENTORYINFO::manufacturerCode},
    {u"vendorcode", &INVENTORYINFO::vendorCode},
    {u"itemdescription", &INVENTORYINFO::itemdescription},
    {u"make", &INVENTORYINFO::make},
    {u"style", &INVENTORYINFO::style},
    {u"weight", &INVENTORYINFO::weight},
    {u"itemsize", &INVENTORYINFO::itemsize},
    {u"color", &INVENTORYINFO::color},
    {u"iconbkcolor", &INVENTORYINFO::iconbkcolor},
    {u"iconfgcolor", &INVENTORYINFO::iconfgcolor},
    {u"location", &INVENTORYINFO::location},
    {u"identitysalestaxno", &INVENTORYINFO::identitysalestaxno},
    {u"identitydeptno", &INVENTORYINFO::identitydeptno},
    {u"identitycategoryno", &INVENTORYINFO::identitycategoryno},
    {u"commissionrate", &INVENTORYINFO::commissionrate},
    {u"commissionMethod", &INVENTORYINFO::CommissionMethod},
    {u"unitprice", &INVENTORYINFO::unitprice},
    {u"wholesaleprice", &INVENTORYINFO::wholesalePrice},
    {u"lastcost", &INVENTORYINFO::lastcost},
    {u"returnprice", &INVENTORYINFO::returnprice},
    {u"initialinventory", &INVENTORYINFO::initialinventory},
    {u"actualinventory", &INVENTORYINFO::actualinventory},
    {u"calculatedinventory", &INVENTORYINFO::calculatedinventory},
    {u"onorderinventory", &INVENTORYINFO::onorderinventory},
    {u"maxquantity", &INVENTORYINFO::maxquantity},
    {u"minquantity", &INVENTORYINFO::minquantity},
    {u"reorderlevel_aboveminimum", &INVENTORYINFO::reorderlevel_aboveminimum},
    {u"lastvendorno", &INVENTORYINFO::lastvendorno},
    {u"sortorder", &INVENTORYINFO::sortorder},
}};

// The count must match the entries, here as in kTextColumns. Too many entries do not compile, but
// too few leave trailing elements with null pointers, which ReadInventoryInfo would then use.
constexpr std::array<FlagColumn, 6> kFlagColumns = {{
    {u"isService", &INVENTORYINFO::isService},
    {u"groupitem", &INVENTORYINFO::groupitem},
    {u"taxable", &INVENTORYINFO::taxable},
    {u"commissionable", &INVENTORYINFO::commissionable},
    {u"allowModifiers", &INVENTORYINFO::allowModifiers},
    {u"doNotPrintToKitchen", &INVENTORYINFO::doNotPrintToKitchen},
}};

// The first active row whose column equals value, read into out.
bool FindActiveProduct(const char16_t* column, const juxString& value, INVENTORYINFO& out) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset recordset(*database);
    // The recordset must stand on a row before ReadInventoryInfo copies from it. Leaving here when
    // nothing matches is what keeps out unchanged for the lookups. With several matches, the first
    // row delivered is taken.
    if (!recordset.OpenActiveRows(kInventoryTable, column, value) ||
        database->RecordsetMoveFirst(recordset.Id()) != 1) {
        return false;
    }
    return ReadInventoryInfo(recordset.Id(), out);
}

} // namespace

bool ReadInventoryInfo(uint32_t recordsetId, INVENTORYINFO& out) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return true;
    }
    for (const TextColumn& column : kTextColumns) {
        // A new string for each column keeps one column's text from reaching the next field,
        // should a read leave it unset.
        juxString value;
        database->RecordsetGetFieldValue(recordsetId, column.column, value);
        out.*column.field = value;
    }
    for (const FlagColumn& column : kFlagColumns) {
        juxString value;
        database->RecordsetGetFieldValue(recordsetId, column.column, value);
        out.*column.field = RecordFlag(value);
    }
    // This has to come after the text loop, which fills identitysalestaxno from the row; called
    // earlier, it would look up the tax of whatever the record held before.
    GetTaxPercent(out.identitysalestaxno, out.taxpercent);
    return true;
}

// Unlike FindActiveProduct, this copies nothing: the row stays open in the caller's recordset, to
// be used there for as long as that object lives. The caller must pass a recordset that was
// created. The filters narrow one another: itemNo "15" with notYesColumn "isService" finds row 15
// only if it is active and isService is not "Y".
bool OpenActiveProductRow(juxScopedRecordset& product, const juxString& itemNo,
                          const char16_t* notYesColumn) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr || !product.IsCreated()) {
        return false;
    }
    const uint32_t id = product.Id();
    // The filters are added before RecordsetOpen because the open runs the query with them.
    database->RecordsetAddFilterColumn(id, u"identityitemno", u"=", itemNo, 0, 0, 0);
    if (notYesColumn != nullptr) {
        database->RecordsetAddFilterColumn(id, notYesColumn, u"<>", u"Y", 0, 0, 0);
    }
    database->RecordsetAddFilterColumn(id, u"isActive", u"<>", u"N", 0, 0, 0);
    // The move is tried only when the open succeeded; an open that finds no row still answers
    // false, because RecordsetMoveFirst must return 1.
    return database->RecordsetOpen(id, kInventoryTable) != 0 && database->RecordsetMoveFirst(id) == 1;
}

bool LoadInventoryInfo(const juxString& itemNo, INVENTORYINFO& out) {
    return FindActiveProduct(u"identityitemno", itemNo, out);
}

bool FindInventoryInfoByScancode(const juxString& sku, INVENTORYINFO& out) {
    // Turned away before the query, so a row that did carry the reserved SKU would not be found
    // either. InsertInventoryInfo and RenameInventorySku refuse to store it, by the same test.
    if (Shared_ChoiceList::IsShipping(sku) != 0) {
        return false;
    }
    return FindActiveProduct(u"scancode", sku, out);
}

// InsertInventoryInfo checks only the SKU for duplicates, so two active products may share a
// manufacturer's code. The caller then gets whichever the database delivers first. The same holds
// for the vendor's code below.
bool FindInventoryInfoByManufacturerCode(const juxString& code, INVENTORYINFO& out) {
    return FindActiveProduct(u"manufacturercode", code, out);
}

bool FindInventoryInfoByVendorCode(const juxString& code, INVENTORYINFO& out) {
    return FindActiveProduct(u"vendorcode", code, out);
}
