// The tool bar: its builders, the layout its paint makes, and the presses, releases and drop-down menus
// tested against that layout.
#include "ui/controls/juxToolBar.h"

#include "core/juxPoint.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxPopupMenu.h"

#include <algorithm>
#include <utility>

namespace {

const juxColor kGrooveLight(241, 241, 241);
const juxColor kGrey(128, 128, 128);
// The bar keeps this far from its right edge, and the first entry this far from its left edge.
constexpr int kEdgeMargin = 10;
// A separator's groove and the room it takes.
constexpr int kGrooveLength = 16;
constexpr int kSeparatorWidth = 10;

// Two light columns and a dark one, 16 pixels long and centred between rows ya and yb, or spanning them
// when they are closer.
void DrawGroove(juxDrawable& surface, int gx, int ya, int yb) {
    int from = ya;
    int to = yb;
    if (yb - ya + 1 > kGrooveLength) {
        from = ya + (yb - ya - (kGrooveLength - 1)) / 2 - 1;
        to = from + kGrooveLength - 1;
    }
    // Lines leave out their end point.
    surface.DrawLineColor(gx, from, gx, to + 1, kGrooveLight);
    surface.DrawLineColor(gx + 1, from, gx + 1, to + 1, kGrooveLight);
    surface.DrawLineColor(gx + 2, from, gx + 2, to + 1, kGrey);
}

} // namespace

juxToolBar::juxToolBar() {
    m_className = juxString(u"juxToolBar");
    SetFocusable(0);
}

juxToolBar::~juxToolBar() = default;

// Builders.

void juxToolBar::AddEntry(juxToolbarButton entry) {
    m_entries.push_back(std::move(entry));
    Repaint();
}

void juxToolBar::AddButtonEntry(int32_t kind, const juxString& caption, int32_t commandId,
                                const juxString& imageFile, int32_t showCaption, int32_t style) {
    juxToolbarButton entry;
    entry.kind = kind;
    entry.caption = caption;
    entry.commandId = commandId;
    entry.imageFile = imageFile;
    entry.showCaption = showCaption;
    entry.style = style;
    AddEntry(std::move(entry));
}

void juxToolBar::AddButton(const juxString& caption, int32_t commandId, const juxString& imageFile,
                           int32_t showCaption, int32_t style) {
    AddButtonEntry(kButton, caption, commandId, imageFile, showCaption, style);
}

void juxToolBar::AddDropDownButton(const juxString& caption, int32_t commandId, const juxString& imageFile,
                                   int32_t showCaption, int32_t style) {
    AddButtonEntry(kDropDownButton, caption, commandId, imageFile, showCaption, style);
}

void juxToolBar::AddSeparator() {
    juxToolbarButton entry;
    entry.kind = kSeparator;
    AddEntry(std::move(entry));
}

void juxToolBar::AddSpacer(int32_t width) {
    juxToolbarButton entry;
    entry.kind = kSpacer;
    entry.spacerWidth = width;
    AddEntry(std::move(entry));
}

void juxToolBar::SetPopupItems(int32_t commandId, const juxString& itemCaption, int32_t itemCommandId) {
    for (juxToolbarButton& entry : m_entries) {
        if (entry.commandId == commandId) {
            juxToolbarPopupMenuItem item;
            item.caption = itemCaption;
            item.commandId = itemCommandId;
            entry.popupItems.push_back(std::move(item));
            Repaint();
            return;
        }
    }
}

// Paint.

bool juxToolBar::PlaceButton(juxDrawable& surface, juxToolbarButton& entry, const juxString& caption, int top,
                             int bottom, int px, int limit) {
    // The caption's line under the picture.
    const int captionLine = surface.GetTextHeight(juxString()) + 4;
    entry.bounds.y = top;
    entry.bounds.height = bottom - top;
    entry.imageRect.y = entry.bounds.y + 2;
    entry.imageRect.height = entry.bounds.GetBottom() - entry.imageRect.y - captionLine - 1;
    if (!entry.imageFile.IsEmpty()) {
        entry.imageRect.height = std::min(entry.imageRect.height, kMaximumImageSide);
    }
    int width = kMinimumButtonWidth;
    if (entry.showCaption != 0) {
        entry.captionRect.y = entry.imageRect.GetBottom();
        entry.captionRect.height = entry.bounds.GetBottom() + 1 - entry.captionRect.y;
        width = std::clamp(surface.GetTextWidth(caption) + kCaptionMargin, kMinimumButtonWidth,
                           kMaximumButtonWidth);
    }
    entry.bounds.x = px;
    entry.bounds.width = width;
    if (entry.bounds.GetRight() > limit) {
        return false;
    }
    entry.imageRect.x = entry.bounds.x;
    entry.imageRect.width = entry.bounds.width;
    if (entry.imageRect.width > kMaximumImageSide) {
        entry.imageRect.width = kMaximumImageSide;
        entry.imageRect.x = entry.bounds.x + (entry.bounds.width - kMaximumImageSide) / 2;
    }
    entry.captionRect.x = entry.bounds.x;
    entry.captionRect.width = entry.bounds.width;
    return true;
}

void juxToolBar::DrawButton(juxDrawable& surface, const juxToolbarButton& entry, const juxString& caption) {
    if (!entry.imageFile.IsEmpty() && entry.imageRect.height > 1 && entry.imageRect.width > 1) {
        juxRect drawn;
        surface.DrawImage(entry.imageFile, entry.imageRect, 0, drawn, 4);
    }
    if (entry.showCaption != 0 && entry.captionRect.height > 1 && entry.captionRect.width > 1 &&
        !caption.IsEmpty()) {
        surface.SetTextColor(entry.enabled != 0 ? juxSchemeTextColor() : kGrey);
        surface.DrawText(caption, entry.captionRect, 4, 1, 1);
    }
    if (entry.pressed != 0) {
        surface.DrawBevelFrame(entry.bounds, 0, juxString(), 0);
    } else {
        surface.DrawRectColor(entry.bounds, kGrey);
    }
}

void juxToolBar::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing()) {
        return;
    }
    surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize() - 1, 1, 0, 0);
    surface->FillRectColor(rect, juxSchemeBackgroundColor());
    surface->SetTextColor(juxSchemeTextColor());
    surface->SetBackgroundMode(1);
    const int right = rect.GetRight();
    const int bottom = rect.GetBottom();
    // The grip at the surface's third column, wherever the bar stands.
    DrawGroove(*surface, 2, rect.y, bottom);
    if (!m_text.IsEmpty()) {
        surface->DrawText(TranslateLabel(m_text), rect, 2, 1, 1);
    }
    const int limit = right - kEdgeMargin;
    int px = rect.x + kEdgeMargin;
    m_lastVisible = -1;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        juxToolbarButton& entry = m_entries[i];
        surface->SetTextColor(juxSchemeTextColor());
        if (entry.kind == kSpacer) {
            px += entry.spacerWidth;
            if (px > limit) {
                break;
            }
        } else if (entry.kind == kSeparator) {
            DrawGroove(*surface, px, rect.y, bottom);
            px += kSeparatorWidth;
            if (px > limit) {
                break;
            }
        } else {
            const juxString caption = TranslateLabel(entry.caption);
            if (!PlaceButton(*surface, entry, caption, rect.y + 4, bottom - 4, px, limit)) {
                break;
            }
            DrawButton(*surface, entry, caption);
            // Two pixels between neighbouring entries.
            px = entry.bounds.GetRight() + 3;
        }
        m_lastVisible = static_cast<int32_t>(i);
    }
    surface->DrawBorder(juxRect(rect.x, rect.y, rect.width - 1, rect.height - 1));
    surface->SetBackgroundMode(0);
}

// Mouse.

int juxToolBar::FindPlacedEntry(int x, int y, bool withSeparators) const {
    for (int i = 0; i <= m_lastVisible && i < static_cast<int>(m_entries.size()); ++i) {
        const juxToolbarButton& entry = m_entries[static_cast<size_t>(i)];
        if ((withSeparators || entry.kind != kSeparator) && entry.bounds.Contains(x, y)) {
            return i;
        }
    }
    return -1;
}

void juxToolBar::FireEntryEvent(int32_t commandId, const juxString& text) {
    ActionEvent event;
    event.SetId(commandId);
    event.SetText(text);
    event.SetSourceId(GetId());
    FireActionEvent(&event);
}

void juxToolBar::MousePressed(MouseEvent* event) {
    if (event == nullptr || IsEnabled() == 0 || !IsShowing()) {
        return;
    }
    const int index = FindPlacedEntry(event->GetX(), event->GetY(), false);
    if (index < 0 || m_entries[static_cast<size_t>(index)].enabled == 0) {
        return;
    }
    juxToolbarButton& entry = m_entries[static_cast<size_t>(index)];
    entry.pressed = 1;
    if (event->GetClickCount() >= 2) {
        // The first click of the pair has fired already: the second only flashes the entry.
        Repaint();
        entry.pressed = 0;
        Repaint();
        return;
    }
    if (entry.kind == kButton) {
        return;
    }
    if (entry.popupItems.empty()) {
        Repaint();
        return;
    }
    RunDropDown(index);
}

void juxToolBar::RunDropDown(int index) {
    const juxToolbarButton& entry = m_entries[static_cast<size_t>(index)];
    // Copies: the menu's loop runs other handlers, which may add entries.
    const std::vector<juxToolbarPopupMenuItem> items = entry.popupItems;
    const juxString caption = entry.caption;
    juxPoint at(entry.bounds.x, entry.bounds.GetBottom());
    ClientToScreen(at);
    const std::weak_ptr<int> alive = m_alive;
    int32_t chosen = 0;
    {
        juxPopupMenu menu;
        for (const juxToolbarPopupMenuItem& item : items) {
            menu.AddItem(item.caption, item.commandId, item.enabled);
        }
        // A menu that could not be shown (no window to own it) counts as dismissed.
        chosen = std::max(menu.Show(at.x, at.y, GetWindow()), 0);
    }
    if (alive.expired()) {
        return;
    }
    juxString text = caption;
    for (const juxToolbarPopupMenuItem& item : items) {
        if (item.commandId == chosen) {
            text = item.caption;
            break;
        }
    }
    m_entries[static_cast<size_t>(index)].pressed = 0;
    Repaint();
    FireEntryEvent(chosen, text);
    if (!alive.expired()) {
        Repaint();
    }
}

void juxToolBar::MouseReleased(MouseEvent* event) {
    if (event == nullptr || IsEnabled() == 0 || !IsShowing()) {
        return;
    }
    bool anyPressed = false;
    int remembered = -1;
    for (int i = 0; i <= m_lastVisible && i < static_cast<int>(m_entries.size()); ++i) {
        juxToolbarButton& entry = m_entries[static_cast<size_t>(i)];
        if (entry.pressed == 0) {
            continue;
        }
        entry.pressed = 0;
        anyPressed = true;
        if (entry.bounds.Contains(event->GetX(), event->GetY())) {
            remembered = entry.enabled != 0 ? i : -1;
            break;
        }
    }
    if (!anyPressed) {
        return;
    }
    Repaint();
    if (remembered >= 0) {
        const juxToolbarButton& entry = m_entries[static_cast<size_t>(remembered)];
        FireEntryEvent(entry.commandId, juxString(entry.caption));
    }
}

void juxToolBar::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
}

void juxToolBar::RightMousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int index = FindPlacedEntry(event->GetX(), event->GetY(), true);
    if (index < 0) {
        return;
    }
    const juxToolbarButton& entry = m_entries[static_cast<size_t>(index)];
    if (entry.showCaption == 0 || entry.caption.IsEmpty()) {
        return;
    }
    const juxString caption = entry.caption;
    if (EditLabelTranslation(this, juxPoint(event->GetScreenX(), event->GetScreenY()), caption, 1) != 0) {
        Repaint();
    }
}
