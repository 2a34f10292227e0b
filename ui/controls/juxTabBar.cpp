// The tab bar: its tabs, the layout and scroll search of its paint, the drawn tabs, and the presses on
// the tabs and on the ">>" button tested against that layout.
#include "ui/controls/juxTabBar.h"

#include "core/juxPoint.h"
#include "ui/controls/juxStringInput.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/SelectionEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxPopupMenu.h"

#include <algorithm>
#include <utility>

namespace {

const juxColor kStripTop(114, 116, 118);
const juxColor kStripBottom(80, 82, 84);
const juxColor kOutline(148, 148, 148);
const juxColor kWhite(255, 255, 255);
const juxColor kBlack(0, 0, 0);
const juxColor kGrey(128, 128, 128);
// The slanted corners of a tab are this many pixels wide and high.
constexpr int kCorner = 10;
// The caption's box starts this far right of the tab's left edge.
constexpr int kCaptionInset = 4;

// The selected tab darkens by two levels a row, never below black.
juxColor SelectedRowColor(int row) {
    const auto part = [row](int start) { return std::max(start - 2 * row, 0); };
    return juxColor(part(90), part(92), part(94));
}

} // namespace

juxTabBar::juxTabBar() {
    m_className = juxString(u"juxTabBar");
}

juxTabBar::~juxTabBar() = default;

// Tabs.

int juxTabBar::AddTab(const juxString& name, int32_t tabId, int, const juxString& image) {
    TabRecord tab;
    tab.name = name;
    tab.caption = name;
    tab.tabId = tabId;
    tab.image = image;
    m_tabs.push_back(std::move(tab));
    return static_cast<int>(m_tabs.size()) - 1;
}

void juxTabBar::SelectByName(const juxString& name) {
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        if (!m_tabs[i].name.EqualsNoCase(name)) {
            continue;
        }
        const auto index = static_cast<int32_t>(i);
        m_selected = index;
        if (index > m_lastVisible) {
            m_lastVisible = index;
            m_scrollRequest = 1;
        } else if (index < m_firstVisible) {
            m_firstVisible = index;
        }
        Repaint();
        FireSelection();
        return;
    }
}

juxString juxTabBar::GetSelectedName() const {
    return GetTabName(m_selected);
}

juxString juxTabBar::GetTabName(int index) const {
    if (index < 0 || index >= static_cast<int>(m_tabs.size())) {
        return juxString();
    }
    return m_tabs[static_cast<size_t>(index)].name;
}

bool juxTabBar::HasHiddenTabs() const {
    return m_firstVisible > 0 || m_lastVisible < static_cast<int32_t>(m_tabs.size()) - 1;
}

void juxTabBar::FireSelection() {
    if (m_selectionHandler == nullptr || m_selected < 0 ||
        m_selected >= static_cast<int32_t>(m_tabs.size())) {
        return;
    }
    const TabRecord& tab = m_tabs[static_cast<size_t>(m_selected)];
    SelectionEvent event;
    event.SetId(tab.tabId);
    event.SetSourceId(GetId());
    event.SetNewText(tab.name);
    FireSelectionEvent(&event);
}

// Paint.

int juxTabBar::TabWidth(juxDrawable& surface, int index, int areaWidth) {
    surface.SetFont(surface.GetDefaultFontName(), surface.GetDefaultFontSize(), index == m_selected ? 1 : 0,
                    0, 0);
    const juxString& caption = m_tabs[static_cast<size_t>(index)].caption;
    const int width =
        caption.IsEmpty() ? kEmptyTabWidth : surface.GetTextWidth(TranslateLabel(caption)) + kCaptionMargin;
    return std::min(width, areaWidth);
}

void juxTabBar::DrawTab(juxDrawable& surface, const TabRecord& tab, bool selected) {
    const juxRect& b = tab.bounds;
    if (b.width < kNarrowestDrawnTab) {
        return;
    }
    const int right = b.GetRight();
    const int bottom = b.GetBottom();
    // Rows widen by a pixel on each side from the slanted top corners down; lines leave out their end.
    for (int row = 0; b.y + row <= bottom; ++row) {
        const int from = std::max(b.x + kCorner - row, b.x);
        const int to = std::min(right - kCorner + row, right);
        if (selected) {
            surface.DrawLineColor(from, b.y + row, to + 1, b.y + row, SelectedRowColor(row));
        } else if (row < kCorner) {
            surface.DrawLineColor(from, b.y + row, to + 1, b.y + row, juxDefaultDarkColor());
        } else {
            break;
        }
    }
    if (!selected && b.height > kCorner) {
        surface.DrawButton(juxRect(b.x, b.y + kCorner, b.width, b.height - kCorner), juxString(), 1, 0, 0, 0,
                           juxString(), 0, kBlack, kBlack, 0);
    }
    if (tab.enabled == 0) {
        surface.SetTextColor(kGrey);
    } else {
        surface.SetTextColor(selected ? kWhite : kBlack);
    }
    surface.DrawText(TranslateLabel(tab.caption),
                     juxRect(b.x + kCaptionInset, b.y, b.width - kCaptionInset, b.height), 4, 1, 1);
    surface.DrawLineColor(b.x, bottom, b.x, b.y + kCorner, kOutline);
    surface.DrawLineColor(b.x, b.y + kCorner, b.x + kCorner, b.y, kOutline);
    surface.DrawLineColor(b.x + kCorner, b.y, right - kCorner, b.y, kOutline);
    surface.DrawLineColor(right - kCorner, b.y, right, b.y + kCorner, kOutline);
    surface.DrawLineColor(right, b.y + kCorner, right, bottom + 1, kOutline);
}

void juxTabBar::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing()) {
        return;
    }
    surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize(), 0, 0, 0);
    if (m_tabs.empty()) {
        return;
    }
    const int count = static_cast<int>(m_tabs.size());
    surface->FillGradient(juxRect(rect.x, rect.GetBottom() - (kStripHeight - 1), rect.width, kStripHeight),
                          kStripTop, kStripBottom);
    const int tabHeight = rect.height - kStripHeight;
    m_overflowButton =
        juxRect(rect.GetRight() - (kOverflowButtonWidth - 1), rect.y, kOverflowButtonWidth, tabHeight);
    const int limit = m_overflowButton.x - 2;
    const int areaWidth = m_overflowButton.x - rect.x - 1;
    const auto fits = [limit](int px, int width) { return px + width - 1 <= limit; };

    if (m_scrollRequest != 0) {
        // The first start from which the tab to be shown still fits; from the left end when none does.
        m_scrollRequest = 0;
        int start = 0;
        for (int first = 0; first <= m_lastVisible && first < count; ++first) {
            int px = rect.x;
            int last = first - 1;
            for (int i = first; i < count; ++i) {
                const int width = TabWidth(*surface, i, areaWidth);
                if (!fits(px, width)) {
                    break;
                }
                last = i;
                px += width + 1;
            }
            if (last >= m_lastVisible) {
                start = first;
                break;
            }
        }
        m_firstVisible = start;
    }

    m_lastVisible = m_firstVisible - 1;
    int px = rect.x;
    for (int i = std::max(m_firstVisible, 0); i < count; ++i) {
        const int width = TabWidth(*surface, i, areaWidth);
        if (!fits(px, width)) {
            break;
        }
        TabRecord& tab = m_tabs[static_cast<size_t>(i)];
        tab.bounds = juxRect(px, rect.y, width, tabHeight);
        DrawTab(*surface, tab, i == m_selected);
        m_lastVisible = i;
        // One pixel between tabs.
        px += width + 1;
    }
    surface->DrawButton(m_overflowButton, juxString(u">>"), HasHiddenTabs() ? 1 : 0, 0, 0, 1, juxString(), 0,
                        kBlack, kBlack, 0);
}

// Mouse.

int juxTabBar::FindVisibleTab(int x, int y) const {
    for (int i = std::max(m_firstVisible, 0); i <= m_lastVisible && i < static_cast<int>(m_tabs.size());
         ++i) {
        if (m_tabs[static_cast<size_t>(i)].bounds.Contains(x, y)) {
            return i;
        }
    }
    return -1;
}

void juxTabBar::MousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    RequestFocus();
    if (m_overflowButton.Contains(event->GetX(), event->GetY())) {
        if (HasHiddenTabs()) {
            RunOverflowMenu(*event);
        }
        return;
    }
    const int index = FindVisibleTab(event->GetX(), event->GetY());
    if (index < 0 || index == m_selected || m_tabs[static_cast<size_t>(index)].enabled == 0) {
        return;
    }
    m_selected = index;
    Repaint();
    FireSelection();
}

void juxTabBar::RunOverflowMenu(MouseEvent& event) {
    const int count = static_cast<int>(m_tabs.size());
    const std::weak_ptr<int> alive = m_alive;
    int32_t chosen = 0;
    {
        juxPopupMenu menu;
        // The tabs left of the visible ones nearest first, then those right of them.
        for (int i = m_firstVisible - 1; i >= 0; --i) {
            menu.AddItem(m_tabs[static_cast<size_t>(i)].caption, i + 1, 1);
        }
        for (int i = m_lastVisible + 1; i < count; ++i) {
            menu.AddItem(m_tabs[static_cast<size_t>(i)].caption, i + 1, 1);
        }
        chosen = menu.Show(event.GetScreenX(), event.GetScreenY(), GetWindow());
    }
    const int index = chosen - 1;
    if (alive.expired() || index < 0 || index >= static_cast<int>(m_tabs.size())) {
        return;
    }
    TabRecord tab = std::move(m_tabs[static_cast<size_t>(index)]);
    m_tabs.erase(m_tabs.begin() + index);
    if (index < m_firstVisible) {
        --m_firstVisible;
    }
    m_tabs.insert(m_tabs.begin() + m_firstVisible, std::move(tab));
    m_selected = m_firstVisible;
    Repaint();
    FireSelection();
}

void juxTabBar::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
}

void juxTabBar::RightMousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int index = FindVisibleTab(event->GetX(), event->GetY());
    if (index < 0 || m_tabs[static_cast<size_t>(index)].enabled == 0) {
        return;
    }
    RunTabMenu(*event, index);
}

void juxTabBar::RunTabMenu(MouseEvent& event, int index) {
    const juxPoint screen(event.GetScreenX(), event.GetScreenY());
    const std::weak_ptr<int> alive = m_alive;
    int32_t chosen = 0;
    {
        juxPopupMenu menu;
        menu.AddItem(juxString(u"Rename Tab"), kRenameTabCommand, 1);
        menu.AddItem(juxString(u"Change Language Text"), kChangeLanguageTextCommand, 1);
        chosen = menu.Show(screen.x, screen.y, GetWindow());
    }
    // Tabs are never removed, but the menu's loop may have destroyed the bar.
    if (alive.expired() || index >= static_cast<int>(m_tabs.size())) {
        return;
    }
    if (chosen == kRenameTabCommand) {
        juxString text;
        int options = 0;
        if (juxAskForString(this, juxString(u"Tab (New) Name:"), text, options, juxString(u"Renaming Tab")) ==
                1 &&
            !alive.expired() && !text.IsEmpty()) {
            m_tabs[static_cast<size_t>(index)].caption = text;
            Repaint();
        }
    } else if (chosen == kChangeLanguageTextCommand) {
        const juxString caption = m_tabs[static_cast<size_t>(index)].caption;
        if (!caption.IsEmpty() && EditLabelTranslation(this, screen, caption, 1) != 0 && !alive.expired()) {
            Repaint();
        }
    }
}
