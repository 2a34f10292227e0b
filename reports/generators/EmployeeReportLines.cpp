#include "reports/generators/EmployeeReportLines.h"

#include "reports/generators/juxReportQuery.h"
#include "sales/invoices/ComputeInvoiceLine.h"

void AddCountedLineFilters(juxReportQuery& lines) {
    lines.AddFilter(u"isActive", u"<>", u"N");
    lines.AddFilter(u"itemStatus", u"<>", u"V");
    lines.AddFilter(u"itemStatus", u"<>", u"R");
}

juxString LineAmountText(juxReportQuery& lines) {
    const double quantity = lines.Value(u"quantity").ToDouble();
    if (static_cast<long>(quantity) == 0) {
        return u"0";
    }
    double discount = lines.Value(u"discountamount").ToDouble();
    double tax = 0;
    double total = 0;
    ComputeInvoiceLine(quantity, lines.Value(u"unitprice").ToDouble(), lines.Value(u"optionsprice").ToDouble(),
                       lines.Value(u"taxrate").ToDouble(), lines.Value(u"discountpercent").ToDouble(), discount,
                       tax, total);
    return juxString::FromDouble(total, 2);
}

int64_t LineJobs(juxReportQuery& lines) {
    return static_cast<int64_t>(lines.Value(u"quantity").ToDouble());
}

bool WorksOnCommission(const EMPLOYEEINFO& employee) {
    return employee.worksoncommission.CompareNoCase(u"Y") == 0;
}

juxString WidenedStart(const juxString& date) {
    return date.GetLength() == 8 ? date + u"000000000" : date;
}

juxString WidenedEnd(const juxString& date) {
    return date.GetLength() == 8 ? date + u"235959999" : date;
}
