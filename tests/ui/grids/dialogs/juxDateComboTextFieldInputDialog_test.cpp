// The date, choice and text input dialog over a frame on the headless backend, answered as a user
// would: the error for a missing required value over the dialog (which takes no clicks meanwhile) and
// the date then picked on the calendar dialog, the choices sorted, the ways out that leave the result
// 0, the date shown in the configured order, and the layout of the 450 x 250 dialog.
#include "ui/grids/dialogs/juxDateComboTextFieldInputDialog.h"

#include "core/juxDateTime.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/controls/juxStringInput.h"
#include "ui/grids/dialogs/juxCalendarDialog.h"
#include "ui/grids/dialogs/juxMessageBoxDialog.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using P = platform::HeadlessPlatform;

// The dialog with the absence screen's captions, run over a frame; act runs once it is open.
struct AbsenceDialog {
    // The labels matter beyond the layout: the dialog builds its error texts from them, so
    // "Absence Type" gives "Absence Type is required", which the tests below compare word for
    // word.
    AbsenceDialog() {
        dialog.SetDateLabel(juxString(u"Absence Date"));
        dialog.SetComboLabel(juxString(u"Absence Type"));
        dialog.SetTextLabel(juxString(u"Note"));
    }
    // Shows the dialog and then the steps, each in a step of its own; the frame closes after them.
    void Run(const std::vector<std::function<void(P&)>>& steps) {
        P& p = scope.Platform();
        // Show returns only when the dialog has ended, so shown keeps its -1 until then and the
        // steps queued below play inside the dialog's loop.
        p.Then([this] { shown = dialog.Show(&frame); });
        // Kept for the checks made after Run, which compare the owner of a message box with the
        // dialog's window when that window is already closed.
        p.Then([this] { handle = dialog.GetHandle(); });
        for (const auto& step : steps) {
            // One script step for each function, so that a click queued by one has been handled
            // before the next looks at its effect. The steps have to end the dialog themselves;
            // Run only closes the frame.
            p.Then([&p, step] { step(p); });
        }
        p.RequestClose(frame.GetHandle());
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(FindOpenDialog<juxDateComboTextFieldInputDialog>(p), nullptr) << "the dialog is closed";
    }
    void Click(P& p, juxComponent& control) { ClickControl(p, dialog, control); }

    // Members are destroyed in reverse order, so the platform scope has to come first: the dialog
    // and the frame then go while it still exists.
    WindowPlatformScope scope;
    TestFrame frame;
    juxDateComboTextFieldInputDialog dialog;
    int shown = -1;
    // The dialog's window while it was open.
    platform::WindowId handle = 0;
};

// The toolkit's real boxes and the dialogs' registrations while the object lives.
struct InstalledStandardDialogs {
    InstalledStandardDialogs() { juxInstallStandardDialogs(); }
    // The registrations are global, so they are taken back here; otherwise the tests that follow
    // in the same process would get these dialogs too.
    ~InstalledStandardDialogs() {
        juxSetStringInputDialog(nullptr);
        juxSetMessageBoxHandler(nullptr);
    }
};

int OpenBoxCount(const P& p) {
    int count = 0;
    for (platform::WindowId window : p.GetWindows()) {
        // The comparison adds 1 for a message box and 0 for another window. A null procedure also
        // counts 0, as dynamic_cast passes null through.
        count += dynamic_cast<juxMessageBoxDialog*>(juxFindWindowProcedure(window)) != nullptr;
    }
    return count;
}

// Walks through a refused OK and its repair: OK without a date, the error box, clicks on the
// blocked dialog, the box dismissed, a date picked, and OK again.
TEST(juxDateComboTextFieldInputDialogTest, AMissingDateIsReportedOverTheDialogUntilOneIsChosen) {
    AbsenceDialog a;
    // With the real dialogs installed the error is a window that can be clicked. In the tests
    // without this object the box is only recorded in scope.boxes.
    InstalledStandardDialogs dialogs;
    a.dialog.SetDateRequired(1);
    juxMessageBoxDialog* box = nullptr;
    platform::WindowId boxOwner = 0;
    std::vector<juxString> boxLines;
    int boxesAfterSecondClick = 0;
    bool openAfterBox = false;
    juxString shownDate;
    a.Run({
        [&](P& p) { a.Click(p, a.dialog.GetOkButton()); },
        [&](P& p) {
            box = FindOpenDialog<juxMessageBoxDialog>(p);
            // A failed ASSERT leaves only this lambda, and the later steps still run. That is why
            // the step that clicks the box's button checks the pointer again.
            ASSERT_NE(box, nullptr) << "the error is shown";
            boxOwner = a.scope.Info(box->GetHandle()).owner;
            // The lines and the owner are copied now because the box is gone by the time they are
            // compared.
            boxLines = box->GetLines();
            EXPECT_EQ(box->GetKind(), juxMessageBoxKind::Error);
            // The dialog under the box is disabled: its OK does not open a second box.
            a.Click(p, a.dialog.GetOkButton());
            // Had this click got through, the dialog would have ended and openAfterBox would be
            // false.
            a.Click(p, a.dialog.GetCancelButton());
        },
        [&](P& p) {
            boxesAfterSecondClick = OpenBoxCount(p);
            ASSERT_NE(box, nullptr);
            // Dismisses the box by its first button, so that the dialog under it takes clicks
            // again.
            ClickControl(p, *box, *box->GetButtons().front());
        },
        [&](P& p) {
            openAfterBox = FindOpenDialog<juxDateComboTextFieldInputDialog>(p) != nullptr;
            EXPECT_EQ(a.dialog.GetResult(), 0);
            a.Click(p, a.dialog.GetSelectDateButton());
        },
        [&](P& p) {
            auto* calendar = FindOpenDialog<juxCalendarDialog>(p);
            ASSERT_NE(calendar, nullptr) << "Select Date opens the calendar";
            EXPECT_EQ(a.scope.Info(calendar->GetHandle()).owner, a.dialog.GetHandle()) << "over the dialog";
            // Only queues the clicks and the typing, so the calendar is left in a step queued
            // after them.
            PickCalendarDate(p, *calendar, calendar->GetCalendar(), 2024, 7, 15);
            p.Then([&p, calendar] { LeaveDialog(p, *calendar, DialogExit::Ok); });
        },
        [&](P& p) {
            // Read before the OK click, so it is what the user sees after coming back from the
            // calendar.
            shownDate = a.dialog.GetDateDisplay().GetText();
            a.Click(p, a.dialog.GetOkButton());
        },
    });
    // Show answers 1 for a dialog that was shown, however it was left; whether the values were
    // accepted is told by GetResult.
    EXPECT_EQ(a.shown, 1);
    EXPECT_EQ(boxOwner, a.handle) << "the box belongs to the dialog";
    EXPECT_EQ(boxLines, std::vector<juxString>{juxString(u"Absence Date is required")});
    EXPECT_EQ(boxesAfterSecondClick, 1) << "clicks on the dialog were dropped while the box showed";
    EXPECT_TRUE(openAfterBox) << "the dialog stays after the error";
    // The date is kept as year, month and day digits, 20240715 for 15 July 2024, while the display
    // shows it formatted.
    EXPECT_EQ(shownDate, FormatStoredDate(juxString(u"20240715")));
    EXPECT_EQ(a.dialog.GetDate(), juxString(u"20240715"));
    EXPECT_EQ(a.dialog.GetResult(), 1);
}

// The order is date, choice, text, and checking stops at the first missing value, so one OK
// reports one error at most.
TEST(juxDateComboTextFieldInputDialogTest, TheRequiredValuesAreCheckedInOrder) {
    struct CheckCase {
        const char* name;
        int dateRequired;
        int comboRequired;
        int textRequired;
        const char16_t* date;
        const char16_t* choice;
        const char16_t* text;
        const char16_t* error; // null: accepted
    };
    // In the second case both the choice and the text are missing, but only "Absence Type is
    // required" is expected. The missing date goes unreported there because it is not required.
    const std::vector<CheckCase> cases = {
        {"nothing required", 0, 0, 0, u"", u"", u"", nullptr},
        {"the choice missing", 0, 1, 1, u"", u"", u"", u"Absence Type is required"},
        {"the text missing", 1, 1, 1, u"20240301", u"Vacation", u"", u"Note is required"},
        {"all given", 1, 1, 1, u"20240301", u"Vacation", u"Ski trip", nullptr},
        {"the date first", 1, 1, 1, u"", u"", u"", u"Absence Date is required"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        AbsenceDialog a;
        a.dialog.SetDateRequired(c.dateRequired);
        a.dialog.SetComboRequired(c.comboRequired);
        a.dialog.SetTextRequired(c.textRequired);
        a.dialog.SetComboItems({juxString(u"Vacation"), juxString(u"SickLeave")});
        // Tests the first character, which is the terminator when the case gives no date; SetDate
        // is then not called at all.
        if (*c.date != 0) {
            a.dialog.SetDate(juxString(c.date));
        }
        // Comes after SetComboItems, since a text can be selected only among choices that are
        // already there.
        a.dialog.SelectComboText(juxString(c.choice));
        a.dialog.SetText(juxString(c.text));
        bool openAfterOk = false;
        a.Run({
            [&](P& p) { a.Click(p, a.dialog.GetOkButton()); },
            [&](P& p) {
                openAfterOk = FindOpenDialog<juxDateComboTextFieldInputDialog>(p) != nullptr;
                // A refused OK leaves the dialog running, so it is ended here or Show would not
                // return. After an accepted OK there is nothing left to close.
                if (openAfterOk) {
                    LeaveDialog(p, a.dialog, DialogExit::CloseBox);
                }
            },
        });
        if (c.error == nullptr) {
            EXPECT_FALSE(openAfterOk);
            EXPECT_EQ(a.dialog.GetResult(), 1);
            EXPECT_TRUE(a.scope.boxes.empty());
        } else {
            EXPECT_TRUE(openAfterOk);
            EXPECT_EQ(a.dialog.GetResult(), 0);
            // Exactly one box, also in the last case, where three required values are missing and
            // only the date is named.
            ASSERT_EQ(a.scope.boxes.size(), 1u);
            EXPECT_EQ(a.scope.boxes[0].text, juxString(c.error));
            EXPECT_TRUE(a.scope.boxes[0].title.IsEmpty());
            EXPECT_EQ(a.scope.boxes[0].owner, a.handle);
        }
        // Checked for both outcomes: neither a refused OK nor the close box wipes what was
        // entered.
        EXPECT_EQ(a.dialog.GetComboText(), juxString(c.choice));
        EXPECT_EQ(a.dialog.GetText(), juxString(c.text));
    }
}

TEST(juxDateComboTextFieldInputDialogTest, AllThreeLinesAnsweredAsAUserWouldAreAccepted) {
    AbsenceDialog a;
    a.dialog.SetDateRequired(1);
    a.dialog.SetComboRequired(1);
    a.dialog.SetTextRequired(1);
    a.dialog.SetComboItems({juxString(u"Vacation"), juxString(u"SickLeave")});
    a.Run({[](P& p) {
        // The choice is given as "sickleave" and found as "SickLeave": the selection ignores case,
        // and the dialog hands back the spelling it offers.
        AnswerDateComboTextDialog(
            p, DateComboTextAnswer{2025, 2, 28, juxString(u"sickleave"), juxString(u"Flu"), DialogExit::Ok});
    }});
    EXPECT_TRUE(a.scope.boxes.empty());
    EXPECT_EQ(a.dialog.GetResult(), 1);
    EXPECT_EQ(a.dialog.GetDate(), juxString(u"20250228"));
    EXPECT_EQ(a.dialog.GetComboText(), juxString(u"SickLeave"));
    EXPECT_EQ(a.dialog.GetText(), juxString(u"Flu"));
}

TEST(juxDateComboTextFieldInputDialogTest, CancelAndOnCancelLeaveTheResultZeroAfterAFailedOk) {
    // Cancel is tried both as a click on the button and as a direct call of OnCancel, which must
    // end the dialog in the same way.
    const std::vector<std::function<void(AbsenceDialog&, P&)>> waysOut = {
        [](AbsenceDialog& a, P& p) { a.Click(p, a.dialog.GetCancelButton()); },
        [](AbsenceDialog& a, P&) { a.dialog.OnCancel(); },
    };
    for (size_t i = 0; i < waysOut.size(); ++i) {
        SCOPED_TRACE(i);
        AbsenceDialog a;
        // No text is ever entered, so the OK in the first step is bound to fail.
        a.dialog.SetTextRequired(1);
        a.Run({
            [&](P& p) { a.Click(p, a.dialog.GetOkButton()); },
            [&](P& p) { waysOut[i](a, p); },
        });
        // One box from the refused OK and none from the way out: cancelling does not check the
        // required values.
        EXPECT_EQ(a.scope.boxes.size(), 1u) << "the failed OK";
        EXPECT_EQ(a.dialog.GetResult(), 0);
    }
}

TEST(juxDateComboTextFieldInputDialogTest, ChoicesAreSortedAndTheDateShowsInTheConfiguredOrder) {
    juxDateComboTextFieldInputDialog dialog;
    // Answers how many choices were set. The call further down with one item answers 1 and
    // replaces these four instead of adding to them.
    EXPECT_EQ(dialog.SetComboItems({juxString(u"Vacation"), juxString(u"SickLeave"),
                                    juxString(u"UnpaidLeave"), juxString(u"Other")}),
              4);
    std::vector<juxString> offered;
    for (int i = 0; i < dialog.GetCombo().GetItemCount(); ++i) {
        juxString text;
        juxString value;
        dialog.GetCombo().GetItem(i, text, value);
        EXPECT_EQ(value, text);
        offered.push_back(text);
    }
    EXPECT_EQ(offered, (std::vector<juxString>{juxString(u"Other"), juxString(u"SickLeave"),
                                               juxString(u"UnpaidLeave"), juxString(u"Vacation")}));
    EXPECT_EQ(dialog.SetComboItems({juxString(u"Other")}), 1);
    EXPECT_EQ(dialog.GetCombo().GetItemCount(), 1) << "the old choices are gone";

    // The provider names the parts in display order. Day, month, year turns the stored 20241225
    // into 25/12/2024, and GetDate still gives the stored form.
    SetDateFormatPartsProvider([](juxString& a, juxString& b, juxString& c) {
        a = juxString(u"DAY");
        b = juxString(u"MONTH");
        c = juxString(u"YEAR");
    });
    dialog.SetDate(juxString(u"20241225"));
    EXPECT_EQ(dialog.GetDateDisplay().GetText(), juxString(u"25/12/2024"));
    EXPECT_EQ(dialog.GetDate(), juxString(u"20241225"));
    // The provider is global, so it is cleared for the tests that follow. Without one the month
    // comes first: 20240102 shows as 01/02/2024, where day first would give 02/01/2024.
    SetDateFormatPartsProvider({});
    dialog.SetDate(juxString(u"20240102"));
    EXPECT_EQ(dialog.GetDateDisplay().GetText(), juxString(u"01/02/2024"));
}

TEST(juxDateComboTextFieldInputDialogTest, TheComboSpansTheButtonColumnsAboveOkAndCancel) {
    AbsenceDialog a;
    platform::Rect outer;
    a.Run({[&](P& p) {
        // The window's bounds can be asked for only while it is open; the controls belong to the
        // dialog object and keep their bounds after Run.
        outer = a.scope.Info(a.dialog.GetHandle()).bounds;
        LeaveDialog(p, a.dialog, DialogExit::Cancel);
    }});
    // The requested outer size less the nominal frame (the headless windows have no decoration).
    EXPECT_EQ(outer.width, 450 - 16);
    // 250 less 39 leaves 211, as 450 less 16 leaves a width of 434.
    EXPECT_EQ(outer.height, 250 - 39);
    const juxRect combo = a.dialog.GetCombo().GetBounds();
    const juxRect ok = a.dialog.GetOkButton().GetBounds();
    const juxRect cancel = a.dialog.GetCancelButton().GetBounds();
    const juxRect select = a.dialog.GetSelectDateButton().GetBounds();
    const juxRect field = a.dialog.GetTextField().GetBounds();
    EXPECT_EQ(ok.width, 100);
    EXPECT_EQ(cancel.width, 100);
    EXPECT_EQ(combo.x, ok.x) << "from the first button column";
    EXPECT_EQ(combo.GetRight(), cancel.GetRight()) << "to the end of the second";
    // The date button sits in the second button column, over Cancel, while the text field below
    // takes only the first, over OK.
    EXPECT_EQ(select.x, cancel.x);
    EXPECT_EQ(field.x, ok.x);
    EXPECT_EQ(field.GetRight(), ok.GetRight());
    EXPECT_EQ(ok.y, cancel.y);
    EXPECT_GT(ok.y, field.GetBottom() + 10) << "the last row, after the gap";
    EXPECT_EQ(ok.height, 25);
    EXPECT_EQ(combo.height, 25);
}

} // namespace
