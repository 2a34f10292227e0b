// The order document in a frame on the headless backend, driven by real presses, right presses and
// menus: the entry box with its add button and its menu, the "+", "-", scan and "SHIP TO:" buttons,
// the SKU and description cells' menus, the employee list, and a document that is not editable.
#include "tests/sales/documents/OrderComponentOnScreen.h"

#include "platform/window/VirtualKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;
using Skus = std::vector<std::string>;

// Shift first, then Ctrl.
constexpr platform::Modifiers kCtrl{false, true};

// Message boxes are compared as one text, the title and the message joined by a colon.
const std::string kNoSku = "No SKU Entered: Enter an SKU first";
const std::string kInvalidEntry = "Invalid product code: The SKU you have entered is invalid.";
// The grid's cells ask and let the user keep an unknown SKU; the entry box uses the plain message
// above and adds nothing.
const std::string kQuestion = "Invalid product code: The SKU you have entered is invalid, proceed anyway?";

// Line index and column name in one text, so a single comparison covers both and a failure prints
// the whole position.
std::string Selection(const juxOrderComponent& d) {
    return std::to_string(d.GetSelectedLine()) + " " + d.GetSelectedColumn().ToUtf8();
}

std::string ClipboardText(platform::HeadlessPlatform& p) {
    std::u16string text;
    p.GetClipboardText(text);
    return juxString(text).ToUtf8();
}

// A single script takes the entry box through a known SKU, an empty text, an unknown SKU and an
// alias pasted from its menu. The checks between the steps run inside the script, because later
// steps overwrite what they look at.
TEST(juxOrderComponentMouseTest, TheEntryBoxAddsTheItemOfItsSkuBeforeTheBlankLine) {
    OrderScreen s;
    TestOrder& d = s.Document();
    AddOrderLine(d, u"X1");
    d.ClearModified();
    s.Click(s.Of(&OrderLayout::entryBox));
    s.P().TypeText(u"a1");
    s.P().Then([&] {
        EXPECT_EQ(d.IsEntryActive(), 1);
        EXPECT_EQ(d.GetEntryText(), u"a1") << "the keys go to the box";
        EXPECT_EQ(d.FindLine(1)->sku, u"") << "not to the selected cell";
    });
    s.RightClick(s.Of(&OrderLayout::entryBox));
    s.P().Then([&] { EXPECT_TRUE(s.Popups().empty()) << "no menu while the box is active"; });
    s.P().Key(vk::Return);
    // The new line goes in at index 1 and pushes the blank line to 2. The typed "a1" is stored as
    // the host's "A1", with the item's number, description, quantity and price.
    s.P().Then([&] {
        EXPECT_EQ(OrderSkus(d), (Skus{"X1", "A1", ""}));
        const juxOrderComponent::Line& added = *d.FindLine(1);
        EXPECT_EQ(added.itemNumber, u"100");
        EXPECT_EQ(added.description, u"Widget");
        EXPECT_EQ(added.quantity, u"5");
        EXPECT_EQ(added.unitPrice, u"2.50");
        EXPECT_EQ(added.partNumber, u"");
        EXPECT_EQ(Selection(d), "2 SKU") << "the blank line is selected";
        EXPECT_EQ(d.GetEntryText(), u"");
        EXPECT_EQ(d.IsModified(), 1);
    });
    // Empty: by Enter and by the button.
    s.P().Key(vk::Return);
    // The box is empty again after the add, so Enter and this press each raise the "No SKU
    // Entered" message.
    s.Click(s.Of(&OrderLayout::addButton));
    s.Click(s.Of(&OrderLayout::entryBox));
    s.P().TypeText(u"nope");
    s.Click(s.Of(&OrderLayout::addButton));
    // The count stays at X1, A1 and the blank line.
    s.P().Then([&] {
        EXPECT_EQ(d.GetEntryText(), u"nope") << "an unknown SKU stays to be corrected";
        EXPECT_EQ(d.GetLineCount(), 3);
    });
    // A press in the grid leaves the box; its menu then offers Copy and Paste.
    s.Click(s.Cell(0, &OrderLayout::quantityColumn));
    // Overwriting the clipboard first proves that the "nope" found after Copy came from the menu.
    s.P().Then([&] {
        EXPECT_EQ(d.IsEntryActive(), 0);
        s.P().SetClipboardText(u"elsewhere");
    });
    s.RightClick(s.Of(&OrderLayout::entryBox));
    // The menu item is chosen in an item of its own, after the right press has opened the popup
    // that ChooseMenuItem looks for.
    s.P().Then([&] { s.ChooseMenuItem(0); });
    s.P().Then([&] { EXPECT_EQ(ClipboardText(s.P()), "nope") << "Copy"; });
    // M77 is an alias: the host is asked for "M77" and answers with the item whose SKU is "A1",
    // hence the second A1 in the final list.
    s.P().Then([&] { s.P().SetClipboardText(u"M77"); });
    s.RightClick(s.Of(&OrderLayout::entryBox));
    s.P().Then([&] { s.ChooseMenuItem(1); });
    s.P().Then([&] { EXPECT_EQ(d.GetEntryText(), u"M77") << "Paste replaces the text"; });
    s.Click(s.Of(&OrderLayout::addButton));
    s.Run();
    // The two empty tries come first, then the message for "nope". Neither "a1" nor the alias
    // raises a box.
    EXPECT_EQ(s.Scope().BoxLines(), (std::vector<std::string>{kNoSku, kNoSku, kInvalidEntry}));
    EXPECT_EQ(OrderSkus(d), (Skus{"X1", "A1", "A1", ""})) << "the host's SKU for the code";
    // Three calls for "a1", "nope" and "M77": the empty tries did not reach the host. The
    // assertion guards the index below.
    ASSERT_EQ(s.listener.skusEntered.size(), 3u);
    EXPECT_EQ(s.listener.skusEntered[2], u"M77");
}

// A press on a button of a line or of the page.
struct ButtonCase {
    const char* name;
    juxRect OrderLayout::*button;
    int line; // the line's button, -1 for one of the page
    // The answer the listener is set to give: with 1 the host supplies an item, with 0 it supplies
    // none.
    int itemAnswer;
    int question;
    std::vector<std::string> calls;
    Skus skus;
    // The selection afterwards, as Selection writes it.
    const char* selected;
    int modified;
    std::vector<std::string> boxes;
};

// Each case presses one button in a new document with the lines A and B and the blank line, then
// compares the calls to the host, the SKUs, the selection, the modified flag and the boxes.
TEST(juxOrderComponentMouseTest, TheLineAndPageButtonsAskTheHostOrTheUser) {
    const std::string deleteQuestion = "Delete Item?: Are you sure you want to delete this item?";
    // "+" replaces its own line, so B becomes B2 in place, while a scan inserts B2 before the
    // blank line and selects the blank line, now at 3. "+" selects its line even when the host
    // supplies nothing. "-" asks the user, not the host, and with Yes the line below moves up to
    // index 0.
    const std::vector<ButtonCase> cases = {
        {"+ chosen",
         &OrderLayout::plusColumn,
         1,
         1,
         kAnswerYes,
         {"SelectItem"},
         {"A", "B2", ""},
         "1 SKU",
         1,
         {}},
        {"+ not chosen",
         &OrderLayout::plusColumn,
         1,
         0,
         kAnswerYes,
         {"SelectItem"},
         {"A", "B", ""},
         "1 SKU",
         0,
         {}},
        {"- yes", &OrderLayout::minusColumn, 0, 0, kAnswerYes, {}, {"B", ""}, "0 SKU", 1, {deleteQuestion}},
        {"- no",
         &OrderLayout::minusColumn,
         0,
         0,
         kAnswerNo,
         {},
         {"A", "B", ""},
         "0 SKU",
         0,
         {deleteQuestion}},
        {"Scan SKU",
         &OrderLayout::scanSkuButton,
         -1,
         1,
         kAnswerYes,
         {"ScanSku"},
         {"A", "B", "B2", ""},
         "3 SKU",
         1,
         {}},
        {"Scan Manufacturer code",
         &OrderLayout::scanManufacturerButton,
         -1,
         1,
         kAnswerYes,
         {"ScanManufacturerCode"},
         {"A", "B", "B2", ""},
         "3 SKU",
         1,
         {}},
        {"Scan Vendor Code",
         &OrderLayout::scanVendorButton,
         -1,
         1,
         kAnswerYes,
         {"ScanVendorCode"},
         {"A", "B", "B2", ""},
         "3 SKU",
         1,
         {}},
        {"Scan SKU, not found",
         &OrderLayout::scanSkuButton,
         -1,
         0,
         kAnswerYes,
         {"ScanSku"},
         {"A", "B", ""},
         "0 SKU",
         0,
         {}},
        {"SHIP TO: the returns screen's answer",
         &OrderLayout::shipToButton,
         -1,
         0,
         kAnswerYes,
         {"EditAddress"},
         {"A", "B", ""},
         "0 SKU",
         0,
         {}},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        OrderScreen s;
        TestOrder& d = s.Document();
        s.listener.itemAnswer = c.itemAnswer;
        s.Scope().SetQuestionAnswer(c.question);
        AddOrderLine(d, u"A", u"2");
        AddOrderLine(d, u"B", u"2");
        // Adding the lines is setup; from here on the flag tells of the press alone.
        d.ClearModified();
        // A line's button is the crossing of its column with the line's row; a page button has a
        // rectangle of its own.
        s.Click(c.line >= 0 ? s.Cell(c.line, c.button) : s.Of(c.button));
        s.Run();
        EXPECT_EQ(s.listener.itemCalls, c.calls);
        EXPECT_EQ(OrderSkus(d), c.skus);
        EXPECT_EQ(Selection(d), c.selected);
        EXPECT_EQ(d.IsModified(), c.modified);
        EXPECT_EQ(s.Scope().BoxLines(), c.boxes);
        // Checked in every case, as the listener is not told to supply an address; the next test
        // does that.
        EXPECT_EQ(d.GetShipToName(), u"") << "the ship-to block stays";
    }
}

// Here the listener answers both calls with 1, so its item and its address must arrive in the
// document.
TEST(juxOrderComponentMouseTest, PlusOverwritesTheLineAndShipToTakesTheHostsAddress) {
    OrderScreen s;
    TestOrder& d = s.Document();
    s.listener.itemAnswer = 1;
    s.listener.addressAnswer = 1;
    AddOrderLine(d, u"A", u"2");
    d.ClearModified();
    s.Click(s.Cell(0, &OrderLayout::plusColumn));
    s.Click(s.Of(&OrderLayout::shipToButton));
    s.Run();
    // GetLine returns the fields through its arguments and 1 for a line that exists, so the
    // assertion comes before the values are read.
    juxString itemNumber, sku, partNumber, description, quantity, unitPrice, taxCode, passThrough, rowDate,
        employeeNumber;
    double taxPercent = 0, taxAmount = 0, discountPercent = 0, discountAmount = 0, optionsPrice = 0;
    int serviceFlag = 0;
    ASSERT_EQ(d.GetLine(0, itemNumber, sku, partNumber, description, quantity, unitPrice, taxCode, taxPercent,
                        taxAmount, discountPercent, discountAmount, passThrough, optionsPrice, serviceFlag,
                        rowDate, employeeNumber),
              1);
    EXPECT_EQ(itemNumber, u"200");
    EXPECT_EQ(sku, u"B2");
    EXPECT_EQ(partNumber, u"P9");
    EXPECT_EQ(description, u"Gadget");
    // The line was added with quantity "2"; the host's item replaces that as well, not just the
    // SKU and the description.
    EXPECT_EQ(quantity, u"3");
    EXPECT_EQ(unitPrice, u"4.00");
    EXPECT_EQ(taxCode, u"2");
    EXPECT_EQ(serviceFlag, 1);
    EXPECT_EQ(rowDate, u"20240306") << "the host's date, not a stamp";
    EXPECT_EQ(d.GetShipToName(), u"Dock 4");
    EXPECT_EQ(d.IsModified(), 1);
    EXPECT_EQ(s.listener.itemCalls, (std::vector<std::string>{"SelectItem", "EditAddress"}));
}

// A right press on a cell of line 0 and an item of its menu.
struct MenuCase {
    const char* name;
    juxRect OrderLayout::*column;
    const char16_t* clipboard;
    int item; // of the menu: 0 Copy, 1 Paste, 2 Cut; -1 none is expected
    int question;
    const char* sku;
    const char* description;
    int skuChanged;
    std::vector<std::string> skusEntered;
    int modified;
    std::vector<std::string> boxes;
    const char* clipboardAfter;
};

// In contrast to typing, a change made from a cell's menu leaves the row date alone. The line
// starts with 20240101, which differs both from the fixed clock's day and from the date that the
// host's item brings.
TEST(juxOrderComponentMouseTest, TheCellMenusChangeTheDocumentWithoutStampingIt) {
    // Pasting a different SKU marks it and looks it up at once, without waiting for the selection
    // to leave. "a1" is found, which fills the line and clears the mark. "zz" is not: even with
    // the answer No the pasted text stays, still marked. Pasting the same "Q1" changes nothing, so
    // there is no mark, no look-up and no modified flag.
    const std::vector<MenuCase> cases = {
        {"SKU: Paste of a known SKU is looked up at once",
         &OrderLayout::skuColumn,
         u"a1",
         1,
         kAnswerYes,
         "A1",
         "Widget",
         0,
         {"a1"},
         1,
         {},
         "a1"},
        {"SKU: Paste of an unknown SKU asks",
         &OrderLayout::skuColumn,
         u"zz",
         1,
         kAnswerNo,
         "zz",
         "Bolt",
         1,
         {"zz"},
         1,
         {kQuestion},
         "zz"},
        {"SKU: Paste of the same SKU",
         &OrderLayout::skuColumn,
         u"Q1",
         1,
         kAnswerYes,
         "Q1",
         "Bolt",
         0,
         {},
         0,
         {},
         "Q1"},
        {"SKU: Copy", &OrderLayout::skuColumn, u"other", 0, kAnswerYes, "Q1", "Bolt", 0, {}, 0, {}, "Q1"},
        // An empty SKU is marked but there is nothing to look up.
        {"SKU: Cut", &OrderLayout::skuColumn, u"other", 2, kAnswerYes, "", "Bolt", 1, {}, 1, {}, "Q1"},
        {"DESCRIPTION: Paste",
         &OrderLayout::descriptionColumn,
         u"Hex nut",
         1,
         kAnswerYes,
         "Q1",
         "Hex nut",
         0,
         {},
         1,
         {},
         "Hex nut"},
        {"DESCRIPTION: Copy",
         &OrderLayout::descriptionColumn,
         u"other",
         0,
         kAnswerYes,
         "Q1",
         "Bolt",
         0,
         {},
         0,
         {},
         "Bolt"},
        {"QTY: no menu",
         &OrderLayout::quantityColumn,
         u"other",
         -1,
         kAnswerYes,
         "Q1",
         "Bolt",
         0,
         {},
         0,
         {},
         "other"},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        OrderScreen s;
        TestOrder& d = s.Document();
        s.Scope().SetQuestionAnswer(c.question);
        d.AddLine(u"I1", u"Q1", u"", u"Bolt", u"2", u"1", u"", 0, 0, u"", 0, 0, u"20240101", u"", 0);
        d.ClearModified();
        // The selection starts on the blank line, so the right press moves it.
        s.Click(s.Cell(1, &OrderLayout::quantityColumn));
        s.P().Then([&] { s.P().SetClipboardText(c.clipboard); });
        s.RightClick(s.Cell(0, c.column));
        // Clicks the wanted item of the open menu, or checks that the right press opened none.
        s.P().Then([&] {
            if (c.item >= 0) {
                s.ChooseMenuItem(c.item);
            } else {
                EXPECT_TRUE(s.Popups().empty());
            }
        });
        s.Run();
        const juxOrderComponent::Line& line = *d.FindLine(0);
        EXPECT_EQ(line.sku.ToUtf8(), c.sku);
        EXPECT_EQ(line.description.ToUtf8(), c.description);
        EXPECT_EQ(line.skuChanged, c.skuChanged);
        // A look-up that succeeded has asked the host and left no mark. "a1" passes and gets
        // 20240305; "zz" was asked for but is still marked; the cases without a call to the host
        // fail the first half.
        const bool lookedUp = !c.skusEntered.empty() && c.skuChanged == 0;
        EXPECT_EQ(line.rowDate, lookedUp ? u"20240305" : u"20240101")
            << "only the look-up gives the line a date";
        EXPECT_EQ(d.IsModified(), c.modified);
        EXPECT_EQ(s.Scope().BoxLines(), c.boxes);
        // Copy and Cut put the cell's old text there, Paste leaves the clipboard as it was, and so
        // does the press without a menu.
        EXPECT_EQ(ClipboardText(s.P()), c.clipboardAfter);
        EXPECT_EQ(d.GetSelectedLine(), 0);
        ASSERT_EQ(s.listener.skusEntered.size(), c.skusEntered.size());
        for (size_t i = 0; i < c.skusEntered.size(); ++i) {
            EXPECT_EQ(s.listener.skusEntered[i].ToUtf8(), c.skusEntered[i]);
        }
    }
}

// The list is opened by a press on the EMPLOYEE cell and closed once by a second press and once by
// a loss of focus. No employees were added, so this also covers the keys on an empty list.
TEST(juxOrderComponentMouseTest, TheEmployeeListOpensOnTheCellAndClosesOnTheNextPress) {
    OrderScreen s;
    TestOrder& d = s.Document();
    AddOrderLine(d, u"A");
    d.ClearModified();
    // The height of a list row: the text plus 3 pixels.
    const int rowHeight = OrderScreenTextHeight() + 3;
    s.Click(s.Cell(0, &OrderLayout::employeeColumn));
    s.P().Then([&] {
        EXPECT_EQ(d.IsEmployeeListOpen(), 1);
        EXPECT_EQ(Selection(d), "0 EMPLOYEE");
        // With no employees the list still takes the height of one row, not zero.
        EXPECT_EQ(d.GetLayout().employeeList.height, rowHeight) << "one empty row";
    });
    // Enter and the list's keys with nothing in the list: nothing happens.
    for (const int key : {vk::Return, vk::Down, vk::Up, vk::Next, vk::Prior, vk::End, vk::Home}) {
        s.P().Key(key);
    }
    s.P().Then([&] {
        EXPECT_EQ(d.IsEmployeeListOpen(), 1);
        EXPECT_EQ(d.GetSelectedEmployee(), 0);
        EXPECT_EQ(d.FindLine(0)->employeeNumber, u"");
        EXPECT_EQ(d.IsModified(), 0);
        EXPECT_EQ(Selection(d), "0 EMPLOYEE") << "the line keys went to the list";
    });
    s.Click(s.Cell(0, &OrderLayout::employeeColumn));
    s.P().Then([&] { EXPECT_EQ(d.IsEmployeeListOpen(), 0) << "a second press closes it"; });
    // Opened again, so that the loss of focus below has something to close.
    s.Click(s.Cell(0, &OrderLayout::employeeColumn));
    // Declared outside the items because one creates the window and a later one destroys it; it
    // must live until Run returns.
    platform::WindowId other = 0;
    s.P().Then([&] {
        ASSERT_EQ(d.IsEmployeeListOpen(), 1);
        platform::WindowSpec spec;
        spec.title = u"Elsewhere";
        other = s.P().CreateWindow(spec);
        s.P().ShowWindow(other, platform::ShowMode::Normal);
        s.P().ActivateWindow(other);
    });
    // Checked in an item of its own, after the activation has reached the document. The frame
    // becomes active again once the other window is gone.
    s.P().Then([&] {
        EXPECT_EQ(d.IsEmployeeListOpen(), 0) << "losing the focus closes it";
        s.P().DestroyWindow(other);
        s.P().ActivateWindow(s.Frame());
    });
    s.Run();
    EXPECT_EQ(d.IsModified(), 0);
}

TEST(juxOrderComponentMouseTest, AnEmployeeIsTakenFromTheListByEnterOrAPress) {
    OrderScreen s;
    TestOrder& d = s.Document();
    d.AddEmployee(u"7", u"Ann");
    d.AddEmployee(u"8", u"Bob");
    d.AddLine(u"I1", u"A", u"", u"", u"1", u"1", u"", 0, 0, u"", 0, 0, u"20240101", u"", 0);
    d.AddLine(u"I2", u"B", u"", u"", u"1", u"1", u"", 0, 0, u"", 0, 0, u"20240101", u"", 0);
    d.ClearModified();
    s.Click(s.Cell(0, &OrderLayout::employeeColumn));
    s.P().Key(vk::Down);
    s.P().Key(vk::Down);
    // From index 0 the first Down reaches Bob at 1 and the second stays there.
    s.P().Then([&] { EXPECT_EQ(d.GetSelectedEmployee(), 1) << "not past the last item"; });
    s.P().Key(vk::Return);
    s.P().Then([&] {
        EXPECT_EQ(d.IsEmployeeListOpen(), 0);
        EXPECT_EQ(d.FindLine(0)->employeeNumber, u"8");
        EXPECT_EQ(d.FindLine(0)->employeeName, u"Bob");
        EXPECT_EQ(d.FindLine(0)->rowDate.ToUtf8(), kOrderToday) << "Enter stamps the line";
        // Cleared between the two ways, so that the last check of the flag speaks for the press
        // alone.
        d.ClearModified();
    });
    s.Click(s.Cell(1, &OrderLayout::employeeColumn));
    // The row is asked for when the click is played; its rectangle depends on the list that the
    // press before it opens.
    s.Click([&] { return d.EmployeeRow(0); });
    s.Run();
    EXPECT_EQ(d.IsEmployeeListOpen(), 0);
    EXPECT_EQ(d.FindLine(1)->employeeNumber, u"7");
    EXPECT_EQ(d.FindLine(1)->employeeName, u"Ann");
    EXPECT_EQ(d.FindLine(1)->rowDate, u"20240101") << "a press does not stamp the line";
    EXPECT_EQ(d.IsModified(), 1);
}

// Goes through typing, pasting, menus, the entry box and the buttons on a document that is not
// editable. The selection may move, but the texts, the flag, the host's calls and the boxes must
// show no trace.
TEST(juxOrderComponentMouseTest, ADocumentNotEditableSelectsAndMovesButChangesNothing) {
    OrderScreen s;
    TestOrder& d = s.Document();
    // The host is ready to supply an item, so a button that did reach it would add or change a
    // line and show up below.
    s.listener.itemAnswer = 1;
    AddOrderLine(d, u"A", u"2", u"3");
    AddOrderLine(d, u"B", u"4", u"5");
    // Set before the script paints the document, so the blank line for new entries is not added
    // and the lines stay A and B.
    d.SetEditable(0);
    d.ClearModified();
    // Gives Ctrl+V a text to paste; the quantity staying "4" would otherwise prove little.
    s.P().Then([&] { s.P().SetClipboardText(u"Washer"); });
    s.Click(s.Cell(1, &OrderLayout::quantityColumn));
    s.P().Then([&] { EXPECT_EQ(Selection(d), "1 QUANTITY") << "cells are selected all the same"; });
    s.P().TypeText(u"7");
    s.P().Key(vk::Back);
    s.P().Key(vk::Delete);
    s.P().Key('V', kCtrl);
    s.P().Key(vk::Tab);
    s.P().Then([&] { EXPECT_EQ(Selection(d), "1 UNITPRICE") << "Tab moves all the same"; });
    s.Click(s.Cell(0, &OrderLayout::skuColumn));
    s.P().TypeText(u"x");
    s.P().Key(vk::Back);
    s.P().Key(vk::Return);
    s.RightClick(s.Cell(0, &OrderLayout::skuColumn));
    s.P().Then([&] { EXPECT_TRUE(s.Popups().empty()) << "no cell menu"; });
    s.Click(s.Of(&OrderLayout::entryBox));
    s.P().TypeText(u"a1");
    s.P().Key(vk::Return);
    s.RightClick(s.Of(&OrderLayout::entryBox));
    s.P().Then([&] {
        EXPECT_TRUE(s.Popups().empty()) << "no entry box menu";
        // The press on the box does not make it active, so the "a1" and Enter before this neither
        // fill it nor add a line.
        EXPECT_EQ(d.IsEntryActive(), 0);
    });
    s.Click(s.Of(&OrderLayout::addButton));
    s.Click(s.Of(&OrderLayout::scanSkuButton));
    s.Click(s.Of(&OrderLayout::shipToButton));
    s.Run();
    // The list ends with B, where an editable document would show an empty SKU behind it.
    EXPECT_EQ(OrderSkus(d), (Skus{"A", "B"})) << "no blank line, nothing added";
    EXPECT_EQ(d.FindLine(0)->sku, u"A");
    EXPECT_EQ(d.FindLine(1)->quantity, u"4");
    EXPECT_EQ(d.FindLine(1)->unitPrice, u"5");
    EXPECT_EQ(d.GetEntryText(), u"");
    // The "+" column has no width here, so the script has no rectangle to aim at and the layout is
    // checked instead.
    EXPECT_EQ(d.GetLayout().plusColumn.width, 0) << "no line buttons to press";
    EXPECT_EQ(d.IsModified(), 0);
    EXPECT_TRUE(s.listener.itemCalls.empty());
    EXPECT_TRUE(s.Scope().BoxLines().empty());
}

} // namespace
