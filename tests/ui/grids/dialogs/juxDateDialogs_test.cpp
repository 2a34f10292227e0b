// The calendar, month and date-range dialogs on the headless backend, picked on their calendars as a
// user would: what comes back and when, their titles, the range check and its warning, and the calendar
// dialogs without any window to open over.
#include "ui/grids/dialogs/juxGetValue.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/grids/dialogs/juxCalendarDialog.h"
#include "ui/grids/dialogs/juxGetDateRangeDialog.h"
#include "ui/grids/dialogs/juxMonthlyCalendarDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;
using P = platform::HeadlessPlatform;

// How the user ends a dialog once the date is picked: a button, a key or the close box.
enum class Ending { OkButton, EnterKey, CancelButton, EscapeKey, CloseBox };

// The two keys go to the platform as raw key events and so test the dialog's own key handling,
// while the buttons and the close box go through LeaveDialog with the dialog itself.
void End(P& p, juxWindow& dialog, Ending ending) {
    switch (ending) {
    case Ending::OkButton:
        LeaveDialog(p, dialog, DialogExit::Ok);
        break;
    case Ending::CancelButton:
        LeaveDialog(p, dialog, DialogExit::Cancel);
        break;
    case Ending::CloseBox:
        LeaveDialog(p, dialog, DialogExit::CloseBox);
        break;
    case Ending::EnterKey:
        p.Key(vk::Return);
        break;
    case Ending::EscapeKey:
        p.Key(vk::Escape);
        break;
    }
}

// accepted states whether this ending must hand the picked value back; the tests branch on it to
// expect either new values or untouched ones.
struct EndingCase {
    const char* name;
    Ending ending;
    bool accepted;
};

// The order matters: the tests take the first entry, OK, as the ending that runs with every date.
// The list is static and returned by reference, so they can tell that entry by its address, and
// steps that run later can still refer to an element.
const std::vector<EndingCase>& Endings() {
    static const std::vector<EndingCase> endings = {
        {"OK", Ending::OkButton, true},          {"Enter", Ending::EnterKey, true},
        {"Cancel", Ending::CancelButton, false}, {"Escape", Ending::EscapeKey, false},
        {"close box", Ending::CloseBox, false},
    };
    return endings;
}

// Runs call over a running frame (the main frame, which the dialogs open over for a null parent);
// steps runs once the dialog is open and gets its window.
template <typename Dialog>
void RunOverFrame(WindowPlatformScope& scope, const std::function<void()>& call,
                  const std::function<void(P&, Dialog&)>& steps,
                  platform::HeadlessPlatform::WindowInfo* info = nullptr, TestFrame* ownFrame = nullptr) {
    P& p = scope.Platform();
    TestFrame localFrame;
    TestFrame& frame = ownFrame != nullptr ? *ownFrame : localFrame;
    // This step does not finish until the dialog is closed, because the call returns its result
    // only then. The next step therefore runs while this one is still waiting inside the dialog.
    p.Then(call);
    p.Then([&] {
        // A failed ASSERT leaves just this lambda, so steps is skipped when no dialog of the
        // expected type is open, and the checks after the run still take place.
        Dialog* dialog = FindOpenDialog<Dialog>(p);
        ASSERT_NE(dialog, nullptr);
        // Copied while the dialog is open, since its window is gone by the time the caller checks
        // the title.
        if (info != nullptr) {
            *info = scope.Info(dialog->GetHandle());
        }
        EXPECT_EQ(scope.Info(dialog->GetHandle()).owner, frame.GetHandle()) << "over the main frame";
        steps(p, *dialog);
    });
    // Asked for before Run, because Run holds this thread until the frame has closed.
    p.RequestClose(frame.GetHandle());
    EXPECT_EQ(frame.Run(), 1);
    EXPECT_EQ(FindOpenDialog<Dialog>(p), nullptr) << "the dialog is closed";
}

// Eight runs in all: the first date with each of the five endings, then the other three dates by
// OK. The dates include a year's last day, a leap day, and a month and day of one digit.
TEST(juxDateDialogsTest, TheDatePickedComesBackAsTextAndAsPartsOnlyWhenAccepted) {
    struct Pick {
        int year;
        int month;
        int day;
        const char16_t* text;
    };
    const std::vector<Pick> picks = {{2024, 3, 15, u"20240315"},
                                     {2023, 12, 31, u"20231231"},
                                     {2024, 2, 29, u"20240229"},
                                     {1999, 1, 1, u"19990101"}};
    // Every way out for the first date, every date by OK.
    for (const EndingCase& ending : Endings()) {
        for (const Pick& pick : picks) {
            // Skips a pair when neither half is the first of its list. Cancel with 2024-03-15 runs
            // and OK with 2024-02-29 runs, but Cancel with 2024-02-29 does not. Both sides are
            // compared by address, so the loops must go over references and not copies.
            if (&pick != &picks.front() && &ending != &Endings().front()) {
                continue;
            }
            SCOPED_TRACE(std::string(ending.name) + " " + juxString(pick.text).ToUtf8());
            // Declared inside the loop so that each run starts with its own platform, with no
            // windows or queued steps left from the run before.
            WindowPlatformScope scope;
            // Starting values that no pick can produce. The three numbers differ from each other,
            // so a swapped or partly written set of outputs shows up, and a result still at -1
            // means the call never returned a value.
            juxString date(u"handed in");
            int day = -1;
            int month = -2;
            int year = -3;
            int result = -1;
            platform::HeadlessPlatform::WindowInfo info;
            RunOverFrame<juxCalendarDialog>(
                scope,
                [&] { result = juxGetDate(nullptr, date, day, month, year, juxString(u"Payment Date")); },
                [&](P& p, juxCalendarDialog& dialog) {
                    PickCalendarDate(p, dialog, dialog.GetCalendar(), pick.year, pick.month, pick.day);
                    // Queued rather than called at once, so that the dialog ends after the pick's
                    // own input has been handled. The step runs after this lambda has returned,
                    // which works because p, dialog and ending all refer to objects outside it.
                    p.Then([&p, &dialog, &ending] { End(p, dialog, ending.ending); });
                },
                &info);
            EXPECT_EQ(info.title, u"Calendar") << "the dialog's own title, whatever the caller's";
            if (ending.accepted) {
                EXPECT_EQ(result, 1);
                EXPECT_EQ(date, juxString(pick.text));
                EXPECT_EQ(year, pick.year);
                EXPECT_EQ(month, pick.month);
                EXPECT_EQ(day, pick.day);
                // Rebuilds the text from the three numbers to show that the two forms of the
                // answer agree; 1999, 1, 1 must be padded with zeros to give 19990101.
                juxString agreed;
                agreed.Format(u"%04d%02d%02d", year, month, day);
                EXPECT_EQ(agreed, date);
            } else {
                // A refused dialog returns 0 and must leave all four outputs as the caller set
                // them.
                EXPECT_EQ(result, 0);
                EXPECT_EQ(date, juxString(u"handed in"));
                EXPECT_EQ(day, -1);
                EXPECT_EQ(month, -2);
                EXPECT_EQ(year, -3);
            }
        }
    }
}

// No TestFrame is made here, so a null parent has no main frame to stand in for it. The answer is
// then 0, the same as for Cancel, and the caller's values stay.
TEST(juxDateDialogsTest, WithoutParentOrMainFrameTheCalendarsShowNothing) {
    WindowPlatformScope scope;
    juxString date(u"19990101");
    int day = 1;
    int month = 1;
    int year = 1999;
    EXPECT_EQ(juxGetDate(nullptr, date, day, month, year, juxString(u"Date")), 0);
    // The dialog class is also run directly, so the refusal is checked there as well as through
    // the juxGetDate function.
    juxCalendarDialog calendar;
    EXPECT_EQ(calendar.Run(nullptr, date, day, month, year), 0);
    juxString yearMonth(u"199901");
    EXPECT_EQ(juxGetMonth(nullptr, yearMonth, month, year, juxString(u"Month")), 0);
    juxMonthlyCalendarDialog monthly;
    EXPECT_EQ(monthly.Run(nullptr, yearMonth, month, year), 0);
    EXPECT_TRUE(scope.Platform().GetWindows().empty()) << "no window was made";
    EXPECT_EQ(date, juxString(u"19990101"));
    EXPECT_EQ(yearMonth, juxString(u"199901"));
    EXPECT_EQ(year, 1999);
}

// Unlike the calendar dialog, this one shows the title it is given. The text form has six digits,
// year then month, so July 2023 is 202307.
TEST(juxDateDialogsTest, TheMonthComesBackUnderTheCallersTitle) {
    struct Pick {
        int year;
        int month;
        const char16_t* text;
    };
    const std::vector<Pick> picks = {{2023, 7, u"202307"}, {2024, 12, u"202412"}, {1990, 1, u"199001"}};
    for (const EndingCase& ending : Endings()) {
        for (const Pick& pick : picks) {
            // The same thinning as for the dates: five endings for the first month and OK for the
            // other two, seven runs in all.
            if (&pick != &picks.front() && &ending != &Endings().front()) {
                continue;
            }
            SCOPED_TRACE(std::string(ending.name) + " " + juxString(pick.text).ToUtf8());
            WindowPlatformScope scope;
            juxString yearMonth(u"handed in");
            int month = -2;
            int year = -3;
            int result = -1;
            platform::HeadlessPlatform::WindowInfo info;
            RunOverFrame<juxMonthlyCalendarDialog>(
                scope,
                [&] { result = juxGetMonth(nullptr, yearMonth, month, year, juxString(u"Fuel Grades")); },
                [&](P& p, juxMonthlyCalendarDialog& dialog) {
                    PickCalendarMonth(p, dialog, dialog.GetCalendar(), pick.year, pick.month);
                    // Waits its turn behind the month's pick, so the ending meets a calendar that
                    // already shows the chosen month.
                    p.Then([&p, &dialog, &ending] { End(p, dialog, ending.ending); });
                },
                &info);
            EXPECT_EQ(info.title, u"Fuel Grades");
            if (ending.accepted) {
                EXPECT_EQ(result, 1);
                EXPECT_EQ(yearMonth, juxString(pick.text));
                EXPECT_EQ(year, pick.year);
                EXPECT_EQ(month, pick.month);
            } else {
                EXPECT_EQ(result, 0);
                EXPECT_EQ(yearMonth, juxString(u"handed in"));
                EXPECT_EQ(month, -2);
                EXPECT_EQ(year, -3);
            }
        }
    }
}

// Equal dates are a valid range of one day; the check refuses a start that is strictly later than
// the end.
TEST(juxDateDialogsTest, AStartAfterTheEndWarnsAndKeepsTheRangeDialogOpen) {
    struct Case {
        const char* name;
        int start[3];
        int end[3];
        bool accepted;
    };
    // The pairs around New Year need the year to be weighed first. From 2023-12-31 to 2024-01-01
    // the month and day both fall, yet the range is valid; from 2025-01-01 to 2024-12-31 both
    // rise, yet it is not.
    const std::vector<Case> cases = {
        {"one day", {2024, 3, 15}, {2024, 3, 15}, true},
        {"over a year end", {2023, 12, 31}, {2024, 1, 1}, true},
        {"a month", {2024, 2, 1}, {2024, 2, 29}, true},
        {"start one day after the end", {2024, 3, 16}, {2024, 3, 15}, false},
        {"start a year after the end", {2025, 1, 1}, {2024, 12, 31}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowPlatformScope scope;
        juxString start(u"start");
        juxString end(u"end");
        int result = -1;
        bool openAfterOk = false;
        // Kept from inside the run because the warning's owner is compared after the dialog has
        // closed.
        juxNativeWindow dialogWindow = 0;
        platform::HeadlessPlatform::WindowInfo info;
        RunOverFrame<juxGetDateRangeDialog>(
            scope, [&] { result = juxGetDateRange(nullptr, start, end, juxString(u"Sales Report")); },
            [&](P& p, juxGetDateRangeDialog& dialog) {
                dialogWindow = dialog.GetHandle();
                PickCalendarDate(p, dialog, dialog.GetStartCalendar(), c.start[0], c.start[1], c.start[2]);
                PickCalendarDate(p, dialog, dialog.GetEndCalendar(), c.end[0], c.end[1], c.end[2]);
                p.Then([&] { LeaveDialog(p, dialog, DialogExit::Ok); });
                // A step of its own, so that it looks after OK has been dealt with. If the warning
                // kept the dialog open, Escape ends it; otherwise juxGetDateRange would go on
                // waiting. When the dialog has already closed, no key is sent.
                p.Then([&] {
                    openAfterOk = FindOpenDialog<juxGetDateRangeDialog>(p) != nullptr;
                    if (openAfterOk) {
                        p.Key(vk::Escape);
                    }
                });
            },
            &info);
        // The title is the dialog's own, although the caller passed "Sales Report".
        EXPECT_EQ(info.title, u"Please select the start and end dates");
        juxString startText;
        juxString endText;
        startText.Format(u"%04d%02d%02d", c.start[0], c.start[1], c.start[2]);
        endText.Format(u"%04d%02d%02d", c.end[0], c.end[1], c.end[2]);
        if (c.accepted) {
            EXPECT_EQ(result, 1);
            EXPECT_FALSE(openAfterOk);
            EXPECT_EQ(start, startText);
            EXPECT_EQ(end, endText);
            EXPECT_TRUE(scope.boxes.empty());
        } else {
            EXPECT_EQ(result, 0) << "escaped after the warning";
            EXPECT_TRUE(openAfterOk);
            EXPECT_EQ(start, juxString(u"start"));
            EXPECT_EQ(end, juxString(u"end"));
            // ASSERT rather than EXPECT, since the lines below index the first box and must not
            // run on an empty list.
            ASSERT_EQ(scope.boxes.size(), 1u);
            EXPECT_EQ(scope.boxes[0].kind, juxMessageBoxKind::Warning);
            EXPECT_EQ(scope.boxes[0].text, juxString(u"Start date cannot be after the end date"));
            EXPECT_EQ(scope.boxes[0].title, juxString(u"Invalid date range"));
            EXPECT_EQ(scope.boxes[0].owner, dialogWindow) << "over the dialog";
        }
    }
}

TEST(juxDateDialogsTest, TheRangeStartsOnTheCalendarsDatesAndCancelChangesNothing) {
    // Built before any platform scope or window exists: the dates can be read without showing the
    // dialog. They are compared with the calendars' own dates instead of fixed text, so the test
    // does not depend on where a calendar starts.
    juxGetDateRangeDialog dialog;
    EXPECT_EQ(dialog.GetStartDate(), dialog.GetStartCalendar().GetDate());
    EXPECT_EQ(dialog.GetEndDate(), dialog.GetEndCalendar().GetDate());
    EXPECT_EQ(dialog.GetStartDate().GetLength(), 8);

    WindowPlatformScope scope;
    juxString start(u"start");
    juxString end(u"end");
    int result = -1;
    // Leaves without picking anything; the dates the calendars start on must not reach the
    // caller's strings.
    RunOverFrame<juxGetDateRangeDialog>(
        scope, [&] { result = juxGetDateRange(nullptr, start, end, juxString()); },
        [](P& p, juxGetDateRangeDialog& open) { LeaveDialog(p, open, DialogExit::Cancel); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(start, juxString(u"start"));
    EXPECT_EQ(end, juxString(u"end"));
}

} // namespace
