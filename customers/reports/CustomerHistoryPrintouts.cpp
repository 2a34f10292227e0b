// The customer history and the customer purchases printouts.
#include "customers/reports/CustomerPrintouts.h"

#include "core/CUSTOMERINFO.h"
#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "core/juxDateTime.h"
#include "customers/records/CustomerRecords.h"
#include "db/juxDatabase.h"
#include "db/juxDbCache.h"
#include "db/juxScopedRecordset.h"
#include "db/juxTableCatalog.h"
#include "output/reports/juxMasterDetailReportDialog.h"
#include "output/reports/juxScreenReportDialog.h"
#include "sales/invoices/ComputeInvoiceLine.h"

#include <array>
#include <functional>

namespace {

// Handed to AddLine in place of a text: on the right alone above a section's total, on both sides
// to close a section or the report's heading.
constexpr const char16_t* kSeparator = u"SEPARATOR";
constexpr const char16_t* kTenBlanks = u"          ";

// The line total of a stored returns or invoice_detail row, by the rule of the stored invoices.
double LineAmount(juxScopedRecordset& row) {
    // The total is worked out from the row's quantity, prices, rates and discount, so the table
    // read must have all these columns. Only the total is used; the discount and tax variables are
    // dropped.
    double discount = row.GetFieldValue(u"discountamount").ToDouble();
    double tax = 0.0;
    double total = 0.0;
    ComputeInvoiceLine(row.GetFieldValue(u"quantity").ToDouble(), row.GetFieldValue(u"unitprice").ToDouble(),
                       row.GetFieldValue(u"optionsprice").ToDouble(),
                       row.GetFieldValue(u"taxrate").ToDouble(),
                       row.GetFieldValue(u"discountpercent").ToDouble(), discount, tax, total);
    return total;
}

// Every active row of the customer in table (voided and returned invoice lines left out), in the
// table's order; a table that cannot be read gives none.
void ForEachRow(juxDatabase& database, const juxString& table, const juxString& customer,
                const std::function<void(juxScopedRecordset&)>& each) {
    // Prepaid units have no table in the schema: read only where the database has it.
    if (table == u"prepaidunits" && juxTableIsMissing(database, table)) {
        return;
    }
    juxScopedRecordset rows(database);
    if (!rows.IsCreated()) {
        return;
    }
    // Only this table is filtered by itemStatus. The two conditions hold together, so a line is
    // listed when its status is neither "V" nor "R".
    if (table == u"invoice_detail") {
        database.RecordsetAddFilterColumn(rows.Id(), u"itemStatus", u"<>", u"V", 0, 0, 0);
        database.RecordsetAddFilterColumn(rows.Id(), u"itemStatus", u"<>", u"R", 0, 0, 0);
    }
    // Opens the recordset as well as choosing the customer's active rows, so the status filters
    // above have to be in place first.
    if (!rows.OpenActiveRows(table, u"identitycustomerno", customer)) {
        return;
    }
    for (int more = database.RecordsetMoveFirst(rows.Id()); more == 1;
         more = database.RecordsetMoveNext(rows.Id())) {
        // The callback gets the recordset standing on the current row. It may read fields but must
        // not move or close it, as the loop steps on from that position.
        each(rows);
    }
}

juxString Money(double value) {
    return juxString::FromDouble(value, 2);
}

// How a section lists one row: its left text and its amount.
enum class RowText { DescribedLine, DescribedAmount, DateOnly, Fixed };

// One table that feeds a section. The text kind settles both what stands on the left and where the
// amount comes from: DescribedLine computes it with LineAmount, the other kinds read the stored
// amount column.
struct SectionTable {
    const char16_t* table;
    RowText text;
    // After the date for RowText::Fixed.
    const char16_t* fixed;
};

// A printed block with its heading, source tables and total. The array has room for three tables,
// but most sections fill one; the unused entries hold a null table name, so tableCount must match
// the entries given and bounds every loop over them.
struct Section {
    const char16_t* heading;
    std::array<SectionTable, 3> tables;
    int tableCount;
    const char16_t* totalLabel;
};

// The six sections in printed order: returns, payments, refunds, credits, late fees, purchases.
const std::array<Section, 6> kSections = {{
    {u"CUSTOMER RETURNS", {{{u"returns", RowText::DescribedLine, u""}}}, 1, u"RETURNS TOTAL:   "},
    {u"CUSTOMER PAYMENTS", {{{u"payments", RowText::DateOnly, u""}}}, 1, u"PAYMENTS TOTAL:   "},
    {u"CUSTOMER REFUNDS", {{{u"refunds", RowText::Fixed, u"Refund Amount"}}}, 1, u"REFUNDS TOTAL:    "},
    {u"CUSTOMER CREDITS", {{{u"credits", RowText::Fixed, u"Credit Amount"}}}, 1, u"CREDITS TOTAL:   "},
    {u"LATE FEES", {{{u"latefees", RowText::Fixed, u"Late Fees Charge"}}}, 1, u"LATE FEES TOTAL:   "},
    {u"CUSTOMER PURCHASES",
     {{{u"invoice_detail", RowText::DescribedLine, u""},
       {u"customer_other_charges", RowText::DescribedAmount, u""},
       {u"prepaidunits", RowText::DescribedAmount, u""}}},
     3,
     u"PURCHASES TOTAL:   "},
}};

// Lists the section's rows and answers its total (of the unrounded amounts).
double AddSection(juxScreenReportDialog& report, juxDatabase& database, const juxString& customer,
                  const Section& section) {
    report.AddLine(section.heading, juxString());
    report.AddLine(juxString(), juxString());
    double total = 0.0;
    // All tables of a section run into one list and one total: for the purchases these are invoice
    // lines, then other charges, then prepaid units. Rows are not merged by date across the
    // tables.
    for (int t = 0; t < section.tableCount; ++t) {
        const SectionTable& table = section.tables[static_cast<size_t>(t)];
        ForEachRow(database, table.table, customer, [&](juxScopedRecordset& row) {
            const juxString date = FormatStoredDate(row.GetFieldValue(u"sdate").Trimmed());
            const double amount = table.text == RowText::DescribedLine
                                      ? LineAmount(row)
                                      : row.GetFieldValue(u"amount").ToDouble();
            // A payment shows the date alone, a refund the date, ten blanks and "Refund Amount", a
            // purchase the date, ten blanks and the item's description.
            juxString left = date;
            if (table.text == RowText::DescribedLine || table.text == RowText::DescribedAmount) {
                left += kTenBlanks + row.GetFieldValue(u"itemdescription").Trimmed();
            } else if (table.text == RowText::Fixed) {
                // The fixed text is wrapped in a juxString because two plain character pointers
                // cannot be added.
                left += kTenBlanks + juxString(table.fixed);
            }
            report.AddLine(left, Money(amount));
            // Adds the amount as computed, not as printed: three rows of 0.004 each print 0.00,
            // while the total prints 0.01.
            total += amount;
        });
    }
    report.AddLine(juxString(), kSeparator);
    report.AddLine(juxString(), section.totalLabel + Money(total));
    report.AddLine(kSeparator, kSeparator);
    return total;
}

} // namespace

// Prints the chosen customer's whole history with no limit of dates: each section in turn through
// AddSection, then a balance worked out from the six totals. Stored balances are not read.
void PrintCustomerHistoryReport(juxComponent* parent) {
    const juxString number = ChooseCustomerNo(parent);
    juxDatabase* database = g_theApp().GetDatabase();
    // Leaves without a message when no customer was chosen or there is no database.
    if (number.IsEmpty() || database == nullptr) {
        return;
    }
    juxScreenReportDialog report;
    report.AddLine(u"CUSTOMER HISTORY", u"Customer#:   " + number);
    report.AddLine(kSeparator, kSeparator);
    report.AddLine(juxString(), juxString());
    std::array<double, kSections.size()> totals{};
    for (size_t i = 0; i < kSections.size(); ++i) {
        totals[i] = AddSection(report, *database, number, kSections[i]);
    }
    // These names are tied to the sections only by position in kSections. If a section is moved or
    // inserted there, these indexes must change too, or a total enters the balance under the wrong
    // sign.
    const double& returns = totals[0];
    const double& payments = totals[1];
    const double& refunds = totals[2];
    const double& credits = totals[3];
    const double& lateFees = totals[4];
    const double& purchases = totals[5];
    // With late fees 5, purchases 200 and refunds 10 against payments 150, returns 20 and credits
    // 15 this gives 215 - 185 = 30.00. The totals are unrounded here, so the printed balance can
    // differ by a cent from one added up from the printed totals.
    const double balance = (lateFees + purchases + refunds) - (payments + returns + credits);
    report.AddLine(juxString(), juxString());
    report.AddLine(juxString(), u"CUSTOMER BALANCE:          " + Money(balance));
    report.AddLine(juxString(), juxString());
    report.Show(parent);
}

// Lists the chosen customer's invoice lines from one date to the other, both included. The lines
// are read in date order, copied into a recordset of the cache with a computed total added, and
// shown from that copy.
void PrintCustomerPurchasesReport(juxComponent* parent, const juxString& from, const juxString& to) {
    // The key names the field in invoice_detail, in the cache and in the viewer alike, so one
    // table of columns drives the copying and the layout. The exception is itemtotal, which is
    // computed.
    struct Column {
        const char16_t* key;
        const char16_t* caption;
        int width;
        int alignment;
        int kind;
        int summed;
    };
    static constexpr std::array<Column, 7> kColumns = {{
        {u"quantity", u"QTY", 10, 4, juxMasterDetailReport::KindText, 0},
        {u"scancode", u"SKU", 20, 4, juxMasterDetailReport::KindText, 0},
        {u"itemdescription", u"DESC", 30, 4, juxMasterDetailReport::KindText, 0},
        {u"unitprice", u"UNITPRICE", 10, 2, juxMasterDetailReport::KindText, 0},
        {u"taxamount", u"TAX", 10, 2, juxMasterDetailReport::KindNumber, 0},
        {u"discountamount", u"DISCOUNT", 10, 2, juxMasterDetailReport::KindNumber, 0},
        {u"itemtotal", u"TOTAL", 10, 2, juxMasterDetailReport::KindNumber, 1},
    }};
    const juxString number = ChooseCustomerNo(parent);
    juxDatabase* database = g_theApp().GetDatabase();
    if (number.IsEmpty() || database == nullptr) {
        return;
    }
    CUSTOMERINFO customer;
    // The result is not checked: a customer without an active row, such as the walk-in customer,
    // still gets the report, with the number but no name in its header.
    LoadCustomerInfo(number, customer);

    juxScopedRecordset lines(*database);
    if (!lines.IsCreated()) {
        return;
    }
    const uint32_t id = lines.Id();
    database->RecordsetAddFilterColumn(id, u"identitycustomerno", u"=", number, 0, 0, 0);
    database->RecordsetAddFilterColumn(id, u"sdate", u">=", from, 0, 0, 0);
    database->RecordsetAddFilterColumn(id, u"sdate", u"<=", to, 0, 0, 0);
    database->RecordsetAddFilterColumn(id, u"isActive", u"<>", u"N", 0, 0, 0);
    database->RecordsetAddFilterColumn(id, u"itemStatus", u"<>", u"V", 0, 0, 0);
    database->RecordsetAddFilterColumn(id, u"itemStatus", u"<>", u"R", 0, 0, 0);
    if (database->RecordsetOpen(id, u"invoice_detail") != 1) {
        return;
    }
    // The copy below keeps this order, so the report lists the lines by date.
    database->RecordsetSort(id, u"sdate", 1, 0);

    // The stored lines hold no line total: the report reads a copy with each line's total added.
    juxDbCache cache;
    uint32_t cacheId = 0;
    if (cache.CreateRecordset(cacheId) != 1) {
        return;
    }
    for (const Column& column : kColumns) {
        // One side is made a juxString so that the texts are compared; two plain pointers would
        // compare addresses. The description gets more room than the other fields.
        cache.RecordsetAddColumn(cacheId, column.key, column.key == juxString(u"itemdescription") ? 100 : 40);
    }
    if (cache.RecordsetOpen(cacheId, juxString()) == 1) {
        for (int more = database->RecordsetMoveFirst(id); more == 1; more = database->RecordsetMoveNext(id)) {
            // A line that cannot be added is left out and the copying goes on with the next one.
            if (cache.RecordsetAddRow(cacheId, -1) != 1) {
                continue;
            }
            for (const Column& column : kColumns) {
                // The total goes into the copy already at two decimals, so the summed column works
                // from the amounts as printed, unlike the totals of AddSection.
                const juxString value = column.key == juxString(u"itemtotal")
                                            ? Money(LineAmount(lines))
                                            : lines.GetFieldValue(column.key).Trimmed();
                cache.RecordsetSetFieldValue(cacheId, column.key, value, -1);
            }
        }
        const juxColor grey(58, 58, 58);
        const juxString face(u"Courier New");
        // Shown even when no line was found; the report then has its header and columns only.
        juxMasterDetailReportDialog viewer;
        viewer.AddHeaderLine(face, 20, juxString(), u"Customer Purchases", grey, grey);
        viewer.AddHeaderLine(face, 8, juxString(), juxString(), grey, grey);
        viewer.AddHeaderLine(face, 10, u"Customer No: " + number + u"-" + customer.customername.Trimmed(),
                             u"Customer purchases between " + FormatStoredDate(from) + u" to " +
                                 FormatStoredDate(to),
                             grey, grey);
        for (const Column& column : kColumns) {
            viewer.AddColumn(column.key, column.caption, column.width, column.alignment, column.kind,
                             juxString(), 2, column.summed);
        }
        // The viewer is given the cache by address and reads the copied rows from it, so the
        // recordset is closed only after Show has returned and the viewer is gone.
        viewer.SetDataSource(&cache, cacheId);
        viewer.Show(parent);
    }
    // Reached also when the cache recordset could not be opened, so the one created above is given
    // back either way.
    cache.RecordsetClose(cacheId);
}
