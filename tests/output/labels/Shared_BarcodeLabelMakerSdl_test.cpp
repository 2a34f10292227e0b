// The barcode label maker as a new user meets it, on a real X server through the SDL backend: the text
// typed and Preview clicked (xdotool, through the server) show a sheet of QR Code labels; a screenshot
// of the dialog goes to the build folder, and zbarimg reads the first label cut from it. Skipped only
// when Xvfb cannot start.
#include "output/labels/Shared_BarcodeLabelMaker.h"

#include "BarcodeReader.h"
#include "core/juxMessageBox.h"
#include "platform/canvas/CanvasDevice.h"
#include "platform/window/sdl/SdlPlatform.h"
#include "support/juxTestFolder.h"
#include "tests/support/juxVirtualDisplay.h"
#include "tests/ui/window/OpenedFrame.h"
#include "tests/ui/window/SdlFrameShot.h"
#include "tests/ui/window/SdlScreenFixture.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"
#include "ui/window/juxFrame.h"
#include "ui/window/juxTimerManager.h"
#include "ui/window/juxToolkit.h"
#include "ui/window/juxWindowSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs each step once its check holds, ticking every 100 ms in whatever loop runs then; a step whose
// check never holds gives up the rest.
class ScriptedUser : public juxTimerHandler {
  public:
    struct Step {
        std::function<bool()> ready;
        std::function<void()> action;
    };
    ScriptedUser(std::vector<Step> steps, std::function<void()> giveUp)
        : m_steps(std::move(steps)), m_giveUp(std::move(giveUp)) {}
    void Start() { juxGetTimerManager().AddTimer(this, 1, 100); }
    void OnTimer(int id) override {
        if (m_next >= m_steps.size()) {
            juxGetTimerManager().KillTimer(this, id);
            return;
        }
        if (m_steps[m_next].ready()) {
            m_tries = 0;
            m_steps[m_next++].action();
        } else if (++m_tries > 100) {
            juxGetTimerManager().KillTimer(this, id);
            m_giveUp();
        }
    }

  private:
    std::vector<Step> m_steps;
    std::function<void()> m_giveUp;
    size_t m_next = 0;
    int m_tries = 0;
};

class StationFrame : public OpenedFrame {
  public:
    StationFrame() { SetTitle(juxString(u"Station")); }
    void Build(WindowEvent*) override { GetContentPane()->AddColumn(200); }
};

class BarcodeLabelMakerSdlTest : public SdlScreenTest {
  protected:
    BarcodeLabelMakerSdlTest() : SdlScreenTest(Dialogs::Standard) {}
};

TEST_F(BarcodeLabelMakerSdlTest, ThePreviewShowsASheetOfQrLabelsThatReadBack) {
    JUX_NEED_SERVICE(HaveDecoders(), "zbarimg (zbar-tools) and dmtxread (dmtx-utils)");
    StationFrame frame;
    Shared_BarcodeLabelMaker maker;
    bool typed = false;
    std::string screenshotError;
    std::unique_ptr<CanvasDevice> shot;
    juxRect firstBarcode;

    auto isActive = [&] { return juxFindWindowProcedure(m_platform->GetActiveWindow()) == &maker; };
    ScriptedUser user(
        {
            {isActive,
             [&] {
                 maker.Repaint();
                 typed = XdotoolClick(maker, maker.GetBarcodeText()) && Xdotool({"type", "Pump 4"}) &&
                         XdotoolClick(maker, maker.GetPreviewButton());
             }},
            {[&] { return maker.GetPreview().GetLabels().size() == 30; },
             [&] {
                 // The screen as the user sees it: the dialog's client area read back from the server.
                 shot = CaptureWindow(maker, screenshotError);
                 // The first label's barcode, 10 % inside its cell, as the preview lays it out.
                 const juxRect preview = maker.GetPreview().GetBounds();
                 const double across = (preview.width - 12) / 8.5;
                 const int cellX = preview.x + 6 + static_cast<int>(0.19 * across);
                 const int cellY = preview.y + 6 + 50;
                 const int cellWidth = static_cast<int>(maker.GetPreview().GetLabelWidth() * across);
                 firstBarcode = juxRect(cellX + cellWidth / 10, cellY + 10, cellWidth * 8 / 10, 80);
                 XdotoolClick(maker, maker.GetCloseButton());
             }},
        },
        [&] {
            ADD_FAILURE() << "the label maker did not show its sheet";
            maker.Close();
        });
    frame.onOpened = [&] {
        user.Start();
        maker.Show(&frame);
        frame.Close();
    };
    ASSERT_EQ(frame.Run(), 1);

    EXPECT_TRUE(typed) << "xdotool is not installed (scripts/packages/shell.list)";
    ASSERT_TRUE(shot) << screenshotError;
    EXPECT_TRUE(shot->SavePng(juxTestPicturePath("barcode-label-maker.png")));
    // Inside the black frame round the barcode, with a quiet zone of white round the symbol.
    juxTestFolder folder;
    const std::string label = folder.File("label.png");
    ASSERT_TRUE(SaveWithBorder(*shot, firstBarcode.x + 1, firstBarcode.y + 1, firstBarcode.width - 2,
                               firstBarcode.height - 2, 20, label));
    const std::vector<DecodedSymbol> symbols = ZbarRead(label);
    ASSERT_EQ(symbols.size(), 1u) << "no symbol read from the first label of barcode-label-maker.png";
    EXPECT_EQ(symbols[0].type, "QR-Code");
    EXPECT_EQ(symbols[0].data, "Pump 4");
}

} // namespace
