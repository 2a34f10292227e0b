// The toolkit's timers: a component asks for a timer named by the pair (handler, timer id) and
// receives OnTimer with that id at each tick, until it kills the timer or dies (every component's
// destructor kills its own timers). Periodic work of the controls (scroll-bar, spinner and drop-down
// auto-repeat, drag scrolling of text fields) runs on these.
//
// Each running timer is one record in the process-wide list g_timerRecords and one timer of the window
// layer (Platform::StartTimer). The window layer has no callbacks: the event loop that receives a Timer
// event from Platform::WaitEvent hands its timer id to DispatchTimer, which finds the record and calls
// the handler, synchronously on the UI thread. An overdue timer ticks once (the window layer coalesces).
//
// The manager needs a platform to start timers on; until one is given it refuses every timer. The
// platform must outlive the timers started on it: SetPlatform, KillTimer(s) and the destructor stop them.
// What it deliberately does not do: no threads, no locking; everything runs on the UI thread.
#pragma once

#include "platform/window/Platform.h"
#include "ui/window/juxMutex.h"

#include <cstdint>
#include <vector>

class juxTimerHandler;

// One running timer.
struct juxTimerRecord {
    // The window layer the timer runs on and its id there.
    platform::Platform* platform = nullptr;
    platform::TimerId platformTimer = 0;
    // Unique number of the record, from a process-wide counter that starts at 1.
    int32_t serial = 0;
    // The id the handler chose; unique per handler only.
    int32_t timerId = 0;
    juxTimerHandler* handler = nullptr; // not owned
};

// Every running timer of the process, in the order they were started.
std::vector<juxTimerRecord>& g_timerRecords();

class juxTimerManager {
  public:
    // Intervals below this are refused.
    static constexpr int MinimumIntervalMs = 10;

    // The platform (not owned) may be given later with SetPlatform.
    explicit juxTimerManager(platform::Platform* platform = nullptr);
    // Stops every running timer of the process list.
    virtual ~juxTimerManager();
    juxTimerManager(const juxTimerManager&) = delete;
    juxTimerManager& operator=(const juxTimerManager&) = delete;

    // The platform new timers start on. Timers started on the previous platform are stopped first.
    void SetPlatform(platform::Platform* platform);
    platform::Platform* GetPlatform() const { return m_platform; }

    // 1 when the timer runs; 0 for a null handler, an interval under 10 ms, a (handler, id) pair that
    // already runs, no platform, or a platform that refuses the timer. A running timer is restarted by
    // killing it first.
    int AddTimer(juxTimerHandler* handler, int timerId, int intervalMs);
    // Stops the first running timer of the pair; nothing when none runs.
    void KillTimer(juxTimerHandler* handler, int timerId);
    // Stops every timer of the handler.
    void KillTimers(juxTimerHandler* handler);

    // A Timer event of this manager's platform: calls the handler of the record that owns the platform
    // timer with the record's timer id. True when a record was found; a tick of a timer stopped
    // meanwhile finds none and does nothing. The handler may add and kill timers, itself included.
    bool DispatchTimer(platform::TimerId platformTimer);

  private:
    juxMutex m_handleHolder;
    platform::Platform* m_platform = nullptr;
};

// The application's one timer manager, which the application object will own. Lives until exit.
juxTimerManager& juxGetTimerManager();
