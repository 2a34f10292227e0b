// The row of tabs on top of a tabbed pane: an ordered list of tabs, each with a fixed name (the key of
// the page it stands for) and a caption shown translated. The paint shows as many tabs as fit from the
// first visible one on and scrolls so that a tab selected right of them becomes visible; the tabs that
// do not fit are offered in a menu behind the ">>" button at the right end, and the one chosen there
// moves to the first visible place. A change of selection goes to the selection handler as a
// SelectionEvent (id: the tab's tab id, new text: its name). A right click on a tab offers "Rename Tab"
// (the caption only, for the life of the bar) and "Change Language Text".
//
// Tabs are appended and never removed; the ">>" menu only moves a tab within the list. Hit tests use
// the bounds of the latest paint.
#pragma once

#include "ui/window/juxComponent.h"

#include <cstdint>
#include <memory>
#include <vector>

class juxTabBar : public juxComponent {
  public:
    // One tab, held by value in display order.
    struct TabRecord {
        // A disabled tab cannot be selected or right-clicked.
        int32_t enabled = 1;
        // The key of the tab's page; never changes.
        juxString name;
        // Shown translated; the name until "Rename Tab" changes it.
        juxString caption;
        // Passed on in the selection events.
        int32_t tabId = 0;
        // Kept with the tab, not drawn.
        juxString image;
        // As last painted.
        juxRect bounds;
    };

    // The overflow button's width at the right end, and the strip under the tabs.
    static constexpr int kOverflowButtonWidth = 30;
    static constexpr int kStripHeight = 6;
    // Width of a tab with an empty caption, and what a caption adds to its text's width.
    static constexpr int kEmptyTabWidth = 10;
    static constexpr int kCaptionMargin = 38;
    // Narrower tabs take their place but are not drawn.
    static constexpr int kNarrowestDrawnTab = 22;
    // The menu commands of a right click on a tab.
    static constexpr int32_t kRenameTabCommand = 1;
    static constexpr int32_t kChangeLanguageTextCommand = 2;

    // Class name "juxTabBar", no tabs, the first tab selected.
    juxTabBar();
    ~juxTabBar() override;

    // Appends an enabled tab whose caption is its name; answers its index. No repaint. The third
    // argument is accepted and ignored.
    int AddTab(const juxString& name, int32_t tabId, int ignored, const juxString& image);
    // The first tab of that name (ignoring case) becomes selected and visible (at the next paint for a
    // tab right of the visible ones), the bar repaints and the selection fires, also when the tab was
    // selected already. An unknown name changes nothing.
    void SelectByName(const juxString& name);
    // Empty when the selected index (the index) names no tab.
    juxString GetSelectedName() const;
    juxString GetTabName(int index) const;

    void Paint(juxDrawable* surface, juxRect rect) override;
    // The ">>" button's menu of hidden tabs, or a click on a visible tab, which selects it.
    void MousePressed(MouseEvent* event) override;
    // The press once more.
    void MouseDoubleClicked(MouseEvent* event) override;
    // "Rename Tab" and "Change Language Text" for the enabled visible tab under the mouse.
    void RightMousePressed(MouseEvent* event) override;

    const std::vector<TabRecord>& GetTabs() const { return m_tabs; }
    int32_t GetFirstVisible() const { return m_firstVisible; }
    int32_t GetLastVisible() const { return m_lastVisible; }
    int32_t GetSelectedIndex() const { return m_selected; }
    const juxRect& GetOverflowButton() const { return m_overflowButton; }
    // Some tab lies outside the visible ones of the latest paint.
    bool HasHiddenTabs() const;

  private:
    // The tab's width at the pen: the translated caption's width in the default font (bold for the
    // selected tab) plus the margin, 10 for an empty caption, at most the tab area.
    int TabWidth(juxDrawable& surface, int index, int areaWidth);
    void DrawTab(juxDrawable& surface, const TabRecord& tab, bool selected);
    // The index of the visible tab whose bounds contain the point; -1 for none.
    int FindVisibleTab(int x, int y) const;
    void RunOverflowMenu(MouseEvent& event);
    void RunTabMenu(MouseEvent& event, int index);
    void FireSelection();

    std::vector<TabRecord> m_tabs;
    int32_t m_firstVisible = 0;
    // The last tab the latest paint showed; between a selection and the next paint, the tab that is to
    // become visible.
    int32_t m_lastVisible = -1;
    int32_t m_selected = 0;
    int32_t m_scrollRequest = 0;
    juxRect m_overflowButton;
    // Expires with the bar: the menus' loops and the handlers they lead to may destroy it.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
