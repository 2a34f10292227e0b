// The vendor reader over the schema's suppliers table on every back-end: only an active row of that
// number is found, every column lands in its own field, and the registered service reaches the same
// reader once the module's install call ran.
#include "inventory/vendors/SupplierRecords.h"

#include "core/juxRegisteredServices.h"
#include "inventory/juxInventoryServices.h"
#include "schema/VendorPurchasingTables.h"
#include "schema/juxSchemaTable.h"
#include "tests/schema/SchemaTestDatabase.h"
#include "tests/schema/TableRows.h"
#include "tests/support/CountingDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Sets up one active vendor, 20, and one inactive, 21, and gives the application object a
// database, because the reader takes just a number and a record and no database argument.
class SupplierRecordsTest : public SchemaBackendTest {
  protected:
    void SetUp() override {
        SchemaBackendTest::SetUp();
        // A failed ASSERT or a skip in the base SetUp returns from that method alone, so it has to
        // be tested here before m_db is used.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        CreateSchemaTables(*m_db, VendorPurchasingTables());
        AttachCountingDatabase(*m_db, SettingsPath());
        ASSERT_NE(g_theApp().GetDatabase(), nullptr);
        // Each column has a value of its own, so two swapped columns would show in the result. The
        // second address line and the payment term are filled as well, though the record's 13
        // fields do not carry them.
        AddRow(*m_db, kSuppliersTable,
               {{u"identitysupplierno", u"20"},
                {u"accountno", u"ACC-7"},
                {u"suppliername", u"Fuel Co"},
                {u"supplieraddress", u"1 Depot Rd"},
                {u"supplieraddressLine2", u"Dock 4"},
                {u"suppliercity", u"Tulsa"},
                {u"supplierstate", u"OK"},
                {u"supplierzipcode", u"74101"},
                {u"suppliertelephone", u"9185550100"},
                {u"supplierfax", u"9185550101"},
                {u"contactname", u"Ray"},
                {u"contactphone", u"9185550102"},
                {u"contactextension", u"12"},
                {u"contactemail", u"ray@fuel.example"},
                {u"paymentterm", u"NET30"},
                {u"isActive", u"Y"}});
        AddRow(*m_db, kSuppliersTable,
               {{u"identitysupplierno", u"21"}, {u"suppliername", u"Gone Oil"}, {u"isActive", u"N"}});
    }
    void TearDown() override {
        // The service slots are shared by the whole program; emptying them keeps a loader
        // installed by one test from being found by the next.
        juxSetSupplierInfoLoader({});
        // The install call filled the product slots too.
        juxSetInventoryInfoLoader({});
        juxSetInventoryScancodeFinder({});
        juxSetInventoryManufacturerCodeFinder({});
        juxSetInventoryVendorCodeFinder({});
        juxSetInventoryQuantityAdjuster({});
        // Leaves the application object without a database object.
        g_theApp().CreateDatabaseObject(SettingsPath());
        SchemaBackendTest::TearDown();
    }
    // SetUp and TearDown must name the same settings file, so both take the path from here.
    juxString SettingsPath() const { return Utf8ToWide(m_folder.File("juxGas/juxGas.ini")); }

    juxTestFolder m_folder;
};

// The record's 13 fields joined by "|" (blanks at the ends removed: the SQL back-ends trim).
std::string Fields(const SUPPLIERINFO& record) {
    const juxString fields[] = {record.identitysupplierno, record.accountno,         record.suppliername,
                                record.supplieraddress,    record.suppliercity,      record.supplierstate,
                                record.supplierzipcode,    record.suppliertelephone, record.supplierfax,
                                record.contactname,        record.contactphone,      record.contactextension,
                                record.contactemail};
    std::string joined;
    for (const juxString& field : fields) {
        // The bar depends on text already being there, so the first field must not be blank;
        // "kept" and "20" both meet that. Copying each field leaves the record itself untrimmed.
        joined += (joined.empty() ? "" : "|") + juxString(field).Trim().ToUtf8();
    }
    return joined + "#" + record.unused14.ToUtf8();
}

TEST_P(SupplierRecordsTest, OnlyAnActiveVendorOfThatNumberIsFound) {
    struct Case {
        const char* name;
        const char16_t* number;
        bool found;
        std::string fields;
    };
    // A failed load must not touch the caller's record: the preset number and the mark after "#"
    // survive, with twelve empty fields between them.
    const std::string untouched = "kept||||||||||||#x";
    const Case cases[] = {
        {"the number 0", u"0", false, untouched},
        {"an empty number", u"", false, untouched},
        {"an unknown number", u"99", false, untouched},
        {"an inactive vendor", u"21", false, untouched},
        {"a found vendor", u"20", true,
         "20|ACC-7|Fuel Co|1 Depot "
         "Rd|Tulsa|OK|74101|9185550100|9185550101|Ray|9185550102|12|ray@fuel.example#x"},
    };
    // Has to run before the loop, since the registered service reaches the reader only through the
    // slot filled here.
    juxInstallInventoryServices();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case goes both ways, and the same expected values prove that the service adds
        // nothing to and loses nothing from the direct call.
        for (bool registered : {false, true}) {
            SCOPED_TRACE(registered ? "through the registered service" : "called directly");
            SUPPLIERINFO record;
            record.identitysupplierno = u"kept";
            // Belongs to no column of the table, so it must still read "x" even after a vendor was
            // found.
            record.unused14 = u"x";
            const bool found =
                registered ? juxLoadSupplierInfo(c.number, record) : LoadSupplierInfo(c.number, record);
            EXPECT_EQ(found, c.found);
            EXPECT_EQ(Fields(record), c.fields);
        }
    }
}

// Repeats the test for every back-end of the schema tests; without it the parameterized test would
// have no instance to run.
INSTANTIATE_TEST_SUITE_P(Backends, SupplierRecordsTest, JUX_SCHEMA_BACKENDS, SchemaBackendName);

} // namespace
