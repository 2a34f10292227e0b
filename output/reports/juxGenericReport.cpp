// The generic report: items and values, the print job and its pages, the bands and the page frame.
#include "output/reports/juxGenericReport.h"

#include "core/PrinterRecord.h"
#include "core/juxApplication.h"
#include "core/juxCharacterSteps.h"
#include "core/juxColor.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>
#include <cstdint>

namespace {

// Most single-space texts one SetValue adds.
constexpr size_t kMostFilledValues = 1000;
constexpr int kCentred = 1;

// The last pixel row inside the rectangle, not the one after it: y 10 with height 5 gives 14.
int Bottom(const juxRect& rect) {
    return rect.y + rect.height - 1;
}

// Breaks a line wider than width between its characters (never inside a surrogate pair), as many on
// each line as fit, at least one.
void BreakWideLine(juxDrawable& surface, const juxString& line, int width, std::vector<juxString>& lines) {
    const std::u16string_view units = line.View();
    const int length = static_cast<int>(units.size());
    int start = 0;
    while (start < length) {
        // The first character is taken without measuring, so a character wider than the whole
        // width still gets a line and start always moves on.
        int end = juxCharacterEndAfter(units, start);
        while (end < length) {
            const int next = juxCharacterEndAfter(units, end);
            // The whole candidate line is measured each time, not the sum of its characters'
            // widths.
            if (surface.GetTextWidth(juxString(units.substr(start, next - start))) > width) {
                break;
            }
            end = next;
        }
        lines.push_back(juxString(units.substr(start, end - start)));
        start = end;
    }
}

} // namespace

juxGenericReport::juxGenericReport() {
    m_className = juxString(u"juxGenericReport");
}

juxGenericReport::~juxGenericReport() {
    // Ends a job still open, so destroying the report finishes its last page.
    Clear();
}

void juxGenericReport::Paint(juxDrawable* surface, juxRect rect) {
    if (surface != nullptr) {
        surface->FillSchemeBackground(rect);
    }
}

void juxGenericReport::MousePressed(MouseEvent*) {
    RequestFocus();
}

// ---- Items and values -----------------------------------------------------------------------------

void juxGenericReport::SetHeading(const juxString& dateText, const juxString& title,
                                  const juxString& subtitle) {
    m_dateText = dateText;
    m_title = title;
    m_subtitle = subtitle;
}

void juxGenericReport::SetHeaderLine(int line, const juxString& text) {
    if (line >= 1 && line <= static_cast<int>(m_headerLines.size())) {
        m_headerLines[static_cast<size_t>(line - 1)] = text;
    }
}

const juxString& juxGenericReport::GetHeaderLine(int line) const {
    // Static, so the reference returned for a line number out of range stays valid after the call.
    static const juxString none;
    if (line >= 1 && line <= static_cast<int>(m_headerLines.size())) {
        return m_headerLines[static_cast<size_t>(line - 1)];
    }
    return none;
}

// The column's left and right are computed at a page start, so an item added in the middle of a
// page gets its place only on the next one.
void juxGenericReport::AddItem(const juxString& caption, int weight, int alignment) {
    juxGenericReportItem item;
    item.caption = caption;
    item.weight = weight;
    item.alignment = alignment;
    m_items.push_back(item);
}

// Sets the value of the first item whose caption matches without regard to case; a later item with
// the same caption is never reached. Values are not emptied after a row is printed, so one that is
// not set again appears in the next row too.
void juxGenericReport::SetValue(const juxString& caption, const juxString& value) {
    const auto item =
        std::find_if(m_items.begin(), m_items.end(),
                     [&caption](const juxGenericReportItem& it) { return it.caption.EqualsNoCase(caption); });
    if (item == m_items.end()) {
        return;
    }
    if (m_values.size() < m_items.size()) {
        const size_t missing = std::min(m_items.size() - m_values.size(), kMostFilledValues);
        m_values.insert(m_values.end(), missing, juxString(u" "));
    }
    const size_t index = static_cast<size_t>(item - m_items.begin());
    // False when the fill stopped short: with 1200 items and no values yet, the first call adds
    // 1000, so a value for index 1100 is dropped; the next call adds the other 200.
    if (index < m_values.size()) {
        m_values[index] = value;
    }
}

std::vector<juxString> juxGenericReport::WrapCaption(juxDrawable& surface, const juxString& caption,
                                                     int width) {
    std::vector<juxString> lines;
    if (width <= 0) {
        return lines;
    }
    std::vector<juxString> wrapped;
    surface.GetGraphic()->WrapText(caption, width, wrapped);
    for (const juxString& line : wrapped) {
        // Wrapping can leave a line that is still too wide, such as one long word, so each line is
        // measured again and broken between characters if needed.
        if (surface.GetTextWidth(line) <= width) {
            lines.push_back(line);
        } else {
            BreakWideLine(surface, line, width, lines);
        }
    }
    return lines;
}

// Shares the width among the items by weight, with inclusive left and right edges. Each share is
// cut to whole pixels and the rest stays unused at the right: three weights of 1 over 100 pixels
// from x 0 give 0-32, 33-65 and 66-98.
bool juxGenericReport::LayOutItems(std::vector<juxGenericReportItem>& items, int x, int width) {
    int64_t sum = 0;
    for (const juxGenericReportItem& item : items) {
        sum += item.weight;
    }
    if (sum <= 0) {
        for (juxGenericReportItem& item : items) {
            item.left = x;
            // One less than left makes the inclusive width zero.
            item.right = x - 1;
        }
        return false;
    }
    for (juxGenericReportItem& item : items) {
        const int w = static_cast<int>(static_cast<int64_t>(item.weight) * width / sum);
        item.left = x;
        item.right = x + w - 1;
        x += w;
    }
    return true;
}

void juxGenericReport::Clear() {
    // The job must end before the items go, because ending it draws the page frame with their
    // captions.
    if (m_jobOpen != 0) {
        EndPrint();
    }
    m_items.clear();
    m_values.clear();
    m_captionLines.clear();
    // Lets a report that had given up try a printer again. The heading and header lines are kept.
    m_givenUp = 0;
}

// ---- The job and its pages ------------------------------------------------------------------------

bool juxGenericReport::EnsureJob() {
    if (m_jobOpen != 0) {
        return true;
    }
    // After a failure no further attempt is made until Clear; otherwise each PrintRow would ask
    // for a printer again.
    if (m_givenUp != 0) {
        return false;
    }
    // An empty name lets the user choose the printer.
    if (!m_printer.Open(juxString()) || !m_printer.StartJob()) {
        m_givenUp = 1;
        return false;
    }
    m_jobOpen = 1;
    m_pageNumber = 1;
    return true;
}

bool juxGenericReport::StartPageIfNeeded() {
    if (!EnsureJob()) {
        return false;
    }
    if (m_pageStarted != 0) {
        return true;
    }
    if (!m_printer.StartPage()) {
        GiveUp();
        return false;
    }
    // Set before the layout, so that giving up below also draws the frame and ends this page.
    m_pageStarted = 1;
    PrinterRecord record;
    juxApplication::GetReportPrinter(record);
    m_printer.GetPageRect(m_pageRect, record);
    juxString fontName;
    juxApplication::GetDefaultFontName(fontName);
    m_printer.SetFont(fontName, juxApplication::GetDefaultFontSize(), 0, 0, 0);
    // The order matters from here: the font decides the line height, the columns decide how the
    // captions wrap, and the bands need both. A text height of 16 gives lines of 20.
    m_lineHeight = m_printer.GetTextHeight(u"A") + 4;
    LayOutColumns();
    LayOutBands();
    m_y = Bottom(m_bands.captions) + m_lineHeight;
    // Every page has the same bands: one that cannot hold a row would start pages for ever.
    if (!RowFits()) {
        GiveUp();
        return false;
    }
    return true;
}

void juxGenericReport::LayOutColumns() {
    // Without a positive weight sum, captions and row values are left out, but the headings, rules
    // and page number are still drawn.
    m_spansValid = LayOutItems(m_items, m_pageRect.x, m_pageRect.width) ? 1 : 0;
    m_captionLines.assign(m_items.size(), {});
    if (m_spansValid == 0) {
        return;
    }
    for (size_t i = 0; i < m_items.size(); ++i) {
        const juxGenericReportItem& item = m_items[i];
        m_captionLines[i] = WrapCaption(m_printer, TranslateLabel(item.caption), item.right - item.left + 1);
    }
}

void juxGenericReport::LayOutBands() {
    const juxRect& p = m_pageRect;
    const int h = m_lineHeight;
    // A caption line is the font's text height; the band keeps the row's 4 pixels of air around them.
    size_t mostLines = 1;
    for (const std::vector<juxString>& lines : m_captionLines) {
        mostLines = std::max(mostLines, lines.size());
    }
    // With h 20, three caption lines take 3 * 16 + 4 = 52 pixels.
    const int64_t captionsHeight = static_cast<int64_t>(mostLines) * (h - 4) + 4;
    m_bands.date = juxRect(p.x, p.y + h, p.width, h);
    int y = Bottom(m_bands.date) + 1;
    for (juxRect& header : m_bands.headers) {
        header = juxRect(p.x, y, p.width / 2, h);
        y = Bottom(header) + 1;
    }
    // Starting at Bottom, not one past it, the captions band shares its first pixel row with the
    // title's last, so their two rules fall on one line.
    m_bands.title = juxRect(p.x, Bottom(m_bands.headers[3]) + h, p.width, 2 * h);
    // Held below the page's height: a band that tall leaves no room for a row, and the page gives up.
    m_bands.captions = juxRect(p.x, Bottom(m_bands.title), p.width,
                               static_cast<int>(std::min<int64_t>(captionsHeight, p.height + 1)));
    // The lower bands are placed upward from the page's end. For a page from y 0 with height 1000
    // and h 20, the page number starts at 959, the subtitle at 919 and the closing rule at 879.
    m_bands.pageNumber = juxRect(p.x, Bottom(p) - 2 * h, p.width, h);
    m_bands.subtitle = juxRect(p.x, m_bands.pageNumber.y - 2 * h, p.width, h);
    m_bands.closingRule = juxRect(p.x, m_bands.subtitle.y - 2 * h, p.width, h);
}

bool juxGenericReport::RowFits() const {
    // Compares the row's last pixel row with the closing rule less the gap; equal still fits.
    return m_bands.closingRule.y - kClosingRuleGap >= m_y + m_lineHeight - 1;
}

void juxGenericReport::PrintRow() {
    if (!StartPageIfNeeded()) {
        return;
    }
    if (!RowFits()) {
        // A full page is finished only when another row arrives, so no empty page follows the last
        // row.
        DrawPageFrame();
        m_printer.EndPage();
        m_pageStarted = 0;
        ++m_pageNumber;
        if (!StartPageIfNeeded()) {
            return;
        }
    }
    m_printer.SetTextColor(juxColor(0, 0, 0));
    if (m_spansValid != 0) {
        // There can be fewer values than items, as SetValue does the filling; items without a
        // value are skipped.
        const size_t count = std::min(m_items.size(), m_values.size());
        for (size_t i = 0; i < count; ++i) {
            const juxGenericReportItem& item = m_items[i];
            m_printer.DrawText(m_values[i], juxRect(item.left, m_y, item.right - item.left + 1, m_lineHeight),
                               item.alignment, 1, 1);
        }
    }
    // The next row begins on the last pixel row of this one.
    m_y += m_lineHeight - 1;
}

void juxGenericReport::DrawRule(const juxRect& band, int y) {
    // Lines leave out their end point: one past the band's right edge reaches it.
    m_printer.DrawLine(band.x, y, band.x + band.width, y);
}

// Drawn when a page ends, not when it starts, so heading texts changed while its rows are printed
// appear on that same page.
void juxGenericReport::DrawPageFrame() {
    if (m_jobOpen == 0 || m_pageStarted == 0) {
        return;
    }
    m_printer.SetTextColor(juxColor(0, 0, 0));
    m_printer.DrawText(m_dateText, m_bands.date, kCentred, 1, 1);
    for (size_t i = 0; i < m_headerLines.size(); ++i) {
        m_printer.DrawText(m_headerLines[i], m_bands.headers[i], kCentred, 1, 1);
    }
    m_printer.DrawText(TranslateLabel(m_title), m_bands.title, kCentred, 1, 1);
    if (m_spansValid != 0) {
        const int lineHeight = m_lineHeight - 4;
        // Items added since the page started have no wrapped caption yet; the second bound leaves
        // them out.
        for (size_t i = 0; i < m_items.size() && i < m_captionLines.size(); ++i) {
            const juxGenericReportItem& item = m_items[i];
            const std::vector<juxString>& lines = m_captionLines[i];
            // Centres a shorter caption in the band: one line of 16 in a band of 52 starts 18
            // pixels down.
            int y = m_bands.captions.y +
                    (m_bands.captions.height - static_cast<int>(lines.size()) * lineHeight) / 2;
            for (const juxString& line : lines) {
                m_printer.DrawText(line, juxRect(item.left, y, item.right - item.left + 1, lineHeight),
                                   item.alignment, 1, 1);
                y += lineHeight;
            }
        }
    }
    m_printer.DrawText(juxString::FromInt(m_pageNumber), m_bands.pageNumber, kCentred, 1, 1);
    m_printer.DrawText(m_subtitle, m_bands.subtitle, kCentred, 1, 1);
    for (const juxRect* band : {&m_bands.title, &m_bands.captions, &m_bands.closingRule}) {
        DrawRule(*band, band->y);
        DrawRule(*band, Bottom(*band));
    }
}

void juxGenericReport::GiveUp() {
    EndPrint();
    // Kept until Clear, so later rows are dropped without opening another job.
    m_givenUp = 1;
}

// Does nothing without an open job, so it can be called repeatedly. After a normal end, the next
// PrintRow opens a new job whose pages count from 1 again.
void juxGenericReport::EndPrint() {
    if (m_jobOpen == 0) {
        return;
    }
    // The page must be closed before the job, and its frame has to be drawn while the page is
    // still open.
    if (m_pageStarted != 0) {
        DrawPageFrame();
        m_printer.EndPage();
    }
    m_pageStarted = 0;
    if (!m_printer.EndJob()) {
        m_printer.AbortJob();
    }
    m_jobOpen = 0;
}
