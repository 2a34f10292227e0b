// The table printer's pages: font selection, column widths, the placing of cells, one page's drawing,
// the print run on the report printer and the preview of the first page.
#include "output/reports/juxHTMLTablePrinter.h"

#include "core/juxApplication.h"
#include "core/PrinterRecord.h"
#include "output/print/juxPrinter.h"
#include "platform/print/PrintDestination.h"
#include "platform/print/PrintDialog.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const juxColor kPageTextColor(58, 58, 58);
const juxColor kPageColor(255, 255, 255);
// Text alignment code of juxDrawable::DrawText: centred.
constexpr int kCentred = 4;

juxString DefaultFace() {
    juxString face;
    juxApplication::GetDefaultFontName(face);
    return face;
}

// Each column's width: weight x W / the sum of the weights, truncated; left at 0 when the sum is not
// above 0. In 64 bits: weights are the caller's and a page is thousands of dots wide.
void ComputeWidths(std::vector<juxHTMLTablePrinter::Column>& columns, int pageWidth) {
    int64_t sum = 0;
    for (const auto& column : columns) {
        sum += column.weight;
    }
    if (sum <= 0) {
        return;
    }
    for (auto& column : columns) {
        column.width = static_cast<int32_t>(static_cast<int64_t>(column.weight) * pageWidth / sum);
    }
}

// A margin of the printer record as a whole percent; a record's margins are small whole numbers, the
// bound only keeps a damaged value from overflowing the conversion.
int WholeMargin(double margin) {
    if (std::isnan(margin)) {
        return 0;
    }
    return static_cast<int>(std::clamp(std::trunc(margin), -10000.0, 10000.0));
}

// Gives the surface its text colour back when a page is done: the preview draws on the window's surface,
// which the dialog's other controls paint on too.
class TextColorScope {
  public:
    explicit TextColorScope(juxDrawable& surface) : m_surface(surface) { m_surface.GetTextColor(m_color); }
    ~TextColorScope() { m_surface.SetTextColor(m_color); }
    TextColorScope(const TextColorScope&) = delete;
    TextColorScope& operator=(const TextColorScope&) = delete;

  private:
    juxDrawable& m_surface;
    juxColor m_color;
};

// The destination whose page the printout will have: the report printer when the system knows it;
// otherwise Print asks the print dialog, so the destination the dialog preselects (the system's default
// when listed, else the first listed), and the file printer when even that cannot be found.
juxString PrintoutDestination(const juxString& reportPrinter) {
    const std::vector<std::string> known = PrintDestination::ListNames();
    const auto listed = [&known](const juxString& name) {
        return !name.IsEmpty() && std::any_of(known.begin(), known.end(), [&name](const std::string& each) {
            return Utf8ToWide(each).EqualsNoCase(name);
        });
    };
    if (listed(reportPrinter)) {
        return reportPrinter;
    }
    PrintDialog::Request request;
    request.destinations = known;
    request.defaultDestination = PrintDestination::DefaultName();
    std::string preselected = request.Preselected();
    if (preselected.empty()) {
        preselected = PrintDestination::kFilePrinterName;
    }
    // Only a destination that can be found opens without the dialog, which a paint must never show.
    if (PrintDestination::Find(preselected)) {
        return Utf8ToWide(preselected);
    }
    return Utf8ToWide(PrintDestination::kFilePrinterName);
}

} // namespace

void juxHTMLTablePrinter::ForgetFont() {
    m_rememberedFace = juxString();
    m_rememberedSize = -1;
    m_rememberedBold = 0;
    m_rememberedItalic = 0;
}

void juxHTMLTablePrinter::SelectFont(juxDrawable& surface, const juxString& face, int32_t size, int32_t bold,
                                     int32_t italic) {
    const juxString chosenFace = face.IsEmpty() ? DefaultFace() : face;
    const int32_t chosenSize = size < 1 ? juxApplication::GetDefaultFontSize() : size;
    if (chosenFace.CompareNoCase(m_rememberedFace) != 0 || chosenSize != m_rememberedSize ||
        bold != m_rememberedBold || italic != m_rememberedItalic) {
        m_rememberedFace = chosenFace;
        m_rememberedSize = chosenSize;
        m_rememberedBold = bold;
        m_rememberedItalic = italic;
        surface.SetFont(chosenFace, chosenSize, bold, italic, 0);
    }
    m_lineHeight = surface.GetTextHeight(juxString()) + kLineGap;
}

void juxHTMLTablePrinter::PlaceCell(juxDrawable& surface, const std::vector<Column>& columns,
                                    const juxTablePrinterEntry& cell, const juxRect& page, int y) {
    const int count = static_cast<int>(columns.size());
    if (cell.firstColumn < 0 || cell.firstColumn >= count) {
        return;
    }
    const int64_t last = std::min<int64_t>(static_cast<int64_t>(cell.firstColumn) + cell.span - 1, count - 1);
    if (last < cell.firstColumn) {
        return;
    }
    int x = page.x;
    for (int i = 0; i < cell.firstColumn; ++i) {
        x += columns[static_cast<size_t>(i)].width;
    }
    int width = 0;
    for (int64_t i = cell.firstColumn; i <= last; ++i) {
        width += columns[static_cast<size_t>(i)].width;
    }
    if (width <= 0 || cell.text.IsEmpty()) {
        return;
    }
    SelectFont(surface, cell.face, cell.size, cell.bold, cell.italic);
    if (m_countingPages) {
        return;
    }
    surface.DrawText(cell.text, juxRect(x, y, width, m_lineHeight), cell.alignment, 1, 1);
}

void juxHTMLTablePrinter::DrawPage(juxDrawable* surface, const juxRect& page, int pageNumber) {
    if (!m_spoolOpen || surface == nullptr) {
        return;
    }
    int y = page.y;
    const int bodyLimit = page.y + page.height - 1 - kFooterHeight;
    const TextColorScope colorScope(*surface);
    surface->SetTextColor(kPageTextColor);

    if (!m_title.IsEmpty()) {
        SelectFont(*surface, DefaultFace(), kTitleSize, 1, 0);
        if (!m_countingPages) {
            surface->DrawText(TranslateLabel(m_title), juxRect(page.x, y, page.width, m_lineHeight), kCentred,
                              1, 1);
        }
        y += m_lineHeight;
    } else {
        // Measured all the same: the header and the blank line below it take this height.
        SelectFont(*surface, juxString(), 0, 1, 0);
    }

    ComputeWidths(m_headerColumns, page.width);
    ComputeWidths(m_bodyColumns, page.width);

    bool pending = false;
    for (const juxTablePrinterEntry& entry : m_headerRows) {
        if (entry.kind == juxTablePrinterEntry::kRowEnd) {
            y += m_lineHeight;
            pending = false;
        } else {
            PlaceCell(*surface, m_headerColumns, entry, page, y);
            pending = true;
        }
    }
    if (pending) {
        y += m_lineHeight;
    }
    // One empty line between the header and the body, also without header rows.
    y += m_lineHeight;

    if (m_lineHeight > bodyLimit - y + 1) {
        return;
    }
    const int linesPerPage = (bodyLimit - y + 1) / m_lineHeight;
    const int32_t pageCount = m_lineCount / linesPerPage + (m_lineCount % linesPerPage != 0 ? 1 : 0);
    if (m_countingPages) {
        m_countedPages = pageCount;
        return;
    }
    surface->DrawLine(page.x, bodyLimit, page.x + page.width - 1, bodyLimit);

    int lines = 0;
    while (m_readPosition < m_recordCount) {
        juxTablePrinterEntry entry;
        // A record that cannot be read is passed over.
        const bool read = ReadRecord(m_readPosition, entry);
        ++m_readPosition;
        if (!read) {
            continue;
        }
        if (entry.kind == juxTablePrinterEntry::kRowEnd) {
            y += m_lineHeight;
            if (++lines >= linesPerPage) {
                break;
            }
        } else {
            PlaceCell(*surface, m_bodyColumns, entry, page, y);
        }
    }

    SelectFont(*surface, juxString(), 0, 1, 0);
    const int band = m_lineHeight;
    // A translation the dictionary keeps trimmed still leaves a blank before the number.
    juxString pageWord = TranslateLabel(juxString(u"Page "));
    if (!pageWord.IsEmpty() && pageWord.Right(1) != juxString(u" ")) {
        pageWord += u" ";
    }
    const juxString pageLine = pageWord + juxString::FromInt(pageNumber) + u" of " +
                               juxString::FromInt(m_shownPageCount > 0 ? m_shownPageCount : pageCount);
    surface->DrawText(pageLine, juxRect(page.x, page.y + page.height - 2 * band, page.width, 2 * band),
                      kCentred, 1, 1);
}

void juxHTMLTablePrinter::Print() {
    if (!m_spoolOpen) {
        return;
    }
    PrinterRecord record;
    juxApplication::GetReportPrinter(record);
    juxPrinter printer;
    if (!printer.Open(record.printerName) || !printer.StartJob()) {
        return;
    }
    juxRect page;
    printer.GetPageRect(page, WholeMargin(record.leftMargin), WholeMargin(record.topMargin),
                        WholeMargin(record.rightMargin), WholeMargin(record.bottomMargin));
    m_readPosition = 0;
    ForgetFont();
    for (int pageNumber = 1; m_recordCount > 0 && m_readPosition < m_recordCount; ++pageNumber) {
        if (!printer.StartPage()) {
            break;
        }
        const int32_t before = m_readPosition;
        DrawPage(&printer, page, pageNumber);
        printer.EndPage();
        // A page without room for a body line consumes nothing: every further page would be the same.
        if (m_readPosition == before) {
            break;
        }
    }
    printer.EndJob();
}

int32_t juxHTMLTablePrinter::CountPrintedPages() {
    PrinterRecord record;
    juxApplication::GetReportPrinter(record);
    juxPrinter printer;
    juxRect page;
    if (!printer.Open(PrintoutDestination(record.printerName)) ||
        !printer.GetPageRect(page, WholeMargin(record.leftMargin), WholeMargin(record.topMargin),
                             WholeMargin(record.rightMargin), WholeMargin(record.bottomMargin))) {
        return 0;
    }
    const int32_t readPosition = m_readPosition;
    m_countingPages = true;
    m_countedPages = 0;
    ForgetFont();
    DrawPage(&printer, page, 1);
    m_countingPages = false;
    m_readPosition = readPosition;
    ForgetFont();
    return m_countedPages;
}

void juxHTMLTablePrinter::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (IsShowing() && m_spoolOpen) {
        surface->FillRectColor(rect, kPageColor);
        m_readPosition = 0;
        // The page line tells how many pages the printout will have, not how many screens the preview's
        // smaller page would need.
        m_shownPageCount = CountPrintedPages();
        // The window's surface has drawn other controls since the last preview.
        ForgetFont();
        DrawPage(surface,
                 juxRect(rect.x + kPreviewInset, rect.y + kPreviewInset, rect.width - 2 * kPreviewInset,
                         rect.height - 2 * kPreviewInset),
                 1);
        m_shownPageCount = 0;
    }
    surface->DrawBorder(rect);
}
