// Loading, checking and looking up the lines of the store entry grid.
#include "station/daily/StoreLine.h"

#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxNumberEntries.h"
#include "ui/grids/grouped/juxGroupItemControl.h"
#include "ui/window/juxComponent.h"

namespace {

// Fills the store entry grid from the department and inventory tables and reads it back for a
// save. Loading adds groups before items, since items hang under their group. A save has two
// checks: one looks at the raw text of the cells, the other at the converted numbers and collects
// the lines to store. The text check has to run first, because conversion hides text that is not a
// number. The key lookup lets a caller match stored rows to the lines on the screen.
constexpr const char16_t* kDepartmentTable = u"department";
constexpr const char16_t* kInventoryTable = u"inventory";
constexpr const char16_t* kDepartmentKey = u"identitydeptno";
constexpr const char16_t* kItemKey = u"identityitemno";
constexpr const char16_t* kMissingValueTitle = u"Missing value";
constexpr int kLeft = 0;

// Calls add with the recordset on each active row of table; answers the rows read.
template <typename Add> int ForEachActiveRow(juxDatabase& database, const char16_t* table, Add add) {
    juxScopedRecordset recordset(database);
    if (!recordset.OpenActiveRows(juxString(table))) {
        // A table that cannot be opened counts the same as an empty one, so callers cannot tell
        // the two apart.
        return 0;
    }
    int count = 0;
    for (int more = database.RecordsetMoveFirst(recordset.Id()); more == 1;
         more = database.RecordsetMoveNext(recordset.Id())) {
        add(recordset);
        ++count;
    }
    return count;
}

} // namespace

int LoadStoreLines(juxDatabase& database, juxGroupItemControl& grid) {
    // Departments go in first, because each product is placed under a department line that must
    // already exist.
    int count = ForEachActiveRow(database, kDepartmentTable, [&grid](juxScopedRecordset& row) {
        grid.AddGroup(row.GetFieldValue(kDepartmentKey), row.GetFieldValue(u"deptdescription"));
    });
    count += ForEachActiveRow(database, kInventoryTable, [&grid](juxScopedRecordset& row) {
        grid.AddItem(row.GetFieldValue(kDepartmentKey), row.GetFieldValue(kItemKey),
                     row.GetFieldValue(u"itemdescription"));
    });
    return count;
}

void LoadStoreEntry(juxGroupItemControl& grid, juxLabel& messageLabel) {
    juxDatabase* database = g_theApp().GetDatabase();
    // Without a database the count is 0 too, so the same setup message appears.
    const int count = database != nullptr ? LoadStoreLines(*database, grid) : 0;
    messageLabel.SetForegroundColor(juxColor(255, 0, 0));
    messageLabel.SetAlignment(kLeft);
    messageLabel.SetFont(juxString(u"Arial"), 12, 1, 0);
    if (count == 0) {
        messageLabel.SetText(juxString(kStoreLinesMissingSetup));
    }
}

// A quantity of 3 with price 0 reports the missing price, 0 with price 1.25 the missing quantity,
// and 0 with 0 is an unused line. After a false answer, lines may hold the entries gathered before
// the failing one, so it must not be saved.
bool CheckStoreLines(const juxGroupItemControl& grid, juxComponent& owner, std::vector<StoreLine>& lines) {
    lines.clear();
    const int count = static_cast<int>(grid.GetRows().size());
    for (int index = 0; index < count; ++index) {
        // Declared inside the loop so that no value of the previous row carries over.
        StoreLine line;
        int isGroup = 0;
        int hasItems = 0;
        if (grid.GetRow(index, line.key, line.description, isGroup, hasItems, line.quantity, line.unitPrice,
                        line.amount) != 1) {
            // A row the grid cannot deliver is passed over and does not fail the check.
            continue;
        }
        line.isDepartment = isGroup != 0;
        if (line.isDepartment) {
            if (line.amount > 0) {
                lines.push_back(line);
            }
            continue;
        }
        // Zero and negative quantities count alike as missing, but only when a price was given.
        if (line.quantity <= 0 && line.unitPrice > 0) {
            owner.ShowError(juxString(u"The quantity is missing for item ") + line.description,
                            juxString(kMissingValueTitle));
            return false;
        }
        if (line.quantity > 0 && line.unitPrice <= 0) {
            owner.ShowError(juxString(u"The unit price is missing for item ") + line.description,
                            juxString(kMissingValueTitle));
            return false;
        }
        if (line.quantity > 0) {
            // The two tests above leave only lines whose price is above 0 too.
            lines.push_back(line);
        }
    }
    return true;
}

// Works on the text of the rows instead of GetRow's numbers, where a wrong entry would already
// look like a valid one. Entries follow grid order, so the first one reported is the topmost.
bool CheckStoreNumbers(const juxGroupItemControl& grid, juxComponent& owner) {
    std::vector<juxNumberEntry> entries;
    for (const juxGroupItemControl::ItemRow& row : grid.GetRows()) {
        if (row.isGroup == 0) {
            entries.push_back({row.quantity, row.description + u" Quantity"});
            entries.push_back({row.unitPrice, row.description + u" Unit Price"});
        } else if (row.hasItems == 0) {
            // A department with products is left out, since its amount is not typed.
            entries.push_back({row.amount, row.description + u" Amount"});
        }
    }
    return juxCheckNumberEntries(owner, entries);
}

bool HasStoreLine(const juxGroupItemControl& grid, bool department, const juxString& key) {
    for (const juxGroupItemControl::ItemRow& row : grid.GetRows()) {
        // The kind is compared along with the key, because a department and a product may carry
        // the same number. isGroup is an int, hence the conversion before comparing.
        if ((row.isGroup != 0) == department && row.key.EqualsNoCase(key)) {
            return true;
        }
    }
    return false;
}
