// The add items dialog driven by its controls over the fixture: the category column (which categories,
// their pictures and colours), a category's products, the name search (its literal "contains" on every
// back-end), a product press and its result fields, a product gone meanwhile, and Close.
#include "sales/items/Shared_InvoiceAddItem.h"

#include "tests/sales/items/ItemDialogsFixture.h"
#include "ui/controls/juxButtonColors.h"
#include "ui/window/Win32Window.h"

namespace {

// The helpers only queue steps and return at once. Entries are therefore looked up when a step
// runs, after the earlier presses have changed the dialog.
class AddItemTest : public ItemDialogsTest {
  protected:
    // A press on the category of that caption, as the last paint laid the column out.
    void PressCategory(Shared_InvoiceAddItem& dialog, const juxString& caption) {
        // The caption is captured by value because the step runs after this function has returned.
        // The dialog is captured by reference and must outlive the run.
        Step([this, &dialog, caption] {
            for (const juxButtonMenu::Entry& entry : dialog.GetCategoryMenu().GetEntries()) {
                if (entry.caption == caption) {
                    ClickAt(P(), dialog, entry.bounds);
                    return;
                }
            }
            // Reached only if no entry has the caption, since a match returns above. The failure
            // is not fatal, so the remaining steps still run.
            ADD_FAILURE() << "no category " << caption.ToUtf8();
        });
    }
    // A press on the product of that caption in the grid.
    void PressItem(Shared_InvoiceAddItem& dialog, const juxString& caption) {
        Step([this, &dialog, caption] {
            for (const juxButtonGrid::Entry& entry : dialog.GetItemGrid().GetEntries()) {
                // Only the first caption line is compared, so a caption broken over several lines
                // must be asked for by its first line. The empty check must come first, as front()
                // needs at least one line.
                if (!entry.captionLines.empty() && entry.captionLines.front() == caption) {
                    ClickAt(P(), dialog, entry.bounds);
                    return;
                }
            }
            ADD_FAILURE() << "no product " << caption.ToUtf8();
        });
    }
    // The queue keeps the order: the old text is cleared and the new one typed before the button
    // is pressed.
    void Search(Shared_InvoiceAddItem& dialog, const std::u16string& text) {
        TypeInto(dialog, dialog.GetNameField(), text);
        Click(dialog, dialog.GetSearchButton());
    }
    // The grid's products as "caption=value".
    static std::vector<std::string> Items(Shared_InvoiceAddItem& dialog) {
        // The value of an entry is the item number, giving for example "500 ml=104". Each entry
        // must have a caption line.
        std::vector<std::string> items;
        for (const juxButtonGrid::Entry& entry : dialog.GetItemGrid().GetEntries()) {
            items.push_back(entry.captionLines.front().ToUtf8() + "=" + entry.value.ToUtf8());
        }
        return items;
    }
};

std::string Rgb(const juxColor& color) {
    return juxColor::ToString(color).ToUtf8();
}

// "Old" is inactive and "Labor" is of type SERVICE, so four of the six categories remain, sorted
// by name and not by number: 2, 5, 1, 6.
TEST_P(AddItemTest, OpensWithTheActiveStockCategoriesByNameAndAnEmptyGrid) {
    Shared_InvoiceAddItem dialog;
    platform::HeadlessPlatform::WindowInfo info;
    EXPECT_FALSE(Run(dialog, [&] {
        // The window is described while it is still open, before the Close press queued next; the
        // checks follow after the run.
        Step([&] { info = m_scope->Info(dialog.GetHandle()); });
        Click(dialog, dialog.GetCloseButton());
    }));
    EXPECT_EQ(juxString(info.title), u"Add Item(s) to invoice");
    EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 800);
    EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 600);
    // Categories stored without colours are expected to get what this function makes of two
    // default colours, so the test names no fixed values for them.
    const juxButtonColors defaults = juxReadableButtonColors(juxColor(), juxColor());
    const std::string folder = m_images.ToUtf8();
    std::vector<std::string> categories;
    for (const juxButtonMenu::Entry& entry : dialog.GetCategoryMenu().GetEntries()) {
        categories.push_back(entry.caption.ToUtf8() + "|" + entry.key.ToUtf8() + "|" + entry.image.ToUtf8() +
                             "|" + Rgb(entry.background) + "|" + Rgb(entry.text));
    }
    const std::string defaultColours = Rgb(defaults.background) + "|" + Rgb(defaults.text);
    // A name with separators gets the safe picture name inside the images folder; a picture in other
    // letter case is found; a missing one is passed on as named.
    const std::vector<std::string> expected = {
        "Auto|2|" + folder + "/cat_Auto.gif|" + defaultColours,
        "Empty|5|" + folder + "/cat_Empty.gif|" + defaultColours,
        "Tools|1|" + folder + "/CAT_Tools.GIF|255,0,0|255,255,255",
        "x/../../secret|6|" + folder + "/cat_x_.._.._secret.gif|" + defaultColours,
    };
    // Comparing the whole list checks the order and the absent categories as well as the texts.
    EXPECT_EQ(categories, expected);
    // Nothing is shown in the grid until a category is pressed or a search is made.
    EXPECT_TRUE(dialog.GetItemGrid().GetEntries().empty());
    EXPECT_EQ(dialog.GetItemGrid().GetColumns(), 3);
    EXPECT_EQ(dialog.GetItemGrid().GetRows(), 4);
    EXPECT_EQ(dialog.added, 0);
}

// The stored order is 104, 105, 107. Sorted by name, "50% off" would come before "500 ml", so the
// two orders can be told apart. "Widget Old" is in the same category but inactive, so it is left
// out.
TEST_P(AddItemTest, ACategoryShowsItsActiveProductsInStoredOrder) {
    Shared_InvoiceAddItem dialog;
    std::vector<std::string> tools;
    std::vector<std::string> images;
    std::vector<std::string> empty;
    Run(dialog, [&] {
        PressCategory(dialog, u"Tools");
        Step([&] {
            tools = Items(dialog);
            for (const juxButtonGrid::Entry& entry : dialog.GetItemGrid().GetEntries()) {
                images.push_back(entry.image.ToUtf8() + "|" + Rgb(entry.background) + "|" + Rgb(entry.text));
            }
        });
        // Pressed while the products of "Tools" are on show, so an empty result proves that the
        // grid was cleared and not just never filled.
        PressCategory(dialog, u"Empty");
        Step([&] { empty = Items(dialog); });
    });
    EXPECT_EQ(tools, (std::vector<std::string>{"500 ml=104", "50% off=105", "Fuel_Line=107"}));
    // No picture for a product without one, nor for a name that leaves the images folder.
    EXPECT_EQ(images, (std::vector<std::string>{m_images.ToUtf8() + "/bottle.gif|0,0,128|255,255,0",
                                                "|0,0,128|255,255,0", "|0,0,128|255,255,0"}));
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(AddItemTest, PressingAProductHandsItBackAndCloses) {
    // The fields are item, department, category, SKU, quantity, unit price, description, tax
    // number, tax percent and discount. The product row holds only tax number 1; the 8.25 belongs
    // to that tax. The bar at the end stands before an empty discount.
    const struct {
        const char16_t* category;
        const char16_t* product;
        const char* fields;
        int isService;
    } cases[] = {
        {u"Tools", u"500 ml", "104|3|1|3001|1|2.49|500 ml|1|8.25|", 0},
        {u"Auto", u"Fuel Line", "108|3|2|3004|1|6.75|Fuel Line|1|8.25|", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(juxString(c.product).ToUtf8());
        Shared_InvoiceAddItem dialog;
        // What the sale screen presets for an unknown SKU: a pick replaces it all.
        dialog.itemNo = u"0";
        dialog.sku = u"777";
        dialog.quantity = u"5";
        dialog.unitPrice = u"9.99";
        dialog.discountPercent = u"10";
        // The product press alone must end the dialog; no Close follows it.
        EXPECT_FALSE(Run(dialog, [&] {
            PressCategory(dialog, c.category);
            PressItem(dialog, c.product);
        }));
        EXPECT_EQ(dialog.added, 1);
        const std::string fields = dialog.itemNo.ToUtf8() + "|" + dialog.deptNo.ToUtf8() + "|" +
                                   dialog.categoryNo.ToUtf8() + "|" + dialog.sku.ToUtf8() + "|" +
                                   dialog.quantity.ToUtf8() + "|" + dialog.unitPrice.ToUtf8() + "|" +
                                   dialog.description.ToUtf8() + "|" + dialog.taxNo.ToUtf8() + "|" +
                                   dialog.taxPercent.ToUtf8() + "|" + dialog.discountPercent.ToUtf8();
        // The presets must be gone: quantity 5 becomes 1, the price 9.99 becomes the product's
        // own, and the discount of 10 is emptied.
        EXPECT_EQ(fields, c.fields);
        EXPECT_EQ(dialog.isService, c.isService);
    }
}

TEST_P(AddItemTest, AProductGoneSinceTheListWasShownKeepsTheDialogOpen) {
    Shared_InvoiceAddItem dialog;
    const bool open = Run(dialog, [&] {
        PressCategory(dialog, u"Tools");
        // Product 105 is "50% off". It is made inactive after the category is shown, so its button
        // is still there to press; done earlier, the button would be missing. The press has to
        // read the product again to notice the change.
        Step([&] { SetColumn(u"inventory", u"identityitemno", u"105", u"isActive", u"N"); });
        PressItem(dialog, u"50% off");
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           "Error|Error.: Unable to retrieve the selected product information"}));
    EXPECT_EQ(dialog.added, 0);
    // The failed pick must not leave a half filled result behind.
    EXPECT_EQ(dialog.itemNo, u"");
}

// Showing a category and searching change only the grid; the result fields are written by a
// product press, so the presets come back untouched.
TEST_P(AddItemTest, CloseAfterBrowsingLeavesThePresetFields) {
    Shared_InvoiceAddItem dialog;
    dialog.sku = u"777";
    dialog.quantity = u"5";
    EXPECT_FALSE(Run(dialog, [&] {
        PressCategory(dialog, u"Tools");
        Search(dialog, u"Line");
        Click(dialog, dialog.GetCloseButton());
    }));
    EXPECT_EQ(dialog.added, 0);
    EXPECT_EQ(dialog.sku, u"777");
    EXPECT_EQ(dialog.quantity, u"5");
}

// A suite of its own, so that the search can run on more back-ends than the other tests of this
// dialog. The tests of the base suite are not repeated for it.
class AddItemSearchTest : public AddItemTest {};

// The name search matches typed text literally on every back-end; a single character is refused.
TEST_P(AddItemSearchTest, FindsProductsByAPartOfTheirName) {
    // "%" and "_" must not act as wildcards: "50%" would then also find "500 ml", and "l_" would
    // also find "Fuel Line". "dget" finds "Widget A", which is not among the products of "Tools",
    // so the search is not limited to the pressed category; the inactive "Widget Old" stays out.
    const struct {
        const char16_t* text;
        std::vector<std::string> items;
        std::vector<std::string> boxes;
    } cases[] = {
        // One character: the message, and the category's products stay.
        {u"W",
         {"500 ml=104", "50% off=105", "Fuel_Line=107"},
         {"Error|Invalid item name: Please enter at minimum 2 characters of the name of the item to find"}},
        {u"zz", {}, {}},
        {u"dget", {"Widget A=101"}, {}},
        {u"50%", {"50% off=105"}, {}},
        {u"l_", {"Fuel_Line=107"}, {}},
        {u"ml", {"500 ml=104"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(juxString(c.text).ToUtf8());
        // The recorded boxes belong to the fixture, not to the dialog, so the message of the "W"
        // case would otherwise show up in the next ones.
        ClearBoxes();
        Shared_InvoiceAddItem dialog;
        std::vector<std::string> items;
        Run(dialog, [&] {
            // Filling the grid first separates a refused search, which keeps these products, from
            // one without matches such as "zz", which empties it.
            PressCategory(dialog, u"Tools");
            Search(dialog, c.text);
            Step([&] { items = Items(dialog); });
        });
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(Boxes(), c.boxes);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, AddItemTest, JUX_ITEM_DIALOG_BACKENDS, SalesBackendName);
INSTANTIATE_TEST_SUITE_P(Backends, AddItemSearchTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
