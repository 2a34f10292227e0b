// The combo box in a frame on the headless backend: the selection calls and the one SelectionEvent of
// each change, where and how large its list opens, choices made in the menu and in the popup window,
// the keys, typed letters and the wheel of the closed field, the "+" button, its destruction while the
// list is open, and its height in a table panel.
#include "ui/controls/juxComboBox.h"

#include "core/juxApplication.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/window/MenuFixture.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/SelectionEvent.h"
#include "ui/window/juxListHandler.h"
#include "ui/window/juxSelectionHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;
using P = platform::HeadlessPlatform;

// Runs combo boxes through selection calls, mouse, keys and wheel and compares the selection, the
// recorded events and the windows left open. Calls that need no input go straight to the control.
// Clicks and keys are queued on the headless platform and take effect while the frame or dialog
// runs, so results are noted in queued steps and mostly compared after the loop ends. The number
// of items decides how the list opens: few give a menu with its own loop, many a popup window.
// Each test therefore picks its item count for the kind of list it needs.
struct RecordingSelection : juxSelectionHandler {
    // The event is copied, so a test can read it after the call has returned, whatever the sender
    // does with its own.
    void HandleSelection(SelectionEvent* event) override { events.push_back(*event); }
    std::vector<SelectionEvent> events;
};

// Keeps the pointers it is given, so a test can check that the control named itself as the source
// of the request.
struct RecordingListHandler : juxListHandler {
    void AddRequested(juxComponent* control) override { added.push_back(control); }
    void LookupRequested(juxComponent*) override { ++lookups; }
    std::vector<juxComponent*> added;
    int lookups = 0;
};

// With 0 as the last argument the items stay in the order added: Texas is 0, Ohio 1 and Utah 2,
// which is not alphabetical.
void FillStates(juxComboBox& combo) {
    combo.AddItem(juxString(u"Texas"), juxString(u"TX"), 0);
    combo.AddItem(juxString(u"Ohio"), juxString(u"OH"), 0);
    combo.AddItem(juxString(u"Utah"), juxString(u"UT"), 0);
}

// The values are left empty, so each item's text serves as its value too.
void FillNumbered(juxComboBox& combo, int count) {
    for (int i = 0; i < count; ++i) {
        combo.AddItem(Utf8ToWide("Item " + std::to_string(i)), juxString(), 0);
    }
}

// Types the letters one by one; "|" waits the typing pause, "." one millisecond less.
void TypeWithPauses(P& p, std::u16string_view typed, platform::WindowId window = 0) {
    // For example, "t.x" types t, waits one millisecond less than the pause and types x, which
    // still continues the prefix; "t|x" waits the full pause and starts a new one.
    const int pause = static_cast<int>(juxDropdownList::kTypingPauseMs);
    for (const char16_t letter : typed) {
        if (letter == u'|') {
            p.Advance(pause);
        } else if (letter == u'.') {
            p.Advance(pause - 1);
        } else {
            p.TypeText(std::u16string_view(&letter, 1), {}, window);
        }
    }
}

// A positive delta moves the selection up and a negative one down, 120 for each row.
MouseEvent WheelEvent(int delta) {
    MouseEvent event;
    event.SetWheelDelta(delta);
    return event;
}

TEST(juxComboBoxTest, EverySelectionChangeFiresOneEventAndMarksTheWindowChanged) {
    // The result is whatever the act returns: a success flag, an item count or the index of a new
    // item. Text and value are the selection expected afterwards.
    struct SelectCase {
        const char* name;
        std::function<int(juxComboBox&)> act;
        int result;
        const char16_t* text;
        const char16_t* value;
        bool fires;
    };
    // Texas/TX, Ohio/OH, Utah/UT with Ohio selected before each act.
    const std::vector<SelectCase> cases = {
        {"select by value", [](juxComboBox& c) { return c.SelectByValue(juxString(u"ut")); }, 1, u"Utah",
         u"UT", true},
        {"select by an unknown value", [](juxComboBox& c) { return c.SelectByValue(juxString(u"NV")); }, 0,
         u"Ohio", u"OH", false},
        {"select by an unknown text", [](juxComboBox& c) { return c.SelectByText(juxString(u"Nevada")); }, 0,
         u"Ohio", u"OH", false},
        {"select by a text that differs in case only",
         [](juxComboBox& c) { return c.SelectByText(juxString(u"OHIO")); }, 1, u"Ohio", u"OH", false},
        {"select by an empty text", [](juxComboBox& c) { return c.SelectByText(juxString()); }, 1, u"", u"",
         true},
        {"select index -1", [](juxComboBox& c) { return c.SelectIndex(-1); }, 0, u"", u"", true},
        {"select an index beyond the items", [](juxComboBox& c) { return c.SelectIndex(3); }, 0, u"", u"",
         true},
        {"select index 0", [](juxComboBox& c) { return c.SelectIndex(0); }, 1, u"Texas", u"TX", true},
        {"remove all items",
         [](juxComboBox& c) {
             // The act returns the count left, so the expected 0 means an empty list and not a
             // refusal.
             c.RemoveAllItems();
             return c.GetItemCount();
         },
         0, u"", u"", true},
        {"add an item before the selected one",
         [](juxComboBox& c) { return c.AddItem(juxString(u"Alabama"), juxString(u"AL"), 1); }, 0, u"Ohio",
         u"OH", false},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.name);
        WindowPlatformScope scope;
        TestFrame frame;
        juxComboBox combo;
        // The combo box is placed at once, not in onBuild, because this frame never runs. It needs
        // the frame as its window to have a changed flag to set.
        PlaceInRow(frame, {&combo});
        FillStates(combo);
        // The starting selection is made before the handler is attached and the flag is cleared
        // after it, so neither shows up in the results of the act.
        ASSERT_EQ(combo.SelectByText(juxString(u"ohio")), 1);
        RecordingSelection handler;
        combo.SetSelectionHandler(&handler);
        frame.SetChanged(0);

        EXPECT_EQ(c.act(combo), c.result);
        EXPECT_EQ(combo.GetSelectedText(), juxString(c.text));
        EXPECT_EQ(combo.GetSelectedValue(), juxString(c.value));
        juxString out;
        // The return value tells whether there is a selected text: 0 for the cases that end with
        // none, and then the output string is empty as well.
        EXPECT_EQ(combo.GetSelectedTextTo(out), *c.text != 0 ? 1 : 0);
        EXPECT_EQ(out, juxString(c.text));
        ASSERT_EQ(handler.events.size(), c.fires ? 1u : 0u);
        EXPECT_EQ(frame.IsChanged(), c.fires ? 1 : 0);
        if (c.fires) {
            const SelectionEvent& event = handler.events[0];
            EXPECT_EQ(event.GetSourceId(), combo.GetId());
            EXPECT_EQ(event.GetText(), juxString(c.text));
            EXPECT_EQ(event.GetSecondText(), juxString(c.value));
            // Each case starts with Ohio selected, so Ohio is the previous text even where the new
            // one is empty.
            EXPECT_EQ(event.GetPreviousText(), juxString(u"Ohio"));
            EXPECT_EQ(event.GetNewText(), juxString(c.text));
        }
    }
}

TEST(juxComboBoxTest, AddItemRefusesAnEmptyTextAndStoresTheTextAsAMissingValue) {
    juxComboBox combo;
    EXPECT_EQ(combo.AddItem(juxString(u"Texas"), juxString(), 0), 0);
    EXPECT_EQ(combo.AddItem(juxString(), juxString(u"TX"), 0), -1);
    EXPECT_EQ(combo.GetItemCount(), 1);
    juxString text(u"stale");
    juxString value(u"stale");
    combo.GetItem(0, text, value);
    EXPECT_EQ(value, juxString(u"Texas"));
    // Index 1 is just past the single item. Both strings are emptied, not left with the text of
    // the read before.
    combo.GetItem(1, text, value);
    EXPECT_TRUE(text.IsEmpty() && value.IsEmpty());
    EXPECT_TRUE(combo.GetSelectedText().IsEmpty()) << "adding selects nothing";
}

// A frame whose content pane holds the combo box at (10, 10), 24 pixels high, in a column of its width.
class juxComboBoxFrameTest : public ::testing::Test {
  protected:
    void Build(int width) {
        // The width is captured by value, since Build has returned by the time the frame calls
        // this.
        m_frame.onBuild = [this, width] {
            juxTablePanel* pane = m_frame.GetContentPane();
            // A pane's first cell starts at 1, so insets of 9 put the field at 1 + 9 = 10. Run
            // checks this before any step.
            pane->SetInsets(9, 9, 0, 0);
            pane->AddColumn(width);
            pane->AddRow(24);
            pane->Add(&m_combo, 0, 0, 1, 1, -1);
        };
    }
    // Runs the frame: the steps run once it is built and laid out, then the frame closes.
    void Run(const std::function<void(P&)>& steps) {
        auto& p = m_scope.Platform();
        p.Then([&] {
            // A failed ASSERT leaves only this lambda. The steps are then skipped, but the close
            // request is already queued behind it and the frame still ends.
            ASSERT_EQ(m_combo.GetX(), 10);
            ASSERT_EQ(m_combo.GetY(), 10);
            steps(p);
        });
        p.RequestClose(m_frame.GetHandle());
        ASSERT_EQ(m_frame.Run(), 1);
    }
    // The field covers y 10 to 33, so y 20 is always inside it and a test need only choose the x.
    void ClickCombo(P& p, int x) { p.Click(m_frame.GetHandle(), x, 20); }
    platform::WindowId Frame() { return m_frame.GetHandle(); }

    // Declared first, so the platform is set up before the frame and the combo box and is torn
    // down after them.
    WindowPlatformScope m_scope;
    TestFrame m_frame;
    juxComboBox m_combo;
    RecordingSelection m_selection;
};

TEST(juxComboBoxGeometryTest, TheListIsWideForNarrowFieldsWhereThereIsRoomAndAtMost150High) {
    struct GeometryCase {
        platform::Size window;
        int comboWidth;
        int clientWidth;
        int listWidth;
        int listHeight;
    };
    // Outer window sizes; the client area is 16 x 39 smaller, and the toolkit's client sizes one larger.
    // The field is at (10, 10), 24 pixels high.
    const std::vector<GeometryCase> cases = {
        {{1015, 400}, 150, 1000, 300, 150},
        {{265, 400}, 150, 250, 230, 150},
        {{1015, 400}, 220, 1000, 220, 150},
        {{1015, 185}, 150, 1000, 300, 147 - 33 - 10},
    };
    // In the 250-pixel client area the list gets 250 - 10 - 10 = 230 of its 300 pixels. A field of
    // 220 keeps its own width. The low window has a client height of 185 - 39 + 1 = 147; below the
    // field's last row, 33, and with 10 pixels kept free, 104 remain.
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.window.width << " x " << c.window.height << ", " << c.comboWidth);
        WindowPlatformScope scope;
        auto& p = scope.Platform();
        TestDialog dialog;
        dialog.SetSize(c.window.width, c.window.height);
        juxComboBox combo;
        // Enough items to open the list as a popup window, whose bounds can be read.
        FillNumbered(combo, 25);
        dialog.onBuild = [&] {
            juxTablePanel* pane = dialog.GetContentPane();
            pane->SetInsets(9, 9, 0, 0);
            pane->AddColumn(c.comboWidth);
            pane->AddRow(24);
            pane->Add(&combo, 0, 0, 1, 1, -1);
        };
        platform::Rect list;
        platform::Point client{0, 0};
        int clientWidth = 0;
        // A click made inside a step takes effect before the step queued behind it, so the list is
        // open when the next one looks.
        p.Then([&] { p.Click(dialog.GetHandle(), 20, 20); });
        p.Then([&] {
            // The close is requested before the ASSERT below, which leaves the lambda when it
            // fails. Otherwise a list that did not open would keep the dialog running for good.
            p.RequestClose(dialog.GetHandle());
            EXPECT_EQ(combo.GetBounds(), juxRect(10, 10, c.comboWidth, 24));
            clientWidth = dialog.GetClientWidth();
            // The popup's bounds are in screen coordinates, so the client origin (0, 0) is
            // converted in place to compare the two.
            p.ClientToScreen(dialog.GetHandle(), client);
            ASSERT_TRUE(combo.GetList().IsOpen());
            list = scope.Info(combo.GetList().GetPopupWindow()).bounds;
        });
        ASSERT_EQ(dialog.ShowUnowned(juxString(u"Geometry")), 1);
        EXPECT_EQ(clientWidth, c.clientWidth);
        // The list starts at the field's x 10 and at y 10 + 24 = 34, the first row under the
        // field.
        EXPECT_EQ(list, (platform::Rect{client.x + 10, client.y + 34, c.listWidth, c.listHeight}))
            << "just below the field";
    }
}

TEST(juxComboBoxChoiceTest, AChoiceInTheMenuOrThePopupWindowSelectsWithoutTakingTheFocus) {
    // The two counts lie on either side of kPopupWindowItems, so the same choice is made once in a
    // menu and once in a popup window.
    for (const int count : {5, 25}) {
        SCOPED_TRACE(count);
        WindowPlatformScope scope;
        auto& p = scope.Platform();
        TestFrame frame;
        juxComboBox combo;
        RecordingSelection handler;
        combo.SetSelectionHandler(&handler);
        RecordingControl other;
        FillNumbered(combo, count);
        // The other control holds the focus from the start.
        PlaceInRow(frame, {&other, &combo});
        int focusedAfterOpening = -1;
        p.Click(frame.GetHandle(), CellX(1), kCellY);
        p.Then([&] {
            // In the menu's own loop for a short list, after the opening for a long one.
            const platform::WindowId popup = NewestPopup(p);
            ASSERT_NE(popup, 0u);
            // Noted while the list is open, since reading it after the choice would not show a
            // focus taken and given back.
            focusedAfterOpening = g_theApp().GetFocusedComponentId();
            if (count < juxDropdownList::kPopupWindowItems) {
                // Five default entries, one per item, are enough to find the place of entry 3 in
                // the menu.
                const platform::Point at = EntryMiddle(p, popup, std::vector<juxMenuEntry>(5), 3);
                p.Click(popup, at.x, at.y);
            } else {
                // The row is in the popup window's own coordinates, so the click goes to that
                // window and not to the frame.
                const juxRect row = combo.GetList().GetItemRow(3);
                p.Click(popup, row.x + 5, row.y + row.height / 2);
            }
        });
        // Queued behind the choice, so it counts the popups only after the click on the entry has
        // been handled.
        p.Then([&] { EXPECT_EQ(PopupCount(p), 0u); });
        p.RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
        EXPECT_EQ(focusedAfterOpening, other.GetId()) << "opening the list does not take the focus";
        EXPECT_EQ(combo.GetSelectedText(), juxString(u"Item 3"));
        EXPECT_EQ(combo.GetSelectedIndex(), 3);
        EXPECT_EQ(handler.events.size(), 1u);
        EXPECT_EQ(frame.IsChanged(), 1);
        EXPECT_EQ(combo.IsListOpening(), 0);
    }
}

// Whether the list opens as a menu (a short list) or a popup window (a long one), it is never narrower
// than its field: a wide field's short list used to open at the menu's own width.
TEST(juxComboBoxGeometryTest, TheListIsAtLeastAsWideAsItsField) {
    for (const int count : {5, 25}) {
        for (const int comboWidth : {150, 400}) {
            SCOPED_TRACE(testing::Message() << count << " items, field " << comboWidth);
            WindowPlatformScope scope;
            auto& p = scope.Platform();
            TestDialog dialog;
            dialog.SetSize(1015, 400);
            juxComboBox combo;
            FillNumbered(combo, count);
            dialog.onBuild = [&] {
                juxTablePanel* pane = dialog.GetContentPane();
                pane->SetInsets(9, 9, 0, 0);
                pane->AddColumn(comboWidth);
                pane->AddRow(24);
                pane->Add(&combo, 0, 0, 1, 1, -1);
            };
            int listWidth = 0;
            p.Then([&] { p.Click(dialog.GetHandle(), 20, 20); });
            p.Then([&] {
                const platform::WindowId popup = NewestPopup(p);
                ASSERT_NE(popup, 0u);
                listWidth = scope.Info(popup).bounds.width;
                // Escape closes the list without a choice. A short list's menu runs its own loop,
                // so it is ended here, and the dialog is asked to close in a step of its own.
                p.Key(vk::Escape, {}, popup);
            });
            p.Then([&] { p.RequestClose(dialog.GetHandle()); });
            ASSERT_EQ(dialog.ShowUnowned(juxString(u"Width")), 1);
            // The list may be wider than the field: 25 items in a field of 150 open at 300 when
            // there is room.
            EXPECT_GE(listWidth, comboWidth);
        }
    }
}

// Letters typed into the open list select the first entry that starts with all of them; a letter that
// matches nothing with those before it starts the typing over.
TEST(juxComboBoxChoiceTest, LettersTypedIntoTheOpenListSelectTheFirstEntryStartingWithThem) {
    // The list is not fully alphabetical: West Virginia stands last, so a lone w finds Washington
    // first.
    const char16_t* states[] = {u"Alabama",  u"Alaska",     u"Arizona",    u"Nebraska", u"Nevada",
                                u"New Hampshire", u"New Jersey", u"New Mexico", u"New York", u"North Carolina",
                                u"Ohio",     u"Oklahoma",   u"Oregon",     u"Texas",    u"Utah",
                                u"Vermont",  u"Virginia",   u"Washington", u"Wisconsin", u"Wyoming",
                                u"West Virginia"};
    struct Case {
        const char16_t* typed;
        const char16_t* chosen;
    };
    // In "nw" the n selects Nebraska, no state starts with nw, and w alone finds Washington. In
    // "nq" the q finds nothing either way, so Nebraska stays. In "new|y" the pause drops "new", no
    // state starts with y, and New Hampshire stays. In "nn" the repeated letter moves on from
    // Nebraska to Nevada.
    const Case cases[] = {
        {u"new y", u"New York"}, {u"NEV", u"Nevada"},    {u"ala", u"Alabama"},         {u"alas", u"Alaska"},
        {u"nq", u"Nebraska"},    {u"nw", u"Washington"}, {u"new|y", u"New Hampshire"}, {u"nn", u"Nevada"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.typed).ToUtf8());
        WindowPlatformScope scope;
        auto& p = scope.Platform();
        TestFrame frame;
        juxComboBox combo;
        for (const char16_t* state : states) {
            combo.AddItem(juxString(state), juxString(), 0);
        }
        combo.SelectIndex(0);
        PlaceInRow(frame, {&combo});
        p.Click(frame.GetHandle(), CellX(0), kCellY);
        p.Then([&] {
            const platform::WindowId popup = combo.GetList().GetPopupWindow();
            ASSERT_TRUE(combo.GetList().IsOpen());
            // The letters and Return go to the popup window. Return takes the entry the letters
            // reached, and the combo box has it once the frame has closed.
            TypeWithPauses(p, c.typed, popup);
            p.Key(vk::Return, {}, popup);
        });
        p.RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
        EXPECT_EQ(combo.GetSelectedText(), juxString(c.chosen));
    }
}

TEST_F(juxComboBoxFrameTest, KeysTypedLettersAndTheWheelStepThroughTheClosedField) {
    Build(200);
    m_combo.AddItem(juxString(u"Apple"), juxString(), 0);
    m_combo.AddItem(juxString(u"Banana"), juxString(), 0);
    m_combo.AddItem(juxString(u"Blueberry"), juxString(), 0);
    m_combo.AddItem(juxString(u"Cherry"), juxString(), 0);
    m_combo.SetSelectionHandler(&m_selection);
    std::vector<juxString> seen;
    Run([&](P& p) {
        // Queues a reading behind the key just sent. Reading the selection directly would give the
        // value from before the first key, since the input is still waiting.
        auto note = [&] { p.Then([&] { seen.push_back(m_combo.GetSelectedText()); }); };
        p.Key(vk::Tab);
        // The letter b goes to Banana, then to Blueberry, and the third press stays there, because
        // no later item starts with b and the search does not wrap round.
        for (int i = 0; i < 3; ++i) {
            p.TypeText(u"b");
            note();
        }
        p.Key(vk::End);
        note();
        p.Key(vk::Down);
        note();
        p.Key(vk::Home);
        note();
        p.Key(vk::Up);
        note();
        p.Key(vk::Next);
        note();
    });
    // Down on the last item and Up on the first stay put, and Page Down moves the closed field
    // from Apple to Banana, one item.
    EXPECT_EQ(seen, (std::vector<juxString>{u"Banana", u"Blueberry", u"Blueberry", u"Cherry", u"Cherry",
                                            u"Apple", u"Apple", u"Banana"}));
    // The eight readings hold five moves: to Banana, Blueberry, Cherry, Apple and Banana again.
    EXPECT_EQ(m_selection.events.size(), 5u) << "one event per move, none for a step that did not move";
}

// The closed field takes typed letters as the open list does: letters less than a second apart form a
// prefix; a pause, or a prefix no item starts with, starts over with the new letter, and the same
// letter again moves on to the next item with that letter. "|" is a pause of a second, "." one of a
// millisecond less.
TEST_F(juxComboBoxFrameTest, LettersTypedCloseTogetherIntoTheClosedFieldSelectTheItemStartingWithThem) {
    const char16_t* codes[] = {u"AK", u"AL", u"AR", u"AZ", u"CA", u"CO", u"CT", u"GA", u"NC", u"ND",
                               u"NE", u"NH", u"NY", u"TN", u"TX", u"UT", u"WA", u"WI", u"WV", u"WY"};
    struct Case {
        const char16_t* typed;
        const char16_t* chosen;
    };
    // In "t|x" t selects TN, and after the pause x alone matches nothing, so TN stays. In "nyc"
    // the letters reach NY, nothing starts with nyc, and c alone selects CA. In "wv|w" the w after
    // the pause moves on from WV to the next item with that letter, WY.
    const Case cases[] = {
        {u"ga", u"GA"},  {u"tx", u"TX"}, {u"t|x", u"TN"}, {u"t.x", u"TX"},  {u"tt", u"TX"}, {u"ttt", u"TX"},
        {u"n|n", u"ND"}, {u"gx", u"GA"}, {u"nyc", u"CA"}, {u"wv|w", u"WY"}, {u"q", u""},
    };
    Build(200);
    for (const char16_t* code : codes) {
        m_combo.AddItem(juxString(code), juxString(), 0);
    }
    std::vector<juxString> chosen;
    Run([&](P& p) {
        p.Key(vk::Tab);
        for (const Case& c : cases) {
            // Clears the selection, because a repeated letter moves on from the current item and
            // would otherwise depend on the case before. It also lets "q" show that nothing was
            // selected.
            p.Then([&] { m_combo.SelectIndex(-1); });
            // Each case starts a second after the one before.
            p.Advance(static_cast<int>(juxDropdownList::kTypingPauseMs));
            TypeWithPauses(p, c.typed);
            p.Then([&] { chosen.push_back(m_combo.GetSelectedText()); });
        }
    });
    // The loop below indexes cases by the size of chosen, so the two must match first.
    ASSERT_EQ(chosen.size(), std::size(cases));
    for (size_t i = 0; i < chosen.size(); ++i) {
        EXPECT_EQ(chosen[i], juxString(cases[i].chosen)) << juxString(cases[i].typed).ToUtf8();
    }
    EXPECT_FALSE(m_combo.GetList().IsOpen()) << "typing never opens the list";
}

TEST(juxComboBoxWheelTest, WheelDeltasAddUpToNotchesAndKeepTheRemainder) {
    WindowPlatformScope scope;
    TestFrame frame;
    juxComboBox combo;
    PlaceInRow(frame, {&combo});
    FillStates(combo);
    combo.SelectIndex(2);
    RecordingSelection handler;
    combo.SetSelectionHandler(&handler);
    std::vector<int> indexes;
    // Each delta is half a row. The first is only stored, the second completes 120 and moves from
    // 2 to 1, and the third is stored again.
    for (int i = 0; i < 3; ++i) {
        MouseEvent event = WheelEvent(60);
        combo.MouseWheel(&event);
        indexes.push_back(combo.GetSelectedIndex());
    }
    EXPECT_EQ(indexes, (std::vector<int>{2, 1, 1})) << "up once, after the second";
    EXPECT_EQ(combo.GetWheelRemainder(), 60);
    EXPECT_EQ(handler.events.size(), 1u);
    // The stored 60 is used up first: 60 - 300 = -240, two rows down. From index 1 only one row is
    // left, and the surplus is dropped, not kept as a remainder.
    MouseEvent down = WheelEvent(-300);
    combo.MouseWheel(&down);
    EXPECT_EQ(combo.GetSelectedIndex(), 2) << "-240 of -300 + 60 move two rows down, as far as there are";
    EXPECT_EQ(combo.GetWheelRemainder(), 0);
    combo.SetEnabled(0);
    MouseEvent up = WheelEvent(120);
    combo.MouseWheel(&up);
    EXPECT_EQ(combo.GetSelectedIndex(), 2) << "a disabled field keeps its selection";
    EXPECT_EQ(combo.IsPaintEnabled(), 1);
}

TEST_F(juxComboBoxFrameTest, ThePlusButtonAsksTheListHandlerAndDoesNotOpenTheList) {
    Build(200);
    FillNumbered(m_combo, 25);
    m_combo.SetShowAddButton(1);
    RecordingListHandler lists;
    m_combo.SetListHandler(&lists);
    juxRect strip;
    juxRect plus;
    // 99 is neither of the expected counts, so a step that never ran fails the checks instead of
    // passing by chance.
    size_t popupsAfterPlus = 99;
    size_t popupsBesidePlus = 99;
    Run([&](P& p) {
        // The areas of the button strip and the + are read after a repaint, so that the click
        // points match what is drawn.
        m_combo.Repaint();
        strip = m_combo.GetButtonArea();
        plus = m_combo.GetAddButton();
        // This is the leftmost pixel of the +, and the later click at one less is the first pixel
        // beside it, so the two pin down the border.
        ClickCombo(p, plus.x);
        p.Then([&] { popupsAfterPlus = PopupCount(p); });
        p.Then([&] {
            EXPECT_EQ(g_theApp().GetFocusedComponentId(), m_combo.GetId()) << "the + takes the focus";
        });
        // Later than a double click: a second press so soon would add nothing.
        p.Advance(platform::DoubleClickTimeMs + 1);
        ClickCombo(p, plus.x - 1);
        p.Then([&] { popupsBesidePlus = PopupCount(p); });
    });
    EXPECT_EQ(strip, juxRect(10 + 200 - 26, 10, 26, 24));
    // The strip starts at 184, so the + covers x 156 to 183, directly to its left and as high as
    // the field.
    EXPECT_EQ(plus, juxRect(strip.x - 28, 10, 28, 24));
    ASSERT_EQ(lists.added.size(), 1u);
    EXPECT_EQ(lists.added[0], &m_combo);
    EXPECT_EQ(popupsAfterPlus, 0u);
    EXPECT_EQ(popupsBesidePlus, 1u) << "left of the + the field opens its list";
}

TEST_F(juxComboBoxFrameTest, WithoutTheAddButtonTheStripHasNoHeightAndEveryPressOpens) {
    Build(200);
    FillNumbered(m_combo, 25);
    size_t popups = 99;
    Run([&](P& p) {
        m_combo.Repaint();
        EXPECT_EQ(m_combo.GetAddButton().height, 0);
        // This x is 156, where the + begins when it is shown. Without the button the same spot
        // must open the list.
        ClickCombo(p, 10 + 200 - 26 - 28);
        p.Then([&] { popups = PopupCount(p); });
    });
    EXPECT_EQ(popups, 1u);
}

TEST_F(juxComboBoxFrameTest, DestroyedWhileItsPopupWindowIsOpenItLeavesNoWindowAndTellsNobody) {
    // The frame's own content stays empty. The fixture's Run is not used, because it first checks
    // the place of m_combo, which this test never lays out.
    m_frame.onBuild = [] {};
    // Held by a pointer so that a step can destroy it while the frame is still running.
    auto combo = std::make_unique<juxComboBox>();
    RecordingSelection handler;
    combo->SetSelectionHandler(&handler);
    // Not in the content pane, which would keep a pointer to it: the window gives it a place only.
    combo->SetParent(&m_frame);
    combo->SetLocation(10, 10);
    combo->SetSize(150, 24);
    FillNumbered(*combo, 25);
    auto& p = m_scope.Platform();
    size_t popupsOpen = 0;
    p.Then([&] {
        MouseEvent press;
        press.SetPosition(20, 20);
        // Called directly, not queued: with 25 items the call opens a popup window and returns, so
        // the popup can be counted and the combo box destroyed in the same step.
        combo->MousePressed(&press);
        popupsOpen = PopupCount(p);
        combo.reset();
    });
    p.Then([&] { EXPECT_EQ(PopupCount(p), 0u); });
    // Clicks where the field was, so that the frame handles a press there after the combo box is
    // gone.
    p.Click(Frame(), 20, 20);
    p.RequestClose(Frame());
    ASSERT_EQ(m_frame.Run(), 1);
    EXPECT_EQ(popupsOpen, 1u);
    EXPECT_TRUE(handler.events.empty());
}

TEST(juxComboBoxLayoutTest, InAFortyPixelRowTheFieldIsThirtyPixelsHigh) {
    juxTablePanel panel;
    panel.AddColumn(200);
    panel.AddRow(40);
    juxComboBox combo;
    panel.Add(&combo, 0, 0, 1, 1, -1);
    // Layout is called directly, so no frame or platform is needed. The area is larger than the
    // cell in both directions, so the sizes below come from the column and the row, not from the
    // area.
    panel.Layout(0, 0, 300, 100);
    // The field does not fill the 40-pixel row in height, but it takes the full width of its
    // column.
    EXPECT_EQ(combo.GetHeight(), 30);
    EXPECT_EQ(combo.GetWidth(), 200);
}

} // namespace
