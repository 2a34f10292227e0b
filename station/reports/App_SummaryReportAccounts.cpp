// The summary report's "Paidouts" and "Customer History": one row per vendor paid out to, and one per
// customer with charges, payments, refunds or credits in the range, in the order each was first met.
// Vendor and customer numbers come from stored rows and are looked up as text values.
#include "station/reports/App_SummaryReport.h"

#include "station/reports/SummaryNameLookup.h"
#include "station/reports/SummarySection.h"

#include <array>

namespace {

// Both sections fold table rows into one grid row per account: the stored number goes through
// FindOrAddRow, and its added flag decides between filling a new row and adding to an existing
// one. Names are therefore looked up once per account. The customer history runs four tables over
// the same key column, so a customer's charges and payments meet on one row.
constexpr const char16_t* kPayeeNo = u"PayeeNo";
constexpr const char16_t* kName = u"Name";
constexpr const char16_t* kDescription = u"Description";
constexpr const char16_t* kAmount = u"Amount";
constexpr const char16_t* kCustomerNo = u"CustomerNo";
constexpr const char16_t* kCustomer = u"Customer";
constexpr const char16_t* kCharges = u"Charges";

// The account tables read after the charges, each into its own column.
struct AccountPass {
    const char16_t* table;
    // Serves as column heading and as the key by which cells are written, so both uses must take
    // it from here.
    const char16_t* caption;
};
// The order here sets both the columns' order and the reading order. With the name at 40 and four
// amounts at 15, the width figures add up to 100.
constexpr std::array<AccountPass, 3> kAccountPasses = {{
    {u"payments", u"Payments"},
    {u"refunds", u"Refunds"},
    {u"credits", u"Credits"},
}};

juxString CustomerName(const juxString& number) {
    return ReadActiveName(u"customers", u"identitycustomerno", number, u"customername");
}

} // namespace

void App_SummaryReport::AddPaidouts() {
    const int L = SummarySection::kLeft;
    const int R = SummarySection::kRight;
    SummarySection section(
        *this, u"Paidouts",
        {{kPayeeNo, 0, L, 0, 0}, {kName, 40, L, 0, 0}, {kDescription, 40, L, 0, 0}, {kAmount, 20, R, 1, 1}});
    if (!section.IsOpen()) {
        return;
    }
    section.ForEachRowInRange(u"paidouts", {}, [&section](juxScopedRecordset& paidout) {
        const juxString vendor = paidout.GetFieldValue(u"identityvendorno");
        const juxString amount = paidout.GetFieldValue(u"amount");
        bool added = false;
        const int row = section.FindOrAddRow(kPayeeNo, vendor, added);
        // Leaves only this callback: the paidout is passed over and the next one is still read.
        if (row < 0) {
            return;
        }
        if (!added) {
            // Only the amount grows, so the description stays that of the vendor's first paidout:
            // 12.50 and then 7.25 give 19.75 under the first text.
            section.AddToCell(row, kAmount, amount.ToDouble(), 2);
            return;
        }
        section.SetCell(row, kAmount, juxString::FromDouble(amount.ToDouble(), 2));
        section.SetCell(row, kDescription, paidout.GetFieldValue(u"description"));
        const juxString name = ReadActiveName(u"suppliers", u"identitysupplierno", vendor, u"suppliername");
        section.SetCell(row, kName, name.IsEmpty() ? vendor : name);
    });
}

void App_SummaryReport::AddCustomerHistory() {
    const int L = SummarySection::kLeft;
    const int R = SummarySection::kRight;
    std::vector<SummarySection::Column> columns = {
        {kCustomerNo, 0, L, 0, 0}, {kCustomer, 40, L, 0, 0}, {kCharges, 15, R, 1, 1}};
    for (const AccountPass& pass : kAccountPasses) {
        columns.push_back({pass.caption, 15, R, 1, 1});
    }
    SummarySection section(*this, u"Customer History", columns);
    if (!section.IsOpen()) {
        return;
    }
    section.ForEachRowInRange(u"customer_other_charges", {}, [&section](juxScopedRecordset& charge) {
        const juxString customer = charge.GetFieldValue(u"identitycustomerno");
        // Rounded before summing: two charges of 10.004 count as 10.00 each and total 20.00, not
        // 20.01.
        const double amount = SummarySection::TwoDecimals(charge.GetFieldValue(u"amount").ToDouble());
        bool added = false;
        const int row = section.FindOrAddRow(kCustomerNo, customer, added);
        if (row < 0) {
            return;
        }
        if (!added) {
            section.AddToCell(row, kCharges, amount, 2);
            return;
        }
        section.SetCell(row, kCustomer, CustomerName(customer));
        section.SetCell(row, kCharges, juxString::FromDouble(amount, 2));
    });
    for (const AccountPass& pass : kAccountPasses) {
        section.ForEachRowInRange(pass.table, {}, [&section, &pass](juxScopedRecordset& entry) {
            const juxString customer = entry.GetFieldValue(u"identitycustomerno");
            const juxString amount = entry.GetFieldValue(u"amount");
            bool added = false;
            const int row = section.FindOrAddRow(kCustomerNo, customer, added);
            if (row < 0) {
                return;
            }
            // A customer already listed by an earlier table arrives here even with a first
            // payment, so this relies on AddToCell counting a cell never written as zero.
            if (!added) {
                section.AddToCell(row, pass.caption, amount.ToDouble(), 2);
                return;
            }
            // The first amount met of a customer stands as stored.
            section.SetCell(row, kCustomer, CustomerName(customer));
            section.SetCell(row, pass.caption, amount);
        });
    }
}
