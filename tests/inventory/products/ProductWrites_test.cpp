// Product insert and SKU rename over the schema's tables on every back-end: the refusals with their
// exact texts (the reserved SKU included), the new row's columns and number, the rename carried to the
// active history rows only, and what a failing write leaves behind.
#include "inventory/products/ProductWrites.h"

#include "inventory/products/ProductRecords.h"
#include "tests/inventory/InventoryTablesFixture.h"
#include "tests/support/juxMessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Seeds three products and paired history rows, then calls InsertInventoryInfo and
// RenameInventorySku directly and reads the tables back as text, one string per row with the
// columns joined by "|". Each test runs once per back-end, on the tables SetUp has just filled.
// Write failures are switched on by table name through Counting(), and a switch stays on until it
// is cleared, so tests reset it before their later checks. An error text preset to "before" shows
// whether a call touched it.
class ProductWritesTest : public InventoryTablesTest {
  protected:
    void SetUp() override {
        InventoryTablesTest::SetUp();
        // A fatal failure or a skip in the base SetUp only leaves that function, so it must be
        // checked here before any table is used.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddProduct(u"7", u"A7");
        AddProduct(u"6", u"D6");
        // The only inactive product: its SKU is still in the table but no active product holds it.
        AddProduct(u"2", u"GONE", {{u"isActive", u"N"}});
        // Each history table gets an active and an inactive row with the same number and SKU, so a
        // rename that ignored isActive would show up in the second row.
        for (const char16_t* table : {u"received_inventory", u"invoice_detail", u"returns", u"shippings"}) {
            AddRow(table, {{u"identityitemno", u"7"}, {u"scancode", u"A7"}, {u"isActive", u"Y"}});
            AddRow(table, {{u"identityitemno", u"7"}, {u"scancode", u"A7"}, {u"isActive", u"N"}});
        }
    }
    // The SKU of every history row, table by table, then of the products.
    std::vector<std::string> Skus() {
        // Entries look like "returns:A7|Y". The seed gives eleven: two for each of the four
        // history tables, then three products.
        std::vector<std::string> all;
        for (const char16_t* table :
             {u"received_inventory", u"invoice_detail", u"returns", u"shippings", u"inventory"}) {
            for (const std::string& row : Rows(table, {u"scancode", u"isActive"})) {
                all.push_back(juxString(table).ToUtf8() + ":" + row);
            }
        }
        return all;
    }
    static INVENTORYINFO Product(const juxString& sku, const juxString& name) {
        INVENTORYINFO product;
        product.scancode = sku;
        product.itemdescription = name;
        return product;
    }
};

TEST_P(ProductWritesTest, AnInsertIsRefusedInWordsOrAddsTheRowUnderANewNumber) {
    struct Case {
        const char* name;
        const char16_t* sku;
        const char16_t* description;
        const char16_t* failTable; // a table whose opens (counter) or updates (inventory) fail
        bool added;
        const char* error;
    };
    // Order matters for the numbers: the case whose write fails has already drawn 501, so the last
    // case gets 502. A case refused earlier draws none.
    const Case cases[] = {
        {"an empty SKU", u"", u"Name", nullptr, false, "Invalid product Barcode(SKU)"},
        {"the reserved SKU", u"shipping", u"Name", nullptr, false, "SHIPPING is a reserved SKU name"},
        {"an empty name", u"N1", u"", nullptr, false, "Invalid product name"},
        {"the SKU of an active product", u"A7", u"Name", nullptr, false,
         "The Barcode [A7] already exists, product not added."},
        {"no new number", u"N2", u"Name", u"identitykeys", false, "Error generating a new product#"},
        {"the write fails", u"N3", u"Name", u"inventory", false, "before"},
        {"a SKU of blanks", u" ", u"Blank", nullptr, true, "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both switches are set anew in every case, so a failure never carries over.
        // "identitykeys" makes the opening of the counter table fail, "inventory" makes the
        // product write itself fail.
        Counting().failOpenTable = c.failTable != nullptr && juxString(c.failTable) == u"identitykeys"
                                       ? juxString(c.failTable)
                                       : juxString();
        Counting().failUpdateTable = c.failTable != nullptr && juxString(c.failTable) == u"inventory"
                                         ? juxString(c.failTable)
                                         : juxString();
        INVENTORYINFO product = Product(c.sku, c.description);
        // Where a case expects "before", the call left the text alone: a failed write is reported
        // by the false result only.
        juxString error = u"before";
        EXPECT_EQ(InsertInventoryInfo(product, error), c.added);
        EXPECT_EQ(error.ToUtf8(), c.error);
    }
    Counting().failOpenTable = juxString();
    Counting().failUpdateTable = juxString();
    // Only the last case wrote a row; the failed write did not use up a row, the counter moved on.
    EXPECT_EQ(Rows(u"inventory", {u"identityitemno", u"itemnumber", u"scancode", u"isActive"}),
              (std::vector<std::string>{"7||A7|Y", "6||D6|Y", "2||GONE|N", "502|502||Y"}));
}

TEST_P(ProductWritesTest, ADeletedProductsSkuIsFreeWhereTheTableAllowsIt) {
    // The SQL back-ends keep the schema's unique index on scancode over deleted rows too, so there the
    // database refuses the row: false, with error as it was.
    const bool free = GetParam() == juxString(juxDatabase::TypeRecordFile);
    INVENTORYINFO product = Product(u"GONE", u"Back again");
    juxString error = u"before";
    EXPECT_EQ(InsertInventoryInfo(product, error), free);
    EXPECT_EQ(error, u"before");
    // Four rows mean the deleted GONE row stays and a second row is added beside it; the old one
    // is not revived.
    EXPECT_EQ(Rows(u"inventory", {u"scancode", u"isActive"}).size(), free ? 4u : 3u);
}

TEST_P(ProductWritesTest, AnInsertedRowHoldsTheRecordsTextsFlagsAndASafePictureName) {
    INVENTORYINFO product = Product(u"../../x", u"Oil 1 qt");
    // This name is not kept. The stored one is built from the SKU with each "/" turned into "_":
    // "../../x" becomes "item_.._.._x.gif", a plain file name without folders.
    product.picturefilename = u"../../elsewhere.gif";
    product.isService = 1;
    product.taxable = 1;
    product.doNotPrintToKitchen = 1;
    product.unitprice = u"4.25";
    product.initialinventory = u"12";
    product.identitysalestaxno = u"1";
    juxString error;
    ASSERT_TRUE(InsertInventoryInfo(product, error));
    // The insert also writes the new number into the caller's record, and the row holds it as both
    // identityitemno and itemnumber.
    EXPECT_EQ(product.identityitemno, u"501");
    EXPECT_EQ(Rows(u"inventory", {u"identityitemno", u"itemnumber", u"picturefilename", u"isService",
                                  u"taxable", u"groupitem", u"doNotPrintToKitchen", u"unitprice",
                                  u"initialinventory", u"identitysalestaxno", u"isActive"})
                  .back(),
              "501|501|item_.._.._x.gif|Y|Y|N||4.25|12|1|Y");
    INVENTORYINFO found;
    // Only the picture name is altered; the SKU is stored as given and is found by its exact text.
    ASSERT_TRUE(FindInventoryInfoByScancode(u"../../x", found));
    EXPECT_EQ(found.itemdescription, u"Oil 1 qt");
}

TEST_P(ProductWritesTest, ARenameIsRefusedOrCarriedToTheActiveHistoryRows) {
    struct Case {
        const char* name;
        const char16_t* oldSku;
        const char16_t* newSku;
        bool renamed;
        const char* box; // "" for none
    };
    // The comparisons trim blanks and ignore case: " " counts as empty, "A7 " equals "a7", and "
    // Shipping" hits the reserved name. Only the used SKU and the reserved one show a box; the
    // others are refused silently.
    const Case cases[] = {
        {"an empty old SKU", u" ", u"Z", false, ""},
        {"an empty new SKU", u"A7", u"", false, ""},
        {"the same SKU apart from case and blanks", u"A7 ", u"a7", false, ""},
        {"a SKU an active product has", u"A7", u"D6", false,
         "Cannot rename SKU: New SKU is already used on another product"},
        {"the reserved SKU", u"A7", u" Shipping", false,
         "Cannot rename SKU: SHIPPING is a reserved SKU name"},
        {"an unknown old SKU", u"NOPE", u"Z", false, ""},
    };
    // Every refusal must leave this state untouched, which also gives each case the same starting
    // rows.
    const std::vector<std::string> before = Skus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        juxMessageBoxRecorder boxes;
        EXPECT_EQ(RenameInventorySku(c.oldSku, c.newSku), c.renamed);
        // All boxes are joined into one text, so a second, unexpected box fails the comparison
        // too.
        std::string shown;
        for (const juxRecordedBox& box : boxes.boxes) {
            shown += box.title.ToUtf8() + ": " + box.text.ToUtf8();
        }
        EXPECT_EQ(shown, c.box);
        EXPECT_EQ(Skus(), before);
    }

    juxMessageBoxRecorder boxes;
    // Blanks around both SKUs are dropped: " A7" finds A7, and "B7 " is stored as B7.
    EXPECT_TRUE(RenameInventorySku(u" A7", u"B7 "));
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(Skus(), (std::vector<std::string>{"received_inventory:B7|Y", "received_inventory:A7|N",
                                                "invoice_detail:B7|Y", "invoice_detail:A7|N", "returns:B7|Y",
                                                "returns:A7|N", "shippings:B7|Y", "shippings:A7|N",
                                                "inventory:B7|Y", "inventory:D6|Y", "inventory:GONE|N"}));
    INVENTORYINFO found;
    ASSERT_TRUE(FindInventoryInfoByScancode(u"B7", found));
    // The product keeps number 7, so the rename changes the row in place.
    EXPECT_EQ(found.identityitemno, u"7");
}

TEST_P(ProductWritesTest, ARenameWhoseHistoryWriteFailsStillAnswersTrue) {
    // The product and the other history tables are still renamed when one history table fails, and
    // the result is true because the product row itself was written.
    Counting().failUpdateTable = u"returns";
    EXPECT_TRUE(RenameInventorySku(u"A7", u"B7"));
    Counting().failUpdateTable = juxString();
    EXPECT_EQ(Rows(u"returns", {u"scancode", u"isActive"}), (std::vector<std::string>{"A7|Y", "A7|N"}));
    EXPECT_EQ(Rows(u"shippings", {u"scancode", u"isActive"}), (std::vector<std::string>{"B7|Y", "A7|N"}));
    EXPECT_EQ(Rows(u"inventory", {u"scancode"})[0], "B7");

    // A product write that fails writes no history row either.
    Counting().failUpdateTable = u"inventory";
    // The product is called B7 since the rename above. Its own write decides the result: when it
    // fails, the active invoice_detail row keeps B7 as well.
    EXPECT_FALSE(RenameInventorySku(u"B7", u"C7"));
    Counting().failUpdateTable = juxString();
    EXPECT_EQ(Rows(u"invoice_detail", {u"scancode"}), (std::vector<std::string>{"B7", "A7"}));
    EXPECT_EQ(Rows(u"inventory", {u"scancode"})[0], "B7");
}

// Runs every test above once for each back-end in JUX_SALES_BACKENDS; GetParam() gives the current
// one.
INSTANTIATE_TEST_SUITE_P(Backends, ProductWritesTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
