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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFixture(c.options);
        const ReportRun run = Run(RunIt);
        EXPECT_EQ(run.records, c.records);
        EXPECT_EQ(FooterTotal(run), c.total);
    }
}

// The cache keeps the first 60 characters of the buyer's name (first name, a blank, last name) and the
// first 100 of the note as the database gives it (SQL keeps 80 of a note); the export shows what was
// kept.
TEST_P(GiftCertificateUsageReportTest, LongNamesAndNotesAreCut) {
    const std::string first(40, 'a');
    const std::string last(40, 'b');
    const std::string note(105, 'n');
    OpenFixture({{},
                 {{u"gift_certificate",
                   u"900",
                   {{u"buyerfirstname", Utf8ToWide(first)},
                    {u"buyerlastname", Utf8ToWide(last)},
                    {u"note", Utf8ToWide(note)}}}},
                 {}});
    const std::string stored = Rows(u"gift_certificate", {u"note"}).at(0);
    ASSERT_GE(stored.size(), 80u);
    const ReportRun run = Run(RunIt, {"Export to Excel"});
    // The captions' line breaks stand in their cells, so the rows are the workbook's last two lines.
    ASSERT_GE(run.workbook.size(), 3u);
    EXPECT_EQ(run.workbook.front(), "3 6");
    const std::vector<std::string> rows(run.workbook.end() - 2, run.workbook.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"t900|t" + first + " " + std::string(19, 'b') + "|t" +
                                                  stored.substr(0, 100) + "|n25.0|n25.0|n10.0",
                                              "t901|tRoe|e|n10.0|n10.0|e"}));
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
