// The bank statement printed through the file printer and read back: the page head and totals on every
// page with the rows running on across pages, printing by category, a page too small for one row, the
// category report's sums and names, and nothing to print or no printer.
#include "output/bank/juxBankStatement.h"

#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintFixture.h"
#include "tests/output/bank/BankStatementFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Each test fills the statement, prints it to a file and reads that document back as words per
// page, so layout is checked by which words stand on which page. The statement header, the dates
// and the printer record are set here once. A test that needs another printer setup changes
// m_record before it prints.
class BankStatementPrintTest : public PrintFixture {
  protected:
    BankStatementPrintTest() {
        m_record.printerName = u"File Printer";
        m_record.printerType = PrinterRecord::kReportPrinter;
        // The loader reads m_record when it is called, not when it is set, so margins or a printer
        // name changed inside a test still reach the next print.
        juxApplication::SetPrinterRecordLoader([this](const juxString&, std::vector<PrinterRecord>& records) {
            records.push_back(m_record);
            return true;
        });
        statement.SetAccountHeader(u"55501", u"Firstbank", u"1 Bank Street", u"Springfield", u"IL", u"62701",
                                   u"555-0100", u"Holder", u"9 Main Street", u"Shelbyville", u"IL", u"62565",
                                   u"555-0199");
        statement.SetStartDate(u"03/01/2017");
        statement.SetEndDate(u"03/31/2017");
    }
    // The loader holds a pointer to this fixture, so it has to be replaced before the fixture is
    // gone.
    ~BankStatementPrintTest() override { juxApplication::SetPrinterRecordLoader({}); }

    static int Count(const std::vector<std::string>& words, const std::string& text) {
        return static_cast<int>(std::count(words.begin(), words.end(), text));
    }
    // Row numbers "N..." of a page, in printed order.
    static std::vector<int> RowNumbers(const PdfReadBack& pdf, int page) {
        std::vector<int> numbers;
        for (const std::string& word : pdf.WordsOn(page)) {
            // Matches the numbers made by AddNumberedRows: "N007" has four characters and gives 7.
            // A row past 999 would have five and be left out.
            if (word.size() == 4 && word[0] == 'N') {
                numbers.push_back(std::stoi(word.substr(1)));
            }
        }
        return numbers;
    }
    // Every row is a posted deposit of 1, so the deposit total equals the number of rows added.
    // Numbering starts again at N001 on each call, so two calls with different categories give
    // overlapping numbers.
    void AddNumberedRows(int count, const juxString& category = u"") {
        for (int i = 1; i <= count; ++i) {
            juxString number = u"N";
            number += juxString().SetInt(i, 3, u'0');
            statement.AddDeposit(number, u"20170301", u"Row", u"1", category, 1);
        }
    }
    // The head and the totals, as words of one page.
    static void ExpectHeadAndTotals(const std::vector<std::string>& words, const std::string& deposits) {
        for (const char* word :
             {"Transactions", "03/31/2017", "Holder", "Account#:", "55501", "Firstbank", "Shelbyville,",
              "555-0100", "Transaction#", "Description", "Deposits:", "Withdrawals:", "Posted", "Current"}) {
            // Exactly one, so a head or a totals block drawn twice on a page fails as well as a
            // missing one.
            EXPECT_EQ(Count(words, word), 1) << word;
        }
        // At least one, because with nothing but posted deposits the balances come to the same
        // figure as the deposits.
        EXPECT_GE(Count(words, deposits), 1) << deposits;
    }

    PrinterRecord m_record;
    // Declared before the statement and therefore destroyed after it, so a bound statement does
    // not outlive its database.
    BankDatabase m_database;
    juxBankStatement statement;
};

TEST_F(BankStatementPrintTest, RowsRunOnAcrossPagesUnderTheHeadAndTotalsOfEachPage) {
    AddNumberedRows(130);
    ASSERT_EQ(statement.PrintStatement(u""), 1);
    const PdfReadBack pdf = Document();
    ASSERT_GE(pdf.pages.size(), 2u);
    // Carries the row number expected at the top of the next page: if a page ended with N050, the
    // next one must open with N051. A row lost or repeated at a page break shows up here.
    int next = 1;
    for (int page = 1; page <= static_cast<int>(pdf.pages.size()); ++page) {
        SCOPED_TRACE(page);
        ExpectHeadAndTotals(pdf.WordsOn(page), "130.00");
        const std::vector<int> numbers = RowNumbers(pdf, page);
        ASSERT_FALSE(numbers.empty());
        EXPECT_EQ(numbers.front(), next) << "the row that did not fit opens the page";
        for (size_t i = 1; i < numbers.size(); ++i) {
            EXPECT_EQ(numbers[i], numbers[i - 1] + 1);
        }
        next = numbers.back() + 1;
        if (page < static_cast<int>(pdf.pages.size())) {
            EXPECT_EQ(numbers.size(), RowNumbers(pdf, 1).size()) << "every page but the last is full";
        }
    }
    EXPECT_EQ(next, 131) << "every row printed once";
}

TEST_F(BankStatementPrintTest, PrintingByCategoryPrintsItsRowsOnlyAndAnUnusedOneTheHeadAlone) {
    // Both groups start at N001, so category 2 is expected to print 1 and 2; a third number would
    // mean that rows of category 1 came through.
    AddNumberedRows(3, u"1");
    AddNumberedRows(2, u"2");
    struct Case {
        const char16_t* category;
        std::vector<int> numbers;
    };
    const Case cases[] = {{u"2", {1, 2}}, {u"99", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(WideToUtf8(c.category));
        // Clears the previous case's output so that the document read below is the one printed in
        // this pass.
        for (const std::string& file : Printed()) {
            std::filesystem::remove(OutputFolder() + "/" + file);
        }
        ASSERT_EQ(statement.PrintStatement(c.category), 1);
        const PdfReadBack pdf = Document();
        ASSERT_EQ(pdf.pages.size(), 1u);
        // The totals cover all 3 + 2 rows whatever category is printed, so 5.00 is expected even
        // for category 99, which has no rows.
        ExpectHeadAndTotals(pdf.WordsOn(1), "5.00");
        EXPECT_EQ(RowNumbers(pdf, 1), c.numbers);
    }
}

TEST_F(BankStatementPrintTest, APageTooSmallForOneRowEndsTheJobWithOnePage) {
    // The margins leave too little height for a row. A row that fits on no page would ask for a
    // new page again and again, so the job has to end by itself, still answering 1 with the head
    // and totals printed.
    m_record.topMargin = 45.9;
    m_record.bottomMargin = 45;
    AddNumberedRows(3);
    ASSERT_EQ(statement.PrintStatement(u""), 1);
    const PdfReadBack pdf = Document();
    ASSERT_EQ(pdf.pages.size(), 1u);
    const std::vector<std::string> words = pdf.WordsOn(1);
    EXPECT_EQ(Count(words, "Transactions"), 1) << "the head printed once";
    EXPECT_EQ(Count(words, "Withdrawals:"), 1);
    EXPECT_TRUE(RowNumbers(pdf, 1).empty());
}

TEST_F(BankStatementPrintTest, TheCategoryReportSumsEachCategoryUnderItsName) {
    m_database.StoreCategory(u"1", u"Fuel");
    // Deposits and withdrawals are added alike, without a sign: 50 + 20 gives 70.00 for category
    // 1. The two rows without a category make 6.25 under no name, and category 7, which has no
    // stored name, prints its number. The lines follow the order in which the categories first
    // occur.
    m_database.StoreRows({{u"D", u"50", u"Y", u"1"},
                          {u"W", u"20", u"N", u"1"},
                          {u"D", u"5", u"N", u""},
                          {u"W", u"3", u"N", u"7"},
                          {u"D", u"1.25", u"N", u""}});
    NameColumns(statement);
    statement.SetRecordset(m_database.OpenTransactions());
    ASSERT_EQ(statement.PrintCategoryReport(), 1);
    const PdfReadBack pdf = Document();
    ASSERT_EQ(pdf.pages.size(), 1u);
    // Each line's words, top to bottom.
    std::vector<PdfWord> words = pdf.words;
    // Words whose tops differ by no more than 2 count as one line and are ordered from left to
    // right.
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return std::fabs(a.yMin - b.yMin) > 2 ? a.yMin < b.yMin : a.xMin < b.xMin;
    });
    std::vector<std::vector<std::string>> lines;
    // Lies far enough above the page that the first word opens a line, so lines.back() has an
    // element to work on.
    double lastY = -100;
    for (const PdfWord& word : words) {
        if (std::fabs(word.yMin - lastY) > 2) {
            lines.emplace_back();
            lastY = word.yMin;
        }
        lines.back().push_back(word.text);
    }
    const std::vector<std::vector<std::string>> expected = {{"Fuel", "70.00"}, {"6.25"}, {"7", "3.00"}};
    EXPECT_EQ(lines, expected) << "no head, no title";
}

TEST_F(BankStatementPrintTest, NothingToPrintOrNoPrinterPrintsNothing) {
    RecordedBoxes boxes;
    EXPECT_EQ(statement.PrintStatement(u""), 0);
    EXPECT_EQ(statement.PrintCategoryReport(), 0);
    // Two calls but one box: the empty statement print answers 0 silently, and the category report
    // is the one that warns.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].kind, juxMessageBoxKind::Warning);
    EXPECT_EQ(boxes.boxes[0].text, u"There are no categories to print");
    EXPECT_EQ(boxes.boxes[0].title, u"No transactions found");

    NameColumns(statement);
    statement.SetRecordset(m_database.OpenTransactions());
    EXPECT_EQ(statement.PrintStatement(u""), 0) << "an empty recordset";

    // A fresh statement with one row, because the fixture's own is now bound to an empty recordset
    // and would answer 0 before a printer mattered.
    juxBankStatement local;
    local.AddDeposit(u"N001", u"20170301", u"", u"1", u"", 0);
    m_record.printerName = u"";
    PrintDialog::SetProvider([](const PrintDialog::Request&, PrintDialog::Answer&) { return false; });
    EXPECT_EQ(local.PrintStatement(u""), 0) << "the print dialog was cancelled";
    EXPECT_EQ(local.PrintCategoryReport(), 0);
    // Covers every print call of this test, since none of them may leave a file behind.
    EXPECT_TRUE(Printed().empty());
}

} // namespace
