// The gift certificate usage report over the report fixture on the record-file database and an SQLite
// file: the printed rows and the un-redeemed total, and a table of variants of the certificates.
#include "reports/generators/GiftCertificateUsageReport.h"

#include "tests/reports/ReportHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using GiftCertificateUsageReportTest = ReportTest;

void RunIt(juxComponent* parent) {
    PrintGiftCertificateUsageReport(parent, juxString(), juxString());
}

// The footer's text after the label, trimmed: the total.
std::string FooterTotal(const ReportRun& run) {
    if (run.footers.size() != 1) {
        ADD_FAILURE() << "one footer line";
        return {};
    }
    const std::string& footer = run.footers[0];
    const std::string label = "|Total Un-redeemed Value:";
    EXPECT_EQ(footer.rfind(label, 0), 0u) << footer;
    const size_t at = footer.find_first_not_of(' ', label.size());
    return at == std::string::npos ? std::string() : footer.substr(at);
}

TEST_P(GiftCertificateUsageReportTest, RowsAndTheUnredeemedTotalOnPaper) {
    const ReportRun run = Run(RunIt, {"Print"});
    ASSERT_TRUE(run.opened);
    EXPECT_EQ(run.headers,
              (std::vector<std::string>{"|Gift Certificates", "|", "Gift Certificate usage Report|", "|"}));
    EXPECT_EQ(run.records, (std::vector<std::string>{"900|Jo Doe|Birthday|25.00|25.00|10.00",
                                                     "901|Roe|10.00|10.00|0.00"}));
    const int title = LineHolding(run.printed, "Gift Certificates");
    const int usage = LineHolding(run.printed, "Gift Certificate usage Report");
    EXPECT_GE(title, 0);
    EXPECT_GT(usage, title);
    const int first = LineWithCells(run.printed, {"900", "Jo Doe", "Birthday", "25.00", "25.00", "10.00"});
    const int second = LineWithCells(run.printed, {"901", "Roe", "10.00", "10.00", "0.00"});
    EXPECT_GT(first, usage);
    EXPECT_GT(second, first);
    const int footer = LineHolding(run.printed, "Total Un-redeemed Value:");
    ASSERT_GT(footer, second);
    EXPECT_EQ(WordsOf(run.printed[static_cast<size_t>(footer)]),
              (std::vector<std::string>{"Total", "Un-redeemed", "Value:", "25.00"}));
    EXPECT_EQ(FooterTotal(run), "25.00");
}

TEST_P(GiftCertificateUsageReportTest, VariantsOfTheCertificates) {
    const std::string longName(65, 'b');
    const std::string longNote(105, 'n');
    struct Case {
        const char* name;
        ReportFixtureOptions options;
        std::vector<std::string> records;
        std::string total;
    };
    const Case cases[] = {
        {"901 inactive",
         {{}, {{u"gift_certificate", u"901", {{u"isActive", u"N"}}}}, {}},
         {"900|Jo Doe|Birthday|25.00|25.00|10.00"},
         "15.00"},
        {"one redeemed 30.00 of 25.00",
         {{},
          {},
          {{u"gift_certificate",
            {{u"identitycertno", u"902"}, {u"redemptionvalue", u"25.00"}, {u"redeemedvalue", u"30.00"}}}}},
         {"900|Jo Doe|Birthday|25.00|25.00|10.00", "901|Roe|10.00|10.00|0.00", "902|0.00|25.00|30.00"},
         "20.00"},
        {"a purchase value of 99.00",
         {{}, {{u"gift_certificate", u"900", {{u"purchasevalue", u"99.00"}}}}, {}},
         {"900|Jo Doe|Birthday|99.00|25.00|10.00", "901|Roe|10.00|10.00|0.00"},
         "25.00"},
        {"a long buyer name and note",
         {{},
          {{u"gift_certificate",
            u"900",
            {{u"buyerfirstname", u""},
             {u"buyerlastname", Utf8ToWide(longName)},
             {u"note", Utf8ToWide(longNote)}}}},
          {}},
         {"900|" + std::string(59, 'b') + "|" + std::string(100, 'n') + "|25.00|25.00|10.00",
          "901|Roe|10.00|10.00|0.00"},
         "25.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFixture(c.options);
        const ReportRun run = Run(RunIt);
        EXPECT_EQ(run.records, c.records);
        EXPECT_EQ(FooterTotal(run), c.total);
    }
}

TEST_P(GiftCertificateUsageReportTest, NoCertificatesTable) {
    OpenFixture({{u"gift_certificate"}, {}, {}});
    const ReportRun run = Run(RunIt);
    ASSERT_TRUE(run.opened);
    EXPECT_EQ(run.rowCount, 0);
    EXPECT_NE(std::find(run.drawn.begin(), run.drawn.end(), "No Records"), run.drawn.end());
    EXPECT_EQ(FooterTotal(run), "0.00");
    EXPECT_TRUE(run.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, GiftCertificateUsageReportTest, JUX_REPORT_FILE_BACKENDS,
                         ReportBackendName);

} // namespace
