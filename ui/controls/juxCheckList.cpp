// The check list: columns and items, toggling a cell by press, the view moved by keys and the scroll
// bar, and the paint that lays out the header strip, the rows and their check cells.
#include "ui/controls/juxCheckList.h"

#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxWindow.h"

#include <algorithm>

namespace {
// Works in two phases: Paint computes the row height, the number of rows that fit and the
// rectangles of rows and cells, and the press and key handlers act on those stored results. Moving
// the view changes the first visible row and asks for a repaint, which derives the last visible
// row again. Until a paint has laid out rows, none counts as visible and a press finds nothing.
// Items and columns are tied by position: flag c of an item belongs to column c, so an item must
// hold as many flags as there are columns.
const juxColor kGridLineGrey(128, 128, 128);
// The strip above the rows is never lower than this, whatever the font.
constexpr int kMinimumHeaderHeight = 25;
// The label takes three column units; each check column one.
constexpr int kLabelUnits = 3;
} // namespace

juxCheckList::juxCheckList() {
    m_className = GetClassName();
}

juxCheckList::~juxCheckList() = default;

void juxCheckList::SetTitle(const juxString& title) {
    m_title = title;
    Repaint();
}

void juxCheckList::AddColumn(const juxString& title) {
    for (const CCheckListColumn& column : m_columns) {
        if (column.title.EqualsNoCase(title)) {
            return;
        }
    }
    CCheckListColumn column;
    column.title = title;
    m_columns.push_back(column);
    for (CCheckListItem& item : m_items) {
        // Growing the flag list keeps the ticks already made and adds a 0 for the new column.
        // ToggleCellAt and Paint index checks by column number without a size test, so they rely
        // on this.
        item.checks.resize(m_columns.size(), 0);
    }
}

int juxCheckList::AddItem(const juxString& key, const juxString& label, const juxColor&, const juxColor&) {
    CCheckListItem item;
    item.key = key;
    item.label = label;
    // Gives the item one zero flag per existing column; AddColumn extends it for later ones, so
    // items and columns may be added in either order.
    item.checks.assign(m_columns.size(), 0);
    m_items.push_back(item);
    Repaint();
    return GetItemCount() - 1;
}

int juxCheckList::GetItem(int index, juxString& key, juxString& label,
                          std::vector<juxString>& checkedTitles) const {
    checkedTitles.clear();
    if (index < 0 || index >= GetItemCount()) {
        return 0;
    }
    const CCheckListItem& item = m_items[static_cast<size_t>(index)];
    key = item.key;
    label = item.label;
    for (size_t c = 0; c < m_columns.size() && c < item.checks.size(); ++c) {
        if (item.checks[c] != 0) {
            checkedTitles.push_back(m_columns[c].title);
        }
    }
    return 1;
}

void juxCheckList::RemoveAllItems() {
    m_items.clear();
    // A last row of -1 empties the range that ToggleCellAt searches, so items added before the
    // next paint, which have no laid-out bounds yet, are not hit.
    m_firstVisibleRow = 0;
    m_lastVisibleRow = -1;
    m_visibleRowCount = 0;
    Repaint();
}

void juxCheckList::ToggleCellAt(int x, int y) {
    if (m_items.empty()) {
        return;
    }
    const int count = GetItemCount();
    // Rows outside the visible range may still hold bounds from an earlier scroll position, so
    // they are left out of the search.
    for (int i = std::max(m_firstVisibleRow, 0); i <= m_lastVisibleRow && i < count; ++i) {
        CCheckListItem& item = m_items[static_cast<size_t>(i)];
        if (!item.bounds.Contains(x, y)) {
            continue;
        }
        // The row test above has settled y. The columns share one rectangle for all rows, whose y
        // is that of the last row painted, so here x alone is compared.
        for (size_t c = 0; c < m_columns.size(); ++c) {
            const juxRect& cell = m_columns[c].bounds;
            if (cell.x <= x && x <= cell.GetRight()) {
                int32_t& flag = item.checks[c];
                flag = flag == 0 ? 1 : 0;
                if (juxWindow* window = GetWindow()) {
                    window->SetChanged(1);
                }
                Repaint();
                return;
            }
        }
        return;
    }
}

void juxCheckList::MousePressed(MouseEvent* event) {
    RequestFocus();
    if (event != nullptr) {
        ToggleCellAt(event->GetX(), event->GetY());
    }
}

void juxCheckList::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
}

void juxCheckList::KeyUp(KeyEvent*) {
    if (!m_items.empty() && m_firstVisibleRow > 0) {
        --m_firstVisibleRow;
        Repaint();
    }
}

void juxCheckList::KeyDown(KeyEvent*) {
    // The last row is the one found by the last paint; once it is the final item the view stops.
    // The first row alone moves here, and Paint works out the new last row from it.
    if (!m_items.empty() && m_lastVisibleRow < GetItemCount() - 1) {
        ++m_firstVisibleRow;
        Repaint();
    }
}

void juxCheckList::KeyPageUp(KeyEvent*) {
    if (!m_items.empty() && m_firstVisibleRow > 0) {
        // With 10 rows in view and row 4 at the top, 4 - 10 gives -6, which is raised to 0.
        m_firstVisibleRow = std::max(m_firstVisibleRow - m_visibleRowCount, 0);
        Repaint();
    }
}

void juxCheckList::KeyPageDown(KeyEvent*) {
    const int count = GetItemCount();
    if (!m_items.empty() && m_lastVisibleRow < count - 1) {
        // Moves the bottom row first and derives the top from it, so the final page stays full.
        // With 50 items, 10 in view and last row 44, the last row becomes min(54, 49) = 49 and the
        // first 40.
        m_lastVisibleRow = std::min(m_lastVisibleRow + m_visibleRowCount, count - 1);
        m_firstVisibleRow = std::max(m_lastVisibleRow - m_visibleRowCount + 1, 0);
        Repaint();
    }
}

void juxCheckList::SetFirstVisibleRow(int64_t row) {
    const int count = GetItemCount();
    if (row < 0 || row >= count) {
        return;
    }
    m_firstVisibleRow = static_cast<int>(row);
    // Of 50 items with 10 in view, a request for row 45 gives last row 54, which is cut to 49, and
    // the first row then falls back to 40.
    m_lastVisibleRow = m_firstVisibleRow + m_visibleRowCount - 1;
    if (m_lastVisibleRow > count - 1) {
        m_lastVisibleRow = count - 1;
        m_firstVisibleRow = std::max(m_lastVisibleRow - m_visibleRowCount + 1, 0);
    }
    Repaint();
}

void juxCheckList::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing() || rect.width == 0 || rect.height == 0) {
        return;
    }
    surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize(), 0, 0, 0);
    surface->FillDefaultBackground(rect);
    const juxRect inner(rect.x + 6, rect.y + 6, rect.width - 12, rect.height - 12);
    const int count = GetItemCount();
    // The key handlers and item removal can leave the first row outside the list, so it is checked
    // here before the layout uses it.
    if (m_firstVisibleRow < 0 || m_firstVisibleRow >= count) {
        m_firstVisibleRow = 0;
    }
    // Starts with an empty visible range, so that a list without items, or without room for a row,
    // leaves nothing for a press to hit.
    m_lastVisibleRow = m_firstVisibleRow - 1;
    if (m_items.empty()) {
        surface->DrawBorder(rect, 1);
        return;
    }
    // Measured after SetFont, because the height depends on the chosen font. The three extra
    // pixels are spacing between rows.
    m_rowHeight = surface->GetTextHeight(juxString(u"AAA")) + 3;
    const juxRect header(inner.x, inner.y, inner.width, std::max(m_rowHeight, kMinimumHeaderHeight));
    surface->DrawTitleBar(header, juxString(), 4);
    const int bodyTop = header.GetBottom() + 3;
    const juxRect body(inner.x, bodyTop, inner.width, inner.GetBottom() + 1 - bodyTop);
    // A list too low for its header has no room for rows, not a negative count.
    m_visibleRowCount = std::max(body.height / m_rowHeight, 0);
    // With two columns and an inner width of 503, a unit is 503 / 5 = 100: the label gets 300 and
    // the 3 pixels lost in the division go to the last column.
    const int unit = inner.width / (static_cast<int>(m_columns.size()) + kLabelUnits);
    const juxColor textColor = juxDefaultTextColor();
    const juxColor titleColor = juxSchemeTitleTextColor();
    if (m_visibleRowCount > 0) {
        m_lastVisibleRow = std::min(m_firstVisibleRow + m_visibleRowCount - 1, count - 1);
        for (int k = 0; k < m_visibleRowCount; ++k) {
            const int i = m_firstVisibleRow + k;
            if (i >= count) {
                break;
            }
            CCheckListItem& item = m_items[static_cast<size_t>(i)];
            item.bounds = juxRect(inner.x, body.y + k * m_rowHeight, inner.width, m_rowHeight);
            const juxRect label(item.bounds.x, item.bounds.y, kLabelUnits * unit, m_rowHeight);
            surface->SetTextColor(textColor);
            surface->DrawText(juxString(u" ") + TranslateLabel(item.label), label, 0, 1, 1);
            surface->SetTextColor(titleColor);
            surface->DrawText(TranslateLabel(m_title),
                              juxRect(inner.x, header.y, kLabelUnits * unit, header.height), 4, 1, 1);
            int x = label.GetRight();
            for (size_t c = 0; c < m_columns.size(); ++c) {
                const bool last = c + 1 == m_columns.size();
                const int width = last ? body.GetRight() + 1 - x : unit;
                CCheckListColumn& column = m_columns[c];
                column.bounds = juxRect(x, item.bounds.y, width, m_rowHeight);
                // Titles and vertical lines belong to the whole column, so they are drawn once,
                // with the first visible row; the line runs from the header down through the body.
                if (i == m_firstVisibleRow) {
                    surface->SetTextColor(titleColor);
                    surface->DrawText(TranslateLabel(column.title),
                                      juxRect(x, header.y, width, header.height), 4, 1, 1);
                    surface->DrawLineColor(x, header.y, x, body.GetBottom() + 1, kGridLineGrey);
                }
                surface->DrawCheckMark(column.bounds, 0, item.checks[c], 0, 4, 1);
                x += unit;
            }
        }
    }
    surface->DrawBorder(rect, 1);
}
