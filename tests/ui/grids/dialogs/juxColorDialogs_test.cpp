// The colour pair dialog and the colour chooser on the headless backend: what comes back from each
// swatch and when, where the chooser opens and what it starts on, its fields, its basic colours and its
// preview.
#include "ui/grids/dialogs/juxChoosers.h"
#include "ui/grids/dialogs/juxGetValue.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/grids/dialogs/juxBasicColorGrid.h"
#include "ui/grids/dialogs/juxColorChooserDialog.h"
#include "ui/grids/dialogs/juxGetBackgroundAndForegroundColors.h"
#include "ui/window/juxColorScheme.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;
using P = platform::HeadlessPlatform;

// GetBackgroundColor fills an argument; returning the colour instead lets a swatch or the preview
// stand directly inside a comparison.
juxColor BackgroundOf(juxComponent& component) {
    juxColor color;
    component.GetBackgroundColor(color);
    return color;
}

// Two dialogs are stacked here, so two exits decide the outcome. The chooser's exit settles
// whether the swatch changes, and the pair dialog's exit settles whether the caller's two colours
// change.
TEST(juxGetColorsTest, OnlyAnAcceptedDialogHandsBackTheSwatchesAndTheChooserOnlyChangesItsOwn) {
    struct Case {
        const char* name;
        // The swatch whose "..." is pressed, and what the chooser answers.
        bool background;
        DialogExit chooserExit;
        DialogExit dialogExit;
        // What juxGetColors answers: 1 after OK in the pair dialog, even when the chooser was
        // cancelled and nothing changed, and 0 after Cancel or the close box.
        int result;
        juxColor backgroundAfter;
        juxColor foregroundAfter;
    };
    // The three colours differ from one another in red, green and blue alike, so swapped swatches
    // or a half-copied colour cannot pass the checks.
    const juxColor background(10, 20, 30);
    const juxColor foreground(40, 50, 60);
    const juxColor chosen(255, 128, 0);
    // In the fourth case, for example, the foreground swatch takes (255, 128, 0) from an accepted
    // chooser, but the pair dialog is then closed by its box: the result is 0 and the caller still
    // holds (40, 50, 60).
    const std::vector<Case> cases = {
        {"background chosen, accepted", true, DialogExit::Ok, DialogExit::Ok, 1, chosen, foreground},
        {"foreground chosen, accepted", false, DialogExit::Ok, DialogExit::Ok, 1, background, chosen},
        {"chosen, then Cancel", true, DialogExit::Ok, DialogExit::Cancel, 0, background, foreground},
        {"chosen, then closed", false, DialogExit::Ok, DialogExit::CloseBox, 0, background, foreground},
        {"chooser cancelled, accepted", true, DialogExit::Cancel, DialogExit::Ok, 1, background, foreground},
        {"chooser closed, accepted", false, DialogExit::CloseBox, DialogExit::Ok, 1, background, foreground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own platform, so no window or queued step reaches the next one. It is
        // declared before the frame and therefore outlives it.
        WindowPlatformScope scope;
        P& p = scope.Platform();
        TestFrame frame;
        juxColor backgroundArgument = background;
        juxColor foregroundArgument = foreground;
        // Neither expected answer is -1, so a call that never returned cannot pass for a cancelled
        // one.
        int result = -1;
        platform::HeadlessPlatform::WindowInfo dialogInfo;
        juxNativeWindow dialogWindow = 0;
        juxNativeWindow chooserOwner = 0;
        // Stays empty if the chooser step is not reached, and an empty optional does not equal
        // black.
        std::optional<juxColor> chooserStart;
        juxColor swatchesAtStart[2];
        // The call returns only when the dialog has ended, so the steps queued after it play while
        // it is still waiting. They capture locals by reference, which holds because frame.Run()
        // below plays them before this scope ends.
        p.Then([&] { result = juxGetColors(nullptr, backgroundArgument, foregroundArgument); });
        p.Then([&] {
            auto* dialog = FindOpenDialog<juxGetBackgroundAndForegroundColors>(p);
            ASSERT_NE(dialog, nullptr);
            dialogWindow = dialog->GetHandle();
            // Copied while the dialog is open; the checks come after frame.Run(), when the window
            // is gone.
            dialogInfo = scope.Info(dialogWindow);
            swatchesAtStart[0] = BackgroundOf(dialog->GetBackgroundSwatch());
            swatchesAtStart[1] = BackgroundOf(dialog->GetForegroundSwatch());
            ClickControl(p, *dialog,
                         c.background ? dialog->GetBackgroundButton() : dialog->GetForegroundButton());
            // The steps are nested because each needs what the one before brings about: the
            // chooser can be found only once the queued click on the "..." button has been
            // handled.
            p.Then([&] {
                auto* chooser = FindOpenDialog<juxColorChooserDialog>(p);
                ASSERT_NE(chooser, nullptr) << "the \"...\" button opens the chooser";
                chooserOwner = scope.Info(chooser->GetHandle()).owner;
                chooserStart = chooser->GetColor();
                AnswerColorChooser(p, chosen, c.chooserExit);
                // The chooser's own exit is a queued event too, so the pair dialog is left in a
                // further step, when it takes input again.
                p.Then([&p, &c] {
                    auto* open = FindOpenDialog<juxGetBackgroundAndForegroundColors>(p);
                    ASSERT_NE(open, nullptr);
                    LeaveDialog(p, *open, c.dialogExit);
                });
            });
        });
        p.RequestClose(frame.GetHandle());
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(dialogInfo.title, u"Color Picker");
        // juxGetColors was given nullptr as its first argument, and the dialog still belongs to
        // the open frame.
        EXPECT_EQ(dialogInfo.owner, frame.GetHandle());
        EXPECT_EQ(swatchesAtStart[0], background) << "the swatches show the colours handed in";
        EXPECT_EQ(swatchesAtStart[1], foreground);
        EXPECT_EQ(chooserOwner, dialogWindow) << "the chooser opens over the dialog the user is in";
        // Black although the swatch pressed shows (10, 20, 30) or (40, 50, 60): the swatch's
        // colour is not handed to the chooser.
        EXPECT_EQ(chooserStart, juxColor(0, 0, 0)) << "the chooser starts on black";
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(backgroundArgument, c.backgroundAfter);
        EXPECT_EQ(foregroundArgument, c.foregroundAfter);
    }
}

// The dialog is neither shown nor given colours, so the defaults have to be in place from
// construction.
TEST(juxGetColorsTest, TheSwatchesStartOnTheDefaultColours) {
    juxGetBackgroundAndForegroundColors dialog;
    EXPECT_EQ(BackgroundOf(dialog.GetBackgroundSwatch()), juxDefaultBackgroundColor());
    EXPECT_EQ(BackgroundOf(dialog.GetForegroundSwatch()), juxDefaultTextColor());
}

TEST(juxChooseColorTest, TheChosenRedGreenAndBlueComeBackAndCancelLeavesTheColour) {
    struct Case {
        const char* name;
        // Runs once while the chooser is open and has to end it, since juxChooseColor does not
        // return before that.
        std::function<void(P&, juxColorChooserDialog&)> act;
        int result;
        juxColor after;
    };
    const juxColor start(1, 2, 3);
    // Builds an act that types a colour and leaves. The colour and exit are captured by value
    // because the returned function outlives this call's parameters.
    auto typed = [](const juxColor& color, DialogExit exit) {
        return [color, exit](P& p, juxColorChooserDialog&) { AnswerColorChooser(p, color, exit); };
    };
    const std::vector<Case> cases = {
        {"typed, OK", typed(juxColor(12, 200, 255), DialogExit::Ok), 1, juxColor(12, 200, 255)},
        {"the extremes", typed(juxColor(0, 255, 0), DialogExit::Ok), 1, juxColor(0, 255, 0)},
        {"out of range is held to 0 to 255", typed(juxColor(300, -4, 256), DialogExit::Ok), 1,
         juxColor(255, 0, 255)},
        {"typed, Cancel", typed(juxColor(12, 200, 255), DialogExit::Cancel), 0, start},
        {"typed, closed", typed(juxColor(12, 200, 255), DialogExit::CloseBox), 0, start},
        {"untouched, Enter", [](P& p, juxColorChooserDialog&) { p.Key(vk::Return); }, 1, start},
        {"a basic colour, Enter",
         [](P& p, juxColorChooserDialog& dialog) {
             // The expected colour is entry 13 of GetColors(), so this also holds the grid's cells
             // and the colour table to the same order.
             ClickAt(p, dialog, dialog.GetGrid().GetCells()[13]);
             p.Key(vk::Return);
         },
         1, juxBasicColorGrid::GetColors()[13]},
        {"a basic colour, Escape",
         [](P& p, juxColorChooserDialog& dialog) {
             // The same cell as in the case above, but Escape drops the choice and the caller
             // keeps (1, 2, 3).
             ClickAt(p, dialog, dialog.GetGrid().GetCells()[13]);
             p.Key(vk::Escape);
         },
         0, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowPlatformScope scope;
        P& p = scope.Platform();
        TestFrame frame;
        juxColor color = start;
        int result = -1;
        juxNativeWindow owner = 0;
        juxColor fieldsAtStart;
        // The colour goes both ways: it is what the fields start on, and it is overwritten only
        // when the chooser is accepted.
        p.Then([&] { result = juxChooseColor(color); });
        p.Then([&] {
            auto* dialog = FindOpenDialog<juxColorChooserDialog>(p);
            ASSERT_NE(dialog, nullptr);
            owner = scope.Info(dialog->GetHandle()).owner;
            // Has to be read before act, which changes the fields.
            fieldsAtStart = dialog->GetColor();
            c.act(p, *dialog);
        });
        p.RequestClose(frame.GetHandle());
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(owner, frame.GetHandle()) << "over the main frame";
        EXPECT_EQ(fieldsAtStart, start) << "the fields start on the colour handed in";
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(color, c.after);
    }
}

TEST(juxChooseColorTest, ABasicColourFillsTheFieldsAndThePreviewFollowsThem) {
    WindowPlatformScope scope;
    P& p = scope.Platform();
    juxColor color(7, 7, 7);
    juxColor preview;
    juxColor afterGrid;
    juxColor afterStep;
    int chosenAfterStep = 0;
    // No frame is run in this test. The steps are queued first, and the juxChooseColor call
    // further down plays them in the chooser's own loop.
    p.Then([&] {
        auto* dialog = FindOpenDialog<juxColorChooserDialog>(p);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetGrid().GetChosen(), -1) << "(7, 7, 7) is no basic colour";
        ClickAt(p, *dialog, dialog->GetGrid().GetCells()[3]);
        // Reads in a step of its own, after the click on cell 3 has been handled; read right after
        // ClickAt, the fields would still hold (7, 7, 7).
        p.Then([&p, dialog, &afterGrid, &preview] {
            afterGrid = dialog->GetColor();
            preview = BackgroundOf(dialog->GetPreview());
            // The red field's increment button: a change the preview follows, off the basic colours.
            ClickAt(p, *dialog, dialog->GetField(0).GetIncrementButton());
        });
        // The increment has been handled by now. Cancel then ends the chooser, which is why the
        // caller's colour is still (7, 7, 7) at the end.
        p.Then([&p, dialog, &afterStep, &chosenAfterStep] {
            afterStep = BackgroundOf(dialog->GetPreview());
            chosenAfterStep = dialog->GetGrid().GetChosen();
            LeaveDialog(p, *dialog, DialogExit::Cancel);
        });
    });
    EXPECT_EQ(juxChooseColor(color), 0);
    const juxColor basic = juxBasicColorGrid::GetColors()[3];
    EXPECT_EQ(afterGrid, basic);
    EXPECT_EQ(preview, basic);
    // The fields stop at 255, so a basic colour with full red could not show the step up checked
    // next. With a red of 128, say, the preview would go to 129.
    ASSERT_LT(basic.red, 255);
    EXPECT_EQ(afterStep, juxColor(basic.red + 1, basic.green, basic.blue));
    EXPECT_EQ(chosenAfterStep, -1) << "no basic colour any more";
    EXPECT_EQ(color, juxColor(7, 7, 7));
}

TEST(juxChooseColorTest, TheBasicColoursAreDistinctAndInRange) {
    const auto& colors = juxBasicColorGrid::GetColors();
    for (size_t i = 0; i < colors.size(); ++i) {
        for (int part : {colors[i].red, colors[i].green, colors[i].blue}) {
            EXPECT_GE(part, 0);
            EXPECT_LE(part, 255);
        }
        // Compares each colour with the ones before it, so every pair is met once: entry 3 against
        // 0, 1 and 2, and entry 0 against none.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(colors[i] == colors[j]) << i << " and " << j;
        }
    }
    // Black and white are pinned to their places in the table, which also means it needs at least
    // 48 entries.
    EXPECT_EQ(colors[40], juxColor(0, 0, 0));
    EXPECT_EQ(colors[47], juxColor(255, 255, 255));
}

} // namespace
