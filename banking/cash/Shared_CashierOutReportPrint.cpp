// The cashier-out printout: the shown shift drawn line by line on the station printer, from the texts of
// the screen's labels and note field (not from the table). Each line is the height of "M" in the
// printer record's font; captions go on the left, values on the right, headings in the middle. A line
// that does not fit below the last one starts a new page, and the note's box of five lines moves to a
// new page whole, so the summary and the note are never lost on a short page.
#include "banking/cash/Shared_CashierOutReportDialog.h"

#include "core/PrinterRecord.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "output/print/juxPrinter.h"

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kCentred = 4;
constexpr int kNoteLines = 5;
// The indent of the lines under a block's headings.
constexpr const char16_t* kIndent = u"   ";

const juxColor kBlack(0, 0, 0);
const juxColor kDarkRed(158, 0, 0);

double AmountOf(const juxString& text) {
    return text.Trimmed().ToDouble();
}

// The printer's pages as a run of lines: line 0 of every page stays empty.
class LinePages {
  public:
    // Opens the station printer (or the print dialog's choice), starts the job and the first page.
    LinePages() {
        PrinterRecord record;
        if (!juxApplication::GetStationPrinter(record)) {
            // No station printer carries no font: the program's default font.
            juxApplication::GetDefaultFontName(record.fontName);
            record.fontSize = juxApplication::GetDefaultFontSize();
        }
        if (!m_printer.Open(record.printerName)) {
            return;
        }
        m_printer.GetPageRect(m_page, record);
        if (!m_printer.StartJob()) {
            return;
        }
        if (!m_printer.StartPage()) {
            m_printer.AbortJob();
            return;
        }
        m_printing = true;
        m_printer.SetTextColor(kBlack);
        m_printer.SetFont(record.fontName, static_cast<int>(record.fontSize), 0, 0, 0);
        m_lineHeight = m_printer.GetTextHeight(juxString(u"M"));
    }
    ~LinePages() {
        if (m_printing) {
            m_printer.EndPage();
            m_printer.EndJob();
        }
    }
    LinePages(const LinePages&) = delete;
    LinePages& operator=(const LinePages&) = delete;

    bool IsPrinting() const { return m_printing; }
    juxPrinter& Printer() { return m_printer; }

    // The rectangle of the next count lines, on a new page when they do not fit below the last line (a
    // page's first line is taken whatever its size, so a page too small still moves on).
    juxRect Take(int count = 1) {
        if (m_printing && m_line > 1 && !Fits(count) && !NextPage()) {
            return juxRect();
        }
        const juxRect rect(m_page.x, m_page.y + m_line * m_lineHeight, m_page.width, count * m_lineHeight);
        m_line += count;
        return rect;
    }
    void Text(const juxString& left, const juxString& centre, const juxString& right) {
        const juxRect rect = Take();
        if (!m_printing) {
            return;
        }
        for (const auto& [text, alignment] :
             {std::pair{&left, kLeft}, std::pair{&centre, kCentred}, std::pair{&right, kRight}}) {
            if (!text->IsEmpty()) {
                m_printer.DrawText(*text, rect, alignment, 1, 1);
            }
        }
    }
    void Caption(const char16_t* caption, const juxString& value) { Text(juxString(caption), {}, value); }
    void Heading(const char16_t* heading) { Text({}, juxString(heading), {}); }
    void Empty() { Take(); }
    void Rule() {
        const juxRect rect = Take();
        if (m_printing) {
            m_printer.DrawLine(rect.x, rect.y, rect.x + rect.width, rect.y);
        }
    }

  private:
    bool Fits(int count) const {
        return static_cast<int64_t>(m_line + count) * m_lineHeight <= m_page.height;
    }
    bool NextPage() {
        m_printer.EndPage();
        if (!m_printer.StartPage()) {
            m_printer.AbortJob();
            m_printing = false;
            return false;
        }
        m_line = 1;
        return true;
    }

    juxPrinter m_printer;
    juxRect m_page;
    int m_lineHeight = 0;
    int m_line = 1;
    bool m_printing = false;
};

} // namespace

void Shared_CashierOutReportDialog::PrintShiftRecord() {
    LinePages pages;
    if (!pages.IsPrinting()) {
        return;
    }
    juxString now;
    GetNowDisplayText(now);
    pages.Caption(u"Date:", now);
    pages.Caption(u"Cashiered In:", FormatStoredDateTime(m_cashieredIn));
    pages.Caption(u"Cashiered Out:", FormatStoredDateTime(m_cashieredOut));
    pages.Rule();
    // One block of counted lines; answers its total, the other amount included.
    const auto printBlock = [this, &pages](bool end, const char16_t* heading, const juxString& other) {
        pages.Heading(heading);
        pages.Text(juxString(u"Denomination"), juxString(u"Count"), juxString(u"Amount"));
        pages.Rule();
        double total = 0.0;
        for (int line = 0; line < kDenominationCount; ++line) {
            const juxString faceValue = GetFaceValue(end, line).GetText();
            if (faceValue.Trimmed().IsEmpty()) {
                continue;
            }
            const juxString count = GetCount(end, line).GetText();
            const double amount = AmountOf(count) * AmountOf(faceValue);
            total += amount;
            pages.Text(kIndent + faceValue, count, FormatCashAmount(amount));
        }
        total += AmountOf(other);
        pages.Caption(u"   Other Amount", FormatCashAmount(AmountOf(other)));
        pages.Rule();
        pages.Caption(u"   Total:", FormatCashAmount(total));
        return total;
    };
    const double starting = printBlock(false, u"STARTING CASH", m_startOtherValue.GetText());
    pages.Empty();
    printBlock(true, u"ENDING CASH", GetTotal(EndOther).GetText());
    pages.Empty();
    pages.Heading(u"SUMMARY");
    pages.Rule();
    pages.Caption(u"Starting Total:", FormatCashAmount(starting));
    const auto shown = [this](Total total) { return FormatCashAmount(AmountOf(GetTotal(total).GetText())); };
    pages.Caption(u"Credit Card Payments:", shown(CreditCardPayments));
    pages.Caption(u"Non-Cash Payments:", shown(NonCashPayments));
    pages.Caption(u"Cash Payments:", shown(CashPayments));
    pages.Caption(u"Refunds:", shown(Refunds));
    pages.Caption(u"Paidouts:", shown(Paidouts));
    pages.Caption(u"Tips:", shown(Tips));
    pages.Rule();
    pages.Caption(u"SHOULD HAVE:", shown(ShouldHave));
    pages.Caption(u"HAVE:", shown(Have));
    const bool shortOfCash = AmountOf(GetTotal(Have).GetText()) < AmountOf(GetTotal(ShouldHave).GetText());
    if (shortOfCash) {
        pages.Printer().SetTextColor(kDarkRed);
    }
    pages.Caption(shortOfCash ? u"SHORT:" : u"OVER:", shown(Difference));
    pages.Printer().SetTextColor(kBlack);
    pages.Empty();
    pages.Caption(u"NOTE:", juxString());
    const juxRect box = pages.Take(kNoteLines);
    if (pages.IsPrinting()) {
        pages.Printer().DrawTextMultiLine(m_noteField.GetText(), box, kCentred);
    }
}
