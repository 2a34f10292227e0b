// The two printouts of the collected taxes dialog: the header block, the rows with each date's subtotal,
// and either the closing total of the one-page strip or the footer of every page.
#include "reports/dialogs/Shared_CollectedTaxesReport.h"

#include "core/PrinterRecord.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "db/juxCompanyProfile.h"
#include "output/print/juxPrinter.h"
#include "output/reports/juxGridOutput.h"
#include "ui/window/juxPaintEnvironment.h"

#include <cstdint>
#include <vector>

namespace {

enum Alignment { kLeft = 0, kRight = 2, kCentre = 4 };

struct ListedRow {
    juxString date;
    juxString invoice;
    double tax = 0;
};

// The time stamp MM/DD/YYYY-HH:MM:SS, whatever the configured date order.
juxString PrintedTimeStamp() {
    juxString now;
    GetNowStamp(now);
    if (now.GetLength() < 14) {
        return now;
    }
    return now.Mid(4, 2) + u"/" + now.Mid(6, 2) + u"/" + now.Left(4) + u"-" + now.Mid(8, 2) + u":" +
           now.Mid(10, 2) + u":" + now.Mid(12, 2);
}

} // namespace

// One printout under way: the printer, the page's rectangle, the line height and the three columns.
struct CollectedTaxesPrintout {
    juxPrinter printer;
    PrinterRecord record;
    CompanyProfileRecord profile{};
    std::vector<ListedRow> rows;
    juxString startText;
    juxString endText;
    double grandTotal = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int right = 0;
    int bottom = 0;
    int h = 0;
    int third = 0;

    void Text(const juxString& text, int x, int w, int y, int alignment) {
        printer.DrawText(text, juxRect(x, y, w, h), alignment, 1, 1);
    }
    void FullWidth(const juxString& text, int y, int alignment) { Text(text, left, width, y, alignment); }
    void Column(int column, const juxString& text, int y, int alignment) {
        const int x = left + column * third;
        Text(text, x, column == 2 ? right - x : third, y, alignment);
    }
    void Rule(int y) { printer.DrawLine(left, y, right, y); }
    void SetPageRect() {
        juxRect page;
        printer.GetPageRect(page, record);
        left = page.x;
        top = page.y;
        width = page.width;
        right = left + width - 1;
        bottom = top + page.height - 1;
        third = width / 3;
    }

    // The header block from one line below the top; answers where the list begins.
    int Header() {
        int y = top + h;
        for (const juxString& text :
             {juxString(u"COLLECTED TAXES REPORT"), PrintedTimeStamp(), GetProfileText(profile.companyName),
              GetProfileText(profile.address), GetProfileText(profile.address2), GetProfileText(profile.telephone)}) {
            FullWidth(text, y, kCentre);
            y += h;
        }
        for (const auto& [caption, date] : {std::pair<const char16_t*, const juxString&>{u"Start Date:", startText},
                                            {u"End Date:", endText}}) {
            FullWidth(juxString(caption), y, kLeft);
            FullWidth(date, y, kRight);
            y += h;
        }
        y += h;
        Column(0, juxString(u"INVOICE DATE"), y, kLeft);
        Column(1, juxString(u"INVOICE#"), y, kLeft);
        Column(2, juxString(u"TAX AMOUNT"), y, kRight);
        y += h;
        Rule(y);
        return y + h;
    }
    // The lines Header takes from the top of the page rectangle, the one above it included.
    static constexpr int kHeaderLines = 12;

    // A date's subtotal: a rule on this line, the total on the next; the next row two lines below.
    int Subtotal(const juxString& date, double subtotal, int y) {
        Rule(y);
        y += h;
        Column(1, u"Total (" + FormatStoredDate(date) + u"):", y, kRight);
        Column(2, juxString::FromDouble(subtotal, 2), y, kRight);
        const int x = left + 2 * third;
        printer.DrawRect(juxRect(x, y, right - x, h));
        return y + 2 * h;
    }
    int Row(const ListedRow& row, int y) {
        Column(0, FormatStoredDate(row.date), y, kLeft);
        Column(1, row.invoice, y, kLeft);
        Column(2, juxString::FromDouble(row.tax, 2), y, kRight);
        return y + h;
    }
};

bool Shared_CollectedTaxesReport::BeginPrintout(CollectedTaxesPrintout& printout, bool receipt) {
    // The totals above the list may show figures while no invoice is listed: they never print alone.
    if (!juxGridOutput::HasRowsToPrint(m_grid)) {
        return false;
    }
    if (!juxApplication::GetStationPrinter(printout.record)) {
        printout.record.fontName = u"Arial";
        printout.record.fontSize = PrinterRecord::kDefaultFontSize;
    }
    if (!printout.printer.Open(printout.record.printerName)) {
        return false;
    }
    GetCompanyProfile(g_theApp().GetDatabase(), &printout.profile);
    m_grid.SortByColumn(u"invoicedate", 0, 0);
    int64_t count = 0;
    m_grid.GetRowCountInto(count);
    for (int64_t row = 0; row < count; ++row) {
        ListedRow listed;
        juxString tax;
        m_grid.GetCellValue(row, u"invoicedate", listed.date);
        m_grid.GetCellValue(row, u"identityinvoiceno", listed.invoice);
        m_grid.GetCellValue(row, u"taxamount", tax);
        listed.tax = tax.ToDouble();
        printout.grandTotal += listed.tax;
        printout.rows.push_back(listed);
    }
    printout.startText = FormatStoredDate(m_startCalendar.GetDate());
    printout.endText = FormatStoredDate(m_endCalendar.GetDate());
    juxPrinter& printer = printout.printer;
    printer.SetTextColor(juxColor(0, 0, 0));
    printer.SetFont(printout.record.fontName, static_cast<int32_t>(printout.record.fontSize), 1, 0, 0);
    printout.h = printer.GetTextHeight(juxString(u"A"));
    if (receipt) {
        // One strip as long as its lines: the header, the rows, three lines a date and three closing
        // lines, never shorter than the printer's own page.
        int dates = 0;
        for (size_t i = 0; i < printout.rows.size(); ++i) {
            dates += i == 0 || !printout.rows[i].date.EqualsNoCase(printout.rows[i - 1].date);
        }
        const int64_t lines =
            CollectedTaxesPrintout::kHeaderLines + static_cast<int64_t>(printout.rows.size()) + 3 * dates + 3;
        juxRect paper;
        printer.GetPhysicalPageRect(paper);
        const auto margin = [](double percent) { return static_cast<int64_t>(percent); };
        const int64_t kept = 100 - margin(printout.record.topMargin) - margin(printout.record.bottomMargin);
        if (kept > 0) {
            const int64_t needed = (lines * printout.h * 100 + kept - 1) / kept + 1;
            if (needed > paper.height && needed < INT32_MAX) {
                printer.SetPageHeight(static_cast<int>(needed));
            }
        }
    }
    printout.SetPageRect();
    if (!printer.StartJob()) {
        return false;
    }
    if (!printer.StartPage()) {
        printer.AbortJob();
        return false;
    }
    return true;
}

void Shared_CollectedTaxesReport::PrintCollectedTaxesReceipt() {
    CollectedTaxesPrintout printout;
    if (!BeginPrintout(printout, true)) {
        return;
    }
    int y = printout.Header();
    juxString previous;
    double subtotal = 0;
    for (const ListedRow& row : printout.rows) {
        if (!previous.IsEmpty() && !row.date.EqualsNoCase(previous)) {
            y = printout.Subtotal(previous, subtotal, y);
            subtotal = 0;
        }
        y = printout.Row(row, y);
        subtotal += row.tax;
        previous = row.date;
    }
    y = printout.Subtotal(previous, subtotal, y);
    y += printout.h;
    printout.Rule(y);
    y += printout.h;
    printout.Column(1, TranslateLabel(u"Total:"), y, kRight);
    printout.Column(2, juxString::FromDouble(printout.grandTotal, 2), y, kRight);
    printout.printer.EndPage();
    printout.printer.EndJob();
}

void Shared_CollectedTaxesReport::PrintCollectedTaxesPage() {
    CollectedTaxesPrintout printout;
    if (!BeginPrintout(printout, false)) {
        return;
    }
    juxPrinter& printer = printout.printer;
    const int h = printout.h;
    const int bandTop = printout.bottom - 2 * h;
    int page = 1;
    int y = 0;
    int drawnOnPage = 0;
    const auto beginPage = [&] {
        y = printout.Header();
        drawnOnPage = 0;
        const juxRect band(printout.left, bandTop, printout.width, 2 * h);
        printer.DrawText(u"Page (L" + juxString::FromInt(page) + u")", band, kLeft, 1, 1);
        juxString total = TranslateLabel(u"Total:          ");
        printer.DrawText(total.Trim() + juxString::FromDouble(printout.grandTotal, 2), band, kRight, 1, 1);
    };
    // Whether a line starting at top ends above the footer band.
    const auto fits = [&](int lineTop) { return lineTop + h - 1 < bandTop; };
    // The next page; false when printing stops (a page without anything on it, or a page refused).
    const auto nextPage = [&] {
        if (drawnOnPage == 0 || !printer.EndPage() || !printer.StartPage()) {
            return false;
        }
        ++page;
        beginPage();
        return true;
    };
    beginPage();
    juxString previous;
    double subtotal = 0;
    bool printing = true;
    const auto printSubtotal = [&] {
        while (!fits(y + h)) {
            if (!nextPage()) {
                return false;
            }
        }
        y = printout.Subtotal(previous, subtotal, y);
        ++drawnOnPage;
        subtotal = 0;
        return true;
    };
    for (const ListedRow& row : printout.rows) {
        if (!previous.IsEmpty() && !row.date.EqualsNoCase(previous) && !printSubtotal()) {
            printing = false;
            break;
        }
        while (!fits(y)) {
            if (!nextPage()) {
                printing = false;
                break;
            }
        }
        if (!printing) {
            break;
        }
        y = printout.Row(row, y);
        ++drawnOnPage;
        subtotal += row.tax;
        previous = row.date;
    }
    if (printing) {
        printSubtotal();
    }
    printer.EndPage();
    printer.EndJob();
}
