// The modal dialog on the headless backend, run from inside the frame's loop as screens run them: the
// owner is disabled (its clicks are dropped) while timers tick; closing activates the owner and gives
// its control the focus back; refusals, cancelled opening, placement, translated titles, a quit inside
// the nested loop and the event after Close that must not be lost.
#include "ui/window/juxDialog.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/window/MenuFixture.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxTextArea.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxTimerManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;

// Runs modal dialogs inside a frame's event loop from a script that is written first and played by
// frame.Run. A step that calls Show does not return until the dialog ends, so the steps after it
// are played by the dialog's own nested loop. The lambdas share the test's local variables by
// reference, and values that vanish with a window are copied out while it is open. Most tests end
// the script with a close request for the frame, which lets Run return so that the final counts
// can be checked.
class TickingControl : public RecordingControl {
  public:
    void TimerTick(int) override { ++ticks; }
    int ticks = 0;
};

TEST(juxDialogTest, TheOwnerIsDisabledWhileItRunsAndActiveWithItsFocusedControlAfterClose) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    TickingControl ownerControl;
    frame.onBuild = [&] { PlaceInRow(frame, {&ownerControl}); };
    TestDialog dialog;
    RecordingControl dialogControl;
    dialog.onBuild = [&] { PlaceInRow(dialog, {&dialogControl}); };
    int shown = -1;
    int focusBeforeClose = -1;
    juxNativeWindow dialogWindow = 0;

    p.Then([&] {
        // A failed ASSERT in a step leaves only that lambda, not the test, so the rest of the
        // script would still be played.
        ASSERT_EQ(juxGetTimerManager().AddTimer(&ownerControl, 7, 100), 1);
        // The steps scripted after this one run inside the dialog's loop.
        shown = dialog.Show(&ownerControl);
    });
    p.Then([&] {
        // The handle is read inside a step because the dialog has no window before Show creates
        // it.
        dialogWindow = dialog.GetHandle();
        EXPECT_FALSE(scope.Info(frame.GetHandle()).enabled);
        EXPECT_EQ(scope.Info(dialogWindow).owner, frame.GetHandle());
        EXPECT_EQ(p.GetActiveWindow(), dialogWindow);
        EXPECT_EQ(g_theApp().GetFocusedComponentId(), dialogControl.GetId());
    });
    // Aimed at the cell of ownerControl while the frame is disabled; the press count of 0 at the
    // end proves that it went nowhere.
    p.Click(frame.GetHandle(), CellX(0), kCellY);
    // The 250 ms cover the 100 ms period of the timer twice, yet just one tick is expected from
    // the jump.
    p.Advance(250);
    p.Then([&] {
        // Taken directly before Close, so that the later comparison counts only the focus gained
        // by closing and not the one from the frame's start.
        focusBeforeClose = ownerControl.focusGained;
        EXPECT_EQ(dialog.Close(), 1);
    });
    // By now the dialog's loop has ended and Show has returned to its step, so shown holds the
    // result and no longer -1.
    p.Then([&] {
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(scope.Info(frame.GetHandle()).enabled);
        EXPECT_EQ(p.GetActiveWindow(), frame.GetHandle());
        EXPECT_EQ(ownerControl.focusGained, focusBeforeClose + 1);
        EXPECT_EQ(g_theApp().GetFocusedComponentId(), ownerControl.GetId());
        juxGetTimerManager().KillTimers(&ownerControl);
    });
    // Queued last, so it is played once the dialog is gone and the frame accepts closing again.
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);

    EXPECT_EQ(ownerControl.presses, 0) << "the owner's click was dropped";
    EXPECT_EQ(ownerControl.ticks, 1) << "an overdue timer ticks once, also under a dialog";
    EXPECT_EQ(dialog.opened, 1);
    EXPECT_EQ(dialog.closed, 1) << "Closed runs once";
    EXPECT_EQ(dialog.GetHandle(), 0u);
}

// One rule for every modal window, whoever owns it: a second dialog opened from a first one, owned by
// it, by the main window or by none, blocks both earlier windows, stays stacked above them when either
// is raised, and gives the focus back to the first dialog's control when it closes.
TEST(juxDialogTest, ANestedModalWindowBlocksAndStaysAboveEveryEarlierWindow) {
    enum class Owner { FirstDialog, Frame, None };
    struct Case {
        const char* name;
        Owner owner;
    };
    // Each owner gets a fresh platform, frame and pair of dialogs, so no stacking order or focus
    // carries over from the case before.
    for (const Case& c :
         {Case{"owned by the first dialog", Owner::FirstDialog},
          Case{"owned by the main window", Owner::Frame}, Case{"owned by none", Owner::None}}) {
        SCOPED_TRACE(c.name);
        WindowPlatformScope scope;
        auto& p = scope.Platform();
        TestFrame frame;
        RecordingControl frameControl;
        frame.onBuild = [&] { PlaceInRow(frame, {&frameControl}); };
        TestDialog first;
        RecordingControl firstControl;
        RecordingControl firstOther;
        first.onBuild = [&] { PlaceInRow(first, {&firstOther, &firstControl}); };
        TestDialog second;
        RecordingControl secondControl;
        second.onBuild = [&] { PlaceInRow(second, {&secondControl}); };

        p.Then([&] { first.Show(&frame); });
        // The focus goes to the control placed second. When it returns there later, it must have
        // been remembered, because a dialog that simply focused its first control would pick
        // firstOther.
        p.Then([&] { first.SetFocusTo(&firstControl); });
        // This step runs in the first dialog's loop and starts a third loop inside it, so the
        // following steps are played by the second dialog.
        p.Then([&] {
            if (c.owner == Owner::None) {
                second.ShowUnowned(juxString(u"Second"));
            } else {
                // The two branches have unrelated pointer types; casting one to the common base
                // lets the conditional expression compile.
                second.Show(c.owner == Owner::Frame ? static_cast<juxComponent*>(&frame) : &first);
            }
        });
        p.Then([&] {
            // Listed from the bottom window to the top one.
            const std::vector<platform::WindowId> stacked{frame.GetHandle(), first.GetHandle(),
                                                          second.GetHandle()};
            EXPECT_EQ(p.GetStackingOrder(), stacked);
            EXPECT_FALSE(scope.Info(frame.GetHandle()).enabled);
            EXPECT_FALSE(scope.Info(first.GetHandle()).enabled);
            EXPECT_TRUE(scope.Info(second.GetHandle()).enabled);
            // Raising a window from code is not held back by its being disabled, so the order has
            // to be kept by the stacking rule itself.
            p.ActivateWindow(frame.GetHandle());
            EXPECT_EQ(p.GetStackingOrder(), stacked) << "raising the main window lowers no modal window";
            p.ActivateWindow(first.GetHandle());
            EXPECT_EQ(p.GetStackingOrder(), stacked);
        });
        // A press on either blocked window raises the modal window and gives it the focus.
        p.Click(frame.GetHandle(), CellX(0), kCellY);
        p.Then([&] {
            EXPECT_EQ(p.GetActiveWindow(), second.GetHandle()) << "a press on the main window";
            p.ActivateWindow(first.GetHandle());
        });
        p.Click(first.GetHandle(), CellX(0), kCellY);
        p.Then([&] {
            EXPECT_EQ(p.GetActiveWindow(), second.GetHandle()) << "a press on the first dialog";
            EXPECT_EQ(p.GetStackingOrder(), (std::vector<platform::WindowId>{
                                                frame.GetHandle(), first.GetHandle(), second.GetHandle()}));
        });
        // Ends only the innermost loop; the next step is played by the first dialog's loop, which
        // is still running.
        p.Then([&] { second.Close(); });
        p.Then([&] {
            EXPECT_EQ(p.GetActiveWindow(), first.GetHandle());
            EXPECT_EQ(g_theApp().GetFocusedComponentId(), firstControl.GetId()) << "the focus comes back";
            EXPECT_TRUE(scope.Info(first.GetHandle()).enabled);
            EXPECT_FALSE(scope.Info(frame.GetHandle()).enabled) << "the first dialog still blocks it";
            // With the second dialog gone the same rule must hold for the remaining pair: the
            // frame may be activated but stays below the first dialog.
            p.ActivateWindow(frame.GetHandle());
            EXPECT_EQ(p.GetStackingOrder(),
                      (std::vector<platform::WindowId>{frame.GetHandle(), first.GetHandle()}));
            p.ActivateWindow(first.GetHandle());
            first.Close();
        });
        p.RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
        EXPECT_EQ(frameControl.presses, 0) << "clicks on blocked windows reach none of their controls";
        EXPECT_EQ(firstOther.presses, 0);
    }
}

// Enter and Escape in a dialog that sets neither Enter accepts nor Escape cancels (a setup screen): the
// default and the cancel button are pressed, found by caption or named by the screen, a focused button
// takes Enter itself, and a text area keeps Enter for a new line. A lone "Save" is the default where no
// "OK" or "Yes" stands, except for a field that fires its own action on Enter.
TEST(juxDialogTest, EnterPressesTheDefaultButtonAndEscapeTheCancelButton) {
    // The values index the focused array in the step that sets the focus, so both must keep the
    // same order.
    enum Focus { OnField, OnArea, OnSecondButton, OnGrid, OnCombo };
    struct Case {
        const char* name;
        const char16_t* first;
        const char16_t* second;
        bool namedDefault; // the first button named as the default, the second as the cancel button
        Focus focus;
        int key;
        const char16_t* pressed; // null: no button
        // Compared only in the cases where no button is pressed. The default of an empty text then
        // also proves that the key left nothing in the text area.
        const char16_t* areaText = u"";
        bool keysToFocusedControl = false;
        bool fieldFiresAction = false; // the field has an action handler of its own
    };
    // The entries are filled by position, so a case that needs one of the last flags has to spell
    // out the empty areaText before it. For example, "OK takes Enter from a field with an action"
    // ends in u"", false, true: no text, keys not left to the controls, and the field with its own
    // handler.
    const std::vector<Case> cases = {
        {"OK and Cancel, Enter in a field", u"OK", u"Cancel", false, OnField, vk::Return, u"OK"},
        {"OK and Cancel, Escape in a field", u"OK", u"Cancel", false, OnField, vk::Escape, u"Cancel"},
        {"Yes and No, Escape", u"&Yes", u"No", false, OnField, vk::Escape, u"No"},
        {"Save and Close, by caption only Close", u"Save", u"Close", false, OnField, vk::Escape, u"Close"},
        {"Save named the default", u"Save", u"Close", true, OnField, vk::Return, u"Save"},
        {"Enter on a focused button presses it", u"OK", u"Cancel", false, OnSecondButton, vk::Return,
         u"Cancel"},
        {"a text area keeps Enter", u"OK", u"Cancel", false, OnArea, vk::Return, nullptr, u"\r\n"},
        {"a text area keeps Escape", u"OK", u"Cancel", false, OnArea, vk::Escape, nullptr},
        {"a grid keeps Enter", u"OK", u"Cancel", false, OnGrid, vk::Return, nullptr},
        {"Escape in a grid without an open list", u"OK", u"Cancel", false, OnGrid, vk::Escape, u"Cancel"},
        {"Escape in a combo box", u"Save", u"Close", false, OnCombo, vk::Escape, u"Close"},
        {"Enter in a combo box", u"Save", u"Close", true, OnCombo, vk::Return, u"Save"},
        {"a dialog that leaves the keys to its controls", u"OK", u"Cancel", false, OnField, vk::Return,
         nullptr, u"", true},
        {"Save and Cancel, Enter in a field", u"Save", u"Cancel", false, OnField, vk::Return, u"Save"},
        {"Save and Close, Enter in a combo box", u"&Save", u"Close", false, OnCombo, vk::Return, u"Save"},
        {"OK before Save", u"Save", u"OK", false, OnField, vk::Return, u"OK"},
        {"two Save buttons: neither", u"Save", u"Save", false, OnField, vk::Return, nullptr},
        {"a grid keeps Enter from Save", u"Save", u"Cancel", false, OnGrid, vk::Return, nullptr},
        {"a field with its own action keeps Enter from Save", u"Save", u"Cancel", false, OnField, vk::Return,
         nullptr, u"", false, true},
        {"OK takes Enter from a field with an action", u"OK", u"Cancel", false, OnField, vk::Return, u"OK",
         u"", false, true},
        {"Save in a dialog that leaves the keys to its controls", u"Save", u"Cancel", false, OnField,
         vk::Return, nullptr, u"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowPlatformScope scope;
        auto& p = scope.Platform();
        TestFrame frame;
        TestDialog dialog;
        juxTextField field;
        juxTextArea area;
        juxTable grid;
        juxComboBox combo;
        juxButton first;
        juxButton second;
        RecordingActionHandler handler;
        RecordingActionHandler fieldHandler;
        dialog.onBuild = [&] {
            // A field without a handler has no action of its own to fire, which is what lets a
            // lone Save act as the default.
            field.SetActionHandler(c.fieldFiresAction ? &fieldHandler : nullptr);
            first.SetText(juxString(c.first));
            second.SetText(juxString(c.second));
            for (juxButton* button : {&first, &second}) {
                button->SetActionHandler(&handler);
            }
            dialog.SetKeysGoToFocusedControl(c.keysToFocusedControl ? 1 : 0);
            // Without the named buttons the dialog has only the captions to go by, and these are
            // already set at this point of the build.
            if (c.namedDefault) {
                dialog.SetDefaultButton(&first);
                dialog.SetCancelButton(&second);
            }
            PlaceInRow(dialog, {&field, &area, &grid, &combo, &first, &second});
        };
        p.Then([&] { dialog.Show(&frame); });
        p.Then([&] {
            juxComponent* const focused[] = {&field, &area, &second, &grid, &combo};
            dialog.SetFocusTo(focused[c.focus]);
            // Scripted from inside the step, the key is played before the close queued below. The
            // test relies on that order, as the key must arrive while the dialog is open and after
            // the focus was set.
            p.Key(c.key);
        });
        p.Then([&] { dialog.Close(); });
        p.RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
        // Both buttons report to the same handler, so a count of exactly one also rules out a key
        // that presses the focused button and the default button together.
        ASSERT_EQ(handler.events.size(), c.pressed != nullptr ? 1u : 0u);
        // The field's own action fires only when no button took the key: once for Enter beside a
        // lone Save, and not at all when OK takes it.
        EXPECT_EQ(fieldHandler.events.size(), c.fieldFiresAction && c.pressed == nullptr ? 1u : 0u)
            << "the field's own Enter";
        if (c.pressed != nullptr) {
            // The event carries the caption as set, its "&" included.
            EXPECT_EQ(juxString(handler.events[0].GetText()).Replace(u"&", u""),
                      juxString(c.pressed).Replace(u"&", u""));
        } else {
            EXPECT_EQ(area.GetText(), juxString(c.areaText)) << "the key went to the text area";
        }
    }
}

// After a choice in a combo box's list, short (a menu) or long (a popup window of its own), Enter and
// Escape still reach the dialog: the list gives the keys back when it closes.
TEST(juxDialogTest, EnterAndEscapeReachTheDialogAfterAChoiceInAComboBoxsList) {
    // The two counts lie on either side of kPopupWindowItems, so 5 items open the menu and 25 the
    // popup window. If that limit changes, the counts must still straddle it.
    for (const int count : {5, 25}) {
        for (const int key : {vk::Return, vk::Escape}) {
            SCOPED_TRACE(testing::Message() << count << " items, key " << key);
            WindowPlatformScope scope;
            auto& p = scope.Platform();
            TestFrame frame;
            TestDialog dialog;
            juxComboBox combo;
            for (int i = 0; i < count; ++i) {
                combo.AddItem(Utf8ToWide("Item " + std::to_string(i)), juxString(), 0);
            }
            juxButton save;
            juxButton close;
            RecordingActionHandler handler;
            dialog.onBuild = [&] {
                save.SetText(juxString(u"Save"));
                close.SetText(juxString(u"Close"));
                save.SetActionHandler(&handler);
                close.SetActionHandler(&handler);
                // Only the default button is named. Close has to be found by its caption when
                // Escape is the key.
                dialog.SetDefaultButton(&save);
                PlaceInRow(dialog, {&combo, &save, &close});
            };
            p.Then([&] { dialog.Show(&frame); });
            p.Then([&] {
                dialog.SetFocusTo(&combo);
                // Cell 0 holds the combo box, so this click opens its list; the next step then
                // finds the popup.
                p.Click(dialog.GetHandle(), CellX(0), kCellY);
            });
            p.Then([&] {
                const platform::WindowId popup = NewestPopup(p);
                ASSERT_NE(popup, 0u);
                if (count < juxDropdownList::kPopupWindowItems) {
                    // Five default entries stand in for the five items, so their number must match
                    // the short count above. Index 2 is the third entry, the same one the long
                    // list picks below.
                    const platform::Point at = EntryMiddle(p, popup, std::vector<juxMenuEntry>(5), 2);
                    p.Click(popup, at.x, at.y);
                } else {
                    // The long list gives the rectangle of a row itself; the click lands 5 pixels
                    // in from its left edge and halfway down.
                    const juxRect row = combo.GetList().GetItemRow(2);
                    p.Click(popup, row.x + 5, row.y + row.height / 2);
                }
            });
            p.Then([&] {
                // Confirms that the choice was made before the key is sent, so the key meets a
                // closed list and tests only where the input goes afterwards.
                EXPECT_EQ(combo.GetSelectedIndex(), 2);
                p.Key(key);
            });
            p.Then([&] {
                // The dialog may already have ended through the key, in which case it must not be
                // closed a second time.
                if (!dialog.IsEnded()) {
                    dialog.Close();
                }
            });
            p.RequestClose(frame.GetHandle());
            ASSERT_EQ(frame.Run(), 1);
            // A single event also proves that opening the list and choosing an item pressed no
            // button.
            ASSERT_EQ(handler.events.size(), 1u);
            EXPECT_EQ(handler.events[0].GetText(), juxString(key == vk::Return ? u"Save" : u"Close"));
        }
    }
}

TEST(juxDialogTest, CanCloseZeroKeepsTheDialogOpenAfterEscapeTheCloseBoxAndClose) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    TestDialog dialog;
    dialog.SetEscapeCancels(1);
    dialog.allowClose = false;
    p.Then([&] { dialog.Show(&frame); });
    p.Key(vk::Escape);
    // Wrapped in a step so that the handle is read when the dialog is open, not while the script
    // is being written.
    p.Then([&] { p.RequestClose(dialog.GetHandle()); });
    p.Then([&] {
        EXPECT_EQ(dialog.Close(), 0);
        // Escape, the close box and the direct call each asked once, which makes three. The Escape
        // after allowClose is set again is the fourth and the only one that ends the dialog.
        EXPECT_EQ(dialog.closeAsked, 3);
        EXPECT_TRUE(scope.Info(dialog.GetHandle()).visible);
        EXPECT_EQ(dialog.IsEnded(), 0);
        dialog.allowClose = true;
    });
    p.Key(vk::Escape);
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_EQ(dialog.closeAsked, 4);
    EXPECT_EQ(dialog.closed, 1);
}

TEST(juxDialogTest, TheEventAfterCloseReachesTheOwnerInsteadOfBeingLost) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    RecordingControl ownerControl;
    frame.onBuild = [&] { PlaceInRow(frame, {&ownerControl}); };
    TestDialog dialog;
    dialog.SetEnterAccepts(1);
    p.Then([&] { dialog.Show(&frame); });
    p.Key(vk::Return);
    // Queued right behind the Enter that ends the dialog, with no step between them. If the nested
    // loop fetched one more event before noticing its end, this press would be swallowed there.
    p.Click(frame.GetHandle(), CellX(0), kCellY);
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_EQ(dialog.oks, 1);
    EXPECT_EQ(ownerControl.presses, 1);
    // The release is checked as well, so that neither half of the click is lost at the change from
    // one loop to the other.
    EXPECT_EQ(ownerControl.releases, 1);
}

// A control whose press runs a dialog, as a lookup field's buttons do.
class DialogOnPressControl : public RecordingControl {
  public:
    // The dialog runs while this press is still being handled, so the owner has not yet seen the
    // release of the mouse button. That is the state in which a capture held by the owner could
    // take the dialog's clicks.
    void MousePressed(MouseEvent* event) override {
        RecordingControl::MousePressed(event);
        if (onPress) {
            onPress();
        }
    }
    std::function<void()> onPress;
};

TEST(juxDialogTest, ADialogRunFromAPressGetsItsOwnClicksAlsoTheSecondTime) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    DialogOnPressControl opener;
    frame.onBuild = [&] { PlaceInRow(frame, {&opener}); };
    TestDialog* running = nullptr;
    std::vector<int> pressesInside;
    // The dialog and its control live only as long as the press. Their result is therefore copied
    // into pressesInside, and running is cleared as soon as Show returns.
    opener.onPress = [&] {
        TestDialog dialog;
        RecordingControl inside;
        dialog.onBuild = [&] { PlaceInRow(dialog, {&inside}); };
        // Has to be set before Show, which blocks until the dialog ends; the scripted steps reach
        // the dialog through this pointer in the meantime.
        running = &dialog;
        dialog.Show(&opener);
        running = nullptr;
        pressesInside.push_back(inside.presses);
    };
    // Both rounds are written into the script before Run starts. The second round catches state
    // that the first dialog left behind in the owner.
    for (int run = 0; run < 2; ++run) {
        // Moving the clock on keeps this click and the one before it from being joined into a
        // double click.
        p.Advance(600);
        p.Click(frame.GetHandle(), CellX(0), kCellY);
        p.Then([&] {
            ASSERT_NE(running, nullptr);
            p.Advance(600);
            p.Click(running->GetHandle(), CellX(0), kCellY);
        });
        p.Then([&] {
            ASSERT_NE(running, nullptr);
            running->Close();
        });
    }
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_EQ(pressesInside, (std::vector<int>{1, 1}))
        << "the owner's capture must not take the dialog's clicks";
    EXPECT_EQ(opener.presses, 2);
}

TEST(juxDialogTest, AQuitInsideTheDialogEndsItsLoopAndTheFramesLoop) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    TestDialog dialog;
    int shown = -1;
    p.Then([&] { shown = dialog.Show(&frame); });
    // No close request for the frame follows in this test, so the one quit has to end the dialog's
    // loop and then the frame's loop too, or Run would not return.
    p.Then([&] { p.PostQuit(0); });
    ASSERT_EQ(frame.Run(), 1);
    // Show reports 1 for a dialog ended by a quit just as for one that was closed normally.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dialog.closed, 1);
    EXPECT_EQ(frame.closed, 1);
    // An empty script shows that the loops ended because of the quit and left no step unplayed.
    EXPECT_EQ(p.GetScriptLength(), 0u);
}

TEST(juxDialogTest, ADialogThatCancelsItsOpeningIsNeverShown) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    TestDialog dialog;
    // Cancelling during the build is the last moment before the window would appear, so the build
    // counts once while neither Opened nor Closed runs.
    dialog.onBuild = [&] { dialog.CancelOpen(); };
    int shown = -1;
    size_t windowsAfter = 0;
    p.Then([&] {
        shown = dialog.Show(&frame);
        // Counted in the same step, directly after Show, so the frame's window is the only one
        // that may be left.
        windowsAfter = p.GetWindows().size();
        EXPECT_TRUE(scope.Info(frame.GetHandle()).enabled);
    });
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    // The result is 1 although nothing was shown; 0 is kept for the case where there is no owner
    // to open on.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dialog.builds, 1);
    EXPECT_EQ(dialog.opened + dialog.closed, 0);
    EXPECT_EQ(windowsAfter, 1u);
}

TEST(juxDialogTest, WithoutAParentOrOwnerWindowNothingOpens) {
    WindowPlatformScope scope;
    TestDialog dialog;
    EXPECT_EQ(dialog.Show(nullptr), 0);
    juxComponent orphan;
    // A parent without a window is refused in the same way as no parent. The build count of 0
    // shows that the refusal comes before any control is created.
    EXPECT_EQ(dialog.Show(&orphan), 0);
    EXPECT_EQ(dialog.builds, 0);
    EXPECT_TRUE(scope.Platform().GetWindows().empty());
}

// One row of the placement table: the screen and the requested size or maximizing go in, the
// window's bounds and its maximized state are expected back.
struct DialogPlacement {
    platform::Size screen;
    int width;
    int height;
    bool maximized;
    platform::Rect bounds;
    bool shownMaximized;
};

TEST(juxDialogTest, PlacementClampsToTheScreenAndCentres) {
    // The expected sizes are 16 and 39 below the limited ones: 1000 gives 984 and 730 gives 691.
    // Centring uses the size before that cut, so x is (1024 - 1000) / 2 = 12 in the first row. In
    // the last row a maximized dialog on the larger screen becomes an ordinary window of full
    // width with its height still limited, at y (1024 - 730) / 2 - 18 = 129.
    const std::vector<DialogPlacement> cases = {
        // 1000 x 900 on 1024 x 768: the 730 limit after the screen's 733; y = 1 becomes 0.
        {{1024, 768}, 1000, 900, false, {12, 0, 984, 691}, false},
        {{1024, 768}, 400, 300, true, {0, 0, 1024, 768}, true},
        {{1280, 1024}, 400, 300, true, {0, 129, 1264, 691}, false},
    };
    for (const DialogPlacement& c : cases) {
        WindowPlatformScope scope(c.screen);
        auto& p = scope.Platform();
        TestFrame frame;
        TestDialog dialog;
        dialog.SetSize(c.width, c.height);
        if (c.maximized) {
            dialog.SetMaximized();
        }
        platform::HeadlessPlatform::WindowInfo info;
        p.Then([&] { dialog.Show(&frame); });
        p.Then([&] {
            // Copied while the dialog is open, because its window is gone by the time the bounds
            // are compared.
            info = scope.Info(dialog.GetHandle());
            dialog.Close();
        });
        p.RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
        EXPECT_EQ(info.bounds, c.bounds) << c.screen.width << " " << c.width;
        EXPECT_EQ(info.maximized, c.shownMaximized) << c.screen.width << " " << c.width;
    }
}

TEST(juxDialogTest, TheTitleIsShownTranslatedAlsoWhenSetWhileBuilding) {
    juxPaintEnvironment environment;
    environment.translateLabel = [](const juxString& label) {
        // Only this one label is translated and every other text comes back unchanged, so the
        // expected title can only come from the translation.
        return label == juxString(u"Customers") ? juxString(u"Clientes") : label;
    };
    juxSetPaintEnvironment(environment);
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    TestDialog dialog;
    // Sets the title while the window is being built, which is later than a title set before Show,
    // and it must still reach the window in translated form.
    dialog.onBuild = [&] { dialog.SetTitle(juxString(u"Customers")); };
    std::u16string shown;
    p.Then([&] { dialog.Show(&frame); });
    p.Then([&] {
        shown = scope.Info(dialog.GetHandle()).title;
        dialog.Close();
    });
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    // The environment belongs to the whole process, so an empty one replaces it before later tests
    // draw labels.
    juxSetPaintEnvironment(juxPaintEnvironment{});
    EXPECT_EQ(shown, u"Clientes");
    // The dialog keeps the text as it was set; only the title handed to the window is translated.
    EXPECT_EQ(dialog.GetTitle(), juxString(u"Customers"));
}

} // namespace
