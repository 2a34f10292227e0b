// The two "Report Preview" dialogs on the headless backend: opened maximized with the translated title,
// the report over the width with Print under its right end, the report painted in the dialog, and Print
// printing the report on the report printer while the dialog stays open.
#include "output/reports/juxMasterDetailReportDialog.h"
#include "output/reports/juxScreenReportDialog.h"

#include "output/reports/ReportCacheFixture.h"
#include "platform/window/VirtualKey.h"
#include "output/reports/ReportPrintFixture.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class ReportPreviewDialogTest : public ReportPrintFixture {
  protected:
    ReportPreviewDialogTest() {
        juxPaintEnvironment environment;
        environment.translateLabel = [](const juxString& label) {
            return label == u"Report Preview" ? juxString(u"Apercu") : label;
        };
        juxSetPaintEnvironment(environment);
    }
    ~ReportPreviewDialogTest() override { juxSetPaintEnvironment(juxPaintEnvironment{}); }

    // Shows the dialog over a frame: checks its window and layout, paints the report with its texts
    // recorded, presses Print, then closes it.
    void ShowAndPrint(juxReportPreviewDialog& dialog, juxReportView& report, const juxString& shown) {
        auto& p = scope.Platform();
        TestFrame frame;
        p.Then([&] {
            dialog.Show(&frame);
            p.RequestClose(frame.GetHandle());
        });
        p.Then([&] {
            const auto info = scope.Info(dialog.GetHandle());
            EXPECT_TRUE(info.maximized);
            EXPECT_TRUE(info.title == u"Apercu");
            juxButton& print = dialog.GetPrintButton();
            EXPECT_EQ(print.GetText(), juxString(u"Print"));
            EXPECT_EQ(print.GetCommandId(), 1);
            EXPECT_EQ(print.GetWidth(), 120);
            EXPECT_GT(print.GetY(), report.GetY() + report.GetHeight());
            EXPECT_EQ(print.GetX() + print.GetWidth(), report.GetX() + report.GetWidth());

            DrawingRecorder recorder(*dialog.GetDrawingSurface(&report));
            report.Repaint();
            EXPECT_NE(recorder.Find(shown), nullptr) << shown.ToUtf8();

            const juxRect bounds = print.GetBounds();
            p.Click(dialog.GetHandle(), bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        });
        p.Then([&] {
            EXPECT_EQ(Printed().size(), 1u) << "Print prints";
            EXPECT_TRUE(scope.Info(dialog.GetHandle()).visible) << "and the dialog stays open";
            dialog.Close();
        });
        ASSERT_EQ(frame.Run(), 1);
    }

    // A screen on which a maximized dialog is shown maximized.
    WindowPlatformScope scope{{1024, 768}};
};

TEST_F(ReportPreviewDialogTest, TheMasterDetailPreviewShowsAndPrintsItsReport) {
    ReportCache data{{u"name"}};
    data.Add({{u"name", u"Unleaded"}});
    juxMasterDetailReportDialog dialog;
    dialog.AddHeaderLine(u"Arial", 20, u"", u"Fuel Sales", juxColor(58, 58, 58), juxColor(58, 58, 58));
    dialog.AddColumn(u"name", u"Grade", 10, 0, juxMasterDetailReport::KindText, u"", 2, 0);
    dialog.AddFooterLine(u"Arial", 10, u"Closing", u"", juxColor(0, 0, 0), juxColor(0, 0, 0));
    dialog.SetDataSource(&data.cache, data.id);
    juxMasterDetailReport& report = dialog.GetReport();
    EXPECT_EQ(report.GetHeaderLines().at(0).face, juxString(u"Courier New"));
    EXPECT_EQ(report.GetFooterLines().at(0).face, juxString(u"Arial"));
    ShowAndPrint(dialog, report, u"Unleaded");
}

TEST_F(ReportPreviewDialogTest, TheScreenReportPreviewShowsAndPrintsItsLines) {
    juxScreenReportDialog dialog;
    dialog.SetTextAlignments(4, 4);
    dialog.AddLine(u"Total Sales", u"1,234.50");
    EXPECT_EQ(dialog.GetReport().GetLeftAlignment(), 4);
    EXPECT_EQ(dialog.GetReport().GetRightAlignment(), 4);
    ShowAndPrint(dialog, dialog.GetReport(), u"1,234.50");
}

// Escape closes either preview wherever the focus is (the report or the Print button), printing
// nothing: without a window manager it is the only way out besides a program's own Close.
TEST_F(ReportPreviewDialogTest, EscapeClosesEitherPreview) {
    for (const bool onPrint : {false, true}) {
        SCOPED_TRACE(onPrint ? "focus on Print" : "focus on the report");
        juxScreenReportDialog screen;
        screen.AddLine(u"Total Sales", u"1,234.50");
        ReportCache data{{u"name"}};
        data.Add({{u"name", u"Unleaded"}});
        juxMasterDetailReportDialog masterDetail;
        masterDetail.AddColumn(u"name", u"Grade", 10, 0, juxMasterDetailReport::KindText, u"", 2, 0);
        masterDetail.SetDataSource(&data.cache, data.id);
        for (juxReportPreviewDialog* dialog : {static_cast<juxReportPreviewDialog*>(&screen),
                                               static_cast<juxReportPreviewDialog*>(&masterDetail)}) {
            auto& p = scope.Platform();
            TestFrame frame;
            bool shown = false;
            // Show returns once Escape closed the dialog; a dialog Escape left open stalls the script,
            // which fails the test.
            p.Then([&] {
                shown = dialog->Show(&frame) == 1;
                p.RequestClose(frame.GetHandle());
            });
            p.Then([&] {
                if (onPrint) {
                    dialog->SetFocusTo(&dialog->GetPrintButton());
                }
                p.Key(platform::vk::Escape, {}, dialog->GetHandle());
            });
            ASSERT_EQ(frame.Run(), 1);
            EXPECT_TRUE(shown);
            EXPECT_TRUE(dialog->IsEnded()) << "Escape closed the preview";
            EXPECT_TRUE(Printed().empty());
        }
    }
}

} // namespace
