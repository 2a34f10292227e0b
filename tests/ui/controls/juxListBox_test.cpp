// The list box: sorted insertion, the empty list's answers, selection events on key moves, removal and
// double clicks, translated display over stored texts, and cells that are never edited.
#include "ui/controls/juxListBox.h"

#include "platform/window/VirtualKey.h"
#include "tests/support/juxTestPrinters.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/window/SelectionEvent.h"
#include "ui/window/juxMouseHandler.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxSelectionHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

namespace vk = platform::vk;

// Recording handlers and a one-control window let the tests send keys and clicks to a list box and
// then read which events it reported. A test fills the list, queues its input and its checks on
// the scene, and calls Run last, which queues the close and works through the queue. Tests of
// plain insertion and comparison use a list without a window. The item's stored text, its
// translated display and its value are told apart throughout.
struct RecordingSelections : juxSelectionHandler {
    void HandleSelection(SelectionEvent* event) override { events.push_back(*event); }
    std::vector<SelectionEvent> events;
};

struct RecordingMouse : juxMouseHandler {
    // The event is copied, so a test can read it long after the handler has returned.
    void HandleMouse(MouseEvent* event) override { events.push_back(*event); }
    std::vector<MouseEvent> events;
};

// The list box alone in a 200 x 200 cell at (1, 1), its events recorded.
struct ListBoxScene {
    ListBoxScene() {
        list.SetSelectionHandler(&selections);
        list.SetMouseHandler(&mouse);
        // The callback keeps a pointer to the scene, so a scene must stay where it was built until
        // the run is over.
        frame.onBuild = [this] {
            juxTablePanel* pane = frame.GetContentPane();
            pane->AddColumn(200);
            pane->AddRow(200);
            pane->Add(&list, 0, 0, 1, 1, -1);
        };
    }
    platform::HeadlessPlatform& P() { return scope.Platform(); }
    platform::WindowId Frame() const { return frame.GetHandle(); }
    // The middle of a row rectangle of the last paint.
    juxPoint RowPoint(int pagePosition) const {
        // The argument counts rows on the painted page, and the rectangles come from painting, so
        // this belongs in a queued callback after the window is up; at() throws for a row that was
        // not painted.
        const juxRect& rect = list.GetRowRects().at(static_cast<size_t>(pagePosition));
        return juxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }
    void Run() {
        // The close request goes to the end of the queue, so a step queued after Run is called
        // from outside would come too late.
        P().RequestClose(Frame());
        ASSERT_EQ(frame.Run(), 1);
    }

    WindowPlatformScope scope;
    TestFrame frame;
    juxListBox list;
    RecordingSelections selections;
    RecordingMouse mouse;
};

juxString Text(const juxListBox& list, int index) {
    juxString text;
    juxString value;
    // A wrong index is reported as a failure here, and the caller then goes on with an empty text.
    EXPECT_EQ(list.GetItem(index, text, value), 1);
    return text;
}

TEST(juxListBoxTest, SortedItemsGoAfterEqualTextsAndAnEmptyListAnswersNothing) {
    juxListBox list;
    juxString text(u"untouched");
    juxString value(u"untouched");
    EXPECT_EQ(list.GetSelectedItem(text, value), 0);
    // The index is 0 even with no items, so it cannot tell an empty list from one whose first row
    // is current; GetSelectedItem returning 0 does.
    EXPECT_EQ(list.GetSelectedIndex(), 0);
    EXPECT_EQ(list.GetNextSelectedIndex(), -1);
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.RemoveSelectedItem(), 0);
    EXPECT_EQ(text, juxString(u"untouched"));

    // The third argument asks for sorting. The list grows to Alpha, alpha, beta, Zulu, and
    // aardvark goes to the end at 4 because it is added unsorted; index 5 is then the first one
    // out of range.
    EXPECT_EQ(list.AddItem(juxString(u"beta"), juxString(u"2"), 0), 0);
    EXPECT_EQ(list.AddItem(juxString(u"Alpha"), juxString(u"1"), 1), 0);
    EXPECT_EQ(list.AddItem(juxString(u"alpha"), juxString(u"1b"), 1), 1) << "after the item of equal text";
    EXPECT_EQ(list.AddItem(juxString(u"Zulu"), juxString(u"26"), 1), 3);
    EXPECT_EQ(list.AddItem(juxString(u"aardvark"), juxString(u"0"), 0), 4) << "unsorted: appended";
    EXPECT_EQ(Text(list, 0), juxString(u"Alpha"));
    EXPECT_EQ(Text(list, 1), juxString(u"alpha"));
    EXPECT_EQ(Text(list, 2), juxString(u"beta"));
    EXPECT_EQ(list.GetItem(5, text, value), 0);
    EXPECT_EQ(list.GetItem(-1, text, value), 0);
    EXPECT_EQ(text, juxString(u"untouched"));

    const juxListBox::juxListBoxItem a(juxString(u"apple"), juxString());
    const juxListBox::juxListBoxItem b(juxString(u"BANANA"), juxString());
    // The sign is the reverse of the usual one. The pair also shows that case is ignored: by
    // character code B comes before a, which would turn the sign round.
    EXPECT_GT(list.Compare(&a, &b), 0) << "the second item's text against the first's";
    EXPECT_LT(list.Compare(&b, &a), 0);
    EXPECT_EQ(list.Compare(&a, nullptr), 0);
    // Compare must recognise an object that is not a list item and answer 0, as it does for null.
    const juxRect notAnItem;
    EXPECT_EQ(list.Compare(&a, &notAnItem), 0);

    EXPECT_EQ(list.ClearItems(), 1);
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST(juxListBoxTest, MovingReportsTextChangesOnlyAndRemovingTheLastRowMovesUp) {
    ListBoxScene s;
    s.list.AddItem(juxString(u"apple"), juxString(u"1"), 0);
    s.list.AddItem(juxString(u"APPLE"), juxString(u"2"), 0);
    s.list.AddItem(juxString(u"pear"), juxString(u"3"), 0);
    // Without the focus the Down keys would not reach the list, so this is queued ahead of them.
    s.P().Then([&] { s.list.RequestFocus(); });
    s.P().Key(vk::Down);
    s.P().Then([&] {
        EXPECT_EQ(s.list.GetSelectedIndex(), 1);
        EXPECT_TRUE(s.selections.events.empty()) << "texts that differ only in case report nothing";
        EXPECT_EQ(s.list.GetSelectedValue(), juxString(u"2"));
        EXPECT_EQ(s.frame.IsChanged(), 0);
    });
    s.P().Key(vk::Down);
    s.P().Then([&] {
        ASSERT_EQ(s.selections.events.size(), 1u);
        const SelectionEvent& event = s.selections.events[0];
        EXPECT_EQ(event.GetPreviousText(), juxString(u"APPLE"));
        EXPECT_EQ(event.GetNewText(), juxString(u"pear"));
        EXPECT_EQ(event.GetText(), juxString(u"pear"));
        EXPECT_EQ(event.GetSecondText(), juxString(u"3"));
        EXPECT_EQ(event.GetSourceId(), s.list.GetId());
        EXPECT_EQ(s.frame.IsChanged(), 1);

        // Checks on the first event come before the removal, which records a second one and can
        // move the vector's storage, leaving the reference above invalid.
        EXPECT_EQ(s.list.RemoveSelectedItem(), 1);
        EXPECT_EQ(s.list.GetSelectedIndex(), 1) << "the current row moved up with the removed last row";
        ASSERT_EQ(s.selections.events.size(), 2u);
        // The removed row can no longer be named as the previous one, so its text is empty.
        EXPECT_TRUE(s.selections.events[1].GetPreviousText().IsEmpty());
        EXPECT_EQ(s.selections.events[1].GetNewText(), juxString(u"APPLE"));
    });
    s.Run();
    EXPECT_EQ(s.list.GetItemCount(), 2);
}

TEST(juxListBoxTest, ItemsAreShownTranslatedButAnsweredAsStored) {
    std::vector<juxString> asked;
    juxPaintEnvironment environment;
    environment.translateLabel = [&asked](const juxString& label) {
        asked.push_back(label);
        return label == u"Coffee" ? juxString(u"Kaffee") : label;
    };
    juxSetPaintEnvironment(environment);
    {
        // The scene ends with this block, before the environment holding the translation is
        // replaced.
        ListBoxScene s;
        s.list.SetTitle(juxString(u"Drinks"));
        s.list.AddItem(juxString(u"Coffee"), juxString(u"C"), 0);
        // No input is queued: opening and painting the window once is enough for the row and the
        // title to be translated.
        s.Run();
        juxString text;
        juxString value;
        EXPECT_EQ(s.list.GetSelectedItem(text, value), 1);
        EXPECT_EQ(text, juxString(u"Coffee"));
        EXPECT_EQ(value, juxString(u"C"));
    }
    juxSetPaintEnvironment(juxPaintEnvironment{});
    EXPECT_NE(std::find(asked.begin(), asked.end(), juxString(u"Coffee")), asked.end())
        << "the row is translated";
    EXPECT_NE(std::find(asked.begin(), asked.end(), juxString(u"Drinks")), asked.end())
        << "the title is translated";
}

TEST(juxListBoxTest, ADoubleClickOnARowSendsAMouseEventAndOnTheTitleNone) {
    ListBoxScene s;
    for (const char16_t* name : {u"one", u"two", u"three"}) {
        s.list.AddItem(juxString(name), juxString(name), 0);
    }
    s.P().Then([&] {
        const juxPoint row = s.RowPoint(2);
        s.P().DoubleClick(s.Frame(), row.x, row.y);
        // Lets time pass so that the presses on the title are not counted together with those on
        // the row.
        s.P().Advance(600);
    });
    s.P().Then([&] {
        EXPECT_EQ(s.list.GetSelectedIndex(), 2) << "the double click's press made the row current";
        ASSERT_EQ(s.mouse.events.size(), 1u);
        EXPECT_EQ(s.mouse.events[0].GetClickCount(), 2);
        EXPECT_EQ(s.mouse.events[0].GetId(), s.list.GetId());
        EXPECT_EQ(s.mouse.events[0].GetSourceId(), s.list.GetId());
        const juxRect& title = s.list.GetTitleBar();
        s.P().DoubleClick(s.Frame(), title.x + title.width / 2, title.y + title.height / 2);
        s.P().Advance(600);
    });
    s.P().Then([&] {
        EXPECT_EQ(s.mouse.events.size(), 1u) << "none for the title strip";
        EXPECT_EQ(s.list.GetSelectedIndex(), 2);
    });
    s.Run();
}

TEST(juxListBoxTest, CellsAreNeverEdited) {
    ListBoxScene s;
    s.list.AddItem(juxString(u"keep"), juxString(u"k"), 0);
    s.P().Then([&] {
        const juxPoint row = s.RowPoint(0);
        s.P().Click(s.Frame(), row.x, row.y);
        // Keeps the two presses apart as single clicks on a row that is already current, not a
        // double click.
        s.P().Advance(600);
        s.P().Click(s.Frame(), row.x, row.y);
    });
    s.P().TypeText(u"x ");
    s.P().Key(vk::Back);
    // The fourth function key, counted from F1. Typing, Back, Return and Tab around it try the
    // other keys that might open or change a cell.
    s.P().Key(vk::F1 + 3);
    s.P().Key(vk::Return);
    s.P().Key(vk::Tab);
    s.Run();
    EXPECT_EQ(s.list.GetEditor().editing, 0);
    EXPECT_EQ(Text(s.list, 0), juxString(u"keep"));
    // Setting the cell from code is refused as well: the answer is 0 and the stored text stays.
    EXPECT_EQ(s.list.SetCellText(0, 0, juxString(u"other")), 0);
    EXPECT_EQ(Text(s.list, 0), juxString(u"keep"));
}

} // namespace
