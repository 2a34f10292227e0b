// The item selector's two loaders over the tables categories and inventory.
#include "sales/chooser/Shared_ItemSelector.h"

#include "core/juxApplication.h"
#include "core/juxResolvePicturePath.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "db/juxTaxLookups.h"

#include <functional>

namespace {

// Calls readRow for each active row of table (with column = value when a column is given), in the
// order the recordset delivers them. 0 when no recordset could be created, else 1, also when the table
// did not open or had no such row.
int ReadActiveRows(const juxString& table, const juxString& column, const juxString& value,
                   const std::function<void(juxScopedRecordset&)>& readRow) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return 0;
    }
    juxScopedRecordset recordset(*database);
    if (!recordset.IsCreated()) {
        return 0;
    }
    if (recordset.OpenActiveRows(table, column, value) && database->RecordsetMoveFirst(recordset.Id())) {
        do {
            readRow(recordset);
        } while (database->RecordsetMoveNext(recordset.Id()));
    }
    return 1;
}

} // namespace

int Shared_ItemSelector::LoadCategories(std::vector<CategoryButton>& buttons) {
    buttons.clear();
    const juxString imagesFolder = g_theApp().GetImagesFolder();
    return ReadActiveRows(u"categories", juxString(), juxString(), [&](juxScopedRecordset& row) {
        CategoryButton button;
        button.categoryNumber = row.GetFieldValue(u"identitycategoryno");
        button.name = row.GetFieldValue(u"categoryname");
        button.picture = juxResolvePicturePath(imagesFolder, row.GetFieldValue(u"picturefilename"));
        buttons.push_back(button);
    });
}

int Shared_ItemSelector::LoadItems(juxString categoryNumber, std::vector<ChooserItem>& items) {
    items.clear();
    return ReadActiveRows(u"inventory", u"identitycategoryno", categoryNumber, [&](juxScopedRecordset& row) {
        ChooserItem item;
        item.itemNumber = row.GetFieldValue(u"identityitemno");
        item.description = row.GetFieldValue(u"itemdescription");
        item.price = row.GetFieldValue(u"unitprice");
        item.sku = row.GetFieldValue(u"scancode");
        const juxString taxNumber = row.GetFieldValue(u"identitysalestaxno");
        item.iconBackgroundColor = row.GetFieldValue(u"iconbkcolor");
        item.iconForegroundColor = row.GetFieldValue(u"iconfgcolor");
        juxString rate;
        if (GetTaxPercent(taxNumber, rate) == 1) {
            item.taxPercent = rate.ToDouble();
        }
        items.push_back(item);
    });
}
