// The tabbed pane: its layout, the tabs and their pages, and the bar's selection shown as a page.
#include "ui/controls/juxTabbedPane.h"

#include "ui/window/SelectionEvent.h"

juxTabbedPane::juxTabbedPane() {
    m_className = juxString(u"juxTabbedPane");
    AddColumn(Fill);
    AddRow(kTabBarHeight);
    AddRow(kGapHeight);
    AddRow(Fill);
    Add(&m_tabBar, 0, 0, 1, 1, -1);
    Add(&m_pages, 0, 2, 1, 1, -1);
    m_tabBar.SetSelectionHandler(this);
}

juxTabbedPane::~juxTabbedPane() = default;

int juxTabbedPane::AddTab(const juxString& name, int32_t tabId, juxTablePanel* page, int ignored,
                          const juxString& image) {
    if (page == nullptr) {
        return -1;
    }
    const int index = m_tabBar.AddTab(name, tabId, ignored, image);
    m_pages.AddCard(name, page);
    Repaint();
    return index;
}

void juxTabbedPane::ShowSelectedPage() {
    m_pages.ShowCard(m_tabBar.GetSelectedName(), 1);
}

void juxTabbedPane::SelectTab(const juxString& name) {
    m_tabBar.SelectByName(name);
    ShowSelectedPage();
}

void juxTabbedPane::HandleSelection(SelectionEvent* event) {
    ShowSelectedPage();
    FireSelectionEvent(event);
}

int juxTabbedPane::GetTabIndexToSelect() {
    if (m_indexSource == nullptr) {
        return -1;
    }
    const int index = m_indexSource->GetTabIndexToSelect();
    if (index < 0) {
        return -1;
    }
    m_tabBar.SelectByName(m_tabBar.GetTabName(index));
    return index;
}

int juxTabbedPane::Validate() {
    return m_pages.ValidateCards();
}
