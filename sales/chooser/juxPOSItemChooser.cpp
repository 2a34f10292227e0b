// The touch item chooser's pages and pointer: a press on a category opens its items, a press on a row
// selects it and activates (and enters) the cell under the pointer, the search boxes switch the search
// mode, and "Add To Invoice" checks the quantities and hands the checked items to the listener.
#include "sales/chooser/juxPOSItemChooser.h"

#include "sales/chooser/juxPOSItemChooserListener.h"
#include "ui/window/MouseEvent.h"

#include <algorithm>

juxPOSItemChooser::juxPOSItemChooser() {
    m_className = GetClassName();
}

juxPOSItemChooser::~juxPOSItemChooser() = default;

bool juxPOSItemChooser::HasSelectionInView() const {
    return m_selectedItem >= 0 && m_selectedItem < static_cast<int>(m_items.size()) &&
           m_selectedItem >= m_firstVisibleItem && m_selectedItem <= m_lastVisibleItem;
}

void juxPOSItemChooser::MousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    RequestFocus();
    if (m_page == 1) {
        PressOnCategoryPage(event->GetX(), event->GetY());
    } else {
        PressOnItemPage(event->GetX(), event->GetY());
    }
}

// A double press is two presses: a check cell pressed twice keeps its mark.
void juxPOSItemChooser::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
}

void juxPOSItemChooser::PressOnCategoryPage(int x, int y) {
    if (m_categoryCancelButton.Contains(x, y)) {
        if (m_listener != nullptr) {
            m_listener->ChooserDone();
        }
        return;
    }
    const int count = static_cast<int>(m_categoryButtons.size());
    const int last = std::min(m_grid.lastVisible, count - 1);
    for (int i = std::max(m_grid.firstVisible, 0); i <= last; ++i) {
        if (!m_categoryButtons[static_cast<size_t>(i)].Contains(x, y)) {
            continue;
        }
        const juxString categoryNumber = m_categoryButtons[static_cast<size_t>(i)].categoryNumber;
        LoadItems(categoryNumber, m_items);
        if (m_items.empty()) {
            ShowError(u"There are no items setup for this category", u"Category does not have any items");
            return;
        }
        m_page = 2;
        // The active cell a new list keeps from the last one is not entered: nothing pressed it here.
        m_cellEntered = false;
        Repaint();
        return;
    }
}

void juxPOSItemChooser::PressOnItemPage(int x, int y) {
    const bool hasItems = !m_items.empty();
    if (hasItems && m_layout.addButton.Contains(x, y)) {
        AddToInvoice();
        return;
    }
    if (m_layout.cancelButton.Contains(x, y)) {
        m_barcodeSearch = 0;
        m_descriptionSearch = 0;
        m_page = 1;
        Repaint();
        return;
    }
    if (hasItems && m_layout.barcodeSearchBox.Contains(x, y)) {
        m_barcodeSearch = 1;
        m_descriptionSearch = 0;
        Repaint();
        return;
    }
    if (hasItems && m_layout.descriptionSearchBox.Contains(x, y)) {
        m_descriptionSearch = 1;
        m_barcodeSearch = 0;
        Repaint();
        return;
    }
    if (!hasItems) {
        return;
    }
    const int last = std::min(m_lastVisibleItem, static_cast<int>(m_items.size()) - 1);
    for (int i = std::max(m_firstVisibleItem, 0); i <= last; ++i) {
        ChooserItem& item = m_items[static_cast<size_t>(i)];
        if (!item.Contains(x, y)) {
            continue;
        }
        m_selectedItem = i;
        m_barcodeSearch = 0;
        m_descriptionSearch = 0;
        // A column is hit strictly right of its left edge, up to its right edge.
        const auto hits = [x](const juxRect& column) { return column.x < x && x <= column.GetRight(); };
        if (hits(m_layout.checkColumn)) {
            m_activeColumn = kCheckColumn;
            item.checked = item.checked != 0 ? 0 : 1;
        } else if (hits(m_layout.quantityColumn)) {
            m_activeColumn = kQuantityColumn;
        } else if (hits(m_layout.priceColumn)) {
            m_activeColumn = kPriceColumn;
        } else if (hits(m_layout.discountColumn) && item.AllowsDiscount()) {
            m_activeColumn = kDiscountColumn;
        } else {
            m_activeColumn = juxString();
        }
        EnterActiveCell();
        Repaint();
        return;
    }
}

void juxPOSItemChooser::AddToInvoice() {
    m_barcodeSearch = 0;
    m_descriptionSearch = 0;
    if (m_listener == nullptr) {
        return;
    }
    int checkedCount = 0;
    for (const ChooserItem& item : m_items) {
        if (item.checked == 0) {
            continue;
        }
        ++checkedCount;
        if (item.quantity.ToLong() <= 0) {
            ShowError(juxString(u"You did not specify a quantity for item ") + item.description,
                      u"Invalid quantity for selected item(s)");
            Repaint();
            return;
        }
    }
    if (checkedCount == 0) {
        ShowError(u"You did not select any items", u"Nothing selected");
        Repaint();
        return;
    }
    // The page changes before the listener hears of the end, so nothing of the chooser is touched after
    // ChooserDone: the host may take the chooser off its screen then.
    juxPOSItemChooserListener* listener = m_listener;
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].checked != 0) {
            listener->ItemChosen(&m_items[i]);
        }
    }
    m_page = 1;
    m_categoriesLoaded = 0;
    listener->ChooserDone();
}

void juxPOSItemChooser::FocusGained(FocusEvent*) {
    Repaint();
}

void juxPOSItemChooser::FocusLost(FocusEvent*) {
    Repaint();
}
