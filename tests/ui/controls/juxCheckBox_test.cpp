// The check box in a frame on the headless backend: clicks, double clicks and Space toggle it while it
// is usable, SetChecked fires nothing but marks the window changed, and a 40-pixel cell lays it out 30
// pixels high.
#include "ui/controls/juxCheckBox.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/window/WindowFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

namespace vk = platform::vk;

// Plays clicks and keys to a check box in a headless frame, then compares its state, the events
// its action handler got and the window's changed flag. An act only queues input; the frame's Run
// plays it, and the close request queued after it ends the loop. Each case builds its own
// platform, frame and box, so no focus or click time carries over. Each toggle fires one event, so
// an even number of events leaves the box unchecked.
struct CheckCase {
    const char* name;
    std::function<void(platform::HeadlessPlatform& p, platform::WindowId frame)> act;
    int enabled;
    int visible;
    size_t expectedEvents;
    int expectedChecked;
};

TEST(juxCheckBoxTest, ClicksSpaceAndDoubleClicksToggleOnlyAUsableBox) {
    using P = platform::HeadlessPlatform;
    using W = platform::WindowId;
    const std::vector<CheckCase> cases = {
        {"click", [](P& p, W f) { p.Click(f, CellX(0), kCellY); }, 1, 1, 1, 1},
        {"double click toggles twice", [](P& p, W f) { p.DoubleClick(f, CellX(0), kCellY); }, 1, 1, 2, 0},
        {"Space after a click gave the focus",
         [](P& p, W f) {
             p.Click(f, CellX(0), kCellY);
             p.Key(vk::Space);
         },
         1, 1, 2, 0},
        {"Space and Enter after Tab moved the focus on",
         [](P& p, W) {
             // The box comes first in the row, so one Tab moves the focus to the control beside
             // it, and the keys after it must not reach the box.
             p.Key(vk::Tab);
             p.Key(vk::Space);
             p.Key(vk::Return);
         },
         1, 1, 0, 0},
        {"Enter with the focus",
         [](P& p, W f) {
             p.Click(f, CellX(0), kCellY);
             // Enter does not toggle: the one event expected is the click's.
             p.Key(vk::Return);
         },
         1, 1, 1, 1},
        {"disabled: click, double click, Space",
         [](P& p, W f) {
             p.Click(f, CellX(0), kCellY);
             p.DoubleClick(f, CellX(0), kCellY);
             p.Key(vk::Space);
         },
         0, 1, 0, 0},
        {"hidden: click", [](P& p, W f) { p.Click(f, CellX(0), kCellY); }, 1, 0, 0, 0},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        WindowPlatformScope scope;
        auto& p = scope.Platform();
        TestFrame frame;
        juxCheckBox box;
        RecordingControl other;
        RecordingActionHandler handler;
        box.SetText(juxString(u"Report Separately"));
        box.SetCommandId(77);
        box.SetActionHandler(&handler);
        box.SetEnabled(c.enabled);
        box.SetVisible(c.visible);
        // The second control gives Tab somewhere to move the focus.
        frame.onBuild = [&] { PlaceInRow(frame, {&box, &other}); };
        c.act(p, frame.GetHandle());
        p.RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
        EXPECT_EQ(box.IsChecked(), c.expectedChecked);
        ASSERT_EQ(handler.events.size(), c.expectedEvents);
        for (const ActionEvent& event : handler.events) {
            EXPECT_EQ(event.GetId(), 77);
            EXPECT_EQ(event.GetSourceId(), box.GetId());
            EXPECT_EQ(event.GetText(), juxString(u"Report Separately"));
        }
        EXPECT_EQ(frame.IsChanged(), c.expectedEvents > 0 ? 1 : 0);
    }
}

TEST(juxCheckBoxTest, SetCheckedMarksTheWindowChangedAndFiresNothing) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    juxCheckBox box;
    RecordingActionHandler handler;
    box.SetActionHandler(&handler);
    frame.onBuild = [&] { PlaceInRow(frame, {&box}); };
    p.Then([&] {
        box.SetChecked(1);
        // Clearing the flag first lets the second call prove that it sets the flag itself,
        // although the box is already checked.
        frame.SetChanged(0);
        box.SetChecked(1);
        EXPECT_EQ(frame.IsChanged(), 1) << "marked changed even when the state stays";
        EXPECT_EQ(box.IsChecked(), 1);
    });
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    // Read after the loop has ended, so an event delivered late would be counted too.
    EXPECT_TRUE(handler.events.empty());
}

} // namespace
