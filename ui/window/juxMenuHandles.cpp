// The menu handle table.
#include "ui/window/juxMenuHandles.h"

#include <map>

namespace {

// Counting starts at 1 and only goes up, so 0 stays free to mean no menu and an old handle does
// not come to name a newer menu.
struct MenuTable {
    std::map<juxMenuHandle, std::vector<juxMenuEntry>> menus;
    juxMenuHandle next = 1;
};

MenuTable& Table() {
    static MenuTable table;
    return table;
}

// True when target is menu or lies among its submenus, at any depth.
bool Reaches(juxMenuHandle menu, juxMenuHandle target) {
    if (menu == target) {
        return true;
    }
    const auto it = Table().menus.find(menu);
    if (it == Table().menus.end()) {
        return false;
    }
    // The recursion ends because juxAppendMenuEntry refuses entries that would close a circle.
    for (const juxMenuEntry& entry : it->second) {
        if (entry.kind == juxMenuEntry::Kind::Submenu && Reaches(entry.submenu, target)) {
            return true;
        }
    }
    return false;
}

} // namespace

juxMenuHandle juxCreateMenuHandle() {
    MenuTable& table = Table();
    const juxMenuHandle handle = table.next++;
    // The subscript inserts an empty list, so the menu exists before its first entry is added.
    table.menus[handle];
    return handle;
}

bool juxIsMenu(juxMenuHandle menu) {
    return menu != 0 && Table().menus.count(menu) != 0;
}

bool juxDestroyMenuHandle(juxMenuHandle menu) {
    const auto it = Table().menus.find(menu);
    if (it == Table().menus.end()) {
        return false;
    }
    // The list is moved out before the erase destroys it. A submenu appended twice is destroyed at
    // its first entry; the second call finds no menu and answers false.
    const std::vector<juxMenuEntry> entries = std::move(it->second);
    Table().menus.erase(it);
    for (const juxMenuEntry& entry : entries) {
        if (entry.kind == juxMenuEntry::Kind::Submenu) {
            juxDestroyMenuHandle(entry.submenu);
        }
    }
    return true;
}

bool juxAppendMenuEntry(juxMenuHandle menu, const juxMenuEntry& entry) {
    const auto it = Table().menus.find(menu);
    if (it == Table().menus.end()) {
        return false;
    }
    // With menu B already inside menu A, appending A to B is refused, because Reaches finds B from
    // A.
    if (entry.kind == juxMenuEntry::Kind::Submenu &&
        (!juxIsMenu(entry.submenu) || Reaches(entry.submenu, menu))) {
        return false;
    }
    it->second.push_back(entry);
    return true;
}

std::vector<juxMenuEntry> juxGetMenuEntries(juxMenuHandle menu) {
    const auto it = Table().menus.find(menu);
    return it == Table().menus.end() ? std::vector<juxMenuEntry>() : it->second;
}
