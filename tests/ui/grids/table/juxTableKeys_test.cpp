// The table grid's keys on a painted local grid: row keys and paging, Tab and Shift+Tab, typing by
// column kind with one cell-change event per write, the caret keys, the choice cell's keys with the list
// closed and open, focus loss, and the wheel.
#include "tests/ui/grids/table/TableInputFixture.h"
#include "ui/grids/table/juxTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using KeyHandler = std::function<void(juxTable&)>;

// With 30 rows and a page of 25, Page Down from 0 lands on 25, while from 20 it would reach 45 and
// is held at the last row, 29. Page Up from 28 lands on 3 and from 10 is held at 0. Down on row 29
// and Up on row 0 leave the row alone.
TEST(juxTableKeysTest, RowKeysMoveTheCurrentRowByLinesAndPagesButLeftAndRightKeepTheColumn) {
    struct Case {
        const char* name;
        int64_t start;
        KeyHandler key;
        int64_t expected;
    };
    // The handlers capture this event by reference, so it has to stay alive in the test body until
    // the last case has run.
    KeyEvent plain = Key();
    const std::vector<Case> cases = {
        {"Down on the last row", 29, [&](juxTable& g) { g.KeyDown(&plain); }, 29},
        {"Down", 3, [&](juxTable& g) { g.KeyDown(&plain); }, 4},
        {"Up on row 0", 0, [&](juxTable& g) { g.KeyUp(&plain); }, 0},
        {"Page Down from row 0", 0, [&](juxTable& g) { g.KeyPageDown(&plain); }, 25},
        {"Page Down near the end", 20, [&](juxTable& g) { g.KeyPageDown(&plain); }, 29},
        {"Page Up from row 10", 10, [&](juxTable& g) { g.KeyPageUp(&plain); }, 0},
        {"Page Up from row 28", 28, [&](juxTable& g) { g.KeyPageUp(&plain); }, 3},
        {"Home", 17, [&](juxTable& g) { g.KeyHome(&plain); }, 0},
        {"End", 2, [&](juxTable& g) { g.KeyEnd(&plain); }, 29},
        {"Left", 5, [&](juxTable& g) { g.KeyLeft(&plain); }, 5},
        {"Right", 5, [&](juxTable& g) { g.KeyRight(&plain); }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputGrid test;
        // Row keys apply in a column without typing (Home and End move the caret in a text cell).
        AddTestColumn(test.grid, u"code", u"Code", juxTable::KindPlainArgument);
        AddTestColumn(test.grid, u"day", u"Day", juxTable::KindDate);
        FillRows(test.grid, 30);
        test.grid.SetCurrentCell(c.start, 1);
        // The paint comes after the start row is set and before the key, because the paging
        // distance and the first visible row both follow from the painted window.
        test.PaintWithRowsPerPage(25);
        c.key(test.grid);
        EXPECT_EQ(test.grid.GetCurrentRowIndex(), c.expected);
        EXPECT_EQ(test.grid.GetCurrentColumn(), 1);
        // Together the two checks say first <= current < first + 25, so a key that leaves the
        // window has to scroll it as well. Page Down from 0 to 25 falls just outside rows 0 to 24
        // and passes only if the window moved.
        EXPECT_GE(test.grid.GetCurrentRowIndex(), test.grid.GetFirstVisibleRow()) << "kept in the window";
        EXPECT_LT(test.grid.GetCurrentRowIndex(), test.grid.GetFirstVisibleRow() + 25);
        EXPECT_TRUE(test.changes.events.empty());
    }
}

// On a grid of three rows and three columns, Tab from (0, 2) goes on to (1, 0) and Shift+Tab from
// (1, 0) goes back to (0, 2). The two ends differ: Tab at (2, 2) returns to column 0 of the same
// row and still counts as used, while Shift+Tab at (0, 0) moves nothing.
TEST(juxTableKeysTest, TabMovesToTheNextCellAndShiftTabBack) {
    struct Case {
        const char* name;
        int64_t row;
        int column;
        int shift;
        // The return value of KeyTab: 1 when the grid used the key, 0 when it left it unused.
        int result;
        int64_t expectedRow;
        int expectedColumn;
    };
    const std::vector<Case> cases = {
        {"next column", 0, 0, 0, 1, 0, 1},
        {"last column to the next row", 0, 2, 0, 1, 1, 0},
        {"last column of the last row wraps in the row", 2, 2, 0, 1, 2, 0},
        {"previous column", 1, 2, 1, 1, 1, 1},
        {"column 0 to the previous row's last", 1, 0, 1, 1, 0, 2},
        {"at (0, 0) unused", 0, 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputGrid test;
        for (const char16_t* key : {u"a", u"b", u"c"}) {
            AddTestColumn(test.grid, key, key, juxTable::KindText, {.editable = 1});
        }
        FillRows(test.grid, 3);
        test.grid.SetCurrentCell(c.row, c.column);
        test.Paint();
        // The cases on the last column count on column 2 being inside the painted width. If it
        // were not, the test ends here rather than comparing moves made on a narrower grid.
        ASSERT_EQ(test.grid.GetLastVisibleColumn(), 2);
        KeyEvent key = Key(c.shift);
        EXPECT_EQ(test.grid.KeyTab(&key), c.result);
        EXPECT_EQ(test.grid.GetCurrentRowIndex(), c.expectedRow);
        EXPECT_EQ(test.grid.GetCurrentColumn(), c.expectedColumn);
    }
    // A column without rows offers no cell to go to, so Tab must come back as unused.
    InputGrid empty;
    AddTestColumn(empty.grid, u"a", u"A", juxTable::KindText, {.editable = 1});
    empty.Paint();
    KeyEvent key = Key();
    EXPECT_EQ(empty.grid.KeyTab(&key), 0) << "no rows";
}

// A number is judged by the text the key would leave behind, not by the caret's place. In "12345"
// a point at caret 2 would give "12.345" with three decimals and is refused, while at caret 3 it
// gives "123.45" and is taken. Removing characters is never held to that limit in these cases:
// Delete at 0 turns "1128.695" into "128.695".
TEST(juxTableKeysTest, TypingWritesByKindWithOneEventPerWrite) {
    struct Case {
        const char* name;
        int kind;
        const char16_t* mask;
        const char16_t* start;
        int caret;
        std::function<void(InputGrid&)> act;
        const char16_t* expected;
        int expectedCaret;
        // The number of accepted writes, not of keys pressed. Typing "1.5." sends four characters,
        // but the second point is refused, so three events come.
        size_t events;
    };
    KeyEvent plain = Key();
    // In a masked cell the caret steps over literals. In "12-##" at caret 2 a typed 3 passes the
    // dash, fills index 3 and leaves the caret at 4; in "12-34" at caret 3 Backspace passes the
    // dash and sets index 1 to 0. Delete resets the whole cell instead: a # slot becomes 0 and a *
    // slot a blank, so "5a-7" turns into "0 -0" with the caret at 0.
    const std::vector<Case> cases = {
        {"number takes digits and one point", juxTable::KindNumber, u"", u"", 0,
         [](InputGrid& t) { t.TypeText(u"1.5."); }, u"1.5", 3, 3},
        {"number refuses a letter", juxTable::KindNumber, u"", u"", 0, [](InputGrid& t) { t.Type(u'a'); },
         u"", 0, 0},
        // Drawn with two decimals, a number cell takes no third one, wherever the caret stands.
        {"number takes a second decimal", juxTable::KindNumber, u"", u"1128.6", 6,
         [](InputGrid& t) { t.Type(u'9'); }, u"1128.69", 7, 1},
        {"number refuses a third decimal", juxTable::KindNumber, u"", u"1128.69", 7,
         [](InputGrid& t) { t.Type(u'5'); }, u"1128.69", 7, 0},
        {"number refuses a third decimal typed among the others", juxTable::KindNumber, u"", u"1128.69", 5,
         [](InputGrid& t) { t.Type(u'5'); }, u"1128.69", 5, 0},
        {"number refuses a point that leaves three decimals", juxTable::KindNumber, u"", u"12345", 2,
         [](InputGrid& t) { t.Type(u'.'); }, u"12345", 2, 0},
        {"number takes a point that leaves two", juxTable::KindNumber, u"", u"12345", 3,
         [](InputGrid& t) { t.Type(u'.'); }, u"123.45", 4, 1},
        {"number refuses a digit before the point of an older longer figure", juxTable::KindNumber, u"",
         u"1128.695", 0, [](InputGrid& t) { t.Type(u'1'); }, u"1128.695", 0, 0},
        {"number: Backspace shortens an older longer figure", juxTable::KindNumber, u"", u"1128.695", 8,
         [&](InputGrid& t) { t.grid.KeyBackspace(&plain); }, u"1128.69", 7, 1},
        {"number: Delete is taken even when three decimals stay", juxTable::KindNumber, u"", u"1128.695", 0,
         [&](InputGrid& t) { t.grid.KeyDelete(&plain); }, u"128.695", 0, 1},
        {"text keeps every decimal", juxTable::KindText, u"", u"0.18400", 7,
         [](InputGrid& t) { t.Type(u'0'); }, u"0.184000", 8, 1},
        {"text inserts at the caret", juxTable::KindText, u"", u"ac", 1, [](InputGrid& t) { t.Type(u'b'); },
         u"abc", 2, 1},
        {"masked digit into an empty cell", juxTable::KindMasked, u"##-##", u"", 0,
         [](InputGrid& t) { t.Type(u'1'); }, u"1#-##", 1, 1},
        {"masked skips the literal", juxTable::KindMasked, u"##-##", u"12-##", 2,
         [](InputGrid& t) { t.Type(u'3'); }, u"12-3#", 4, 1},
        {"masked refuses a letter under #", juxTable::KindMasked, u"##-##", u"12-34", 0,
         [](InputGrid& t) { t.Type(u'x'); }, u"12-34", 0, 0},
        {"masked star takes a letter", juxTable::KindMasked, u"*#", u"", 0,
         [](InputGrid& t) { t.Type(u'x'); }, u"x#", 1, 1},
        {"masked Delete clears to the mask", juxTable::KindMasked, u"#*-#", u"5a-7", 3,
         [&](InputGrid& t) { t.grid.KeyDelete(&plain); }, u"0 -0", 0, 1},
        {"masked Backspace blanks the previous slot", juxTable::KindMasked, u"##-##", u"12-34", 3,
         [&](InputGrid& t) { t.grid.KeyBackspace(&plain); }, u"10-34", 1, 1},
        {"text Delete at the caret", juxTable::KindText, u"", u"abc", 1,
         [&](InputGrid& t) { t.grid.KeyDelete(&plain); }, u"ac", 1, 1},
        {"text Backspace", juxTable::KindText, u"", u"abc", 1,
         [&](InputGrid& t) { t.grid.KeyBackspace(&plain); }, u"bc", 0, 1},
        {"text Backspace at 0", juxTable::KindText, u"", u"abc", 0,
         [&](InputGrid& t) { t.grid.KeyBackspace(&plain); }, u"abc", 0, 0},
        {"text Backspace takes a surrogate pair whole", juxTable::KindText, u"", u"a\U0001F600b", 3,
         [&](InputGrid& t) { t.grid.KeyBackspace(&plain); }, u"ab", 1, 1},
        {"text Delete takes a surrogate pair whole", juxTable::KindText, u"", u"a\U0001F600b", 1,
         [&](InputGrid& t) { t.grid.KeyDelete(&plain); }, u"ab", 1, 1},
        {"check blank turns y to N", juxTable::KindCheck, u"", u"y", 0, [](InputGrid& t) { t.Type(u' '); },
         u"N", 0, 1},
        {"check blank turns empty to Y", juxTable::KindCheck, u"", u"", 0, [](InputGrid& t) { t.Type(u' '); },
         u"Y", 0, 1},
        {"check ignores other characters", juxTable::KindCheck, u"", u"", 0,
         [](InputGrid& t) { t.Type(u'y'); }, u"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputGrid test;
        AddTestColumn(test.grid, u"key", u"Key", juxTable::KindText);
        AddTestColumn(test.grid, u"cell", u"Cell", c.kind, {.editable = 1, .mask = c.mask});
        FillRows(test.grid, 2);
        // SetValue takes no row and writes to the current one, so row 1 must be made current
        // first; the result is read back from row 1.
        test.grid.SetCurrentCell(1, 1);
        test.grid.SetValue(u"cell", c.start);
        // The caret is placed after the cell and its value are set, so that neither step can move
        // it away from the case's start position.
        test.grid.m_caretPosition = c.caret;
        // The changed flag is cleared last in the set-up, so that IsChanged below speaks only of
        // what act wrote. SetValue itself raises no cell-change event, which is why a refused key
        // can expect a count of zero.
        test.grid.ClearChanged();
        test.Paint();
        c.act(test);
        juxString value;
        test.grid.GetCellValue(1, u"cell", value);
        EXPECT_EQ(value, juxString(c.expected));
        EXPECT_EQ(test.grid.GetCaretPosition(), c.expectedCaret);
        EXPECT_EQ(test.changes.events.size(), c.events);
        EXPECT_EQ(test.grid.IsChanged(), c.events > 0 ? 1 : 0);
        if (!test.changes.events.empty()) {
            // With several writes the first event carries the start value as its previous text and
            // the last one the final value. For "1.5." that is an empty text in the first event
            // and "1.5" in the third.
            EXPECT_EQ(test.changes.events.front().GetPreviousText(), juxString(c.start));
            EXPECT_EQ(test.changes.events.back().GetNewText(), juxString(c.expected));
            EXPECT_EQ(test.changes.events.back().GetRow(), 1);
            EXPECT_EQ(test.changes.events.back().GetColumn(), 1);
        }
    }
}

// Two different reasons stop typing here: the text column was not made editable, and the date
// column takes no typed characters even though it is editable. Both refuse the digits and Delete,
// so "r0" from FillRows and the empty date remain.
TEST(juxTableKeysTest, NoTypingIntoAColumnWithoutIt) {
    InputGrid test;
    AddTestColumn(test.grid, u"name", u"Name", juxTable::KindText);
    AddTestColumn(test.grid, u"day", u"Day", juxTable::KindDate, {.editable = 1});
    FillRows(test.grid, 1);
    for (int column : {0, 1}) {
        test.grid.SetCurrentCell(0, column);
        test.Paint();
        test.TypeText(u"12");
        KeyEvent plain = Key();
        test.grid.KeyDelete(&plain);
    }
    EXPECT_EQ(test.Values(u"name"), std::vector<juxString>{u"r0"});
    EXPECT_EQ(test.Values(u"day"), std::vector<juxString>{u""});
    EXPECT_TRUE(test.changes.events.empty());
}

// Positions in "one two three" run from 0 to 13, with words starting at 0, 4 and 8. A plain key
// moves by one and stops at either end, while Ctrl+Right goes to the start of the next word: from
// 1 to 4 and from 4 to 8.
TEST(juxTableKeysTest, CaretKeysMoveByCharactersAndByWords) {
    struct Case {
        int start;
        bool right;
        int ctrl;
        int expected;
    };
    const std::vector<Case> cases = {
        {3, false, 0, 2},
        {0, false, 0, 0},
        {13, true, 0, 13},
        {2, true, 0, 3},
        // "one two three": Ctrl+Left from inside "three" to its start, from a word's start to the previous.
        {10, false, 1, 8},
        {8, false, 1, 4},
        {1, true, 1, 4},
        {4, true, 1, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        InputGrid test;
        FillRows(test.grid, 1);
        test.grid.SetValue(u"name", u"one two three");
        test.grid.SetCurrentCell(0, 0);
        test.grid.m_caretPosition = c.start;
        test.Paint();
        KeyEvent key = Key(0, c.ctrl);
        if (c.right) {
            test.grid.KeyRight(&key);
        } else {
            test.grid.KeyLeft(&key);
        }
        EXPECT_EQ(test.grid.GetCaretPosition(), c.expected);
    }
    // The caret counts UTF-16 units, and the emoji takes units 1 and 2. One key press must
    // therefore go from 1 to 3 or from 3 to 1; a stop at 2 would leave the caret inside the pair,
    // where a typed character would split it.
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "Right over a surrogate pair" : "Left over a surrogate pair");
        InputGrid test;
        FillRows(test.grid, 1);
        test.grid.SetValue(u"name", u"a\U0001F600b");
        test.grid.SetCurrentCell(0, 0);
        test.grid.m_caretPosition = right ? 1 : 3;
        test.Paint();
        KeyEvent key = Key();
        if (right) {
            test.grid.KeyRight(&key);
        } else {
            test.grid.KeyLeft(&key);
        }
        EXPECT_EQ(test.grid.GetCaretPosition(), right ? 3 : 1);
    }
    // FillRows leaves the last row current, so SetValue fills row 1 here and End goes to position
    // 4, the length of "abcd".
    InputGrid test;
    FillRows(test.grid, 2);
    test.grid.SetValue(u"name", u"abcd");
    test.Paint();
    KeyEvent key = Key();
    test.grid.KeyEnd(&key);
    EXPECT_EQ(test.grid.GetCaretPosition(), 4);
    EXPECT_EQ(test.grid.GetCurrentRowIndex(), 1) << "Home and End move the caret in a text cell";
    test.grid.KeyHome(&key);
    EXPECT_EQ(test.grid.GetCaretPosition(), 0);
}

// A choice column "fruit" with the choices of names a, b, c ... and the texts given.
void AddFruit(InputGrid& test, const std::vector<juxString>& texts) {
    AddTestColumn(test.grid, u"fruit", u"Fruit", juxTable::KindChoice, {.editable = 1});
    std::vector<juxProperty> choices;
    for (size_t i = 0; i < texts.size(); ++i) {
        // The names run on from the letter a by index, so index 2 is stored as "c" and twenty
        // texts use a to t. The first argument is the name a cell stores, the second the text that
        // typing is matched against.
        choices.emplace_back(juxString::FromChar(static_cast<char16_t>(u'a' + i)), texts[i]);
    }
    test.grid.SetColumnChoices(u"fruit", choices);
}

// Typing b matches the texts without regard to case and takes the first hit, so "Banana" wins over
// "berry" and its name b is stored. Down then writes c, a second Down finds no later choice and
// writes nothing, and Up writes b again, which makes three events in all.
TEST(juxTableKeysTest, AClosedChoiceCellTakesTheFirstChoiceByItsTextAndUpAndDownWriteTheNextOne) {
    InputGrid test;
    AddFruit(test, {u"apple", u"Banana", u"berry"});
    FillRows(test.grid, 2);
    test.grid.SetCurrentCell(0, 0);
    test.Paint();
    test.Type(u'b');
    // The first column is filled with "r" and the row number, so the previous text is "r0", which
    // is no choice at all. Typing replaces it just the same.
    test.changes.ExpectOne(u"r0", u"b");
    KeyEvent key = Key();
    test.grid.KeyDown(&key);
    test.grid.KeyDown(&key);
    test.grid.KeyUp(&key);
    EXPECT_EQ(test.Values(u"fruit")[0], u"b");
    ASSERT_EQ(test.changes.events.size(), 3u) << "Down at the last choice writes nothing";
    EXPECT_EQ(test.changes.events[1].GetNewText(), u"c");
    EXPECT_EQ(test.changes.events[2].GetNewText(), u"b");
    EXPECT_EQ(test.grid.GetCurrentRowIndex(), 0) << "the row stays";
    test.Type(u'z');
    EXPECT_EQ(test.changes.events.size(), 3u) << "no choice starts with z";
}

// The steps share one open list, and each starts from the highlight and window the step before it
// left, so their order cannot be changed without new expected figures.
TEST(juxTableKeysTest, TheOpenChoiceListMovesItsHighlightAndWindowAndEnterTakesIt) {
    std::vector<juxString> texts;
    for (int i = 0; i < 20; ++i) {
        texts.push_back(u"fruit " + juxString::FromInt(i));
    }
    InputGrid test(400, 300);
    AddFruit(test, texts);
    FillRows(test.grid, 2);
    test.grid.SetCurrentCell(0, 0);
    KeyEvent key = Key();
    test.grid.KeyF4(&key);
    ASSERT_EQ(test.grid.IsChoiceListOpen(), 1);
    test.Paint();
    // The number of choices shown is measured from the painted list rather than assumed, and the
    // expected figures below are written in terms of it.
    const int size = test.grid.GetLastShownChoice() - test.grid.GetFirstShownChoice() + 1;
    ASSERT_GT(size, 2);
    ASSERT_LT(size, 19) << "the list is shorter than its choices";
    struct Step {
        const char* name;
        std::function<void()> key;
        int selected;
        int first;
    };
    // If the list showed 8 choices, Page Down would first go to 7, the last one shown, and then to
    // 15 with the window starting at 8. Page Up would go to 8, the first shown, and Up to 7,
    // pulling the window to 7. End would give 19 with the window at 12, which is 20 - 8.
    const std::vector<Step> steps = {
        {"Up at 0", [&] { test.grid.KeyUp(&key); }, 0, 0},
        {"Down", [&] { test.grid.KeyDown(&key); }, 1, 0},
        {"Page Down to the last shown", [&] { test.grid.KeyPageDown(&key); }, size - 1, 0},
        {"Page Down by a window", [&] { test.grid.KeyPageDown(&key); }, 2 * size - 1, size},
        {"Page Up to the first shown", [&] { test.grid.KeyPageUp(&key); }, size, size},
        {"Up past the window", [&] { test.grid.KeyUp(&key); }, size - 1, size - 1},
        {"End", [&] { test.grid.KeyEnd(&key); }, 19, 20 - size},
        {"Down at the last", [&] { test.grid.KeyDown(&key); }, 19, 20 - size},
        {"Home", [&] { test.grid.KeyHome(&key); }, 0, 0},
        {"typing f moves to fruit 0 as the last shown", [&] { test.Type(u'F'); }, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.key();
        EXPECT_EQ(test.grid.GetSelectedChoice(), step.selected);
        EXPECT_EQ(test.grid.GetFirstShownChoice(), step.first);
        EXPECT_EQ(test.grid.GetLastShownChoice() - test.grid.GetFirstShownChoice() + 1, size) << "same size";
        EXPECT_EQ(test.grid.GetCurrentRowIndex(), 0);
    }
    EXPECT_TRUE(test.changes.events.empty()) << "moving the highlight writes nothing";
    // The steps end with the highlight on 0, so two presses of Down bring it to index 2 and Enter
    // stores that choice's name, c. This is the first write since the list was opened.
    test.grid.KeyDown(&key);
    test.grid.KeyDown(&key);
    test.grid.KeyEnter(&key);
    EXPECT_EQ(test.grid.IsChoiceListOpen(), 0);
    test.changes.ExpectOne(u"r0", u"c");
    test.grid.KeyEnter(&key);
    EXPECT_EQ(test.changes.events.size(), 1u) << "Enter without an open list";

    // F4 works as a toggle, and Escape closes the list without writing; the event count is still 1
    // further down.
    test.grid.KeyF4(&key);
    EXPECT_EQ(test.grid.IsChoiceListOpen(), 1);
    test.grid.KeyF4(&key);
    EXPECT_EQ(test.grid.IsChoiceListOpen(), 0);
    test.grid.KeyF4(&key);
    test.grid.KeyEscape(&key);
    EXPECT_EQ(test.grid.IsChoiceListOpen(), 0);
    test.grid.KeyF4(&key);
    // Losing the focus closes the list and also ends the editing of the cell. From then on F4 and
    // typed characters have no effect, although the cell is still the current one.
    test.grid.FocusLost(nullptr);
    EXPECT_EQ(test.grid.IsChoiceListOpen(), 0);
    EXPECT_EQ(test.grid.IsCellEditing(), 0);
    test.grid.KeyF4(&key);
    EXPECT_EQ(test.grid.IsChoiceListOpen(), 0) << "no list once typing ended";
    test.Type(u'f');
    EXPECT_EQ(test.changes.events.size(), 1u) << "no typing once it ended";
    // The same cell is set again on purpose: the call starts editing anew even when row and column
    // do not change.
    test.grid.SetCurrentCell(0, 0);
    test.grid.KeyF4(&key);
    EXPECT_EQ(test.grid.IsChoiceListOpen(), 1) << "setting the cell again lets typing start";
}

// A notch is 120 units, and a positive turn moves up. Units short of a notch are kept: 60 and 60
// make one row up, from 5 to 4, and -240 makes two down, to 6. Then -100 twice gives -200, which
// is one row down to 7 with -80 left over.
TEST(juxTableKeysTest, TheWheelMovesRowsByWholeNotchesAndScrollsAnOpenListUnderThePointer) {
    InputGrid test;
    FillRows(test.grid, 30);
    test.grid.SetCurrentCell(5, 0);
    test.Paint();
    test.Wheel(60);
    EXPECT_EQ(test.grid.GetCurrentRowIndex(), 5) << "half a notch";
    test.Wheel(60);
    EXPECT_EQ(test.grid.GetCurrentRowIndex(), 4);
    test.Wheel(-240);
    EXPECT_EQ(test.grid.GetCurrentRowIndex(), 6);
    test.Wheel(-100);
    test.Wheel(-100);
    EXPECT_EQ(test.grid.GetCurrentRowIndex(), 7) << "the remainder stays";

    std::vector<juxString> texts;
    for (int i = 0; i < 20; ++i) {
        texts.push_back(u"fruit " + juxString::FromInt(i));
    }
    InputGrid listed;
    AddFruit(listed, texts);
    FillRows(listed.grid, 3);
    listed.grid.SetCurrentCell(0, 0);
    KeyEvent key = Key();
    listed.grid.KeyF4(&key);
    listed.Paint();
    const int size = listed.grid.GetLastShownChoice() - listed.grid.GetFirstShownChoice() + 1;
    const juxRect list = listed.grid.GetChoiceListRect();
    // The pointer is placed two pixels inside the list, since a turn there scrolls the list
    // instead of moving the row. Two notches down move the window by two choices, so it shows 2 to
    // size + 1.
    listed.WheelAt(-240, list.x + 2, list.y + 2);
    EXPECT_EQ(listed.grid.GetFirstShownChoice(), 2);
    EXPECT_EQ(listed.grid.GetLastShownChoice(), size + 1);
    // Three notches up from a window starting at 2 would pass the beginning, so the window is held
    // at 0.
    listed.WheelAt(360, list.x + 2, list.y + 2);
    EXPECT_EQ(listed.grid.GetFirstShownChoice(), 0);
    EXPECT_EQ(listed.grid.GetCurrentRowIndex(), 0);
    EXPECT_EQ(listed.grid.GetSelectedChoice(), 0) << "scrolling moves no highlight";
}

TEST(juxTableKeysTest, ABoundGridPagesTypesAndSavesThroughItsRecordset) {
    // The database is declared before the grid, so it is destroyed after it and outlives the grid
    // bound to its table.
    GridTestDatabase database("SQLITE");
    ASSERT_TRUE(database.IsOpen());
    database.MakeTable(u"items", {u"itemcode", u"itemname"});
    std::vector<std::vector<std::pair<juxString, juxString>>> rows;
    for (int i = 0; i < 30; ++i) {
        rows.push_back({{u"itemcode", u"c" + juxString::FromInt(i)}, {u"itemname", u""}});
    }
    database.AddRows(u"items", rows);
    InputGrid test;
    AddTestColumn(test.grid, u"itemcode", u"Code", juxTable::KindText);
    AddTestColumn(test.grid, u"itemname", u"Name", juxTable::KindText, {.editable = 1});
    ASSERT_EQ(test.grid.OpenTable(u"items", 0), 1);
    test.grid.SetCurrentCell(0, 1);
    test.PaintWithRowsPerPage(25);
    KeyEvent key = Key();
    // From row 0 a page of 25 lands on row 25. "Oil" is typed there, one notch down moves to row
    // 26, and "Gas" is typed there.
    test.grid.KeyPageDown(&key);
    ASSERT_EQ(test.grid.GetCurrentRowIndex(), 25);
    test.TypeText(u"Oil");
    test.Wheel(-120);
    test.TypeText(u"Gas");
    // Two words of three letters give six events, one for each letter. Index 2 is therefore the
    // event that completes "Oil", and index 5 is the last one, in row 26.
    ASSERT_EQ(test.changes.events.size(), 6u);
    EXPECT_EQ(test.changes.events[2].GetNewText(), u"Oil");
    EXPECT_EQ(test.changes.events[5].GetRow(), 26);
    // The names are read back from the table after saving, not from the grid, so they show what
    // was stored. Row 24 must still be empty, which rules out a write that is off by one row.
    ASSERT_TRUE(test.grid.SaveChanges());
    const std::vector<juxString> names = database.ColumnValues(u"items", u"itemname");
    ASSERT_EQ(names.size(), 30u);
    EXPECT_EQ(names[25], u"Oil");
    EXPECT_EQ(names[26], u"Gas");
    EXPECT_EQ(names[24], u"");
}

} // namespace
