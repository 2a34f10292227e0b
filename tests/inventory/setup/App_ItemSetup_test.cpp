// The simple product setup dialog driven over a frame on the record-file database, an SQLite file and the
// MariaDB test server: its refusals in order, a new product's stored columns, an edit that keeps the
// department and the other columns, combos without a matching item, a failed write, Cancel and the layout.
#include "inventory/setup/App_ItemSetup.h"

#include "InventorySetupFixture.h"
#include "tests/sales/options/DialogOverFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a user would enter, in the order of this struct. The dialog's own calls order their texts
// differently, with tax and category before price and quantity, so an Entry cannot be matched to
// them position by position.
struct Entry {
    std::u16string sku;
    std::u16string name;
    std::u16string price;
    std::u16string quantity;
    // Tax and category hold the value of a combo item, which is its number, not the text it shows.
    std::u16string tax;
    std::u16string category;
};

// RunNew and the ShowEdit calls in the tests open the dialog over a frame, and Fill works it from
// inside. A run reports two things that the tests keep apart: the answer, 1 if the dialog returned
// true, and whether it was still open after the steps, which is how a refusal is recognised. Texts
// passed by reference show what was handed back, and Product shows what was stored.
class ItemSetupTest : public InventorySetupTest {
  protected:
    void SetUp() override {
        InventorySetupTest::SetUp();
        // The base SetUp may have failed or skipped, and its return does not end this one.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // The first product stored gets 501.
        SetCounter(u"IDENTITYITEMNO", u"500");
        // Only 7 can be chosen in the dialog: 8 is not a STOCK category and 9 is inactive. The
        // blanks around the name are there for the check that the combo trims it.
        AddCategory(u"7", u"STOCK", u"  Snacks ");
        AddCategory(u"8", u"BANK", u"Fees");
        AddCategory(u"9", u"STOCK", u"Old", u"N");
    }
    // Inside the open dialog: the entry put into its controls, then a click on the button.
    void Fill(const Entry& entry, const juxString& button = u"OK") {
        // The entry is captured by value, as callers pass a temporary one. Both combos are always
        // set, even from an empty value.
        Step([this, entry] {
            App_ItemSetup* setup = FindOpenDialog<App_ItemSetup>(P());
            ASSERT_NE(setup, nullptr);
            setup->GetSkuField().SetText(juxString(entry.sku));
            setup->GetNameField().SetText(juxString(entry.name));
            setup->GetPriceField().SetValue(juxString(entry.price));
            setup->GetQuantityField().SetValue(juxString(entry.quantity));
            setup->GetTaxCombo().SelectByValue(juxString(entry.tax));
            setup->GetCategoryCombo().SelectByValue(juxString(entry.category));
        });
        ClickIn<App_ItemSetup>(button);
    }
    // Opens the dialog for a new product in department 4. The seven texts come back as number,
    // SKU, name, tax, category, price and quantity.
    DialogOverFrameRun RunNew(App_ItemSetup& setup, std::vector<juxString>& out, const std::function<void()>& steps) {
        // Sized before the call because ShowNew gets a reference to each element. The marker text
        // tells a result that was never written from one that was handed back empty.
        out.assign(7, juxString(u"unset"));
        return RunEntryOverFrame<App_ItemSetup>(
            P(),
            [&](juxComponent* parent) {
                return setup.ShowNew(parent, u"4", out[0], out[1], out[2], out[3], out[4], out[5], out[6]) ? 1 : 0;
            },
            steps);
    }
    // Puts the texts on one line with a bar between them. An empty text keeps its place, so
    // "1||1.99" is a tax number, no category and a price.
    static std::string Joined(const std::vector<juxString>& texts) {
        std::string line;
        for (size_t i = 0; i < texts.size(); ++i) {
            // Trims a copy, so the caller's texts stay as they were handed back.
            line += (i == 0 ? "" : "|") + juxString(texts[i]).Trim().ToUtf8();
        }
        return line;
    }
    // The stored row as one line: department, category, SKU, name, tax, price, quantity and active
    // flag. The result is empty if there is no such product.
    std::vector<std::string> Product(const juxString& number) {
        return ProductRows(u"inventory", number,
                           {u"identitydeptno", u"identitycategoryno", u"scancode", u"itemdescription",
                            u"identitysalestaxno", u"unitprice", u"actualinventory", u"isActive"});
    }
};

// The entries fill one more field from case to case, so each reaches a later check. An entirely
// empty one still gives only the SKU box, because the first refusal ends the attempt.
TEST_P(ItemSetupTest, ANewProductIsRefusedInOrderOrStoredAsAStockProduct) {
    // Inactive, so the cases in the table do not meet this SKU; it is used in the last part of the
    // test.
    AddRow(u"inventory", {{u"identityitemno", u"150"}, {u"scancode", u"OLD9"}, {u"isActive", u"N"}});
    // True for every back-end except the record file, which has no unique index to refuse the SKU.
    const bool sqlIndex = juxString(GetParam()) != juxDatabase::TypeRecordFile;
    const struct {
        const char* name;
        Entry entry;
        std::vector<std::string> boxes;
        bool stored;
    } cases[] = {
        {"no SKU", {u"", u"", u"", u"", u"", u""}, {"Error: Please enter a Barcode(SKU)"}, false},
        {"the reserved SKU", {u"Shipping", u"", u"", u"", u"", u""}, {"Error: SHIPPING is a reserved SKU name"}, false},
        {"no name", {u"A1", u"", u"", u"", u"", u""}, {"Error: Please enter a product name"}, false},
        {"no price", {u"A1", u"Chips", u"", u"", u"", u""}, {"Error: Please enter the product unit price"}, false},
        {"an active product's SKU",
         {u"1001", u"Chips", u"1.25", u"", u"", u""},
         {"Error: The Barcode(SKU) you have entered is already used for another item, please enter a different one."},
         false},
        {"a new SKU, price 0, no quantity", {u"A1", u"Chips", u"0", u"", u"1", u"7"}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_scope->boxes.clear();
        App_ItemSetup setup;
        std::vector<juxString> out;
        const DialogOverFrameRun run = RunNew(setup, out, [&] { Fill(c.entry); });
        EXPECT_EQ(BoxLines(), c.boxes);
        // A stored product closes the dialog with answer 1; a refusal leaves it open and the
        // answer 0.
        EXPECT_EQ(run.open, !c.stored) << "a refusal keeps the dialog open";
        EXPECT_EQ(run.answer, c.stored ? 1 : 0);
        if (c.stored) {
            // The quantity that was left empty comes back empty and is stored empty, not as 0.
            EXPECT_EQ(Joined(out), "501|A1|Chips|1|7|0|");
            EXPECT_EQ(Product(u"501"), (std::vector<std::string>{"4|7|A1|Chips|1|0||Y"}));
            // Columns the dialog has no field for are filled in for a new product. The picture
            // name is built from the SKU, A1 giving item_A1.gif.
            EXPECT_EQ(ProductRows(u"inventory", u"501",
                                  {u"picturefilename", u"isService", u"taxable", u"groupitem", u"commissionable",
                                   u"allowModifiers"}),
                      (std::vector<std::string>{"item_A1.gif|N|Y|N|N|N"}));
            // Only the name is stored; no picture file is made for it.
            EXPECT_FALSE(std::filesystem::exists(m_images.ToUtf8() + "/item_A1.gif"));
        } else {
            EXPECT_EQ(Joined(out), "unset|unset|unset|unset|unset|unset|unset") << "nothing handed back";
        }
    }
    // Five refusals and one stored product move the counter by one, so a refusal uses up no
    // number.
    EXPECT_EQ(Counter(u"IDENTITYITEMNO"), "501");

    // An inactive product's SKU is free; the SQL back-ends' unique index still refuses it.
    m_scope->boxes.clear();
    App_ItemSetup setup;
    std::vector<juxString> out;
    // The dialog's own check looks at active products and lets OLD9 pass. On the SQL back-ends the
    // write then fails, which gives the database box and keeps the dialog open; on the record file
    // the product is stored as 502.
    const DialogOverFrameRun run = RunNew(setup, out, [&] { Fill({u"OLD9", u"Gum", u"2.5", u"3", u"2", u""}); });
    if (sqlIndex) {
        EXPECT_EQ(BoxLines(), (std::vector<std::string>{"Error: Error saving the changes to the database."}));
        EXPECT_TRUE(run.open);
        EXPECT_TRUE(Product(u"502").empty());
    } else {
        EXPECT_EQ(BoxLines(), std::vector<std::string>{});
        EXPECT_EQ(run.answer, 1);
        // The empty category in the entry leaves the category column empty.
        EXPECT_EQ(Product(u"502"), (std::vector<std::string>{"4||OLD9|Gum|2|2.5|3|Y"}));
    }
}

// Each case adds its own product in department 3 and opens it with department 4. A stored edit
// therefore moves the row to 4, and a refused one leaves it in 3.
TEST_P(ItemSetupTest, AnEditWritesTheEnteredColumnsUnderTheCallersDepartment) {
    const struct {
        const char* name;
        const char16_t* item;
        std::u16string loaded; // the SKU handed to ShowEdit and stored
        std::u16string typed;
        std::u16string tax;      // handed to ShowEdit
        std::u16string category; // handed to ShowEdit
        std::vector<std::string> boxes;
        std::string stored; // the row after the run
        std::string shown;  // tax|category selected as the dialog opened
    } cases[] = {
        {"only the case of its own SKU changed", u"201", u"abc1", u"ABC1", u"1", u"7", {},
         "4|7|ABC1|Widget|1|3.75|6|Y", "1|7"},
        {"another active product's SKU", u"202", u"abc2", u"1002", u"1", u"7",
         {"Error: The Barcode(SKU) you have entered is already used for another item, please enter a different one."},
         "3||abc2|Widget A|1|12.50|10|Y", "1|7"},
        {"numbers no combo item carries", u"203", u"abc3", u"abc3", u"99", u"8", {}, "4||abc3|Widget||3.75|6|Y", "|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row gets no category number, so the refused case still shows an empty one afterwards
        // although ShowEdit was given 7.
        AddRow(u"inventory", {{u"identityitemno", c.item}, {u"identitydeptno", u"3"}, {u"scancode", juxString(c.loaded)},
                              {u"itemdescription", u"Widget A"}, {u"identitysalestaxno", u"1"},
                              {u"unitprice", u"12.50"}, {u"actualinventory", u"10"},
                              {u"manufacturercode", u"M-1"}, {u"isActive", u"Y"}});
        m_scope->boxes.clear();
        // Passed in and handed back in the same strings: SKU, name, tax, category, price,
        // quantity.
        std::vector<juxString> texts = {juxString(c.loaded), u"Widget A", juxString(c.tax), juxString(c.category),
                                        u"12.50", u"10"};
        std::string shown;
        App_ItemSetup setup;
        const DialogOverFrameRun run = RunEntryOverFrame<App_ItemSetup>(
            P(),
            [&](juxComponent* parent) {
                return setup.ShowEdit(parent, u"4", c.item, texts[0], texts[1], texts[2], texts[3], texts[4],
                                      texts[5])
                           ? 1
                           : 0;
            },
            [&] {
                Step([&] {
                    // Read before anything is entered, so this is the selection ShowEdit made from
                    // the numbers it was given.
                    shown = setup.GetTaxCombo().GetSelectedValue().ToUtf8() + "|" +
                            setup.GetCategoryCombo().GetSelectedValue().ToUtf8();
                    setup.GetSkuField().SetText(juxString(c.typed));
                    setup.GetNameField().SetText(juxString(u"Widget"));
                    setup.GetPriceField().SetValue(juxString(u"3.75"));
                    setup.GetQuantityField().SetValue(juxString(u"6"));
                });
                ClickIn<App_ItemSetup>(u"OK");
            });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(run.answer, c.boxes.empty() ? 1 : 0);
        EXPECT_EQ(run.open, !c.boxes.empty());
        EXPECT_EQ(Product(c.item), std::vector<std::string>{c.stored});
        // The manufacturer code has no field in the dialog; an edit that rewrote the whole row
        // would lose it.
        EXPECT_EQ(ProductRows(u"inventory", c.item, {u"manufacturercode"}), std::vector<std::string>{"M-1"})
            << "the other columns keep their values";
        if (c.boxes.empty()) {
            // Tax and category come back as the combos had them. With nothing selected the third
            // case gives "abc3|Widget|||3.75|6".
            EXPECT_EQ(Joined(texts), juxString(c.typed).ToUtf8() + "|Widget|" + c.shown + "|3.75|6");
        } else {
            // The 1 and 7 are written out because the one refused case uses them; a further
            // refused case with other numbers needs them taken from the case.
            EXPECT_EQ(Joined(texts), juxString(c.loaded).ToUtf8() + "|Widget A|1|7|12.50|10") << "texts unchanged";
        }
    }
}

// Two ways of ending without a result, on the same texts: the second part starts from the values
// that Cancel has left alone.
TEST_P(ItemSetupTest, CancelAndAFailedWriteHandNothingBack) {
    // Cancel: false, texts unchanged, nothing written.
    std::vector<juxString> texts = {u"1002", u"Bolt B", u"1", u"", u"1.99", u"100"};
    App_ItemSetup setup;
    const DialogOverFrameRun run = RunEntryOverFrame<App_ItemSetup>(
        P(),
        [&](juxComponent* parent) {
            return setup.ShowEdit(parent, u"4", u"102", texts[0], texts[1], texts[2], texts[3], texts[4], texts[5])
                       ? 1
                       : 0;
        },
        [&] { Fill({u"X9", u"Other", u"9", u"9", u"1", u""}, u"Cancel"); });
    EXPECT_EQ(run.answer, 0);
    EXPECT_FALSE(run.open);
    EXPECT_EQ(Joined(texts), "1002|Bolt B|1||1.99|100");
    EXPECT_EQ(ProductRows(u"inventory", u"102", {u"scancode", u"unitprice"}), (std::vector<std::string>{"1002|1.99"}));

    // An edited row that is gone: the database error box, the dialog stays open, nothing handed back.
    m_scope->boxes.clear();
    // Product 999 does not exist. The SKU is in use by item 102, but it is also the one this edit
    // was opened with, so it is not refused and the failure comes from the write itself.
    App_ItemSetup gone;
    const DialogOverFrameRun failed = RunEntryOverFrame<App_ItemSetup>(
        P(),
        [&](juxComponent* parent) {
            return gone.ShowEdit(parent, u"4", u"999", texts[0], texts[1], texts[2], texts[3], texts[4], texts[5])
                       ? 1
                       : 0;
        },
        [&] { Fill({u"1002", u"Bolt", u"2", u"1", u"1", u""}); });
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{"Error: Error saving the changes to the database."}));
    // The dialog stays open with the entry in it, and the texts still hold the old values.
    EXPECT_TRUE(failed.open);
    EXPECT_EQ(failed.answer, 0);
    EXPECT_EQ(Joined(texts), "1002|Bolt B|1||1.99|100");
}

// Checks sizes and positions first, then what the combos offer. Cancel at the end closes the
// dialog without storing a product.
TEST_P(ItemSetupTest, TheLayoutAndTheCombosItems) {
    App_ItemSetup setup;
    std::vector<juxString> out;
    RunNew(setup, out, [&] {
        Step([&] {
            ExpectWindow(setup, u"Product Setup", 600, 350);
            // Starts below zero so that a first label at y 0 would pass; from there each label has
            // to be lower than the one before.
            int previousY = -1;
            for (int i = 0; i < 6; ++i) {
                const juxRect label = setup.GetLabel(i).GetBounds();
                EXPECT_NEAR(label.x, 20, 1) << i;
                EXPECT_NEAR(label.width, 180, 1) << i;
                EXPECT_NEAR(label.height, 25, 1) << i;
                EXPECT_GT(label.y, previousY) << i;
                previousY = label.y;
            }
            EXPECT_NEAR(setup.GetSkuField().GetBounds().width, 200, 2);
            EXPECT_NEAR(setup.GetNameField().GetBounds().width, 300, 2) << "three columns and their gaps";
            EXPECT_NEAR(setup.GetPriceField().GetBounds().width, 100, 1);
            // The button starts exactly where the fields start and lies below the last of the six
            // labels.
            EXPECT_EQ(setup.GetOkButton().GetBounds().x, setup.GetSkuField().GetBounds().x);
            EXPECT_GT(setup.GetOkButton().GetBounds().y, setup.GetLabel(5).GetBounds().y + 30);
            // Active STOCK categories only, trimmed; every active tax code.
            EXPECT_EQ(setup.GetCategoryCombo().SelectByValue(u"7"), 1);
            EXPECT_EQ(setup.GetCategoryCombo().GetSelectedText().ToUtf8(), "Snacks");
            EXPECT_NE(setup.GetCategoryCombo().SelectByValue(u"8"), 1);
            EXPECT_NE(setup.GetCategoryCombo().SelectByValue(u"9"), 1);
            EXPECT_EQ(setup.GetTaxCombo().SelectByValue(u"2"), 1);
            EXPECT_EQ(setup.GetTaxCombo().GetSelectedText().ToUtf8(), "No Tax");
        });
        ClickIn<App_ItemSetup>(u"Cancel");
    });
}

// Every test runs once per back-end. GetParam gives the type of the current one, which is how the
// SKU test knows whether a unique index is there.
INSTANTIATE_TEST_SUITE_P(Backends, ItemSetupTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
