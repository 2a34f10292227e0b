// The day hours picker over the general setup of a real table: the quarter-hours each weekday's
// business hours offer, what is preselected, the check of OK, and every way to leave it.
#include "employees/schedule/Shared_ScheduleHours.h"

#include "core/Event.h"
#include "tests/employees/schedule/EmployeeScreensFixture.h"

#include <algorithm>
#include <map>

namespace {

class ScheduleHoursTest : public EmployeeScreensTest {
  protected:
    struct Outcome {
        bool accepted = false;
        // The four values after Run; 7s going in.
        std::vector<int> times{7, 7, 7, 7};
        // The picker had closed by the end of the steps.
        bool closed = false;
    };
    // Runs the picker over a frame; inside runs while it is open. A picker left open afterwards is
    // closed with the close box.
    Outcome RunPicker(Shared_ScheduleHours& picker, const std::function<void()>& inside) {
        Outcome outcome;
        TestFrame frame;
        Step([&] {
            outcome.accepted =
                picker.Run(&frame, outcome.times[0], outcome.times[1], outcome.times[2], outcome.times[3]);
        });
        inside();
        Step([&] {
            outcome.closed = FindOpenDialog<Shared_ScheduleHours>(P()) == nullptr;
            if (!outcome.closed) {
                P().RequestClose(picker.GetHandle());
            }
        });
        Step([&] { P().RequestClose(frame.GetHandle()); });
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(P().GetScriptLength(), 0u);
        return outcome;
    }
};

TEST_P(ScheduleHoursTest, TheListsOfferTheQuartersOfTheWeekdaysBusinessHours) {
    struct Case {
        const char* name;
        std::vector<EmployeeColumnValue> setup;
        int weekday;
        size_t count;
        // Lowest and highest value, first and last item in list order ("" when empty).
        std::string lowest, highest, first, last;
        std::string selectedStart, selectedEnd, label;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"9:00 to 17:00 on Tuesday",
         {{u"starthourTuesday", u"9"},
          {u"startminuteTuesday", u"0"},
          {u"endhourTuesday", u"17"},
          {u"endminuteTuesday", u"0"},
          {u"starthour", u"6"},
          {u"endhour", u"7"}},
         2,
         33,
         "09:00",
         "17:00",
         "10:00 10:00a",
         "09:45 9:45a",
         "9:00a",
         "5:00p",
         "09:00 - 17:00",
         true},
        {"8:10 to 16:50",
         {{u"starthour", u"8"}, {u"startminute", u"10"}, {u"endhour", u"16"}, {u"endminute", u"50"}},
         1,
         36,
         "08:00",
         "16:45",
         "10:00 10:00a",
         "09:45 9:45a",
         "",
         "",
         "08:10 - 16:50",
         false},
        {"all four empty",
         {{u"weeksPerSchedule", u"1"}},
         1,
         1,
         "00:00",
         "00:00",
         "00:00 0:00a",
         "00:00 0:00a",
         "0:00a",
         "0:00a",
         "00:00 - 00:00",
         false},
        {"17:00 to 9:00",
         {{u"starthour", u"17"}, {u"startminute", u"0"}, {u"endhour", u"9"}, {u"endminute", u"0"}},
         1,
         0,
         "",
         "",
         "",
         "",
         "",
         "",
         "17:00 - 09:00",
         false},
        {"no general setup",
         {},
         3,
         96,
         "00:00",
         "23:45",
         "00:00 0:00a",
         "21:45 9:45p",
         "0:00a",
         "11:45p",
         "00:00 - 23:45",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreGeneralSetup(c.setup);
        Boxes().clear();
        Shared_ScheduleHours picker(c.weekday);
        const Outcome outcome = RunPicker(picker, [&] {
            Step([&] {
                const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(picker.GetHandle());
                EXPECT_EQ(info.title, u"Select Times");
                EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 400);
                EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 330);
                for (juxComboBox* list : {&picker.GetStartList(), &picker.GetEndList()}) {
                    const std::vector<std::string> items = Items(*list);
                    ASSERT_EQ(items.size(), c.count);
                    std::vector<std::string> values;
                    for (const std::string& item : items) {
                        values.push_back(item.substr(0, 5));
                    }
                    std::sort(values.begin(), values.end());
                    EXPECT_EQ(values.empty() ? "" : values.front(), c.lowest);
                    EXPECT_EQ(values.empty() ? "" : values.back(), c.highest);
                    EXPECT_EQ(items.empty() ? "" : items.front(), c.first);
                    EXPECT_EQ(items.empty() ? "" : items.back(), c.last);
                }
                EXPECT_EQ(picker.GetStartList().GetSelectedText().ToUtf8(), c.selectedStart);
                EXPECT_EQ(picker.GetEndList().GetSelectedText().ToUtf8(), c.selectedEnd);
                EXPECT_EQ(picker.GetHoursLabel().GetText().ToUtf8(), c.label);
            });
            ClickTopCaption(u"OK");
        });
        EXPECT_EQ(outcome.accepted, c.accepted);
        EXPECT_EQ(outcome.closed, c.accepted) << "a refused OK leaves the picker open";
        if (c.accepted) {
            EXPECT_TRUE(BoxLines().empty());
        } else {
            EXPECT_EQ(BoxLines(),
                      std::vector<std::string>{"Error: Ending time cannot be prior to starting time."});
            EXPECT_EQ(outcome.times, (std::vector<int>{7, 7, 7, 7}));
        }
        if (c.count == 33) {
            EXPECT_EQ(outcome.times, (std::vector<int>{9, 0, 17, 0}));
        }
        if (c.count == 96) {
            // Texts on a 12-hour dial: 0:00 to 11:45 in the morning, 12:00 to 23:45 after noon.
            std::map<std::string, std::string> texts;
            for (const std::string& item : Items(picker.GetStartList())) {
                texts[item.substr(0, 5)] = item.substr(6);
            }
            EXPECT_EQ(texts["00:30"], "0:30a");
            EXPECT_EQ(texts["12:15"], "12:15p");
            EXPECT_EQ(texts["13:45"], "1:45p");
            EXPECT_EQ(outcome.times, (std::vector<int>{0, 0, 23, 45}));
        }
    }
}

TEST_P(ScheduleHoursTest, OkPassesOnlyAnEndLaterThanTheStart) {
    Shared_ScheduleHours picker(1);
    const auto choose = [this, &picker](const char16_t* start, const char16_t* end) {
        Step([&picker, start, end] {
            ASSERT_EQ(picker.GetStartList().SelectByValue(start), 1);
            ASSERT_EQ(picker.GetEndList().SelectByValue(end), 1);
        });
        ClickTopCaption(u"OK");
    };
    const Outcome outcome = RunPicker(picker, [&] {
        choose(u"09:15", u"09:15");
        choose(u"13:00", u"12:45");
        Step([&] {
            EXPECT_EQ(picker.IsEnded(), 0) << "stays open with the user's choices";
            EXPECT_EQ(picker.GetStartList().GetSelectedValue(), u"13:00");
        });
        choose(u"09:00", u"09:15");
    });
    EXPECT_TRUE(outcome.accepted);
    EXPECT_TRUE(outcome.closed);
    EXPECT_EQ(outcome.times, (std::vector<int>{9, 0, 9, 15}));
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{"Error: Ending time cannot be prior to starting time.",
                                                    "Error: Ending time cannot be prior to starting time."}));
}

TEST_P(ScheduleHoursTest, EveryOtherWayOutReturnsFalseAndAWeekdayOutsideTheWeekIsMonday) {
    StoreGeneralSetup({{u"starthour", u"10"},
                       {u"startminute", u"0"},
                       {u"endhour", u"11"},
                       {u"endminute", u"0"},
                       {u"starthourTuesday", u"12"},
                       {u"endhourTuesday", u"13"}});
    enum class Way { CancelButton, CloseBox, Command2 };
    const struct {
        int weekday;
        Way way;
    } cases[] = {{0, Way::CancelButton}, {8, Way::CloseBox}, {1, Way::Command2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weekday);
        Shared_ScheduleHours picker(c.weekday);
        const Outcome outcome = RunPicker(picker, [&] {
            Step([&] { EXPECT_EQ(picker.GetHoursLabel().GetText(), u"10:00 - 11:00"); });
            switch (c.way) {
            case Way::CancelButton:
                ClickTopCaption(u"Cancel");
                break;
            case Way::CloseBox:
                Step([&] { P().RequestClose(picker.GetHandle()); });
                break;
            case Way::Command2:
                Step([&] {
                    ActionEvent event;
                    event.SetId(Shared_ScheduleHours::kCancelCommand);
                    picker.HandleAction(&event);
                });
                break;
            }
        });
        EXPECT_TRUE(outcome.closed);
        EXPECT_FALSE(outcome.accepted);
        EXPECT_EQ(outcome.times, (std::vector<int>{7, 7, 7, 7}));
    }
    EXPECT_TRUE(BoxLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, ScheduleHoursTest, JUX_EMPLOYEE_SCREEN_BACKENDS, EmployeeBackendName);

} // namespace
