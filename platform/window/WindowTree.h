// The rules about windows that every backend keeps, written once: which windows may be created (a
// dialog needs an owner, an owner must exist, a frame has none), the order in which DestroyWindow takes
// a window and the windows it owns (deepest first, the window last), the mouse capture that ends with
// its window, and ids that are never reused. A backend keeps its own record per window in the tree
// (Record has at least `kind` and `owner`) and does what its system needs for each step.
//
// It also keeps the stacking order that the program wants, since without a window manager nobody else
// keeps it: a window's owned windows stand above it, modal windows (and what they own) above every
// window that was there before them, popups above everything; each group in the order in which its
// windows were last raised. A backend asks for the order after every show, raise, hide and destruction
// and restacks its system's windows to match.
//
// What it deliberately does not do: no system calls, no focus rules (the headless backend moves the
// focus itself, the SDL backend asks the window manager), no events.
#pragma once

#include "platform/window/WindowTypes.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace platform {

// The owner a new window described by a WindowSpec gets when the description is acceptable: true with
// owner set (0 for a frame, or for a popup without one), else false with reason set. ownerExists answers
// whether the described owner is a live window.
bool AcceptWindowOwner(const WindowSpec& spec, bool ownerExists, WindowId& owner, const char*& reason);

// One window as the stacking order sees it.
struct StackEntry {
    WindowId id = 0;
    WindowId owner = 0;
    bool popup = false;
    // 0 for a window that is not modal; modal windows count up from 1 in the order they became modal.
    uint64_t modalRank = 0;
};

// The visible windows bottom to top, from the visible windows given in the order they were last raised
// (bottom first), by the rules above. An owner that is not among them counts as none.
std::vector<WindowId> ComputeStackingOrder(const std::vector<StackEntry>& raised);

template <class Record> class WindowTree {
  public:
    Record* Find(WindowId id) {
        const auto it = m_windows.find(id);
        return it == m_windows.end() ? nullptr : &it->second;
    }
    const Record* Find(WindowId id) const {
        const auto it = m_windows.find(id);
        return it == m_windows.end() ? nullptr : &it->second;
    }
    // See AcceptWindowOwner.
    bool AcceptOwner(const WindowSpec& spec, WindowId& owner, const char*& reason) const {
        return AcceptWindowOwner(spec, spec.owner != 0 && Find(spec.owner) != nullptr, owner, reason);
    }
    // The id the next window will get: ids count from 1 and are never reused.
    WindowId NextId() const { return m_nextId; }
    // Stores the record under the next id and answers it.
    WindowId Insert(Record record) {
        const WindowId id = m_nextId++;
        m_windows.emplace(id, std::move(record));
        m_raised.push_back(id);
        return id;
    }
    // What DestroyWindow(id) removes, in order: the windows the window owns, each after the windows it
    // owns in turn, then the window itself. Empty for an unknown window.
    std::vector<WindowId> DestructionOrder(WindowId id) const {
        std::vector<WindowId> order;
        if (Find(id) != nullptr) {
            AppendDestructionOrder(id, order);
        }
        return order;
    }
    // Forgets the window; the capture ends with it. True when the window held the capture.
    bool Erase(WindowId id) {
        m_windows.erase(id);
        std::erase(m_raised, id);
        m_modalRank.erase(id);
        if (m_capture == id) {
            m_capture = 0;
            return true;
        }
        return false;
    }
    const std::map<WindowId, Record>& All() const { return m_windows; }

    // The mouse capture: a live window or 0.
    bool SetCapture(WindowId id) {
        if (Find(id) == nullptr) {
            return false;
        }
        m_capture = id;
        return true;
    }
    void ReleaseCapture() { m_capture = 0; }
    WindowId GetCapture() const { return m_capture; }

    // Stacking. Raise moves the window, and the chain of its owners below it, to the top of their
    // groups (an owned window brings its owner along, as on the desktop); a popup moves alone.
    void Raise(WindowId id) {
        std::vector<WindowId> chain;
        for (WindowId at = id; at != 0 && chain.size() <= m_windows.size();) {
            const Record* window = Find(at);
            if (window == nullptr) {
                break;
            }
            chain.push_back(at);
            // A popup (a menu, a tooltip) rises alone: showing one never reorders the windows below.
            at = window->kind == WindowKind::Popup ? 0 : window->owner;
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            std::erase(m_raised, *it);
            m_raised.push_back(*it);
        }
    }
    // A modal window stays above every window that was there when it became modal; false for an
    // unknown window.
    bool SetModal(WindowId id, bool modal) {
        if (Find(id) == nullptr) {
            return false;
        }
        if (!modal) {
            m_modalRank.erase(id);
        } else if (m_modalRank.find(id) == m_modalRank.end()) {
            m_modalRank[id] = ++m_modalCount;
        }
        return true;
    }
    // The visible modal window that became modal last: the one every other window of the program waits
    // for, which a press on a blocked window brings to the front. 0 when no modal window is visible.
    template <class IsVisible> WindowId TopModal(IsVisible isVisible) const {
        WindowId top = 0;
        uint64_t topRank = 0;
        for (const auto& [id, rank] : m_modalRank) {
            const Record* window = Find(id);
            if (window != nullptr && isVisible(*window) && rank > topRank) {
                top = id;
                topRank = rank;
            }
        }
        return top;
    }
    // The visible windows bottom to top; isVisible(id, record) says which are.
    template <class IsVisible> std::vector<WindowId> StackingOrder(IsVisible isVisible) const {
        std::vector<StackEntry> raised;
        for (const WindowId id : m_raised) {
            const Record* window = Find(id);
            if (window == nullptr || !isVisible(*window)) {
                continue;
            }
            const auto modal = m_modalRank.find(id);
            raised.push_back(StackEntry{id, window->owner, window->kind == WindowKind::Popup,
                                        modal == m_modalRank.end() ? 0 : modal->second});
        }
        return ComputeStackingOrder(raised);
    }

  private:
    void AppendDestructionOrder(WindowId id, std::vector<WindowId>& order) const {
        for (const auto& [otherId, other] : m_windows) {
            if (other.owner == id) {
                AppendDestructionOrder(otherId, order);
            }
        }
        order.push_back(id);
    }

    std::map<WindowId, Record> m_windows;
    std::vector<WindowId> m_raised; // every window, bottom first, in the order they were last raised
    std::map<WindowId, uint64_t> m_modalRank;
    uint64_t m_modalCount = 0;
    WindowId m_nextId = 1;
    WindowId m_capture = 0;
};

} // namespace platform
