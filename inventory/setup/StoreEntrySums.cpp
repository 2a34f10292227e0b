// Sums of the store's daily entries.
#include "inventory/setup/StoreEntrySums.h"

#include "core/juxApplication.h"
#include "db/juxScopedRecordset.h"

#include <functional>

namespace {

// The sum of value(column) over the active rows of table whose keyColumn equals key and that keep.
double SumColumn(const juxString& table, const juxString& keyColumn, const juxString& key, const juxString& column,
                 const std::function<double(const juxString&)>& value,
                 const std::function<bool(juxScopedRecordset&)>& keep) {
    // The two function arguments let one loop serve four sums: value turns the field's text into a
    // number, keep decides whether the row counts. A result of 0 can mean no matching rows, no
    // database or a failed open; the caller cannot tell these apart.
    juxDatabase* database = g_theApp().GetDatabase();
    double sum = 0;
    if (database == nullptr) {
        return sum;
    }
    juxScopedRecordset rows(*database);
    if (!rows.OpenActiveRows(table, keyColumn, key)) {
        return sum;
    }
    for (int more = database->RecordsetMoveFirst(rows.Id()); more == 1; more = database->RecordsetMoveNext(rows.Id())) {
        juxString text;
        // The field is read first, so keep is not asked about a row whose value could not be read.
        if (database->RecordsetGetFieldValue(rows.Id(), column, text) == 0 || !keep(rows)) {
            continue;
        }
        sum += value(text);
    }
    return sum;
}

bool IsDepartmentLine(juxScopedRecordset& rows) {
    return rows.GetFieldValue(u"isDepartment").EqualsNoCase(u"Y");
}

double AsDouble(const juxString& text) {
    return text.ToDouble();
}

// The cut is made per row, before adding: two rows of 2.5 give 4, not 5.
double AsWhole(const juxString& text) {
    return static_cast<double>(text.ToLong());
}

} // namespace

// Both outputs are assigned, not added to, so earlier values in them are lost.
void SumDepartmentSalesAndPurchases(const juxString& deptNo, double& sales, double& purchases) {
    sales = SumColumn(u"store_department_sales", u"identitydeptno", deptNo, u"salesamount", AsDouble,
                      [](juxScopedRecordset&) { return true; });
    purchases = SumColumn(u"store_purchases", u"identitydeptno", deptNo, u"amount", AsDouble, IsDepartmentLine);
}

void SumItemSalesAndPurchases(const juxString& itemNo, double& sold, double& purchased) {
    sold = SumColumn(u"store_item_sales", u"identityitemno", itemNo, u"quantity", AsWhole,
                     [](juxScopedRecordset&) { return true; });
    // The exact opposite of the department test, so a purchase line can count as a department line
    // or an item line but not as both.
    purchased = SumColumn(u"store_purchases", u"identityitemno", itemNo, u"quantity", AsWhole,
                          [](juxScopedRecordset& rows) { return !IsDepartmentLine(rows); });
}
