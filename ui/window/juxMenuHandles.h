// The toolkit's menus as the native menus of the design were: a menu is a handle naming a list of
// entries (text items, separators and submenus), created, appended to, asked about and destroyed by
// handle. Destroying a menu destroys the submenus appended to it, so the objects that made those
// submenus find no menu behind their handles afterwards and destroy nothing; the menu classes rely on
// that rule. The entries are drawn and tracked by juxMenuTracker.
//
// What it deliberately does not do: no drawing and no input; one UI thread only.
#pragma once

#include "core/juxString.h"

#include <cstdint>
#include <vector>

// A menu's handle; 0 names none. Handles are never reused.
using juxMenuHandle = uint64_t;

struct juxMenuEntry {
    enum class Kind { Item, Separator, Submenu };
    Kind kind = Kind::Item;
    // As shown (already translated).
    juxString text;
    int32_t commandId = 0;
    // Greyed items are shown but cannot be chosen.
    bool enabled = true;
    // For Kind::Submenu: the menu shown beside the entry.
    juxMenuHandle submenu = 0;
};

juxMenuHandle juxCreateMenuHandle();
bool juxIsMenu(juxMenuHandle menu);
// Destroys the menu and, first, the submenus appended to it; false when the handle names no menu.
bool juxDestroyMenuHandle(juxMenuHandle menu);
// Appends the entry at the end; false when the handle names no menu, or a submenu entry names no menu,
// the menu itself or one of the menus that contain it (which would make the menu its own descendant).
bool juxAppendMenuEntry(juxMenuHandle menu, const juxMenuEntry& entry);
// A copy of the menu's entries; empty when the handle names no menu.
std::vector<juxMenuEntry> juxGetMenuEntries(juxMenuHandle menu);
