// The component scroll bar: layout, drawing, the mouse on its parts and the auto-repeat. Every step asks
// the component's row model afresh; only the rectangles of the last paint are kept.
#include "ui/window/juxComponentScrollBar.h"

#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxComponent.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxTimerManager.h"

#include <algorithm>

juxComponentScrollBar::Rows juxComponentScrollBar::ReadRows(juxComponent& component) {
    Rows rows;
    rows.first = component.GetFirstVisibleRow();
    rows.visible = component.GetVisibleRowCount();
    rows.total = component.GetRowCount();
    return rows;
}

// One page down, stopping so that the last row is the last visible one.
void juxComponentScrollBar::PageDown(juxComponent& component, const Rows& rows) {
    if (!rows.MoreBelow()) {
        return;
    }
    const int64_t newLast = std::min(rows.Last() + rows.visible, rows.total - 1);
    component.SetFirstVisibleRow(std::max<int64_t>(newLast - rows.visible + 1, 0));
    component.Repaint();
}

const juxRect* juxComponentScrollBar::PartRect(int32_t part) const {
    switch (part) {
    case LineUpPart:
        return &m_lineUp;
    case LineDownPart:
        return &m_lineDown;
    case PageUpPart:
        return &m_pageUp;
    case PageDownPart:
        return &m_pageDown;
    case TopPart:
        return &m_top;
    case BottomPart:
        return &m_bottom;
    default:
        return nullptr;
    }
}

void juxComponentScrollBar::Reset(const juxRect& bounds) {
    const juxRect empty(bounds.GetRight(), bounds.y, 0, 0);
    m_bar = m_track = m_thumb = m_lineUp = m_lineDown = m_pageUp = m_pageDown = m_top = m_bottom = empty;
}

bool juxComponentScrollBar::PlaceBar(juxComponent& component, juxDrawable* surface, const juxRect& bounds,
                                     juxRect& content) {
    content = bounds;
    int visible = component.GetVisibleRowCount();
    if (visible <= 0) {
        // The component learns how many rows fit only by painting.
        component.Paint(surface, bounds);
        visible = component.GetVisibleRowCount();
    }
    const bool needed = visible <= 0 || component.GetRowCount() > visible;
    if (!needed) {
        return false;
    }
    const int barX = bounds.GetRight() - (BarWidth - 1);
    if (barX < bounds.x) {
        m_bar = bounds;
    } else {
        m_bar = juxRect(barX, bounds.y, BarWidth, bounds.height);
    }
    content = juxRect(bounds.x, bounds.y, m_bar.x - bounds.x, bounds.height);
    return true;
}

void juxComponentScrollBar::PlaceParts(juxComponent& component) {
    const int x = m_bar.x;
    const int width = m_bar.width;
    const int buttonHeight = std::min(m_bar.height / 6, width);
    m_top = juxRect(x, m_bar.y, width, buttonHeight);
    m_pageUp = juxRect(x, m_bar.y + buttonHeight, width, buttonHeight);
    m_lineUp = juxRect(x, m_bar.y + 2 * buttonHeight, width, buttonHeight);
    m_bottom = juxRect(x, m_bar.y + m_bar.height - buttonHeight, width, buttonHeight);
    m_pageDown = juxRect(x, m_bottom.y - buttonHeight, width, buttonHeight);
    m_lineDown = juxRect(x, m_pageDown.y - buttonHeight, width, buttonHeight);

    const Rows rows = ReadRows(component);
    const int trackHeight = m_lineDown.y - m_lineUp.GetBottom() - 1;
    if (trackHeight > MinimumTrackHeight && rows.total > 0 && rows.total > rows.visible) {
        m_track = juxRect(x, m_lineUp.GetBottom() + 1, width, trackHeight);
        int64_t thumbY =
            m_track.y + static_cast<int64_t>(trackHeight) * rows.first / (rows.total - rows.visible);
        if (thumbY + ThumbHeight - 1 > m_lineDown.y - 1) {
            thumbY = m_lineDown.y - ThumbHeight;
        }
        m_thumb = juxRect(x, static_cast<int>(thumbY), width, ThumbHeight);
    } else {
        m_track = juxRect();
        m_thumb = juxRect();
    }
}

void juxComponentScrollBar::Draw(juxComponent& component, juxDrawable* surface) {
    const Rows rows = ReadRows(component);
    const int32_t up = rows.first > 0 ? 1 : 0;
    const int32_t down = rows.MoreBelow() ? 1 : 0;
    surface->FillRectColor(m_bar, juxSchemeBackgroundColor());
    surface->DrawScrollUpButton(m_lineUp, up, m_pressedPart == LineUpPart);
    surface->DrawScrollDownButton(m_lineDown, down, m_pressedPart == LineDownPart);
    surface->DrawScrollPageUpButton(m_pageUp, up, m_pressedPart == PageUpPart);
    surface->DrawScrollPageDownButton(m_pageDown, down, m_pressedPart == PageDownPart);
    surface->DrawScrollTopButton(m_top, up, m_pressedPart == TopPart);
    surface->DrawScrollBottomButton(m_bottom, down, m_pressedPart == BottomPart);
    const juxRect thumbArea = m_thumb.height > 0 ? m_thumb
                                                 : juxRect(m_bar.x, m_lineUp.GetBottom() + 1, m_bar.width,
                                                           m_lineDown.y - m_lineUp.GetBottom());
    surface->FillGradientLight(thumbArea);
    surface->DrawBorder(thumbArea);
    surface->DrawBorder(m_bar);
}

void juxComponentScrollBar::Press(juxComponent& component, const MouseEvent& event) {
    m_thumbDragPosition = -1;
    if (component.IsScrollable() == 0) {
        return;
    }
    const int px = event.GetX();
    const int py = event.GetY();
    auto hold = [&](int32_t part, bool repeat) {
        m_pressedPart = part;
        if (repeat) {
            juxGetTimerManager().AddTimer(&component, RepeatTimerId, RepeatIntervalMs);
        }
        component.Repaint();
    };
    if (m_lineUp.Contains(px, py)) {
        hold(LineUpPart, true);
    } else if (m_lineDown.Contains(px, py)) {
        hold(LineDownPart, true);
    } else if (m_pageUp.Contains(px, py)) {
        hold(PageUpPart, false);
    } else if (m_pageDown.Contains(px, py)) {
        hold(PageDownPart, false);
    } else if (m_top.Contains(px, py)) {
        // The top button starts the repeat too, but ticks move only for the line buttons.
        hold(TopPart, true);
    } else if (m_bottom.Contains(px, py)) {
        hold(BottomPart, false);
    } else if (m_track.Contains(px, py)) {
        const Rows rows = ReadRows(component);
        if (py > m_lineUp.GetBottom() && py < m_thumb.y) {
            if (rows.first > 0) {
                component.SetFirstVisibleRow(std::max<int64_t>(rows.first - rows.visible, 0));
                component.Repaint();
            }
        } else if (py > m_thumb.GetBottom() && py < m_lineDown.y) {
            PageDown(component, rows);
        } else if (m_thumb.height > 0 && m_thumb.Contains(px, py)) {
            m_thumbDragPosition = py;
        }
    }
}

bool juxComponentScrollBar::Release(juxComponent& component, const MouseEvent& event) {
    const int32_t held = m_pressedPart;
    m_pressedPart = NoPart;
    m_thumbDragPosition = -1;
    juxGetTimerManager().KillTimer(&component, RepeatTimerId);
    component.Repaint();
    if (component.IsScrollable() == 0 || held == NoPart) {
        return true;
    }
    const juxRect* part = PartRect(held);
    if (part == nullptr || !part->Contains(event.GetX(), event.GetY())) {
        return false;
    }
    const Rows rows = ReadRows(component);
    auto scrollTo = [&](int64_t first) {
        component.SetFirstVisibleRow(first);
        component.Repaint();
    };
    switch (held) {
    case LineUpPart:
        if (rows.first > 0) {
            scrollTo(rows.first - 1);
        }
        break;
    case LineDownPart:
        if (rows.MoreBelow()) {
            scrollTo(rows.first + 1);
        }
        break;
    case PageUpPart:
        if (rows.first > 0) {
            scrollTo(std::max<int64_t>(rows.first - rows.visible, 0));
        }
        break;
    case PageDownPart:
        PageDown(component, rows);
        break;
    case TopPart:
        if (rows.first > 0) {
            scrollTo(0);
        }
        break;
    case BottomPart:
        if (rows.MoreBelow()) {
            scrollTo(std::max<int64_t>(rows.total - rows.visible, 0));
        }
        break;
    default:
        break;
    }
    return true;
}

bool juxComponentScrollBar::Move(juxComponent& component, const MouseEvent& event) {
    if (m_thumbDragPosition <= 0 || component.IsScrollable() == 0) {
        return false;
    }
    int mouseX = event.GetX();
    int mouseY = event.GetY();
    component.GetMousePosition(mouseX, mouseY);
    if (mouseY == m_thumbDragPosition) {
        return false;
    }
    const Rows rows = ReadRows(component);
    const int range = m_track.height - m_thumb.height;
    if (range <= 0 || rows.total <= 0 || rows.total <= rows.visible) {
        return false;
    }
    const int lowest = m_track.GetBottom() + 1 - m_thumb.height;
    const int thumbY = std::clamp(mouseY - m_thumb.height / 2 + 1, m_track.y, lowest);
    m_thumbDragPosition = mouseY;
    m_thumb.y = thumbY;
    int64_t first = 0;
    if (thumbY <= m_track.y) {
        first = 0;
    } else if (m_thumb.GetBottom() >= m_track.GetBottom()) {
        first = rows.total - rows.visible;
    } else {
        first = static_cast<int64_t>(thumbY - m_track.y + 1) * (rows.total - rows.visible) / range;
    }
    component.SetFirstVisibleRow(first);
    component.Repaint();
    return true;
}

bool juxComponentScrollBar::DoubleClick(juxComponent& component, const MouseEvent& event) {
    m_thumbDragPosition = -1;
    return component.IsScrollable() != 0 && event.GetX() >= m_lineUp.x;
}

void juxComponentScrollBar::Repeat(juxComponent& component) {
    if (component.IsScrollable() == 0) {
        return;
    }
    int mouseX = 0;
    int mouseY = 0;
    component.GetMousePosition(mouseX, mouseY);
    const Rows rows = ReadRows(component);
    if (m_pressedPart == LineUpPart && m_lineUp.Contains(mouseX, mouseY) && rows.first > 0) {
        component.SetFirstVisibleRow(rows.first - 1);
        component.Repaint();
    } else if (m_pressedPart == LineDownPart && m_lineDown.Contains(mouseX, mouseY) && rows.MoreBelow()) {
        component.SetFirstVisibleRow(rows.first + 1);
        component.Repaint();
    }
}
