// The group item control's view: the caption band, header, rows and value cells, the navigation band,
// and choosing a cell with the mouse.
#include "ui/grids/grouped/juxGroupItemControl.h"

#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>

namespace {
// Draws the grid and turns mouse presses into a current cell. Paint works out the layout anew from
// the rectangle it is given, stores the column, row and page-button rectangles and the visible
// range in the control, and hands the figures to DrawValueCell. MousePressed tests the pointer
// against those stored places, so it depends on what the last full paint left behind, and before
// the first one no row can be hit. Both share the current row and column and the flag that makes a
// cell look selected until a key replaces its text.
constexpr const char16_t* kFontName = u"Arial";
constexpr int kNavigationHeight = 35;
constexpr int kNavigationButtonWidth = 130;
constexpr int kMinimumRowHeight = 23;
} // namespace

void juxGroupItemControl::DrawValueCell(juxDrawable* surface, const juxRect& cell, const juxString& text,
                                        bool current, bool editable) {
    // A disabled control draws its cells as read-only, so neither the selection nor the typing
    // line shows, even on the current cell.
    editable = editable && IsEnabled() != 0;
    const int editableFlag = editable ? 1 : 0;
    surface->FillInputBackground(cell, editableFlag);
    const juxColor inputText = juxInputTextColor(editableFlag);
    surface->SetTextColor(inputText);
    if (editable && current) {
        const int blank = surface->GetTextWidth(juxString(u" "));
        // An entered cell shows its text as the grids show a selected cell's: the next key replaces it.
        if (!text.IsEmpty() && m_replaceOnType && IsFocused() != 0) {
            // Where the right-aligned text with its trailing blank starts, as far as the text goes.
            const int start = cell.GetRight() - surface->GetTextWidth(text + u" ");
            // The trailing blank stays outside the selection. With the cell's right edge at 200, a
            // text 14 wide and 17 with its blank, the fill starts at 183 and ends at 197, just
            // where the typing line is drawn below.
            surface->FillRectColor(juxRect(start, cell.y + 1, surface->GetTextWidth(text), cell.height - 2),
                                   m_highlightColor);
            surface->SetTextColor(m_highlightTextColor);
        }
        // An empty current cell gets the typing line alone, which still shows where the first
        // character will go.
        if (!text.IsEmpty()) {
            surface->DrawText(text + u" ", cell, 2, 1, 1);
        }
        surface->SetTextColor(inputText);
        const int x = cell.GetRight() - blank;
        surface->DrawLine(x, cell.y + 2, x, cell.GetBottom() - 2);
    } else {
        surface->DrawText(text, cell, 2, 1, 1);
    }
    if (editable) {
        surface->DrawBevelFrame(cell, 1, juxString(), 4);
    } else {
        surface->DrawBorder(cell, 1);
    }
}

void juxGroupItemControl::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    // A control that is not showing stops after its background, so the stored rectangles and the
    // visible range keep the values of the last full paint.
    if (!IsShowing()) {
        return;
    }
    // Set before the rows are drawn, because DrawValueCell takes both colours from these members.
    // Reading them at each paint picks up a changed colour scheme.
    m_highlightColor = juxSchemeSelectionColor();
    m_highlightTextColor = juxSchemeSelectionTextColor();
    surface->FillDefaultBackground(rect);
    const juxColor textColor = juxDefaultTextColor();

    surface->SetFont(juxString(kFontName), 18, 1, 1, 0);
    const int captionHeight = surface->GetTextHeight(m_caption) + 5;
    const juxRect captionRect(rect.x, rect.y, rect.width, captionHeight);
    surface->SetTextColor(textColor);
    surface->DrawText(juxString(u"  ") + TranslateLabel(m_caption), captionRect, 0, 1, 1);
    surface->DrawLineColor(captionRect.x, captionRect.GetBottom(), captionRect.GetRight(),
                           captionRect.GetBottom(), juxColor(128, 128, 128));

    // The band keeps its height at the bottom edge, so a change in the control's height goes to
    // the body and with it to the number of rows on a page.
    const juxRect navigation(rect.x, rect.GetBottom() - kNavigationHeight, rect.width, kNavigationHeight);
    surface->FillRectColor(navigation, juxColor(240, 240, 240));
    const juxRect body(rect.x, captionRect.GetBottom(), rect.width, navigation.y - captionRect.GetBottom());

    surface->SetFont(juxString(kFontName), 10, 0, 0, 0);
    m_headerRect = juxRect(body.x + 2, body.y + 5, body.width - 4, 25);
    m_separatorRect = juxRect(m_headerRect.x, m_headerRect.GetBottom() + 3, m_headerRect.width, 5);
    const int rowsTop = m_separatorRect.GetBottom() + 3;
    m_rowsRect = juxRect(m_headerRect.x, rowsTop, m_headerRect.width, body.GetBottom() + 1 - rowsTop);

    const juxRect& area = m_rowsRect;
    const int width = area.width;
    // The shares are whole-number parts of 98. At a width of 980 the description gets 470 and each
    // number column 170, so the amount column starts 812 from the left and takes the rest, less a
    // margin of 9.
    const int itemWidth = width * 47 / 98;
    const int numberWidth = width * 17 / 98;
    const int headerY = m_headerRect.y;
    const int headerHeight = m_headerRect.height;
    m_itemColumnRect = juxRect(area.x + 2, headerY, itemWidth - 4, headerHeight);
    m_quantityColumnRect = juxRect(area.x + itemWidth + 2, headerY, numberWidth - 4, headerHeight);
    m_unitPriceColumnRect =
        juxRect(area.x + itemWidth + numberWidth + 2, headerY, numberWidth - 4, headerHeight);
    const int amountX = area.x + itemWidth + 2 * numberWidth + 2;
    m_amountColumnRect = juxRect(amountX, headerY, area.GetRight() - 9 - amountX, headerHeight);

    surface->SetTextColor(textColor);
    surface->DrawText(juxString(kHeaderLabels[0]), m_quantityColumnRect, 4, 1, 1);
    surface->DrawText(juxString(kHeaderLabels[1]), m_unitPriceColumnRect, 4, 1, 1);
    surface->DrawText(juxString(kHeaderLabels[2]), m_amountColumnRect, 4, 1, 1);

    surface->FillDefaultBackground(area);
    // Measured in the size 10 font set above, so that call has to come first. A text height of 16
    // gives 20, the minimum of 23 wins, and an area 230 high then holds 10 rows.
    const int rowHeight = std::max(surface->GetTextHeight(juxString(u"M")) + 4, kMinimumRowHeight);
    m_pageRows = area.height / rowHeight;
    const int count = static_cast<int>(m_rows.size());
    // Removed rows can leave the first visible row past the end, such as 10 with 8 rows left; the
    // page then starts again at 0.
    if (m_firstVisibleRow < 0 || m_firstVisibleRow >= count) {
        m_firstVisibleRow = 0;
    }
    // With 12 rows and 10 to a page, a page from 0 ends at 9 and one from 10 ends at 11. Without
    // rows this gives -1 and the loop does not run.
    m_lastVisibleRow = std::min(m_firstVisibleRow + m_pageRows - 1, count - 1);

    for (int i = m_firstVisibleRow; i <= m_lastVisibleRow; ++i) {
        ItemRow& row = m_rows[static_cast<size_t>(i)];
        const int y = area.y + 1 + (i - m_firstVisibleRow) * rowHeight;
        // Just the rows of this page get new bounds. The others keep those of an earlier paint,
        // which is why MousePressed must search the visible range alone.
        row.bounds = juxRect(area.x, y, area.width, rowHeight - 2);
        const auto cellOf = [&](const juxRect& column) {
            return juxRect(column.x, y, column.width, rowHeight - 2);
        };

        surface->SetFont(juxString(kFontName), 10, 1, 0, 0);
        const juxRect descriptionCell = cellOf(m_itemColumnRect);
        const juxString description =
            (row.isGroup != 0 ? juxString(u" ") : juxString(u"         ")) + row.description;
        // The description marks the current row whichever column is current and whether or not the
        // control has the focus.
        if (i == m_currentRow) {
            surface->FillRectColor(descriptionCell, m_highlightColor);
            surface->SetTextColor(m_highlightTextColor);
        } else {
            surface->SetTextColor(textColor);
        }
        surface->DrawText(description, descriptionCell, 0, 1, 1);

        surface->SetFont(juxString(kFontName), 10, 0, 0, 0);
        const bool currentRow = i == m_currentRow;
        const auto isCurrent = [&](const char16_t* column) {
            return currentRow && m_currentColumn.EqualsNoCase(column);
        };
        if (row.isGroup != 0) {
            // A group shows no quantity or price cell. Its amount takes input only while it has no
            // items.
            DrawValueCell(surface, cellOf(m_amountColumnRect), row.amount, isCurrent(u"Amount"),
                          row.hasItems == 0 && m_amountEditable);
        } else {
            DrawValueCell(surface, cellOf(m_quantityColumnRect), row.quantity, isCurrent(u"Quantity"),
                          m_quantityEditable);
            DrawValueCell(surface, cellOf(m_unitPriceColumnRect), row.unitPrice, isCurrent(u"UnitPrice"),
                          true);
            // Passed as not editable in every case, since an item's amount is the product of the
            // two cells before it.
            DrawValueCell(surface, cellOf(m_amountColumnRect), row.amount, isCurrent(u"Amount"), false);
        }
    }

    const int buttonWidth = std::min(navigation.width / 2, kNavigationButtonWidth);
    surface->SetTextColor(juxColor(0, 0, 201));
    if (m_firstVisibleRow > 0) {
        m_prevPageRect = juxRect(navigation.x, navigation.y, buttonWidth, navigation.height);
        surface->DrawText(juxString(u"<< Prev Page"), m_prevPageRect, 4, 1, 1);
    } else {
        // Resetting the rectangle drops the button's former place, so a press is no longer tested
        // against a button that is not drawn.
        m_prevPageRect = juxRect();
    }
    if (m_lastVisibleRow > 0) {
        m_nextPageRect =
            juxRect(navigation.GetRight() + 1 - buttonWidth, navigation.y, buttonWidth, navigation.height);
        surface->DrawText(juxString(u"Next Page >>"), m_nextPageRect, 4, 1, 1);
    } else {
        m_nextPageRect = juxRect();
    }
    surface->DrawBevelFrame(m_separatorRect, 0, juxString(), 4);
    surface->DrawBorder(rect, 1);
}

void juxGroupItemControl::MousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    // Comes before the test for rows, so a press on an empty grid takes the focus too.
    RequestFocus();
    if (m_rows.empty()) {
        return;
    }
    // A press that moves the current cell enters it; so does every press on a cell that takes input,
    // the one being typed into included (below).
    const CellEntry entry(*this);
    const int x = event->GetX();
    const int y = event->GetY();
    if (m_prevPageRect.Contains(x, y)) {
        // There is no key event to pass on, so the page key handlers must work without one. The
        // guard above still covers the move, as it runs on each return from here on.
        KeyPageUp(nullptr);
        return;
    }
    if (m_nextPageRect.Contains(x, y)) {
        KeyPageDown(nullptr);
        return;
    }
    if (m_separatorRect.Contains(x, y)) {
        return;
    }
    // The range dates from the last paint and rows may have gone since, so the index is checked
    // against the current size as well.
    for (int i = std::max(m_firstVisibleRow, 0); i <= m_lastVisibleRow && i < static_cast<int>(m_rows.size());
         ++i) {
        if (!m_rows[static_cast<size_t>(i)].bounds.Contains(x, y)) {
            continue;
        }
        m_currentRow = i;
        // Only x is compared, because the column rectangles lie at the header's height; the row's
        // bounds have already settled y.
        const auto within = [x](const juxRect& column) { return x >= column.x && x <= column.GetRight(); };
        bool onValueCell = true;
        if (within(m_itemColumnRect)) {
            m_currentColumn = juxString(u"Item");
            onValueCell = false;
        } else if (within(m_quantityColumnRect)) {
            m_currentColumn = juxString(u"Quantity");
        } else if (within(m_unitPriceColumnRect)) {
            m_currentColumn = juxString(u"UnitPrice");
        } else if (within(m_amountColumnRect)) {
            m_currentColumn = juxString(u"Amount");
        } else {
            // A press in the gap between two columns moves the row but keeps the column chosen
            // before.
            onValueCell = false;
        }
        // The new row may not offer the chosen column, so this has to run before CurrentInputText
        // looks at the current cell.
        CheckCurrentColumn();
        if (onValueCell && CurrentInputText() != nullptr) {
            m_replaceOnType = true;
        }
        Repaint();
        return;
    }
}

// Handled as one more press: on a page button it pages again, on an input cell it enters the cell
// again.
void juxGroupItemControl::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
}
