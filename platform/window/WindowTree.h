// The rules about windows that every backend keeps, written once: which windows may be created (a
// dialog needs an owner, an owner must exist, a frame has none), the order in which DestroyWindow takes
// a window and the windows it owns (deepest first, the window last), the mouse capture that ends with
// its window, and ids that are never reused. A backend keeps its own record per window in the tree
// (Record has at least `kind` and `owner`) and does what its system needs for each step.
//
// What it deliberately does not do: no system calls, no focus rules (the headless backend moves the
// focus itself, the SDL backend asks the window manager), no events.
#pragma once

#include "platform/window/WindowTypes.h"

#include <map>
#include <utility>
#include <vector>

namespace platform {

// The owner a new window described by a WindowSpec gets when the description is acceptable: true with
// owner set (0 for a frame, or for a popup without one), else false with reason set. ownerExists answers
// whether the described owner is a live window.
bool AcceptWindowOwner(const WindowSpec& spec, bool ownerExists, WindowId& owner, const char*& reason);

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
    WindowId m_nextId = 1;
    WindowId m_capture = 0;
};

} // namespace platform
