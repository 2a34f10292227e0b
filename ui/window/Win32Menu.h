// The menu object under juxMenu: a menu handle created with the object, with the name and id under
// which the menu appears when it is added to another menu as a submenu. The destructor destroys the
// menu only while the handle still names one: a parent menu destroyed first has taken its submenus
// with it.
#pragma once

#include "core/juxString.h"
#include "ui/window/juxMenuHandles.h"

#include <cstdint>

class Win32Menu {
  public:
    Win32Menu(const juxString& name, int32_t id);
    virtual ~Win32Menu();
    Win32Menu(const Win32Menu&) = delete;
    Win32Menu& operator=(const Win32Menu&) = delete;

    juxMenuHandle GetHandle() const { return m_handle; }
    const juxString& GetName() const { return m_name; }
    int32_t GetId() const { return m_id; }

  private:
    juxMenuHandle m_handle = 0;
    juxString m_name;
    int32_t m_id = 0;
};
