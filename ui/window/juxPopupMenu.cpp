// Building and showing a context menu.
#include "ui/window/juxPopupMenu.h"

#include "core/juxApplication.h"
#include "ui/window/juxFrame.h"
#include "ui/window/juxMenu.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxWindowSystem.h"

// Collects entries in a Win32PopupMenu and leaves the tracking to it. Item texts and submenu names
// are translated when added, so a later change of language does not reach a menu already built.
void juxPopupMenu::AddItem(const juxString& text, int32_t commandId, int32_t enabled) {
    juxMenuEntry entry;
    entry.text = TranslateLabel(text);
    entry.commandId = commandId;
    entry.enabled = enabled != 0;
    m_menu.Append(entry);
}

void juxPopupMenu::AddSeparator() {
    juxMenuEntry entry;
    entry.kind = juxMenuEntry::Kind::Separator;
    entry.text = juxString(u"Separator");
    m_menu.Append(entry);
}

int juxPopupMenu::AddSubmenu(juxMenu& submenu) {
    const Win32Menu& object = submenu.GetMenuObject();
    return m_menu.AppendSubmenu(TranslateLabel(object.GetName()), object.GetId(), submenu.GetHandle());
}

int32_t juxPopupMenu::Show(int x, int y, juxWindow* owner, int minimumWidth) {
    if (owner == nullptr) {
        owner = g_theApp().GetMainFrame();
    }
    // Tested again because there may be no main frame either; -1 tells this apart from a dismissed
    // menu, which answers 0.
    if (owner == nullptr) {
        return -1;
    }
    // An owner without a native window does not stop the menu: 0, meaning no owner window, is
    // passed instead.
    juxWindow* native = owner->GetNativeWindow();
    return m_menu.Track(x, y, native != nullptr ? native->GetHandle() : 0, minimumWidth);
}
