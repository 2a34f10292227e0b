// The order document in a frame on the headless backend, driven by real keys and typed text: typing by
// the rule of each column with its stamp of the line, the caret keys, Tab over the cells, the check of
// an edited SKU before the selection leaves it, the line keys and the wheel.
#include "tests/sales/documents/OrderComponentOnScreen.h"

#include "platform/window/VirtualKey.h"
#include "tests/sales/documents/NumberCellEntryCases.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/MouseEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace vk = platform::vk;

// The pair is Shift, then Ctrl, so an empty {} in the tables below is a plain key.
constexpr platform::Modifiers kShift{true, false};
constexpr platform::Modifiers kCtrl{false, true};

// The field a column edits; ITEMTOTAL and EMPLOYEE are checked on the quantity, which they leave.
juxString juxOrderComponent::Line::*FieldOf(const juxString& column) {
    // The result is a pointer to member, not a text: callers read that field from whichever line
    // they hold, and compare two results to learn whether two columns share a field.
    if (column == u"SKU") {
        return &juxOrderComponent::Line::sku;
    }
    if (column == u"DESCRIPTION") {
        return &juxOrderComponent::Line::description;
    }
    if (column == u"UNITPRICE") {
        return &juxOrderComponent::Line::unitPrice;
    }
    // QUANTITY itself ends here too. Typing that strayed from ITEMTOTAL or EMPLOYEE would turn the
    // line's "3" into "35" and fail the case.
    return &juxOrderComponent::Line::quantity;
}

// One text or key typed into a cell holding a start text.
struct TypingCase {
    const char16_t* column;
    const char16_t* start;
    const char16_t* typed; // typed as text; null for the key
    // Sent when typed is null, together with the modifiers; the text cases leave it 0.
    int key;
    platform::Modifiers modifiers;
    const char* after;
    // The line stamped with today and the document modified.
    bool changed;
};

// One script plays the whole table on one document, and case i owns line i. The first loop adds
// the lines, the second queues a selection, the input and a snapshot per case, and the last
// compares the snapshots once Run has played the script.
TEST(juxOrderComponentKeysTest, TypingFollowsTheRuleOfEachColumn) {
    // A lone 0 gives way to a digit: "0" and 7 make "7", while "5" and 0 make "50". An empty
    // quantity refuses a 0, but "." in an empty price makes "0.". In number cells Back takes the
    // last character and Delete empties the text. Ctrl+V leaves number cells alone and replaces a
    // whole SKU or description, so "AB" becomes "ZZ9", not "ABZZ9".
    const std::vector<TypingCase> cases = {
        {u"QUANTITY", u"", u"0", 0, {}, "", false},
        {u"QUANTITY", u"", u"5", 0, {}, "5", true},
        {u"QUANTITY", u"5", u"0", 0, {}, "50", true},
        {u"QUANTITY", u"0", u"7", 0, {}, "7", true},
        {u"QUANTITY", u"12", u"a.-", 0, {}, "12", false},
        {u"QUANTITY", u"15", nullptr, vk::Back, {}, "1", true},
        {u"QUANTITY", u"15", nullptr, vk::Delete, {}, "", true},
        {u"QUANTITY", u"", nullptr, vk::Back, {}, "", false},
        {u"QUANTITY", u"4", nullptr, 'V', kCtrl, "4", false},
        {u"UNITPRICE", u"", u"-", 0, {}, "-", true},
        {u"UNITPRICE", u"-", u"1", 0, {}, "-1", true},
        {u"UNITPRICE", u"", u".", 0, {}, "0.", true},
        {u"UNITPRICE", u"0.", u"5", 0, {}, "0.5", true},
        {u"UNITPRICE", u"12", u".", 0, {}, "12.", true},
        {u"UNITPRICE", u"12.", u".", 0, {}, "12.", false},
        {u"UNITPRICE", u"0", u"7", 0, {}, "7", true},
        {u"UNITPRICE", u"5", u"-", 0, {}, "5", false},
        {u"UNITPRICE", u"0", u"0", 0, {}, "0", false},
        {u"UNITPRICE", u"-", u"0.5", 0, {}, "-0.5", true},
        {u"UNITPRICE", u"12", u"x", 0, {}, "12", false},
        // Two decimals at most; an older price with more is still shortened.
        {u"UNITPRICE", u"1.8", u"9", 0, {}, "1.89", true},
        {u"UNITPRICE", u"1.89", u"5", 0, {}, "1.89", false},
        {u"UNITPRICE", u"1.89179", nullptr, vk::Back, {}, "1.8917", true},
        {u"UNITPRICE", u"4.5", nullptr, vk::Back, {}, "4.", true},
        {u"UNITPRICE", u"9.99", nullptr, vk::Delete, {}, "", true},
        {u"UNITPRICE", u"4", nullptr, 'V', kCtrl, "4", false},
        {u"SKU", u"AB", u"c", 0, {}, "ABc", true},
        {u"SKU", u"AB", nullptr, vk::Back, {}, "A", true},
        {u"SKU", u"AB", nullptr, 'V', kCtrl, "ZZ9", true},
        {u"DESCRIPTION", u"Bolt", u"s", 0, {}, "Bolts", true},
        {u"DESCRIPTION", u"Bolt", nullptr, 'V', kCtrl, "ZZ9", true},
        {u"DESCRIPTION", u"", nullptr, vk::Back, {}, "", false},
        {u"ITEMTOTAL", u"3", u"5", 0, {}, "3", false},
        {u"ITEMTOTAL", u"3", nullptr, vk::Back, {}, "3", false},
        {u"EMPLOYEE", u"3", u"5", 0, {}, "3", false},
    };
    OrderScreen s;
    TestOrder& d = s.Document();
    for (const TypingCase& c : cases) {
        const juxString column = c.column;
        // Puts the case's start text into the field its column edits and a harmless fallback into
        // the others. For ITEMTOTAL the field is the quantity, so the quantity starts as "3" and
        // the price as "1".
        const auto start = [&](const char16_t* column, const char16_t* fallback) {
            return FieldOf(c.column) == FieldOf(column) ? juxString(c.start) : juxString(fallback);
        };
        // The old row date, 20240101, differs from the fixed clock's day, so a stamp can be told
        // from a line left alone.
        d.AddLine(u"I", column == u"SKU" ? juxString(c.start) : juxString(u"AB"), u"",
                  start(u"DESCRIPTION", u"Bolt"), start(u"QUANTITY", u"1"), start(u"UNITPRICE", u"1"), u"", 0,
                  0, u"", 0, 0, u"20240101", u"", 0);
    }
    // Taken inside the script after each input, because the next case clears the modified flag;
    // after the run that flag would speak for the last case alone.
    struct Seen {
        std::string text;
        std::string rowDate;
        int modified;
        int skuChanged;
    };
    std::vector<Seen> seen;
    // The opening press lands on ITEMTOTAL, where typing changes nothing; the cases then select
    // their own cells.
    s.Click(s.Cell(0, &OrderLayout::itemTotalColumn));
    s.P().Then([&] { s.P().SetClipboardText(u"ZZ9"); });
    for (size_t i = 0; i < cases.size(); ++i) {
        const TypingCase& c = cases[i];
        // The index is copied because the loop has moved on when the item runs. SelectCell also
        // reaches lines that are not drawn: the screen is built for 6 lines and the table has 35.
        // Clearing the flag here keeps one case's change out of the next.
        s.P().Then([&, i] {
            d.SelectCell(static_cast<int>(i), c.column);
            d.ClearModified();
        });
        if (c.typed != nullptr) {
            s.P().TypeText(c.typed);
        } else {
            s.P().Key(c.key, c.modifiers);
        }
        // Capturing c by reference holds because it names an element of cases, which stays
        // unchanged until the script has run.
        s.P().Then([&, i] {
            const juxOrderComponent::Line& line = *d.FindLine(static_cast<int>(i));
            seen.push_back(
                {(line.*FieldOf(c.column)).ToUtf8(), line.rowDate.ToUtf8(), d.IsModified(), line.skuChanged});
        });
    }
    s.Run();
    // Stops here if the script ended early, since the loop below indexes both vectors together.
    ASSERT_EQ(seen.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const TypingCase& c = cases[i];
        SCOPED_TRACE(
            juxString(c.column).ToUtf8() + " \"" + juxString(c.start).ToUtf8() + "\" + " +
            (c.typed != nullptr ? "\"" + juxString(c.typed).ToUtf8() + "\"" : std::to_string(c.key)));
        EXPECT_EQ(seen[i].text, c.after);
        EXPECT_EQ(seen[i].rowDate, c.changed ? kOrderToday : "20240101");
        EXPECT_EQ(seen[i].modified, c.changed ? 1 : 0);
        // An edit marks the line for a later look-up in the SKU column alone; a changed
        // description or price leaves the mark at 0.
        EXPECT_EQ(seen[i].skuChanged, c.changed && juxString(c.column) == u"SKU" ? 1 : 0);
    }
}

// The steps and expected texts come from a shared table that knows cells by line and EntryColumn.
// This test supplies the mapping to the order's own rectangles and starts a new screen for each
// case, so no selection carries over.
TEST(juxOrderComponentKeysTest, APressTabOrALineKeyEntersANumberCellSoTypingReplacesIt) {
    for (const EntryCase& c : NumberCellEntryCases()) {
        SCOPED_TRACE(c.name);
        OrderScreen s;
        TestOrder& d = s.Document();
        AddOrderLine(d, u"A1", u"12", u"4.20");
        AddOrderLine(d, u"A2", u"6", u"5.25");
        AddOrderLine(d, u"A3", u"6", u"3.10");
        const auto cell = [&s](int line, EntryColumn column) {
            return s.Cell(line, column == EntryColumn::Quantity ? &OrderLayout::quantityColumn
                                                                : &OrderLayout::unitPriceColumn);
        };
        // The last argument is the rectangle of the quantity column itself, not a cell of one
        // line.
        PlayEntrySteps(s, c, cell, s.Of(&OrderLayout::quantityColumn));
        s.Run();
        for (const EntryExpectation& e : c.after) {
            // Resolved after the run, because the count by then includes the blank line that
            // painting adds behind the three lines above.
            const int line = e.line == kLastLine ? d.GetLineCount() - 1 : e.line;
            const juxOrderComponent::Line& shown = *d.FindLine(line);
            EXPECT_EQ((e.column == EntryColumn::Quantity ? shown.quantity : shown.unitPrice).ToUtf8(), e.text)
                << "line " << line;
        }
    }
}

// The same keys are played first in a selected SKU cell and then in the entry box. Both texts are
// checked at the end, so a key that went to the wrong one shows up in either.
TEST(juxOrderComponentKeysTest, TheCaretKeysEditTheSkuAndTheEntryTextInPlace) {
    OrderScreen s;
    TestOrder& d = s.Document();
    AddOrderLine(d, u"ABC");
    s.Click(s.Cell(0, &OrderLayout::quantityColumn));
    s.P().Then([&] { d.SelectCell(0, u"SKU"); });
    // The caret starts behind "ABC". Two steps left and x give "AxBC", Home and y give "yAxBC",
    // End and Back give "yAxB".
    s.P().Key(vk::Left);
    s.P().Key(vk::Left);
    s.P().TypeText(u"x");
    s.P().Key(vk::Home);
    s.P().TypeText(u"y");
    s.P().Key(vk::End);
    s.P().Key(vk::Back);
    s.Click(s.Of(&OrderLayout::entryBox));
    s.P().TypeText(u"12");
    // From "12" the caret goes behind the 1, the 0 makes "102", and Delete removes the 2 after the
    // caret. In a number cell of the grid Delete empties the whole text instead.
    s.P().Key(vk::Home);
    s.P().Key(vk::Right);
    s.P().TypeText(u"0");
    s.P().Key(vk::Delete);
    s.Run();
    EXPECT_EQ(d.FindLine(0)->sku, u"yAxB");
    EXPECT_EQ(d.GetEntryText(), u"10") << "the keys went to the entry box while it was active";
}

// Real keys show the walk and its wrap between lines; direct KeyTab calls then show the return
// value at both ends, which a key sent through the window would not reveal.
TEST(juxOrderComponentKeysTest, TabWalksTheCellsWithoutTheEmployeeColumn) {
    OrderScreen s;
    TestOrder& d = s.Document();
    AddOrderLine(d, u"A");
    AddOrderLine(d, u"B");
    std::vector<std::string> seen;
    // Queues the snapshot right behind the key just queued, so it sees the selection that key
    // left.
    const auto record = [&] {
        s.P().Then([&] {
            seen.push_back(std::to_string(d.GetSelectedLine()) + " " + d.GetSelectedColumn().ToUtf8());
        });
    };
    s.Click(s.Cell(0, &OrderLayout::skuColumn));
    for (int i = 0; i < 5; ++i) {
        s.P().Key(vk::Tab);
        record();
    }
    for (int i = 0; i < 5; ++i) {
        s.P().Key(vk::Tab, kShift);
        record();
    }
    // EMPLOYEE can be selected but is no stop on the walk. Tab from it goes to the SKU of the next
    // line, and Shift+Tab to ITEMTOTAL of the line before, not to that of its own line.
    s.P().Then([&] { d.SelectCell(0, u"EMPLOYEE"); });
    s.P().Key(vk::Tab);
    record();
    s.P().Then([&] {
        // KeyTab answers 1 when it moved the selection and 0 when there is no cell left in that
        // direction.
        KeyEvent plain;
        KeyEvent shift;
        shift.SetShiftDown(1);
        ASSERT_EQ(d.GetLineCount(), 3) << "the blank line the paint keeps";
        d.SelectCell(2, u"UNITPRICE");
        EXPECT_EQ(d.KeyTab(&plain), 1);
        EXPECT_EQ(d.GetSelectedColumn(), u"ITEMTOTAL");
        EXPECT_EQ(d.KeyTab(&plain), 0) << "past the last cell of the last line";
        d.SelectCell(0, u"SKU");
        EXPECT_EQ(d.KeyTab(&shift), 0) << "before the first cell";
        d.SelectCell(1, u"EMPLOYEE");
        EXPECT_EQ(d.KeyTab(&shift), 1);
        EXPECT_EQ(d.GetSelectedLine(), 0);
        EXPECT_EQ(d.GetSelectedColumn(), u"ITEMTOTAL");
    });
    s.Run();
    // Five stops forward, five back to the start, then the one Tab from EMPLOYEE. The direct
    // KeyTab calls are not recorded here.
    EXPECT_EQ(seen, (std::vector<std::string>{"0 DESCRIPTION", "0 QUANTITY", "0 UNITPRICE", "0 ITEMTOTAL",
                                              "1 SKU", "0 ITEMTOTAL", "0 UNITPRICE", "0 QUANTITY",
                                              "0 DESCRIPTION", "0 SKU", "1 SKU"}));
    EXPECT_TRUE(s.listener.skusEntered.empty()) << "no SKU was edited";

    // Not editable and not painted, this document has no blank line either, so there is no cell at
    // all to walk to.
    TestOrder empty;
    empty.SetEditable(0);
    KeyEvent plain;
    EXPECT_EQ(empty.KeyTab(&plain), 0) << "without lines the focus moves on";
}

// An SKU typed into the blank line, then a key that leaves the cell.
struct LeavingCase {
    const char* name;
    const char16_t* typed; // null: nothing typed
    int key;
    platform::Modifiers modifiers;
    int answer; // to the question
    std::vector<std::string> skusEntered;
    std::vector<std::string> boxes;
    const char* selected; // "row column" afterwards
    const char* sku;      // of line 1 afterwards
    int skuChanged;
};

TEST(juxOrderComponentKeysTest, LeavingAnEditedSkuLooksItUpFirst) {
    const std::string question = "Invalid product code: The SKU you have entered is invalid, proceed anyway?";
    // No keeps the selection on the cell. Yes lets the key go on, yet the SKU stays marked as
    // changed, because nothing was found to fill the line. A known code is replaced by the host's
    // SKU and loses its mark: both "a1" and the alias "m77" end as "A1". An SKU that was not
    // edited is not looked up.
    const std::vector<LeavingCase> cases = {
        {"Down, unknown, No", u"Q9", vk::Down, {}, kAnswerNo, {"Q9"}, {question}, "1 SKU", "Q9", 1},
        {"Down, unknown, Yes", u"Q9", vk::Down, {}, kAnswerYes, {"Q9"}, {question}, "2 SKU", "Q9", 1},
        {"Up, unknown, No", u"Q9", vk::Up, {}, kAnswerNo, {"Q9"}, {question}, "1 SKU", "Q9", 1},
        {"Tab, unknown, No", u"Q9", vk::Tab, {}, kAnswerNo, {"Q9"}, {question}, "1 SKU", "Q9", 1},
        {"Shift+Tab, unknown, No", u"Q9", vk::Tab, kShift, kAnswerNo, {"Q9"}, {question}, "1 SKU", "Q9", 1},
        {"Enter, unknown, No", u"Q9", vk::Return, {}, kAnswerNo, {"Q9"}, {question}, "1 SKU", "Q9", 1},
        {"Tab, known", u"a1", vk::Tab, {}, kAnswerNo, {"a1"}, {}, "1 DESCRIPTION", "A1", 0},
        {"Enter, known", u"a1", vk::Return, {}, kAnswerNo, {"a1"}, {}, "1 DESCRIPTION", "A1", 0},
        {"Page Down, known through an alias", u"m77", vk::Next, {}, kAnswerNo, {"m77"}, {}, "2 SKU", "A1", 0},
        {"Enter, not edited", nullptr, vk::Return, {}, kAnswerNo, {}, {}, "1 DESCRIPTION", "", 0},
        {"Ctrl+Home, not edited", nullptr, vk::Home, kCtrl, kAnswerNo, {}, {}, "0 SKU", "", 0},
    };
    for (const LeavingCase& c : cases) {
        SCOPED_TRACE(c.name);
        OrderScreen s;
        TestOrder& d = s.Document();
        s.Scope().SetQuestionAnswer(c.answer);
        AddOrderLine(d, u"X1");
        s.Click(s.Cell(1, &OrderLayout::skuColumn));
        if (c.typed != nullptr) {
            s.P().TypeText(c.typed);
            s.P().Then([&] { EXPECT_EQ(d.FindLine(1)->skuChanged, 1) << "typing marks the SKU"; });
        }
        s.P().Key(c.key, c.modifiers);
        s.Run();
        EXPECT_EQ(s.listener.skusEntered.size(), c.skusEntered.size());
        // Bounded by both sizes, since the size check above reports a difference without stopping
        // the test.
        for (size_t i = 0; i < s.listener.skusEntered.size() && i < c.skusEntered.size(); ++i) {
            EXPECT_EQ(s.listener.skusEntered[i].ToUtf8(), c.skusEntered[i]);
        }
        EXPECT_EQ(s.Scope().BoxLines(), c.boxes);
        EXPECT_EQ(std::to_string(d.GetSelectedLine()) + " " + d.GetSelectedColumn().ToUtf8(), c.selected);
        EXPECT_EQ(d.FindLine(1)->sku.ToUtf8(), c.sku);
        EXPECT_EQ(d.FindLine(1)->skuChanged, c.skuChanged);
        // Picks the cases where the look-up found an item. The unedited cases also have no mark,
        // so the empty skusEntered must rule them out.
        if (c.skuChanged == 0 && !c.skusEntered.empty()) {
            EXPECT_EQ(d.FindLine(1)->description, u"Widget") << "the item filled the line";
            EXPECT_EQ(d.FindLine(1)->quantity, u"5");
        }
    }
}

TEST(juxOrderComponentKeysTest, LineKeysTheWheelAndTheScrollStripMoveTheSelection) {
    OrderScreen s(5);
    TestOrder& d = s.Document();
    for (int i = 0; i < 20; ++i) {
        AddOrderLine(d, juxString(u"S") + juxString::FromInt(i));
    }
    // One of key, zone and notches drives a step: a zone wins, then a wheel count other than 0,
    // then the key.
    struct Step {
        const char* name;
        int key;
        platform::Modifiers modifiers;
        juxRect OrderLayout::*zone; // a click there instead of a key
        int notches;                // a real wheel instead of a key
        int selected;
        int first;
    };
    // A page is 5 lines, and the view moves just far enough to show the selection. Page Down goes
    // from 1 to 6 and shows rows 2 to 6; Page Up returns to 1, now the top row. At the end rows 16
    // to 20 show, so first is 16. The wheel and the strip move the selection, not just the view.
    const std::vector<Step> steps = {
        {"Up at the top", vk::Up, {}, nullptr, 0, 0, 0},
        {"Down", vk::Down, {}, nullptr, 0, 1, 0},
        {"Page Down", vk::Next, {}, nullptr, 0, 6, 2},
        {"Page Up", vk::Prior, {}, nullptr, 0, 1, 1},
        {"Ctrl+End: the blank line", vk::End, kCtrl, nullptr, 0, 20, 16},
        {"Down at the end", vk::Down, {}, nullptr, 0, 20, 16},
        {"a notch away from the user", 0, {}, nullptr, 1, 19, 16},
        {"two notches toward the user", 0, {}, nullptr, -2, 20, 16},
        {"Ctrl+Home", vk::Home, kCtrl, nullptr, 0, 0, 0},
        {"the strip's lower half", 0, {}, &OrderLayout::scrollDownZone, 0, 1, 0},
        {"the strip's upper half", 0, {}, &OrderLayout::scrollUpZone, 0, 0, 0},
        {"the upper half at the top", 0, {}, &OrderLayout::scrollUpZone, 0, 0, 0},
    };
    std::vector<std::pair<int, int>> seen;
    s.Click(s.Cell(0, &OrderLayout::quantityColumn));
    for (const Step& step : steps) {
        if (step.zone != nullptr) {
            s.Click(s.Of(step.zone));
        } else if (step.notches != 0) {
            // The point is worked out when the item runs, after a paint has set the grid's
            // rectangle. The step is copied into the item.
            s.P().Then([&, step] {
                const juxPoint at = Middle(d.GetLayout().grid);
                s.P().Wheel(s.Frame(), at.x, at.y, step.notches);
            });
        } else {
            s.P().Key(step.key, step.modifiers);
        }
        s.P().Then([&] { seen.push_back({d.GetSelectedLine(), static_cast<int>(d.GetFirstVisibleRow())}); });
    }
    s.Run();
    ASSERT_EQ(seen.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].name);
        EXPECT_EQ(seen[i].first, steps[i].selected);
        EXPECT_EQ(seen[i].second, steps[i].first);
        EXPECT_EQ(d.GetSelectedColumn(), u"QUANTITY");
    }
}

// Counts the line keys the wheel hands on.
class WheelCounter : public juxOrderComponent {
  public:
    // Counts the call before passing it on, so it counts even in a document without lines, where
    // no selection could show the movement.
    void KeyUp(KeyEvent* event) override {
        ++ups;
        juxOrderComponent::KeyUp(event);
    }
    void KeyDown(KeyEvent* event) override {
        ++downs;
        juxOrderComponent::KeyDown(event);
    }
    int ups = 0;
    int downs = 0;
};

// A notch is 120 units. Smaller deltas add up across events until they fill one, and the sign
// picks the direction: positive calls KeyUp, negative KeyDown.
TEST(juxOrderComponentKeysTest, TheWheelKeepsWhatIsLeftOfANotch) {
    struct Case {
        const char* name;
        std::vector<int> deltas;
        int ups;
        int downs;
    };
    // With -60, -100 and 40 the sum reaches -160 at the second event: one KeyDown, with -40 left
    // over. The 40 then cancels the rest, so no KeyUp follows.
    const Case cases[] = {
        {"240", {240}, 2, 0},
        {"60 and 60", {60, 60}, 1, 0},
        {"-120", {-120}, 0, 1},
        {"60 alone", {60}, 0, 0},
        {"-60, -100 and 40", {-60, -100, 40}, 0, 1},
        {"130 and -250", {130, -250}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document per case starts with nothing left over from the case before.
        WheelCounter document;
        for (int delta : c.deltas) {
            MouseEvent event;
            event.SetWheelDelta(delta);
            document.MouseWheel(&event);
        }
        EXPECT_EQ(document.ups, c.ups);
        EXPECT_EQ(document.downs, c.downs);
    }
}

} // namespace
