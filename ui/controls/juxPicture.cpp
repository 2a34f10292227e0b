// The picture box: its paint and the double click that reports the path.
#include "ui/controls/juxPicture.h"

#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"

// SetImage only stores the path and asks for a repaint; the file is first used when Paint hands
// the path to the surface. Its answer of 1 therefore says nothing about whether the picture can be
// shown.
juxPicture::juxPicture() {
    m_className = juxString(u"juxPicture");
    SetFocusable(0);
    SetBorder(1);
    m_alignment = 4;
}

juxPicture::~juxPicture() = default;

int juxPicture::SetImage(const juxString& path, int32_t option) {
    m_imagePath = path;
    m_option = option;
    Repaint();
    return 1;
}

void juxPicture::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr || IsPaintEnabled() == 0) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing() || GetWidth() == 0 || GetHeight() == 0) {
        return;
    }
    surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize(), 0, 0, 0);
    // Fills the whole box before the picture, which may be smaller than the box.
    const juxColor background = FollowsColorScheme() != 0 ? juxSchemeBackgroundColor() : GetBackgroundColor();
    surface->FillRectColor(rect, background);
    if (!m_imagePath.IsEmpty()) {
        juxRect drawn;
        surface->DrawImage(m_imagePath, rect, 0, drawn, m_alignment);
    }
    if (m_border != 0) {
        surface->DrawBorder(rect, 1);
    }
}

void juxPicture::MouseDoubleClicked(MouseEvent*) {
    if (IsEnabled() == 0 || !IsShowing()) {
        return;
    }
    // Sent for an empty path too, so the handler has to expect an empty text.
    ActionEvent event;
    event.SetId(GetId());
    event.SetSourceId(GetId());
    event.SetText(m_imagePath);
    FireActionEvent(&event);
}
