/*
 * Prints punch-clock hours and pay straight to a line printer, one block per employee. The header
 * and footer are defined first, and a printer that does not start ends the report before the
 * employees are queried. For each employee the two rates are read, a name line is printed, and the
 * punches are summed in date order until the date changes. Each finished sum becomes a day line,
 * split at 8 hours and multiplied by the rates.
 */
#include "reports/generators/LaborReport.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "db/juxCompanyProfile.h"
#include "output/print/juxLinePrinter.h"
#include "reports/generators/juxReportQuery.h"

#include <cmath>

namespace {

const juxColor kWhite(255, 255, 255);
const juxColor kBlack(0, 0, 0);
constexpr const char16_t* kFont = u"ARIAL";

enum Alignment { kLeft = 0, kRight = 2, kCentre = 4 };

struct CellText {
    juxString text;
    int width;
    int alignment;
};

void AddHeaderCells(juxLinePrinter& printer, std::initializer_list<CellText> cells, int size) {
    for (const CellText& cell : cells) {
        printer.AddHeaderCell(cell.text, cell.width, cell.alignment, kWhite, kBlack, kFont, size, 1, 0, 0, 0);
    }
}

// The widths on each filled header line add up to 100, and the day lines repeat the nine widths of
// the caption line. Change them together, or the figures no longer stand under their captions.
void DefineHeaderAndFooter(juxLinePrinter& printer, const juxString& from, const juxString& to) {
    CompanyProfileRecord profile;
    GetCompanyProfile(g_theApp().GetDatabase(), &profile);
    juxString today;
    GetTodayDate(today);

    printer.AddHeaderLine(1, 0);
    AddHeaderCells(printer, {{u"Labor Report", 100, kCentre}}, 18);
    for (const juxString& line :
         {GetProfileText(profile.companyName), GetProfileText(profile.address), GetProfileText(profile.address2)}) {
        printer.AddHeaderLine(0, 0);
        AddHeaderCells(printer, {{line, 100, kCentre}}, 10);
    }
    printer.AddHeaderLine(0, 0);
    printer.AddHeaderLine(0, 0);
    AddHeaderCells(printer,
                   {{u"Period: " + FormatStoredDate(from) + u" - " + FormatStoredDate(to), 50, kLeft},
                    {u"Date: " + FormatStoredDate(today), 50, kRight}},
                   12);
    printer.AddHeaderLine(0, 0);
    printer.AddHeaderLine(0, 0);
    AddHeaderCells(printer, {{juxString(), 35, kCentre}}, 9);
    // Added directly because AddHeaderCells fixes the colours and this caption swaps them. Its 30
    // spans the three columns of 10 below.
    printer.AddHeaderCell(u"LABOR HOURS", 30, kCentre, kBlack, kWhite, kFont, 9, 1, 0, 0, 0);
    AddHeaderCells(printer, {{juxString(), 5, kRight}}, 9);
    printer.AddHeaderCell(u"LABOR PAY", 30, kCentre, kBlack, kWhite, kFont, 9, 1, 0, 0, 0);
    printer.AddHeaderLine(0, 0);
    AddHeaderCells(printer,
                   {{u"DATE", 10, kLeft},
                    {u"DESCRIPTION", 25, kCentre},
                    {u"REGULAR", 10, kRight},
                    {u"OVERTIME", 10, kRight},
                    {u"TOTAL", 10, kRight},
                    {juxString(), 5, kRight},
                    {u"REGULAR", 10, kRight},
                    {u"OVERTIME", 10, kRight},
                    {u"TOTAL", 10, kRight}},
                   9);
    printer.AddHeaderLine(0, 0);

    printer.AddFooterLine(0, 0);
    printer.AddFooterCell(u"PAGE#", 100, kCentre, kWhite, kBlack, kFont, 12, 1, 0, 0, 0);
}

struct Employee {
    juxString number;
    double payRate = 0;
    double overtimePayRate = 0;
};

// One day's line from the sums of its punches' whole hours and whole minutes.
void PrintDayLine(juxLinePrinter& printer, const Employee& employee, const juxString& day, double hours,
                  double minutes) {
    // Minutes are carried before the test against 8 hours. Punches of 3:50 and 4:45 arrive as 7
    // hours and 95 minutes and become 8 hours and 35 minutes; without the carry all 8.58 hours
    // would count as regular.
    if (minutes > 59) {
        hours += std::trunc(minutes / 60);
        minutes = std::fmod(std::trunc(minutes), 60);
    }
    double regular = 0;
    double overtime = 0;
    // From 8 hours on the minutes belong to overtime: 8 hours 35 minutes gives 8.00 and 0.58,
    // while 7 hours 30 minutes gives 7.50 and 0.00.
    if (hours >= 8) {
        regular = 8;
        overtime = (hours - 8) + minutes / 60;
    } else {
        regular = hours + minutes / 60;
    }
    // Pay is worked out from unrounded hours; only the printed text is rounded. At an overtime
    // rate of 15, 35 minutes pay 8.75, not the 8.70 that the printed 0.58 would suggest.
    const double regularPay = employee.payRate * regular;
    const double overtimePay = employee.overtimePayRate * overtime;
    printer.StartLine(0, 0);
    // One element has to name CellText so that the type of the braced list can be deduced.
    for (const CellText& cell : {CellText{FormatStoredDate(day), 10, kLeft},
                                 {u"LABOR", 25, kCentre},
                                 {juxString::FromDouble(regular, 2), 10, kRight},
                                 {juxString::FromDouble(overtime, 2), 10, kRight},
                                 {juxString::FromDouble(regular + overtime, 2), 10, kRight},
                                 {juxString(), 5, kRight},
                                 {juxString::FromDouble(regularPay, 2), 10, kRight},
                                 {juxString::FromDouble(overtimePay, 2), 10, kRight},
                                 {juxString::FromDouble(regularPay + overtimePay, 2), 10, kRight}}) {
        printer.AddPendingCell(cell.text, cell.width, cell.alignment, kWhite, kBlack, kFont, 9, 0, 0, 0, 0);
    }
    printer.FlushLine();
}

void PrintEmployeeDays(juxLinePrinter& printer, const Employee& employee, const juxString& from,
                       const juxString& to) {
    juxReportQuery punches;
    punches.AddFilter(u"isActive", u"<>", u"N");
    punches.AddFilter(u"identityemployeeno", u"=", employee.number);
    punches.AddFilter(u"CreatedDate", u">=", from);
    punches.AddFilter(u"CreatedDate", u"<=", to);
    juxString day;
    double hours = 0;
    double minutes = 0;
    // The grouping below relies on this sort by date; unsorted punches would give several lines
    // for one day.
    for (bool more = punches.Open(u"PunchCards", u"CreatedDate"); more; more = punches.Next()) {
        const juxString created = punches.Value(u"CreatedDate");
        // Zeroed for each punch, so one without a usable out time adds nothing. It still sets the
        // day, so a day with only an open punch prints a line of zeros.
        int h = 0;
        int m = 0;
        int seconds = 0;
        int days = 0;
        const juxString out = punches.Value(u"punchOutTime");
        // The time difference reads a missing punch-out after a four-digit punch-in as midnight; a
        // punch still open (or an out time of another length) counts nothing instead.
        if (out.GetLength() == 4 || out.GetLength() == 6) {
            TimeDifference(created, punches.Value(u"punchInTime"), created, out, h, m, seconds, days);
        }
        if (day.IsEmpty()) {
            hours = h;
            minutes = m;
            day = created;
        } else if (created.EqualsNoCase(day)) {
            hours += h;
            minutes += m;
        } else {
            // A different date means the day before it is complete, so it is printed before this
            // punch replaces its sums.
            PrintDayLine(printer, employee, day, hours, minutes);
            hours = h;
            minutes = m;
            day = created;
        }
    }
    // The loop prints a day only when another follows, so the last one is printed here. Without
    // punches day is still empty and no line appears.
    if (!day.IsEmpty()) {
        PrintDayLine(printer, employee, day, hours, minutes);
    }
}

}  // namespace

void PrintLaborReport(juxComponent*, const juxString& from, const juxString& to) {
    juxLinePrinter printer;
    printer.DisablePrintToFile();
    DefineHeaderAndFooter(printer, from, to);
    if (!printer.Start()) {
        return;
    }
    juxReportQuery employees;
    employees.AddFilter(u"isActive", u"<>", u"N");
    for (bool more = employees.Open(u"employee"); more; more = employees.Next()) {
        Employee employee;
        employee.number = employees.Value(u"identityemployeeno");
        employee.payRate = employees.Value(u"payrate").ToDouble();
        employee.overtimePayRate = employees.Value(u"overtime_payrate").ToDouble();
        printer.StartLine(0, 0);
        printer.AddPendingCell(employee.number + u" - " + employees.Value(u"firstname") + u" " +
                                   employees.Value(u"lastname"),
                               35, kCentre, kWhite, kBlack, kFont, 12, 1, 0, 0, 1);
        printer.AddPendingCell(juxString(), 65, kLeft, kWhite, kBlack, kFont, 12, 1, 0, 0, 0);
        printer.FlushLine();
        // A line without cells separates the name from the day lines.
        printer.StartLine(0, 0);
        printer.FlushLine();
        PrintEmployeeDays(printer, employee, from, to);
    }
    employees.Close();
    printer.Finish();
}
