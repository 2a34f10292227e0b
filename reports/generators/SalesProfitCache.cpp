/*
 * Turns the counted invoice lines of a period into one row of quantity, sales, tax, total, cost
 * and profit per item. A grouped query delivers line groups in item order, Fill decides which
 * groups count, Collect folds neighbouring groups of one item into a row, and Append stores and
 * indexes that row. The products supply a unit cost where the lines recorded none. For a run per
 * employee, ReadLinesByEmployee has to come before ForEmployee, because the new cache takes over
 * whatever lines its source holds at that moment.
 */
#include "reports/generators/SalesProfitCache.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "reports/generators/EmployeeReportLines.h"
#include "sales/invoices/ComputeInvoiceLine.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

// Item numbers are looked up without regard to case.
std::u16string LookupKey(const juxString& itemNo) {
    juxString key = itemNo;
    key.MakeLower();
    return key.Str();
}

// A recorded cost below a cent is no cost: the product's current one serves.
constexpr double kSmallestCost = 0.01;
// A last item whose total is below a cent is not stored.
constexpr double kSmallestTotal = 0.01;

// Converting a double outside the range of int32_t is undefined, so the value is first brought to
// the nearest limit: 3000000000 becomes 2147483647. Within the range the cast cuts any fraction
// toward zero.
int32_t ClampedUnits(double units) {
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(units < low ? low : units > high ? high : units);
}

} // namespace

// Both containers are emptied before the first early return, so a missing database or a failed
// open leaves no stale products. A reload also ends the life of every pointer Find has handed out.
void ProfitProducts::Load() {
    m_products.clear();
    m_index.clear();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset products(*database);
    if (!products.OpenActiveRows(u"inventory")) {
        return;
    }
    for (int more = database->RecordsetMoveFirst(products.Id()); more == 1;
         more = database->RecordsetMoveNext(products.Id())) {
        ProfitProduct product;
        product.itemNo = products.GetFieldValue(u"identityitemno");
        product.sku = products.GetFieldValue(u"scancode");
        product.description = products.GetFieldValue(u"itemdescription");
        product.categoryNo = products.GetFieldValue(u"identitycategoryno");
        product.lastCost = products.GetFieldValue(u"lastcost").ToDouble();
        // Taken before the push, size() is the position this product is about to get. try_emplace
        // keeps an existing key, so of two numbers that differ only in case the first is found,
        // while both stay in All().
        m_index.try_emplace(LookupKey(product.itemNo), m_products.size());
        m_products.push_back(std::move(product));
    }
}

// The index holds positions and not pointers, since the vector may move its elements while it
// grows.
const ProfitProduct* ProfitProducts::Find(const juxString& itemNo) const {
    const auto found = m_index.find(LookupKey(itemNo));
    return found == m_index.end() ? nullptr : &m_products[found->second];
}

// "7" filters; "0" and "-3" leave all employees in.
bool FiltersByNumber(const juxString& number) {
    return number.ToInt64() > 0;
}

// Filters, grouping columns and the aggregate are set before the open, the sort after it. An empty
// result can mean no lines or a failed query; the caller can't tell which.
std::vector<ProfitLineGroup> ReadProfitLineGroups(const juxString& start, const juxString& end,
                                                  const juxString& employeeNo, bool byEmployee) {
    std::vector<ProfitLineGroup> groups;
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return groups;
    }
    juxScopedRecordset lines(*database);
    if (!lines.IsCreated()) {
        return groups;
    }
    const uint32_t id = lines.Id();
    if (FiltersByNumber(employeeNo)) {
        database->RecordsetAddFilterColumn(id, u"identityemployeeno", u"=", employeeNo, 0, 0, 0);
    }
    database->RecordsetAddFilterColumn(id, u"updatedatetime", u">=", WidenedStart(start), 0, 0, 0);
    database->RecordsetAddFilterColumn(id, u"updatedatetime", u"<=", WidenedEnd(end), 0, 0, 0);
    database->RecordsetAddFilterColumn(id, u"isActive", u"<>", u"N", 0, 0, 0);
    database->RecordsetAddFilterColumn(id, u"itemStatus", u"<>", u"V", 0, 0, 0);
    database->RecordsetAddFilterColumn(id, u"itemStatus", u"<>", u"R", 0, 0, 0);
    // Every input of the line arithmetic and the recorded cost are grouping columns, so every line of a
    // group has the same figures and a group is its line count times one line. The stamp is never
    // empty in a row the period selects, so its count is the group's line count.
    std::vector<const char16_t*> columns = {u"identityitemno"};
    if (byEmployee) {
        columns.push_back(u"identityemployeeno");
    }
    for (const char16_t* column : {u"quantity", u"unitprice", u"optionsprice", u"taxrate", u"discountpercent",
                                   u"discountamount", u"lastcost"}) {
        columns.push_back(column);
    }
    for (const char16_t* column : columns) {
        database->RecordsetAddGroupBy(id, column);
    }
    database->RecordsetAddAggregate(id, u"COUNT", u"updatedatetime");
    if (database->RecordsetOpen(id, u"invoice_detail") == 0) {
        return groups;
    }
    // Collect closes a row when the item number changes, so groups of one item must be neighbours.
    // Unsorted, an item could get several rows, and Find would return only the first.
    database->RecordsetSort(id, u"identityitemno", 1, 1);
    // A database that does not group (GroupingEnabled "N") gives every line with all its columns; each
    // row is then one line.
    int fieldCount = 0;
    database->RecordsetGetFieldCount(id, fieldCount);
    // There are 8 grouping columns, or 9 with the employee, so a grouped result has 9 or 10
    // fields. A column added to the list is counted by itself; a second aggregate would need the 1
    // changed.
    const bool grouped = fieldCount == static_cast<int>(columns.size()) + 1;
    for (int more = database->RecordsetMoveFirst(id); more == 1; more = database->RecordsetMoveNext(id)) {
        ProfitLineGroup group;
        group.itemNo = lines.GetFieldValue(u"identityitemno");
        if (byEmployee) {
            group.employeeNo = lines.GetFieldValue(u"identityemployeeno");
        }
        group.quantity = lines.GetFieldValue(u"quantity").ToDouble();
        group.unitPrice = lines.GetFieldValue(u"unitprice").ToDouble();
        group.optionsPrice = lines.GetFieldValue(u"optionsprice").ToDouble();
        group.taxRate = lines.GetFieldValue(u"taxrate").ToDouble();
        group.discountPercent = lines.GetFieldValue(u"discountpercent").ToDouble();
        group.discountAmount = lines.GetFieldValue(u"discountamount").ToDouble();
        group.lastCost = lines.GetFieldValue(u"lastcost").ToDouble();
        // In a grouped result the count is read under the name of the counted column, so this
        // field holds a number and not a stamp.
        group.lines = grouped ? lines.GetFieldValue(u"updatedatetime").ToInt64() : 1;
        groups.push_back(std::move(group));
    }
    return groups;
}

SalesProfitCache::SalesProfitCache() : m_products(std::make_shared<ProfitProducts>()) {}

// Products and lines are shared through pointers, not copied; rows and index start empty. The
// loaded flag is copied by value, so Products() should run on the source first: otherwise each new
// cache loads the shared products again.
SalesProfitCache SalesProfitCache::ForEmployee() const {
    SalesProfitCache cache;
    cache.m_products = m_products;
    cache.m_productsLoaded = m_productsLoaded;
    cache.m_linesByEmployee = m_linesByEmployee;
    return cache;
}

// The empty employee reads everybody's lines. From here on Fill no longer queries, even if no line
// was found, because it tests the pointer and not the size.
void SalesProfitCache::ReadLinesByEmployee(const juxString& start, const juxString& end) {
    m_linesByEmployee =
        std::make_shared<const std::vector<ProfitLineGroup>>(ReadProfitLineGroups(start, end, juxString(), true));
}

// The flag is set whatever Load found, so a failed read isn't tried again by this cache.
const ProfitProducts& SalesProfitCache::Products() {
    if (!m_productsLoaded) {
        m_products->Load();
        m_productsLoaded = true;
    }
    return *m_products;
}

// Rows and index go together, as the index holds positions in the rows. Products and held lines
// stay.
void SalesProfitCache::Clear() {
    m_rows.clear();
    m_index.clear();
}

// With held lines, start and end play no part: the period is the one given to ReadLinesByEmployee.
void SalesProfitCache::Fill(const juxString& start, const juxString& end, const juxString& employeeFilter) {
    Clear();
    if (m_linesByEmployee == nullptr) {
        Collect(ReadProfitLineGroups(start, end, employeeFilter, false), employeeFilter);
    } else if (!FiltersByNumber(employeeFilter)) {
        Collect(*m_linesByEmployee, employeeFilter);
    } else {
        // The employee's part of the period's lines, still in item order; compared as the query's
        // filter compares, as text without regard to case.
        std::vector<ProfitLineGroup> own;
        for (const ProfitLineGroup& group : *m_linesByEmployee) {
            if (group.employeeNo.EqualsNoCase(employeeFilter)) {
                own.push_back(group);
            }
        }
        Collect(own, employeeFilter);
    }
    // The marker makes IsEmpty false after a Fill without sales, and lets FilledFor still report
    // the filter.
    if (m_rows.empty()) {
        SalesProfitRow marker;
        marker.itemNo = u"NOVALID";
        marker.employeeFilter = employeeFilter;
        Append(marker);
    }
}

void SalesProfitCache::Collect(const std::vector<ProfitLineGroup>& groups, const juxString& employeeFilter) {
    if (groups.empty()) {
        return;
    }
    const ProfitProducts& products = Products();
    SalesProfitRow row;
    bool started = false;
    const ProfitProduct* product = nullptr;
    for (const ProfitLineGroup& group : groups) {
        // Lines without an item number belong to no product.
        if (group.itemNo.IsEmpty()) {
            continue;
        }
        if (!started || !group.itemNo.EqualsNoCase(row.itemNo)) {
            if (started) {
                Append(row);
            }
            row = SalesProfitRow();
            row.itemNo = group.itemNo;
            row.employeeFilter = employeeFilter;
            product = products.Find(group.itemNo);
            started = true;
        }
        // A recorded cost of 0 with a product cost of 4.50 gives 4.50. If the item isn't among the
        // active products, the recorded cost stands.
        double unitCost = group.lastCost;
        if (unitCost < kSmallestCost && product != nullptr) {
            unitCost = product->lastCost;
        }
        double discount = group.discountAmount;
        double tax = 0;
        double lineTotal = 0;
        const double gross = ComputeInvoiceLine(group.quantity, group.unitPrice, group.optionsPrice, group.taxRate,
                                                group.discountPercent, discount, tax, lineTotal);
        // Three lines of quantity 2 at price 10 and unit cost 6, without options, have a gross of
        // 20 and a cost of 12 each, and add 6 units, 60 sales, 36 cost and 24 profit.
        const double lines = static_cast<double>(group.lines);
        const double cost = unitCost * group.quantity;
        // The fraction is cut per line, before multiplying: three lines of 1.5 add 3 units, not 4.
        // Sales and cost still use the full 1.5.
        row.quantity = ClampedUnits(row.quantity + lines * std::trunc(group.quantity));
        row.sales += lines * gross;
        row.tax += lines * tax;
        row.total += lines * lineTotal;
        row.cost += lines * cost;
        row.profit += lines * (gross - cost);
    }
    // Only the last item is held to the smallest total, as the reports always have been.
    if (started && row.total >= kSmallestTotal) {
        Append(row);
    }
}

void SalesProfitCache::Append(const SalesProfitRow& row) {
    m_index.try_emplace(LookupKey(row.itemNo), m_rows.size());
    m_rows.push_back(row);
}

// The pointer holds only until the rows next change, through Fill or Clear.
const SalesProfitRow* SalesProfitCache::Find(const juxString& itemNo) const {
    const auto found = m_index.find(LookupKey(itemNo));
    return found == m_index.end() ? nullptr : &m_rows[found->second];
}
