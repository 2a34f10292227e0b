// The item selector over the sale fixture's tables plus categories, on the record-file database and
// SQLite: which categories get a button and with which picture, which items a category lists and what
// they carry, and that each load starts afresh.
#include "sales/chooser/Shared_ItemSelector.h"

#include "schema/DepartmentShippingCategoryTables.h"
#include "tests/sales/SalesTablesFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs the item selector's two loads over real tables in the database the test parameter names.
// SetUp adds the categories table and the worked sale's rows to the base fixture's tables, writes
// a few picture files and initialises the application with their folder. Each test then inserts
// its own rows, lets a default-constructed selector fill a vector and compares the entries with
// the rows. The selector gets no database or folder as an argument, so SetUp has to finish before
// a test makes one.
class ItemSelectorTest : public SalesTablesTest {
  protected:
    void SetUp() override {
        SalesTablesTest::SetUp();
        // A fatal failure or a skip inside the base SetUp returns from that function alone, so
        // without this test the lines below would go on with a half-prepared fixture.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        for (const juxSchemaTable& table : DepartmentShippingCategoryTables()) {
            if (juxString(table.name) == u"categories") {
                CreateSchemaTable(*m_db, table);
            }
        }
        AddWorkedSaleRows(*m_db);
        const std::string application = m_folder.File("station");
        // One call makes all three levels: station, images and sub.
        std::filesystem::create_directories(application + "/images/sub");
        m_folder.Write("station/images/cat.gif", "GIF89a");
        m_folder.Write("station/images/sub/cat.gif", "GIF89a");
        // This file lies one level above images, so category 5's "../secret.gif" leads to a file
        // that is there: its empty picture comes from where the file is, not from its absence.
        m_folder.Write("station/secret.gif", "GIF89a");
        const juxString folder = Utf8ToWide(application);
        m_images = folder + u"/images";
        // The expected pictures are built from the same m_images that is passed here.
        g_theApp().Init(u"GASSTATION", folder, m_images, SettingsPath());
    }

    // With the colours the category screen stores (black on black here): the chooser's buttons do not
    // take them.
    void AddCategory(const juxString& number, const juxString& name, const juxString& type,
                     const juxString& picture, const juxString& active = u"Y") {
        AddRow(u"categories", {{u"identitycategoryno", number},
                               {u"categoryname", name},
                               {u"categorytype", type},
                               {u"picturefilename", picture},
                               {u"iconbkcolor", u"0,0,0"},
                               {u"iconfgcolor", u"0,0,0"},
                               {u"isActive", active}});
    }
    void AddItem(const juxString& number, const juxString& category, const juxString& sku,
                 const juxString& price, const juxString& taxCode, const juxString& active = u"Y") {
        // The description is derived from the number, 201 giving "Item 201", so a test can rebuild
        // it. The two icon colours differ, which would show them swapped.
        AddRow(u"inventory", {{u"identityitemno", number},
                              {u"identitycategoryno", category},
                              {u"scancode", sku},
                              {u"itemdescription", juxString(u"Item ") + number},
                              {u"unitprice", price},
                              {u"identitysalestaxno", taxCode},
                              {u"iconbkcolor", u"255,0,0"},
                              {u"iconfgcolor", u"0,0,0"},
                              {u"isActive", active}});
    }

    juxString m_images;
};

TEST_P(ItemSelectorTest, EveryActiveCategoryGetsAButtonWithItsPictureInsideTheImagesFolder) {
    // The stored name ends in ".GIF" while the file on disk ends in ".gif"; the expected path has
    // the spelling of the disk.
    AddCategory(u"1", u"Drinks", u"STOCK", u"cat.GIF");
    AddCategory(u"2", u"Deposits", u"BANK", u"");
    AddCategory(u"3", u"Closed", u"STOCK", u"cat.gif", u"N");
    AddCategory(u"4", u"Snacks", u"PAIDOUT", u"sub\\cat.gif");
    AddCategory(u"5", u"Escape", u"STOCK", u"../secret.gif");
    AddCategory(u"6", u"Absolute", u"STOCK", u"/station/secret.gif");
    Shared_ItemSelector selector;
    // Asked through the component base, the selector answers with the class name of the chooser it
    // derives from, not with its own.
    EXPECT_EQ(static_cast<juxComponent&>(selector).GetClassName(), u"juxPOSItemChooser");
    // Starts with two entries: a load that appended would end with seven buttons instead of five.
    std::vector<juxPOSItemChooser::CategoryButton> buttons(2);
    ASSERT_EQ(selector.LoadCategories(buttons), 1);
    struct Expected {
        const char16_t* number;
        const char16_t* name;
        juxString picture;
    };
    // Category 3 is missing because it is inactive. An empty file name still gives the images
    // folder and a slash, the stored backslash of category 4 comes back as a slash, and the two
    // names that lead out of the folder give an empty picture.
    const Expected expected[] = {{u"1", u"Drinks", m_images + u"/cat.gif"},
                                 {u"2", u"Deposits", m_images + u"/"},
                                 {u"4", u"Snacks", m_images + u"/sub/cat.gif"},
                                 {u"5", u"Escape", juxString()},
                                 {u"6", u"Absolute", juxString()}};
    // Has to stop the test on a mismatch, since the loop uses the index of a button to read
    // expected.
    ASSERT_EQ(buttons.size(), std::size(expected));
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(buttons[i].categoryNumber, expected[i].number);
        EXPECT_EQ(buttons[i].name, expected[i].name);
        EXPECT_EQ(buttons[i].picture, expected[i].picture);
        EXPECT_EQ(buttons[i].backgroundColor, juxColor(0, 0, 200)) << "not the stored colour";
        EXPECT_EQ(buttons[i].foregroundColor, juxColor(255, 255, 255)) << "not the stored colour";
        // Loading leaves the button's rectangle at its default.
        EXPECT_EQ(buttons[i], juxRect());
    }
}

TEST_P(ItemSelectorTest, TheActiveItemsOfACategoryCarryTheirStoredValuesAndTheirTaxPercent) {
    AddCategory(u"7", u"Parts", u"STOCK", u"");
    // Tax codes 1 (8.25 %) and 2 (0 %) come with the sale fixture; 3 is inactive.
    AddRow(u"taxcodes",
           {{u"identitysalestaxno", u"3"}, {u"taxname", u"Old"}, {u"taxpercent", u"5"}, {u"isActive", u"N"}});
    // One inventory row and the tax percent expected for it; the other expected values are the
    // stored ones.
    struct Case {
        const char16_t* number;
        const char16_t* price;
        const char16_t* taxCode;
        double taxPercent;
        const char16_t* active;
    };
    // The inactive item has to stay last: the loop below pairs items[i] with cases[i], and a gap
    // earlier in the list would shift the pairs. Codes that are empty, 0, -1, inactive (3,
    // although its row says 5 %) or without a row (99) all give 0 percent.
    const Case cases[] = {
        {u"201", u"2.5", u"1", 8.25, u"Y"}, {u"202", u"1.999", u"2", 0, u"Y"}, {u"203", u"3", u"", 0, u"Y"},
        {u"204", u"4", u"0", 0, u"Y"},      {u"205", u"5", u"-1", 0, u"Y"},    {u"206", u"6", u"3", 0, u"Y"},
        {u"207", u"7", u"99", 0, u"Y"},     {u"208", u"8", u"1", 8.25, u"N"},
    };
    for (const Case& c : cases) {
        AddItem(c.number, u"7", juxString(u"SKU") + c.number, c.price, c.taxCode, c.active);
    }
    Shared_ItemSelector selector;
    std::vector<juxPOSItemChooser::ChooserItem> items;
    ASSERT_EQ(selector.LoadItems(u"7", items), 1);
    ASSERT_EQ(items.size(), std::size(cases) - 1) << "the inactive item is left out";
    for (size_t i = 0; i < items.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(juxString(c.number).ToUtf8());
        const juxPOSItemChooser::ChooserItem& item = items[i];
        EXPECT_EQ(item.itemNumber, c.number);
        EXPECT_EQ(item.description, juxString(u"Item ") + c.number);
        EXPECT_EQ(item.sku, juxString(u"SKU") + c.number);
        // The price keeps its stored text: "2.5" is not padded and "1.999" is not rounded to two
        // decimals.
        EXPECT_EQ(item.price, c.price) << "as stored";
        EXPECT_DOUBLE_EQ(item.taxPercent, c.taxPercent);
        EXPECT_EQ(item.iconBackgroundColor, u"255,0,0");
        EXPECT_EQ(item.iconForegroundColor, u"0,0,0");
        EXPECT_EQ(item.checked, 0);
        EXPECT_EQ(item.quantity, u"");
        EXPECT_EQ(item.discount, u"");
        EXPECT_EQ(item.AllowsDiscount(), false);
    }

    // A second load starts afresh: what was typed is gone.
    items[0].checked = 1;
    items[0].quantity = u"3";
    items[0].discount = u"10";
    // The vector now holds eight entries, so the count of seven after the next load shows that the
    // old ones were dropped.
    items.push_back(items[0]);
    ASSERT_EQ(selector.LoadItems(u"7", items), 1);
    ASSERT_EQ(items.size(), std::size(cases) - 1);
    EXPECT_EQ(items[0].checked, 0);
    EXPECT_EQ(items[0].quantity, u"");
    EXPECT_EQ(items[0].discount, u"");

    // The worked sale's products have no category: the empty category lists nothing.
    ASSERT_EQ(selector.LoadItems(u"8", items), 1);
    EXPECT_TRUE(items.empty());
}

// A failed open is not reported through the result, which stays 1; the empty vector is the sign of
// it. Both vectors start with one entry so that the emptying can be seen.
TEST_P(ItemSelectorTest, ATableThatCannotBeOpenedGivesAnEmptyList) {
    AddCategory(u"1", u"Drinks", u"STOCK", u"cat.gif");
    AddItem(u"201", u"1", u"SKU201", u"1.00", u"1");
    Shared_ItemSelector selector;
    std::vector<juxPOSItemChooser::CategoryButton> buttons(1);
    std::vector<juxPOSItemChooser::ChooserItem> items(1);
    Counting().failOpenTable = u"categories";
    EXPECT_EQ(selector.LoadCategories(buttons), 1);
    EXPECT_TRUE(buttons.empty());
    Counting().failOpenTable = u"inventory";
    EXPECT_EQ(selector.LoadItems(u"1", items), 1);
    EXPECT_TRUE(items.empty());
    // With the failure switched off the same selector lists the item again, so the failed load
    // left nothing behind in it.
    Counting().failOpenTable = juxString();
    EXPECT_EQ(selector.LoadItems(u"1", items), 1);
    EXPECT_EQ(items.size(), 1u);
}

// Each test above runs once per database type, and SalesBackendName supplies the last part of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Backends, ItemSelectorTest,
                         ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite),
                         SalesBackendName);

} // namespace
