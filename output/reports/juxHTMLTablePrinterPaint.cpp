// The table printer's pages: font selection, column widths, the placing of cells, one page's drawing,
// the print run on the report printer and the preview of the first page, laid out on the printout's page
// and drawn scaled into the component.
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

// The page rectangle Print draws into: the record's margins truncated to whole percent. False when the
// printer cannot answer.
bool PrintedPageRect(juxPrinter& printer, const PrinterRecord& record, juxRect& page) {
    return printer.GetPageRect(page, WholeMargin(record.leftMargin), WholeMargin(record.topMargin),
                               WholeMargin(record.rightMargin), WholeMargin(record.bottomMargin));
}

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

// A page laid out on one surface (a printer's, in its dots) drawn on another (the preview's window) at
// one scale: every place maps linearly, so texts that share a line on paper share it here, and each font
// is drawn in the largest size whose text cell is no taller than the layout's scaled.
class juxHTMLTablePrinter::ScaledView {
  public:
    ScaledView(juxDrawable& surface, const juxRect& page, const juxRect& shown, double scale)
        : m_surface(surface), m_page(page), m_shown(shown), m_scale(scale) {}

    juxDrawable& Surface() { return m_surface; }

    int X(int x) const {
        return m_shown.x + static_cast<int>(std::lround(static_cast<double>(x - m_page.x) * m_scale));
    }
    int Y(int y) const {
        return m_shown.y + static_cast<int>(std::lround(static_cast<double>(y - m_page.y) * m_scale));
    }
    // Both edges mapped, so rectangles that touch on paper touch here.
    juxRect Map(const juxRect& rect) const {
        const int x = X(rect.x);
        const int y = Y(rect.y);
        return juxRect(x, y, X(rect.x + rect.width) - x, Y(rect.y + rect.height) - y);
    }

    // Selects on the view the stand-in for the layout's font, whose text height there is layoutHeight.
    void SelectFont(const juxString& face, int32_t size, int32_t bold, int32_t italic, int layoutHeight) {
        if (face.CompareNoCase(m_face) == 0 && size == m_size && bold == m_bold && italic == m_italic) {
            return;
        }
        m_face = face;
        m_size = size;
        m_bold = bold;
        m_italic = italic;
        // A surface's text height is the font's cell plus a fixed padding (juxDrawable::GetTextHeight):
        // the cells are what scale.
        const double target = (layoutHeight - kTextHeightPadding) * m_scale + kTextHeightPadding;
        const auto heightAt = [&](int32_t shownSize) {
            m_surface.SetFont(face, shownSize, bold, italic, 0);
            return m_surface.GetTextHeight(juxString());
        };
        // First guess: the sizes in proportion to the heights the two surfaces give the same size.
        const int sameSize = heightAt(size);
        int32_t shownSize = size;
        if (sameSize > 0) {
            shownSize = static_cast<int32_t>(
                std::clamp(std::floor(size * target / sameSize), 1.0, static_cast<double>(size) * 4));
        }
        if (heightAt(shownSize) > target) {
            while (shownSize > 1 && heightAt(--shownSize) > target) {
            }
        } else {
            // Heights are whole pixels: one size more may still fit.
            while (shownSize < size * 4 && heightAt(shownSize + 1) <= target) {
                ++shownSize;
            }
            heightAt(shownSize);
        }
    }

  private:
    static constexpr int kTextHeightPadding = 3;

    juxDrawable& m_surface;
    juxRect m_page;
    juxRect m_shown;
    double m_scale;
    // The layout's font the view's current one stands for.
    juxString m_face;
    int32_t m_size = -1;
    int32_t m_bold = 0;
    int32_t m_italic = 0;
};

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

void juxHTMLTablePrinter::DrawPageText(juxDrawable& layout, ScaledView* view, const juxString& text,
                                       const juxRect& rect, int alignment) {
    if (view == nullptr) {
        layout.DrawText(text, rect, alignment, 1, 1);
        return;
    }
    view->SelectFont(m_rememberedFace, m_rememberedSize, m_rememberedBold, m_rememberedItalic,
                     m_lineHeight - kLineGap);
    view->Surface().DrawText(text, view->Map(rect), alignment, 1, 1);
}

void juxHTMLTablePrinter::PlaceCell(juxDrawable& surface, ScaledView* view,
                                    const std::vector<Column>& columns, const juxTablePrinterEntry& cell,
                                    const juxRect& page, int y) {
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
    DrawPageText(surface, view, cell.text, juxRect(x, y, width, m_lineHeight), cell.alignment);
}

void juxHTMLTablePrinter::DrawPage(juxDrawable* surface, const juxRect& page, int pageNumber) {
    if (!m_spoolOpen || surface == nullptr) {
        return;
    }
    LayOutPage(*surface, page, pageNumber, nullptr);
}

void juxHTMLTablePrinter::LayOutPage(juxDrawable& layout, const juxRect& page, int pageNumber,
                                     ScaledView* view) {
    juxDrawable& drawn = view != nullptr ? view->Surface() : layout;
    int y = page.y;
    const int bodyLimit = page.y + page.height - 1 - kFooterHeight;
    const TextColorScope colorScope(drawn);
    drawn.SetTextColor(kPageTextColor);

    if (!m_title.IsEmpty()) {
        SelectFont(layout, DefaultFace(), kTitleSize, 1, 0);
        DrawPageText(layout, view, TranslateLabel(m_title), juxRect(page.x, y, page.width, m_lineHeight),
                     kCentred);
        y += m_lineHeight;
    } else {
        // Measured all the same: the header and the blank line below it take this height.
        SelectFont(layout, juxString(), 0, 1, 0);
    }

    ComputeWidths(m_headerColumns, page.width);
    ComputeWidths(m_bodyColumns, page.width);

    bool pending = false;
    for (const juxTablePrinterEntry& entry : m_headerRows) {
        if (entry.kind == juxTablePrinterEntry::kRowEnd) {
            y += m_lineHeight;
            pending = false;
        } else {
            PlaceCell(layout, view, m_headerColumns, entry, page, y);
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
    if (view != nullptr) {
        drawn.DrawLine(view->X(page.x), view->Y(bodyLimit), view->X(page.x + page.width - 1),
                       view->Y(bodyLimit));
    } else {
        drawn.DrawLine(page.x, bodyLimit, page.x + page.width - 1, bodyLimit);
    }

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
            PlaceCell(layout, view, m_bodyColumns, entry, page, y);
        }
    }

    SelectFont(layout, juxString(), 0, 1, 0);
    const int band = m_lineHeight;
    // A translation the dictionary keeps trimmed still leaves a blank before the number.
    juxString pageWord = TranslateLabel(juxString(u"Page "));
    if (!pageWord.IsEmpty() && pageWord.Right(1) != juxString(u" ")) {
        pageWord += u" ";
    }
    const juxString pageLine =
        pageWord + juxString::FromInt(pageNumber) + u" of " + juxString::FromInt(pageCount);
    DrawPageText(layout, view, pageLine,
                 juxRect(page.x, page.y + page.height - 2 * band, page.width, 2 * band), kCentred);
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
    PrintedPageRect(printer, record, page);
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

void juxHTMLTablePrinter::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    const juxRect area(rect.x + kPreviewInset, rect.y + kPreviewInset, rect.width - 2 * kPreviewInset,
                       rect.height - 2 * kPreviewInset);
    if (IsShowing() && m_spoolOpen) {
        surface->FillRectColor(rect, kPageColor);
        m_readPosition = 0;
        // The window's surface has drawn other controls since the last preview; the printer's is new.
        ForgetFont();
        PrinterRecord record;
        juxApplication::GetReportPrinter(record);
        juxPrinter printer;
        juxRect page;
        if (printer.Open(PrintoutDestination(record.printerName)) && PrintedPageRect(printer, record, page) &&
            page.width > 0 && page.height > 0) {
            if (area.width > 0 && area.height > 0) {
                const double scale = std::min(static_cast<double>(area.width) / page.width,
                                              static_cast<double>(area.height) / page.height);
                const int width = static_cast<int>(std::lround(page.width * scale));
                const int height = static_cast<int>(std::lround(page.height * scale));
                ScaledView view(*surface, page,
                                juxRect(area.x + (area.width - width) / 2, area.y, width, height), scale);
                LayOutPage(printer, page, 1, &view);
            }
        } else {
            DrawPage(surface, area, 1);
        }
        ForgetFont();
    }
    surface->DrawBorder(rect);
}
