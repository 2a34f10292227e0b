// The table grid printed through its print command: the page frame and the rows read back from the file
// printer's PDF (headings, header lines, translated title and captions, choice texts, shown dates and
// times), one SelectionEvent per row with the last row current, a cancelled print dialog (scripted, and
// the program's own) asked once, a grid without rows, which prints nothing and says so, and the command
// without the output layer installed.
#include "output/reports/juxGridOutput.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxLog.h"
#include "output/reports/ReportPrintFixture.h"
#include "platform/print/PdfReadBack.h"
#include "support/juxMessageBoxRecorder.h"
#include "support/juxTestPrinters.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/SelectionEvent.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxSelectionHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Keeps the index of each SelectionEvent in order of arrival, so a test can compare the whole walk
// over the rows. The setup may raise events as well, so the tests that look at rows clear them
// before printing.
struct RecordingSelection : juxSelectionHandler {
    void HandleSelection(SelectionEvent* event) override { rows.push_back(event->GetIndex()); }
    std::vector<int64_t> rows;
};

int AddColumn(juxTable& grid, const juxString& key, const juxString& caption, int kind, int visible = 1,
              int width = 100) {
    return grid.AddColumn(key, caption, width, 0, 0, kind, u"", 0, 0, juxColor(255, 255, 255),
                          juxColor(0, 0, 0), visible, 0, 0, 0, 0, juxString(), juxString(), 40);
}

class juxGridPrintTest : public ReportPrintFixture {
  protected:
    // The translator changes one label, the grid's title, and hands back any other as it came.
    // Livraisons on paper therefore shows that the title went through it, while the captions keep
    // their wording.
    juxGridPrintTest() {
        juxPaintEnvironment environment;
        environment.translateLabel = [](const juxString& label) {
            return label == u"Fuel Deliveries" ? juxString(u"Livraisons") : label;
        };
        juxSetPaintEnvironment(environment);
        m_grid.SetSelectionHandler(&m_selection);
    }
    // The paint environment is set for the whole program, so a default one is put back; otherwise
    // the translator would reach later tests.
    ~juxGridPrintTest() override { juxSetPaintEnvironment(juxPaintEnvironment{}); }

    // A local grid of the kinds whose printed text differs from the stored one, and a hidden column.
    void Fill(int rows) {
        AddColumn(m_grid, u"tank", u"Tank", juxTable::KindText);
        AddColumn(m_grid, u"grade", u"Grade", juxTable::KindChoice);
        AddColumn(m_grid, u"delivered", u"Delivered", juxTable::KindDate);
        AddColumn(m_grid, u"stamp", u"Stamp", juxTable::KindTimeStamp, 1, 200);
        AddColumn(m_grid, u"shift", u"Shift", juxTable::KindTime);
        AddColumn(m_grid, u"secret", u"Secret", juxTable::KindText, 0);
        m_grid.SetColumnChoices(u"grade", {juxProperty(u"R", u"Regular"), juxProperty(u"P", u"Premium")});
        m_grid.SetTitle(u"Fuel Deliveries");
        m_grid.SetSubtitle(u"Weekly", 0);
        m_grid.SetPrintHeaderLines(u"NorthRoad", u"Main-Street-1", u"Springfield", u"555-0100");
        for (int row = 0; row < rows; ++row) {
            // A failed assertion here leaves Fill, not the test that called it.
            ASSERT_TRUE(m_grid.AppendRow(0));
            m_grid.SetValue(u"tank", u"T" + juxString::FromInt(row));
            // R is among the choices and prints as Regular; X is not, so the odd rows print the
            // stored X itself.
            m_grid.SetValue(u"grade", row % 2 == 0 ? u"R" : u"X");
            m_grid.SetValue(u"delivered", u"20240304");
            // Three stored forms take turns: row 0 has a date alone and prints 03/05/2024, row 1
            // has date and time and prints 03/06/2024-07:15:00, row 2 has four digits that make no
            // full date and prints 2024 unchanged.
            m_grid.SetValue(u"stamp", row % 3 == 0   ? u"20240305"
                                      : row % 3 == 1 ? u"20240306071500"
                                                     : u"2024");
            m_grid.SetValue(u"shift", u"1530");
            m_grid.SetValue(u"secret", u"Hidden");
        }
    }

    juxTable m_grid;
    RecordingSelection m_selection;
};

TEST_F(juxGridPrintTest, EveryRowIsPrintedWithItsFrameAndTheCurrentRowWalksThroughThem) {
    Fill(50);
    // Row 7 is neither the first nor the last, so events from 0 to 49 show that the walk starts at
    // the top and not at the current row.
    ASSERT_TRUE(m_grid.SetCurrentRow(7));
    m_selection.rows.clear();
    // The date is read on both sides of the printing, as midnight may pass in between; a page may
    // then carry either one.
    juxString before;
    GetTodayDate(before);
    m_grid.Print();
    juxString after;
    GetTodayDate(after);

    std::vector<int64_t> everyRow;
    for (int64_t row = 0; row < 50; ++row) {
        everyRow.push_back(row);
    }
    EXPECT_EQ(m_selection.rows, everyRow);
    EXPECT_EQ(m_grid.GetCurrentRowIndex(), 49);
    EXPECT_EQ(dialogShown, 1);

    ASSERT_EQ(Printed(), std::vector<std::string>{"juxPrintJob_1.pdf"});
    const PdfReadBack pdf = ReadPdf(OutputFolder() + "/juxPrintJob_1.pdf");
    ASSERT_TRUE(pdf.ok);
    ASSERT_EQ(pdf.pages.size(), 2u);
    // Pairs of page and word, so a lookup tells on which page a word stands. Lookups match whole
    // words: R is not found in Regular.
    std::set<std::pair<int, std::string>> words;
    for (const PdfWord& word : pdf.words) {
        words.insert({word.page, word.text});
    }
    const std::string today = FormatStoredDate(before).ToUtf8();
    const std::string todayAfter = FormatStoredDate(after).ToUtf8();
    for (int page : {1, 2}) {
        EXPECT_TRUE(words.count({page, today}) || words.count({page, todayAfter})) << page;
        for (const char* frame : {"NorthRoad", "Main-Street-1", "Springfield", "555-0100", "Livraisons",
                                  "Weekly", "Tank", "Grade", "Delivered", "Stamp", "Shift"}) {
            EXPECT_TRUE(words.count({page, frame})) << frame << " on page " << page;
        }
    }
    for (const char* text :
         {"T0", "T49", "Regular", "X", "03/04/2024", "03/05/2024", "03/06/2024-07:15:00", "2024", "15:30"}) {
        EXPECT_TRUE(words.count({1, text}) || words.count({2, text})) << text;
    }
    // Stored forms that must not reach the paper: the untranslated title, a choice key, a raw date
    // and time, and the hidden column's value and caption.
    for (const char* absent : {"Fuel", "R", "20240304", "1530", "Hidden", "Secret"}) {
        EXPECT_FALSE(words.count({1, absent}) || words.count({2, absent})) << absent;
    }
    // The tank names print as T2 and the like, so a lone 2 can come only from the page number.
    EXPECT_TRUE(words.count({2, "2"})) << "the page number of the second page";
    EXPECT_FALSE(words.count({1, "2"}));
}

TEST_F(juxGridPrintTest, CancellingThePrintDialogAsksOnceAndPrintsNothing) {
    Fill(50);
    cancel = true;
    m_grid.Print();
    EXPECT_EQ(dialogShown, 1);
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(TemporaryPdfs().empty());
    EXPECT_EQ(m_grid.GetCurrentRowIndex(), 49);
}

// The program's own print dialog, as the dialogs' install call registers it, cancelled while a 50-row
// grid prints: it opens once (a second one would stall the script) and no job goes out.
TEST_F(juxGridPrintTest, CancellingTheProgramsPrintDialogOpensItOnce) {
    Fill(50);
    juxInstallStandardDialogs();
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    int opened = 0;
    // The steps are queued before Print, which runs the dialog's loop and returns when the dialog
    // is closed. The first step finds the open dialog and the scripted answer then cancels it.
    p.Then([&] { opened += FindOpenDialog<juxPrintDialog>(p) != nullptr ? 1 : 0; });
    PrintDialogChoice cancelled;
    cancelled.exit = DialogExit::Cancel;
    ScriptPrintDialogAnswer(p, cancelled);
    m_grid.Print();
    EXPECT_EQ(opened, 1);
    // An empty script means the steps were played; with no dialog to run them they would still be
    // queued.
    EXPECT_EQ(p.GetScriptLength(), 0u);
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(TemporaryPdfs().empty());
    EXPECT_EQ(m_grid.GetCurrentRowIndex(), 49);
}

TEST_F(juxGridPrintTest, AGridWithoutRowsOrColumnsPrintsNothingAndSaysSo) {
    // Records the message boxes. Print is called three times, with no columns, with a column but
    // no rows and with the rows cleared, and each call must add one box.
    juxMessageBoxRecorder boxes;
    m_grid.Print();
    AddColumn(m_grid, u"tank", u"Tank", juxTable::KindText);
    m_grid.OpenLocal(0);
    m_grid.Print();
    // Rows taken away again, as a report run anew over an empty period does.
    ASSERT_TRUE(m_grid.AppendRow(0));
    m_grid.SetValue(u"tank", u"T1");
    m_grid.ClearRows();
    m_grid.Print();
    // The check for rows comes before the dialog, so the user is not asked for a printer in vain.
    EXPECT_EQ(dialogShown, 0);
    EXPECT_TRUE(Printed().empty());
    EXPECT_TRUE(TemporaryPdfs().empty());
    ASSERT_EQ(boxes.boxes.size(), 3u);
    for (const juxRecordedBox& box : boxes.boxes) {
        EXPECT_EQ(box.kind, juxMessageBoxKind::Information);
        EXPECT_EQ(box.title, u"Nothing to print");
        EXPECT_EQ(box.text, u"There is nothing to print.");
    }
}

TEST_F(juxGridPrintTest, WithoutTheOutputLayerTheCommandsOnlyWriteALogLine) {
    // Empty handlers take the output layer away, so each command finds nothing to call.
    juxSetGridExportHandler({});
    juxSetGridPrintHandler({});
    const std::string log = m_folder.File("application.log");
    juxSetApplicationLogPath(Utf8ToWide(log));
    // Fill runs with the log already redirected, so a line it wrote would break the count of three
    // below.
    Fill(3);
    m_selection.rows.clear();
    m_grid.Print();
    m_grid.ExportToExcel();
    m_grid.ExportToText();
    juxSetApplicationLogPath(juxString());
    EXPECT_EQ(dialogShown, 0);
    EXPECT_TRUE(m_selection.rows.empty());
    const std::string text = juxTestFolder::ReadAll(log);
    for (const char* line : {"juxTable::Print: no grid printer is installed",
                             "juxTable::ExportToExcel: no exporter is installed",
                             "juxTable::ExportToText: no exporter is installed"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;
}

} // namespace
