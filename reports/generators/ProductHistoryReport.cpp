#include "reports/generators/ProductHistoryReport.h"

#include "core/INVENTORYINFO.h"
#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "reports/generators/juxReportProcedure.h"
#include "reports/generators/juxReportQuery.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

constexpr const char16_t* kEarliestStart = u"19500101";
constexpr const char16_t* kLatestEnd = u"23001231";

// A date text of exactly 8 characters, else the fallback.
juxString DateOr(const juxString& date, const char16_t* fallback) {
    return date.GetLength() == 8 ? date : juxString(fallback);
}

// The quantity and amount of one movement on one day.
struct DaySums {
    double quantity = 0.0;
    double amount = 0.0;
};

// One movement of the product: its rows of the range in one table, sorted by date ascending and walked
// once. A table that cannot be read, or has no row, takes no part.
class MovementStream {
  public:
    MovementStream(const juxString& table, const juxString& productNumber, const juxString& start,
                   const juxString& end, bool soldLines) {
        m_rows.AddFilter(u"identityitemno", u"=", productNumber);
        m_rows.AddFilter(u"sdate", u">=", start);
        m_rows.AddFilter(u"sdate", u"<=", end);
        m_rows.AddFilter(u"isActive", u"<>", u"N");
        if (soldLines) {
            m_rows.AddFilter(u"itemStatus", u"<>", u"V");
            m_rows.AddFilter(u"itemStatus", u"<>", u"R");
        }
        m_hasRow = m_rows.Open(table, u"sdate");
        if (!m_hasRow) {
            m_rows.Close();
        }
    }

    bool HasRow() const { return m_hasRow; }
    void Close() {
        m_rows.Close();
        m_hasRow = false;
    }

    // Adds the rows dated day and passes over earlier ones; the first later row waits, and becomes the
    // next day when it comes before the next day so far.
    void Walk(const juxString& day, juxString& next, bool& later, DaySums& sums) {
        while (m_hasRow) {
            const juxString date = m_rows.Value(u"sdate");
            const int order = date.CompareNoCase(day);
            if (order > 0) {
                if (date.CompareNoCase(next) < 0) {
                    next = date;
                    later = true;
                }
                return;
            }
            if (order == 0) {
                const int32_t quantity = m_rows.Value(u"quantity").ToLong();
                sums.quantity += quantity;
                sums.amount += quantity * m_rows.Value(u"unitprice").ToDouble();
            }
            m_hasRow = m_rows.Next();
            if (!m_hasRow) {
                m_rows.Close();
            }
        }
    }

  private:
    juxReportQuery m_rows;
    bool m_hasRow = false;
};

enum Movement { kSold, kReturned, kPurchased, kMovementCount };

juxString WholeText(double quantity) {
    return juxString::FromInt64(static_cast<int64_t>(std::trunc(quantity)));
}

void AppendDay(juxReportProcedure& report, const juxString& day,
               const std::array<DaySums, kMovementCount>& sums) {
    if (!report.AppendRow()) {
        return;
    }
    report.SetValue(u"sdate", FormatStoredDate(day));
    report.SetValue(u"sales", WholeText(sums[kSold].quantity));
    report.SetValue(u"salesamount", juxString::FromDouble(sums[kSold].amount, 2));
    report.SetValue(u"returns", WholeText(sums[kReturned].quantity));
    report.SetValue(u"returnsamount", juxString::FromDouble(sums[kReturned].amount, 2));
    report.SetValue(u"purchases", WholeText(sums[kPurchased].quantity));
    // Kept unrounded to the cent, so the column's total adds the exact amounts.
    report.SetValue(u"purchasesamount", juxString::FromDouble(sums[kPurchased].amount, 6));
}

// Merges the streams day by day from start: each round counts the rows of the current day, then moves
// the day on by one, or on to the next day a stream waits for. The dates are not checked, so the day
// may stop rising (a text past the last calendar day gives no later day); the merge then ends, as it
// does past the end date: no row after that point could count.
void MergeByDay(std::array<MovementStream*, kMovementCount>& streams, const juxString& start,
                const juxString& end, juxReportProcedure& report) {
    juxString current = start;
    for (;;) {
        std::array<DaySums, kMovementCount> sums{};
        juxString next = kLatestEnd;
        bool later = false;
        for (int movement = 0; movement < kMovementCount; ++movement) {
            streams[movement]->Walk(current, next, later, sums[movement]);
        }
        if (sums[kSold].quantity > 0 || sums[kReturned].quantity > 0 || sums[kPurchased].quantity > 0) {
            AppendDay(report, current, sums);
        }
        bool anyRow = false;
        for (const MovementStream* stream : streams) {
            anyRow = anyRow || stream->HasRow();
        }
        juxString day = current;
        AddOneDay(day);
        if (later && next.CompareNoCase(day) > 0) {
            day = next;
        }
        if (!anyRow || day.CompareNoCase(current) <= 0 || day.CompareNoCase(end) > 0) {
            return;
        }
        current = day;
    }
}

} // namespace

void PrintProductHistoryReport(juxComponent* parent, const juxString& productNumber, const juxString& start,
                               const juxString& end) {
    if (productNumber.ToLong() <= 0) {
        return;
    }
    INVENTORYINFO product;
    if (!juxLoadInventoryInfo(productNumber, product)) {
        juxShowError(0, u"Unable to retrieve the specified product information", juxString());
        return;
    }
    const juxString from = DateOr(start, kEarliestStart);
    const juxString to = DateOr(end, kLatestEnd);

    MovementStream sold(u"invoice_detail", productNumber, from, to, true);
    MovementStream returned(u"returns", productNumber, from, to, false);
    MovementStream purchased(u"received_inventory", productNumber, from, to, false);

    juxReportProcedure report(u"Product History", 20,
                              {u"Product Sku: " + product.scancode,
                               u"Manufacturer Sku: " + product.manufacturerCode,
                               u"Product Name: " + product.itemdescription},
                              15);
    using P = juxReportProcedure;
    constexpr int kNumber = juxMasterDetailReport::KindNumber;
    report.AddColumn(u"sdate", u"Date", 10, P::kCentre, juxMasterDetailReport::KindText);
    report.AddColumn(u"Sales", u"Sold\nQuantity", 10, P::kRight, kNumber, 1);
    report.AddColumn(u"SalesAmount", u"Sold\nAmount", 10, P::kRight, kNumber, 1);
    report.AddColumn(u"Returns", u"Returned\nQuantity", 10, P::kRight, kNumber, 1);
    report.AddColumn(u"ReturnsAmount", u"Returned\nAmount", 10, P::kRight, kNumber, 1);
    report.AddColumn(u"Purchases", u"Purchased\nQuantity", 10, P::kRight, kNumber, 1);
    report.AddColumn(u"PurchasesAmount", u"Purchases\nAmount", 10, P::kRight, kNumber, 1);
    report.AddCacheColumn(u"sdate", 10);
    for (const char16_t* column :
         {u"sales", u"salesamount", u"returns", u"returnsamount", u"purchases", u"purchasesamount"}) {
        report.AddCacheColumn(column, 20);
    }
    report.OpenCache();
    std::array<MovementStream*, kMovementCount> streams = {&sold, &returned, &purchased};
    MergeByDay(streams, from, to, report);
    for (MovementStream* stream : streams) {
        stream->Close();
    }
    report.Show(parent);
}
