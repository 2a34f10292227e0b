// The order document's mouse: a press tests the rectangles of the last drawing in a fixed order (the
// open employee list, the scroll strip's halves, the "SHIP TO:" caption, the entry box and its add
// button, the scan buttons, then the grid: the "+" and "-" buttons and the cells of a line); a right
// press opens the entry box's Copy and Paste menu or the SKU and description cells' menu; the wheel
// moves the selection a line a notch.
#include "sales/documents/juxOrderComponent.h"

#include "core/juxClipboard.h"
#include "core/juxMessageBox.h"
#include "core/juxPoint.h"
#include "platform/window/WindowTypes.h"
#include "sales/documents/OrderComponentListener.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxPopupMenu.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A column's horizontal extent, both edges included; nothing for a column not drawn.
bool InSpan(const juxRect& column, int x) {
    return column.width > 0 && x >= column.x && x <= column.GetRight();
}

} // namespace

int juxOrderComponent::GridLineAt(int x, int y) const {
    const juxRect& grid = m_layout.grid;
    // The "-" buttons' column is 0 while they are not drawn.
    if (m_lines.empty() || x < m_layout.minusColumn.x || x > grid.GetRight() || y < grid.y ||
        y > grid.GetBottom()) {
        return -1;
    }
    for (int index = std::max(0, m_firstVisibleRow); index <= m_lastVisibleRow; ++index) {
        const Line* line = FindLine(index);
        if (line != nullptr && y >= line->hitRect.y && y <= line->hitRect.GetBottom()) {
            return index;
        }
    }
    return -1;
}

void juxOrderComponent::MousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    RequestFocus();
    const int x = event->GetX();
    const int y = event->GetY();
    const Layout& l = m_layout;
    if (m_employeeListOpen) {
        PressEmployeeList(x, y);
        return;
    }
    if (l.scrollUpZone.Contains(x, y)) {
        if (m_selectedRow > 0 && !MoveSelectionTo(m_selectedRow - 1)) {
            return;
        }
    } else if (l.scrollDownZone.Contains(x, y)) {
        if (m_selectedRow < GetLineCount() - 1 && !MoveSelectionTo(m_selectedRow + 1)) {
            return;
        }
    } else if (l.shipToButton.Contains(x, y)) {
        juxString address[4];
        if (m_editable && m_listener != nullptr &&
            m_listener->EditAddress(address[0], address[1], address[2], address[3]) != 0) {
            std::copy(std::begin(address), std::end(address), std::begin(m_shipTo));
            m_modified = 1;
            Repaint();
        }
    } else if (l.entryBox.Contains(x, y)) {
        if (m_editable) {
            if (!m_entryActive) {
                // The editor last served a cell: its scroll position belongs to that text.
                m_cellEditor.ResetCaret(m_entryText);
            }
            m_entryActive = 1;
            m_cellEditor.MousePress(juxPoint(x, y), 0, this);
            Repaint();
        }
        return;
    } else if (l.addButton.Contains(x, y)) {
        if (m_editable) {
            AddEntry();
        }
        return;
    }

    m_entryActive = 0;
    const struct {
        const juxRect& button;
        ItemQuery query;
    } scans[] = {{l.scanSkuButton, &OrderComponentListener::ScanSku},
                 {l.scanManufacturerButton, &OrderComponentListener::ScanManufacturerCode},
                 {l.scanVendorButton, &OrderComponentListener::ScanVendorCode}};
    for (const auto& scan : scans) {
        if (scan.button.Contains(x, y)) {
            ItemValues values;
            if (m_editable && AskListener(scan.query, values) != 0 &&
                AcceptsQuantity(-1, values.itemNumber, values.quantity)) {
                AddItemLine(values, 1);
                m_modified = 1;
            }
            Repaint();
            return;
        }
    }
    PressGrid(x, y);
}

void juxOrderComponent::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
}

void juxOrderComponent::PressEmployeeList(int x, int y) {
    // While the list is open a press only closes it, or takes the item it lands on.
    m_employeeListOpen = 0;
    if (m_layout.employeeList.Contains(x, y)) {
        m_entryActive = 0;
        for (int i = m_firstVisibleEmployee; i <= m_lastVisibleEmployee; ++i) {
            if (i < 0 || i >= static_cast<int>(m_employees.size())) {
                return;
            }
            const juxDropdownListItem& item = m_employees[static_cast<size_t>(i)];
            if (!item.row.Contains(x, y)) {
                continue;
            }
            if (Line* line = SelectedLine(); line != nullptr && m_editable) {
                // The row date stays: only typing and Enter stamp the line.
                line->employeeNumber = item.value;
                line->employeeName = item.text;
                m_modified = 1;
            }
            break;
        }
    }
    Repaint();
}

void juxOrderComponent::PressGrid(int x, int y) {
    const int index = GridLineAt(x, y);
    if (index < 0 || CheckSku(m_selectedRow, m_selectedColumn) == 0 || FindLine(index) == nullptr) {
        return;
    }
    const Layout& l = m_layout;
    if (InSpan(l.plusColumn, x)) {
        EnterCell(index, m_selectedColumn);
        Repaint();
        ItemValues values;
        if (m_editable && AskListener(&OrderComponentListener::SelectItem, values) != 0) {
            // The host's dialog ran a loop of its own: the line is looked up again.
            Line* line = AcceptsQuantity(index, values.itemNumber, values.quantity) ? LineAt(index) : nullptr;
            if (line != nullptr) {
                WriteItem(*line, values);
                m_modified = 1;
            }
            Repaint();
        }
        return;
    }
    if (InSpan(l.minusColumn, x)) {
        EnterCell(index, m_selectedColumn);
        Repaint();
        if (m_editable && AskQuestion(u"Are you sure you want to delete this item?", u"Delete Item?",
                                      kQuestionYesNo) == kAnswerYes) {
            DeleteSelectedLine();
        }
        return;
    }
    const struct {
        const juxRect& column;
        const char16_t* key;
        bool caret;
    } cells[] = {{l.skuColumn, u"SKU", true},
                 {l.descriptionColumn, u"DESCRIPTION", true},
                 {l.employeeColumn, u"EMPLOYEE", false},
                 {l.quantityColumn, u"QUANTITY", false},
                 {l.unitPriceColumn, u"UNITPRICE", false},
                 {l.itemTotalColumn, u"ITEMTOTAL", false}};
    const auto cell = std::find_if(std::begin(cells), std::end(cells),
                                   [x](const auto& each) { return InSpan(each.column, x); });
    if (cell == std::end(cells)) {
        EnterCell(index, m_selectedColumn);
    } else {
        // Cells are selected also while the document is not editable. Every press enters a number cell,
        // the one being typed into too: its text is selected again.
        EnterCell(index, cell->key);
        if (cell->caret) {
            m_cellEditor.MousePress(juxPoint(x, y), 0, this);
        }
        if (juxString(cell->key) == u"EMPLOYEE") {
            m_employeeListOpen = 1;
            m_firstVisibleEmployee = 0;
            m_lastVisibleEmployee = -1;
            m_selectedEmployee = 0;
        }
    }
    Repaint();
}

void juxOrderComponent::AddEntry() {
    if (m_entryText.IsEmpty()) {
        ShowError(u"Enter an SKU first", u"No SKU Entered");
        return;
    }
    if (m_listener == nullptr) {
        return;
    }
    // The host may rewrite the SKU (a manufacturer's code into the item's SKU): the line takes its text.
    ItemValues values;
    values.sku = m_entryText;
    if (LookUpSku(values) == 0) {
        // The text stays for the user to correct.
        ShowError(u"The SKU you have entered is invalid.", u"Invalid product code");
        return;
    }
    if (!AcceptsQuantity(-1, values.itemNumber, values.quantity)) {
        // The text stays, as for an invalid SKU.
        return;
    }
    AddItemLine(values, 1);
    m_modified = 1;
    m_entryText = juxString();
    m_cellEditor.ResetCaret(m_entryText);
    Repaint();
}

void juxOrderComponent::RightMousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int x = event->GetX();
    const int y = event->GetY();
    const Layout& l = m_layout;
    if (l.entryBox.Contains(x, y)) {
        // While the box is active its text is being edited: no menu then.
        if (m_editable && !m_entryActive) {
            ShowEntryMenu(event->GetScreenX(), event->GetScreenY());
        }
        return;
    }
    const int index = GridLineAt(x, y);
    if (index < 0 || CheckSku(m_selectedRow, m_selectedColumn) == 0 || FindLine(index) == nullptr) {
        return;
    }
    const bool sku = InSpan(l.skuColumn, x);
    if (sku || InSpan(l.descriptionColumn, x)) {
        SelectCell(index, sku ? u"SKU" : u"DESCRIPTION");
        Repaint();
        if (m_editable) {
            EditCellThroughMenu(index, sku, event->GetScreenX(), event->GetScreenY());
        }
    } else {
        EnterCell(index, m_selectedColumn);
    }
    Repaint();
}

void juxOrderComponent::ShowEntryMenu(int screenX, int screenY) {
    juxPopupMenu menu;
    menu.AddItem(juxString(u"Copy"), juxTextFieldHelper::kCommandCopy, 1);
    menu.AddItem(juxString(u"Paste"), juxTextFieldHelper::kCommandPaste, 1);
    const int32_t command = menu.Show(screenX, screenY, GetWindow());
    if (command == juxTextFieldHelper::kCommandCopy) {
        CopyTextToClipboard(m_entryText);
    } else if (command == juxTextFieldHelper::kCommandPaste) {
        juxString text;
        GetTextFromClipboard(text);
        m_entryText = text;
        m_cellEditor.ResetCaret(m_entryText);
        Repaint();
    }
}

void juxOrderComponent::EditCellThroughMenu(int index, bool sku, int screenX, int screenY) {
    // The menu runs a loop of its own: it edits a copy, which goes back only into a line still there.
    const Line* shown = FindLine(index);
    juxString text = sku ? shown->sku : shown->description;
    if (m_cellEditor.ShowContextMenu(juxPoint(screenX, screenY), text) == 0) {
        return;
    }
    Line* line = LineAt(index);
    if (line == nullptr) {
        return;
    }
    juxString& field = sku ? line->sku : line->description;
    if (text == field) {
        // Copy, or a paste of the same text: nothing changed.
        return;
    }
    const bool skuDiffers = sku && !text.EqualsNoCase(field);
    field = text;
    // A change of the document for whoever asks before closing it; the row date stays as it was.
    m_modified = 1;
    if (skuDiffers) {
        line->skuChanged = 1;
        CheckSku(index, u"SKU");
    }
}

void juxOrderComponent::MouseWheel(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int total = event->GetWheelDelta() + m_wheelRemainder;
    const int steps = total / platform::WheelNotch;
    m_wheelRemainder = total % platform::WheelNotch;
    // Away from the user moves up, toward the user down, one line a notch.
    for (int i = 0; i < std::abs(steps); ++i) {
        KeyEvent key;
        if (steps < 0) {
            KeyDown(&key);
        } else {
            KeyUp(&key);
        }
    }
}
