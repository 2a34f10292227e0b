// The three calendars on the headless backend: selection by click with its SelectionEvent, the day
// remembered across months but reported cut to the shown month, the year arrows' limits, the year keys,
// the layout of a month that needs six week rows, and right-to-left placement.
#include "ui/controls/juxHorizontalCalendar.h"
#include "ui/controls/juxVerticalCalendar.h"
#include "ui/controls/juxYearMonthCalendar.h"

#include "core/juxDateTime.h"
#include "platform/window/VirtualKey.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/window/SelectionEvent.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxSelectionHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

namespace vk = platform::vk;

// Both lists grow together, so the same index in each belongs to the same event. The texts are
// taken out during the call and the event pointer is not kept.
struct RecordingSelections : juxSelectionHandler {
    void HandleSelection(SelectionEvent* event) override {
        previous.push_back(event->GetPreviousText());
        next.push_back(event->GetNewText());
    }
    std::vector<juxString> previous;
    std::vector<juxString> next;
};

juxPoint Middle(const juxRect& r) {
    return juxPoint(r.x + r.width / 2, r.y + r.height / 2);
}

// A frame holding one calendar in a cell of the given size; steps run inside the loop with the clicks
// spaced past the double-click time.
struct CalendarFrame {
    // The build callback captures this object and the calendar by address, so the object must stay
    // where it was made and the calendar must live at least as long. The tests declare the
    // calendar first for that.
    CalendarFrame(WindowPlatformScope& scope, juxComponent& calendar, int width, int height)
        : p(scope.Platform()) {
        calendar.SetSelectionHandler(&selections);
        frame.onBuild = [this, &calendar, width, height] {
            juxTablePanel* pane = frame.GetContentPane();
            pane->AddColumn(width);
            pane->AddRow(height);
            pane->Add(&calendar, 0, 0, 1, 1, -1);
        };
    }
    // The rectangle is held by reference and read when the step runs, not when Click is called. A
    // click queued before a month change therefore hits the cell's new place, and the rectangle
    // must still exist by then.
    void Click(const juxRect& target) {
        p.Then([this, &target] {
            const juxPoint at = Middle(target);
            p.Click(frame.GetHandle(), at.x, at.y);
            p.Advance(600);
        });
    }
    // Steps queued from inside a running step come before those queued behind that step, and the
    // close request comes after them all. The tests rely on this when they nest clicks and then
    // check the result in a later step.
    void Run(const std::function<void()>& steps) {
        p.Then(steps);
        p.RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
    }
    platform::HeadlessPlatform& p;
    TestFrame frame;
    RecordingSelections selections;
};

// Cell indexes are zero-based, so month cell 3 is April and day cell 30 is the 31st. The nesting
// makes each check see the result of the click queued just before it.
TEST(juxVerticalCalendarTest, DaysMonthsAndYears) {
    WindowPlatformScope scope;
    juxVerticalCalendar calendar;
    CalendarFrame f(scope, calendar, 320, 320);
    auto& p = f.p;
    f.Run([&] {
        // Type the year 2024, then pick January 31.
        p.Key(vk::Delete);
        p.TypeText(u"2024");
        f.Click(calendar.GetMonthCells()[0]);
        p.Then([&] {
            f.Click(calendar.GetDayCells()[30]);
            p.Then([&] {
                EXPECT_EQ(calendar.GetDate(), juxString(u"20240131"));
                // One event for the month and one for the day; typing the year added none.
                ASSERT_EQ(f.selections.next.size(), 2u);
                EXPECT_EQ(f.selections.next[1], juxString(u"20240131"));
                f.Click(calendar.GetMonthCells()[3]);
                p.Then([&] {
                    EXPECT_EQ(calendar.GetDate(), juxString(u"20240430")) << "the day cut to April";
                    // The entry for the 31st stays in the list but has no width, so the index
                    // remains usable in short months.
                    EXPECT_EQ(calendar.GetDayCells()[30].width, 0) << "April has no 31st cell";
                    f.Click(calendar.GetMonthCells()[4]);
                    p.Then([&] {
                        // The calendar keeps the chosen day 31 and cuts it only when the date is
                        // reported, so going from April to May brings it back without a new day
                        // click.
                        EXPECT_EQ(calendar.GetDate(), juxString(u"20240531")) << "the day remembered";
                    });
                });
            });
        });
        p.Then([&] {
            calendar.SetName(juxString(u"Start Date"));
            EXPECT_EQ(calendar.GetTitle(), juxString(u"Start Date - Year 2024"));
            // Year keys: Delete, 2 0 2 5, a fifth digit ignored, Backspace; none fires.
            f.selections.next.clear();
            p.Key(vk::Delete);
            // After Delete the first four digits make 2025 and the 9 is dropped. Backspace then
            // takes off the last digit and leaves 202, which the calendar accepts as it stands.
            p.TypeText(u"20259");
            p.Then([&] { EXPECT_EQ(calendar.GetDate().Left(4), juxString(u"2025")); });
            p.Key(vk::Back);
            p.Then([&] {
                int year = 0;
                int month = 0;
                int day = 0;
                calendar.GetDateParts(year, month, day);
                EXPECT_EQ(year, 202);
                EXPECT_TRUE(f.selections.next.empty()) << "keys fire no event";
                p.Key(vk::Delete);
                // One above the lower limit, so the first of the two clicks on the arrow steps to
                // 1583 and fires, and the second is refused.
                p.TypeText(u"1584");
            });
            f.Click(calendar.GetYearDownButton());
            f.Click(calendar.GetYearDownButton());
            p.Then([&] {
                EXPECT_EQ(calendar.GetDate().Left(4), juxString(u"1583")) << "the arrow stops at 1583";
                EXPECT_EQ(f.selections.next.size(), 1u) << "the refused step fires nothing";
                const juxPoint up = Middle(calendar.GetYearUpButton());
                // Sent as a real double click, without the pause that Click adds. The year goes
                // from 1583 to 1585 and two events join the one already counted.
                p.DoubleClick(f.frame.GetHandle(), up.x, up.y);
            });
            p.Then([&] {
                EXPECT_EQ(calendar.GetDate().Left(4), juxString(u"1585")) << "a double click steps twice";
                EXPECT_EQ(f.selections.next.size(), 3u);
            });
        });
    });
}

TEST(juxVerticalCalendarTest, AMonthStartingOnSaturdayUsesSixWeekRowsAndADayClickWritesTheDate) {
    WindowPlatformScope scope;
    juxVerticalCalendar calendar;
    CalendarFrame f(scope, calendar, 320, 320);
    auto& p = f.p;
    f.Run([&] {
        p.Key(vk::Delete);
        p.TypeText(u"2025");
        f.Click(calendar.GetMonthCells()[2]);
        p.Then([&] {
            const auto& cells = calendar.GetDayCells();
            EXPECT_EQ(cells[0].x, cells[7].x) << "March 1 and March 8 are Saturdays";
            // Weeks start on Sunday: the 1st has the first row to itself, the 2nd to 8th fill the
            // second, and the 23rd to 29th the fifth, which leaves the 30th and 31st for the
            // sixth.
            EXPECT_GT(cells[29].y, cells[28].y) << "the 30th opens the sixth week row";
            EXPECT_EQ(cells[30].y, cells[29].y);
            // The 2nd lies one row below the 1st, so that difference is the height of a row, and
            // the sixth row has to be five of them down.
            EXPECT_EQ(cells[29].y - cells[0].y, 5 * (cells[1].y - cells[0].y));
            // The month click has already fired an event; clearing both lists leaves only the day
            // click to be counted.
            f.selections.previous.clear();
            f.selections.next.clear();
            f.Click(cells[9]);
        });
        p.Then([&] {
            ASSERT_EQ(f.selections.next.size(), 1u);
            EXPECT_EQ(f.selections.next[0], juxString(u"20250310"));
            // The test picked no day before this click, so only the year and month of the previous
            // date are compared.
            EXPECT_EQ(f.selections.previous[0].Left(6), juxString(u"202503"));
        });
    });
}

TEST(juxHorizontalCalendarTest, PlacesDaysMonthsAndTheSilentYearArrows) {
    WindowPlatformScope scope;
    juxHorizontalCalendar calendar;
    CalendarFrame f(scope, calendar, 1000, 140);
    auto& p = f.p;
    f.Run([&] {
        p.Key(vk::Delete);
        p.TypeText(u"2025");
        f.Click(calendar.GetMonthCells()[2]);
        p.Then([&] {
            const auto& places = calendar.GetDayPlaces();
            for (int k = 0; k < 42; ++k) {
                // March 2025 starts on a Saturday, so the 1st is at place 6 and the 31st at 6 + 30
                // = 36. The places before and after belong to no day.
                EXPECT_EQ(places[static_cast<size_t>(k)].state, k >= 6 && k <= 36 ? 1 : 0) << "place " << k;
            }
            ASSERT_EQ(f.selections.next.size(), 1u) << "a month click fires one event";
            f.Click(places[3].rect);
            p.Then([&] { EXPECT_EQ(f.selections.next.size(), 1u) << "an empty place takes no click"; });
            // Place 35 is day 35 - 6 + 1 = 30.
            f.Click(places[35].rect);
            p.Then([&] {
                EXPECT_EQ(calendar.GetDate(), juxString(u"20250330"));
                ASSERT_EQ(f.selections.next.size(), 2u) << "a day click fires one event";
                f.Click(calendar.GetMonthCells()[1]);
                p.Then([&] {
                    EXPECT_EQ(calendar.GetDate(), juxString(u"20250228")) << "cut to February";
                    f.Click(calendar.GetYearUpButton());
                    p.Then([&] {
                        // The year step keeps the month and the cut day. The count of three is the
                        // month, day and month clicks, with nothing added by the arrow.
                        EXPECT_EQ(calendar.GetDate(), juxString(u"20260228"));
                        EXPECT_EQ(f.selections.next.size(), 3u) << "year steps fire nothing";
                        p.Key(vk::Delete);
                        p.TypeText(u"9999");
                    });
                    // The year is at 9999 when this runs, and the step up must neither wrap round
                    // nor add a fifth digit.
                    f.Click(calendar.GetYearUpButton());
                    p.Then([&] {
                        EXPECT_EQ(calendar.GetDate().Left(4), juxString(u"9999"));
                        p.Key(vk::Delete);
                    });
                    // Delete leaves the year at 0, and the step down must stay there. The lower
                    // limit differs from that of the vertical calendar, whose arrow stops at 1583.
                    f.Click(calendar.GetYearDownButton());
                    p.Then([&] { EXPECT_EQ(calendar.GetDate().Left(4), juxString(u"0000")); });
                });
            });
        });
    });
}

TEST(juxYearMonthCalendarTest, MonthsYearButtonsAndTheYearKeys) {
    WindowPlatformScope scope;
    juxYearMonthCalendar calendar;
    juxString text;
    int year = 0;
    int month = 0;
    // Read before the calendar is placed in a frame, which shows that a new calendar starts at the
    // current month.
    calendar.GetYearMonth(text, year, month);
    int todayYear = 0;
    int todayMonth = 0;
    int todayDay = 0;
    GetCurrentDateParts(todayYear, todayMonth, todayDay);
    EXPECT_EQ(year, todayYear);
    EXPECT_EQ(month, todayMonth) << "1 to 12";
    CalendarFrame f(scope, calendar, 300, 260);
    auto& p = f.p;
    f.Run([&] {
        p.Key(vk::Delete);
        p.TypeText(u"2024");
        // Taken after the year was typed and before the first click. The month is still the
        // current one, so the value depends on the day of the run and is kept for the comparison
        // with the first event's previous text.
        p.Then([&] { calendar.GetYearMonth(text, year, month); });
        f.Click(calendar.GetMonthCells()[3]);
        f.Click(calendar.GetMonthCells()[3]);
        p.Then([&] {
            ASSERT_EQ(f.selections.next.size(), 2u) << "clicking the same month fires again";
            EXPECT_EQ(f.selections.next[0], juxString(u"202404"));
            EXPECT_EQ(f.selections.previous[0], text) << "the value before the click";
            EXPECT_EQ(f.selections.previous[1], juxString(u"202404"));
            p.Key(vk::Delete);
            p.TypeText(u"1584");
        });
        f.Click(calendar.GetPreviousYearButton());
        f.Click(calendar.GetPreviousYearButton());
        p.Then([&] {
            calendar.GetYearMonth(text, year, month);
            EXPECT_EQ(year, 1583);
            // Two month clicks and one accepted year step, from 1584 to 1583; the second step is
            // refused and silent.
            EXPECT_EQ(f.selections.next.size(), 3u);
            p.Key(vk::Delete);
            p.TypeText(u"20259");
            p.Key(vk::Back);
        });
        p.Then([&] {
            calendar.GetYearMonth(text, year, month);
            EXPECT_EQ(year, 202);
            p.Key(vk::Delete);
            p.TypeText(u"987");
        });
        p.Then([&] {
            calendar.GetYearMonth(text, year, month);
            EXPECT_EQ(year, 987);
            // The year is padded to four digits, so 987 with April reads 098704 and the text keeps
            // its six characters.
            EXPECT_EQ(text, juxString(u"098704"));
        });
    });
}

TEST(juxCalendarsTest, RightToLeftPutsJanuaryAtTheRightEnd) {
    juxPaintEnvironment environment;
    // Set before the calendars are created and the frame is built, so that the first layout is
    // already mirrored.
    environment.isRightToLeftLanguage = [] { return 1; };
    juxSetPaintEnvironment(environment);
    WindowPlatformScope scope;
    juxVerticalCalendar vertical;
    juxHorizontalCalendar horizontal;
    juxYearMonthCalendar yearMonth;
    TestFrame frame;
    frame.onBuild = [&] {
        juxTablePanel* pane = frame.GetContentPane();
        pane->AddColumn(1000);
        pane->AddRow(320);
        pane->AddRow(140);
        pane->AddRow(260);
        pane->Add(&vertical, 0, 0, 1, 1, -1);
        pane->Add(&horizontal, 0, 1, 1, 1, -1);
        pane->Add(&yearMonth, 0, 2, 1, 1, -1);
    };
    auto& p = scope.Platform();
    // The cells are compared inside a step, while the frame is up and the calendars have been
    // placed. Mirrored, January has a larger x than the later month it is compared with.
    p.Then([&] {
        EXPECT_GT(vertical.GetMonthCells()[0].x, vertical.GetMonthCells()[5].x);
        EXPECT_GT(horizontal.GetMonthCells()[0].x, horizontal.GetMonthCells()[11].x);
        EXPECT_GT(yearMonth.GetMonthCells()[0].x, yearMonth.GetMonthCells()[2].x);
    });
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    // The environment is shared beyond this test, so a default one is put back; otherwise later
    // layouts would be mirrored too.
    juxSetPaintEnvironment(juxPaintEnvironment{});
}

} // namespace
