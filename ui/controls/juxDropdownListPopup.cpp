// The drop-down list's popup window: its procedure, the keys, presses, wheel and auto-repeat inside it,
// and its paint (rows, selection, scroll bar, border).
#include "ui/controls/juxDropdownList.h"

#include "core/juxUtilities.h"
#include "platform/window/VirtualKey.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxTimerManager.h"
#include "ui/window/juxWindowSurfaces.h"
#include "ui/window/juxWindowSystem.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

namespace vk = platform::vk;

const juxColor kWhite(255, 255, 255);
const juxColor kBlack(0, 0, 0);
const juxColor kTrackColor(241, 241, 241);

// The list area starts this far inside the area on the left, top and right; the bottom keeps 7 - 5.
constexpr int kInnerMargin = 5;
constexpr int kInnerHeightLoss = 7;
// The scroll buttons are at most this high; the thumb at most kThumbHeight.
constexpr int kScrollButtonHeight = 18;
constexpr int kThumbHeight = 20;

} // namespace

void juxDropdownList::WindowProc(const platform::NativeEvent& event) {
    using platform::EventType;
    switch (event.type) {
    case EventType::Expose:
    case EventType::Resized:
        Repaint();
        break;
    case EventType::FocusOut:
        if (event.otherWindow != m_window) {
            Close(1, 1);
        }
        break;
    case EventType::CloseRequested:
        Close(1, 1);
        break;
    case EventType::KeyDown:
        if (event.key == vk::Escape) {
            Close(1, 1);
        } else {
            KeyPressed(event.key);
        }
        break;
    case EventType::Text:
        if (IsOpen() && IsTextInputChar(event.character) != 0 && SelectByTypedLetter(event.character) != 0) {
            // The chosen row scrolled into view, as the page keys bring theirs.
            const int page = std::max(PageSize(), 1);
            if (m_selectedIndex < m_firstVisible) {
                m_firstVisible = m_selectedIndex;
            } else if (m_selectedIndex > m_lastVisible) {
                m_lastVisible = m_selectedIndex;
                m_firstVisible = std::max(m_selectedIndex - page + 1, 0);
            }
            Repaint();
        }
        break;
    case EventType::MouseDown: {
        if (event.button != platform::MouseButton::Left) {
            break;
        }
        platform::Platform* platform = juxGetPlatform();
        platform::Rect client;
        if (platform == nullptr || !platform->GetClientRect(m_window, client)) {
            break;
        }
        // The border stands where a decorated window has its frame: a press there gives up.
        if (event.x <= 0 || event.y <= 0 || event.x >= client.width - 1 || event.y >= client.height - 1) {
            Close(1, 1);
            break;
        }
        platform->ActivateWindow(m_window);
        MousePressed(event.x, event.y);
        break;
    }
    case EventType::MouseUp:
        if (event.button == platform::MouseButton::Left) {
            MouseReleased();
        }
        break;
    case EventType::MouseWheel:
        MouseWheel(event.wheelDelta);
        break;
    default:
        break;
    }
}

void juxDropdownList::OnTimer(int timerId) {
    if (timerId == kUpTimer) {
        KeyPressed(vk::Up);
    } else if (timerId == kDownTimer) {
        KeyPressed(vk::Down);
    }
}

void juxDropdownList::KeyPressed(int virtualKey) {
    if (!IsOpen()) {
        return;
    }
    const int count = GetItemCount();
    const int page = PageSize();
    switch (virtualKey) {
    case vk::Return:
        // Nothing when nothing is selected; otherwise the list is closed and may be gone.
        ChooseAndClose(m_selectedIndex);
        return;
    case vk::Up:
        if (m_selectedIndex < 1) {
            return;
        }
        --m_selectedIndex;
        m_firstVisible = std::min(m_firstVisible, m_selectedIndex);
        break;
    case vk::Down:
        if (m_selectedIndex >= count - 1) {
            return;
        }
        m_selectedIndex = m_selectedIndex < 0 ? 0 : m_selectedIndex + 1;
        if (m_selectedIndex > m_lastVisible) {
            ++m_firstVisible;
        }
        break;
    case vk::Prior:
        if (m_selectedIndex < 1 || page < 1) {
            return;
        }
        m_selectedIndex = std::max(m_selectedIndex - page, 0);
        m_firstVisible = std::min(m_firstVisible, m_selectedIndex);
        break;
    case vk::Next:
        if (m_selectedIndex >= count - 1 || page < 1) {
            return;
        }
        m_selectedIndex = std::min(m_selectedIndex + page, count - 1);
        if (m_selectedIndex > m_lastVisible) {
            m_lastVisible = m_selectedIndex;
            m_firstVisible = std::max(m_selectedIndex - page + 1, 0);
        }
        break;
    case vk::Home:
        if (m_selectedIndex < 1) {
            return;
        }
        m_selectedIndex = 0;
        m_firstVisible = 0;
        break;
    case vk::End:
        if (m_selectedIndex >= count - 1) {
            return;
        }
        m_selectedIndex = count - 1;
        if (m_selectedIndex > m_lastVisible && page >= 1) {
            m_lastVisible = count - 1;
            m_firstVisible = std::max(count - page, 0);
        }
        break;
    default:
        return;
    }
    Repaint();
}

void juxDropdownList::MousePressed(int x, int y) {
    if (!IsOpen()) {
        return;
    }
    if (m_upButton.Contains(x, y)) {
        if (m_firstVisible < 1) {
            return;
        }
        HoldScrollButton(kUpTimer);
        return;
    }
    if (m_downButton.Contains(x, y)) {
        if (m_lastVisible >= GetItemCount() - 1) {
            return;
        }
        HoldScrollButton(kDownTimer);
        return;
    }
    // The thumb cannot be dragged.
    if (m_thumb.Contains(x, y)) {
        return;
    }
    if (m_track.Contains(x, y)) {
        int changed = 0;
        if (y < m_thumb.y) {
            changed = SelectPageUp();
        } else if (y > m_thumb.GetBottom()) {
            changed = SelectPageDown();
        }
        if (changed != 0) {
            Repaint();
        }
        return;
    }
    for (int i = std::max(m_firstVisible, 0); i <= m_lastVisible && i < GetItemCount(); ++i) {
        if (m_items[static_cast<size_t>(i)].row.Contains(x, y)) {
            // The list is closed and may be gone.
            ChooseAndClose(i);
            return;
        }
    }
}

void juxDropdownList::HoldScrollButton(int timerId) {
    m_repeatTimer = timerId;
    juxGetTimerManager().AddTimer(this, timerId, kRepeatIntervalMs);
    // The release must come back here even outside the window, or the repeat would never stop.
    if (platform::Platform* platform = juxGetPlatform()) {
        platform->CaptureMouse(m_window);
    }
    Repaint();
}

void juxDropdownList::MouseReleased() {
    platform::Platform* platform = juxGetPlatform();
    if (platform != nullptr && platform->GetCapture() == m_window) {
        platform->ReleaseMouse();
    }
    const int held = m_repeatTimer;
    if (held > 0) {
        juxGetTimerManager().KillTimer(this, held);
        // One more step, so that a short click moves exactly one row.
        KeyPressed(held == kUpTimer ? vk::Up : vk::Down);
    }
    if (m_repeatTimer != -1) {
        m_repeatTimer = -1;
        Repaint();
    }
}

void juxDropdownList::MouseWheel(int delta) {
    const int steps = delta / platform::WheelNotch;
    for (int i = 0; i < std::abs(steps) && IsOpen(); ++i) {
        KeyPressed(steps < 0 ? vk::Down : vk::Up);
    }
}

void juxDropdownList::Repaint() {
    juxPaintWholeWindow(m_window, m_staging, [this](juxDrawable& surface, int width, int height) {
        // The area a bordered window's client area would have, one pixel wider and higher, as the list's
        // layout expects; the border drawn last covers that extra pixel.
        Paint(surface, juxRect(1, 1, width - 1, height - 1));
        surface.DrawRectColor(juxRect(0, 0, width, height), kBlack);
    });
}

void juxDropdownList::Paint(juxDrawable& surface, const juxRect& area) {
    surface.SetFont(juxString(u"Arial"), 9, 0, 0, 0);
    surface.SetBackgroundMode(1);
    surface.FillRectColor(area, kWhite);
    juxRect inner(area.x + kInnerMargin, area.y + kInnerMargin, area.width - 2 * kInnerMargin,
                  area.height - kInnerHeightLoss);
    const int rowHeight = surface.GetTextHeight(juxString(u"M"));
    const int rows = rowHeight > 0 ? std::max(inner.height, 0) / rowHeight : 0;
    const int count = GetItemCount();

    if (IsSelectionValid()) {
        if (m_selectedIndex < m_firstVisible) {
            m_firstVisible = m_selectedIndex;
        } else if (m_selectedIndex > std::min(m_firstVisible + rows - 1, count - 1)) {
            m_firstVisible = std::max(m_selectedIndex - rows + 1, 0);
        }
    } else if (m_selectedIndex != -1) {
        m_selectedIndex = m_firstVisible;
    }
    m_lastVisible = std::min(m_firstVisible + rows - 1, count - 1);

    m_upButton = juxRect();
    m_downButton = juxRect();
    m_thumb = juxRect();
    m_track = juxRect();
    if (count > 0 && (m_firstVisible > 0 || m_lastVisible < count - 1)) {
        const int barX = inner.GetRight() - kScrollBarWidth;
        const int buttonHeight = std::min(inner.height / 2, kScrollButtonHeight);
        m_upButton = juxRect(barX, inner.y, kScrollBarWidth, buttonHeight);
        m_downButton = juxRect(barX, inner.GetBottom() + 1 - buttonHeight, kScrollBarWidth, buttonHeight);
        const int trackTop = m_upButton.GetBottom() + 1;
        m_track = juxRect(barX, trackTop, kScrollBarWidth, m_downButton.y - trackTop);
        const int64_t offset = static_cast<int64_t>(m_firstVisible) * m_track.height / count;
        m_thumb = juxRect(barX, m_track.y + static_cast<int>(offset), kScrollBarWidth,
                          std::min(m_track.height, kThumbHeight));
        if (m_thumb.GetBottom() > m_track.GetBottom()) {
            m_thumb.y = m_track.GetBottom() - m_thumb.height + 1;
        }
        inner.width = m_track.x - inner.x;
        surface.FillRectColor(m_track, kTrackColor);
        surface.DrawScrollUpButton(m_upButton, m_firstVisible >= 1 ? 1 : 0,
                                   m_repeatTimer == kUpTimer ? 1 : 0);
        surface.DrawScrollDownButton(m_downButton, m_lastVisible < count - 1 ? 1 : 0,
                                     m_repeatTimer == kDownTimer ? 1 : 0);
        if (m_thumb.height > 0) {
            surface.DrawBevelFrame(m_thumb, 1, juxString(), 4);
        }
    }

    int top = inner.y;
    for (int i = std::max(m_firstVisible, 0); i <= m_lastVisible; ++i) {
        juxDropdownListItem& item = m_items[static_cast<size_t>(i)];
        item.row = juxRect(inner.x, top, inner.width, rowHeight);
        if (i == m_selectedIndex) {
            surface.FillRectColor(item.row, juxSchemeSelectionColor());
            surface.SetTextColor(juxSchemeSelectionTextColor());
        } else {
            surface.SetTextColor(kBlack);
        }
        surface.DrawText(item.text, item.row, 0, 1, 1);
        top = item.row.GetBottom() + 1;
    }
}
