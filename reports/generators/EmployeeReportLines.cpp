/*
 * Turns the row a report query stands on into an amount or a job count, and supplies the filters
 * and date bounds that callers set before opening the query. Both amount functions go through
 * LineTotal and ComputeInvoiceLine, so the text and the number rest on the same total. Nothing
 * here moves the query: the caller opens it and steps it.
 */
#include "reports/generators/EmployeeReportLines.h"

#include "reports/generators/juxReportQuery.h"
#include "sales/invoices/ComputeInvoiceLine.h"

#include <cmath>

void AddCountedLineFilters(juxReportQuery& lines) {
    lines.AddFilter(u"isActive", u"<>", u"N");
    lines.AddFilter(u"itemStatus", u"<>", u"V");
    lines.AddFilter(u"itemStatus", u"<>", u"R");
}

namespace {

// The line's total unrounded; false when the quantity's whole part is 0 (the line counts "0").
bool LineTotal(juxReportQuery& lines, double& total) {
    const double quantity = lines.Value(u"quantity").ToDouble();
    // The cast serves the test alone: 0.75 is refused, while 1.5 passes and is priced as 1.5, not
    // 1.
    if (static_cast<long>(quantity) == 0) {
        return false;
    }
    double discount = lines.Value(u"discountamount").ToDouble();
    double tax = 0;
    ComputeInvoiceLine(quantity, lines.Value(u"unitprice").ToDouble(), lines.Value(u"optionsprice").ToDouble(),
                       lines.Value(u"taxrate").ToDouble(), lines.Value(u"discountpercent").ToDouble(), discount,
                       tax, total);
    return true;
}

} // namespace

juxString LineAmountText(juxReportQuery& lines) {
    double total = 0;
    return LineTotal(lines, total) ? juxString::FromDouble(total, 2) : juxString(u"0");
}

double LineAmountValue(juxReportQuery& lines) {
    double total = 0;
    // An infinite or not-a-number total becomes 0, since one such value would spoil the caller's
    // whole sum.
    if (!LineTotal(lines, total) || !std::isfinite(total)) {
        return 0.0;
    }
    // The double nearest the written cents, which is what reading them back gives.
    return juxString::RoundValue(2, total);
}

int64_t LineJobs(juxReportQuery& lines) {
    return static_cast<int64_t>(lines.Value(u"quantity").ToDouble());
}

bool WorksOnCommission(const EMPLOYEEINFO& employee) {
    return employee.worksoncommission.CompareNoCase(u"Y") == 0;
}

juxString WidenedStart(const juxString& date) {
    // 20240305 becomes 20240305000000000 here and 20240305235959999 in WidenedEnd; an empty text
    // stays empty.
    return date.GetLength() == 8 ? date + u"000000000" : date;
}

juxString WidenedEnd(const juxString& date) {
    return date.GetLength() == 8 ? date + u"235959999" : date;
}
