// The entered cell of the table grid in a frame on the headless backend, pressed and typed as a user
// does: the first press into a number, text or masked cell (or the first since the focus came back, or
// the cell reached by a key) selects its whole text, so the first character typed, Delete, Backspace and
// a paste replace it; a caret key drops the selection with the caret at the end; a further press puts the
// caret before the character pressed; a cell set by the screen selects nothing.
#include "tests/ui/controls/ControlInFrame.h"
#include "tests/ui/grids/table/TableInputFixture.h"
#include "tests/ui/window/MenuFixture.h"
#include "platform/window/VirtualKey.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/table/juxTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using P = platform::HeadlessPlatform;

// These are positions in the order in which the scene adds its columns; the read-only code column
// is 0. A column added in front of them would shift all three.
constexpr int kAmount = 1;
constexpr int kNote = 2;
constexpr int kTime = 3;

// A grid of two rows (a read-only code, an amount, a note and a "##:##" time) above a text field that
// can take the focus from it.
class EntryScene {
  public:
    // Both rows get the same values, so a case can change one row and compare the other with the
    // starting text. SetValue writes to the current row, so each appended row has to be the
    // current one when it is filled.
    EntryScene() {
        grid.SetDataChangeHandler(&changes);
        AddTestColumn(grid, u"code", u"Code", juxTable::KindText);
        AddTestColumn(grid, u"amount", u"Amount", juxTable::KindNumber, {.editable = 1});
        AddTestColumn(grid, u"note", u"Note", juxTable::KindText, {.editable = 1});
        AddTestColumn(grid, u"time", u"Time", juxTable::KindMasked, {.editable = 1, .mask = u"##:##"});
        for (int row = 0; row < 2; ++row) {
            EXPECT_TRUE(grid.AppendRow(0));
            grid.SetValue(u"code", u"P" + juxString::FromInt(row + 1));
            grid.SetValue(u"amount", u"350.00");
            grid.SetValue(u"note", u"one two");
            grid.SetValue(u"time", u"08:30");
        }
        // The filling must not count as a change made by the user.
        grid.ClearChanged();
        // The callback holds a pointer to this scene, so the scene must stay in place for as long
        // as the frame may build itself.
        frame.onBuild = [this] {
            juxTablePanel* pane = frame.GetContentPane();
            pane->AddColumn(400);
            pane->AddRow(200);
            pane->AddRow(30);
            pane->Add(&grid, 0, 0, 1, 1, -1);
            pane->Add(&field, 0, 1, 1, 1, -1);
        };
    }
    P& p() { return scope.Platform(); }

    // The rectangles come from the grid's layout, so this may be called only once the frame has
    // been laid out and painted, which is why the actions call it from inside a queued step. Row
    // rectangles are counted from the first visible row: with that at 0, row 1 takes entry 1.
    juxRect Cell(int64_t row, int column) {
        const juxRect& header = grid.GetColumns()[static_cast<size_t>(column)].headerCellRect;
        const juxRect& line = grid.GetRowRects()[static_cast<size_t>(row - grid.GetFirstVisibleRow())];
        return juxRect(header.x, line.y, header.width, line.height);
    }
    // A click, far enough in time from the one before not to double.
    void ClickAt(int x, int y) {
        p().Advance(600);
        p().Click(frame.GetHandle(), x, y);
    }
    // The close is requested after the actions have been queued, so the loop plays the whole
    // script before it ends. Without it Run would have nothing to make it return.
    void Run() {
        p().RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
    }
    juxString Value(int64_t row, const juxString& key) {
        juxString value;
        grid.GetCellValue(row, key, value);
        return value;
    }

    // Members are built in this order and destroyed in the reverse one, so the platform exists
    // before the frame, the grid and the field, and outlives them.
    WindowPlatformScope scope;
    TestFrame frame;
    InputProbe grid;
    juxTextField field;
    RecordedChanges changes;
};

// Where a press lands in a cell.
enum class In { Middle, RightOfText, OnCharacter };

// One user action, queued on the script.
using Action = std::function<void(EntryScene&)>;

// Two steps are nested here. Calling the action only queues the inner function, which works out
// the position when it is played, after the earlier actions have taken effect. It holds the scene
// by reference, so the scene must live until Run returns.
Action Press(int64_t row, int column, In where = In::Middle, int character = 0) {
    return [=](EntryScene& s) {
        s.p().Then([&s, row, column, where, character] {
            const juxRect cell = s.Cell(row, column);
            const int y = cell.y + cell.height / 2;
            if (where == In::Middle) {
                s.ClickAt(cell.x + cell.width / 2, y);
            } else if (where == In::RightOfText) {
                // Three pixels in from the right edge is still inside the cell but beyond the
                // short texts used here.
                s.ClickAt(cell.GetRight() - 3, y);
            } else {
                // One pixel into the character, in the font the edited field draws with.
                TestSurface measure(10, 10);
                juxDrawable& surface = measure.Surface();
                surface.SetFont(surface.GetDefaultFontName(), surface.GetDefaultFontSize(), 0, 0, 0);
                // The text is read when the press is played, so after "12" has been typed over the
                // amount it is "12" that is measured.
                const juxString text = s.Value(row, s.grid.GetColumns()[static_cast<size_t>(column)].key);
                // The text starts one pixel in from the cell's left edge. For character 3 of
                // "350.00" the width of "350" is added and then one pixel more, which lands on the
                // point and puts the caret at 3.
                s.ClickAt(cell.x + 1 + surface.GetTextWidth(text.Left(character)) + 1, y);
            }
        });
    };
}
// The text is copied into the queued function, because the action's own copy need not outlive the
// queueing.
Action Type(const std::u16string& text) {
    return [=](EntryScene& s) { s.p().Then([&s, text] { s.p().TypeText(text); }); };
}
Action Key(int vk) {
    return [=](EntryScene& s) { s.p().Then([&s, vk] { s.p().Key(vk); }); };
}
// The clipboard's text pasted through the cell's menu (its last entry), opened by a right press.
Action Paste(int64_t row, int column, const std::u16string& text) {
    return [=](EntryScene& s) {
        s.p().Then([&s, row, column, text] {
            s.p().SetClipboardText(text);
            const juxRect cell = s.Cell(row, column);
            // The pause keeps the right press apart from an earlier press, as in ClickAt.
            s.p().Advance(600);
            s.p().RightClick(s.frame.GetHandle(), cell.x + cell.width / 2, cell.y + cell.height / 2);
            // The menu exists only after the right press has been handled, so looking it up has to
            // be a step of its own, queued from within this one.
            s.p().Then([&s] {
                const platform::WindowId menu = NewestPopup(s.p());
                // A fatal assertion in a lambda leaves only that lambda. It keeps the keys from
                // being sent to window 0, and the case goes on to its own checks.
                ASSERT_NE(menu, 0u) << "the cell's menu is open";
                // In a menu just opened, Up goes round to the last entry, and Return chooses it.
                // The keys are addressed to the popup and not to the frame.
                s.p().Key(platform::vk::Up, {}, menu);
                s.p().Key(platform::vk::Return, {}, menu);
            });
        });
    };
}
// A press on the text field takes the focus away from the grid, so the next press on the current
// cell counts as a first one again.
Action PressTheField() {
    return [](EntryScene& s) {
        s.p().Then([&s] { s.ClickAt(s.field.GetBounds().x + 5, s.field.GetBounds().y + 5); });
    };
}
// The change runs as a step of the script, so it falls between the user's actions in the order in
// which the case lists them.
Action FromCode(std::function<void(juxTable&)> change) {
    return [=](EntryScene& s) { s.p().Then([&s, change] { change(s.grid); }); };
}

TEST(juxTableEntryTest, TheFirstPressSelectsTheCellAndTheFirstKeyReplacesIt) {
    // A case lists its actions, then names the one cell whose text is checked and the selection
    // and caret expected after the last action.
    struct Case {
        const char* name;
        std::vector<Action> actions;
        int64_t row;
        const char16_t* key;
        const char16_t* expected;
        bool selectedAtTheEnd;
        // The caret counts the characters before it, so 0 is the start and 6 the end of "350.00",
        // also while the whole text is selected.
        int caret;
    };
    // Plain cells insert at the caret: 9 typed at position 3 of "350.00" gives "3509.00" with the
    // caret at 4. Masked cells overtype and step over the colon: 45 typed at position 3 of "08:30"
    // gives "08:45" with the caret at 5. A refused key or paste leaves the selection, so the next
    // accepted key still replaces everything. A cell set from code has its caret at 0, so 9 gives
    // "9350.00", while a value set from code into the edited cell leaves the caret at the end.
    const std::vector<Case> cases = {
        {"one press, then a number", {Press(0, kAmount), Type(u"351")}, 0, u"amount", u"351", false, 3},
        {"one press selects the whole text", {Press(0, kAmount)}, 0, u"amount", u"350.00", true, 6},
        {"a letter is refused and the selection stays",
         {Press(0, kAmount), Type(u"a"), Type(u"5")},
         0,
         u"amount",
         u"5",
         false,
         1},
        {"a second press puts the caret before the character pressed",
         {Press(0, kAmount), Press(0, kAmount, In::OnCharacter, 3), Type(u"9")},
         0,
         u"amount",
         u"3509.00",
         false,
         4},
        {"a second press at the first character",
         {Press(0, kAmount), Press(0, kAmount, In::OnCharacter, 0)},
         0,
         u"amount",
         u"350.00",
         false,
         0},
        {"a second press right of the text, then a third",
         {Press(0, kNote), Press(0, kNote, In::RightOfText), Press(0, kNote, In::RightOfText), Type(u"7")},
         0,
         u"note",
         u"one two7",
         false,
         8},
        {"a third decimal typed after a press right of the text is refused",
         {Press(0, kAmount), Press(0, kAmount, In::RightOfText), Type(u"7")},
         0,
         u"amount",
         u"350.00",
         false,
         6},
        {"a press after typing places the caret",
         {Press(0, kAmount), Type(u"12"), Press(0, kAmount, In::OnCharacter, 1), Type(u"3")},
         0,
         u"amount",
         u"132",
         false,
         2},
        {"Left drops the selection, the caret at the end",
         {Press(0, kNote), Key(platform::vk::Left), Type(u"1")},
         0,
         u"note",
         u"one two1",
         false,
         8},
        {"Right drops it too", {Press(0, kNote), Key(platform::vk::Right)}, 0, u"note", u"one two", false, 7},
        {"Home drops it and goes to the start",
         {Press(0, kAmount), Key(platform::vk::Home), Type(u"1")},
         0,
         u"amount",
         u"1350.00",
         false,
         1},
        {"Backspace clears the text",
         {Press(0, kAmount), Key(platform::vk::Back)},
         0,
         u"amount",
         u"",
         false,
         0},
        {"Delete clears the text",
         {Press(0, kNote), Key(platform::vk::Delete), Type(u"x")},
         0,
         u"note",
         u"x",
         false,
         1},
        {"a paste through the cell menu replaces it, the caret after it",
         {Press(0, kAmount), Paste(0, kAmount, u"42"), Type(u"5")},
         0,
         u"amount",
         u"425",
         false,
         3},
        {"the right press of a paste enters the cell, the key after the paste goes on from it",
         {Paste(0, kAmount, u"12.5"), Type(u"0")},
         0,
         u"amount",
         u"12.50",
         false,
         5},
        {"a figure of three decimals is not pasted and the selection stays",
         {Paste(0, kAmount, u"1128.695"), Type(u"7")},
         0,
         u"amount",
         u"7",
         false,
         1},
        {"a text cell", {Press(1, kNote), Type(u"three")}, 1, u"note", u"three", false, 5},
        {"a masked cell takes the time from its first place",
         {Press(1, kTime), Type(u"0745")},
         1,
         u"time",
         u"07:45",
         false,
         5},
        {"a masked cell's first digit clears the rest",
         {Press(1, kTime), Type(u"1")},
         1,
         u"time",
         u"10:00",
         false,
         1},
        {"Backspace clears a masked cell",
         {Press(1, kTime), Key(platform::vk::Back)},
         1,
         u"time",
         u"00:00",
         false,
         0},
        {"a second press in a masked cell overtypes from the place pressed",
         {Press(1, kTime), Press(1, kTime, In::OnCharacter, 3), Type(u"45")},
         1,
         u"time",
         u"08:45",
         false,
         5},
        {"focus away and back: the press on the current cell selects again",
         {Press(0, kAmount), Type(u"1"), PressTheField(), Press(0, kAmount), Type(u"2")},
         0,
         u"amount",
         u"2",
         false,
         1},
        {"Tab into the next cell selects it",
         {Press(0, kAmount), Key(platform::vk::Tab), Type(u"z")},
         0,
         u"note",
         u"z",
         false,
         1},
        {"Down into the next row selects the cell",
         {Press(0, kAmount), Key(platform::vk::Down), Type(u"4")},
         1,
         u"amount",
         u"4",
         false,
         1},
        {"a cell reached by a key stays selected at the first press",
         {Press(0, kAmount), Key(platform::vk::Tab), Press(0, kNote), Type(u"z")},
         0,
         u"note",
         u"z",
         false,
         1},
        {"a cell set from code selects nothing",
         {Press(0, kAmount), FromCode([](juxTable& g) { g.SetCurrentCell(1, kAmount); }), Type(u"9")},
         1,
         u"amount",
         u"9350.00",
         false,
         1},
        {"a value set from code selects nothing",
         {Press(0, kAmount), Press(0, kAmount, In::RightOfText),
          FromCode([](juxTable& g) { g.SetValue(u"amount", u"1.5"); }), Type(u"0")},
         0,
         u"amount",
         u"1.50",
         false,
         4},
        {"the first press on a cell set from code selects it",
         {Press(0, kAmount), FromCode([](juxTable& g) { g.SetCurrentCell(1, kAmount); }), Press(1, kAmount),
          Type(u"9")},
         1,
         u"amount",
         u"9",
         false,
         1},
    };
    // Each case gets a new scene, so no focus, selection or recorded event carries over from the
    // one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntryScene scene;
        for (const Action& action : c.actions) {
            action(scene);
        }
        bool selected = false;
        // No real caret is at -1, so a script that stopped before its last step shows up as a
        // failure.
        int caret = -1;
        // Selection and caret are read by the last step of the script, while the frame is still
        // open and the cell still being edited. The step must be queued after the case's actions
        // and before Run asks for the close.
        scene.p().Then([&] {
            selected = scene.grid.IsCellTextSelected();
            caret = scene.grid.GetCaretPosition();
        });
        scene.Run();
        EXPECT_EQ(scene.Value(c.row, c.key), juxString(c.expected));
        EXPECT_EQ(selected, c.selectedAtTheEnd);
        EXPECT_EQ(caret, c.caret);
        // Row 0 is compared when the case checks row 1, and row 1 otherwise. The amount stands for
        // the row, since both rows start with "350.00".
        EXPECT_EQ(scene.Value(c.row == 0 ? 1 : 0, u"amount"), u"350.00") << "the other row untouched";
        // These are the starting texts of the amount and the note; a case that ends with one of
        // them need not have raised an event. A case that ends with the starting time "08:30"
        // would have to be excepted here as well.
        if (juxString(c.expected) != u"350.00" && juxString(c.expected) != u"one two") {
            ASSERT_FALSE(scene.changes.events.empty());
            // Only the newest event is compared, so the events of earlier keys do not matter, but
            // the last one must carry the cell's final text.
            EXPECT_EQ(scene.changes.events.back().GetNewText(), juxString(c.expected));
        }
    }
}

} // namespace
