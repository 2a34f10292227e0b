// The reports module's registration: each name runs its generator with the fields of the report
// arguments its menu row fills, in the generator's order, and none shows the "not part of this build"
// box any more.
#include "reports/juxReportsRegistration.h"

#include "core/juxRegisteredServices.h"
#include "tests/reports/ReportHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ReportsRegistrationTest = ReportTest;

TEST_P(ReportsRegistrationTest, EachNameRunsItsReportWithItsArguments) {
    juxRegisterReportsEntries();
    struct Case {
        const char16_t* name;
        juxReportArguments arguments;
        std::vector<std::string> headers;
        std::vector<std::string> records;
    };
    juxReportArguments byEmployee;
    byEmployee.start = kD1;
    byEmployee.end = kD2;
    byEmployee.employee = u"7";
    // Fields the gratuity report does not read change nothing.
    byEmployee.date = kD2;
    byEmployee.item = u"1";
    byEmployee.category = u"10";
    // The sale screen's payments report: the invoice on screen.
    juxReportArguments invoice;
    invoice.invoice = u"101";
    const Case cases[] = {
        {u"PrintPriceList", {}, {"|Price List", "|"}, {"B2|Chips|1.50|0.90", "A1|Soda|2.00|1.20"}},
        {u"PrintGratuityReport",
         byEmployee,
         {"|Gratuity Report", "|", "Collected Tips during 03/05/2024-03/06/2024|", "|"},
         {"03/05/2024|101|3.00"}},
        {u"PrintGiftCertificateUsageReport",
         byEmployee,
         {"|Gift Certificates", "|", "Gift Certificate usage Report|", "|"},
         {"900|Jo Doe|Birthday|25.00|25.00|10.00", "901|Roe|10.00|10.00|0.00"}},
        {u"PrintPaymentsByInvoiceReport",
         invoice,
         {"Acme Co|Payments By Invoice", "1 Main St|", "Springfield, IL: 62701|Invoice No. 101", "|"},
         {"2|03/05/2024|cash|10.00", "3|03/05/2024|CR|10.00"}},
        {u"PrintVoidedInvoicesReport", invoice, {"|All Voided Invoices", "|"}, {"102|03/06/2024|4.86|03/06/2024|5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.name).ToUtf8());
        EXPECT_TRUE(juxIsReportRegistered(c.name));
        bool found = false;
        const ReportRun run =
            Run([&](juxComponent* parent) { found = juxRunReport(c.name, parent, c.arguments); });
        EXPECT_TRUE(found);
        EXPECT_TRUE(run.opened);
        EXPECT_EQ(run.headers, c.headers);
        EXPECT_EQ(run.records, c.records);
        EXPECT_TRUE(run.boxes.empty());
    }
    for (const char16_t* name :
         {u"PrintPriceList", u"PrintGratuityReport", u"PrintGiftCertificateUsageReport",
          u"PrintPaymentsByInvoiceReport", u"PrintVoidedInvoicesReport"}) {
        juxRegisterReport(name, {});
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ReportsRegistrationTest, ::testing::Values(juxDatabase::TypeSqlite),
                         ReportBackendName);

} // namespace
