// The text area's view: its paint, hit testing, the mouse, drag scrolling and the context menu.
#include "ui/controls/juxTextArea.h"

#include "core/juxPoint.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxPopupMenu.h"
#include "ui/window/juxTimerManager.h"

#include <algorithm>

namespace {

constexpr int kScrollIntervalMs = 25;
constexpr int kWheelNotch = 120;

enum MenuCommand { SelectAllCommand = 1, CutCommand = 2, CopyCommand = 3, PasteCommand = 4 };

} // namespace

void juxTextArea::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    const int enabled = IsEnabled();
    surface->FillInputBackground(rect, enabled);
    surface->SetFont(juxString(u"Courier New"), 10, 0, 0, 0);
    m_textRect = juxRect(rect.x + 3, rect.y + 2, rect.width - 6, rect.height - 4);
    const int lineHeight = surface->GetTextHeight(juxString(u"AAA")) + 2;
    m_charWidth = surface->GetTextWidth(juxString(u"M"));
    if (lineHeight <= 0 || m_charWidth <= 0) {
        surface->DrawBorder(rect, 1);
        return;
    }
    int caretX = m_textRect.x;
    int caretY = m_textRect.y;
    const int caretHeight = std::min(lineHeight, m_textRect.height);
    m_visibleLines = std::max(m_textRect.height / lineHeight, 1);
    if (m_firstVisibleLine < 0 || m_firstVisibleLine >= static_cast<int>(m_lines.size())) {
        m_firstVisibleLine = 0;
    }
    m_lastVisibleLine = m_firstVisibleLine - 1;
    if (m_firstVisibleColumn < 0 || m_firstVisibleColumn >= LineLength(m_caret.line)) {
        m_firstVisibleColumn = 0;
    }
    m_visibleColumns = m_textRect.width / m_charWidth;
    const juxColor textColor = juxInputTextColor(enabled);
    surface->SetTextColor(textColor);
    const bool selection = HasSelection();
    int y = m_textRect.y;
    for (int line = m_firstVisibleLine;
         line < static_cast<int>(m_lines.size()) && line < m_firstVisibleLine + m_visibleLines; ++line) {
        ++m_lastVisibleLine;
        TextLine& entry = m_lines[static_cast<size_t>(line)];
        entry.bounds = juxRect(m_textRect.x, y, m_textRect.width, lineHeight);
        if (line == m_caret.line) {
            caretX = (m_caret.column - m_firstVisibleColumn) * m_charWidth + m_textRect.x;
            caretY = y;
        }
        const juxString visible = entry.text.Mid(m_firstVisibleColumn, m_visibleColumns);
        if (!selection) {
            surface->DrawText(visible, entry.bounds, 0, 1, 1);
        } else {
            // Columns of the visible part before, inside and after the selection.
            const int length = visible.GetLength();
            const auto visibleColumn = [&](const Position& end) {
                if (line < end.line) {
                    return length;
                }
                if (line > end.line) {
                    return 0;
                }
                return std::clamp(end.column - m_firstVisibleColumn, 0, length);
            };
            int from = visibleColumn(m_start);
            int to = visibleColumn(m_end);
            if (line < m_start.line || line > m_end.line) {
                from = length;
                to = length;
            }
            int x = entry.bounds.x;
            const auto drawSegment = [&](const juxString& text, bool selected) {
                if (text.IsEmpty()) {
                    return;
                }
                const juxRect box(x, entry.bounds.y, surface->GetTextWidth(text), entry.bounds.height);
                if (selected) {
                    surface->FillRectColor(box, juxSchemeSelectionColor());
                    surface->SetTextColor(juxSchemeSelectionTextColor());
                } else {
                    surface->SetTextColor(textColor);
                }
                surface->DrawText(text, box, 0, 1, 1);
                x = box.x + box.width - 1;
            };
            drawSegment(visible.Left(from), false);
            drawSegment(visible.Mid(from, to - from), true);
            drawSegment(visible.Mid(to, length), false);
            surface->SetTextColor(textColor);
        }
        y += lineHeight;
    }
    if (IsFocused() != 0) {
        caretX = std::min(caretX, m_textRect.GetRight());
        surface->DrawLine(caretX, caretY, caretX, caretY + caretHeight - 1);
    }
    surface->DrawBorder(rect, 1);
}

int juxTextArea::HitTest(int x, int y) {
    if (m_lines.empty() || m_charWidth < 1) {
        return 0;
    }
    for (int line = m_firstVisibleLine; line <= m_lastVisibleLine && line < static_cast<int>(m_lines.size());
         ++line) {
        const TextLine& entry = m_lines[static_cast<size_t>(line)];
        if (entry.bounds.Contains(x, y)) {
            m_caret.line = line;
            const int column = (x - entry.bounds.x + 1) / m_charWidth + m_firstVisibleColumn;
            m_caret.column = std::min(std::max(column, m_firstVisibleColumn), LineLength(line));
            return 1;
        }
    }
    if (m_lastVisibleLine < m_firstVisibleLine || m_lastVisibleLine >= static_cast<int>(m_lines.size())) {
        return 0;
    }
    if (y <= m_lines[static_cast<size_t>(m_lastVisibleLine)].bounds.GetBottom()) {
        m_caret = Position{m_lastVisibleLine, LineLength(m_lastVisibleLine)};
        return 1;
    }
    return 0;
}

void juxTextArea::MousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    RequestFocus();
    const Position before = m_caret;
    HitTest(event->GetX(), event->GetY());
    if (event->IsShiftDown() != 0) {
        if (m_selecting == 0) {
            m_anchor = before;
            m_selecting = 1;
        }
        OrderSelection();
    } else {
        m_anchor = m_caret;
        m_start = m_caret;
        m_end = m_caret;
        m_selecting = 1;
    }
    Repaint();
}

void juxTextArea::StopScrollTimers() {
    juxTimerManager& timers = juxGetTimerManager();
    for (int id : {ScrollLeftTimer, ScrollRightTimer, ScrollUpTimer, ScrollDownTimer}) {
        timers.KillTimer(this, id);
    }
}

void juxTextArea::StartScrollTimer(int timerId) {
    // The manager refuses a timer that already runs, which is what a drag wants.
    juxGetTimerManager().AddTimer(this, timerId, kScrollIntervalMs);
}

void juxTextArea::MouseMoved(MouseEvent* event) {
    if (event == nullptr || m_selecting == 0 || event->IsLeftButtonDown() == 0) {
        StopScrollTimers();
        return;
    }
    const int x = event->GetX();
    const int y = event->GetY();
    if (x < m_textRect.x) {
        StartScrollTimer(ScrollLeftTimer);
    } else if (x > m_textRect.GetRight()) {
        StartScrollTimer(ScrollRightTimer);
    } else if (y < m_textRect.y) {
        StartScrollTimer(ScrollUpTimer);
    } else if (y > m_textRect.GetBottom()) {
        StartScrollTimer(ScrollDownTimer);
    } else {
        StopScrollTimers();
        HitTest(x, y);
        OrderSelection();
        Repaint();
    }
}

void juxTextArea::TimerTick(int timerId) {
    juxTimerManager& timers = juxGetTimerManager();
    const int lastLine = static_cast<int>(m_lines.size()) - 1;
    switch (timerId) {
    case ScrollLeftTimer:
        if (m_caret.column == 0) {
            timers.KillTimer(this, timerId);
            return;
        }
        --m_caret.column;
        m_firstVisibleColumn = std::min(m_firstVisibleColumn, m_caret.column);
        break;
    case ScrollRightTimer:
        if (m_caret.column >= LineLength(m_caret.line)) {
            timers.KillTimer(this, timerId);
            return;
        }
        ++m_firstVisibleColumn;
        ++m_caret.column;
        break;
    case ScrollUpTimer:
        if (m_caret.line == 0) {
            timers.KillTimer(this, timerId);
            return;
        }
        --m_caret.line;
        m_firstVisibleLine = std::min(m_firstVisibleLine, m_caret.line);
        break;
    case ScrollDownTimer:
        if (m_caret.line >= lastLine) {
            timers.KillTimer(this, timerId);
            return;
        }
        ++m_firstVisibleLine;
        ++m_caret.line;
        break;
    default:
        return;
    }
    OrderSelection();
    Repaint();
}

void juxTextArea::MouseReleased(MouseEvent*) {
    StopScrollTimers();
}

void juxTextArea::MouseDoubleClicked(MouseEvent* event) {
    StopScrollTimers();
    if (event == nullptr) {
        return;
    }
    if (m_selecting != 0) {
        m_selecting = 0;
        Repaint();
    }
    HitTest(event->GetX(), event->GetY());
    const juxString& text = m_lines[static_cast<size_t>(m_caret.line)].text;
    if (m_caret.column < text.GetLength() && text.GetAt(m_caret.column) != u' ') {
        int first = m_caret.column;
        while (first > 0 && text.GetAt(first - 1) != u' ') {
            --first;
        }
        int last = m_caret.column;
        while (last + 1 < text.GetLength() && text.GetAt(last + 1) != u' ') {
            ++last;
        }
        m_start = Position{m_caret.line, first};
        m_anchor = m_start;
        m_end = Position{m_caret.line, last + 1};
        m_selecting = 1;
    }
    Repaint();
}

void juxTextArea::MouseWheel(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    Repaint();
    // Whole notches move one line each; what is left of a notch waits for the next turn.
    const int total = m_wheelRemainder + event->GetWheelDelta();
    const int notches = total / kWheelNotch;
    m_wheelRemainder = total % kWheelNotch;
    KeyEvent key;
    for (int i = 0; i < -notches; ++i) {
        KeyDown(&key);
    }
    for (int i = 0; i < notches; ++i) {
        KeyUp(&key);
    }
}

void juxTextArea::RightMousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    juxPopupMenu menu;
    menu.AddItem(TranslateLabel(juxString(u"Select All")), SelectAllCommand, 1);
    menu.AddSeparator();
    menu.AddItem(TranslateLabel(juxString(u"Cut")), CutCommand, 1);
    menu.AddItem(TranslateLabel(juxString(u"Copy")), CopyCommand, 1);
    menu.AddItem(TranslateLabel(juxString(u"Paste")), PasteCommand, 1);
    switch (menu.Show(event->GetScreenX(), event->GetScreenY(), GetWindow())) {
    case SelectAllCommand:
        SelectAll();
        break;
    case CutCommand:
        Copy();
        DeleteSelection();
        break;
    case CopyCommand:
        Copy();
        break;
    case PasteCommand:
        Paste();
        break;
    default:
        break;
    }
}

void juxTextArea::FocusGained(FocusEvent*) {
    Repaint();
}

void juxTextArea::FocusLost(FocusEvent*) {
    Repaint();
}
