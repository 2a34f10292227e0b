// The single-line entry for values of a fixed shape: telephone numbers, values typed into a mask such
// as "##/##/####", numbers with a limited count of decimals, e-mail addresses, or plain text. The
// editing engine it owns (juxTextFieldHelper) does all the editing and drawing of the text; the field
// adds the frame, the font, the wiring of keys and mouse to the engine as the engine's host table has
// it, the on-screen keyboard button, the "changed" mark on its window, an ActionEvent on Enter (not
// for an empty text) and a ChangeEvent when it loses the focus with a value that differs, ignoring
// case, from the one last set or reported.
//
// Taking the focus selects the whole text. The mask kinds and the number kind keep it on the first press
// since the focus came, so a time, a telephone number or a figure is typed from its first place; the
// plain and e-mail kinds place the caret at every press (juxFocusPress, which a screen may set either way).
//
// The text is kept as the engine shapes it (a mask's literals included while it is shown); GetValue
// gives the stored value without them. A value set without the literals is reshaped at the next paint,
// so the next focus loss reports it as a change.
//
// What it deliberately does not do: no messages for refused input (the engine ignores it), no length
// limit.
#pragma once

#include "core/juxRect.h"
#include "core/juxString.h"
#include "ui/controls/juxFocusPress.h"
#include "ui/controls/juxTextFieldHelper.h"
#include "ui/window/juxComponent.h"

class juxMaskedField : public juxComponent {
  public:
    // Class name "juxMaskedField", plain text, border on, alignment 4, the keyboard button offered.
    juxMaskedField();
    ~juxMaskedField() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    void MouseReleased(MouseEvent* event) override;
    // Shows the hint just below the field, as F1 does (nothing shows for an empty hint).
    void MouseDoubleClicked(MouseEvent* event) override;
    void RightMousePressed(MouseEvent* event) override;
    void MouseMoved(MouseEvent* event) override;
    void KeyTyped(KeyEvent* event) override;
    void KeyLeft(KeyEvent* event) override;
    void KeyRight(KeyEvent* event) override;
    void KeyHome(KeyEvent* event) override;
    void KeyEnd(KeyEvent* event) override;
    void KeyInsert(KeyEvent* event) override;
    void KeyDelete(KeyEvent* event) override;
    void KeyBackspace(KeyEvent* event) override;
    void KeyEnter(KeyEvent* event) override;
    void FocusGained(FocusEvent* event) override;
    void FocusLost(FocusEvent* event) override;

    // Replaces the text and the value a change is measured against; repaints. The value may come with
    // or without the mask's literals.
    void SetValue(const juxString& value);
    // The mask kinds keep only letters and digits (the telephone kind only digits) when their mask is
    // not empty; the other kinds give the text unchanged. Also leaves that value in the text until the
    // next paint reshapes it.
    juxString GetValue();
    // The text as the engine keeps it.
    const juxString& GetText() const { return m_text; }

    // Input kinds; each repaints.
    void SetMask(const juxString& mask);
    void SetNumeric(int maxDecimals);
    // The general setup's telephone format.
    void SetTelephoneFormat();
    void SetEmail();
    // Told once, it holds over later kind changes; untold, it follows the kind (above).
    void SetFocusPress(juxFocusPress press) { m_focusPress.Set(press); }
    juxFocusPress GetFocusPress() const { return m_focusPress.Get(); }
    // Whether the field offers its keyboard button (still only while the touch flag is on and the field
    // is enabled). Repaints.
    void SetKeyboardButton(int flag);

    // The keyboard dialog's kind, mask, limit and decimals for this field's input kind.
    void GetKeyboardSetup(int& kind, juxString& mask, int& limit, int& decimals) const;
    const juxTextFieldHelper& GetEditor() const { return m_editor; }
    // Where the last paint put the keyboard button (1 x 1 at the right edge when none).
    juxRect GetKeyboardRect() const { return m_keyboardButton; }

    static juxString GetClassName() { return juxString(u"juxMaskedField"); }

  private:
    // After an engine operation: repaint when it answered 1, marking the window changed first when the
    // operation edits the text.
    enum class Edit { Marks, Keeps };
    void Handle(int result, Edit edit);
    void OpenKeyboard();
    void FollowKind();

    juxTextFieldHelper m_editor;
    juxFocusPressRule m_focusPress{juxFocusPress::PlacesCaret};
    juxString m_text;
    juxString m_lastValue;
    juxRect m_keyboardButton{0, 0, 1, 1};
    int m_showKeyboardButton = 1;
};
