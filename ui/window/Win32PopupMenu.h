// The menu object under juxPopupMenu: a menu handle made at construction, valid until the menu has been
// shown once; Track shows it, waits for the choice and keeps it, then destroys the menu (with the
// submenus attached to it). The destructor destroys the menu while it is still valid.
#pragma once

#include "core/juxString.h"
#include "ui/window/juxMenuHandles.h"

#include <cstdint>

class Win32PopupMenu {
  public:
    Win32PopupMenu();
    virtual ~Win32PopupMenu();
    Win32PopupMenu(const Win32PopupMenu&) = delete;
    Win32PopupMenu& operator=(const Win32PopupMenu&) = delete;

    int IsValid() const { return m_valid; }
    juxMenuHandle GetHandle() const { return m_handle; }
    // Appends an entry as given (the text is shown as it is); nothing when the menu is not valid.
    void Append(const juxMenuEntry& entry);
    // Appends the submenu; 1, or 0 when the menu is not valid or the submenu cannot be added.
    int AppendSubmenu(const juxString& text, int32_t id, juxMenuHandle submenu);
    // While valid: shows the menu at the screen point over the owner window (0 for none), stores the
    // chosen command (0 when dismissed) and destroys the menu. Answers the stored command.
    int32_t Track(int x, int y, uint64_t ownerWindow, int minimumWidth = 0);
    int32_t GetChosenCommand() const { return m_chosen; }

  private:
    juxMenuHandle m_handle = 0;
    int m_valid = 0;
    int32_t m_chosen = 0;
};
