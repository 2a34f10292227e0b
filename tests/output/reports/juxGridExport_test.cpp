// The table grid's two exports run from a frame on the headless backend, the folder chosen in the real
// folder dialog: 12,001 rows into three workbooks read back by python3-xlrd, the text file byte for
// byte against its fixture and read back by the "|" import, files of an earlier export replaced only
// after Yes, and the ways an export ends early
// (nothing to export, a cancelled chooser, a file that cannot be written).
#include "output/reports/juxGridOutput.h"

#include "core/juxBase.h"
#include "core/juxMessageBox.h"
#include "core/juxShellOpen.h"
#include "output/import/juxDataImport.h"
#include "output/reports/ExportFixture.h"
#include "output/reports/juxWorkbookExport.h"
#include "platform/window/headless/HeadlessPlatform.h"
#include "support/juxFileFaults.h"
#include "support/juxMessageBoxRecorder.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/grids/dialogs/juxFileDialog.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxWindowSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Only the key, caption, kind and visibility vary between these tests; every other column setting
// is fixed here. Passing 0 for visible makes the hidden column that an export has to leave out.
int AddColumn(juxTable& grid, const juxString& key, const juxString& caption, int kind, int visible = 1) {
    return grid.AddColumn(key, caption, 100, 0, 0, kind, u"", 0, 0, juxColor(255, 255, 255),
                          juxColor(0, 0, 0), visible, 0, 0, 0, 0, juxString(), juxString(), 40);
}

// What the folder dialog is told: cancel, or choose this folder (as the browser shows it) and press OK.
struct Chooser {
    // Cancel wins over folder: when it is set, the folder is never handed to the browser.
    bool cancel = false;
    std::string folder;
};

// A test adds its grids, queues its steps with Queue and Then, and calls RunFrame, which works
// through them. Checks that need the state between two exports have to be queued as steps too,
// because the boxes, the opened paths and dialogShown are shared by all exports of a test.
class GridExportTest : public ::testing::Test {
  protected:
    GridExportTest() {
        // Paths are recorded instead of being opened, so a Yes to an offer can be checked without
        // starting another program.
        juxSetShellOpener([this](const juxString& path) { opened.push_back(path); });
        juxGridOutput::Install();
        // No is the default answer, so a test that says nothing about questions declines every
        // offer to open a file.
        m_boxes.SetQuestionAnswer(kAnswerNo);
        // The list is built when the frame calls back, not here, so it takes in the grids a test
        // adds after construction and before RunFrame.
        m_frame.onBuild = [this] {
            std::vector<juxComponent*> controls;
            for (auto& grid : grids) {
                controls.push_back(grid.get());
            }
            PlaceInRow(m_frame, controls);
        };
    }
    // The opener holds a pointer to this fixture and must not outlive it. The export and print
    // handlers are cleared as well, so that the next test starts without them.
    ~GridExportTest() override {
        juxSetGridExportHandler({});
        juxSetGridPrintHandler({});
        juxSetShellOpener({});
    }

    // A grid placed in the frame when it opens.
    juxTable& AddGrid() {
        // Each grid lives on the heap, so the reference returned stays good when a later AddGrid
        // makes the vector grow. Queued steps rely on that, as they hold such references until the
        // frame runs.
        grids.push_back(std::make_unique<juxTable>());
        return *grids.back();
    }
    // From the frame's loop: the command, then the folder dialog answered if it opened.
    void Queue(const std::function<void()>& command, const Chooser& chooser) {
        auto& p = m_platform;
        p.Then(command);
        // The chooser is copied because callers pass a temporary that is gone long before this
        // step runs. Capturing p by reference is fine, since it refers to the platform and not to
        // a local object.
        p.Then([this, &p, chooser] {
            // The cast gives null when the active window is not a file dialog. The step then
            // clicks nothing and leaves dialogShown false, which is how a test sees that an export
            // stopped before asking for a folder.
            auto* dialog = dynamic_cast<juxFileDialog*>(juxFindWindowProcedure(p.GetActiveWindow()));
            dialogShown = dialog != nullptr;
            if (dialog == nullptr) {
                return;
            }
            EXPECT_EQ(dialog->IsFolderMode(), 1);
            const juxButton& button = chooser.cancel ? dialog->GetCancelButton() : dialog->GetOkButton();
            if (!chooser.cancel) {
                dialog->GetBrowser().SetFolder(Utf8ToWide(chooser.folder));
            }
            // The click goes to the middle of the button in the dialog's coordinates: a button at
            // x 10 with width 80 is hit at x 50.
            const juxRect bounds = button.GetBounds();
            p.Click(dialog->GetHandle(), bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        });
    }
    void Then(std::function<void()> step) { m_platform.Then(std::move(step)); }
    void RunFrame() {
        // The close is requested before the loop starts, and Run returns once the frame has
        // closed, so every step must be queued before RunFrame is called.
        m_platform.RequestClose(m_frame.GetHandle());
        ASSERT_EQ(m_frame.Run(), 1);
    }
    void AnswerQuestions(int answer) { m_boxes.SetQuestionAnswer(answer); }
    std::vector<juxRecordedBox>& Boxes() { return m_boxes.boxes; }

    // The window layer first and the frame before the grids in it, so they go in the reverse order.
    ToolkitScope m_toolkit;
    // Bound to a member of m_toolkit, so it has to be declared after it.
    platform::HeadlessPlatform& m_platform = m_toolkit.platform;
    juxMessageBoxRecorder m_boxes;
    TestFrame m_frame;
    juxTestFolder folder;
    std::vector<std::unique_ptr<juxTable>> grids;
    // Paths passed to the shell opener, in the order of the calls.
    std::vector<juxString> opened;
    // Set anew by the second step of every Queue, so it speaks only of the latest export.
    bool dialogShown = false;
};

// 12,001 rows split into 5,000, 5,000 and 2,001, so the last workbook is a partly filled one. The
// hidden column sits between the two visible ones, which shows that the columns after it move up.
TEST_F(GridExportTest, TwelveThousandAndOneRowsGoToThreeWorkbooksOfTheVisibleColumns) {
    juxTable& grid = AddGrid();
    AddColumn(grid, u"code", u"Code", juxTable::KindText);
    AddColumn(grid, u"hidden", u"Hidden", juxTable::KindText, 0);
    AddColumn(grid, u"price", u"Price", juxTable::KindNumber);
    for (int row = 0; row < 12001; ++row) {
        ASSERT_TRUE(grid.AppendRow(0));
        // The leading zeros of 007 survive only if a text column is written as text and not turned
        // into a number.
        grid.SetValue(u"code", row == 0 ? juxString(u"007") : u"C" + juxString::FromInt(row));
        grid.SetValue(u"hidden", u"secret");
        // Row 0 has a decimal price and row 1 an empty one; the rest hold their own row number, so
        // a lost, doubled or swapped row shows up at once.
        grid.SetValue(u"price", row == 0   ? juxString(u"12.50")
                                : row == 1 ? juxString()
                                           : juxString::FromInt(row));
    }
    // Chosen without the final separator.
    Queue([&grid] { grid.ExportToExcel(); }, {false, folder.Path()});
    RunFrame();
    ASSERT_TRUE(dialogShown);

    std::vector<std::string> files;
    for (int n = 1; n <= 3; ++n) {
        files.push_back(folder.File("output_" + std::to_string(n) + ".xls"));
    }
    const std::vector<std::string> lines = ReadWorkbookCells(folder, files);
    // Each workbook gives one line with its size and then one line per sheet row, captions
    // included: 3 + 5001 + 5001 + 2002 = 12,007 lines.
    ASSERT_EQ(lines.size(), 3u + 5001 + 5001 + 2002);
    // Index of the current workbook's size line, while gridRow below counts on through all the
    // workbooks.
    size_t at = 0;
    int gridRow = 0;
    for (const int rows : {5001, 5001, 2002}) {
        EXPECT_EQ(lines[at], std::to_string(rows) + " 2");
        EXPECT_EQ(lines[at + 1], "tCode|tPrice");
        // Sheet row 0 holds the captions, so data starts at 1. gridRow is not reset between
        // workbooks: the first data row of the second one must be grid row 5000, read as
        // "tC5000|n5000.0".
        for (int sheetRow = 1; sheetRow < rows; ++sheetRow, ++gridRow) {
            std::string expected;
            if (gridRow == 0) {
                // The letter in front gives the cell's type: t for text, n for a number, e for
                // empty. 12.50 comes back as 12.5 because the cell holds a number, not its text.
                expected = "t007|n12.5";
            } else if (gridRow == 1) {
                expected = "tC1|e";
            } else {
                expected = "tC" + std::to_string(gridRow) + "|n" + std::to_string(gridRow) + ".0";
            }
            // An assertion that stops at the first mismatch, since one shifted row would otherwise
            // report thousands of failures.
            ASSERT_EQ(lines[at + 1 + static_cast<size_t>(sheetRow)], expected) << "grid row " << gridRow;
        }
        // Steps over the size line and the sheet's rows, so the workbooks start at 0, 5002 and
        // 10004.
        at += 1 + static_cast<size_t>(rows);
    }
    EXPECT_EQ(gridRow, 12001);

    // One offer to open per workbook, then a single closing message for the whole export.
    ASSERT_EQ(Boxes().size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Boxes()[i].kind, juxMessageBoxKind::Question);
        EXPECT_EQ(Boxes()[i].text, u"Would you like to open the exported file");
        EXPECT_EQ(Boxes()[i].title, u"View output file");
    }
    // The folder was chosen without a final separator, yet the message shows it with one.
    EXPECT_EQ(Boxes()[3].text, u"3 file(s) exported to folder: " + Utf8ToWide(folder.Path() + "/"));
    EXPECT_EQ(Boxes()[3].title, u"Export completed");
    EXPECT_TRUE(opened.empty()) << "every offer answered No";
}

TEST_F(GridExportTest, TheTextFileHoldsTheVisibleColumnsUnescapedInUtf16) {
    juxTable& grid = AddGrid();
    AddColumn(grid, u"name", u"Name", juxTable::KindText);
    AddColumn(grid, u"code", u"Code", juxTable::KindText, 0);
    AddColumn(grid, u"amount", u"Amount", juxTable::KindNumber);
    AddColumn(grid, u"note", u"Note", juxTable::KindText);
    // The "|" and the line break inside cells go into the file as they are, so its columns and
    // lines can't be told from the data here. The import test below therefore uses values without
    // them.
    const std::vector<std::vector<juxString>> rows = {{u"Cr\u00e8me", u"X1", u"12.50", u"a|b"},
                                                      {u"", u"X2", u"3", u"line1\r\nline2"}};
    for (const auto& row : rows) {
        ASSERT_TRUE(grid.AppendRow(0));
        grid.SetValue(u"name", row[0]);
        grid.SetValue(u"code", row[1]);
        grid.SetValue(u"amount", row[2]);
        grid.SetValue(u"note", row[3]);
    }
    // A longer file of that name from an earlier export is replaced whole once the user agrees.
    folder.Write("TableData_Piped.txt", std::string(500, 'x'));
    // This one answer serves both questions of the export: replacing the existing file and opening
    // the new one.
    AnswerQuestions(kAnswerYes);
    Queue([&grid] { grid.ExportToText(); }, {false, folder.Path() + "/"});
    RunFrame();

    const std::string path = folder.File("TableData_Piped.txt");
    // Comparing whole files also catches any of the 500 old bytes left behind the new text.
    EXPECT_EQ(juxTestFolder::ReadAll(path),
              juxTestFolder::ReadAll(std::string(JUX_TEST_DATA_DIR) + "/output/reports/TableData_Piped.txt"));
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].title, u"Replace Files");
    EXPECT_EQ(Boxes()[1].text,
              u"File(s) saved as : " + Utf8ToWide(path) + u"\nWould you like to open it now?");
    EXPECT_EQ(Boxes()[1].title, u"View output file");
    EXPECT_EQ(opened, std::vector<juxString>{Utf8ToWide(path)}) << "Yes opens the file";
}

// Accented, Japanese and euro characters, empty cells and double blanks must all survive the trip.
// No value holds "|" or a line break, so each grid row is exactly one line of the file.
TEST_F(GridExportTest, TheTextFileImportsBackToTheSameRowsCaptionsFirst) {
    juxTable& grid = AddGrid();
    AddColumn(grid, u"name", u"Name", juxTable::KindText);
    AddColumn(grid, u"code", u"Code", juxTable::KindText, 0);
    AddColumn(grid, u"amount", u"Amount", juxTable::KindNumber);
    AddColumn(grid, u"note", u"Note", juxTable::KindText);
    const std::vector<std::vector<juxString>> rows = {
        {u"Cr\u00e8me br\u00fbl\u00e9e", u"X1", u"12.50", u"\u65e5\u672c"},
        {u"", u"X2", u"3", u"plain"},
        {u"blanks  in  between", u"X3", u"", u"\u20ac 5"}};
    for (const auto& row : rows) {
        ASSERT_TRUE(grid.AppendRow(0));
        grid.SetValue(u"name", row[0]);
        grid.SetValue(u"code", row[1]);
        grid.SetValue(u"amount", row[2]);
        grid.SetValue(u"note", row[3]);
    }
    Queue([&grid] { grid.ExportToText(); }, {false, folder.Path()});
    RunFrame();

    // The import hands every line over, the caption line first, each split at "|".
    struct Rows : juxDataImportListener {
        int ImportRow(std::vector<juxString> row) override {
            lines.push_back(row);
            return 1;
        }
        std::vector<std::vector<juxString>> lines;
    } imported;
    juxDataImport import;
    // Four lines are the caption line and three rows.
    EXPECT_EQ(import.ImportText(Utf8ToWide(folder.File("TableData_Piped.txt")), u'|', &imported), 4);
    std::vector<std::vector<juxString>> expected = {{u"Name", u"Amount", u"Note"}};
    for (const auto& row : rows) {
        // Index 1 is the hidden code column, which never reached the file.
        expected.push_back({row[0], row[2], row[3]});
    }
    EXPECT_EQ(imported.lines, expected);
}

// Files of an earlier export in the chosen folder: the question names the first file this export would
// write that is there; No leaves every file as it was and writes nothing more, Yes replaces them.
TEST_F(GridExportTest, FilesOfAnEarlierExportAreReplacedOnlyAfterYes) {
    struct Case {
        const char* name;
        juxGridExportFormat format;
        int rows;
        // The files there before, each holding "earlier".
        std::vector<std::string> earlier;
        // Given to every question of the case, so Yes also accepts the offers to open the files.
        int answer;
        // The file the question names.
        std::string named;
    };
    const auto workbooks = juxGridExportFormat::Workbooks;
    const auto text = juxGridExportFormat::PipedText;
    // The queued steps refer to these entries, so the table has to live until RunFrame returns.
    const std::vector<Case> cases = {
        {"workbook, No", workbooks, 3, {"output_1.xls"}, kAnswerNo, "output_1.xls"},
        {"workbook, Yes", workbooks, 3, {"output_1.xls"}, kAnswerYes, "output_1.xls"},
        {"text file, No", text, 3, {"TableData_Piped.txt"}, kAnswerNo, "TableData_Piped.txt"},
        {"text file, Yes", text, 3, {"TableData_Piped.txt"}, kAnswerYes, "TableData_Piped.txt"},
        // Two workbooks to write, only the second there: nothing at all is written after No.
        {"second workbook, No",
         workbooks,
         juxWorkbookExport::kRowsPerFile + 1,
         {"output_2.xls"},
         kAnswerNo,
         "output_2.xls"},
        // An earlier export's third workbook is not one this export writes: it is not asked about.
        {"a workbook this export does not write", workbooks, 3, {"output_3.xls"}, kAnswerYes, ""},
    };
    // Held by pointer for the same reason as the grids: steps keep references to the folders while
    // this vector is still growing.
    std::vector<std::unique_ptr<juxTestFolder>> targets;
    // The loop only prepares grids and folders and queues steps; no export runs before RunFrame at
    // the end. Each case has a grid and folder of its own, so no case finds the files of another.
    for (const Case& c : cases) {
        juxTable& grid = AddGrid();
        AddColumn(grid, u"code", u"Code", juxTable::KindText);
        grid.OpenLocal(0);
        for (int row = 0; row < c.rows; ++row) {
            ASSERT_TRUE(grid.AppendRow(0));
            grid.SetValue(u"code", u"C" + juxString::FromInt(row));
        }
        targets.push_back(std::make_unique<juxTestFolder>());
        juxTestFolder& target = *targets.back();
        for (const std::string& file : c.earlier) {
            target.Write(file, "earlier");
        }
        // Clearing must happen as a step, just ahead of this case's export. Done directly in the
        // loop, it would run before any export, and the boxes of the earlier cases would still be
        // there.
        Then([&] {
            Boxes().clear();
            opened.clear();
            AnswerQuestions(c.answer);
        });
        Queue([&grid, &c] { juxGridOutput::Export(grid, c.format); }, {false, target.Path()});
        Then([&] {
            SCOPED_TRACE(c.name);
            // An empty name means that no question is expected, so the export goes through as it
            // does after Yes.
            const bool replaced = c.named.empty() || c.answer == kAnswerYes;
            ASSERT_FALSE(Boxes().empty());
            if (!c.named.empty()) {
                EXPECT_EQ(Boxes()[0].kind, juxMessageBoxKind::Question);
                EXPECT_EQ(Boxes()[0].questionKind, kQuestionYesNo);
                EXPECT_EQ(Boxes()[0].title, u"Replace Files");
                EXPECT_EQ(Boxes()[0].text, Utf8ToWide(target.File(c.named)) +
                                               u" already exists. Replace it and the other exported files?");
            } else {
                EXPECT_NE(Boxes()[0].title, u"Replace Files");
            }
            if (!replaced) {
                EXPECT_EQ(Boxes().size(), 1u) << "No ends the export without a further box";
                EXPECT_TRUE(opened.empty());
                for (const std::string& file : c.earlier) {
                    EXPECT_EQ(juxTestFolder::ReadAll(target.File(file)), "earlier") << file;
                }
                // Looks for the first file of either format unless it was there before. In the
                // second workbook case this shows that the check covers all targets before
                // output_1.xls is written.
                for (const char* file : {"output_1.xls", "TableData_Piped.txt"}) {
                    if (std::find(c.earlier.begin(), c.earlier.end(), file) == c.earlier.end()) {
                        EXPECT_FALSE(std::filesystem::exists(target.File(file))) << file;
                    }
                }
                return;
            }
            const std::string written =
                c.format == text ? std::string("TableData_Piped.txt") : std::string("output_1.xls");
            // Rounds up to whole workbooks: 3 rows give 1 + 2 / 5000 = 1, while 5,001 rows would
            // give 2.
            EXPECT_EQ(opened.size(),
                      c.format == text ? 1u : 1u + (c.rows - 1) / juxWorkbookExport::kRowsPerFile)
                << "the export went on to its offers";
            // An earlier file this export does not write, such as output_3.xls, must keep its
            // content even after Yes.
            for (const std::string& file : c.earlier) {
                if (file != written) {
                    EXPECT_EQ(juxTestFolder::ReadAll(target.File(file)), "earlier") << file;
                }
            }
            if (c.format == text) {
                // The first eight bytes are the caption Code in little-endian UTF-16, with no byte
                // order mark ahead of it. The length is given because a plain C string would end
                // at the first zero byte.
                EXPECT_EQ(juxTestFolder::ReadAll(target.File(written)).substr(0, 8),
                          std::string("C\0o\0d\0e\0", 8));
            } else {
                const std::vector<std::string> lines = ReadWorkbookCells(target, {target.File(written)});
                // Four rows and one column: the caption and the three grid rows.
                EXPECT_EQ(lines, (std::vector<std::string>{"4 1", "tCode", "tC0", "tC1", "tC2"}));
            }
        });
    }
    RunFrame();
}

TEST_F(GridExportTest, AnExportEndsEarlyWithItsOwnMessageOrSilently) {
    // The defaults describe an ordinary export of three rows, so each case names only what it
    // changes. Designated initialisers must follow the order of the fields here.
    struct Case {
        const char* name;
        // Rows of the grid (one visible and one hidden column), and whether the visible one is hidden too.
        int rows = 3;
        bool allHidden = false;
        juxGridExportFormat format = juxGridExportFormat::Workbooks;
        bool cancel = false;
        // A folder in the way of the file to write.
        const char* blocking = nullptr;
        bool failWrite = false;
        // False where the export has to stop before it asks for a folder, as with no rows or no
        // visible column.
        bool dialog = true;
        // Text and title of each box in the order shown; an empty list means the export ends
        // silently.
        std::vector<std::pair<juxString, juxString>> boxes = {};
    };
    const std::pair<juxString, juxString> nothing{u"No data to export", u"Nothing to export"};
    const std::pair<juxString, juxString> notCreated{u"Error creating the output file", u""};
    const auto text = juxGridExportFormat::PipedText;
    const std::vector<Case> cases = {
        {.name = "no rows, workbooks", .rows = 0, .dialog = false, .boxes = {nothing}},
        {.name = "no rows, text", .rows = 0, .format = text, .dialog = false, .boxes = {nothing}},
        {.name = "no visible column, text",
         .allHidden = true,
         .format = text,
         .dialog = false,
         .boxes = {nothing}},
        {.name = "chooser cancelled, workbooks", .cancel = true},
        {.name = "chooser cancelled, text", .format = text, .cancel = true},
        {.name = "workbook cannot be saved",
         .blocking = "output_1.xls",
         .boxes = {{u"Error saving output file: <folder>output_1.xls",
                    u"Make sure the specified folder exists and/or accessible"}}},
        {.name = "text file cannot be created",
         .format = text,
         .blocking = "TableData_Piped.txt",
         .boxes = {notCreated}},
        {.name = "text file cannot be written", .format = text, .failWrite = true, .boxes = {notCreated}},
    };
    std::vector<std::unique_ptr<juxTestFolder>> targets;
    // Declared outside the loop because one step arms the fault and a later one removes it.
    std::optional<juxFileFaults> faults;
    for (const Case& c : cases) {
        juxTable& grid = AddGrid();
        AddColumn(grid, u"code", u"Code", juxTable::KindText, c.allHidden ? 0 : 1);
        AddColumn(grid, u"other", u"Other", juxTable::KindText, 0);
        grid.OpenLocal(0);
        for (int row = 0; row < c.rows; ++row) {
            ASSERT_TRUE(grid.AppendRow(0));
            grid.SetValue(u"code", u"C" + juxString::FromInt(row));
        }
        targets.push_back(std::make_unique<juxTestFolder>());
        const juxTestFolder& target = *targets.back();
        if (c.blocking != nullptr) {
            // A folder with the output's name keeps the file from being created. It must not bring
            // up the Replace Files question either, as these cases expect the error box alone.
            std::filesystem::create_directory(target.File(c.blocking));
        }
        Then([&] {
            Boxes().clear();
            dialogShown = false;
            if (c.failWrite) {
                // Armed inside the step, so it can't hit the writes of the cases queued before
                // this one.
                faults.emplace();
                faults->FailWrite(1);
            }
        });
        Queue([&grid, &c] { juxGridOutput::Export(grid, c.format); }, {c.cancel, target.Path()});
        Then([&] {
            SCOPED_TRACE(c.name);
            // Removed before anything is checked, so the cases that follow write normally even if
            // an assertion ends this step early.
            faults.reset();
            EXPECT_EQ(dialogShown, c.dialog);
            // Equal sizes are required before the loop below indexes both lists.
            ASSERT_EQ(Boxes().size(), c.boxes.size());
            const juxString folderText = Utf8ToWide(target.Path() + "/");
            for (size_t i = 0; i < c.boxes.size(); ++i) {
                juxString expected = c.boxes[i].first;
                // Each case has its own temporary folder, so the table holds a marker that is
                // filled in here with the path and its final separator.
                expected.Replace(u"<folder>", folderText.CStr());
                EXPECT_EQ(Boxes()[i].kind, juxMessageBoxKind::Error);
                EXPECT_EQ(Boxes()[i].text, expected);
                EXPECT_EQ(Boxes()[i].title, c.boxes[i].second);
            }
            EXPECT_FALSE(std::filesystem::exists(target.File("output_2.xls")));
        });
    }
    RunFrame();
}

} // namespace
