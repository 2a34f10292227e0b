// Building the panel's popup menus from their tables and showing them below a tile.
#include "shell/menus/App_AdminPopupMenu.h"

#include "core/juxPoint.h"
#include "ui/window/juxComponent.h"

App_AdminPopupMenu::App_AdminPopupMenu(const std::vector<App_AdminMenuEntry>& entries) {
    for (const App_AdminMenuEntry& entry : entries) {
        // The submenu test comes before the separator test, so an entry with a submenu is never
        // taken for a separator.
        if (entry.submenu != nullptr) {
            // Held by pointer so that the menu handed to m_popup keeps its address when ownership
            // moves into m_submenus and that vector grows.
            auto submenu = std::make_unique<juxMenu>(juxString(entry.text), entry.id);
            for (const App_AdminMenuEntry& item : *entry.submenu) {
                if (item.text == nullptr) {
                    submenu->AddSeparator();
                } else {
                    submenu->AddItem(juxMenuItem(juxString(item.text), item.id));
                }
            }
            m_popup.AddSubmenu(*submenu);
            m_submenus.push_back(std::move(submenu));
        } else if (entry.text == nullptr) {
            m_popup.AddSeparator();
        } else {
            m_popup.AddItem(juxString(entry.text), entry.id, 1);
        }
    }
}

int App_AdminPopupMenu::ShowBelow(juxComponent& panel, const juxComponent& tile) {
    // The tile's position is taken relative to the panel: a tile at (20, 100) with height 40 gives
    // (20, 140), which ClientToScreen then converts in place.
    juxPoint corner(tile.GetX(), tile.GetY() + tile.GetHeight());
    panel.ClientToScreen(corner);
    const int chosen = m_popup.Show(corner.x, corner.y, panel.GetWindow());
    return chosen > 0 ? chosen : 0;
}
