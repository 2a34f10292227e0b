// The group item control on the headless backend: rows added under their groups, deleting, typing with
// the amount rule, the keys each cell refuses, the first key typed into an entered cell replacing its
// text and the entered cell drawn selected, Tab through a fixture of groups with and without items,
// Backspace and Delete, the key table on and off the page, the wheel, GetRow's bounds, the page buttons
// and the column layout.
#include "ui/grids/grouped/juxGroupItemControl.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/window/juxColorScheme.h"
#include "ui/controls/juxTextField.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;
const platform::Modifiers kShift{true, false};

// The control in a 600 x 400 cell of a frame, a text field under it to take the focus elsewhere; steps
// run inside the loop with the control focused.
struct GridFrame {
    // onBuild captures this and hands the pane pointers to members, so the object must stay where
    // it was built; the tests keep it as a local for the whole run. A smaller height leaves room
    // for fewer rows and so forces paging.
    explicit GridFrame(WindowPlatformScope& scope, int height = 400) : p(scope.Platform()) {
        frame.onBuild = [this, height] {
            juxTablePanel* pane = frame.GetContentPane();
            pane->AddColumn(600);
            pane->AddRow(height);
            pane->AddRow(25);
            pane->Add(&grid, 0, 0, 1, 1, -1);
            pane->Add(&elsewhere, 0, 1, 1, 1, -1);
        };
    }
    // A press in the middle of the row's cell of that column ("Quantity", "UnitPrice" or "Amount"), far
    // enough in time from the last press not to double with it.
    void Press(int row, const juxString& column) {
        // A column name other than the first two falls through to the amount, so a misspelt name
        // presses the amount cell instead of failing.
        const juxRect header = column == u"Quantity"    ? grid.GetQuantityColumnRect()
                               : column == u"UnitPrice" ? grid.GetUnitPriceColumnRect()
                                                        : grid.GetAmountColumnRect();
        // The bounds are read when the press runs, not when it is scripted, so the rows must
        // already be laid out by then; the y comes from the row and the x from the column.
        const juxRect& line = grid.GetRows()[static_cast<size_t>(row)].bounds;
        p.Advance(600);
        p.Click(frame.GetHandle(), header.x + header.width / 2, line.y + line.height / 2);
    }
    // Everything is queued before frame.Run starts: focus, the steps, the close. Tests rely on
    // input and further steps queued from inside steps being handled before that close, since they
    // read results after Run returns. A failed ASSERT_EQ here leaves Run alone; the calling test
    // goes on.
    void Run(const std::function<void()>& steps) {
        p.Then([this] { grid.RequestFocus(); });
        p.Then(steps);
        p.RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
    }
    // Fuel (no items), Snacks with Chips and Candy, Drinks (no items), Tobacco with Cigars.
    void AddFixture() {
        // The groups go in first and the items after, so each item has to be inserted under its
        // group rather than appended. The resulting indexes, used as plain numbers in the tests,
        // are 0 Fuel, 1 Snacks, 2 Chips, 3 Candy, 4 Drinks, 5 Tobacco, 6 Cigars.
        grid.AddGroup(juxString(u"FUEL"), juxString(u"Fuel"));
        grid.AddGroup(juxString(u"SNACKS"), juxString(u"Snacks"));
        grid.AddGroup(juxString(u"DRINKS"), juxString(u"Drinks"));
        grid.AddGroup(juxString(u"TOBACCO"), juxString(u"Tobacco"));
        // The lower-case key must still find SNACKS: group keys are matched without regard to
        // case.
        grid.AddItem(juxString(u"snacks"), juxString(u"CHIPS"), juxString(u"Chips"));
        grid.AddItem(juxString(u"SNACKS"), juxString(u"CANDY"), juxString(u"Candy"));
        grid.AddItem(juxString(u"TOBACCO"), juxString(u"CIGARS"), juxString(u"Cigars"));
    }
    // A reference into the WindowPlatformScope, which therefore has to be declared before the
    // GridFrame and outlive it.
    platform::HeadlessPlatform& p;
    TestFrame frame;
    // Declared after frame, so the two controls are destroyed before the frame whose pane was
    // given their addresses.
    juxGroupItemControl grid;
    juxTextField elsewhere;
};

// Copies the keys out in display order, groups and items alike, so one comparison checks both
// which rows exist and where they stand.
std::vector<std::u16string> Keys(const juxGroupItemControl& grid) {
    std::vector<std::u16string> keys;
    for (const auto& row : grid.GetRows()) {
        keys.emplace_back(row.key.View());
    }
    return keys;
}

TEST(juxGroupItemControlTest, RowsAreAddedUnderTheirGroupsAndDeletedWithCare) {
    // This control has no frame and is made before the platform scope exists: caption, row count
    // and page rectangles must answer without a window. A width of 0 stands for a page button that
    // is not shown.
    juxGroupItemControl grid;
    EXPECT_EQ(grid.GetCaption(), juxString(u"C-Store Sales"));
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.GetNextPageRect().width, 0);
    EXPECT_EQ(grid.GetPrevPageRect().width, 0);
    EXPECT_EQ(std::u16string(juxGroupItemControl::kHeaderLabels[1]), u"Unit Price");

    WindowPlatformScope scope;
    GridFrame f(scope);
    f.Run([&] {
        f.AddFixture();
        // An unknown group key gives 0 and adds no row; the list of seven keys below would show an
        // eighth.
        EXPECT_EQ(f.grid.AddItem(juxString(u"NONE"), juxString(u"X"), juxString(u"X")), 0);
        EXPECT_EQ(Keys(f.grid), (std::vector<std::u16string>{u"FUEL", u"SNACKS", u"CHIPS", u"CANDY",
                                                             u"DRINKS", u"TOBACCO", u"CIGARS"}));
        // An empty column makes the row current without entering a cell, which is all
        // DeleteCurrentRow needs.
        f.grid.SetCurrentCell(1, juxString());
        EXPECT_EQ(f.grid.DeleteCurrentRow(), 0) << "a group that still has items stays";
        // Cigars is the last row, so deleting it moves no other index: Tobacco is still row 5 and
        // has become a group without items.
        f.grid.SetCurrentCell(6, juxString());
        EXPECT_EQ(f.grid.DeleteCurrentRow(), 1);
        EXPECT_EQ(f.grid.GetRows()[5].hasItems, 0) << "Tobacco lost its only item";
        f.grid.SetCurrentCell(5, juxString(u"Amount"));
        EXPECT_EQ(f.grid.GetCurrentColumn(), juxString(u"Amount")) << "its amount is typeable again";
        // TypeText queues the keys and they are handled after this step returns, so the typed
        // amount is read after Run, below.
        f.p.TypeText(u"7.5");
    });
    juxString key;
    juxString description;
    int isGroup = 0;
    int hasItems = 0;
    // The numbers start away from 0 so that GetRow is seen to write them: Tobacco has no quantity,
    // and its amount must become 7.5.
    int32_t quantity = 5;
    double price = 1;
    double amount = 1;
    ASSERT_EQ(f.grid.GetRow(5, key, description, isGroup, hasItems, quantity, price, amount), 1);
    EXPECT_EQ(amount, 7.5);
    EXPECT_EQ(isGroup, 1);
    // The two indexes just outside the list: -1, and 6, the count once Cigars is gone.
    for (int index : {-1, static_cast<int>(f.grid.GetRowCount())}) {
        // Set again on each pass, because the zeros written for the first index would otherwise
        // make the second pass hold by themselves.
        quantity = 5;
        price = 1;
        amount = 1;
        EXPECT_EQ(f.grid.GetRow(index, key, description, isGroup, hasItems, quantity, price, amount), 0);
        EXPECT_EQ(quantity, 0);
        EXPECT_EQ(price, 0.0);
        EXPECT_EQ(amount, 0.0);
    }
}

// Quantity times unit price is recomputed after each accepted key and shown with two decimals.
// Each check is queued between the keys, so it sees the cell exactly as far as it has been typed.
TEST(juxGroupItemControlTest, TypingFollowsTheAmountRule) {
    WindowPlatformScope scope;
    GridFrame f(scope);
    auto& p = f.p;
    f.Run([&] {
        f.AddFixture();
        f.grid.SetCurrentCell(2, juxString(u"Quantity"));
        p.TypeText(u"12");
        // Tab moves from Chips' quantity to its unit price, so the 3 gives 12 x 3 = 36.00.
        p.Key(vk::Tab);
        p.TypeText(u"3");
        p.Then([&] { EXPECT_EQ(f.grid.GetRows()[2].amount, juxString(u"36.00")); });
        // The price now reads "3.", which still counts as 3, so the amount does not move.
        p.TypeText(u".");
        p.Then([&] { EXPECT_EQ(f.grid.GetRows()[2].amount, juxString(u"36.00")); });
        // The 5 makes the price 3.5 and the amount 12 x 3.5 = 42.00; the point after it is
        // dropped.
        p.TypeText(u"5.");
        p.Then([&] {
            const auto& row = f.grid.GetRows()[2];
            EXPECT_EQ(row.quantity, juxString(u"12"));
            EXPECT_EQ(row.unitPrice, juxString(u"3.5")) << "a second point is ignored";
            EXPECT_EQ(row.amount, juxString(u"42.00"));
            f.grid.SetCurrentCell(3, juxString(u"Quantity"));
        });
        // Letters, blank, hyphen and point are skipped one by one and do not end the entry: the 3
        // and the 5 that remain join to 35.
        p.TypeText(u"3 box-a.5");
        p.Then([&] {
            EXPECT_EQ(f.grid.GetRows()[3].quantity, juxString(u"35")) << "digits only";
            juxString key;
            juxString description;
            int isGroup = 0;
            int hasItems = 0;
            int32_t quantity = 0;
            double price = 0;
            double amount = 0;
            // GetRow turns the cell's text into a number, so the 35 shown as text comes back as
            // the integer 35.
            f.grid.GetRow(3, key, description, isGroup, hasItems, quantity, price, amount);
            EXPECT_EQ(quantity, 35) << "what the cell shows";
        });
        // Backspace on an empty cell and Delete on the amount of a group with items change nothing.
        p.Then([&] { f.grid.SetCurrentCell(2, juxString(u"UnitPrice")); });
        // The cell was set from code, so Backspace takes off one character instead of emptying it:
        // "3.5" becomes "3.", and the amount is 12 x 3 = 36.00 again.
        p.Key(vk::Back);
        p.Then([&] { EXPECT_EQ(f.grid.GetRows()[2].amount, juxString(u"36.00")); });
        // Delete empties the whole cell at once; the Backspace after it then meets an empty cell.
        // An empty price counts as 0, so the amount becomes 0.00 while the quantity of 12 stays.
        p.Key(vk::Delete);
        p.Key(vk::Back);
        p.Then([&] {
            EXPECT_TRUE(f.grid.GetRows()[2].unitPrice.IsEmpty());
            EXPECT_EQ(f.grid.GetRows()[2].amount, juxString(u"0.00"));
            // SetAmount reaches the amount of a group with items, which a user cannot type into,
            // and takes the column name in any case. The 99 is there so that the Delete below
            // would have something to remove.
            f.grid.SetAmount(juxString(u"SNACKS"), juxString(u"amount"), juxString(u"99"));
            f.grid.SetCurrentCell(1, juxString(u"Amount"));
            EXPECT_TRUE(f.grid.GetCurrentColumn().IsEmpty()) << "a group with items takes no amount";
        });
        // No column is current at this point, so Delete has no cell to act on.
        p.Key(vk::Delete);
        p.Then([&] { EXPECT_EQ(f.grid.GetRows()[1].amount, juxString(u"99")) << "only what SetAmount put"; });
    });
}

// Rows: 0 Fuel (300.00), 1 Snacks, 2 Chips (5 at 1.25), 3 Candy (2 at 1.00), 4 Drinks. A cell entered by
// any press on it, a key or the focus coming back takes its first accepted key in place of its text, and
// Backspace or Delete empties it; the keys after a typed key, and the keys into a cell set from code,
// append. A quantity takes digits only, a price or an amount at most two decimals.
TEST(juxGroupItemControlTest, AnEnteredCellTakesItsFirstTypedKeyInPlaceOfItsText) {
    using Act = std::function<void(GridFrame&)>;
    const auto press = [](int row, const char16_t* column) {
        return [row, column](GridFrame& f) { f.Press(row, juxString(column)); };
    };
    const auto type = [](const char16_t* text) { return [text](GridFrame& f) { f.p.TypeText(text); }; };
    const auto key = [](int code) { return [code](GridFrame& f) { f.p.Key(code); }; };
    // One scripted entry: the acts run in order on a fresh grid, and then the row is read back and
    // compared as one string.
    struct EntryCase {
        const char* name;
        std::vector<Act> acts;
        int row;
        const char* shown; // an item's quantity|unit price|amount, a group's amount
    };
    // Amounts follow from the starting values. Typing 7 into Candy's quantity gives 7 x 1.00 =
    // 7.00; Chips with 9 gives 9 x 1.25 = 11.25. For the largest quantity, 2147483647 is the top
    // of int32_t, so the final 9 of 21474836479 is refused, and 2147483647 x 1.25 = 2684354558.75.
    // Text typed is kept as typed ("5", ".5"), while an item's computed amount has two decimals.
    const std::vector<EntryCase> cases = {
        {"a press on a group's amount", {press(0, u"Amount"), type(u"5")}, 0, "5"},
        {"a press on a quantity: the amount follows", {press(3, u"Quantity"), type(u"4")}, 3, "4|1.00|4.00"},
        {"the keys after the first append", {press(2, u"UnitPrice"), type(u"25")}, 2, "5|25|125.00"},
        {"Backspace after the first key",
         {press(2, u"UnitPrice"), type(u"25"), key(vk::Back), type(u"0")},
         2,
         "5|20|100.00"},
        {"Backspace first empties, then appends",
         {press(2, u"UnitPrice"), key(vk::Back), type(u"0")},
         2,
         "5|0|0.00"},
        {"Delete first empties, then appends", {press(0, u"Amount"), key(vk::Delete), type(u"12")}, 0, "12"},
        {"Delete after a typed key empties", {press(0, u"Amount"), type(u"45"), key(vk::Delete)}, 0, ""},
        {"a further press on the cell typed into enters it again",
         {press(2, u"Quantity"), type(u"3"), press(2, u"Quantity"), type(u"4")},
         2,
         "4|1.25|5.00"},
        {"a whole figure typed after a further press replaces the one typed",
         {press(0, u"Amount"), type(u"455"), press(0, u"Amount"), type(u"460")},
         0,
         "460"},
        {"a second press before typing",
         {press(2, u"Quantity"), press(2, u"Quantity"), type(u"4")},
         2,
         "4|1.25|5.00"},
        {"Tab enters the unit price",
         {press(2, u"Quantity"), type(u"3"), key(vk::Tab), type(u"2")},
         2,
         "3|2|6.00"},
        {"Down enters the cell below", {press(2, u"Quantity"), key(vk::Down), type(u"7")}, 3, "7|1.00|7.00"},
        {"back to a cell typed into by keys",
         {press(2, u"Quantity"), type(u"3"), key(vk::Down), key(vk::Up), type(u"9")},
         2,
         "9|1.25|11.25"},
        {"a refused key leaves the cell entered", {press(2, u"UnitPrice"), type(u"x9")}, 2, "5|9|45.00"},
        {"a point refused in a quantity leaves it entered", {press(2, u"Quantity"), type(u".4")}, 2, "4|1.25|5.00"},
        {"a quantity takes digits only", {press(2, u"Quantity"), type(u"4.5")}, 2, "45|1.25|56.25"},
        {"a quantity stops at the largest whole number it is read as",
         {press(2, u"Quantity"), type(u"21474836479")},
         2,
         "2147483647|1.25|2684354558.75"},
        {"a unit price refuses a third decimal", {press(2, u"UnitPrice"), type(u"1.255")}, 2, "5|1.25|6.25"},
        {"an amount refuses a third decimal", {press(0, u"Amount"), type(u"7.125")}, 0, "7.12"},
        {"Backspace and Delete are taken whatever the decimals",
         {[](GridFrame& f) {
              // Set from code because typing would stop at 1.25. The 9 is refused, the two
              // Backspaces leave 1.25 and then 1.2, and the next 9 fits as a second decimal: 5 x
              // 1.29 = 6.45.
              f.grid.SetQuantityOrPrice(u"CHIPS", u"UnitPrice", u"1.255");
              // Making the cell current from code keeps it in appending mode; had it been entered
              // by a press, the first Backspace would empty it.
              f.grid.SetCurrentCell(2, juxString(u"UnitPrice"));
          },
          type(u"9"), key(vk::Back), key(vk::Back), type(u"9")},
         2,
         "5|1.29|6.45"},
        {"a point first", {press(2, u"UnitPrice"), type(u".5")}, 2, "5|.5|2.50"},
        {"a cell set from code appends",
         {[](GridFrame& f) { f.grid.SetCurrentCell(2, juxString(u"Quantity")); }, type(u"3")},
         2,
         "53|1.25|66.25"},
        {"the focus elsewhere and back by a press on the same cell",
         {press(2, u"Quantity"), type(u"3"), [](GridFrame& f) { f.elsewhere.RequestFocus(); },
          press(2, u"Quantity"), type(u"4")},
         2,
         "4|1.25|5.00"},
    };
    // Each case gets its own platform and frame, so no current cell, typed text or click time
    // carries over from the case before.
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        WindowPlatformScope scope;
        GridFrame f(scope);
        std::string shown;
        std::vector<Act> acts = c.acts;
        // Added as the last act so that the row is read after all input of the case has been
        // handled. It writes to locals of this loop body, which outlive the run.
        acts.push_back([&](GridFrame&) {
            const auto& row = f.grid.GetRows()[static_cast<size_t>(c.row)];
            shown = row.isGroup != 0
                        ? row.amount.ToUtf8()
                        : row.quantity.ToUtf8() + "|" + row.unitPrice.ToUtf8() + "|" + row.amount.ToUtf8();
        });
        // Each act once the input the one before queued is handled: the presses aim at the last paint.
        std::function<void(size_t)> next = [&](size_t i) {
            // Once the acts are used up nothing more is queued, and the run goes on to the close.
            if (i < acts.size()) {
                // The index is captured by value because this call has returned by the time the
                // step runs; next, acts and f are locals of the loop body and can be held by
                // reference.
                f.p.Then([&, i] {
                    // The act comes first, so the keys or clicks it queues stand ahead of the step
                    // that next queues.
                    acts[i](f);
                    next(i + 1);
                });
            }
        };
        f.Run([&] {
            f.AddFixture();
            f.grid.SetAmount(u"FUEL", u"Amount", u"300.00");
            f.grid.SetQuantityOrPrice(u"CHIPS", u"Quantity", u"5");
            f.grid.SetQuantityOrPrice(u"CHIPS", u"UnitPrice", u"1.25");
            f.grid.SetQuantityOrPrice(u"CANDY", u"Quantity", u"2");
            f.grid.SetQuantityOrPrice(u"CANDY", u"UnitPrice", u"1.00");
            // Row -1 with no column leaves no current cell, so the first press of a case really
            // enters its cell.
            f.grid.SetCurrentCell(-1, juxString());
            next(0);
        });
        EXPECT_EQ(shown, c.shown);
    }
}

// Chips' unit price (1.25), painted after each step: an entered cell shows its text as the grids show a
// selected cell's while the control has the focus, until it takes a key; a refused key leaves it so.
TEST(juxGroupItemControlTest, AnEnteredCellIsDrawnSelectedUntilItTakesAKey) {
    using Act = std::function<void(GridFrame&)>;
    // Unlike the entry cases, these steps share one frame, and each starts from the state the one
    // before left. Their order matters: "2" is in the cell for the later steps only because the
    // accepted key typed it.
    struct DrawCase {
        const char* name;
        Act act;
        const char* shown;
        bool selected;
    };
    const auto press = [](GridFrame& f) { f.Press(2, juxString(u"UnitPrice")); };
    const auto type = [](const char16_t* text) { return [text](GridFrame& f) { f.p.TypeText(text); }; };
    const std::vector<DrawCase> steps = {
        {"set from code", [](GridFrame& f) { f.grid.SetCurrentCell(2, juxString(u"UnitPrice")); }, "1.25",
         false},
        {"a press", press, "1.25", true},
        {"a refused key", type(u"x"), "1.25", true},
        {"an accepted key", type(u"2"), "2", false},
        {"a further press on the cell typed into", press, "2", true},
        {"the focus elsewhere", [](GridFrame& f) { f.elsewhere.RequestFocus(); }, "2", false},
        {"the focus back", [](GridFrame& f) { f.grid.RequestFocus(); }, "2", true},
        {"Backspace", [](GridFrame& f) { f.p.Key(vk::Back); }, "", false},
    };
    WindowPlatformScope scope;
    GridFrame f(scope);
    const juxColor plain = juxInputTextColor(1);
    // If the two colours were equal, the text colour could not tell a selected cell from a plain
    // one, so the test stops here.
    ASSERT_NE(plain, juxSchemeSelectionTextColor());
    f.Run([&] {
        f.AddFixture();
        f.grid.SetQuantityOrPrice(u"CHIPS", u"Quantity", u"5");
        f.grid.SetQuantityOrPrice(u"CHIPS", u"UnitPrice", u"1.25");
        // The queued steps hold references to entries of steps, which is declared outside Run and
        // so is still there when they execute.
        for (const DrawCase& step : steps) {
            // The act has a step of its own: a key or press it queues is handled after it returns
            // and before the painting step that follows.
            f.p.Then([&] { step.act(f); });
            f.p.Then([&] {
                SCOPED_TRACE(step.name);
                const juxRect bounds = f.grid.GetBounds();
                // Large enough to hold the control at its own position in the frame, so the
                // rectangles the grid reports can be used on this surface unchanged.
                TestSurface surface(bounds.x + bounds.width + 1, bounds.y + bounds.height + 1);
                // The recorder is set up before Paint so that it catches the texts drawn; the
                // filled background is read from the pixels instead.
                DrawingRecorder recorder(surface.Surface());
                f.grid.Paint(&surface.Surface(), bounds);
                const juxRect& line = f.grid.GetRows()[2].bounds;
                const juxRect& column = f.grid.GetUnitPriceColumnRect();
                // The column gives the horizontal extent and the row the vertical one; their
                // crossing is Chips' unit price.
                const juxRect cell(column.x, line.y, column.width, line.height);
                const std::vector<juxDrawnText> texts = recorder.Inside(cell);
                int filled = 0;
                for (int y = cell.y; y < cell.y + cell.height; ++y) {
                    for (int x = cell.x; x < cell.x + cell.width; ++x) {
                        // The comparison adds 1 for each pixel of exactly the selection colour.
                        filled += surface.At(x, y) == juxSchemeSelectionColor();
                    }
                }
                // An emptied cell draws no text at all, not even a blank one, and has no selection
                // run. The return ends this step alone; the checks below need one drawn text.
                if (std::string(step.shown).empty()) {
                    EXPECT_TRUE(texts.empty()) << "Backspace emptied the entered cell";
                    EXPECT_EQ(filled, 0);
                    return;
                }
                ASSERT_EQ(texts.size(), 1u);
                // The grid draws the value with one blank after it, so "1.25" is recorded as "1.25
                // ".
                EXPECT_EQ(texts[0].text.ToUtf8(), std::string(step.shown) + " ");
                EXPECT_EQ(texts[0].color, step.selected ? juxSchemeSelectionTextColor() : plain);
                if (step.selected) {
                    // More pixels than a line one pixel wide over the full height of the cell
                    // would give, and fewer than half the cell: the fill follows the text, not the
                    // cell.
                    EXPECT_GT(filled, cell.height) << "the text's run filled";
                    EXPECT_LT(filled, cell.width * cell.height / 2) << "not the whole cell";
                } else {
                    EXPECT_EQ(filled, 0);
                }
            });
        }
    });
}

TEST(juxGroupItemControlTest, TabWalksTheEditableCells) {
    // answer is what KeyTab returns: 1 when the key was used inside the grid, 0 when it lets the
    // focus go on. With 0 the row stays and the column is given up, as from Cigars' unit price.
    // Shift+Tab on row 0 is different: it returns 1 and stays on the amount.
    struct TabCase {
        const char* name;
        int row;
        const char16_t* column;
        bool shift;
        int answer;
        int rowAfter;
        const char16_t* columnAfter;
    };
    // Rows: 0 Fuel, 1 Snacks (items), 2 Chips, 3 Candy, 4 Drinks, 5 Tobacco (items), 6 Cigars.
    const std::vector<TabCase> cases = {
        {"quantity to unit price", 2, u"Quantity", false, 1, 2, u"UnitPrice"},
        {"unit price to the next item", 2, u"UnitPrice", false, 1, 3, u"Quantity"},
        {"last item to a group without items", 3, u"UnitPrice", false, 1, 4, u"Amount"},
        {"a group with items is passed over", 4, u"Amount", false, 1, 6, u"Quantity"},
        {"from the group amount to the first item", 0, u"Amount", false, 1, 2, u"Quantity"},
        {"from the last editable cell", 6, u"UnitPrice", false, 0, 6, u""},
        {"from a description to its own cell", 4, u"Item", false, 1, 4, u"Amount"},
        {"back from unit price", 2, u"UnitPrice", true, 1, 2, u"Quantity"},
        {"back from quantity to a group without items", 6, u"Quantity", true, 1, 4, u"Amount"},
        {"back from quantity over a group with items", 2, u"Quantity", true, 1, 0, u"Amount"},
        {"back on row 0", 0, u"Amount", true, 1, 0, u"Amount"},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.name);
        WindowPlatformScope scope;
        GridFrame f(scope);
        // KeyTab gives 0 or 1 in these cases, so a -1 left at the end shows that the step never
        // ran.
        int answer = -1;
        f.Run([&] {
            f.AddFixture();
            f.grid.SetCurrentCell(c.row, juxString(c.column));
            f.p.Then([&] {
                KeyEvent tab;
                tab.SetShiftDown(c.shift ? 1 : 0);
                // Called directly rather than through a scripted key, because the test needs the
                // return value.
                answer = f.grid.KeyTab(&tab);
            });
        });
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(f.grid.GetCurrentRowIndex(), c.rowAfter);
        EXPECT_EQ(f.grid.GetCurrentColumn(), juxString(c.columnAfter));
    }
}

// Snacks is row 0 but has an item, so its amount is not editable and nothing lies before Chips'
// quantity on row 1. KeyTab returns 0, drops the column and keeps the row.
TEST(juxGroupItemControlTest, ShiftTabBeforeTheFirstEditableCellLeavesTheGrid) {
    WindowPlatformScope scope;
    GridFrame f(scope);
    int answer = -1;
    f.Run([&] {
        f.grid.AddGroup(juxString(u"SNACKS"), juxString(u"Snacks"));
        f.grid.AddItem(juxString(u"SNACKS"), juxString(u"CHIPS"), juxString(u"Chips"));
        f.p.Then([&] {
            f.grid.SetCurrentCell(1, juxString(u"Quantity"));
            KeyEvent tab;
            tab.SetShiftDown(1);
            answer = f.grid.KeyTab(&tab);
        });
    });
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(f.grid.GetCurrentColumn().IsEmpty());
    EXPECT_EQ(f.grid.GetCurrentRowIndex(), 1);
}

TEST(juxGroupItemControlTest, KeysWheelAndPageButtons) {
    WindowPlatformScope scope;
    // A short control: a page of a few rows over 30 rows.
    GridFrame f(scope, 260);
    auto& p = f.p;
    const auto w = f.frame.GetHandle();
    // This test scripts the platform itself instead of using Run, so it also has to ask for the
    // focus and queue the close.
    p.Then([&] {
        f.grid.RequestFocus();
        for (int i = 0; i < 30; ++i) {
            f.grid.AddGroup(juxString::FromInt(i), juxString::FromInt(i));
        }
        f.grid.SetFirstVisibleRow(0);
        f.grid.SetCurrentCell(0, juxString());
    });
    // A step of its own, so that the page size and the button rectangles are read after the rows
    // were added and laid out. On the first page there is a Next Page button and no Previous Page
    // button.
    p.Then([&] {
        const int page = f.grid.GetPageRows();
        ASSERT_GE(page, 2);
        EXPECT_EQ(f.grid.GetPrevPageRect().width, 0);
        EXPECT_GT(f.grid.GetNextPageRect().width, 0);
    });
    for (int key : {vk::Down, vk::Next, vk::Up, vk::End, vk::Prior, vk::Home}) {
        p.Key(key);
        // The key is captured by value: the loop has finished before the first of these checks
        // runs.
        p.Then([&, key] {
            const int page = f.grid.GetPageRows();
            const int row = f.grid.GetCurrentRowIndex();
            EXPECT_GE(row, f.grid.GetFirstVisible())
                << "key " << key << ": the current row stays on the page";
            EXPECT_LT(row, f.grid.GetFirstVisible() + page) << "key " << key;
            if (key == vk::End) {
                EXPECT_EQ(row, 29);
                // The last page is full: the first visible row is the one that puts row 29 at the
                // bottom, not row 29 itself.
                EXPECT_EQ(f.grid.GetFirstVisible(), 30 - page);
            }
            if (key == vk::Home) {
                EXPECT_EQ(row, 0);
                EXPECT_EQ(f.grid.GetFirstVisible(), 0);
            }
        });
    }
    // Off the page: the keys scroll and the current row stays.
    p.Then([&] { f.grid.SetFirstVisibleRow(10); });
    p.Then([&] {
        // Making a row current from code does not scroll. With row 10 on top, at most rows 10 to
        // 20 show, so row 29 is off the page.
        f.grid.SetCurrentCell(29, juxString());
        EXPECT_EQ(f.grid.GetCurrentRowIndex(), 29);
    });
    p.Key(vk::Up);
    p.Then([&] {
        // Up scrolled by one row, from 10 to 9, in place of moving the current row to 28.
        EXPECT_EQ(f.grid.GetFirstVisible(), 9);
        EXPECT_EQ(f.grid.GetCurrentRowIndex(), 29);
    });
    p.Key(vk::Home);
    p.Then([&] { EXPECT_EQ(f.grid.GetFirstVisible(), 0); });
    p.Then([&] {
        MouseEvent wheel;
        // A notch is 120. The delta points down because the grid stands at row 0, where an upward
        // move could not be seen anyway.
        wheel.SetWheelDelta(-100);
        f.grid.MouseWheel(&wheel);
        EXPECT_EQ(f.grid.GetFirstVisible(), 0) << "less than a notch does nothing";
        f.grid.SetFirstVisibleRow(5);
    });
    p.Then([&] {
        f.grid.SetCurrentCell(29, juxString());
        MouseEvent wheel;
        // Two notches upward, each acting as one Up key. Row 29 is off the page, so they scroll
        // from 5 to 3.
        wheel.SetWheelDelta(240);
        f.grid.MouseWheel(&wheel);
        EXPECT_EQ(f.grid.GetFirstVisible(), 3) << "two Up steps";
    });
    // The last page: Next Page still shows and changes nothing.
    p.Key(vk::End);
    p.Then([&] {
        // Row 29 is set again and KeyEnd called directly, without an event, so the checks below
        // start on the last page with the last row current.
        f.grid.SetCurrentCell(29, juxString());
        f.grid.KeyEnd(nullptr);
    });
    p.Then([&] {
        ASSERT_GT(f.grid.GetNextPageRect().width, 0);
        EXPECT_GT(f.grid.GetPrevPageRect().width, 0);
        // Kept by value for the step nested below, which runs after this one has returned and its
        // locals are gone.
        const int first = f.grid.GetFirstVisible();
        const juxRect next = f.grid.GetNextPageRect();
        p.Click(w, next.x + next.width / 2, next.y + next.height / 2);
        // Queued after the click, so it sees the grid once the click has been handled.
        p.Then([&, first] {
            EXPECT_EQ(f.grid.GetFirstVisible(), first);
            EXPECT_EQ(f.grid.GetCurrentRowIndex(), 29);
        });
    });
    p.RequestClose(w);
    ASSERT_EQ(f.frame.Run(), 1);
}

// The rows' width is shared out in 98 parts, 47 for the item and 17 each for quantity and unit
// price, with 2 pixels left free at both sides of a cell. For a width of 588 the item takes 282
// and the next two 102 each, so the quantity starts at 284 and is 98 wide.
TEST(juxGroupItemControlTest, ColumnsFollowTheControlsWidth) {
    WindowPlatformScope scope;
    GridFrame f(scope);
    f.Run([&] {
        f.AddFixture();
        f.p.Then([&] {
            const juxRect rows = f.grid.GetRowsRect();
            const int w = rows.width;
            EXPECT_EQ(f.grid.GetItemColumnRect().x, rows.x + 2);
            EXPECT_EQ(f.grid.GetItemColumnRect().width, w * 47 / 98 - 4);
            EXPECT_EQ(f.grid.GetQuantityColumnRect().x, rows.x + w * 47 / 98 + 2);
            EXPECT_EQ(f.grid.GetQuantityColumnRect().width, w * 17 / 98 - 4);
            EXPECT_EQ(f.grid.GetUnitPriceColumnRect().x, rows.x + w * 47 / 98 + w * 17 / 98 + 2);
            // Each column is rounded down before the two are added. For a width of 580 that is 2 x
            // 100 = 200, where 34 parts taken at once would give 201.
            const int amountX = rows.x + w * 47 / 98 + 2 * (w * 17 / 98) + 2;
            EXPECT_EQ(f.grid.GetAmountColumnRect().x, amountX);
            // The amount takes what is left, up to 9 pixels before the right edge, so the rounding
            // losses of the other columns end up here.
            EXPECT_EQ(f.grid.GetAmountColumnRect().width, rows.GetRight() - 9 - amountX);
            // Measured from one row's top to the next, so any gap between rows counts; the page
            // size below is whole rows only.
            const int rowHeight = f.grid.GetRows()[1].bounds.y - f.grid.GetRows()[0].bounds.y;
            EXPECT_GE(rowHeight, 23);
            EXPECT_EQ(f.grid.GetPageRows(), rows.height / rowHeight);
            // A click on Candy's unit price makes it the current cell.
            const juxRect candy = f.grid.GetRows()[3].bounds;
            const juxRect price = f.grid.GetUnitPriceColumnRect();
            f.p.Click(f.frame.GetHandle(), price.x + 5, candy.y + candy.height / 2);
            f.p.Then([&] {
                EXPECT_EQ(f.grid.GetCurrentRowIndex(), 3);
                EXPECT_EQ(f.grid.GetCurrentColumn(), juxString(u"UnitPrice"));
            });
        });
    });
}

// Rows: 0 Fuel, 1 Snacks (items), 2 Chips, 3 Candy, 4 Drinks, 5 Tobacco (items), 6 Cigars. With a column
// switched off, a click or Tab never makes its cells current and typing leaves them as the screen set them.
TEST(juxGroupItemControlTest, SwitchedOffColumnsTakeNoInput) {
    // A case clicks a cell, types 7, notes the current column and then tabs. With the quantity
    // off, a click on Chips' quantity leaves the column empty, the 7 goes nowhere and the 5 stays,
    // yet Tab goes on from the clicked row to its unit price.
    struct SwitchCase {
        const char* name;
        bool quantity;
        bool amount;
        int row;
        const char16_t* clicked; // the column clicked on the row
        const char16_t* columnAfterClick;
        bool shiftTab;
        int rowAfterTab;
        const char16_t* columnAfterTab;
        const char16_t* quantityAfter; // of row 2 after typing "7" into the cell clicked, then Tab
        const char16_t* amountAfter;   // of Fuel
    };
    const std::vector<SwitchCase> cases = {
        {"both on: the click enters the cell, 7 replaces it", true, true, 2, u"Quantity", u"Quantity", false,
         2, u"UnitPrice", u"7", u"3"},
        {"quantity off: its click chooses nothing", false, true, 2, u"Quantity", u"", false, 2, u"UnitPrice",
         u"5", u"3"},
        {"quantity off: Tab goes price to price", false, true, 2, u"UnitPrice", u"UnitPrice", false, 3,
         u"UnitPrice", u"5", u"3"},
        {"quantity off: Shift+Tab from a price to the group amount", false, true, 2, u"UnitPrice",
         u"UnitPrice", true, 0, u"Amount", u"5", u"3"},
        {"amount off: its click chooses nothing", true, false, 0, u"Amount", u"", false, 2, u"Quantity", u"5",
         u"3"},
        {"amount off: Tab passes the group without items", true, false, 3, u"UnitPrice", u"UnitPrice", false,
         6, u"Quantity", u"5", u"3"},
        {"both off: Shift+Tab before the first price leaves the grid", false, false, 2, u"UnitPrice",
         u"UnitPrice", true, 2, u"", u"5", u"3"},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        WindowPlatformScope scope;
        GridFrame f(scope);
        // A value no case expects, so a step that never ran is not taken for an empty column.
        juxString afterClick = u"?";
        f.Run([&] {
            f.AddFixture();
            // The values go in while both columns are on, as they are in a new control.
            f.grid.SetQuantityOrPrice(u"CHIPS", u"Quantity", u"5");
            f.grid.SetAmount(u"FUEL", u"Amount", u"3");
            f.grid.SetQuantityEditable(c.quantity ? 1 : 0);
            f.grid.SetAmountEditable(c.amount ? 1 : 0);
            f.grid.SetCurrentCell(-1, juxString());
            f.p.Then([&] {
                const juxString column(c.clicked);
                const juxRect cell = column == u"Quantity" ? f.grid.GetQuantityColumnRect()
                                     : column == u"Amount" ? f.grid.GetAmountColumnRect()
                                                           : f.grid.GetUnitPriceColumnRect();
                const juxRect row = f.grid.GetRows()[static_cast<size_t>(c.row)].bounds;
                f.p.Click(f.frame.GetHandle(), cell.x + 5, row.y + row.height / 2);
                f.p.TypeText(u"7");
                // Queued behind the click and the 7, so the column is noted after both and before
                // KeyTab moves on.
                f.p.Then([&] {
                    afterClick = f.grid.GetCurrentColumn();
                    KeyEvent tab;
                    tab.SetShiftDown(c.shiftTab ? 1 : 0);
                    f.grid.KeyTab(&tab);
                });
            });
        });
        // The rows and the current cell outlast the closing of the frame, so they can be read here
        // as the script left them.
        EXPECT_EQ(afterClick, juxString(c.columnAfterClick));
        EXPECT_EQ(f.grid.GetCurrentRowIndex(), c.rowAfterTab);
        EXPECT_EQ(f.grid.GetCurrentColumn(), juxString(c.columnAfterTab));
        EXPECT_EQ(f.grid.GetRows()[2].quantity, juxString(c.quantityAfter));
        EXPECT_EQ(f.grid.GetRows()[0].amount, juxString(c.amountAfter)) << "SetAmount still reaches it";
    }
    // Switched off while a cell of the column is current: the cell is given up.
    juxGroupItemControl grid;
    grid.AddGroup(u"FUEL", u"Fuel");
    grid.SetCurrentCell(0, u"Amount");
    EXPECT_EQ(grid.GetCurrentColumn(), juxString(u"Amount"));
    // Switching a column off must also drop it as the current column, or keys would still go to a
    // cell that no longer takes input. The other column keeps its own setting.
    grid.SetAmountEditable(0);
    EXPECT_TRUE(grid.GetCurrentColumn().IsEmpty());
    EXPECT_FALSE(grid.IsAmountEditable());
    EXPECT_TRUE(grid.IsQuantityEditable());
}

} // namespace
