// Timers as a small vector of deadlines: only a handful run at a time, so a linear scan is the
// simplest correct structure.
#include "platform/window/DeadlineList.h"

#include <algorithm>

namespace platform {

TimerId DeadlineList::Add(uint64_t now, int intervalMs) {
    const uint64_t interval = intervalMs < 1 ? 1 : static_cast<uint64_t>(intervalMs);
    const TimerId id = m_nextId++;
    m_entries.push_back({id, interval, now + interval});
    return id;
}

bool DeadlineList::Remove(TimerId timer) {
    const auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [timer](const Entry& e) { return e.id == timer; });
    if (it == m_entries.end()) {
        return false;
    }
    m_entries.erase(it);
    return true;
}

bool DeadlineList::Contains(TimerId timer) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [timer](const Entry& e) { return e.id == timer; });
}

std::optional<uint64_t> DeadlineList::NextDeadline() const {
    if (m_entries.empty()) {
        return std::nullopt;
    }
    uint64_t next = m_entries.front().deadline;
    for (const Entry& entry : m_entries) {
        next = std::min(next, entry.deadline);
    }
    return next;
}

std::vector<TimerId> DeadlineList::TakeDue(uint64_t now) {
    std::vector<Entry*> due;
    for (Entry& entry : m_entries) {
        if (entry.deadline <= now) {
            due.push_back(&entry);
        }
    }
    // Entries stay in start order, and ids grow with it, so the id breaks ties between equal deadlines.
    std::sort(due.begin(), due.end(), [](const Entry* a, const Entry* b) {
        return a->deadline != b->deadline ? a->deadline < b->deadline : a->id < b->id;
    });
    std::vector<TimerId> ids;
    ids.reserve(due.size());
    for (Entry* entry : due) {
        ids.push_back(entry->id);
        entry->deadline = now + entry->interval;
    }
    return ids;
}

} // namespace platform
