// The series grid: columns, rows and cells with their running totals, selection by mouse and keys, the
// "Modify" action and the label-translation menu, and the paint of the title band, header, rows and
// totals line.
#include "ui/controls/juxSeries.h"

#include "core/Event.h"
#include "core/juxPoint.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>

namespace {
const juxColor kGridLineGrey(128, 128, 128);
// The "Modify" button's width at the right end of the title band.
constexpr int kModifyButtonWidth = 90;
const char16_t* const kModifyCaption = u"Modify";
const char16_t* const kTotalsCaption = u"Totals: ";

// A vertical line over y1 to y2, both ends drawn.
void VerticalLine(juxDrawable* surface, int x, int y1, int y2) {
    surface->DrawLineColor(x, y1, x, y2 + 1, kGridLineGrey);
}

// The heights of the bands, in the font each is drawn in (which these select): the title band, the
// header and the totals line, and one row (neighbouring rows share a pixel line).
int TitleBandHeight(juxDrawable* surface) {
    surface->SetFont(juxString(u"Arial"), 10, 0, 1, 0);
    return surface->GetTextHeight(juxString(u"AAA")) + 4;
}
int HeaderHeight(juxDrawable* surface) {
    surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize(), 0, 0, 0);
    return surface->GetTextHeight(juxString(u"AAA")) + 4;
}
int RowHeight(juxDrawable* surface) {
    return surface->GetTextHeight(juxString(u"AAA")) + 2;
}
// The gap between the title band and the header.
constexpr int kHeaderGap = 4;
} // namespace

juxSeries::juxSeries() {
    m_className = GetClassName();
    SetBorder(1);
}

juxSeries::~juxSeries() = default;

void juxSeries::SetTitle(const juxString& title) {
    m_title = title;
    Repaint();
}

void juxSeries::AddColumn(const juxString& title, int weight, int alignment, const juxColor&, const juxColor&,
                          int totals) {
    SeriesColumn column;
    column.title = title;
    column.weight = weight;
    column.alignment = alignment;
    column.totals = totals;
    m_columns.push_back(column);
    Repaint();
}

int juxSeries::AddRow() {
    m_rows.emplace_back();
    return static_cast<int>(m_rows.size()) - 1;
}

void juxSeries::SetCell(int row, const juxString& columnTitle, const juxString& value) {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        return;
    }
    for (size_t c = 0; c < m_columns.size(); ++c) {
        SeriesColumn& column = m_columns[c];
        if (column.title.CompareNoCase(columnTitle) != 0) {
            continue;
        }
        std::vector<juxString>& cells = m_rows[static_cast<size_t>(row)].cells;
        if (cells.size() < m_columns.size()) {
            cells.resize(m_columns.size());
        }
        if (column.totals != 0) {
            column.total = column.total - cells[c].ToDouble() + value.ToDouble();
        }
        cells[c] = value;
        Repaint();
        return;
    }
}

void juxSeries::RemoveAllRows() {
    m_rows.clear();
    for (SeriesColumn& column : m_columns) {
        column.total = 0.0;
    }
    Repaint();
}

void juxSeries::MousePressed(MouseEvent* event) {
    RequestFocus();
    if (event == nullptr) {
        return;
    }
    const int x = event->GetX();
    const int y = event->GetY();
    if (m_editable != 0 && m_modifyButton.Contains(x, y)) {
        ActionEvent action;
        action.SetId(kEditActionId);
        action.SetSourceId(GetId());
        action.SetCommand(juxString(u"Edit"));
        FireActionEvent(&action);
        return;
    }
    if (!m_rowArea.Contains(x, y)) {
        return;
    }
    const int count = static_cast<int>(m_rows.size());
    for (int i = std::max(m_firstVisibleRow, 0); i <= m_lastVisibleRow && i < count; ++i) {
        if (m_rows[static_cast<size_t>(i)].bounds.Contains(x, y)) {
            m_selectedRow = i;
            Repaint();
            return;
        }
    }
}

void juxSeries::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
}

void juxSeries::RightMousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int x = event->GetX();
    const int y = event->GetY();
    juxString label;
    if (m_modifyButton.Contains(x, y)) {
        label = juxString(kModifyCaption);
    } else if (m_header.Contains(x, y)) {
        int cellX = m_header.x;
        for (size_t c = 0; c < m_columns.size(); ++c) {
            const int width =
                c + 1 == m_columns.size() ? m_header.GetRight() + 1 - cellX : m_columns[c].width;
            if (juxRect(cellX, m_header.y, width, m_header.height).Contains(x, y)) {
                label = m_columns[c].title;
                break;
            }
            cellX += width;
        }
    }
    if (label.IsEmpty()) {
        return;
    }
    if (EditLabelTranslation(this, juxPoint(event->GetScreenX(), event->GetScreenY()), label, 1) != 0) {
        Repaint();
    }
}

void juxSeries::KeyUp(KeyEvent*) {
    if (m_selectedRow > m_firstVisibleRow) {
        --m_selectedRow;
    } else if (m_firstVisibleRow > 0) {
        --m_firstVisibleRow;
        m_selectedRow = m_firstVisibleRow;
    } else {
        return;
    }
    Repaint();
}

void juxSeries::KeyDown(KeyEvent*) {
    if (m_selectedRow < m_lastVisibleRow) {
        ++m_selectedRow;
    } else if (m_lastVisibleRow < static_cast<int>(m_rows.size()) - 1) {
        ++m_firstVisibleRow;
        ++m_lastVisibleRow;
        m_selectedRow = m_lastVisibleRow;
    } else {
        return;
    }
    Repaint();
}

void juxSeries::SetFirstVisibleRow(int64_t row) {
    if (row >= 0 && row < GetRowCount()) {
        m_firstVisibleRow = static_cast<int>(row);
        Repaint();
    }
}

std::vector<int> juxSeries::ColumnWidths(int width) const {
    int weights = 0;
    for (const SeriesColumn& column : m_columns) {
        weights += column.weight;
    }
    std::vector<int> widths;
    for (const SeriesColumn& column : m_columns) {
        // Weights that add up to nothing share the width equally.
        widths.push_back(weights == 0 ? (width - 4) / static_cast<int>(m_columns.size())
                                      : (column.weight * width - 4) / weights);
    }
    return widths;
}

int juxSeries::GetHeightShowingEveryRow(juxDrawable* surface) const {
    // Measured on a buffer of its own, so that the fonts selected leave the surface as it was.
    juxDrawable measure;
    juxDrawable* fonts = surface != nullptr && measure.CreateBuffer(surface, 1, 1) == 1 ? &measure : surface;
    if (fonts == nullptr) {
        return GetHeight();
    }
    const int title = TitleBandHeight(fonts);
    const int header = HeaderHeight(fonts);
    const int row = RowHeight(fonts);
    bool hasTotals = false;
    for (const SeriesColumn& column : m_columns) {
        hasTotals = hasTotals || column.totals != 0;
    }
    // As Paint places them: the first row starts on the header's last line, each next one on the last
    // line of the row above, and the last one ends on the series' last line (on the totals line's top,
    // which lies a header's height above it).
    const int rows = static_cast<int>(m_rows.size());
    return title + kHeaderGap - 1 + header + rows * (row - 1) + (hasTotals ? header : 0);
}

void juxSeries::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr || IsPaintEnabled() == 0) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing() || rect.width == 0 || rect.height == 0) {
        return;
    }
    surface->FillDefaultBackground(rect);
    m_totalsArea = juxRect();
    bool hasTotals = false;
    for (const SeriesColumn& column : m_columns) {
        hasTotals = hasTotals || column.totals != 0;
    }
    PaintTitleBand(surface, rect);
    PaintHeaderAndTotals(surface, rect, hasTotals);
    PaintRows(surface, rect, hasTotals);
    surface->DrawBorder(rect, 1);
}

void juxSeries::PaintTitleBand(juxDrawable* surface, const juxRect& rect) {
    m_titleBand = juxRect(rect.x, rect.y, rect.width, TitleBandHeight(surface));
    surface->DrawTitleBar(m_titleBand, juxString(), 4);
    surface->SetTextColor(juxSchemeTitleTextColor());
    if (m_editable != 0) {
        m_modifyButton = m_titleBand.width > kModifyButtonWidth
                             ? juxRect(m_titleBand.GetRight() - kModifyButtonWidth, m_titleBand.y,
                                       kModifyButtonWidth, m_titleBand.height)
                             : m_titleBand;
        surface->DrawText(juxString(u" ") + TranslateLabel(m_title), m_titleBand, 0, 1, 1);
        surface->DrawButton(m_modifyButton, juxString(kModifyCaption), 1, 0, 0, 1, juxString(), 0, juxColor(),
                            juxColor(), 0);
    } else {
        m_modifyButton = juxRect();
        surface->DrawText(TranslateLabel(m_title), m_titleBand, 4, 1, 1);
    }
}

void juxSeries::PaintHeaderAndTotals(juxDrawable* surface, const juxRect& rect, bool hasTotals) {
    const int h = HeaderHeight(surface);
    m_header = juxRect(rect.x, m_titleBand.GetBottom() + kHeaderGap, rect.width - 1, h);
    m_rowArea =
        juxRect(rect.x, m_header.GetBottom(), rect.width, rect.GetBottom() + 1 - m_header.GetBottom());
    if (hasTotals) {
        m_totalsArea = juxRect(m_rowArea.x, m_rowArea.GetBottom() - h, m_rowArea.width, h);
        m_rowArea.height = m_totalsArea.y - m_rowArea.y + 1;
    }
    surface->DrawButtonFace(m_header);
    const std::vector<int> widths = ColumnWidths(rect.width);
    int x = rect.x;
    for (size_t c = 0; c < m_columns.size(); ++c) {
        SeriesColumn& column = m_columns[c];
        const bool last = c + 1 == m_columns.size();
        column.x = x;
        column.width = last ? rect.GetRight() + 1 - x : widths[c];
        const juxRect cell(x, m_header.y, column.width, m_header.height);
        surface->SetTextColor(juxSchemeTextColor());
        surface->DrawText(TranslateLabel(column.title), cell, 4, 1, 1);
        if (column.totals != 0) {
            surface->SetTextColor(juxDefaultTextColor());
            surface->DrawText(juxString::FromDouble(column.total, 2),
                              juxRect(x, m_totalsArea.y, column.width, m_totalsArea.height), 2, 1, 1);
        }
        x += column.width;
        if (!last) {
            VerticalLine(surface, cell.GetRight(), m_header.y, cell.GetBottom());
        }
    }
    surface->DrawLineColor(rect.x, m_header.GetBottom(), rect.GetRight() + 1, m_header.GetBottom(),
                           kGridLineGrey);
    if (hasTotals && !m_columns.empty()) {
        const SeriesColumn& first = m_columns.front();
        surface->SetTextColor(juxDefaultTextColor());
        surface->DrawText(TranslateLabel(juxString(kTotalsCaption)),
                          juxRect(first.x, m_totalsArea.y, first.width, m_totalsArea.height), 2, 1, 1);
        surface->DrawLineColor(m_totalsArea.x, m_totalsArea.y, m_totalsArea.GetRight() + 1, m_totalsArea.y,
                               juxDefaultTextColor());
    }
}

void juxSeries::PaintRows(juxDrawable* surface, const juxRect& rect, bool hasTotals) {
    const int r = RowHeight(surface);
    const int count = static_cast<int>(m_rows.size());
    // A view left beyond the rows by a refill would show none of the new ones.
    if (m_firstVisibleRow < 0 || m_firstVisibleRow >= count) {
        m_firstVisibleRow = 0;
    }
    const int linesBottom = hasTotals ? m_totalsArea.GetBottom() : m_rowArea.GetBottom();
    int y = m_rowArea.y;
    m_lastVisibleRow = m_firstVisibleRow - 1;
    for (int i = m_firstVisibleRow; i < count; ++i) {
        if (y + r - 1 > m_rowArea.GetBottom()) {
            break;
        }
        SeriesRow& row = m_rows[static_cast<size_t>(i)];
        row.bounds = juxRect(m_rowArea.x, y, m_rowArea.width, r);
        m_lastVisibleRow = i;
        if (i == m_selectedRow) {
            surface->FillSelection(row.bounds);
            surface->SetTextColor(juxSchemeSelectionTextColor());
        } else {
            surface->SetTextColor(juxDefaultTextColor());
        }
        for (size_t c = 0; c < m_columns.size(); ++c) {
            const SeriesColumn& column = m_columns[c];
            const bool last = c + 1 == m_columns.size();
            const juxRect cell(column.x, y, last ? rect.GetRight() + 1 - column.x : column.width, r);
            if (cell.GetRight() > rect.GetRight()) {
                break;
            }
            if (c < row.cells.size()) {
                const juxString text = TranslateLabel(row.cells[c]);
                if (column.alignment == 2) {
                    surface->DrawText(text + u" ", cell, 2, 1, 1);
                } else if (column.alignment == 0) {
                    surface->DrawText(juxString(u" ") + text, cell, 0, 1, 1);
                } else {
                    surface->DrawText(text, cell, column.alignment, 1, 1);
                }
            }
            if (!last) {
                VerticalLine(surface, cell.GetRight(), m_rowArea.y, linesBottom);
            }
        }
        // Neighbouring rows share one pixel line.
        y += r - 1;
    }
}
