// The button grid in a frame on the headless backend, driven through the real window procedure: pages
// and rows scroll by the navigation buttons and the keys and only the buttons that can move show, a
// click fires on release (or at the press with actOnPress), empty cells take no press, and the wheel
// moves a row per notch. Painted alone: the cell sizes from the gaps and counts, and the pictures.
#include "ui/controls/juxButtonGrid.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/controls/ControlInFrame.h"
#include "ui/window/juxColorScheme.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;

// The expected positions of the navigation buttons are worked out for this size with the control's
// corner at (1, 1), so a change here also changes kStripTop and the rectangles of the paging test.
constexpr int kGridWidth = 300;
constexpr int kGridHeight = 400;
// The navigation strip's buttons stand on its top edge: y 1 + 400 - 1 - 30.
constexpr int kStripTop = 370;

// Entries keep the grid's default 3 columns and 4 rows unless a test sets others, so one page
// holds 12 cells.
struct GridInFrame : ControlInFrame<juxButtonGrid> {
    GridInFrame() : ControlInFrame(kGridWidth, kGridHeight) {}
};

// Entries whose captions are their numbers, values "10", "11" ...
void AddNumbered(juxButtonGrid& grid, int count) {
    for (int i = 0; i < count; ++i) {
        // Caption and value differ so that a check can tell which of them an event carried: entry
        // 4 has the caption "4" and the value "14".
        grid.AddButton(juxString::FromInt(i), juxString::FromInt(10 + i), juxString(), juxColor(0, 0, 0),
                       juxColor(0, 0, 0));
    }
}

// Which navigation buttons show, as "up", "page up", "home", "down", "page down", "end".
std::vector<std::string> ShownButtons(const juxButtonGrid& grid) {
    // The names come out in the order of the table below, and the callers compare whole vectors,
    // so their expected lists must keep that order.
    std::vector<std::string> shown;
    const std::pair<const char*, juxRect> buttons[] = {
        {"up", grid.GetRowUpButton()},           {"page up", grid.GetPageUpButton()},
        {"home", grid.GetHomeButton()},          {"down", grid.GetRowDownButton()},
        {"page down", grid.GetPageDownButton()}, {"end", grid.GetEndButton()},
    };
    for (const auto& [name, rect] : buttons) {
        // A button that does not show has an empty rectangle, which equals a default one.
        if (!(rect == juxRect())) {
            shown.push_back(name);
        }
    }
    return shown;
}

// Thirteen entries are one more than a page of 12, the smallest count that scrolls. The first
// visible entry is then 0 at the top, 1 when the last page is filled to its end (13 - 12), or 3
// after one row down, and in none of these positions do both sides have somewhere to go.
TEST(juxButtonGridTest, ThirteenEntriesPageByTheNavigationButtonsAndTheKeys) {
    GridInFrame test;
    auto& p = test.Platform();
    juxButtonGrid& grid = test.control;
    AddNumbered(grid, 13);

    const std::vector<std::string> downOnly = {"down", "page down", "end"};
    const std::vector<std::string> upOnly = {"up", "page up", "home"};
    // One move, then the first and last entry and the navigation buttons that must show after it.
    // The steps share one grid, so each starts where the one before it ended; the moves down and
    // back alternate to return to entry 0.
    struct Step {
        const char* name;
        std::function<void()> act;
        int first;
        int last;
        std::vector<std::string> buttons;
    };
    const platform::WindowId f = test.Frame();
    // Builds a step that clicks the middle of a button. The rectangle and the window are captured
    // by value because the inner function runs after this call has returned.
    const auto click = [&p, f](juxRect button) {
        return [&p, f, button] {
            const juxPoint at = Middle(button);
            p.Click(f, at.x, at.y);
            // A second passes after the click, so that the next step's click is not taken as the
            // second half of a double click.
            p.Advance(1000);
        };
    };
    const auto key = [&p](int code) { return [&p, code] { p.Key(code); }; };
    // Where each button stands: the up side from the left, the down side from the right.
    const juxRect rowUp(2, kStripTop, 30, 30);
    // Buttons are 30 wide with 1 pixel between them, so from the left they start at 2, 33 and 64.
    const juxRect pageUp(33, kStripTop, 30, 30);
    const juxRect home(64, kStripTop, 30, 30);
    // The right side mirrors the left: 1 + 300 - 1 - 30 = 270 for the outermost button, then 31
    // less for each further one, 239 and 208.
    const juxRect rowDown(270, kStripTop, 30, 30);
    const juxRect pageDown(239, kStripTop, 30, 30);
    const juxRect end(208, kStripTop, 30, 30);
    // The last page is not aligned to rows when reached by page or end, but it is by a row move:
    // page down from 0 stops at 1 to 12, while row down goes to 3 and shows 3 to 12, leaving two
    // cells empty.
    const std::vector<Step> steps = {
        {"first paint", [] {}, 0, 11, downOnly},
        {"page down: the last page ends at the last entry", click(pageDown), 1, 12, upOnly},
        {"home", click(home), 0, 11, downOnly},
        {"row down", click(rowDown), 3, 12, upOnly},
        {"row up", click(rowUp), 0, 11, downOnly},
        {"end", click(end), 1, 12, upOnly},
        {"page up", click(pageUp), 0, 11, downOnly},
        {"Down", key(vk::Down), 3, 12, upOnly},
        {"Up", key(vk::Up), 0, 11, downOnly},
        {"Page Down", key(vk::Next), 1, 12, upOnly},
        {"Home", key(vk::Home), 0, 11, downOnly},
        {"End", key(vk::End), 1, 12, upOnly},
        {"Page Up", key(vk::Prior), 0, 11, downOnly},
    };
    struct Seen {
        int first;
        int last;
        std::vector<std::string> buttons;
        // All six rectangles, shown or not, the up side at indexes 0 to 2 and the down side at 3
        // to 5; the position check below relies on this order.
        std::vector<juxRect> placed;
    };
    std::vector<Seen> seen;
    for (const Step& step : steps) {
        // This scripts the input at once, but nothing plays before Run. The look queued after it
        // therefore sees the grid as this step left it, before the next step's input.
        step.act();
        p.Then([&] {
            seen.push_back(Seen{grid.GetFirstVisible(),
                                grid.GetLastVisible(),
                                ShownButtons(grid),
                                {grid.GetRowUpButton(), grid.GetPageUpButton(), grid.GetHomeButton(),
                                 grid.GetRowDownButton(), grid.GetPageDownButton(), grid.GetEndButton()}});
        });
    }
    test.Run();

    // Stops here if the loop ended before every look was taken, since the checks below index both
    // vectors together.
    ASSERT_EQ(seen.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].name);
        EXPECT_EQ(seen[i].first, steps[i].first);
        EXPECT_EQ(seen[i].last, steps[i].last);
        EXPECT_EQ(seen[i].buttons, steps[i].buttons);
        const std::vector<juxRect> upSide = {rowUp, pageUp, home};
        const std::vector<juxRect> downSide = {rowDown, pageDown, end};
        for (size_t b = 0; b < 3; ++b) {
            // A hidden button has no place to compare; that the right ones are hidden was checked
            // by name above.
            if (!(seen[i].placed[b] == juxRect())) {
                EXPECT_EQ(seen[i].placed[b], upSide[b]);
            }
            if (!(seen[i].placed[b + 3] == juxRect())) {
                EXPECT_EQ(seen[i].placed[b + 3], downSide[b]);
            }
        }
    }
    EXPECT_TRUE(test.handler.events.empty()) << "navigation fires nothing";
}

// What the mouse does after going down on entry 4: comes up on the same cell, comes up on the
// neighbouring entry 5, or makes a quick double click.
enum class Gesture { Click, ReleaseOnAnotherCell, DoubleClick };

// The count taken in the middle of the gesture tells firing at the press from firing on release,
// which the total alone cannot: a plain click gives 1 event in both modes, but 0 or 1 of them
// before the button comes up.
struct FireCase {
    const char* name;
    int actOnPress;
    Gesture gesture;
    // Events fired once the button went down (for a double click: after the whole gesture), and in all.
    size_t eventsAfterPress;
    // A double click gives one event when firing on release, and two with actOnPress, where both
    // presses count.
    size_t events;
};

TEST(juxButtonGridTest, ClicksFireOnReleaseOrAtThePressWithActOnPress) {
    const std::vector<FireCase> cases = {
        {"click", 0, Gesture::Click, 0, 1},
        {"release on another cell", 0, Gesture::ReleaseOnAnotherCell, 0, 0},
        {"double click", 0, Gesture::DoubleClick, 1, 1},
        {"act on press: click", 1, Gesture::Click, 1, 1},
        {"act on press: release on another cell", 1, Gesture::ReleaseOnAnotherCell, 1, 1},
        {"act on press: quick double click", 1, Gesture::DoubleClick, 2, 2},
    };
    for (const FireCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new frame for each case, so that neither events nor a held press carry over from the
        // case before.
        GridInFrame test;
        auto& p = test.Platform();
        juxButtonGrid& grid = test.control;
        grid.SetActOnPress(c.actOnPress);
        AddNumbered(grid, 5);
        // Entry 5 is a real button with another value, so the release on another cell ends where
        // an event would be possible and would show itself by its command.
        grid.AddButton(juxString(u"Coffee"), juxString(u"C1"), juxString(), juxColor(0, 0, 0),
                       juxColor(0, 0, 0));
        // The cells get their bounds by painting, and the points to click are needed before the
        // frame's loop runs.
        test.PaintInPlace();
        const juxPoint entry = Middle(grid.GetEntries()[4].bounds);
        const juxPoint other = Middle(grid.GetEntries()[5].bounds);
        const platform::WindowId f = test.Frame();
        size_t afterPress = 0;
        // Runs from the script, between the press and the release for the two single-press
        // gestures.
        const auto count = [&] { afterPress = test.handler.events.size(); };
        switch (c.gesture) {
        case Gesture::Click:
            p.MouseDown(f, entry.x, entry.y);
            p.Then(count);
            p.MouseUp(f, entry.x, entry.y);
            break;
        case Gesture::ReleaseOnAnotherCell:
            p.MouseDown(f, entry.x, entry.y);
            p.Then(count);
            p.MouseMove(f, other.x, other.y);
            p.MouseUp(f, other.x, other.y);
            break;
        case Gesture::DoubleClick:
            p.DoubleClick(f, entry.x, entry.y);
            p.Then(count);
            break;
        }
        test.Run();
        EXPECT_EQ(afterPress, c.eventsAfterPress);
        // The loop below passes trivially on an empty list, so the number of events is settled
        // first.
        ASSERT_EQ(test.handler.events.size(), c.events);
        for (const ActionEvent& event : test.handler.events) {
            EXPECT_EQ(event.GetId(), 14) << "the value read as a number";
            EXPECT_EQ(event.GetCommand(), juxString(u"14"));
            EXPECT_EQ(event.GetText(), juxString(u"4"));
            EXPECT_EQ(event.GetSourceId(), grid.GetId());
        }
        // Whatever the gesture and wherever the button came up, no entry may stay held down.
        EXPECT_EQ(grid.GetPressed(), -1);
    }
}

TEST(juxButtonGridTest, EmptyCellsAreFramedAndTakeNoPress) {
    GridInFrame test;
    auto& p = test.Platform();
    juxButtonGrid& grid = test.control;
    // With firing at the press, going down on the empty cell would be enough to raise an event.
    grid.SetActOnPress(1);
    AddNumbered(grid, 4);
    grid.AddButton(juxString(u"Coffee"), juxString(u"C1"), juxString(), juxColor(0, 0, 0), juxColor(0, 0, 0));
    test.PaintInPlace();
    // Five entries leave the cells 5 to 11 of the page empty.
    ASSERT_EQ(grid.GetLastVisible(), 4);
    // Cell 7 (row 2, column 1) lies below entry 4.
    const juxRect coffee = grid.GetEntries()[4].bounds;
    // An empty cell has no entry to ask for its bounds, so they are derived from the entry above
    // it: same column and size, one cell height and one gap lower.
    const juxRect empty(coffee.x, coffee.y + coffee.height + grid.GetVerticalGap(), coffee.width,
                        coffee.height);
    const juxPoint inEmpty = Middle(empty);
    const juxPoint inCoffee = Middle(coffee);
    uint32_t frameColour = 0;
    uint32_t inside = 0;
    // The pixels are read inside the loop, while the window is open, and before the clicks. One
    // lies on the cell's left edge, 5 pixels below its corner, the other in its middle.
    p.Then([&] {
        const platform::PixelView shown = p.GetPresentedPixels(test.Frame());
        frameColour = shown.At(empty.x, empty.y + 5);
        inside = shown.At(inEmpty.x, inEmpty.y);
    });
    p.Click(test.Frame(), inEmpty.x, inEmpty.y);
    // Keeps the two clicks from counting as a double click.
    p.Advance(1000);
    p.Click(test.Frame(), inCoffee.x, inCoffee.y);
    test.Run();
    ASSERT_EQ(test.handler.events.size(), 1u) << "only the press on the entry fires";
    EXPECT_EQ(test.handler.events[0].GetCommand(), juxString(u"C1"));
    EXPECT_EQ(test.handler.events[0].GetId(), 0) << "a value that is no number";
    EXPECT_EQ(test.handler.events[0].GetText(), juxString(u"Coffee"));
    EXPECT_EQ(Win32Graphic::Unpack(inside), juxDefaultBackgroundColor());
    EXPECT_FALSE(frameColour == inside) << "the empty cell is framed";
}

TEST(juxButtonGridTest, TheWheelMovesARowPerNotchAndKeepsTheRemainder) {
    GridInFrame test;
    auto& p = test.Platform();
    juxButtonGrid& grid = test.control;
    AddNumbered(grid, 30);
    // Hands the grid a raw delta directly, because the scripted wheel turns by whole notches and
    // the remainder needs parts of one. A notch is 120, and a positive delta scrolls up.
    const auto turn = [&grid](int delta) {
        MouseEvent event;
        event.SetWheelDelta(delta);
        grid.OnMouseWheelRaw(&event);
    };
    std::vector<int> first;
    const auto look = [&] { first.push_back(grid.GetFirstVisible()); };
    // Two notches down move two rows of 3, to entry 6. With 30 entries the last page starts at 18,
    // so no move here is cut short by either end.
    p.Wheel(test.Frame(), 100, 100, -2);
    p.Then(look);
    // The first 60 is half a notch and moves nothing; the second completes 120 and goes up one
    // row, from 6 to 3.
    p.Then([&] { turn(60); });
    p.Then(look);
    p.Then([&] { turn(60); });
    p.Then(look);
    // The same downwards: -100 is kept without a move, and -20 completes -120, which brings entry
    // 6 back to the top.
    p.Then([&] { turn(-100); });
    p.Then(look);
    p.Then([&] { turn(-20); });
    p.Then(look);
    test.Run();
    EXPECT_EQ(first, (std::vector<int>{6, 6, 3, 3, 6}));
}

TEST(juxButtonGridTest, GapsAndCountsSetTheCellSize) {
    juxButtonGrid grid;
    // Gaps of 1 and 2 both read back as 3.
    grid.SetHorizontalGap(1);
    grid.SetVerticalGap(2);
    EXPECT_EQ(grid.GetHorizontalGap(), 3);
    EXPECT_EQ(grid.GetVerticalGap(), 3);
    grid.SetColumns(0);
    grid.SetRows(-1);
    EXPECT_EQ(grid.GetColumns(), 3) << "values below 1 keep the old count";
    EXPECT_EQ(grid.GetRows(), 4);

    struct SizeCase {
        int columns;
        int rows;
        int gap;
        int width;
        // The width less a gap on both sides of every column, shared out and rounded down: 3
        // columns with gap 10 in 300 give (300 - 4 x 10) / 3 = 86.
        int cellWidth;
        // The same over the 165 pixels of the cell area: 4 rows with gap 10 give (165 - 5 x 10) /
        // 4 = 28.
        int cellHeight;
    };
    // Height 200, no title: the cell area is y 5 to 169 (165 pixels).
    const std::vector<SizeCase> cases = {
        {3, 4, 10, 300, 86, 28}, {1, 4, 10, 300, 280, 28}, {4, 4, 3, 101, 21, 37},
        {10, 5, 3, 500, 46, 29}, {3, 5, 3, 160, 49, 29},   {1, 1, 3, 50, 44, 159},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows) + ", gap " +
                     std::to_string(c.gap) + ", width " + std::to_string(c.width));
        juxButtonGrid sized;
        sized.SetColumns(c.columns);
        sized.SetRows(c.rows);
        sized.SetHorizontalGap(c.gap);
        sized.SetVerticalGap(c.gap);
        // One entry more than fits, so that the last visible one shows the page's capacity and not
        // merely the end of the entries.
        AddNumbered(sized, c.columns * c.rows + 1);
        sized.SetSize(c.width, 200);
        TestSurface surface(c.width, 200);
        // Painted straight onto a surface without a frame, which lays out the cells just as well.
        sized.Paint(&surface.Surface(), sized.GetBounds());
        const std::vector<juxButtonGrid::Entry>& entries = sized.GetEntries();
        EXPECT_EQ(entries[0].bounds, juxRect(c.gap, 5 + c.gap, c.cellWidth, c.cellHeight));
        EXPECT_EQ(sized.GetLastVisible(), c.columns * c.rows - 1);
        // With a single column entry 1 is not beside entry 0, so there is no horizontal step to
        // check.
        if (c.columns > 1) {
            EXPECT_EQ(entries[1].bounds.x, c.gap + c.cellWidth + c.gap);
        }
        // The entry whose index is the column count opens the second row; with one row it belongs
        // to the next page.
        if (c.rows > 1) {
            EXPECT_EQ(entries[static_cast<size_t>(c.columns)].bounds.y, 5 + c.gap + c.cellHeight + c.gap);
        }
    }
}

TEST(juxButtonGridTest, APictureIsDrawnInItsBoxAndAMissingOneChangesNothing) {
    // Paints one large button that differs between calls by its picture alone, so any differing
    // pixel comes from the picture. The surface is returned with the cell's bounds because the
    // grid is gone when the lambda ends.
    const auto paint = [](const std::string& image) {
        auto surface = std::make_unique<TestSurface>(300, 200);
        juxButtonGrid grid;
        grid.SetColumns(1);
        grid.SetRows(1);
        grid.AddButton(juxString(u"Coffee"), juxString(u"1"), juxString(Utf8ToWide(image)),
                       juxColor(255, 255, 255), juxColor(0, 0, 0));
        grid.SetSize(300, 200);
        grid.Paint(&surface->Surface(), grid.GetBounds());
        return std::make_pair(std::move(surface), grid.GetEntries()[0].bounds);
    };
    const auto [plain, cell] = paint("");
    const auto [missing, missingCell] = paint("/nonexistent/coffee.png");
    const auto [pictured, picturedCell] = paint(AssetImagesFolder() + "/ui_checkbox.gif");
    // The picture's box: from a third of the cell down to 4 pixels above its bottom, 5 in from the sides.
    const int boxTop = cell.y + cell.height / 3;
    const juxRect box(cell.x + 5, boxTop, cell.width - 10, cell.GetBottom() - 4 - boxTop);
    int missingDiffers = 0;
    int picturedDiffers = 0;
    int outsideBox = 0;
    int outsideCentre = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 300; ++x) {
            // Differences are summed and checked once after the loops, so a failure gives one
            // count and not a message for each of the 60000 pixels.
            missingDiffers += !(plain->At(x, y) == missing->At(x, y));
            const bool differs = !(plain->At(x, y) == pictured->At(x, y));
            picturedDiffers += differs;
            outsideBox += differs && !box.Contains(x, y);
            // A 16 x 16 picture at its own size, centred in the box.
            const int left = box.x + (box.width - 16) / 2;
            const int top = box.y + (box.height - 16) / 2;
            outsideCentre += differs && (x < left || x >= left + 16 || y < top || y >= top + 16);
        }
    }
    EXPECT_EQ(missingDiffers, 0) << "a missing picture draws nothing and changes nothing else";
    // Without this the two checks after it would also pass if no picture had been drawn.
    EXPECT_GT(picturedDiffers, 0);
    EXPECT_EQ(outsideBox, 0);
    EXPECT_EQ(outsideCentre, 0) << "drawn at its own size, centred, never stretched";
}

TEST(juxButtonGridTest, TheKeypadOfTheKeyboardFiresEveryPressOfItsFiftyKeys) {
    GridInFrame test;
    auto& p = test.Platform();
    juxButtonGrid& grid = test.control;
    grid.SetColumns(10);
    grid.SetRows(5);
    grid.SetHorizontalGap(3);
    grid.SetVerticalGap(3);
    grid.SetBoldCaptions();
    grid.SetActOnPress(1);
    for (int i = 0; i < 50; ++i) {
        // The captions run through 50 consecutive characters from "0" (48) to "a" (97), and the
        // value equals the caption, so an event's command names its key: key 23 is 48 + 23 = 71,
        // "G".
        const juxString key = juxString::FromChar(static_cast<char16_t>(u'0' + i));
        grid.AddButton(key, key, juxString(), juxColor(0, 0, 0), juxColor(0, 0, 0));
    }
    test.PaintInPlace();
    ASSERT_EQ(grid.GetLastVisible(), 49);
    EXPECT_TRUE(ShownButtons(grid).empty()) << "every key shows: no navigation";
    // Row 2, column 3 is key 23; typed three times quickly.
    const juxPoint key = Middle(grid.GetEntries()[23].bounds);
    // No time is advanced between the gestures. The double click's two presses and the click's one
    // must give three events, so that fast typing of a repeated letter loses none.
    p.DoubleClick(test.Frame(), key.x, key.y);
    p.Click(test.Frame(), key.x, key.y);
    test.Run();
    ASSERT_EQ(test.handler.events.size(), 3u);
    for (const ActionEvent& event : test.handler.events) {
        EXPECT_EQ(event.GetCommand(), juxString::FromChar(static_cast<char16_t>(u'0' + 23)));
    }
}

TEST(juxButtonGridTest, ARightPressOnAnEntryOffersItsCaptionForTranslation) {
    RecordedTranslationMenu menu;
    juxButtonGrid grid;
    AddNumbered(grid, 2);
    PaintAt(grid, juxRect(1, 1, kGridWidth, kGridHeight));
    const juxRect second = grid.GetEntries()[1].bounds;
    RightPressAt(grid, Middle(second));
    // A point 20 pixels right of the second entry lies in the row's third cell, which is empty.
    RightPressAt(grid, juxPoint(second.x + second.width + 20, second.y + 5));
    // The caption "1" is offered, not the value "11", and the second press adds no label.
    EXPECT_EQ(menu.labels, (std::vector<juxString>{juxString(u"1")})) << "an empty cell offers nothing";
}

} // namespace
