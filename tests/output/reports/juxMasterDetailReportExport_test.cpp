// The master/detail report's export button pressed in a frame on the headless backend, the folder chosen in
// the real folder dialog: 12,345 records of a recordset cache into three workbooks read back by python3-xlrd,
// raw values under the captions; the offer to open each file; an earlier workbook replaced only after Yes;
// a cancelled chooser.
#include "output/reports/juxMasterDetailReport.h"

#include "core/juxBase.h"
#include "core/juxMessageBox.h"
#include "core/juxShellOpen.h"
#include "output/reports/ExportFixture.h"
#include "output/reports/ReportCacheFixture.h"
#include "support/juxMessageBoxRecorder.h"
#include "support/juxTestFolder.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxFileDialog.h"
#include "ui/window/juxWindowSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The frame holds nothing but the report, and each test plays out inside m_frame.Run(): steps
// queued with Then do the clicking, while the recorders take the boxes and the files to open. Data
// and answers must be set before Run or in a queued step.
class MasterDetailExportTest : public ::testing::Test {
  protected:
    MasterDetailExportTest() {
        juxSetShellOpener([this](const juxString& path) { opened.push_back(path); });
        m_boxes.SetQuestionAnswer(kAnswerNo);
        m_frame.onBuild = [this] {
            juxTablePanel* pane = m_frame.GetContentPane();
            pane->AddColumn(600);
            pane->AddRow(400);
            pane->Add(&report, 0, 0, 1, 1, -1);
        };
        report.AddColumn(u"invoiceno", u"Invoice#", 10, 4, juxMasterDetailReport::KindText, u"", 2, 0);
        report.AddColumn(u"invoicedate", u"Invoice Date", 10, 4, juxMasterDetailReport::KindDate, u"", 2, 0);
        report.AddColumn(u"amount", u"Commission Amount", 10, 2, juxMasterDetailReport::KindNumber, u"", 2,
                         1);
        report.AddColumn(u"phone", u"Telephone", 20, 4, juxMasterDetailReport::KindMasked, u"(###) ###-####",
                         2, 0);
    }
    // The opener captures this and would outlive the fixture if it were not replaced here; a later
    // export would then push into a destroyed vector.
    ~MasterDetailExportTest() override { juxSetShellOpener({}); }

    // The frame run with one export.
    void Export(bool cancel) {
        // Everything is queued before Run, since Run returns only once the frame has closed; the
        // close request comes last so that both export steps get their turn.
        QueueExport(cancel);
        m_platform.RequestClose(m_frame.GetHandle());
        ASSERT_EQ(m_frame.Run(), 1);
    }
    // From the frame's loop: a click on the report's export button, then the folder dialog cancelled or
    // given the folder.
    void QueueExport(bool cancel) {
        auto& p = m_platform;
        // The click and the dialog are two steps because the dialog does not exist until the click
        // is handled. The button's rectangle is read inside the step, as painting is what places
        // it. A failing ASSERT leaves only its own lambda.
        p.Then([this, &p] {
            const juxRect button = report.GetExportButton();
            ASSERT_GT(button.width, 0) << "the report shows its export button";
            p.Click(m_frame.GetHandle(), button.x + button.width / 2, button.y + button.height / 2);
        });
        p.Then([this, &p, cancel] {
            auto* dialog = dynamic_cast<juxFileDialog*>(juxFindWindowProcedure(p.GetActiveWindow()));
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->IsFolderMode(), 1);
            const juxButton& button = cancel ? dialog->GetCancelButton() : dialog->GetOkButton();
            if (!cancel) {
                dialog->GetBrowser().SetFolder(Utf8ToWide(folder.Path()));
            }
            const juxRect bounds = button.GetBounds();
            p.Click(dialog->GetHandle(), bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        });
    }

    ToolkitScope m_toolkit;
    // Refers into m_toolkit, so it has to be declared after it. Members are destroyed in reverse,
    // so the frame goes before the report it was given by pointer, and the report before the cache
    // it reads.
    platform::HeadlessPlatform& m_platform = m_toolkit.platform;
    juxMessageBoxRecorder m_boxes;
    ReportCache data{{u"invoiceno", u"invoicedate", u"amount", u"phone"}};
    juxMasterDetailReport report;
    TestFrame m_frame;
    juxTestFolder folder;
    std::vector<juxString> opened;
};

TEST_F(MasterDetailExportTest, TwelveThousandRecordsGoToThreeWorkbooksOfRawValues) {
    for (int row = 0; row < 12345; ++row) {
        // Two records are special: row 0 has a separator word as its date, which must reach the
        // sheet as plain text, and row 1 has no amount, which must become an empty cell. Row 7,
        // for example, gets I7 and 7.5.
        data.Add({{u"invoiceno", u"I" + juxString::FromInt(row)},
                  {u"invoicedate", row == 0 ? juxString(u"SEPARATOR") : juxString(u"20240304")},
                  {u"amount", row == 1 ? juxString() : juxString::FromInt(row) + u".5"},
                  {u"phone", u"5551234567"}});
    }
    report.SetDataSource(&data.cache, data.id);
    m_boxes.SetQuestionAnswer(kAnswerYes);
    Export(false);

    std::vector<std::string> paths;
    std::vector<juxString> files;
    for (int n = 1; n <= 3; ++n) {
        paths.push_back(folder.File("output_" + std::to_string(n) + ".xls"));
        files.push_back(Utf8ToWide(paths.back()));
    }
    const std::vector<std::string> lines = ReadWorkbookCells(folder, paths);
    ASSERT_EQ(lines.size(), 3u + 5001 + 5001 + 2346);
    size_t at = 0;
    int record = 0;
    for (const int rows : {5001, 5001, 2346}) {
        EXPECT_EQ(lines[at], std::to_string(rows) + " 4");
        EXPECT_EQ(lines[at + 1], "tInvoice#|tInvoice Date|tCommission Amount|tTelephone");
        for (int sheetRow = 1; sheetRow < rows; ++sheetRow, ++record) {
            const std::string day = record == 0 ? "SEPARATOR" : "20240304";
            const std::string amount = record == 1 ? "e" : "n" + std::to_string(record) + ".5";
            // Line at holds the size and at + 1 the captions, so sheet row 1 is at + 2. The
            // leading letter gives the cell type: t text, n number, e empty. ASSERT stops at the
            // first wrong record instead of reporting thousands.
            ASSERT_EQ(lines[at + 1 + static_cast<size_t>(sheetRow)],
                      "tI" + std::to_string(record) + "|t" + day + "|" + amount + "|t5551234567")
                << "record " << record;
        }
        at += 1 + static_cast<size_t>(rows);
    }
    EXPECT_EQ(record, 12345);

    ASSERT_EQ(m_boxes.boxes.size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(m_boxes.boxes[i].kind, juxMessageBoxKind::Question);
        EXPECT_EQ(m_boxes.boxes[i].text,
                  u"Would you like the program to automatically open the exported file");
        EXPECT_EQ(m_boxes.boxes[i].title, u"View output file");
    }
    EXPECT_EQ(m_boxes.boxes[3].text, u"3 file(s) exported to folder: " + Utf8ToWide(folder.Path() + "/"));
    EXPECT_EQ(m_boxes.boxes[3].title, u"Export completed");
    EXPECT_EQ(opened, files) << "every offer answered Yes";
}

// The preview's export asks the workbook writer's one question before it replaces an earlier export's
// workbook: No leaves it untouched and shows nothing more, Yes writes over it.
TEST_F(MasterDetailExportTest, AnEarlierWorkbookIsReplacedOnlyAfterYes) {
    // The two fields left out come back as empty cells, the e entries checked below.
    data.Add({{u"invoiceno", u"I0"}, {u"amount", u"2.5"}});
    report.SetDataSource(&data.cache, data.id);
    const std::string path = folder.File("output_1.xls");
    for (const int answer : {kAnswerNo, kAnswerYes}) {
        // Queued rather than done directly: both rounds run within the single Run below, so a
        // reset in the loop body itself would happen before either export. Writing the file afresh
        // gives each round the same start.
        m_platform.Then([this, answer] {
            folder.Write("output_1.xls", "earlier");
            m_boxes.boxes.clear();
            m_boxes.SetQuestionAnswer(answer);
        });
        QueueExport(false);
        m_platform.Then([this, answer, path] {
            SCOPED_TRACE(answer == kAnswerYes ? "Yes" : "No");
            ASSERT_FALSE(m_boxes.boxes.empty());
            EXPECT_EQ(m_boxes.boxes[0].title, u"Replace Files");
            EXPECT_EQ(m_boxes.boxes[0].text,
                      Utf8ToWide(path) + u" already exists. Replace it and the other exported files?");
            // No ends the export after this one question; Yes answers both this question and the
            // offer to open, which makes three boxes with the closing one.
            if (answer == kAnswerNo) {
                EXPECT_EQ(m_boxes.boxes.size(), 1u);
                EXPECT_EQ(juxTestFolder::ReadAll(path), "earlier");
            } else {
                EXPECT_EQ(m_boxes.boxes.size(), 3u) << "the offer to open it and the closing box follow";
                EXPECT_EQ(
                    ReadWorkbookCells(folder, {path}),
                    (std::vector<std::string>{"2 4", "tInvoice#|tInvoice Date|tCommission Amount|tTelephone",
                                              "tI0|e|n2.5|e"}));
            }
        });
    }
    m_platform.RequestClose(m_frame.GetHandle());
    ASSERT_EQ(m_frame.Run(), 1);
}

TEST_F(MasterDetailExportTest, ACancelledChooserEndsTheExportSilently) {
    data.Add({{u"invoiceno", u"I0"}});
    report.SetDataSource(&data.cache, data.id);
    Export(true);
    // The closing box counts too: a cancelled export must not even report zero files.
    EXPECT_TRUE(m_boxes.boxes.empty());
    EXPECT_TRUE(opened.empty());
}

} // namespace
