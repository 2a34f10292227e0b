// The day reports of the employees: commissions and job count, for one employee or for all.
#include "reports/generators/EmployeeReports.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "employees/records/EmployeeRecords.h"
#include "reports/generators/EmployeeReportLines.h"
#include "reports/generators/juxReportProcedure.h"
#include "reports/generators/juxReportQuery.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"
#include "ui/grids/search/Shared_ChoiceList.h"

namespace {

using P = juxReportProcedure;
constexpr int kText = juxMasterDetailReport::KindText;
constexpr int kNumber = juxMasterDetailReport::KindNumber;
constexpr int kDate = juxMasterDetailReport::KindDate;
constexpr int kTitleSize = 20;
constexpr int kLineSize = 10;

juxString FullName(const EMPLOYEEINFO& employee) {
    return u"Employee: " + employee.firstname + u" " + employee.lastname;
}

// Called after the lines are read, because the right or left text carries totals known only then,
// and before the report is shown.
void AddFooter(P& report, const juxString& left, const juxString& right) {
    juxString face;
    juxApplication::GetDefaultFontName(face);
    report.AddFooterLine(face, kLineSize, left, right);
}

// One employee's commissions (employee given) or those of every employee on commission (none given).
void CommissionsOfDay(juxComponent* parent, const EMPLOYEEINFO* employee, const juxString& day) {
    P report(u"Commissions Report", kTitleSize);
    const juxString earned = u"Commissions earned on " + FormatStoredDate(day);
    if (employee != nullptr) {
        report.Dialog().AddHeaderLine(u"Courier New", kLineSize, FullName(*employee), earned,
                                      juxColor(128, 0, 0), P::kGrey);
    } else {
        report.AddHeaderLine(kLineSize, juxString(), earned);
        report.AddSpacer();
        // The employee number exists only in the report for all employees. The row code below sets
        // it under the same test, so column, cache column and value must be kept in step.
        report.AddColumn(u"employeeno", u"Employee#", 10, P::kCentre, kText);
        report.AddCacheColumn(u"employeeno", 20);
    }
    report.AddColumn(u"invoiceno", u"Invoice#", 10, P::kCentre, kText);
    report.AddColumn(u"sku", u"SKU", 20, P::kCentre, kText);
    report.AddColumn(u"invoicedate", u"Invoice Date", 10, P::kCentre, kDate);
    report.AddColumn(u"commissionamount", u"Commission Amount", 10, P::kRight, kNumber, 1);
    // Each cache column carries the name of a shown column, and SetValue uses that name again; a
    // renamed field has to change in all three places.
    report.AddCacheColumn(u"invoiceno", 20);
    report.AddCacheColumn(u"sku", 20);
    report.AddCacheColumn(u"invoicedate", 10);
    report.AddCacheColumn(u"commissionamount", 20);
    // The columns are all declared by now; rows are appended only after this call.
    report.OpenCache();
    double total = 0;
    {
        // The enclosing block ends the query's life before the report is shown, so it does not
        // last as long as the report is on the screen.
        juxReportQuery lines;
        if (employee != nullptr) {
            lines.AddFilter(u"identityemployeeno", u"=", employee->identityemployeeno);
        }
        lines.AddFilter(u"sdate", u"=", day);
        AddCountedLineFilters(lines);
        // The employee looked up last: one lookup for each run of lines of the same number.
        bool looked = false;
        long lookedNumber = 0;
        bool counts = false;
        // Sorting brings the lines of one employee together, which the lookup below relies on to
        // stay cheap. Numbers 7, 7, 9 cost two lookups; unsorted as 7, 9, 7 they would cost three.
        // With one employee given there is nothing to group.
        const juxString sort = employee != nullptr ? juxString() : juxString(u"identityemployeeno");
        for (bool more = lines.Open(u"invoice_detail", sort); more; more = lines.Next()) {
            const juxString number = lines.Value(u"identityemployeeno");
            if (employee == nullptr) {
                if (!looked || number.ToLong() != lookedNumber) {
                    EMPLOYEEINFO found;
                    // An employee who cannot be loaded counts like one not on commission: the
                    // lines of the whole run are left out of both the rows and the total. The
                    // record is examined only if the load succeeded.
                    counts = LoadEmployeeInfo(number, found) && WorksOnCommission(found);
                    looked = true;
                    lookedNumber = number.ToLong();
                }
                if (!counts) {
                    continue;
                }
            }
            const juxString commission = lines.Value(u"commissionamount");
            // Added before the row is appended, so a line still counts in the footer when its row
            // cannot be added.
            total += commission.ToDouble();
            if (report.AppendRow()) {
                if (employee == nullptr) {
                    report.SetValue(u"employeeno", number);
                }
                report.SetValue(u"invoiceno", lines.Value(u"identityinvoiceno"));
                report.SetValue(u"invoicedate", lines.Value(u"sdate"));
                report.SetValue(u"sku", lines.Value(u"scancode"));
                report.SetValue(u"commissionamount", commission);
            }
        }
    }
    AddFooter(report, u"Total Commissions: ", juxString::FromDouble(total, 2));
    report.Show(parent);
}

// One employee's lines with their amounts (employee given) or every employee's (none given).
void JobCountOfDay(juxComponent* parent, const EMPLOYEEINFO* employee, const juxString& day) {
    // Both forms share one body. The employee pointer decides the title, the header, the employee
    // number column, the caption of the amount, the filter and the sort order.
    P report(employee != nullptr ? u"Job count detail by employee" : u"Job count detail by all employees",
             kTitleSize);
    report.AddHeaderLine(kLineSize, employee != nullptr ? FullName(*employee) : juxString(u"All Employees"),
                         u"Report date: " + FormatStoredDate(day));
    if (employee == nullptr) {
        report.AddColumn(u"employeeno", u"Employee#", 10, P::kCentre, kText);
        report.AddCacheColumn(u"employeeno", 20);
    }
    report.AddColumn(u"invoiceno", u"Invoice#", 10, P::kCentre, kText);
    report.AddColumn(u"sku", u"SKU", 20, P::kCentre, kText);
    report.AddColumn(u"itemname", u"Item Name", 30, P::kCentre, kText);
    // The field names are the same in both branches, so the cache columns and the row code need no
    // such split; only captions and alignment differ.
    if (employee != nullptr) {
        report.AddColumn(u"quantity", u"Count", 10, P::kCentre, kNumber);
        report.AddColumn(u"totalamount", u"Total Amount", 10, P::kRight, kNumber, 1);
    } else {
        report.AddColumn(u"quantity", u"Count", 10, P::kRight, kNumber);
        report.AddColumn(u"totalamount", u"Revenue", 10, P::kRight, kNumber, 1);
    }
    report.AddCacheColumn(u"invoiceno", 20);
    report.AddCacheColumn(u"sku", 20);
    report.AddCacheColumn(u"itemname", 40);
    report.AddCacheColumn(u"quantity", 20);
    report.AddCacheColumn(u"totalamount", 20);
    report.OpenCache();
    double revenue = 0;
    int64_t jobs = 0;
    {
        juxReportQuery lines;
        if (employee != nullptr) {
            lines.AddFilter(u"identityemployeeno", u"=", employee->identityemployeeno);
        }
        lines.AddFilter(u"sdate", u"=", day);
        AddCountedLineFilters(lines);
        // Here the sort only keeps an employee's lines together in the report. No employee is
        // looked up, so a line stays in even if its number belongs to no known employee.
        const juxString sort = employee != nullptr ? juxString() : juxString(u"identityemployeeno");
        for (bool more = lines.Open(u"invoice_detail", sort); more; more = lines.Next()) {
            // The revenue is summed from the same text the row shows, so the footer adds up the
            // amounts as they are printed.
            const juxString amount = LineAmountText(lines);
            revenue += amount.ToDouble();
            // The job total comes from LineJobs, while the Count column shows the record's
            // quantity text; a change to one does not reach the other.
            jobs += LineJobs(lines);
            if (report.AppendRow()) {
                if (employee == nullptr) {
                    report.SetValue(u"employeeno", lines.Value(u"identityemployeeno"));
                }
                report.SetValue(u"invoiceno", lines.Value(u"identityinvoiceno"));
                report.SetValue(u"sku", lines.Value(u"scancode"));
                report.SetValue(u"itemname", lines.Value(u"itemdescription"));
                report.SetValue(u"quantity", lines.Value(u"quantity"));
                report.SetValue(u"totalamount", amount);
            }
        }
    }
    AddFooter(report, u"Total Jobs: " + juxString::FromInt64(jobs),
              u"Total Revenue: " + juxString::FromDouble(revenue, 2));
    report.Show(parent);
}

} // namespace

// False means nothing was chosen, and the callers then end without a report or a message.
bool ChooseReportEmployee(juxComponent* parent, EMPLOYEEINFO& record) {
    Shared_ChoiceList list;
    return list.ChooseEmployee(parent, record) != 0;
}

void PrintCommissionsReportFor(juxComponent* parent, const EMPLOYEEINFO& employee, const juxString& day) {
    // The single-employee path tests this here, once, because CommissionsOfDay looks at commission
    // status only when it runs for all employees.
    if (!WorksOnCommission(employee)) {
        juxShowError(parent, u"Selected employee does not work on commission", u"Invalid employee selected");
        return;
    }
    CommissionsOfDay(parent, &employee, day);
}

void PrintCommissionsReport(juxComponent* parent, const juxString& day) {
    EMPLOYEEINFO employee;
    if (ChooseReportEmployee(parent, employee)) {
        PrintCommissionsReportFor(parent, employee, day);
    }
}

void PrintCommissionsAllEmployeesReport(juxComponent* parent, const juxString& day) {
    // The null employee is what selects the report for everyone; employees not on commission are
    // dropped line by line there.
    CommissionsOfDay(parent, nullptr, day);
}

void PrintJobCountReportFor(juxComponent* parent, const EMPLOYEEINFO& employee, const juxString& day) {
    // Unlike the commissions report, this takes any employee, on commission or not.
    JobCountOfDay(parent, &employee, day);
}

void PrintJobCountByEmployeeReport(juxComponent* parent, const juxString& day) {
    EMPLOYEEINFO employee;
    if (ChooseReportEmployee(parent, employee)) {
        PrintJobCountReportFor(parent, employee, day);
    }
}

void PrintJobCountAllEmployeesReport(juxComponent* parent, const juxString& day) {
    JobCountOfDay(parent, nullptr, day);
}
