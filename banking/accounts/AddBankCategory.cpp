// Adding a bank category.
#include "banking/accounts/AddBankCategory.h"

#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "db/juxScopedRecordset.h"
#include "db/sql/juxIdentityKeys.h"
#include "ui/grids/dialogs/juxGetValue.h"
#include "ui/window/juxComponent.h"

namespace {

enum class Outcome { Stored, NotOpened, Exists, Failed };

// The duplicate test and the new row, in one recordset that is closed on return, so that a row that
// failed never reaches the table.
Outcome StoreCategory(juxDatabase& database, const juxString& name, juxString& number) {
    juxScopedRecordset categories(database);
    if (!categories.IsCreated()) {
        return Outcome::NotOpened;
    }
    const uint32_t id = categories.Id();
    database.RecordsetAddFilterColumn(id, u"categorytype", u"=", kBankCategoryType, 0, 0, 0);
    if (!categories.OpenActiveRows(kCategoriesTable, u"categoryname", name)) {
        return Outcome::NotOpened;
    }
    if (database.RecordsetMoveFirst(id) == 1) {
        return Outcome::Exists;
    }
    if (database.RecordsetAddRow(id, -1) != 1 ||
        NextIdentityValue(database, u"IDENTITYCATEGORYNO", number) != 1) {
        return Outcome::Failed;
    }
    database.RecordsetSetFieldValue(id, u"identitycategoryno", number, -1);
    database.RecordsetSetFieldValue(id, u"categorytype", kBankCategoryType, -1);
    database.RecordsetSetFieldValue(id, u"categoryname", name, -1);
    database.RecordsetSetFieldValue(id, u"iconbkcolor", u"255,255,255", -1);
    database.RecordsetSetFieldValue(id, u"iconfgcolor", u"0,0,0", -1);
    database.RecordsetSetFieldValue(id, u"categorydescription", juxString(), -1);
    return database.RecordsetUpdate(id, -1) == 1 ? Outcome::Stored : Outcome::Failed;
}

void Warn(juxComponent* parent, const juxString& text, const juxString& title) {
    if (parent != nullptr) {
        parent->ShowWarning(text, title);
    } else {
        juxShowWarning(juxMainFrameOwner(), text, title);
    }
}

} // namespace

bool AddBankCategory(juxComponent* parent, juxString& name, juxString& number) {
    juxString typed;
    int passwordFlag = 0;
    if (juxGetString(parent, u"Please enter the new transaction category:", typed, passwordFlag,
                     juxString()) == 0) {
        return false;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxString stored;
    switch (StoreCategory(*database, typed, stored)) {
    case Outcome::Stored:
        name = typed;
        number = stored;
        return true;
    case Outcome::Exists:
        Warn(parent, u"Category already exists, please select it from the drop down list!", juxString());
        return false;
    case Outcome::Failed:
        Warn(parent, u"Error adding a new record to the database", u"Error");
        return false;
    case Outcome::NotOpened:
        break;
    }
    return false;
}
