// The product reader and its four lookups over the schema's inventory table on every back-end, through
// the registered services the inventory module installs: only active rows match, the text is compared
// as given, the reserved SKU reaches no query, the flags and the tax percent follow their rules, and a
// miss leaves the caller's record as it was. The sale screen's contracts for the finders and the stock
// mover hold with the real functions.
#include "inventory/products/ProductRecords.h"

#include "core/juxRegisteredServices.h"
#include "tests/inventory/InventoryTablesFixture.h"
#include "tests/sales/SalesServiceContracts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The rows are chosen so that each rule of the lookups has a product of its own: 1 carries the
// reserved SKU, 2 is inactive, 3 to 5 vary the service flag and the tax number, 6 and 7 share a
// vendor code. Changing one of them changes the expected values in the table of cases below.
class ProductRecordsTest : public InventoryTablesTest {
  protected:
    void SetUp() override {
        InventoryTablesTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // Tax row 1 is the only one that gives a percent. Row 3 has 9 but is inactive, so a
        // product that points to it must show 0, which tells a skipped tax row from one that was
        // read.
        AddRow(u"taxcodes", {{u"identitysalestaxno", u"1"},
                             {u"taxname", u"Eight"},
                             {u"taxpercent", u"8"},
                             {u"isActive", u"Y"}});
        AddRow(u"taxcodes", {{u"identitysalestaxno", u"3"},
                             {u"taxname", u"Gone"},
                             {u"taxpercent", u"9"},
                             {u"isActive", u"N"}});
        // The reserved word stands in all three code columns, because only the SKU lookup refuses
        // it; the manufacturer and vendor lookups must still return this row.
        AddProduct(u"1", u"SHIPPING", {{u"manufacturercode", u"SHIPPING"}, {u"vendorcode", u"SHIPPING"}});
        AddProduct(u"2", u"GONE",
                   {{u"manufacturercode", u"M-GONE"}, {u"vendorcode", u"V-GONE"}, {u"isActive", u"N"}});
        // An empty isActive counts as active and a lower-case y as yes. With tax number 1 the
        // record therefore reads "3|8|1".
        AddProduct(u"3", u"E3", {{u"isService", u"y"}, {u"isActive", u""}, {u"identitysalestaxno", u"1"}});
        AddProduct(u"4", u"S4", {{u"isService", u""}, {u"identitysalestaxno", u"0"}});
        AddProduct(u"5", u"X5", {{u"isService", u"x"}, {u"identitysalestaxno", u"-1"}});
        // Products 6 and 7 both match V-DUP, and the lookup must settle on 6.
        AddProduct(u"6", u"D6", {{u"vendorcode", u"V-DUP"}, {u"identitysalestaxno", u"3"}});
        AddProduct(u"7", u"A7", {{u"vendorcode", u"V-DUP"}, {u"manufacturercode", u"M-7"}});
    }
};

using Finder = bool (*)(const juxString&, INVENTORYINFO&);

// What a caller sees of a found record: number, tax percent, the service flag.
std::string Seen(const INVENTORYINFO& record) {
    // Flags are printed as numbers, so a found service product ends in 1 and an untouched record
    // in the 7 that the test puts there.
    return record.identityitemno.ToUtf8() + "|" + record.taxpercent.ToUtf8() + "|" +
           std::to_string(record.isService);
}

TEST_P(ProductRecordsTest, EachLookupFindsOnlyAnActiveRowOfExactlyThatText) {
    struct Case {
        const char* name;
        Finder find;
        const char16_t* text;
        const char* seen; // nullptr: not found
    };
    // All four lookups share one signature, so one table can drive them. The text is a SKU, a code
    // or an item number depending on the function in the same row.
    const Case cases[] = {
        {"the reserved SKU", juxFindInventoryInfoByScancode, u"SHIPPING", nullptr},
        {"the reserved SKU in lower case", juxFindInventoryInfoByScancode, u"shipping", nullptr},
        {"the reserved SKU mixed", juxFindInventoryInfoByScancode, u"Shipping", nullptr},
        {"number 1 is no reserved value", juxLoadInventoryInfo, u"1", "1|0|0"},
        {"manufacturer code SHIPPING", juxFindInventoryInfoByManufacturerCode, u"SHIPPING", "1|0|0"},
        {"vendor code SHIPPING", juxFindInventoryInfoByVendorCode, u"SHIPPING", "1|0|0"},
        {"inactive by number", juxLoadInventoryInfo, u"2", nullptr},
        {"inactive by SKU", juxFindInventoryInfoByScancode, u"GONE", nullptr},
        {"inactive by manufacturer code", juxFindInventoryInfoByManufacturerCode, u"M-GONE", nullptr},
        {"inactive by vendor code", juxFindInventoryInfoByVendorCode, u"V-GONE", nullptr},
        {"empty isActive, lower-case y service, tax 8", juxFindInventoryInfoByScancode, u"E3", "3|8|1"},
        {"empty isService, tax number 0", juxLoadInventoryInfo, u"4", "4|0|0"},
        {"isService x, tax number -1", juxLoadInventoryInfo, u"5", "5|0|0"},
        {"two rows of one vendor code: the first", juxFindInventoryInfoByVendorCode, u"V-DUP", "6|0|0"},
        {"a deleted tax row", juxFindInventoryInfoByScancode, u"D6", "6|0|0"},
        {"an empty tax number", juxFindInventoryInfoByManufacturerCode, u"M-7", "7|0|0"},
        {"a leading blank is not trimmed", juxFindInventoryInfoByScancode, u" A7", nullptr},
        {"an unknown number", juxLoadInventoryInfo, u"99", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        INVENTORYINFO record;
        // These values match no stored product, so any field written during a miss shows up: the
        // record must still read "kept|kept|7" afterwards.
        record.identityitemno = u"kept";
        record.taxpercent = u"kept";
        record.isService = 7;
        // Set back right before the lookup, so that rows added in SetUp and earlier cases do not
        // count towards the check on created.
        Counting().ResetCounts();
        const bool found = c.find(c.text, record);
        EXPECT_EQ(found, c.seen != nullptr);
        EXPECT_EQ(Seen(record), c.seen != nullptr ? std::string(c.seen) : std::string("kept|kept|7"));
        // For the SKU lookup, a plain miss is not enough: the reserved word in any case must be
        // turned away before a recordset is even created. The other lookups do query for the same
        // text.
        if (juxString(c.text).EqualsNoCase(u"SHIPPING") && c.find == juxFindInventoryInfoByScancode) {
            EXPECT_EQ(Counting().created, 0);
        }
    }
}

// Every field of the record, in declared order.
std::string AllFields(const INVENTORYINFO& r) {
    // The order here and in the flag list below fixes the order of the expected string in the test
    // that follows; a field added to the record needs a place in both.
    const juxString texts[] = {r.picturefilename,
                               r.identityitemno,
                               r.scancode,
                               r.manufacturerCode,
                               r.vendorCode,
                               r.itemdescription,
                               r.make,
                               r.style,
                               r.weight,
                               r.itemsize,
                               r.color,
                               r.iconbkcolor,
                               r.iconfgcolor,
                               r.location,
                               r.identitysalestaxno,
                               r.taxpercent,
                               r.identitydeptno,
                               r.identitycategoryno,
                               r.commissionrate,
                               r.CommissionMethod,
                               r.unitprice,
                               r.wholesalePrice,
                               r.lastcost,
                               r.returnprice,
                               r.unusedText,
                               r.initialinventory,
                               r.actualinventory,
                               r.calculatedinventory,
                               r.onorderinventory,
                               r.maxquantity,
                               r.minquantity,
                               r.reorderlevel_aboveminimum,
                               r.lastvendorno,
                               r.sortorder};
    std::string all;
    for (const juxString& text : texts) {
        // Trims a copy, since the array is const. Blanks around a stored value therefore do not
        // count as a difference between back-ends.
        all += juxString(text).Trim().ToUtf8() + "|";
    }
    for (int32_t flag : {r.isService, r.groupitem, r.taxable, r.commissionable, r.allowModifiers,
                         r.unusedNumber, r.unusedNumber2, r.doNotPrintToKitchen}) {
        all += std::to_string(flag) + "|";
    }
    return all;
}

TEST_P(ProductRecordsTest, AFoundRowFillsEveryFieldAndAMissTouchesNone) {
    AddProduct(u"20", u"FULL",
               {{u"picturefilename", u"item_FULL.gif"},
                {u"manufacturercode", u"MF"},
                {u"vendorcode", u"VF"},
                {u"make", u"mk"},
                {u"style", u"st"},
                {u"weight", u"2.5"},
                {u"itemsize", u"L"},
                {u"color", u"red"},
                {u"iconbkcolor", u"1,2,3"},
                {u"iconfgcolor", u"4,5,6"},
                {u"location", u"shelf"},
                {u"identitysalestaxno", u"1"},
                {u"identitydeptno", u"4"},
                {u"identitycategoryno", u"5"},
                {u"commissionrate", u"2"},
                {u"commissionMethod", u"A"},
                {u"unitprice", u"3.50"},
                {u"wholesaleprice", u"2.00"},
                {u"lastcost", u"1.00"},
                {u"returnprice", u"3.00"},
                {u"initialinventory", u"10"},
                {u"actualinventory", u"9.00"},
                {u"calculatedinventory", u"8"},
                {u"onorderinventory", u"2"},
                {u"maxquantity", u"20"},
                {u"minquantity", u"1"},
                {u"reorderlevel_aboveminimum", u"3"},
                {u"lastvendorno", u"6"},
                {u"sortorder", u"9"},
                {u"isService", u"N"},
                {u"groupitem", u"y"},
                {u"taxable", u"Y"},
                {u"commissionable", u"Y"},
                {u"allowModifiers", u"Y"},
                {u"doNotPrintToKitchen", u"Y"}});
    // Two members are filled by hand and not through the row. They come back as "u" and 4 in the
    // expected string, which shows that a successful read leaves them alone.
    INVENTORYINFO record;
    record.unusedText = u"u";
    record.unusedNumber = 4;
    // Has to stop the test on failure, because the record read here is the reference for the
    // misses below.
    ASSERT_TRUE(LoadInventoryInfo(u"20", record));
    const std::string found = AllFields(record);
    // The sixth value, FULL, is the description, for which the row above names no column. The 8
    // after tax number 1 is the percent taken from the tax table. The flags close the string:
    // isService N gives 0, groupitem y gives 1, and unusedNumber2 stays 0.
    EXPECT_EQ(found, "item_FULL.gif|20|FULL|MF|VF|FULL|mk|st|2.5|L|red|1,2,3|4,5,6|shelf|1|8|4|5|2|A|3.50|"
                     "2.00|1.00|3.00|u|10|9.00|8|2|20|1|3|6|9|0|1|1|1|1|4|0|1|");
    // Calls the module's own functions, while the table of cases above goes through the
    // jux-prefixed ones.
    for (Finder find : {Finder(LoadInventoryInfo), Finder(FindInventoryInfoByScancode),
                        Finder(FindInventoryInfoByManufacturerCode), Finder(FindInventoryInfoByVendorCode)}) {
        // The record still holds product 20, so a miss that cleared or half filled it would differ
        // from found. The text is also no number, which the lookup by number has to treat as a
        // miss as well.
        EXPECT_FALSE(find(u"nothing", record));
        EXPECT_EQ(AllFields(record), found);
    }
}

TEST_P(ProductRecordsTest, AReadOfARowWithEveryColumnEmptySucceeds) {
    // The row comes from a table other than inventory and holds only an empty isActive, so the
    // reader has no product data to work with.
    AddRow(u"shippings", {{u"isActive", u""}});
    uint32_t id = 0;
    juxDatabase& database = *g_theApp().GetDatabase();
    ASSERT_EQ(database.CreateRecordset(id), 1);
    ASSERT_EQ(database.RecordsetOpen(id, u"shippings"), 1);
    // ReadInventoryInfo is given only the recordset id and reads the row it stands on, so the
    // recordset must be open and placed on a row first.
    ASSERT_EQ(database.RecordsetMoveFirst(id), 1);
    INVENTORYINFO record;
    EXPECT_TRUE(ReadInventoryInfo(id, record));
    database.RecordsetClose(id);
    // Without a tax number the percent becomes the text "0" and not an empty string, so callers
    // get a number in either case.
    EXPECT_EQ(record.taxpercent, u"0");
    EXPECT_TRUE(record.scancode.IsEmpty());
    // The flags are 0 or 1, so a sum of 0 means that all three are off.
    EXPECT_EQ(record.isService + record.groupitem + record.taxable, 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, ProductRecordsTest, JUX_SALES_BACKENDS, SalesBackendName);

// The sale screen's contracts, over the worked sale's tables, with the inventory module's functions.
class ProductContractsTest : public InventoryTablesTest {
  protected:
    // A fixture of its own keeps the worked sale's rows apart from the products of
    // ProductRecordsTest, whose numbers and codes the cases above rely on.
    void SetUp() override {
        InventoryTablesTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddWorkedSaleRows(*m_db);
    }
};

// Both checks share one database. The finders go first, so they see the rows before the stock
// mover's check has run.
TEST_P(ProductContractsTest, TheFindersAndTheStockMoverKeepTheSaleScreensContracts) {
    ExpectProductFindersContract(*m_db);
    ExpectStockMoverContract(*m_db);
}

// Each fixture class needs its own instantiation; the one above covers only the tests of
// ProductRecordsTest.
INSTANTIATE_TEST_SUITE_P(Backends, ProductContractsTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
