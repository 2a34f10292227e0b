// The caption bar's painting and its box presses.
#include "ui/controls/juxCaptionBar.h"

#include "ui/window/MouseEvent.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>

namespace {

const juxColor kWhite(255, 255, 255);

// The next box from the right end: 21 pixels wide when there is room, never left of the bar, and as
// wide as what is left when there is not (0 when nothing is: such a box cannot be hit).
juxRect PlaceBox(const juxRect& bar, int right, int top, int height) {
    const int x = std::max(right - 20, bar.x);
    return juxRect(x, top, std::max(right - x + 1, 0), height);
}

} // namespace

juxCaptionBar::juxCaptionBar() {
    m_className = juxString(u"juxCaptionBar");
}

juxCaptionBar::~juxCaptionBar() = default;

void juxCaptionBar::Paint(juxDrawable* surface, juxRect rect) {
    m_minimizeBox = juxRect();
    m_maximizeBox = juxRect();
    m_closeBox = juxRect();
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing()) {
        return;
    }
    surface->FillCaptionGradient(rect);
    surface->SetFont(juxString(kDefaultComponentFontName), kDefaultComponentFontSize, 1, 0, 0);
    surface->SetTextColor(kWhite);
    surface->DrawText(juxString(u"   ") + TranslateLabel(title), rect, 0, 1, 1);

    const int boxHeight = std::max(std::min(18, rect.height - 4), 0);
    const int top = rect.y + (rect.height - boxHeight) / 2;
    int right = rect.x + rect.width - 1 - 10;
    if (showCloseBox != 0) {
        m_closeBox = PlaceBox(rect, right, top, boxHeight);
        surface->FillCaptionButtonGradient(m_closeBox);
        surface->SetTextColor(kWhite);
        surface->DrawText(juxString(u"X"), m_closeBox, 4, 1, 1);
        surface->DrawRectColor(m_closeBox, kWhite);
        right = m_closeBox.x - 5;
    }
    if (showMaximizeBox != 0) {
        m_maximizeBox = PlaceBox(rect, right, top, boxHeight);
        surface->DrawRectColor(m_maximizeBox, kWhite);
        right = m_maximizeBox.x - 5;
    }
    if (showMinimizeBox != 0) {
        m_minimizeBox = PlaceBox(rect, right, top, boxHeight);
        surface->SetTextColor(kWhite);
        surface->DrawText(juxString(u"-"), m_minimizeBox, 4, 1, 1);
        surface->DrawRectColor(m_minimizeBox, kWhite);
    }
    surface->DrawBorder(rect);
}

void juxCaptionBar::MousePressed(MouseEvent* event) {
    if (listener == nullptr || event == nullptr) {
        return;
    }
    const int px = event->GetX();
    const int py = event->GetY();
    if (m_closeBox.Contains(px, py)) {
        if (showCloseBox != 0) {
            listener->CloseBoxPressed();
        }
    } else if (m_maximizeBox.Contains(px, py)) {
        if (showMaximizeBox != 0) {
            listener->MaximizeBoxPressed();
        }
    } else if (m_minimizeBox.Contains(px, py) && showMinimizeBox != 0) {
        listener->MinimizeBoxPressed();
    }
}

void juxCaptionBar::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
}
