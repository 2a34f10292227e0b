// A table panel that shows a tab bar above a card panel and keeps the two in step: each tab has a page,
// the card of the same name, and selecting a tab shows its page and hides the others (they neither
// paint nor take input). Setup screens split a record's form into pages with it. The bar's selection
// events are passed on to the pane's own selection handler after the page is shown.
//
// The pane owns the bar and the card panel; the pages are cards, owned as cards are (by the screen that
// built them). Tab names compare ignoring case.
#pragma once

#include "ui/controls/juxCardPanel.h"
#include "ui/controls/juxTabBar.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxSelectionHandler.h"
#include "ui/window/juxTabbedPaneListener.h"

#include <cstdint>

class juxTabbedPane : public juxTablePanel, public juxSelectionHandler, public juxTabbedPaneListener {
  public:
    static constexpr int kTabBarHeight = 26;
    static constexpr int kGapHeight = 2;

    // Class name "juxTabbedPane": one fill column; rows of 26, 2 and the fill, the bar in the first and
    // the pages in the last. The pane is the bar's selection handler; its own handler is null.
    juxTabbedPane();
    ~juxTabbedPane() override;

    // A null page answers -1 and adds nothing. Else the tab is appended to the bar, the page becomes the
    // card of that name (the first page added is the one shown), the pane repaints and the new tab's
    // index is answered. The fourth argument is accepted and ignored.
    int AddTab(const juxString& name, int32_t tabId, juxTablePanel* page, int ignored,
               const juxString& image);
    // Selects the tab of that name on the bar, then shows the page of the bar's selected tab (so an
    // unknown name shows the selected tab's page again).
    void SelectTab(const juxString& name);
    // Empty when the index names no tab.
    juxString GetTabName(int index) const { return m_tabBar.GetTabName(index); }

    // From the bar: shows the selected tab's page, then passes the event on to the pane's handler.
    void HandleSelection(SelectionEvent* event) override;
    // Without an index source -1; else the source's index, and the tab at that index selected, or -1
    // for a negative one.
    int GetTabIndexToSelect() override;
    // 0 as soon as a page that is exactly a table panel refuses; else 1.
    int Validate() override;
    int IsTabbedPane() override { return 1; }

    // Not owned; null unless set.
    void SetIndexSource(juxTabbedPaneListener* source) { m_indexSource = source; }
    juxTabBar& GetTabBar() { return m_tabBar; }
    juxCardPanel& GetPages() { return m_pages; }

  private:
    void ShowSelectedPage();

    juxTabBar m_tabBar;
    juxCardPanel m_pages;
    juxTabbedPaneListener* m_indexSource = nullptr;
};
