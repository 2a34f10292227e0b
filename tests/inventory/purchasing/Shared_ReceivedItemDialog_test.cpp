// The received-item dialog on the headless backend over real tables, on every back-end: its checks in
// order with their boxes, the product taken from the typed SKU, an order line or the given product, the
// vendor list after New Vendor, and what OK hands back.
#include "inventory/products/Shared_ProductOnlySelectionDialog.h"
#include "inventory/purchasing/Shared_PurchaseOrderItemSelectionDialog.h"
#include "inventory/purchasing/Shared_ReceivedItemDialog.h"
#include "tests/inventory/purchasing/ReceivingFixture.h"

#include <gtest/gtest.h>

namespace {

// Runs the dialog through scripted steps: Run opens it and plays the steps given in its callback,
// Type fills the fields in one step, and Click presses a button by its caption. Run's answer tells
// whether the dialog was still open when the steps ended, which is how a refused OK is told from
// an accepted one. Message boxes collect in m_scope and are read through BoxLines, so tests that
// run several dialogs clear them where each count must start afresh. Results flattens the dialog's
// outputs into one string for comparison.
class ReceivedItemDialogTest : public ReceivingTest {
  protected:
    // Filled by position, so trailing members left out keep these defaults: {"4", "", "GONE"}
    // still means quantity 5 and cost 2.50, which lets a case fail on its SKU alone.
    struct Typed {
        const char16_t* vendor = u"4"; // selected by value; empty for none
        const char16_t* order = u"";
        const char16_t* sku = u"A7";
        const char16_t* part = u"";
        const char16_t* quantity = u"5";
        const char16_t* cost = u"2.50";
    };
    void Type(Shared_ReceivedItemDialog& dialog, const Typed& typed) {
        // The values are captured by copy because callers pass a temporary that is gone once Type
        // returns, while the dialog is captured by reference and must outlive the run.
        Step([&dialog, typed] {
            // An empty vendor leaves the list's selection as the dialog set it; it does not clear
            // a vendor already selected.
            if (*typed.vendor != 0) {
                dialog.GetVendorList().SelectByValue(typed.vendor);
            }
            dialog.GetOrderField().SetText(typed.order);
            // A dialog opened for a given product has this field disabled, and typing is skipped
            // there as it would be for a user.
            if (dialog.GetSkuField().IsEnabled() != 0) {
                dialog.GetSkuField().SetText(typed.sku);
            }
            dialog.GetPartField().SetText(typed.part);
            dialog.GetQuantityField().SetText(typed.quantity);
            dialog.GetCostField().SetText(typed.cost);
        });
    }
    // The results as "vendor|order|item|sku|description|part|quantity|cost|invoice|term".
    static std::string Results(const Shared_ReceivedItemDialog& d) {
        std::string out;
        for (const juxString* value : {&d.GetVendorNumber(), &d.GetOrderNumber(), &d.GetProductNumber(), &d.GetSku(),
                                       &d.GetDescription(), &d.GetPartNumber(), &d.GetQuantity(), &d.GetUnitCost(),
                                       &d.GetInvoiceNumber(), &d.GetPaymentTerm()}) {
            // A separator is added once out holds text, so the vendor, which comes first, must be
            // non-empty for the positions to line up: 4, empty, 8 gives "4||8".
            out += (out.empty() ? "" : "|") + value->Trimmed().ToUtf8();
        }
        return out;
    }
};

TEST_P(ReceivedItemDialogTest, TheChecksRefuseInTheirOrderAndKeepWhatWasTyped) {
    // The row exists but is inactive, so the GONE case shows that finding the SKU in the table is
    // not enough.
    AddProduct(u"9", u"GONE", {{u"isActive", u"N"}});
    struct Case {
        const char* name;
        Typed typed;
        int answer;
        std::vector<std::string> boxes;
        bool accepted;
    };
    // Each case breaks one check and leaves the other values good, so the expected box can come
    // from that check alone. The quantity limit lies between 0.009, refused, and 0.01, accepted. A
    // zero or empty cost asks instead of refusing, and there the answer decides: no keeps the
    // dialog open, yes accepts.
    const Case cases[] = {
        {"no vendor", {u"", u"", u"A7", u"", u"5"}, kAnswerYes, {"No vendor selected: Please select a vendor."}, false},
        {"0.009 is no quantity", {u"4", u"", u"A7", u"", u"0.009"}, kAnswerYes,
         {"No quantity specified: Please enter the quantity that was received."}, false},
        {"a negative quantity", {u"4", u"", u"A7", u"", u"-2"}, kAnswerYes,
         {"No quantity specified: Please enter the quantity that was received."}, false},
        {"0.01 is one", {u"4", u"", u"A7", u"", u"0.01"}, kAnswerYes, {}, true},
        {"cost 0, answered no", {u"4", u"", u"A7", u"", u"5", u"0"}, kAnswerNo,
         {"Warning: You did not specify a cost, do you want to proceed with saving the item anyway?"}, false},
        {"no cost, answered yes", {u"4", u"", u"A7", u"", u"5", u""}, kAnswerYes,
         {"Warning: You did not specify a cost, do you want to proceed with saving the item anyway?"}, true},
        {"a deleted product's SKU", {u"4", u"", u"GONE"}, kAnswerYes, {"Invalid SKU: Please enter a valid SKU."},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes pile up across runs; without clearing, a case would also see those of the cases
        // before it.
        m_scope->boxes.clear();
        AnswerQuestions(c.answer);
        Shared_ReceivedItemDialog dialog(juxString(), juxString(), u"INV-1", u"NET30");
        std::string typedAfter;
        const bool open = Run(dialog, [&] {
            Type(dialog, c.typed);
            Click(u"OK");
            // Read in a step after OK, while a refused dialog is still open, to show that the
            // refusal cleared none of the three fields.
            Step([&] {
                typedAfter = dialog.GetQuantityField().GetText().ToUtf8() + "|" + dialog.GetCostField().GetText().ToUtf8() +
                             "|" + dialog.GetSkuField().GetText().ToUtf8();
            });
        });
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(open, !c.accepted);
        EXPECT_EQ(dialog.IsAccepted(), c.accepted ? 1 : 0);
        // Field texts are compared just for refusals; after an accepted OK the dialog has closed
        // and its results matter instead.
        if (!c.accepted) {
            EXPECT_EQ(typedAfter, juxString(c.typed.quantity).ToUtf8() + "|" + juxString(c.typed.cost).ToUtf8() +
                                      "|" + juxString(c.typed.sku).ToUtf8());
        }
    }
    // The vendor chosen is kept even though a later check refused.
    Shared_ReceivedItemDialog dialog{juxString(), juxString(), juxString(), juxString()};
    Run(dialog, [&] {
        // Quantity 0 passes the vendor check and fails the next one, so the vendor is already
        // stored when OK is refused.
        Type(dialog, {u"4", u"", u"A7", u"", u"0"});
        Click(u"OK");
    });
    EXPECT_EQ(dialog.GetVendorNumber().Trimmed(), u"4");
}

TEST_P(ReceivedItemDialogTest, TheProductComesFromTheTypedSkuOrTheGivenProduct) {
    // A line of order 12 picked (A), then B's SKU typed: B is received; quantity and cost stay as typed.
    Shared_ReceivedItemDialog dialog(juxString(), u"4", u"INV-77", u"NET60");
    std::string pickedSku;
    EXPECT_FALSE(Run(dialog, [&] {
        Step([&] { dialog.GetOrderField().SetText(u"12"); });
        Step([&] { ClickControl(P(), dialog, dialog.GetFromOrderButton()); });
        Step([&] {
            auto* picker = FindOpenDialog<Shared_PurchaseOrderItemSelectionDialog>(P());
            // A fatal assertion inside a lambda leaves that lambda, not the test; the remaining
            // steps and the expectations below still run.
            ASSERT_NE(picker, nullptr);
            const std::vector<juxRect>& lines = picker->GetGrid().GetRowRects();
            ASSERT_FALSE(lines.empty());
            P().Advance(600);
            // The point is a quarter across and halfway down the first row's rectangle, well
            // inside the row. Double-clicking takes the line, as the SKU read in the next step
            // confirms.
            P().DoubleClick(picker->GetHandle(), lines[0].x + lines[0].width / 4, lines[0].y + lines[0].height / 2);
        });
        // Must come before Type, which replaces the picked A7 with B8.
        Step([&] { pickedSku = dialog.GetSkuField().GetText().ToUtf8() + "|" + dialog.GetNameField().GetText().ToUtf8(); });
        Type(dialog, {u"4", u"12", u"B8", u"P-9", u"3", u"10.00"});
        Click(u"OK");
    }));
    EXPECT_EQ(pickedSku, "A7|Item A7");
    // Item 8 and "Item B8" show that OK looked the product up again from the typed SKU instead of
    // keeping the picked line's product 7, while order 12 stays.
    EXPECT_EQ(Results(dialog), "4|12|8|B8|Item B8|P-9|3|10.00|INV-77|NET60");

    // Given a product: SKU and name locked, no lookup at OK, and no invoice or term handed back.
    Shared_ReceivedItemDialog given(u"7", juxString(), juxString(), juxString());
    // Starting at -1 makes a step that never ran fail the comparisons with 0 below.
    int skuEnabled = -1;
    int nameEnabled = -1;
    int termSelected = -1;
    EXPECT_FALSE(Run(given, [&] {
        Step([&] {
            skuEnabled = given.GetSkuField().IsEnabled();
            nameEnabled = given.GetNameField().IsEnabled();
            termSelected = given.GetTermList().GetSelectedIndex();
            // Text put into the locked field is not looked up.
            given.GetSkuField().SetText(u"B8");
        });
        // The empty SKU here is not written, since the field is disabled, so B8 from the step
        // before is still in it when OK is clicked. The result must nevertheless be product 7.
        Type(given, {u"20", u"", u"", u"", u"2", u"1.00"});
        Click(u"OK");
    }));
    EXPECT_EQ(skuEnabled, 0);
    EXPECT_EQ(nameEnabled, 0);
    EXPECT_LT(termSelected, 0);
    EXPECT_EQ(Results(given), "20||7|A7|Item A7||2|1.00||");
    // The streamed text is evaluated only on failure, so element 0 is not touched when the list is
    // empty. No clearing happened between the two dialogs, so this covers both runs.
    EXPECT_TRUE(BoxLines().empty()) << BoxLines()[0];
}

TEST_P(ReceivedItemDialogTest, OrderPickerNeedsANumberAndNewVendorKeepsTheDialogsVendor) {
    // Empty text, letters and zero all count as no order number, and each must give the box
    // without opening the picker.
    for (const char16_t* order : {u"", u"abc", u"0"}) {
        SCOPED_TRACE(juxString(order).ToUtf8());
        m_scope->boxes.clear();
        Shared_ReceivedItemDialog dialog(juxString(), u"4", juxString(), juxString());
        bool pickerOpened = false;
        Run(dialog, [&] {
            Step([&] { dialog.GetOrderField().SetText(order); });
            Step([&] { ClickControl(P(), dialog, dialog.GetFromOrderButton()); });
            Step([&] { pickerOpened = FindOpenDialog<Shared_PurchaseOrderItemSelectionDialog>(P()) != nullptr; });
        });
        EXPECT_FALSE(pickerOpened);
        // Lines have the form "title: text", so the leading colon means the box has an empty
        // title.
        EXPECT_EQ(BoxLines(), (std::vector<std::string>{": Please enter the purchase order number first"}));
    }

    // New Vendor: a vendor saved in the setup is listed; the list keeps vendor 4, the dialog's own.
    m_scope->boxes.clear();
    Shared_ReceivedItemDialog dialog(juxString(), u"4", juxString(), juxString());
    std::vector<std::string> names;
    juxString selected;
    Run(dialog, [&] {
        Step([&] { ClickControl(P(), dialog, dialog.GetNewVendorButton()); });
        Step([&] {
            auto* setup = FindOpenDialog<Shared_VendorSetup>(P());
            ASSERT_NE(setup, nullptr);
            // The row goes straight into the table while the setup is open, standing in for a save
            // there. It must be written before the close request, because the dialog's list is
            // expected to show it once the setup has gone.
            AddRow(u"suppliers", {{u"identitysupplierno", u"30"}, {u"suppliername", u"Aaa Oil"}, {u"isActive", u"Y"}});
            P().RequestClose(setup->GetHandle());
        });
        Step([&] {
            juxComboBox& list = dialog.GetVendorList();
            for (int i = 0; i < list.GetItemCount(); ++i) {
                juxString text, value;
                list.GetItem(i, text, value);
                names.push_back(text.ToUtf8());
            }
            selected = list.GetSelectedValue();
        });
    });
    // Sorted by name, the new vendor lands first despite its number 30 and moves the others down
    // one place. A selection kept by position would now point at a different vendor, so the check
    // on value 4 below proves it is kept by value.
    EXPECT_EQ(names, (std::vector<std::string>{"Aaa Oil", "Fuel Co", "Gas Supply"}));
    EXPECT_EQ(selected.Trimmed(), u"4");
}

TEST_P(ReceivedItemDialogTest, LookupProductFillsTheSkuAndName) {
    Shared_ReceivedItemDialog dialog(juxString(), u"4", juxString(), u"NONE");
    std::string shown;
    EXPECT_FALSE(Run(dialog, [&] {
        Step([&] { ClickControl(P(), dialog, dialog.GetLookupButton()); });
        Step([&] {
            auto* picker = FindOpenDialog<Shared_ProductOnlySelectionDialog>(P());
            ASSERT_NE(picker, nullptr);
            juxTable& grid = picker->GetGrid();
            const std::vector<juxRect>& lines = grid.GetRowRects();
            // The row is found by its SKU, so the test does not depend on the list's order. The
            // second bound keeps the index within the row rectangles, which may be fewer than the
            // rows.
            for (int64_t row = 0; row < grid.GetRowCount() && row < static_cast<int64_t>(lines.size()); ++row) {
                juxString sku;
                grid.GetCellValue(row, u"scancode", sku);
                if (sku.Trimmed() == u"B8") {
                    const juxRect& line = lines[static_cast<size_t>(row)];
                    P().Advance(600);
                    P().DoubleClick(picker->GetHandle(), line.x + line.width / 4, line.y + line.height / 2);
                    // Leaves the step once the row is taken; falling out of the loop instead
                    // reaches the failure below.
                    return;
                }
            }
            FAIL() << "B8 is not listed";
        });
        Step([&] {
            shown = dialog.GetSkuField().GetText().ToUtf8() + "|" + dialog.GetNameField().GetText().ToUtf8();
            // Lookup supplies just the product, so quantity and cost are typed here; without them
            // OK would raise a box and the dialog would not close cleanly.
            dialog.GetQuantityField().SetText(u"1");
            dialog.GetCostField().SetText(u"10.00");
        });
        Click(u"OK");
    }));
    EXPECT_EQ(shown, "B8|Item B8");
    // The empty places are the order, part and invoice numbers: none was typed or passed in, and
    // the lookup does not invent them.
    EXPECT_EQ(Results(dialog), "4||8|B8|Item B8||1|10.00||NONE");
    EXPECT_TRUE(BoxLines().empty()) << BoxLines()[0];
}

// Parameterized tests run only when instantiated; this repeats each one for every back-end in the
// list, with SalesBackendName supplying the name suffix.
INSTANTIATE_TEST_SUITE_P(Backends, ReceivedItemDialogTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
