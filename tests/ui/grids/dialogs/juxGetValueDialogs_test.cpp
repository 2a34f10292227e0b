// The five get-value dialogs on the headless backend, driven through their controls as a user would:
// the keys and the ways out over one table of the five (Enter accepts where it should, the note dialog
// keeps Enter and Escape for its note, a cancelled dialog changes nothing), the password field, the
// number bounds and their warning, the flattened prompts and the layouts.
#include "ui/grids/dialogs/juxGetValue.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/grids/dialogs/juxGet2StringsDialog.h"
#include "ui/grids/dialogs/juxGetMaskedInputDialog.h"
#include "ui/grids/dialogs/juxGetNoteDialog.h"
#include "ui/grids/dialogs/juxGetNumberDialog.h"
#include "ui/grids/dialogs/juxGetStringDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;
using P = platform::HeadlessPlatform;

// One of the five functions, called with a null parent, the prompt, the title "Entry" and value as the
// (first) in/out value.
struct DialogKind {
    const char* name;
    // Further arguments a function needs are fixed inside the call, so that the tests can treat
    // the five alike.
    std::function<int(const juxString& prompt, juxString& value)> call;
    // The outer size of the dialog, window frame included. The layout test takes the nominal frame
    // into account before comparing.
    int width;
    int height;
};

// The order is relied on elsewhere: the key test looks up its expected results by position, and
// the Escape test takes the note dialog as element 2.
std::vector<DialogKind> FiveDialogs() {
    // Each lambda captures the title by copy, because the lambdas live on after this function has
    // returned.
    const juxString title(u"Entry");
    return {
        {"string",
         [title](const juxString& prompt, juxString& value) {
             int password = 0;
             return juxGetString(nullptr, prompt, value, password, title);
         },
         500, 160},
        {"two strings",
         [title](const juxString& prompt, juxString& value) {
             // Typing must reach the first field only, so this text has to come back unchanged
             // whether the dialog is accepted or cancelled.
             juxString second(u"second");
             const int result = juxGet2Strings(nullptr, prompt, value, prompt, second, title);
             EXPECT_EQ(second, juxString(u"second")) << "the second field was not typed into";
             return result;
         },
         500, 210},
        {"note",
         [title](const juxString& prompt, juxString& value) {
             return juxGetNote(nullptr, prompt, value, title);
         },
         600, 400},
        {"number",
         [title](const juxString& prompt, juxString& value) {
             // The 7 handed in and the 742 the key test makes of it both lie within these bounds,
             // so no warning gets in the way there.
             return juxGetNumber(nullptr, 0, 9999999, 2, prompt, value, title);
         },
         500, 185},
        {"masked",
         [title](const juxString& prompt, juxString& value) {
             return juxGetMaskedInput(nullptr, prompt, value, juxString(), title);
         },
         500, 160},
    };
}

// Searches by the common base class and so finds whichever of the five is open, or null when none
// is.
juxGetValueDialog* OpenDialog(const P& p) {
    return FindOpenDialog<juxGetValueDialog>(p);
}

// Runs the dialog of that kind over a running frame (its parent null: the main frame owns it), with
// "7" handed in; act runs once it is open. Answers the result and leaves the value in value.
struct Outcome {
    // Stays -1 if the call never answers, which matches neither 0 nor 1.
    int result = -1;
    juxString value;
    platform::WindowId owner = 0;
    // Decided while the frame still exists, since the frame is local to RunOverFrame and its
    // handle means nothing to the caller afterwards.
    bool overFrame = false;
};

// The first step blocks inside the get-value function, and the second runs while that dialog is
// open. The act must therefore leave the dialog, or queue steps that do; otherwise neither the
// first step nor Run comes to an end.
Outcome RunOverFrame(WindowPlatformScope& scope, const DialogKind& kind, const std::function<void(P&)>& act,
                     const juxString& prompt = juxString(u"Value:")) {
    auto& p = scope.Platform();
    TestFrame frame;
    Outcome outcome;
    outcome.value = juxString(u"7");
    p.Then([&] { outcome.result = kind.call(prompt, outcome.value); });
    p.Then([&] {
        juxGetValueDialog* dialog = OpenDialog(p);
        ASSERT_NE(dialog, nullptr);
        // The owner is read before act runs, because act may close the dialog.
        outcome.owner = scope.Info(dialog->GetHandle()).owner;
        outcome.overFrame = outcome.owner == frame.GetHandle();
        act(p);
    });
    p.RequestClose(frame.GetHandle());
    EXPECT_EQ(frame.Run(), 1);
    EXPECT_EQ(OpenDialog(p), nullptr) << "the dialog is closed";
    return outcome;
}

// End puts the caret behind the "7" handed in, so the field reads "742" wherever the caret or a
// selection started.
void TypeAtEnd(P& p) {
    p.Key(vk::End);
    p.TypeText(u"42");
}

// Checks in a later step that the dialog is still open, then leaves it by the close box.
void ExpectOpenThenClose(P& p) {
    // Runs after the keys queued before it. The close box is used because it ends the note dialog
    // too, where Escape does not.
    p.Then([&p] {
        juxGetValueDialog* dialog = OpenDialog(p);
        ASSERT_NE(dialog, nullptr) << "the key did not end the dialog";
        p.RequestClose(dialog->GetHandle());
    });
}

// Each way out is tried on each dialog. They all start with "7" and type "42", so an accepted
// dialog hands back "742" and a cancelled one still "7"; the note has an extra line break after
// Enter.
TEST(juxGetValueDialogsTest, KeysAndWaysOutOverTheFiveDialogs) {
    struct Case {
        const char* name;
        std::function<void(P&)> act;
        // Per dialog kind in FiveDialogs order: the result, and the value afterwards.
        std::vector<int> results;
        std::vector<const char16_t*> values;
    };
    // Builds the act for one way out. It types first, so that Cancel and the close box have a
    // change to throw away. The exit is captured by value because the returned lambda outlives
    // this call.
    auto leave = [](DialogExit exit) {
        return [exit](P& p) {
            TypeAtEnd(p);
            p.Then([&p, exit] { LeaveDialog(p, *OpenDialog(p), exit); });
        };
    };
    const std::vector<Case> cases = {
        {"Enter accepts, except in the note, where it adds a line",
         [](P& p) {
             TypeAtEnd(p);
             p.Key(vk::Return);
             p.Then([&p] {
                 // For the other four dialogs Enter has already ended the dialog. OpenDialog then
                 // gives null, the cast of null is null again, and the step does nothing.
                 if (auto* note = dynamic_cast<juxGetNoteDialog*>(OpenDialog(p))) {
                     LeaveDialog(p, *note, DialogExit::Ok);
                 }
             });
         },
         {1, 1, 1, 1, 1},
         {u"742", u"742", u"742\r\n", u"742", u"742"}},
        {"Escape cancels, except in the note",
         [](P& p) {
             TypeAtEnd(p);
             p.Key(vk::Escape);
             p.Then([&p] {
                 if (auto* note = dynamic_cast<juxGetNoteDialog*>(OpenDialog(p))) {
                     // Without this check an Escape that ended the note would go unnoticed, as it
                     // would give the same result 0 and the same value as the close box does.
                     ASSERT_EQ(note->IsEnded(), 0);
                     p.RequestClose(note->GetHandle());
                 }
             });
         },
         {0, 0, 0, 0, 0},
         {u"7", u"7", u"7", u"7", u"7"}},
        {"OK button", leave(DialogExit::Ok), {1, 1, 1, 1, 1}, {u"742", u"742", u"742", u"742", u"742"}},
        {"Cancel button", leave(DialogExit::Cancel), {0, 0, 0, 0, 0}, {u"7", u"7", u"7", u"7", u"7"}},
        {"close box", leave(DialogExit::CloseBox), {0, 0, 0, 0, 0}, {u"7", u"7", u"7", u"7", u"7"}},
    };
    const std::vector<DialogKind> kinds = FiveDialogs();
    for (const Case& c : cases) {
        for (size_t k = 0; k < kinds.size(); ++k) {
            SCOPED_TRACE(std::string(c.name) + " / " + kinds[k].name);
            // A new platform for each run, so that no window, queued key or recorded box carries
            // over from the one before.
            WindowPlatformScope scope;
            const Outcome outcome = RunOverFrame(scope, kinds[k], c.act);
            // k picks the dialog and its expected result alike, so the lists in the table must
            // follow the order of FiveDialogs.
            EXPECT_EQ(outcome.result, c.results[k]);
            EXPECT_EQ(outcome.value, juxString(c.values[k]));
            EXPECT_TRUE(outcome.overFrame) << "a null parent opens the dialog over the main frame";
            EXPECT_TRUE(scope.boxes.empty());
        }
    }
}

TEST(juxGetValueDialogsTest, EscapeInTheNoteGoesToTheNoteAreaAndTheDialogStaysOpen) {
    WindowPlatformScope scope;
    // Element 2 is the note dialog. Nothing is typed here: the point is that ExpectOpenThenClose
    // still finds it open after Escape.
    const Outcome outcome = RunOverFrame(scope, FiveDialogs()[2], [](P& p) {
        p.Key(vk::Escape);
        ExpectOpenThenClose(p);
    });
    EXPECT_EQ(outcome.result, 0);
}

TEST(juxGetValueDialogsTest, WithoutParentOrMainFrameTheDialogHasNoOwner) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    platform::HeadlessPlatform::WindowInfo info;
    // No frame runs in this test. The step is queued first and is carried out by the dialog's own
    // loop once juxGetString has opened it.
    p.Then([&] {
        juxGetValueDialog* dialog = OpenDialog(p);
        ASSERT_NE(dialog, nullptr);
        info = scope.Info(dialog->GetHandle());
        AnswerGetValueDialog(p, {juxString(u"Ann")}, DialogExit::Ok);
    });
    juxString text(u"Bob");
    int password = 0;
    EXPECT_EQ(juxGetString(nullptr, juxString(u"Name:"), text, password, juxString(u"Customer")), 1);
    EXPECT_EQ(text, juxString(u"Ann"));
    // 0 is the handle for no window, in contrast to the frame's handle in the runs over a frame.
    EXPECT_EQ(info.owner, 0u);
    EXPECT_EQ(info.title, u"Customer");
}

TEST(juxGetValueDialogsTest, APasswordShowsOneStarPerCharacterAndHandsBackTheText) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    juxString shown;
    // Queued before the dialog exists; the keys reach its field when the dialog's loop starts.
    p.TypeText(u"s3cr");
    p.Then([&] {
        auto* dialog = FindOpenDialog<juxGetStringDialog>(p);
        ASSERT_NE(dialog, nullptr);
        // Has to be read between the typing and Return, because Return closes the dialog. The four
        // characters typed show as four stars, while the value handed back is the text itself.
        shown = dialog->GetTextField().GetShownText();
    });
    p.Key(vk::Return);
    juxString text;
    int password = 1;
    EXPECT_EQ(juxGetString(nullptr, juxString(u"Password:"), text, password, juxString(u"Login")), 1);
    EXPECT_EQ(shown, juxString(u"****"));
    EXPECT_EQ(text, juxString(u"s3cr"));
}

TEST(juxGetValueDialogsTest, NumbersOutsideTheBoundsBringTheWarningAndTheDialogStaysOpen) {
    // The number field takes no minus sign from the keyboard, so negative numbers are handed in.
    struct Case {
        double minimum;
        double maximum;
        const char16_t* handedIn;
        const char16_t* typed;
        bool accepted;
        const char16_t* boundsLabel;
    };
    const char16_t* wide = u"[Min Value = 0]  [Max Value = 9999999]";
    const std::vector<Case> cases = {
        {0, 9999999, u"", u"9999999", true, wide},
        {0, 9999999, u"", u"0", true, wide},
        {0, 9999999, u"", u"", true, wide},
        {0, 9999999, u"", u"10000000", false, wide},
        {0, 9999999, u"-1", u"", false, wide},
        {5, 1, u"-5", u"", true, u""},
        {0.4, 2.6, u"", u"3", false, u"[Min Value = 0]  [Max Value = 3]"},
        {0.4, 2.6, u"", u"2.6", true, u"[Min Value = 0]  [Max Value = 3]"},
    };
    for (const Case& c : cases) {
        // What the field holds at Return. Joining the two is enough because in each case at least
        // one of them is empty.
        const juxString entered = juxString(c.handedIn) + juxString(c.typed);
        SCOPED_TRACE(entered.ToUtf8() + " in " + std::to_string(c.minimum) + " .. " +
                     std::to_string(c.maximum));
        WindowPlatformScope scope;
        auto& p = scope.Platform();
        juxString boundsLabel;
        juxString fieldAfterWarning;
        platform::WindowId dialogWindow = 0;
        bool stillOpen = false;
        p.TypeText(c.typed);
        p.Then([&] {
            auto* dialog = FindOpenDialog<juxGetNumberDialog>(p);
            ASSERT_NE(dialog, nullptr);
            dialogWindow = dialog->GetHandle();
            // Read before Return, which closes the dialog when the number is accepted.
            boundsLabel = dialog->GetBoundsLabel().GetText();
        });
        p.Key(vk::Return);
        p.Then([&] {
            auto* dialog = FindOpenDialog<juxGetNumberDialog>(p);
            // An accepted number has closed the dialog, so null is expected in those cases;
            // stillOpen is checked for the refused ones only.
            stillOpen = dialog != nullptr;
            if (dialog != nullptr) {
                fieldAfterWarning = dialog->GetNumberField().GetValue();
                // A refused number leaves the dialog open, and Escape is what lets juxGetNumber
                // return, with 0.
                p.Key(vk::Escape);
            }
        });
        juxString value(c.handedIn);
        const int result = juxGetNumber(nullptr, c.minimum, c.maximum, 2, juxString(u"Amount:"), value,
                                        juxString(u"Amount"));
        EXPECT_EQ(boundsLabel, juxString(c.boundsLabel));
        if (c.accepted) {
            EXPECT_EQ(result, 1);
            // The text comes back as entered: 2.6 stays "2.6".
            EXPECT_EQ(value, entered);
            EXPECT_TRUE(scope.boxes.empty());
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_TRUE(stillOpen);
            EXPECT_EQ(fieldAfterWarning, entered) << "the field keeps what was typed";
            // Stops here if no warning was recorded, since the checks below read the first box.
            ASSERT_EQ(scope.boxes.size(), 1u);
            EXPECT_EQ(scope.boxes[0].kind, juxMessageBoxKind::Warning);
            EXPECT_EQ(scope.boxes[0].text, juxString(u"Value is outside of the allowed range."));
            EXPECT_EQ(scope.boxes[0].title, juxString(u"Please enter a new value."));
            EXPECT_EQ(scope.boxes[0].owner, dialogWindow) << "the warning is shown over the dialog";
        }
    }
}

TEST(juxGetValueDialogsTest, BoundsGivenTheWrongWayRoundAreIgnored) {
    juxGetNumberDialog dialog;
    // Both ends fall back to their defaults, not just the one that is out of place. The empty
    // bounds text is what the dialog shows as an empty label for the same pair in the test above.
    dialog.SetBounds(5, 1, 2);
    EXPECT_EQ(dialog.GetMinimum(), juxGetNumberDialog::kDefaultMinimum);
    EXPECT_EQ(dialog.GetMaximum(), juxGetNumberDialog::kDefaultMaximum);
    EXPECT_TRUE(dialog.GetBoundsText().IsEmpty());
}

// Each break character becomes one blank; the layouts put the buttons in the two 100-pixel columns at
// the right of the last row.
TEST(juxGetValueDialogsTest, PromptsShowOnOneLineAndTheLayoutsHold) {
    for (const DialogKind& kind : FiveDialogs()) {
        SCOPED_TRACE(kind.name);
        WindowPlatformScope scope;
        platform::HeadlessPlatform::WindowInfo info;
        // The dialog is closed when the checks run, so this pointer may only be compared with null
        // and not followed.
        juxComponent* prompt = nullptr;
        juxRect ok;
        juxRect cancel;
        juxRect pane;
        int lastRowTop = 0;
        int lastRowHeight = 0;
        RunOverFrame(
            scope, kind,
            [&](P& p) {
                juxGetValueDialog* dialog = OpenDialog(p);
                info = scope.Info(dialog->GetHandle());
                // "\r\n" is two break characters and so becomes two blanks, not one.
                prompt = FindByCaption(*dialog, juxString(u"one  two"));
                ok = dialog->GetOkButton().GetBounds();
                cancel = dialog->GetCancelButton().GetBounds();
                pane = dialog->GetContentPane()->GetBounds();
                const auto& rows = dialog->GetContentPane()->GetRows();
                // Noted while the dialog is open: the references into its rows must not be used
                // once it has been left.
                lastRowTop = rows.back().position;
                lastRowHeight = rows.back().size;
                LeaveDialog(p, *dialog, DialogExit::Cancel);
            },
            juxString(u"one\r\ntwo"));
        EXPECT_NE(prompt, nullptr) << "the prompt label reads \"one  two\"";
        // The window layer reports the client area: the outer size less the nominal frame.
        EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, kind.width);
        EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, kind.height);
        EXPECT_EQ(ok.y, lastRowTop);
        EXPECT_EQ(cancel.y, lastRowTop);
        EXPECT_EQ(ok.height, lastRowHeight);
        EXPECT_EQ(lastRowHeight, 25);
        EXPECT_NEAR(ok.width, 100, 1);
        EXPECT_NEAR(cancel.width, 100, 1);
        EXPECT_NEAR(cancel.x - ok.x, 100, 1) << "side by side";
        // The distance from the right edge of Cancel to that of the pane: a pane ending at 480
        // with Cancel ending at 460 leaves 20.
        EXPECT_NEAR(pane.x + pane.width - (cancel.x + cancel.width), 20, 2) << "at the right inset";
    }
}

} // namespace
