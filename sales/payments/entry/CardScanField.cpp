// The card reader's scan field: the composed and the raw text.
#include "sales/payments/entry/CardScanField.h"

#include "ui/window/KeyEvent.h"
#include "sales/payments/entry/UsKeyPositions.h"

namespace {

// Collects a reader's keystrokes twice, as the text the control composes and as m_raw, and lets
// GetScanText choose between them.
constexpr int kEnterPosition = 0x28;
constexpr int kBackspacePosition = 0x2A;

} // namespace

CardScanField::CardScanField() {
    SetPasswordMode();
}

CardScanField::~CardScanField() = default;

void CardScanField::KeyPressedAt(KeyEvent* event) {
    if (event == nullptr || event->IsCtrlDown() != 0) {
        return;
    }
    const int position = event->GetKeyPosition();
    if (position == kBackspacePosition) {
        // The guard matters: on an empty text, size() - 1 would wrap around to a huge value.
        if (!m_raw.IsEmpty()) {
            m_raw = juxString(m_raw.View().substr(0, m_raw.View().size() - 1));
        }
        return;
    }
    if (position == kEnterPosition) {
        return;
    }
    // A zero character means the position has no entry in the table, so such a key adds nothing to
    // the raw text.
    if (const char16_t typed = UsKeyboardCharacterAt(position, event->IsShiftDown() != 0)) {
        m_raw += typed;
    }
}

juxString CardScanField::GetScanText() const {
    const juxString composed = GetText();
    if (!m_raw.IsEmpty() && m_raw.View() != composed.View()) {
        return m_raw;
    }
    return composed;
}

void CardScanField::Clear() {
    m_raw = juxString();
    SetText(juxString());
}
