// The timer manager: the process-wide record list, the pairing of records with window-layer timers, and
// the delivery of ticks to handlers.
#include "ui/window/juxTimerManager.h"

#include "ui/window/juxTimerHandler.h"

#include <algorithm>

namespace {

// Incremented for every record made, also when starting it fails later.
int32_t g_nextTimerSerial = 1;

void StopRecord(const juxTimerRecord& record) {
    if (record.platform != nullptr) {
        record.platform->StopTimer(record.platformTimer);
    }
}

// Removes and stops the records that match; the list is changed before any platform call, so a record
// is never stopped twice.
template <typename Match> void RemoveRecords(Match match, bool firstOnly) {
    auto& records = g_timerRecords();
    for (auto it = records.begin(); it != records.end();) {
        if (match(*it)) {
            const juxTimerRecord record = *it;
            it = records.erase(it);
            StopRecord(record);
            if (firstOnly) {
                return;
            }
        } else {
            ++it;
        }
    }
}

} // namespace

std::vector<juxTimerRecord>& g_timerRecords() {
    static std::vector<juxTimerRecord> records;
    return records;
}

juxTimerManager::juxTimerManager(platform::Platform* platform) : m_platform(platform) {
    // Built now, so that the list outlives this manager and every component destroyed after it.
    g_timerRecords();
}

juxTimerManager::~juxTimerManager() {
    RemoveRecords([](const juxTimerRecord&) { return true; }, false);
}

void juxTimerManager::SetPlatform(platform::Platform* platform) {
    if (platform == m_platform) {
        return;
    }
    platform::Platform* previous = m_platform;
    if (previous != nullptr) {
        RemoveRecords([previous](const juxTimerRecord& record) { return record.platform == previous; },
                      false);
    }
    m_platform = platform;
}

int juxTimerManager::AddTimer(juxTimerHandler* handler, int timerId, int intervalMs) {
    if (handler == nullptr || intervalMs < MinimumIntervalMs) {
        return 0;
    }
    const auto& records = g_timerRecords();
    const bool running = std::any_of(records.rbegin(), records.rend(), [&](const juxTimerRecord& record) {
        return record.handler == handler && record.timerId == timerId;
    });
    if (running) {
        return 0;
    }
    juxTimerRecord record;
    record.serial = g_nextTimerSerial++;
    if (m_platform == nullptr) {
        return 0;
    }
    const platform::TimerId started = m_platform->StartTimer(intervalMs);
    if (started == 0) {
        return 0;
    }
    record.platform = m_platform;
    record.platformTimer = started;
    record.timerId = timerId;
    record.handler = handler;
    g_timerRecords().push_back(record);
    return 1;
}

void juxTimerManager::KillTimer(juxTimerHandler* handler, int timerId) {
    RemoveRecords(
        [&](const juxTimerRecord& record) { return record.handler == handler && record.timerId == timerId; },
        true);
}

void juxTimerManager::KillTimers(juxTimerHandler* handler) {
    RemoveRecords([&](const juxTimerRecord& record) { return record.handler == handler; }, false);
}

bool juxTimerManager::DispatchTimer(platform::TimerId platformTimer) {
    if (m_platform == nullptr) {
        return false;
    }
    const auto& records = g_timerRecords();
    const auto found = std::find_if(records.begin(), records.end(), [&](const juxTimerRecord& record) {
        return record.platform == m_platform && record.platformTimer == platformTimer;
    });
    if (found == records.end()) {
        return false;
    }
    // Copied out: the handler may change the list while it runs.
    juxTimerHandler* handler = found->handler;
    const int32_t timerId = found->timerId;
    if (handler != nullptr) {
        handler->OnTimer(timerId);
    }
    return true;
}

juxTimerManager& juxGetTimerManager() {
    static juxTimerManager manager;
    return manager;
}
