// The scrolling tests of the list controls: a table of steps (a key or a call, then the first and last
// row that must show), played inside the control's frame loop after a start step (the one that gives the
// control the focus), the rows that show read back after each step and checked with the step's name.
#pragma once

#include "platform/window/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

struct ScrollStep {
    const char* name;
    std::function<void()> act;
    int first;
    int last;
};

// A step that presses the key.
inline std::function<void()> PressKey(platform::HeadlessPlatform& p, int code) {
    return [&p, code] { p.Key(code); };
}

// Test is a ControlInFrame of the control; visibleRows is how many rows must show after every step.
template <typename Test, typename Control>
void ExpectScrollSteps(Test& test, Control& control, const std::function<void()>& start,
                       const std::vector<ScrollStep>& steps, int visibleRows) {
    struct Seen {
        int first;
        int last;
        int visible;
    };
    std::vector<Seen> seen;
    platform::HeadlessPlatform& p = test.Platform();
    p.Then(start);
    for (const ScrollStep& step : steps) {
        p.Then(step.act);
        p.Then([&] {
            seen.push_back(Seen{static_cast<int>(control.GetFirstVisibleRow()), control.GetLastVisibleRow(),
                                control.GetVisibleRowCount()});
        });
    }
    test.Run();
    ASSERT_EQ(seen.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].name);
        EXPECT_EQ(seen[i].visible, visibleRows);
        EXPECT_EQ(seen[i].first, steps[i].first);
        EXPECT_EQ(seen[i].last, steps[i].last);
    }
}
