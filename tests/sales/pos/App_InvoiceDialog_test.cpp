// The sale screen driven by its controls over the sale fixture: the rights check, the layout, the
// captions of both quote modes, the states of its buttons, the product list and its filters, starting a
// sale for the walk-in or a picked customer, the customer block, the tax-exempt box, the chooser card,
// the drawer button, closing, and its opening by name.
#include "sales/pos/App_InvoiceDialog.h"

#include "db/juxScopedRecordset.h"
#include "sales/juxSalesRegistration.h"
#include "tests/sales/WorkedSale.h"
#include "tests/sales/pos/SaleScreenFixture.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "ui/controls/juxSeparator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The cases that need one back-end only.
class SaleScreenLayoutTest : public SaleScreenTest {};

// Joins each box to one "title: text" string in the order the boxes were recorded, so that a
// single comparison checks wording, count and order. Title "Permission denied" with text "No
// access allowed" gives "Permission denied: No access allowed"; no boxes give an empty vector.
std::vector<std::string> BoxTexts(const std::vector<RecordedBox>& boxes) {
    std::vector<std::string> texts;
    for (const RecordedBox& box : boxes) {
        texts.push_back(box.title.ToUtf8() + ": " + box.text.ToUtf8());
    }
    return texts;
}

// Always returns a usable reference. A caption that is not found is recorded as a failure and the
// window's content pane is returned in its place, so the caller goes on without a null check.
// ASSERT_NE would not compile here, since it returns without a value.
juxComponent& ByCaption(juxWindow& window, const char16_t* caption) {
    juxComponent* control = FindByCaption(window, caption);
    EXPECT_NE(control, nullptr) << juxString(caption).ToUtf8();
    return control != nullptr ? *control : *window.GetContentPane();
}

// The document's bill-to block and the screen's four customer lines.
std::vector<std::string> CustomerBlock(App_InvoicePanel& panel) {
    // The order is fixed: entries 0 to 3 come from the document, 4 to 7 from the screen. Tests
    // compare by these positions, for example block[0] and block[4] for the two customer names.
    // The two halves may differ in form: the document has "Walk-in City, ST 00000" where the
    // screen has no comma.
    const qvInvoice::Address& billTo = panel.GetDocument().GetBillTo();
    return {billTo.name.ToUtf8(),
            billTo.line1.ToUtf8(),
            billTo.line2.ToUtf8(),
            billTo.line3.ToUtf8(),
            panel.GetAddressLine(1).GetText().ToUtf8(),
            panel.GetAddressLine(2).GetText().ToUtf8(),
            panel.GetAddressLine(3).GetText().ToUtf8(),
            panel.GetTelephoneLine().GetText().ToUtf8()};
}

// Eight empty strings, one for each entry of CustomerBlock. If that function returns more or fewer
// entries, this count has to follow, or every comparison with a cleared screen fails.
const std::vector<std::string> kEmptyBlock(8, "");

// The product list's descriptions in list order.
std::vector<std::string> Listed(juxTable& list) {
    // The cell is read by the column's key, not by its position. The string is declared inside the
    // loop, so a read that writes nothing gives an empty entry and not the text of the row before.
    std::vector<std::string> rows;
    for (int64_t row = 0; row < list.GetRowCount(); ++row) {
        juxString description;
        list.GetCellValue(row, u"itemdescription", description);
        rows.push_back(description.ToUtf8());
    }
    return rows;
}

// The tax rate of each line that has a SKU.
std::vector<double> LineTaxRates(const qvInvoice& document) {
    std::vector<double> rates;
    for (int index = 0; index < document.GetLineCount(); ++index) {
        const qvInvoice::Line* line = document.FindLine(index);
        // The blank line kept for typing has no SKU and is left out. Otherwise a sale of three
        // items would give four rates and the comparisons with three would fail.
        if (line != nullptr && !line->sku.IsEmpty()) {
            rates.push_back(line->taxRatePercent.ToDouble());
        }
    }
    return rates;
}

// ---- Rights --------------------------------------------------------------------------------------------

TEST_P(SaleScreenLayoutTest, OnlyAUserWhoMayProcessSalesSeesTheScreen) {
    // First pass without the right, second with it. Each pass has its own screen and frame, and
    // the passes share the recorded boxes, which is why these are emptied at the start of each.
    for (int holds : {0, 1}) {
        SCOPED_TRACE(holds);
        m_scope->boxes.clear();
        LogIn(holds);
        App_InvoiceDialog screen(0, 0);
        bool shown = false;
        std::string title;
        int maximized = 0;
        TestFrame frame;
        std::string frameTitle;
        // The steps are queued before frame.Run(), because Run does not return until the frame has
        // closed. The frame's title is taken ahead of Show, so the last step can tell whether
        // opening the sale screen changed it.
        P().Then([&] {
            frameTitle = juxString(Info(frame).title).ToUtf8();
            EXPECT_EQ(screen.Show(&frame), 1);
        });
        P().Then([&] {
            // Without the right no dialog is found: the step does nothing, and shown, title and
            // maximized keep their starting values. With it, the values are read first and Close
            // is pressed last, since they describe the open dialog.
            if (FindOpenDialog<App_InvoiceDialog>(P()) != nullptr) {
                shown = true;
                title = juxString(Info(screen).title).ToUtf8();
                maximized = screen.IsMaximized();
                ClickNow(ByCaption(screen, u"Close"));
            }
        });
        // Runs in both passes: the dialog must be gone whether it was refused or closed. Asking
        // the frame to close is what lets frame.Run() below return, so it has to stay in the last
        // step.
        P().Then([&] {
            EXPECT_EQ(FindOpenDialog<App_InvoiceDialog>(P()), nullptr);
            EXPECT_EQ(juxString(Info(frame).title).ToUtf8(), frameTitle) << "the caller's frame as it was";
            P().RequestClose(frame.GetHandle());
        });
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(shown, holds == 1);
        if (holds == 0) {
            // Comparing the whole list also proves that the refusal is told once; a second box
            // would make the vectors differ.
            EXPECT_EQ(BoxTexts(Boxes()), std::vector<std::string>{"Permission denied: No access allowed"});
        } else {
            EXPECT_TRUE(Boxes().empty());
            EXPECT_EQ(title, "Sale");
            EXPECT_EQ(maximized, 1);
        }
    }
}

// ---- Layout --------------------------------------------------------------------------------------------

struct Placement {
    // Null for controls found by caption: ByCaption names the missing caption itself, and the
    // trace then shows only the cell.
    const char* what;
    // A function and not a pointer, because the table is static and outlives the screens. The
    // control is looked up anew in whatever panel and window the test passes in.
    std::function<juxComponent&(App_InvoicePanel&, juxWindow&)> control;
    int column;
    int row;
    int columnSpan;
    int rowSpan;
};

// A placement for a control that fills a single cell. The lambda keeps the caption pointer and not
// a copy, so the text must live as long as the static table; string literals do.
Placement Captioned(const char16_t* caption, int column, int row) {
    return {nullptr,
            [caption](App_InvoicePanel&, juxWindow& window) -> juxComponent& {
                return ByCaption(window, caption);
            },
            column,
            row,
            1,
            1};
}

// Counts from 0 in the order ControlsOf returns the separators. A count other than two is recorded
// as a failure, and an index past the end gives the content pane, so the layout loop can go on to
// its remaining controls.
juxComponent& Separator(juxWindow& window, size_t which) {
    const std::vector<juxSeparator*> separators = ControlsOf<juxSeparator>(window);
    EXPECT_EQ(separators.size(), 2u);
    return which < separators.size() ? static_cast<juxComponent&>(*separators[which])
                                     : *window.GetContentPane();
}

// Built once, on the first call. The captions are those of quote mode, so the table fits only a
// screen made with quotes set to 1; with 0 there is no "Save As Quote" and several captions are
// shorter. The four numbers are column, row, column span and row span, counted from 0: the
// document at 0, 14 with spans 7 and 20 covers columns 0 to 6 and rows 14 to 33.
const std::vector<Placement>& Placements() {
    static const std::vector<Placement> placements = {
        Captioned(u"Filter By:", 0, 0),
        Captioned(u"Products and Services", 0, 2),
        Captioned(u"Products", 0, 4),
        Captioned(u"Services", 0, 5),
        Captioned(u"Choose Items", 0, 8),
        Captioned(u"Open Cash Drawer", 0, 10),
        {"product list", [](App_InvoicePanel& p, juxWindow&) -> juxComponent& { return p.GetProductList(); },
         2, 0, 5, 13},
        {"document", [](App_InvoicePanel& p, juxWindow&) -> juxComponent& { return p.GetDocument(); }, 0, 14,
         7, 20},
        Captioned(u"Create Sale/Quote", 8, 0),
        Captioned(u"Quick Sale", 8, 2),
        Captioned(u"View Sale/Quote", 8, 4),
        {"first separator", [](App_InvoicePanel&, juxWindow& w) -> juxComponent& { return Separator(w, 0); },
         8, 5, 1, 1},
        Captioned(u"Customer Address", 8, 6),
        {"address line 1",
         [](App_InvoicePanel& p, juxWindow&) -> juxComponent& { return p.GetAddressLine(1); }, 8, 8, 1, 1},
        {"address line 2",
         [](App_InvoicePanel& p, juxWindow&) -> juxComponent& { return p.GetAddressLine(2); }, 8, 10, 1, 1},
        {"address line 3",
         [](App_InvoicePanel& p, juxWindow&) -> juxComponent& { return p.GetAddressLine(3); }, 8, 12, 1, 1},
        {"telephone line",
         [](App_InvoicePanel& p, juxWindow&) -> juxComponent& { return p.GetTelephoneLine(); }, 8, 14, 1, 1},
        Captioned(u"Posted Payments", 8, 16),
        Captioned(u"Delete Item", 8, 17),
        Captioned(u"Item Options", 8, 18),
        Captioned(u"Set Tax Exempt", 8, 20),
        {"second separator", [](App_InvoicePanel&, juxWindow& w) -> juxComponent& { return Separator(w, 1); },
         8, 22, 1, 1},
        Captioned(u"Save As Invoice", 8, 23),
        Captioned(u"Save As Quote", 8, 25),
        Captioned(u"Void Sale/Quote", 8, 27),
        Captioned(u"Print", 8, 29),
        Captioned(u"Email Invoice", 8, 31),
        Captioned(u"Close", 8, 33),
    };
    return placements;
}

// Nine columns, indexes 0 to 8. The one fill column is index 3; the product list and the document
// both span it, so they take up the width that the fixed columns leave.
const std::vector<int> kColumnSizes = {150, 5, 90, juxTablePanel::Fill, 180, 90, 90, 5, 180};
// 34 rows, indexes 0 to 33, written two to a line. The fill rows are 19 and 21, both within the
// document's span, so extra height goes to the document. Inserting a row shifts every later index
// in Placements() and the two indexes checked at the end of the layout test.
const std::vector<int> kRowSizes = {23, 1,
                                    23, 1,
                                    23, 23,
                                    23, 1,
                                    23, 1,
                                    23, 1,
                                    23, 10,
                                    23, 1,
                                    23, 23,
                                    23, juxTablePanel::Fill,
                                    23, juxTablePanel::Fill,
                                    10, 23,
                                    1,  23,
                                    6,  25,
                                    6,  23,
                                    1,  23,
                                    1,  23};

// These two depend on the fixed sizes above and have to be worked out again when one changes: a
// fixed column made ten pixels wider leaves ten fewer for the fill column. The fill rows share 153
// pixels, 77 for the first and 76 for the second.
constexpr int kFillColumnSize = 441;
constexpr int kFillRowSize = 76;

// Checks the grid in two ways: the sizes asked for, which do not depend on the window, and then
// the pixel bounds each control was given. The screen is made with quotes on because Placements()
// uses the captions of that mode.
TEST_P(SaleScreenLayoutTest, EveryControlStandsInItsCellOfTheSaleView) {
    App_InvoiceDialog screen(1, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    Run(screen, [&] {
        Step([&] {
            juxTablePanel& view = panel.GetSaleView();
            // requestedSize keeps the Fill marker, while size, used further down, holds the pixels
            // after layout. Comparing the requested sizes tells a changed grid definition apart
            // from a changed window.
            std::vector<int> columns;
            for (const auto& column : view.GetColumns()) {
                columns.push_back(column.requestedSize);
            }
            std::vector<int> rows;
            for (const auto& row : view.GetRows()) {
                rows.push_back(row.requestedSize);
            }
            EXPECT_EQ(columns, kColumnSizes);
            EXPECT_EQ(rows, kRowSizes);
            for (const Placement& place : Placements()) {
                juxComponent& control = place.control(panel, screen);
                // Names the control and its cell in each failure of this pass. A captioned control
                // has no name here, so its failures read " at 8,2" for Quick Sale, for example.
                SCOPED_TRACE(std::string(place.what != nullptr ? place.what : "") + " at " +
                             std::to_string(place.column) + "," + std::to_string(place.row));
                EXPECT_EQ(control.GetParent(), &view);
                EXPECT_EQ(control.GetCellColumn(), place.column);
                EXPECT_EQ(control.GetCellRow(), place.row);
                EXPECT_EQ(control.GetColumnSpan(), place.columnSpan);
                EXPECT_EQ(control.GetRowSpan(), place.rowSpan);
                const auto& first = view.GetColumns()[static_cast<size_t>(place.column)];
                // The last column covered is start plus span minus one: for the document 0 + 7 - 1
                // = 6, and for its rows 14 + 20 - 1 = 33. Without the minus one the document's row
                // index would be 34, past the end of the rows.
                const auto& last =
                    view.GetColumns()[static_cast<size_t>(place.column + place.columnSpan - 1)];
                const auto& top = view.GetRows()[static_cast<size_t>(place.row)];
                const auto& bottom = view.GetRows()[static_cast<size_t>(place.row + place.rowSpan - 1)];
                const juxRect bounds = control.GetBounds();
                EXPECT_EQ(bounds.x, first.position);
                // The right edge is that of the last column spanned, so the gaps between spanned
                // columns belong to the control and the gap after the last one does not. The
                // bottom edge below works the same way.
                EXPECT_EQ(bounds.x + bounds.width, last.position + last.size);
                EXPECT_EQ(bounds.y, top.position);
                EXPECT_EQ(bounds.y + bounds.height, bottom.position + bottom.size);
            }
            // On the headless screen (the maximized dialog held to 1280 x 730, insets of 10, gaps of 1) the
            // fill column takes what the fixed ones leave and the two fill rows share the rest of the
            // height, the first taking the odd pixel.
            EXPECT_EQ(view.GetColumns()[3].size, kFillColumnSize);
            EXPECT_EQ(view.GetRows()[19].size, kFillRowSize + 1);
            EXPECT_EQ(view.GetRows()[21].size, kFillRowSize);
            EXPECT_EQ(panel.GetCards().GetCurrentCard(), u"InvoiceView");
        });
    });
}

// The product list's columns, and the pictures of the buttons from the images folder.
TEST_P(SaleScreenLayoutTest, TheProductListsColumnsAndTheButtonPictures) {
    // Quotes are on so that "Save As Quote" is among the buttons.
    App_InvoiceDialog screen(1, 0);
    std::vector<std::string> buttons;
    Run(screen, [&] {
        Step([&] {
            for (juxButton* button : ControlsOf<juxButton>(screen)) {
                // Caption and picture path with a bar between them. Nothing after the bar means a
                // button without a picture, as for the five filter, chooser and drawer buttons.
                buttons.push_back(button->GetText().ToUtf8() + "|" + button->GetImage().ToUtf8());
            }
        });
    });
    std::vector<std::string> columns;
    for (const juxTable::ListBaseColumn& column : screen.GetPanel().GetProductList().GetColumns()) {
        // The fields are key, caption, requested width, alignment, kind and visibility.
        // "unitprice|Unit Price|100|2|6|1" is thus a visible column 100 wide with alignment 2 and
        // kind 6.
        columns.push_back(column.key.ToUtf8() + "|" + column.caption.ToUtf8() + "|" +
                          std::to_string(column.requestedWidth) + "|" + std::to_string(column.alignment) +
                          "|" + std::to_string(column.kind) + "|" + std::to_string(column.visible));
    }
    EXPECT_EQ(columns, (std::vector<std::string>{
                           "scancode|SKU|150|0|1|1", "itemdescription|Product Name|250|0|1|1",
                           "unitprice|Unit Price|100|2|6|1", "AddToInvoice|Add To Invoice|150|2|16|1"}));
    // The order counts, since the vectors are compared whole: it is the order in which ControlsOf
    // returns the buttons. The last one reads "Close" because no sale has been started; during a
    // sale it would read "Clear Screen".
    const std::vector<std::string> expected = {
        "Products and Services|",
        "Products|",
        "Services|",
        "Choose Items|",
        "Open Cash Drawer|",
        "Create Sale/Quote|/garage/images/invoice_new.gif",
        "Quick Sale|/garage/images/invoice_new.gif",
        "View Sale/Quote|/garage/images/invoice_edit.gif",
        "Posted Payments|/garage/images/payment.gif",
        "Delete Item|/garage/images/invoiceitem_delete.gif",
        "Item Options|/garage/images/itemoptions.gif",
        "Save As Invoice|/garage/images/save.gif",
        "Save As Quote|/garage/images/save.gif",
        "Void Sale/Quote|/garage/images/invoice_void.gif",
        "Print|/garage/images/print.gif",
        "Email Invoice|/garage/images/email.gif",
        "Close|/garage/images/cancel.gif",
    };
    EXPECT_EQ(buttons, expected);
}

// ---- Captions and states -------------------------------------------------------------------------------

TEST_P(SaleScreenLayoutTest, TheCaptionsFollowTheQuoteMode) {
    struct Case {
        // Passed as the dialog's first constructor argument; 1 turns the quote captions on.
        int quotes;
        std::vector<std::string> shown;
        bool saveAsQuoteShows;
    };
    const Case cases[] = {
        {0, {"Save", "Create Sale", "View Sale", "Void Sale"}, false},
        {1, {"Save As Invoice", "Create Sale/Quote", "View Sale/Quote", "Void Sale/Quote"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quotes);
        App_InvoiceDialog screen(c.quotes, 0);
        std::vector<std::string> shown;
        bool saveAsQuote = false;
        Run(screen, [&] {
            Step([&] {
                for (const std::string& caption : c.shown) {
                    // A caption that is not found leaves "missing" in its place, so the lists keep
                    // the same length and a failure shows which of the four is wrong.
                    shown.push_back(FindByCaption(screen, Utf8ToWide(caption)) != nullptr ? caption
                                                                                          : "missing");
                }
                // Looked up apart from the list because its absence is the expected result with
                // quotes off, where the list would report it as missing.
                saveAsQuote = FindByCaption(screen, u"Save As Quote") != nullptr;
            });
        });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(saveAsQuote, c.saveAsQuoteShows);
    }
}

// Each case builds a new screen, presses its buttons in turn and compares what is left: the
// enabled buttons, whether the document can be edited, and the caption of the close button.
TEST_P(SaleScreenTest, TheButtonsFollowTheStatesOfTheScreen) {
    struct Case {
        const char* name;
        int quotes;
        // The buttons pressed in turn; a pick of 5001 answers Create.
        std::vector<const char16_t*> presses;
        // The short names EnabledGroup returns, in its order. An empty list means that no button
        // of the group is enabled.
        std::vector<std::string> enabled;
        int editable;
        const char* closeCaption;
    };
    const std::vector<std::string> kNewSale = {"TE", "SV", "DI", "IO", "CI"};
    // Only Create in quote mode adds "SQ". Quick Sale in the same mode is expected to give
    // kNewSale, so the two ways of starting a sale differ there.
    const std::vector<std::string> kCreateWithQuotes = {"TE", "SV", "SQ", "DI", "IO", "CI"};
    const Case cases[] = {
        {"Built", 0, {}, {}, 0, "Close"},
        {"CreateSale", 0, {u"Create Sale"}, kNewSale, 1, "Clear Screen"},
        {"CreateSaleWithQuotes", 1, {u"Create Sale/Quote"}, kCreateWithQuotes, 1, "Clear Screen"},
        {"QuickSale", 0, {u"Quick Sale"}, kNewSale, 1, "Clear Screen"},
        {"QuickSaleWithQuotes", 1, {u"Quick Sale"}, kNewSale, 1, "Clear Screen"},
        {"ClearScreen", 0, {u"Quick Sale", u"Clear Screen"}, {}, 0, "Close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picked = u"5001";
        App_InvoiceDialog screen(c.quotes, 0);
        std::vector<std::string> enabled;
        Run(screen, [&] {
            for (const char16_t* press : c.presses) {
                ClickCaption(press);
            }
            // Read in a Step after the presses, so it sees the state that the last press left.
            // With an empty press list it sees the screen as built.
            Step([&] { enabled = EnabledGroup(screen); });
        });
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(screen.GetPanel().GetDocument().IsEditable(), c.editable);
        EXPECT_EQ(screen.GetPanel().GetCloseButton().GetText().ToUtf8(), c.closeCaption);
    }
    // The boxes are not cleared between the cases, so this one check covers them all.
    EXPECT_TRUE(Boxes().empty());
}

// ---- Product list --------------------------------------------------------------------------------------

TEST_P(SaleScreenTest, TheProductListShowsActiveRowsByDescriptionUnderItsFilter) {
    // "Anchor (retired)" sorts before "Bolt B", so if the inactive row were let through it would
    // stand at the head of the list and change the expected lines.
    AddRow(u"inventory", {{u"identityitemno", u"104"},
                          {u"scancode", u"1004"},
                          {u"itemdescription", u"Anchor (retired)"},
                          {u"isService", u"N"},
                          {u"isActive", u"N"}});
    struct Case {
        const char16_t* press;
        const char* title;
        std::vector<std::string> listed;
        // Whether the press is expected to open a recordset. Pressing the filter that is already
        // in force must not read the list again.
        bool opens;
    };
    const std::vector<std::string> all = {"Bolt B", "Service S", "Widget A"};
    // The cases run in order on one screen, and each depends on the filter the one before it left.
    // "Services" is pressed twice: the first press opens a recordset, the second finds the filter
    // unchanged and opens none. Reordering the cases changes the expected opens.
    const Case cases[] = {
        {nullptr, "Products and Services", all, true},
        {u"Products and Services", "Products and Services", all, false},
        {u"Services", "Services", {"Service S"}, true},
        {u"Services", "Services", {"Service S"}, false},
        {u"Products", "Products", {"Bolt B", "Widget A"}, true},
        {u"Services", "Services", {"Service S"}, true},
        {u"Products and Services", "Products and Services", all, true},
    };
    App_InvoiceDialog screen(0, 0);
    juxTable& list = screen.GetPanel().GetProductList();
    std::vector<std::string> seen;
    Run(screen, [&] {
        for (const Case& c : cases) {
            // Zeroes the counts ahead of each press; otherwise an earlier press's recordset would
            // be taken for one opened by this press.
            Step([this] { Counting().ResetCounts(); });
            if (c.press != nullptr) {
                ClickCaption(c.press);
            }
            Step([&] {
                std::string line = list.GetTitle().ToUtf8() + ":";
                for (const std::string& row : Listed(list)) {
                    line += " " + row;
                }
                // The first case presses nothing, and its counts were reset only after the list
                // had been filled, so it is marked as opened without asking the counter. A
                // finished line reads "Services: Service S (opened)".
                line += c.press == nullptr || Counting().opened > 0 ? " (opened)" : "";
                seen.push_back(line);
            });
        }
    });
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        std::string line = std::string(c.title) + ":";
        for (const std::string& row : c.listed) {
            line += " " + row;
        }
        line += c.opens ? " (opened)" : "";
        expected.push_back(line);
    }
    EXPECT_EQ(seen, expected);
}

// ---- Starting a sale -----------------------------------------------------------------------------------

TEST_P(SaleScreenTest, QuickSaleFillsTheWalkInBlockWithoutReadingTheDatabase) {
    App_InvoiceDialog screen(0, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    // Starts at -1, so a step that never ran cannot pass for a sale that read nothing.
    int reads = -1;
    std::vector<juxString> drawn;
    Run(screen, [&] {
        // Reset once the screen is open, because opening it fills the product list from the
        // database. Without this, those reads would be counted against Quick Sale.
        Step([this] { Counting().ResetCounts(); });
        ClickCaption(u"Quick Sale");
        Step([&] {
            reads = Counting().created;
            qvInvoice& document = panel.GetDocument();
            const juxRect bounds = document.GetBounds();
            // The document is painted at its place in the window, so the surface has to reach its
            // far corner: offset plus size in both directions, and one pixel more.
            TestSurface surface(bounds.x + bounds.width + 1, bounds.y + bounds.height + 1);
            // Set up before Paint, so that it records the texts drawn by that call.
            DrawingRecorder recorder(surface.Surface());
            document.Paint(&surface.Surface(), bounds);
            drawn = recorder.Texts();
        });
    });
    EXPECT_EQ(reads, 0) << "the walk-in customer has no row";
    EXPECT_EQ(CustomerBlock(panel),
              (std::vector<std::string>{"Walk-in Customer", "P.O.BOX 00000", "Walk-in City, ST 00000",
                                        "(000) 000-0000", "Walk-in Customer", "P.O.BOX 00000",
                                        "Walk-in City ST 00000", "(000) 000-0000"}));
    // The walk-in sale has a customer number of its own although no row was read for it. The
    // invoice number stays empty in the panel and in the header; only the drawn title shows "NEW".
    EXPECT_EQ(panel.GetCustomerNumber(), u"99999999");
    EXPECT_EQ(panel.GetInvoiceNumber(), u"");
    EXPECT_EQ(panel.IsWholesaleCustomer(), 0);
    const qvInvoice::Header& header = panel.GetDocument().GetHeader();
    EXPECT_EQ(header.invoiceNumber, u"");
    EXPECT_EQ(header.invoiceDate, GetTodayDisplayDate());
    EXPECT_EQ(header.salesRepNumber, u"7");
    EXPECT_EQ(header.salesRepName, u"clerk1");
    const auto shows = [&](const juxString& text) {
        return std::find(drawn.begin(), drawn.end(), text) != drawn.end();
    };
    // The search compares whole strings, so the blank at the end is part of the expected text.
    EXPECT_TRUE(shows(u"[Invoice#: NEW] - [Sales Rep: clerk1] "));
    EXPECT_TRUE(pickArguments.empty()) << "Quick Sale picks no customer";
}

// The invoice note of the general setup heads every sale.
TEST_P(SaleScreenTest, TheInvoiceNoteOfTheGeneralSetupHeadsTheSale) {
    // Loaded first and then changed in one field, so applying it puts back the other settings as
    // they were.
    GeneralSetupInfo setup;
    g_theApp().LoadGeneralSetup(setup);
    setup.invoicenote = u"Thank you for stopping by";
    g_theApp().ApplyGeneralSetup(setup);
    App_InvoiceDialog screen(0, 0);
    Run(screen, [&] { ClickCaption(u"Quick Sale"); });
    EXPECT_EQ(screen.GetPanel().GetDocument().GetHeader().note, u"Thank you for stopping by");
}

TEST_P(SaleScreenTest, CreateSaleFillsTheBlockOfThePickedCustomer) {
    // An international address, with the flag in lower case. The document takes
    // customeraddressLine2 as written, "Cork T12 XY34, Ireland", while the screen still builds its
    // line from city, state and zip code: "Cork CO T12".
    AddRow(u"customers", {{u"identitycustomerno", u"5004"},
                          {u"customername", u"Harbour Freight Ltd"},
                          {u"accountno", u"A-44"},
                          {u"isinternationaladdress", u"y"},
                          {u"customeraddress", u"12 Quay Street"},
                          {u"customeraddressLine2", u"Cork T12 XY34, Ireland"},
                          {u"customercity", u"Cork"},
                          {u"customerstate", u"CO"},
                          {u"customerzipcode", u"T12"},
                          {u"customertelephone", u"3531234567"},
                          {u"contactname", u"Aoife"},
                          {u"contactemail", u"aoife@example.test"},
                          {u"isActive", u"Y"}});
    // A domestic address for contrast: its second address line, "Suite 2", appears in neither half
    // of the block, and the document builds "Springfield, IL 62701". The telephone is stored with
    // dashes and 5004's without, yet both are shown alike, as "(217) 555-0142" and "(353)
    // 123-4567".
    AddRow(u"customers", {{u"identitycustomerno", u"5005"},
                          {u"customername", u"Main Street Deli"},
                          {u"accountno", u"A-55"},
                          {u"customeraddress", u"400 Main Street"},
                          {u"customeraddressLine2", u"Suite 2"},
                          {u"customercity", u"Springfield"},
                          {u"customerstate", u"IL"},
                          {u"customerzipcode", u"62701"},
                          {u"customertelephone", u"217-555-0142"},
                          {u"wholesalecustomer", u"Y"},
                          {u"isActive", u"Y"}});
    struct Case {
        const char16_t* pick;
        // The whole block; the fixture's customers without an address by their names only.
        std::vector<std::string> block;
        int wholesale;
    };
    const Case cases[] = {
        {u"5001", {"Northside Fleet"}, 0},
        {u"5002", {"Lakeview Taxis"}, 1},
        {u"5004",
         {"Harbour Freight Ltd", "12 Quay Street", "Cork T12 XY34, Ireland", "(353) 123-4567",
          "Harbour Freight Ltd", "12 Quay Street", "Cork CO T12", "(353) 123-4567"},
         0},
        {u"5005",
         {"Main Street Deli", "400 Main Street", "Springfield, IL 62701", "(217) 555-0142",
          "Main Street Deli", "400 Main Street", "Springfield IL 62701", "(217) 555-0142"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.pick).ToUtf8());
        picked = c.pick;
        // Emptied for each case, so the count of one further down proves that this press asked for
        // a customer exactly once.
        pickArguments.clear();
        App_InvoiceDialog screen(0, 0);
        App_InvoicePanel& panel = screen.GetPanel();
        Run(screen, [&] { ClickCaption(u"Create Sale"); });
        const std::vector<std::string> block = CustomerBlock(panel);
        // A block of one entry stands for a name only: it is compared with the document's name at
        // index 0 and the screen's at index 4, and the other six entries are left unchecked.
        if (c.block.size() == 1) {
            EXPECT_EQ(block[0], c.block[0]);
            EXPECT_EQ(block[4], c.block[0]);
        } else {
            EXPECT_EQ(block, c.block);
        }
        EXPECT_EQ(panel.GetDocument().GetShipTo().name.ToUtf8(), c.block[0]);
        EXPECT_EQ(panel.GetCustomerNumber(), c.pick);
        EXPECT_EQ(panel.IsWholesaleCustomer(), c.wholesale);
        // Fatal on purpose: the lines below read pickArguments[0], which does not exist if the
        // customer was never asked for.
        ASSERT_EQ(pickArguments.size(), 1u);
        EXPECT_EQ(pickArguments[0].selectMode, 1);
        EXPECT_TRUE(pickArguments[0].pickMode);
        EXPECT_EQ(panel.GetDocument().IsEditable(), 1);
    }
    juxString contactName;
    juxString contactEmail;
    juxString tracking;
    // The last case's contact.
    App_InvoiceDialog screen(0, 0);
    // 5004 is the added customer with a contact name and e-mail; 5005, the last one picked in the
    // loop, sets neither. Hence the separate screen and pick.
    picked = u"5004";
    Run(screen, [&] { ClickCaption(u"Create Sale"); });
    screen.GetPanel().GetDocument().GetContactInfo(contactName, contactEmail, tracking);
    EXPECT_EQ(contactName, u"Aoife");
    EXPECT_EQ(contactEmail, u"aoife@example.test");
    EXPECT_TRUE(Boxes().empty());
}

// A cancelled pick, and a pick whose row cannot be read, start no sale: the screen stays cleared and
// read-only with its buttons as they were, and the sale belongs to nobody.
TEST_P(SaleScreenTest, NoSaleStartsWithoutAReadableCustomer) {
    struct Case {
        const char* name;
        const char16_t* pick;
        // A cancelled pick says nothing, while a customer that cannot be read is reported once,
        // with the same text for an inactive and an unknown number.
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"Cancelled", u"", {}},
        {"Inactive", u"5003", {"Database error: Unable to retrieve the customer information"}},
        {"Unknown", u"7777", {"Database error: Unable to retrieve the customer information"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pick is tried on a new screen and again over a running sale. The second pass shows
        // that the earlier customer, 5001, is not left behind when the new pick fails.
        for (bool afterASale : {false, true}) {
            SCOPED_TRACE(afterASale ? "after a sale for 5001" : "on the built screen");
            m_scope->boxes.clear();
            App_InvoiceDialog screen(0, 0);
            App_InvoicePanel& panel = screen.GetPanel();
            std::vector<std::string> before;
            std::vector<std::string> after;
            Run(screen, [&] {
                if (afterASale) {
                    // Set in a Step so that it keeps its place among the clicks: the first Create
                    // Sale has to see 5001 and the second one c.pick.
                    Step([&] { picked = u"5001"; });
                    ClickCaption(u"Create Sale");
                }
                Step([&] {
                    // Taken right before the press under test. After a sale it therefore holds
                    // that sale's buttons and not those of the screen as built.
                    before = EnabledGroup(screen);
                    picked = c.pick;
                });
                ClickCaption(u"Create Sale");
                Step([&] { after = EnabledGroup(screen); });
            });
            EXPECT_EQ(after, before);
            EXPECT_EQ(CustomerBlock(panel), kEmptyBlock);
            EXPECT_EQ(panel.GetCustomerNumber(), u"");
            EXPECT_EQ(panel.GetDocument().IsEditable(), 0);
            EXPECT_EQ(BoxTexts(Boxes()), c.boxes);
        }
    }
}

TEST_P(SaleScreenTest, ClearScreenLeavesTheSaleWithoutACustomer) {
    // 5002 is a wholesale customer, so the 0 expected after clearing shows that the flag was
    // reset; with 5001 it would have been 0 all along.
    picked = u"5002";
    App_InvoiceDialog screen(0, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    bool open = Run(screen, [&] {
        ClickCaption(u"Create Sale");
        // Confirms that the sale had its customer before the clearing. Without it, the empty
        // values at the end would also pass if Create Sale had done nothing.
        Step([&] { EXPECT_EQ(panel.GetCustomerNumber(), u"5002"); });
        ClickCaption(u"Clear Screen");
    });
    // Run returns whether the dialog is still open at the end: the same button that closes an idle
    // screen only clears a running sale.
    EXPECT_TRUE(open);
    EXPECT_EQ(panel.GetCustomerNumber(), u"");
    EXPECT_EQ(panel.IsWholesaleCustomer(), 0);
    EXPECT_EQ(CustomerBlock(panel), kEmptyBlock);
    EXPECT_EQ(panel.GetCloseButton().GetText(), u"Close");
}

// The address entry of the document's listener: the quick customer entry with every field but the e-mail
// required; OK gives the name and three lines, Cancel leaves them; the sale's customer stays.
TEST_P(SaleScreenLayoutTest, EditAddressTakesTheQuickCustomerEntry) {
    // OK first, then Cancel, with the same entered data. The recorded calls are emptied in each
    // pass so that exactly one is expected.
    for (int answer : {1, 0}) {
        SCOPED_TRACE(answer);
        Services().entryAnswer = answer;
        Services().entryCalls.clear();
        Services().enteredCustomer.firstname = u"Dana";
        Services().enteredCustomer.lastname = u"Reyes";
        Services().enteredCustomer.address = u"9 Elm Road";
        Services().enteredCustomer.city = u"Dayton";
        Services().enteredCustomer.state = u"OH";
        Services().enteredCustomer.zipcode = u"45402";
        Services().enteredCustomer.telephone = u"9375550100";
        App_InvoicePanel panel;
        // Gives the sale a customer number beforehand, so the last check can tell that an edited
        // address does not change whom the sale belongs to.
        panel.SetCustomerBlock(u"99999999");
        // Filled in advance, so that on Cancel any line written by mistake shows up as something
        // other than "kept".
        std::vector<juxString> lines = {u"kept", u"kept", u"kept", u"kept"};
        EXPECT_EQ(panel.EditAddress(lines[0], lines[1], lines[2], lines[3]), answer);
        ASSERT_EQ(Services().entryCalls.size(), 1u);
        const NAMEADDRESSTELEPHONE& asked = Services().entryCalls[0].entry;
        EXPECT_EQ((std::vector<int>{asked.nameRequired, asked.addressRequired, asked.cityRequired,
                                    asked.stateRequired, asked.zipcodeRequired, asked.telephoneRequired,
                                    asked.emailRequired}),
                  (std::vector<int>{1, 1, 1, 1, 1, 1, 0}));
        // First and last name are joined, and city, state and zip code become "Dayton, OH 45402".
        // The telephone comes back as entered, 9375550100, without the brackets the customer block
        // shows.
        const std::vector<juxString> expected =
            answer == 1
                ? std::vector<juxString>{u"Dana Reyes", u"9 Elm Road", u"Dayton, OH 45402", u"9375550100"}
                : std::vector<juxString>{u"kept", u"kept", u"kept", u"kept"};
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(panel.GetCustomerNumber(), u"99999999");
    }
}

// ---- Tax exempt ----------------------------------------------------------------------------------------

TEST_P(SaleScreenTest, TaxExemptChangesOnlyTheLinesOfTheSale) {
    struct Case {
        const char16_t* customer;
        std::vector<double> unticked;
    };
    // The rates expected once the box is unticked again. They come back line by line and not as
    // one rate for the sale: for 5001 the third line returns to 0.0 while the first two return to
    // 8.25.
    const Case cases[] = {{u"5001", {8.25, 8.25, 0.0}}, {u"5002", {8.875, 8.875, 8.875}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.customer).ToUtf8());
        picked = c.customer;
        App_InvoiceDialog screen(0, 0);
        App_InvoicePanel& panel = screen.GetPanel();
        qvInvoice& document = panel.GetDocument();
        // These three start at -1, which none of the expected results is, so a step that did not
        // run is noticed.
        int emptyAnswer = -1;
        int emptyLines = -1;
        int emptyModified = -1;
        std::vector<double> ticked;
        std::vector<double> unticked;
        Run(screen, [&] {
            ClickCaption(u"Create Sale");
            Step([&] {
                // Painted once: the blank line for typing is there.
                emptyLines = document.GetLineCount();
                // Called directly while the sale holds only its blank line. It has to answer 0 and
                // leave the document unmodified.
                emptyAnswer = panel.SetTaxExempt(1);
                emptyModified = document.IsModified();
                // Puts the box back to unticked before the items are added, so the first click
                // below ticks it and the second unticks it. If it were left ticked, the two lists
                // of rates would be swapped.
                panel.GetTaxExemptBox().SetChecked(0);
                AddWorkedSaleLines(document, WorkedSaleVariant::Plain);
            });
            ClickCaption(u"Set Tax Exempt");
            Step([&] { ticked = LineTaxRates(document); });
            ClickCaption(u"Set Tax Exempt");
            Step([&] { unticked = LineTaxRates(document); });
        });
        EXPECT_EQ(emptyLines, 1);
        EXPECT_EQ(emptyAnswer, 0);
        EXPECT_EQ(emptyModified, 0) << "an empty sale stays unmodified";
        EXPECT_EQ(ticked, (std::vector<double>{0.0, 0.0, 0.0}));
        EXPECT_EQ(unticked, c.unticked);
    }
}

// ---- Chooser, drawer, payments, closing ----------------------------------------------------------------

TEST_P(SaleScreenLayoutTest, ChooseItemsShowsTheChooserAndItsCancelTheSaleAgain) {
    // Three readings of the current card: Choose Items without a sale stays on "InvoiceView",
    // after Quick Sale it shows "ItemSelectionView", and the chooser's cancel returns to
    // "InvoiceView".
    App_InvoiceDialog screen(0, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    std::vector<std::string> cards;
    Run(screen, [&] {
        ClickCaption(u"Choose Items");
        Step([&] { cards.push_back(panel.GetCards().GetCurrentCard().ToUtf8()); });
        ClickCaption(u"Quick Sale");
        ClickCaption(u"Choose Items");
        Step([&] { cards.push_back(panel.GetCards().GetCurrentCard().ToUtf8()); });
        Step([&] {
            // The cancel button is given as a rectangle and not as a control with a caption, so it
            // is clicked at its middle. A width of 0 means that there is nothing to click yet, and
            // the ASSERT leaves the step before the click.
            const juxRect cancel = panel.GetItemSelector().GetCategoryCancelButton();
            ASSERT_GT(cancel.width, 0) << "the chooser's page was not painted";
            P().Advance(600);
            P().Click(screen.GetHandle(), cancel.x + cancel.width / 2, cancel.y + cancel.height / 2);
        });
        Step([&] { cards.push_back(panel.GetCards().GetCurrentCard().ToUtf8()); });
    });
    EXPECT_EQ(cards, (std::vector<std::string>{"InvoiceView", "ItemSelectionView", "InvoiceView"}));
}

TEST_P(SaleScreenLayoutTest, TheDrawerButtonFollowsTheDrawerSettings) {
    struct Case {
        const char* name;
        // Empty slot: the settings cannot be read.
        bool slot;
        bool found;
        int show;
        bool visible;
    };
    // The button is hidden only when settings were found and say 0. In "SettingsMissing" the value
    // is also 0, but nothing was found, so the button shows.
    const Case cases[] = {
        {"ShowTheButton", true, true, 1, true},
        {"DoNotShowIt", true, true, 0, false},
        {"SettingsMissing", true, false, 0, true},
        {"NoSettingsReader", false, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Services().drawerSettingsFound = c.found;
        Services().drawerSettings.showOpenDrawerButton = c.show;
        // Always 1, so OpensDrawerOnSave tells whether the settings were used: 1 where they were
        // found, 0 where they were not, even though the value itself says 1.
        Services().drawerSettings.openOnInvoiceSave = 1;
        Services().drawerOpenings.clear();
        // Takes the settings reader away altogether. The loop does not set one again, so this case
        // has to stay last; a case placed after it would also run without a reader.
        if (!c.slot) {
            juxSetCashDrawerSettingsLoader({});
        }
        App_InvoiceDialog screen(0, 0);
        bool shown = false;
        Run(screen, [&] {
            Step([&] { shown = FindByCaption(screen, u"Open Cash Drawer") != nullptr; });
            if (c.visible) {
                ClickCaption(u"Open Cash Drawer");
            }
        });
        EXPECT_EQ(shown, c.visible);
        EXPECT_EQ(screen.GetPanel().OpensDrawerOnSave(), c.found ? 1 : 0);
        // One press gives exactly one opening, recorded with two empty strings. Where the button
        // is hidden nothing is pressed and the list must stay empty.
        const std::vector<std::pair<juxString, juxString>> openings =
            c.visible ? std::vector<std::pair<juxString, juxString>>{{u"", u""}}
                      : std::vector<std::pair<juxString, juxString>>{};
        EXPECT_EQ(Services().drawerOpenings, openings);
    }
}

TEST_P(SaleScreenLayoutTest, PostedPaymentsWithoutAnInvoiceRunsNoReport) {
    bool ran = false;
    // Registers a report that does nothing but set ran, so a call would be noticed. The panel has
    // no invoice number here, and ShowPostedPayments has to answer 0 without reaching the report.
    juxRegisterReport(u"PrintPaymentsByInvoiceReport",
                      [&](juxComponent*, const juxReportArguments&) { ran = true; });
    App_InvoiceDialog screen(0, 0);
    EXPECT_EQ(screen.GetPanel().ShowPostedPayments(), 0);
    EXPECT_FALSE(ran);
}

TEST_P(SaleScreenLayoutTest, CloseClosesTheDialogOrClearsTheSale) {
    {
        // Nothing has been started, so the button reads "Close" and closes the dialog, and Run
        // returns false. The braces end this screen's life before the second one is built.
        App_InvoiceDialog screen(0, 0);
        EXPECT_FALSE(Run(screen, [&] { ClickCaption(u"Close"); })) << "closed without a sale";
    }
    // On the second screen a sale is running. The same button now reads "Clear Screen"; pressing
    // it empties the sale, keeps the dialog open and brings the caption back to "Close".
    App_InvoiceDialog screen(0, 0);
    std::vector<std::string> captions;
    const bool open = Run(screen, [&] {
        ClickCaption(u"Quick Sale");
        Step([&] { captions.push_back(screen.GetPanel().GetCloseButton().GetText().ToUtf8()); });
        ClickCaption(u"Clear Screen");
        Step([&] { captions.push_back(screen.GetPanel().GetCloseButton().GetText().ToUtf8()); });
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(captions, (std::vector<std::string>{"Clear Screen", "Close"}));
    EXPECT_EQ(CustomerBlock(screen.GetPanel()), kEmptyBlock);
    EXPECT_TRUE(Boxes().empty());
}

// ---- Opening by name -----------------------------------------------------------------------------------

TEST_P(SaleScreenLayoutTest, TheRegisteredNameOpensTheSaleScreenWithQuotesOff) {
    // Cleared first, so that the name is found through juxRegisterSalesEntries and not through an
    // entry left from before.
    juxClearRegisteredEntries();
    juxRegisterSalesEntries();
    TestFrame frame;
    bool found = false;
    // Starts as true, the opposite of what is expected, so the check fails if the step never gets
    // as far as looking for the button.
    bool saveAsQuote = true;
    std::string title;
    juxScreenArguments arguments;
    arguments.mode = 0;
    P().Then([&] { juxOpenScreen(u"App_InvoiceDialog", &frame, arguments, &found); });
    P().Then([&] {
        auto* screen = FindOpenDialog<App_InvoiceDialog>(P());
        // Leaves only this lambda when it fails. The step that closes the frame is queued
        // separately, so frame.Run() still returns and the test ends.
        ASSERT_NE(screen, nullptr);
        title = juxString(Info(*screen).title).ToUtf8();
        saveAsQuote = FindByCaption(*screen, u"Save As Quote") != nullptr;
        ClickNow(*FindByCaption(*screen, u"Close"));
    });
    P().Then([&] { P().RequestClose(frame.GetHandle()); });
    EXPECT_EQ(frame.Run(), 1);
    EXPECT_TRUE(found);
    EXPECT_EQ(title, "Sale");
    EXPECT_FALSE(saveAsQuote);
    EXPECT_TRUE(Boxes().empty()) << "no \"not part of this build\" box";
}

// Every case of this suite runs twice, once on each back-end, so a test whose result depends on
// stored rows or on the reading of them belongs here.
INSTANTIATE_TEST_SUITE_P(Backends, SaleScreenTest,
                         ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite),
                         SalesBackendName);
// The derived suite needs its own instantiation: it does not take over the one above, and without
// this its cases would have no back-end to run with. They run once, on SQLite.
INSTANTIATE_TEST_SUITE_P(Sqlite, SaleScreenLayoutTest, ::testing::Values(juxDatabase::TypeSqlite),
                         SalesBackendName);

} // namespace
