// The price list tried as a new user meets it, on a real X server through the SDL backend: run over a
// main window, the preview opens maximised over it (a screenshot goes to the build folder), and a click
// on "Print" with the real pointer writes a PDF into the file printer's folder. Input comes from
// xdotool; each step waits until the window it aims at is ready. Skipped only when Xvfb cannot start.
#include "output/print/juxPrinterRecordManager.h"
#include "output/reports/juxMasterDetailReportDialog.h"
#include "platform/print/PrintDestination.h"
#include "platform/print/PrintDialog.h"
#include "reports/generators/PriceListReport.h"
#include "tests/output/reports/ReportPrintout.h"
#include "tests/reports/ReportFixture.h"
#include "tests/ui/grids/dialogs/SdlDialogSteps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class PriceListSdlTest : public SdlDialogTest {
  protected:
    void SetUp() override {
        SdlDialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        m_root.emplace("JUXGAS_ROOT", m_folder.Path());
        PrintDestination::SetPrintServer(m_folder.File("no-print-server.sock"));
        PrintDestination::SetFilePrinterFolder(m_folder.File("printed"));
        juxInstallPrinterServices();
        PrintDialog::SetProvider([](const PrintDialog::Request&, PrintDialog::Answer& answer) {
            answer.destination = PrintDestination::kFilePrinterName;
            return true;
        });
        std::string why;
        bool serverMissing = false;
        ASSERT_TRUE(m_fixture.Open(juxDatabase::TypeSqlite, why, serverMissing)) << why;
    }
    void TearDown() override {
        m_fixture.Close();
        PrintDialog::SetProvider(nullptr);
        PrintDestination::SetFilePrinterFolder("");
        PrintDestination::SetPrintServer("");
        juxApplication::SetPrinterRecordLoader({});
        juxApplication::SetPrinterLister({});
        SdlDialogTest::TearDown();
    }

    std::vector<std::string> PrintedFiles() const {
        std::vector<std::string> files;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.File("printed"), error)) {
            if (entry.path().extension() == ".pdf") {
                files.push_back(entry.path().string());
            }
        }
        return files;
    }

    juxTestFolder m_folder;
    std::optional<juxScopedEnv> m_root;
    ReportFixture m_fixture;
};

TEST_F(PriceListSdlTest, ThePreviewOpensMaximisedOverTheWindowAndPrintWritesAPdf) {
    ScreenFrame frame(juxString(u"Administration"), juxString(u"Reports"));
    juxMasterDetailReportDialog* preview = nullptr;
    platform::Rect previewBounds;
    platform::Size screen;
    bool clicked = false;
    std::string screenshotError;
    std::unique_ptr<CanvasDevice> shot;

    WhenReady closeOncePrinted([&] { return !PrintedFiles().empty(); }, [&] { preview->Close(); },
                               [&] {
                                   ADD_FAILURE() << "nothing was printed";
                                   preview->Close();
                               });
    WhenReady print([&] { return Active<juxMasterDetailReportDialog>() != nullptr; },
                    [&] {
                        preview = Active<juxMasterDetailReportDialog>();
                        m_platform->GetWindowBounds(preview->GetHandle(), previewBounds);
                        screen = m_platform->GetScreenSize();
                        preview->Repaint();
                        shot = CaptureWindow(*preview, screenshotError);
                        clicked = XdotoolClick(*preview, preview->GetPrintButton());
                        juxGetTimerManager().AddTimer(&closeOncePrinted, 2, 100);
                    },
                    [] { ADD_FAILURE() << "the preview never became active"; });
    frame.onOpened = [&] {
        juxGetTimerManager().AddTimer(&print, 1, 100);
        PrintPriceList(&frame);
        frame.Close();
    };
    ASSERT_EQ(frame.Run(), 1);

    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(clicked) << "xdotool is not installed (scripts/packages/shell.list)";
    EXPECT_EQ(previewBounds.x, 0);
    EXPECT_EQ(previewBounds.y, 0);
    EXPECT_GE(previewBounds.width, std::min(screen.width, 1280) - 16) << "maximised";
    const std::vector<std::string> files = PrintedFiles();
    ASSERT_EQ(files.size(), 1u);
    const std::vector<std::string> lines = PrintedLines(files[0]);
    EXPECT_GE(LineHolding(lines, "Price List"), 0);
    EXPECT_GE(LineHolding(lines, "Chips"), 0);
    ASSERT_TRUE(shot) << screenshotError;
    EXPECT_TRUE(shot->SavePng(juxTestPicturePath("price-list-preview.png")));
}

} // namespace
