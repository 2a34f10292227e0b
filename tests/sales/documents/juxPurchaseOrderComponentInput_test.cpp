// The purchase-order document in a frame on the headless backend, driven by real keys, typed text,
// clicks and wheel events: typing into the quantity and the unit price by their rules, pasting,
// Backspace and Delete, Tab between the cells and lines, the line keys, the wheel, picking a cell with
// the mouse, the description's menu, and a document that is not editable.
#include "tests/sales/documents/PurchaseOrderOnScreen.h"

#include "platform/window/VirtualKey.h"
#include "tests/sales/documents/NumberCellEntryCases.h"
#include "ui/window/juxMenuTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;
using Layout = PurchaseOrder::Layout;

// The first field is Shift, the second Ctrl.
constexpr platform::Modifiers kShift{true, false};
constexpr platform::Modifiers kCtrl{false, true};

// The text of a line's cell by column key.
std::string CellText(const PurchaseOrder& document, int index, const juxString& column) {
    // The index must belong to an existing line, as the result is used without a check.
    const PurchaseOrder::Line* line = document.FindLine(index);
    if (column == u"QUANTITY") {
        return line->quantity.ToUtf8();
    }
    if (column == u"UNITPRICE") {
        return line->unitPrice.ToUtf8();
    }
    // Any key other than the two number columns gives the description.
    return line->description.ToUtf8();
}

// One key or text typed into a cell holding a start text.
struct TypingCase {
    const char16_t* column;
    // Goes into the column's own cell, or into the description for DESCRIPTION and ITEMTOTAL.
    const char16_t* start;
    const char16_t* typed; // typed as text; null for a key
    int key;               // a virtual key, with modifiers
    platform::Modifiers modifiers;
    const char* after;
    // The flag after this entry alone; it is 0 where the entry leaves the text as it was.
    int modified;
};

TEST(juxPurchaseOrderComponentInputTest, TypingFollowsEachColumnsRules) {
    // Characters are judged one at a time against the text so far. A quantity takes digits but no
    // leading 0, so "10" passes and "0" leaves the cell empty. In a price "-" replaces a lone 0
    // and "." then completes it, so "-." gives "-0."; of "1.899" the last 9 is refused as a third
    // decimal. Ctrl+V does nothing in the number cells and replaces the whole description.
    // ITEMTOTAL takes no input at all.
    const std::vector<TypingCase> cases = {
        {u"QUANTITY", u"", u"0", 0, {}, "", 0},
        {u"QUANTITY", u"0", u"5", 0, {}, "5", 1},
        {u"QUANTITY", u"", u"10", 0, {}, "10", 1},
        {u"QUANTITY", u"12", u"a.-", 0, {}, "12", 0},
        {u"QUANTITY", u"7", u"0", 0, {}, "70", 1},
        {u"UNITPRICE", u"", u".", 0, {}, "0.", 1},
        {u"UNITPRICE", u"0", u"-", 0, {}, "-", 1},
        {u"UNITPRICE", u"0", u"-.", 0, {}, "-0.", 1},
        {u"UNITPRICE", u"0", u"5", 0, {}, "5", 1},
        {u"UNITPRICE", u"5.2", u".", 0, {}, "5.2", 0},
        {u"UNITPRICE", u"5", u"-", 0, {}, "5", 0},
        {u"UNITPRICE", u"0", u"0", 0, {}, "0", 0},
        {u"UNITPRICE", u"", u"0.05", 0, {}, "0.05", 1},
        {u"UNITPRICE", u"-", u"0.5", 0, {}, "-0.5", 1},
        {u"UNITPRICE", u"-", u"7", 0, {}, "-7", 1},
        {u"UNITPRICE", u"12", u"x", 0, {}, "12", 0},
        // Two decimals at most; an older price with more is still shortened.
        {u"UNITPRICE", u"", u"1.899", 0, {}, "1.89", 1},
        {u"UNITPRICE", u"-0.05", u"1", 0, {}, "-0.05", 0},
        {u"UNITPRICE", u"1.89179", u"", vk::Back, {}, "1.8917", 1},
        {u"UNITPRICE", u"3", u"", vk::Back, {}, "", 1},
        {u"UNITPRICE", u"4.5", u"", vk::Back, {}, "4.", 1},
        {u"UNITPRICE", u"", u"", vk::Back, {}, "", 0},
        {u"QUANTITY", u"123", u"", vk::Back, {}, "12", 1},
        {u"QUANTITY", u"123", u"", vk::Delete, {}, "", 1},
        {u"QUANTITY", u"", u"", vk::Delete, {}, "", 0},
        {u"UNITPRICE", u"9.99", u"", vk::Delete, {}, "", 1},
        {u"QUANTITY", u"4", u"", 'V', kCtrl, "4", 0},
        {u"UNITPRICE", u"4", u"", 'V', kCtrl, "4", 0},
        {u"DESCRIPTION", u"Bolt", u"", 'V', kCtrl, "Hex nut", 1},
        {u"ITEMTOTAL", u"Bolt", u"5", 0, {}, "Bolt", 0},
        {u"ITEMTOTAL", u"Bolt", u"", vk::Back, {}, "Bolt", 0},
    };
    PurchaseOrderScreen s;
    PurchaseOrder& d = s.Document();
    for (size_t i = 0; i < cases.size(); ++i) {
        const TypingCase& c = cases[i];
        const bool number = juxString(c.column) == u"QUANTITY" || juxString(c.column) == u"UNITPRICE";
        // Line i belongs to case i, so a single document and a single run serve the whole table,
        // and a key that reached the wrong line would spoil that line's own result.
        d.AddLine(juxString(u"I") + juxString::FromInt(static_cast<int>(i)), u"P", number ? u"Bolt" : c.start,
                  juxString(c.column) == u"QUANTITY" ? c.start : u"1",
                  juxString(c.column) == u"UNITPRICE" ? c.start : u"1", {}, {}, {}, 0);
    }
    std::vector<std::pair<std::string, int>> seen;
    // The keys go to the document once it has the focus.
    s.Click(s.Cell(0, &Layout::skuHeader));
    s.P().Then([&] { s.P().SetClipboardText(u"Hex nut"); });
    for (size_t i = 0; i < cases.size(); ++i) {
        const TypingCase& c = cases[i];
        // This runs inside s.Run, long after the loop has ended, so i is captured by value; by
        // reference it would no longer exist.
        s.P().Then([&, i] {
            // SelectCell makes the cell current without selecting its text, so typing appends: "7"
            // and "0" give "70". With the text selected, the 0 would replace the 7 and be refused.
            d.SelectCell(static_cast<int>(i), c.column);
            // Cleared after the cell is picked and before the key arrives, so the recorded flag
            // belongs to this case and not to one before it.
            d.ClearModified();
        });
        // An empty text means a key as well as null does; the key cases in the table use the empty
        // text.
        if (c.typed != nullptr && c.typed[0] != 0) {
            s.P().TypeText(c.typed);
        } else {
            s.P().Key(c.key, c.modifiers);
        }
        s.P().Then([&, i] {
            // ITEMTOTAL has no text of its own to edit. The description is read instead, to show
            // that the typing did not end up there.
            const juxString column =
                juxString(c.column) == u"ITEMTOTAL" ? juxString(u"DESCRIPTION") : c.column;
            seen.push_back({CellText(d, static_cast<int>(i), column), d.IsModified()});
        });
    }
    s.Run();
    // The next loop indexes both lists together, so a step that did not run must stop the test
    // here.
    ASSERT_EQ(seen.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(std::string(juxString(cases[i].column).ToUtf8()) + " \"" +
                     juxString(cases[i].start).ToUtf8() + "\" + \"" + juxString(cases[i].typed).ToUtf8() +
                     "\" key " + std::to_string(cases[i].key));
        EXPECT_EQ(seen[i].first, cases[i].after);
        EXPECT_EQ(seen[i].second, cases[i].modified);
    }
}

TEST(juxPurchaseOrderComponentInputTest, APressTabOrALineKeyEntersANumberCellSoTypingReplacesIt) {
    // The cases come from a table shared with other tests and may add or change lines, so each one
    // gets a fresh screen and document.
    for (const EntryCase& c : NumberCellEntryCases()) {
        SCOPED_TRACE(c.name);
        PurchaseOrderScreen s;
        PurchaseOrder& d = s.Document();
        AddNumberedLine(d, 1, u"12", u"4.20");
        AddNumberedLine(d, 2, u"6", u"5.25");
        AddNumberedLine(d, 3, u"6", u"3.10");
        const auto cell = [&s](int line, EntryColumn column) {
            return s.Cell(line,
                          column == EntryColumn::Quantity ? &Layout::quantityHeader : &Layout::priceHeader);
        };
        PlayEntrySteps(s, c, cell, [&d] { return d.GetLayout().quantityHeader; });
        s.Run();
        for (const EntryExpectation& e : c.after) {
            // Resolved after the run, so it means the last line as the steps left it, including
            // one they added.
            const int line = e.line == kLastLine ? d.GetLineCount() - 1 : e.line;
            EXPECT_EQ(CellText(d, line, e.column == EntryColumn::Quantity ? u"QUANTITY" : u"UNITPRICE"),
                      e.text)
                << "line " << line;
        }
    }
}

TEST(juxPurchaseOrderComponentInputTest, TheDescriptionIsEditedAtTheCaret) {
    PurchaseOrderScreen s;
    PurchaseOrder& d = s.Document();
    d.AddLine(u"I1", u"P1", u"Bolt", u"1", u"1", {}, {}, {}, 0);
    d.AddLine(u"I2", u"P2", u"Nut", u"1", u"1", {}, {}, {}, 0);
    s.Click(s.Cell(0, &Layout::descriptionHeader));
    // The click puts the caret wherever it hit the text. End makes the position certain before the
    // "s" is typed.
    s.P().Key(vk::End);
    s.P().TypeText(u"s");
    s.P().Then([&] {
        EXPECT_EQ(d.FindLine(0)->description, u"Bolts");
        EXPECT_EQ(d.IsModified(), 1);
        d.ClearModified();
    });
    // Home and Right put the caret behind the B, so Delete takes the "o" and leaves "Blts"; End
    // and Backspace then take the "s", which gives "Blt".
    s.P().Key(vk::Home);
    s.P().Key(vk::Right);
    s.P().Then([&] { EXPECT_EQ(d.IsModified(), 0) << "caret moves change nothing"; });
    s.P().Key(vk::Delete);
    s.P().Key(vk::End);
    s.P().Key(vk::Back);
    s.Run();
    EXPECT_EQ(d.FindLine(0)->description, u"Blt");
    EXPECT_EQ(d.FindLine(1)->description, u"Nut");
    EXPECT_EQ(d.IsModified(), 1);
}

TEST(juxPurchaseOrderComponentInputTest, TabWalksTheCellsAndLeavesAtTheEnds) {
    PurchaseOrderScreen s;
    PurchaseOrder& d = s.Document();
    for (int i = 1; i <= 3; ++i) {
        AddNumberedLine(d, i);
    }
    std::vector<std::string> seen;
    // Queues a look at the current cell. It has to follow each key, because the keys are played
    // later, during Run.
    const auto record = [&] {
        s.P().Then([&] {
            seen.push_back(std::to_string(d.GetCurrentLine()) + " " + d.GetCurrentColumn().ToUtf8());
        });
    };
    s.Click(s.Cell(1, &Layout::descriptionHeader));
    for (int i = 0; i < 4; ++i) {
        s.P().Key(vk::Tab);
        record();
    }
    s.P().Key(vk::Tab, kShift);
    record();
    s.P().Key(vk::Tab);
    record();
    // KeyTab is called directly here because its answer matters: 1 when it moved, 0 when there is
    // no cell left in that direction. On 0 the current cell stays as it is.
    s.P().Then([&] {
        KeyEvent plain;
        KeyEvent shift;
        shift.SetShiftDown(1);
        d.SelectCell(2, u"ITEMTOTAL");
        EXPECT_EQ(d.KeyTab(&plain), 0) << "past the last cell";
        EXPECT_EQ(d.GetCurrentColumn(), u"ITEMTOTAL");
        d.SelectCell(0, u"DESCRIPTION");
        EXPECT_EQ(d.KeyTab(&shift), 0) << "before the first cell";
        EXPECT_EQ(d.KeyTab(&plain), 1);
        d.SelectCell(0, u"NOTACOLUMN");
        EXPECT_EQ(d.KeyTab(&plain), 1) << "an unknown key goes on to the next line";
        EXPECT_EQ(d.GetCurrentLine(), 1);
        EXPECT_EQ(d.GetCurrentColumn(), u"DESCRIPTION");
    });
    s.Run();
    EXPECT_EQ(seen, (std::vector<std::string>{"1 QUANTITY", "1 UNITPRICE", "1 ITEMTOTAL", "2 DESCRIPTION",
                                              "1 ITEMTOTAL", "2 DESCRIPTION"}));

    PurchaseOrder empty;
    // A new document starts in DESCRIPTION, so one Tab brings it to QTY.
    KeyEvent plain;
    EXPECT_EQ(empty.KeyTab(&plain), 1) << "the column moves without lines";
    EXPECT_EQ(empty.GetCurrentColumn(), u"QUANTITY");
}

TEST(juxPurchaseOrderComponentInputTest, LineKeysAndTheWheelMoveTheCurrentLine) {
    // Five rows for twenty lines, so paging and scrolling have room to show.
    PurchaseOrderScreen s(5);
    PurchaseOrder& d = s.Document();
    for (int i = 1; i <= 20; ++i) {
        AddNumberedLine(d, i);
    }
    struct Step {
        const char* name;
        int key;
        platform::Modifiers modifiers;
        // 120 is one notch; positive is away from the user and moves up.
        int wheel; // a wheel delta instead of a key
        int current;
        int first;
    };
    const std::vector<Step> steps = {
        {"Up at the top", vk::Up, {}, 0, 0, 0},
        {"Down", vk::Down, {}, 0, 1, 0},
        {"Page Down", vk::Next, {}, 0, 6, 2},
        {"Page Up", vk::Prior, {}, 0, 1, 1},
        {"Ctrl+End", vk::End, kCtrl, 0, 19, 15},
        {"Down at the end", vk::Down, {}, 0, 19, 15},
        {"half a notch", 0, {}, 60, 19, 15},
        {"another half: one Up", 0, {}, 60, 18, 15},
        {"two notches toward the user", 0, {}, -240, 19, 15},
        {"Ctrl+Home", vk::Home, kCtrl, 0, 0, 0},
        {"two notches toward the user", 0, {}, -240, 2, 0},
    };
    std::vector<std::pair<int, int>> seen;
    s.Click(s.Cell(0, &Layout::skuHeader));
    for (const Step& step : steps) {
        if (step.wheel != 0) {
            // The event goes straight to the document, so that it can carry half a notch. The step
            // is copied into the lambda for the later run.
            s.P().Then([&, step] {
                MouseEvent event;
                event.SetWheelDelta(step.wheel);
                d.MouseWheel(&event);
            });
        } else {
            s.P().Key(step.key, step.modifiers);
        }
        s.P().Then([&] { seen.push_back({d.GetCurrentLine(), d.GetFirstVisibleLine()}); });
    }
    // A real notch away from the user: one line up.
    s.P().Then([&] {
        // The position is read when this step runs, since the layout comes from painting. The
        // wheel is queued from inside the step and has to be played before the next one records
        // the result.
        const juxPoint at = MiddleOfRect(d.GetLayout().gridBody);
        s.P().Wheel(s.Frame(), at.x, at.y, 1);
    });
    s.P().Then([&] { seen.push_back({d.GetCurrentLine(), d.GetFirstVisibleLine()}); });
    s.Run();
    ASSERT_EQ(seen.size(), steps.size() + 1);
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].name);
        EXPECT_EQ(seen[i].first, steps[i].current);
        EXPECT_EQ(seen[i].second, steps[i].first);
    }
    EXPECT_EQ(seen.back().first, 1);
}

TEST(juxPurchaseOrderComponentInputTest, TheScrollBarMovesTheViewButNotTheCurrentLine) {
    PurchaseOrderScreen s(5);
    PurchaseOrder& d = s.Document();
    for (int i = 1; i <= 20; ++i) {
        AddNumberedLine(d, i);
    }
    std::vector<std::pair<int, int>> seen;
    const auto record = [&] {
        s.P().Then([&] { seen.push_back({d.GetFirstVisibleLine(), d.GetCurrentLine()}); });
    };
    // The bottom button goes to the last full view, 20 - 5 = 15, line up to 14 and the top button
    // to 0. The current line stays 0 even while it is out of view. The buttons are given as
    // callables, as their places are known once the document is painted.
    s.Click([&] { return d.GetScrollBar().GetBottomButton(); });
    record();
    s.Click([&] { return d.GetScrollBar().GetLineUpButton(); });
    record();
    s.Click([&] { return d.GetScrollBar().GetTopButton(); });
    record();
    s.Run();
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{15, 0}, {14, 0}, {0, 0}}));
    EXPECT_GT(d.GetScrollBar().GetBar().width, 0) << "the bar is shown";
}

TEST(juxPurchaseOrderComponentInputTest, APressPicksTheLineAndTheColumnBySpans) {
    struct Case {
        const char* name;
        int line;
        juxRect Layout::*header;
        const char16_t* column;
    };
    // The cases run in this order on one document. SKU has no column to pick, so its press changes
    // the line and leaves the column of the case before it, QUANTITY; moved elsewhere in the table
    // it would expect something else.
    const std::vector<Case> cases = {
        {"QTY", 1, &Layout::quantityHeader, u"QUANTITY"},
        {"SKU keeps the column", 2, &Layout::skuHeader, u"QUANTITY"},
        {"PRICE", 0, &Layout::priceHeader, u"UNITPRICE"},
        {"TOTAL", 2, &Layout::totalHeader, u"ITEMTOTAL"},
        {"DESCRIPTION", 1, &Layout::descriptionHeader, u"DESCRIPTION"},
    };
    PurchaseOrderScreen s;
    PurchaseOrder& d = s.Document();
    for (int i = 1; i <= 3; ++i) {
        AddNumberedLine(d, i);
    }
    std::vector<std::pair<int, std::string>> seen;
    for (const Case& c : cases) {
        s.Click(s.Cell(c.line, c.header));
        s.P().Then([&] { seen.push_back({d.GetCurrentLine(), d.GetCurrentColumn().ToUtf8()}); });
    }
    // Below the last line, inside the body: nothing changes.
    s.Click([&] {
        // Three pixels above the body's bottom is an empty row, because three lines don't reach
        // that far down.
        const juxRect& body = d.GetLayout().gridBody;
        return juxRect(body.x + 200, body.GetBottom() - 3, 1, 1);
    });
    s.P().Then([&] {
        seen.push_back({d.GetCurrentLine(), d.GetCurrentColumn().ToUtf8()});
        EXPECT_EQ(d.IsFocused(), 1) << "a press takes the focus";
    });
    s.Run();
    ASSERT_EQ(seen.size(), cases.size() + 1);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(seen[i].first, cases[i].line);
        EXPECT_EQ(seen[i].second, juxString(cases[i].column).ToUtf8());
    }
    EXPECT_EQ(seen.back(), seen[cases.size() - 1]);
}

TEST(juxPurchaseOrderComponentInputTest, TheDescriptionsMenuPastesOverIt) {
    PurchaseOrderScreen s;
    PurchaseOrder& d = s.Document();
    AddNumberedLine(d, 1);
    AddNumberedLine(d, 2);
    s.P().Then([&] { s.P().SetClipboardText(u"Washer"); });
    // The right press also makes the cell current, which the line and column checks at the end
    // rely on.
    s.RightClick(s.Cell(1, &Layout::descriptionHeader));
    // Looked up in a step, since the popup exists only after the right click was played. One and a
    // half item heights below the border is the middle of the second entry.
    s.P().Then([&] {
        const std::vector<platform::WindowId> popups = s.Popups();
        ASSERT_EQ(popups.size(), 1u) << "the description's menu is open";
        // The second entry, Paste.
        s.P().Click(popups[0], 40, juxMenuTracker::kBorder + juxMenuTracker::kItemHeight * 3 / 2);
    });
    s.Run();
    EXPECT_EQ(d.FindLine(1)->description, u"Washer");
    EXPECT_EQ(d.GetCurrentLine(), 1);
    EXPECT_EQ(d.GetCurrentColumn(), u"DESCRIPTION");
    EXPECT_EQ(d.IsModified(), 1);
}

TEST(juxPurchaseOrderComponentInputTest, ADocumentNotEditableMovesButChangesNothing) {
    PurchaseOrderScreen s;
    PurchaseOrder& d = s.Document();
    AddNumberedLine(d, 1, u"2", u"3");
    AddNumberedLine(d, 2, u"4", u"5");
    d.SetEditable(0);
    s.P().Then([&] { s.P().SetClipboardText(u"Washer"); });
    s.Click(s.Cell(1, &Layout::quantityHeader));
    s.P().TypeText(u"7");
    s.P().Key(vk::Back);
    s.P().Key(vk::Delete);
    s.P().Key('V', kCtrl);
    s.P().Key(vk::Up);
    s.P().Key(vk::Tab, kShift);
    s.P().Then([&] {
        EXPECT_EQ(d.GetCurrentLine(), 0);
        EXPECT_EQ(d.GetCurrentColumn(), u"DESCRIPTION");
    });
    // A press places the caret in the description all the same, near its end.
    s.P().Advance(1000);
    s.P().Then([&] {
        // The line's rectangle gives the height to click at and the column header the side
        // position; the click lands about five text heights into the column.
        const juxRect& row = d.FindLine(0)->hitRect;
        const juxRect& column = d.GetLayout().descriptionHeader;
        s.P().Click(s.Frame(), column.x + 8 + PurchaseOrderTextHeight() * 5, row.y + row.height / 2);
    });
    s.P().Then([&] { EXPECT_GT(d.GetCellEditor().GetCaret(), 0); });
    // The caret now stands in the description, so this text and the Backspace would change it if
    // the document allowed editing.
    s.P().TypeText(u"x");
    s.P().Key(vk::Back);
    s.RightClick(s.Cell(0, &Layout::descriptionHeader));
    s.P().Then([&] { EXPECT_TRUE(s.Popups().empty()) << "no menu"; });
    s.Run();
    // Read after the run, when all the typing, Backspace, Delete and paste attempts have been
    // played: the texts are those the lines were added with.
    EXPECT_EQ(d.FindLine(0)->description, u"Item 001");
    EXPECT_EQ(d.FindLine(1)->quantity, u"4");
    EXPECT_EQ(d.FindLine(1)->unitPrice, u"5");
    EXPECT_EQ(d.IsModified(), 0);
}

} // namespace
