// juxTable: Paint as the grid's layout step (the title band, the button columns, the row-number column,
// the header, the body, the totals row, the bottom bar, the row window and the column widths), then the
// header, the row lines, the totals, the grid lines and the menu button. The cells, the current-cell
// field and the choice list are drawn by juxTablePaintCells.cpp.
#include "ui/grids/table/juxTable.h"

#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>

namespace {

const juxColor kGridGrey(128, 128, 128);
const juxColor kResizeBlue(0, 0, 255);

// Inner margin: 6 in from the left and top, 8 less in width and height.
constexpr int kMarginOffset = 6;
constexpr int kMarginShrink = 8;
constexpr int kDeleteColumnWidth = 20;
constexpr int kRowNumberMinWidth = 30;
constexpr int kRowNumberMaxWidth = 80;
constexpr int kMenuButtonOffset = 10;
constexpr int kMenuButtonSide = 16;
// Up to this size in either direction the grid has no menu button.
constexpr int kMenuButtonMinGridSize = 50;
constexpr int kFindIconSide = 16;
constexpr int kSortArrowMinCellWidth = 20;

} // namespace

int juxTable::CountLeadingVisibleColumns() const {
    int count = 0;
    while (count < static_cast<int>(m_columns.size()) && m_columns[static_cast<size_t>(count)].visible != 0) {
        ++count;
    }
    return count;
}

void juxTable::PaintTitle(juxDrawable* surface, const juxRect& rect, juxRect& area) {
    surface->FillDefaultBackground(rect);
    if (m_title.IsEmpty()) {
        m_titleRect = juxRect();
        area = rect;
        return;
    }
    surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize(), 1, 0, 0);
    const juxRect band(rect.x, rect.y, rect.width, surface->GetTextHeight(juxString()) + 2);
    surface->FillDefaultBackground(band);
    surface->SetTextColor(juxDefaultTextColor());
    surface->DrawText(TranslateLabel(m_title), band, 4, 1, 1);
    m_titleRect = band;
    const int below = band.GetBottom() + 1;
    area = juxRect(rect.x, below, rect.width, rect.GetBottom() + 1 - below);
}

void juxTable::Paint(juxDrawable* surface, juxRect rect) {
    m_rowRects.clear();
    m_choiceCanScrollUp = 0;
    m_choiceCanScrollDown = 0;
    if (surface == nullptr || IsPaintEnabled() == 0) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (IsShowing() == 0 || rect.width == 0 || rect.height == 0) {
        return;
    }
    m_painting = true;
    surface->FillDefaultBackground(rect);
    surface->SetTextColor(juxDefaultTextColor());
    const juxRect inner(rect.x + kMarginOffset, rect.y + kMarginOffset, rect.width - kMarginShrink,
                        rect.height - kMarginShrink);

    const int leading = CountLeadingVisibleColumns();
    m_totalsShown = 0;
    bool twoLineCaptions = false;
    for (int i = 0; i < leading; ++i) {
        const ListBaseColumn& column = m_columns[static_cast<size_t>(i)];
        m_totalsShown = m_totalsShown != 0 || column.showTotal != 0 ? 1 : 0;
        twoLineCaptions = twoLineCaptions || column.caption.Contains(u"\n", 1);
    }

    PaintTitle(surface, inner, m_gridArea);

    // Button columns at the right, then the row-number column at the left.
    m_deleteColumnRect = juxRect();
    m_editColumnRect = juxRect();
    if (m_deleteButtonsShown != 0) {
        m_deleteColumnRect = juxRect(m_gridArea.GetRight() - (kDeleteColumnWidth - 1), m_gridArea.y,
                                     kDeleteColumnWidth, m_gridArea.height);
        m_gridArea.width -= kDeleteColumnWidth;
    }
    if (m_editButtonsShown != 0) {
        // Measured in the title's bold font when there is a title.
        const int editWidth = surface->GetTextWidth(u"_Edit_");
        m_editColumnRect =
            juxRect(m_gridArea.GetRight() + 1 - editWidth, m_gridArea.y, editWidth, m_gridArea.height);
        m_gridArea.width -= editWidth;
    }
    surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize(), 0, 0, 0);
    const int lineHeight = surface->GetTextHeight(juxString());
    const int rowHeight = lineHeight + 2;
    const int64_t rowCount = GetRowCount();
    const int numberWidth = std::clamp(surface->GetTextWidth(juxString::FromInt64(rowCount + 1) + u"M"),
                                       kRowNumberMinWidth, kRowNumberMaxWidth);
    m_rowNumberRect = juxRect(m_gridArea.x, m_gridArea.y, numberWidth, m_gridArea.height);
    m_gridArea.width -= numberWidth;
    // The data area starts on the row-number column's last pixel column.
    m_gridArea.x = m_rowNumberRect.GetRight();
    const int headerHeight = (lineHeight + lineHeight / 5) * (twoLineCaptions ? 2 : 1);
    m_headerRect = juxRect(m_gridArea.x, m_gridArea.y, m_gridArea.width, headerHeight);

    m_addRowBarRect = juxRect();
    m_addRowButtonRect = juxRect();
    if (m_addRowBarShown != 0) {
        m_addRowBarRect = juxRect(inner.x, inner.GetBottom() - rowHeight, inner.width, rowHeight);
        m_gridArea.height = m_addRowBarRect.y - m_gridArea.y;
        surface->DrawButtonFace(m_addRowBarRect);
        const int buttonWidth = surface->GetTextWidth(u"  Page Down  ");
        m_addRowButtonRect = juxRect(m_addRowBarRect.GetRight() - buttonWidth, m_addRowBarRect.y, buttonWidth,
                                     m_addRowBarRect.height);
    }

    if (m_totalsShown != 0) {
        m_totalsRect =
            juxRect(m_gridArea.x, m_gridArea.GetBottom() - rowHeight - 2, m_gridArea.width, rowHeight + 2);
        m_bodyRect = juxRect(m_gridArea.x, m_headerRect.GetBottom() + 2, m_gridArea.width,
                             m_totalsRect.y - m_headerRect.GetBottom() - 1);
    } else {
        m_totalsRect = juxRect();
        m_bodyRect = juxRect(m_gridArea.x, m_headerRect.GetBottom() + 2, m_gridArea.width,
                             m_gridArea.GetBottom() - m_headerRect.GetBottom() - 1);
    }
    // A grid too small for its header has no lines rather than a negative count.
    m_visibleRowCount = std::max(0, m_bodyRect.height / rowHeight);

    // The row window follows the current row.
    if (m_currentRow < 0 || m_currentRow >= rowCount) {
        SetCurrentCell(0, m_currentColumn);
    }
    if (m_currentRow < m_firstVisibleRow || m_currentRow > m_lastVisibleRow) {
        m_firstVisibleRow = std::max<int64_t>(0, m_currentRow - m_visibleRowCount + 1);
    }
    m_lastVisibleRow = std::min<int64_t>(m_firstVisibleRow + m_visibleRowCount - 1, rowCount - 1);

    m_currentFieldRect = juxRect();
    m_choiceButtonRect = juxRect();
    if (leading > 0) {
        LayOutColumns(leading);
        PaintHeader(surface, leading, headerHeight);
        PaintLines(surface, rowCount, rowHeight);
        if (m_totalsShown != 0) {
            PaintTotals(surface);
        }
        PaintGridLines(surface);
        const int column = m_currentColumn;
        const int64_t line = m_currentRow - m_firstVisibleRow;
        const bool fieldShown = m_cellEditing == 1 && m_currentRow < rowCount && line >= 0 &&
                                line < static_cast<int64_t>(m_rowRects.size()) &&
                                column >= m_firstVisibleColumn && column <= m_lastVisibleColumn;
        if (fieldShown) {
            PaintCurrentField(surface, inner, rowHeight);
            if (column < leading && m_columns[static_cast<size_t>(column)].kind == KindChoice &&
                m_choiceListOpen == 1) {
                PaintChoiceList(surface, rowHeight);
            }
        }
    }

    if (m_resizing != 0) {
        for (int x : {m_resizeX, m_resizeX + 1}) {
            surface->DrawLineColor(x, GetY(), x, GetY() + GetHeight(), kResizeBlue);
        }
    }
    if (rect.width > kMenuButtonMinGridSize && rect.height > kMenuButtonMinGridSize) {
        m_menuButtonRect =
            juxRect(rect.x + kMenuButtonOffset, rect.y + kMenuButtonOffset, kMenuButtonSide, kMenuButtonSide);
        surface->DrawRightArrowButton(m_menuButtonRect, 1);
    } else {
        m_menuButtonRect = juxRect();
    }
    if (leading > 0) {
        surface->DrawLineColor(m_headerRect.x, m_headerRect.GetBottom(), m_headerRect.GetRight() + 1,
                               m_headerRect.GetBottom(), kGridGrey);
    }
    m_painting = false;
}

void juxTable::LayOutColumns(int leadingColumns) {
    int64_t requested = 0;
    for (int i = 0; i < leadingColumns; ++i) {
        requested += m_columns[static_cast<size_t>(i)].requestedWidth;
    }
    for (int i = 0; i < leadingColumns; ++i) {
        ListBaseColumn& column = m_columns[static_cast<size_t>(i)];
        column.width = requested == 0 ? m_headerRect.width / leadingColumns
                                      : static_cast<int32_t>(static_cast<int64_t>(m_headerRect.width) *
                                                             column.requestedWidth / requested);
    }
}

void juxTable::PaintHeader(juxDrawable* surface, int leadingColumns, int headerHeight) {
    surface->DrawButtonFace(m_headerRect);
    const juxString findIcon = juxGetImagePath(u"find.gif");
    int x = m_gridArea.x;
    m_lastVisibleColumn = m_firstVisibleColumn - 1;
    for (int i = m_firstVisibleColumn; i < leadingColumns && x < m_gridArea.GetRight(); ++i) {
        ListBaseColumn& column = m_columns[static_cast<size_t>(i)];
        surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize(), 0, 0, 0);
        m_lastVisibleColumn = i;
        juxRect& cell = column.headerCellRect;
        cell = juxRect(x, m_gridArea.y, column.width, headerHeight);
        // The pixels lost to the integer division of the widths go to the last column.
        if (i == leadingColumns - 1 && cell.GetRight() < m_gridArea.GetRight()) {
            cell.width = m_gridArea.GetRight() - x + 1;
        }
        if (column.kind != KindButton) {
            juxString caption = TranslateLabel(column.caption);
            // A two-line caption whose translation has no line break breaks at its first blank.
            if (column.caption.Find(u"\n", 1, 1) > 0 && !caption.Contains(u"\n", 1)) {
                const int blank = caption.Find(u" ", 0, 1);
                if (blank >= 0) {
                    caption.SetAt(blank, u'\n');
                }
            }
            surface->SetTextColor(juxSchemeTextColor());
            surface->DrawTextMultiLine(caption, cell, 4);
            surface->SetTextColor(juxDefaultTextColor());
            if (m_sortingEnabled != 0) {
                juxRect& icon = column.findIconRect;
                icon = juxRect(std::max(cell.x, cell.GetRight() - 18), m_headerRect.y + 2, kFindIconSide,
                               m_headerRect.height - 4);
                if (icon.height > kFindIconSide) {
                    icon.height = kFindIconSide;
                    icon.y = cell.GetBottom() - 18;
                }
                juxRect drawn;
                surface->DrawImage(findIcon, icon, 0, drawn, 4);
                column.sortArrowRect = juxRect(cell.x + 2, cell.y + 2,
                                               std::min(16, cell.GetRight() - (cell.x + 2)), cell.height - 4);
            }
        }
        // The arrow shows the order the next header sort would reverse: up after a descending sort.
        if (m_sortingEnabled != 0 && column.kind != KindButton && column.key.EqualsNoCase(m_sortColumnKey) &&
            cell.width >= kSortArrowMinCellWidth) {
            if (m_sortDirection == u'D') {
                surface->DrawUpArrow(column.sortArrowRect, juxSchemeTextColor());
            } else {
                surface->DrawDownArrow(column.sortArrowRect, juxSchemeTextColor());
            }
        }
        x = cell.GetRight() + 1;
    }
}

void juxTable::PaintLines(juxDrawable* surface, int64_t rowCount, int rowHeight) {
    surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize(), 0, 0, 0);
    for (int k = 0; k < m_visibleRowCount; ++k) {
        const int64_t row = m_firstVisibleRow + k;
        const int y = m_bodyRect.y + k * rowHeight;
        const juxRect rowRect(m_bodyRect.x, y, m_bodyRect.width, rowHeight);
        m_rowRects.push_back(rowRect);
        const juxRect numberRect(m_rowNumberRect.x, y, m_rowNumberRect.width - 2, rowHeight);
        surface->DrawButtonFace(numberRect);
        surface->DrawRectColor(numberRect, kGridGrey);
        surface->FillDefaultBackground(rowRect);
        const bool hasRow = row < rowCount;
        if (hasRow) {
            surface->SetTextColor(juxSchemeTextColor());
            surface->DrawText(juxString::FromInt64(row + 1), numberRect, 4, 1, 1);
            surface->SetTextColor(juxDefaultTextColor());
            surface->DrawRectColor(numberRect, kGridGrey);
            for (int column = m_firstVisibleColumn; column <= m_lastVisibleColumn; ++column) {
                PaintCell(surface, row, column, rowRect, rowHeight);
            }
        }
        const juxColor unused;
        if (m_deleteButtonsShown != 0) {
            surface->DrawButton(juxRect(m_deleteColumnRect.x + 2, y + 2, 16, rowHeight - 4),
                                hasRow ? juxString(u"X") : juxString(), 1, 0, 0, 1, juxString(), 0, unused,
                                unused, 0);
        }
        if (m_editButtonsShown != 0) {
            surface->DrawButton(
                juxRect(m_editColumnRect.x + 2, y + 2, m_editColumnRect.width - 4, rowHeight - 4),
                hasRow ? juxString(u"Edit") : juxString(), 1, 0, 0, 1, juxString(), 0, unused, unused, 0);
        }
        surface->DrawLineColor(m_bodyRect.x, rowRect.GetBottom(), m_bodyRect.GetRight(), rowRect.GetBottom(),
                               kGridGrey);
    }
}

void juxTable::PaintTotals(juxDrawable* surface) {
    surface->SetTextColor(juxDefaultTextColor());
    for (int i = m_firstVisibleColumn; i <= m_lastVisibleColumn; ++i) {
        const ListBaseColumn& column = m_columns[static_cast<size_t>(i)];
        if (column.showTotal == 0) {
            continue;
        }
        const juxRect box(column.headerCellRect.x, m_totalsRect.y, column.headerCellRect.width,
                          m_totalsRect.height);
        surface->DrawText(juxString::FromDouble(column.total, 2) + u" ", box, 2, 1, 1);
    }
}

void juxTable::PaintGridLines(juxDrawable* surface) {
    if (m_lastVisibleColumn < m_firstVisibleColumn) {
        return;
    }
    const int top = m_gridArea.y;
    const int bottom = m_rowRects.empty() ? m_gridArea.GetBottom() : m_rowRects.back().GetBottom();
    const int left = m_columns[static_cast<size_t>(m_firstVisibleColumn)].headerCellRect.x;
    // Lines leave out their end point: one past the bottom reaches it.
    surface->DrawLineColor(left, top, left, bottom + 1, kGridGrey);
    for (int i = m_firstVisibleColumn; i <= m_lastVisibleColumn; ++i) {
        const int right = m_columns[static_cast<size_t>(i)].headerCellRect.GetRight();
        surface->DrawLineColor(right, top, right, bottom + 1, kGridGrey);
    }
    surface->DrawLineColor(m_headerRect.x, m_headerRect.y, m_headerRect.GetRight() + 1, m_headerRect.y,
                           kGridGrey);
}
