#include "station/reports/ProductHistoryReport.h"

#include "core/INVENTORYINFO.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "db/juxDbCache.h"
#include "db/juxScopedRecordset.h"
#include "output/reports/juxMasterDetailReportDialog.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

constexpr const char16_t* kEarliestStart = u"19500101";
constexpr const char16_t* kLatestEnd = u"23001231";

// A date text of exactly 8 characters, else the fallback; nothing else about it is checked.
juxString DateOr(const juxString& date, const char16_t* fallback) {
    return date.GetLength() == 8 ? date : juxString(fallback);
}

// One source of the merge: the item's active rows of the range in one table, sorted by date, walked
// once from the first to the last. A source that cannot be opened, or has no rows, is empty.
class HistorySource {
  public:
    HistorySource(juxDatabase* database, const juxString& table, const juxString& item,
                  const juxString& start, const juxString& end) {
        if (database == nullptr) {
            return;
        }
        m_database = database;
        m_recordset.emplace(*database);
        if (!m_recordset->IsCreated()) {
            return;
        }
        const uint32_t id = m_recordset->Id();
        database->RecordsetAddFilterColumn(id, u"identityitemno", u"=", item, 0, 0, 0);
        database->RecordsetAddFilterColumn(id, u"sdate", u">=", start, 0, 0, 0);
        database->RecordsetAddFilterColumn(id, u"sdate", u"<=", end, 0, 0, 0);
        if (!m_recordset->OpenActiveRows(table)) {
            return;
        }
        database->RecordsetSort(id, u"sdate", 1, 0);
        m_hasRow = database->RecordsetMoveFirst(id) == 1;
    }

    bool HasRow() const { return m_hasRow; }

    // Adds the whole quantities of the rows of date, and each one's quantity times its unit price, and
    // passes over the rows of earlier dates. The first row of a later date waits for its date; it becomes
    // the next date when it comes before the next date so far.
    void Walk(const juxString& date, juxString& next, bool& foundNext, double& quantity, double& amount) {
        while (m_hasRow) {
            const juxString rowDate = m_recordset->GetFieldValue(u"sdate");
            const int order = rowDate.CompareNoCase(date);
            if (order > 0) {
                if (rowDate.CompareNoCase(next) < 0) {
                    next = rowDate;
                    foundNext = true;
                }
                return;
            }
            if (order == 0) {
                const int32_t count = m_recordset->GetFieldValue(u"quantity").ToLong();
                quantity += count;
                amount += count * m_recordset->GetFieldValue(u"unitprice").ToDouble();
            }
            m_hasRow = m_database->RecordsetMoveNext(m_recordset->Id()) == 1;
        }
    }

  private:
    juxDatabase* m_database = nullptr;
    std::optional<juxScopedRecordset> m_recordset;
    bool m_hasRow = false;
};

// The cache's columns, in order, with their widths in characters.
struct CacheColumn {
    const char16_t* name;
    int width;
};
constexpr std::array<CacheColumn, 5> kCacheColumns = {{
    {u"sdate", 10},
    {u"sales", 20},
    {u"salesamount", 20},
    {u"purchases", 20},
    {u"purchasesamount", 20},
}};

// The report's columns; the viewer matches their keys to the cache's columns ignoring case.
struct ReportColumn {
    const char16_t* key;
    const char16_t* caption;
    int alignment;
    int kind;
    int summed;
};
constexpr int kRightAligned = 2;
constexpr int kCentred = 4;
constexpr std::array<ReportColumn, 5> kReportColumns = {{
    {u"sdate", u"Date", kCentred, juxMasterDetailReport::KindText, 0},
    {u"Sales", u"Sold\nQuantity", kRightAligned, juxMasterDetailReport::KindText, 1},
    {u"SalesAmount", u"Sold\nAmount", kRightAligned, juxMasterDetailReport::KindNumber, 1},
    {u"Purchases", u"Purchased\nQuantity", kRightAligned, juxMasterDetailReport::KindText, 1},
    {u"PurchasesAmount", u"Purchases\nAmount", kRightAligned, juxMasterDetailReport::KindNumber, 1},
}};

// The sums of one date.
struct DateFigures {
    double soldQuantity = 0.0;
    double soldAmount = 0.0;
    double boughtQuantity = 0.0;
    double boughtAmount = 0.0;
};

// A whole quantity as decimal text.
juxString WholeText(double quantity) {
    return juxString::FromInt64(static_cast<int64_t>(std::trunc(quantity)));
}

// The line of one date; a row the cache cannot add loses that date only.
void AddDateLine(juxDbCache& cache, uint32_t id, const juxString& date, const DateFigures& figures) {
    if (cache.RecordsetAddRow(id, -1) != 1) {
        return;
    }
    cache.RecordsetSetFieldValue(id, u"sdate", FormatStoredDate(date), -1);
    cache.RecordsetSetFieldValue(id, u"sales", WholeText(figures.soldQuantity), -1);
    cache.RecordsetSetFieldValue(id, u"salesamount", juxString::FromDouble(figures.soldAmount, 2), -1);
    cache.RecordsetSetFieldValue(id, u"purchases", WholeText(figures.boughtQuantity), -1);
    cache.RecordsetSetFieldValue(id, u"purchasesamount", juxString::FromDouble(figures.boughtAmount, -1), -1);
}

// Merges the two sources by date into the cache: each round counts the rows of the current date, then
// moves the date on by a day, or on to the next date a source waits for. The dates are not checked, so
// the date may stop rising (a text past the last calendar day gives no later day); the merge then ends,
// as it does past the end date: no row after that point could count.
void MergeByDate(HistorySource& sales, HistorySource& purchases, const juxString& start, const juxString& end,
                 juxDbCache& cache, uint32_t id) {
    juxString current = start;
    for (;;) {
        DateFigures figures;
        juxString next = kLatestEnd;
        bool foundNext = false;
        sales.Walk(current, next, foundNext, figures.soldQuantity, figures.soldAmount);
        purchases.Walk(current, next, foundNext, figures.boughtQuantity, figures.boughtAmount);
        if (figures.soldQuantity > 0 || figures.boughtQuantity > 0) {
            AddDateLine(cache, id, current, figures);
        }
        juxString date = current;
        AddOneDay(date);
        if (foundNext && next.CompareNoCase(date) > 0) {
            date = next;
        }
        if (!(sales.HasRow() || purchases.HasRow()) || date.CompareNoCase(current) <= 0 ||
            date.CompareNoCase(end) > 0) {
            return;
        }
        current = date;
    }
}

} // namespace

void ShowProductHistoryReport(juxComponent* parent, const juxString& item, const juxString& start,
                              const juxString& end) {
    if (item.ToLong() <= 0) {
        return;
    }
    INVENTORYINFO product;
    if (!juxLoadInventoryInfo(item, product)) {
        juxShowError(0, u"Unable to retrieve the specified product information", juxString());
        return;
    }
    const juxString from = DateOr(start, kEarliestStart);
    const juxString to = DateOr(end, kLatestEnd);

    // The cache outlives the viewer that reads it.
    juxDbCache cache;
    juxMasterDetailReportDialog viewer;
    const juxColor grey(58, 58, 58);
    viewer.AddHeaderLine(u"Courier New", 20, juxString(), u"Product History", grey, grey);
    viewer.AddHeaderLine(u"Courier New", 15, juxString(), u"Product: " + product.itemdescription, grey, grey);
    viewer.AddHeaderLine(u"Courier New", 8, juxString(), juxString(), grey, grey);
    for (const ReportColumn& column : kReportColumns) {
        viewer.AddColumn(column.key, column.caption, 10, column.alignment, column.kind, juxString(), 2,
                         column.summed);
    }

    uint32_t id = 0;
    cache.CreateRecordset(id);
    for (const CacheColumn& column : kCacheColumns) {
        cache.RecordsetAddColumn(id, column.name, column.width);
    }
    cache.RecordsetOpen(id, juxString());
    {
        juxDatabase* database = g_theApp().GetDatabase();
        HistorySource sales(database, u"store_item_sales", item, from, to);
        HistorySource purchases(database, u"store_purchases", item, from, to);
        MergeByDate(sales, purchases, from, to, cache, id);
    }

    viewer.SetDataSource(&cache, id);
    viewer.Show(parent);
    cache.RecordsetClose(id);
}
