// The text area's text: lines in and out, the selection, the clipboard and the keys.
#include "ui/controls/juxTextArea.h"

#include "core/juxCharacterSteps.h"
#include "core/juxClipboard.h"
#include "core/juxUtilities.h"
#include "ui/window/KeyEvent.h"

#include <algorithm>

namespace {
constexpr const char16_t* kTabBlanks = u"    ";
} // namespace

juxTextArea::juxTextArea() {
    m_className = GetClassName();
    m_lines.push_back(TextLine{});
}

juxTextArea::~juxTextArea() = default;

std::vector<juxString> juxTextArea::SplitLines(const juxString& text) {
    std::vector<juxString> lines(1);
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i) {
        const char16_t ch = text.GetAt(i);
        if (ch == u'\r' || ch == u'\n') {
            if (ch == u'\r' && i + 1 < length && text.GetAt(i + 1) == u'\n') {
                ++i;
            }
            lines.emplace_back();
        } else if (ch == u'\t') {
            lines.back() += kTabBlanks;
        } else {
            lines.back() += ch;
        }
    }
    return lines;
}

int juxTextArea::LineLength(int line) const {
    if (line < 0 || line >= static_cast<int>(m_lines.size())) {
        return 0;
    }
    return m_lines[static_cast<size_t>(line)].text.GetLength();
}

void juxTextArea::SetText(const juxString& text) {
    m_lines.clear();
    for (juxString& line : SplitLines(text)) {
        m_lines.push_back(TextLine{std::move(line), juxRect()});
    }
    m_caret = Position{};
    m_firstVisibleLine = 0;
    m_firstVisibleColumn = 0;
    m_lastVisibleLine = -1;
    m_selecting = 0;
    Repaint();
}

juxString juxTextArea::GetText() const {
    juxString text;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (i > 0) {
            text += u"\r\n";
        }
        text += m_lines[i].text;
    }
    return text;
}

void juxTextArea::SetFirstVisibleRow(int64_t row) {
    if (row >= 0 && row < static_cast<int64_t>(m_lines.size())) {
        m_firstVisibleLine = static_cast<int>(row);
        Repaint();
    }
}

void juxTextArea::OrderSelection() {
    m_start = std::min(m_anchor, m_caret);
    m_end = std::max(m_anchor, m_caret);
}

void juxTextArea::BeginShiftSelection() {
    if (m_selecting == 0) {
        m_selecting = 1;
        m_anchor = m_caret;
    }
}

int juxTextArea::SelectAll() {
    m_selecting = 1;
    m_anchor = Position{};
    m_caret.line = static_cast<int>(m_lines.size()) - 1;
    m_caret.column = LineLength(m_caret.line);
    m_firstVisibleLine = std::max(m_caret.line - m_visibleLines + 1, 0);
    m_firstVisibleColumn = std::max(m_caret.column - m_visibleColumns + 1, 0);
    OrderSelection();
    Repaint();
    return 1;
}

juxString juxTextArea::GetSelectedText() const {
    if (!HasSelection()) {
        return juxString();
    }
    const auto lineText = [this](int line) { return m_lines[static_cast<size_t>(line)].text; };
    if (m_start.line == m_end.line) {
        return lineText(m_start.line).Mid(m_start.column, m_end.column - m_start.column);
    }
    juxString text = lineText(m_start.line).Mid(m_start.column, LineLength(m_start.line));
    for (int line = m_start.line + 1; line < m_end.line; ++line) {
        text += u"\r\n";
        text += lineText(line);
    }
    text += u"\r\n";
    text += lineText(m_end.line).Left(m_end.column);
    return text;
}

int juxTextArea::Copy() {
    const juxString text = GetSelectedText();
    if (text.IsEmpty()) {
        return 0;
    }
    CopyTextToClipboard(text);
    return 1;
}

int juxTextArea::DeleteSelection() {
    if (!HasSelection()) {
        return 0;
    }
    juxString& startText = m_lines[static_cast<size_t>(m_start.line)].text;
    const juxString tail =
        m_lines[static_cast<size_t>(m_end.line)].text.Mid(m_end.column, LineLength(m_end.line));
    startText = startText.Left(m_start.column);
    startText += tail;
    m_lines.erase(m_lines.begin() + m_start.line + 1, m_lines.begin() + m_end.line + 1);
    m_caret = m_start;
    m_firstVisibleColumn = std::min(m_firstVisibleColumn, m_caret.column);
    m_selecting = 0;
    Repaint();
    return 1;
}

int juxTextArea::Paste() {
    juxString clipboard;
    if (GetTextFromClipboard(clipboard) == 0 || clipboard.IsEmpty()) {
        return 0;
    }
    DeleteSelection();
    std::vector<juxString> pasted = SplitLines(clipboard);
    const juxString& current = m_lines[static_cast<size_t>(m_caret.line)].text;
    const int column = std::min(m_caret.column, current.GetLength());
    juxString head = current.Left(column);
    head += pasted.front();
    pasted.front() = head;
    pasted.back() += current.Mid(column, current.GetLength());
    m_lines.erase(m_lines.begin() + m_caret.line);
    for (size_t i = 0; i < pasted.size(); ++i) {
        m_lines.insert(m_lines.begin() + m_caret.line + static_cast<int>(i), TextLine{pasted[i], juxRect()});
    }
    Repaint();
    return 1;
}

void juxTextArea::ScrollToCaretColumn() {
    if (!m_lines.empty()) {
        m_firstVisibleColumn = std::max(m_caret.column - m_visibleColumns + 1, 0);
    }
}

// Keys.

bool juxTextArea::PrepareKey() {
    if (m_caret.line < m_firstVisibleLine || m_caret.line > m_lastVisibleLine) {
        m_caret.line = m_firstVisibleLine;
    }
    return m_caret.line >= 0 && m_caret.line < static_cast<int>(m_lines.size());
}

void juxTextArea::FitCaretColumn() {
    if (m_caret.column > LineLength(m_caret.line)) {
        m_caret.column = LineLength(m_caret.line);
        ScrollToCaretColumn();
    }
}

void juxTextArea::FinishMove(const KeyEvent* event, bool keepSelection) {
    if (event != nullptr && event->IsShiftDown() != 0) {
        OrderSelection();
    } else if (!keepSelection) {
        m_selecting = 0;
    }
    Repaint();
}

bool juxTextArea::BeginSidewaysMove(bool atEdge, bool shift) {
    if (atEdge) {
        if (!shift && m_selecting != 0) {
            m_selecting = 0;
            Repaint();
        }
        return false;
    }
    if (shift) {
        BeginShiftSelection();
    }
    return true;
}

template <typename Move> void juxTextArea::MoveToLine(const KeyEvent* event, Move move) {
    if (event != nullptr && event->IsShiftDown() != 0) {
        BeginShiftSelection();
    }
    move();
    FitCaretColumn();
    FinishMove(event);
}

void juxTextArea::ScrollLinesIntoView() {
    if (m_caret.line > m_lastVisibleLine) {
        m_firstVisibleLine = std::max(m_caret.line - m_visibleLines + 1, 0);
    }
}

void juxTextArea::KeyLeft(KeyEvent* event) {
    if (event == nullptr || !PrepareKey()) {
        return;
    }
    const bool shift = event->IsShiftDown() != 0;
    if (!BeginSidewaysMove(m_caret == Position{}, shift)) {
        return;
    }
    if (event->IsCtrlDown() != 0 && !shift) {
        if (m_caret.column > 0) {
            const juxString& text = m_lines[static_cast<size_t>(m_caret.line)].text;
            int column = std::min(m_caret.column, text.GetLength()) - 1;
            while (column > 0 && text.GetAt(column) == u' ') {
                --column;
            }
            while (column > 0 && text.GetAt(column) != u' ') {
                --column;
            }
            if (text.GetAt(column) == u' ') {
                ++column;
            }
            m_caret.column = column;
        }
    } else if (m_caret.column == 0) {
        --m_caret.line;
        m_caret.column = LineLength(m_caret.line);
        m_firstVisibleLine = std::min(m_firstVisibleLine, m_caret.line);
        ScrollToCaretColumn();
    } else {
        m_caret.column =
            juxCharacterStartBefore(m_lines[static_cast<size_t>(m_caret.line)].text.View(), m_caret.column);
    }
    if (!shift) {
        m_firstVisibleColumn = std::min(m_firstVisibleColumn, m_caret.column);
    }
    FinishMove(event);
}

void juxTextArea::KeyRight(KeyEvent* event) {
    if (event == nullptr || !PrepareKey()) {
        return;
    }
    const bool shift = event->IsShiftDown() != 0;
    const int lastLine = static_cast<int>(m_lines.size()) - 1;
    const int length = LineLength(m_caret.line);
    if (!BeginSidewaysMove(m_caret.line == lastLine && m_caret.column >= length, shift)) {
        return;
    }
    if (event->IsCtrlDown() != 0 && !shift) {
        const juxString& text = m_lines[static_cast<size_t>(m_caret.line)].text;
        int column = m_caret.column;
        while (column < length && text.GetAt(column) == u' ') {
            ++column;
        }
        while (column < length && text.GetAt(column) != u' ') {
            ++column;
        }
        while (column < length && text.GetAt(column) == u' ') {
            ++column;
        }
        m_caret.column = column;
    } else if (m_caret.column >= length) {
        ++m_caret.line;
        m_caret.column = 0;
        m_firstVisibleColumn = 0;
        ScrollLinesIntoView();
    } else {
        m_caret.column =
            juxCharacterEndAfter(m_lines[static_cast<size_t>(m_caret.line)].text.View(), m_caret.column);
        if (shift) {
            ScrollToCaretColumn();
        }
    }
    if (!shift && m_caret.column >= m_firstVisibleColumn + m_visibleColumns - 1) {
        ++m_firstVisibleColumn;
    }
    FinishMove(event);
}

void juxTextArea::KeyHome(KeyEvent* event) {
    if (event == nullptr || !PrepareKey()) {
        return;
    }
    const bool shift = event->IsShiftDown() != 0;
    if (!BeginSidewaysMove(m_caret == Position{}, shift)) {
        return;
    }
    if (event->IsCtrlDown() != 0) {
        m_caret = Position{};
        m_firstVisibleLine = 0;
    } else {
        m_caret.column = 0;
    }
    m_firstVisibleColumn = 0;
    FinishMove(event, true);
}

void juxTextArea::KeyEnd(KeyEvent* event) {
    if (event == nullptr || !PrepareKey()) {
        return;
    }
    const bool shift = event->IsShiftDown() != 0;
    const int lastLine = static_cast<int>(m_lines.size()) - 1;
    if (!BeginSidewaysMove(m_caret.line == lastLine && m_caret.column >= LineLength(lastLine), shift)) {
        return;
    }
    if (event->IsCtrlDown() != 0) {
        m_caret = Position{lastLine, LineLength(lastLine)};
        m_firstVisibleLine = std::max(m_caret.line - m_visibleLines + 1, 0);
    } else {
        m_caret.column = LineLength(m_caret.line);
    }
    if (m_caret.column >= m_visibleColumns + m_firstVisibleColumn - 1) {
        ScrollToCaretColumn();
    }
    FinishMove(event, true);
}

void juxTextArea::KeyUp(KeyEvent* event) {
    if (!PrepareKey() || m_caret.line == 0) {
        return;
    }
    MoveToLine(event, [this] {
        --m_caret.line;
        m_firstVisibleLine = std::min(m_firstVisibleLine, m_caret.line);
    });
}

void juxTextArea::KeyDown(KeyEvent* event) {
    if (!PrepareKey() || m_caret.line >= static_cast<int>(m_lines.size()) - 1) {
        return;
    }
    MoveToLine(event, [this] {
        ++m_caret.line;
        if (m_caret.line > m_lastVisibleLine) {
            ++m_firstVisibleLine;
            ++m_lastVisibleLine;
        }
    });
}

void juxTextArea::KeyPageUp(KeyEvent* event) {
    if (!PrepareKey() || m_caret.line == 0) {
        return;
    }
    MoveToLine(event, [this] {
        m_caret.line = std::max(m_caret.line - m_visibleLines, 0);
        m_firstVisibleLine = std::min(m_firstVisibleLine, m_caret.line);
    });
}

void juxTextArea::KeyPageDown(KeyEvent* event) {
    const int lastLine = static_cast<int>(m_lines.size()) - 1;
    if (!PrepareKey() || m_caret.line >= lastLine) {
        return;
    }
    MoveToLine(event, [this, lastLine] {
        m_caret.line = std::min(m_caret.line + m_visibleLines, lastLine);
        m_firstVisibleLine = std::max(m_caret.line - m_visibleLines + 1, 0);
    });
}

void juxTextArea::KeyEnter(KeyEvent*) {
    if (!PrepareKey() || DeleteSelection() != 0) {
        return;
    }
    juxString& text = m_lines[static_cast<size_t>(m_caret.line)].text;
    const int column = std::min(m_caret.column, text.GetLength());
    const juxString rest = text.Mid(column, text.GetLength());
    text = text.Left(column);
    m_lines.insert(m_lines.begin() + m_caret.line + 1, TextLine{rest, juxRect()});
    m_caret = Position{m_caret.line + 1, 0};
    m_firstVisibleColumn = 0;
    ScrollLinesIntoView();
    Repaint();
}

void juxTextArea::KeyBackspace(KeyEvent*) {
    if (!PrepareKey() || DeleteSelection() != 0) {
        return;
    }
    m_caret.column = std::min(m_caret.column, LineLength(m_caret.line));
    if (m_caret.column == 0) {
        if (m_caret.line == 0) {
            return;
        }
        const int join = LineLength(m_caret.line - 1);
        m_lines[static_cast<size_t>(m_caret.line - 1)].text +=
            m_lines[static_cast<size_t>(m_caret.line)].text;
        m_lines.erase(m_lines.begin() + m_caret.line);
        m_caret = Position{m_caret.line - 1, join};
        ScrollToCaretColumn();
        m_firstVisibleLine = std::min(m_firstVisibleLine, m_caret.line);
    } else {
        juxString& text = m_lines[static_cast<size_t>(m_caret.line)].text;
        const int start = juxCharacterStartBefore(text.View(), m_caret.column);
        text = text.Left(start) + text.Mid(m_caret.column, text.GetLength());
        m_caret.column = start;
        if (m_firstVisibleColumn > 0) {
            --m_firstVisibleColumn;
        }
    }
    Repaint();
}

void juxTextArea::KeyDelete(KeyEvent*) {
    if (!PrepareKey() || DeleteSelection() != 0) {
        return;
    }
    juxString& text = m_lines[static_cast<size_t>(m_caret.line)].text;
    if (m_caret.column >= text.GetLength()) {
        if (m_caret.line >= static_cast<int>(m_lines.size()) - 1) {
            return;
        }
        text += m_lines[static_cast<size_t>(m_caret.line + 1)].text;
        m_lines.erase(m_lines.begin() + m_caret.line + 1);
    } else {
        const int end = juxCharacterEndAfter(text.View(), m_caret.column);
        text = text.Left(m_caret.column) + text.Mid(end, text.GetLength());
        if (m_caret.column == text.GetLength() && m_firstVisibleColumn > 0) {
            --m_firstVisibleColumn;
        }
    }
    Repaint();
}

void juxTextArea::KeyInsert(KeyEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->IsCtrlDown() != 0) {
        Copy();
    } else if (event->IsShiftDown() != 0) {
        Paste();
    }
}

int juxTextArea::KeyTab(KeyEvent*) {
    return 0;
}

void juxTextArea::KeyEscape(KeyEvent*) {
    if (m_selecting != 0) {
        m_selecting = 0;
        Repaint();
    }
}

void juxTextArea::InsertCharacter(char16_t ch) {
    DeleteSelection();
    juxString& text = m_lines[static_cast<size_t>(m_caret.line)].text;
    const int column = std::min(m_caret.column, text.GetLength());
    juxString inserted = text.Left(column);
    inserted += ch;
    inserted += text.Mid(column, text.GetLength());
    text = inserted;
    m_caret.column = column + 1;
    if (m_caret.column < text.GetLength()) {
        if (m_caret.column >= m_firstVisibleColumn + m_visibleColumns - 1) {
            ++m_firstVisibleColumn;
        }
    } else {
        ScrollToCaretColumn();
    }
    Repaint();
}

void juxTextArea::KeyTyped(KeyEvent* event) {
    if (event == nullptr || !PrepareKey()) {
        return;
    }
    const char16_t ch = static_cast<char16_t>(event->GetKeyCode());
    if (event->IsCtrlDown() != 0) {
        const char16_t lower = ch >= u'A' && ch <= u'Z' ? static_cast<char16_t>(ch - u'A' + u'a') : ch;
        if (lower == u'a') {
            SelectAll();
            return;
        }
        if (lower == u'c') {
            Copy();
            return;
        }
        if (lower == u'v') {
            Paste();
            return;
        }
    }
    // Every character the window passes as text, accented letters included.
    if (IsTextInputChar(ch) == 0) {
        return;
    }
    InsertCharacter(ch);
}
