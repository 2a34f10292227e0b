// A whole-number input with a decrement button on its left and an increment button on its right. The
// buttons (repeating every 200 ms while held, timers 2034 and 2035), Up and Down, the wheel and SetValue
// change the value by the change rule: a ChangeEvent to the data-change handler and the window marked
// changed, nothing when the number stays. While editable, digits typed at a caret overwrite the text in
// place; typing fires no event but marks the window changed. A typed decimal point ("." or ",") is
// refused with the error box kWholeNumbersOnlyText and the text stays as it was. SetValue does not
// clamp to the range.
//
// Taking the focus selects the whole number, so the first typed digit, Backspace or Delete replaces or
// clears it; Left and Right drop the selection. The first press on the number since the focus came keeps
// it selected, a further press puts the caret before the digit pressed (juxFocusPress; PlacesCaret lets
// every press place it).
#pragma once

#include "core/juxRect.h"
#include "ui/controls/juxFocusPress.h"
#include "ui/window/juxComponent.h"

class juxSpinner : public juxComponent {
  public:
    enum TimerId { IncrementTimer = 2034, DecrementTimer = 2035 };
    static constexpr const char16_t* kWholeNumbersOnlyText = u"Only whole numbers can be entered here.";

    // Class name "juxSpinner", editable, step 1, range 0 to 99999, empty text.
    juxSpinner();
    ~juxSpinner() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    void MouseReleased(MouseEvent* event) override;
    void MouseDoubleClicked(MouseEvent* event) override;
    void MouseMoved(MouseEvent* event) override;
    void MouseWheel(MouseEvent* event) override;
    void TimerTick(int timerId) override;
    void KeyTyped(KeyEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
    void KeyLeft(KeyEvent* event) override;
    void KeyRight(KeyEvent* event) override;
    void KeyDelete(KeyEvent* event) override;
    void KeyBackspace(KeyEvent* event) override;
    void FocusGained(FocusEvent* event) override;
    void FocusLost(FocusEvent* event) override;

    // The current value is kept even outside the new range.
    void SetRange(int minimum, int maximum, int step);
    void SetEditable(int editable) { m_editable = editable; }
    juxString GetValue() const { return m_valueText; }
    // The change rule with the text's number.
    void SetValue(const juxString& text);
    void Increment();
    void Decrement();
    int GetCaret() const { return m_caret; }
    // A caret placed from code ends the whole selection.
    void SetCaret(int caret) {
        m_caret = caret;
        m_allSelected = 0;
    }
    // Whether the whole number is selected (only while focused).
    bool IsAllSelected() const { return m_allSelected != 0; }
    // SelectsAll unless told.
    void SetFocusPress(juxFocusPress press) { m_focusPress.Set(press); }
    juxFocusPress GetFocusPress() const { return m_focusPress.Get(); }
    const juxRect& GetIncrementButton() const { return m_incrementRect; }
    const juxRect& GetDecrementButton() const { return m_decrementRect; }

    static juxString GetClassName() { return juxString(u"juxSpinner"); }

  private:
    void ChangeValue(int32_t number);
    // The typing keys act only on an editable, enabled, focused spinner.
    bool CanType() const;
    void ClampCaret();
    // Typing changed the text in place: repaint and mark the window changed.
    void TypedChange();
    void StopRepeating();
    // Typing into a whole selection starts from an empty text: true when there was one.
    bool ClearSelectedText();

    int m_editable = 1;
    int m_step = 1;
    int m_minimum = 0;
    int m_maximum = 99999;
    juxString m_valueText;
    int m_caret = 0;
    juxRect m_incrementRect;
    juxRect m_decrementRect;
    int m_incrementHeld = 0;
    int m_decrementHeld = 0;
    int m_wheelRemainder = 0;
    int m_allSelected = 0;
    // A press on the number waiting for the paint's widths to become the caret.
    int m_hitPending = 0;
    int m_hitX = 0;
    juxFocusPressRule m_focusPress{juxFocusPress::SelectsAll};
};
