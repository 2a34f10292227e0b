/*
 * Builds three customer lists, each from a title, a column table and a source of rows, and shows
 * them in a modal preview viewer. Where plain filter columns can express the choice of customers,
 * the viewer reads the database recordset directly. Where each customer has to be tested in code,
 * the ones that pass are copied into a cache recordset under the same names as the viewer's column
 * keys, and the viewer reads that instead. The source is filled and bound before Show, and it has
 * to stay open until Show returns.
 */
#include "customers/reports/CustomerReports.h"

#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "core/juxDateTime.h"
#include "customers/balances/Shared_CustomerHelpers.h"
#include "db/juxDatabase.h"
#include "db/juxDbCache.h"
#include "db/juxScopedRecordset.h"
#include "output/reports/juxMasterDetailReportDialog.h"
#include "ui/grids/dialogs/juxGetValue.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kCentred = 4;
using Report = juxMasterDetailReport;

// One line of a report's column table. In each report below the key is also the name of a field in
// the recordset bound to the viewer, so a key changed here must be changed in the row source too.
struct ReportColumn {
    const char16_t* key;
    const char16_t* caption;
    int width;
    int alignment;
    int kind;
    const char16_t* mask;
};

// The name in 20 points, an 8-point spacer and, when there is one, the sub-title in 10 points; every
// text at the right in grey.
void AddTitleLines(juxMasterDetailReportDialog& viewer, const juxString& name, const juxString& subtitle) {
    const juxColor grey(58, 58, 58);
    const juxString face(u"Courier New");
    viewer.AddHeaderLine(face, 20, juxString(), name, grey, grey);
    viewer.AddHeaderLine(face, 8, juxString(), juxString(), grey, grey);
    // PrintDueCustomersReport passes an empty sub-title, so its heading ends with the spacer.
    if (!subtitle.IsEmpty()) {
        viewer.AddHeaderLine(face, 10, juxString(), subtitle, grey, grey);
    }
}

// The count is deduced from the table, so a report gains a column by growing its own array;
// columns reach the viewer in table order.
template <size_t Count>
void AddColumns(juxMasterDetailReportDialog& viewer, const std::array<ReportColumn, Count>& columns) {
    for (const ReportColumn& column : columns) {
        viewer.AddColumn(column.key, column.caption, column.width, column.alignment, column.kind,
                         juxString(column.mask), 2, 0);
    }
}

// A cache recordset with the columns of the rows it copies, open for rows; the cache closes it (and
// deletes its file) when the holder goes, after the viewer that reads it.
class CacheRows {
  public:
    struct Column {
        const char16_t* name;
        int width;
    };

    template <size_t Count> explicit CacheRows(const std::array<Column, Count>& columns) {
        // When this fails, m_created stays false and m_names stays empty, so CopyRow and the
        // destructor leave the cache alone.
        if (m_cache.CreateRecordset(m_id) != 1) {
            return;
        }
        m_created = true;
        for (const Column& column : columns) {
            m_cache.RecordsetAddColumn(m_id, column.name, column.width);
            // The names are kept so that CopyRow can fetch exactly these fields; each must
            // therefore also exist in the recordset that is copied from.
            m_names.emplace_back(column.name);
        }
        m_cache.RecordsetOpen(m_id, juxString());
    }
    ~CacheRows() {
        if (m_created) {
            m_cache.RecordsetClose(m_id);
        }
    }
    // A copy would carry the same m_id and m_created and close that recordset a second time from
    // its own destructor.
    CacheRows(const CacheRows&) = delete;
    CacheRows& operator=(const CacheRows&) = delete;

    // The current row of source, column by column under the same names; a row the cache cannot add is
    // left out.
    void CopyRow(juxScopedRecordset& source) {
        // The fields are set only once a new row exists to take them.
        if (!m_created || m_cache.RecordsetAddRow(m_id, -1) != 1) {
            return;
        }
        for (const juxString& name : m_names) {
            m_cache.RecordsetSetFieldValue(m_id, name, source.GetFieldValue(name), -1);
        }
    }
    // Hands the viewer a pointer into this object, so the holder must be declared before the
    // viewer: locals are destroyed in reverse order.
    void Bind(juxMasterDetailReportDialog& viewer) { viewer.SetDataSource(&m_cache, m_id); }

  private:
    juxDbCache m_cache;
    uint32_t m_id = 0;
    bool m_created = false;
    std::vector<juxString> m_names;
};

// The customer numbers of the active invoices dated on or after date, as stored without the blanks
// around them; false when the invoices cannot be read. A number is looked up whole: "1" is not found
// by the invoices of "12".
bool InvoicedCustomersSince(juxDatabase& database, const juxString& date, std::set<std::u16string>& numbers) {
    juxScopedRecordset invoices(database);
    if (!invoices.IsCreated()) {
        return false;
    }
    // Dates written as YYYYMMDD have the same order as text and in time: "20240105" follows
    // "20231231".
    database.RecordsetAddFilterColumn(invoices.Id(), u"sdate", u">=", date, 0, 0, 0);
    if (!invoices.OpenActiveRows(u"invoice_header")) {
        return false;
    }
    // When no invoice is recent enough the set stays empty and the answer is still true: that is a
    // real result, and it makes every active customer inactive.
    for (int more = database.RecordsetMoveFirst(invoices.Id()); more == 1;
         more = database.RecordsetMoveNext(invoices.Id())) {
        juxString number = invoices.GetFieldValue(u"identitycustomerno");
        // The set holds a customer once, however many invoices there are. The trimming must match
        // the lookup in PrintInactiveCustomersReport, so that " 12" here meets "12" there.
        numbers.insert(number.Trim().Str());
    }
    return true;
}

} // namespace

// Needs no cache, because both limits are simple comparisons on CreatedDate that the recordset can
// apply itself. The recordset lives to the end of the function and so is still there while the
// modal viewer reads it.
void PrintAcquiredCustomersReport(juxComponent* parent, const juxString& from, const juxString& to) {
    static constexpr std::array<ReportColumn, 5> kColumns = {{
        {u"CreatedDate", u"Date", 10, kCentred, Report::KindDate, u""},
        {u"identitycustomerno", u"Customer#", 10, kCentred, Report::KindText, u""},
        {u"customername", u"Customer Name", 30, kCentred, Report::KindText, u""},
        {u"customerfirstname", u"First Name", 20, kCentred, Report::KindText, u""},
        {u"customerlastname", u"Last Name", 20, kCentred, Report::KindText, u""},
    }};
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxMasterDetailReportDialog viewer;
    AddTitleLines(viewer, u"Acquired Customers",
                  u"New customers for period " + FormatStoredDate(from) + u" to " + FormatStoredDate(to));
    AddColumns(viewer, kColumns);

    juxScopedRecordset customers(*database);
    if (!customers.IsCreated()) {
        return;
    }
    // Both limits are added before the rows are opened and apply together; the same day given
    // twice, such as "20240115", selects the customers of that one day.
    database->RecordsetAddFilterColumn(customers.Id(), u"CreatedDate", u">=", from, 0, 0, 0);
    database->RecordsetAddFilterColumn(customers.Id(), u"CreatedDate", u"<=", to, 0, 0, 0);
    if (!customers.OpenActiveRows(u"customers")) {
        return;
    }
    database->RecordsetSort(customers.Id(), u"CreatedDate", 1, 0);
    viewer.SetDataSource(database, customers.Id());
    viewer.Show(parent);
}

// Works by exclusion: it collects the customers who do have a recent invoice, then copies every
// active customer whose number is not among them.
void PrintInactiveCustomersReport(juxComponent* parent) {
    static constexpr std::array<ReportColumn, 5> kColumns = {{
        {u"identitycustomerno", u"Customer#", 10, kLeft, Report::KindText, u""},
        {u"customername", u"Customer Name", 30, kLeft, Report::KindText, u""},
        {u"customerfirstname", u"First Name", 20, kLeft, Report::KindText, u""},
        {u"customerlastname", u"Last Name", 20, kLeft, Report::KindText, u""},
        {u"customertelephone", u"Telephone", 20, kCentred, Report::KindMasked, u"(###) ###-####"},
    }};
    static constexpr std::array<CacheRows::Column, 5> kCacheColumns = {{
        {u"identitycustomerno", 20},
        {u"customername", 60},
        {u"customerfirstname", 30},
        {u"customerlastname", 30},
        {u"customertelephone", 15},
    }};
    juxString date;
    int day = 0;
    int month = 0;
    int year = 0;
    // The date is asked first, so cancelling returns before any cache or viewer has been created.
    if (juxGetDate(parent, date, day, month, year, juxString(u"Show Customers Inactive Since...")) != 1) {
        return;
    }
    // The cache outlives the viewer that reads it.
    CacheRows rows(kCacheColumns);
    juxMasterDetailReportDialog viewer;
    AddTitleLines(viewer, u"Customers with no activity report",
                  u"Customers who had no activity Since: " + FormatStoredDate(date));
    AddColumns(viewer, kColumns);

    std::set<std::u16string> invoiced;
    juxDatabase* database = g_theApp().GetDatabase();
    // The order of the tests matters: if the invoices could not be read, the empty set would make
    // every customer look inactive, so the customers are then not walked at all.
    if (database != nullptr && InvoicedCustomersSince(*database, date, invoiced)) {
        juxScopedRecordset customers(*database);
        if (customers.OpenActiveRows(u"customers")) {
            for (int more = database->RecordsetMoveFirst(customers.Id()); more == 1;
                 more = database->RecordsetMoveNext(customers.Id())) {
                // Only the lookup key is trimmed; CopyRow fetches the field again, so the report
                // shows the number as stored.
                juxString number = customers.GetFieldValue(u"identitycustomerno");
                if (invoiced.count(number.Trim().Str()) == 0) {
                    rows.CopyRow(customers);
                }
            }
        }
    }
    // This is also reached without a database or readable rows; the viewer then opens with its
    // title and columns but no customers.
    rows.Bind(viewer);
    viewer.Show(parent);
}

void PrintDueCustomersReport(juxComponent* parent) {
    static constexpr std::array<ReportColumn, 5> kColumns = {{
        {u"identitycustomerno", u"Customer#", 10, kCentred, Report::KindText, u""},
        {u"customername", u"Customer Name", 30, kCentred, Report::KindText, u""},
        {u"customerfirstname", u"First Name", 20, kCentred, Report::KindText, u""},
        {u"customerlastname", u"Last Name", 20, kCentred, Report::KindText, u""},
        {u"customerbalance", u"Balance", 20, kRight, Report::KindNumber, u""},
    }};
    static constexpr std::array<CacheRows::Column, 5> kCacheColumns = {{
        {u"identitycustomerno", 20},
        {u"customername", 60},
        {u"customerfirstname", 30},
        {u"customerlastname", 30},
        {u"customerbalance", 20},
    }};
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    CacheRows rows(kCacheColumns);
    juxMasterDetailReportDialog viewer;
    AddTitleLines(viewer, u"Due Customers", juxString());
    AddColumns(viewer, kColumns);

    Shared_CustomerHelpers helpers;
    // Must come before the customers are opened, so that the loop tests and copies the rebuilt
    // balances and not the earlier ones.
    helpers.RecalculateAllBalances();
    {
        // This recordset is needed only while copying; its block ends before the preview opens,
        // and the viewer reads the cache.
        juxScopedRecordset customers(*database);
        if (!customers.OpenActiveRows(u"customers")) {
            return;
        }
        // Compared as a number: a text filter would leave out a balance stored in another form than
        // two decimals ("05.00").
        for (int more = database->RecordsetMoveFirst(customers.Id()); more == 1;
             more = database->RecordsetMoveNext(customers.Id())) {
            // A balance of 1.00 is listed; 0.99, zero and a negative balance are not.
            if (customers.GetFieldValue(u"customerbalance").ToDouble() >= 1) {
                rows.CopyRow(customers);
            }
        }
    }
    rows.Bind(viewer);
    viewer.Show(parent);
}
