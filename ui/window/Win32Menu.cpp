// The menu object's handle lifetime.
#include "ui/window/Win32Menu.h"

Win32Menu::Win32Menu(const juxString& name, int32_t id)
    : m_handle(juxCreateMenuHandle()), m_name(name), m_id(id) {}

Win32Menu::~Win32Menu() {
    // Without this test a submenu already destroyed along with its parent would be destroyed
    // twice.
    if (juxIsMenu(m_handle)) {
        juxDestroyMenuHandle(m_handle);
    }
}
