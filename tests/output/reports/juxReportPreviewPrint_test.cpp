// The two report previews printed through the Print button's work on the file printer and read back
// from its PDF: every page of a 130-record master/detail report with its header line, captions, totals
// row and footer line; an empty report saying there is nothing to print; a page too small for one record
// ending the job; the screen report's lines over its pages.
#include "output/reports/juxMasterDetailReport.h"
#include "output/reports/juxScreenReport.h"

#include "core/PrinterRecord.h"
#include "core/juxFile.h"
#include "output/print/juxPrinterRecordManager.h"
#include "output/reports/ReportCacheFixture.h"
#include "output/reports/ReportPrintFixture.h"
#include "platform/print/PdfReadBack.h"
#include "support/juxMessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Runs whole reports through PrintOnReportPrinter and judges them by what reaches the output
// folder. Describe gives a master/detail report its columns, Fill puts matching records into the
// fixture's cache, and SetDataSource joins the two before printing. The words read back from the
// PDF carry their page number, so they can be compared with the page on which each record is due.
// That page follows from GetVisibleRowCount, read after the print, so no page capacity is fixed in
// the tests.
class ReportPreviewPrintTest : public ReportPrintFixture {
  protected:
    // The column names must equal the field names of the cache below, since that is how a column
    // finds its values. The amount column is the one whose sum the tests expect in the totals row.
    void Describe(juxMasterDetailReport& report) {
        report.AddHeaderLine(u"Arial", 20, u"", u"Commissions", juxColor(58, 58, 58), juxColor(58, 58, 58));
        report.AddColumn(u"invoiceno", u"Invoice#", 10, 4, juxMasterDetailReport::KindText, u"", 2, 0);
        report.AddColumn(u"amount", u"Amount", 10, 2, juxMasterDetailReport::KindNumber, u"", 2, 1);
        report.AddFooterLine(u"Arial", 10, u"Closing", u"", juxColor(0, 0, 0), juxColor(0, 0, 0));
    }
    // Row n holds INVn and the amount n + 1, so the two columns never show the same number for a
    // record. Numbering starts at 0 on each call: a second call would append duplicates of the
    // first records.
    void Fill(int rows) {
        for (int row = 0; row < rows; ++row) {
            data.Add(
                {{u"invoiceno", u"INV" + juxString::FromInt(row)}, {u"amount", juxString::FromInt(row + 1)}});
        }
    }
    // Saves a report printer, so a later print finds one set up and shows no dialog. The ASSERT
    // leaves only this helper when saving fails; the calling test goes on.
    void SetReportMargins(double top, double bottom) {
        PrinterRecord record;
        record.printerName = u"File Printer";
        record.printerType = PrinterRecord::kReportPrinter;
        record.topMargin = top;
        record.bottomMargin = bottom;
        juxFile::CreateFolder(Utf8ToWide(m_folder.File("juxGas/")));
        ASSERT_TRUE(juxPrinterRecordManager().savePrinters({record}));
    }
    // Fits only a test that has printed exactly one job. A wrong job list is reported without
    // stopping, so callers still have to check ok before using the pages.
    PdfReadBack PrintedPdf() {
        EXPECT_EQ(Printed(), std::vector<std::string>{"juxPrintJob_1.pdf"});
        return ReadPdf(OutputFolder() + "/juxPrintJob_1.pdf");
    }

    // Reports receive a pointer to this cache. As a fixture member it outlives the reports, which
    // are locals of the test bodies.
    ReportCache data{{u"invoiceno", u"amount"}};
};

TEST_F(ReportPreviewPrintTest, EveryPageOfTheMasterDetailReportHasItsFrame) {
    juxMasterDetailReport report;
    Describe(report);
    Fill(130);
    report.SetDataSource(&data.cache, data.id);
    report.PrintOnReportPrinter();
    EXPECT_EQ(dialogShown, 1) << "no report printer is set up: the dialog chooses";
    const int perPage = report.GetVisibleRowCount();
    ASSERT_GT(perPage, 10);
    const PdfReadBack pdf = PrintedPdf();
    ASSERT_TRUE(pdf.ok);
    // Rounds up so that a partly filled last page counts: with 40 records per page, (130 + 39) /
    // 40 gives 4 pages, the last holding 10 records.
    const int pages = (130 + perPage - 1) / perPage;
    ASSERT_GT(pages, 1);
    ASSERT_EQ(pdf.pages.size(), static_cast<size_t>(pages));
    std::set<std::pair<int, std::string>> words;
    for (const PdfWord& word : pdf.words) {
        words.insert({word.page, word.text});
    }
    // The total on each page is that of the whole report, not a page subtotal, so the same 8515.00
    // is looked up on the first page and on the last.
    for (int page = 1; page <= pages; ++page) {
        // 1 + 2 + ... + 130 in the totals row.
        for (const char* frame : {"Commissions", "Invoice#", "Amount", "8515.00", "Closing"}) {
            EXPECT_TRUE(words.count({page, frame})) << frame << " on page " << page;
        }
        // Records count from 0 and pages from 1. With 40 per page, page 4 starts at record 120
        // and, cut by the minimum, ends at 129; its first amount is 121.
        const int first = (page - 1) * perPage;
        const int last = std::min(first + perPage, 130) - 1;
        EXPECT_TRUE(words.count({page, "INV" + std::to_string(first)})) << page;
        EXPECT_TRUE(words.count({page, "INV" + std::to_string(last)})) << page;
        EXPECT_TRUE(words.count({page, std::to_string(first + 1)})) << "Record " << first + 1;
    }
    EXPECT_FALSE(words.count({1, "Export"})) << "no export button on paper";
    EXPECT_EQ(report.GetFirstVisibleRow(), 0) << "printing leaves the screen alone";
}

// A report without records, or without a data source, has nothing to print but its titles and totals:
// the Print button says so and asks for no printer.
TEST_F(ReportPreviewPrintTest, EmptyReportsSayThereIsNothingToPrint) {
    juxMasterDetailReport masterDetail;
    Describe(masterDetail);
    masterDetail.SetDataSource(&data.cache, data.id);
    juxMasterDetailReport withoutSource;
    Describe(withoutSource);
    juxScreenReport screen;
    juxMessageBoxRecorder boxes;
    for (juxReportView* report : std::vector<juxReportView*>{&masterDetail, &withoutSource, &screen}) {
        SCOPED_TRACE(report->GetClassName().ToUtf8());
        // Emptied for each report, so that the single box checked below belongs to the current
        // one.
        boxes.boxes.clear();
        report->PrintOnReportPrinter();
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].kind, juxMessageBoxKind::Information);
        EXPECT_EQ(boxes.boxes[0].title.ToUtf8() + ": " + boxes.boxes[0].text.ToUtf8(),
                  "Nothing to print: There is nothing to print.");
    }
    EXPECT_EQ(dialogShown, 0);
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(TemporaryPdfs().empty());
}

TEST_F(ReportPreviewPrintTest, APageTooSmallForOneRecordEndsTheJob) {
    // The margins have to be saved before the first print. They leave no room for a record, which
    // the visible row count of zero or less confirms below.
    SetReportMargins(49, 50);
    juxMasterDetailReport masterDetail;
    Describe(masterDetail);
    Fill(20);
    masterDetail.SetDataSource(&data.cache, data.id);
    juxScreenReport screen;
    screen.AddLine(u"Line", u"1");
    screen.AddLine(u"Line", u"2");
    for (juxReportView* report : std::vector<juxReportView*>{&masterDetail, &screen}) {
        SCOPED_TRACE(report->GetClassName().ToUtf8());
        report->PrintOnReportPrinter();
        EXPECT_LE(report->GetVisibleRowCount(), 0);
        const std::vector<std::string> printed = Printed();
        // The list grows with each report, so the last entry is taken as the job just printed.
        ASSERT_FALSE(printed.empty());
        const PdfReadBack pdf = ReadPdf(OutputFolder() + "/" + printed.back());
        ASSERT_TRUE(pdf.ok);
        // One page although records remain: a job that advances by zero records per page would
        // otherwise never reach the end.
        EXPECT_EQ(pdf.pages.size(), 1u);
    }
    EXPECT_EQ(Printed().size(), 2u);
    EXPECT_EQ(dialogShown, 0) << "the report printer is set up";
}

TEST_F(ReportPreviewPrintTest, TheScreenReportPrintsItsLinesOverItsPages) {
    juxScreenReport report;
    for (int line = 0; line < 300; ++line) {
        report.AddLine(u"Label" + juxString::FromInt(line), u"Value" + juxString::FromInt(line));
    }
    report.PrintOnReportPrinter();
    const int perPage = report.GetVisibleRowCount();
    ASSERT_GT(perPage, 10);
    const PdfReadBack pdf = PrintedPdf();
    ASSERT_TRUE(pdf.ok);
    const int pages = (300 + perPage - 1) / perPage;
    ASSERT_EQ(pdf.pages.size(), static_cast<size_t>(pages));
    std::set<std::pair<int, std::string>> words;
    for (const PdfWord& word : pdf.words) {
        words.insert({word.page, word.text});
    }
    for (int line = 0; line < 300; ++line) {
        const int page = line / perPage + 1;
        EXPECT_TRUE(words.count({page, "Label" + std::to_string(line)})) << line;
        EXPECT_TRUE(words.count({page, "Value" + std::to_string(line)})) << line;
    }
}

} // namespace
