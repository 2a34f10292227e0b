// The invoice document in a frame on the headless backend, driven by real clicks, keys, wheel events and
// clock steps on the rectangles of its last paint: the row, scan, scroll and payments buttons, the
// auto-repeat, the wheel, the selection keys, Tab, and editing a cell in place with its SKU resolved.
#include "tests/sales/documents/InvoiceOnScreen.h"

#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "platform/window/VirtualKey.h"
#include "ui/window/juxMenuTracker.h"

#include <gtest/gtest.h>

namespace {

namespace vk = platform::vk;
using Line = qvInvoice::Line;
using Layout = qvInvoice::Layout;

// The two flags are positional, Shift first and Ctrl second; swapping them would turn the
// Shift+Tab and Shift+Insert steps into Ctrl steps without a compile error.
constexpr platform::Modifiers kShift{true, false};
constexpr platform::Modifiers kCtrl{false, true};

using Skus = std::vector<std::string>;

// An item the pick, scan and edit answers hand out.
TestListenerItem PickedItem() {
    TestListenerItem item;
    item.itemNumber = u"301";
    item.sku = u"3001";
    item.description = u"Wiper blade";
    item.unitPrice = u"9.99";
    // 8.875 has an exact binary form and three decimals, so a line text of "8.875" shows that the
    // rate is not cut to two places as the money texts are.
    item.taxRatePercent = 8.875;
    return item;
}

// One press and release on a button of a line or of the layout.
struct ButtonCase {
    // The tables below fill this struct by position, with several bools in a row. A new field
    // belongs at the end with a default; one put in between would shift the values after it, and
    // some of those shifts would still compile.
    const char* name;
    // The lines before, by SKU and quantity; the blank line follows while editable.
    std::vector<std::pair<const char16_t*, const char16_t*>> lines;
    // A case sets one of these two pointers and passes null for the other. RunButtonCase looks at
    // this one first, so if both were set the scan button would be ignored.
    juxRect Line::*lineButton;     // a row button of line 0, or
    juxRect Layout::*layoutButton; // a scan button
    bool editable = true;
    bool listener = true;
    bool dragOff = false;
    // The answer given to a question box. It matters to the delete button, which asks before it
    // removes a line; the other buttons run with the default Yes.
    int answer = kAnswerYes;
    // The SKUs of the document's lines afterwards, in order. An editable document ends with its
    // blank line, so the list then ends with an empty string; a read-only one has no such entry.
    Skus skus;
    const char16_t* quantity = nullptr; // line 0's quantity afterwards
    // Null is itself an expectation: the listener must then have received no call at all. A text
    // must match the one and only call.
    const char* call = nullptr;         // the listener's call, when one is expected
    // Defaults to true, so a case in which nothing may change has to spell out every field up to
    // this one.
    bool modified = true;
};

// Builds a screen of its own for the case, queues the press and the release, runs them and
// compares the document with the expected state. The setup before the press takes effect directly;
// what goes through the steps happens during Run, so the expectations have to stand after it.
void RunButtonCase(const ButtonCase& c) {
    SCOPED_TRACE(c.name);
    InvoiceScreen s;
    ScrolledInvoice& d = s.Document();
    for (const auto& [sku, quantity] : c.lines) {
        AddSaleLine(d, sku, quantity);
    }
    // Comes after the lines are added, so that the flag checked at the end tells of the button
    // alone and not of the setup.
    d.ClearModified();
    d.SetEditable(c.editable ? 1 : 0);
    if (!c.listener) {
        d.SetListener(nullptr);
    }
    s.listener.picked = PickedItem();
    // Stands in for the item editor: it changes two values and returns 1 to accept them. Cases
    // that never reach the editor are not affected by it.
    s.listener.editor = [](TestListenerItem& values) {
        values.description = u"Edited";
        values.taxRatePercent = 8.875;
        return 1;
    };
    s.Scope().SetQuestionAnswer(c.answer);
    // The rectangle is kept as a function rather than a value, because a button has no position
    // until the document has been painted; it is looked up when the step runs.
    const std::function<juxRect()> button =
        c.lineButton != nullptr ? s.OfLine(0, c.lineButton) : s.OfLayout(c.layoutButton);
    s.Press(button);
    if (c.dragOff) {
        // Moves the pointer into the corner of the frame while the button is still held, so that
        // the release at the same point counts as off the button.
        s.P().Then([&] { s.P().MouseMove(s.Frame(), 2, 2); });
        s.ReleaseAt([] { return juxRect(2, 2, 1, 1); });
    } else {
        s.ReleaseAt(button);
    }
    s.Run();
    EXPECT_EQ(SkusOf(d), c.skus);
    if (c.quantity != nullptr) {
        EXPECT_EQ(d.FindLine(0)->quantity, c.quantity);
    }
    // Compared as a whole list, so a second call, or the right call with other values, fails as
    // well.
    if (c.call != nullptr) {
        EXPECT_EQ(s.listener.calls, (std::vector<std::string>{c.call}));
    } else {
        EXPECT_TRUE(s.listener.calls.empty());
    }
    EXPECT_EQ(d.IsModified(), c.modified ? 1 : 0);
    EXPECT_EQ(d.GetPressedButtonKey(), juxString()) << "the release ends the press";
}

TEST(qvInvoiceInputTest, RowAndScanButtonsActOnRelease) {
    const auto plus = &Line::plusButtonRect;
    const auto minus = &Line::minusButtonRect;
    const auto remove = &Line::deleteButtonRect;
    const auto lookup = &Line::lookupButtonRect;
    const auto edit = &Line::editButtonRect;
    // The list for cases that keep the single line: 1001 and then the blank line of an editable
    // document.
    const Skus one{"1001", ""};
    const std::vector<ButtonCase> cases = {
        {"+ on 2", {{u"1001", u"2"}}, plus, nullptr, true, true, false, kAnswerYes, one, u"3"},
        {"+ on 1.5", {{u"1001", u"1.5"}}, plus, nullptr, true, true, false, kAnswerYes, one, u"2"},
        {"+ dragged off",
         {{u"1001", u"2"}},
         plus,
         nullptr,
         true,
         true,
         true,
         kAnswerYes,
         one,
         u"2",
         nullptr,
         false},
        {"- on 2", {{u"1001", u"2"}}, minus, nullptr, true, true, false, kAnswerYes, one, u"1"},
        {"- on 0",
         {{u"1001", u"0"}},
         minus,
         nullptr,
         true,
         true,
         false,
         kAnswerYes,
         one,
         u"0",
         nullptr,
         false},
        {"X yes",
         {{u"1001", u"2"}, {u"1002", u"1"}},
         remove,
         nullptr,
         true,
         true,
         false,
         kAnswerYes,
         {"1002", ""}},
        {"X no", {{u"1001", u"2"}}, remove, nullptr, true, true, false, kAnswerNo, one, u"2", nullptr, false},
        {"... picked",
         {{u"1001", u"2"}},
         lookup,
         nullptr,
         true,
         true,
         false,
         kAnswerYes,
         {"3001", ""},
         u"1",
         "SkuLookup"},
        {"Edit",
         {{u"1001", u"2"}},
         edit,
         nullptr,
         true,
         true,
         false,
         kAnswerYes,
         one,
         u"2",
         "EditItem sku=1001 quantity=2"},
        {"Scan SKU",
         {{u"1001", u"2"}},
         nullptr,
         &Layout::scanSkuButton,
         true,
         true,
         false,
         kAnswerYes,
         {"1001", "3001", ""},
         u"2",
         "ScanSku"},
        {"Scan Manufacturer Code",
         {{u"1001", u"2"}},
         nullptr,
         &Layout::scanManufacturerButton,
         true,
         true,
         false,
         kAnswerYes,
         {"1001", "3001", ""},
         u"2",
         "ScanManufacturerCode"},
        {"Scan Vendor Code",
         {{u"1001", u"2"}},
         nullptr,
         &Layout::scanVendorButton,
         true,
         true,
         false,
         kAnswerYes,
         {"1001", "3001", ""},
         u"2",
         "ScanVendorCode"},
    };
    for (const ButtonCase& c : cases) {
        RunButtonCase(c);
    }
}

// Plus and delete work on the document alone, so they still act: 2 becomes 3, and the deleted line
// leaves just the blank one. Lookup, edit and scan need an answer from the listener; without one
// they must leave the line as it was and the modified flag clear.
TEST(qvInvoiceInputTest, WithoutAListenerOnlyTheQuantityAndDeleteButtonsAct) {
    const auto plus = &Line::plusButtonRect;
    const auto remove = &Line::deleteButtonRect;
    const auto lookup = &Line::lookupButtonRect;
    const auto edit = &Line::editButtonRect;
    const Skus one{"1001", ""};
    const std::vector<ButtonCase> cases = {
        {"+ without listener", {{u"1001", u"2"}}, plus, nullptr, true, false, false, kAnswerYes, one, u"3"},
        {"X without listener", {{u"1001", u"2"}}, remove, nullptr, true, false, false, kAnswerYes, {""}},
        {"... without listener",
         {{u"1001", u"2"}},
         lookup,
         nullptr,
         true,
         false,
         false,
         kAnswerYes,
         one,
         u"2",
         nullptr,
         false},
        {"Edit without listener",
         {{u"1001", u"2"}},
         edit,
         nullptr,
         true,
         false,
         false,
         kAnswerYes,
         one,
         u"2",
         nullptr,
         false},
        {"Scan without listener",
         {{u"1001", u"2"}},
         nullptr,
         &Layout::scanSkuButton,
         true,
         false,
         false,
         kAnswerYes,
         one,
         u"2",
         nullptr,
         false},
    };
    for (const ButtonCase& c : cases) {
        RunButtonCase(c);
    }
}

// The listener is present here, so it is the read-only state alone that stops the buttons. The
// expected list is 1001 without a trailing empty entry, because a read-only document has no blank
// line.
TEST(qvInvoiceInputTest, NoRowOrScanButtonActsInAReadOnlyDocument) {
    const auto plus = &Line::plusButtonRect;
    const auto minus = &Line::minusButtonRect;
    const auto remove = &Line::deleteButtonRect;
    const auto lookup = &Line::lookupButtonRect;
    const auto edit = &Line::editButtonRect;
    // The braced list works because all five pointers have the same type. The scan buttons are
    // members of Layout, a different type, and so need the second loop.
    for (const auto button : {plus, minus, remove, lookup, edit}) {
        RunButtonCase({"read-only row button",
                       {{u"1001", u"2"}},
                       button,
                       nullptr,
                       false,
                       true,
                       false,
                       kAnswerYes,
                       {"1001"},
                       u"2",
                       nullptr,
                       false});
    }
    for (const auto scan :
         {&Layout::scanSkuButton, &Layout::scanManufacturerButton, &Layout::scanVendorButton}) {
        RunButtonCase({"read-only scan",
                       {{u"1001", u"2"}},
                       nullptr,
                       scan,
                       false,
                       true,
                       false,
                       kAnswerYes,
                       {"1001"},
                       u"2",
                       nullptr,
                       false});
    }
}

// Checks which values come back into a line after an accepted edit, after a refused one and after
// a scan, in one run on one document.
TEST(qvInvoiceInputTest, TheWriteBacksOfEditPickAndScan) {
    InvoiceScreen s;
    ScrolledInvoice& d = s.Document();
    AddSaleLine(d, u"1001", u"2");
    // Set by hand, as if the SKU had been typed and not yet resolved, to show that an accepted
    // edit clears the mark.
    d.FindLine(0)->skuEdited = 1;
    s.listener.picked = PickedItem();
    s.listener.editor = [](TestListenerItem& values) {
        values.description = u"Edited";
        values.taxRatePercent = 8.875;
        return 1;
    };
    s.Click(s.OfLine(0, &Line::editButtonRect));
    s.P().Then([&] {
        const Line& line = *d.FindLine(0);
        EXPECT_EQ(line.description, u"Edited");
        EXPECT_EQ(line.taxRatePercent, u"8.875") << "by the rate rule";
        EXPECT_EQ(line.skuEdited, 0);
        EXPECT_EQ(line.quantity, u"2");
        // The editor is exchanged inside a step, between the two clicks. Assigned directly in the
        // test body it would replace the first editor before either click had run.
        s.listener.editor = [](TestListenerItem& values) {
            // The value is changed although the answer is 0: the line must not pick up what a
            // refused editor has written into its values.
            values.description = u"Refused";
            return 0;
        };
    });
    s.Click(s.OfLine(0, &Line::editButtonRect));
    s.P().Then([&] { EXPECT_EQ(d.FindLine(0)->description, u"Edited") << "a false answer leaves the line"; });
    s.Click(s.OfLayout(&Layout::scanSkuButton));
    s.Run();
    EXPECT_EQ(SkusOf(d), (Skus{"1001", "3001", ""}));
    const Line& scanned = *d.FindLine(1);
    EXPECT_EQ(scanned.description, u"Wiper blade");
    EXPECT_EQ(scanned.taxRatePercent, u"8.875");
    EXPECT_EQ(d.GetSelectedLine(), 2) << "the new last line is selected";
    EXPECT_LE(d.GetFirstVisibleLine(), 1);
    EXPECT_GE(d.GetLastVisibleLine(), 2) << "and in view";
    // Neither the refused edit nor the scan may bring up a message box.
    EXPECT_EQ(s.Scope().BoxLines(), std::vector<std::string>{});
}

TEST(qvInvoiceInputTest, DeleteAsksFirst) {
    InvoiceScreen s;
    AddSaleLine(s.Document(), u"1001", u"2");
    s.Scope().SetQuestionAnswer(kAnswerNo);
    s.Click(s.OfLine(0, &Line::deleteButtonRect));
    s.Run();
    // An assertion rather than an expectation, because the next line indexes the first box.
    ASSERT_EQ(s.Scope().boxes.size(), 1u);
    EXPECT_EQ(s.Scope().boxes[0].kind, juxMessageBoxKind::Question);
    // The texts have the form "title: message"; a box without a title therefore begins with the
    // colon, as in later tests.
    EXPECT_EQ(s.Scope().BoxLines(), (std::vector<std::string>{"Confirm delete: Delete item?"}));
}

// 20 lines in a read-only document of 6 rows: the scroll buttons still work.
InvoiceScreen& TwentyLines(InvoiceScreen& s) {
    // The SKUs run from 100 to 119. They serve to fill the view; the tests using them check
    // positions, not contents.
    for (int i = 0; i < 20; ++i) {
        AddSaleLine(s.Document(), juxString::FromInt(100 + i), u"1");
    }
    // Read-only also removes the blank line, so there are exactly 20 lines: the last index is 19,
    // and with 6 rows the greatest first visible line is 20 - 6 = 14.
    s.Document().SetEditable(0);
    return s;
}

// A press starts a repeat of one line per 250 ms, and the release scrolls one more. Two ticks and
// a release therefore move the view from 1 to 3 and then to 4. The numbers beside the steps are
// the first visible line, collected in order and compared once at the end.
TEST(qvInvoiceInputTest, TheLineScrollButtonsScrollOnReleaseAndRepeatWhileHeld) {
    InvoiceScreen s;
    TwentyLines(s);
    ScrolledInvoice& d = s.Document();
    std::vector<int> firsts;
    // Queues a reading of the first visible line at this point of the run. Read directly, it would
    // give the position before any step had happened.
    const auto seen = [&] { s.P().Then([&] { firsts.push_back(d.GetFirstVisibleLine()); }); };
    const auto down = s.OfLayout(&Layout::lineDownButton);
    const auto up = s.OfLayout(&Layout::lineUpButton);
    s.Press(down);
    seen(); // 0: the press itself does not scroll
    s.ReleaseAt(down);
    seen(); // 1
    s.Press(down);
    s.P().Advance(250);
    s.P().Advance(250);
    seen(); // 3: one line a tick
    s.ReleaseAt(down);
    seen(); // 4: and one on release
    s.Press(down);
    s.P().Then([&] { s.P().MouseMove(s.Frame(), 2, 2); });
    s.P().Advance(250);
    s.P().Advance(250);
    seen(); // 4: off the button the ticks do not scroll
    s.ReleaseAt([] { return juxRect(2, 2, 1, 1); });
    seen(); // 5: the release scrolls wherever the pointer is
    s.Press(down);
    for (int i = 0; i < 12; ++i) {
        s.P().Advance(250);
    }
    s.ReleaseAt(down);
    seen(); // 14: never past the end (20 lines, 6 rows)
    s.Press(up);
    // Twenty ticks are more than the 14 lines there are to go, so the upper limit is reached while
    // the button is still held.
    for (int i = 0; i < 20; ++i) {
        s.P().Advance(250);
    }
    seen(); // 0
    s.ReleaseAt(up);
    seen(); // 0: nor past the top
    s.P().Then([&] { s.P().Advance(1000); });
    seen(); // 0: the timer stopped with the release
    s.Run();
    EXPECT_EQ(firsts, (std::vector<int>{0, 1, 3, 4, 4, 5, 14, 0, 0, 0}));
    EXPECT_EQ(d.GetLastVisibleLine(), 5);
}

// The page buttons move the selection by the 6 visible rows, and the view follows just far enough.
// From 0, page down selects 6 and shows 1 to 6. Bottom selects 19 with 14 first. Page up selects
// 13, which lies one above the view and so becomes its first line. Top returns to 0.
TEST(qvInvoiceInputTest, PageTopAndBottomButtonsActAsTheKeys) {
    InvoiceScreen s;
    TwentyLines(s);
    ScrolledInvoice& d = s.Document();
    std::vector<std::pair<int, int>> seen;
    const auto record = [&] {
        s.P().Then([&] { seen.push_back({d.GetSelectedLine(), d.GetFirstVisibleLine()}); });
    };
    s.Click(s.OfLayout(&Layout::pageDownButton));
    record();
    s.Click(s.OfLayout(&Layout::bottomButton));
    record();
    s.Click(s.OfLayout(&Layout::pageUpButton));
    record();
    s.Click(s.OfLayout(&Layout::topButton));
    record();
    s.Run();
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{6, 1}, {19, 14}, {13, 13}, {0, 0}}));
}

// Two deltas of 60 make one line up: the first leaves the view at 5, the second takes it to 4. A
// delta of -240 is two lines down, to 6, and one whole notch down gives 7. A remainder that was
// dropped between events would leave the view at 5 after the second.
TEST(qvInvoiceInputTest, TheWheelKeepsTheRemainderOfANotch) {
    InvoiceScreen s;
    TwentyLines(s);
    ScrolledInvoice& d = s.Document();
    d.SetFirstVisibleLine(5);
    std::vector<int> firsts;
    const auto wheel = [&](int delta) {
        // The delta is captured by value because the step runs after this lambda has returned,
        // when its parameter no longer exists. The other captures name objects of the test itself
        // and may be references.
        s.P().Then([&, delta] {
            const juxPoint at = MiddleOf(d.GetLayout().grid);
            MouseEvent event;
            event.SetPosition(at.x, at.y);
            event.SetWheelDelta(delta);
            // The handler is called directly to pass a fraction of a notch; the steps further down
            // send whole notches, such as -1 and 3.
            d.MouseWheel(&event);
            firsts.push_back(d.GetFirstVisibleLine());
        });
    };
    wheel(60);
    wheel(60);
    wheel(-240);
    s.P().Then([&] {
        const juxPoint at = MiddleOf(d.GetLayout().grid);
        s.P().Wheel(s.Frame(), at.x, at.y, -1);
    });
    // The position is read in a step of its own, after the one that sends the wheel event, so that
    // the event has been handled by then.
    s.P().Then([&] {
        firsts.push_back(d.GetFirstVisibleLine());
        // Outside the grid the wheel does nothing.
        const juxPoint at = MiddleOf(d.GetLayout().totalsArea);
        s.P().Wheel(s.Frame(), at.x, at.y, 3);
    });
    s.P().Then([&] { firsts.push_back(d.GetFirstVisibleLine()); });
    s.Run();
    EXPECT_EQ(firsts, (std::vector<int>{5, 4, 6, 7, 7}));
}

// Selection and view are checked together after every key. Page Down from 1 selects 7 and scrolls
// until that line is the bottom row, with 2 first; Down then gives 8 and 3. Page Up selects 2,
// above the view, so 2 becomes the first row. At either end a further key changes nothing.
TEST(qvInvoiceInputTest, KeysMoveTheSelectionAndTheView) {
    InvoiceScreen s;
    TwentyLines(s);
    ScrolledInvoice& d = s.Document();
    struct Step {
        const char* name;
        int key;
        platform::Modifiers modifiers;
        int selected;
        int first;
    };
    const std::vector<Step> steps = {
        {"Up at the top", vk::Up, {}, 0, 0},
        {"Down", vk::Down, {}, 1, 0},
        {"Page Down", vk::Next, {}, 7, 2},
        {"Down", vk::Down, {}, 8, 3},
        {"Page Up", vk::Prior, {}, 2, 2},
        {"Up", vk::Up, {}, 1, 1},
        {"Ctrl+End", vk::End, kCtrl, 19, 14},
        {"Down at the end", vk::Down, {}, 19, 14},
        {"Page Down at the end", vk::Next, {}, 19, 14},
        {"Ctrl+Home", vk::Home, kCtrl, 0, 0},
    };
    std::vector<std::pair<int, int>> seen;
    s.Click(s.OfLine(0, &Line::totalRect));
    for (const Step& step : steps) {
        s.P().Key(step.key, step.modifiers);
        s.P().Then([&] { seen.push_back({d.GetSelectedLine(), d.GetFirstVisibleLine()}); });
    }
    s.Run();
    // The loop below indexes both lists by the same number, so their sizes must match before it
    // starts.
    ASSERT_EQ(seen.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].name);
        EXPECT_EQ(seen[i].first, steps[i].selected);
        EXPECT_EQ(seen[i].second, steps[i].first);
    }
}

// Tab goes through SKU, description, quantity, price and discount and then to the SKU of the next
// line; Shift+Tab goes back the same way. On the last line it does not leave the line: from the
// discount it returns to that line's own SKU.
TEST(qvInvoiceInputTest, TabWalksTheCellsOfTheLines) {
    InvoiceScreen s;
    ScrolledInvoice& d = s.Document();
    AddSaleLine(d, u"1001", u"2");
    AddSaleLine(d, u"1002", u"3");
    d.SetEditable(0);
    std::vector<std::string> seen;
    const auto record = [&] {
        s.P().Then(
            [&] { seen.push_back(std::to_string(d.GetSelectedLine()) + " " + d.GetEditColumn().ToUtf8()); });
    };
    s.Click(s.OfLine(0, &Line::skuRect));
    record();
    for (int i = 0; i < 5; ++i) {
        s.P().Key(vk::Tab);
        record();
    }
    s.P().Key(vk::Tab, kShift);
    record();
    s.P().Key(vk::Tab);
    for (int i = 0; i < 4; ++i) {
        s.P().Key(vk::Tab);
    }
    record();
    s.P().Key(vk::Tab);
    record();
    s.P().Then([&] {
        EXPECT_EQ(d.GetCellEditor().GetCaret(), 4) << "the caret at the end of \"1002\"";
        KeyEvent tab;
        // The return value says whether the key was taken. It has to be 1 even when there is no
        // cell to move from, as the call after the column is cleared shows.
        EXPECT_EQ(d.KeyTab(&tab), 1);
        d.SetEditColumn(juxString());
        EXPECT_EQ(d.KeyTab(&tab), 1) << "without a cell nothing moves, Tab is still taken";
        EXPECT_EQ(d.GetEditColumn(), juxString());
    });
    s.Run();
    EXPECT_EQ(seen, (std::vector<std::string>{"0 SKU", "0 DESCRIPTION", "0 QUANTITY", "0 PRICE", "0 DISCOUNT",
                                              "1 SKU", "0 DISCOUNT", "1 DISCOUNT", "1 SKU"}));
}

// Selecting a cell and moving its caret are allowed; typing, both deletion keys and a paste are
// sent as well and must leave quantity 3 and the modified flag untouched.
TEST(qvInvoiceInputTest, AReadOnlyDocumentSelectsAndMovesButChangesNoText) {
    InvoiceScreen s;
    ScrolledInvoice& d = s.Document();
    AddSaleLine(d, u"1001", u"2");
    AddSaleLine(d, u"1002", u"3");
    d.SetEditable(0);
    d.ClearModified();
    s.Click(s.OfLine(1, &Line::quantityRect));
    s.P().Key(vk::End);
    s.P().Then([&] {
        EXPECT_EQ(d.GetSelectedLine(), 1);
        EXPECT_EQ(d.GetEditColumn(), u"QUANTITY");
        EXPECT_EQ(d.GetCellEditor().GetCaret(), 1) << "End moves the caret";
    });
    s.P().Key(vk::Home);
    s.P().Then([&] { EXPECT_EQ(d.GetCellEditor().GetCaret(), 0); });
    s.P().TypeText(u"7");
    s.P().Key(vk::Back);
    s.P().Key(vk::Delete);
    // Placed in a step so that the clipboard is filled just before the paste that follows.
    s.P().Then([&] { s.P().SetClipboardText(u"55"); });
    s.P().Key('V', kCtrl);
    s.Run();
    EXPECT_EQ(d.FindLine(1)->quantity, u"3");
    EXPECT_EQ(d.IsModified(), 0);
}

// A listener that notes the selected line whenever a SKU is resolved.
class SelectionNotingListener : public TestInvoiceListener {
  public:
    // Keeps a reference, not a copy, so that the selection can be read at the very moment of a
    // call; the document has to exist whenever the listener is called.
    explicit SelectionNotingListener(const qvInvoice& document) : m_document(document) {}
    int SkuEntered(juxString& sku, juxString& itemNumber, juxString& description, juxString& quantity,
                   juxString& unitPrice, juxString& wholesalePrice, juxString& lastCost, juxString& taxCode,
                   double& taxRatePercent, double& discountPercent, juxString& itemOptions,
                   double& optionsPrice, int& serviceFlag, juxString& lineDate,
                   juxString& employeeNumber) override {
        // Noted before the base class answers, so the entry shows where the selection was when the
        // request came, whatever the answer changes afterwards.
        selectedAtCall.push_back(m_document.GetSelectedLine());
        return TestInvoiceListener::SkuEntered(sku, itemNumber, description, quantity, unitPrice,
                                               wholesalePrice, lastCost, taxCode, taxRatePercent,
                                               discountPercent, itemOptions, optionsPrice, serviceFlag,
                                               lineDate, employeeNumber);
    }
    std::vector<int> selectedAtCall;

  private:
    const qvInvoice& m_document;
};

// Holds the clock at 28 December 2026 for its lifetime, which makes the stamped line date the
// fixed text 20261228. The destructor releases the clock even when a test returns early, so later
// tests are not left with this date.
class FixedToday {
  public:
    FixedToday() { EXPECT_TRUE(SetFixedClock(2026, 12, 28, 9, 30, 0)); }
    ~FixedToday() { ClearFixedClock(); }
};

TEST(qvInvoiceInputTest, ATypedSkuIsResolvedBeforeTheSelectionMoves) {
    FixedToday today;
    InvoiceScreen s;
    ScrolledInvoice& d = s.Document();
    SelectionNotingListener listener(d);
    // Replaces the screen's own listener, so the calls are to be read from this object and not
    // from the one in the screen.
    d.SetListener(&listener);
    AddSaleLine(d, u"1002", u"3");
    d.ClearModified();
    // Into the blank line's SKU cell.
    s.Click(s.OfLine(1, &Line::skuRect));
    s.P().TypeText(u"1001");
    s.P().Then([&] {
        const Line& line = *d.FindLine(1);
        EXPECT_EQ(line.sku, u"1001");
        EXPECT_EQ(line.skuEdited, 1);
        EXPECT_EQ(line.lineDate, u"20261228") << "every keyboard change stamps today";
        EXPECT_EQ(d.IsModified(), 1);
        EXPECT_TRUE(listener.calls.empty()) << "nothing is resolved while typing";
    });
    s.Click(s.OfLine(0, &Line::descriptionRect));
    s.P().Then([&] {
        // The quantity is empty because the SKU was typed into the blank line, which has no other
        // values yet.
        EXPECT_EQ(listener.calls, (std::vector<std::string>{"SkuEntered sku=1001 quantity="}));
        EXPECT_EQ(listener.selectedAtCall, (std::vector<int>{1})) << "resolved for the edited line";
        EXPECT_EQ(d.GetSelectedLine(), 0);
        // The price comes from the listener's answer; nothing was typed into that cell.
        EXPECT_EQ(d.FindLine(1)->unitPrice, u"12.50");
        EXPECT_EQ(d.FindLine(1)->skuEdited, 0);
    });
    // An unknown SKU: the warning, and the line is blanked.
    s.Click(s.OfLine(1, &Line::skuRect));
    // Moves the caret behind the resolved 1001, so that the 9 makes 10019, which the listener does
    // not know.
    s.P().Key(vk::End);
    s.P().TypeText(u"9");
    s.P().Key(vk::Up);
    s.Run();
    EXPECT_EQ(s.Scope().BoxLines(), (std::vector<std::string>{": The SKU you have entered is invalid."}));
    EXPECT_EQ(d.FindLine(1)->sku, juxString());
    EXPECT_EQ(d.FindLine(1)->unitPrice, juxString());
    EXPECT_EQ(d.GetSelectedLine(), 0);
}

// The same key does two things. In the SKU cell the clipboard text takes the place of 1001, giving
// 12345. In the quantity it goes in at the caret, so that 2 with 12345 behind it becomes 212345.
TEST(qvInvoiceInputTest, CtrlVReplacesTheSkuAndPastesIntoTheQuantityAtTheCaret) {
    InvoiceScreen s;
    ScrolledInvoice& d = s.Document();
    AddSaleLine(d, u"1001", u"2");
    s.P().Then([&] { s.P().SetClipboardText(u"12345"); });
    s.Click(s.OfLine(0, &Line::skuRect));
    s.P().Key('V', kCtrl);
    s.P().Then([&] {
        EXPECT_EQ(d.FindLine(0)->sku, u"12345");
        EXPECT_EQ(d.FindLine(0)->skuEdited, 1) << "marked for resolution";
        // The SKU is now marked, and leaving its cell would ask the listener, whose answer may
        // change the quantity or blank the line. With no listener the quantity is still 2 when the
        // second paste arrives.
        d.SetListener(nullptr);
    });
    s.P().Key(vk::Tab);
    s.P().Key(vk::Tab);
    s.P().Then([&] { EXPECT_EQ(d.GetEditColumn(), u"QUANTITY"); });
    // Tab selects the whole number; without End the paste would replace the 2 instead of following
    // it.
    s.P().Key(vk::End);
    s.P().Key('V', kCtrl);
    s.P().Then([&] { d.SetListener(&s.listener); });
    s.Run();
    EXPECT_EQ(d.FindLine(0)->quantity, u"212345") << "pasted at the caret, at the end after End";
    // The line's unit price is 1.00, so the total repeats the quantity with two decimals.
    EXPECT_EQ(d.FindLine(0)->lineTotal, u"212345.00") << "the totals follow";
}

// Shift+Insert pastes too: a SKU changed that way is marked and resolved like a typed one.
TEST(qvInvoiceInputTest, ShiftInsertIntoTheSkuMarksItForResolution) {
    FixedToday today;
    InvoiceScreen s;
    ScrolledInvoice& d = s.Document();
    AddSaleLine(d, u"1001", u"2");
    s.P().Then([&] { s.P().SetClipboardText(u"7"); });
    s.Click(s.OfLine(0, &Line::skuRect));
    s.P().Key(vk::End);
    s.P().Key(vk::Insert, kShift);
    // Looked at before the Down key, while the SKU is still marked; leaving the line has it
    // resolved and, being unknown, refused.
    s.P().Then([&] {
        const Line& line = *d.FindLine(0);
        EXPECT_EQ(line.sku, u"10017");
        EXPECT_EQ(line.skuEdited, 1);
        EXPECT_EQ(line.lineDate, u"20261228");
    });
    s.P().Key(vk::Down);
    s.Run();
    EXPECT_EQ(s.listener.calls, (std::vector<std::string>{"SkuEntered sku=10017 quantity=2"}));
    EXPECT_EQ(s.Scope().BoxLines(), (std::vector<std::string>{": The SKU you have entered is invalid."}));
}

// The menu paste does not move the selection, so there is no later moment to wait for: the request
// goes out with the paste, the price 1.99 arrives, and the cell is still the SKU at the end.
TEST(qvInvoiceInputTest, AContextMenuPasteIntoTheSkuIsResolvedAtOnce) {
    InvoiceScreen s;
    ScrolledInvoice& d = s.Document();
    AddSaleLine(d, u"1001", u"2");
    s.P().Then([&] {
        s.P().SetClipboardText(u"1002");
        const juxPoint at = MiddleOf(d.FindLine(0)->descriptionRect);
        // Ten pixels inside the left edge of the SKU cell, at the height of the middle of the
        // description cell in the same row.
        s.P().RightClick(s.Frame(), d.FindLine(0)->skuRect.x + 10, at.y);
    });
    s.P().Then([&] {
        // Zero means that no popup was found. The menu is a window of its own, so it has to be
        // picked out of the platform's windows by its kind before it can be clicked.
        platform::WindowId popup = 0;
        for (platform::WindowId window : s.P().GetWindows()) {
            platform::HeadlessPlatform::WindowInfo info;
            if (s.P().GetWindowInfo(window, info) && info.kind == platform::WindowKind::Popup) {
                popup = window;
            }
        }
        // Inside a lambda this leaves just the step and not the test; its use is to keep the click
        // from going to window 0.
        ASSERT_NE(popup, 0u) << "the cell's menu is open";
        // The second entry, Paste.
        s.P().Click(popup, 40, juxMenuTracker::kBorder + juxMenuTracker::kItemHeight * 3 / 2);
    });
    s.Run();
    EXPECT_EQ(s.listener.calls, (std::vector<std::string>{"SkuEntered sku=1002 quantity=2"}));
    const Line& line = *d.FindLine(0);
    EXPECT_EQ(line.sku, u"1002");
    EXPECT_EQ(line.unitPrice, u"1.99");
    EXPECT_EQ(line.skuEdited, 0);
    EXPECT_EQ(d.GetEditColumn(), u"SKU");
}

TEST(qvInvoiceInputTest, NumberCellChangesRecomputeTheTotals) {
    FixedToday today;
    InvoiceScreen s;
    ScrolledInvoice& d = s.Document();
    AddSaleLine(d, u"1001", u"2", u"10.00");
    std::vector<std::string> totals;
    const auto record = [&] { s.P().Then([&] { totals.push_back(d.GetFooter().total.ToUtf8()); }); };
    // Tab selects a number cell's text; End puts the caret behind it.
    s.Click(s.OfLine(0, &Line::skuRect));
    s.P().Key(vk::Tab);
    s.P().Key(vk::Tab);
    s.P().Key(vk::End); // quantity "2", caret at its end
    s.P().TypeText(u"0");
    record(); // 20 x 10.00
    s.P().Key(vk::Tab);
    s.P().Key(vk::End);
    // Three deletions from the end turn "10.00" into "10": the text changes but the amount does
    // not.
    s.P().Key(vk::Back);
    s.P().Key(vk::Back);
    s.P().Key(vk::Back);
    record(); // 20 x 10
    s.P().Key(vk::Tab);
    s.P().Key(vk::End);
    s.P().TypeText(u"5");
    record(); // "0.00" takes no third decimal: nothing changes
    s.P().Key(vk::Home);
    // Four deletions from the start remove "0.00" completely, so that the 5 typed next is the
    // whole discount.
    s.P().Key(vk::Delete);
    s.P().Key(vk::Delete);
    s.P().Key(vk::Delete);
    s.P().Key(vk::Delete);
    s.P().TypeText(u"5");
    record();
    s.Run();
    EXPECT_EQ(totals, (std::vector<std::string>{"200.00", "200.00", "200.00", "190.00"}));
    EXPECT_EQ(d.FindLine(0)->discountPercent, u"5");
    EXPECT_EQ(d.FindLine(0)->lineDate, u"20261228");
}

// One entry into a number cell of line 0, by a click or by Tab from the cell before it, and what is
// typed there: an optional key first (with the clipboard holding a text, for the pastes), then a text.
struct NumberCellCase {
    // Filled by position as well. One run uses the key, the typed text or both; the clipboard is
    // needed just by the paste cases and therefore comes last with a default.
    const char* name;
    juxRect Line::*cell;
    juxString Line::*field;
    const char16_t* start;
    // When set, it is the cell directly before the tested one, because a single Tab has to lead
    // into it.
    juxRect Line::*tabFrom; // null: entered by a click
    // Zero stands for no key at all, and the step is then left out.
    int key;
    platform::Modifiers modifiers;
    const char16_t* typed;
    const char* after;
    const char16_t* clipboard = nullptr;
};

// Typed text is judged key by key: 1.5.2 becomes 1.52, because the second point is dropped and the
// 2 is still taken. A paste is judged as a whole: 1.5.5 is refused completely. A refused key must
// not delete the selected text either, so x over 1.99 leaves 1.99. A minus is accepted in the
// price alone, and there just once and in front.
TEST(qvInvoiceInputTest, TheNumberCellsTakeOnlyNumbersAndTypingReplacesTheTextOnEntry) {
    FixedToday today;
    const auto quantity = &Line::quantityRect;
    const auto price = &Line::priceRect;
    const auto discount = &Line::discountRect;
    const auto q = &Line::quantity;
    const auto p = &Line::unitPrice;
    const auto d = &Line::discountPercent;
    const std::vector<NumberCellCase> cases = {
        {"1.89 over the price 1.99, clicked", price, p, u"1.99", nullptr, 0, {}, u"1.89", "1.89"},
        {"1.89 over the price 1.99, by Tab", price, p, u"1.99", quantity, 0, {}, u"1.89", "1.89"},
        {"a quantity over 2, clicked", quantity, q, u"2", nullptr, 0, {}, u"1.5", "1.5"},
        {"a discount over 10, by Tab", discount, d, u"10", price, 0, {}, u"12.5", "12.5"},
        {"a second point in the quantity", quantity, q, u"2", nullptr, 0, {}, u"1.5.2", "1.52"},
        {"a second point in the price", price, p, u"1.99", quantity, 0, {}, u"3.4.5", "3.45"},
        {"a second point in the discount", discount, d, u"10", nullptr, 0, {}, u"5..5", "5.5"},
        {"a letter in the quantity", quantity, q, u"2", nullptr, 0, {}, u"2a5", "25"},
        {"a letter over the selected price", price, p, u"1.99", nullptr, 0, {}, u"x", "1.99"},
        {"a letter in the discount", discount, d, u"10", price, 0, {}, u"1e", "1"},
        {"Ctrl+A in the quantity", quantity, q, u"2", nullptr, 'A', kCtrl, nullptr, "2"},
        {"Ctrl+A in the price", price, p, u"1.99", quantity, 'A', kCtrl, nullptr, "1.99"},
        {"Ctrl+A in the discount", discount, d, u"10", nullptr, 'a', kCtrl, nullptr, "10"},
        {"a minus first in the price", price, p, u"1.99", nullptr, 0, {}, u"-1.5", "-1.5"},
        {"a minus put in front of the price", price, p, u"1.99", nullptr, vk::Home, {}, u"-", "-1.99"},
        {"a second minus in front of the price", price, p, u"-1", nullptr, vk::Home, {}, u"-", "-1"},
        {"a minus after a digit of the price", price, p, u"1.99", nullptr, 0, {}, u"1-2", "12"},
        {"a minus in the quantity", quantity, q, u"2", nullptr, 0, {}, u"-3", "3"},
        {"a minus in front of the quantity", quantity, q, u"2", nullptr, vk::Home, {}, u"-", "2"},
        {"a minus in the discount", discount, d, u"10", price, 0, {}, u"-5", "5"},
        {"Ctrl+V of a number over the quantity", quantity, q, u"2", nullptr, 'V', kCtrl, nullptr, "2.5",
         u"2.5"},
        {"Ctrl+V of a word into the price", price, p, u"1.99", nullptr, 'V', kCtrl, nullptr, "1.99", u"abc"},
        {"Shift+Insert of two points into the discount", discount, d, u"10", nullptr, vk::Insert, kShift,
         nullptr, "10", u"1.5.5"},
    };
    for (const NumberCellCase& c : cases) {
        SCOPED_TRACE(c.name);
        InvoiceScreen s;
        ScrolledInvoice& document = s.Document();
        AddSaleLine(document, u"1001", u"1");
        // Writes the text straight into the line, past the editor, so neither the line date nor
        // the totals react. That keeps the date empty for the cases that expect no change.
        document.FindLine(0)->*c.field = c.start;
        if (c.tabFrom != nullptr) {
            s.Click(s.OfLine(0, c.tabFrom));
            s.P().Key(vk::Tab);
        } else {
            s.Click(s.OfLine(0, c.cell));
        }
        s.P().Then([&] {
            EXPECT_EQ(document.GetCellEditor().IsAllSelected(), 1) << "the text selected on entry";
            // Cleared after the entry and before the first key, so that the flag checked at the
            // end reflects the edit alone.
            document.ClearModified();
            if (c.clipboard != nullptr) {
                s.P().SetClipboardText(c.clipboard);
            }
        });
        if (c.key != 0) {
            s.P().Key(c.key, c.modifiers);
        }
        if (c.typed != nullptr) {
            s.P().TypeText(c.typed);
        }
        s.Run();
        const Line& line = *document.FindLine(0);
        EXPECT_EQ((line.*c.field).ToUtf8(), c.after);
        // Compares texts, not numbers. The Ctrl+A cases and the refused keys end with the starting
        // text, and for them both the modified flag and the date must stay as they were.
        const bool changed = juxString(c.start).ToUtf8() != c.after;
        EXPECT_EQ(document.IsModified(), changed ? 1 : 0);
        EXPECT_EQ(line.lineDate, changed ? u"20261228" : u"") << "only a change stamps the line";
    }
}

TEST(qvInvoiceInputTest, AFurtherClickInTheEditedCellPlacesTheCaret) {
    InvoiceScreen s;
    ScrolledInvoice& d = s.Document();
    AddSaleLine(d, u"1001", u"1", u"1.99");
    AddSaleLine(d, u"1002", u"1", u"2.49");
    const auto clickAtLeftOf = [&](int index) {
        // Lets a second pass before each click, so that two clicks on the same spot are not taken
        // for a double click.
        s.P().Advance(1000);
        s.P().Then([&, index] {
            const juxRect& cell = d.FindLine(index)->priceRect;
            // One pixel inside the left edge, so that a click that places the caret puts it in
            // front of the first digit.
            s.P().Click(s.Frame(), cell.x + 1, cell.y + cell.height / 2);
        });
    };
    clickAtLeftOf(0);
    s.P().Then([&] { EXPECT_EQ(d.GetCellEditor().IsAllSelected(), 1) << "the first click selects"; });
    clickAtLeftOf(0);
    s.P().Then([&] {
        EXPECT_EQ(d.GetCellEditor().IsAllSelected(), 0);
        EXPECT_EQ(d.GetCellEditor().GetCaret(), 0) << "the second one puts the caret before the first digit";
    });
    s.P().TypeText(u"2");
    // The same cell of another line is entered afresh.
    clickAtLeftOf(1);
    s.P().TypeText(u"3");
    s.Run();
    EXPECT_EQ(d.FindLine(0)->unitPrice, u"21.99");
    EXPECT_EQ(d.FindLine(1)->unitPrice, u"3");
}

// A point of the grid below its last line, of the last paint.
juxRect BelowTheLines(const qvInvoice& document) {
    // The margin is 2 pixels on both sides, hence the 4 taken off the height: with the last row
    // ending at 100 and the grid at 200, the rectangle runs from 102 to 198. The document needs at
    // least one line and free room below it.
    const juxRect grid = document.GetLayout().grid;
    const juxRect last = document.FindLine(document.GetLineCount() - 1)->rowRect;
    return juxRect(grid.x, last.GetBottom() + 2, grid.width, grid.GetBottom() - last.GetBottom() - 4);
}

// Entered by a click, a number cell has its text selected; a press anywhere else on the document keeps
// the line and the column, but the next press into the cell enters it again, so that what is typed then
// replaces the text instead of running on behind it. A further press while entered places the caret.
TEST(qvInvoiceInputTest, APressOutsideTheEditedCellLeavesItAndTheNextPressEntersIt) {
    const struct {
        const char* name;
        juxRect Line::*cell;
        juxString Line::*field;
        const char16_t* typed;
    } cells[] = {
        {"price", &Line::priceRect, &Line::unitPrice, u"1.79"},
        {"quantity", &Line::quantityRect, &Line::quantity, u"2.5"},
        {"discount", &Line::discountRect, &Line::discountPercent, u"15"},
    };
    // The rectangles are given as functions of the screen, since each combination builds a new one
    // and the layout is known only after its paint. Together with the three cells this makes 18
    // runs.
    const struct {
        const char* name;
        std::function<juxRect(InvoiceScreen&)> where;
    } outside[] = {
        {"below the lines", [](InvoiceScreen& s) { return BelowTheLines(s.Document()); }},
        {"the column headers", [](InvoiceScreen& s) { return s.Document().GetLayout().columnHeaderRow; }},
        {"the header band", [](InvoiceScreen& s) { return s.Document().GetLayout().headerBand; }},
        {"the totals", [](InvoiceScreen& s) { return s.Document().GetLayout().subtotalValue; }},
        {"the line's total", [](InvoiceScreen& s) { return s.Document().FindLine(0)->totalRect; }},
        {"the line's description",
         [](InvoiceScreen& s) { return s.Document().FindLine(0)->descriptionRect; }},
    };
    for (const auto& cell : cells) {
        for (const auto& press : outside) {
            SCOPED_TRACE(std::string(cell.name) + ", then " + press.name);
            InvoiceScreen s;
            ScrolledInvoice& d = s.Document();
            // Adds a discount of 10, so that the discount cell too holds a text that the typing
            // has to replace.
            AddSaleLine(d, u"1001", u"2", u"1.89", 10);
            // Kept for the failure message, because the field is overwritten by the end of the
            // run.
            const juxString before = d.FindLine(0)->*cell.field;
            s.Click(s.OfLine(0, cell.cell));
            s.Click([&] { return press.where(s); });
            s.P().Then([&] { EXPECT_EQ(d.GetSelectedLine(), 0) << "the line stays selected"; });
            s.Click(s.OfLine(0, cell.cell));
            s.P().Then([&] { EXPECT_EQ(d.GetCellEditor().IsAllSelected(), 1) << "entered again"; });
            s.P().TypeText(cell.typed);
            s.Run();
            EXPECT_EQ(d.FindLine(0)->*cell.field, juxString(cell.typed)) << "over " << before.ToUtf8();
        }
    }

    // After a press outside, the keys go on in the same line and column.
    InvoiceScreen s;
    ScrolledInvoice& d = s.Document();
    AddSaleLine(d, u"1001", u"2", u"1.89");
    s.Click(s.OfLine(0, &Line::priceRect));
    s.Click([&] { return BelowTheLines(d); });
    // Without End the whole price could still be selected, and Back would clear it; with the caret
    // at the end it takes one digit, 1.89 to 1.8. This shows that the keys still reach the price
    // after the press outside.
    s.P().Key(vk::End);
    s.P().Key(vk::Back);
    s.P().Key(vk::Tab);
    s.P().Then([&] { EXPECT_EQ(d.GetEditColumn(), u"DISCOUNT"); });
    // Entered by Tab, then pressed again: the caret goes where the press lands.
    s.Click(s.OfLine(0, &Line::discountRect));
    s.P().Then(
        [&] { EXPECT_EQ(d.GetCellEditor().IsAllSelected(), 0) << "a further press places the caret"; });
    s.Run();
    EXPECT_EQ(d.FindLine(0)->unitPrice, u"1.8");
}

// A key that moves the selection to another line leaves the cell it was typed into: after the paint the
// screen gives, a press into the same column of the line reached enters that cell, so that the price
// typed then replaces the one it held instead of going in at the press's caret.
TEST(qvInvoiceInputTest, AKeyToAnotherLineLeavesTheCellAndAPressThereEntersIt) {
    const struct {
        const char* name;
        int from;
        int key;
        platform::Modifiers modifiers;
        int to;
    } moves[] = {
        // Line 3 is the blank line an editable document keeps after its lines.
        {"Down", 0, vk::Down, {}, 1},       {"Up", 1, vk::Up, {}, 0},
        {"Page Down", 0, vk::Next, {}, 3},  {"Page Up", 2, vk::Prior, {}, 0},
        {"Ctrl+End", 0, vk::End, kCtrl, 3}, {"Ctrl+Home", 2, vk::Home, kCtrl, 0},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        InvoiceScreen s;
        ScrolledInvoice& d = s.Document();
        AddSaleLine(d, u"1001", u"1", u"1.99");
        AddSaleLine(d, u"1002", u"1", u"2.49");
        AddSaleLine(d, u"1003", u"1", u"3.29");
        s.Click(s.OfLine(move.from, &Line::priceRect));
        // The click selected the old price, so the 5 replaces it; the line left behind must still
        // hold exactly this 5 at the end.
        s.P().TypeText(u"5");
        s.P().Key(move.key, move.modifiers);
        s.P().Then([&] {
            EXPECT_EQ(d.GetSelectedLine(), move.to);
            // The move keeps the column, so the press that follows goes to the same column in
            // which the cell was left. That is the situation in which it could be mistaken for a
            // further press.
            EXPECT_EQ(d.GetEditColumn(), u"PRICE");
            // The paint the screen gives after the key: the press below aims at what it drew.
            d.Repaint();
        });
        s.Click(s.OfLine(move.to, &Line::priceRect));
        s.P().Then([&] { EXPECT_EQ(d.GetCellEditor().IsAllSelected(), 1) << "entered"; });
        s.P().TypeText(u"1.79");
        s.Run();
        EXPECT_EQ(d.FindLine(move.from)->unitPrice.ToUtf8(), "5");
        EXPECT_EQ(d.FindLine(move.to)->unitPrice.ToUtf8(), "1.79");
    }
}

// The price and the discount take two decimals, the quantity three: a key whose text would carry more
// is refused wherever the caret stands; a deletion is always taken, so an older text with more decimals
// stays until it is shortened.
TEST(qvInvoiceInputTest, ANumberCellRefusesADecimalPastItsLastPlace) {
    const auto price = &Line::priceRect;
    const auto quantity = &Line::quantityRect;
    const auto discount = &Line::discountRect;
    const struct {
        const char* name;
        juxRect Line::*cell;
        juxString Line::*field;
        const char16_t* start;
        // With an empty list the text is still selected from the click, and typing replaces it. A
        // key such as Home or End first gives up the selection and sets the caret for an
        // insertion.
        std::vector<int> keys; // after the entry, before the text
        const char16_t* typed;
        const char* after;
    } cases[] = {
        {"a third decimal in the price", price, &Line::unitPrice, u"1.89", {}, u"1.799", "1.79"},
        {"a third decimal in the discount", discount, &Line::discountPercent, u"10", {}, u"12.555", "12.55"},
        {"a third decimal in the quantity", quantity, &Line::quantity, u"2", {}, u"1.125", "1.125"},
        {"a fourth decimal in the quantity", quantity, &Line::quantity, u"2", {}, u"1.1255", "1.125"},
        {"a digit behind two decimals of the price",
         price,
         &Line::unitPrice,
         u"1.89",
         {vk::End},
         u"5",
         "1.89"},
        {"a digit in front of two decimals", price, &Line::unitPrice, u"1.89", {vk::Home}, u"2", "21.89"},
        {"a digit between the point and two decimals",
         discount,
         &Line::discountPercent,
         u"2.50",
         {vk::Home, vk::Right, vk::Right},
         u"1",
         "2.50"},
        {"the point in front of three digits of the price",
         price,
         &Line::unitPrice,
         u"189",
         {vk::Home},
         u".",
         "189"},
        {"the point in front of two digits of the price",
         price,
         &Line::unitPrice,
         u"19",
         {vk::Home},
         u".",
         ".19"},
        {"the point in front of three digits of the discount",
         discount,
         &Line::discountPercent,
         u"155",
         {vk::Home},
         u".",
         "155"},
        {"the point after one digit of four in the quantity",
         quantity,
         &Line::quantity,
         u"1234",
         {vk::Home, vk::Right},
         u".",
         "1.234"},
        {"the point in front of four digits of the quantity",
         quantity,
         &Line::quantity,
         u"1234",
         {vk::Home},
         u".",
         "1234"},
        {"the point after one digit of four in the price",
         price,
         &Line::unitPrice,
         u"1899",
         {vk::Home, vk::Right},
         u".",
         "1899"},
        {"an older price with five decimals shortened",
         price,
         &Line::unitPrice,
         u"1.89179",
         {vk::End, vk::Back},
         nullptr,
         "1.8917"},
        {"an older price with five decimals takes no digit",
         price,
         &Line::unitPrice,
         u"1.89179",
         {vk::End, vk::Back},
         u"5",
         "1.8917"},
        {"an older price with five decimals, its point deleted",
         price,
         &Line::unitPrice,
         u"1.89179",
         {vk::Home, vk::Right, vk::Delete},
         u"",
         "189179"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InvoiceScreen s;
        ScrolledInvoice& document = s.Document();
        AddSaleLine(document, u"1001", u"1");
        // Set directly because some of these starting texts, such as 1.89179, could not be typed
        // into the cell.
        document.FindLine(0)->*c.field = c.start;
        s.Click(s.OfLine(0, c.cell));
        for (int key : c.keys) {
            s.P().Key(key);
        }
        if (c.typed != nullptr) {
            s.P().TypeText(c.typed);
        }
        s.Run();
        EXPECT_EQ((document.FindLine(0)->*c.field).ToUtf8(), c.after);
    }
}

// The payment screen's stand-in: it records what it was opened with and takes a payment of 25.00.
class PaymentScreenStandIn {
  public:
    // Both registrations are global and capture this object, so it must stay at its address while
    // they are in place and outlive the screen that uses them.
    PaymentScreenStandIn() {
        // Answers every load with the current sum and notes which customer and invoice were asked
        // for, in the form "customer/invoice".
        juxSetPaymentsLoader([this](const juxString& customer, const juxString& invoice, double& total) {
            loads.push_back(customer.ToUtf8() + "/" + invoice.ToUtf8());
            total = paid;
            return true;
        });
        juxRegisterScreen(
            qvInvoice::kPaymentScreen, [this](juxComponent*, const juxScreenArguments& arguments) {
                opened.push_back(arguments.number.ToUtf8() + " " + arguments.secondNumber.ToUtf8() + " " +
                                 arguments.amount.ToUtf8());
                // Raises the sum that the loader reports from the next load on, as a payment taken
                // on the screen would.
                paid += 25.0;
                return juxScreenAnswer{};
            });
    }
    ~PaymentScreenStandIn() {
        // Empty functions take the place of the ones that capture this object; otherwise a later
        // test could call into it after its end.
        juxRegisterScreen(qvInvoice::kPaymentScreen, {});
        juxSetPaymentsLoader({});
    }
    // The sum before the screen opens. A payment shown as 10.00 would mean that the document had
    // not loaded again afterwards.
    double paid = 10.0;
    std::vector<std::string> loads;
    std::vector<std::string> opened;
};

// Clicks the button three times on one document: with no listener, with an invoice number of 0,
// and with a valid number on a read-only document. The first two end in an error box and must not
// open the screen.
TEST(qvInvoiceInputTest, ThePaymentsButton) {
    // Declared before the screen, and so destroyed after it: the registered functions remain valid
    // as long as the document exists.
    PaymentScreenStandIn payments;
    InvoiceScreen s;
    ScrolledInvoice& d = s.Document();
    AddSaleLine(d, u"1001", u"2", u"40.00");
    const auto button = s.OfLayout(&Layout::paymentsButton);
    s.P().Then([&] { d.SetListener(nullptr); });
    s.Click(button);
    s.P().Then([&] {
        d.SetListener(&s.listener);
        // The text "0" counts as no number, the same as for the payments shown in the header.
        s.listener.invoiceNumber = u"0";
    });
    s.Click(button);
    s.P().Then([&] {
        EXPECT_TRUE(payments.opened.empty());
        s.listener.invoiceNumber = u"1001";
        d.SetEditable(0);
    });
    s.Click(button);
    s.Run();
    EXPECT_EQ(s.Scope().BoxLines(), (std::vector<std::string>{": Listener not set!", ": Invoice# not set!"}));
    EXPECT_EQ(s.Scope().boxes[0].kind, juxMessageBoxKind::Error);
    // The amount handed over is the total, 2 x 40.00 = 80.00, without the 10.00 already paid being
    // taken off.
    EXPECT_EQ(payments.opened, (std::vector<std::string>{"5001 1001 80.00"})) << "also read-only";
    EXPECT_EQ(payments.loads, (std::vector<std::string>{"0/1001", "0/1001"}));
    // 10.00 from before and 25.00 taken on the screen. The sum can come only from a load made
    // after the screen returned, and the due follows as 80.00 - 35.00 = 45.00.
    EXPECT_EQ(d.GetFooter().payment, u"35.00");
    EXPECT_EQ(d.GetFooter().due, u"45.00");
}

} // namespace
