// Building a menu: items, separators and submenus.
#include "ui/window/juxMenu.h"

#include "ui/window/juxPaintEnvironment.h"

juxMenu::juxMenu(const juxString& name, int32_t id) : m_menu(name, id) {}

void juxMenu::AddItem(const juxMenuItem& item) {
    juxMenuEntry entry;
    // The translation is stored in the entry, so a later change of language leaves this text as it
    // is.
    entry.text = TranslateLabel(item.GetText());
    entry.commandId = item.GetCommandId();
    juxAppendMenuEntry(GetHandle(), entry);
}

void juxMenu::AddSeparator() {
    juxMenuEntry entry;
    entry.kind = juxMenuEntry::Kind::Separator;
    entry.text = juxString(u"Separator");
    juxAppendMenuEntry(GetHandle(), entry);
}

int juxMenu::AddSubmenu(juxMenu& submenu) {
    juxMenuEntry entry;
    entry.kind = juxMenuEntry::Kind::Submenu;
    entry.text = TranslateLabel(submenu.m_menu.GetName());
    entry.commandId = submenu.m_menu.GetId();
    // Only the handle is stored, so entries added to the submenu afterwards still appear under it,
    // and destroying this menu destroys the submenu too.
    entry.submenu = submenu.GetHandle();
    return juxAppendMenuEntry(GetHandle(), entry) ? 1 : 0;
}
