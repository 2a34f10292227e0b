// The table grid's presses on the rectangles of its last paint, without a window: a grid without rows,
// check and choice cells, the column resize by dragging a header border, the row buttons and button
// cells with their listeners, the row numbers, and the double click on the header and on a row.
#include "tests/ui/controls/ControlInFrame.h"
#include "tests/ui/grids/table/TableInputFixture.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxMouseHandler.h"
#include "ui/window/juxTableListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct RecordedListener : juxTableListener {
    void EditRowRequested(juxTable*, int64_t row) override { calls.push_back("edit " + std::to_string(row)); }
    void DeleteRowRequested(juxTable*, int64_t row) override {
        calls.push_back("delete " + std::to_string(row));
    }
    void ButtonCellClicked(juxTable*, int64_t row, const juxString& key) override {
        calls.push_back("button " + std::to_string(row) + " " + key.ToUtf8());
    }
    std::vector<std::string> calls;
};

struct RecordedMouse : juxMouseHandler {
    void HandleMouse(MouseEvent* event) override { events.push_back(*event); }
    std::vector<MouseEvent> events;
};

TEST(juxTableMouseTest, AGridWithoutRowsIgnoresEveryPress) {
    InputGrid test;
    AddTestColumn(test.grid, u"done", u"Done", juxTable::KindCheck, {.editable = 1});
    test.grid.OpenLocal(0);
    test.Paint();
    const juxRect menu = test.grid.GetMenuButtonRect();
    ASSERT_NE(menu, juxRect());
    test.PressMiddle(menu);
    test.PressMiddle(test.grid.GetHeaderRect());
    test.Press(menu.x - 1, test.grid.GetHeaderRect().GetBottom() + 5);
    EXPECT_EQ(test.grid.IsResizing(), 0);
    EXPECT_EQ(test.grid.GetRowCount(), 0);
    EXPECT_TRUE(test.changes.events.empty());
}

TEST(juxTableMouseTest, ACheckCellIsMadeCurrentByTheFirstPressAndToggledByTheSecond) {
    InputGrid test;
    AddTestColumn(test.grid, u"name", u"Name", juxTable::KindText);
    AddTestColumn(test.grid, u"done", u"Done", juxTable::KindCheck, {.editable = 1});
    FillRows(test.grid, 3);
    test.grid.SetCurrentCell(0, 0);
    test.Paint();
    test.PressMiddle(test.Cell(2, 1));
    EXPECT_EQ(test.grid.GetCurrentRowIndex(), 2);
    EXPECT_EQ(test.grid.GetCurrentColumn(), 1);
    EXPECT_TRUE(test.changes.events.empty());
    test.PressMiddle(test.Cell(2, 1));
    test.changes.ExpectOne(u"", u"Y");
    test.PressMiddle(test.Cell(2, 1));
    EXPECT_EQ(test.Values(u"done"), (std::vector<juxString>{u"", u"", u"N"}));
    EXPECT_EQ(test.changes.events.size(), 2u);
    EXPECT_EQ(test.grid.IsChanged(), 1);
}

TEST(juxTableMouseTest, TheDropDownButtonOpensAndClosesTheListAndAPressInItTakesTheStoredName) {
    InputGrid test;
    AddTestColumn(test.grid, u"fruit", u"Fruit", juxTable::KindChoice, {.editable = 1});
    test.grid.SetColumnChoices(u"fruit", {juxProperty(u"A1", u"apple"), juxProperty(u"B2", u"Banana"),
                                          juxProperty(u"C3", u"cherry")});
    FillRows(test.grid, 3);
    test.grid.SetCurrentCell(1, 0);
    test.Paint();
    const juxRect cell = test.Cell(1, 0);
    const int buttonX = cell.GetRight() - 5;
    test.Press(cell.x + 5, cell.y + 3);
    EXPECT_EQ(test.grid.IsChoiceListOpen(), 0) << "a press off the button";
    test.Press(buttonX, cell.y + 3);
    EXPECT_EQ(test.grid.IsChoiceListOpen(), 1);
    test.Paint();
    test.Press(buttonX, cell.y + 3);
    EXPECT_EQ(test.grid.IsChoiceListOpen(), 0) << "a second press closes it";
    test.Press(buttonX, cell.y + 3);
    test.Paint();
    ASSERT_EQ(test.grid.IsChoiceListOpen(), 1);
    const juxRect banana = test.grid.GetColumns()[0].choices[1].bounds;
    test.PressMiddle(banana);
    EXPECT_EQ(test.grid.IsChoiceListOpen(), 0);
    test.changes.ExpectOne(u"r1", u"B2");

    // Opened on another row's button at once.
    test.Paint();
    test.Press(buttonX, test.Cell(2, 0).y + 3);
    EXPECT_EQ(test.grid.GetCurrentRowIndex(), 2);
    EXPECT_EQ(test.grid.IsChoiceListOpen(), 1);
}

// Three columns of 100 in a 400-wide grid: the header cell of column c and the press on its border.
struct ResizeCase {
    const char* name;
    int column;
    int releaseOffset;
    std::vector<int> widths;
};

TEST(juxTableMouseTest, DraggingAHeaderBorderSharesTheDifferenceAmongTheOtherDrawnColumns) {
    const std::vector<ResizeCase> cases = {
        {"first column wider, the two after it give", 0, 30, {}},
        {"middle column narrower, the one after it takes", 1, -21, {}},
        {"last column narrower, the two before it take", 2, -21, {}},
        {"a move shared by two that gives no pixel each is nothing", 0, 0, {}},
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        InputGrid test;
        for (const char16_t* key : {u"a", u"b", u"c"}) {
            AddTestColumn(test.grid, key, key, juxTable::KindText);
        }
        FillRows(test.grid, 2);
        test.Paint();
        ASSERT_EQ(test.grid.GetLastVisibleColumn(), 2);
        std::vector<int> before;
        for (const juxTable::ListBaseColumn& column : test.grid.GetColumns()) {
            before.push_back(column.width);
        }
        const juxRect header = test.grid.GetColumns()[static_cast<size_t>(c.column)].headerCellRect;
        const int y = header.y + 2;
        test.Press(header.GetRight() - 3, y);
        ASSERT_EQ(test.grid.IsResizing(), 1);
        EXPECT_EQ(test.grid.GetResizeColumn(), c.column);
        MouseEvent far = InputGrid::At(header.x - 50, y);
        test.grid.MouseMoved(&far);
        EXPECT_EQ(test.grid.GetResizeX(), header.x + 5) << "held at the left edge + 5";
        far = InputGrid::At(5000, y);
        test.grid.MouseMoved(&far);
        EXPECT_EQ(test.grid.GetResizeX(), test.grid.GetGridArea().GetRight()) << "held at the grid's edge";
        MouseEvent release = InputGrid::At(header.GetRight() + c.releaseOffset, y);
        test.grid.MouseReleased(&release);
        EXPECT_EQ(test.grid.IsResizing(), 0);
        // The new width runs from the header cell's left edge to the release.
        const int difference =
            header.GetRight() + c.releaseOffset - header.x + 1 - before[static_cast<size_t>(c.column)];
        const int others = c.column == 2 ? 2 : 2 - c.column;
        const int share = difference / others;
        std::vector<int> expected = before;
        if (share != 0) {
            expected[static_cast<size_t>(c.column)] += difference;
            for (int i = 0; i < 3; ++i) {
                const bool shares = c.column == 2 ? i < 2 : i > c.column;
                if (shares) {
                    expected[static_cast<size_t>(i)] -= share;
                }
            }
        }
        for (int i = 0; i < 3; ++i) {
            const juxTable::ListBaseColumn& column = test.grid.GetColumns()[static_cast<size_t>(i)];
            EXPECT_EQ(column.width, expected[static_cast<size_t>(i)]) << i;
            if (share != 0) {
                EXPECT_EQ(column.requestedWidth, column.width) << i;
            }
        }
    }
}

TEST(juxTableMouseTest, ASinglePressOnACaptionDoesNothing) {
    InputGrid test;
    AddTestColumn(test.grid, u"a", u"A", juxTable::KindText);
    AddTestColumn(test.grid, u"b", u"B", juxTable::KindText);
    FillRows(test.grid, 4);
    test.grid.SetCurrentCell(3, 0);
    test.Paint();
    const juxRect header = test.grid.GetColumns()[1].headerCellRect;
    test.Press(header.x + 10, header.y + 2);
    EXPECT_EQ(test.grid.IsResizing(), 0);
    EXPECT_EQ(test.grid.GetCurrentRowIndex(), 3);
    EXPECT_EQ(test.grid.GetCurrentColumn(), 0);
    EXPECT_TRUE(test.grid.GetSortColumnKey().IsEmpty()) << "a single press never sorts";
}

TEST(juxTableMouseTest, RowButtonsAndButtonCellsCallTheirListenersAndRowNumbersMoveTheRow) {
    InputGrid test;
    RecordedListener listener;
    AddTestColumn(test.grid, u"name", u"Name", juxTable::KindText);
    AddTestColumn(test.grid, u"open", u"Open", juxTable::KindButton);
    test.grid.ShowDeleteButtons(&listener, 1);
    test.grid.ShowEditButtons(&listener, 1);
    test.grid.SetButtonCellListener(&listener);
    FillRows(test.grid, 4);
    test.grid.SetCurrentCell(0, 0);
    test.Paint();
    const juxRect x = test.grid.GetDeleteColumnRect();
    const juxRect edit = test.grid.GetEditColumnRect();
    const int row2 = test.Cell(2, 0).y + 2;
    struct Case {
        const char* name;
        int x;
        std::vector<std::string> calls;
        int64_t row;
    };
    const std::vector<Case> cases = {
        {"X", x.x + x.width / 2, {"delete 2"}, 2},
        {"X's outermost left pixel", x.x, {}, 0},
        {"X's outermost right pixel", x.GetRight(), {}, 0},
        {"Edit", edit.x + edit.width / 2, {"edit 2"}, 2},
        {"Edit's outermost left pixel", edit.x, {}, 0},
        {"button cell", test.Cell(2, 1).x + 10, {"button 2 open"}, 2},
        {"row number", test.grid.GetRowNumberRect().x + 3, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener.calls.clear();
        test.grid.SetCurrentCell(0, 0);
        test.Press(c.x, row2);
        EXPECT_EQ(listener.calls, c.calls);
        EXPECT_EQ(test.grid.GetCurrentRowIndex(), c.row);
        EXPECT_EQ(test.grid.GetCurrentColumn(), 0) << "the current column stays";
        EXPECT_EQ(test.grid.GetRowCount(), 4) << "the grid deletes nothing";
    }
}

TEST(juxTableMouseTest, DoubleClicksOnTheHeaderSortUpThenDownAndOnARowReachTheMouseHandler) {
    InputGrid test;
    RecordedMouse mouse;
    test.grid.SetMouseHandler(&mouse);
    test.grid.SetSortingEnabled(0);
    AddTestColumn(test.grid, u"name", u"Name", juxTable::KindText);
    AddTestColumn(test.grid, u"code", u"Code", juxTable::KindText);
    FillRows(test.grid, 3);
    test.grid.SetCurrentCell(0, 0);
    test.Paint();
    const juxRect header = test.grid.GetColumns()[0].headerCellRect;
    MouseEvent onHeader = InputGrid::At(header.x + 10, header.y + 2, 2);
    test.grid.MouseDoubleClicked(&onHeader);
    EXPECT_EQ(test.grid.GetSortColumnKey(), u"name");
    EXPECT_EQ(test.grid.GetSortDirection(), u'A');
    EXPECT_EQ(test.Values(u"name"), (std::vector<juxString>{u"r0", u"r1", u"r2"}));
    test.grid.MouseDoubleClicked(&onHeader);
    EXPECT_EQ(test.grid.GetSortDirection(), u'D');
    EXPECT_EQ(test.Values(u"name"), (std::vector<juxString>{u"r2", u"r1", u"r0"}));
    test.grid.MouseDoubleClicked(&onHeader);
    EXPECT_EQ(test.grid.GetSortDirection(), u'A');
    EXPECT_TRUE(mouse.events.empty());

    test.Paint();
    const juxRect cell = test.Cell(1, 1);
    MouseEvent onRow = InputGrid::At(cell.x + 5, cell.y + 2, 2);
    test.grid.MouseDoubleClicked(&onRow);
    EXPECT_EQ(test.grid.GetCurrentRowIndex(), 1);
    EXPECT_EQ(test.grid.GetCurrentColumn(), 1) << "pressed first";
    ASSERT_EQ(mouse.events.size(), 1u);
    EXPECT_EQ(mouse.events[0].GetClickCount(), 2);
    EXPECT_EQ(mouse.events[0].GetId(), test.grid.GetId());
    EXPECT_EQ(mouse.events[0].GetSourceId(), test.grid.GetId());
}

TEST(juxTableMouseTest, TheRightButtonOnACaptionOrTheTitleEditsItsTranslationAndOnACellPressesIt) {
    RecordedTranslationMenu translations;
    InputGrid test;
    test.grid.SetTitle(u"Stock");
    AddTestColumn(test.grid, u"name", u"Name", juxTable::KindText);
    AddTestColumn(test.grid, u"code", u"Code", juxTable::KindText);
    FillRows(test.grid, 3);
    test.grid.SetCurrentCell(0, 0);
    test.Paint();
    RightPressAt(test.grid, Middle(test.grid.GetColumns()[1].headerCellRect));
    RightPressAt(test.grid, Middle(test.grid.GetTitleRect()));
    EXPECT_EQ(translations.labels, (std::vector<juxString>{u"Code", u"Stock"}));
    EXPECT_EQ(test.grid.GetCurrentRowIndex(), 0);
    RightPressAt(test.grid, Middle(test.Cell(2, 1)));
    EXPECT_EQ(test.grid.GetCurrentRowIndex(), 2) << "pressed; without a window no menu";
    EXPECT_EQ(test.grid.GetCurrentColumn(), 1);
    EXPECT_EQ(translations.labels.size(), 2u);
}

} // namespace
