// A sale saved as a cashier does it, on a real X server through the SDL backend over the sale fixture on
// SQLite: the screen opens by its name, "Quick Sale" is clicked with the real pointer (xdotool), a SKU is
// typed into the document's blank line and Tab pressed, "Save" is clicked, the payment dialog is asked
// for the walk-in sale's total, and a screenshot of the saved sale goes to the build folder; a price
// typed into the line after a press elsewhere on the document replaces the old one. Skipped only when
// Xvfb cannot start.
#include "sales/pos/App_InvoiceDialog.h"
#include "tests/sales/SaleDatabaseSdlTest.h"
#include "tests/support/juxMessageBoxRecorder.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/window/juxTimerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class SaleSaveSdlTest : public SaleDatabaseSdlTest {
  protected:
    void SetUp() override {
        if (!StartScreenTest(&UserRights::ProcessSales)) {
            return;
        }
        juxRegisterScreen(u"Shared_PaymentDialog", [this](juxComponent*, const juxScreenArguments& arguments) {
            paymentCalls.push_back(arguments.number.ToUtf8() + "|" + arguments.secondNumber.ToUtf8() + "|" +
                                   arguments.amount.ToUtf8());
            return juxScreenAnswer{1, {}};
        });
    }

    std::vector<std::string> paymentCalls;
};

TEST_F(SaleSaveSdlTest, AQuickSaleWithATypedSkuIsSavedAndAsksForItsPayment) {
    App_InvoiceDialog* shown = nullptr;
    bool typed = false;
    bool clickedSave = false;
    std::string screenshotError;
    std::unique_ptr<CanvasDevice> shot;
    std::string invoiceNumber;
    std::string total;

    const auto closeScreen = [&] {
        if (shown != nullptr) {
            shown->Close();
        }
    };
    const auto document = [&]() -> qvInvoice& { return shown->GetPanel().GetDocument(); };
    WhenReady capture(
        [&] { return shown != nullptr && !shown->GetPanel().GetInvoiceNumber().IsEmpty(); },
        [&] {
            invoiceNumber = shown->GetPanel().GetInvoiceNumber().ToUtf8();
            total = document().GetFooter().total.ToUtf8();
            shown->Repaint();
            shot = CaptureWindow(*shown, screenshotError);
            closeScreen();
        },
        closeScreen);
    WhenReady save(
        [&] { return FirstLineHoldsItem(*shown, u"1001"); },
        [&] {
            juxComponent* button = FindByCaption(*shown, u"Save");
            ASSERT_NE(button, nullptr);
            clickedSave = XdotoolClick(*shown, *button);
            juxGetTimerManager().AddTimer(&capture, 5, 100);
        },
        closeScreen);
    WhenReady typeSku(
        [&] { return document().IsEditable() != 0 && document().GetLineCount() > 0; },
        [&] {
            typed = TypeSkuIntoFirstLine(*shown, "1001");
            juxGetTimerManager().AddTimer(&save, 4, 100);
        },
        closeScreen);
    const QuickSaleRun run = RunQuickSale(shown, typeSku);

    EXPECT_TRUE(run.found);
    EXPECT_TRUE(run.clickedQuickSale && typed && clickedSave) << "xdotool is not installed";
    EXPECT_EQ(paymentCalls, std::vector<std::string>{"99999999|1001|13.53"});
    EXPECT_EQ(invoiceNumber, "1001");
    EXPECT_EQ(total, "13.53");
    ASSERT_TRUE(shot) << screenshotError;
    EXPECT_TRUE(shot->SavePng(juxTestPicturePath("sale-saved.png")));
}

// The cashier enters the price cell, presses on the empty part of the document below the lines, presses
// into the price again and types a new price: the second press into the cell enters it afresh, so the
// typed price replaces the old one instead of running on behind its digits.
TEST_F(SaleSaveSdlTest, APriceTypedAfterAPressBelowTheLinesReplacesTheOldOne) {
    App_InvoiceDialog* shown = nullptr;
    bool typed = false;
    bool retyped = false;
    std::string price;
    std::string total;

    // The sale is left unsaved: "No" to the question whether to save it.
    const auto closeScreen = [&] {
        if (shown != nullptr) {
            juxMessageBoxRecorder boxes;
            boxes.SetQuestionAnswer(kAnswerNo);
            shown->Close();
        }
    };
    const auto document = [&]() -> qvInvoice& { return shown->GetPanel().GetDocument(); };
    // A point of the document's last paint (client coordinates) on the screen.
    const auto onScreen = [&](int x, int y) {
        juxPoint at(x, y);
        shown->ClientToScreen(at);
        return std::vector<std::string>{"mousemove", std::to_string(at.x), std::to_string(at.y), "click",
                                        "1"};
    };
    WhenReady read(
        // The keys were all sent before this waits: the first change of the price shows them all taken.
        [&] { return document().FindLine(0) != nullptr && document().FindLine(0)->unitPrice != u"12.50"; },
        [&] {
            price = document().FindLine(0)->unitPrice.ToUtf8();
            total = document().GetFooter().total.ToUtf8();
            closeScreen();
        },
        closeScreen);
    WhenReady retype(
        [&] { return FirstLineHoldsItem(*shown, u"1001"); },
        [&] {
            shown->Repaint();
            const qvInvoice::Line& line = *document().FindLine(0);
            const juxRect priceCell = line.priceRect;
            const qvInvoice::Line& last = *document().FindLine(document().GetLineCount() - 1);
            const juxRect grid = document().GetLayout().grid;
            if (grid.GetBottom() - 4 <= last.rowRect.GetBottom()) {
                ADD_FAILURE() << "no room below the lines";
                closeScreen();
                return;
            }
            std::vector<std::string> steps =
                onScreen(priceCell.x + priceCell.width / 2, priceCell.y + priceCell.height / 2);
            for (const std::vector<std::string>& more :
                 {onScreen(grid.x + grid.width / 2, grid.GetBottom() - 4),
                  onScreen(priceCell.x + priceCell.width / 2, priceCell.y + priceCell.height / 2),
                  std::vector<std::string>{"type", "--delay", "30", "1.79"}}) {
                steps.insert(steps.end(), more.begin(), more.end());
            }
            retyped = Xdotool(steps);
            juxGetTimerManager().AddTimer(&read, 5, 100);
        },
        closeScreen);
    WhenReady typeSku([&] { return document().IsEditable() != 0 && document().GetLineCount() > 0; },
                      [&] {
                          shown->Repaint();
                          const juxRect sku = document().FindLine(0)->skuRect;
                          std::vector<std::string> steps =
                              onScreen(sku.x + sku.width / 2, sku.y + sku.height / 2);
                          steps.insert(steps.end(), {"type", "--delay", "30", "1001"});
                          typed = Xdotool(steps) && Xdotool({"key", "Tab"});
                          juxGetTimerManager().AddTimer(&retype, 4, 100);
                      },
                      closeScreen);
    const QuickSaleRun run = RunQuickSale(shown, typeSku);

    EXPECT_TRUE(run.found);
    EXPECT_TRUE(run.clickedQuickSale && typed && retyped) << "xdotool is not installed";
    EXPECT_EQ(price, "1.79");
    // 1.79 and the walk-in customer's 8.25 % of tax.
    EXPECT_EQ(total, "1.94");
}

} // namespace
