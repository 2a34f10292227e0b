// The popup menu object: appending while valid, and one tracking.
#include "ui/window/Win32PopupMenu.h"

#include "ui/window/juxMenuTracker.h"

Win32PopupMenu::Win32PopupMenu() : m_handle(juxCreateMenuHandle()) {
    // A zero handle means creation failed: the flag stays 0, so appending does nothing and Track
    // answers 0.
    m_valid = m_handle != 0 ? 1 : 0;
}

Win32PopupMenu::~Win32PopupMenu() {
    if (m_valid != 0) {
        juxDestroyMenuHandle(m_handle);
    }
}

void Win32PopupMenu::Append(const juxMenuEntry& entry) {
    if (m_valid != 0) {
        juxAppendMenuEntry(m_handle, entry);
    }
}

int Win32PopupMenu::AppendSubmenu(const juxString& text, int32_t id, juxMenuHandle submenu) {
    if (m_valid == 0) {
        return 0;
    }
    juxMenuEntry entry;
    entry.kind = juxMenuEntry::Kind::Submenu;
    entry.text = text;
    entry.commandId = id;
    entry.submenu = submenu;
    return juxAppendMenuEntry(m_handle, entry) ? 1 : 0;
}

int32_t Win32PopupMenu::Track(int x, int y, uint64_t ownerWindow, int minimumWidth) {
    // A menu can be shown once. Clearing the flag after the destroy keeps the destructor and a
    // second Track off the dead handle; that second call answers the first choice again.
    if (m_valid != 0) {
        m_chosen = juxMenuTracker::Track(m_handle, x, y, ownerWindow, minimumWidth);
        juxDestroyMenuHandle(m_handle);
        m_valid = 0;
    }
    return m_chosen;
}
