// The table grid in a frame on the headless backend: the menu button's popup running the exports and
// printing, the cell menu's entries (the full value, Copy, and Paste only where the user could type, a
// number cell taking only a figure of at most two decimals), the "Find By..." prompt from the header and
// from the menu, and the date step of a calendar button.
#include "tests/ui/controls/ControlInFrame.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/grids/table/TableInputFixture.h"
#include "tests/ui/window/MenuFixture.h"
#include "ui/grids/dialogs/juxCalendarDialog.h"
#include "ui/grids/dialogs/juxGetMaskedInputDialog.h"
#include "ui/grids/dialogs/juxGetStringDialog.h"
#include "ui/grids/table/juxTable.h"
#include "ui/grids/table/juxTableOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using P = platform::HeadlessPlatform;

// A null text stands for a separator. Separators take up an index like other entries, so callers
// must count them when they choose an entry by number.
std::vector<juxMenuEntry> Entries(const std::vector<const char16_t*>& texts) {
    std::vector<juxMenuEntry> entries;
    for (const char16_t* text : texts) {
        juxMenuEntry entry;
        if (text == nullptr) {
            entry.kind = juxMenuEntry::Kind::Separator;
        } else {
            entry.text = text;
        }
        entries.push_back(entry);
    }
    return entries;
}

// The lists are static because ClickEntry keeps a reference to the list until its queued step
// runs; a temporary would be gone by then. With search, the full value is index 2, Copy 4 and
// Paste 5; without it, the full value is index 0 and Copy 2.
const std::vector<juxMenuEntry>& CellMenu(bool withSearch) {
    static const std::vector<juxMenuEntry> full =
        Entries({u"Search", nullptr, u"Show full cell value", nullptr, u"Copy", u"Paste"});
    static const std::vector<juxMenuEntry> short_ =
        Entries({u"Show full cell value", nullptr, u"Copy", u"Paste"});
    return withSearch ? full : short_;
}

// The grid alone in a frame, its cell changes recorded.
class GridInFrame {
  public:
    // The handler is set in the constructor body, when the grid and the recorder, both members of
    // this class, have been built.
    GridInFrame() { grid().SetDataChangeHandler(&changes); }
    InputProbe& grid() { return test.control; }
    P& p() { return test.Platform(); }
    // The column gives x and width through its header, and the row gives y and height. Row
    // rectangles are counted from the first visible row: with row 10 at the top, row 12 is entry
    // 2. The grid must have been painted and the row must be in the window, because the index is
    // not checked.
    juxRect Cell(int64_t row, int column) {
        const juxRect& header = grid().GetColumns()[static_cast<size_t>(column)].headerCellRect;
        const juxRect& line = grid().GetRowRects()[static_cast<size_t>(row - grid().GetFirstVisibleRow())];
        return juxRect(header.x, line.y, header.width, line.height);
    }
    // A right press in the cell, then (while the menu tracks) a click on entry index of those entries.
    void ChooseFromCellMenu(int64_t row, int column, const std::vector<juxMenuEntry>& entries, int index) {
        // The press is queued and made only during Run. Row and column are captured by value
        // because this call has returned by then, and the cell's place is worked out at that
        // moment, from the latest paint.
        p().Then([this, row, column] {
            const juxRect cell = Cell(row, column);
            MouseEvent event = InputGrid::At(cell.x + 4, cell.y + 2);
            grid().RightMousePressed(&event);
        });
        ClickEntry(entries, index);
    }
    void ClickEntry(const std::vector<juxMenuEntry>& entries, int index) {
        // The entries are captured by reference, so the list passed in has to live until Run has
        // finished. The popup is looked up inside the step, since it does not exist when the step
        // is queued.
        p().Then([this, &entries, index] {
            const platform::WindowId popup = NewestPopup(p());
            // A fatal check inside a queued step leaves only that step. The test body goes on
            // after Run and makes its own checks.
            ASSERT_NE(popup, 0u) << "the menu is open";
            const platform::Point at = EntryMiddle(p(), popup, entries, index);
            p().Click(popup, at.x, at.y);
        });
    }
    void Run() { test.Run(); }

    ControlInFrame<InputProbe> test{400, 300};
    RecordedChanges changes;
};

TEST(juxTableMenusTest, TheMenuButtonsPopupRunsTheExportsAndPrinting) {
    const std::vector<juxMenuEntry> entries =
        Entries({u"Export to Excel", u"Export to Text (Pipe Delimited Text File)", u"Print"});
    // A new scene is built for each entry, so the record of one choice cannot carry over into the
    // next.
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        GridInFrame scene;
        std::vector<std::string> ran;
        juxSetGridExportHandler([&](juxTable&, juxGridExportFormat format) {
            ran.push_back(format == juxGridExportFormat::Workbooks ? "workbooks" : "piped");
        });
        juxSetGridPrintHandler([&](juxTable&) { ran.push_back("print"); });
        FillRows(scene.grid(), 2);
        scene.test.PaintInPlace();
        // Press and click are two queued steps: the first opens the popup, and the second clicks
        // in it while it is open.
        scene.p().Then([&] {
            MouseEvent event = InputGrid::At(Middle(scene.grid().GetMenuButtonRect()).x,
                                             Middle(scene.grid().GetMenuButtonRect()).y);
            scene.grid().MousePressed(&event);
        });
        scene.ClickEntry(entries, index);
        scene.Run();
        // The handlers are set by free functions, outside the scene, and they refer to the local
        // list of this round. They must be replaced by empty ones before that list goes out of
        // scope, or a later export or print would write to a dead object.
        juxSetGridExportHandler({});
        juxSetGridPrintHandler({});
        const std::vector<std::vector<std::string>> expected = {{"workbooks"}, {"piped"}, {"print"}};
        EXPECT_EQ(ran, expected[static_cast<size_t>(index)]);
    }
}

// Both entries give the value as stored, not as drawn: the choice cell yields its name B2 rather
// than "Banana", and the date its eight digits.
TEST(juxTableMenusTest, ShowFullCellValueAndCopyGiveTheStoredValue) {
    struct Case {
        const char* name;
        int kind;
        const char16_t* stored;
    };
    const std::vector<Case> cases = {
        {"date", juxTable::KindDate, u"20240229"},
        {"choice", juxTable::KindChoice, u"B2"},
        {"text", juxTable::KindText, u"a long note"},
    };
    for (const Case& c : cases) {
        for (bool sorting : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (sorting ? " with search" : " without search"));
            GridInFrame scene;
            RecordedBoxes boxes;
            scene.grid().SetSortingEnabled(sorting ? 1 : 0);
            AddTestColumn(scene.grid(), u"name", u"Name", juxTable::KindText);
            AddTestColumn(scene.grid(), u"cell", u"Cell", c.kind);
            scene.grid().SetColumnChoices(u"cell", {juxProperty(u"B2", u"Banana")});
            FillRows(scene.grid(), 2);
            scene.grid().SetValue(u"cell", c.stored);
            scene.test.PaintInPlace();
            // Without sorting the menu loses "Search" and the separator after it, so the later
            // entries move up by two. Copy stays two places after the full value in either form.
            const int offset = sorting ? 2 : 0;
            scene.ChooseFromCellMenu(1, 1, CellMenu(sorting), offset);
            scene.ChooseFromCellMenu(1, 1, CellMenu(sorting), offset + 2);
            std::u16string clipboard;
            // The clipboard is read in a step queued after the one that clicks Copy, so it sees
            // the copied text.
            scene.p().Then([&] { scene.p().GetClipboardText(clipboard); });
            scene.Run();
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_EQ(boxes.boxes[0].text, juxString(c.stored));
            EXPECT_EQ(boxes.boxes[0].title, u"Full Cell Value");
            // The value is shown in a box of the error kind, although nothing has failed.
            EXPECT_EQ(boxes.boxes[0].kind, juxMessageBoxKind::Error);
            EXPECT_EQ(juxString(clipboard), juxString(c.stored));
            EXPECT_EQ(scene.grid().GetCurrentRowIndex(), 1) << "the pressed cell became current";
            EXPECT_TRUE(scene.changes.events.empty());
        }
    }
}

// A number cell takes or refuses the clipboard text as a whole: "1128.695" is not cut to two
// decimals, and "12.50 " is not trimmed. Digits with an open point, as in "12.", are taken, but a
// point alone is not. Choice and check cells store the text as it comes, so "Banana" stays
// "Banana" and is not turned into B2.
TEST(juxTableMenusTest, PasteWritesOnlyWhereTheUserCouldTypeWithItsChangeEvent) {
    struct Case {
        const char* name;
        int kind;
        int editable;
        const char16_t* clipboard;
        // Null means that the paste must leave no trace: an empty value, no event and an unset
        // changed flag.
        const char16_t* expected;
    };
    const std::vector<Case> cases = {
        {"editable text", juxTable::KindText, 1, u"pasted", u"pasted"},
        {"number", juxTable::KindNumber, 1, u"12.5", u"12.5"},
        {"number with two decimals", juxTable::KindNumber, 1, u"1128.70", u"1128.70"},
        {"number without decimals after its point", juxTable::KindNumber, 1, u"12.", u"12."},
        {"number with a third decimal", juxTable::KindNumber, 1, u"1128.695", nullptr},
        {"number with a comma", juxTable::KindNumber, 1, u"12,50", nullptr},
        {"letters into a number", juxTable::KindNumber, 1, u"abc", nullptr},
        {"number with two points", juxTable::KindNumber, 1, u"1.2.3", nullptr},
        {"a point alone into a number", juxTable::KindNumber, 1, u".", nullptr},
        {"number with a sign", juxTable::KindNumber, 1, u"-5", nullptr},
        {"number with a blank", juxTable::KindNumber, 1, u"12.50 ", nullptr},
        {"figures into a text cell keep every decimal", juxTable::KindText, 1, u"0.184000", u"0.184000"},
        {"read-only text", juxTable::KindText, 0, u"pasted", nullptr},
        {"read-only number", juxTable::KindNumber, 0, u"12.5", nullptr},
        {"choice name", juxTable::KindChoice, 1, u"B2", u"B2"},
        {"choice text", juxTable::KindChoice, 1, u"Banana", u"Banana"},
        {"check value", juxTable::KindCheck, 1, u"Y", u"Y"},
        {"check other value", juxTable::KindCheck, 1, u"maybe", u"maybe"},
        {"date", juxTable::KindDate, 1, u"20240101", nullptr},
        {"button", juxTable::KindButton, 1, u"pasted", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridInFrame scene;
        AddTestColumn(scene.grid(), u"name", u"Name", juxTable::KindText);
        AddTestColumn(scene.grid(), u"cell", u"Cell", c.kind, {.editable = c.editable});
        scene.grid().SetColumnChoices(u"cell", {juxProperty(u"B2", u"Banana")});
        FillRows(scene.grid(), 2);
        scene.grid().ClearChanged();
        scene.test.PaintInPlace();
        scene.p().SetClipboardText(std::u16string(c.clipboard));
        // Index 5 is Paste in the menu with "Search", counting both separators.
        scene.ChooseFromCellMenu(0, 1, CellMenu(true), 5);
        scene.Run();
        // For a button column the absence of an event is the whole check; the value is not
        // compared.
        if (c.kind == juxTable::KindButton) {
            EXPECT_TRUE(scene.changes.events.empty());
            continue;
        }
        juxString value;
        scene.grid().GetCellValue(0, u"cell", value);
        if (c.expected == nullptr) {
            EXPECT_EQ(value, u"") << "nothing stored";
            EXPECT_TRUE(scene.changes.events.empty());
            EXPECT_EQ(scene.grid().IsChanged(), 0);
        } else {
            EXPECT_EQ(value, juxString(c.expected));
            // A paste is one write with one event for the whole text, unlike typing, which raises
            // an event for each accepted character.
            scene.changes.ExpectOne(u"", c.expected);
            EXPECT_EQ(scene.grid().IsChanged(), 1);
        }
    }
}

// The find prompt's answer and what comes of it.
struct FindCase {
    const char* name;
    int kind;
    const char16_t* answer;
    bool accepted;
    // The text of the message box expected after the answer, or null where no box may appear.
    const char16_t* error;
    int64_t currentRow;
};

// A date answer is checked for its form only: "2017/1/1" has eight characters but is refused for
// its slashes, "2017011" is one character short, and "V7xxxxxx" passes and is then simply not
// found. The text search ignores case, as "V07" finds "v07".
TEST(juxTableMenusTest, TheFindPromptChecksDatesAndMakesTheFoundRowCurrent) {
    const std::vector<FindCase> cases = {
        {"text found", juxTable::KindText, u"V07", true, nullptr, 7},
        {"text not found", juxTable::KindText, u"none", true, nullptr, 3},
        {"cancelled", juxTable::KindText, u"V07", false, nullptr, 3},
        {"date with slashes", juxTable::KindDate, u"2017/1/1", true,
         u"Date value must be entered as YYYYMMDD", 3},
        {"date of 7 characters", juxTable::KindDate, u"2017011", true,
         u"Date value must be entered as YYYYMMDD", 3},
        {"date of any 8 characters", juxTable::KindDate, u"V7xxxxxx", true, nullptr, 3},
    };
    for (const FindCase& c : cases) {
        for (bool fromMenu : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (fromMenu ? " from the menu" : " from the header"));
            GridInFrame scene;
            RecordedBoxes boxes;
            AddTestColumn(scene.grid(), u"code", u"Code", c.kind);
            FillRows(scene.grid(), 30);
            // The rows are filled in falling order, row 0 with v29 and row 29 with v00, so v07
            // starts out in row 22. It reaches row 7 only once the column is sorted. The padding
            // zero makes the text order agree with the order of the numbers.
            for (int64_t row = 0; row < 30; ++row) {
                scene.grid().SetCellValue(row, u"code",
                                          (29 - row < 10 ? u"v0" : u"v") + juxString::FromInt64(29 - row));
            }
            // The search starts from row 3, which is neither the place of v07 before sorting nor
            // after it, so a row that did not move can be told from a hit.
            scene.grid().SetCurrentCell(3, 0);
            scene.test.PaintInPlace();
            juxString prompt;
            if (fromMenu) {
                scene.ChooseFromCellMenu(3, 0, CellMenu(true), 0);
            } else {
                scene.p().Then([&] {
                    const juxPoint at = Middle(scene.grid().GetColumns()[0].findIconRect);
                    MouseEvent event = InputGrid::At(at.x, at.y);
                    scene.grid().MousePressed(&event);
                });
            }
            // This step runs while the prompt opened by the step before it is still waiting, and
            // so can find the dialog and answer it.
            scene.p().Then([&] {
                auto* dialog = FindOpenDialog<juxGetStringDialog>(scene.p());
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(scene.test.scope.Info(dialog->GetHandle()).title, u"Find By...");
                AnswerGetValueDialog(scene.p(), {c.answer}, c.accepted ? DialogExit::Ok : DialogExit::Cancel);
            });
            scene.Run();
            if (c.error != nullptr) {
                ASSERT_EQ(boxes.boxes.size(), 1u);
                EXPECT_EQ(boxes.boxes[0].text, juxString(c.error));
                EXPECT_EQ(boxes.boxes[0].title, u"Invalid date format");
            } else {
                EXPECT_TRUE(boxes.boxes.empty());
            }
            EXPECT_EQ(scene.grid().GetCurrentRowIndex(), c.currentRow);
            // An accepted answer sorts the column even when nothing is found, as with "none". A
            // cancelled prompt or a refused date leaves the grid unsorted.
            const bool searched = c.accepted && c.error == nullptr;
            EXPECT_EQ(scene.grid().GetSortColumnKey(), searched ? u"code" : u"") << "sorted by the search";
            juxString found;
            scene.grid().GetCellValue(scene.grid().GetCurrentRowIndex(), u"code", found);
            // Being current is not enough for a found row: it must also lie in the visible window.
            if (c.currentRow == 7) {
                EXPECT_EQ(found, u"v07") << "sorted by the column and found";
                EXPECT_LE(scene.grid().GetFirstVisibleRow(), 7);
                EXPECT_GE(scene.grid().GetLastVisibleRow(), 7);
            }
        }
    }
}

TEST(juxTableMenusTest, AMaskedColumnIsSearchedThroughTheMaskedInputDialog) {
    GridInFrame scene;
    AddTestColumn(scene.grid(), u"phone", u"Phone", juxTable::KindMasked, {.mask = u"###-####"});
    FillRows(scene.grid(), 3);
    scene.test.PaintInPlace();
    // The flag shows that the step got as far as finding the masked dialog. Without it, a step
    // that never ran would go unnoticed.
    bool asked = false;
    scene.ChooseFromCellMenu(0, 0, CellMenu(true), 0);
    scene.p().Then([&] {
        auto* dialog = FindOpenDialog<juxGetMaskedInputDialog>(scene.p());
        ASSERT_NE(dialog, nullptr);
        asked = true;
        LeaveDialog(scene.p(), *dialog, DialogExit::Cancel);
    });
    scene.Run();
    EXPECT_TRUE(asked);
}

TEST(juxTableMenusTest, WithSortingDisabledTheHeaderOpensNoPrompt) {
    GridInFrame scene;
    scene.grid().SetSortingEnabled(0);
    AddTestColumn(scene.grid(), u"code", u"Code", juxTable::KindText);
    FillRows(scene.grid(), 3);
    scene.test.PaintInPlace();
    const juxRect header = scene.grid().GetColumns()[0].headerCellRect;
    // Starts as true so that the test fails if the checking step below never runs.
    bool prompted = true;
    scene.p().Then([&] {
        // Presses are made every three pixels across the header, so that no spot in it opens the
        // prompt. The sweep stops short of the right border, where a press starts a column resize.
        for (int x = header.x + 1; x < header.GetRight() - 4; x += 3) {
            MouseEvent event = InputGrid::At(x, header.y + header.height / 2);
            scene.grid().MousePressed(&event);
        }
    });
    scene.p().Then([&] { prompted = FindOpenDialog<juxGetStringDialog>(scene.p()) != nullptr; });
    scene.Run();
    EXPECT_FALSE(prompted);
}

// The press makes the date cell current before the calendar is answered, so cell (1, 1) is current
// after a cancel too. A picked day is written as year, month and day in eight digits, so 2023, 5,
// 17 becomes "20230517", in one event.
TEST(juxTableMenusTest, TheCalendarButtonWritesThePickedDateAndACancelledCalendarNothing) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "picked" : "cancelled");
        GridInFrame scene;
        AddTestColumn(scene.grid(), u"name", u"Name", juxTable::KindText);
        AddTestColumn(scene.grid(), u"due", u"Due", juxTable::KindDate, {.editable = 1});
        FillRows(scene.grid(), 2);
        scene.grid().SetCurrentCell(0, 0);
        scene.test.PaintInPlace();
        scene.p().Then([&] {
            const juxRect cell = scene.Cell(1, 1);
            // Five pixels in from the cell's right edge lies on the calendar button; the press
            // there opens the dialog that the next step looks for.
            MouseEvent event = InputGrid::At(cell.GetRight() - 5, cell.y + cell.height / 2);
            scene.grid().MousePressed(&event);
        });
        scene.p().Then([&] {
            auto* dialog = FindOpenDialog<juxCalendarDialog>(scene.p());
            ASSERT_NE(dialog, nullptr);
            if (accept) {
                PickCalendarDate(scene.p(), *dialog, dialog->GetCalendar(), 2023, 5, 17);
                // Leaving the dialog is a further queued step, so it comes after the pick. The
                // pointer is captured by value because the local variable is gone when that step
                // runs.
                scene.p().Then([&scene, dialog] { LeaveDialog(scene.p(), *dialog, DialogExit::Ok); });
            } else {
                LeaveDialog(scene.p(), *dialog, DialogExit::Cancel);
            }
        });
        scene.Run();
        EXPECT_EQ(scene.grid().GetCurrentRowIndex(), 1);
        EXPECT_EQ(scene.grid().GetCurrentColumn(), 1);
        if (accept) {
            scene.changes.ExpectOne(u"", u"20230517");
        } else {
            EXPECT_TRUE(scene.changes.events.empty());
        }
    }
}

TEST(juxTableMenusTest, TheCursorShowsTheResizeShapeOverAHeaderBorderAndDuringTheDrag) {
    GridInFrame scene;
    AddTestColumn(scene.grid(), u"a", u"A", juxTable::KindText);
    AddTestColumn(scene.grid(), u"b", u"B", juxTable::KindText);
    FillRows(scene.grid(), 2);
    scene.test.PaintInPlace();
    // The rectangle is a copy, so the points below keep to the column's width before the drag.
    const juxRect header = scene.grid().GetColumns()[0].headerCellRect;
    std::vector<platform::CursorShape> shapes;
    const auto move = [&](int x, int y) {
        MouseEvent event = InputGrid::At(x, y);
        scene.grid().MouseMoved(&event);
        shapes.push_back(scene.p().GetCursorShape());
    };
    // The moves try two pixels past the border, the inside of the header, and the border's x down
    // in row 1; only the first shows the resize shape. The press on the border shows it at once,
    // before any drag movement, and the release brings the arrow back without a further move.
    scene.p().Then([&] {
        move(header.GetRight() + 2, header.y + 2);
        move(header.x + 10, header.y + 2);
        move(header.GetRight(), scene.Cell(1, 0).y + 2);
        MouseEvent press = InputGrid::At(header.GetRight(), header.y + 2);
        scene.grid().MousePressed(&press);
        shapes.push_back(scene.p().GetCursorShape());
        MouseEvent release = InputGrid::At(header.GetRight() + 20, header.y + 2);
        scene.grid().MouseReleased(&release);
        shapes.push_back(scene.p().GetCursorShape());
    });
    scene.Run();
    using platform::CursorShape;
    EXPECT_EQ(shapes, (std::vector<CursorShape>{CursorShape::SizeWE, CursorShape::Arrow, CursorShape::Arrow,
                                                CursorShape::SizeWE, CursorShape::Arrow}));
}

} // namespace
