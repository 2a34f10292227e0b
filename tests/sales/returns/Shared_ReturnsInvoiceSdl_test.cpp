// A return made as a cashier makes it, on a real X server through the SDL backend over the sale fixture
// on SQLite with sale 3002 (2 of Widget A, item 101) stored: the screen opens by its name, "New Walkin
// Return", Yes to the receipt question and "3002" typed into the prompt, "Return Item", a double click
// on the product in the item dialog, a click into its quantity field and what is typed there (also after
// the focus went elsewhere and came back with a click); then the line's "-"
// button, which must ask its question at the first press; and what the dialog's price and quantity
// fields take. A walk-in return without a receipt: a figure typed into a line's QTY or PRICE after a
// second press into it. Everything is clicked and typed with the real pointer and keyboard (xdotool).
// Skipped only when Xvfb cannot start.
#include "sales/items/Shared_InvoiceItemEntry.h"
#include "sales/returns/Shared_ReturnsInvoice.h"
#include "tests/sales/SaleDatabaseSdlTest.h"
#include "tests/sales/returns/ReturnTables.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"
#include "ui/grids/dialogs/juxMessageBoxDialog.h"
#include "ui/window/juxTimerManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class ReturnsScreenSdlTest : public SaleDatabaseSdlTest {
  protected:
    void SetUp() override {
        StartScreenTest(&UserRights::ProcessReturns, [](juxDatabase& database) {
            AddReturnTables(database);
            AddRow(database, u"invoice_detail",
                   {{u"identityinvoiceno", u"3002"}, {u"identityitemno", u"101"}, {u"scancode", u"1001"},
                    {u"itemdescription", u"Widget A"}, {u"quantity", u"2"}, {u"unitprice", u"10.00"},
                    {u"taxrate", u"8"}, {u"discountpercent", u"0"}, {u"itemStatus", u""}, {u"isActive", u"Y"}});
            // A product with a return price of its own, taken back without a receipt.
            AddRow(database, u"inventory",
                   {{u"identityitemno", u"601"},
                    {u"scancode", u"6001"},
                    {u"itemdescription", u"Wiper blades"},
                    {u"unitprice", u"9.50"},
                    {u"returnprice", u"9.00"},
                    {u"isActive", u"Y"}});
        });
        // A click in the narrow quantity field would land on its keyboard button.
        g_theApp().SetOnScreenKeyboard(0);
    }
    void TearDown() override {
        g_theApp().SetOnScreenKeyboard(1);
        SaleDatabaseSdlTest::TearDown();
    }

    // Steps run one after the other from a timer, in whatever loop runs then (a dialog's): each waits
    // until its check holds, then acts once; one whose check never holds ends the walk with its name.
    void Add(std::string name, std::function<bool()> ready, std::function<void()> action) {
        m_steps.push_back(std::make_unique<WhenReady>(
            std::move(ready),
            [this, action = std::move(action)] {
                action();
                Next();
            },
            [this, name] {
                m_stuck = name;
                CloseAll();
            }));
    }
    void Next() {
        if (m_next < m_steps.size()) {
            const int id = 10 + static_cast<int>(m_next);
            juxGetTimerManager().AddTimer(m_steps[m_next++].get(), id, 100);
        }
    }
    void CloseAll() {
        while (juxWindow* active = Active<juxWindow>()) {
            if (active == m_frame) {
                break;
            }
            active->Close();
            if (Active<juxWindow>() == active) {
                break;
            }
        }
        if (m_frame != nullptr) {
            m_frame->Close();
        }
    }
    void Click(juxWindow& window, const char16_t* caption) {
        juxComponent* control = FindByCaption(window, juxString(caption));
        ASSERT_NE(control, nullptr) << juxString(caption).ToUtf8();
        m_typed = XdotoolClick(window, *control) && m_typed;
    }
    void ClickAt(juxWindow& window, juxPoint at, int clicks = 1) {
        window.ClientToScreen(at);
        m_typed = Xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "--repeat",
                           std::to_string(clicks), "1"}) &&
                  m_typed;
    }
    void Type(const std::string& text) { m_typed = Xdotool({"type", "--delay", "30", text}) && m_typed; }
    juxMessageBoxDialog* Box() { return Active<juxMessageBoxDialog>(); }

    // The first steps: the screen open, "New Walkin Return", the answer to the receipt question.
    void AddStart(Shared_ReturnsInvoice*& screen, const char16_t* receiptAnswer) {
        Add(
            "the returns screen opens",
            [this, &screen] { return (screen = Active<Shared_ReturnsInvoice>()) != nullptr; },
            [this, &screen] { Click(*screen, u"New Walkin Return"); });
        Add(
            "the receipt question", [this] { return Box() != nullptr; },
            [this, receiptAnswer] { Click(*Box(), receiptAnswer); });
    }
    // The steps of a return of sale 3002 up to the item dialog: the start with Yes to the receipt question,
    // the invoice number typed, "Return Item", and a double click on Widget A (SKU 1001) in the dialog's
    // table. screen and entry are set as the steps find them.
    void AddReturnOfWidgetA(Shared_ReturnsInvoice*& screen, Shared_InvoiceItemEntry*& entry) {
        AddStart(screen, u"Yes");
        Add(
            "the invoice prompt", [this] { return Active<juxGetValueDialog>() != nullptr; },
            [this] {
                Type("3002");
                m_typed = Xdotool({"key", "Return"}) && m_typed;
            });
        Add(
            "the return starts",
            [this, &screen] {
                return Active<Shared_ReturnsInvoice>() == screen && screen->GetDocument().IsEditable();
            },
            [this, &screen] { Click(*screen, u"Return Item"); });
        Add(
            "the item dialog lists the products",
            [this, &entry] {
                return (entry = Active<Shared_InvoiceItemEntry>()) != nullptr &&
                       !entry->GetTable().GetRowRects().empty();
            },
            [this, &entry] {
                juxTable& table = entry->GetTable();
                size_t widget = 0;
                for (size_t row = 0; row < table.GetRowRects().size(); ++row) {
                    juxString sku;
                    if (table.SetCurrentRow(static_cast<int64_t>(row)) && table.GetValue(u"scancode", sku) &&
                        sku == u"1001") {
                        widget = row;
                    }
                }
                entry->Repaint();
                const juxRect row = table.GetRowRects()[widget];
                ClickAt(*entry, juxPoint(row.x + 60, row.y + row.height / 2), 2);
            });
    }
    // The last steps, once no message box is open: "Close", No to the save question, the frame closed.
    void AddClose(Shared_ReturnsInvoice*& screen) {
        // The screen need not hold the keyboard focus again: the click gives it.
        Add(
            "back on the screen", [this] { return Box() == nullptr; },
            [this, &screen] {
                m_typed = XdotoolClick(*screen, *FindByCaption(*screen, u"Close")) && m_typed;
            });
        Add(
            "the save question on closing", [this] { return Box() != nullptr; },
            [this] { Click(*Box(), u"No"); });
        Add(
            "the screen closes", [this] { return Active<Shared_ReturnsInvoice>() == nullptr; },
            [this] { m_frame->Close(); });
    }
    // Opens the returns screen by its name over a main window and walks the steps.
    void Walk() {
        ScreenFrame frame(juxString(u"juxGas"), juxString(u"Main"));
        m_frame = &frame;
        frame.onOpened = [&] {
            Next();
            juxOpenScreen(u"Shared_ReturnsInvoice", &frame);
        };
        ASSERT_EQ(frame.Run(), 1);
        m_frame = nullptr;
        EXPECT_TRUE(m_typed) << "xdotool is not installed";
        EXPECT_EQ(m_stuck, "") << "the walk never got past this step";
    }

    std::vector<std::unique_ptr<WhenReady>> m_steps;
    size_t m_next = 0;
    juxFrame* m_frame = nullptr;
    std::string m_stuck;
    bool m_typed = true;
};

TEST_F(ReturnsScreenSdlTest, TheTypedQuantityReplacesThePrefilledOneAndTheMinusButtonAsksAtTheFirstPress) {
    Shared_ReturnsInvoice* screen = nullptr;
    Shared_InvoiceItemEntry* entry = nullptr;
    std::string afterDoubleClick;
    std::string afterClickIn;
    std::string lines;
    std::string question;
    const auto document = [&]() -> juxOrderComponent& { return screen->GetDocument(); };
    const auto itemLines = [&] {
        int count = 0;
        for (int index = 0; index < document().GetLineCount(); ++index) {
            count += document().FindLine(index)->sku.IsEmpty() ? 0 : 1;
        }
        return count;
    };

    AddReturnOfWidgetA(screen, entry);
    // As the walk that found it did: a click into the prefilled field, then the digit.
    Add("the product is selected", [&] { return entry->GetQuantityField().GetText() == u"1"; }, [&] {
        m_typed = XdotoolClick(*entry, entry->GetQuantityField()) && m_typed;
        Type("2");
    });
    Add("the digit is typed", [&] { return entry->GetQuantityField().GetText() != u"1"; }, [&] {
        afterDoubleClick = entry->GetQuantityField().GetText().ToUtf8();
        // The focus goes elsewhere and comes back with a click.
        m_typed = XdotoolClick(*entry, entry->GetSkuSearchField()) && XdotoolClick(*entry, entry->GetQuantityField()) &&
                  m_typed;
    });
    Add("the quantity field has the focus again", [&] { return entry->GetQuantityField().IsFocused() != 0; },
        [&] { Type("1"); });
    Add("the digit is typed again", [&] { return entry->GetQuantityField().GetText().ToUtf8() != afterDoubleClick; },
        [&] {
            afterClickIn = entry->GetQuantityField().GetText().ToUtf8();
            Click(*entry, u"Add To Invoice");
        });
    Add("the line is added", [&] { return Active<Shared_ReturnsInvoice>() == screen && itemLines() > 0; },
        [&] {
            lines = document().FindLine(0)->sku.ToUtf8() + "|" + document().FindLine(0)->quantity.ToUtf8();
            const juxRect minus = document().GetLayout().minusColumn;
            const juxRect row = document().FindLine(0)->hitRect;
            ClickAt(*screen, juxPoint(minus.x + minus.width / 2, row.y + row.height / 2));
        });
    Add("the delete question", [&] { return Box() != nullptr; }, [&] {
        std::string why;
        std::unique_ptr<CanvasDevice> shot = CaptureWindow(*screen, why);
        ASSERT_TRUE(shot) << why;
        EXPECT_TRUE(shot->SavePng(juxTestPicturePath("return-delete-question.png")));
        for (const juxString& text : Box()->GetLines()) {
            question += text.ToUtf8();
        }
        Click(*Box(), u"No");
    });
    AddClose(screen);
    Walk();

    EXPECT_EQ(afterDoubleClick, "2") << "the quantity a double click prefills stays selected at the first click";
    EXPECT_EQ(afterClickIn, "1") << "a click that gives the field the focus selects its text";
    EXPECT_EQ(lines, "1001|1");
    EXPECT_EQ(question, "Are you sure you want to delete this item?");
}

// A walk-in return without a receipt: the SKU of a product with a return price typed into the entry box
// and Enter, then a press into the line's QTY, a figure typed, a second press into the same cell and
// another figure typed, which replaces the first; the same in its PRICE.
TEST_F(ReturnsScreenSdlTest, TheFigureTypedAfterASecondPressReplacesTheOneTypedBefore) {
    Shared_ReturnsInvoice* screen = nullptr;
    std::string quantity;
    std::string price;
    const auto document = [&]() -> juxOrderComponent& { return screen->GetDocument(); };
    // Presses the middle of a column of line 0 of the last paint, then types the text.
    const auto pressAndType = [&](juxRect juxOrderComponent::Layout::*column, const std::string& text) {
        screen->Repaint();
        const juxRect& span = document().GetLayout().*column;
        const juxRect& row = document().FindLine(0)->hitRect;
        // A second first, so that two presses make no double click.
        m_typed = Xdotool({"sleep", "1"}) && m_typed;
        ClickAt(*screen, juxPoint(span.x + span.width / 2, row.y + row.height / 2));
        Type(text);
    };
    using Layout = juxOrderComponent::Layout;

    AddStart(screen, u"No");
    Add(
        "the return starts",
        [&] { return Active<Shared_ReturnsInvoice>() == screen && document().IsEditable(); },
        [&] {
            screen->Repaint();
            const juxRect& box = document().GetLayout().entryBox;
            ClickAt(*screen, juxPoint(box.x + box.width / 2, box.y + box.height / 2));
            Type("6001");
            m_typed = Xdotool({"key", "Return"}) && m_typed;
        });
    Add(
        "the line is added", [&] { return Box() == nullptr && !document().FindLine(0)->sku.IsEmpty(); },
        [&] { pressAndType(&Layout::quantityColumn, "4"); });
    Add(
        "the quantity is typed", [&] { return document().FindLine(0)->quantity == u"4"; },
        [&] { pressAndType(&Layout::quantityColumn, "3"); });
    Add(
        "the quantity is typed again", [&] { return document().FindLine(0)->quantity != u"4"; },
        [&] {
            quantity = document().FindLine(0)->quantity.ToUtf8();
            pressAndType(&Layout::unitPriceColumn, "8");
        });
    Add(
        "the price is typed", [&] { return document().FindLine(0)->unitPrice == u"8"; },
        [&] { pressAndType(&Layout::unitPriceColumn, "7.5"); });
    Add(
        "the price is typed again", [&] { return document().FindLine(0)->unitPrice.GetLength() >= 3; },
        [&] { price = document().FindLine(0)->unitPrice.ToUtf8(); });
    AddClose(screen);
    Walk();

    EXPECT_EQ(quantity, "3");
    EXPECT_EQ(price, "7.5");
}


// The item dialog's fields hold what the return line gets: a price typed after a click on the price field
// is not taken (the field only shows the product's price; the screen prices the line from the sale), and
// the quantity field keeps only the digits of what is typed.
TEST_F(ReturnsScreenSdlTest, TheItemDialogsPriceTakesNoTypingAndItsQuantityOnlyDigits) {
    Shared_ReturnsInvoice* screen = nullptr;
    Shared_InvoiceItemEntry* entry = nullptr;
    std::string shownPrice;
    std::string shownQuantity;
    std::string line;
    const auto document = [&]() -> juxOrderComponent& { return screen->GetDocument(); };

    AddReturnOfWidgetA(screen, entry);
    Add(
        "the product is selected", [&] { return entry->GetQuantityField().GetText() == u"1"; },
        [&] {
            m_typed = XdotoolClick(*entry, entry->GetPriceField()) && m_typed;
            Type("1.509");
            m_typed = XdotoolClick(*entry, entry->GetQuantityField()) && m_typed;
            Type("2x");
        });
    Add(
        "the quantity is typed", [&] { return entry->GetQuantityField().GetText() != u"1"; },
        [&] {
            shownPrice = entry->GetPriceField().GetText().ToUtf8();
            shownQuantity = entry->GetQuantityField().GetText().ToUtf8();
            Click(*entry, u"Add To Invoice");
        });
    Add(
        "the line is added",
        [&] { return Active<Shared_ReturnsInvoice>() == screen && !document().FindLine(0)->sku.IsEmpty(); },
        [&] {
            const juxOrderComponent::Line& added = *document().FindLine(0);
            line = added.sku.ToUtf8() + "|" + added.quantity.ToUtf8() + "|" + added.unitPrice.ToUtf8();
        });
    AddClose(screen);
    Walk();

    EXPECT_EQ(shownPrice, "12.50") << "the product's price, as the dialog hands it back";
    EXPECT_EQ(shownQuantity, "2");
    EXPECT_EQ(line, "1001|2|10.00") << "the quantity shown, at the price of the sale";
}

} // namespace
