// The item entry dialog driven by its controls over the fixture: what it lists when it opens, the type
// boxes, the category filter and the two searches, which parts of a product it offers, and what "Add To
// Invoice" refuses and hands back.
#include "sales/items/Shared_InvoiceItemEntry.h"

#include "core/juxClipboard.h"
#include "tests/sales/items/ItemDialogsFixture.h"
#include "ui/window/Win32Window.h"

namespace {

// Every active product and service by description.
const std::vector<std::string> kAllSorted = {"50% off",   "500 ml",    "Bolt B",  "Fuel Line",
                                             "Fuel_Line", "Service S", "Widget A"};

// The static readers look at the dialog's controls at once, so they work inside a step or after
// Run has returned, while the dialog object still exists. The two click helpers only queue a step,
// and call for the product or part to be shown when that step plays, not when the helper is
// called.
class ItemEntryTest : public ItemDialogsTest {
  protected:
    // The listed products' descriptions in the table's order.
    static std::vector<std::string> Listed(Shared_InvoiceItemEntry& dialog,
                                           const char16_t* column = u"itemdescription") {
        // Rows are read through the table's own row numbers, so the result keeps duplicates and
        // the displayed order. Passing u"scancode" gives the SKUs of the same rows instead of
        // their descriptions.
        std::vector<std::string> rows;
        juxTable& table = dialog.GetTable();
        for (int64_t row = 0; row < table.GetRowCount(); ++row) {
            // A fresh value per row keeps one row's text from carrying over into the next.
            juxString value;
            table.GetCellValue(row, column, value);
            rows.push_back(value.ToUtf8());
        }
        return rows;
    }
    // "Services|Products|Products and services" as 0 and 1.
    static std::string Boxes3(Shared_InvoiceItemEntry& dialog) {
        // Each box adds one digit, so "010" means that only Products is checked and "000" that
        // none is. A comparison with this string covers all three boxes at once.
        return std::to_string(dialog.GetServicesBox().IsChecked()) +
               std::to_string(dialog.GetProductsBox().IsChecked()) +
               std::to_string(dialog.GetBothBox().IsChecked());
    }
    // Collects the key of each part on offer, in the list's order and whether or not it is
    // checked.
    static std::vector<std::string> Parts(Shared_InvoiceItemEntry& dialog) {
        std::vector<std::string> parts;
        for (const juxCheckList::CCheckListItem& item : dialog.GetPartList().GetItems()) {
            parts.push_back(item.key.ToUtf8());
        }
        return parts;
    }
    // A double click on the listed row of that description, as the last paint laid the table out.
    void DoubleClickProduct(Shared_InvoiceItemEntry& dialog, const std::string& description) {
        // The description is captured by value because the step plays later, when a temporary
        // string made from a literal at the call is already gone. The dialog is captured by
        // reference and has to outlive the run.
        Step([this, &dialog, description] {
            // Row i is paired with rectangle i, which holds while the table stands at its first
            // row. The second bound in the loop stops at rows that have no rectangle, and those
            // end in the failure below.
            const std::vector<std::string> rows = Listed(dialog);
            const std::vector<juxRect>& lines = dialog.GetTable().GetRowRects();
            for (size_t i = 0; i < rows.size() && i < lines.size(); ++i) {
                if (rows[i] == description) {
                    const juxRect& line = lines[i];
                    // The clock moves on so that this press is not joined with an earlier click
                    // into a double click of its own.
                    P().Advance(600);
                    P().DoubleClick(dialog.GetHandle(), line.x + line.width / 2, line.y + line.height / 2);
                    return;
                }
            }
            // This records a failure without ending the script, so the steps queued after it still
            // play and the dialog can still be closed.
            ADD_FAILURE() << description << " is not shown";
        });
    }
    // A click on the check cell of the part.
    void CheckPart(Shared_InvoiceItemEntry& dialog, const std::string& part) {
        // The click point combines two rectangles: x comes from the middle of the first column,
        // which holds the check cell, and y from the middle of the part's own row. The list must
        // already be filled, so a product's parts have to be shown by an earlier step.
        Step([this, &dialog, part] {
            juxCheckList& list = dialog.GetPartList();
            const juxRect& cell = list.GetColumns().front().bounds;
            for (const juxCheckList::CCheckListItem& item : list.GetItems()) {
                if (item.key.ToUtf8() == part) {
                    P().Advance(600);
                    P().Click(dialog.GetHandle(), cell.x + cell.width / 2,
                              item.bounds.y + item.bounds.height / 2);
                    return;
                }
            }
            ADD_FAILURE() << part << " is not listed";
        });
    }
};

// Opens with 1 and no SKU, the form in which the price is shown. What depends on the open window,
// its title, bounds and captions, is captured in a step; the controls' contents are read from the
// dialog object after the run.
TEST_P(ItemEntryTest, OpensListingEveryActiveProductByDescription) {
    Shared_InvoiceItemEntry dialog(1, juxString());
    platform::HeadlessPlatform::WindowInfo info;
    std::vector<std::string> categories;
    bool priceShown = false;
    Run(dialog, [&] {
        Step([&] {
            info = m_scope->Info(dialog.GetHandle());
            priceShown = FindByCaption(dialog, u"Price:") != nullptr;
        });
    });
    EXPECT_TRUE(priceShown);
    EXPECT_EQ(juxString(info.title), u"Select a Product/Service to add to the invoice...");
    // The recorded bounds leave out the window frame, so the nominal frame size is added back to
    // reach the full 900 by 600.
    EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 900);
    EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 600);
    EXPECT_EQ(Listed(dialog), kAllSorted);
    EXPECT_EQ(Boxes3(dialog), "000");
    EXPECT_TRUE(Parts(dialog).empty());
    for (int i = 0; i < dialog.GetCategoryList().GetItemCount(); ++i) {
        juxString text;
        juxString value;
        dialog.GetCategoryList().GetItem(i, text, value);
        // Text and value are joined so that one comparison covers both: the category shown as
        // "Tools" with the value "1" becomes "Tools=1".
        categories.push_back(text.ToUtf8() + "=" + value.ToUtf8());
    }
    // The stock categories only, in the order of their texts.
    EXPECT_EQ(categories, (std::vector<std::string>{"*** SHOW ALL ***=ALLITEMS", "Auto=2", "Empty=5",
                                                    "Tools=1", "x/../../secret=6"}));
    // Nothing is selected on opening, not even the show-all entry, although the table already
    // lists everything.
    EXPECT_EQ(dialog.GetCategoryList().GetSelectedIndex(), -1);
}

// The constructor's SKU and the public sku field do different work: the first fills the search
// field and narrows the table, the second fills the selected SKU and its parts. Here 3001 is not
// among the rows found for "100", yet its parts are offered, so they do not depend on the table's
// rows.
TEST_P(ItemEntryTest, AnInitialSkuSearchesAndAPresetSkuShowsItsParts) {
    Shared_InvoiceItemEntry dialog(0, u"100");
    dialog.sku = u"3001";
    dialog.quantity = u"3";
    // Starts as the opposite of the expected answer, so a step that never played would fail the
    // test.
    bool priceShown = true;
    Run(dialog, [&] { Step([&] { priceShown = FindByCaption(dialog, u"Price:") != nullptr; }); });
    EXPECT_FALSE(priceShown);
    EXPECT_EQ(Listed(dialog, u"scancode"), (std::vector<std::string>{"1001", "1002"}));
    EXPECT_EQ(Boxes3(dialog), "001");
    EXPECT_EQ(dialog.GetSkuSearchField().GetText(), u"100");
    EXPECT_EQ(dialog.GetSelectedSkuField().GetText(), u"3001");
    EXPECT_EQ(dialog.GetQuantityField().GetText(), u"3");
    // Parts by (last sold, last returned): never sold, returned the day of the sale and a blank sale
    // date are in stock; sold after the last return, or sold and never returned, are not.
    EXPECT_EQ(Parts(dialog), (std::vector<std::string>{"P-1", "P-2", "P-6"}));
}

TEST_P(ItemEntryTest, TheTypeBoxesNarrowTheListAndResetTheOtherFilters) {
    const std::vector<std::string> services = {"Fuel Line", "Service S"};
    const std::vector<std::string> products = {"50% off", "500 ml", "Bolt B", "Fuel_Line", "Widget A"};
    // Clicks are played in order on one dialog. Unchecking Services falls back to "001", whereas
    // unchecking the combined box leaves "000"; both list all seven products. Checking Products
    // after Services moves the check instead of adding a second one.
    const struct {
        const char* name;
        std::vector<const char16_t*> clicks;
        std::string boxes;
        std::vector<std::string> listed;
    } cases[] = {
        {"Services", {u"Services"}, "100", services},
        {"Products", {u"Products"}, "010", products},
        {"ProductsAfterServices", {u"Services", u"Products"}, "010", products},
        {"ServicesOffAgain", {u"Services", u"Services"}, "001", kAllSorted},
        {"Both", {u"Products", u"Products and services"}, "001", kAllSorted},
        {"BothUnchecked", {u"Products and services", u"Products and services"}, "000", kAllSorted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shared_InvoiceItemEntry dialog(1, juxString());
        std::vector<std::string> texts;
        Run(dialog, [&] {
            // Gives the other three filters a content first, so that the checks for an empty
            // selection and empty texts prove a reset. Neither the filter nor a search button is
            // pressed, so these values never narrow the list themselves.
            Step([&] {
                dialog.GetCategoryList().SelectByText(u"Tools");
                dialog.GetDescriptionSearchField().SetText(u"abc");
                dialog.GetSkuSearchField().SetText(u"123");
            });
            for (const char16_t* caption : c.clicks) {
                // The caption pointer is copied because the loop variable is gone by the time the
                // step plays.
                Step([this, &dialog, caption] {
                    juxComponent* box = FindByCaption(dialog, caption);
                    // Guards the dereference below; a failed assertion here leaves only this step,
                    // not the whole test.
                    ASSERT_NE(box, nullptr);
                    // Needed above all where a case clicks the same box twice: without the pause
                    // the two clicks could count as one double click.
                    P().Advance(600);
                    ClickControl(P(), dialog, *box);
                });
            }
        });
        EXPECT_EQ(Boxes3(dialog), c.boxes);
        EXPECT_EQ(Listed(dialog), c.listed);
        EXPECT_EQ(dialog.GetCategoryList().GetSelectedIndex(), -1);
        EXPECT_EQ(dialog.GetDescriptionSearchField().GetText(), u"");
        EXPECT_EQ(dialog.GetSkuSearchField().GetText(), u"");
    }
}

TEST_P(ItemEntryTest, TheCategoryFilterListsByDescription) {
    // The show-all entry brings back all seven products, "Tools" three of them, and "Empty" is a
    // category without products, which must give an empty table and not the previous rows.
    const struct {
        const char16_t* category;
        std::vector<std::string> listed;
    } cases[] = {
        {u"*** SHOW ALL ***", kAllSorted},
        {u"Tools", {"50% off", "500 ml", "Fuel_Line"}},
        {u"Empty", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(juxString(c.category).ToUtf8());
        Shared_InvoiceItemEntry dialog(1, juxString());
        Run(dialog, [&] {
            // The filter does not follow the type boxes, and shows both types afterwards.
            Click(dialog, dialog.GetServicesBox());
            Step([&] {
                dialog.GetCategoryList().SelectByText(c.category);
                dialog.GetDescriptionSearchField().SetText(u"abc");
            });
            Click(dialog, dialog.GetFilterButton());
        });
        EXPECT_EQ(Listed(dialog), c.listed);
        EXPECT_EQ(Boxes3(dialog), "001");
        // The chosen category stays selected after filtering, unlike after a click on a type box,
        // while the description search text is cleared.
        EXPECT_EQ(dialog.GetCategoryList().GetSelectedText(), c.category);
        EXPECT_EQ(dialog.GetDescriptionSearchField().GetText(), u"");
    }
}

TEST_P(ItemEntryTest, PartsOfTheDoubleClickedProduct) {
    Shared_InvoiceItemEntry dialog(1, juxString());
    std::vector<std::string> parts500;
    std::vector<std::string> partsBolt;
    juxString sku;
    juxString quantity;
    juxString price;
    Run(dialog, [&] {
        DoubleClickProduct(dialog, "500 ml");
        // The values are copied between the two double clicks, because the second one replaces
        // them.
        Step([&] {
            parts500 = Parts(dialog);
            sku = dialog.GetSelectedSkuField().GetText();
            quantity = dialog.GetQuantityField().GetText();
            price = dialog.GetPriceField().GetText();
        });
        DoubleClickProduct(dialog, "Bolt B");
        // Bolt B has no parts to offer, so the list has to be emptied and must not keep those of
        // 500 ml.
        Step([&] { partsBolt = Parts(dialog); });
    });
    EXPECT_EQ(parts500, (std::vector<std::string>{"P-1", "P-2", "P-6"}));
    EXPECT_EQ(sku, u"3001");
    EXPECT_EQ(quantity, u"1");
    EXPECT_EQ(price, u"2.49");
    EXPECT_TRUE(partsBolt.empty());
}

TEST_P(ItemEntryTest, TheQuantityIsTypedOverHoweverItsFieldTakesTheFocus) {
    Shared_InvoiceItemEntry dialog(1, juxString());
    std::vector<std::string> typed;
    // Queues a reading instead of taking it, so each call notes the field as it stands after the
    // typing queued just before.
    const auto record = [&] { Step([&] { typed.push_back(dialog.GetQuantityField().GetText().ToUtf8()); }); };
    Run(dialog, [&] {
        // The double click prefills 1 and moves the focus there.
        DoubleClickProduct(dialog, "Bolt B");
        Step([this] { P().TypeText(u"2"); });
        record();
        // Away and back with a click.
        Click(dialog, dialog.GetSkuSearchField());
        Click(dialog, dialog.GetQuantityField());
        Step([this] { P().TypeText(u"3"); });
        record();
        // A further click places the caret (past the end of a short text).
        Click(dialog, dialog.GetQuantityField());
        Step([this] { P().TypeText(u"4"); });
        record();
        // A double click moves the focus there again: a click into the field still finds 1 selected.
        DoubleClickProduct(dialog, "Widget A");
        Click(dialog, dialog.GetQuantityField());
        Step([this] { P().TypeText(u"5"); });
        record();
    });
    // "2" replaces the prefilled 1, "3" replaces the 2 selected on return, "4" is appended to give
    // "34", and "5" replaces the 1 prefilled for Widget A.
    EXPECT_EQ(typed, (std::vector<std::string>{"2", "3", "34", "5"}));
}

// What the two fields show is what Add To Invoice hands back: the quantity keeps only the digits typed
// or pasted (as the return document's quantity cell does), and the price field, typed at after a click
// on it, keeps the product's price, the one the result carries.
TEST_P(ItemEntryTest, TheQuantityTakesDigitsOnlyAndThePriceOnlyShowsTheProductsPrice) {
    // Characters that are not digits are dropped one by one and the rest is kept, so "2.5" becomes
    // 25; it is neither cut at the point nor rounded.
    const struct {
        const char* name;
        const char16_t* typed;
        bool pasted;
        const char* shown;
    } cases[] = {
        {"a point", u"2.5", false, "25"},
        {"a letter after a digit", u"2x", false, "2"},
        {"a minus", u"-3", false, "3"},
        {"a pasted figure", u"1.5", true, "15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The boxes are compared as a whole list for each case, so those of an earlier case must
        // not remain.
        ClearBoxes();
        Shared_InvoiceItemEntry dialog(1, juxString());
        std::string shown;
        std::string price;
        // A value that is neither on nor off, so the check for 0 also proves that the reading step
        // played.
        int priceEnabled = -1;
        Run(dialog, [&] {
            DoubleClickProduct(dialog, "500 ml");
            // Typed at the price field after a click on it: the keys go nowhere.
            Click(dialog, dialog.GetPriceField());
            Step([this] {
                P().Key(platform::vk::Back);
                P().TypeText(u"1.509");
            });
            if (c.pasted) {
                Step([&] { ASSERT_EQ(CopyTextToClipboard(c.typed), 1); });
                // The click leaves the prefilled 1 selected, so the paste replaces it and "1.5"
                // gives "15", not "115".
                Click(dialog, dialog.GetQuantityField());
                Step([this] { P().Key('V', platform::Modifiers{false, true}); });
            } else {
                TypeInto(dialog, dialog.GetQuantityField(), c.typed);
            }
            // Read before Add To Invoice is clicked, so the shown texts can be compared with what
            // the dialog hands back.
            Step([&] {
                shown = dialog.GetQuantityField().GetText().ToUtf8();
                price = dialog.GetPriceField().GetText().ToUtf8();
                priceEnabled = dialog.GetPriceField().IsEnabled();
            });
            Click(dialog, dialog.GetAddButton());
        });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(price, "2.49");
        EXPECT_EQ(priceEnabled, 0);
        EXPECT_EQ(Boxes(), std::vector<std::string>{});
        // The handed-back values count only after a successful add, so a failure here ends the
        // test, including its remaining cases.
        ASSERT_EQ(dialog.added, 1);
        EXPECT_EQ(dialog.quantity.ToUtf8(), c.shown);
        EXPECT_EQ(dialog.unitPrice, u"2.49");
    }
}

// One press of Add To Invoice: what is selected, checked and typed beforehand, then the expected
// boxes and result. When added is 0 the fields, parts and isService are not compared, so refusal
// cases leave them empty or 0.
struct AddCase {
    const char* name;
    // The product double-clicked first; empty for none.
    std::string doubleClicked;
    // Given in the order of clicking, which may differ from the order expected in parts.
    std::vector<std::string> checkedParts;
    // Typed over the selected SKU, quantity and price fields; null leaves a field as it is.
    const char16_t* typedSku;
    const char16_t* typedQuantity;
    const char16_t* typedPrice;
    std::vector<std::string> boxes;
    int added;
    // itemNo|sku|quantity|unitPrice|description|taxNo|taxPercent|deptNo|categoryNo and the parts.
    std::string fields;
    std::vector<std::string> parts;
    int isService;
};

const AddCase kAddCases[] = {
    {"NothingSelected",
     "",
     {},
     nullptr,
     nullptr,
     nullptr,
     {"Warning|You have not selected an item: Double-click on an item to select it first."},
     0,
     "",
     {},
     0},
    {"QuantityZero",
     "500 ml",
     {},
     nullptr,
     u"0",
     nullptr,
     {"Warning|No quantity specified: Enter the quantity you wish to add first."},
     0,
     "",
     {},
     0},
    {"QuantityNotANumber",
     "500 ml",
     {},
     nullptr,
     u"x",
     nullptr,
     {"Warning|No quantity specified: Enter the quantity you wish to add first."},
     0,
     "",
     {},
     0},
    {"UnknownSku",
     "",
     {},
     u"9999",
     u"1",
     nullptr,
     {"Error|Invalid SKU: Please enter a valid product SKU"},
     0,
     "",
     {},
     0},
    // The quantity field keeps the digits of what is typed; the price field takes no typing.
    {"DoubleClickedWithCheckedPartsAndTheStoredPrice",
     "500 ml",
     {"P-6", "P-1"},
     nullptr,
     u"2.5",
     u"99.00",
     {},
     1,
     "104|3001|25|2.49|500 ml|1|8.25|3|1",
     {"P-1", "P-6"},
     0},
    {"ATypedSkuOfAnotherProductCarriesNoParts",
     "500 ml",
     {"P-1"},
     u"3002",
     nullptr,
     nullptr,
     {},
     1,
     "105|3002|1|5.00|50% off|1|8.25|3|1",
     {},
     0},
    {"ATypedSkuWithoutADoubleClick",
     "",
     {},
     u"2001",
     u"1",
     nullptr,
     {},
     1,
     "103|2001|1|40.00|Service S|2|0||",
     {},
     1},
};

TEST_P(ItemEntryTest, AddToInvoiceChecksAndHandsBack) {
    for (const AddCase& c : kAddCases) {
        SCOPED_TRACE(c.name);
        ClearBoxes();
        Shared_InvoiceItemEntry dialog(1, juxString());
        const bool open = Run(dialog, [&] {
            if (!c.doubleClicked.empty()) {
                DoubleClickProduct(dialog, c.doubleClicked);
            }
            // Parts are checked after the double click that lists them and before another SKU is
            // typed, which is how the case with 3002 shows that checked parts of 3001 are dropped.
            for (const std::string& part : c.checkedParts) {
                CheckPart(dialog, part);
            }
            // Pairs each field with its text so that one loop types them in this order. Null skips
            // the field and so keeps what the double click put there.
            const std::pair<juxComponent*, const char16_t*> typed[] = {
                {&dialog.GetSelectedSkuField(), c.typedSku},
                {&dialog.GetQuantityField(), c.typedQuantity},
                {&dialog.GetPriceField(), c.typedPrice},
            };
            for (const auto& [field, text] : typed) {
                if (text != nullptr) {
                    TypeInto(dialog, *field, text);
                }
            }
            Click(dialog, dialog.GetAddButton());
        });
        // A refusal leaves the dialog open for another try, while a successful add closes it, so
        // the two outcomes must always be opposite.
        EXPECT_EQ(open, c.added == 0);
        EXPECT_EQ(Boxes(), c.boxes);
        EXPECT_EQ(dialog.added, c.added);
        if (c.added == 1) {
            const std::string fields = dialog.itemNo.ToUtf8() + "|" + dialog.sku.ToUtf8() + "|" +
                                       dialog.quantity.ToUtf8() + "|" + dialog.unitPrice.ToUtf8() + "|" +
                                       dialog.description.ToUtf8() + "|" + dialog.taxNo.ToUtf8() + "|" +
                                       dialog.taxPercent.ToUtf8() + "|" + dialog.deptNo.ToUtf8() + "|" +
                                       dialog.categoryNo.ToUtf8();
            EXPECT_EQ(fields, c.fields);
            std::vector<std::string> parts;
            for (const juxString& part : dialog.partNumbers) {
                parts.push_back(part.ToUtf8());
            }
            // Order counts here as well as content: the part numbers are compared in the sequence
            // the dialog gives them.
            EXPECT_EQ(parts, c.parts);
            EXPECT_EQ(dialog.isService, c.isService);
        }
    }
}

// Adds nothing of its own. The separate type gives the search test its own suite, which can be run
// over a different list of back-ends than the other dialog tests while sharing their helpers.
class ItemEntrySearchTest : public ItemEntryTest {};

// Both searches match typed text literally on every back-end, in the database's order, and put the other
// filters back to their start.
TEST_P(ItemEntrySearchTest, FindByDescriptionAndBySku) {
    // The texts hold characters that are wildcards in an SQL LIKE pattern. Taken as such, "50%"
    // would also find "500 ml", "l_" would also find "Fuel Line", and "0_" would find SKUs such as
    // 1001. Taken literally they give one, one and no rows.
    const struct {
        bool bySku;
        const char16_t* text;
        std::vector<std::string> listed;
    } cases[] = {
        {false, u"Line", {"3003", "3004"}},
        {false, u"50%", {"3002"}},
        {false, u"l_", {"3003"}},
        {true, u"300", {"3001", "3002", "3003", "3004"}},
        {true, u"0_", {}},
        // An empty text lists every active product in the database's order.
        {true, u"", {"1001", "1002", "2001", "3001", "3002", "3003", "3004"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(juxString(c.text).ToUtf8());
        Shared_InvoiceItemEntry dialog(1, juxString());
        std::vector<std::string> listed;
        Run(dialog, [&] {
            // Products, the category and the unused search field are all set beforehand, so the
            // checks after the run show that the search put them back. Products alone would also
            // hide the service 2001, which the empty search must list.
            Click(dialog, dialog.GetProductsBox());
            Step([&] {
                dialog.GetCategoryList().SelectByText(u"Tools");
                (c.bySku ? dialog.GetDescriptionSearchField() : dialog.GetSkuSearchField()).SetText(u"other");
                (c.bySku ? dialog.GetSkuSearchField() : dialog.GetDescriptionSearchField()).SetText(c.text);
            });
            Click(dialog, c.bySku ? dialog.GetFindSkuButton() : dialog.GetFindDescriptionButton());
            Step([&] { listed = Listed(dialog, u"scancode"); });
        });
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(Boxes3(dialog), "001");
        EXPECT_EQ(dialog.GetCategoryList().GetSelectedIndex(), -1);
        // Only the field that was not searched is expected to be empty; the text of the search
        // itself is not checked.
        EXPECT_EQ((c.bySku ? dialog.GetDescriptionSearchField() : dialog.GetSkuSearchField()).GetText(), u"");
    }
}

// Value-parameterized tests run only through an instantiation, so each suite needs its own line
// here, with each test repeated for every back-end in that suite's list.
INSTANTIATE_TEST_SUITE_P(Backends, ItemEntryTest, JUX_ITEM_DIALOG_BACKENDS, SalesBackendName);
INSTANTIATE_TEST_SUITE_P(Backends, ItemEntrySearchTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
