// The label list, the two sheet layouts, the cells of a sheet, one label drawn, and the print job.
#include "output/labels/juxMailingLabels.h"

#include "core/juxApplication.h"
#include "output/labels/juxDrawBarcode.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"

#include <cmath>

namespace {

// Inches times units per inch land a hair below a whole number (0.19 x 600 is 113.99...); truncating
// after this nudge keeps whole results whole.
constexpr double kTruncationNudge = 1e-6;

// Cuts towards zero, the nudge pointing away from zero on either side: 113.9999999 becomes 114,
// 299.7 becomes 299 and -0.5 becomes 0.
int Truncate(double value) {
    return static_cast<int>(std::trunc(value + (value >= 0 ? kTruncationNudge : -kTruncationNudge)));
}

} // namespace

juxMailingLabels::juxMailingLabels() {
    m_className = juxString(u"juxMailingLabels");
    juxApplication::GetDefaultFontName(m_labelFontName);
    // Must run before a label's size is asked for: the counts across and down start at 0, and
    // GetLabelWidth and GetLabelHeight divide by them.
    SetAddressLayout();
}

juxMailingLabels::~juxMailingLabels() {
    EndPrint();
}

void juxMailingLabels::MousePressed(MouseEvent*) {
    RequestFocus();
}

void juxMailingLabels::MouseDoubleClicked(MouseEvent*) {
    RequestFocus();
}

void juxMailingLabels::SetLayout(double leftMargin, double rightMargin, double topMargin, double bottomMargin,
                                 double across, double down, double horizontalGap, double verticalGap) {
    m_leftMargin = leftMargin;
    m_rightMargin = rightMargin;
    m_topMargin = topMargin;
    m_bottomMargin = bottomMargin;
    m_labelsAcross = across;
    m_labelsDown = down;
    m_horizontalGap = horizontalGap;
    m_verticalGap = verticalGap;
    m_pageHeight = 11.0;
    m_pageWidth = 8.5;
    Repaint();
}

void juxMailingLabels::SetAddressLayout() {
    SetLayout(0.19, 0.19, 0.5, 0.5, 3, 10, 0.12, 0);
}

void juxMailingLabels::SetReturnAddressLayout() {
    SetLayout(0.28, 0.28, 0.51, 0.5, 4, 20, 0.31, 0);
}

// Shares out what the margins and gaps leave of the page; n labels have n - 1 gaps. Address sheet:
// (8.5 - 0.38 - 2 x 0.12) / 3 = 2.6267 inches.
double juxMailingLabels::GetLabelWidth() const {
    return (m_pageWidth - m_leftMargin - m_rightMargin - (m_labelsAcross - 1) * m_horizontalGap) /
           m_labelsAcross;
}

double juxMailingLabels::GetLabelHeight() const {
    return (m_pageHeight - m_topMargin - m_bottomMargin - (m_labelsDown - 1) * m_verticalGap) / m_labelsDown;
}

void juxMailingLabels::AddTextLabel(const juxString& line1, const juxString& line2, const juxString& line3,
                                    const juxString& line4, int copies) {
    MailingLabel label;
    label.barcode = 0;
    label.symbology = 2;
    label.line1 = line1;
    label.line2 = line2;
    label.line3 = line3;
    label.line4 = line4;
    // PrintLabels draws a copy before counting it down, the preview tests first; a minimum of 1
    // keeps both in step.
    label.copies = copies > 0 ? copies : 1;
    m_labels.push_back(label);
    Repaint();
}

void juxMailingLabels::AddBarcodeLabel(const juxString& text, int symbology, int copies) {
    MailingLabel label;
    label.barcode = 1;
    label.symbology = symbology;
    label.line1 = text;
    label.copies = copies > 0 ? copies : 1;
    m_labels.push_back(label);
    Repaint();
}

void juxMailingLabels::ClearLabels() {
    m_labels.clear();
    if (IsPaintEnabled() != 0) {
        Repaint();
    }
}

// Positions are worked out from the sheet's corner in unrounded inches and truncated only at the
// end, so rounding does not add up down the sheet. Return address labels at 600 units an inch are
// 299 high (299.7 cut) and start at 306, 605 and 905, in steps of 299 and 300.
std::vector<juxRect> juxMailingLabels::SheetCells(double originX, double originY, double unitsPerInchX,
                                                  double unitsPerInchY, int bottomLimit) const {
    std::vector<juxRect> cells;
    const double width = GetLabelWidth();
    const double height = GetLabelHeight();
    const int cellWidth = Truncate(width * unitsPerInchX);
    const int cellHeight = Truncate(height * unitsPerInchY);
    for (int row = 0; row < static_cast<int>(m_labelsDown); ++row) {
        const int y = Truncate(originY + (m_topMargin + row * (height + m_verticalGap)) * unitsPerInchY);
        // bottomLimit is the last row a cell may cover. With the address layout, originY 6 and 100
        // units an inch, rows end at 155, 255, 355 and so on, so a limit of 300 gives two rows.
        // When not even the first row fits, the result is empty.
        if (y + cellHeight - 1 > bottomLimit) {
            break;
        }
        for (int column = 0; column < static_cast<int>(m_labelsAcross); ++column) {
            const int x =
                Truncate(originX + (m_leftMargin + column * (width + m_horizontalGap)) * unitsPerInchX);
            cells.emplace_back(x, y, cellWidth, cellHeight);
        }
    }
    return cells;
}

// Expects the caller to have set the surface's font and text colour, and to have measured
// lineHeight with that font.
void juxMailingLabels::DrawLabel(juxDrawable& surface, const MailingLabel& label, const juxRect& cell,
                                 int lineHeight, bool preview) {
    if (label.barcode != 0) {
        // About a tenth of the cell stays free on each side: a cell of 262 x 100 at (0, 0) gives
        // columns 26 to 234 and rows 10 to 89, a barcode of 209 x 80.
        const int left = cell.x + Truncate(0.1 * cell.width);
        const int right = Truncate(cell.x + cell.width - 1 - 0.1 * cell.width);
        const int top = cell.y + Truncate(0.1 * cell.height);
        const int bottom = Truncate(cell.y + cell.height - 1 - 0.1 * cell.height);
        const juxRect barcode(left, top, right - left + 1, bottom - top + 1);
        if (barcode.width > 0 && barcode.height > 0) {
            juxDrawBarcode(&surface, label.line1, label.symbology, barcode);
            if (preview) {
                // Drawn after the barcode, whose stretched white would otherwise cover the frame.
                surface.DrawRectColor(barcode, juxColor(0, 0, 0));
            }
        }
        return;
    }
    juxRect area = cell;
    if (preview) {
        area = juxRect(cell.x + 1, cell.y + 1, cell.width - 2, cell.height - 2);
    }
    const bool fourLines = !label.line4.IsEmpty();
    const int block = (fourLines ? 4 : 3) * lineHeight;
    // Centred in the whole cell, preview or not, so both place the text alike: three lines of 14
    // in a cell 100 high start 29 below its top. A block that does not fit starts at the top of
    // the area.
    int y = area.height > block ? cell.y + (cell.height - block) / 2 : area.y;
    const juxString* lines[] = {&label.line1, &label.line2, &label.line3, &label.line4};
    for (int i = 0; i < (fourLines ? 4 : 3); ++i) {
        const juxRect box(area.x, y, area.width, lineHeight + 1);
        surface.DrawText(*lines[i], box, 1, 0, 0);
        // The next line starts lineHeight - 1 below this one, so neighbouring boxes overlap by two
        // rows: with a lineHeight of 14 they are 15 high and 13 apart.
        y = box.y + box.height - 1 - 1;
    }
    if (preview) {
        surface.DrawRectColor(cell, juxColor(143, 143, 143));
    }
}

int juxMailingLabels::BeginPrint() {
    if (m_jobStarted != 0) {
        return 1;
    }
    // The job is started only on an opened printer, and the flag is set only after both succeed,
    // so EndPrint leaves a failed start alone.
    if (!m_printer.Open(juxString()) || !m_printer.StartJob()) {
        return 0;
    }
    m_jobStarted = 1;
    return 1;
}

void juxMailingLabels::EndPrint() {
    if (m_jobStarted == 0) {
        return;
    }
    if (!m_printer.EndJob()) {
        m_printer.AbortJob();
    }
    // Cleared whether the job ended or was aborted, so a second EndPrint does nothing and
    // BeginPrint can start anew.
    m_jobStarted = 0;
}

void juxMailingLabels::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr || IsPaintEnabled() == 0) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (IsShowing() == 0 || rect.width == 0 || rect.height == 0) {
        return;
    }
    surface->FillDefaultBackground(rect);
    const juxRect sheet(rect.x + kPreviewInset, rect.y + kPreviewInset, rect.width - 2 * kPreviewInset,
                        rect.height - 2 * kPreviewInset);
    juxString defaultFont;
    juxApplication::GetDefaultFontName(defaultFont);
    surface->SetFont(defaultFont, juxApplication::GetDefaultFontSize(), 0, 0, 0);
    if (!m_labelFontName.IsEmpty()) {
        surface->SetFont(m_labelFontName, kLabelFontSize, 0, 0, 0);
    }
    surface->SetTextColor(juxDefaultTextColor());
    const int lineHeight = surface->GetTextHeight(juxString(u"AAA"));

    const std::vector<juxRect> cells = SheetCells(sheet.x, sheet.y, sheet.width / m_pageWidth,
                                                  kPreviewSheetHeight / m_pageHeight, sheet.GetBottom());
    size_t cell = 0;
    for (const MailingLabel& label : m_labels) {
        // Copies are counted in a local, leaving the list untouched for printing. Only one sheet
        // is shown: with 30 cells, labels of 20 and 15 copies show 20 and 10.
        for (int copy = 0; copy < label.copies && cell < cells.size(); ++copy) {
            DrawLabel(*surface, label, cells[cell++], lineHeight, true);
        }
    }
    surface->DrawRectColor(rect, juxColor(143, 143, 143));
}

void juxMailingLabels::PrintLabels() {
    if (m_jobStarted == 0) {
        return;
    }
    juxRect paper;
    if (!m_printer.GetPhysicalPageRect(paper)) {
        return;
    }
    if (!m_labelFontName.IsEmpty()) {
        m_printer.SetFont(m_labelFontName, m_labelFontSize, m_labelBold, m_labelItalic, m_labelUnderline);
    }
    m_printer.SetTextColor(juxDefaultTextColor());
    const int lineHeight = m_printer.GetTextHeight(juxString(u"AAA"));
    // Positions are from the paper's corner, where the printer surface has its origin.
    const std::vector<juxRect> cells =
        SheetCells(0, 0, paper.width / m_pageWidth, paper.height / m_pageHeight, paper.GetBottom());
    // Without the test for cells, an empty sheet would never take a label off the list and blank
    // pages would follow without end.
    while (!m_labels.empty() && !cells.empty()) {
        if (!m_printer.StartPage()) {
            return;
        }
        for (size_t cell = 0; cell < cells.size() && !m_labels.empty(); ++cell) {
            DrawLabel(m_printer, m_labels.front(), cells[cell], lineHeight, false);
            // The count is kept in the list itself, so copies run on across pages and calls: 32
            // copies on a sheet of 30 cells leave 2 for the next page.
            if (--m_labels.front().copies <= 0) {
                m_labels.erase(m_labels.begin());
            }
        }
        if (!m_printer.EndPage()) {
            return;
        }
    }
}
