// The context menu of controls and screens: built on the caller's stack, shown once at a screen point
// with Show, which waits for the user and answers the chosen command id (0 when the menu was dismissed),
// and destroyed when the caller's scope ends. Item texts are translated into the active language as
// they are added; greyed items are shown and can never be chosen. Submenus are juxMenu objects attached
// with AddSubmenu; they must live until Show has returned.
//
// A second Show shows nothing and answers the first answer again.
#pragma once

#include "ui/window/Win32PopupMenu.h"

#include <cstdint>

class juxMenu;
class juxWindow;

class juxPopupMenu {
  public:
    juxPopupMenu() = default;
    virtual ~juxPopupMenu() = default;

    // Appends the translated text with the command id, greyed when enabled is 0; nothing once shown.
    void AddItem(const juxString& text, int32_t commandId, int32_t enabled);
    void AddSeparator();
    // Appends the menu as a submenu under its translated name; 1, or 0 once shown or when it cannot be
    // added.
    int AddSubmenu(juxMenu& submenu);
    // x, y: screen coordinates. owner null: the main frame; without one either, -1 and nothing shown.
    // Runs its own loop until an enabled item is chosen (its command id) or the menu is dismissed (0) by
    // Escape, a press outside it, or the application losing the focus; timers keep ticking meanwhile.
    // The menu is at least minimumWidth wide (a drop-down list as wide as its field).
    int32_t Show(int x, int y, juxWindow* owner, int minimumWidth = 0);

    int IsValid() const { return m_menu.IsValid(); }
    juxMenuHandle GetHandle() const { return m_menu.GetHandle(); }

  private:
    Win32PopupMenu m_menu;
};
