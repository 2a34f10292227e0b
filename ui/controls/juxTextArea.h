// The multi-line plain-text editor of notes, comments and addresses: a list of lines in a fixed-pitch
// font with a line caret and a highlighted selection, scrolled vertically through the component's scroll
// bar and horizontally by columns. Keyboard editing, word selection by double click, drag selection
// with automatic scrolling (timers 1001-1004, 25 ms) and a context menu with Select All, Cut, Copy and
// Paste on the clipboard. It sends no events: the owner reads GetText when it saves.
//
// Line breaks: a CR LF pair, a lone CR and a lone LF each end one line, empty lines are kept, and a tab
// becomes four blanks; GetText joins the lines with CR LF, so GetText after SetText(t) gives t back for
// any CR LF text without tabs. The layout values (visible lines and columns, character width, line
// bounds) exist only after the first paint.
#pragma once

#include "core/juxRect.h"
#include "ui/window/juxComponent.h"

#include <vector>

class juxTextArea : public juxComponent {
  public:
    struct TextLine {
        juxString text;
        // Where the last paint drew the line.
        juxRect bounds;
    };
    // A caret or selection end: line, then column (0 = before the first character).
    struct Position {
        int line = 0;
        int column = 0;
        friend bool operator==(const Position&, const Position&) = default;
        friend bool operator<(const Position& a, const Position& b) {
            return a.line != b.line ? a.line < b.line : a.column < b.column;
        }
    };

    enum TimerId {
        ScrollLeftTimer = 1001,
        ScrollRightTimer = 1002,
        ScrollUpTimer = 1003,
        ScrollDownTimer = 1004
    };

    // Class name "juxTextArea", one empty line, caret at (0, 0), no selection.
    juxTextArea();
    ~juxTextArea() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    void MouseReleased(MouseEvent* event) override;
    void MouseDoubleClicked(MouseEvent* event) override;
    void RightMousePressed(MouseEvent* event) override;
    void MouseMoved(MouseEvent* event) override;
    void MouseWheel(MouseEvent* event) override;
    void TimerTick(int timerId) override;
    void KeyTyped(KeyEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
    void KeyPageUp(KeyEvent* event) override;
    void KeyPageDown(KeyEvent* event) override;
    void KeyLeft(KeyEvent* event) override;
    void KeyRight(KeyEvent* event) override;
    void KeyHome(KeyEvent* event) override;
    void KeyEnd(KeyEvent* event) override;
    void KeyInsert(KeyEvent* event) override;
    void KeyDelete(KeyEvent* event) override;
    void KeyBackspace(KeyEvent* event) override;
    void KeyEnter(KeyEvent* event) override;
    // Answers 0: the window moves the focus on; a tab is never typed.
    int KeyTab(KeyEvent* event) override;
    void KeyEscape(KeyEvent* event) override;
    // A note area keeps Escape as it keeps Enter.
    int WantsEscape() override { return 1; }
    void FocusGained(FocusEvent* event) override;
    void FocusLost(FocusEvent* event) override;
    int IsScrollable() override { return 1; }
    int64_t GetRowCount() override { return static_cast<int64_t>(m_lines.size()); }
    int64_t GetFirstVisibleRow() override { return m_firstVisibleLine; }
    int GetVisibleRowCount() override { return m_visibleLines; }
    // Scrolls to a line inside the text; the caret does not move.
    void SetFirstVisibleRow(int64_t row) override;

    // Replaces the content; caret, scroll position and selection start over.
    void SetText(const juxString& text);
    juxString GetText() const;
    // Selects everything, the caret at the end; answers 1.
    int SelectAll();
    // The selected text, lines joined by CR LF; empty without an effective selection.
    juxString GetSelectedText() const;
    // Puts the selected text on the clipboard; 0 when there is none.
    int Copy();
    // 1 when an effective selection was removed.
    int DeleteSelection();
    // Replaces the selection with the clipboard's text; the caret keeps its place. 0 for an empty
    // clipboard.
    int Paste();
    void ScrollToCaretColumn();
    // Puts the caret under the point; 0 when no drawn line is there (or nothing was drawn yet).
    int HitTest(int x, int y);

    const std::vector<TextLine>& GetLines() const { return m_lines; }
    Position GetCaret() const { return m_caret; }
    // The selection's ordered ends, and whether it is effective (set and not empty).
    Position GetSelectionStart() const { return m_start; }
    Position GetSelectionEnd() const { return m_end; }
    bool HasSelection() const { return m_selecting != 0 && m_start < m_end; }
    int GetFirstVisibleLine() const { return m_firstVisibleLine; }
    int GetLastVisibleLine() const { return m_lastVisibleLine; }
    int GetFirstVisibleColumn() const { return m_firstVisibleColumn; }
    // The width of one character at the last paint; 0 before it.
    int GetCharWidth() const { return m_charWidth; }

    static juxString GetClassName() { return juxString(u"juxTextArea"); }

  private:
    // The text cut into lines by the rules in the file's head.
    static std::vector<juxString> SplitLines(const juxString& text);
    int LineLength(int line) const;
    // Selection = the ordered anchor and caret.
    void OrderSelection();
    // Starts a Shift selection from the caret when none exists.
    void BeginShiftSelection();
    // Brings a caret line outside the drawn lines back to the first one; false when the caret line is
    // not a line.
    bool PrepareKey();
    // The column limited to the caret line's length, with ScrollToCaretColumn, after a vertical move.
    void FitCaretColumn();
    // After a key that moved the caret: the Shift selection, or no selection.
    void FinishMove(const KeyEvent* event, bool keepSelection = false);
    // The start of a move along the line: at the edge the caret cannot go, so a plain key only drops the
    // selection and false ends the move; otherwise Shift begins or extends the selection.
    bool BeginSidewaysMove(bool atEdge, bool shift);
    // A move to another line: Shift begins or extends the selection, move sets the caret line and the
    // first drawn line, then the column is fitted to the new line and the move finished.
    template <typename Move> void MoveToLine(const KeyEvent* event, Move move);
    void InsertCharacter(char16_t ch);
    void StopScrollTimers();
    void StartScrollTimer(int timerId);
    void ScrollLinesIntoView();

    std::vector<TextLine> m_lines;
    int m_firstVisibleLine = 0;
    int m_lastVisibleLine = -1;
    int m_visibleLines = 0;
    int m_firstVisibleColumn = 0;
    int m_visibleColumns = 0;
    int m_charWidth = 0;
    Position m_caret;
    int m_selecting = 0;
    Position m_anchor;
    Position m_start;
    Position m_end;
    juxRect m_textRect;
    int m_wheelRemainder = 0;
};
