// The single-line text entry of the screens: names, addresses, notes, search words, user names and
// passwords. It edits its own text in a fixed-pitch font, scrolls it horizontally, selects by keyboard,
// mouse, drag (with automatic scrolling, timers 1001 left and 1002 right, 25 ms) and double click,
// copies and pastes, hides its text in password mode, and offers the on-screen keyboard at its right end
// while the application's touch-keyboard flag is on.
//
// Taking the focus selects the whole text, so the first typed character replaces it; a press places the
// caret, also the press that gave the focus, unless the field is told to keep that selection
// (juxFocusPress::SelectsAll, for a prefilled number that is typed over): then the first press since
// the focus came, whether it gave the focus or the screen moved the focus there, leaves the whole text
// selected, and only a further press places the caret.
//
// Events: Enter sends an ActionEvent carrying the text (also an empty one); losing the focus sends one
// ChangeEvent (previous and new text) when the text differs, ignoring case, from the text last set or
// last reported. A screen that must follow the text as the user edits it (a value copied into another
// field, so the form shows what Save stores) also gets an edit notice: a ChangeEvent after each edit of
// the user's that changed the text, to a handler of its own (SetEditHandler). A text set from code sends
// neither. The field never marks its window changed. A password field never puts its text on the
// clipboard.
//
// What it deliberately does not do: no input kinds, masks or length limit (that is the masked field over
// the editing engine); it filters nothing a user types or pastes. Caret positions that depend on text
// widths (after a click or a drag, and the scroll position) are settled by the next paint.
#pragma once

#include "core/juxPoint.h"
#include "core/juxRect.h"
#include "core/juxString.h"
#include "ui/controls/juxFocusPress.h"
#include "ui/window/juxComponent.h"

class juxTextField : public juxComponent {
  public:
    enum TimerId { ScrollLeftTimer = 1001, ScrollRightTimer = 1002 };
    // Commands of the context menu.
    static constexpr int kCommandCopy = 1;
    static constexpr int kCommandPaste = 2;

    // Class name "juxTextField", empty text, the keyboard button offered.
    juxTextField();
    ~juxTextField() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    void MouseReleased(MouseEvent* event) override;
    void MouseDoubleClicked(MouseEvent* event) override;
    // The menu "Copy" and, while enabled, "Paste", owned by the field's window.
    void RightMousePressed(MouseEvent* event) override;
    void MouseMoved(MouseEvent* event) override;
    void TimerTick(int timerId) override;
    // Ctrl+A selects everything, Ctrl+C copies the selection, Ctrl+V pastes; any other character
    // replaces the selection and is inserted at the caret.
    void KeyTyped(KeyEvent* event) override;
    void KeyLeft(KeyEvent* event) override;
    void KeyRight(KeyEvent* event) override;
    void KeyHome(KeyEvent* event) override;
    void KeyEnd(KeyEvent* event) override;
    // Ctrl+Insert copies the selection, Shift+Insert pastes.
    void KeyInsert(KeyEvent* event) override;
    void KeyDelete(KeyEvent* event) override;
    void KeyBackspace(KeyEvent* event) override;
    void KeyEnter(KeyEvent* event) override;
    // Selects everything, so the first typed character replaces the text.
    void FocusGained(FocusEvent* event) override;
    void FocusLost(FocusEvent* event) override;

    // Replaces both the text and the text a change is measured against; repaints. Caret and selection
    // stay (the next paint clamps them).
    void SetText(const juxString& text);
    juxString GetText() const { return m_text; }
    // One "*" per character from now on; there is no way back. Repaints.
    void SetPasswordMode();
    int IsPasswordMode() const { return m_passwordMode; }
    // The selected characters; empty without an active selection.
    juxString GetSelectedText() const;
    // Removes an active selection, the caret at its start: 1. Without one: 0 (the selection state is
    // cleared either way).
    int DeleteSelection();
    // The selection to the clipboard: not in password mode, not without a window or a selection.
    void CopySelection();
    // The clipboard's text in place of the selection at the caret, each tab as four blanks and carriage
    // returns dropped (line feeds stay); only while enabled and in a window.
    void PasteClipboard();
    // Whether the field offers its keyboard button (still only while the touch flag is on and the field
    // is enabled). Repaints.
    void SetKeyboardButton(int flag);
    // After each edit of the user's that changed the text (a typed character, Backspace, Delete, a paste
    // by key or menu, the on-screen keyboard's OK): one ChangeEvent (the text before that edit, the text
    // after it; the field's id as id and source id) to handler, which must not destroy the field. Null,
    // the default, sends none. The focus loss's ChangeEvent to the data-change handler is not affected.
    void SetEditHandler(juxDataChangeHandler* handler) { m_editHandler = handler; }
    // PlacesCaret unless told.
    void SetFocusPress(juxFocusPress press) { m_focusPress.Set(press); }
    juxFocusPress GetFocusPress() const { return m_focusPress.Get(); }

    int GetCaret() const { return m_caret; }
    int GetFirstVisible() const { return m_firstVisible; }
    int GetLastVisible() const { return m_lastVisible; }
    int IsSelecting() const { return m_selecting; }
    int GetAnchor() const { return m_anchor; }
    int GetSelectionStart() const { return m_selectionStart; }
    int GetSelectionEnd() const { return m_selectionEnd; }
    // A selection exists while selecting is set and its end lies beyond its start.
    bool HasSelection() const { return m_selecting != 0 && m_selectionEnd > m_selectionStart; }
    // Where the last paint drew the text and the keyboard button (1 x 1 at the right edge when none).
    juxRect GetTextArea() const { return m_textArea; }
    juxRect GetKeyboardRect() const { return m_keyboardRect; }
    // The text as drawn: itself, or one "*" per character in password mode.
    juxString GetShownText() const;

    static juxString GetClassName() { return juxString(u"juxTextField"); }

    // The events of the single-line fields (this one and the masked field). Enter: an ActionEvent with
    // the field's component id as id and source id and the text as its text. Focus loss: when text
    // differs, ignoring case, from last, last becomes text and one ChangeEvent (last before, text) goes
    // to the field's data-change handler; the handler may destroy the field.
    static void SendEnter(juxComponent& field, const juxString& text);
    static void ReportChange(juxComponent& field, juxString& last, const juxString& text);

  private:
    // Caret keys: at the start (end) of the text only an active selection is ended, and only without
    // Shift; 1 when the field should repaint.
    bool EndSelectionAtEdge(bool shift);
    void StartShiftSelection();
    void SelectCaretToAnchor();
    void SelectAll();
    // Home and End: the caret to index, with Shift selecting from the anchor.
    void JumpTo(int index, bool shift);
    // After the text lost characters before lastVisible: scroll so the view ends as full as it can.
    void RefreshAfterRemoval();
    void InsertAtCaret(const juxString& inserted);
    // The edit notice, when the text is no longer before.
    void NotifyEdit(const juxString& before);
    void StopScrollTimers();
    // Whether a window x lies within the columns of the text area.
    bool IsOverTextColumn(int x) const;
    void OpenKeyboard();
    bool IsKeyboardOffered() const;
    // The width of the shown characters from index first, count of them.
    int ShownWidth(juxDrawable* surface, const juxString& shown, int first, int count) const;
    // Paint steps 3a to 3c: scroll, the pending hit, and the visible run; answers caretX.
    int LayOutText(juxDrawable* surface, const juxString& shown);
    void DrawRun(juxDrawable* surface, const juxString& shown, int& caretX);

    juxString m_text;
    juxString m_lastText;
    int m_passwordMode = 0;
    int m_firstVisible = 0;
    int m_lastVisible = -1;
    int m_caret = 0;
    int m_scrollNeeded = 0;
    int m_hitPending = 0;
    juxPoint m_mousePoint;
    int m_selecting = 0;
    int m_anchor = 0;
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
    juxRect m_textArea;
    int m_keyboardButtonEnabled = 1;
    juxFocusPressRule m_focusPress{juxFocusPress::PlacesCaret};
    // Not owned.
    juxDataChangeHandler* m_editHandler = nullptr;
    // Set from a press that kept the focus selection until its release: the pointer drags nothing.
    int m_pressKeptSelection = 0;
    juxRect m_keyboardRect;
};
