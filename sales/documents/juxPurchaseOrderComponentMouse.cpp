// The purchase-order document's pointer: a press picks the line by the rows of the last drawing and the
// column by the header cells' spans, a right press opens the description's Copy, Paste and Cut menu, and
// the wheel moves the current line a notch at a time.
#include "sales/documents/juxPurchaseOrderComponent.h"

#include "core/juxPoint.h"
#include "platform/window/WindowTypes.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/MouseEvent.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// A column's span: from its header cell's x to its right edge, both included.
bool InSpan(const juxRect& header, int x) {
    return x >= header.x && x <= header.GetRight();
}

} // namespace

int juxPurchaseOrderComponent::VisibleLineAt(int x, int y) const {
    if (!m_layout.gridBody.Contains(x, y) || m_lines.empty()) {
        return -1;
    }
    for (int index = std::max(m_firstVisibleLine, 0); index <= m_lastVisibleLine; ++index) {
        const Line* line = FindLine(index);
        if (line != nullptr && line->hitRect.Contains(x, y)) {
            return index;
        }
    }
    return -1;
}

void juxPurchaseOrderComponent::MousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    RequestFocus();
    const int x = event->GetX();
    const int y = event->GetY();
    const int index = VisibleLineAt(x, y);
    if (index < 0) {
        return;
    }
    m_currentLine = index;
    const Layout& l = m_layout;
    // Every press enters a number cell, the one being typed into too: its text is selected again.
    if (InSpan(l.quantityHeader, x)) {
        EnterCell(index, kQuantity);
    } else if (InSpan(l.priceHeader, x)) {
        EnterCell(index, kUnitPrice);
    } else if (InSpan(l.totalHeader, x)) {
        EnterCell(index, kItemTotal);
    } else if (InSpan(l.descriptionHeader, x)) {
        EnterCell(index, kDescription);
        // The caret goes where the user pressed, also in a document that is not editable.
        m_cellEditor.MousePress(juxPoint(x, y), 0, this);
    } else {
        EnterCell(index, m_currentColumn);
    }
    Repaint();
}

void juxPurchaseOrderComponent::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
}

void juxPurchaseOrderComponent::RightMousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int x = event->GetX();
    const int index = VisibleLineAt(x, event->GetY());
    if (index < 0) {
        return;
    }
    m_currentLine = index;
    if (!InSpan(m_layout.descriptionHeader, x)) {
        EnterCell(index, m_currentColumn);
        Repaint();
        return;
    }
    SelectCell(index, kDescription);
    if (m_editable) {
        Repaint();
        // The menu runs a loop of its own: it edits a copy, which goes back only into a line still there.
        const uint64_t listChanges = m_listChanges;
        juxString text = m_lines[static_cast<size_t>(index)].description;
        const int acted =
            m_cellEditor.ShowContextMenu(juxPoint(event->GetScreenX(), event->GetScreenY()), text);
        if (acted && listChanges == m_listChanges && IsValidLine(index)) {
            juxString& description = m_lines[static_cast<size_t>(index)].description;
            if (description != text) {
                description = text;
                m_modified = 1;
            }
        }
    }
    Repaint();
}

void juxPurchaseOrderComponent::MouseWheel(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    m_wheelRemainder += event->GetWheelDelta();
    const int steps = m_wheelRemainder / platform::WheelNotch;
    m_wheelRemainder %= platform::WheelNotch;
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
