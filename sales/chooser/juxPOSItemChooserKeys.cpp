// The touch item chooser's keys: paging the category grid, moving the selection and the view of the item
// table, walking the cells with Tab, typing into the active cell or the search text, and the search.
// Every key that changes something repaints; one that finds nothing to change does not. Tab, and a key
// that moves the selection to another row, enter the active cell as a press does.
#include "sales/chooser/juxPOSItemChooser.h"

#include "core/juxUtilities.h"
#include "sales/documents/juxNumberCellTyping.h"
#include "ui/window/KeyEvent.h"

#include <algorithm>

// Turns key presses into changes of the chooser's state and asks for a repaint. On the category
// page the arrow and page keys shift the visible range of the grid; on the item page they move a
// selection that is in view and otherwise scroll the table. Handlers that move the selection first
// bring it into the view range and only then call EnterActiveCell, which tests that range. Typed
// figures pass through TypedCellText, which builds the new text or refuses it, and ActiveCellText,
// which tells where the text belongs. The next paint completes whatever part of the visible range
// a handler leaves open.
void juxPOSItemChooser::MoveCategoryGrid(GridMove move) {
    const int count = static_cast<int>(m_categoryButtons.size());
    const int page = m_grid.rows * m_grid.columns;
    switch (move) {
    case GridMove::RowUp:
    case GridMove::PageUp:
        if (m_grid.firstVisible < 1) {
            return;
        }
        // Only the first index moves here; PaintCategoryPage derives the last one from it. The
        // floor of 0 matters when the first index is no multiple of the columns: with 3 columns, a
        // first index of 2 goes to 0, not to -1.
        m_grid.firstVisible =
            std::max(m_grid.firstVisible - (move == GridMove::RowUp ? m_grid.columns : page), 0);
        break;
    case GridMove::RowDown:
        if (m_grid.lastVisible >= count - 1) {
            return;
        }
        // Moves the last index and counts back a full page from it. With 10 categories in 2 rows
        // of 3, a view of 0 to 5 becomes 3 to 8, and the next press stops at 4 to 9, so the grid
        // stays full.
        m_grid.lastVisible = std::min(m_grid.lastVisible + m_grid.columns, count - 1);
        m_grid.firstVisible = std::max(m_grid.lastVisible - page + 1, 0);
        break;
    case GridMove::PageDown:
        if (m_grid.lastVisible >= count - 1) {
            return;
        }
        // Unlike a row step, a page step may leave empty cells: from 0 to 5 of 10 categories it
        // shows 6 to 9 and two blanks.
        m_grid.firstVisible = m_grid.lastVisible + 1;
        break;
    }
    Repaint();
}

// Sets both ends of the view at once, because HasSelectionInView is asked again before the next
// paint. With 10 rows, a view of 0 to 9 and a selection moved to 14, the view becomes 5 to 14. A
// selection above the view is not handled here; the upward keys lower the first index themselves.
void juxPOSItemChooser::FollowSelectionDown() {
    if (m_selectedItem > m_lastVisibleItem) {
        m_lastVisibleItem = m_selectedItem;
        m_firstVisibleItem = std::max(m_selectedItem - m_rowsPerPage + 1, 0);
    }
}

// With 25 items and 10 rows the view becomes 15 to 24; a list shorter than a page starts at 0.
void juxPOSItemChooser::ShowLastPage() {
    const int count = static_cast<int>(m_items.size());
    m_lastVisibleItem = count - 1;
    m_firstVisibleItem = std::max(count - m_rowsPerPage, 0);
}

void juxPOSItemChooser::KeyUp(KeyEvent*) {
    if (m_page == 1) {
        MoveCategoryGrid(GridMove::RowUp);
        return;
    }
    if (HasSelectionInView() && m_selectedItem > 0) {
        --m_selectedItem;
        // Must come before EnterActiveCell: a selection still above the first visible row counts
        // as out of view, and its cell would not be entered.
        m_firstVisibleItem = std::min(m_firstVisibleItem, m_selectedItem);
        EnterActiveCell();
    } else if (m_firstVisibleItem >= 1) {
        // A selection scrolled out of sight stays where it is; the key then moves the view alone.
        --m_firstVisibleItem;
    } else {
        return;
    }
    Repaint();
}

void juxPOSItemChooser::KeyDown(KeyEvent*) {
    if (m_page == 1) {
        MoveCategoryGrid(GridMove::RowDown);
        return;
    }
    const int count = static_cast<int>(m_items.size());
    if (HasSelectionInView() && m_selectedItem < count - 1) {
        // The active column is kept on the new row. If it is the discount and the new item allows
        // none, the cell stays active but is not entered and refuses figures.
        ++m_selectedItem;
        FollowSelectionDown();
        EnterActiveCell();
    } else if (m_lastVisibleItem < count - 1) {
        ++m_firstVisibleItem;
    } else {
        return;
    }
    Repaint();
}

void juxPOSItemChooser::KeyPageUp(KeyEvent*) {
    if (m_page == 1) {
        MoveCategoryGrid(GridMove::PageUp);
        return;
    }
    if (HasSelectionInView() && m_selectedItem > 0) {
        // With 10 rows, a selection of 14 in a view starting at 12 moves to 4, and the view then
        // starts at 4.
        m_selectedItem = std::max(m_selectedItem - m_rowsPerPage, 0);
        m_firstVisibleItem = std::min(m_firstVisibleItem, m_selectedItem);
        EnterActiveCell();
    } else if (m_firstVisibleItem >= 1) {
        m_firstVisibleItem = std::max(m_firstVisibleItem - m_rowsPerPage, 0);
    } else {
        return;
    }
    Repaint();
}

void juxPOSItemChooser::KeyPageDown(KeyEvent*) {
    if (m_page == 1) {
        MoveCategoryGrid(GridMove::PageDown);
        return;
    }
    const int count = static_cast<int>(m_items.size());
    if (HasSelectionInView() && m_selectedItem < count - 1) {
        m_selectedItem = std::min(m_selectedItem + m_rowsPerPage, count - 1);
        FollowSelectionDown();
        EnterActiveCell();
    } else if (m_lastVisibleItem < count - 1) {
        // Without a selection in view the last index leads: 10 to 19 of 25 items becomes 15 to 24,
        // a full page instead of one with blank rows.
        m_lastVisibleItem = std::min(m_lastVisibleItem + m_rowsPerPage, count - 1);
        m_firstVisibleItem = std::max(m_lastVisibleItem - m_rowsPerPage + 1, 0);
    } else {
        return;
    }
    Repaint();
}

void juxPOSItemChooser::KeyHome(KeyEvent*) {
    if (m_page != 2) {
        return;
    }
    if (HasSelectionInView() && m_selectedItem > 0) {
        m_selectedItem = 0;
        m_firstVisibleItem = 0;
        EnterActiveCell();
    } else if (m_firstVisibleItem >= 1) {
        m_firstVisibleItem = 0;
    } else {
        return;
    }
    Repaint();
}

void juxPOSItemChooser::KeyEnd(KeyEvent*) {
    if (m_page != 2) {
        return;
    }
    const int count = static_cast<int>(m_items.size());
    if (HasSelectionInView()) {
        if (m_selectedItem >= count - 1) {
            return;
        }
        m_selectedItem = count - 1;
        // The view stays put when the last item is already on screen.
        if (m_selectedItem > m_lastVisibleItem) {
            ShowLastPage();
        }
        EnterActiveCell();
    } else if (m_lastVisibleItem < count - 1) {
        ShowLastPage();
    } else {
        return;
    }
    Repaint();
}

// Leaves the entered flag to KeyTab, which calls EnterActiveCell afterwards; the check cell takes
// no figures, so the flag then becomes false.
void juxPOSItemChooser::SelectNextForTab(int index) {
    m_selectedItem = index;
    m_activeColumn = kCheckColumn;
    FollowSelectionDown();
}

// Walks check, quantity, price and discount, then the next item's check cell; Shift walks the same
// way back. A null event counts as a plain Tab. Every path that answers 0 leaves the state
// untouched, so the window can move the focus away.
int juxPOSItemChooser::KeyTab(KeyEvent* event) {
    if (m_page != 2 || m_barcodeSearch != 0 || m_descriptionSearch != 0 || !HasSelectionInView()) {
        return 0;
    }
    const ChooserItem& item = m_items[static_cast<size_t>(m_selectedItem)];
    const bool back = event != nullptr && event->IsShiftDown() != 0;
    if (!back) {
        if (m_activeColumn.EqualsNoCase(kCheckColumn)) {
            m_activeColumn = kQuantityColumn;
        } else if (m_activeColumn.EqualsNoCase(kQuantityColumn)) {
            m_activeColumn = kPriceColumn;
        } else if (m_activeColumn.EqualsNoCase(kPriceColumn)) {
            // The discount is a stop only for an item that allows one; otherwise price leads
            // straight to the next item. On the last item the price is entered again below, so the
            // next accepted figure replaces it.
            if (item.AllowsDiscount()) {
                m_activeColumn = kDiscountColumn;
            } else if (!IsLastItem(m_selectedItem)) {
                SelectNextForTab(m_selectedItem + 1);
            }
            // On the last item the price cell stays active, and Tab counts as used.
        } else if (m_activeColumn.EqualsNoCase(kDiscountColumn)) {
            if (IsLastItem(m_selectedItem)) {
                return 0;
            }
            SelectNextForTab(m_selectedItem + 1);
        } else {
            return 0;
        }
    } else {
        if (m_activeColumn.EqualsNoCase(kCheckColumn)) {
            if (m_selectedItem == 0) {
                return 0;
            }
            --m_selectedItem;
            // Going back lands on the previous item's last editable cell, so the switches are read
            // from the item just selected, not from the one being left.
            m_activeColumn = m_items[static_cast<size_t>(m_selectedItem)].AllowsDiscount() ? kDiscountColumn
                                                                                           : kPriceColumn;
            m_firstVisibleItem = std::min(m_firstVisibleItem, m_selectedItem);
        } else if (m_activeColumn.EqualsNoCase(kQuantityColumn)) {
            m_activeColumn = kCheckColumn;
        } else if (m_activeColumn.EqualsNoCase(kPriceColumn)) {
            m_activeColumn = kQuantityColumn;
        } else if (m_activeColumn.EqualsNoCase(kDiscountColumn)) {
            m_activeColumn = kPriceColumn;
        } else {
            return 0;
        }
    }
    EnterActiveCell();
    Repaint();
    return 1;
}

void juxPOSItemChooser::KeyTyped(KeyEvent* event) {
    if (event == nullptr) {
        return;
    }
    // Search texts are therefore collected in capitals.
    const char16_t ch = juxString::ToUpperChar(static_cast<char16_t>(event->GetKeyCode()));
    if (!IsTextInputChar(ch) || m_page != 2) {
        return;
    }
    // A search that is on takes the key before any cell does, even while an item is selected; the
    // barcode search comes first.
    if (m_barcodeSearch != 0) {
        m_barcodeSearchText += ch;
        Repaint();
        return;
    }
    if (m_descriptionSearch != 0) {
        m_descriptionSearchText += ch;
        Repaint();
        return;
    }
    if (!HasSelectionInView()) {
        return;
    }
    if (m_activeColumn.EqualsNoCase(kCheckColumn)) {
        if (ch != u' ') {
            return;
        }
        ChooserItem& item = m_items[static_cast<size_t>(m_selectedItem)];
        item.checked = item.checked != 0 ? 0 : 1;
        Repaint();
        return;
    }
    juxString typed;
    // A true answer implies that the active cell takes figures, so ActiveCellText cannot be null
    // below. A refusal changes neither the text nor the entered flag.
    if (!TypedCellText(ch, typed)) {
        return;
    }
    *ActiveCellText() = typed;
    // From now on keys append: on an entered price of 12, typing 3 and then 4 gives 34.
    m_cellEntered = false;
    Repaint();
}

bool juxPOSItemChooser::TypedCellText(char16_t ch, juxString& typed) const {
    if (!ActiveCellTakesFigures()) {
        return false;
    }
    const ChooserItem& item = m_items[static_cast<size_t>(m_selectedItem)];
    const bool price = m_activeColumn.EqualsNoCase(kPriceColumn);
    if (!juxString::IsDigit(ch) && !(price && ch == u'.')) {
        return false;
    }
    const juxString& text = m_activeColumn.EqualsNoCase(kQuantityColumn) ? item.quantity
                            : price                                      ? item.price
                                                                         : item.discount;
    // The rules below judge the whole new text, not the single key. A discount of 10 takes a 0 and
    // becomes 100, while a further 0 would make 1000 and is refused; on an entered 100 a typed 5
    // gives just 5.
    typed = m_cellEntered ? juxString() : text;
    typed += ch;
    if (price) {
        // The sale line keeps cents.
        return juxIsNumberCellText(typed, juxCellMinus::Refused, kPriceCellDecimals);
    }
    // A discount is a whole percent up to 100.
    return !m_activeColumn.EqualsNoCase(kDiscountColumn) || typed.ToLong() <= 100;
}

bool juxPOSItemChooser::ActiveCellTakesFigures() const {
    if (!HasSelectionInView()) {
        return false;
    }
    const ChooserItem& item = m_items[static_cast<size_t>(m_selectedItem)];
    return m_activeColumn.EqualsNoCase(kQuantityColumn) || m_activeColumn.EqualsNoCase(kPriceColumn) ||
           (m_activeColumn.EqualsNoCase(kDiscountColumn) && item.AllowsDiscount());
}

juxString* juxPOSItemChooser::ActiveCellText() {
    if (!ActiveCellTakesFigures()) {
        return nullptr;
    }
    ChooserItem& item = m_items[static_cast<size_t>(m_selectedItem)];
    if (m_activeColumn.EqualsNoCase(kQuantityColumn)) {
        return &item.quantity;
    }
    return m_activeColumn.EqualsNoCase(kPriceColumn) ? &item.price : &item.discount;
}

// Follows the same precedence as KeyTyped, so the erasing keys act on the text that typing would
// extend. Null on the category page or when no figure cell is active.
juxString* juxPOSItemChooser::ClearableText() {
    if (m_page != 2) {
        return nullptr;
    }
    if (m_barcodeSearch != 0) {
        return &m_barcodeSearchText;
    }
    if (m_descriptionSearch != 0) {
        return &m_descriptionSearchText;
    }
    // A cashier clears a cell with Delete whichever cell it is, the price included.
    return ActiveCellText();
}

void juxPOSItemChooser::KeyBackspace(KeyEvent*) {
    juxString* text = ClearableText();
    if (text == nullptr || text->IsEmpty()) {
        return;
    }
    // An entered cell goes whole, as a selected grid cell does; the search texts are never entered.
    const bool cell = text == ActiveCellText();
    *text = cell && IsActiveCellEntered() ? juxString() : text->Left(text->GetLength() - 1);
    // Erasing in a search text must not touch the flag: a cell may still be entered while a search
    // is on.
    if (cell) {
        m_cellEntered = false;
    }
    Repaint();
}

void juxPOSItemChooser::KeyDelete(KeyEvent*) {
    juxString* text = ClearableText();
    if (text == nullptr) {
        return;
    }
    *text = juxString();
    // The pointer tells a cell from a search text, because ClearableText hands out either.
    if (text == ActiveCellText()) {
        m_cellEntered = false;
    }
    Repaint();
}

void juxPOSItemChooser::KeyEnter(KeyEvent*) {
    if (m_page != 2 || m_items.empty()) {
        return;
    }
    const juxString* searchText = nullptr;
    if (m_barcodeSearch != 0) {
        searchText = &m_barcodeSearchText;
    } else if (m_descriptionSearch != 0) {
        searchText = &m_descriptionSearchText;
    }
    if (searchText == nullptr || searchText->IsEmpty()) {
        return;
    }
    const int count = static_cast<int>(m_items.size());
    // Starts at the top each time, so pressing Enter again with the same text finds the same item.
    for (int i = 0; i < count; ++i) {
        const ChooserItem& item = m_items[static_cast<size_t>(i)];
        const juxString& searched = m_barcodeSearch != 0 ? item.sku : item.description;
        if (!searched.Contains(*searchText, 0)) {
            continue;
        }
        m_selectedItem = i;
        // With no active column the hit shows as a plain selected row, and Tab passes the focus
        // on. The search itself stays on, so further typing extends its text.
        m_activeColumn = juxString();
        m_cellEntered = false;
        // Puts the hit at the top if a full page follows it. With 25 items and 10 rows, item 15
        // still does (15 + 9 = 24), while item 16 falls back to the last page, 15 to 24.
        if (i + m_rowsPerPage - 1 < count) {
            m_firstVisibleItem = i;
        } else {
            ShowLastPage();
        }
        Repaint();
        return;
    }
    // Reached only without a match; selection, active cell and view are still as they were.
    ShowError(u"No match found.", u"Not found");
}
