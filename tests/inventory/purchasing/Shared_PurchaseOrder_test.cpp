// The purchase-order screen on the headless backend over real tables, on every back-end: the suggested
// list, the first save and what it stores, the on-order counts through save, add, delete and void, the
// refusals, the failures that must leave the order whole, and the right.
#include "inventory/purchasing/OnOrderQuantity.h"
#include "inventory/purchasing/Shared_PurchaseOrder.h"
#include "inventory/juxInventoryRegistration.h"
#include "shell/menus/CommonMenusManager.h"
#include "tests/inventory/purchasing/PurchaseOrderFixture.h"
#include "tests/sales/options/DialogOverFrame.h"

namespace {

// Takes the purchase-order screen through its commands and compares the document on screen with
// the rows in the database. The scripts run inside Run, where steps read the screen or call its
// methods directly and clicks and typed answers go through the headless platform; values needed
// later are copied into locals of the test. The thread through most tests is the on-order count of
// a product, which has to follow the order lines when they are saved, added, deleted or voided,
// and stay put when a write fails. Write failures are produced by naming a table in the counting
// database's failUpdateTable, which stays in force until it is cleared.
class PurchaseOrderScreenTest : public PurchaseOrderTest {};

// The suggested quantity is minimum - actual - on order + extra, for active products whose stock
// is not above the minimum, and a result of 0 gives no line. Product 13 shows that the stock test
// comes first: 10 - 11 - 0 + 5 would be 4, yet it is left out.
TEST_P(PurchaseOrderScreenTest, TheSuggestedListOrdersUpToTheMinimumAndExtra) {
    // number, min, actual, on order, extra, isService, isActive
    const char16_t* const products[][7] = {
        {u"11", u"10", u"4", u"3", u"5", u"N", u"Y"},      // 10 - 4 - 3 + 5 = 8
        {u"12", u"10", u"10", u"0", u"0", u"N", u"Y"},     // 0: none
        {u"13", u"10", u"11", u"0", u"5", u"N", u"Y"},     // above the minimum: skipped
        {u"14", u"0", u"-3", u"0", u"0", u"N", u"Y"},      // 3
        {u"15", u"10", u"0", u"0", u"0", u"N", u"N"},      // inactive: never
        {u"16", u"2", u"0", u"0", u"0", u"Y", u"Y"},       // a service takes part: 2
        {u"17", u"10", u"4.00", u"3.00", u"", u"N", u"Y"}, // 3.00 reads 3: 3
        {u"18", u"10", u"10", u"0", u"4", u"N", u"Y"},     // at the minimum takes part: 10 - 10 - 0 + 4 = 4
    };
    for (const auto& p : products) {
        Product(p[0], juxString(u"S") + p[0],
                {{u"minquantity", p[1]},
                 {u"actualinventory", p[2]},
                 {u"onorderinventory", p[3]},
                 {u"reorderlevel_aboveminimum", p[4]},
                 {u"isService", p[5]},
                 {u"isActive", p[6]}});
    }
    Shared_PurchaseOrder screen;
    EXPECT_FALSE(Run(screen, [&] {
        NewOrderForFuelCo(screen, true);
        Click(u"Close");
    }));
    // The screen object outlives its window, so the document can still be read after Close. The
    // lines are sorted because the order of the products is not part of the check.
    std::vector<std::string> lines = DocumentLines(screen.GetDocument());
    std::sort(lines.begin(), lines.end());
    // Suggested lines carry neither a SKU nor a saved quantity, hence the empty second and last
    // fields.
    EXPECT_EQ(lines, (std::vector<std::string>{"11||Item S11|8|1.25|", "14||Item S14|3|1.25|",
                                               "16||Item S16|2|1.25|", "17||Item S17|3|1.25|",
                                               "18||Item S18|4|1.25|"}));
    juxString item, sku, description, quantity, price, date, employee, saved;
    ASSERT_EQ(screen.GetDocument().GetLine(0, item, sku, description, quantity, price, date, employee, saved),
              1);
    EXPECT_EQ(date, m_today);
    EXPECT_EQ(employee, kSaleClerkNumber);
    EXPECT_EQ(screen.GetVendorNumber().Trimmed(), u"20");
    // The streamed text is evaluated when the check fails, so the first box is not touched while
    // the list is empty.
    EXPECT_TRUE(BoxLines().empty()) << BoxLines()[0];
}

// Follows one order through save, second save, reload, added line, deleted line and void, with the
// counts read after the steps that could move them. Product 13 is a package (groupitem Y) and must
// keep its count throughout.
TEST_P(PurchaseOrderScreenTest, AnOrderThroughItsLifeKeepsTheOnOrderCounts) {
    // Suggested: 10 - 4 - 3 + 0 = 3.
    Product(u"11", u"A11",
            {{u"minquantity", u"10"}, {u"actualinventory", u"4"}, {u"onorderinventory", u"3"}});
    Product(u"12", u"B12", {{u"onorderinventory", u"1.5"}});
    Product(u"13", u"P13", {{u"groupitem", u"Y"}, {u"onorderinventory", u"2"}});
    Shared_PurchaseOrder screen;
    std::vector<std::string> afterSave;
    std::vector<std::string> afterSaveAgain;
    std::vector<std::string> afterAdd;
    std::vector<std::string> afterDelete;
    std::vector<std::string> viewLines;
    juxString savedNumber;
    int editableAfterSave = -1;
    const std::vector<juxString> stock = {u"onorderinventory"};
    // Reads the database anew at each call, so it gives the counts of that moment.
    auto counts = [&] { return std::vector<std::string>{OnOrder(u"11"), OnOrder(u"12"), OnOrder(u"13")}; };
    EXPECT_FALSE(Run(screen, [&] {
        NewOrderForFuelCo(screen, true);
        AddItemBySku(screen, u"B12");
        TypeQuantity(screen, 1, u"5");
        AddItemBySku(screen, u"P13");
        TypeQuantity(screen, 2, u"2");
        Click(u"Save");
        Step([&] {
            afterSave = counts();
            savedNumber = screen.GetOrderNumber();
            editableAfterSave = screen.GetDocument().IsEditable();
        });
        // Saving again must not count the same quantities a second time.
        Click(u"Save");
        Step([&] {
            afterSaveAgain = counts();
            ASSERT_EQ(screen.LoadOrder(savedNumber), 1);
            screen.OnOK();
        });
    }));
    EXPECT_EQ(screen.IsAccepted(), 1);
    EXPECT_EQ(savedNumber.Trimmed(), u"41");
    EXPECT_EQ(editableAfterSave, 0);
    // 3 + 3 = 6.00 and 1.5 + 5 = 6.50. The package still reads "2" without decimals, as it was
    // stored.
    EXPECT_EQ(afterSave, (std::vector<std::string>{"6.00", "6.50", "2"})) << "a package never moves";
    EXPECT_EQ(afterSaveAgain, afterSave);
    EXPECT_EQ(counts(), afterSave);
    EXPECT_EQ(Trimmed(u"purchase_order_header", {u"identityorderno", u"identityemployeeno",
                                                 u"identitysupplierno", u"sdate", u"isActive"}),
              (std::vector<std::string>{"41|" + juxString(kSaleClerkNumber).ToUtf8() + "|20|" +
                                        m_today.ToUtf8() + "|Y"}));
    // The first line came from the suggested list and has no part number; the two added by SKU
    // have theirs.
    EXPECT_EQ(
        Trimmed(u"purchase_order", {u"identityorderno", u"identityitemno", u"partnumber", u"weight",
                                    u"itemdescription", u"sdate", u"quantity", u"unitprice", u"isActive"}),
        (std::vector<std::string>{"41|11|||Item A11|" + m_today.ToUtf8() + "|3|1.25|Y",
                                  "41|12|B12||Item B12|" + m_today.ToUtf8() + "|5|1.25|Y",
                                  "41|13|P13||Item P13|" + m_today.ToUtf8() + "|2|1.25|Y"}));

    // The saved order again: a line added with 4, then the first line deleted, then a void.
    Shared_PurchaseOrder again;
    // LoadOrder is called directly here instead of through View Order, so SetOrderControls(1)
    // follows it before the item and void commands are used.
    EXPECT_FALSE(Run(again, [&] {
        Step([&] {
            ASSERT_EQ(again.LoadOrder(u"41"), 1);
            again.SetOrderControls(1);
            AnswerQuestions(kAnswerYes);
        });
        AddItemBySku(again, u"B12");
        // On a saved order, adding an item asks for quantity and price in a dialog; the answer is
        // 4 at 2.00.
        ScriptGetValueAnswer(P(), {u"4", u"2.00"}, DialogExit::Ok);
        // No Save is clicked: the added line is already stored and counted, 6.50 + 4 = 10.50. The
        // order is loaded again to see the line as the database has it.
        Step([&] {
            afterAdd = counts();
            ASSERT_EQ(again.LoadOrder(u"41"), 1);
            viewLines = DocumentLines(again.GetDocument());
            again.SetOrderControls(1);
            again.GetDocument().SelectCell(0, juxPurchaseOrderComponent::kDescription);
            EXPECT_EQ(again.DeleteItem(), 1);
            afterDelete = counts();
        });
        Click(u"Void Order");
        ScriptGetValueAnswer(P(), {u"  Late truck  "}, DialogExit::Ok);
        // Clears the modified mark so that the following Close has no unsaved change to ask about.
        Step([&] { again.GetDocument().ClearModified(); });
        Click(u"Close");
    }));
    EXPECT_EQ(afterAdd, (std::vector<std::string>{"6.00", "10.50", "2"}));
    EXPECT_EQ(viewLines.back(), "12||Item B12|4|2.00|4") << "a line added to a saved order has no SKU";
    EXPECT_EQ(afterDelete, (std::vector<std::string>{"3.00", "10.50", "2"}));
    // The void gives back both lines of product 12: 10.50 - 5 - 4 = 1.50, its count before the
    // order. Product 11 stays at 3.00, as its deleted line must not be given back twice.
    EXPECT_EQ(counts(), (std::vector<std::string>{"3.00", "1.50", "2"}));
    EXPECT_EQ(Trimmed(u"purchase_order_header", {u"isActive", u"note", u"voideddate", u"voidedbyemployee"}),
              (std::vector<std::string>{"N|Late truck|" + m_today.ToUtf8() + "|" +
                                        juxString(kSaleClerkNumber).ToUtf8()}));
    EXPECT_EQ(Trimmed(u"purchase_order", {u"identityitemno", u"isActive"}),
              (std::vector<std::string>{"12|N", "13|N", "12|N"}))
        << "the deleted line is gone, the others voided";
    // After the void the screen holds no order number any more.
    EXPECT_EQ(again.GetOrderNumber(), juxString());
    EXPECT_EQ(again.LoadOrder(u"41"), 0) << "a voided order cannot be loaded";
}

// The cases build on each other, since the first three change the same row: 3.00 - 5 would be -2
// and is stored as 0.00, then 0 + 7 = 7.00, and adding 0 succeeds without a change. The package,
// the inactive product and the unknown number answer false; "-" stands for a product that has no
// row.
TEST_P(PurchaseOrderScreenTest, OnOrderCountsAreClampedAndPackagesNeverMove) {
    Product(u"11", u"A11", {{u"onorderinventory", u"3.00"}});
    Product(u"12", u"P12", {{u"groupitem", u"Y"}, {u"onorderinventory", u"2"}});
    Product(u"13", u"G13", {{u"isActive", u"N"}, {u"onorderinventory", u"1"}});
    const struct {
        const char16_t* item;
        int quantity;
        bool result;
        const char* stored;
    } cases[] = {{u"11", -5, true, "0.00"}, {u"11", 7, true, "7.00"}, {u"11", 0, true, "7.00"},
                 {u"12", 4, false, "2"},    {u"13", 4, false, "1"},   {u"99", 4, false, "-"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(juxString(c.item).ToUtf8() + " " + std::to_string(c.quantity));
        EXPECT_EQ(UpdateOnOrderQuantity(c.item, c.quantity), c.result);
        EXPECT_EQ(OnOrder(c.item), c.stored);
    }
}

// Each case adds its lines straight to the document, past the item lookup and the typing, so that
// SaveOrder itself has to refuse them. The item numbers in the messages count from 1, so a fault
// in the second line is reported as Item 2.
TEST_P(PurchaseOrderScreenTest, ASaveRefusesAnOrderThatIsNotComplete) {
    Product(u"11", u"A11");
    Product(u"12", u"B12");
    const struct {
        const char* name;
        std::function<void(Shared_PurchaseOrder&)> lines;
        std::string box;
    } cases[] = {
        {"no lines", [](Shared_PurchaseOrder&) {},
         "Blank orders cannot be saved.: Order does not contain any items."},
        {"second line without description",
         [](Shared_PurchaseOrder& s) {
             s.GetDocument().AddLine(u"11", u"A11", u"Item A11", u"2", u"1", u"", u"7", u"0", 1);
             s.GetDocument().AddLine(u"12", u"B12", u"", u"2", u"1", u"", u"7", u"0", 1);
         },
         "Invalid description: Item 2 description cannot be blank, please correct it and try saving again."},
        {"quantity 0",
         [](Shared_PurchaseOrder& s) {
             s.GetDocument().AddLine(u"11", u"A11", u"Item", u"0", u"1", u"", u"7", u"0", 1);
         },
         "Invalid quantity: Item 1 quantity is invalid, please correct it and try saving again."},
        {"empty quantity",
         [](Shared_PurchaseOrder& s) {
             s.GetDocument().AddLine(u"11", u"A11", u"Item", u"1", u"1", u"", u"7", u"0", 1);
             s.GetDocument().AddLine(u"12", u"B12", u"Item", u"", u"1", u"", u"7", u"0", 1);
         },
         "Invalid quantity: Item 2 quantity is invalid, please correct it and try saving again."},
        {"item number not above 0",
         [](Shared_PurchaseOrder& s) {
             s.GetDocument().AddLine(u"-1", u"", u"Item", u"1", u"1", u"", u"7", u"0", 1);
         },
         "Invalid item#: Item 1 is invalid, please correct it and try saving again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_scope->boxes.clear();
        // A new screen for each case keeps the refused lines of one out of the next.
        Shared_PurchaseOrder screen;
        int saved = -1;
        EXPECT_FALSE(Run(screen, [&] {
            NewOrderForFuelCo(screen, false);
            Step([&] {
                c.lines(screen);
                saved = screen.SaveOrder();
            });
            Click(u"Close");
        }));
        EXPECT_EQ(saved, 0);
        EXPECT_EQ(BoxLines(), (std::vector<std::string>{c.box}));
        // The checks come before the order number is drawn: the key still reads 40, and a refused
        // order uses up no number.
        EXPECT_EQ(Trimmed(u"identitykeys", {u"keyname", u"keyvalue"}).back(), "IDENTITYORDERNO|40")
            << "no number drawn";
        EXPECT_TRUE(Rows(u"purchase_order_header", {u"identityorderno"}).empty());
    }
}

// Three failures, each with a screen of its own: a save called directly, a save made while
// closing, and a void. Afterwards the stored rows, the on-order count and the document must agree
// with the state before the failure.
TEST_P(PurchaseOrderScreenTest, FailedWritesLeaveTheOrderWhole) {
    Product(u"11", u"A11", {{u"onorderinventory", u"1.00"}});
    // The lines cannot be written after the header was: no header is left.
    {
        Shared_PurchaseOrder screen;
        int saved = -1;
        EXPECT_FALSE(Run(screen, [&] {
            NewOrderForFuelCo(screen, false);
            AddItemBySku(screen, u"A11");
            TypeQuantity(screen, 0, u"6");
            Step([&] {
                // The failure is switched on around this one save and cleared at once. The screen
                // must remain an editable order without a number, so that it can still be saved as
                // a new one.
                Counting().failUpdateTable = u"purchase_order";
                saved = screen.SaveOrder();
                Counting().failUpdateTable = juxString();
                EXPECT_EQ(screen.HasOrderNumber(), 0);
                EXPECT_EQ(screen.GetDocument().IsEditable(), 1);
                AnswerQuestions(kAnswerNo);
            });
            Click(u"Close");
        }));
        EXPECT_EQ(saved, 0);
        EXPECT_TRUE(Rows(u"purchase_order_header", {u"identityorderno"}).empty());
        EXPECT_TRUE(Rows(u"purchase_order", {u"identityorderno"}).empty());
        // Had the count moved before the lines were written, it would read 7.00 here.
        EXPECT_EQ(OnOrder(u"11"), "1.00");
    }
    // Answering yes on closing a new order whose save fails keeps the screen open with its line.
    {
        Shared_PurchaseOrder screen;
        std::vector<std::string> linesAfterRefusedClose;
        int stillOpen = -1;
        EXPECT_FALSE(Run(screen, [&] {
            NewOrderForFuelCo(screen, false);
            AddItemBySku(screen, u"A11");
            TypeQuantity(screen, 0, u"6");
            // This time the failure stays on past the step, because the save happens when Close
            // asks its question and gets yes.
            Step([&] {
                Counting().failUpdateTable = u"purchase_order";
                AnswerQuestions(kAnswerYes);
            });
            Click(u"Close");
            Step([&] {
                Counting().failUpdateTable = juxString();
                stillOpen = screen.IsEnded() ? 0 : 1;
                linesAfterRefusedClose = DocumentLines(screen.GetDocument());
                // The second Close is answered no, which leaves the order unsaved and lets the
                // screen end.
                AnswerQuestions(kAnswerNo);
            });
            Click(u"Close");
        }));
        EXPECT_EQ(stillOpen, 1);
        // The last field, the saved quantity, is still 0 because nothing was stored.
        EXPECT_EQ(linesAfterRefusedClose, (std::vector<std::string>{"11|A11|Item A11|6|1.25|0"}));
    }
    // A saved order: the void of its lines fails (nothing changes), Add Item with a bad quantity writes
    // nothing.
    Shared_PurchaseOrder screen;
    std::vector<std::string> before;
    int voided = -1;
    EXPECT_FALSE(Run(screen, [&] {
        NewOrderForFuelCo(screen, false);
        AddItemBySku(screen, u"A11");
        TypeQuantity(screen, 0, u"6");
        Click(u"Save");
        Step([&] {
            // Taken after the successful save and before the failing void, as the state the rows
            // must still have at the end.
            before = Trimmed(u"purchase_order", {u"identityitemno", u"quantity", u"isActive"});
            Counting().failUpdateTable = u"purchase_order";
            AnswerQuestions(kAnswerYes);
        });
        Click(u"Void Order");
        ScriptGetValueAnswer(P(), {u"wrong vendor"}, DialogExit::Ok);
        Step([&] {
            // A void that went through would leave no order number, so 1 shows that the order was
            // kept.
            voided = screen.HasOrderNumber();
            Counting().failUpdateTable = juxString();
        });
        // A negative quantity and one that is no number are both refused. The order has one line
        // already, so the message speaks of Item 2.
        for (const char16_t* typed : {u"-3", u"abc"}) {
            AddItemBySku(screen, u"A11");
            ScriptGetValueAnswer(P(), {typed, u"1.00"}, DialogExit::Ok);
        }
        Click(u"Close");
    }));
    EXPECT_EQ(voided, 1) << "the order stays on screen";
    EXPECT_EQ(Trimmed(u"purchase_order_header", {u"isActive"}), (std::vector<std::string>{"Y"}));
    EXPECT_EQ(Trimmed(u"purchase_order", {u"identityitemno", u"quantity", u"isActive"}), before);
    // 1.00 + 6 from the save. The failed void did not take the 6 back, and the refused items added
    // nothing.
    EXPECT_EQ(OnOrder(u"11"), "7.00");
    const std::string invalid =
        "Invalid quantity: Item 2 quantity is invalid, please correct it and try saving again.";
    const std::vector<std::string> boxes = BoxLines();
    // The matching boxes are counted instead of comparing the whole list, as the void and the
    // closing may leave boxes of their own.
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), invalid), 2);
}

// Voiding is tried before the order has a number and then, once saved, with a reason of blanks
// only.
TEST_P(PurchaseOrderScreenTest, VoidNeedsAReasonAndANumber) {
    Product(u"11", u"A11");
    Shared_PurchaseOrder screen;
    int onNew = -1;
    int blank = -1;
    EXPECT_FALSE(Run(screen, [&] {
        NewOrderForFuelCo(screen, false);
        AddItemBySku(screen, u"A11");
        TypeQuantity(screen, 0, u"2");
        Step([&] {
            // Refused with 0 and without a box: the list below holds nothing from this call.
            onNew = screen.VoidOrder();
            EXPECT_EQ(screen.SaveOrder(), 1);
            AnswerQuestions(kAnswerYes);
        });
        Click(u"Void Order");
        // Three blanks count as no reason, so the void stops after the confirmation and the order
        // keeps its number, its active rows and its empty note.
        ScriptGetValueAnswer(P(), {u"   "}, DialogExit::Ok);
        Step([&] { blank = screen.HasOrderNumber(); });
        Click(u"Close");
    }));
    EXPECT_EQ(onNew, 0);
    EXPECT_EQ(blank, 1);
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{
                              "Void Confirmation: Are you sure you want to void this purchase order?",
                              ": You must enter a reason for voinding the order"}));
    EXPECT_EQ(Trimmed(u"purchase_order_header", {u"isActive", u"note"}), (std::vector<std::string>{"Y|"}));
    EXPECT_EQ(Trimmed(u"purchase_order", {u"isActive"}), (std::vector<std::string>{"Y"}));
}

TEST_P(PurchaseOrderScreenTest, TheInventoryCommandOpensTheScreenOnlyWithTheRight) {
    // The entries have to be registered before the menu manager is given the command, since it is
    // through them that the screen opens.
    juxRegisterInventoryEntries();
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "with the right" : "without");
        Grant(right);
        m_scope->boxes.clear();
        CommonMenusManager menus;
        int handled = -1;
        bool shown = false;
        // The first function sends the command, the second is the script that runs while the
        // screen, if there is one, is open over the frame.
        const DialogOverFrameRun run = RunEntryOverFrame<Shared_PurchaseOrder>(
            P(),
            [&](juxComponent* parent) {
                handled = menus.HandleCommand(parent, 3103);
                return handled;
            },
            [&] {
                Step([&] {
                    auto* screen = FindOpenDialog<Shared_PurchaseOrder>(P());
                    // Without the right no screen is found and shown stays false, which is the
                    // expected outcome of that pass and not a failure of the step.
                    shown = screen != nullptr && screen->IsEnded() == 0;
                    if (shown) {
                        EXPECT_EQ(juxString(m_scope->Info(screen->GetHandle()).title), u"Purchase Order");
                        EXPECT_EQ(screen->IsMaximized(), 1);
                        // Before an order is begun there is nothing to save, so Save is disabled
                        // while New Order can be used.
                        EXPECT_EQ(screen->GetButton(Shared_PurchaseOrder::kSaveCommand).IsEnabled(), 0);
                        EXPECT_EQ(screen->GetButton(Shared_PurchaseOrder::kNewOrderCommand).IsEnabled(), 1);
                    }
                });
                // There is a Close button to click only when the screen has opened.
                if (right) {
                    Click(u"Close");
                }
            });
        // The command counts as handled in both passes; a refusal for lack of the right answers 1
        // too and is told by its box.
        EXPECT_EQ(handled, 1);
        EXPECT_FALSE(run.open);
        EXPECT_EQ(shown, right);
        EXPECT_EQ(BoxLines(), right ? std::vector<std::string>{}
                                    : std::vector<std::string>{"Permission denied: No access allowed"});
    }
}

// Runs each test of the suite once for every back-end in JUX_SALES_BACKENDS, with SalesBackendName
// supplying the suffix of the test names.
INSTANTIATE_TEST_SUITE_P(Backends, PurchaseOrderScreenTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
