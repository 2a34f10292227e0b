// The period summaries of the employees: one row per employee of the commissions, the revenue and the
// job count. The lines come sorted by employee number and are grouped in that one pass.
#include "reports/generators/EmployeeReports.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "employees/records/EmployeeRecords.h"
#include "reports/generators/EmployeeReportLines.h"
#include "reports/generators/juxReportProcedure.h"
#include "reports/generators/juxReportQuery.h"

#include <functional>
#include <vector>

namespace {

using P = juxReportProcedure;

// The running sum of one run of lines with the same employee number; number keeps the spelling of
// the run's first line.
struct EmployeeGroup {
    juxString number;
    double amount = 0;
};

// What one summary does differently: its texts, its amount column, whether a line counts, what it adds
// and how a group's amount is written.
struct Summary {
    const char16_t* title;
    const char16_t* leftText;
    const char16_t* periodText;
    const char16_t* caption;
    // Names the amount column on the page and in the cache, and the cell ShowSummary fills, so one
    // text keeps the three in step.
    const char16_t* key;
    const char16_t* footerLeft;
    // ShowSummary appends the grand total to this text, so it can be empty when the label stands
    // in footerLeft.
    const char16_t* footerRight;
    bool commissionOnly;
    // Reads the row the query stands on and must not step it, because the loop in ShowSummary does
    // that.
    std::function<double(juxReportQuery&)> lineValue;
    std::function<juxString(double)> groupText;
};

// Works in two passes: the query's lines are first summed into groups, then each group is written
// as one row and added to the footer total. The query lives in its own block and is gone before
// the first row is written.
void ShowSummary(juxComponent* parent, const Summary& summary, const juxString& start, const juxString& end) {
    P report(summary.title, 20);
    report.AddHeaderLine(10, summary.leftText,
                         summary.periodText + FormatStoredDate(start) + u"-" + FormatStoredDate(end));
    report.AddColumn(u"employeeno", u"Employee#", 10, P::kCentre, juxMasterDetailReport::KindText);
    report.AddColumn(summary.key, summary.caption, 10, P::kRight, juxMasterDetailReport::KindNumber, 1);
    report.AddCacheColumn(u"employeeno", 20);
    report.AddCacheColumn(summary.key, 20);
    report.OpenCache();
    std::vector<EmployeeGroup> groups;
    {
        juxReportQuery lines;
        lines.AddFilter(u"updatedatetime", u">=", WidenedStart(start));
        lines.AddFilter(u"updatedatetime", u"<=", WidenedEnd(end));
        AddCountedLineFilters(lines);
        // Tells "nothing looked up yet" from a looked-up number 0, which lookedNumber's starting
        // value could not do.
        bool looked = false;
        long lookedNumber = 0;
        bool counts = true;
        // The sort puts equal employee numbers next to each other; the remembered lookup and the
        // grouping below both compare with the previous run only and depend on it.
        for (bool more = lines.Open(u"invoice_detail", u"identityemployeeno"); more; more = lines.Next()) {
            const juxString number = lines.Value(u"identityemployeeno");
            // One employee lookup serves a whole run: lines of 7, 7, 9 load two employees, not
            // three. Summaries without commissionOnly load none, and counts stays true.
            if (summary.commissionOnly && (!looked || number.ToLong() != lookedNumber)) {
                EMPLOYEEINFO found;
                // An employee who can't be loaded counts like one not on commission: the whole run
                // is left out of rows and total.
                counts = LoadEmployeeInfo(number, found) && WorksOnCommission(found);
                looked = true;
                lookedNumber = number.ToLong();
            }
            if (!counts) {
                continue;
            }
            const double value = summary.lineValue(lines);
            if (!groups.empty() && groups.back().number.ToLong() == number.ToLong()) {
                groups.back().amount += value;
            } else {
                groups.push_back({number, value});
            }
        }
    }
    double total = 0;
    for (const EmployeeGroup& group : groups) {
        if (report.AppendRow()) {
            report.SetValue(u"employeeno", group.number);
            report.SetValue(summary.key, summary.groupText(group.amount));
            // Added inside the AppendRow test, so the footer covers just the groups that have a
            // row.
            total += group.amount;
        }
    }
    juxString face;
    juxApplication::GetDefaultFontName(face);
    report.AddFooterLine(face, 10, summary.footerLeft,
                         summary.footerRight + juxString::FromDouble(total, 2));
    report.Show(parent);
}

juxString TwoDecimals(double value) {
    return juxString::FromDouble(value, 2);
}

} // namespace

// Sums the commission stored on each line; nothing is recomputed from the line's price.
void PrintCommissionsSummaryReport(juxComponent* parent, const juxString& start, const juxString& end) {
    ShowSummary(parent,
                {u"Commissions Summary Report", u"", u"Commissions earned between ", u"Total Commissions",
                 u"commissionamount", u"Total Commissions: ", u"", true,
                 [](juxReportQuery& lines) { return lines.Value(u"commissionamount").ToDouble(); }, TwoDecimals},
                start, end);
}

// Each line is rounded to cents before it is added, so the sums are made of the amounts a line
// would show.
void PrintRevenueSummaryReport(juxComponent* parent, const juxString& start, const juxString& end) {
    ShowSummary(parent,
                {u"Revenue Summary By All Employees", u"All Employees", u"Report date: ", u"Total Revenue",
                 u"totalrevenue", u"", u"Total Revenue:       ", false,
                 [](juxReportQuery& lines) { return LineAmountValue(lines); }, TwoDecimals},
                start, end);
}

// The whole-number job counts travel as doubles to fit the shared amount field, and the second
// function turns them back, so a row reads 12 and not 12.00.
void PrintJobCountSummaryReport(juxComponent* parent, const juxString& start, const juxString& end) {
    ShowSummary(parent,
                {u"Job Count Summary By All employees", u"All Employees", u"Report date: ", u"Total Job Count",
                 u"totaljobs", u"", u"Total Job count:       ", false,
                 [](juxReportQuery& lines) { return static_cast<double>(LineJobs(lines)); },
                 [](double value) { return juxString::FromInt64(static_cast<int64_t>(value)); }},
                start, end);
}
