// The report test harness: a report generator run over a frame on the headless backend with the report
// fixture on the back-end given as the parameter, its preview's buttons pressed by caption in the
// test's order ("Print": the report printer, which is the file printer here; "Export to Excel": the
// folder chosen in the real folder dialog), and what a user would see collected: the preview's drawn
// lines, its header lines, the printed document's lines (pdftotext -layout) and pages, the exported
// workbook's cells (python3-xlrd) and the message boxes.
#pragma once

#include "core/juxMessageBox.h"
#include "output/reports/ExportFixture.h"
#include "output/reports/ReportPrintFixture.h"
#include "output/reports/juxMasterDetailReportDialog.h"
#include "platform/files/Win32File.h"
#include "tests/output/reports/PreviewLines.h"
#include "tests/output/reports/ReportPrintout.h"
#include "tests/reports/ReportFixture.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/grids/dialogs/juxFileDialog.h"
#include "ui/window/juxWindowSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// What one run of a report showed.
struct ReportRun {
    bool opened = false;
    // The preview's window: its client rectangle, and whether the frame the report ran over owns it.
    platform::Rect bounds;
    bool ownedByFrame = false;
    // The header lines as "left|right", trimmed.
    std::vector<std::string> headers;
    std::vector<std::string> footers;
    // The drawn lines of the preview (PreviewLines.h) and its record lines under the captions.
    std::vector<std::string> drawn;
    std::vector<std::string> records;
    int64_t rowCount = 0;
    bool exportButtonShown = false;
    // The printed document's lines and page count; empty when nothing was printed.
    std::vector<std::string> printed;
    int printedPages = 0;
    // The first exported workbook's cells; empty when nothing was exported.
    std::vector<std::string> workbook;
    std::vector<std::string> boxes;
    // Every box was shown over the frame the report ran over (its owner is the frame's window).
    bool boxesOverFrame = true;
};

// The first of lines from from on that holds cells in that order, each standing alone (blanks or the line's
// ends around it): a printed row "B2 | Chips | 1.50 | 0.90" matched as {"B2", "Chips", "1.50", "0.90"}.
inline int LineWithCells(const std::vector<std::string>& lines, const std::vector<std::string>& cells,
                         int from = 0) {
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i < lines.size(); ++i) {
        const std::string& line = lines[i];
        size_t at = 0;
        bool all = true;
        for (const std::string& cell : cells) {
            size_t found = line.find(cell, at);
            while (found != std::string::npos) {
                const bool before = found == 0 || line[found - 1] == ' ';
                const size_t end = found + cell.size();
                const bool after = end == line.size() || line[end] == ' ';
                if (before && after) {
                    break;
                }
                found = line.find(cell, found + 1);
            }
            if (found == std::string::npos) {
                all = false;
                break;
            }
            at = found + cell.size();
        }
        if (all) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Whether the printed lines hold no word (a page printed without anything on it).
inline bool NothingPrinted(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (line.find_first_not_of(" \f\t") != std::string::npos) {
            return false;
        }
    }
    return true;
}

// The report cases of a generator: a runner given the frame to run over.
using ReportRunner = std::function<void(juxComponent* parent)>;

class ReportTest : public ReportPrintFixture,
                   public ReportFixture,
                   public ::testing::WithParamInterface<const char16_t*> {
  protected:
    void SetUp() override { OpenFixture({}); }
    void TearDown() override {
        m_scope.reset();
        Close();
    }

    // Opens the fixture (again) in the given variant; the earlier one's rows are gone.
    void OpenFixture(const ReportFixtureOptions& options) {
        m_scope.reset();
        std::string why;
        bool serverMissing = false;
        if (!Open(GetParam(), why, serverMissing, options)) {
            if (serverMissing) {
                JUX_REQUIRE_MARIADB(false, why);
            }
            FAIL() << why;
        }
        m_scope.emplace();
        m_scope->SetQuestionAnswer(kAnswerNo);
    }

    platform::HeadlessPlatform& P() { return m_scope->Platform(); }
    // The boxes shown since they were last cleared, and their lines "title: text".
    std::vector<RecordedBox>& Boxes() { return m_scope->boxes; }
    std::vector<std::string> BoxLines() { return m_scope->BoxLines(); }
    // Where "Export to Excel" writes.
    std::string ExportFolder() const { return m_exportFolder.Path(); }

    // Runs the report over a frame, presses the buttons in order, looks (while the preview is open),
    // closes the preview and collects what it showed. A step of the test runs inside the preview's loop;
    // answer, when given, runs first, inside the loop of what the report asks before its preview.
    ReportRun Run(const ReportRunner& report, const std::vector<std::string>& presses = {},
                  const std::function<void(juxMasterDetailReportDialog&)>& look = {},
                  const std::function<void()>& answer = {}) {
        const std::vector<std::string> printedBefore = Printed();
        m_scope->boxes.clear();
        ReportRun run;
        TestFrame frame;
        juxMasterDetailReportDialog* preview = nullptr;
        auto& p = P();
        juxNativeWindow frameWindow{};
        p.Then([&] {
            frameWindow = frame.GetHandle();
            report(&frame);
        });
        if (answer) {
            p.Then(answer);
        }
        p.Then([&] {
            preview = FindOpenDialog<juxMasterDetailReportDialog>(p);
            if (preview == nullptr) {
                return;
            }
            run.opened = true;
            Collect(*preview, frame, run);
            for (const std::string& caption : presses) {
                Press(*preview, caption);
            }
            p.Then([&] {
                if (look) {
                    look(*preview);
                }
                preview->Close();
            });
        });
        p.Then([&] { p.RequestClose(frame.GetHandle()); });
        EXPECT_EQ(frame.Run(), 1);
        run.boxes = m_scope->BoxLines();
        for (const RecordedBox& box : m_scope->boxes) {
            run.boxesOverFrame = run.boxesOverFrame && box.owner == frameWindow;
        }
        const std::vector<std::string> files = Printed();
        if (files.size() > printedBefore.size()) {
            EXPECT_EQ(files.size(), printedBefore.size() + 1) << "one document a print";
            const std::string path = OutputFolder() + "/" + files.back();
            run.printed = PrintedLines(path);
            run.printedPages = static_cast<int>(ReadPdf(path).pages.size());
        }
        const std::string workbook = m_exportFolder.File("output_1.xls");
        if (std::filesystem::exists(workbook)) {
            run.workbook = ReadWorkbookCells(m_exportFolder, {workbook});
            std::filesystem::remove(workbook);
        }
        return run;
    }

    // The preview's work files: the cache's in the private temporary folder, the record-file
    // database's row files in the database's folder.
    static int FilesIn(const std::string& folder, const std::string& prefix) {
        int count = 0;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0 && entry.path().extension() == ".jrs") {
                ++count;
            }
        }
        return count;
    }

    // What the open preview shows, into run.
    static void Collect(juxMasterDetailReportDialog& preview, TestFrame& frame, ReportRun& run) {
        juxMasterDetailReport& report = preview.GetReport();
        for (const juxMasterDetailReport::Line& line : report.GetHeaderLines()) {
            juxString left = line.leftText;
            juxString right = line.rightText;
            run.headers.push_back(left.Trim().ToUtf8() + "|" + right.Trim().ToUtf8());
        }
        for (const juxMasterDetailReport::Line& line : report.GetFooterLines()) {
            juxString left = line.leftText;
            juxString right = line.rightText;
            run.footers.push_back(left.Trim().ToUtf8() + "|" + right.Trim().ToUtf8());
        }
        run.drawn = PaintedLines(preview);
        run.rowCount = report.GetRowCount();
        if (run.rowCount > 0) {
            run.records = RecordLines(preview);
        }
        run.exportButtonShown = report.GetExportButton().width > 0;
        platform::HeadlessPlatform::WindowInfo info;
        if (juxGetPlatform() != nullptr) {
            auto& headless = static_cast<platform::HeadlessPlatform&>(*juxGetPlatform());
            if (headless.GetWindowInfo(preview.GetHandle(), info)) {
                run.bounds = info.bounds;
                run.ownedByFrame = info.owner == frame.GetHandle();
            }
        }
    }

  private:
    void Press(juxMasterDetailReportDialog& preview, const std::string& caption) {
        auto& p = P();
        if (caption == "Export to Excel") {
            p.Then([&p, &preview] {
                const juxRect button = preview.GetReport().GetExportButton();
                ASSERT_GT(button.width, 0) << "the preview shows its export button";
                p.Advance(600);
                p.Click(preview.GetHandle(), button.x + button.width / 2, button.y + button.height / 2);
            });
            p.Then([this, &p] {
                auto* dialog = dynamic_cast<juxFileDialog*>(juxFindWindowProcedure(p.GetActiveWindow()));
                ASSERT_NE(dialog, nullptr) << "the folder dialog";
                dialog->GetBrowser().SetFolder(Utf8ToWide(m_exportFolder.Path()));
                ClickControl(p, *dialog, dialog->GetOkButton());
            });
            return;
        }
        p.Then([&p, &preview, caption] {
            juxComponent* button = FindByCaption(preview, Utf8ToWide(caption));
            ASSERT_NE(button, nullptr) << caption;
            p.Advance(600);
            ClickControl(p, preview, *button);
        });
    }

    std::optional<WindowPlatformScope> m_scope;
    juxTestFolder m_exportFolder;
};

inline std::string ReportBackendName(const ::testing::TestParamInfo<const char16_t*>& info) {
    return juxString(info.param).ToUtf8();
}

#define JUX_REPORT_FILE_BACKENDS ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite)
