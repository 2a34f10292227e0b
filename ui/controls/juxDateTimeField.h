// The compact date entry: a one-line field that always shows a whole date in fixed digit places and
// separators, month/day/year whatever the general setup's order. The user overtypes digits, steps the
// part under the caret with Up and Down, and copies or pastes the whole text. Screens read the stored
// form "YYYYMMDD" with GetDate. The field does no date validation: digits are taken as they come
// (SetDate("2024-3-5") shows 35/00/2024) and a pasted text of the layout's length replaces the text.
//
// The first press since the focus came puts the caret on the first place, so the whole date is typed
// from its start wherever the press landed; a further press puts the caret at the character pressed
// (juxFocusPress; PlacesCaret lets every press place it).
#pragma once

#include "core/juxPoint.h"
#include "core/juxRect.h"
#include "ui/controls/juxFocusPress.h"
#include "ui/window/juxComponent.h"

class juxDateTimeField : public juxComponent {
  public:
    // Class name "juxDateTimeField", showing today.
    juxDateTimeField();
    ~juxDateTimeField() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    void MouseDoubleClicked(MouseEvent* event) override;
    void RightMousePressed(MouseEvent* event) override;
    void KeyTyped(KeyEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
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

    // Takes the first 8 digits of each (other characters skipped); missing digits show as 0. The caret
    // stays.
    void SetDateTime(const juxString& date, const juxString& time);
    // Keeps the stored time.
    void SetDate(const juxString& date);
    void GetDateTime(juxString& date, juxString& time) const;
    // Always 8 characters; a place that does not hold a digit gives "0".
    juxString GetDate() const;
    // Back to the date layout; the shown date stays.
    void Clear();

    const juxString& GetText() const { return m_text; }
    int GetCaret() const { return m_caret; }
    void SetCaret(int caret) { m_caret = caret; }
    // SelectsAll unless told.
    void SetFocusPress(juxFocusPress press) { m_focusPress.Set(press); }
    juxFocusPress GetFocusPress() const { return m_focusPress.Get(); }
    // Copies the text to the clipboard (with a window); replaces it with the clipboard's text when that
    // has the layout's length.
    void Copy();
    void Paste();

    static juxString GetClassName() { return juxString(u"juxDateTimeField"); }

  private:
    enum class Part { None, Month, Day, Year, Hour, Minute };

    bool IsDigitPlace(int index) const;
    bool IsSeparator(int index) const;
    Part PartAt(int index) const;
    int ReadPart(Part part) const;
    void WritePart(Part part, int value);
    void StepRight();
    void StepLeft();
    void ClampCaret();
    void StepPart(int direction);

    juxString m_dateDigits;
    juxString m_timeDigits;
    juxString m_layout;
    juxString m_text;
    int m_caret = 0;
    int m_clickPending = 0;
    juxFocusPressRule m_focusPress{juxFocusPress::SelectsAll};
    juxPoint m_clickPoint;
    juxRect m_textArea;
};
