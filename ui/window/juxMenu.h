// A menu of items, separators and submenus: a menu bar's menu, or a submenu attached to another menu or
// to a popup menu. Item texts and the names of submenus are translated into the active language as they
// are added. No screen shows a menu bar (juxWindow::SetMenuBar only stores it); menus reach the screen
// as submenus of popup menus.
#pragma once

#include "ui/window/Win32Menu.h"
#include "ui/window/juxMenuItem.h"

#include <cstdint>

class juxMenu {
  public:
    // name: the text of this menu's entry when it is added as a submenu; id: that entry's command id.
    juxMenu(const juxString& name, int32_t id);
    virtual ~juxMenu() = default;

    // Appends the item's translated text with its command id, enabled; nothing when the menu is gone.
    void AddItem(const juxMenuItem& item);
    void AddSeparator();
    // Appends the other menu as a submenu under its translated name and its id: 1, or 0 when this menu
    // is gone or the other menu cannot be added (gone, or this menu itself or one containing it).
    int AddSubmenu(juxMenu& submenu);
    juxMenuHandle GetHandle() const { return m_menu.GetHandle(); }
    const Win32Menu& GetMenuObject() const { return m_menu; }

  private:
    Win32Menu m_menu;
};
