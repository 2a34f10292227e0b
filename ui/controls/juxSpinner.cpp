// The spinner: the change rule, the repeating buttons, keys, wheel, typing and its paint.
#include "ui/controls/juxSpinner.h"

#include "ui/window/ChangeEvent.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxTimerManager.h"
#include "ui/window/juxWindow.h"

#include <algorithm>

namespace {
constexpr int kRepeatIntervalMs = 200;
constexpr int kWheelNotch = 120;
constexpr int kButtonWidth = 18;
} // namespace

juxSpinner::juxSpinner() {
    m_className = GetClassName();
}

juxSpinner::~juxSpinner() = default;

void juxSpinner::SetRange(int minimum, int maximum, int step) {
    m_minimum = minimum;
    m_maximum = maximum;
    m_step = step;
    Repaint();
}

void juxSpinner::SetValue(const juxString& text) {
    ChangeValue(text.ToLong());
}

void juxSpinner::ChangeValue(int32_t number) {
    if (m_valueText.ToLong() == number) {
        return;
    }
    m_valueText = juxString::FromInt(number);
    Repaint();
    ChangeEvent event;
    event.SetId(GetId());
    event.SetSourceId(GetId());
    event.SetNewText(m_valueText);
    FireDataChangeEvent(&event);
    if (juxWindow* window = GetWindow()) {
        window->SetChanged(1);
    }
}

void juxSpinner::Increment() {
    const int64_t value = m_valueText.ToLong();
    if (value < m_maximum) {
        ChangeValue(static_cast<int32_t>(std::min<int64_t>(value + m_step, m_maximum)));
    }
}

void juxSpinner::Decrement() {
    const int64_t value = m_valueText.ToLong();
    if (value > m_minimum) {
        ChangeValue(static_cast<int32_t>(std::max<int64_t>(value - m_step, m_minimum)));
    }
}

void juxSpinner::MousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    RequestFocus();
    m_incrementHeld = 0;
    m_decrementHeld = 0;
    if (IsEnabled() == 0) {
        return;
    }
    if (m_incrementRect.Contains(event->GetX(), event->GetY())) {
        m_incrementHeld = 1;
        Increment();
        juxGetTimerManager().AddTimer(this, IncrementTimer, kRepeatIntervalMs);
    } else if (m_decrementRect.Contains(event->GetX(), event->GetY())) {
        m_decrementHeld = 1;
        Decrement();
        juxGetTimerManager().AddTimer(this, DecrementTimer, kRepeatIntervalMs);
    } else if (!m_focusPress.KeepsFocusSelection(*this, *event) || m_allSelected == 0) {
        m_allSelected = 0;
        m_hitPending = 1;
        m_hitX = event->GetX();
        Repaint();
    }
}

void juxSpinner::StopRepeating() {
    m_incrementHeld = 0;
    m_decrementHeld = 0;
    juxGetTimerManager().KillTimer(this, IncrementTimer);
    juxGetTimerManager().KillTimer(this, DecrementTimer);
}

void juxSpinner::MouseReleased(MouseEvent*) {
    StopRepeating();
    Repaint();
}

void juxSpinner::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
    MouseReleased(event);
}

void juxSpinner::MouseMoved(MouseEvent*) {
    Repaint();
}

void juxSpinner::TimerTick(int timerId) {
    if (IsEnabled() == 0) {
        return;
    }
    if (timerId == IncrementTimer) {
        Increment();
    } else if (timerId == DecrementTimer) {
        Decrement();
    }
}

void juxSpinner::MouseWheel(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int total = m_wheelRemainder + event->GetWheelDelta();
    const int steps = total / kWheelNotch;
    m_wheelRemainder = total % kWheelNotch;
    SetPaintEnabled(0);
    for (int i = 0; i < steps; ++i) {
        Increment();
    }
    for (int i = 0; i < -steps; ++i) {
        Decrement();
    }
    SetPaintEnabled(1);
}

void juxSpinner::KeyUp(KeyEvent*) {
    Increment();
}

void juxSpinner::KeyDown(KeyEvent*) {
    Decrement();
}

bool juxSpinner::CanType() const {
    return m_editable != 0 && IsEnabled() != 0 && IsFocused() != 0;
}

void juxSpinner::ClampCaret() {
    m_caret = std::clamp(m_caret, 0, m_valueText.GetLength());
}

bool juxSpinner::ClearSelectedText() {
    if (m_allSelected == 0) {
        return false;
    }
    m_allSelected = 0;
    m_valueText = juxString();
    m_caret = 0;
    return true;
}

void juxSpinner::TypedChange() {
    Repaint();
    if (juxWindow* window = GetWindow()) {
        window->SetChanged(1);
    }
}

void juxSpinner::KeyTyped(KeyEvent* event) {
    if (event == nullptr || !CanType()) {
        return;
    }
    const int code = event->GetKeyCode();
    if (code == u'.' || code == u',') {
        // Dropping the point would silently make "0.5" a 5: the whole entry is refused, and said so.
        ShowError(juxString(kWholeNumbersOnlyText), juxString(u"Invalid entry"));
        return;
    }
    if (code < u'0' || code > u'9') {
        return;
    }
    const char16_t digit = static_cast<char16_t>(code);
    ClearSelectedText();
    m_caret = std::max(m_caret, 0);
    if (m_caret < m_valueText.GetLength()) {
        m_valueText =
            m_valueText.Left(m_caret) + digit + m_valueText.Mid(m_caret + 1, m_valueText.GetLength());
    } else {
        m_valueText += digit;
    }
    ++m_caret;
    while (m_valueText.ToLong() > 0 && m_valueText.ToLong() > m_maximum && !m_valueText.IsEmpty()) {
        m_valueText = m_valueText.Left(m_valueText.GetLength() - 1);
    }
    ClampCaret();
    TypedChange();
}

void juxSpinner::KeyBackspace(KeyEvent*) {
    if (!CanType()) {
        return;
    }
    ClampCaret();
    if (!ClearSelectedText() && m_caret > 0) {
        m_valueText = m_valueText.Left(m_caret - 1) + m_valueText.Mid(m_caret, m_valueText.GetLength());
        --m_caret;
    }
    TypedChange();
}

void juxSpinner::KeyDelete(KeyEvent*) {
    if (!CanType()) {
        return;
    }
    ClampCaret();
    if (!ClearSelectedText() && m_caret < m_valueText.GetLength()) {
        m_valueText = m_valueText.Left(m_caret) + m_valueText.Mid(m_caret + 1, m_valueText.GetLength());
    }
    TypedChange();
}

void juxSpinner::KeyLeft(KeyEvent*) {
    if (CanType()) {
        m_allSelected = 0;
        m_caret = std::clamp(m_caret - 1, 0, m_valueText.GetLength());
        Repaint();
    }
}

void juxSpinner::KeyRight(KeyEvent*) {
    if (CanType()) {
        m_allSelected = 0;
        m_caret = std::clamp(m_caret + 1, 0, m_valueText.GetLength());
        Repaint();
    }
}

void juxSpinner::FocusGained(FocusEvent*) {
    m_allSelected = m_editable;
    m_caret = m_valueText.GetLength();
    m_hitPending = 0;
    m_focusPress.FocusCame();
    Repaint();
}

void juxSpinner::FocusLost(FocusEvent*) {
    m_allSelected = 0;
    m_hitPending = 0;
    Repaint();
}

void juxSpinner::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr || IsPaintEnabled() == 0) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing() || rect.width == 0 || rect.height == 0) {
        return;
    }
    int mouseX = 0;
    int mouseY = 0;
    GetMousePosition(mouseX, mouseY);
    m_decrementRect = juxRect(rect.x, rect.y, kButtonWidth, rect.height);
    m_incrementRect = juxRect(rect.GetRight() - (kButtonWidth - 1), rect.y, kButtonWidth, rect.height);
    const int textX = m_decrementRect.GetRight() + 2;
    const juxRect textRect(textX, rect.y, m_incrementRect.x - 2 - textX, rect.height);
    const int enabled = IsEnabled();
    surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize(), 0, 0, 0);
    surface->FillInputBackground(textRect, enabled);
    surface->SetTextColor(juxInputTextColor(enabled));
    const bool typing = m_editable != 0 && enabled != 0 && IsFocused() != 0;
    const int textWidth = surface->GetTextWidth(m_valueText);
    const int textLeft = textRect.x + (textRect.width - textWidth) / 2;
    if (typing && m_allSelected != 0 && !m_valueText.IsEmpty()) {
        const juxRect selected(textLeft, textRect.y + 2, textWidth, textRect.height - 4);
        surface->FillRectColor(selected, juxSchemeSelectionColor());
        surface->SetTextColor(juxSchemeSelectionTextColor());
    }
    if (!m_valueText.IsEmpty()) {
        surface->DrawText(m_valueText, textRect, 4, 1, 1);
    }
    if (typing) {
        if (m_hitPending != 0) {
            // Before the digit pressed; past the last digit, at the end.
            m_hitPending = 0;
            m_caret = m_valueText.GetLength();
            for (int i = 0; i < m_valueText.GetLength(); ++i) {
                if (m_hitX < textLeft + surface->GetTextWidth(m_valueText.Left(i + 1))) {
                    m_caret = i;
                    break;
                }
            }
        }
        ClampCaret();
        const int before = surface->GetTextWidth(m_valueText.Left(m_caret));
        const int x = std::min(textLeft + before, textRect.GetRight());
        surface->SetTextColor(juxInputTextColor(enabled));
        surface->DrawLine(x, textRect.y + 2, x, textRect.y + rect.height - 3);
    }
    surface->DrawLeftArrowButton(m_decrementRect, 1);
    surface->DrawRightArrowButton(m_incrementRect, 1);
    if (m_incrementHeld != 0 && m_incrementRect.Contains(mouseX, mouseY)) {
        surface->DrawBevelFrame(m_incrementRect, 0, juxString(), 4);
    } else if (m_decrementHeld != 0 && m_decrementRect.Contains(mouseX, mouseY)) {
        surface->DrawBevelFrame(m_decrementRect, 0, juxString(), 4);
    }
    surface->DrawBorder(rect, 1);
}
