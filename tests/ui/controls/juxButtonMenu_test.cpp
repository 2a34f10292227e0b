// The button menu in a frame on the headless backend, driven through the real window procedure: the
// arrows and keys scroll it by one entry and the arrows are blue while they can, a click fires the entry's
// key, a release elsewhere or on a separator fires nothing, a double click fires once per click, and the
// selection is reported only while it is kept. Painted alone, it brings a stale first row into a refilled
// list.
#include "ui/controls/juxButtonMenu.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/controls/ControlInFrame.h"
#include "ui/window/juxColorScheme.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;

// Room for three rows of the default font below no title.
constexpr int kMenuWidth = 200;
constexpr int kMenuHeight = 150;

// Each test and each table case builds its own instance, so the scroll position, the selection and
// the recorded events start fresh every time.
struct MenuInFrame : ControlInFrame<juxButtonMenu> {
    MenuInFrame() : ControlInFrame(kMenuWidth, kMenuHeight) {}
};

// A menu painted alone where the frame would place it.
void PaintWhereTheFrameWill(juxButtonMenu& menu) {
    // The rectangle starts at (1, 1), which is why a surface meant to hold the whole menu has to
    // be two pixels larger than the menu in both directions. Tests without a frame call this
    // before they use the bounds of entries or arrows.
    PaintAt(menu, juxRect(1, 1, kMenuWidth, kMenuHeight));
}

// Compares each pixel exactly with one colour, so a shade blended from blue does not count.
// GetRight and GetBottom are taken as the last pixel inside the rectangle, hence the <= in both
// loops.
int CountBlue(const platform::PixelView& shown, const juxRect& rect) {
    int count = 0;
    for (int y = rect.y; y <= rect.GetBottom(); ++y) {
        for (int x = rect.x; x <= rect.GetRight(); ++x) {
            count += shown.At(x, y) == 0xFF0000FFu;
        }
    }
    return count;
}

// Keys are the one-based positions as text: three captions get the keys 1, 2 and 3. Both colours
// are the same black, a pair the menu replaces with its defaults, so entries added here are
// painted in the default colours. An empty caption makes a separator.
void AddNamed(juxButtonMenu& menu, const std::vector<const char16_t*>& captions) {
    for (size_t i = 0; i < captions.size(); ++i) {
        // The arguments are picture, caption, key, a number, background and text colour, in that
        // order.
        menu.AddButton(juxString(), juxString(captions[i]), juxString::FromInt(static_cast<int>(i + 1)), 0,
                       juxColor(0, 0, 0), juxColor(0, 0, 0));
    }
}

// Input and looks are queued in turn and only run inside test.Run(), so each look records the
// state straight after the action before it. The comparison with the expected table waits until
// the loop has ended.
TEST(juxButtonMenuTest, TheArrowsScrollByOneEntryAndAreBlueWhileTheyCan) {
    MenuInFrame test;
    auto& p = test.Platform();
    juxButtonMenu& menu = test.control;
    AddNamed(menu, {u"Fuel", u"Snacks", u"Drinks", u"Tobacco", u"Lottery"});
    // The arrows' rectangles are read right below to aim the clicks, so the menu has to be painted
    // before that.
    test.PaintInPlace();
    ASSERT_EQ(menu.GetVisibleRowCount(), 3) << "the test's height leaves room for three rows";
    const juxPoint up = Middle(menu.GetUpArrow());
    const juxPoint down = Middle(menu.GetDownArrow());

    struct Seen {
        int first;
        int last;
        bool upBlue;
        bool downBlue;
    };
    std::vector<Seen> seen;
    // Reads the presented pixels of the frame and not just the menu's fields, so a scroll that
    // changes the row without repainting the arrows shows up as a wrong colour.
    const auto look = [&] {
        const platform::PixelView shown = p.GetPresentedPixels(test.Frame());
        seen.push_back(Seen{static_cast<int>(menu.GetFirstVisibleRow()), menu.GetLastVisible(),
                            CountBlue(shown, menu.GetUpArrow()) > 0,
                            CountBlue(shown, menu.GetDownArrow()) > 0});
    };
    p.Then(look);
    // With five entries and three visible rows the first row can be 0, 1 or 2. The first two
    // clicks move it to 1 and 2, and the third has nowhere to go. The long pause keeps successive
    // clicks from being taken for a double click.
    for (int i = 0; i < 3; ++i) {
        p.Click(test.Frame(), down.x, down.y);
        p.Advance(1000);
        p.Then(look);
    }
    p.Click(test.Frame(), up.x, up.y);
    p.Then(look);
    // The keys scroll the focused menu as the arrows do.
    for (const int key : {vk::Down, vk::Down, vk::Up}) {
        p.Key(key);
        p.Then(look);
    }
    test.Run();

    // Eight looks in order: one before any input, three after the clicks on the down arrow, one
    // after the click on the up arrow, and three after the keys.
    const std::vector<Seen> expected = {
        {0, 2, false, true}, {1, 3, true, true},
        {2, 4, true, false}, {2, 4, true, false}, // the last entry shows: the down arrow does nothing
        {1, 3, true, true},  {2, 4, true, false},
        {2, 4, true, false}, {1, 3, true, true},
    };
    // The loop below indexes both lists with the same counter, so a differing length has to end
    // the test here.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE("look " + std::to_string(i));
        EXPECT_EQ(seen[i].first, expected[i].first);
        EXPECT_EQ(seen[i].last, expected[i].last);
        EXPECT_EQ(seen[i].upBlue, expected[i].upBlue);
        EXPECT_EQ(seen[i].downBlue, expected[i].downBlue);
    }
    EXPECT_TRUE(test.handler.events.empty()) << "the arrows fire nothing";
}

// An empty key list means that no event may fire, and a selected value of -1 means that no entry
// is selected afterwards.
struct PressCase {
    const char* name;
    // What the user does, aimed at the rows of the menu as painted.
    std::function<void(platform::HeadlessPlatform& p, platform::WindowId frame, const juxButtonMenu& menu)>
        act;
    // The keys of the events fired, in order.
    std::vector<std::u16string> keys;
    int selected;
};

TEST(juxButtonMenuTest, PressesAndReleasesFireTheEntrysKeyOnlyWhenBothLandOnIt) {
    using P = platform::HeadlessPlatform;
    using W = platform::WindowId;
    // The index counts entries, not visible rows; the two agree here because the menu is not
    // scrolled. The bounds are looked up when the action is called, which is after the paint.
    const auto row = [](const juxButtonMenu& menu, int i) { return Middle(menu.GetEntries()[i].bounds); };
    const std::vector<PressCase> cases = {
        {"click",
         [&](P& p, W f, const juxButtonMenu& m) { p.Click(f, row(m, 0).x, row(m, 0).y); },
         {u"12"},
         0},
        {"click on a key that is no number",
         [&](P& p, W f, const juxButtonMenu& m) { p.Click(f, row(m, 1).x, row(m, 1).y); },
         {u"abc"},
         1},
        {"press on one entry, release on another",
         [&](P& p, W f, const juxButtonMenu& m) {
             // The press alone moves the selection: entry 0 ends up selected although the release
             // lands on entry 1 and no event fires.
             p.Drag(f, row(m, 0).x, row(m, 0).y, row(m, 1).x, row(m, 1).y);
         },
         {},
         0},
        {"press on an entry, release outside the menu",
         [&](P& p, W f, const juxButtonMenu& m) { p.Drag(f, row(m, 1).x, row(m, 1).y, 600, 400); },
         {},
         1},
        {"double click: one event per click",
         [&](P& p, W f, const juxButtonMenu& m) { p.DoubleClick(f, row(m, 0).x, row(m, 0).y); },
         {u"12", u"12"},
         0},
        {"double click on a separator",
         [&](P& p, W f, const juxButtonMenu& m) { p.DoubleClick(f, row(m, 2).x, row(m, 2).y); },
         {},
         -1},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        MenuInFrame test;
        juxButtonMenu& menu = test.control;
        menu.SetKeepSelection(1);
        const juxColor black(0, 0, 0);
        menu.AddButton(juxString(), juxString(u"Fuel"), juxString(u"12"), 0, black, black);
        menu.AddButton(juxString(), juxString(u"Snacks"), juxString(u"abc"), 0, black, black);
        // The empty caption makes this entry a separator. It still has a key, so if a double click
        // on it did fire, the extra events would fail the count.
        menu.AddButton(juxString(), juxString(), juxString(u"7"), 0, black, black);
        test.PaintInPlace();
        c.act(test.Platform(), test.Frame(), menu);
        test.Run();
        const std::vector<ActionEvent>& events = test.handler.events;
        // Guards the indexing below, and is the whole check on events for the cases that expect
        // none.
        ASSERT_EQ(events.size(), c.keys.size());
        for (size_t i = 0; i < c.keys.size(); ++i) {
            const ActionEvent& event = events[i];
            const juxString key(c.keys[i].c_str());
            EXPECT_EQ(event.GetCommand(), key);
            EXPECT_EQ(event.GetId(), key.ToLong()) << "the key read as a number, 0 when it is none";
            // Only the keys 12 and abc appear in the expected lists, so a key other than 12 has to
            // belong to Snacks.
            EXPECT_EQ(event.GetText(), key == juxString(u"12") ? juxString(u"Fuel") : juxString(u"Snacks"));
            EXPECT_EQ(event.GetSourceId(), menu.GetId());
        }
        EXPECT_EQ(menu.GetSelected(), c.selected);
        EXPECT_EQ(menu.GetPressed(), -1) << "nothing stays held";
    }
}

TEST(juxButtonMenuTest, ColoursCaptionsAndTheSelectionAsReported) {
    juxButtonMenu menu;
    // Black and (19, 19, 19) are too close to be readable on each other, so the menu drops both
    // and uses its default pair. The red and white of the next entry are far enough apart to be
    // kept.
    menu.AddButton(juxString(u"fuel.png"), juxString(u"Fuel"), juxString(u"Gas"), 5, juxColor(0, 0, 0),
                   juxColor(19, 19, 19));
    menu.AddButton(juxString(), juxString(u"Snacks"), juxString(u"snk"), 0, juxColor(200, 0, 0),
                   juxColor(255, 255, 255));
    ASSERT_EQ(menu.GetEntries().size(), 2u);
    EXPECT_EQ(menu.GetEntries()[0].background, juxDefaultBackgroundColor())
        << "similar colours: the defaults";
    EXPECT_EQ(menu.GetEntries()[0].text, juxDefaultTextColor());
    EXPECT_EQ(menu.GetEntries()[1].background, juxColor(200, 0, 0));
    EXPECT_EQ(menu.GetEntries()[1].text, juxColor(255, 255, 255));

    menu.SetCaptionByKey(juxString(u"SNK"), juxString(u"Candy"));
    // No entry has this key, so the call must leave both captions as they are.
    menu.SetCaptionByKey(juxString(u"none"), juxString(u"Nothing"));
    EXPECT_EQ(menu.GetEntries()[1].caption, juxString(u"Candy")) << "keys compare ignoring case";
    EXPECT_EQ(menu.GetEntries()[0].caption, juxString(u"Fuel"));

    // The menu is in no frame here; the paint supplies the bounds that the hand-made mouse event
    // is aimed with.
    PaintWhereTheFrameWill(menu);
    MouseEvent press;
    const juxPoint second = Middle(menu.GetEntries()[1].bounds);
    press.SetPosition(second.x, second.y);
    press.SetClickCount(1);
    menu.MousePressed(&press);
    menu.MouseReleased(&press);
    // The four out parameters start with recognisable values, so the checks can tell "left alone"
    // from "overwritten with something empty".
    juxString key(u"untouched");
    juxString caption(u"untouched");
    juxColor background(1, 2, 3);
    juxColor text(4, 5, 6);
    EXPECT_EQ(menu.GetSelectedButton(key, caption, background, text), 0) << "keepSelection is off";
    EXPECT_EQ(key, juxString(u"untouched"));
    EXPECT_EQ(caption, juxString(u"untouched"));
    EXPECT_EQ(background, juxColor(1, 2, 3));
    EXPECT_EQ(text, juxColor(4, 5, 6));

    // No further click happens in between: the entry pressed while keepSelection was off is
    // remembered, and switching the option on is enough to have it reported.
    menu.SetKeepSelection(1);
    EXPECT_EQ(menu.GetSelectedButton(key, caption, background, text), 1);
    EXPECT_EQ(key, juxString(u"snk"));
    EXPECT_EQ(caption, juxString(u"Candy"));
    EXPECT_EQ(background, juxColor(200, 0, 0));
    EXPECT_EQ(text, juxColor(255, 255, 255));
}

// Three outcomes are told apart: a row that leaves a full set below it is taken as it is, rows 3
// and 4 are pulled back to 2 (5 entries - 3 rows), and 5 and -1 are no entries and change nothing.
TEST(juxButtonMenuTest, SetFirstVisibleRowKeepsAFullSetOfRowsAndIgnoresRowsOutside) {
    struct RowCase {
        int64_t row;
        int first;
        int last;
    };
    // Five entries, three rows, starting at row 1 (rows 1-3).
    const std::vector<RowCase> cases = {{0, 0, 2}, {2, 2, 4}, {3, 2, 4}, {4, 2, 4}, {5, 1, 3}, {-1, 1, 3}};
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.row);
        juxButtonMenu menu;
        AddNamed(menu, {u"A", u"B", u"C", u"D", u"E"});
        PaintWhereTheFrameWill(menu);
        // Starting at row 1 separates ignoring from clamping: a clamped -1 would end at 0 and a
        // clamped 5 at 2, while an ignored call stays at 1.
        menu.SetFirstVisibleRow(1);
        menu.SetFirstVisibleRow(c.row);
        EXPECT_EQ(menu.GetFirstVisibleRow(), c.first);
        EXPECT_EQ(menu.GetLastVisible(), c.last);
    }
}

TEST(juxButtonMenuTest, ARefilledMenuWithFewerEntriesShowsThemAtTheNextPaint) {
    juxButtonMenu menu;
    AddNamed(menu, {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H"});
    PaintWhereTheFrameWill(menu);
    // Row 5 is the furthest that eight entries allow with three rows showing (8 - 3), and it lies
    // beyond the end of the two-entry list that follows.
    menu.SetFirstVisibleRow(5);
    ASSERT_EQ(menu.GetFirstVisibleRow(), 5);

    menu.RemoveAllButtons();
    EXPECT_EQ(menu.GetRowCount(), 0);
    AddNamed(menu, {u"Fuel", u"Snacks"});
    // This paint goes to a surface the test owns, because the pixels of the first row are examined
    // below.
    TestSurface surface(kMenuWidth + 2, kMenuHeight + 2);
    menu.Paint(&surface.Surface(), menu.GetBounds());
    EXPECT_EQ(menu.GetFirstVisibleRow(), 0);
    EXPECT_EQ(menu.GetLastVisible(), 1);
    const juxRect firstRow = menu.GetEntries()[0].bounds;
    EXPECT_EQ(firstRow.y, menu.GetUpArrow().GetBottom() + 5) << "the first entry stands in the top row";
    int drawn = 0;
    for (int y = firstRow.y; y <= firstRow.GetBottom(); ++y) {
        for (int x = firstRow.x; x <= firstRow.GetRight(); ++x) {
            // The entries use the default colours, so a pixel that differs from the default
            // background was put there by drawing the entry. A row left blank would count 0.
            drawn += !(surface.At(x, y) == juxDefaultBackgroundColor());
        }
    }
    EXPECT_GT(drawn, 0) << "the first entry is drawn";
}

// Four right presses are made and two labels are expected, in the order of the presses. The
// recorder is set up before the menu is used.
TEST(juxButtonMenuTest, ARightPressOffersTheTitleOrTheEntrysCaptionForTranslation) {
    RecordedTranslationMenu translations;
    juxButtonMenu menu;
    menu.SetTitle(juxString(u"Product Category"));
    // The second entry has an empty caption and so serves as the separator.
    AddNamed(menu, {u"Fuel", u""});
    PaintWhereTheFrameWill(menu);
    // The title stands above the up arrow, so a point two pixels over the arrow's top edge falls
    // on it.
    RightPressAt(menu, juxPoint(50, menu.GetUpArrow().y - 2));
    RightPressAt(menu, Middle(menu.GetEntries()[0].bounds));
    RightPressAt(menu, Middle(menu.GetEntries()[1].bounds));
    RightPressAt(menu, Middle(menu.GetDownArrow()));
    EXPECT_EQ(translations.labels,
              (std::vector<juxString>{juxString(u"Product Category"), juxString(u"Fuel")}))
        << "a separator and the arrows offer nothing";
}

} // namespace
