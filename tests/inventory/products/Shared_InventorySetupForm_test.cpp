// The product and service form in the setup dialog on the headless backend: the save checks in their
// order (prices, the refusals, the commission, the duplicate SKU), clearing and loading, the commission
// switch, the kept hidden values of a service and the layouts of both kinds.
#include "inventory/products/Shared_InventorySetupForm.h"

#include "tests/inventory/products/ProductSetupFixture.h"
#include "ui/window/SelectionEvent.h"
#include "ui/window/juxColorScheme.h"

namespace {

// Drives the form the way a user does: a test queues clicks and steps, Run plays them while the
// dialog is open, and the message boxes and the stored row are compared afterwards. SaveNew and
// BySku carry the table-driven tests, one filling and saving a new product and the other reading
// back what reached the table. Tests about loading, clearing or layout open the dialog themselves
// and look at the form inside a Step, because its state matters while it is on show. TEST_P runs
// each test once per database back-end, so expected values have to hold on all of them.
class InventorySetupFormTest : public ProductSetupTest {
  protected:
    // The stored product of that SKU's columns joined by "|"; "-" when none.
    std::string BySku(const std::string& sku, const std::vector<juxString>& columns) {
        // The SKU is read as the first column so that it can serve as the key of the joined row.
        // The bar belongs to the prefix below: looking for "A1" tests for "A1|", which a row
        // starting "A10|" does not match. The comparison is case-sensitive, and the first match
        // wins.
        std::vector<juxString> read = {u"scancode"};
        read.insert(read.end(), columns.begin(), columns.end());
        for (const std::string& row : Rows(u"inventory", read)) {
            if (row.rfind(sku + "|", 0) == 0) {
                return row.substr(sku.size() + 1);
            }
        }
        return "-";
    }
    // New, the form filled (then more, when given), Save; the boxes shown.
    std::vector<std::string> SaveNew(const Entry& entry, const std::function<void(Shared_InventorySetupForm&)>& more = {},
                                     int services = 0) {
        // Boxes pile up over a test, so they are emptied here and the returned lines belong to
        // this save alone. Callers that loop over cases depend on it.
        m_scope->boxes.clear();
        Shared_InventorySetup dialog(services, 0, 0);
        Run(dialog, [&] {
            Click(u"New");
            Step([&] {
                Fill(dialog.GetForm(), entry);
                // The extra changes come after Fill so that they override what the entry put into
                // the form. The default argument is an empty std::function, and calling that would
                // throw, hence the test.
                if (more) {
                    more(dialog.GetForm());
                }
            });
            Click(u"Save");
        });
        return BoxLines();
    }
};

// Pins how a blank wholesale price is treated. P1 has price 10 and cost 0, so the blank wholesale
// and return prices are stored as 10. P2 differs only in its cost of 4 and is refused, so the cost
// check sees the blank before the price is filled in; filled first, 10 would pass against 4. P3
// fails because 10 is below the wholesale 12, P4 because the wholesale 8 is below the cost 11.
TEST_P(InventorySetupFormTest, ThePriceChecksRunInTheirOrder) {
    const struct {
        Entry entry;
        std::string box;
        std::string stored; // unitprice|wholesalePrice|returnprice, or "-"
    } cases[] = {
        {Entry(u"P1", u"10", u"", u"0"), "", "10|10|10"},
        {Entry(u"P2", u"10", u"", u"4"), ": The wholesale price cannot be less than the cost", "-"},
        {Entry(u"P3", u"10", u"12", u"0", u"10"),
         ": The item price cannot be less than the wholesale price", "-"},
        {Entry(u"P4", u"10", u"8", u"11", u"10"),
         ": The wholesale price cannot be less than the cost", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(juxString(c.entry.sku).ToUtf8());
        const std::vector<std::string> boxes = SaveNew(c.entry);
        // No box at all counts as an empty text, which is what an accepted case expects. The
        // expected texts start with a colon because these boxes have an empty title and each line
        // is title, colon, message.
        EXPECT_EQ(boxes.empty() ? std::string() : boxes.front(), c.box);
        EXPECT_EQ(BySku(juxString(c.entry.sku).ToUtf8(), {u"unitprice", u"wholesalePrice", u"returnprice"}),
                  c.stored);
    }
}

// Answers the same question both ways. After No the form stays open with its fields as typed: the
// wholesale price is still blank, so nothing was filled in ahead of the answer, and no row exists.
// After Yes the blank price is stored as 0, and the wholesale and return prices follow it.
TEST_P(InventorySetupFormTest, AnEmptyPriceIsSavedOnlyWhenConfirmed) {
    const std::string question = "Confirmation Required: The item unit price is not specified or zero, would "
                                 "you like to go ahead and save anyway?L";
    AnswerQuestions(kAnswerNo);
    std::string seen;
    Shared_InventorySetup refused(0, 0, 0);
    Run(refused, [&] {
        Click(u"New");
        // Only the SKU is given, so the price stays blank and the question comes up. The entry's
        // defaults supply the name and category, otherwise another refusal could appear instead.
        Step([&] { Fill(refused.GetForm(), Entry(u"Z1")); });
        Click(u"Save");
        Step([&] {
            Shared_InventorySetupForm& form = refused.GetForm();
            EXPECT_TRUE(form.IsShowing());
            seen = form.GetPriceField().GetText().ToUtf8() + "|" + form.GetWholesalePriceField().GetText().ToUtf8() +
                   "|" + form.GetSkuField().GetText().ToUtf8();
        });
    });
    EXPECT_EQ(BoxLines(), std::vector<std::string>{question});
    EXPECT_EQ(seen, "||Z1") << "the form unchanged";
    EXPECT_EQ(BySku("Z1", {u"unitprice"}), "-");

    AnswerQuestions(kAnswerYes);
    EXPECT_EQ(SaveNew(Entry(u"Z2")), std::vector<std::string>{question});
    EXPECT_EQ(BySku("Z2", {u"unitprice", u"wholesalePrice", u"returnprice"}), "0|0|0");
}

// Each entry is valid but for one field, and its price of 1 keeps the zero-price question away, so
// exactly one box is expected. The reserved name is refused in either case of letters, and a
// service without a category gets the same text as a product.
TEST_P(InventorySetupFormTest, TheOtherRefusalsNameTheirField) {
    const struct {
        Entry entry;
        int services;
        std::string box;
    } cases[] = {
        {Entry(u"shipping", u"1"), 0, "Error: SHIPPING is a reserved SKU name"},
        {Entry(u"Shipping", u"1"), 0, "Error: SHIPPING is a reserved SKU name"},
        {Entry(u"", u"1"), 0, "Error: Please enter a Barcode(SKU)"},
        {Entry(u"R1", u"1", u"", u"", u"", u""), 0, "Error: Please enter an item name"},
        {Entry(u"R2", u"1", u"", u"", u"", u"Cola", u""), 0, "Category not selected: Please select a product category."},
        {Entry(u"R3", u"1", u"", u"", u"", u"Cola", u""), 1, "Category not selected: Please select a product category."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box + " " + juxString(c.entry.sku).ToUtf8());
        EXPECT_EQ(SaveNew(c.entry, {}, c.services), std::vector<std::string>{c.box});
    }
    // Checked once after the loop: a refusal that had still written its row would leave it here,
    // whichever case it came from.
    EXPECT_TRUE(Rows(u"inventory", {u"scancode"}).empty());
}

TEST_P(InventorySetupFormTest, TheCommissionMayNotExceedThePrice) {
    const std::string refusal = "Invalid commission rate: The resulting commission amount is greater than the item price.";
    const struct {
        const char16_t* sku;
        const char16_t* price;
        bool apply;
        const char16_t* method; // "" for none
        const char16_t* rate;
        std::string box;
        std::string stored; // CommissionMethod|commissionrate|commissionable
    } cases[] = {
        {u"C1", u"10", true, u"By Percent", u"100", "", "P|100|Y"},
        {u"C2", u"10", true, u"By Percent", u"100.01", refusal, "-"},
        {u"C3", u"10", true, u"By Amount", u"10", "", "A|10|Y"},
        {u"C4", u"10", true, u"By Amount", u"10.5", refusal, "-"},
        {u"C5", u"", true, u"By Amount", u"0.01", refusal, "-"},
        {u"C6", u"", true, u"By Percent", u"50", "", "P|50|Y"},
        {u"C7", u"10", true, u"", u"100", "", "P|100|Y"},
        {u"C8", u"10", false, u"By Amount", u"99", "", "A|99|N"},
    };
    // C5 and C6 have no price, so the zero-price question comes before the commission check. It
    // has to be answered Yes for the save to get that far.
    AnswerQuestions(kAnswerYes);
    for (const auto& c : cases) {
        SCOPED_TRACE(juxString(c.sku).ToUtf8());
        std::vector<std::string> boxes = SaveNew(Entry(c.sku, c.price), [&](Shared_InventorySetupForm& form) {
            form.GetCommissionBox().SetChecked(c.apply ? 1 : 0);
            form.GetCommissionMethodList().SelectByText(juxString(c.method));
            form.GetCommissionRateField().SetText(juxString(c.rate));
        });
        // Drops that question when it came first, so that the front box is the commission refusal
        // or nothing. Cases with a price have no such box and are left as they are.
        if (!boxes.empty() && boxes.front().rfind("Confirmation Required", 0) == 0) {
            boxes.erase(boxes.begin());
        }
        EXPECT_EQ(boxes.empty() ? std::string() : boxes.front(), c.box);
        EXPECT_EQ(BySku(juxString(c.sku).ToUtf8(), {u"CommissionMethod", u"commissionrate", u"commissionable"}),
                  c.stored);
    }
}

// The form stands alone here, without a dialog around it. Choosing no method at all gives the
// percent captions, in line with a blank method being saved as a percentage.
TEST_P(InventorySetupFormTest, TheRateCaptionFollowsTheMethod) {
    Shared_InventorySetupForm form(0, 0);
    EXPECT_EQ(form.GetCommissionHint().GetText(), u"ex, Enter 7.00 for 7%") << "until the method changes";
    const struct {
        const char16_t* method;
        const char16_t* label;
        const char16_t* hint;
    } cases[] = {{u"By Amount", u"Amount:", u"Fixed Commission Amount"},
                 {u"By Percent", u"Rate:", u"e.g. Enter 7.5 for 7.5%"},
                 {u"", u"Rate:", u"e.g. Enter 7.5 for 7.5%"}};
    juxComboBox& methods = form.GetCommissionMethodList();
    // An assertion rather than an expectation, because the next lines read item 0 and the loop
    // needs both methods to be there.
    ASSERT_EQ(methods.GetItemCount(), 2);
    juxString first;
    juxString value;
    methods.GetItem(0, first, value);
    EXPECT_EQ(first, u"By Amount") << "sorted";
    for (const auto& c : cases) {
        SCOPED_TRACE(juxString(c.method).ToUtf8());
        methods.SelectByText(juxString(c.method));
        // The selection event is built by hand with the combo as its source and passed straight to
        // the handler, since no running dialog delivers it. The combo is set first, so its new
        // choice is in place when the handler runs.
        SelectionEvent event;
        event.SetSourceId(methods.GetId());
        form.HandleSelection(&event);
        EXPECT_EQ(form.GetCommissionRateLabel().GetText(), c.label);
        EXPECT_EQ(form.GetCommissionHint().GetText(), c.hint);
    }
}

// The duplicate check ignores case, skips a SKU that has not really changed and passes over
// deleted products. The middle part measures the skipping by counting the queries opened, as both
// saves succeed and would otherwise look alike.
TEST_P(InventorySetupFormTest, OnlyAChangedSkuIsLookedUp) {
    AddItem(u"7", u"A1", u"Apple", u"1");
    AddItem(u"8", u"D1", u"Deleted", u"1", u"N", u"N");
    const std::string taken = "Error: The Barcode(SKU) you have entered is already used for another item, please "
                              "enter a different one.";
    EXPECT_EQ(SaveNew(Entry(u"A1", u"3")), std::vector<std::string>{taken});
    EXPECT_EQ(SaveNew(Entry(u"a1", u"3")), std::vector<std::string>{taken}) << "in any case";

    // An existing product saved as it is runs one query fewer than one whose SKU changed.
    int opens[2] = {0, 0};
    for (int changed = 0; changed < 2; ++changed) {
        Shared_InventorySetup dialog(0, 0, 0);
        Run(dialog, [&] {
            // Row 0 is product 7: D1 is inactive and not listed, and the two refused saves above
            // added nothing.
            ClickRow(dialog, dialog.GetList().GetGrid(), 0, false);
            Click(u"Edit");
            Step([&] {
                Shared_InventorySetupForm& form = dialog.GetForm();
                form.GetPriceField().SetValue(u"6");
                // Pass 0 types "a1" over the loaded "A1", which differs only in case and counts as
                // unchanged. Pass 1 types "A2", which has to be looked up.
                form.GetSkuField().SetText(changed != 0 ? u"A2" : u"a1");
                // Reset as late as possible, so that opening the dialog and loading the product
                // are not counted, only the queries ValidateItem makes.
                Counting().ResetCounts();
                juxString number;
                // ValidateItem writes as well as checks. Save is never clicked in this loop, yet
                // the row reads A2 with price 6 afterwards, and the product's number comes back
                // through the argument.
                EXPECT_EQ(form.ValidateItem(number), 1);
                EXPECT_EQ(number, u"7");
                opens[changed] = Counting().opened;
            });
        });
    }
    EXPECT_EQ(opens[0] + 1, opens[1]);
    EXPECT_EQ(Stored(u"7", {u"scancode", u"unitprice"}), "A2|6");

    // A deleted product's SKU is free: stored where the database lets it (its unique index covers
    // deleted rows on the SQL back-ends).
    const std::vector<std::string> boxes = SaveNew(Entry(u"D1", u"3"));
    // The record file takes the new row beside the two existing ones, which makes 3. On the SQL
    // back-ends the insert itself may fail on the index, so boxes are allowed there as long as
    // none is the form's own duplicate message.
    if (juxString(GetParam()) == juxDatabase::TypeRecordFile) {
        EXPECT_TRUE(boxes.empty()) << boxes.front();
        EXPECT_EQ(Rows(u"inventory", {u"scancode", u"isActive"}).size(), 3u);
    } else {
        for (const std::string& box : boxes) {
            EXPECT_EQ(box.find("already used"), std::string::npos) << box;
        }
    }
}

// Moves one form from product K1 to K2 and on to a new one, to show that values are neither lost
// on saving nor carried over to the next product. K1 has settings opposite to a new product's
// defaults, a department that does not exist, and colours written in two styles. K2 has an
// unreadable background colour and no isService value, and is still listed as a product.
TEST_P(InventorySetupFormTest, ClearingAndLoadingKeepWhatTheFormDoesNotShow) {
    AddRow(u"inventory", {{u"identityitemno", u"7"},      {u"scancode", u"K1"},
                          {u"itemdescription", u"Kept"},  {u"identitycategoryno", u"2"},
                          {u"identitydeptno", u"99"},     {u"identitysalestaxno", u"8"},
                          {u"isService", u"N"},           {u"taxable", u"N"},
                          {u"allowModifiers", u"Y"},      {u"unitprice", u"5"},
                          {u"onorderinventory", u"4"},    {u"iconbkcolor", u"255, 0, 0"},
                          {u"iconfgcolor", u"0 0 255"},   {u"isActive", u"Y"}});
    AddRow(u"inventory", {{u"identityitemno", u"9"},     {u"scancode", u"K2"},   {u"itemdescription", u"Bad"},
                          {u"identitycategoryno", u"1"}, {u"unitprice", u"5"},   {u"iconbkcolor", u"bad"},
                          {u"iconfgcolor", u"1,2,3"},    {u"isActive", u"Y"}});
    AddRow(u"inventory_parts", {{u"identityitemno", u"7"}, {u"partnumber", u"PN-1"}, {u"isActive", u"Y"}});
    AddRow(u"inventory_parts", {{u"identityitemno", u"9"}, {u"partnumber", u"PN-9"}, {u"isActive", u"Y"}});
    const juxColor scheme = juxDefaultBackgroundColor();
    Shared_InventorySetup dialog(0, 0, 0);
    Run(dialog, [&] {
        Step([&] {
            // The category combo: the active STOCK categories, trimmed and sorted.
            juxComboBox& categories = dialog.GetForm().GetCategoryList();
            std::vector<std::string> texts;
            for (int i = 0; i < categories.GetItemCount(); ++i) {
                juxString text;
                juxString value;
                categories.GetItem(i, text, value);
                texts.push_back(text.ToUtf8() + "=" + value.ToUtf8());
            }
            EXPECT_EQ(texts, (std::vector<std::string>{"Candy=2", "Drinks=1"}));
            EXPECT_EQ(Skus(dialog.GetList().GetGrid()), (std::vector<std::string>{"K1", "K2"}));
        });
        ClickRow(dialog, dialog.GetList().GetGrid(), 0, false);
        Click(u"Edit");
        Step([&] {
            Shared_InventorySetupForm& form = dialog.GetForm();
            EXPECT_EQ(form.GetIconBackground(), juxColor(255, 0, 0));
            EXPECT_EQ(form.GetIconText(), juxColor(0, 0, 255));
            // The combo has nothing to select for 99, and its empty value is what gets saved: the
            // stored department is blank at the end, while the sales tax number 8 survives.
            EXPECT_EQ(form.GetDepartmentList().GetSelectedValue(), u"") << "no item carries 99";
            EXPECT_EQ(form.GetSkuField().IsEnabled(), 0);
            EXPECT_EQ(form.GetToolButton(Shared_InventorySetupForm::PrintBarcodes).IsEnabled(), 1);
            juxString part;
            EXPECT_EQ(form.GetPartNumbersGrid().GetRowCount(), 1);
            form.GetPartNumbersGrid().GetCellValue(0, u"partnumber", part);
            EXPECT_EQ(part.Trimmed(), u"PN-1");
            form.GetPriceField().SetValue(u"6");
        });
        Click(u"Save");
        ClickRow(dialog, dialog.GetList().GetGrid(), 1, false);
        Click(u"Edit");
        Step([&] {
            // With "bad" as the background, the form falls back to black text on white, although
            // the stored text colour is 1,2,3.
            EXPECT_EQ(dialog.GetForm().GetIconBackground(), juxColor(255, 255, 255));
            EXPECT_EQ(dialog.GetForm().GetIconText(), juxColor(0, 0, 0));
        });
        // K2 is left without saving, and New then has to wipe what the form still holds. K1 had 4
        // on order, each product had a part number and K2 had set the colours, so leftovers would
        // show in the checks that follow.
        Click(u"Cancel");
        Click(u"New");
        Step([&] {
            Shared_InventorySetupForm& form = dialog.GetForm();
            EXPECT_EQ(form.GetOnOrderField().GetText(), u"");
            EXPECT_EQ(form.GetIconBackground(), scheme);
            EXPECT_EQ(form.GetSkuField().IsEnabled(), 1);
            EXPECT_EQ(form.GetToolButton(Shared_InventorySetupForm::PrintBarcodes).IsEnabled(), 0);
            EXPECT_EQ(form.GetPartNumbersGrid().GetRowCount(), 0);
            Fill(form, Entry(u"N1", u"2"));
        });
        Click(u"Save");
    });
    EXPECT_TRUE(BoxLines().empty()) << BoxLines().front();
    // Only the price was typed. Taxable N and modifiers Y come back unchanged, and both colours
    // are now written with plain commas, whichever style they were read in.
    EXPECT_EQ(Stored(u"7", {u"taxable", u"allowModifiers", u"identitydeptno", u"identitysalestaxno", u"unitprice",
                            u"iconbkcolor", u"iconfgcolor"}),
              "N|Y||8|6|255,0,0|0,0,255");
    // The new product gets taxable Y and modifiers N, the reverse of K1, so nothing remained from
    // the product loaded earlier.
    const std::string added = BySku("N1", {u"taxable", u"allowModifiers", u"isService", u"identityitemno"});
    EXPECT_EQ(added, "Y|N|N|501");
}

// Only the name is edited, and every other column has to come back as it was. The numbers all
// differ, so a value saved into the wrong column shows up as well as one that was blanked. They
// also satisfy the price checks, with 20 above 15 and 15 above 3, so no box interrupts the save.
TEST_P(InventorySetupFormTest, AServiceKeepsItsHiddenValues) {
    AddRow(u"inventory", {{u"identityitemno", u"7"},         {u"scancode", u"SV"},
                          {u"itemdescription", u"Wash"},     {u"identitycategoryno", u"1"},
                          {u"identitydeptno", u"5"},         {u"isService", u"Y"},
                          {u"unitprice", u"20"},             {u"wholesalePrice", u"15"},
                          {u"lastcost", u"3"},               {u"returnprice", u"18"},
                          {u"minquantity", u"1"},            {u"maxquantity", u"9"},
                          {u"reorderlevel_aboveminimum", u"2"}, {u"actualinventory", u"4"},
                          {u"isActive", u"Y"}});
    Shared_InventorySetup dialog(1, 0, 0);
    Run(dialog, [&] {
        ClickRow(dialog, dialog.GetList().GetGrid(), 0, false);
        Click(u"Edit");
        Step([&] { dialog.GetForm().GetNameField().SetText(u"Car Wash"); });
        Click(u"Save");
    });
    EXPECT_TRUE(BoxLines().empty()) << BoxLines().front();
    EXPECT_EQ(Stored(u"7", {u"itemdescription", u"identitydeptno", u"isService", u"unitprice", u"wholesalePrice",
                            u"lastcost", u"returnprice", u"minquantity", u"maxquantity", u"reorderlevel_aboveminimum",
                            u"actualinventory"}),
              "Car Wash|5|Y|20|15|3|18|1|9|2|4");
}

TEST_P(InventorySetupFormTest, BothKindsAreLaidOut) {
    for (const int services : {0, 1}) {
        SCOPED_TRACE(services);
        Shared_InventorySetup dialog(services, 0, 0);
        Run(dialog, [&] {
            Click(u"New");
            Step([&] {
                Shared_InventorySetupForm& form = dialog.GetForm();
                juxTabBar& tabs = form.GetTabs().GetTabBar();
                std::vector<std::string> names;
                for (int i = 0; i < static_cast<int>(tabs.GetTabs().size()); ++i) {
                    names.push_back(form.GetTabs().GetTabName(i).ToUtf8());
                }
                const std::vector<std::string> expected =
                    services != 0 ? std::vector<std::string>{"Service Info"}
                                  : std::vector<std::string>{"Product Info", "Inventory Levels and Other Info",
                                                             "Part Numbers"};
                EXPECT_EQ(names, expected);
                // The button row: Save and Cancel on its right, with the two tools only on products.
                const juxRect save = FindByCaption(dialog, u"Save")->GetBounds();
                const juxRect cancel = FindByCaption(dialog, u"Cancel")->GetBounds();
                const juxRect tabsBounds = form.GetTabs().GetBounds();
                EXPECT_EQ(save.y, cancel.y);
                EXPECT_GT(save.y, tabsBounds.y + tabsBounds.height);
                EXPECT_LT(save.x, cancel.x);
                EXPECT_NEAR(cancel.x + cancel.width, form.GetBounds().x + form.GetBounds().width, 3);
                // The button object exists for both kinds, so it can be asked for on a service
                // too; there it has no parent. Its bounds are therefore compared only for
                // products.
                juxButton& history = form.GetToolButton(Shared_InventorySetupForm::ShowPurchaseHistory);
                EXPECT_EQ(history.GetParent() != nullptr, services == 0) << "placed only on products";
                if (services == 0) {
                    EXPECT_EQ(history.GetBounds().y, save.y);
                    EXPECT_NEAR(history.GetBounds().x, form.GetBounds().x, 3);
                }
            });
        });
    }
}

// Without this the TEST_P bodies would have no parameter to run with. The parameter is the
// back-end that GetParam returns, and the last argument supplies the suffix of the test names.
INSTANTIATE_TEST_SUITE_P(Backends, InventorySetupFormTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
