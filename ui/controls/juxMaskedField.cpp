// The masked field: its input kinds and value, the wiring of keys, mouse and focus to the editing
// engine, the keyboard dialog, and its paint.
#include "ui/controls/juxMaskedField.h"

#include "core/juxApplication.h"
#include "ui/controls/juxKeyboardButton.h"
#include "ui/controls/juxKeyboardDialog.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxWindow.h"

namespace {

// Hands keys, mouse presses and paints to the engine m_editor, which works on m_text; the field
// itself keeps no caret or selection. An engine answer goes through Handle, which decides about
// the window's changed mark and the repaint. A kind setter changes the engine first and then lets
// FollowKind adapt the press rule. SetValue stores the value twice, in m_text and m_lastValue, and
// FocusLost compares the two to report a change. Paint also records where the keyboard button
// lies, which MousePressed needs for its hit test.
const juxColor kDisabledFrameColor(204, 204, 204);
// What a field of the kinds without their own setup hands the keyboard; the limit is stored unused.
constexpr int kKeyboardLimit = 9;
constexpr int kKeyboardDecimals = 2;

} // namespace

juxMaskedField::juxMaskedField() {
    m_className = GetClassName();
    SetBorder(1);
    m_alignment = 4;
}

juxMaskedField::~juxMaskedField() = default;

// Kinds and value.

void juxMaskedField::SetMask(const juxString& mask) {
    m_editor.SetMask(mask);
    FollowKind();
    Repaint();
}

void juxMaskedField::SetNumeric(int maxDecimals) {
    m_editor.SetNumeric(maxDecimals);
    FollowKind();
    Repaint();
}

void juxMaskedField::SetTelephoneFormat() {
    m_editor.SetTelephoneMask();
    FollowKind();
    Repaint();
}

void juxMaskedField::SetEmail() {
    m_editor.SetEmail();
    FollowKind();
    Repaint();
}

void juxMaskedField::FollowKind() {
    const int kind = m_editor.GetKind();
    // Reads the kind back from the engine, so it has to run after the engine's setter. SetNumeric
    // gives kNumber and so SelectsAll; a later SetEmail gives kEmail and so PlacesCaret again.
    const bool typedOver = kind == juxTextFieldHelper::kMask || kind == juxTextFieldHelper::kTelephone ||
                           kind == juxTextFieldHelper::kNumber;
    // Only the default moves here; a rule the screen gave through SetFocusPress stays in force.
    m_focusPress.SetDefault(typedOver ? juxFocusPress::SelectsAll : juxFocusPress::PlacesCaret);
}

void juxMaskedField::SetKeyboardButton(int flag) {
    m_showKeyboardButton = flag;
    Repaint();
}

void juxMaskedField::SetValue(const juxString& value) {
    // Both copies are set, so filling a field from the screen is not itself an edit, and the
    // window is not marked changed.
    m_text = value;
    m_lastValue = value;
    Repaint();
}

juxString juxMaskedField::GetValue() {
    juxString value;
    m_editor.FilterValue(value, m_text);
    return value;
}

void juxMaskedField::GetKeyboardSetup(int& kind, juxString& mask, int& limit, int& decimals) const {
    // All four results get the plain text setup first, so a case below sets just what differs and
    // no kind leaves a result unset.
    kind = juxKeyboardDialog::kPlainText;
    mask = juxString();
    limit = kKeyboardLimit;
    decimals = kKeyboardDecimals;
    switch (m_editor.GetKind()) {
    case juxTextFieldHelper::kEmail:
    case juxTextFieldHelper::kTelephone:
    case juxKeyboardDialog::kPassword:
        // These kinds go to the dialog under the engine's own number, so both classes must keep
        // the same numbers for them; the mask and number kinds are translated to the dialog's
        // constants instead.
        kind = m_editor.GetKind();
        break;
    case juxTextFieldHelper::kMask:
        kind = juxKeyboardDialog::kMask;
        mask = m_editor.GetMask();
        break;
    case juxTextFieldHelper::kNumber:
        kind = juxKeyboardDialog::kNumber;
        limit = m_editor.GetNumberLimit();
        decimals = m_editor.GetMaxDecimals();
        break;
    default:
        break;
    }
}

void juxMaskedField::OpenKeyboard() {
    int kind = 0;
    juxString mask;
    int limit = 0;
    int decimals = 0;
    GetKeyboardSetup(kind, mask, limit, decimals);
    // The dialog edits a copy, so an answer of 0 leaves m_text as it was.
    juxString text = m_text;
    // Neither the window's changed mark nor the last value moves: the next focus loss reports it.
    if (juxKeyboardDialog::Edit(this, kind, mask, limit, decimals, nullptr, text) != 0) {
        m_text = text;
        Repaint();
    }
}

// Engine wiring.

void juxMaskedField::Handle(int result, Edit edit) {
    // An answer of 0 leaves the window unmarked and saves the repaint, whichever Edit was passed.
    if (result == 0) {
        return;
    }
    if (edit == Edit::Marks) {
        // A field that is in no window yet just skips the mark and still repaints.
        if (juxWindow* window = GetWindow()) {
            window->SetChanged(1);
        }
    }
    Repaint();
}

void juxMaskedField::KeyTyped(KeyEvent* event) {
    if (event != nullptr) {
        Handle(m_editor.KeyTyped(m_text, event->GetKeyCode(), this), Edit::Marks);
    }
}

void juxMaskedField::KeyBackspace(KeyEvent*) {
    Handle(m_editor.KeyBackspace(m_text, this), Edit::Marks);
}

void juxMaskedField::KeyDelete(KeyEvent*) {
    Handle(m_editor.KeyDelete(m_text, this), Edit::Marks);
}

void juxMaskedField::KeyLeft(KeyEvent*) {
    Handle(m_editor.KeyLeft(m_text, this), Edit::Keeps);
}

void juxMaskedField::KeyRight(KeyEvent*) {
    Handle(m_editor.KeyRight(m_text, this), Edit::Keeps);
}

void juxMaskedField::KeyHome(KeyEvent*) {
    Handle(m_editor.KeyHome(m_text, this), Edit::Keeps);
}

void juxMaskedField::KeyEnd(KeyEvent*) {
    Handle(m_editor.KeyEnd(m_text, this), Edit::Keeps);
}

void juxMaskedField::KeyInsert(KeyEvent*) {
    Handle(m_editor.KeyInsert(m_text, this), Edit::Keeps);
}

void juxMaskedField::KeyEnter(KeyEvent*) {
    if (!m_text.IsEmpty()) {
        // The text goes out as it stands, a mask's literals included, unlike the result of
        // GetValue. SendEnter comes last, so the field does nothing more once the receiver has
        // run.
        Repaint();
        juxTextField::SendEnter(*this, m_text);
    }
}

void juxMaskedField::RightMousePressed(MouseEvent* event) {
    if (event != nullptr) {
        // The menu is placed by screen coordinates, while the presses below use the event's own x
        // and y.
        const juxPoint screen(event->GetScreenX(), event->GetScreenY());
        Handle(m_editor.ShowContextMenu(screen, m_text), Edit::Marks);
    }
}

void juxMaskedField::MousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    // The focus is asked for before anything else, so that a press on the keyboard button takes it
    // too.
    RequestFocus();
    // IsOffered is tested as well as the rectangle, because a field without the button still keeps
    // a 1 x 1 rectangle at its right edge that a press could hit.
    if (juxKeyboardButton::IsOffered(m_showKeyboardButton, *this) &&
        m_keyboardButton.Contains(event->GetX(), event->GetY())) {
        OpenKeyboard();
        return;
    }
    // The first press since the focus came finds the whole text its FocusGained selected.
    if (m_focusPress.KeepsFocusSelection(*this, *event) && m_editor.IsAllSelected() != 0) {
        // Returning here keeps the press from the engine, which would otherwise place the caret
        // and lose the selection.
        Repaint();
        return;
    }
    Handle(m_editor.MousePress(juxPoint(event->GetX(), event->GetY()), 0, this), Edit::Keeps);
}

void juxMaskedField::MouseReleased(MouseEvent* event) {
    if (event != nullptr) {
        Handle(m_editor.MouseRelease(juxPoint(event->GetX(), event->GetY()), m_text, this), Edit::Keeps);
    }
}

void juxMaskedField::MouseMoved(MouseEvent*) {
    // Without the focus a passing mouse must not reach the engine's drag handling.
    if (IsFocused() == 0) {
        return;
    }
    int x = 0;
    int y = 0;
    GetMousePosition(x, y);
    Handle(m_editor.MouseDrag(juxPoint(x, y), 0, this), Edit::Keeps);
}

void juxMaskedField::MouseDoubleClicked(MouseEvent*) {
    ShowHint(m_x, m_y + m_height, m_hint);
}

// Focus.

void juxMaskedField::FocusGained(FocusEvent*) {
    m_editor.SelectAllOnFocus(this);
    // Starts the count of presses anew, so the next one is treated as the first since the focus
    // came.
    m_focusPress.FocusCame();
    Repaint();
}

void juxMaskedField::FocusLost(FocusEvent*) {
    if (juxWindow* window = GetWindow()) {
        window->HideCaret();
    }
    m_editor.ResetOnFocusLost(0);
    // The paint brings the text into the mask's shape before it is compared.
    Repaint();
    // With "abc" in m_lastValue, a text of "ABC" raises no event because case is ignored, while
    // "abd" does.
    juxTextField::ReportChange(*this, m_lastValue, m_text);
}

// Paint.

void juxMaskedField::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (IsShowing() == 0) {
        return;
    }
    const int enabled = IsEnabled();
    // Courier New gives every character the same width, so the places of a mask do not shift as
    // they are filled.
    surface->SetFont(juxString(u"Courier New"), juxApplication::GetDefaultFontSize(), 0, 0, 0);
    surface->FillInputBackground(rect, enabled);
    surface->SetTextColor(juxInputTextColor(enabled));
    const bool offered = juxKeyboardButton::IsOffered(m_showKeyboardButton, *this);
    // Placed even when not offered, since the text area below is measured up to its x.
    m_keyboardButton = juxKeyboardButton::Place(rect, offered);
    if (offered) {
        juxKeyboardButton::Draw(*surface, m_keyboardButton);
        // Drawing the button may leave another text colour, so the field's own is set again before
        // the engine draws.
        surface->SetTextColor(juxInputTextColor(enabled));
    }
    // With rect.x 0, a height of 30 and the button at x 199, the text area starts at 4, 2 and is
    // 196 wide and 26 high.
    const juxRect textArea(rect.x + 4, rect.y + 2, m_keyboardButton.x - (rect.x + 4) + 1, rect.height - 4);
    m_editor.Paint(surface, textArea, m_text, IsFocused(), this);
    if (m_border != 0) {
        if (enabled != 0) {
            surface->DrawBorder(rect, 1);
        } else {
            surface->DrawRectColor(rect, kDisabledFrameColor);
        }
    }
}
