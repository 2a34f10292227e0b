// The status bar's paint: background, the two texts, then the raised outer and sunken inner frames.
#include "ui/controls/juxStatusBar.h"

#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"

namespace {

const juxColor kWhite(255, 255, 255);
const juxColor kShadow(172, 168, 153);
// The texts keep this far from the left and right edges.
constexpr int kTextIndent = 10;

// One-pixel frame around rect: left and top edges in the first colour, bottom and right in the second.
void DrawFrame(juxDrawable& surface, const juxRect& rect, const juxColor& topLeft,
               const juxColor& bottomRight) {
    const int right = rect.GetRight();
    const int bottom = rect.GetBottom();
    // Lines leave out their end point, so each runs one pixel past the corner it reaches.
    surface.DrawLineColor(rect.x, bottom, rect.x, rect.y - 1, topLeft);
    surface.DrawLineColor(rect.x, rect.y, right + 1, rect.y, topLeft);
    surface.DrawLineColor(rect.x, bottom, right + 1, bottom, bottomRight);
    surface.DrawLineColor(right, bottom, right, rect.y - 1, bottomRight);
}

} // namespace

juxStatusBar::juxStatusBar() {
    m_className = juxString(u"juxStatusBar");
    SetFocusable(0);
}

juxStatusBar::~juxStatusBar() = default;

void juxStatusBar::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing()) {
        return;
    }
    surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize(), 0, 0, 0);
    surface->SetTextColor(juxSchemeTextColor());
    const juxRect textArea(rect.x + kTextIndent, rect.y, rect.width - 2 * kTextIndent, rect.height);
    if (!m_leftText.IsEmpty()) {
        surface->DrawText(m_leftText, textArea, 0, 1, 1);
    }
    if (!m_rightText.IsEmpty()) {
        surface->DrawText(m_rightText, textArea, 2, 1, 1);
    }
    DrawFrame(*surface, rect, kWhite, kShadow);
    DrawFrame(*surface, juxRect(rect.x + 2, rect.y + 2, rect.width - 4, rect.height - 4), kShadow, kWhite);
}
