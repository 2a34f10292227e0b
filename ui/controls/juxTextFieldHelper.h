// The in-place text editor that several input controls share: the caret, the selection, the horizontal
// scroll position, the input kind and the mask of one edited text. It turns keys, mouse presses and
// clipboard commands into changes of that text and draws the text with its selection and caret.
//
// It is not a component and owns neither the text nor the control. Its host (the masked field, the
// editable grid, the sales document editors) owns one as a member, owns the text (a juxString) and
// passes that text by reference, together with itself, to each operation, which changes the text in
// place. The engine calls only Repaint, IsEnabled and IsFocused on the host.
//
// Host contract:
//
// | host operation | engine operation | when it answers 1 |
// |---|---|---|
// | KeyTyped (the event's key code) | KeyTyped | repaint; mark the window changed |
// | KeyBackspace, KeyDelete | KeyBackspace, KeyDelete | repaint; mark the window changed |
// | KeyLeft, KeyRight, KeyHome, KeyEnd, KeyInsert | the same names | repaint |
// | RightMousePressed (the event's screen point) | ShowContextMenu | repaint; mark the window changed |
// | MousePressed (after RequestFocus) | MousePress | repaint |
// | MouseMoved, while the host has the focus | MouseDrag | repaint |
// | MouseReleased | MouseRelease | repaint |
// | FocusGained / FocusLost | SelectAllOnFocus / ResetOnFocusLost | (always) repaint |
// | Paint | Paint, with the host's focused state and the surface's text colour set to the host's | |
// | after putting a new text in | ResetCaret | |
//
// A result of 1 means "repaint, the text may have changed"; 0 means there is nothing to redraw. Caret
// positions that depend on text widths (after a click or a drag, and the scroll position) are settled
// only in a focused paint, which the mouse operations trigger through the host's Repaint.
//
// Shift, Ctrl and the left button are read from the window layer's key state as of the event being
// dispatched (all up without a window layer). The clipboard is the application's (core/juxClipboard.h);
// the context menu is the toolkit's popup menu, owned by the main frame.
//
// What it deliberately does not do: no frame, background or font (the host draws and selects those), no
// change events, no length limit.
#pragma once

#include "core/juxPoint.h"
#include "core/juxRect.h"
#include "core/juxString.h"

class juxComponent;
class juxDrawable;

class juxTextFieldHelper {
  public:
    // Input kinds. Kinds 3 and 15 are the mask kinds.
    static constexpr int kPlainText = 1;
    static constexpr int kMask = 3;
    static constexpr int kNumber = 6;
    static constexpr int kEmail = 13;
    static constexpr int kTelephone = 15;
    // The largest number hosts let the on-screen keyboard accept for a number field.
    static constexpr int kNumberLimit = 99999999;
    // Commands of the context menu.
    static constexpr int kCommandCopy = 2024;
    static constexpr int kCommandCut = 2025;
    static constexpr int kCommandPaste = 2026;

    // Plain text, no mask, caret and selection at rest, at most 20 decimals for the number kind.
    juxTextFieldHelper() = default;
    virtual ~juxTextFieldHelper() = default;

    // Input kinds; none repaints.

    // Every accepted character is inserted at the caret.
    void SetPlainText() { m_kind = kPlainText; }
    // A fixed mask: "#", "y", "m" and "d" are places for one digit, "*" a place for any accepted
    // character, every other character a literal the text repeats at the same index. A mask-kind text
    // has one character per mask character.
    void SetMask(const juxString& mask);
    // A decimal number: digits and one "." with at most maxDecimals digits after it.
    void SetNumeric(int maxDecimals);
    // An e-mail address: letters, digits, "_", "." and one "@"; no leading or doubled ".".
    void SetEmail() { m_kind = kEmail; }
    // The mask kind with the general setup's telephone format (default "(###) ###-####").
    void SetTelephoneMask();

    int IsMask() const { return m_kind == kMask ? 1 : 0; }
    int IsNumeric() const { return m_kind == kNumber ? 1 : 0; }
    int IsEmail() const { return m_kind == kEmail ? 1 : 0; }
    int IsTelephone() const { return m_kind == kTelephone ? 1 : 0; }
    // Kinds no setter selects; hosts may ask and always get 0.
    int IsKind7() const { return 0; }
    int IsKind14() const { return 0; }
    int GetKind() const { return m_kind; }
    juxString GetMask() const { return m_mask; }
    int GetMaxDecimals() const { return m_maxDecimals; }
    int GetNumberLimit() const { return kNumberLimit; }

    // The stored value of a text. With a non-empty mask the mask kind replaces text by its letters and
    // digits and the telephone kind by its digits (the next paint puts the literals back); value gets a
    // copy of the (possibly replaced) text.
    void FilterValue(juxString& value, juxString& text);
    // After the host put a new text in: caret at its end (scrolled to at the next paint), nothing
    // selected.
    void ResetCaret(const juxString& text);
    // For the host's FocusGained: caret and scroll at the start, the whole text selected, so the first
    // typed character replaces it.
    void SelectAllOnFocus(juxComponent* host);
    // For the host's FocusLost: caret and scroll at the start, nothing selected.
    void ResetOnFocusLost(int notUsed);

    // Keys. Each clamps the caret into the text first and answers 1 when the host should repaint.
    // Left and Right move by a character, with Ctrl by a word, with Shift extending the selection;
    // Home and End likewise to the ends.
    int KeyLeft(juxString& text, juxComponent* host);
    int KeyRight(juxString& text, juxComponent* host);
    int KeyHome(juxString& text, juxComponent* host);
    int KeyEnd(juxString& text, juxComponent* host);
    // Removes the selection or the character before the caret; a mask place is blanked instead.
    int KeyBackspace(juxString& text, juxComponent* host);
    // Removes the selection or the character at the caret; a mask field is cleared to its empty mask.
    int KeyDelete(juxString& text, juxComponent* host);
    // Ctrl+Insert copies the whole text, Shift+Insert pastes. Always 1.
    int KeyInsert(juxString& text, juxComponent* host);
    // A typed character (the key event's code; Ctrl letters arrive as the letter with Ctrl held): Ctrl+C
    // copies the whole text, Ctrl+V pastes and puts the caret at 0, anything else replaces the selection
    // and goes through the kind's rules. 0 for a character no text takes and for Ctrl+C.
    int KeyTyped(juxString& text, int character, juxComponent* host);

    // Inserts the clipboard's text at the caret, the whole text selected being replaced first; the caret
    // ends behind it. The plain kind takes the text as it is; the other kinds take it character by
    // character by the rules of typing, skipping what typing would refuse. 0 when the clipboard holds no
    // text.
    int Paste(juxString& text);
    // The menu "Copy", "Paste", "Cut" at the screen point, owned by the main frame. Copy puts the whole
    // text on the clipboard; Paste replaces the whole text with the clipboard's (filtered as Paste does);
    // Cut puts the whole text on the clipboard and empties it. 1 after any of them, 0 when dismissed.
    // The menu runs its own loop: the engine and text must outlive it (the menu consumes requests to
    // close a window, so only a timer of the host's own could end it meanwhile).
    int ShowContextMenu(juxPoint screenPoint, juxString& text);

    // Mouse, in the host's window client coordinates. A press places the caret at the clicked character
    // (at the host's repaint, which must be a focused paint) and starts a selection there, or extends
    // the selection from its anchor with Shift; a drag with the left button down moves the selection's
    // end. MousePress and MouseRelease answer 1, MouseDrag 1 when it acted.
    int MousePress(juxPoint point, int notUsed, juxComponent* host);
    int MouseDrag(juxPoint point, int notUsed, juxComponent* host);
    int MouseRelease(juxPoint point, juxString& text, juxComponent* host);

    // Draws the text into rect (the host's text area) in the surface's current text colour: brought
    // into the mask's shape first; focused, with its selection in the selection colours and the caret,
    // scrolled so the caret shows; not focused, the whole text from its start. Leaves the surface's
    // text colour at the default text colour. host may be null (then no caret is drawn).
    void Paint(juxDrawable* surface, juxRect rect, juxString& text, int focused, juxComponent* host);

    // Steps of the operations above, for hosts that draw or edit in their own way.

    // Removes the selection (the whole text when all is selected); the mask kinds blank its places.
    void DeleteSelection(juxString& text);
    // Brings a mask-kind text into the mask's shape: the value (FilterValue) is poured into the places
    // from the left, literals copied, places left over blank. Other kinds: nothing.
    void FormatForMask(juxString& text);
    // The index of the character at point.x (a click anywhere on a character puts the caret before it),
    // counting widths from firstVisible at textLeft; the length past the last character.
    int HitTest(juxDrawable* surface, juxPoint point, int textLeft, const juxString& text);
    // The first character to draw so that the caret's character shows at the right of rect.
    int ScrollToCaret(juxDrawable* surface, juxRect rect, const juxString& text);
    // Draws the visible part of the text, the selection and the caret into rect.
    void DrawEditing(juxDrawable* surface, juxRect rect, const juxString& text, int focused,
                     juxComponent* host);

    // The editing state, for hosts and tests.
    int GetCaret() const { return m_caret; }
    int GetFirstVisible() const { return m_firstVisible; }
    int GetLastVisible() const { return m_lastVisible; }
    // A selection exists while IsSelecting and the end lies beyond the start, or while IsAllSelected.
    int GetSelectionStart() const { return m_selectionStart; }
    int GetSelectionEnd() const { return m_selectionEnd; }
    int GetAnchor() const { return m_anchor; }
    int IsSelecting() const { return m_selecting; }
    int IsAllSelected() const { return m_allSelected; }
    juxRect GetTextRect() const { return m_textRect; }

    // Where Ctrl+Left and Ctrl+Right put a caret at index: back over blanks, then to the start of the
    // word; forward over blanks, the word and the blanks after it. Blanks are character 32 only.
    static int WordLeftOf(const juxString& text, int index);
    static int WordRightOf(const juxString& text, int index);
    // Whether a mask character is a place for a value.
    static bool IsPlace(char16_t maskChar);
    static bool IsDigitPlace(char16_t maskChar);

  private:
    struct HeldKeys {
        bool shift = false;
        bool ctrl = false;
        bool leftButton = false;
    };
    static HeldKeys ReadHeldKeys();

    bool IsMaskKind() const { return m_kind == kMask || m_kind == kTelephone; }
    void ClampCaret(const juxString& text);
    void ClearSelection() {
        m_selecting = 0;
        m_allSelected = 0;
    }
    // Left at the start, Right at the end: 1 when a selection was ended.
    int EndSelectionAtEdge(const HeldKeys& held);
    // The first Shift step of a selection anchors it at the caret.
    void StartSelectionAtCaret();
    // Home and End: the caret to index, with Shift selecting from the anchor to it.
    void JumpTo(int index);
    // The selection spans caret and anchor, the smaller index first.
    void SelectCaretToAnchor();
    void ResetState();
    // Steps 5 to 9 of typing: the kind's acceptance and insertion of one character at the caret. Also
    // what a paste feeds each clipboard character through.
    void InsertByKind(juxString& text, char16_t ch);
    void InsertAtCaret(juxString& text, char16_t ch);
    void TypeIntoMask(juxString& text, char16_t ch);
    // Feeds each character typing accepts at all through InsertByKind.
    void InsertFiltered(juxString& text, const juxString& inserted);
    // The text of only the mask's places' kind of characters (FilterValue's rule).
    juxString FilteredValue(const juxString& text) const;
    juxString EmptyMask() const;
    void ReplaceWithClipboard(juxString& text);

    juxPoint m_mousePoint;
    juxRect m_textRect;
    int m_scrollNeeded = 0;
    int m_hitPending = 0;
    int m_selecting = 0;
    int m_allSelected = 0;
    int m_caret = 0;
    int m_firstVisible = 0;
    int m_lastVisible = 0;
    int m_selectionStart = 0;
    int m_selectionEnd = -1;
    int m_anchor = 0;
    int m_kind = kPlainText;
    juxString m_mask;
    int m_maxDecimals = 20;
};
