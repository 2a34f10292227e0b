// The spinner on the headless backend: the change rule at the range's ends, SetValue, the wheel's
// remainder, overwrite typing, the held button repeating on the virtual clock, and its height in a
// taller table-panel row.
#include "ui/controls/juxSpinner.h"

#include "platform/window/VirtualKey.h"
#include "support/juxMessageBoxRecorder.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/window/ChangeEvent.h"
#include "ui/window/juxDataChangeHandler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Keeps the new text of each change in the order fired, so the size of the list is the number of
// events.
struct RecordingChanges : juxDataChangeHandler {
    void HandleDataChange(ChangeEvent* event) override { values.push_back(event->GetNewText()); }
    std::vector<juxString> values;
};

// A frame holding the spinner in a 120 x 40 cell.
struct SpinnerFrame {
    // The build callback keeps this pointer and p refers into the scope, so the object must stay
    // where it was constructed and the scope must outlive it.
    explicit SpinnerFrame(WindowPlatformScope& scope) : p(scope.Platform()) {
        spinner.SetDataChangeHandler(&changes);
        frame.onBuild = [this] {
            juxTablePanel* pane = frame.GetContentPane();
            pane->AddColumn(120);
            pane->AddRow(40);
            pane->Add(&spinner, 0, 0, 1, 1, -1);
        };
    }
    // Queues the focus, the test's steps and the close, then runs the frame, which works through
    // them. Tests queue more input from inside their steps and count on it being handled before
    // the close. The focus comes first so that typed keys reach the spinner.
    void Run(const std::function<void()>& steps) {
        p.Then([this] { spinner.RequestFocus(); });
        p.Then(steps);
        p.RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
    }
    platform::HeadlessPlatform& p;
    TestFrame frame;
    juxSpinner spinner;
    RecordingChanges changes;
};

TEST(juxSpinnerTest, StepsStayInsideTheRangeAndFireOnlyOnAChange) {
    WindowPlatformScope scope;
    SpinnerFrame f(scope);
    f.Run([&] {
        EXPECT_EQ(f.spinner.GetHeight(), 30) << "30 pixels high in a 40-pixel row";
        f.spinner.SetValue(juxString(u"0"));
        EXPECT_TRUE(f.spinner.GetValue().IsEmpty()) << "the empty text already counts as 0";
        EXPECT_TRUE(f.changes.values.empty());
        f.spinner.Increment();
        EXPECT_EQ(f.spinner.GetValue(), juxString(u"1"));

        // The arguments are the minimum, the maximum and the step.
        f.spinner.SetRange(0, 99, 1);
        f.spinner.SetValue(juxString(u"98"));
        // Drops whatever setting 98 recorded, so that only the increments are counted: 98 goes to
        // 99 with one event, and the other two change nothing and fire nothing.
        f.changes.values.clear();
        for (int i = 0; i < 3; ++i) {
            f.spinner.Increment();
        }
        EXPECT_EQ(f.spinner.GetValue(), juxString(u"99"));
        EXPECT_EQ(f.changes.values.size(), 1u);

        f.spinner.SetValue(juxString(u"150"));
        EXPECT_EQ(f.spinner.GetValue(), juxString(u"150")) << "SetValue does not clamp";

        f.spinner.SetRange(1, 99, 5);
        f.spinner.SetValue(juxString(u"3"));
        // 3 - 5 = -2 lies below the minimum, so the value stops at 1 instead of staying at 3.
        f.spinner.Decrement();
        EXPECT_EQ(f.spinner.GetValue(), juxString(u"1"));

        f.spinner.SetRange(0, 99, 1);
        f.spinner.SetValue(juxString(u"50"));
        f.changes.values.clear();
        MouseEvent wheel;
        // A full wheel notch is 120. The first 60 is only remembered; the second completes 120 and
        // makes one step.
        wheel.SetWheelDelta(60);
        f.spinner.MouseWheel(&wheel);
        EXPECT_EQ(f.spinner.GetValue(), juxString(u"50"));
        f.spinner.MouseWheel(&wheel);
        EXPECT_EQ(f.spinner.GetValue(), juxString(u"51")) << "two half notches: one step";
        wheel.SetWheelDelta(-240);
        f.spinner.MouseWheel(&wheel);
        EXPECT_EQ(f.spinner.GetValue(), juxString(u"49"));
        // One event for the step to 51, then two for the -240, which passes through 50 on its way
        // to 49.
        EXPECT_EQ(f.changes.values.size(), 3u) << "each step fires its own event";
    });
}

TEST(juxSpinnerTest, TypingOverwritesAtTheCaretAndMarksTheWindowChanged) {
    WindowPlatformScope scope;
    SpinnerFrame f(scope);
    auto& p = f.p;
    f.Run([&] {
        f.spinner.SetRange(0, 99, 1);
        f.spinner.SetValue(juxString(u"25"));
        // With the caret before the 2, the typed 7 replaces that digit instead of giving "725".
        f.spinner.SetCaret(0);
        f.changes.values.clear();
        // Clears the flag after the setup, so that the 1 checked later can only come from typing.
        f.frame.SetChanged(0);
        p.TypeText(u"7");
        p.Then([&] {
            EXPECT_EQ(f.spinner.GetValue(), juxString(u"75")) << "overwrite";
            EXPECT_EQ(f.frame.IsChanged(), 1);
            EXPECT_TRUE(f.changes.values.empty()) << "typing fires no event";
            f.spinner.SetValue(juxString(u"99"));
            // The caret is behind the last digit, so the next 9 has nothing to overwrite and makes
            // the text too long for the range.
            f.spinner.SetCaret(2);
        });
        p.TypeText(u"9x");
        p.Key(platform::vk::Back);
        p.Then([&] {
            EXPECT_EQ(f.spinner.GetValue(), juxString(u"9"))
                << "999 trimmed to 99, a letter ignored, then Backspace";
        });
    });
}

// "0.5" must not become a 5 without a word: the point is refused with a box, the text stays.
TEST(juxSpinnerTest, ATypedDecimalPointIsRefusedWithABox) {
    WindowPlatformScope scope;
    SpinnerFrame f(scope);
    juxMessageBoxRecorder boxes;
    auto& p = f.p;
    f.Run([&] {
        f.spinner.SetRange(0, 99, 1);
        f.spinner.SetValue(juxString(u"5"));
        f.spinner.SetCaret(1);
        p.TypeText(u".");
        p.Then([&] {
            EXPECT_EQ(f.spinner.GetValue(), juxString(u"5"));
            // Must hold before the first box is read, and shows that one refused key brings up one
            // box.
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_EQ(boxes.boxes[0].text, juxString(juxSpinner::kWholeNumbersOnlyText));
            EXPECT_EQ(boxes.boxes[0].kind, juxMessageBoxKind::Error);
        });
    });
}

TEST(juxSpinnerTest, AHeldButtonRepeatsEvery200MsUntilTheRelease) {
    WindowPlatformScope scope;
    SpinnerFrame f(scope);
    auto& p = f.p;
    const auto w = f.frame.GetHandle();
    f.Run([&] {
        f.spinner.SetValue(juxString(u"10"));
        const juxRect button = f.spinner.GetIncrementButton();
        p.MouseDown(w, button.x + 5, button.y + 5);
        p.Then([&] { EXPECT_EQ(f.spinner.GetValue(), juxString(u"11")) << "one step at once"; });
        // Stops one millisecond short of the repeat; the single millisecond added next completes
        // the first 200.
        p.Advance(199);
        p.Then([&] { EXPECT_EQ(f.spinner.GetValue(), juxString(u"11")); });
        p.Advance(1);
        // This point is outside the 120 x 40 cell, yet the repeat must go on while the button is
        // held.
        p.MouseMove(w, 300, 300);
        p.Advance(200);
        // From 10: 11 at the press, 12 after 200 ms, 13 after 400 ms.
        p.Then([&] { EXPECT_EQ(f.spinner.GetValue(), juxString(u"13")) << "also after the mouse left"; });
        p.MouseUp(w, 300, 300);
        // Time for five more repeats, which would reach 18 if the release outside the spinner had
        // been missed.
        p.Advance(1000);
        p.Then([&] { EXPECT_EQ(f.spinner.GetValue(), juxString(u"13")) << "the release stops it"; });
    });
}

} // namespace
