// The price list tried as a new user meets it, on a real X server through the SDL backend: run over a
// main window, the preview opens maximised over it (a screenshot goes to the build folder), and a click
// on "Print" with the real pointer writes a PDF into the file printer's folder; its export, a folder
// picked and the offer to open the workbook declined, ends on the information box that says where the
// workbook went. Input comes from xdotool; each step waits until the window it aims at is ready.
// Skipped only when Xvfb cannot start.
#include "output/print/juxPrinterRecordManager.h"
#include "output/reports/juxMasterDetailReportDialog.h"
#include "platform/print/PrintDestination.h"
#include "platform/print/PrintDialog.h"
#include "reports/generators/PriceListReport.h"
#include "tests/output/reports/ReportPrintout.h"
#include "tests/reports/ReportFixture.h"
#include "tests/ui/grids/dialogs/SdlDialogSteps.h"
#include "ui/grids/dialogs/juxFileDialog.h"
#include "ui/grids/dialogs/juxMessageBoxDialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// PrintPriceList returns only once its preview has closed, so a test cannot act on the preview
// from its own body. It builds a chain of timer steps instead, hands the first to RunPriceList and
// checks what the steps recorded after the window is gone. Printing is led into the test's own
// folder.
class PriceListSdlTest : public SdlDialogTest {
  protected:
    void SetUp() override {
        SdlDialogTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that method only, so it has to
        // be looked at here before anything is built on a display that may not be there.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        m_root.emplace("JUXGAS_ROOT", m_folder.Path());
        // A path in the test's own folder keeps the run away from any print server of the machine.
        PrintDestination::SetPrintServer(m_folder.File("no-print-server.sock"));
        PrintDestination::SetFilePrinterFolder(m_folder.File("printed"));
        juxInstallPrinterServices();
        // The provider answers in place of the print dialog, so a click on "Print" leads straight
        // to the file printer and no step is needed for a second window.
        PrintDialog::SetProvider([](const PrintDialog::Request&, PrintDialog::Answer& answer) {
            answer.destination = PrintDestination::kFilePrinterName;
            return true;
        });
        std::string why;
        bool serverMissing = false;
        ASSERT_TRUE(m_fixture.Open(juxDatabase::TypeSqlite, why, serverMissing)) << why;
    }
    // GoogleTest runs this after a skipped or failed SetUp too, so the fixture may never have been
    // opened. The print settings are static and outlive the test object; left in place, they would
    // point the next test at this test's folder.
    void TearDown() override {
        m_fixture.Close();
        PrintDialog::SetProvider(nullptr);
        PrintDestination::SetFilePrinterFolder("");
        PrintDestination::SetPrintServer("");
        juxApplication::SetPrinterRecordLoader({});
        juxApplication::SetPrinterLister({});
        SdlDialogTest::TearDown();
    }

    // The steps poll this while the preview is open. The error code makes a folder that does not
    // exist yet an empty list instead of an exception.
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

    // The price list run over a main window; first (the test's first step) ticks from the start. Returns
    // when the window has closed.
    static void RunPriceList(juxTimerHandler& first) {
        ScreenFrame frame(juxString(u"Administration"), juxString(u"Reports"));
        frame.onOpened = [&] {
            // The timer has to be added before PrintPriceList, which holds this call until the
            // preview closes; added after it, no step would run while there is a preview to act
            // on.
            juxGetTimerManager().AddTimer(&first, 1, 100);
            PrintPriceList(&frame);
            frame.Close();
        };
        // A fatal failure here leaves this method and not the test that called it, so each test
        // still checks its own results.
        ASSERT_EQ(frame.Run(), 1);
    }

    // Members are destroyed in reverse order, so the folder outlasts the environment setting that
    // points at it and the fixture.
    juxTestFolder m_folder;
    std::optional<juxScopedEnv> m_root;
    ReportFixture m_fixture;
};

// The steps are declared last to first, because each one names the step it starts: print, then
// closeOncePrinted.
TEST_F(PriceListSdlTest, ThePreviewOpensMaximisedOverTheWindowAndPrintWritesAPdf) {
    // Set by the print step, the one place that starts closeOncePrinted, so that step never meets
    // a null pointer. Once RunPriceList has returned the preview is closed, and the pointer is
    // compared with null but no longer followed.
    juxMasterDetailReportDialog* preview = nullptr;
    platform::Rect previewBounds;
    platform::Size screen;
    bool clicked = false;
    std::string screenshotError;
    std::unique_ptr<CanvasDevice> shot;

    // The three parts are the condition waited for, what to do then, and what to do when the wait
    // runs out. Giving up closes the preview as well; otherwise RunPriceList would never return
    // and the test would hang instead of fail.
    WhenReady closeOncePrinted([&] { return !PrintedFiles().empty(); }, [&] { preview->Close(); },
                               [&] {
                                   ADD_FAILURE() << "nothing was printed";
                                   preview->Close();
                               });
    WhenReady print([&] { return Active<juxMasterDetailReportDialog>() != nullptr; },
                    [&] {
                        preview = Active<juxMasterDetailReportDialog>();
                        // Bounds, screen size and picture are taken now, while the window exists,
                        // and are judged after it has closed.
                        m_platform->GetWindowBounds(preview->GetHandle(), previewBounds);
                        screen = m_platform->GetScreenSize();
                        preview->Repaint();
                        shot = CaptureWindow(*preview, screenshotError);
                        clicked = XdotoolClick(*preview, preview->GetPrintButton());
                        juxGetTimerManager().AddTimer(&closeOncePrinted, 2, 100);
                    },
                    [] { ADD_FAILURE() << "the preview never became active"; });
    RunPriceList(print);

    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(clicked) << "xdotool is not installed (scripts/packages/shell.list)";
    EXPECT_EQ(previewBounds.x, 0);
    EXPECT_EQ(previewBounds.y, 0);
    // The width asked for is capped at 1280: a screen 1920 wide asks for at least 1264, one 1024
    // wide for at least 1008.
    EXPECT_GE(previewBounds.width, std::min(screen.width, 1280) - 16) << "maximised";
    const std::vector<std::string> files = PrintedFiles();
    ASSERT_EQ(files.size(), 1u);
    const std::vector<std::string> lines = PrintedLines(files[0]);
    EXPECT_GE(LineHolding(lines, "Price List"), 0);
    EXPECT_GE(LineHolding(lines, "Chips"), 0);
    // Checked last, since a fatal failure here would hide the findings about the printout.
    ASSERT_TRUE(shot) << screenshotError;
    EXPECT_TRUE(shot->SavePng(juxTestPicturePath("price-list-preview.png")));
}

// The box a message box dialog showed: its kind, title and its wrapped lines joined by blanks.
struct ShownBox {
    juxMessageBoxKind kind = juxMessageBoxKind::Question;
    std::string title;
    std::string text;
};

// The steps run exportList, pickFolder, declineOpening, done, closePreview, and stand in the
// opposite order because each one names its successor.
TEST_F(PriceListSdlTest, TheExportEndsOnAnInformationBoxNamingTheFolder) {
    const std::string folder = m_folder.File("exported");
    std::filesystem::create_directories(folder);
    juxMasterDetailReportDialog* preview = nullptr;
    // Starts true and is and-ed with each click, so a single failed click leaves it false. The
    // click stands on the left of && so that it is still made after an earlier one has failed.
    bool clicked = true;
    std::vector<ShownBox> boxes;
    // Asked afresh at each use, because the offer and the final box are two dialogs and a kept
    // pointer would outlive the first.
    const auto activeBox = [this] { return Active<juxMessageBoxDialog>(); };
    // Copies the box's contents while it is open; the click that follows closes it.
    const auto record = [&boxes](juxMessageBoxDialog& box) {
        std::string text;
        for (const juxString& line : box.GetLines()) {
            text += (text.empty() ? "" : " ") + line.ToUtf8();
        }
        boxes.push_back({box.GetKind(), box.GetTitle().ToUtf8(), text});
    };
    // Whatever happened, every box and dialog over the preview is closed, then the preview.
    WhenReady closePreview([&] { return preview != nullptr && Active<juxMasterDetailReportDialog>() == preview; },
                           [&] { preview->Close(); }, [] { ADD_FAILURE() << "the preview never came back"; });
    // Builds the give-up part of a step. The text is captured by value because the parameter is
    // gone when the inner function runs; the rest are variables of the test, which outlive the
    // steps.
    const auto giveUp = [&](const char* what) {
        return [&, what] {
            ADD_FAILURE() << what;
            // Only a dialog above the preview is closed here. The preview is left to closePreview,
            // which waits until it is the active dialog again.
            if (juxDialog* over = Active<juxDialog>(); over != nullptr && over != preview) {
                over->Close();
            }
            juxGetTimerManager().AddTimer(&closePreview, 9, 100);
        };
    };
    // The question may still be on the screen when this starts, so it is passed over by its kind.
    // A box of any other kind is accepted, so a failed export is recorded and shows in the checks
    // at the end instead of as a timeout.
    WhenReady done([&] { return activeBox() != nullptr && activeBox()->GetKind() != juxMessageBoxKind::Question; },
                   [&] {
                       record(*activeBox());
                       clicked = XdotoolClick(*activeBox(), *activeBox()->GetButtons().front()) && clicked;
                       juxGetTimerManager().AddTimer(&closePreview, 9, 100);
                   },
                   giveUp("the export reported nothing"));
    WhenReady declineOpening([&] { return activeBox() != nullptr && activeBox()->GetKind() == juxMessageBoxKind::Question; },
                             [&] {
                                 record(*activeBox());
                                 // The button is found by its text, so the order of the buttons
                                 // does not matter.
                                 for (juxButton* button : activeBox()->GetButtons()) {
                                     if (button->GetText() == juxString(u"No")) {
                                         clicked = XdotoolClick(*activeBox(), *button) && clicked;
                                     }
                                 }
                                 juxGetTimerManager().AddTimer(&done, 4, 100);
                             },
                             giveUp("the export never offered to open the workbook"));
    WhenReady pickFolder([&] { return Active<juxFileDialog>() != nullptr; },
                         [&] {
                             juxFileDialog* dialog = Active<juxFileDialog>();
                             // The folder is set directly; the pointer only presses OK.
                             dialog->GetBrowser().SetFolder(Utf8ToWide(folder));
                             clicked = XdotoolClick(*dialog, dialog->GetOkButton()) && clicked;
                             juxGetTimerManager().AddTimer(&declineOpening, 3, 100);
                         },
                         giveUp("the folder dialog never opened"));
    WhenReady exportList([&] { return Active<juxMasterDetailReportDialog>() != nullptr; },
                         [&] {
                             preview = Active<juxMasterDetailReportDialog>();
                             preview->Repaint();
                             clicked = XdotoolClickArea(*preview, preview->GetReport().GetExportButton()) && clicked;
                             juxGetTimerManager().AddTimer(&pickFolder, 2, 100);
                         },
                         [] { ADD_FAILURE() << "the preview never became active"; });
    RunPriceList(exportList);

    EXPECT_TRUE(clicked) << "xdotool is not installed (scripts/packages/shell.list)";
    // Fatal, because the checks below index both boxes.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "View output file");
    EXPECT_EQ(boxes[1].kind, juxMessageBoxKind::Information) << "a success carries the information icon";
    EXPECT_EQ(boxes[1].title, "Export completed");
    // The path may wrap anywhere in the box.
    EXPECT_EQ(boxes[1].text.rfind("1 file(s) exported to folder:", 0), 0u) << boxes[1].text;
}

} // namespace
