// The payables report's header, columns and rows.
#include "banking/payables/PayablesReport.h"

#include "banking/payables/SavePaidout.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "db/juxDbCache.h"
#include "db/juxScopedRecordset.h"
#include "output/reports/juxMasterDetailReportDialog.h"

#include <array>
#include <cstdint>

namespace {

// Builds the payables preview from an in-memory copy of the paidouts rows. PrintPayablesReport
// corrects the period, declares the same columns on the preview and on the cache recordset, lets
// CopyPayments fill the cache, then shows the preview on it. kColumns ties the steps together: its
// keys are at once the paidouts field names, the cache columns and the report columns. The cache
// recordset must stay open until Show returns.
constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kCentred = 4;

// One column of the report and of the cache behind it (the same key), with the cache's width in
// characters.
struct PayablesColumn {
    const char16_t* key;
    const char16_t* caption;
    int width;
    int alignment;
    int kind;
    int summed;
    int cacheWidth;
};
// A new entry here reaches the report, the cache and the copy loop without further code, provided
// its key is a field of paidouts. Amount is the one number column and the one with the summed flag
// set.
constexpr std::array<PayablesColumn, 6> kColumns = {{
    {u"sdate", u"Date", 1, kCentred, juxMasterDetailReport::KindText, 0, 14},
    {u"referenceno", u"Reference#", 1, kCentred, juxMasterDetailReport::KindText, 0, 40},
    {u"identityvendorno", u"Paid To", 2, kLeft, juxMasterDetailReport::KindText, 0, 50},
    {u"description", u"Description", 2, kLeft, juxMasterDetailReport::KindText, 0, 80},
    {u"amount", u"Amount", 1, kRight, juxMasterDetailReport::KindNumber, 1, 15},
    {u"identityemployeeno", u"EmployeeNo", 1, kCentred, juxMasterDetailReport::KindText, 0, 20},
}};

// The line under the title, for the period as given (the last date already corrected).
juxString PeriodLine(const juxString& first, const juxString& last) {
    if (!first.IsEmpty() && !last.IsEmpty()) {
        return u"Bills paid between " + FormatStoredDate(first) + u" and " + FormatStoredDate(last);
    }
    if (!first.IsEmpty()) {
        return u"Bills paid since " + FormatStoredDate(first);
    }
    // With only a last date, the 1970 date is heading text; CopyPayments then adds no lower
    // filter.
    if (!last.IsEmpty()) {
        return u"Bills paid between " + FormatStoredDate(u"19700101") + u" and " + FormatStoredDate(last);
    }
    return u"Payables";
}

// The period's active payments, in the database's order, into the cache's recordset.
void CopyPayments(juxDbCache& cache, uint32_t cacheId, const juxString& first, const juxString& last) {
    // Each early return leaves the cache without rows, and the caller still shows the preview with
    // its headings.
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset paidouts(*database);
    if (!paidouts.IsCreated()) {
        return;
    }
    const uint32_t id = paidouts.Id();
    // Both bounds are inclusive, so equal first and last dates select that one day. An empty bound
    // adds no filter, since comparing sdate with an empty text is not the same as having no limit.
    if (!first.IsEmpty()) {
        database->RecordsetAddFilterColumn(id, u"sdate", u">=", first, 0, 0, 0);
    }
    if (!last.IsEmpty()) {
        database->RecordsetAddFilterColumn(id, u"sdate", u"<=", last, 0, 0, 0);
    }
    if (!paidouts.OpenActiveRows(kPaidoutsTable)) {
        return;
    }
    for (int more = database->RecordsetMoveFirst(id); more == 1; more = database->RecordsetMoveNext(id)) {
        if (cache.RecordsetAddRow(cacheId, -1) != 1) {
            continue;
        }
        for (const PayablesColumn& column : kColumns) {
            juxString value = paidouts.GetFieldValue(column.key);
            const juxString key(column.key);
            // The cache holds display text, not stored values: the date is formatted for reading
            // and an amount of 12.5 becomes "12.50". Filtering by period therefore has to happen
            // on the database recordset above, where sdate is still YYYYMMDD.
            if (key == u"sdate") {
                value = FormatStoredDate(value);
            } else if (key == u"amount") {
                value = juxString::FromDouble(value.ToDouble(), 2);
            }
            cache.RecordsetSetFieldValue(cacheId, key, value, -1);
        }
    }
}

} // namespace

void PrintPayablesReport(juxComponent* parent, const juxString& firstDate, const juxString& lastDate) {
    juxString last = lastDate;
    // Text order equals date order for YYYYMMDD. A period from 20240510 to 20240501 becomes
    // 20240510 to 20240510, one day, and the heading and the filter both use the corrected date.
    if (!firstDate.IsEmpty() && !last.IsEmpty() && last.CompareNoCase(firstDate) < 0) {
        last = firstDate;
    }
    // The cache outlives the preview that reads it.
    juxDbCache cache;
    juxMasterDetailReportDialog preview;
    const juxColor grey(58, 58, 58);
    preview.AddHeaderLine(u"Courier New", 20, juxString(), u"Payables Report", grey, grey);
    preview.AddHeaderLine(u"Courier New", 8, juxString(), juxString(), grey, grey);
    preview.AddHeaderLine(u"Courier New", 12, juxString(), PeriodLine(firstDate, last), grey, grey);
    preview.AddHeaderLine(u"Courier New", 8, juxString(), juxString(), grey, grey);
    uint32_t id = 0;
    cache.CreateRecordset(id);
    for (const PayablesColumn& column : kColumns) {
        preview.AddColumn(column.key, column.caption, column.width, column.alignment, column.kind,
                          juxString(), 2, column.summed);
        cache.RecordsetAddColumn(id, column.key, column.cacheWidth);
    }
    cache.RecordsetOpen(id, juxString());
    CopyPayments(cache, id, firstDate, last);
    preview.SetDataSource(&cache, id);
    preview.Show(parent);
    cache.RecordsetClose(id);
}
