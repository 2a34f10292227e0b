// Money summed over a period straight from the application database: sales, returns, purchases,
// refunds, credits, late fees, paid-outs, payments (with a breakdown by payment type) and collected
// taxes. They read and never write, keep nothing between calls and report nothing to the user.
//
// Period bounds are compared as text with updatedatetime, the 17-character stamp of a row's last
// change, so rows count by when they were last written. A bound of exactly 8 characters (a stored date
// "YYYYMMDD") is widened to its whole day; any other bound is used as it stands; an empty bound sets no
// limit on its side. Customer, employee and supplier numbers filter only when above 0 (juxString::ToLong)
// and are then compared as text. Soft-deleted rows (isActive "N") never count, nor invoice lines voided
// ("V") or returned ("R"). The money of invoice lines (sales, returns, collected taxes) is summed per
// invoice and cut to the cent per invoice, as each invoice was charged (InvoiceCentSums.h); the other
// totals are unrounded sums of their amounts.
#pragma once

#include "core/juxProperty.h"
#include "core/juxString.h"

#include <cstdint>
#include <vector>

class juxDatabase;

// Each answers 1 (no caller reads it). Sales: invoice lines, other charges and prepaid units (the last
// only where a prepaidunits table exists).
int GetSalesTotal(double& total, const juxString& from, const juxString& to, const juxString& customerNo,
                  const juxString& employeeNo);
int GetReturnsTotal(double& total, const juxString& from, const juxString& to, const juxString& customerNo,
                    const juxString& employeeNo);
// Received inventory: quantity x unit price, no tax, no discount.
int GetPurchasesTotal(double& total, const juxString& from, const juxString& to, const juxString& supplierNo);
// method: a paymentMethod code; empty counts every method. Rows stored without a method count as cash
// (juxApplication::GetPaymentTypeCash), the comparison ignoring case.
int GetRefundsTotal(double& total, const juxString& from, const juxString& to, const juxString& customerNo,
                    const juxString& employeeNo, const juxString& method);
int GetCreditsTotal(double& total, const juxString& from, const juxString& to, const juxString& customerNo,
                    const juxString& employeeNo, const juxString& method);
int GetLateFeesTotal(double& total, const juxString& from, const juxString& to, const juxString& customerNo);
int GetPaidoutsTotal(double& total, const juxString& from, const juxString& to, const juxString& employeeNo);
// types is emptied first, then holds one entry per payment type (types differing only in case are one,
// named as first met) with its amount in number, in the order the types first come back.
int GetPaymentsTotal(double& total, std::vector<juxProperty>& types, const juxString& from,
                     const juxString& to, const juxString& customerNo, const juxString& employeeNo);
// The tax of the counted invoice lines by the line rule, summed per invoice and cut to the cent per
// invoice. Both bounds always apply. 1 when its query opened, else 0.
int GetCollectedTaxesTotal(const juxString& from, const juxString& to, double& total);

// A customer's documents of one kind (invoices or returns) over a range of line dates.
struct CustomerDocuments {
    juxString customerNo;
    double amount = 0;
    // One of the documents is not 0.00 at the cent (a quote's lines hold no quantity: a quote is 0.00).
    bool moved = false;
};
// The counted invoice lines whose line date (sdate, "YYYYMMDD") lies from start to end, both included
// (compared as text; an empty bound sets no limit), valued as GetSalesTotal values them (per invoice, cut
// to the cent; a quote's lines hold no quantity and add nothing), one entry per customer number as
// stored, in ascending order of the number's text. Lines without a customer number are left out.
std::vector<CustomerDocuments> GetInvoiceSalesByCustomer(const juxString& start, const juxString& end);
// The same for the active returns lines: each return valued as GetReturnsTotal values it (its own lines
// summed, cut to the cent).
std::vector<CustomerDocuments> GetReturnsByCustomer(const juxString& start, const juxString& end);

// The line rule over grouped reads of invoice_detail and returns. AddLineGrouping groups an unopened
// recordset by the invoice (kLineGroupInvoiceColumn) and every input of ComputeInvoiceLine (quantity,
// unitprice, optionsprice, taxrate, discountpercent, discountamount) and counts its rows, so a group is
// lines of one invoice alike in every input, and each invoice's lines can be summed by themselves. A
// database whose grouping is switched off (juxDatabase::IsGroupingEnabled 0, GroupingEnabled "N") gives
// the rows one by one instead. LineGroupValue is the current row's value: the group's count (1 for a
// row read ungrouped) times ComputeInvoiceLine's line total for its values, exactly the sum of its lines.
inline constexpr const char16_t* kLineGroupInvoiceColumn = u"identityinvoiceno";
void AddLineGrouping(juxDatabase& database, uint32_t id);
double LineGroupValue(juxDatabase& database, uint32_t id, bool grouped);
