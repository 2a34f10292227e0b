// Shows a menu and waits for the user's choice, as the platform's menu tracking does: the menu is drawn
// by the toolkit in a popup window of the window layer, submenus cascade in further popups beside their
// entries, and a loop of its own takes every event until the choice is made.
//
// Choosing: the release of the left or right button over an enabled item, or Enter on the highlighted
// one. Greyed items and separators are never chosen. Up and Down move the highlight (wrapping, past the
// separators), Right or Enter opens the highlighted submenu, Left and Escape close the innermost
// submenu, Escape on the menu itself dismisses it. A press anywhere outside the menus dismisses it and
// is consumed; so does the application losing the focus, or a request to close one of its windows.
// Meanwhile timers tick and windows repaint; no other input reaches the program's windows. A quit
// ends the tracking and is passed on to the loops around it.
//
// Layout of one menu (client coordinates of its popup): a frame of kBorder pixels, then the entries
// from top to bottom, items and submenu entries kItemHeight pixels high and separators
// kSeparatorHeight; the texts start kTextLeft pixels in.
#pragma once

#include "core/juxRect.h"
#include "ui/window/juxMenuHandles.h"

#include <cstdint>
#include <vector>

class juxMenuTracker {
  public:
    static constexpr int kBorder = 2;
    static constexpr int kItemHeight = 22;
    static constexpr int kSeparatorHeight = 9;
    static constexpr int kTextLeft = 24;
    static constexpr int kTextRightSpace = 32;
    static constexpr int kMinimumWidth = 120;

    // Shows the menu with its top left corner at the screen point (moved to stay on the screen), owned
    // by the window (0 for none), and answers the chosen command id, 0 when dismissed or when the menu
    // cannot be shown. The menu itself is at least minimumWidth wide (a drop-down list as wide as its
    // field); its submenus keep their own widths.
    static int32_t Track(juxMenuHandle menu, int x, int y, uint64_t ownerWindow, int minimumWidth = 0);

    // The rectangle of entry index in a menu of those entries and that width; empty outside the menu.
    static juxRect EntryRect(const std::vector<juxMenuEntry>& entries, int index, int width);
    // The height of a menu of those entries.
    static int MenuHeight(const std::vector<juxMenuEntry>& entries);
};
