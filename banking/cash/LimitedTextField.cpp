// The limit of the field, checked before a typed character goes in and after a paste.
#include "banking/cash/LimitedTextField.h"

#include "ui/window/KeyEvent.h"

void LimitedTextField::KeyTyped(KeyEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int code = event->GetKeyCode();
    const bool character = event->IsCtrlDown() == 0 && code > 0 && code <= 0xFFFF;
    if (character) {
        const int selected = GetSelectedText().GetLength();
        if (GetText().GetLength() - selected >= m_maxCharacters) {
            return;
        }
    }
    juxTextField::KeyTyped(event);
    CutToLimit();
}

void LimitedTextField::KeyInsert(KeyEvent* event) {
    juxTextField::KeyInsert(event);
    CutToLimit();
}

void LimitedTextField::CutToLimit() {
    if (GetText().GetLength() > m_maxCharacters) {
        SetText(GetText().Left(m_maxCharacters));
    }
}
