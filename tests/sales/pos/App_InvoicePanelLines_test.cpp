// The lines of a sale on the sale screen over the sale fixture: the worked sale rung up from the product
// list, quantity prices, the price rule, the scan buttons, typed SKUs, the edit dialog, item options,
// deleting a line, the product list's clicks and the chooser.
#include "sales/pos/App_InvoiceDialog.h"

#include "tests/sales/WorkedSale.h"
#include "tests/sales/pos/SaleScreenFixture.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "ui/grids/dialogs/juxGetBarcodeDialog.h"
#include "sales/items/Shared_InvoiceAddItem.h"
#include "sales/items/Shared_InvoiceEditItem.h"
#include "platform/window/VirtualKey.h"
#include "ui/window/MouseEvent.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace {

// What a listener question wrote, for the operations that fill a line.
struct Filled {
    // Every number starts at -1, which differs from the 0 an operation may write: a tax rate of
    // 0.0, a discount of 0.0 or a service flag of 0 in a test was really filled in. The strings
    // start empty, so an empty one was either left alone or written as empty.
    juxString itemNumber, sku, partNumber, description, quantity, unitPrice, wholesalePrice, lastCost;
    juxString taxCode, itemOptions, lineDate, employeeNumber;
    double taxRate = -1.0, discountPercent = -1.0, optionsPrice = -1.0;
    int serviceFlag = -1;
};

using ScanOperation = int (App_InvoicePanel::*)(juxString&, juxString&, juxString&, juxString&, juxString&,
                                                juxString&, juxString&, juxString&, juxString&, double&,
                                                double&, juxString&, double&, int&, juxString&, juxString&);

// Calls the given member on the panel with the fields in the order of ScanOperation, item number
// before SKU. Typed and Edited pass the SKU first. Nearly all these parameters are juxString&, so
// the compiler accepts two of them swapped and the mistake shows only in the expected values.
int Ask(App_InvoicePanel& panel, ScanOperation operation, Filled& f) {
    return (panel.*operation)(f.itemNumber, f.sku, f.partNumber, f.description, f.quantity, f.unitPrice,
                              f.wholesalePrice, f.lastCost, f.taxCode, f.taxRate, f.discountPercent,
                              f.itemOptions, f.optionsPrice, f.serviceFlag, f.lineDate, f.employeeNumber);
}

// SkuEntered takes no part number, so f.partNumber keeps what it had. The SKU goes in as the
// question and the other fields come back as the answer; the return value is 1 for a line that was
// filled and 0 for one that was not.
int Typed(App_InvoicePanel& panel, Filled& f) {
    return panel.SkuEntered(f.sku, f.itemNumber, f.description, f.quantity, f.unitPrice, f.wholesalePrice,
                            f.lastCost, f.taxCode, f.taxRate, f.discountPercent, f.itemOptions, f.optionsPrice,
                            f.serviceFlag, f.lineDate, f.employeeNumber);
}

// Opens the edit dialog on the values in f, which are both input and output. The call returns once
// the dialog is left, so a test has to queue the step that answers the dialog right after the step
// that calls this.
int Edited(App_InvoicePanel& panel, Filled& f) {
    return panel.EditItem(f.sku, f.itemNumber, f.description, f.quantity, f.unitPrice, f.wholesalePrice,
                          f.lastCost, f.taxCode, f.taxRate, f.discountPercent, f.itemOptions, f.optionsPrice,
                          f.serviceFlag, f.lineDate, f.employeeNumber);
}

// A double click on the product list's row of that description, as the list forwards it.
void DoubleClick(App_InvoicePanel& panel, const char16_t* description, int clicks = 2) {
    // Rows are found by their description and not by a fixed index, so a test does not depend on
    // the order in which the list shows its products.
    juxTable& list = panel.GetProductList();
    for (int64_t row = 0; row < list.GetRowCount(); ++row) {
        juxString text;
        list.GetCellValue(row, u"itemdescription", text);
        if (text == description) {
            // The event carries the list's id and the click count but no row, so the row has to be
            // made current before the event is sent. It stays current afterwards, which a later
            // GetCurrentRowIndex relies on.
            list.SetCurrentRow(row);
            MouseEvent event;
            event.SetSourceId(list.GetId());
            event.SetClickCount(clicks);
            panel.HandleMouse(&event);
            return;
        }
    }
    // Reached when no row matched. The failure is recorded but does not stop the test, so later
    // expectations on the missing line fail as well.
    ADD_FAILURE() << "no row " << juxString(description).ToUtf8();
}

// A press on the line, as the cashier selects it (the document painted first for its rows).
void SelectLine(qvInvoice& document, int index) {
    // The surface reaches one pixel past the right and bottom edges of the document, as its bounds
    // need not start at 0,0 and the painting uses the document's own coordinates.
    const juxRect bounds = document.GetBounds();
    TestSurface surface(bounds.x + bounds.width + 1, bounds.y + bounds.height + 1);
    document.Paint(&surface.Surface(), bounds);
    const qvInvoice::Line* line = document.FindLine(index);
    // A failed ASSERT returns from this helper only; the calling test goes on. The width check
    // that follows catches a line that has not been laid out, whose middle would be no place to
    // press.
    ASSERT_NE(line, nullptr);
    ASSERT_GT(line->rowRect.width, 0);
    MouseEvent event;
    event.SetPosition(line->rowRect.x + line->rowRect.width / 2, line->rowRect.y + line->rowRect.height / 2);
    document.MousePressed(&event);
    ASSERT_EQ(document.GetSelectedLine(), index);
}

// The cashier's changes to a line's quantity and discount, then the document's totals.
void Type(App_InvoicePanel& panel, int index, const char16_t* quantity, const char16_t* discount) {
    qvInvoice::Line* line = panel.GetDocument().FindLine(index);
    ASSERT_NE(line, nullptr);
    // A null argument leaves that field of the line as it is, so a call can change the quantity,
    // the discount or both.
    if (quantity != nullptr) {
        line->quantity = quantity;
    }
    if (discount != nullptr) {
        line->discountPercent = discount;
    }
    // The fields are assigned directly, past the screen's own input handling, so the totals have
    // to be brought up to date by hand: first the document's, then the ones the panel shows.
    panel.GetDocument().RecalculateTotals();
    panel.UpdateTotals();
}

// What the sale shows at one moment, as text: the line totals, the unit prices, and the footer in
// the order subtotal, discount, tax, total. Lines and prices are filled together, so the same
// index means the same line in both.
struct Shown {
    std::vector<std::string> lines;
    std::vector<std::string> prices;
    std::vector<std::string> footer;
};

// Copies the figures out while the screen is still running, so that the expectations can be
// checked after it has closed.
Shown Read(App_InvoicePanel& panel) {
    Shown shown;
    qvInvoice& document = panel.GetDocument();
    for (int index = 0; index < document.GetLineCount(); ++index) {
        const qvInvoice::Line* line = document.FindLine(index);
        // The document can hold an empty line waiting for a SKU. It is skipped, so the sizes of
        // the vectors count the products on the sale and not the rows of the document.
        if (line != nullptr && !line->sku.IsEmpty()) {
            shown.lines.push_back(line->lineTotal.ToUtf8());
            shown.prices.push_back(line->unitPrice.ToUtf8());
        }
    }
    double subtotal = 0, tax = 0, discount = 0, total = 0;
    // The panel hands over the tax before the discount, while the footer lists the discount before
    // the tax; the loop below does the reordering.
    panel.GetScreenTotals(subtotal, tax, discount, total);
    for (double value : {subtotal, discount, tax, total}) {
        // Two decimals are kept, so a footer compares as text such as "74.87" and not as a
        // floating point number.
        shown.footer.push_back(juxString::FromDouble(value, 2).ToUtf8());
    }
    return shown;
}

// Puts the expected figures in the same order as the footer that Read builds; the two have to
// change together, since they are compared as whole vectors.
std::vector<std::string> Footer(const WorkedSaleFigures& figures) {
    return {figures.subtotal, figures.discount, figures.tax, figures.total};
}

// Adds the barcode dialog to the sale screen fixture. The tests are parameterised by the database
// type, see the instantiation at the end.
class SaleLinesTest : public SaleScreenTest {
  protected:
    // The barcode dialog answered with the code, or cancelled for none.
    void AnswerBarcode(const char16_t* code) {
        // The step answers a dialog that an earlier step has opened and is still waiting on, so
        // this is called after the step that starts the scan. The code pointer is copied because
        // the step can run after this function has returned; the text itself has to outlive it, as
        // a literal does.
        Step([this, code] {
            auto* dialog = FindOpenDialog<juxGetBarcodeDialog>(P());
            ASSERT_NE(dialog, nullptr) << "no barcode dialog";
            // The title is noted before the dialog is left, on the cancel path too, so a test can
            // check which question was asked even when no code was given.
            barcodeTitles.push_back(juxString(Info(*dialog).title).ToUtf8());
            if (code == nullptr) {
                LeaveDialog(P(), *dialog, DialogExit::Cancel);
                return;
            }
            dialog->GetBarcodeField().SetText(juxString(code));
            LeaveDialog(P(), *dialog, DialogExit::Ok);
        });
    }
    // Titles of the barcode dialogs answered so far, in order. A test that loops over cases clears
    // it at the start of each one.
    std::vector<std::string> barcodeTitles;
};

// ---- The worked sale ---------------------------------------------------------------------------------

TEST_P(SaleLinesTest, TheWorkedSaleRungUpFromTheProductListShowsItsFigures) {
    // Both variants sell three of Bolt B. Plain adds one line and writes the quantity 3 into it;
    // volume adds three lines of 1, so the summed quantity reaches 3 through the adds themselves.
    struct Case {
        const char* name;
        std::vector<const char16_t*> clicks;
        WorkedSaleVariant variant;
    };
    const Case cases[] = {
        {"plain", {u"Widget A", u"Bolt B", u"Service S"}, WorkedSaleVariant::Plain},
        {"volume", {u"Widget A", u"Bolt B", u"Bolt B", u"Bolt B", u"Service S"}, WorkedSaleVariant::Volume},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picked = kWorkedSaleCustomer;
        // Each case gets a new screen, so no lines are carried over from the case before.
        App_InvoiceDialog screen(0, 0);
        App_InvoicePanel& panel = screen.GetPanel();
        Shown shown;
        std::vector<std::string> enabled;
        Run(screen, [&] {
            ClickCaption(u"Create Sale");
            Step([&] {
                for (const char16_t* description : c.clicks) {
                    DoubleClick(panel, description);
                }
                // Service S is clicked last, so its line is the last one: index 2 for the three
                // clicks of the plain case and 4 for the five of the volume case.
                const int last = static_cast<int>(c.clicks.size()) - 1;
                // The quantities are written after all the adds, because an add reprices the lines
                // of its product.
                Type(panel, 0, u"2", u"10");
                if (c.variant == WorkedSaleVariant::Plain) {
                    Type(panel, 1, u"3", nullptr);
                }
                Type(panel, last, nullptr, u"5");
                shown = Read(panel);
                enabled = EnabledGroup(screen);
            });
        });
        const WorkedSaleFigures expected = WorkedSaleExpected(c.variant);
        EXPECT_EQ(shown.lines, expected.lineTotals);
        EXPECT_EQ(shown.footer, Footer(expected));
        EXPECT_EQ(enabled, (std::vector<std::string>{"TE", "SV", "DI", "IO", "CI"}));
    }
}

// ---- Quantity prices and options -----------------------------------------------------------------------

TEST_P(SaleLinesTest, AQuantityPriceRepricesEveryLineOfTheProductAfterAnAddOrADelete) {
    // Widget A gets two levels, 11.75 from 5 and 10.90 from 10. The sale below reaches 7, which
    // earns the first level but not the second.
    AddRow(u"volumediscount", {{u"identityitemno", u"101"}, {u"fromqty", u"5"}, {u"unitprice", u"11.75"},
                               {u"wholesaleprice", u"10.00"}, {u"isActive", u"Y"}});
    AddRow(u"volumediscount", {{u"identityitemno", u"101"}, {u"fromqty", u"10"}, {u"unitprice", u"10.90"},
                               {u"wholesaleprice", u"9.00"}, {u"isActive", u"Y"}});
    // A row that matches from the first unit but has a price of 0.00: the two units of Service S
    // added later must keep their 40.00.
    AddRow(u"volumediscount", {{u"identityitemno", u"103"}, {u"fromqty", u"1"}, {u"unitprice", u"0.00"},
                               {u"wholesaleprice", u"0.00"}, {u"isActive", u"Y"}});
    App_InvoiceDialog screen(0, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    std::vector<std::string> afterFirst, afterSecond, afterDelete, service;
    // Deleting a line asks for confirmation first; without a yes the second line would stay and
    // the prices after the delete would not change.
    AnswerQuestions(kAnswerYes);
    Run(screen, [&] {
        ClickCaption(u"Quick Sale");
        Step([&] {
            panel.AddItemToInvoice(u"101", u"", u"3", u"12.50", u"0", u"7");
            afterFirst = Read(panel).prices;
            // The sum over both lines counts, not the quantity of either: 3 + 4 = 7 is past 5, so
            // the first line is repriced from 12.50 to 11.75 along with the new one.
            panel.AddItemToInvoice(u"101", u"", u"4", u"12.50", u"0", u"7");
            afterSecond = Read(panel).prices;
            // DeleteSelectedItem works on the selected line, so the line of 4 is selected first.
            // The 3 that remain are below 5 again.
            SelectLine(panel.GetDocument(), 1);
            panel.DeleteSelectedItem();
            afterDelete = Read(panel).prices;
            panel.AddItemToInvoice(u"103", u"", u"2", u"40.00", u"0", u"7");
            service = Read(panel).prices;
        });
    });
    EXPECT_EQ(afterFirst, (std::vector<std::string>{"12.50"}));
    EXPECT_EQ(afterSecond, (std::vector<std::string>{"11.75", "11.75"}));
    // The quantity price follows the quantity: the 3 left are below the row from 5.
    EXPECT_EQ(afterDelete, (std::vector<std::string>{"12.50"})) << "a delete reprices what is left";
    EXPECT_EQ(service, (std::vector<std::string>{"12.50", "40.00"})) << "a price of 0.00 is never applied";
}

// Bolt B's quantity row from 3 has a unit price of 1.79 and a wholesale price of 1.40: each customer gets
// the tier price of its own kind on every line of the product.
TEST_P(SaleLinesTest, TheQuantityPriceIsTheWholesaleOneForAWholesaleCustomer) {
    const struct {
        const char* name;
        const char16_t* customer; // empty: the walk-in customer
        std::vector<std::string> prices;
    } cases[] = {
        {"walk-in", u"", {"1.79", "1.79", "1.79"}},
        {"retail customer", kWorkedSaleCustomer, {"1.79", "1.79", "1.79"}},
        {"wholesale customer", u"5002", {"1.40", "1.40", "1.40"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        picked = c.customer;
        App_InvoiceDialog screen(0, 0);
        App_InvoicePanel& panel = screen.GetPanel();
        std::vector<std::string> prices;
        Run(screen, [&] {
            // A quick sale has no picked customer and stands for the walk-in case; the other cases
            // create the sale for the customer in picked.
            ClickCaption(juxString(c.customer).IsEmpty() ? u"Quick Sale" : u"Create Sale");
            Step([&] {
                // Three lines of 1. The first two are added at sums of 1 and 2, below the level,
                // so their expected tier price can only come from the third add repricing them.
                for (int i = 0; i < 3; ++i) {
                    DoubleClick(panel, u"Bolt B");
                }
                prices = Read(panel).prices;
            });
        });
        EXPECT_EQ(prices, c.prices);
    }
}

// How the cashier changes a line of the document on the sale screen, by real clicks and keys.
struct LineChange {
    // The first two click a button of the line, the next three type into one of its cells, and the
    // last clicks its delete button.
    enum Kind { Plus, Minus, TypeQuantity, TypePrice, TypeSku, DeleteRow } kind;
    // Index of the line at the moment of the change. In the typed SKU case it is the empty line
    // after the last product.
    int line;
    // The text to type; null for the changes that are a click alone.
    const char16_t* text;
};

// Bolt B (1.99) costs 1.79 from 3 on: however the quantity of the product on the sale changes, each of its
// lines carries the price its summed quantity earns, and a price the cashier typed into a line stays.
TEST_P(SaleLinesTest, TheQuantityPriceFollowsTheQuantityHoweverItChanges) {
    using C = LineChange;
    struct Case {
        const char* name;
        std::vector<const char16_t*> quantities; // the lines of Bolt B, added from the product list
        std::vector<LineChange> changes;
        std::vector<std::string> prices;
        std::vector<std::string> quantitiesAfter;
    };
    const Case cases[] = {
        {"raised to 3 with +", {u"1"}, {{C::Plus, 0, nullptr}, {C::Plus, 0, nullptr}}, {"1.79"}, {"3"}},
        {"lowered below 3 with -", {u"3"}, {{C::Minus, 0, nullptr}}, {"1.99"}, {"2"}},
        {"a typed quantity", {u"1"}, {{C::TypeQuantity, 0, u"3"}}, {"1.79"}, {"3"}},
        {"a typed quantity below the level", {u"4"}, {{C::TypeQuantity, 0, u"2"}}, {"1.99"}, {"2"}},
        {"a typed SKU adds to the product's total", {u"2"}, {{C::TypeSku, 1, u"1002"}}, {"1.79", "1.79"},
         {"2", "1"}},
        {"a deleted line takes the total below the level", {u"2", u"1"}, {{C::DeleteRow, 1, nullptr}}, {"1.99"},
         {"2"}},
        {"a typed price stays", {u"1", u"1"}, {{C::TypePrice, 0, u"1.50"}, {C::Plus, 1, nullptr}},
         {"1.50", "1.79"}, {"1", "2"}},
    };
    // Answers the question a delete asks, for the case that removes a line.
    AnswerQuestions(kAnswerYes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App_InvoiceDialog screen(0, 0);
        App_InvoicePanel& panel = screen.GetPanel();
        qvInvoice& document = panel.GetDocument();
        Shown shown;
        std::vector<std::string> quantities;
        // A click at the middle of a rectangle of the line, the document painted first for its rows.
        const auto clickLine = [&](int index, juxRect qvInvoice::Line::*rect) {
            // The index and the rectangle member are copied, as they are parameters of the lambda
            // and the step can run after it has returned. The document and the screen live as long
            // as the case and are taken by reference.
            Step([&, index, rect] {
                const juxRect bounds = document.GetBounds();
                TestSurface surface(bounds.x + bounds.width + 1, bounds.y + bounds.height + 1);
                document.Paint(&surface.Surface(), bounds);
                const qvInvoice::Line* line = document.FindLine(index);
                ASSERT_NE(line, nullptr);
                // The rectangle is read after the painting and not earlier: lines are added and
                // removed between changes, and the painting lays the rows out anew.
                const juxRect at = line->*rect;
                P().Advance(600);
                P().Click(screen.GetHandle(), at.x + at.width / 2, at.y + at.height / 2);
            });
        };
        // The cell's text replaced by typing: the caret to its end, every character rubbed out.
        const auto typeInto = [&](int index, juxRect qvInvoice::Line::*rect, const char16_t* text) {
            clickLine(index, rect);
            Step([&, text] {
                P().Key(platform::vk::End);
                // Eight strokes are more than the longest text replaced here, the four characters
                // of "1.99"; the rest meet an empty cell.
                for (int i = 0; i < 8; ++i) {
                    P().Key(platform::vk::Back);
                }
                P().TypeText(text);
            });
        };
        Run(screen, [&] {
            ClickCaption(u"Quick Sale");
            Step([&] {
                for (const char16_t* quantity : c.quantities) {
                    // The list price of 1.99 is passed for every quantity, even for 3 and 4, so
                    // any 1.79 comes from the repricing and not from the test's input.
                    panel.AddItemToInvoice(u"102", u"", quantity, u"1.99", u"0", u"7");
                }
            });
            for (const LineChange& change : c.changes) {
                switch (change.kind) {
                case C::Plus:
                    clickLine(change.line, &qvInvoice::Line::plusButtonRect);
                    break;
                case C::Minus:
                    clickLine(change.line, &qvInvoice::Line::minusButtonRect);
                    break;
                case C::TypeQuantity:
                    typeInto(change.line, &qvInvoice::Line::quantityRect, change.text);
                    break;
                case C::TypePrice:
                    typeInto(change.line, &qvInvoice::Line::priceRect, change.text);
                    break;
                case C::TypeSku:
                    clickLine(change.line, &qvInvoice::Line::skuRect);
                    // The cell was clicked in a step of its own, so it has the caret by the time
                    // the text is typed.
                    Step([&, change] {
                        P().TypeText(change.text);
                        // Leaving the cell resolves the SKU.
                        P().Key(platform::vk::Tab);
                    });
                    break;
                case C::DeleteRow:
                    clickLine(change.line, &qvInvoice::Line::deleteButtonRect);
                    break;
                }
            }
            // A separate step after the changes, so that their clicks and keys have been handled
            // before the figures are read.
            Step([&] {
                shown = Read(panel);
                for (int index = 0; index < document.GetLineCount(); ++index) {
                    // Skips the empty line just as Read does, so quantities and prices describe
                    // the same lines.
                    if (!document.FindLine(index)->sku.IsEmpty()) {
                        quantities.push_back(document.FindLine(index)->quantity.ToUtf8());
                    }
                }
            });
        });
        EXPECT_EQ(quantities, c.quantitiesAfter);
        EXPECT_EQ(shown.prices, c.prices);
    }
}

// The cashier's typing into the number cells of a line: a click selects the price, so "1.89" replaces
// "1.99" and prices the line; Ctrl+A and a letter type nothing into the quantity; Tab selects the
// discount, which takes no minus.
TEST_P(SaleLinesTest, TheNumberCellsOfALineTakeOnlyNumbers) {
    App_InvoiceDialog screen(0, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    qvInvoice& document = panel.GetDocument();
    // A click at the middle of a cell of the first line, the document painted first for its rows.
    const auto clickCell = [&](juxRect qvInvoice::Line::*rect) {
        // The rectangle member is copied for the step; the line itself is looked up inside it,
        // after the painting.
        Step([&, rect] {
            const juxRect bounds = document.GetBounds();
            TestSurface surface(bounds.x + bounds.width + 1, bounds.y + bounds.height + 1);
            document.Paint(&surface.Surface(), bounds);
            const qvInvoice::Line* line = document.FindLine(0);
            ASSERT_NE(line, nullptr);
            const juxRect at = line->*rect;
            P().Advance(600);
            P().Click(screen.GetHandle(), at.x + at.width / 2, at.y + at.height / 2);
        });
    };
    // One text for each recording: quantity, unit price, discount and line total, separated by
    // blanks.
    std::vector<std::string> cells;
    const auto record = [&] {
        Step([&] {
            const qvInvoice::Line& line = *document.FindLine(0);
            cells.push_back(line.quantity.ToUtf8() + " " + line.unitPrice.ToUtf8() + " " +
                            line.discountPercent.ToUtf8() + " " + line.lineTotal.ToUtf8());
        });
    };
    Run(screen, [&] {
        ClickCaption(u"Quick Sale");
        Step([&] { panel.AddItemToInvoice(u"102", u"", u"1", u"1.99", u"0", u"7"); });
        clickCell(&qvInvoice::Line::priceRect);
        Step([&] { P().TypeText(u"1.89"); });
        record();
        clickCell(&qvInvoice::Line::quantityRect);
        Step([&] {
            P().Key(platform::vk::End);
            // Ctrl is held, so the A must not reach the cell as a letter. The x is dropped too and
            // the 2 lands behind the 1, which makes the quantity 12.
            P().Key('A', platform::Modifiers{false, true});
            P().TypeText(u"x2");
        });
        record();
        Step([&] {
            // Two tabs lead from the quantity to the discount. Its "0.00" is selected on arrival,
            // so the 5 replaces it instead of being appended; the minus is dropped.
            P().Key(platform::vk::Tab);
            P().Key(platform::vk::Tab);
            P().TypeText(u"-5");
        });
        record();
    });
    // The line totals carry the tax of 8.25 %: 1.89, 12 x 1.89 = 22.68, and that less 5 % = 21.546.
    EXPECT_EQ(cells, (std::vector<std::string>{"1 1.89 0.00 2.05", "12 1.89 0.00 24.55", "12 1.89 5 23.32"}));
}

// The options price is held beside the unit price and counts once per unit. For three of Bolt B at
// 1.79 with options of 1.50 the line is 3 x 3.29 = 9.87, or 10.68 with the tax of 8.25 %.
TEST_P(SaleLinesTest, OptionsStayInTheirOwnFieldAndAreAddedToEachUnit) {
    struct Case {
        const char* name;
        const char16_t* bQuantity;
        // 0 cancels the choice of options; the line then keeps no options and an options price of
        // 0.00.
        int answer;
        std::string bPrice;
        std::string bOptionsPrice;
        std::string bTotal;
        std::vector<std::string> footer;
    };
    // The repriced footer: 25.00 + 9.87 + 40.00 = 74.87; discounts of 2.50 and 2.00 make 4.50; the
    // tax is 8.25 % of 22.50 + 9.87, so 2.67, as Service S is not taxed; 74.87 - 4.50 + 2.67 =
    // 73.04.
    const Case cases[] = {
        {"repriced", u"3", 1, "1.79", "1.50", "10.68", {"74.87", "4.50", "2.67", "73.04"}},
        {"below the row", u"1", 1, "1.99", "1.50", "3.78", {"68.49", "4.50", "2.14", "66.13"}},
        {"cancelled", u"3", 0, "1.79", "0.00", "5.81", {"70.37", "4.50", "2.30", "68.17"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The message boxes collect over the whole test, so they are emptied for each case.
        m_scope->boxes.clear();
        picked = kWorkedSaleCustomer;
        Services().optionsAnswer = c.answer;
        // The options and their price are set in the cancelled case too, which shows that a cancel
        // does not write them to the line.
        Services().chosenOptions = u"11";
        Services().chosenOptionsPrice = 1.50;
        App_InvoiceDialog screen(0, 0);
        App_InvoicePanel& panel = screen.GetPanel();
        Shown shown;
        std::vector<std::string> boxes;
        juxString options;
        juxString optionsPrice;
        Run(screen, [&] {
            ClickCaption(u"Create Sale");
            Step([&] {
                panel.AddItemToInvoice(u"101", u"", u"2", u"12.50", u"10", u"7");
                panel.AddItemToInvoice(u"102", u"", c.bQuantity, u"1.99", u"0", u"7");
                panel.AddItemToInvoice(u"103", u"", u"1", u"40.00", u"5", u"7");
                panel.EditItemOptions(0);
                panel.EditItemOptions(1);
                options = panel.GetDocument().FindLine(1)->itemOptions;
                optionsPrice = panel.GetDocument().FindLine(1)->optionsPrice;
                shown = Read(panel);
                boxes = BoxLines();
            });
        });
        EXPECT_EQ(boxes, (std::vector<std::string>{": This product has no options"}));
        EXPECT_EQ(shown.prices[1], c.bPrice);
        // Compared as a number brought to two decimals, so the way the line spells the price does
        // not matter.
        EXPECT_EQ(juxString::FromDouble(optionsPrice.ToDouble(), 2).ToUtf8(), c.bOptionsPrice);
        EXPECT_EQ(options, c.answer != 0 ? juxString(u"11") : juxString());
        EXPECT_EQ(shown.lines[1], c.bTotal);
        EXPECT_EQ(shown.footer, c.footer);
    }
}

// ---- Scans and the price rule --------------------------------------------------------------------------

TEST_P(SaleLinesTest, ScansFillTheLineWithTheProductsSkuAndTheCustomersPrice) {
    // One scan: who buys, which button, what is typed, and what must come back. Widget A is 11.00
    // for the wholesale customer 5002 and 12.50 for the others, and the filled SKU is 1001 even
    // when a manufacturer or vendor code was scanned.
    struct Case {
        const char* name;
        const char16_t* customer; // empty: the walk-in customer
        ScanOperation operation;
        const char16_t* code;     // null: the dialog cancelled
        int result;
        std::string sku;
        std::string price;
        std::string title;
        std::vector<std::string> boxes;
    };
    const std::string error = "Error retrieving product information: ";
    const Case cases[] = {
        {"wholesale sku", u"5002", &App_InvoicePanel::ScanSku, u"1001", 1, "1001", "11.00", "Scan or type SKU", {}},
        {"walk-in sku", u"", &App_InvoicePanel::ScanSku, u"1001", 1, "1001", "12.50", "Scan or type SKU", {}},
        {"manufacturer", u"5001", &App_InvoicePanel::ScanManufacturerCode, u"M-101", 1, "1001", "12.50",
         "Scan or type Manufacturer Product Code", {}},
        {"vendor", u"5001", &App_InvoicePanel::ScanVendorCode, u"V-101", 1, "1001", "12.50",
         "Scan or type Vendor Product Code", {}},
        {"unknown sku", u"5001", &App_InvoicePanel::ScanSku, u"X", 0, "", "", "Scan or type SKU",
         {error + "Invalid sku"}},
        {"unknown manufacturer", u"5001", &App_InvoicePanel::ScanManufacturerCode, u"X", 0, "", "",
         "Scan or type Manufacturer Product Code", {error + "Invalid manufacturer product code"}},
        {"unknown vendor", u"5001", &App_InvoicePanel::ScanVendorCode, u"X", 0, "", "",
         "Scan or type Vendor Product Code", {error + "Invalid vendor product code"}},
        {"cancelled", u"5001", &App_InvoicePanel::ScanSku, nullptr, 0, "", "", "Scan or type SKU", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        barcodeTitles.clear();
        picked = c.customer;
        App_InvoiceDialog screen(0, 0);
        App_InvoicePanel& panel = screen.GetPanel();
        Filled filled;
        // Starts at -1, so the 0 of a failed or cancelled scan is known to be a returned value.
        int result = -1;
        Run(screen, [&] {
            ClickCaption(juxString(c.customer).IsEmpty() ? u"Quick Sale" : u"Create Sale");
            // The scan waits inside its barcode dialog, and the step queued next answers it; only
            // then does the result arrive.
            Step([&] { result = Ask(panel, c.operation, filled); });
            AnswerBarcode(c.code);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(barcodeTitles, (std::vector<std::string>{c.title}));
        EXPECT_EQ(filled.sku.ToUtf8(), c.sku);
        EXPECT_EQ(filled.unitPrice.ToUtf8(), c.price);
        // A successful scan writes a quantity of 1. After a failed or cancelled one the string is
        // still empty.
        EXPECT_EQ(filled.quantity.ToUtf8(), c.result != 0 ? "1" : "");
        EXPECT_EQ(BoxLines(), c.boxes);
        m_scope->boxes.clear();
    }
}

// The scans return 0 without a message, so the single box expected comes from the double click on
// the list.
TEST_P(SaleLinesTest, WithoutASaleTheScansDoNothingAndTheListWarns) {
    App_InvoiceDialog screen(0, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    std::vector<int> results;
    int lines = -1;
    Run(screen, [&] {
        Step([&] {
            for (ScanOperation operation : {&App_InvoicePanel::ScanSku, &App_InvoicePanel::ScanManufacturerCode,
                                            &App_InvoicePanel::ScanVendorCode}) {
                Filled filled;
                results.push_back(Ask(panel, operation, filled));
            }
            DoubleClick(panel, u"Widget A");
            lines = panel.GetDocument().GetLineCount();
        });
    });
    EXPECT_EQ(results, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(barcodeTitles.empty());
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{
                              ": You must create a sale or a quick sale first before you can add items"}));
    // A document without a sale may still hold one line, the empty one, so the count is not
    // required to be 0.
    EXPECT_LE(lines, 1);
}

// ---- Typed SKU and the edit dialog ---------------------------------------------------------------------

TEST_P(SaleLinesTest, ATypedSkuFillsTheLineAndAnUnknownOneOpensTheAddItemsDialog) {
    picked = kWorkedSaleCustomer;
    App_InvoiceDialog screen(0, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    Filled known;
    known.sku = u"1002";
    // The line goes in with a quantity of 0 and has to come back with 1.
    known.quantity = u"0";
    Filled unknown;
    unknown.sku = u"9999";
    int knownResult = -1;
    int unknownResult = -1;
    bool dialogOpened = false;
    Run(screen, [&] {
        ClickCaption(u"Create Sale");
        Step([&] { knownResult = Typed(panel, known); });
        // The unknown SKU opens the dialog inside this call, which returns 0 after the next step
        // has closed the dialog without a pick.
        Step([&] { unknownResult = Typed(panel, unknown); });
        Step([&] {
            auto* dialog = FindOpenDialog<Shared_InvoiceAddItem>(P());
            dialogOpened = dialog != nullptr;
            ASSERT_NE(dialog, nullptr);
            ClickNow(dialog->GetCloseButton());
        });
    });
    EXPECT_EQ(knownResult, 1);
    EXPECT_EQ(known.itemNumber, u"102");
    EXPECT_EQ(known.description, u"Bolt B");
    EXPECT_EQ(known.quantity, u"1");
    EXPECT_EQ(known.unitPrice, u"1.99");
    EXPECT_EQ(known.discountPercent, 0.0);
    EXPECT_DOUBLE_EQ(known.taxRate, 8.25);
    EXPECT_EQ(known.lineDate, kRepairToday);
    EXPECT_EQ(known.employeeNumber, kSaleClerkNumber);
    EXPECT_EQ(known.serviceFlag, 0);
    EXPECT_TRUE(dialogOpened);
    EXPECT_EQ(unknownResult, 0);
}

// The dialog is opened on a line with a quantity of 0, which it shows as 1. On Ok the 4 typed
// there is written to the line, while the 9.99 typed as the price is not and the line keeps 12.50.
TEST_P(SaleLinesTest, TheEditDialogsQuantityAndEmployeeReachTheLineButNotItsPrice) {
    struct Case {
        const char* name;
        bool ok;
    };
    for (const Case& c : {Case{"ok", true}, Case{"cancel", false}}) {
        SCOPED_TRACE(c.name);
        picked = kWorkedSaleCustomer;
        App_InvoiceDialog screen(0, 0);
        App_InvoicePanel& panel = screen.GetPanel();
        Filled line;
        line.sku = u"1001";
        line.quantity = u"0";
        line.unitPrice = u"12.50";
        line.discountPercent = 10.0;
        line.employeeNumber = u"7";
        std::vector<std::string> preset;
        int result = -1;
        Run(screen, [&] {
            ClickCaption(u"Create Sale");
            Step([&] { result = Edited(panel, line); });
            Step([&] {
                auto* dialog = FindOpenDialog<Shared_InvoiceEditItem>(P());
                ASSERT_NE(dialog, nullptr);
                // The dialog's starting values are taken before its fields are changed. The
                // discount of 10.0 appears there as "10.00".
                preset = {dialog->sku.ToUtf8(), dialog->quantity.ToUtf8(), dialog->unitPrice.ToUtf8(),
                          dialog->discountPercent.ToUtf8(), dialog->employeeNo.ToUtf8()};
                dialog->GetQuantityField().SetValue(u"4");
                dialog->GetUnitPriceField().SetValue(u"9.99");
                dialog->GetDiscountField().SetValue(u"15");
                // The same values are typed in both cases, so the cancelled one shows that they
                // are dropped.
                ClickNow(c.ok ? dialog->GetOkButton() : dialog->GetCancelButton());
            });
        });
        EXPECT_EQ(preset, (std::vector<std::string>{"1001", "1", "12.50", "10.00", "7"}));
        EXPECT_EQ(result, c.ok ? 1 : 0);
        EXPECT_EQ(line.quantity, c.ok ? u"4" : u"0");
        EXPECT_EQ(line.unitPrice, u"12.50");
        EXPECT_EQ(line.discountPercent, c.ok ? 0.0 : 10.0);
        EXPECT_EQ(line.employeeNumber, u"7");
    }
}

// The lookup waits in the add items dialog while one step searches and the next picks a product.
// Each step finds the dialog again instead of keeping a pointer from the step before.
TEST_P(SaleLinesTest, TheLookupButtonsPickFillsTheLineWithTheProductsFlag) {
    picked = kWorkedSaleCustomer;
    App_InvoiceDialog screen(0, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    Filled filled;
    int result = -1;
    Run(screen, [&] {
        ClickCaption(u"Create Sale");
        Step([&] { result = Ask(panel, &App_InvoicePanel::SkuLookup, filled); });
        Step([&] {
            auto* dialog = FindOpenDialog<Shared_InvoiceAddItem>(P());
            ASSERT_NE(dialog, nullptr);
            dialog->SearchItemsByName(u"Service");
        });
        Step([&] {
            auto* dialog = FindOpenDialog<Shared_InvoiceAddItem>(P());
            ASSERT_NE(dialog, nullptr);
            // The product is found by the first line of its button's caption, so its place in the
            // grid does not matter; the click goes to the bounds of that button.
            for (const juxButtonGrid::Entry& entry : dialog->GetItemGrid().GetEntries()) {
                if (!entry.captionLines.empty() && entry.captionLines.front() == u"Service S") {
                    P().Advance(600);
                    ClickAt(P(), *dialog, entry.bounds);
                    return;
                }
            }
            ADD_FAILURE() << "no product Service S";
        });
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(filled.itemNumber, u"103");
    EXPECT_EQ(filled.sku, u"2001");
    EXPECT_EQ(filled.description, u"Service S");
    EXPECT_EQ(filled.quantity, u"1");
    EXPECT_EQ(filled.unitPrice, u"40.00");
    // The field started at -1.0, so 0.0 is a rate that was written: the service is not taxed.
    EXPECT_DOUBLE_EQ(filled.taxRate, 0.0);
    EXPECT_EQ(filled.serviceFlag, 1) << "the product's flag";
    EXPECT_TRUE(filled.employeeNumber.IsEmpty()) << "not written";
}

// ---- Deleting, the list's clicks and the chooser -------------------------------------------------------

TEST_P(SaleLinesTest, DeleteAsksFirstAndOnYesRemovesTheLine) {
    // The same sale is run with both answers, so the question is seen to decide whether the line
    // goes.
    for (int answer : {kAnswerYes, kAnswerNo}) {
        SCOPED_TRACE(answer);
        m_scope->boxes.clear();
        AnswerQuestions(answer);
        picked = kWorkedSaleCustomer;
        App_InvoiceDialog screen(0, 0);
        App_InvoicePanel& panel = screen.GetPanel();
        Shown shown;
        std::vector<std::string> boxes;
        Run(screen, [&] {
            ClickCaption(u"Create Sale");
            Step([&] {
                DoubleClick(panel, u"Widget A");
                DoubleClick(panel, u"Bolt B");
                SelectLine(panel.GetDocument(), 1);
            });
            ClickCaption(u"Delete Item");
            Step([&] {
                shown = Read(panel);
                // The boxes are copied before the screen closes, as closing an unsaved sale asks a
                // question of its own.
                boxes = BoxLines();
                // Closed without saving the sale.
                AnswerQuestions(kAnswerNo);
            });
        });
        EXPECT_EQ(boxes, (std::vector<std::string>{"Confirm Deletion: Delete the selected item?"}));
        EXPECT_EQ(shown.prices.size(), answer == kAnswerYes ? 1u : 2u);
        // The subtotal tells which line went: 12.50 is Widget A alone, 12.50 + 1.99 = 14.49 is
        // both.
        EXPECT_EQ(shown.footer[0], answer == kAnswerYes ? "12.50" : "14.49");
    }
}

TEST_P(SaleLinesTest, OnlyADoubleClickOrTheAddCellAddsFromTheList) {
    App_InvoiceDialog screen(0, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    std::vector<std::string> single, cell;
    Run(screen, [&] {
        ClickCaption(u"Quick Sale");
        Step([&] {
            // A single click adds nothing, but the helper still makes Widget A the current row,
            // and the click on the add cell below takes its row from there.
            DoubleClick(panel, u"Widget A", 1);
            single = Read(panel).prices;
            panel.ButtonCellClicked(&panel.GetProductList(), panel.GetProductList().GetCurrentRowIndex(),
                                    u"addtoinvoice");
            cell = Read(panel).prices;
        });
    });
    EXPECT_TRUE(single.empty());
    // Exactly one price: had the single click added a line as well, there would be two.
    EXPECT_EQ(cell, (std::vector<std::string>{"12.50"}));
}

TEST_P(SaleLinesTest, TheChoosersItemsBecomeLinesAndTheSaleShowsAgain) {
    picked = kWorkedSaleCustomer;
    App_InvoiceDialog screen(0, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    std::vector<std::string> quantities, discounts, prices;
    juxString card;
    Run(screen, [&] {
        ClickCaption(u"Create Sale");
        ClickCaption(u"Choose Items");
        Step([&] {
            juxPOSItemChooser::ChooserItem a;
            a.itemNumber = u"101";
            a.quantity = u"2";
            a.discount = u"10";
            a.price = u"12.50";
            // This item's discount is left unset.
            juxPOSItemChooser::ChooserItem b;
            b.itemNumber = u"102";
            b.quantity = u"3";
            b.price = u"1.99";
            // The items are locals of this step, so their addresses are good only until it ends;
            // the lines are read back within the same step.
            panel.ItemChosen(&a);
            panel.ItemChosen(&b);
            // Ends the choosing and brings the sale card back, which is why the current card is
            // read after it.
            panel.ChooserDone();
            card = panel.GetCards().GetCurrentCard();
            for (int index = 0; index < 2; ++index) {
                const qvInvoice::Line* line = panel.GetDocument().FindLine(index);
                quantities.push_back(line->quantity.ToUtf8());
                discounts.push_back(line->discountPercent.ToUtf8());
                prices.push_back(line->unitPrice.ToUtf8());
            }
        });
    });
    EXPECT_EQ(quantities, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(discounts[0], "10.00");
    // Bolt B was chosen at 1.99, but its quantity of 3 reaches the level from 3, so chosen items
    // are repriced like those added from the list.
    EXPECT_EQ(prices, (std::vector<std::string>{"12.50", "1.79"}));
    EXPECT_EQ(card, App_InvoicePanel::kSaleCard);
}

// Runs every test of the suite once on each of the two database types, so an expected figure has
// to hold for both.
INSTANTIATE_TEST_SUITE_P(Backends, SaleLinesTest,
                         ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite),
                         SalesBackendName);

} // namespace
