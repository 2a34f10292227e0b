// The bank statement on screen, with the drawn texts recorded: what the header, the totals and each
// row cell show, a statement too low for any row, the title bar's least height, the cell rectangles of
// rows on and off the page, and the headless backend clicking and typing into the cells, Enter in a
// dialog with buttons included.
#include "output/bank/juxBankStatement.h"

#include "platform/window/VirtualKey.h"
#include "tests/output/bank/BankStatementFixture.h"
#include "tests/ui/controls/ControlInFrame.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxColorScheme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The statement at bounds, painted on its own surface with the texts recorded.
class PaintedStatement {
  public:
    // The surface is sized once, one pixel past the right and bottom edges: bounds of (10, 20,
    // 800, 400) give 811 by 421. A later SetHeight leaves the surface as it is, so it suits
    // heights up to the first one.
    explicit PaintedStatement(juxRect bounds)
        : m_bounds(bounds), m_surface(bounds.x + bounds.width + 1, bounds.y + bounds.height + 1) {}

    // Places the statement from m_bounds each time, so a SetHeight shows from the next Paint on.
    // The recorder is cleared before drawing, which limits Find and InCell to the texts of the
    // last paint.
    void Paint() {
        statement.SetLocation(m_bounds.x, m_bounds.y);
        statement.SetSize(m_bounds.width, m_bounds.height);
        recorder.Clear();
        statement.Paint(&m_surface.Surface(), m_bounds);
    }
    void SetHeight(int height) { m_bounds.height = height; }
    const juxRect& Bounds() const { return m_bounds; }
    // The texts drawn wholly inside the cell as the last paint placed it.
    std::vector<juxDrawnText> InCell(int row, int column) {
        juxRect cell;
        // The cell must be on the page; a row scrolled off fails here with its row and column
        // named, instead of passing as a cell without text.
        EXPECT_EQ(statement.GetCellRect(row, column, cell), 1) << row << ", " << column;
        return recorder.Inside(cell);
    }
    // The first text in the cell, or an empty string when nothing was drawn there, so an expected
    // u"" also holds for a cell that draws no text at all.
    juxString CellText(int row, int column) {
        const std::vector<juxDrawnText> texts = InCell(row, column);
        return texts.empty() ? juxString() : texts.front().text;
    }

    juxBankStatement statement;

  private:
    juxRect m_bounds;
    TestSurface m_surface;

  public:
    // Declared after m_surface because its initializer takes that surface; it is also destroyed
    // first, while the surface still exists.
    DrawingRecorder recorder{m_surface.Surface()};
};

// Holds the two dates exactly as the first test passes them to SetStartDate and SetEndDate.
const juxString kTitle = u"Transactions made between 03/01/2017 and 03/31/2017";

TEST(juxBankStatementPaintTest, CellsShowTheStoredRowsTheirKindAndCategoryName) {
    BankDatabase database;
    database.StoreCategory(u"1", u"Fuel sales");
    PaintedStatement s(juxRect(0, 0, 900, 500));
    s.statement.SetStartDate(u"03/01/2017");
    s.statement.SetEndDate(u"03/31/2017");
    // The rows cover the odd stored values: a lower-case "d" and the unknown type "X" both show as
    // DEPOSIT, an empty amount shows as 0.00, and category 9, which has no stored row, leaves its
    // cell empty.
    AddLocalRows(s.statement, {
                                  {u"d", u"7", u"Y", u"1", u"101", u"20170302", u"Cash drop"},
                                  {u"W", u"", u"N", u"9", u"102", u"20170303", u"Fees"},
                                  {u"X", u"1234.5", u"N", u"", u"103", u"20170304", u"Other"},
                              });
    // Adding rows left the last one current. Putting row 0 first on the page makes it the current
    // row too, which the colour check below relies on.
    s.statement.SetFirstVisibleRow(0);
    s.Paint();
    ASSERT_GE(s.statement.GetNumVisibleRows(), 3);
    EXPECT_NE(s.recorder.Find(kTitle), nullptr);

    struct Case {
        const char16_t* date;
        const char16_t* number;
        const char16_t* type;
        const char16_t* description;
        const char16_t* category;
        const char16_t* amount;
    };
    const Case cases[] = {
        {u"03/02/2017", u"101", u"DEPOSIT", u"Cash drop", u"Fuel sales", u"7.00"},
        {u"03/03/2017", u"102", u"DEBIT", u"Fees", u"", u"0.00"},
        {u"03/04/2017", u"103", u"DEPOSIT", u"Other", u"", u"1234.50"},
    };
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const Case& c = cases[row];
        EXPECT_EQ(s.CellText(row, juxBankStatement::kDateColumn), c.date);
        EXPECT_EQ(s.CellText(row, juxBankStatement::kNumberColumn), c.number);
        EXPECT_EQ(s.CellText(row, juxBankStatement::kTypeColumn), c.type);
        EXPECT_EQ(s.CellText(row, juxBankStatement::kDescriptionColumn), c.description);
        EXPECT_EQ(s.CellText(row, juxBankStatement::kCategoryColumn), c.category);
        // Read through InCell rather than CellText, since alignment and colour are checked as well
        // and the amount must be drawn exactly once.
        const std::vector<juxDrawnText> amount = s.InCell(row, juxBankStatement::kAmountColumn);
        ASSERT_EQ(amount.size(), 1u);
        EXPECT_EQ(amount[0].text, c.amount);
        EXPECT_EQ(amount[0].alignment, 2);
        EXPECT_EQ(amount[0].color, row == 0 ? juxSchemeSelectionTextColor() : juxDefaultTextColor())
            << "the current row in the selection's text colour";
    }
    // Deposits are 7 + 1234.5 = 1241.50, the "X" row counted among them. The one debit has no
    // amount, hence 0.00, and only the first row is posted, hence 7.00. These texts end in a
    // space, unlike the amounts in the cells.
    for (const char16_t* text : {u"Total Deposits ", u"1241.50 ", u"Total Debits ", u"0.00 ",
                                 u"Actual Balance ", u"Posted Balance ", u"7.00 "}) {
        EXPECT_NE(s.recorder.Find(text), nullptr) << WideToUtf8(text);
    }
}

TEST(juxBankStatementPaintTest, AStatementTooLowForARowStillShowsItsHeadAndTotals) {
    PaintedStatement s(juxRect(0, 0, 800, 400));
    s.statement.AddDeposit(u"N1", u"20170301", u"Only row", u"5", u"", 0);
    s.Paint();
    ASSERT_GT(s.statement.GetNumVisibleRows(), 0);
    // Lowers the statement pixel by pixel until no row fits, so the test needs no knowledge of
    // font or row heights. The count is read after each Paint, and the assertion above makes sure
    // that at least one lower height is painted.
    for (int height = 399; s.statement.GetNumVisibleRows() > 0; --height) {
        s.SetHeight(height);
        s.Paint();
    }
    // The total of 5.00 still counts the row that no longer has room on the page.
    for (const char16_t* text : {u"1234567890", u"Bank Name", u"Account Name", u"Date", u"Amount",
                                 u"Total Deposits ", u"Posted Balance ", u"5.00 "}) {
        EXPECT_NE(s.recorder.Find(text), nullptr) << WideToUtf8(text);
    }
    EXPECT_EQ(s.recorder.Find(u"N1"), nullptr);
    EXPECT_EQ(s.recorder.Find(u"Only row"), nullptr);
    EXPECT_TRUE(s.statement.GetRowRects().empty());
    // Two pixels below the column header is where the first row would start if there were one.
    EXPECT_EQ(s.statement.RowAtPoint(100, s.statement.GetColumnHeaderRect(0).GetBottom() + 2), -1);
    juxRect cell;
    // Row 0 still exists in the statement, but without a place on the page it has no rectangle.
    EXPECT_EQ(s.statement.GetCellRect(0, 0, cell), 0);
}

TEST(juxBankStatementPaintTest, TheTitleBarIsAtLeast25PixelsHigh) {
    PaintedStatement s(juxRect(10, 20, 800, 400));
    s.Paint();
    // No dates were set, so the title has two spaces before "and" and one after it.
    const juxDrawnText* title = s.recorder.Find(u"Transactions made between  and ");
    ASSERT_NE(title, nullptr);
    TestSurface measure(10, 10);
    measure.Surface().SetFont(u"Arial", 9, 0, 0, 0);
    // If the font were 25 pixels or higher by itself, the height checked below would not prove the
    // minimum.
    ASSERT_LT(measure.Surface().GetTextHeight(juxString()), 25) << "the default font is lower than the bar";
    // The bar starts 4 pixels inside the bounds at the left and top: 10 + 4 = 14 and 20 + 4 = 24.
    // Its width of 796 ends at 810, the right edge of the bounds.
    EXPECT_EQ(title->rect, juxRect(14, 24, 796, 25));
    const juxDrawnText* account = s.recorder.Find(u"1234567890");
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->rect.y, 24 + 25) << "the body starts below the bar";
}

TEST(juxBankStatementPaintTest, CellRectanglesExistForVisibleRowsOnly) {
    PaintedStatement s(juxRect(0, 0, 800, 400));
    for (int i = 0; i < 40; ++i) {
        s.statement.AddDeposit(juxString::FromInt(i), u"20170301", u"", u"1", u"", 0);
    }
    s.Paint();
    const int visible = s.statement.GetNumVisibleRows();
    ASSERT_GT(visible, 2);
    // With at most 34 rows visible, the row just below the page is at most 5 + 34 = 39, the last
    // of the 40 added. The refusal below is then due to the page, not to a missing row.
    ASSERT_LT(visible, 35);
    s.statement.SetFirstVisibleRow(5);
    // Painted again so that the rectangles and recorded texts belong to the scrolled page.
    s.Paint();
    juxRect cell;
    ASSERT_EQ(s.statement.GetCellRect(5, juxBankStatement::kCategoryColumn, cell), 1);
    const juxRect& header = s.statement.GetColumnHeaderRect(juxBankStatement::kCategoryColumn);
    EXPECT_EQ(cell.x, header.x);
    EXPECT_EQ(cell.width, header.width);
    // Row rectangles count from the top of the page, so index 0 is row 5 here.
    EXPECT_EQ(cell.y, s.statement.GetRowRects()[0].y);
    // Each number is its row's index, so the text proves which row stands last: with 20 visible,
    // row 24 shows "24".
    EXPECT_EQ(s.CellText(5 + visible - 1, juxBankStatement::kNumberColumn),
              juxString::FromInt(5 + visible - 1));
    EXPECT_EQ(s.statement.GetCellRect(4, 0, cell), 0) << "above the page";
    EXPECT_EQ(s.statement.GetCellRect(5 + visible, 0, cell), 0) << "below the page";
    // Row 5 is on the page, so only the column can be the reason for the 0.
    EXPECT_EQ(s.statement.GetCellRect(5, 7, cell), 0) << "no such column";
}

TEST(juxBankStatementPaintTest, ClicksAndTypingEditTheCellsTheyHit) {
    ControlInFrame<juxBankStatement> scene(800, 400);
    juxBankStatement& statement = scene.control;
    statement.AddDeposit(u"201", u"20170101", u"First", u"10", u"", 0);
    statement.AddDeposit(u"202", u"20170102", u"Second", u"20", u"", 0);
    // The click points are computed from rectangles, which exist only once the statement has been
    // painted.
    scene.PaintInPlace();
    // Leaves room under the two data rows for the click on an empty row position.
    ASSERT_GT(statement.GetNumVisibleRows(), 3);
    const juxRect first = statement.GetRowRects()[0];
    const juxRect second = statement.GetRowRects()[1];
    // The centre of a cell: across from the column's header, down from the row's rectangle.
    const auto at = [&](const juxRect& row, int column) {
        const juxRect& header = statement.GetColumnHeaderRect(column);
        return juxPoint(header.x + header.width / 2, row.y + row.height / 2);
    };
    const auto click = [&](juxPoint point) {
        scene.Platform().Click(scene.Frame(), point.x, point.y);
        scene.Platform().Advance(600);
    };
    click(at(first, juxBankStatement::kDateColumn));
    scene.Platform().TypeText(u"02152017");
    click(at(first, juxBankStatement::kPostedColumn));
    // Checks placed in Then see the state between two clicks; after Run only the final state would
    // be left.
    scene.Platform().Then([&] {
        EXPECT_EQ(statement.GetCurrentRow(), 0);
        // Both deposits were added unposted, so a balance of 10 means that the first row alone was
        // ticked and the second row's 20 stays out.
        EXPECT_DOUBLE_EQ(statement.GetPostedBalance(), 10) << "the click ticked the posted cell";
    });
    // Below the last data row: no row there, so nothing changes.
    const juxRect below(second.x, second.y + second.height, second.width, second.height);
    click(at(below, juxBankStatement::kDescriptionColumn));
    scene.Platform().Then([&] { EXPECT_EQ(statement.GetCurrentRow(), 0); });
    click(at(second, juxBankStatement::kDescriptionColumn));
    scene.Platform().Then([&] { EXPECT_EQ(statement.GetCurrentRow(), 1); });
    scene.Run();

    juxString text;
    ASSERT_EQ(statement.GetCellText(0, juxBankStatement::kDateColumn, text), 1);
    EXPECT_EQ(text, u"02/15/2017");
    // The last click left row 1 current, and GetCurrentTransaction reads the current row; this
    // makes row 0 current again.
    statement.SetFirstVisibleRow(0);
    int deposit = 0;
    int posted = 0;
    juxString number, date, paidTo, description, amount, category;
    ASSERT_EQ(
        statement.GetCurrentTransaction(deposit, number, date, paidTo, description, amount, category, posted),
        1);
    // The typed 02152017 reads 02/15/2017 in the cell but comes back as year, month and day here.
    EXPECT_EQ(date, u"20170215");
    EXPECT_EQ(posted, 1);
}

// In a dialog with OK and Cancel, Enter in the edited amount is the register's: it writes the amount,
// the totals follow, the editor stays on the cell, and no button of the dialog is pressed.
TEST(juxBankStatementPaintTest, EnterWritesTheEditedAmountAndNoButtonOfTheDialogTakesIt) {
    WindowPlatformScope scope;
    platform::HeadlessPlatform& p = scope.Platform();
    TestFrame frame;
    TestDialog dialog;
    juxBankStatement statement;
    juxButton ok;
    juxButton cancel;
    RecordingActionHandler buttons;
    // The amount starts empty, so the 2450 expected later can only come from the typing.
    statement.AddDeposit(u"201", u"20170101", u"Deposit", juxString(), u"", 0);
    dialog.onBuild = [&] {
        dialog.SetSize(820, 480);
        ok.SetText(u"OK");
        cancel.SetText(u"Cancel");
        // Both buttons report to one handler, so a press of either would show in its events.
        ok.SetActionHandler(&buttons);
        cancel.SetActionHandler(&buttons);
        juxTablePanel* pane = dialog.GetContentPane();
        pane->AddColumn(700);
        pane->AddColumn(100);
        pane->AddRow(360);
        pane->AddRow(30);
        pane->Add(&statement, 0, 0, 2, 1, -1);
        pane->Add(&ok, 0, 1, 1, 1, -1);
        pane->Add(&cancel, 1, 1, 1, 1, -1);
    };
    // Starting values that no check below accepts, so the test fails if the step that fills them
    // never runs.
    double deposits = -1;
    juxString stored;
    int editRow = -1;
    int editColumn = -1;
    p.Then([&] { dialog.Show(&frame); });
    p.Then([&] {
        // Painted first because the row and header rectangles are read next; at(0) throws if no
        // row was placed.
        dialog.Repaint();
        const juxRect& header = statement.GetColumnHeaderRect(juxBankStatement::kAmountColumn);
        const juxRect& row = statement.GetRowRects().at(0);
        p.Click(dialog.GetHandle(), header.x + header.width / 2, row.y + row.height / 2);
        p.TypeText(u"2450.00");
        p.Key(platform::vk::Return);
        // Queued after the keys, so it reads the statement once Enter has been handled, and before
        // the dialog closes.
        p.Then([&] {
            deposits = statement.GetTotalDeposits();
            statement.GetCellText(0, juxBankStatement::kAmountColumn, stored);
            editRow = statement.GetEditor().editRow;
            editColumn = statement.GetEditor().editColumn;
            dialog.Close();
        });
    });
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_TRUE(buttons.events.empty()) << "Enter stayed with the register";
    EXPECT_EQ(stored, u"2450.00");
    EXPECT_DOUBLE_EQ(deposits, 2450.0) << "the totals follow at once";
    EXPECT_EQ(editRow, 0) << "the editor stays on the cell";
    EXPECT_EQ(editColumn, juxBankStatement::kAmountColumn);
}

} // namespace
