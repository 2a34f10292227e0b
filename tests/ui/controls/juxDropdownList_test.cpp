// The drop-down list on the headless backend, opened for a control of a real frame: item order and the
// selection steps of the closed list, the popup menu of a short list, and the popup window of a long
// one (its window, keys, row clicks, scroll buttons and auto-repeat, layout without a scroll bar, and
// every way of giving up, a press in the owner window included).
#include "ui/controls/juxDropdownList.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/window/MenuFixture.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/window/juxDropdownListListener.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;
using P = platform::HeadlessPlatform;
using W = platform::WindowId;

// Notes what the list tells its listener, so that a test can check it after the frame has closed.
// The three vectors grow together: entry 0 of each belongs to the same choice. Cancels are counted
// rather than flagged, so a second cancel for one closing would show.
struct RecordingListener : juxDropdownListListener {
    void ItemSelected(int index, const juxString& text, const juxString& value) override {
        selected.push_back(index);
        texts.push_back(text);
        values.push_back(value);
    }
    void ListCancelled() override { ++cancelled; }

    std::vector<int> selected;
    std::vector<juxString> texts;
    std::vector<juxString> values;
    int cancelled = 0;
};

// Makes both the texts that Fill adds and the texts the tests expect, so the two can't drift
// apart.
juxString ItemText(int i) {
    return Utf8ToWide("Item " + std::to_string(i));
}

// The last argument 0 keeps the order of adding, so index i holds "Item i" with the value "Vi".
// Sorted by text, "Item 10" would come before "Item 2" and the indices the tests rely on would no
// longer match.
void Fill(juxDropdownList& list, int count) {
    for (int i = 0; i < count; ++i) {
        list.AddItem(ItemText(i), Utf8ToWide("V" + std::to_string(i)), 0);
    }
}

std::vector<juxString> Texts(const juxDropdownList& list) {
    std::vector<juxString> texts;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        juxString text;
        juxString value;
        list.GetItem(i, text, value);
        texts.push_back(text);
    }
    return texts;
}

// Halves are rounded down, so the point stays inside a rectangle that has a size. An empty
// rectangle gives its own corner, which is why the scroll button test checks a height before it
// clicks.
platform::Point Middle(const juxRect& rect) {
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

TEST(juxDropdownListTest, SortedItemsGoInCaseInsensitiveOrderAfterEqualTexts) {
    juxDropdownList list;
    // AddItem returns the index the item ended up at. Bravo gets 0, then alpha is put in front of
    // it and also gets 0, and Charlie goes behind both at 2.
    EXPECT_EQ(list.AddItem(juxString(u"Bravo"), juxString(), 1), 0);
    EXPECT_EQ(list.AddItem(juxString(u"alpha"), juxString(u"a"), 1), 0);
    EXPECT_EQ(list.AddItem(juxString(u"Charlie"), juxString(), 1), 2);
    EXPECT_EQ(Texts(list), (std::vector<juxString>{u"alpha", u"Bravo", u"Charlie"}));
    EXPECT_EQ(list.AddItem(juxString(u"Alpha"), juxString(), 1), 1) << "directly after alpha";
    EXPECT_EQ(Texts(list), (std::vector<juxString>{u"alpha", u"Alpha", u"Bravo", u"Charlie"}));
    EXPECT_EQ(list.AddItem(juxString(u"Delta"), juxString(), 0), 4);

    juxString text;
    juxString value;
    // GetItem returns 1 for an index that exists. Index 2 is Bravo here, behind alpha and Alpha;
    // it was added with an empty value.
    EXPECT_EQ(list.GetItem(2, text, value), 1);
    EXPECT_EQ(value, juxString(u"Bravo")) << "an empty value is the text";
    // With five items, 5 is the first index outside. Both strings still hold Bravo from the call
    // above, so finding them empty proves that a failed GetItem clears them.
    EXPECT_EQ(list.GetItem(5, text, value), 0);
    EXPECT_TRUE(text.IsEmpty() && value.IsEmpty());
    EXPECT_EQ(list.FindText(juxString(u"CHARLIE")), 3);
    EXPECT_EQ(list.FindValue(juxString(u"A")), 0);
    EXPECT_EQ(list.FindText(juxString(u"Echo")), -1);

    // Bravo is selected at 2. Able sorts before alpha and goes in at 0, so Bravo moves to 3 and
    // the selected index has to move with it to stay on the same item.
    list.SetSelectedIndex(2);
    list.AddItem(juxString(u"Able"), juxString(), 1);
    EXPECT_EQ(list.GetSelectedIndex(), 3) << "an item inserted before the selection moves it along";
    list.SetSelectedIndex(99);
    EXPECT_EQ(list.GetSelectedIndex(), 3) << "an index outside the items is not stored";
    list.RemoveAllItems();
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetSelectedIndex(), -1);
}

// Each step returns 1 if it changed the selection and 0 if it did not. Starting from none (-1),
// next and previous both land on row 0, while page down lands on row 1.
TEST(juxDropdownListTest, SelectionStepsOfTheClosedList) {
    struct StepCase {
        const char* name;
        // A pointer to a member function lets one loop run all the steps, on the filled list and
        // on the empty one.
        int (juxDropdownList::*step)();
        int from;
        int to;
        int result;
    };
    // Five items; a page is one row while the list was never painted.
    const std::vector<StepCase> cases = {
        {"next from none", &juxDropdownList::SelectNext, -1, 0, 1},
        {"next", &juxDropdownList::SelectNext, 2, 3, 1},
        {"next at the end", &juxDropdownList::SelectNext, 4, 4, 0},
        {"previous from none", &juxDropdownList::SelectPrevious, -1, 0, 1},
        {"previous at the start", &juxDropdownList::SelectPrevious, 0, 0, 0},
        {"previous", &juxDropdownList::SelectPrevious, 3, 2, 1},
        {"first", &juxDropdownList::SelectFirst, 3, 0, 1},
        {"last", &juxDropdownList::SelectLast, -1, 4, 1},
        {"page up from none resets to the first", &juxDropdownList::SelectPageUp, -1, 0, 1},
        {"page up at the first", &juxDropdownList::SelectPageUp, 0, 0, 0},
        {"page up", &juxDropdownList::SelectPageUp, 3, 2, 1},
        {"page down from none", &juxDropdownList::SelectPageDown, -1, 1, 1},
        {"page down at the end", &juxDropdownList::SelectPageDown, 4, 4, 0},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        juxDropdownList list;
        Fill(list, 5);
        list.SetSelectedIndex(c.from);
        EXPECT_EQ((list.*c.step)(), c.result);
        EXPECT_EQ(list.GetSelectedIndex(), c.to);
        juxDropdownList empty;
        EXPECT_EQ((empty.*c.step)(), 0) << "an empty list never moves";
    }
}

// A frame with one control (cell 0: x 1-100, y 1-30) that the list opens for, and a listener.
class juxDropdownListPopupTest : public ::testing::Test {
  protected:
    // Opens the list below the control at (1, 31) from inside the frame's loop, then runs steps with
    // the popup window (0 for a menu) once Open has returned, and closes the frame. whileOpening is
    // scripted right after the opening, so that it plays inside a menu's loop. Nested steps use
    // m_popup: the argument does not outlive steps.
    void Run(int width, int height, const std::function<void(P&, W popup)>& steps,
             const std::function<void(P&)>& whileOpening = {}) {
        auto& p = m_scope.Platform();
        m_list.SetListener(&m_listener);
        m_frame.onBuild = [&] { PlaceInRow(m_frame, {&m_owner}); };
        // Everything here is scripted before the loop starts and plays once m_frame.Run is
        // running, so the frame has a handle and bounds by the time the list opens.
        p.Then([&, width, height] {
            // Noted now because the tests compare popup positions with these bounds after the
            // frame has closed.
            m_frameBounds = m_scope.Info(m_frame.GetHandle()).bounds;
            m_list.Open(&m_owner, 1, 31, width, height, 1);
            // For a menu, Open returns only after the menu's own loop has ended, and the id is 0.
            // For a popup window, Open returns while the window is still up.
            m_popup = m_list.GetPopupWindow();
            steps(p, m_popup);
        });
        if (whileOpening) {
            whileOpening(p);
        }
        // Scripted before the loop runs, and so before anything that steps adds. The tests count
        // on the input added from inside the opening callback still playing ahead of this close.
        p.RequestClose(m_frame.GetHandle());
        // A failed ASSERT leaves only the function it stands in, here Run. The body of the test
        // goes on with its own checks.
        ASSERT_EQ(m_frame.Run(), 1);
    }

    // Members are destroyed in reverse order, so the order here matters: the list goes before the
    // listener and the control it was given, and the platform scope outlives them all.
    WindowPlatformScope m_scope;
    TestFrame m_frame;
    RecordingControl m_owner;
    RecordingListener m_listener;
    juxDropdownList m_list;
    // Set by the first opening in Run only. A test that opens the list again has to ask the list
    // for the new window.
    W m_popup = 0;
    platform::Rect m_frameBounds;
};

// Nineteen items still open as a menu; the next test shows that twenty get a popup window. The
// captions are translated for display only, and the listener gets the untranslated text and value.
TEST_F(juxDropdownListPopupTest, NineteenItemsOpenATranslatedPopupMenuWhoseChoiceReachesTheListener) {
    std::vector<juxString> asked;
    juxPaintEnvironment environment;
    environment.translateLabel = [&asked](const juxString& label) {
        asked.push_back(label);
        return juxString(u"Article ") + label;
    };
    juxSetPaintEnvironment(environment);
    Fill(m_list, 19);
    platform::HeadlessPlatform::WindowInfo menu;
    Run(
        300, 150, [](P&, W popup) { EXPECT_EQ(popup, 0u) << "no popup window of the list's own"; },
        [&](P& p) {
            p.Then([&] {
                // Open has not returned yet and m_popup is still 0, so the menu's window has to be
                // looked up among the platform's popups.
                const W popup = NewestPopup(p);
                ASSERT_NE(popup, 0u) << "the menu tracks";
                // Copied while the menu is up, because the click below ends it and the checks on
                // owner and position come after the run.
                menu = m_scope.Info(popup);
                const std::vector<juxMenuEntry> entries(19);
                const platform::Point at = EntryMiddle(p, popup, entries, 4);
                p.Click(popup, at.x, at.y);
            });
        });
    // The translation function holds a reference to the local vector above, so it has to be taken
    // out before this test ends.
    juxSetPaintEnvironment(juxPaintEnvironment{});

    EXPECT_EQ(asked.size(), 19u) << "every caption went through the dictionary";
    EXPECT_EQ(asked[4], ItemText(4));
    const platform::Rect& frame = m_frameBounds;
    EXPECT_EQ(menu.owner, m_frame.GetHandle());
    // The position given to Open counts from the frame's corner, the popup's bounds from the
    // screen's: 1 and 31 are added to the frame's x and y.
    EXPECT_EQ(menu.bounds.x, frame.x + 1);
    EXPECT_EQ(menu.bounds.y, frame.y + 31);
    ASSERT_EQ(m_listener.selected, std::vector<int>{4});
    EXPECT_EQ(m_listener.texts[0], ItemText(4)) << "the item's own text, not the caption";
    EXPECT_EQ(m_listener.values[0], juxString(u"V4"));
    EXPECT_EQ(m_list.GetSelectedIndex(), 4);
}

TEST_F(juxDropdownListPopupTest, TwentyItemsOpenOnePopupWindowAtTheGivenRectangle) {
    Fill(m_list, 20);
    size_t popupsAfterSecondOpen = 0;
    platform::HeadlessPlatform::WindowInfo info;
    Run(300, 150, [&](P& p, W popup) {
        ASSERT_NE(popup, 0u);
        info = m_scope.Info(popup);
        EXPECT_TRUE(m_list.IsOpen());
        // Opening a list that is already open must change nothing: the popup count stays at 1 and
        // the window id stays the same.
        m_list.Open(&m_owner, 1, 31, 300, 150, 1);
        popupsAfterSecondOpen = PopupCount(p);
        EXPECT_EQ(m_list.GetPopupWindow(), popup);
        p.Then([&] { EXPECT_EQ(p.GetActiveWindow(), m_popup) << "the keys go to the list"; });
    });
    const platform::Rect& frame = m_frameBounds;
    EXPECT_EQ(info.kind, platform::WindowKind::Popup);
    EXPECT_EQ(info.owner, m_frame.GetHandle());
    EXPECT_EQ(info.bounds, (platform::Rect{frame.x + 1, frame.y + 31, 300, 150}));
    EXPECT_TRUE(info.visible);
    EXPECT_EQ(popupsAfterSecondOpen, 1u);
    EXPECT_TRUE(m_listener.selected.empty());
    // The list is still open when the frame closes. That ending is neither a choice nor a cancel
    // for the listener.
    EXPECT_EQ(m_listener.cancelled, 0);
}

TEST_F(juxDropdownListPopupTest, KeysMoveTheSelectionEnterChoosesAndEscapeKeepsTheMovedSelection) {
    Fill(m_list, 30);
    std::vector<int> seen;
    Run(300, 150, [&](P& p, W popup) {
        // Keys are scripted, not handled at once, so each reading is scripted too and plays after
        // the key before it. Reading the index directly would give the same starting value every
        // time.
        auto note = [&] { p.Then([&] { seen.push_back(m_list.GetSelectedIndex()); }); };
        p.Key(vk::Return, {}, popup);
        p.Then([&] { EXPECT_TRUE(m_list.IsOpen()) << "Enter without a selected row does nothing"; });
        p.Key(vk::Down, {}, popup);
        note();
        p.Key(vk::Down, {}, popup);
        note();
        p.Key(vk::End, {}, popup);
        note();
        p.Then([&] { EXPECT_EQ(m_list.GetLastVisible(), 29) << "the rows follow the selection"; });
        p.Key(vk::Home, {}, popup);
        note();
        p.Key(vk::Next, {}, popup);
        note();
        p.Key(vk::Escape, {}, popup);
        p.Then([&] { EXPECT_FALSE(m_list.IsOpen()); });
        p.Then([&] {
            // Opened again, Enter now chooses the selected row.
            m_list.Open(&m_owner, 1, 31, 300, 150, 1);
            // Sent to the window of the second opening; m_popup still names the one Escape closed.
            p.Key(vk::Return, {}, m_list.GetPopupWindow());
        });
    });
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], 0) << "Down from none";
    EXPECT_EQ(seen[1], 1);
    EXPECT_EQ(seen[2], 29);
    EXPECT_EQ(seen[3], 0);
    // Next starts from row 0, where Home left the selection. In the open list a page is the number
    // of rows that fit, not the single row of a list that was never painted.
    EXPECT_GT(seen[4], 1) << "a page of rows";
    EXPECT_EQ(m_listener.cancelled, 1);
    EXPECT_EQ(m_list.GetSelectedIndex(), seen[4]) << "Escape keeps what the arrows moved";
    EXPECT_EQ(m_listener.selected, std::vector<int>{seen[4]});
    EXPECT_EQ(PopupCount(m_scope.Platform()), 0u);
}

TEST_F(juxDropdownListPopupTest, AClickOnARowChoosesItAndTheWheelMovesTheSelection) {
    Fill(m_list, 25);
    int afterWheel = -7;
    Run(300, 150, [&](P& p, W popup) {
        // Turning by -3 goes from none over 0 and 1 to 2, and turning by 1 goes back to 1.
        p.Wheel(popup, 50, 50, -3);
        p.Wheel(popup, 50, 50, 1);
        p.Then([&] {
            afterWheel = m_list.GetSelectedIndex();
            // Worked out in a later step, after the wheel has played, because turning it may
            // scroll the rows. The first visible row is 0 here, so this is row 1.
            const platform::Point row = Middle(m_list.GetItemRow(m_list.GetFirstVisible() + 1));
            p.Click(m_popup, row.x, row.y);
        });
    });
    EXPECT_EQ(afterWheel, 1) << "three rows down from none, one up";
    ASSERT_EQ(m_listener.selected.size(), 1u);
    EXPECT_EQ(m_listener.selected[0], 1);
    EXPECT_EQ(m_listener.texts[0], ItemText(1));
    EXPECT_EQ(m_listener.cancelled, 0);
    EXPECT_EQ(PopupCount(m_scope.Platform()), 0u) << "closed before the listener heard";
}

TEST_F(juxDropdownListPopupTest, TheScrollButtonsRepeatEveryHundredMillisecondsWhileHeld) {
    Fill(m_list, 25);
    m_list.SetSelectedIndex(0);
    std::vector<int> seen;
    Run(300, 150, [&](P& p, W popup) {
        const platform::Point up = Middle(m_list.GetUpButton());
        const platform::Point down = Middle(m_list.GetDownButton());
        // The buttons are empty rectangles when all rows fit, and the clicks below would then miss
        // them.
        ASSERT_GT(m_list.GetUpButton().height, 0) << "25 rows do not fit";
        p.Click(popup, up.x, up.y);
        p.Then([&] {
            EXPECT_EQ(m_list.GetSelectedIndex(), 0) << "the first row is visible: up does nothing";
            EXPECT_EQ(m_list.GetRepeatTimer(), -1);
        });
        // The press alone moves nothing but starts the timer. From row 0 the three ticks give 1, 2
        // and 3, the release adds one more step to 4, and five further intervals leave it at 4.
        p.MouseDown(popup, down.x, down.y);
        p.Then([&] { EXPECT_EQ(m_list.GetRepeatTimer(), juxDropdownList::kDownTimer); });
        for (int i = 0; i < 3; ++i) {
            p.Advance(juxDropdownList::kRepeatIntervalMs);
            p.Then([&] { seen.push_back(m_list.GetSelectedIndex()); });
        }
        p.MouseUp(popup, down.x, down.y);
        p.Then([&] { seen.push_back(m_list.GetSelectedIndex()); });
        p.Advance(5 * juxDropdownList::kRepeatIntervalMs);
        p.Then([&] { seen.push_back(m_list.GetSelectedIndex()); });
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 4})) << "one row a tick, one more on release, then none";
    EXPECT_EQ(m_list.GetRepeatTimer(), -1);
}

// The row height is known only from an open list. The first opening measures it, Escape closes the
// list, and the second opening gets a height made to fit twenty rows.
TEST_F(juxDropdownListPopupTest, WithRoomForExactlyAllItemsThereIsNoScrollBarAndRowsUseTheInnerWidth) {
    Fill(m_list, 20);
    int rowHeight = 0;
    juxRect rows[2];
    Run(300, 150, [&](P& p, W popup) {
        rowHeight = m_list.GetItemRow(0).height;
        ASSERT_GT(rowHeight, 0);
        p.Key(vk::Escape, {}, popup);
        p.Then([&] {
            // The list area is the window less its border plus one pixel, less 5 + 2 pixels of height.
            m_list.Open(&m_owner, 1, 31, 300, 20 * rowHeight + 8, 1);
            rows[0] = m_list.GetItemRow(0);
            rows[1] = m_list.GetItemRow(19);
            EXPECT_EQ(m_list.GetFirstVisible(), 0);
            EXPECT_EQ(m_list.GetLastVisible(), 19);
            for (const juxRect& part :
                 {m_list.GetUpButton(), m_list.GetDownButton(), m_list.GetThumb(), m_list.GetTrack()}) {
                EXPECT_EQ(part, juxRect());
            }
        });
    });
    EXPECT_EQ(rows[0], juxRect(6, 6, 300 - 11, rowHeight));
    // Row 19 starts 19 row heights below the first and ends 2 pixels above the window's lower
    // edge. The width is 289, the 300 of the window less 11.
    EXPECT_EQ(rows[1], juxRect(6, 6 + 19 * rowHeight, 300 - 11, rowHeight));
}

// The list's owner, which notes whether the list was still open when a press reached it.
class OwnerControl : public RecordingControl {
  public:
    void MousePressed(MouseEvent* event) override {
        // Read before the base class records the press, so it shows the list's state at the moment
        // the press arrives.
        listOpenAtPress = list != nullptr && list->IsOpen();
        RecordingControl::MousePressed(event);
    }
    juxDropdownList* list = nullptr;
    // Starts as true so that a press that never came can't pass for one that found the list
    // closed.
    bool listOpenAtPress = true;
};

TEST(juxDropdownListCancelTest, EveryWayOfGivingUpClosesTheWindowAndCancelsOnce) {
    struct CancelCase {
        const char* name;
        std::function<void(P&, W popup, W frame)> act;
        int ownerPresses;
    };
    const std::vector<CancelCase> cases = {
        {"Escape", [](P& p, W popup, W) { p.Key(vk::Escape, {}, popup); }, 0},
        {"close request", [](P& p, W popup, W) { p.RequestClose(popup); }, 0},
        {"press on the border", [](P& p, W popup, W) { p.Click(popup, 0, 40); }, 0},
        {"focus to another window",
         [](P& p, W, W frame) { p.Then([&p, frame] { p.ActivateWindow(frame); }); }, 0},
        {"press on the owner's control", [](P& p, W, W frame) { p.Click(frame, CellX(0), kCellY); }, 1},
        {"press on the owner while the focus stays in the popup (no window manager moves it)",
         [](P&, W, W frame) {
             // Dispatched directly instead of through the platform's Click, so the active window
             // does not change. The list has to notice the press itself, without losing the focus
             // first.
             platform::NativeEvent press;
             press.type = platform::EventType::MouseDown;
             press.window = frame;
             press.x = CellX(0);
             press.y = kCellY;
             press.button = platform::MouseButton::Left;
             press.clickCount = 1;
             juxDispatchNativeEvent(press);
         },
         1},
    };
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own platform, frame and list, so no popup, focus or count carries
        // over from the case before.
        WindowPlatformScope scope;
        auto& p = scope.Platform();
        TestFrame frame;
        OwnerControl owner;
        RecordingListener listener;
        juxDropdownList list;
        owner.list = &list;
        Fill(list, 20);
        list.SetListener(&listener);
        frame.onBuild = [&] { PlaceInRow(frame, {&owner}); };
        // Stays -1 if the step that reads the count never plays, which fails the check even for
        // the cases that expect 0 presses.
        int presses = -1;
        p.Then([&] {
            list.Open(&owner, 1, 31, 300, 150, 1);
            ASSERT_NE(list.GetPopupWindow(), 0u);
            c.act(p, list.GetPopupWindow(), frame.GetHandle());
            p.Then([&] { presses = owner.presses; });
        });
        p.RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
        // Exactly one, even where a press in the frame and the loss of the focus could both end
        // the list.
        EXPECT_EQ(listener.cancelled, 1);
        EXPECT_TRUE(listener.selected.empty());
        EXPECT_EQ(PopupCount(p), 0u);
        EXPECT_EQ(presses, c.ownerPresses) << "the press goes on to the control under it";
        if (presses > 0) {
            EXPECT_FALSE(owner.listOpenAtPress) << "the list closed before the press went on";
        }
    }
}

// Works without Run, which opens the fixture's own list: this one is held by a pointer so that it
// can be destroyed in the middle of the loop.
TEST_F(juxDropdownListPopupTest, AListDestroyedWhileOpenTakesItsWindowAlongAndTellsNobody) {
    auto list = std::make_unique<juxDropdownList>();
    Fill(*list, 20);
    list->SetListener(&m_listener);
    auto& p = m_scope.Platform();
    m_frame.onBuild = [&] { PlaceInRow(m_frame, {&m_owner}); };
    size_t popupsOpen = 0;
    p.Then([&] {
        list->Open(&m_owner, 1, 31, 300, 150, 1);
        popupsOpen = PopupCount(p);
        // Destroyed with its window still up, while the frame's loop goes on. The destructor has
        // to close the window and stop watching for presses without calling the listener, which is
        // still alive and would record it.
        list.reset();
    });
    // A press after the list is gone finds no watcher of it.
    p.Click(m_frame.GetHandle(), CellX(0), kCellY);
    p.Then([&] { EXPECT_EQ(PopupCount(p), 0u); });
    p.RequestClose(m_frame.GetHandle());
    ASSERT_EQ(m_frame.Run(), 1);
    EXPECT_EQ(popupsOpen, 1u);
    EXPECT_EQ(m_listener.cancelled, 0);
    EXPECT_TRUE(m_listener.selected.empty());
    // The press reaches the control as an ordinary one, just as if no list had ever been opened.
    EXPECT_EQ(m_owner.presses, 1);
}

} // namespace
