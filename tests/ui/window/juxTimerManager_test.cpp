// The timer manager on the headless window layer's virtual clock: what it refuses, the pairing of
// ticks with (handler, id), coalescing, killing (also from inside a tick and by a component's
// destructor), the change of platform, and the handle holder.
#include "ui/window/juxTimerManager.h"

#include "tests/ui/window/ComponentFixture.h"
#include "ui/window/juxMutex.h"
#include "ui/window/juxTimerHandler.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

class RecordingHandler : public juxTimerHandler {
  public:
    // The tick is stored before the callback runs, so onTick already finds its own tick in the
    // list; the restart test relies on this when it compares the size with 1.
    void OnTimer(int timerId) override {
        ticks.push_back(timerId);
        if (onTick) {
            onTick(timerId);
        }
    }
    std::vector<int> ticks;
    std::function<void(int)> onTick;
};

// A component that records the ticks reaching its own timer operation.
class TickingComponent : public juxComponent {
  public:
    explicit TickingComponent(std::vector<int>* ticks) : m_ticks(ticks) {}
    void TimerTick(int timerId) override { m_ticks->push_back(timerId); }

  private:
    // Points to a list owned by the test, which can therefore still be read after the component is
    // destroyed.
    std::vector<int>* m_ticks;
};

class juxTimerManagerTest : public ::testing::Test {
  protected:
    // Moves the virtual clock first and then plays the platform's script, so expectations after
    // the call see the ticks that came due. However far it jumps, a running timer ticks at most
    // once per call.
    void Advance(int ms) {
        m_scope.Platform().Advance(ms);
        PlayScript(m_scope.Platform());
    }
    juxTimerManager& Manager() { return juxGetTimerManager(); }
    platform::HeadlessPlatform& Platform() { return m_scope.Platform(); }

    // GoogleTest builds a new fixture for each test, so each one gets its own scope and platform,
    // although the manager is reached through a global function.
    TimerPlatformScope m_scope;
};

TEST_F(juxTimerManagerTest, RefusesShortIntervalsNullHandlersAndRunningPairs) {
    RecordingHandler handler;
    // 9 ms is refused and 10 ms accepted, which pins the shortest interval at 10 ms.
    EXPECT_EQ(Manager().AddTimer(&handler, 1, 9), 0);
    EXPECT_EQ(Manager().AddTimer(nullptr, 1, 100), 0);
    EXPECT_EQ(Manager().AddTimer(&handler, 1, 10), 1);
    EXPECT_EQ(Manager().AddTimer(&handler, 1, 50), 0);
    ASSERT_EQ(g_timerRecords().size(), 1u);

    // One timer of 10 ms, not a second one of 50 ms beside it.
    Advance(50);
    // Five periods of 10 ms have passed, but they are merged into one tick; the two single steps
    // of 10 ms then add one each, making three.
    EXPECT_EQ(handler.ticks, std::vector<int>({1}));
    Advance(10);
    Advance(10);
    EXPECT_EQ(handler.ticks, std::vector<int>({1, 1, 1}));
    Manager().KillTimers(&handler);
}

TEST_F(juxTimerManagerTest, WithoutAPlatformEveryTimerIsRefused) {
    // The handler and the interval are both valid here, so the absent platform is the only ground
    // for refusal.
    juxTimerManager detached;
    RecordingHandler handler;
    EXPECT_EQ(detached.AddTimer(&handler, 7, 100), 0);
    EXPECT_TRUE(g_timerRecords().empty());
}

TEST_F(juxTimerManagerTest, EqualIdsOfDifferentHandlersTickSeparately) {
    RecordingHandler first;
    RecordingHandler second;
    // At 100 ms only the second handler's 1020 is due. At 150 ms the first handler's 1020 and the
    // second's 1021 follow, while the 100 ms timer would next be due at 200.
    ASSERT_EQ(Manager().AddTimer(&first, 1020, 150), 1);
    ASSERT_EQ(Manager().AddTimer(&second, 1020, 100), 1);
    ASSERT_EQ(Manager().AddTimer(&second, 1021, 150), 1);

    Advance(100);
    EXPECT_TRUE(first.ticks.empty());
    EXPECT_EQ(second.ticks, std::vector<int>({1020}));
    Advance(50);
    EXPECT_EQ(first.ticks, std::vector<int>({1020}));
    EXPECT_EQ(second.ticks, std::vector<int>({1020, 1021}));

    // Killed at 150 ms, this timer misses its tick at 200. The first handler's equal id keeps
    // running and ticks again at 300.
    Manager().KillTimer(&second, 1020);
    Advance(150);
    EXPECT_EQ(first.ticks, std::vector<int>({1020, 1020}));
    EXPECT_EQ(second.ticks, std::vector<int>({1020, 1021, 1021}));

    // Serial numbers are unique and count up in the order the timers started.
    ASSERT_EQ(g_timerRecords().size(), 2u);
    EXPECT_LT(g_timerRecords()[0].serial, g_timerRecords()[1].serial);
    Manager().KillTimers(&first);
    Manager().KillTimers(&second);
    EXPECT_TRUE(g_timerRecords().empty());
}

TEST_F(juxTimerManagerTest, AnOverdueTimerTicksOnce) {
    RecordingHandler handler;
    ASSERT_EQ(Manager().AddTimer(&handler, 3, 150), 1);
    // 1000 ms hold six full periods of 150 ms, yet one tick is expected.
    Advance(1000);
    EXPECT_EQ(handler.ticks.size(), 1u);
    Manager().KillTimers(&handler);
}

TEST_F(juxTimerManagerTest, KillingWhatDoesNotRunChangesNothing) {
    RecordingHandler handler;
    RecordingHandler other;
    ASSERT_EQ(Manager().AddTimer(&handler, 1, 100), 1);
    // Three near misses: the right handler with a wrong id, the right id with a wrong handler, and
    // a handler that has no timers.
    Manager().KillTimer(&handler, 2);
    Manager().KillTimer(&other, 1);
    Manager().KillTimers(&other);
    Advance(100);
    EXPECT_EQ(handler.ticks, std::vector<int>({1}));
    Manager().KillTimers(&handler);
}

TEST_F(juxTimerManagerTest, AHandlerMayKillAndRestartTimersDuringItsTick) {
    RecordingHandler handler;
    RecordingHandler victim;
    // The tick at 100 ms stops both timers and restarts its own with 200 ms, so nothing is due at
    // 200 and the second tick comes at 300. That one stops the timer without a restart, which
    // leaves no records.
    handler.onTick = [&](int timerId) {
        Manager().KillTimer(&handler, timerId);
        Manager().KillTimer(&victim, 9);
        if (handler.ticks.size() == 1) {
            // Succeeds only because the pair was killed just above; a pair that still runs is
            // refused.
            EXPECT_EQ(Manager().AddTimer(&handler, timerId, 200), 1);
        }
    };
    ASSERT_EQ(Manager().AddTimer(&handler, 5, 100), 1);
    // Due at the same moment, after the handler's: killed before its tick is delivered.
    ASSERT_EQ(Manager().AddTimer(&victim, 9, 100), 1);
    Advance(100);
    EXPECT_EQ(handler.ticks, std::vector<int>({5}));
    EXPECT_TRUE(victim.ticks.empty());
    Advance(100);
    EXPECT_EQ(handler.ticks.size(), 1u);
    Advance(100);
    EXPECT_EQ(handler.ticks, std::vector<int>({5, 5}));
    EXPECT_TRUE(g_timerRecords().empty());
}

TEST_F(juxTimerManagerTest, NoTickReachesADestroyedComponent) {
    std::vector<int> ticks;
    auto component = std::make_unique<TickingComponent>(&ticks);
    ASSERT_EQ(Manager().AddTimer(component.get(), 1020, 150), 1);
    ASSERT_EQ(Manager().AddTimer(component.get(), 2034, 200), 1);
    Advance(150);
    EXPECT_EQ(ticks, std::vector<int>({1020}));
    // The 2034 timer would be due at 200 ms, 50 ms from now. Destroying the component must remove
    // both records, since a later tick would go to a dead object.
    component.reset();
    EXPECT_TRUE(g_timerRecords().empty());
    Advance(500);
    EXPECT_EQ(ticks, std::vector<int>({1020}));
}

TEST_F(juxTimerManagerTest, ATickOfAnotherPlatformOrAStoppedTimerFindsNoRecord) {
    RecordingHandler handler;
    ASSERT_EQ(Manager().AddTimer(&handler, 1, 100), 1);
    // The platform's id is copied now because the record holding it disappears with KillTimer, and
    // the id is dispatched once more after that.
    const platform::TimerId running = g_timerRecords().back().platformTimer;

    platform::HeadlessPlatform other;
    juxTimerManager otherManager(&other);
    // The id belongs to a running timer, but this manager works on a different platform, so the id
    // alone must not find the record.
    EXPECT_FALSE(otherManager.DispatchTimer(running));
    EXPECT_TRUE(Manager().DispatchTimer(running));
    EXPECT_EQ(handler.ticks.size(), 1u);

    Manager().KillTimer(&handler, 1);
    EXPECT_FALSE(Manager().DispatchTimer(running));
    EXPECT_EQ(handler.ticks.size(), 1u);
}

TEST_F(juxTimerManagerTest, ChangingThePlatformStopsTheTimersOfThePreviousOne) {
    RecordingHandler handler;
    ASSERT_EQ(Manager().AddTimer(&handler, 1, 100), 1);
    platform::HeadlessPlatform next;
    Manager().SetPlatform(&next);
    EXPECT_TRUE(g_timerRecords().empty());
    // The same handler and id are accepted again, which shows that the change really ended the
    // earlier timer.
    ASSERT_EQ(Manager().AddTimer(&handler, 1, 100), 1);
    next.Advance(100);
    PlayScript(next);
    EXPECT_EQ(handler.ticks, std::vector<int>({1}));
    // The manager outlives the local platform, so it has to be switched back before that platform
    // is destroyed. The switch also stops the timer still running on it.
    Manager().SetPlatform(&Platform());
    EXPECT_TRUE(g_timerRecords().empty());
}

TEST(juxMutexTest, ClosesItsDescriptorOnceAndPassesItOnWhenMoved) {
    const int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    {
        juxMutex holder(descriptor);
        juxMutex moved(std::move(holder));
        // The source gives up the descriptor, so only the new holder is left to close it.
        EXPECT_FALSE(holder.IsOpen());
        EXPECT_TRUE(moved.IsOpen());
        EXPECT_NE(::fcntl(descriptor, F_GETFD), -1);
    }
    // F_GETFD fails on a closed descriptor, so the end of the block has closed it.
    EXPECT_EQ(::fcntl(descriptor, F_GETFD), -1);

    juxMutex empty;
    EXPECT_FALSE(empty.IsOpen());
    // Closing a holder without a descriptor is allowed, and a negative number counts as no
    // descriptor.
    empty.Close();
    EXPECT_FALSE(juxMutex(-5).IsOpen());
}

} // namespace
