// The editable grid on the headless backend, driven by keys and clicks: Tab through the cells and out
// at the ends, the write-back of edited text (once, case changes included, on a row change, Enter or
// focus loss), the editor drawn over the stored value, the text kinds, check toggles, the choice list,
// and the page anchoring with the scroll bar and ClampScroll.
#include "tests/ui/controls/EditableGridFixture.h"

#include "tests/ui/window/SurfaceFixture.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxMenuTracker.h"

namespace {

namespace vk = platform::vk;

// The first flag is Shift, the second Ctrl.
constexpr platform::Modifiers kShift{true, false};
constexpr platform::Modifiers kCtrl{false, true};
// The codes of the function keys are consecutive, so three past F1 is F4.
constexpr int kF4 = vk::F1 + 3;

using Changes = std::vector<std::pair<int, int>>;
using Writes = std::vector<CellWrite>;

// A single walk through a grid of two rows. The keys and checks are queued in turn, so each check
// sees the state after exactly the keys above it. In rowChanges a pair is the old row and the new
// one.
TEST(juxScrollableEditableComponentTest, TabWalksTheCellsAndLeavesTheGridAtItsEnds) {
    GridScene s(2);
    s.P().Then([&] {
        s.grid.RequestFocus();
        EXPECT_EQ(s.grid.GetCurrentColumn(), -1) << "no column before the first pick";
    });
    s.P().Key(vk::Tab);
    s.P().Then([&] {
        EXPECT_EQ(s.grid.GetCurrentColumn(), 0);
        EXPECT_TRUE(s.GridHasFocus());
    });
    s.P().Key(vk::Tab, kShift);
    s.P().Then([&] {
        EXPECT_FALSE(s.GridHasFocus()) << "Shift+Tab at the first cell lets the focus leave";
        EXPECT_EQ(s.grid.GetCurrentColumn(), 0);
        // The current cell outlives the loss of focus, so the Tabs that follow count from column 0
        // and not from a fresh start.
        s.grid.RequestFocus();
    });
    // From column 0 it takes kColumnCount - 1 Tabs to reach the last column; the one left over
    // wraps to row 1, column 0.
    for (int i = 0; i < kColumnCount; ++i) {
        s.P().Key(vk::Tab);
    }
    s.P().Then([&] {
        EXPECT_EQ(s.grid.GetCurrentRow(), 1) << "Tab at the last column goes on to the next row";
        EXPECT_EQ(s.grid.GetCurrentColumn(), 0);
        EXPECT_EQ(s.grid.rowChanges, (Changes{{0, 1}}));
    });
    s.P().Key(vk::Tab, kShift);
    s.P().Then([&] {
        EXPECT_EQ(s.grid.GetCurrentRow(), 0);
        EXPECT_EQ(s.grid.GetCurrentColumn(), kColumnCount - 1) << "back to the previous row's last column";
        EXPECT_EQ(s.grid.rowChanges, (Changes{{0, 1}, {1, 0}}));
    });
    // From the last column of row 0 the first Tab goes to row 1, column 0, and the others walk to
    // that row's last column, still inside the grid.
    for (int i = 0; i < kColumnCount; ++i) {
        s.P().Key(vk::Tab);
    }
    s.P().Then([&] { EXPECT_TRUE(s.GridHasFocus()); });
    s.P().Key(vk::Tab);
    s.P().Then([&] {
        EXPECT_FALSE(s.GridHasFocus()) << "Tab at the last cell lets the focus leave";
        EXPECT_EQ(s.grid.GetCurrentRow(), 1);
        EXPECT_EQ(s.grid.GetCurrentColumn(), kColumnCount - 1);
    });
    s.Run();
    EXPECT_TRUE(s.grid.writes.empty()) << "moving without typing writes nothing";
}

// Follows one editor through each way of leaving or confirming a cell. The count of writes is
// checked along with the last write, so a second write of the same text would not go unnoticed.
TEST(juxScrollableEditableComponentTest, TypedTextIsWrittenOnceWhenTheCurrentCellChanges) {
    GridScene s(3);
    s.grid.rows[0][kTextColumn] = juxString(u"old");
    s.grid.rows[2][kTextColumn] = juxString(u"main st");
    s.ClickCell(0, kTextColumn);
    s.P().TypeText(u"abc");
    s.P().Then([&] { EXPECT_TRUE(s.grid.writes.empty()) << "nothing is written while typing"; });
    s.P().Key(vk::Down);
    s.P().Then([&] {
        EXPECT_EQ(s.grid.writes, (Writes{{0, kTextColumn, juxString(u"abc")}}))
            << "the loaded text was selected, so typing replaced it";
        EXPECT_EQ(s.grid.rowChanges, (Changes{{0, 1}}));
    });
    // Passes from row 1 to row 2 without typing, so the count stays at the one write of row 0.
    s.P().Key(vk::Down);
    s.P().Then([&] { EXPECT_EQ(s.grid.writes.size(), 1u) << "an untouched cell is not written"; });
    // A correction of letter case alone is the user's change too.
    s.P().TypeText(u"Main St");
    // The stored "main st" and the typed "Main St" differ in case only, so the test for a change
    // has to compare exactly; a comparison that ignores case would drop the correction.
    s.P().Key(vk::Up);
    s.P().Then([&] {
        EXPECT_EQ(s.grid.writes.back(), (CellWrite{2, kTextColumn, juxString(u"Main St")}));
        EXPECT_EQ(s.grid.writes.size(), 2u);
    });
    s.P().TypeText(u"xyz");
    s.P().Key(vk::Return);
    s.P().Then([&] {
        EXPECT_EQ(s.grid.writes.back(), (CellWrite{1, kTextColumn, juxString(u"xyz")})) << "Enter commits";
        EXPECT_EQ(s.grid.writes.size(), 3u);
        // Enter writes without moving, so the editor remains open on row 1 with its text selected.
        // That is why the "w" typed later gives "w" and not "xyzw".
        const auto& editor = s.grid.GetEditor();
        EXPECT_EQ(editor.editing, 1);
        EXPECT_EQ(editor.editRow, 1) << "the editor stays on the cell";
        EXPECT_EQ(editor.editColumn, kTextColumn);
        EXPECT_EQ(editor.engine.IsAllSelected(), 1) << "the next key replaces what was written";
    });
    s.P().Key(vk::Return);
    s.P().Then([&] { EXPECT_EQ(s.grid.writes.size(), 3u) << "a second Enter has nothing new to write"; });
    s.P().TypeText(u"w");
    // The focus is moved in a queued step, so that the typed letter reaches the editor first.
    s.P().Then([&] { s.other.RequestFocus(); });
    s.P().Then([&] {
        EXPECT_EQ(s.grid.writes.back(), (CellWrite{1, kTextColumn, juxString(u"w")})) << "focus loss commits";
        EXPECT_EQ(s.grid.writes.size(), 4u);
        // Gaining and losing the focus again without typing must not repeat the write of "w".
        s.grid.RequestFocus();
        s.other.RequestFocus();
        EXPECT_EQ(s.grid.writes.size(), 4u) << "committed once";
    });
    s.Run();
    EXPECT_EQ(s.grid.Cell(0, kTextColumn), juxString(u"abc"));
    EXPECT_EQ(s.grid.Cell(1, kTextColumn), juxString(u"w"));
    EXPECT_EQ(s.grid.Cell(2, kTextColumn), juxString(u"Main St"));
}

// While a cell is edited its editor covers it with the input background: the amount the grid drew at
// the right of the cell does not show beside the one being typed, in the edited row only.
TEST(juxScrollableEditableComponentTest, TheTextEditorCoversTheStoredValueItEdits) {
    GridScene s(2);
    // Both rows store the same amount, so row 1 serves as the comparison: it shows that the stored
    // text does leave ink in the right half when no editor covers it.
    for (int row = 0; row < 2; ++row) {
        s.grid.rows[static_cast<size_t>(row)][kAmountColumn] = juxString(u"0.00");
    }
    s.ClickCell(0, kAmountColumn);
    s.P().TypeText(u"2450");
    // Declared outside the step, because they are filled while the loop runs and compared after
    // it. If the focus check fails they stay 0 and the two EXPECT_GT lines fail as well.
    int editedRight = 0;
    int otherRight = 0;
    int editedLeft = 0;
    s.P().Then([&] {
        ASSERT_TRUE(s.GridHasFocus());
        // The grid paints itself into a surface of the test's own while the typed text is still
        // uncommitted; two extra pixels each way leave a margin around it.
        TestSurface surface(kGridWidth + 2, kGridHeight + 2);
        s.grid.Paint(&surface.Surface(), s.grid.GetBounds());
        // Pixels other than the input background in a half of the row's amount cell, its edges left out.
        const auto ink = [&](int row, bool rightHalf) {
            const int left = 1 + TestGrid::ColumnX(kAmountColumn);
            const int half = kColumnWidths[kAmountColumn] / 2;
            // The left half starts one pixel in and the right half stops one pixel short, which
            // keeps the cell's edges out of the count. With a width of 90, the left half covers
            // offsets 1 to 44 and the right half 45 to 88.
            const int from = rightHalf ? left + half : left + 1;
            const int top = 1 + row * kRowHeight;
            int count = 0;
            for (int y = top + 1; y < top + kRowHeight - 1; ++y) {
                for (int x = from; x < from + half - 1; ++x) {
                    // The comparison adds 1 for a pixel of another colour and 0 for background.
                    count += surface.At(x, y) != juxInputBackgroundColor(1);
                }
            }
            return count;
        };
        editedRight = ink(0, true);
        otherRight = ink(1, true);
        editedLeft = ink(0, false);
    });
    s.Run();
    // Holds only while the typed amount fits into the left half of the cell, so a longer text than
    // "2450" could break this check without the stored value showing.
    EXPECT_EQ(editedRight, 0) << "the stored 0.00 is not drawn beside the typed amount";
    EXPECT_GT(otherRight, 0) << "the row not edited shows its amount";
    EXPECT_GT(editedLeft, 0) << "the typed amount is drawn";
}

TEST(juxScrollableEditableComponentTest, ASecondClickPlacesTheCaretInsteadOfReplacing) {
    GridScene s(2);
    s.grid.rows[0][kTextColumn] = juxString(u"abcdef");
    s.ClickCell(0, kTextColumn);
    s.P().Then([&] { EXPECT_EQ(s.grid.GetEditor().engine.IsAllSelected(), 1); });
    s.ClickCell(0, kTextColumn);
    s.P().TypeText(u"Z");
    s.P().Key(vk::Down);
    s.Run();
    // The exact position of the caret depends on the font and the click position, so only what is
    // independent of them is checked: six letters and one more make 7, and the Z is among them.
    // Replacement would have left a length of 1.
    ASSERT_EQ(s.grid.writes.size(), 1u);
    const juxString written = s.grid.writes[0].text;
    EXPECT_EQ(written.GetLength(), 7) << "inserted at the caret, not replacing";
    EXPECT_GE(written.Find(u"Z", 0, 1), 0);
}

// The context menu works on the cell's stored text; what it leaves is stored and shown at once, and
// the text typed before it cannot overwrite it later.
TEST(juxScrollableEditableComponentTest, TheContextMenuStoresItsResultAndTheEditorShowsIt) {
    GridScene s(2);
    s.grid.rows[0][kTextColumn] = juxString(u"stored");
    s.ClickCell(0, kTextColumn);
    s.P().TypeText(u"typed");
    // Set in a queued step, so the text is on the clipboard after the typing and before the menu
    // opens.
    s.P().Then([&] { s.P().SetClipboardText(u"pasted"); });
    s.P().RightClick(s.Frame(), GridScene::CellX(kTextColumn), GridScene::RowY(0));
    s.P().Then([&] {
        // The menu is a window of its own, and its handle is found by looking for a popup among
        // the platform's windows. 0 stands for none found.
        platform::WindowId popup = 0;
        for (platform::WindowId window : s.P().GetWindows()) {
            platform::HeadlessPlatform::WindowInfo info;
            if (s.P().GetWindowInfo(window, info) && info.kind == platform::WindowKind::Popup) {
                popup = window;
            }
        }
        ASSERT_NE(popup, 0u) << "the context menu is open";
        // The second entry, Paste.
        s.P().Click(popup, 40, juxMenuTracker::kBorder + juxMenuTracker::kItemHeight * 3 / 2);
    });
    s.P().Then([&] {
        // "typed" appears in no write: the menu's result takes the place of the pending text in
        // both the cell and the editor.
        EXPECT_EQ(s.grid.writes, (Writes{{0, kTextColumn, juxString(u"pasted")}}));
        EXPECT_EQ(s.grid.GetEditor().workingText, juxString(u"pasted"));
    });
    // Leaving the row is what would normally commit the editor, so it is the moment at which stale
    // text would show up as a second write.
    s.P().Key(vk::Down);
    s.Run();
    EXPECT_EQ(s.grid.writes.size(), 1u) << "the earlier typing does not come back";
    EXPECT_EQ(s.grid.Cell(0, kTextColumn), juxString(u"pasted"));
}

// Each text kind's editor, opened by a click: what typing it leaves in the cell when the row changes.
TEST(juxScrollableEditableComponentTest, EachTextCellEditsByItsKind) {
    struct Case {
        TestColumn column;
        const char16_t* typed;
        const char16_t* written;
    };
    // Digits alone become a date with its slashes, a third decimal is dropped and not rounded into
    // the second, and a letter in an amount is left out.
    const Case cases[] = {
        {kDateColumn, u"12252024", u"12/25/2024"},
        {kAmountColumn, u"12.345", u"12.34"},
        {kAmountColumn, u"7a", u"7"},
    };
    // Every case gets a new scene, so writes and editor state do not carry over.
    for (const Case& c : cases) {
        SCOPED_TRACE(WideToUtf8(c.typed));
        GridScene s(3);
        // The click opens the editor on row 0 and Down leaves it untouched, which checks the
        // kind's empty form; the typing then goes into row 1, hence the row in the expected write.
        s.ClickCell(0, c.column);
        s.P().Key(vk::Down);
        s.P().Then([&] { EXPECT_TRUE(s.grid.writes.empty()) << "an untouched cell reads as unchanged"; });
        s.P().TypeText(c.typed);
        s.P().Key(vk::Down);
        s.Run();
        EXPECT_EQ(s.grid.writes, (Writes{{1, c.column, juxString(c.written)}}));
    }
}

TEST(juxScrollableEditableComponentTest, CheckCellsToggleOnAPressAndOnSpace) {
    GridScene s(4);
    s.grid.rows[0][kTextColumn] = juxString(u"first");
    s.ClickCell(0, kTextColumn);
    s.P().TypeText(u"edited");
    s.Forget();
    s.ClickCell(3, kCheckColumn);
    s.P().Then([&] {
        EXPECT_EQ(s.grid.GetCurrentRow(), 3) << "the press makes the row current";
        EXPECT_EQ(s.grid.rowChanges, (Changes{{0, 3}}));
        // The order is part of the check: the new cell is toggled before the old cell's text is
        // written, so code reacting to the first write still finds the old text in row 0.
        EXPECT_EQ(s.grid.writes,
                  (Writes{{3, kCheckColumn, juxString(u"Y")}, {0, kTextColumn, juxString(u"edited")}}))
            << "toggled in the same press, then the previous cell committed";
    });
    s.P().Key(vk::Space);
    // Space acts on the current cell, which the press left on the check box, and takes it from Y
    // back to N.
    s.P().Then([&] { EXPECT_EQ(s.grid.writes.back(), (CellWrite{3, kCheckColumn, juxString(u"N")})); });
    s.ClickCell(3, kCheckColumn);
    s.Run();
    EXPECT_EQ(s.grid.Cell(3, kCheckColumn), juxString(u"Y"));
    // The toggle to Y, the committed text, the toggle to N and the last toggle to Y make four.
    EXPECT_EQ(s.grid.writes.size(), 4u);
}

TEST(juxScrollableEditableComponentTest, AChoiceCellOpensAThreeRowListThatScrollsAndTakesNames) {
    GridScene s(10);
    s.ClickCell(0, kChoiceColumn);
    s.P().Then([&] {
        const auto& editor = s.grid.GetEditor();
        EXPECT_EQ(editor.listOpen, 1) << "opened as soon as the cell became current";
        EXPECT_EQ(editor.choices.size(), 5u);
        ASSERT_EQ(editor.choiceRows.size(), 3u);
        // The cell's rectangle is rebuilt from the column table, with 1 pixel for the grid's
        // border, so the list's place is compared with the layout and not with the editor's own
        // figures.
        const juxRect cell(1 + TestGrid::ColumnX(kChoiceColumn), 1, kColumnWidths[kChoiceColumn], kRowHeight);
        EXPECT_EQ(editor.listBounds, juxRect(cell.x, cell.GetBottom() + 2, 200, 3 * kRowHeight))
            << "below the cell, 200 pixels wide for an 80-pixel cell";
        EXPECT_EQ(editor.choiceRows[1].rect.y, editor.choiceRows[0].rect.GetBottom()) << "rows share a line";
    });
    // Two steps from choice 0 reach choice 2, the last of the three rows shown, without scrolling.
    s.P().Key(vk::Down);
    s.P().Key(vk::Down);
    s.P().Then([&] {
        EXPECT_EQ(s.grid.GetEditor().selectedChoice, 2);
        EXPECT_EQ(s.grid.GetEditor().firstChoice, 0);
    });
    s.P().Key(vk::Down);
    s.P().Then([&] {
        EXPECT_EQ(s.grid.GetEditor().selectedChoice, 3);
        // Choice 3 needs the list to show 1 to 3, so it scrolls by one and not by a page.
        EXPECT_EQ(s.grid.GetEditor().firstChoice, 1) << "Down at the third row scrolls the list";
        EXPECT_EQ(s.grid.GetCurrentRow(), 0) << "the list took the key, not the grid";
    });
    s.P().Key(vk::Return);
    s.P().Then([&] {
        EXPECT_EQ(s.grid.writes, (Writes{{0, kChoiceColumn, juxString(u"C4")}}))
            << "the name, not the shown text";
        EXPECT_EQ(s.grid.GetEditor().listOpen, 0);
    });
    s.P().Key(kF4);
    s.P().Then([&] { EXPECT_EQ(s.grid.GetEditor().listOpen, 1); });
    s.P().Key(kF4);
    s.P().Then([&] { EXPECT_EQ(s.grid.GetEditor().listOpen, 0) << "F4 closes it"; });
    // The cell is already current here, so it is the press itself that toggles the list, not a
    // change of cell.
    s.ClickCell(0, kChoiceColumn);
    s.P().Then([&] { EXPECT_EQ(s.grid.GetEditor().listOpen, 1); });
    s.ClickCell(0, kChoiceColumn);
    s.P().Then([&] { EXPECT_EQ(s.grid.GetEditor().listOpen, 0) << "a second press closes it"; });
    s.ClickCell(0, kChoiceColumn);
    s.P().Then([&] {
        // A press on a row of the list takes that choice.
        const auto& row = s.grid.GetEditor().choiceRows.at(0);
        // 100 pixels in is beyond the 80 of the cell but within the 200 of the list, so the press
        // also proves the wider part to be live.
        s.P().Click(s.Frame(), row.rect.x + 100, row.rect.y + row.rect.height / 2);
        // The name is copied into the check, because taking a choice closes the list and a
        // reference to its row might not outlive that.
        s.P().Then([&s, name = row.name] {
            EXPECT_EQ(s.grid.writes.back(), (CellWrite{0, kChoiceColumn, name}));
            EXPECT_EQ(s.grid.GetEditor().listOpen, 0);
            EXPECT_EQ(s.grid.GetCurrentRow(), 0) << "the press on the list chose no row below it";
        });
    });
    s.P().Advance(600);
    // Near the component's bottom the list opens above the cell.
    s.ClickCell(9, kChoiceColumn);
    s.P().Then([&] {
        const auto& editor = s.grid.GetEditor();
        const int cellY = 1 + 9 * kRowHeight;
        // Three rows and one pixel above the cell's top: with rows of 20 pixels the cell starts at
        // 181, the list at 120, and the list's bottom is 180.
        EXPECT_EQ(editor.listBounds.y, cellY - 3 * kRowHeight - 1);
        EXPECT_LT(editor.listBounds.GetBottom(), cellY);
    });
    s.Run();
}

TEST(juxScrollableEditableComponentTest, DownReanchorsThePageAndTheScrollBarMovesTheCurrentRowQuietly) {
    GridScene s(30);
    s.grid.rows[0][kTextColumn] = juxString(u"top");
    s.ClickCell(0, kTextColumn);
    s.P().TypeText(u"typed");
    s.P().Then([&] {
        // The button is located inside the step, because the scroll bar has no usable position
        // until the grid has been laid out.
        const juxRect pageDown = s.grid.GetScrollBar().GetPageDownButton();
        ASSERT_GT(pageDown.height, 0) << "the scroll bar is shown";
        s.P().Click(s.Frame(), pageDown.x + pageDown.width / 2, pageDown.y + pageDown.height / 2);
        s.P().Advance(600);
    });
    // A page is ten rows, so the view goes from 0 to 10. The text typed in row 0 must not land in
    // row 10, where the editor has moved.
    s.P().Then([&] {
        EXPECT_EQ(s.grid.GetFirstVisibleRow(), 10);
        EXPECT_EQ(s.grid.GetCurrentRow(), 10) << "the first visible row becomes current";
        EXPECT_TRUE(s.grid.rowChanges.empty()) << "without CurrentRowChanged";
        EXPECT_EQ(s.grid.writes, (Writes{{0, kTextColumn, juxString(u"typed")}}))
            << "the editor follows the row, so what was typed went into its own cell";
        EXPECT_EQ(s.grid.GetEditor().editRow, 10);
    });
    // The row given to ClickCell counts from the top of the view: 5 with row 10 on top is row 15,
    // as the pair {10, 15} confirms.
    s.ClickCell(5, kTextColumn);
    s.P().Key(vk::Down);
    s.P().Then([&] {
        EXPECT_EQ(s.grid.GetCurrentRow(), 16);
        // Row 16 was already in view between 10 and 19, yet the page moves so that it comes last:
        // 16 - 10 + 1 = 7.
        EXPECT_EQ(s.grid.GetFirstVisibleRow(), 7) << "re-anchored: the new row is the last one shown";
        EXPECT_EQ(s.grid.GetLastVisibleRow(), 16);
        EXPECT_EQ(s.grid.rowChanges, (Changes{{10, 15}, {15, 16}}));
    });
    s.P().Key(vk::End, kCtrl);
    s.P().Then([&] {
        EXPECT_EQ(s.grid.GetCurrentRow(), 29);
        EXPECT_EQ(s.grid.GetFirstVisibleRow(), 20);
    });
    s.P().Key(vk::Down);
    s.P().Then([&] { EXPECT_EQ(s.grid.GetCurrentRow(), 29) << "nothing below the last row"; });
    // The first key goes from 29 to 20, the top of the page, without scrolling; the second goes a
    // full page up to 10.
    s.P().Key(vk::Prior);
    s.P().Key(vk::Prior);
    s.P().Then([&] {
        EXPECT_EQ(s.grid.GetCurrentRow(), 10) << "first to the page's top, then a page up";
        EXPECT_EQ(s.grid.GetFirstVisibleRow(), 10);
    });
    s.Run();
}

TEST(juxScrollableEditableComponentTest, ClampScrollOnAnEmptiedGridReportsRowMinusOne) {
    GridScene s(3);
    s.ClickCell(2, kTextColumn);
    s.P().Then([&] {
        // The rows vanish behind the grid's back while row 2 is current. The recorded changes are
        // cleared too, so that only those from ClampScroll are compared.
        s.grid.rows.clear();
        s.grid.rowChanges.clear();
        s.grid.ClampScroll();
        EXPECT_EQ(s.grid.GetCurrentRow(), -1);
        EXPECT_EQ(s.grid.rowChanges, (Changes{{2, -1}}));
        // The paint must cope with a current row of -1 and leave it as it is, without falling back
        // to row 0.
        s.grid.Repaint();
        EXPECT_EQ(s.grid.GetCurrentRow(), -1) << "a paint names no row that does not exist";
        s.grid.ClampScroll();
        EXPECT_EQ(s.grid.rowChanges, (Changes{{2, -1}, {-1, -1}})) << "reported even when unchanged";
    });
    // Keys on an empty grid have no row to go to: the current row stays -1, and the editor opened
    // on row 2 before the rows went writes nothing.
    s.P().Key(vk::Down);
    s.P().Key(vk::Tab);
    s.Run();
    EXPECT_EQ(s.grid.GetCurrentRow(), -1);
    EXPECT_TRUE(s.grid.writes.empty());
}

} // namespace
