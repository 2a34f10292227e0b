// The check for attached option groups over table productoptions.
#include "sales/options/ProductHasOptions.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "sales/pricing/ProductRows.h"

int ProductHasOptions(const juxString& productNumber) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return 0;
    }
    juxScopedRecordset rows(*database);
    if (!OpenProductRows(*database, rows, kProductOptionsTable, productNumber)) {
        return 0;
    }
    return database->RecordsetMoveFirst(rows.Id()) != 0 ? 1 : 0;
}
