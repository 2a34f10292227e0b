// The multi-options table: radio options that keep one choice per group as they are added and clicked,
// check options that flip, headings and the indent left of a mark that take no press, the choices read
// back in row order, and, in a frame on the headless backend, the view paged by the keys. Painted alone:
// an empty table, which also ignores presses and keys.
#include "ui/controls/juxMultiOptionsTable.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/controls/ControlInFrame.h"
#include "tests/ui/controls/ScrollStep.h"
#include "ui/window/juxColorScheme.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

namespace vk = platform::vk;

using Table = juxMultiOptionsTable;

// One number per row, headings included, so a position in the result is also the row's index in
// the table. Headings read as 0.
std::vector<int> Selected(const Table& table) {
    std::vector<int> selected;
    for (const Table::OptionRow& row : table.GetRows()) {
        selected.push_back(row.selected);
    }
    return selected;
}

// The height of a table with room for rows rows: the title strip, 20 pixels of margins and the rows.
int HeightForRows(int rows) {
    // Row and title heights depend on the font, so the text is measured here instead of assuming a
    // pixel height.
    TestSurface scratch(10, 10);
    scratch.Surface().SetFont(juxString(u"Arial"), 9, 1, 0, 0);
    const int h = scratch.Surface().GetTextHeight(juxString(u"AAA"));
    // The title strip is 25 pixels, or the text height plus 10 once the text is 25 or higher; a
    // row is the text height plus 5. With a text height of 15, twelve rows need 20 + 25 + 12 * 20
    // = 285.
    return 20 + (h < 25 ? 25 : h + 10) + rows * (h + 5);
}

// "Size" with Small, Medium (chosen) and Large in group 1, "Extras" with two check options, "Milk"
// with Whole (chosen) and Skim in group 2.
void AddCoffeeOptions(Table& table) {
    // The tests below address these rows by index: Size is 0, its options 1 to 3, Extras 4, Sugar
    // 5, Cream 6, Milk 7, Whole 8 and Skim 9. A row put in between would shift the presses and the
    // expected lists.
    table.AddHeaderRow(juxString(u"Size"), juxString(u"size data"));
    table.AddOptionRow(juxString(u"11"), juxString(u"Small"), juxString(u"S"), 1, 0, juxString(u"-0.20"));
    table.AddOptionRow(juxString(u"12"), juxString(u"Medium"), juxString(u"M"), 1, 1, juxString(u"0.00"));
    table.AddOptionRow(juxString(u"13"), juxString(u"Large"), juxString(u"L"), 1, 0, juxString(u"0.30"));
    table.AddHeaderRow(juxString(u"Extras"), juxString());
    table.AddValueRow(juxString(u"21"), juxString(u"Sugar"), juxString(u"SU"), 0, juxString(u"0.00"));
    table.AddValueRow(juxString(u"22"), juxString(u"Cream (0.25)"), juxString(u"CR"), 1, juxString(u"0.25"));
    table.AddHeaderRow(juxString(u"Milk"), juxString());
    table.AddOptionRow(juxString(u"31"), juxString(u"Whole"), juxString(u"W"), 2, 1, juxString());
    table.AddOptionRow(juxString(u"32"), juxString(u"Skim"), juxString(u"K"), 2, 0, juxString());
}

TEST(juxMultiOptionsTableTest, RadioGroupsKeepOneChoiceAsOptionsAreAdded) {
    Table table;
    AddCoffeeOptions(table);
    EXPECT_EQ(Selected(table), (std::vector<int>{0, 0, 1, 0, 0, 0, 1, 0, 1, 0}))
        << "unselected, selected, unselected keeps the middle one";
    // The new option lands at index 10, behind the rows of group 2, yet it clears Medium at index
    // 2 and leaves Whole alone. Membership goes by the group number, not by standing next to each
    // other or under the same heading.
    table.AddOptionRow(juxString(u"14"), juxString(u"Huge"), juxString(u"H"), 1, 1, juxString());
    EXPECT_EQ(Selected(table), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1}))
        << "a selected option added to group 1 leaves only itself chosen there";
    const Table::OptionRow& heading = table.GetRows()[0];
    EXPECT_EQ(heading.key, juxString(u"Size")) << "a heading's key is its caption";
    EXPECT_EQ(heading.data, juxString(u"size data"));
}

TEST(juxMultiOptionsTableTest, ChoicesAreReadBackInRowOrder) {
    Table table;
    table.AddHeaderRow(juxString(u"Size"), juxString(u"h"));
    table.AddOptionRow(juxString(u"12"), juxString(u"Medium"), juxString(u"M"), 7, 1, juxString(u"0.10"));
    table.AddValueRow(juxString(u"21"), juxString(u"Sugar"), juxString(u"SU"), 0, juxString(u"0.00"));
    table.AddValueRow(juxString(u"22"), juxString(u"Cream"), juxString(u"CR"), 1, juxString(u"0.25"));
    // Starts with one entry, so the test can see whether GetChoices adds to the list or replaces
    // it.
    std::vector<Table::Choice> choices(1);
    choices[0].key = juxString(u"earlier");
    table.GetChoices(choices);
    // The earlier entry, Medium and Cream. The heading and the unselected Sugar give no choice.
    ASSERT_EQ(choices.size(), 3u) << "appended after what the list held";
    EXPECT_EQ(choices[0].key, juxString(u"earlier"));
    const Table::Choice& radio = choices[1];
    EXPECT_EQ(radio.group, 7);
    EXPECT_EQ(radio.key, juxString(u"12"));
    // A choice carries the option's third argument, "M", and not the caption "Medium" that was
    // passed before it.
    EXPECT_EQ(radio.text, juxString(u"M"));
    EXPECT_EQ(radio.kind, 0);
    EXPECT_EQ(radio.data, juxString(u"0.10"));
    const Table::Choice& check = choices[2];
    // A check option belongs to no group and says so with -1; kind 1 also sets it apart from the
    // radio option's 0.
    EXPECT_EQ(check.group, -1);
    EXPECT_EQ(check.key, juxString(u"22"));
    EXPECT_EQ(check.text, juxString(u"CR"));
    EXPECT_EQ(check.kind, 1);
    EXPECT_EQ(check.data, juxString(u"0.25"));
}

TEST(juxMultiOptionsTableTest, APressChoosesWithinTheGroupOrFlipsACheckOption) {
    // Room for twelve rows while the table gets ten, so everything fits and no press has to allow
    // for scrolling.
    ControlInFrame<Table> test(300, HeightForRows(12));
    Table& table = test.control;
    table.SetTitle(juxString(u"Coffee"));
    AddCoffeeOptions(table);
    auto& p = test.Platform();
    const auto f = test.Frame();
    // Presses dx pixels from the left of the row's bounds, at half its height. The bounds are
    // looked up at each press and are filled in only once the table has been laid out, so this is
    // called from inside a step.
    const auto pressRow = [&](size_t row, int dx) {
        const juxRect& b = table.GetRows()[row].bounds;
        p.Click(f, b.x + dx, b.y + b.height / 2);
        // Keeps two presses in a row from being taken as a double click, which matters for the two
        // on Sugar.
        p.Advance(600);
    };
    std::vector<std::vector<int>> seen;
    // Queues a snapshot instead of taking one at once, so it shows the table after the presses
    // queued before it.
    const auto record = [&] { p.Then([&] { seen.push_back(Selected(table)); }); };
    p.Then([&] {
        // The rows are 0 to 9, so 10 lies past the end. When rows are left over, as in the paging
        // test below, the value is the index of the last row shown.
        EXPECT_EQ(table.GetLastVisibleRow(), 10) << "one past the last row when all fit";
        const juxRect list = table.GetListArea();
        EXPECT_EQ(table.GetRows()[0].bounds,
                  juxRect(list.x + 5, list.y, list.width - 10, table.GetRows()[0].bounds.height));
        // A heading starts 5 pixels into the list and an option 30 further, so a press at dx 5
        // falls inside the bounds of either.
        EXPECT_EQ(table.GetRows()[1].bounds.x, list.x + 35) << "an option's bounds start right of the indent";
        pressRow(3, 5); // Large
        record();
        pressRow(5, 5); // Sugar, twice
        record();
        pressRow(5, 5);
        record();
        // Not recorded by itself: the snapshot after Medium covers both presses, and the heading's
        // own entry must still be 0 there.
        pressRow(0, 5); // the Size heading
        pressRow(2, 5); // Medium again
        record();
        const juxRect& skim = table.GetRows()[9].bounds;
        // 15 pixels left of the bounds is the middle of the 30-pixel indent, so the press is level
        // with Skim but outside its bounds.
        p.Click(f, skim.x - 15, skim.y + skim.height / 2); // in the indent left of Skim's mark
        record();
        // Separates the press in the indent from the pair that follows, so that exactly those two
        // make the double click.
        p.Advance(600);
        p.Click(f, skim.x + 5, skim.y + skim.height / 2);
        // A check option would be flipped back by a second press; a radio option that is already
        // chosen has to stay chosen.
        p.Click(f, skim.x + 5, skim.y + skim.height / 2); // a double click on a chosen radio option
        record();
    });
    test.Run();
    const std::vector<std::vector<int>> expected = {
        {0, 0, 0, 1, 0, 0, 1, 0, 1, 0}, // Large chosen, group 2 keeps Whole
        {0, 0, 0, 1, 0, 1, 1, 0, 1, 0}, // Sugar on
        {0, 0, 0, 1, 0, 0, 1, 0, 1, 0}, // and off again
        {0, 0, 1, 0, 0, 0, 1, 0, 1, 0}, // the heading did nothing; Medium back
        {0, 0, 1, 0, 0, 0, 1, 0, 1, 0}, // the indent does not react
        {0, 0, 1, 0, 0, 0, 1, 0, 0, 1}, // Skim chosen and kept
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(test.frame.IsChanged(), 0) << "the table does not mark the window changed";
    EXPECT_TRUE(test.handler.events.empty()) << "and raises no events";
}

TEST(juxMultiOptionsTableTest, ThePageKeysMoveTheViewByWhatShows) {
    ControlInFrame<Table> test(300, HeightForRows(10));
    Table& table = test.control;
    for (int i = 0; i < 30; ++i) {
        table.AddValueRow(juxString::FromInt(i), juxString(u"Option ") + juxString::FromInt(i), juxString(),
                          0, juxString());
    }
    auto& p = test.Platform();
    const auto key = [&p](int code) { return PressKey(p, code); };
    // Ten of the thirty rows show at a time, so a page moves the view by 10 and the highest first
    // row is 30 - 10 = 20. Down at the end therefore stays at 20, and a first row of 27 is pulled
    // back to 20. The last two numbers of a step are the first and last visible row.
    const std::vector<ScrollStep> steps = {
        {"first paint", [] {}, 0, 9},
        {"Page Down", key(vk::Next), 10, 19},
        {"Page Down again", key(vk::Next), 20, 29},
        {"Down at the end", key(vk::Down), 20, 29},
        {"Page Up", key(vk::Prior), 10, 19},
        {"Up", key(vk::Up), 9, 18},
        {"Down", key(vk::Down), 10, 19},
        {"near the end by the scroll bar", [&table] { table.SetFirstVisibleRow(27); }, 20, 29},
    };
    // The table takes the focus first, since the page and arrow keys go to the focused control.
    ExpectScrollSteps(
        test, table, [&] { table.RequestFocus(); }, steps, 10);
    std::vector<Table::Choice> choices;
    table.GetChoices(choices);
    EXPECT_TRUE(choices.empty()) << "the keys choose nothing";
}

TEST(juxMultiOptionsTableTest, AnEmptyTablePaintsAGreyOutlineInAThickFrameAndIgnoresInput) {
    ControlInFrame<Table> test(300, 200);
    Table& table = test.control;
    table.SetTitle(juxString(u"Coffee"));
    auto& p = test.Platform();
    p.Then([&] {
        // Read inside a step, when the frame has been painted and its pixels presented.
        const platform::PixelView shown = p.GetPresentedPixels(test.Frame());
        const auto at = [&](int x, int y) { return Win32Graphic::Unpack(shown.At(x, y)); };
        const juxRect list = table.GetListArea();
        const juxColor grey(128, 128, 128);
        // Two opposite corners and the middle of the top edge; the outline runs through GetRight
        // and GetBottom themselves.
        for (const juxPoint& corner : {juxPoint(list.x, list.y), juxPoint(list.GetRight(), list.GetBottom()),
                                       juxPoint(list.x + list.width / 2, list.y)}) {
            EXPECT_EQ(at(corner.x, corner.y), grey) << corner.x << "," << corner.y;
        }
        EXPECT_EQ(at(list.x + 5, list.y + 5), juxDefaultBackgroundColor()) << "an empty area";
        const juxRect b = test.Bounds();
        // Taken halfway down the left edge, away from the corners; the next check is one pixel
        // further in, on the frame's second ring.
        EXPECT_EQ(at(b.x, b.y + b.height / 2), juxColor(153, 153, 153)) << "the thick frame's outer ring";
        EXPECT_EQ(at(b.x + 1, b.y + b.height / 2), juxColor(183, 183, 183));
        MouseEvent press;
        press.SetPosition(Middle(list).x, Middle(list).y);
        // The handlers are called directly, so neither focus nor hit testing can keep the input
        // from the table. The key handlers get a null event, so on an empty table they must manage
        // without reading it.
        table.MousePressed(&press);
        table.KeyDown(nullptr);
        table.KeyPageDown(nullptr);
        table.KeyUp(nullptr);
        EXPECT_EQ(table.GetFirstVisibleRow(), 0);
        // With no rows the last visible row is -1, one below the first at 0, so a walk from first
        // to last covers nothing.
        EXPECT_EQ(table.GetLastVisibleRow(), -1);
    });
    test.Run();
}

} // namespace
