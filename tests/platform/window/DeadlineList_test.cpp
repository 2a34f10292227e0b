/*
 * Checks a list of repeating timers that reads no clock: the caller passes the current time to Add
 * and TakeDue, so the tests pick their own moments. Taking a due timer also sets its next
 * deadline.
 */
#include "platform/window/DeadlineList.h"

#include <gtest/gtest.h>

namespace {

using platform::DeadlineList;
using platform::TimerId;

TEST(DeadlineListTest, DueTimersComeEarliestFirstAndOnceEach) {
    DeadlineList list;
    EXPECT_FALSE(list.NextDeadline().has_value());
    const TimerId a = list.Add(0, 100);
    const TimerId b = list.Add(0, 50);
    const TimerId c = list.Add(0, 100);
    EXPECT_EQ(list.NextDeadline(), 50u);
    EXPECT_TRUE(list.TakeDue(49).empty());
    EXPECT_EQ(list.TakeDue(1000), (std::vector<TimerId>{b, a, c})) << "equal deadlines in start order";
    // Every one is due an interval after the moment it was found, however late that was.
    EXPECT_EQ(list.NextDeadline(), 1050u);
    EXPECT_EQ(list.TakeDue(1050), (std::vector<TimerId>{b}));
    // Timers a and c were found at 1000 and b at 1050, so 1000 + 100 and 1050 + 50 meet at 1100
    // and start order decides again.
    EXPECT_EQ(list.TakeDue(1100), (std::vector<TimerId>{a, b, c}));
}

TEST(DeadlineListTest, RemovedTimersStayRemoved) {
    DeadlineList list;
    const TimerId a = list.Add(10, 20);
    const TimerId b = list.Add(10, 30);
    EXPECT_TRUE(list.Remove(a));
    EXPECT_FALSE(list.Remove(a));
    EXPECT_FALSE(list.Contains(a));
    EXPECT_TRUE(list.Contains(b));
    EXPECT_EQ(list.TakeDue(100), (std::vector<TimerId>{b}));
    EXPECT_NE(list.Add(0, 1), a) << "ids are not reused";
}

} // namespace
