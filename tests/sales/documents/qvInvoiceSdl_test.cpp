// The invoice document tried as a user would, on a real X server through the SDL backend: a document of
// 30 lines is scrolled with the wheel and the scroll bar, a quantity is typed and "+" pressed; a price is
// typed over its selected text and Ctrl+A and a letter are refused by a quantity (input injected by
// xdotool through the server); screenshots go to the build folder. Skipped only when Xvfb cannot start.
#include "platform/canvas/CanvasDevice.h"
#include "tests/sales/documents/InvoiceOnScreen.h"
#include "tests/ui/window/OpenedFrame.h"
#include "tests/ui/window/SdlFrameShot.h"
#include "tests/ui/window/SdlScreenFixture.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxTimerManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

class SaleFrame : public OpenedFrame {
  public:
    SaleFrame() { SetTitle(juxString(u"Sale")); }
    void Build(WindowEvent*) override {
        juxTablePanel* pane = GetContentPane();
        pane->SetInsets(10, 10, 10, 10);
        pane->AddColumn(730);
        pane->AddRow(InvoiceHeightFor(10));
        pane->Add(&document, 0, 0, 1, 1, -1);
    }
    ScrolledInvoice document;
};

std::string ScreenPoint(juxWindow& window, const juxRect& rect, int axis) {
    juxPoint at = MiddleOf(rect);
    window.ClientToScreen(at);
    return std::to_string(axis == 0 ? at.x : at.y);
}

// The window's last look taken into shot (why says why not), then the window closed; true, so that the
// poll ending with it stops.
bool ShootAndClose(juxWindow& window, std::unique_ptr<CanvasDevice>& shot, std::string& why) {
    window.Repaint();
    shot = CaptureWindow(window, why);
    window.Close();
    return true;
}

using qvInvoiceSdlTest = SdlScreenTest;

TEST_F(qvInvoiceSdlTest, ThirtyLinesScrolledAQuantityTypedAndPlusPressed) {
    SaleFrame frame;
    TestInvoiceListener listener;
    frame.document.SetListener(&listener);
    for (int i = 0; i < 30; ++i) {
        AddSaleLine(frame.document, juxString::FromInt(1000 + i), u"1", u"2.00");
    }
    std::unique_ptr<juxtest::Child> user;
    std::unique_ptr<CanvasDevice> shot;
    std::string screenshotError;
    int firstAfterWheel = -1;
    const auto started = std::chrono::steady_clock::now();
    // Step 1: three wheel notches down; step 2: a click on the line-down button; step 3: "2" typed after
    // the quantity of the first visible line; step 4: "+" on that line.
    int step = 0;
    const auto run = [&](const std::vector<std::string>& args) {
        std::vector<std::string> command = {"xdotool"};
        command.insert(command.end(), args.begin(), args.end());
        user = juxtest::Child::Spawn(command, false, false);
    };
    const auto at = [&](const juxRect& rect) {
        return std::vector<std::string>{"mousemove", ScreenPoint(frame, rect, 0),
                                        ScreenPoint(frame, rect, 1)};
    };
    PollUntil poll([&] {
        ScrolledInvoice& d = frame.document;
        const bool late = std::chrono::steady_clock::now() - started > std::chrono::seconds(20);
        if (step == 1 && (d.GetFirstVisibleLine() == 3 || late)) {
            firstAfterWheel = d.GetFirstVisibleLine();
            step = 2;
            std::vector<std::string> args = at(d.GetLayout().lineDownButton);
            args.insert(args.end(), {"click", "1"});
            run(args);
            return false;
        }
        if (step == 2 && (d.GetFirstVisibleLine() == 4 || late)) {
            step = 3;
            std::vector<std::string> args = at(d.FindLine(d.GetFirstVisibleLine())->quantityRect);
            args.insert(args.end(), {"click", "1", "key", "End", "type", "--delay", "30", "2"});
            run(args);
            return false;
        }
        if (step == 3 && (d.FindLine(4)->quantity == u"12" || late)) {
            step = 4;
            std::vector<std::string> args = at(d.FindLine(4)->plusButtonRect);
            args.insert(args.end(), {"click", "1"});
            run(args);
            return false;
        }
        if (step == 4 && d.FindLine(4)->quantity != u"13" && !late) {
            return false;
        }
        if (step != 4 && !late) {
            return false;
        }
        return ShootAndClose(frame, shot, screenshotError);
    });
    frame.onOpened = [&] {
        frame.Repaint();
        step = 1;
        std::vector<std::string> args = at(frame.document.GetLayout().grid);
        args.insert(args.end(), {"click", "--repeat", "3", "5"});
        run(args);
        ASSERT_EQ(juxGetTimerManager().AddTimer(&poll, 1, 50), 1);
    };
    ASSERT_EQ(frame.Run(), 1);
    juxGetTimerManager().KillTimers(&poll);

    ASSERT_TRUE(user) << "xdotool is not installed";
    EXPECT_EQ(firstAfterWheel, 3) << "three notches toward the user scroll three lines down";
    EXPECT_EQ(frame.document.GetFirstVisibleLine(), 4) << "and the line-down button one more";
    EXPECT_EQ(frame.document.FindLine(4)->quantity, u"13") << "\"2\" typed after \"1\", then \"+\"";
    EXPECT_EQ(frame.document.FindLine(4)->lineTotal, u"26.00");
    EXPECT_EQ(frame.document.IsModified(), 1);
    ASSERT_TRUE(shot) << screenshotError;
    EXPECT_TRUE(shot->SavePng("invoice-document.png"));
}

TEST_F(qvInvoiceSdlTest, APriceTypedOverItsSelectionAndCtrlAInAQuantity) {
    SaleFrame frame;
    TestInvoiceListener listener;
    frame.document.SetListener(&listener);
    AddSaleLine(frame.document, u"1001", u"1", u"1.99");
    std::unique_ptr<juxtest::Child> user;
    std::unique_ptr<CanvasDevice> shot;
    std::string screenshotError;
    const auto started = std::chrono::steady_clock::now();
    // Step 1: a click on the price and "1.89" typed; step 2: a click on the quantity, End, Ctrl+A, "x5".
    int step = 0;
    const auto run = [&](const juxRect& rect, const std::vector<std::string>& keys) {
        std::vector<std::string> command = {
            "xdotool", "mousemove", ScreenPoint(frame, rect, 0), ScreenPoint(frame, rect, 1), "click", "1"};
        command.insert(command.end(), keys.begin(), keys.end());
        user = juxtest::Child::Spawn(command, false, false);
    };
    PollUntil poll([&] {
        const qvInvoice::Line& line = *frame.document.FindLine(0);
        const bool late = std::chrono::steady_clock::now() - started > std::chrono::seconds(20);
        if (step == 1 && (line.unitPrice == u"1.89" || late)) {
            step = 2;
            run(line.quantityRect, {"key", "End", "key", "ctrl+a", "type", "--delay", "30", "x5"});
            return false;
        }
        if ((step != 2 || line.quantity != u"15") && !late) {
            return false;
        }
        return ShootAndClose(frame, shot, screenshotError);
    });
    frame.onOpened = [&] {
        frame.Repaint();
        step = 1;
        run(frame.document.FindLine(0)->priceRect, {"type", "--delay", "30", "1.89"});
        ASSERT_EQ(juxGetTimerManager().AddTimer(&poll, 1, 50), 1);
    };
    ASSERT_EQ(frame.Run(), 1);
    juxGetTimerManager().KillTimers(&poll);

    ASSERT_TRUE(user) << "xdotool is not installed";
    const qvInvoice::Line& line = *frame.document.FindLine(0);
    EXPECT_EQ(line.unitPrice, u"1.89") << "typed over the selected 1.99";
    EXPECT_EQ(line.quantity, u"15") << "Ctrl+A and \"x\" typed nothing";
    EXPECT_EQ(line.lineTotal, u"28.35");
    ASSERT_TRUE(shot) << screenshotError;
    EXPECT_TRUE(shot->SavePng("invoice-number-cells.png"));
}

} // namespace
