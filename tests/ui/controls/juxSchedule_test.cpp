// The schedule: entries found by a trimmed key in any case and their 96 slots; in a frame on the
// headless backend the layout of the label column and the slots, the bars of the booked runs read
// from the presented pixels (a run into the last quarter hour closed at midnight), selection by a click
// on a label or the time area, double click (the listener), wheel and keys with the view, the
// label-translation menu, and the view back at the top after a refill.
#include "ui/controls/juxSchedule.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/controls/ControlInFrame.h"
#include "ui/controls/juxScheduleListener.h"
#include "ui/window/juxColorScheme.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;

// The order matters: WeekInFrame puts day i on row i with the value 10 + i, so one index gives
// row, label and value together, such as 3 for Thursday and 13.
const char16_t* const kDays[] = {u"Monday", u"Tuesday",  u"Wednesday", u"Thursday",
                                 u"Friday", u"Saturday", u"Sunday"};

// 96 slots with 'Y' (or the given character) from first to last, 'N' elsewhere.
juxString Booked(int first, int last, char16_t booked = u'Y') {
    juxString slots;
    // A range whose last slot lies below its first matches nothing, so Booked(0, -1) yields 96
    // times 'N', a free day.
    for (int i = 0; i < juxSchedule::kSlotCount; ++i) {
        slots += i >= first && i <= last ? booked : u'N';
    }
    return slots;
}

juxString Slots(const juxSchedule& schedule, const juxString& key) {
    juxString slots;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
    // function that returns a string. An unknown key is recorded as a failure and the caller's
    // comparison still runs.
    EXPECT_EQ(schedule.GetEntrySlots(key, 0, slots), 1);
    return slots;
}

struct RecordingScheduleListener : juxScheduleListener {
    int ScheduleEntryRequested(int value, const juxString& label, juxString& text) override {
        calls.push_back(value);
        labels.push_back(label);
        // The text has to arrive empty and is left so; the tests read only which entries were
        // asked for, and in what order, from the two lists.
        EXPECT_TRUE(text.IsEmpty());
        return 1;
    }
    std::vector<int> calls;
    std::vector<juxString> labels;
};

// Font metrics the layout is made of, as the paint measures them.
struct Metrics {
    // Each SetFont governs the measurements up to the next one, so the order of these lines pairs
    // every height with its font. The caption band has a floor of 25 pixels: a text height of 22
    // gives 25, one of 28 stays 28.
    Metrics() {
        TestSurface scratch(10, 10);
        juxDrawable& surface = scratch.Surface();
        surface.SetFont(juxString(u"Arial Narrow"), 8, 0, 0, 0);
        axisText = surface.GetTextHeight(juxString(u"M"));
        surface.SetFont(juxString(u"Arial"), 16, 1, 0, 0);
        caption = std::max(surface.GetTextHeight(juxString(u"AAA")), 25);
        surface.SetFont(surface.GetDefaultFontName(), surface.GetDefaultFontSize(), 0, 0, 0);
        bar = surface.GetTextHeight(juxString(u"0000"));
    }
    // The schedule's height with room for rows rows: margins, caption band, axis band, rows.
    int HeightForRows(int rows) const { return 16 + caption + 2 * axisText + rows * (axisText + 3); }
    // Counted twice for the axis band and once in each row, which is 3 pixels higher than this
    // text. With axisText 14 and caption 25, for example, five rows need 16 + 25 + 28 + 5 * 17 =
    // 154 pixels.
    int axisText = 0;
    int caption = 0;
    int bar = 0;
};

// Needs no frame: the entry list answers without a paint, so the calls run directly, each building
// on the state left by the one before.
TEST(juxScheduleTest, EntriesAreFoundByTheirTrimmedKeyAndHoldNinetySixSlots) {
    juxSchedule schedule;
    EXPECT_EQ(schedule.AddEntry(juxString(u"  Monday "), 1), 1);
    schedule.AddEntry(juxString(u"Tuesday"), 2);
    EXPECT_EQ(schedule.GetEntries()[0].label, juxString(u"Monday")) << "stored trimmed";
    EXPECT_EQ(Slots(schedule, juxString(u"Monday")), Booked(0, -1)) << "a new entry is free all day";

    // The key differs from the stored label in blanks and in case. The slots are padded but not
    // normalised: the two lower-case characters come back as they were given.
    EXPECT_EQ(schedule.SetEntrySlots(juxString(u" monday "), juxString(u"YYYYNNNNyy")), 1);
    EXPECT_EQ(Slots(schedule, juxString(u"MONDAY")), juxString(u"YYYYNNNNyy") + Booked(0, -1).Right(86))
        << "the ten given, then 86 free";
    // Alternating slots in the first 96 and only 'Y' in the 24 after them, so a cut in the wrong
    // place or a shift by one would show in the comparison.
    juxString long120;
    for (int i = 0; i < 120; ++i) {
        long120 += i < 96 ? (i % 2 == 0 ? u'Y' : u'N') : u'Y';
    }
    schedule.SetEntrySlots(juxString(u"Tuesday"), long120);
    EXPECT_EQ(Slots(schedule, juxString(u"Tuesday")), long120.Left(96)) << "only the first 96 count";

    // Starts with a text of its own, so that a failed lookup that emptied or filled the output
    // would be noticed.
    juxString untouched(u"kept");
    EXPECT_EQ(schedule.SetEntrySlots(juxString(u"Sunday"), Booked(0, 95)), 0);
    EXPECT_EQ(schedule.GetEntrySlots(juxString(u"Sunday"), 0, untouched), 0);
    EXPECT_EQ(untouched, juxString(u"kept"));
    EXPECT_EQ(schedule.ClearEntrySlots(juxString(u"Sunday")), 0);
    EXPECT_EQ(schedule.ClearEntrySlots(juxString(u"tuesday")), 1);
    EXPECT_EQ(Slots(schedule, juxString(u"Tuesday")), Booked(0, -1));

    juxString label;
    int value = 0;
    juxString slots;
    // With two entries the valid indices are 0 and 1; 2 and -1 are the nearest invalid ones on
    // either side.
    EXPECT_EQ(schedule.GetEntry(2, label, value, slots), 0);
    EXPECT_EQ(schedule.GetEntry(-1, label, value, slots), 0);
    ASSERT_EQ(schedule.GetEntry(1, label, value, slots), 1);
    EXPECT_EQ(label, juxString(u"Tuesday"));
    EXPECT_EQ(value, 2);
    int count = 0;
    EXPECT_EQ(schedule.GetEntryCount(count), 1);
    EXPECT_EQ(count, 2);
    int index = -1;
    // The index starts at -1, so the 0 can only have come from the call; nothing has been clicked
    // by then.
    ASSERT_EQ(schedule.GetSelectedEntry(index, label, value), 1)
        << "the first row is selected from the start";
    EXPECT_EQ(index, 0);
    EXPECT_EQ(label, juxString(u"Monday"));
    schedule.RemoveAllEntries();
    // Without rows there is no selection, and the call says so by returning 0 instead of naming a
    // removed row.
    EXPECT_EQ(schedule.GetSelectedEntry(index, label, value), 0);
}

// A schedule 885 pixels wide, so the rows area is 869 wide, with the days on its rows.
struct WeekInFrame : ControlInFrame<juxSchedule> {
    // The height is worked out from measured fonts instead of being fixed, so that the wanted
    // number of rows fits. Nine leaves room for all seven days; a number below seven makes the
    // view scroll.
    explicit WeekInFrame(int rows = 9) : ControlInFrame(885, Metrics().HeightForRows(rows)) {
        control.SetCaption(juxString(u"Week 1"));
        control.SetListener(&listener);
        for (int i = 0; i < 7; ++i) {
            control.AddEntry(juxString(kDays[i]), 10 + i);
        }
    }
    RecordingScheduleListener listener;
};

TEST(juxScheduleTest, BookedRunsAreDrawnAsBarsOverTheirQuarterHours) {
    juxSetColorScheme1002();
    WeekInFrame test;
    juxSchedule& schedule = test.control;
    // A slot is a quarter of an hour, so slot 36 starts at 36 * 15 = 540 minutes, which is 09:00,
    // and slot 67 ends where 68 starts, at 17:00.
    schedule.SetEntrySlots(juxString(u"Tuesday"), Booked(36, 67));
    // Slots 4 to 7 in lower case are 01:00 to 02:00, slots 20 to 23 in upper case 05:00 to 06:00;
    // the free slots between them must split the row into two bars.
    juxString twoRuns = Booked(4, 7, u'y');
    for (int i = 20; i <= 23; ++i) {
        twoRuns.SetAt(i, u'Y');
    }
    schedule.SetEntrySlots(juxString(u"Wednesday"), twoRuns);
    // Slot 95 is the day's last, so no free slot follows that could end this run.
    schedule.SetEntrySlots(juxString(u"Thursday"), Booked(72, 95));
    const Metrics metrics;
    auto& p = test.Platform();
    p.Then([&] {
        // The layout is checked first because the pixel positions further down are computed from
        // it. The 96 slots of 8 pixels take 768 of the 869, and the remaining 101 go to the
        // labels.
        const juxRect rows = schedule.GetRowsArea();
        EXPECT_EQ(rows.width, 869);
        EXPECT_EQ(schedule.GetSlotWidth(), 8) << "(869 - 101) / 96";
        EXPECT_EQ(schedule.GetLabelWidth(), 101) << "869 - 768";
        EXPECT_EQ(schedule.GetLastVisibleRow(), 6);
        const juxRect& tuesday = schedule.GetEntries()[1].bounds;
        EXPECT_EQ(tuesday,
                  juxRect(rows.x + 101, rows.y + schedule.GetRowHeight(), 766, schedule.GetRowHeight()));

        const platform::PixelView shown = p.GetPresentedPixels(test.Frame());
        const juxColor ink = juxDefaultTextColor();
        // Were the text and background colours equal, every background pixel would count as ink
        // and the runs below would mean nothing, so the step stops here.
        ASSERT_FALSE(ink == juxDefaultBackgroundColor());
        const auto inked = [&](int x, int y) { return Win32Graphic::Unpack(shown.At(x, y)) == ink; };
        // The x positions of ink along the bar's middle line of an entry, as runs [from, to].
        const auto middleRuns = [&](int entry) {
            const juxRect& b = schedule.GetEntries()[static_cast<size_t>(entry)].bounds;
            // The bar is centred in its row by the height of a line of text, not by the row's
            // height; ink is looked for on its middle line, where the ticks and the line between
            // them join into one run.
            const int top = b.y + (b.height - metrics.bar) / 2;
            std::vector<std::pair<int, int>> runs;
            // Scans to the right edge of the rows area, 768 pixels from b.x, and not just the 766
            // of the entry's bounds, so that ink in the last two columns is seen as well.
            for (int x = b.x; x < rows.GetRight(); ++x) {
                if (inked(x, top + metrics.bar / 2)) {
                    // A gap of a single pixel starts a new run: ink at 10, 11, 12 and 20 gives
                    // {10, 12} and {20, 20}.
                    if (runs.empty() || runs.back().second != x - 1) {
                        runs.emplace_back(x, x);
                    } else {
                        runs.back().second = x;
                    }
                }
            }
            return runs;
        };
        const auto slotX = [&](int entry, int slot) {
            return schedule.GetEntries()[static_cast<size_t>(entry)].bounds.x + slot * 8;
        };
        using Runs = std::vector<std::pair<int, int>>;
        // Slot 36 starts 36 * 8 = 288 pixels into the time area and slot 68 at 544, so the bar
        // covers 288 to 543, the end being the last pixel of slot 67.
        EXPECT_EQ(middleRuns(1), (Runs{{slotX(1, 36), slotX(1, 68) - 1}})) << "09:00 to 17:00";
        EXPECT_EQ(middleRuns(2), (Runs{{slotX(2, 4), slotX(2, 8) - 1}, {slotX(2, 20), slotX(2, 24) - 1}}))
            << "two runs, lower case counting like upper case";
        EXPECT_EQ(middleRuns(3), (Runs{{slotX(3, 72), rows.GetRight() - 1}}))
            << "a shift ending at midnight is closed at the end of the day (its last pixel is the frame)";
        EXPECT_TRUE(middleRuns(0).empty()) << "a free day draws no bar";

        const int top = tuesday.y + (tuesday.height - metrics.bar) / 2;
        // Both ends are inked over the bar's full height, unlike the stretch between them.
        for (int y = top; y < top + metrics.bar; ++y) {
            EXPECT_TRUE(inked(slotX(1, 36), y)) << "start tick at " << y;
            EXPECT_TRUE(inked(slotX(1, 68) - 1, y)) << "end tick at " << y;
        }
        // Four pixels in and one line below the top lies between tick and middle line, so ink
        // there would mean a filled block. The next two checks look one pixel outside either end.
        EXPECT_FALSE(inked(slotX(1, 36) + 4, top + 1)) << "a bar, not a block";
        EXPECT_FALSE(inked(slotX(1, 36) - 1, top + 1));
        EXPECT_FALSE(inked(slotX(1, 68), top + 1));
    });
    test.Run();
}

TEST(juxScheduleTest, ClicksOnALabelOrTheTimeAreaSelectAndADoubleClickAsksTheListener) {
    WeekInFrame test;
    juxSchedule& schedule = test.control;
    // Has to exist before the right presses and until its labels are compared after Run.
    RecordedTranslationMenu menu;
    auto& p = test.Platform();
    const auto f = test.Frame();
    p.Then([&] {
        const juxRect& friday = schedule.GetEntries()[4].bounds;
        const juxRect& monday = schedule.GetEntries()[0].bounds;
        // An entry's bounds begin where the time area begins, so a positive offset from x hits the
        // slots and a negative one, as in monday.x - 30, hits the label.
        p.Click(f, friday.x + 200, friday.y + friday.height / 2);
        p.Then([&] {
            EXPECT_EQ(schedule.GetSelectedRow(), 4);
            EXPECT_TRUE(test.listener.calls.empty()) << "a single click only selects";
            EXPECT_TRUE(schedule.IsFocused());
        });
        // The clock moves on between the clicks, which keeps the next press a click of its own
        // instead of the second half of a double click.
        p.Advance(600);
        p.Click(f, monday.x - 30, monday.y + monday.height / 2);
        p.Then([&] {
            EXPECT_EQ(schedule.GetSelectedRow(), 0) << "a click on a label selects its row";
            EXPECT_TRUE(test.listener.calls.empty());
        });
        p.Advance(600);
        // The label's left edge is the rows' left edge.
        const juxRect& tuesday = schedule.GetEntries()[1].bounds;
        p.Click(f, schedule.GetRowsArea().x, tuesday.y + 2);
        p.Then([&] { EXPECT_EQ(schedule.GetSelectedRow(), 1) << "at the label's left edge"; });
        p.Advance(600);
        const juxRect& thursday = schedule.GetEntries()[3].bounds;
        p.DoubleClick(f, thursday.x - 30, thursday.y + 2);
        p.Then([&] { EXPECT_EQ(schedule.GetSelectedRow(), 3) << "a double click on a label"; });
        p.Advance(600);
        const juxRect& saturday = schedule.GetEntries()[5].bounds;
        p.DoubleClick(f, saturday.x + 10, saturday.y + 2);
        p.Then([&] {
            EXPECT_EQ(schedule.GetSelectedRow(), 5) << "a double click on the time area";
            // One right press on Thursday's label and one on its time area, while row 5 is
            // selected: a press that selected would move the selection to 3, and one that opened
            // the menu in both places would record two labels.
            RightPressAt(schedule, juxPoint(thursday.x - 30, thursday.y + 2));
            RightPressAt(schedule, juxPoint(thursday.x + 30, thursday.y + 2));
            EXPECT_EQ(schedule.GetSelectedRow(), 5) << "a right press selects nothing";
        });
    });
    test.Run();
    // Thursday is 10 + 3 and Saturday 10 + 5. The single clicks before them add nothing to the
    // list.
    EXPECT_EQ(test.listener.calls, (std::vector<int>{13, 15})) << "once each, with the entry's value";
    EXPECT_EQ(test.listener.labels, (std::vector<juxString>{juxString(u"Thursday"), juxString(u"Saturday")}));
    EXPECT_EQ(menu.labels, std::vector<juxString>{juxString(u"Thursday")})
        << "only the label offers the menu";
    EXPECT_EQ(test.frame.IsChanged(), 0) << "the schedule never marks the window changed";
    EXPECT_TRUE(test.handler.events.empty()) << "and fires no action";
}

TEST(juxScheduleTest, TheWheelAndTheKeysMoveTheSelectionAndTheViewWithIt) {
    // Five of the seven rows fit, so the first visible row can go from 0 to 2 and there is
    // something to scroll.
    WeekInFrame test(5);
    juxSchedule& schedule = test.control;
    auto& p = test.Platform();
    const auto f = test.Frame();
    struct Step {
        const char* name;
        std::function<void()> act;
        int selected;
        int first;
        int last;
    };
    // The code is captured by value because the inner function runs long after this one has
    // returned.
    const auto key = [&p](int code) { return [&p, code] { p.Key(code); }; };
    // A full wheel notch is 120, so 60 is half of one. The event goes straight to the control, and
    // two of them must add up to one row.
    const auto halfNotch = [&schedule] {
        MouseEvent event;
        event.SetWheelDelta(60);
        schedule.MouseWheel(&event);
    };
    // Filled by the first step inside the loop, when the rows have been laid out; the wheel steps
    // capture it by reference and so read the later value.
    juxPoint inRows;
    // Each line continues from the state the one before it left, so inserting or moving a step
    // changes the expectations after it. From row 1, Page Down first goes to the bottom row shown,
    // 4; Down then selects 5 and shifts the view to 1 to 5.
    const std::vector<Step> steps = {
        {"first paint", [] {}, 0, 0, 4},
        {"Down within the view", key(vk::Down), 1, 0, 4},
        {"Page Down to the bottom row", key(vk::Next), 4, 0, 4},
        {"Down on the bottom row scrolls", key(vk::Down), 5, 1, 5},
        {"End", key(vk::End), 6, 2, 6},
        {"a notch up", [&] { p.Wheel(f, inRows.x, inRows.y, 1); }, 5, 2, 6},
        {"half a notch", halfNotch, 5, 2, 6},
        {"the other half", halfNotch, 4, 2, 6},
        {"Page Up to the top row", key(vk::Prior), 2, 2, 6},
        {"Up on the top row scrolls", key(vk::Up), 1, 1, 5},
        {"a notch down", [&] { p.Wheel(f, inRows.x, inRows.y, -1); }, 2, 1, 5},
        {"Home", key(vk::Home), 0, 0, 4},
        {"Up at row 0", key(vk::Up), 0, 0, 4},
        {"the scroll bar moves the view only", [&] { schedule.SetFirstVisibleRow(1); }, 0, 1, 5},
        {"the down button",
         [&] {
             // The selection was left at row 0, above the view; the button moves it to row 1,
             // which is already the first row shown, so the view stays.
             const juxPoint at = Middle(schedule.GetDownButton());
             p.Click(f, at.x, at.y);
             p.Advance(600);
         },
         1, 1, 5},
    };
    struct Seen {
        int selected;
        int first;
        int last;
    };
    std::vector<Seen> seen;
    p.Then([&] {
        // A failed ASSERT leaves only this function, not the test; the steps queued below would
        // still run.
        ASSERT_EQ(schedule.GetVisibleRowCount(), 5);
        const juxRect& monday = schedule.GetEntries()[0].bounds;
        inRows = juxPoint(monday.x + 50, monday.y + 2);
        p.Click(f, inRows.x, inRows.y);
        p.Advance(600);
    });
    // The action and the reading are separate steps, because an action may only queue a key or a
    // click, which has to be handled before the rows are read.
    for (const Step& step : steps) {
        p.Then(step.act);
        p.Then([&] {
            // The cast is needed because braces refuse a narrowing conversion to int.
            seen.push_back(Seen{schedule.GetSelectedRow(), static_cast<int>(schedule.GetFirstVisibleRow()),
                                schedule.GetLastVisibleRow()});
        });
    }
    test.Run();
    // The comparison below indexes seen by step, so the sizes must agree first. Comparing after
    // the run also lets each failure carry its step's name.
    ASSERT_EQ(seen.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].name);
        EXPECT_EQ(seen[i].selected, steps[i].selected);
        EXPECT_EQ(seen[i].first, steps[i].first);
        EXPECT_EQ(seen[i].last, steps[i].last);
    }
}

TEST(juxScheduleTest, AfterARefillThePaintStartsAtTheTop) {
    // Three rows fit, so row 4 is the furthest the view can start with seven entries: it shows 4
    // to 6.
    WeekInFrame test(3);
    juxSchedule& schedule = test.control;
    auto& p = test.Platform();
    p.Then([&] {
        schedule.SetFirstVisibleRow(4);
        EXPECT_EQ(schedule.GetFirstVisibleRow(), 4);
        EXPECT_EQ(schedule.GetLastVisibleRow(), 6);
        // The getters are read in the same step as the calls, with no further turn of the loop, so
        // the view has to be right as soon as each call returns.
        schedule.RemoveAllEntries();
        EXPECT_EQ(schedule.GetFirstVisibleRow(), 0) << "the paint of the empty schedule";
        EXPECT_EQ(schedule.GetLastVisibleRow(), -1);
        schedule.AddEntry(juxString(u"Week2-Monday"), 7);
        schedule.AddEntry(juxString(u"Week2-Tuesday"), 8);
        EXPECT_EQ(schedule.GetFirstVisibleRow(), 0);
        EXPECT_EQ(schedule.GetLastVisibleRow(), 1);
        // A scroll offset kept from the old entries would place the first new row somewhere other
        // than at the top edge.
        EXPECT_EQ(schedule.GetEntries()[0].bounds.y, schedule.GetRowsArea().y);
    });
    test.Run();
}

} // namespace
