// The employee schedule over real tables, driven as a user drives it: booking periods through the day
// hours picker (each stored at once), the weeks in use, a first change of an employee without a rota,
// deleting and copying days, the caption and the title column, failed saves and the right.
#include "employees/schedule/Shared_EmployeeSchedule.h"

#include "employees/schedule/Shared_ScheduleHours.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "tests/employees/schedule/EmployeeScreensFixture.h"
#include "tests/ui/grids/search/SearchDialogDriver.h"

#include <initializer_list>

namespace {

// The quarter-hour that starts at that time.
constexpr int Quarter(int hour, int minute) {
    // Integer division rounds the minutes down to the quarter-hour: 09:30 gives 9 * 4 + 2 = 38,
    // and 09:50 would give 39.
    return hour * 4 + minute / 15;
}

// A day of 96 flags booked over the periods, each from its first to its last quarter-hour.
std::string Day(std::initializer_list<std::pair<int, int>> periods) {
    // Both ends of a pair are booked, so {36, 37} stands for 09:00 to 09:30. Indexes must lie
    // between 0 and 95, because nothing here checks them. A pair whose last index is below its
    // first books nothing, and an empty list gives a free day.
    std::string day(96, 'N');
    for (const auto& [first, last] : periods) {
        for (int i = first; i <= last; ++i) {
            day[static_cast<size_t>(i)] = 'Y';
        }
    }
    return day;
}

// The period from one time up to (not including) the other, as quarter-hours.
std::pair<int, int> Period(int startHour, int startMinute, int endHour, int endMinute) {
    // The end time is exclusive while Day() takes an inclusive last index, hence the minus one:
    // 09:00 to 12:00 becomes {36, 47}. Periods that only meet, such as 10:00-12:00 and
    // 12:00-14:00, therefore share no quarter-hour.
    return {Quarter(startHour, startMinute), Quarter(endHour, endMinute) - 1};
}

// The order matters: the position in this list is also the row of that day in the first week of
// the schedule, Monday being 0. The tests index their expected values by it and build the columns
// of later weeks by putting a prefix before these names.
const std::vector<juxString> kWeekOneColumns = {u"monhours", u"tuehours", u"wedhours", u"thuhours",
                                                u"frihours", u"sathours", u"sunhours"};

// Drives the schedule screen by scripted steps. Code inside Step() runs later, while the dialog is
// open, so helpers capture their arguments by value, and expectations that change along the way
// are updated inside the steps.
class EmployeeScheduleTest : public EmployeeScreensTest {
  protected:
    // The title is a job title number and may be left empty. An active flag of "N" keeps the
    // employee out of the screen's grid.
    void AddStaff(const juxString& number, const juxString& first, const juxString& last,
                  const juxString& title = juxString(), const juxString& active = u"Y") {
        AddRow(u"employee", {{u"identityemployeeno", number},
                             {u"firstname", first},
                             {u"lastname", last},
                             {u"IdentityJobTitleNo", title},
                             {u"isActive", active}});
    }
    // A general setup of that many weeks whose business hours are the whole day, every weekday.
    void StoreWeeks(const juxString& weeks) {
        std::vector<EmployeeColumnValue> setup = {{u"weeksPerSchedule", weeks}};
        // The column names without a suffix belong to Monday, and the other six days append their
        // name. Each day is given an end of 23:45, so the late hours picked by the tests can be
        // chosen.
        for (const char16_t* day :
             {u"", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday", u"Sunday"}) {
            setup.emplace_back(juxString(u"endhour") + day, u"23");
            setup.emplace_back(juxString(u"endminute") + day, u"45");
        }
        StoreGeneralSetup(setup);
    }
    // The list is taken by value so the number and the active flag can be appended without
    // touching the caller's. Day columns that are not passed are not part of the insert.
    void AddRota(const juxString& number, std::vector<EmployeeColumnValue> days) {
        days.emplace_back(u"identityemployeeno", number);
        days.emplace_back(u"isActive", u"Y");
        AddRow(u"employee_schedule", days);
    }
    // The employee's stored columns joined by "|" (one line per row of that employee).
    std::vector<std::string> Rota(const std::string& number, const std::vector<juxString>& columns) {
        // The employee number is read first only to filter on it, and is cut off again before the
        // line is returned. An empty result means the employee has no row, so comparing with a
        // one-element list also proves that no second row was added.
        std::vector<juxString> read = {u"identityemployeeno"};
        read.insert(read.end(), columns.begin(), columns.end());
        std::vector<std::string> rows;
        for (const std::string& row : Rows(u"employee_schedule", read)) {
            // The separator belongs to the compared prefix, so number "5" does not pick up the row
            // of an employee "55".
            if (row.rfind(number + "|", 0) == 0) {
                rows.push_back(row.substr(number.size() + 1));
            }
        }
        return rows;
    }
    // Produces the same form as a line of Rota(), so expected days can be compared with a stored
    // row directly.
    static std::string Joined(const std::vector<std::string>& parts) {
        std::string line;
        for (size_t i = 0; i < parts.size(); ++i) {
            line += (i == 0 ? "" : "|") + parts[i];
        }
        return line;
    }
    // The screen's days as "name=flags".
    static std::vector<std::string> Shown(juxSchedule& schedule) {
        // The flags are copied one by one as the screen holds them, without padding or change of
        // case, which lets a test see how a short or lower-case stored day is shown.
        std::vector<std::string> days;
        for (const juxSchedule::ScheduleEntry& entry : schedule.GetEntries()) {
            days.push_back(entry.label.ToUtf8() + "=" + std::string(entry.slots.begin(), entry.slots.end()));
        }
        return days;
    }

    // Where a day's row is pressed: the middle of its time area or of its label (the day's name).
    enum class DayPart { TimeArea, Label };
    // A click on the day's row of the schedule, scrolled to the top first.
    void SelectDay(Shared_EmployeeSchedule& screen, int index, bool twice = false,
                   DayPart part = DayPart::TimeArea) {
        // Scrolling is a step of its own, so the next step reads the row's bounds after the
        // scroll. Later days may lie outside the visible part, and their bounds would then give no
        // place to press.
        Step([&screen, index] { screen.GetSchedule().SetFirstVisibleRow(index); });
        Step([this, &screen, index, twice, part] {
            const juxSchedule& schedule = screen.GetSchedule();
            const std::vector<juxSchedule::ScheduleEntry>& entries = schedule.GetEntries();
            // The cast turns a negative index into a huge one, so this check catches both ends. A
            // failing ASSERT leaves only the step's lambda, and the steps queued after it still
            // run.
            ASSERT_LT(static_cast<size_t>(index), entries.size());
            const juxRect& row = entries[static_cast<size_t>(index)].bounds;
            ASSERT_GT(row.width, 0) << "the day is not showing";
            // Row bounds cover the time area only, so a press on the label is worked out from the
            // left edge of the rows area and half the label width. The height is the row's in both
            // cases.
            const int x = part == DayPart::Label ? schedule.GetRowsArea().x + schedule.GetLabelWidth() / 2
                                                 : row.x + row.width / 2;
            P().Advance(600);
            if (twice) {
                P().DoubleClick(screen.GetHandle(), x, row.y + row.height / 2);
            } else {
                P().Click(screen.GetHandle(), x, row.y + row.height / 2);
            }
        });
        // Confirms the selection before the caller goes on, since the Set and Delete buttons work
        // on the selected row.
        Step([&screen, index] { EXPECT_EQ(screen.GetSchedule().GetSelectedRow(), index); });
    }
    // In the open picker: the period chosen by values ("09:00"), then OK.
    void AnswerPicker(const char16_t* start, const char16_t* end, int weekday = 0) {
        // Weekdays count from 1 for Monday to 7 for Sunday; 0 means the caller does not check the
        // weekday. The values must match entries of the lists exactly, and SelectByValue() answers
        // 1 when the entry was found.
        Step([this, start, end, weekday] {
            auto& picker = Open<Shared_ScheduleHours>();
            if (weekday != 0) {
                EXPECT_EQ(picker.GetWeekday(), weekday);
            }
            ASSERT_EQ(picker.GetStartList().SelectByValue(start), 1);
            ASSERT_EQ(picker.GetEndList().SelectByValue(end), 1);
        });
        ClickTopCaption(u"OK");
    }
    // Selects the day, clicks Set and picks the period.
    void SetDay(Shared_EmployeeSchedule& screen, int index, const char16_t* start, const char16_t* end) {
        // The order is fixed: the Set button needs a selected day, otherwise it shows a message
        // and no picker opens for AnswerPicker() to fill.
        SelectDay(screen, index);
        ClickTopCaption(u"Set Selected Day Schedule");
        AnswerPicker(start, end);
    }
};

// Each weekday carries one case, and all seven "before" days are stored in one row. After each
// booking the whole week is compared, which also proves that the days not yet reached and those
// already done stay as they were.
TEST_P(EmployeeScheduleTest, EachBookedPeriodReplacesThePeriodsItTouchesAndIsStoredAtOnce) {
    AddStaff(u"5", u"Ann", u"Lee");
    struct Case {
        std::string before;
        const char16_t* start;
        const char16_t* end;
        std::string after;
    };
    // A stored period that shares a quarter-hour with the new one goes completely, not just the
    // shared part: 08:00-10:00 is 32 to 39, the new 09:00-12:00 is 36 to 47, and 32 to 35 are
    // cleared as well. 12:00-14:00 starts at 48, just after 10:00-12:00 ends at 47, so it is kept
    // and the flags run on from 40 to 55.
    const Case cases[] = {
        {Day({Period(8, 0, 10, 0)}), u"09:00", u"12:00", Day({Period(9, 0, 12, 0)})},
        {Day({Period(13, 0, 15, 0)}), u"09:00", u"12:00", Day({Period(9, 0, 12, 0), Period(13, 0, 15, 0)})},
        {Day({Period(8, 0, 17, 0)}), u"09:00", u"12:00", Day({Period(9, 0, 12, 0)})},
        {Day({Period(12, 0, 14, 0)}), u"10:00", u"12:00", Day({Period(10, 0, 14, 0)})},
        {Day({}), u"09:00", u"09:30", Day({{36, 37}})},
        // A single quarter-hour is booked too, and takes the place of the period that holds it.
        {Day({}), u"09:00", u"09:15", Day({{36, 36}})},
        {Day({Period(8, 0, 10, 0)}), u"09:00", u"09:15", Day({{36, 36}})},
    };
    std::vector<EmployeeColumnValue> stored;
    std::vector<std::string> expected;
    for (size_t day = 0; day < 7; ++day) {
        stored.emplace_back(kWeekOneColumns[day], Utf8ToWide(cases[day].before));
        expected.push_back(cases[day].before);
    }
    AddRota(u"5", stored);
    Shared_EmployeeSchedule screen;
    RunDialog(screen, [&] {
        for (size_t day = 0; day < 7; ++day) {
            SetDay(screen, static_cast<int>(day), cases[day].start, cases[day].end);
            // The day is captured by value because the loop has finished by the time this step
            // runs. The expectation changes here and not in the loop body, otherwise the first
            // check would already expect all seven bookings.
            Step([&, day] {
                expected[day] = cases[day].after;
                EXPECT_EQ(Rota("5", kWeekOneColumns), std::vector<std::string>{Joined(expected)})
                    << "after day " << day;
            });
        }
        ClickTopCaption(u"Close");
    });
    EXPECT_EQ(screen.IsEnded(), 1);
    EXPECT_TRUE(BoxLines().empty());
    // Booking hours leaves the description empty.
    EXPECT_EQ(Rota("5", {u"description"}), std::vector<std::string>{""});
}

// A press on a day's name chooses that day: Monday set through its time area, then each day through its
// label gets its own hours, and the days set before keep theirs; a double press on a label opens the
// hours picker of that day.
TEST_P(EmployeeScheduleTest, APressOnADaysNameChoosesThatDay) {
    // The employee starts without a rota row, so Monday's booking adds it and the later ones must
    // update that same row.
    AddStaff(u"5", u"Ann", u"Lee");
    StoreWeeks(u"1");
    // Entry 0 is held back for the second booking of Monday at the end; the loop uses entries 1 to
    // 6. The hours differ from day to day, so a booking that lands on the wrong day shows up.
    const char16_t* const starts[] = {u"11:00", u"07:00", u"08:00", u"09:00", u"10:00", u"12:00", u"13:00"};
    const char16_t* const ends[] = {u"18:00", u"15:00", u"16:00", u"17:00", u"18:30", u"20:00", u"21:45"};
    const std::pair<int, int> periods[] = {Period(11, 0, 18, 0), Period(7, 0, 15, 0),   Period(8, 0, 16, 0),
                                           Period(9, 0, 17, 0),  Period(10, 0, 18, 30), Period(12, 0, 20, 0),
                                           Period(13, 0, 21, 45)};
    std::vector<std::string> expected(7, Day({}));
    Shared_EmployeeSchedule screen;
    RunDialog(screen, [&] {
        SetDay(screen, 0, u"10:00", u"18:00");
        Step([&] {
            expected[0] = Day({Period(10, 0, 18, 0)});
            EXPECT_EQ(Rota("5", kWeekOneColumns), std::vector<std::string>{Joined(expected)});
        });
        for (int day = 1; day < 7; ++day) {
            SelectDay(screen, day, false, DayPart::Label);
            ClickTopCaption(u"Set Selected Day Schedule");
            // Rows count from 0 and the picker's weekdays from 1, hence the plus one: row 6 is
            // weekday 7, Sunday.
            AnswerPicker(starts[day], ends[day], day + 1);
            Step([&, day] {
                expected[static_cast<size_t>(day)] = Day({periods[day]});
                EXPECT_EQ(Rota("5", kWeekOneColumns), std::vector<std::string>{Joined(expected)})
                    << "after day " << day;
            });
        }
        // Monday again, by a double press on its name.
        SelectDay(screen, 0, true, DayPart::Label);
        AnswerPicker(starts[0], ends[0], 1);
        ClickTopCaption(u"Close");
    });
    EXPECT_TRUE(BoxLines().empty());
    // Monday held 10:00-18:00, quarters 40 to 71. The new 11:00-18:00 covers 44 to 71 and replaces
    // it, so 40 to 43 must be free again.
    expected[0] = Day({periods[0]});
    EXPECT_EQ(Rota("5", kWeekOneColumns), std::vector<std::string>{Joined(expected)});
}

TEST_P(EmployeeScheduleTest, TheWeeksInUseDecideTheDaysShownAndTheColumnsWritten) {
    AddStaff(u"5", u"Ann", u"Lee");
    // A count of 0 and a setup without a count both give one week, and 9 is cut to four weeks, 28
    // days.
    const struct {
        std::vector<EmployeeColumnValue> setup;
        size_t days;
    } cases[] = {{{{u"weeksPerSchedule", u"0"}}, 7}, {{}, 7}, {{{u"weeksPerSchedule", u"9"}}, 28}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        StoreGeneralSetup(c.setup);
        Shared_EmployeeSchedule screen;
        RunDialog(screen, [&] {
            Step([&] {
                // Labels of the first week have no prefix, even when several weeks are in use;
                // later weeks put "Week" and their number in front. Index 18 is 2 * 7 + 4, the
                // Friday of the third week.
                const std::vector<std::string> shown = Shown(screen.GetSchedule());
                ASSERT_EQ(shown.size(), c.days);
                EXPECT_EQ(shown.front().substr(0, 7), "Monday=");
                EXPECT_EQ(shown.back().substr(0, shown.back().find('=')),
                          c.days == 28 ? "Week4-Sunday" : "Sunday");
                if (c.days == 28) {
                    EXPECT_EQ(shown[18].substr(0, 13), "Week3-Friday=");
                }
            });
        });
    }

    // Two weeks: a change writes weeks 1 and 2 and leaves the stored weeks 3 and 4 alone.
    StoreWeeks(u"2");
    // The two stored days outside the weeks in use must survive as they are. The fourth week's
    // value is only two flags long on purpose: a rewrite would pad it to 96, so it would no longer
    // compare equal.
    const std::string week3 = Day({Period(6, 0, 7, 0)});
    const std::string week4 = "YN";
    AddRota(u"5", {{u"week2_sunhours", Utf8ToWide(Day({Period(1, 0, 2, 0)}))},
                   {u"week3_monhours", Utf8ToWide(week3)},
                   {u"week4_sunhours", Utf8ToWide(week4)}});
    Shared_EmployeeSchedule screen;
    RunDialog(screen, [&] {
        Step([&] { EXPECT_EQ(Shown(screen.GetSchedule()).size(), 14u); });
        // Week2-Wednesday opens the picker for a Wednesday.
        SelectDay(screen, 9);
        // Row 9 is 7 + 2, the third day of the second week, so the picker must report weekday 3
        // although the row lies beyond the first seven.
        ClickTopCaption(u"Set Selected Day Schedule");
        AnswerPicker(u"09:00", u"10:00", 3);
    });
    EXPECT_EQ(Rota("5", {u"week2_wedhours", u"week2_sunhours", u"week3_monhours", u"week4_sunhours"}),
              std::vector<std::string>{
                  Joined({Day({Period(9, 0, 10, 0)}), Day({Period(1, 0, 2, 0)}), week3, week4})});
    // Comparing the stored text alone would not notice a column written back with its old value,
    // so the column names of the last write are checked too. Week 2's Sunday is among them though
    // it was not changed: a save writes all days in use, not just the one booked.
    EXPECT_EQ(Counting().lastValues.Contains(u"week3_monhours"), false);
    EXPECT_EQ(Counting().lastValues.Contains(u"week2_sunhours"), true);
}

TEST_P(EmployeeScheduleTest, AFirstChangeAddsTheRowAndAShortStoredDayIsWrittenBackWhole) {
    AddStaff(u"5", u"Ann", u"Lee");
    AddStaff(u"6", u"Bo", u"Park");
    // Forty flags, the last four covering 09:00 to 10:00 in mixed case. The screen shows them as
    // stored with 56 times "N" added, 36 + 4 + 56 = 96; the next save turns the lower-case ones
    // into "Y" as well.
    const std::string shortDay = std::string(36, 'N') + "YYyy";
    AddRota(u"6", {{u"tuehours", Utf8ToWide(shortDay)}});
    StoreWeeks(u"4");
    Shared_EmployeeSchedule screen;
    RunDialog(screen, [&] {
        // An employee without a row shows each day as 96 free quarter-hours, not as an empty text.
        Step([&] {
            for (const std::string& day : Shown(screen.GetSchedule())) {
                EXPECT_EQ(day.substr(day.find('=') + 1), Day({})) << day;
            }
        });
        // Week3-Friday is a Friday; cancelling the picker stores nothing.
        SelectDay(screen, 18);
        ClickTopCaption(u"Set Selected Day Schedule");
        Step([&] { EXPECT_EQ(Open<Shared_ScheduleHours>().GetWeekday(), 5); });
        ClickTopCaption(u"Cancel");
        // Opening the picker must not add the rota row; only a confirmed period does.
        Step([&] { EXPECT_TRUE(Rota("5", {u"frihours"}).empty()); });
        SetDay(screen, 0, u"08:00", u"09:00");
        // The second employee: the short day shows padded, then a change of another day writes it whole.
        ClickGridRow(screen, screen.GetGrid(), 1);
        Step([&] {
            EXPECT_EQ(screen.GetScheduleCaption(), u"Bo Park Schedule");
            EXPECT_EQ(Shown(screen.GetSchedule())[1],
                      "Tuesday=" + std::string(36, 'N') + "YYyy" + std::string(56, 'N'));
        });
        // Sunday is booked, not Tuesday, so Tuesday's completed value can only come from the save
        // writing the other days too.
        SetDay(screen, 6, u"10:00", u"11:00");
    });
    EXPECT_TRUE(BoxLines().empty());
    // Lists the columns of all four weeks in the order of the screen's rows: the bare names first,
    // then "week2_monhours" and so on. This gives 28 columns to compare with the 28 entries of
    // firstRow.
    std::vector<juxString> everyDay;
    for (int week = 1; week <= 4; ++week) {
        for (const juxString& column : kWeekOneColumns) {
            everyDay.push_back(week == 1 ? column
                                         : juxString(u"week") + juxString::FromInt(week) + u"_" + column);
        }
    }
    // The added row holds 96 flags for the 27 days nobody booked too, so none of them is left
    // blank.
    std::vector<std::string> firstRow(28, Day({}));
    firstRow[0] = Day({Period(8, 0, 9, 0)});
    EXPECT_EQ(Rota("5", everyDay), std::vector<std::string>{Joined(firstRow)});
    EXPECT_EQ(Rota("5", {u"description"}), std::vector<std::string>{""});
    EXPECT_EQ(Rota("6", {u"tuehours", u"sunhours"}),
              std::vector<std::string>{Joined({Day({{36, 39}}), Day({Period(10, 0, 11, 0)})})});
}

TEST_P(EmployeeScheduleTest, WithoutEmployeesThereIsNoDayToSetOrDeleteAndNoTargetToCopyTo) {
    Shared_EmployeeSchedule screen;
    RunDialog(screen, [&] {
        Step([&] {
            // The reported bounds do not include the window frame, so the nominal frame is added
            // to reach the full size of 1000 by 700.
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(screen.GetHandle());
            EXPECT_EQ(info.title, u"Employee Schedule");
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 1000);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 700);
            EXPECT_EQ(screen.GetScheduleCaption(), u"Selected Employee Schedule");
            std::vector<std::string> buttons;
            for (juxButton* button : ControlsOf<juxButton>(screen)) {
                buttons.push_back(button->GetText().ToUtf8() + " " + button->GetImage().ToUtf8());
            }
            const std::string images = juxString(kImages).ToUtf8();
            EXPECT_EQ(buttons,
                      (std::vector<std::string>{"Set Selected Day Schedule " + images + "/add.gif",
                                                "Delete Selected Day Schedule " + images + "/delete.gif",
                                                "Copy Schedule Of Another Employee " + images + "/copy.gif",
                                                "Close " + images + "/close.gif"}));
        });
        // With no employee, each of the three clicks ends in one message. They are compared
        // together after the run, in the order of the clicks.
        ClickTopCaption(u"Set Selected Day Schedule");
        ClickTopCaption(u"Delete Selected Day Schedule");
        ClickTopCaption(u"Copy Schedule Of Another Employee");
    });
    EXPECT_EQ(BoxLines(),
              (std::vector<std::string>{
                  "No day is selected: Please select a day", "No day is selected: Please select a day",
                  "No employee is currently selected: Please select the target employee first!"}));
    EXPECT_TRUE(Rows(u"employee_schedule", {u"identityemployeeno"}).empty());
}

TEST_P(EmployeeScheduleTest, DeleteClearsTheDayOnlyAfterYesAndADoubleClickOpensThePicker) {
    AddStaff(u"5", u"Ann", u"Lee");
    AddRota(u"5", {{u"monhours", Utf8ToWide(Day({Period(8, 0, 10, 0), Period(14, 0, 15, 0)}))},
                   {u"tuehours", Utf8ToWide(Day({Period(8, 0, 10, 0)}))}});
    Shared_EmployeeSchedule screen;
    RunDialog(screen, [&] {
        SelectDay(screen, 0);
        // The answer must be in place before the Delete click that raises the question. Resetting
        // the counts makes the zero below speak of the declined deletion alone.
        Step([&] {
            m_scope->SetQuestionAnswer(kAnswerNo);
            Counting().ResetCounts();
        });
        ClickTopCaption(u"Delete Selected Day Schedule");
        Step([&] { EXPECT_EQ(Counting().updates, 0); });
        Step([&] { m_scope->SetQuestionAnswer(kAnswerYes); });
        ClickTopCaption(u"Delete Selected Day Schedule");
        // No button is pressed here: the double click itself must open the picker, for weekday 2.
        SelectDay(screen, 1, true);
        AnswerPicker(u"11:00", u"12:00", 2);
    });
    EXPECT_EQ(BoxLines(),
              (std::vector<std::string>{
                  "Confirm Deletion: Are you sure you want to delete the selected day schedule?",
                  "Confirm Deletion: Are you sure you want to delete the selected day schedule?"}));
    // Monday had two periods and loses both, since deleting clears the day and not a single
    // period. The row itself stays, and Tuesday's 08:00-10:00 is kept because the new period does
    // not touch it.
    EXPECT_EQ(Rota("5", {u"monhours", u"tuehours"}),
              std::vector<std::string>{Joined({Day({}), Day({Period(8, 0, 10, 0), Period(11, 0, 12, 0)})})});
}

TEST_P(EmployeeScheduleTest, CopyTakesTheDaysInUseOfTheChosenEmployee) {
    AddStaff(u"5", u"Ann", u"Lee");
    AddStaff(u"6", u"Bo", u"Park");
    AddStaff(u"7", u"Cy", u"Dean");
    AddStaff(u"8", u"Di", u"Moss");
    const std::string target = Day({Period(8, 0, 10, 0)});
    // No setup is stored, so one week is in use. The second week's Monday is there to show that
    // copying leaves it alone.
    AddRota(u"5", {{u"monhours", Utf8ToWide(target)}, {u"week2_monhours", Utf8ToWide(target)}});
    // Employee 6 has a row of empty days; 7 has no row; 8 a rota of its own.
    AddRota(u"6", {{u"description", u"empty"}});
    AddRota(u"8", {{u"wedhours", Utf8ToWide(Day({Period(9, 0, 17, 0)}))}});
    Shared_EmployeeSchedule screen;
    RunDialog(screen, [&] {
        const auto copyFrom = [&](const char16_t* number) {
            ClickTopCaption(u"Copy Schedule Of Another Employee");
            Step([this, number] { AnswerSearchDialog(P(), u"identityemployeeno", number); });
        };
        Step([&] { Counting().ResetCounts(); });
        // Neither an empty choice nor employee 7, who has no rota row, may lead to a write, and
        // Monday stays as it was.
        copyFrom(u"");
        copyFrom(u"7");
        Step([&] {
            EXPECT_EQ(Counting().updates, 0);
            EXPECT_EQ(Shown(screen.GetSchedule())[0], "Monday=" + target);
        });
        // A row of empty days does count as a schedule: unlike the missing row before, copying it
        // clears the target's Monday.
        copyFrom(u"6");
        Step([&] { EXPECT_EQ(Shown(screen.GetSchedule())[0], "Monday=" + Day({})); });
        copyFrom(u"8");
    });
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(Rota("5", {u"monhours", u"wedhours", u"week2_monhours"}),
              std::vector<std::string>{Joined({Day({}), Day({Period(9, 0, 17, 0)}), target})});
}

// Three employees cover the cases: a known title, a number without a title, and an inactive
// employee who must not be listed although the title exists.
TEST_P(EmployeeScheduleTest, TheCaptionNamesTheShownEmployeeAndTheTitleColumnShowsTheTitlesName) {
    AddRow(u"job_titles",
           {{u"identityjobtitleno", u"3"}, {u"JobTitleName", u"Cashier"}, {u"isActive", u"Y"}});
    AddStaff(u"5", u"Ann", u"Lee", u"3");
    AddStaff(u"6", u"Bo", u"Park", u"9");
    AddStaff(u"7", u"Gone", u"Away", u"3", u"N");
    Shared_EmployeeSchedule screen;
    RunDialog(screen, [&] {
        Step([&] {
            EXPECT_EQ(screen.GetScheduleCaption(), u"Ann Lee Schedule");
            juxTable& grid = screen.GetGrid();
            EXPECT_EQ(GridRows(grid, {u"firstname", u"lastname", u"identityemployeeno"}),
                      (std::vector<std::string>{"Ann|Lee|5", "Bo|Park|6"}));
            ASSERT_GE(grid.FindColumn(u"IdentityJobTitleNo"), 0);
            EXPECT_EQ(grid.GetColumns()[2].caption, u"Title");
            juxString shown;
            EXPECT_TRUE(grid.GetDisplayText(u"IdentityJobTitleNo", u"3", shown));
            EXPECT_EQ(shown, u"Cashier");
            // A number no title carries shows as itself.
            EXPECT_TRUE(grid.GetDisplayText(u"IdentityJobTitleNo", u"9", shown));
            EXPECT_EQ(shown, u"9");
            // The rows show the title's name, not its number.
            DrawingRecorder recorder(*screen.GetDrawingSurface(&grid));
            // The recorder is attached before the repaint so that it catches the texts the grid
            // draws. No employee number or name here equals "3", so finding that text would mean
            // the raw title number was drawn.
            grid.Repaint();
            EXPECT_NE(recorder.Find(u"Cashier"), nullptr);
            EXPECT_EQ(recorder.Find(u"3"), nullptr);
        });
    });
}

// Covers two ways a save can fail: the write itself, then the opening of the table. Each gives one
// message, and the booked period stays visible although nothing was stored.
TEST_P(EmployeeScheduleTest, AChangeThatCannotBeStoredSaysSoAndStaysOnScreen) {
    AddStaff(u"5", u"Ann", u"Lee");
    Shared_EmployeeSchedule screen;
    RunDialog(screen, [&] {
        Step([&] { Counting().failUpdates = true; });
        SetDay(screen, 0, u"09:00", u"10:00");
        Step([&] {
            EXPECT_EQ(Shown(screen.GetSchedule())[0], "Monday=" + Day({Period(9, 0, 10, 0)}));
            // The first failure is switched off before the second is switched on, so each booking
            // meets exactly one of them.
            Counting().failUpdates = false;
            Counting().failOpenTable = u"employee_schedule";
        });
        SetDay(screen, 1, u"09:00", u"10:00");
        Step([&] { Counting().failOpenTable = juxString(); });
    });
    EXPECT_EQ(BoxLines(),
              (std::vector<std::string>{"Save error: Error saving the selected employee schedule.",
                                        "Save error: Error saving the selected employee schedule."}));
    EXPECT_TRUE(Rows(u"employee_schedule", {u"identityemployeeno"}).empty());
}

TEST_P(EmployeeScheduleTest, WithoutTheRightTheScreenNeverOpens) {
    AddStaff(u"5", u"Ann", u"Lee");
    // The user holds the other rights, so the refusal can only come from this one.
    LogIn(AllRightsBut(&UserRights::SetupEmployeesSchedule));
    Shared_EmployeeSchedule screen;
    ShowOverMainFrame(screen);
    // An ASSERT and not an EXPECT, because front() below needs at least one box.
    ASSERT_EQ(BoxLines(), std::vector<std::string>{"Permission denied: No access allowed"});
    EXPECT_EQ(Boxes().front().kind, juxMessageBoxKind::Error);
    EXPECT_EQ(Boxes().front().owner, m_mainFrameWindow);
}

// Runs each test of the fixture once per backend, with the backend's name in the test name.
// Parameterized tests do not run without this.
INSTANTIATE_TEST_SUITE_P(Backends, EmployeeScheduleTest, JUX_EMPLOYEE_SCREEN_BACKENDS, EmployeeBackendName);

} // namespace
