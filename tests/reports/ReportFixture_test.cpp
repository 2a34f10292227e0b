// The report fixture as the later report tests rely on it: each row stamped at its own moment, the rows
// in the order written, the company profile readable, the tables without rows empty and the clock at
// the report moment.
#include "tests/reports/ReportFixture.h"

#include "core/juxDateTime.h"
#include "db/juxCompanyProfile.h"
#include "tests/reports/ReportHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ReportFixtureTest = ReportTest;

// Runs once for each file back-end. Each table is read back as text, one string a row with the
// listed columns joined by "|".
TEST_P(ReportFixtureTest, RowsStampsAndTheCompanyProfile) {
    struct Case {
        const char16_t* table;
        std::vector<juxString> columns;
        std::vector<std::string> rows;
    };
    // The tax amounts carry over into the collected taxes tests: invoice 100 has 0.29 + 0.12 =
    // 0.41 and invoice 101 has 0.00 + 0.00 + 0.20 = 0.20. Invoice 102's 0.36 sits on a line with
    // status V and is left out there. Changing an amount here changes those figures too.
    const Case cases[] = {
        {u"invoice_header",
         {u"identityinvoiceno", u"isActive", u"updatedatetime"},
         {"100|Y|20240305100000000", "101|Y|20240305110000000", "102|N|20240306090000000"}},
        {u"payments",
         {u"identityinvoiceno", u"paymenttype", u"updatedatetime"},
         {"100|CASH|20240305100100000", "101|cash|20240305110100000", "101|CR|20240305110200000"}},
        {u"invoice_detail",
         {u"identityinvoiceno", u"scancode", u"taxamount", u"itemStatus", u"updatedatetime"},
         {"100|A1|0.29||20240305100000000", "100|B2|0.12||20240305100000000",
          "101|A1|0.00||20240305110000000", "101|S1|0.00||20240305110000000",
          "101|B2|0.20||20240305110000000", "102|B2|0.36|V|20240306090000000"}},
        {u"gift_certificate",
         {u"identitycertno", u"buyerlastname", u"updatedatetime"},
         {"900|Doe|20240305140000000", "901|Roe|20240306100000000"}},
        {u"PunchCards",
         {u"identityemployeeno", u"sdate", u"punchInTime", u"punchOutTime"},
         {"5|20240305|0800|1200", "5|20240305|1230|1715", "7|20240306|0700|1240", "7|20240306|1300|1640"}},
        {u"credits", {u"amount"}, {}},
        {u"store_item_sales", {u"amount"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.table).ToUtf8());
        // The vectors are compared element by element, so order and duplicates count, and a table
        // with an empty list fails as soon as it holds one row.
        EXPECT_EQ(Rows(c.table, c.columns), c.rows);
    }
    CompanyProfileRecord profile;
    // Stops the test unless exactly 1 comes back, since the checks below read the record this call
    // fills.
    ASSERT_EQ(GetCompanyProfile(g_theApp().GetDatabase(), &profile), 1);
    EXPECT_EQ(GetProfileText(profile.companyName), u"Corner Fuel & Food");
    EXPECT_EQ(GetProfileText(profile.address), u"10 Route 9");
    EXPECT_EQ(GetProfileText(profile.address2), u"Springfield, IL 62701");
    EXPECT_EQ(GetProfileText(profile.telephone), u"(217) 555-0100");
    // An empty date formats as the clock's own day, which pins the fixed clock to 7 March 2024.
    EXPECT_EQ(FormatStoredDate(juxString()), u"03/07/2024");
}

INSTANTIATE_TEST_SUITE_P(Backends, ReportFixtureTest, JUX_REPORT_FILE_BACKENDS, ReportBackendName);

} // namespace
