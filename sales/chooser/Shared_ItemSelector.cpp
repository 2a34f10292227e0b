// The item selector's two loaders over the tables categories and inventory.
#include "sales/chooser/Shared_ItemSelector.h"

#include "core/juxApplication.h"
#include "core/juxResolvePicturePath.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "db/juxTaxLookups.h"

int Shared_ItemSelector::LoadCategories(std::vector<CategoryButton>& buttons) {
    buttons.clear();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return 0;
    }
    juxScopedRecordset recordset(*database);
    if (!recordset.IsCreated()) {
        return 0;
    }
    if (!recordset.OpenActiveRows(u"categories") || !database->RecordsetMoveFirst(recordset.Id())) {
        return 1;
    }
    const juxString imagesFolder = g_theApp().GetImagesFolder();
    do {
        CategoryButton button;
        button.categoryNumber = recordset.GetFieldValue(u"identitycategoryno");
        button.name = recordset.GetFieldValue(u"categoryname");
        button.picture = juxResolvePicturePath(imagesFolder, recordset.GetFieldValue(u"picturefilename"));
        buttons.push_back(button);
    } while (database->RecordsetMoveNext(recordset.Id()));
    return 1;
}

int Shared_ItemSelector::LoadItems(juxString categoryNumber, std::vector<ChooserItem>& items) {
    items.clear();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return 0;
    }
    juxScopedRecordset recordset(*database);
    if (!recordset.IsCreated()) {
        return 0;
    }
    if (!recordset.OpenActiveRows(u"inventory", u"identitycategoryno", categoryNumber) ||
        !database->RecordsetMoveFirst(recordset.Id())) {
        return 1;
    }
    do {
        ChooserItem item;
        item.itemNumber = recordset.GetFieldValue(u"identityitemno");
        item.description = recordset.GetFieldValue(u"itemdescription");
        item.price = recordset.GetFieldValue(u"unitprice");
        item.sku = recordset.GetFieldValue(u"scancode");
        const juxString taxNumber = recordset.GetFieldValue(u"identitysalestaxno");
        item.iconBackgroundColor = recordset.GetFieldValue(u"iconbkcolor");
        item.iconForegroundColor = recordset.GetFieldValue(u"iconfgcolor");
        juxString rate;
        if (GetTaxPercent(taxNumber, rate) == 1) {
            item.taxPercent = rate.ToDouble();
        }
        items.push_back(item);
    } while (database->RecordsetMoveNext(recordset.Id()));
    return 1;
}
