// The report screens' print command over a local grid, through the print dialog and the file printer,
// read back as laid out on the page: the heading's date from the clock, the title as last set, two-line
// captions on two lines over their columns, each row's cells in column order, empty cells left out; and
// a grid without rows, which prints nothing and says so.
#include "station/reports/PrintReportGrid.h"

#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "output/reports/ReportPrintFixture.h"
#include "support/juxMessageBoxRecorder.h"
#include "tests/output/reports/ReportPrintout.h"
#include "ui/grids/table/juxTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class PrintReportGridTest : public ReportPrintFixture {
  protected:
    PrintReportGridTest() {
        EXPECT_TRUE(SetFixedClock(2024, 3, 5, 10, 0, 0));
        g_theApp().ApplyGeneralSetup(GeneralSetupInfo());
        for (const auto& [key, caption] : std::vector<std::pair<const char16_t*, const char16_t*>>{
                 {u"Grade", u"Grade"}, {u"Starting", u"Starting\nGallons"}, {u"diff", u"DIFF+/-"}}) {
            m_grid.AddColumn(key, caption, 100, 4, 0, juxTable::KindText, juxString(), 9, 2,
                             juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(),
                             juxString(), 255);
        }
        m_grid.OpenLocal(0);
        m_grid.SetTitle(u"Before");
    }
    ~PrintReportGridTest() override { ClearFixedClock(); }

    void AddLine(const char16_t* grade, const char16_t* starting, const char16_t* diff) {
        ASSERT_TRUE(m_grid.AppendRow(0));
        m_grid.SetValue(u"Grade", grade);
        m_grid.SetValue(u"Starting", starting);
        m_grid.SetValue(u"diff", diff);
    }

    juxTable m_grid;
};

TEST_F(PrintReportGridTest, TheGridPrintsUnderTodaysDateItsLastTitleAndItsCaptions) {
    AddLine(u"Regular Unleaded", u"4000", u"-5");
    AddLine(u"Plus Unleaded", u"", u"");
    m_grid.SetTitle(u"Fuel Dip Report for date range 03/05/2024-03/05/2024");
    PrintReportGrid(m_grid);

    EXPECT_EQ(dialogShown, 1);
    ASSERT_EQ(Printed().size(), 1u);
    const std::vector<std::string> lines = PrintedLines(OutputFolder() + "/" + Printed()[0]);
    EXPECT_EQ(WordsOf(lines.at(static_cast<size_t>(std::max(LineHolding(lines, "03/05/2024"), 0)))),
              std::vector<std::string>{"03/05/2024"})
        << "the heading's date stands alone on its line";
    EXPECT_GE(LineHolding(lines, "Fuel Dip Report for date range 03/05/2024-03/05/2024"), 0);
    EXPECT_LT(LineHolding(lines, "Before"), 0);

    // The one-line captions on their line, the two-line caption's halves above and below it, over the
    // same column.
    const int captions = LineStartingWith(lines, "Grade");
    ASSERT_GE(captions, 1);
    ASSERT_LT(captions + 1, static_cast<int>(lines.size()));
    const std::string& above = lines[static_cast<size_t>(captions - 1)];
    const std::string& below = lines[static_cast<size_t>(captions + 1)];
    EXPECT_EQ(WordsOf(lines[static_cast<size_t>(captions)]), (std::vector<std::string>{"Grade", "DIFF+/-"}));
    EXPECT_EQ(WordsOf(above), std::vector<std::string>{"Starting"});
    EXPECT_EQ(WordsOf(below), std::vector<std::string>{"Gallons"});
    const long starting = static_cast<long>(above.find("Starting") + above.find("Starting") + 8);
    const long gallons = static_cast<long>(below.find("Gallons") + below.find("Gallons") + 7);
    EXPECT_LE(std::abs(starting - gallons), 2L) << "both halves centred over the same column";

    const int regular = LineStartingWith(lines, "Regular");
    ASSERT_GT(regular, captions);
    EXPECT_EQ(WordsOf(lines[static_cast<size_t>(regular)]),
              (std::vector<std::string>{"Regular", "Unleaded", "4000", "-5"}));
    EXPECT_GT(LineStartingWith(lines, "Plus"), regular) << "rows in grid order";
}

TEST_F(PrintReportGridTest, AGridWithoutRowsPrintsNothingAsksNothingAndSaysSo) {
    juxMessageBoxRecorder boxes;
    PrintReportGrid(m_grid);
    AddLine(u"Regular Unleaded", u"4000", u"-5");
    m_grid.ClearRows();
    PrintReportGrid(m_grid);
    EXPECT_EQ(dialogShown, 0);
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(TemporaryPdfs().empty());
    ASSERT_EQ(boxes.boxes.size(), 2u) << "one box a press, whatever checks the rows";
    for (const juxRecordedBox& box : boxes.boxes) {
        EXPECT_EQ(box.kind, juxMessageBoxKind::Information);
        EXPECT_EQ(box.title.ToUtf8() + ": " + box.text.ToUtf8(),
                  "Nothing to print: There is nothing to print.");
    }
}

} // namespace
