// A popup menu of the administration panel built from a table of entries: items, separators and
// submenus (one level). The popup and its submenus live with the object, so a submenu outlives the
// choice as the popup menu requires; it is built on the stack for one press of a tile.
#pragma once

#include "ui/window/juxMenu.h"
#include "ui/window/juxPopupMenu.h"

#include <memory>
#include <vector>

class juxComponent;

// One entry: an item (an id and a text), a separator (no text), or a submenu (its own entries; the id
// is the submenu entry's and is never chosen).
struct App_AdminMenuEntry {
    int id = 0;
    const char16_t* text = nullptr;
    const std::vector<App_AdminMenuEntry>* submenu = nullptr;
};

class App_AdminPopupMenu {
  public:
    explicit App_AdminPopupMenu(const std::vector<App_AdminMenuEntry>& entries);
    App_AdminPopupMenu(const App_AdminPopupMenu&) = delete;
    App_AdminPopupMenu& operator=(const App_AdminPopupMenu&) = delete;

    // Shows the menu at the lower left corner of the pressed tile (in screen coordinates), owned by the
    // panel's window, and answers the chosen id; 0 when nothing was chosen.
    int ShowBelow(juxComponent& panel, const juxComponent& tile);

    juxMenuHandle GetHandle() const { return m_popup.GetHandle(); }

  private:
    juxPopupMenu m_popup;
    std::vector<std::unique_ptr<juxMenu>> m_submenus;
};
