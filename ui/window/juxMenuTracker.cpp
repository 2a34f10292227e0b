// Menu tracking: the popups of the open menus, their painting and the loop that takes the input.
#include "ui/window/juxMenuTracker.h"

#include "platform/canvas/CanvasDevice.h"
#include "platform/window/VirtualKey.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxWindowSurfaces.h"
#include "ui/window/juxWindowSystem.h"

#include <algorithm>
#include <memory>

namespace {

// Shows cascading popup menus and runs a modal loop that ends with a command id or 0. Track makes
// one Tracking per call; its Run opens the first MenuLevel and passes events to Handle until
// Finish sets the done flag. The open popups form a stack, outermost first: keys act on the last
// one, the mouse on the one under the pointer. Painting, hit testing and submenu placement all
// take their rectangles from EntryRect, so the entry that reacts is the one drawn at that spot.
const juxColor kMenuBackground(255, 255, 255);
const juxColor kMenuFrame(128, 128, 128);

// Both EntryRect and MenuHeight add up these heights; a new kind of entry with its own height has
// to be added here so that the two still agree.
int EntryHeight(const juxMenuEntry& entry) {
    return entry.kind == juxMenuEntry::Kind::Separator ? juxMenuTracker::kSeparatorHeight
                                                       : juxMenuTracker::kItemHeight;
}

// Greyed entries count as selectable: they can be highlighted, by mouse or keys, and it is Choose
// that refuses them.
bool IsSelectable(const juxMenuEntry& entry) {
    return entry.kind != juxMenuEntry::Kind::Separator;
}

// Shared by measuring and painting, so that the measured widths hold for the text as drawn.
void SetMenuFont(juxDrawable& surface) {
    surface.SetFont(juxString(u"Arial"), 9, 0, 0, 0);
}

// The width of a menu of those entries: its widest text with room for the submenu arrow.
int MeasureWidth(const std::vector<juxMenuEntry>& entries) {
    // The one-pixel image is never shown; it only gives the text measurement something to work on.
    // Without it the widest text counts as 0 and the menu gets the minimum width.
    std::unique_ptr<CanvasDevice> device = CanvasDevice::CreateImage(1, 1);
    int widest = 0;
    if (device) {
        juxDrawable surface;
        surface.GetGraphic()->AttachDC(device.get());
        SetMenuFont(surface);
        for (const juxMenuEntry& entry : entries) {
            if (IsSelectable(entry)) {
                widest = std::max(widest, surface.GetTextWidth(entry.text));
            }
        }
    }
    // A widest text of 100 pixels gives 100 + 24 + 32 = 156; up to 64 pixels the minimum of 120
    // applies.
    return std::max(juxMenuTracker::kMinimumWidth,
                    widest + juxMenuTracker::kTextLeft + juxMenuTracker::kTextRightSpace);
}

// One open menu: its popup window, its entries and the highlighted one. Its procedure paints it when
// the window layer asks; all input is taken by the tracker's loop.
class MenuLevel : public juxWindowProcedure {
  public:
    // The entries are held in the level's own list, so indices and rectangles stay the same for as
    // long as the popup is open.
    MenuLevel(juxMenuHandle menu) : m_menu(menu), m_entries(juxGetMenuEntries(menu)) {}
    ~MenuLevel() override { Close(); }
    MenuLevel(const MenuLevel&) = delete;
    MenuLevel& operator=(const MenuLevel&) = delete;

    // Opens the popup at the screen point, kept on the screen; a point that leaves no room below opens
    // it above (flipX, flipY: the other edge to flip to).
    bool Open(int x, int y, int flipX, int flipY, uint64_t owner, int minimumWidth) {
        platform::Platform* platform = juxGetPlatform();
        if (platform == nullptr || m_entries.empty()) {
            return false;
        }
        // Width and height are settled before the placement below, which needs them to tell
        // whether the popup fits.
        m_width = std::max(MeasureWidth(m_entries), minimumWidth);
        m_height = juxMenuTracker::MenuHeight(m_entries);
        const platform::Size screen = platform->GetScreenSize();
        // On a screen 1920 wide, a menu 120 wide asked for at x 1850 would end at 1970, so its
        // right edge goes to flipX instead: with flipX 1850 it opens at 1730. The limit of 0 keeps
        // the left edge visible when there is no room on that side either.
        if (x + m_width > screen.width) {
            x = std::max(flipX - m_width, 0);
        }
        if (y + m_height > screen.height) {
            y = std::max(flipY - m_height, 0);
        }
        platform::WindowSpec spec;
        spec.kind = platform::WindowKind::Popup;
        spec.owner = owner;
        spec.bounds = {x, y, m_width, m_height};
        m_window = platform->CreateWindow(spec);
        if (m_window == 0) {
            return false;
        }
        m_screenRect = juxRect(x, y, m_width, m_height);
        // Registered before the window is shown, so that a repaint request caused by showing it
        // already finds this object.
        juxRegisterWindowProcedure(m_window, this);
        platform->ShowWindow(m_window, platform::ShowMode::Normal);
        Paint();
        return true;
    }

    // Can be called repeatedly, and on a level that never opened, as a window of 0 ends it at
    // once. The procedure is unregistered before the window is destroyed, so that the registry
    // does not keep a pointer to an object about to go.
    void Close() {
        if (m_window == 0) {
            return;
        }
        juxUnregisterWindowProcedure(m_window);
        if (platform::Platform* platform = juxGetPlatform()) {
            platform->DestroyWindow(m_window);
        }
        m_window = 0;
    }

    void WindowProc(const platform::NativeEvent& event) override {
        if (event.type == platform::EventType::Expose || event.type == platform::EventType::Resized) {
            Paint();
        }
    }

    // The entry at the client point, -1 for none (the frame included).
    int EntryAt(int x, int y) const {
        for (int i = 0; i < static_cast<int>(m_entries.size()); ++i) {
            if (juxMenuTracker::EntryRect(m_entries, i, m_width).Contains(x, y)) {
                return i;
            }
        }
        return -1;
    }

    // Takes -1 or a valid index of m_entries; a separator turns into -1. It repaints only on a
    // real change, so mouse moves within one entry cost no painting.
    void SetHighlight(int index) {
        if (index >= 0 && !IsSelectable(m_entries[static_cast<size_t>(index)])) {
            index = -1;
        }
        if (index != m_highlight) {
            m_highlight = index;
            Paint();
        }
    }

    // The next selectable entry after the highlighted one, step +1 or -1, wrapping.
    void MoveHighlight(int step) {
        const int count = static_cast<int>(m_entries.size());
        // With nothing highlighted the start lies just outside the list, so that the first step
        // lands on entry 0 going down and on the last one going up.
        int index = m_highlight < 0 ? (step > 0 ? -1 : count) : m_highlight;
        for (int i = 0; i < count; ++i) {
            // Adding count before the second remainder is needed because the remainder of a
            // negative number is negative in C++: from 0 with step -1 and 3 entries, (-1 + 3) % 3
            // gives 2. The loop makes at most count steps, so a menu of separators alone ends it
            // with the highlight unchanged.
            index = ((index + step) % count + count) % count;
            if (IsSelectable(m_entries[static_cast<size_t>(index)])) {
                SetHighlight(index);
                return;
            }
        }
    }

    const juxMenuEntry* Highlighted() const {
        return m_highlight >= 0 ? &m_entries[static_cast<size_t>(m_highlight)] : nullptr;
    }
    const std::vector<juxMenuEntry>& Entries() const { return m_entries; }
    int GetHighlight() const { return m_highlight; }
    uint64_t GetWindow() const { return m_window; }
    juxMenuHandle GetMenu() const { return m_menu; }
    // The entry's rectangle on the screen.
    juxRect ScreenEntryRect(int index) const {
        juxRect rect = juxMenuTracker::EntryRect(m_entries, index, m_width);
        rect.x += m_screenRect.x;
        rect.y += m_screenRect.y;
        return rect;
    }
    const juxRect& GetScreenRect() const { return m_screenRect; }

  private:
    // Draws the whole menu into an image first and presents it in one go, so no half-drawn state
    // reaches the window. Without an image the window keeps what it showed.
    void Paint() {
        if (m_window == 0) {
            return;
        }
        std::unique_ptr<CanvasDevice> device = CanvasDevice::CreateImage(m_width, m_height);
        if (!device) {
            return;
        }
        juxDrawable surface;
        surface.GetGraphic()->AttachDC(device.get());
        SetMenuFont(surface);
        const juxRect all(0, 0, m_width, m_height);
        surface.FillRectColor(all, kMenuBackground);
        surface.DrawRectColor(all, kMenuFrame);
        for (int i = 0; i < static_cast<int>(m_entries.size()); ++i) {
            const juxMenuEntry& entry = m_entries[static_cast<size_t>(i)];
            const juxRect rect = juxMenuTracker::EntryRect(m_entries, i, m_width);
            if (entry.kind == juxMenuEntry::Kind::Separator) {
                surface.DrawHorizontalSeparator(rect.x + 2, rect.y + rect.height / 2, rect.width - 4);
                continue;
            }
            // A greyed entry under the highlight gets the selection background but keeps its grey
            // text, which shows that it cannot be chosen.
            juxColor text = entry.enabled ? juxColor(0, 0, 0) : juxDisabledTextColor();
            if (i == m_highlight) {
                surface.FillSelection(rect);
                if (entry.enabled) {
                    text = juxSchemeSelectionTextColor();
                }
            }
            surface.SetTextColor(text);
            juxRect textRect = rect;
            // The entry's rectangle already starts kBorder pixels in, so 24 - 2 = 22 is added to
            // put the text at 24 from the popup's edge.
            textRect.x += juxMenuTracker::kTextLeft - juxMenuTracker::kBorder;
            textRect.width -= juxMenuTracker::kTextLeft;
            surface.DrawText(entry.text, textRect, 0, 1, 1);
            if (entry.kind == juxMenuEntry::Kind::Submenu) {
                surface.DrawRightArrow(juxRect(rect.x + rect.width - 16, rect.y, 12, rect.height), text, 0);
            }
        }
        juxPresentDevice(m_window, *device, all, m_staging);
    }

    juxMenuHandle m_menu;
    std::vector<juxMenuEntry> m_entries;
    uint64_t m_window = 0;
    int m_width = 0;
    int m_height = 0;
    juxRect m_screenRect;
    int m_highlight = -1;
    std::vector<uint32_t> m_staging;
};

// The state of one menu session. From the first successful OpenLevel until the loop ends m_levels
// is never empty, as CloseLevelsAfter keeps at least the level it is given; Key relies on this.
class Tracking {
  public:
    Tracking(uint64_t owner) : m_owner(owner) {}

    int32_t Run(juxMenuHandle menu, int x, int y, int minimumWidth) {
        platform::Platform* platform = juxGetPlatform();
        // The first menu passes its own point as the flip point, so when it does not fit it opens
        // with its right or bottom edge there.
        if (platform == nullptr || !OpenLevel(menu, x, y, x, y, minimumWidth)) {
            return 0;
        }
        platform::NativeEvent event;
        // Looked at before each wait, so that no event after the choice is taken from the loops around.
        while (!m_done && platform->WaitEvent(event, -1)) {
            Handle(event);
        }
        // Closed from the innermost outwards, an order that destroying the vector itself would not
        // promise. The popups are gone before the caller gets the answer. If the wait fails before
        // a choice, the answer is still 0.
        while (!m_levels.empty()) {
            m_levels.pop_back();
        }
        return m_result;
    }

  private:
    bool OpenLevel(juxMenuHandle menu, int x, int y, int flipX, int flipY, int minimumWidth = 0) {
        auto level = std::make_unique<MenuLevel>(menu);
        // Only a level whose window exists joins the stack; a failed one is destroyed here.
        // Callers see the failure by the stack not having grown.
        if (!level->Open(x, y, flipX, flipY, m_owner, minimumWidth)) {
            return false;
        }
        m_levels.push_back(std::move(level));
        return true;
    }

    // Opens the submenu of the highlighted entry of level index beside that entry.
    void OpenSubmenuOf(size_t index) {
        CloseLevelsAfter(index);
        const MenuLevel& level = *m_levels[index];
        const juxMenuEntry* entry = level.Highlighted();
        if (entry == nullptr || entry->kind != juxMenuEntry::Kind::Submenu || !juxIsMenu(entry->submenu)) {
            return;
        }
        const juxRect rect = level.ScreenEntryRect(level.GetHighlight());
        const juxRect& outer = level.GetScreenRect();
        // The submenu overlaps the frame of its menu by kBorder pixels, and starting kBorder above
        // the entry puts its first entry level with it. Flipped to the left it overlaps the other
        // frame; flipped upwards its last entry lines up instead.
        OpenLevel(entry->submenu, outer.x + outer.width - juxMenuTracker::kBorder,
                  rect.y - juxMenuTracker::kBorder, outer.x + juxMenuTracker::kBorder,
                  rect.y + rect.height + juxMenuTracker::kBorder);
    }

    void CloseLevelsAfter(size_t index) {
        while (m_levels.size() > index + 1) {
            m_levels.pop_back();
        }
    }

    int LevelOf(uint64_t window) const {
        for (size_t i = 0; i < m_levels.size(); ++i) {
            if (m_levels[i]->GetWindow() == window) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // The innermost open menu under the screen point, -1 for none. Mouse events are placed by it, not by
    // the window they came to: the window the pointer leaves gets a last move at the point it went to
    // (SDL on X sends one), and a held button keeps the events on the pressed window; that point may lie
    // in a submenu, which overlaps its menu's frame.
    int LevelAt(int screenX, int screenY) const {
        for (size_t i = m_levels.size(); i-- > 0;) {
            if (m_levels[i]->GetScreenRect().Contains(screenX, screenY)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Starts from screen coordinates because the event may have come to another popup than the
    // level asked about, which makes its client coordinates useless here.
    int EntryAtScreen(size_t index, const platform::NativeEvent& event) const {
        const juxRect& rect = m_levels[index]->GetScreenRect();
        return m_levels[index]->EntryAt(event.screenX - rect.x, event.screenY - rect.y);
    }

    void Finish(int32_t result) {
        m_result = result;
        m_done = true;
    }

    // Separators, submenu entries and greyed items leave the menu open. An item with command id 0
    // would give the same answer as a dismissal.
    void Choose(const MenuLevel& level, int index) {
        if (index < 0) {
            return;
        }
        const juxMenuEntry& entry = level.Entries()[static_cast<size_t>(index)];
        if (entry.kind == juxMenuEntry::Kind::Item && entry.enabled) {
            Finish(entry.commandId);
        }
    }

    void Hover(size_t index, int entry) {
        MenuLevel& level = *m_levels[index];
        // Worked out before SetHighlight changes the highlight. Moving within the entry whose
        // submenu is open must leave that submenu alone, or every mouse move would close and
        // reopen it.
        const bool sameOpen = entry >= 0 && entry == level.GetHighlight() && m_levels.size() > index + 1;
        level.SetHighlight(entry);
        if (sameOpen) {
            return;
        }
        CloseLevelsAfter(index);
        if (const juxMenuEntry* highlighted = level.Highlighted();
            highlighted != nullptr && highlighted->kind == juxMenuEntry::Kind::Submenu) {
            OpenSubmenuOf(index);
        }
    }

    void Key(int key) {
        const size_t deepest = m_levels.size() - 1;
        // The reference survives opening a submenu: the vector may move its pointers when it
        // grows, but not the levels they point to.
        MenuLevel& level = *m_levels[deepest];
        switch (key) {
        case platform::vk::Up:
            level.MoveHighlight(-1);
            break;
        case platform::vk::Down:
            level.MoveHighlight(1);
            break;
        case platform::vk::Right:
        case platform::vk::Return:
            if (const juxMenuEntry* entry = level.Highlighted()) {
                if (entry->kind == juxMenuEntry::Kind::Submenu) {
                    OpenSubmenuOf(deepest);
                    // The submenu may have failed to open, for example because it is empty; only a
                    // new level gets its first selectable entry highlighted.
                    if (m_levels.size() > deepest + 1) {
                        m_levels.back()->MoveHighlight(1);
                    }
                } else if (key == platform::vk::Return) {
                    Choose(level, level.GetHighlight());
                }
            }
            break;
        case platform::vk::Left:
            if (deepest > 0) {
                CloseLevelsAfter(deepest - 1);
            }
            break;
        case platform::vk::Escape:
            if (deepest > 0) {
                CloseLevelsAfter(deepest - 1);
            } else {
                Finish(0);
            }
            break;
        default:
            break;
        }
    }

    void Handle(const platform::NativeEvent& event) {
        using platform::EventType;
        if (event.type == EventType::Quit) {
            // Only this loop would end: the quit goes on to the loops around it.
            juxGetPlatform()->PostQuit(event.quitCode);
            Finish(0);
            return;
        }
        if (event.type == EventType::Timer) {
            juxDispatchNativeEvent(event);
            return;
        }
        // Keys are taken before looking at the event's window, since they may be addressed to a
        // window other than the popups.
        if (event.type == EventType::KeyDown) {
            Key(event.key);
            return;
        }
        if (LevelOf(event.window) >= 0) {
            const int under = LevelAt(event.screenX, event.screenY);
            const bool chooses =
                event.button == platform::MouseButton::Left || event.button == platform::MouseButton::Right;
            switch (event.type) {
            case EventType::Expose:
            case EventType::Resized:
                juxDispatchNativeEvent(event);
                break;
            case EventType::MouseMove:
            // A press is treated like a move, so it opens a submenu even when no move came before
            // it. The choice waits for the release, and where the press happened is not checked.
            case EventType::MouseDown:
                if (under >= 0) {
                    Hover(static_cast<size_t>(under), EntryAtScreen(static_cast<size_t>(under), event));
                }
                break;
            case EventType::MouseUp:
                if (under >= 0 && chooses) {
                    Choose(*m_levels[static_cast<size_t>(under)],
                           EntryAtScreen(static_cast<size_t>(under), event));
                }
                break;
            default:
                break;
            }
            return;
        }
        // From here on the event belongs to a window other than the menus. A button release there
        // is ignored, so letting go of the press that opened the menu does not dismiss it.
        switch (event.type) {
        case EventType::MouseDown:
        case EventType::CloseRequested:
            Finish(0);
            break;
        case EventType::FocusOut:
            // Focus going to a window that is not ours: the application lost it.
            if (event.otherWindow == 0 || juxFindWindowProcedure(event.otherWindow) == nullptr) {
                Finish(0);
            }
            // Passed on even when the tracking has just finished, so the window still learns that
            // it lost the focus.
            juxDispatchNativeEvent(event);
            break;
        case EventType::FocusIn:
        case EventType::Expose:
        case EventType::Resized:
            juxDispatchNativeEvent(event);
            break;
        default:
            break;
        }
    }

    uint64_t m_owner;
    std::vector<std::unique_ptr<MenuLevel>> m_levels;
    bool m_done = false;
    int32_t m_result = 0;
};

} // namespace

juxRect juxMenuTracker::EntryRect(const std::vector<juxMenuEntry>& entries, int index, int width) {
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        return juxRect();
    }
    // For item, separator, item the tops are 2, 24 and 33, and MenuHeight gives 2 * 2 + 22 + 9 +
    // 22 = 57.
    int top = kBorder;
    for (int i = 0; i < index; ++i) {
        top += EntryHeight(entries[static_cast<size_t>(i)]);
    }
    return juxRect(kBorder, top, width - 2 * kBorder, EntryHeight(entries[static_cast<size_t>(index)]));
}

int juxMenuTracker::MenuHeight(const std::vector<juxMenuEntry>& entries) {
    int height = 2 * kBorder;
    for (const juxMenuEntry& entry : entries) {
        height += EntryHeight(entry);
    }
    return height;
}

int32_t juxMenuTracker::Track(juxMenuHandle menu, int x, int y, uint64_t ownerWindow, int minimumWidth) {
    if (!juxIsMenu(menu)) {
        return 0;
    }
    Tracking tracking(ownerWindow);
    return tracking.Run(menu, x, y, minimumWidth);
}
