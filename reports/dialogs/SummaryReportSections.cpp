/*
 * Reads the records of one period table by table and turns them into groups of the grid. A section
 * adds its group first and gives up if the grid refuses it, then adds the columns, sets the
 * filters and walks the query. Item lines are merged in memory by ItemSection and written at the
 * end, payments are summed by type, credits and refunds shrink to one total row, and gift
 * certificates go to the grid record by record. The sections share nothing but the grid, so the
 * order of the calls only decides the order of the groups.
 */
#include "reports/dialogs/SummaryReportSections.h"

#include "reports/generators/juxReportQuery.h"
#include "ui/grids/collapsable/juxCollapsableGrid.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kCentre = 4;

constexpr const char16_t* kScanCode = u"Scan Code";
constexpr const char16_t* kDescription = u"Description";
constexpr const char16_t* kQuantity = u"Quantity";
constexpr const char16_t* kUnitPrice = u"Unit Price";
constexpr const char16_t* kDiscount = u"Discount";
constexpr const char16_t* kSubtotal = u"Subtotal";

// The period's filters, then isActive, for every section but the sales ones.
void AddPeriodFilters(juxReportQuery& query, const SummaryPeriod& period) {
    // Both monthly bounds are inclusive. The daily form tests another column, sdate, so a record
    // whose sdate and updatedatetime lie in different months counts for a day of one month and for
    // the monthly report of the other.
    if (period.monthly) {
        query.AddFilter(u"updatedatetime", u">=", period.lower);
        query.AddFilter(u"updatedatetime", u"<=", period.upper);
    } else {
        query.AddFilter(u"sdate", u"=", period.day);
    }
}

// One row of an item section as it stands after the lines merged into it so far. A merged row's
// texts are written once, in WriteTo, from the sums they would have been written from at the last
// merge; the values carried between merges are those texts read back (WrittenWhole, WrittenCents).
struct ItemRow {
    juxString scanCode;
    juxString description;
    juxString quantity;
    juxString unitPrice;
    juxString discount;
    // Must match exactly for a line to merge, and stays as the first line set it.
    double price = 0.0;
    // The quantity and discount as their texts read, and the unrounded sums those texts are written from.
    double quantityValue = 0.0;
    double quantitySum = 0.0;
    double discountValue = 0.0;
    double discountSum = 0.0;
    // The sum of the merged lines' quantity x options price: part of the subtotal, never shown.
    double options = 0.0;
    // Worked out afresh at each merge, not added to.
    double subtotal = 0.0;
    // Tells WriteTo which texts to show: a single line keeps the texts of its record, so a
    // quantity read as 1.5 is shown unrounded, while a merged row gets texts formatted from the
    // sums.
    bool merged = false;
};

// juxString::FromDouble(value, 0).ToDouble() without the text: half away from zero, a zero (or a value
// written "nan"/"inf") read back as +0, a negative one rounded to zero as -0.
double WrittenWhole(double value) {
    // The zero test also turns -0 into +0. Past it, 2.5 gives 3 and -0.4 gives -0.
    if (!std::isfinite(value) || value == 0.0) {
        return 0.0;
    }
    return std::round(value);
}

// juxString::FromDouble(value, 2).ToDouble() without the text: RoundValue gives the double nearest the
// written cents, which is what reading them back gives.
double WrittenCents(double value) {
    // A sum that is not finite restarts at 0 for the next merge, though discountSum still holds it
    // for the text.
    return std::isfinite(value) ? juxString::RoundValue(2, value) : 0.0;
}

// An item section: the sales lines (with discount and options), returns (with discount) or purchases.
class ItemSection {
  public:
    ItemSection(bool hasDiscount, bool hasOptions) : m_hasDiscount(hasDiscount), m_hasOptions(hasOptions) {}

    // Takes the query's current record. The first line of a scan code opens a row and registers
    // it; a later line at the same price is folded into that row. A line at another price gets a
    // row of its own that is never registered, so code A at prices 5, 7, 7 and 5 ends as three
    // rows: the 5s merged, and each 7 alone.
    void Add(juxReportQuery& query) {
        ItemRow line;
        line.scanCode = query.Value(u"scancode");
        line.description = query.Value(u"itemdescription");
        line.quantity = query.Value(u"Quantity");
        line.unitPrice = query.Value(u"UnitPrice");
        const double price = line.unitPrice.ToDouble();
        const double quantity = line.quantity.ToDouble();
        double discount = 0.0;
        if (m_hasDiscount) {
            line.discount = query.Value(u"discountamount");
            discount = line.discount.ToDouble();
        }
        if (m_hasOptions) {
            line.options = quantity * query.Value(u"optionsprice").ToDouble();
        }
        // Only the copy used as key is folded to lower case, so "ab1" and "AB1" share a row while
        // the shown code keeps its own case.
        juxString key = line.scanCode;
        key.MakeLower();
        // The size before the insert is the index this line gets at the push_back below, which a
        // new code always reaches. An index stays valid when the vector grows; a pointer or
        // reference to the row would not.
        const auto [found, isNew] = m_firstRow.try_emplace(key.ToUtf8(), m_rows.size());
        if (!isNew) {
            ItemRow& row = m_rows[found->second];
            // Only a code's first row takes further lines, and only at exactly its price.
            if (row.price == price) {
                // Adds to the rounded quantity of the previous merge, not to the exact sum.
                // Quantities 1.5, 1 and 1 give 2.5, carried on as 3, and then 4, where a plain sum
                // would be 3.5.
                row.quantitySum = row.quantityValue + quantity;
                row.quantityValue = WrittenWhole(row.quantitySum);
                const double newDiscount = row.discountValue + discount;
                // The texts follow the latest merged line. Its price text may differ from the
                // earlier one, as "5" does from "5.00", although the values are equal.
                row.scanCode = line.scanCode;
                row.description = line.description;
                row.unitPrice = line.unitPrice;
                row.options += line.options;
                if (m_hasDiscount) {
                    row.discountSum = newDiscount;
                    row.discountValue = WrittenCents(newDiscount);
                }
                // Uses the rounded quantity but the discount before rounding. Price 5 with
                // quantities 2 and 1, discounts 1 and 0.5 and no options gives 5 x 3 - 1.5 = 13.5.
                row.subtotal = price * row.quantityValue - (m_hasDiscount ? newDiscount : 0.0) + row.options;
                row.merged = true;
                return;
            }
        }
        // Reached by a new code and by a known code at another price. The two sums stay 0 here,
        // because they are read only once a row has merged.
        line.price = price;
        line.quantityValue = quantity;
        line.discountValue = discount;
        line.subtotal = price * quantity - discount + line.options;
        m_rows.push_back(line);
    }

    // Writes the rows in the order in which their first lines were read. Call it once, after the
    // last Add, since each call appends all the rows again.
    void WriteTo(juxCollapsableGrid& grid, const juxString& group) const {
        for (const ItemRow& row : m_rows) {
            const int index = grid.AddRow(group);
            // One refused row ends the writing; the rows already written stay.
            if (index < 0) {
                return;
            }
            grid.SetCellValue(group, index, kScanCode, row.scanCode);
            grid.SetCellValue(group, index, kDescription, row.description);
            grid.SetCellValue(group, index, kQuantity,
                              row.merged ? juxString::FromDouble(row.quantitySum, 0) : row.quantity);
            grid.SetCellValue(group, index, kUnitPrice, row.unitPrice);
            if (m_hasDiscount) {
                grid.SetCellValue(group, index, kDiscount,
                                  row.merged ? juxString::FromDouble(row.discountSum, 2) : row.discount);
            }
            grid.SetCellValue(group, index, kSubtotal, juxString::FromDouble(row.subtotal, 2));
        }
    }

  private:
    // Also decides whether the discount cells are written, so it must agree with the flag given to
    // AddItemGroup for the same group.
    bool m_hasDiscount;
    bool m_hasOptions;
    // Only ever appended to; removing or sorting rows would break the indexes in m_firstRow.
    std::vector<ItemRow> m_rows;
    // The folded scan code -> the index of that code's first row.
    std::unordered_map<std::string, size_t> m_firstRow;
};

// Adds the columns under the same captions that ItemSection::WriteTo later uses to address the
// cells. On false there is no group to fill, and the callers leave before running a query.
bool AddItemGroup(juxCollapsableGrid& grid, const juxString& group, bool hasDiscount) {
    if (grid.AddGroup(group) < 0) {
        return false;
    }
    grid.AddColumn(group, kScanCode, 10, kLeft, 0, 0);
    grid.AddColumn(group, kDescription, 20, kLeft, 0, 0);
    grid.AddColumn(group, kQuantity, 13, kRight, 1, 0);
    grid.AddColumn(group, kUnitPrice, 14, kRight, 1, 0);
    if (hasDiscount) {
        grid.AddColumn(group, kDiscount, 10, kRight, 1, 0);
    }
    grid.AddColumn(group, kSubtotal, 14, kRight, 1, 1);
    return true;
}

void AddSalesGroup(juxCollapsableGrid& grid, const SummaryPeriod& period, const juxString& group,
                   bool servicesOnly) {
    if (!AddItemGroup(grid, group, true)) {
        return;
    }
    juxReportQuery query;
    AddPeriodFilters(query, period);
    // The service filter goes in before isActive for a day and after it for a month. The two
    // conditions exclude each other, so it is added once at most.
    if (servicesOnly && !period.monthly) {
        query.AddFilter(u"isService", u"=", u"Y");
    }
    query.AddFilter(u"isActive", u"<>", u"N");
    if (servicesOnly && period.monthly) {
        query.AddFilter(u"isService", u"=", u"Y");
    }
    query.AddFilter(u"itemStatus", u"<>", u"V");
    query.AddFilter(u"itemStatus", u"<>", u"R");
    ItemSection section(true, true);
    // Open already stands on the first record when it returns true, so Next is called only after a
    // record has been used. With no record the loop is skipped and WriteTo adds nothing.
    for (bool more = query.Open(u"invoice_detail"); more; more = query.Next()) {
        section.Add(query);
    }
    section.WriteTo(grid, group);
}

void AddItemSection(juxCollapsableGrid& grid, const SummaryPeriod& period, const juxString& group,
                    const juxString& table, bool hasDiscount) {
    if (!AddItemGroup(grid, group, hasDiscount)) {
        return;
    }
    juxReportQuery query;
    AddPeriodFilters(query, period);
    query.AddFilter(u"isActive", u"<>", u"N");
    // Options are off here, so the optionsprice field is not read for these tables and the
    // subtotal is price x quantity, less the discount where there is one.
    ItemSection section(hasDiscount, false);
    for (bool more = query.Open(table); more; more = query.Next()) {
        section.Add(query);
    }
    section.WriteTo(grid, group);
}

// Credits and refunds: one total row, only when the period has a row.
void AddTotalSection(juxCollapsableGrid& grid, const SummaryPeriod& period, const juxString& group,
                     const juxString& table, const juxString& note, const juxString& amountCaption) {
    if (grid.AddGroup(group) < 0) {
        return;
    }
    grid.AddColumn(group, u"Note", 20, kCentre, 0, 0);
    grid.AddColumn(group, amountCaption, 10, kRight, 1, 1);
    juxReportQuery query;
    AddPeriodFilters(query, period);
    query.AddFilter(u"isActive", u"<>", u"N");
    // Tells a period without records from one whose amounts cancel out: 5 and -5 still give a row,
    // with a total of zero.
    bool any = false;
    double total = 0.0;
    for (bool more = query.Open(table); more; more = query.Next()) {
        any = true;
        total += query.Value(u"amount").ToDouble();
    }
    if (!any) {
        return;
    }
    const int row = grid.AddRow(group);
    if (row >= 0) {
        // The cells are found by caption, so the amount has to be written under the same
        // amountCaption the column was added with.
        grid.SetCellValue(group, row, u"Note", note);
        grid.SetCellValue(group, row, amountCaption, juxString::FromDouble(total, 2));
    }
}

} // namespace

SummaryPeriod SummaryPeriod::Day(const juxString& day) {
    SummaryPeriod period;
    period.day = day;
    return period;
}

SummaryPeriod SummaryPeriod::Month(const juxString& firstDay, const juxString& lastDay) {
    SummaryPeriod period;
    period.monthly = true;
    // Eight digits plus nine make the 17 characters of a bound: 20240101 becomes
    // 20240101000000000. Text of any other length is taken as a finished bound and left alone.
    period.lower = firstDay.GetLength() == 8 ? firstDay + u"000000000" : firstDay;
    period.upper = lastDay.GetLength() == 8 ? lastDay + u"235959999" : lastDay;
    return period;
}

// The first group is not limited by isService, so a service line can appear in both groups; adding
// the two groups' subtotals would count it twice.
void AddSummarySalesSections(juxCollapsableGrid& grid, const SummaryPeriod& period) {
    AddSalesGroup(grid, period, u"Products and Services Sales", false);
    AddSalesGroup(grid, period, u"Services Sales", true);
}

void AddSummaryPurchasesSection(juxCollapsableGrid& grid, const SummaryPeriod& period) {
    AddItemSection(grid, period, u"Purchases (Received Inventory)", u"received_inventory", false);
}

void AddSummaryReturnsSection(juxCollapsableGrid& grid, const SummaryPeriod& period) {
    AddItemSection(grid, period, u"Returns", u"returns", true);
}

void AddSummaryGiftCertificateSection(juxCollapsableGrid& grid, const SummaryPeriod& period) {
    const juxString group = u"Gift Certificate Sales";
    if (grid.AddGroup(group) < 0) {
        return;
    }
    grid.AddColumn(group, u"Certificate#", 10, kLeft, 0, 0);
    grid.AddColumn(group, u"Customer Name", 20, kLeft, 0, 0);
    grid.AddColumn(group, u"Note", 20, kLeft, 0, 0);
    grid.AddColumn(group, u"Purchase Value", 14, kRight, 1, 1);
    grid.AddColumn(group, u"Redemption Value", 14, kRight, 1, 0);
    // The same test guards the cell in the loop below; the two must change together.
    if (!period.monthly) {
        grid.AddColumn(group, u"Redeemed Value", 14, kRight, 1, 0);
    }
    juxReportQuery query;
    AddPeriodFilters(query, period);
    query.AddFilter(u"isActive", u"<>", u"N");
    for (bool more = query.Open(u"gift_certificate"); more; more = query.Next()) {
        const int row = grid.AddRow(group);
        // A refused row skips only this certificate, and the next record is still tried.
        if (row < 0) {
            continue;
        }
        grid.SetCellValue(group, row, u"Certificate#", query.Value(u"identitycertno"));
        grid.SetCellValue(group, row, u"Customer Name",
                          query.Value(u"buyerfirstname") + u" " + query.Value(u"buyerlastname"));
        grid.SetCellValue(group, row, u"Note", query.Value(u"note"));
        grid.SetCellValue(group, row, u"Purchase Value", query.Value(u"purchasevalue"));
        grid.SetCellValue(group, row, u"Redemption Value", query.Value(u"redemptionvalue"));
        if (!period.monthly) {
            grid.SetCellValue(group, row, u"Redeemed Value", query.Value(u"redeemedvalue"));
        }
    }
}

void AddSummaryPaymentsSection(juxCollapsableGrid& grid, const SummaryPeriod& period) {
    const juxString group = u"Payments";
    if (grid.AddGroup(group) < 0) {
        return;
    }
    grid.AddColumn(group, u"Payment Type", 20, kCentre, 0, 0);
    grid.AddColumn(group, u"Payment Amount", 10, kRight, 1, 1);
    struct Entry {
        juxString type;
        double amount = 0.0;
    };
    // Kept in the order the types first appear, spelled as in their first record. "Cash" 10 and
    // "CASH" 5 become one "Cash" row of 15.
    std::vector<Entry> entries;
    juxReportQuery query;
    AddPeriodFilters(query, period);
    query.AddFilter(u"isActive", u"<>", u"N");
    for (bool more = query.Open(u"payments"); more; more = query.Next()) {
        const double amount = query.Value(u"amount").ToDouble();
        const juxString type = query.Value(u"paymenttype");
        bool matched = false;
        // The loop runs on after a match, yet the amount is added once: an entry is appended only
        // when none matched, so no two entries are the same type.
        for (Entry& entry : entries) {
            if (entry.type.EqualsNoCase(type)) {
                entry.amount += amount;
                matched = true;
            }
        }
        if (!matched) {
            entries.push_back({type, amount});
        }
    }
    for (const Entry& entry : entries) {
        const int row = grid.AddRow(group);
        if (row >= 0) {
            grid.SetCellValue(group, row, u"Payment Type", entry.type);
            grid.SetCellValue(group, row, u"Payment Amount", juxString::FromDouble(entry.amount, 2));
        }
    }
}

void AddSummaryCreditsSection(juxCollapsableGrid& grid, const SummaryPeriod& period) {
    AddTotalSection(grid, period, u"Credits", u"credits", u"Credits Total", u"Credit Amount");
}

void AddSummaryRefundsSection(juxCollapsableGrid& grid, const SummaryPeriod& period) {
    AddTotalSection(grid, period, u"Refunds", u"refunds", u"Refunds Total", u"Refund Amount");
}

void AddSummarySections(juxCollapsableGrid& grid, const SummaryPeriod& period) {
    AddSummarySalesSections(grid, period);
    AddSummaryPurchasesSection(grid, period);
    AddSummaryReturnsSection(grid, period);
    AddSummaryGiftCertificateSection(grid, period);
    AddSummaryPaymentsSection(grid, period);
    AddSummaryCreditsSection(grid, period);
    AddSummaryRefundsSection(grid, period);
}
