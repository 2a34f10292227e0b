// The returns screen driven by its controls over the sale fixture on the record-file database and SQLite:
// the rights check and its opening by name, its states, starting a return (the customer pick, the
// receipt prompt, the customer block), pricing through the document's entry box, the scan buttons,
// saving with the refund offer and the balance it moves, one refund per return, failed saves, the bound
// of the original sale on every way a line comes in and at the save, viewing and voiding, and the line
// buttons and printing.
#include "sales/returns/Shared_ReturnsInvoice.h"

#include "platform/print/PdfReadBack.h"
#include "sales/juxSalesRegistration.h"
#include "tests/sales/documents/OrderComponentFixture.h"
#include "tests/sales/returns/ReturnsScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Layout = juxOrderComponent::Layout;

// The cases that need one back-end only.
class ReturnsScreenLayoutTest : public ReturnsScreenTest {};

// The customer block the document draws: the name and its three lines.
std::vector<std::string> CustomerBlock(juxOrderComponent& document) {
    // The document is painted first because GetLayout() gives the positions of the last paint. The
    // recorder then returns the texts drawn inside each of those rectangles, so the helper sees
    // what a user would see and not what the document has stored.
    PaintedOrder painted(document, 800, OrderScreenHeightFor(6));
    std::vector<std::string> block;
    // A line with nothing drawn in it still adds an empty string, so the result has four entries
    // whatever the customer. A return that was never started therefore compares equal to {"", "",
    // "", ""}.
    for (int line = 1; line <= 4; ++line) {
        std::string text;
        for (const juxDrawnText& drawn : painted.recorder.Inside(document.GetLayout().leftBlockLines[line])) {
            text += drawn.text.ToUtf8();
        }
        block.push_back(text);
    }
    return block;
}

// The words of the first page of the one document printed; none when not exactly one was printed.
std::vector<std::string> PrintedWords(const std::string& folder) {
    // This iterator throws when the folder does not exist, so a test that expects no printing has
    // to check for the folder itself before calling this helper.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.push_back(entry.path().string());
    }
    // An ASSERT cannot be used in a function that returns a value. The count is therefore only
    // expected here, and the next line reads a file only when there is exactly one, so files[0] is
    // not touched on an empty list.
    EXPECT_EQ(files.size(), 1U);
    const PdfReadBack pdf = files.size() == 1 ? ReadPdf(files[0]) : PdfReadBack();
    return pdf.ok ? pdf.WordsOn(1) : std::vector<std::string>();
}

// ---- Opening -------------------------------------------------------------------------------------------

TEST_P(ReturnsScreenLayoutTest, OnlyAUserWhoMayProcessReturnsSeesTheScreenAndItsNameOpensIt) {
    // The registration comes before the loop because both rounds open the screen by its name and
    // not by its class.
    juxRegisterSalesEntries();
    // Round 0 logs in without the right and round 1 with it. The recorded boxes are cleared each
    // time so that BoxLines() holds the messages of that round alone.
    for (int holds : {0, 1}) {
        SCOPED_TRACE(holds);
        m_scope->boxes.clear();
        LogIn(holds);
        bool shown = false;
        std::string title;
        int maximized = 0;
        TestFrame frame;
        // The result is 1 in both rounds: a denied user shows up as a message box and a missing
        // dialog, not as a different result. The steps queued here run later, inside frame.Run().
        P().Then([&] { EXPECT_EQ(juxOpenScreen(u"Shared_ReturnsInvoice", &frame).result, 1); });
        P().Then([&] {
            auto* screen = FindOpenDialog<Shared_ReturnsInvoice>(P());
            // With the right missing no dialog is found, so shown keeps its false and the title
            // and size are not read. That is why they are compared further down only for holds ==
            // 1.
            if (screen != nullptr) {
                shown = true;
                title = juxString(Info(*screen).title).ToUtf8();
                maximized = screen->IsMaximized();
                ClickNow(*FindByCaption(*screen, u"Close"));
            }
        });
        P().Then([&] {
            EXPECT_EQ(FindOpenDialog<Shared_ReturnsInvoice>(P()), nullptr);
            // frame.Run() returns only once the main window is closed, so this request must come
            // last, after the check that the screen's own Close button has taken the dialog away.
            P().RequestClose(frame.GetHandle());
        });
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(shown, holds == 1);
        // BoxLines() gives a box as its title, a colon and its text, here "Permission denied" and
        // "No access allowed". A box without a title starts with the colon, as in ": Does the
        // customer have the original sales receipt?".
        EXPECT_EQ(BoxLines(), holds == 0 ? std::vector<std::string>{"Permission denied: No access allowed"}
                                         : std::vector<std::string>{});
        if (holds == 1) {
            EXPECT_EQ(title, "Returns Invoice");
            EXPECT_EQ(maximized, 1);
        }
    }
}

TEST_P(ReturnsScreenLayoutTest, TheControlsStandInTheirCells) {
    Shared_ReturnsInvoice screen;
    const juxTablePanel* pane = screen.GetContentPane();
    std::vector<int> columns;
    for (const auto& column : pane->GetColumns()) {
        columns.push_back(column.requestedSize);
    }
    // The document spans columns 0 to 2 (fill, 50, fill), column 3 leaves a gap of 10, and the
    // buttons stand in column 4, which is 170 wide. The two fill columns take up whatever width
    // the window has left.
    EXPECT_EQ(columns, (std::vector<int>{juxTablePanel::Fill, 50, juxTablePanel::Fill, 10, 170}));
    std::vector<int> fillRows;
    for (size_t row = 0; row < pane->GetRows().size(); ++row) {
        if (pane->GetRows()[row].requestedSize == juxTablePanel::Fill) {
            fillRows.push_back(static_cast<int>(row));
        }
    }
    EXPECT_EQ(pane->GetRows().size(), 16U);
    // None of the stretching rows holds a control checked below. They push the groups apart: rows
    // 5 and 6, then 8, then 11 and 12, then 14 and 15, so a taller window widens the gaps and
    // leaves the buttons alone.
    EXPECT_EQ(fillRows, (std::vector<int>{7, 9, 13}));
    const struct {
        const char16_t* caption;
        int row;
    } cells[] = {{u"New Customer Return", 0}, {u"New Walkin Return", 1}, {u"View Return", 2},
                 {u"Receipt Number", 3},      {u"Return Item", 5},       {u"Delete Item", 6},
                 {u"Edit Item", 8},           {u"Void Return", 11},      {u"Print Receipt", 12},
                 {u"Save", 14},               {u"Close", 15}};
    Run(screen, [&] {
        Step([&] {
            for (const auto& cell : cells) {
                SCOPED_TRACE(juxString(cell.caption).ToUtf8());
                juxComponent* control = FindByCaption(screen, cell.caption);
                // An ASSERT inside a step leaves that step's lambda only. A missing button ends
                // this loop and fails the test, but the screen still runs on to its end.
                ASSERT_NE(control, nullptr);
                EXPECT_EQ(control->GetCellColumn(), 4);
                EXPECT_EQ(control->GetCellRow(), cell.row);
            }
            EXPECT_EQ(screen.GetReceiptField().GetCellRow(), 4);
            EXPECT_EQ(screen.GetReceiptField().IsEnabled(), 0);
            const juxOrderComponent& document = screen.GetDocument();
            EXPECT_EQ(document.GetCellColumn(), 0);
            EXPECT_EQ(document.GetColumnSpan(), 3);
            EXPECT_EQ(document.GetRowSpan(), 16);
            EXPECT_EQ(document.GetTitle(), u"RETURN INVOICE");
        });
    });
}

// ---- States --------------------------------------------------------------------------------------------

TEST_P(ReturnsScreenTest, EachStateEnablesItsButtons) {
    Shared_ReturnsInvoice screen;
    std::vector<std::pair<std::string, std::vector<std::string>>> seen;
    // The state is read in a queued step, after the clicks queued before it, and not at the moment
    // record is called. The name is captured by value because record has already returned when the
    // step runs.
    const auto record = [&](const char* state) {
        Step([&screen, &seen, state] { seen.emplace_back(state, ScreenState(screen)); });
    };
    Run(screen, [&] {
        record("Empty");
        StartReturn(u"5001");
        record("New return");
        TypeSku(screen, u"1004");
        // The answer must be set before the click, since Save opens the refund question and waits
        // for it. The question does come here: 9.00 plus 8.25 % tax is 9.74, well above the 0.01
        // that asks nothing.
        Answer(kAnswerNo);
        ClickCaption(u"Save");
        record("Saved");
        // A new walk-in return is started so that loading return 1001 has to replace an editable
        // document. The return loaded is the one saved above for customer 5001. It could not be a
        // walk-in return, because the screen refuses to void those and the "Voided" state would
        // not be reached.
        StartReturn(nullptr);
        Step([&] {
            // A viewed return: the list's pick stands for the user's.
            ASSERT_TRUE(screen.LoadReturn(u"1001"));
        });
        record("Viewing");
        Answer(kAnswerYes);
        ClickCaption(u"Void Return");
        record("Voided");
    });
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"Empty", {}},
        {"New return", {"RI", "DI", "EI", "SV", "editable"}},
        {"Saved", {"VR", "PR"}},
        {"Viewing", {"VR", "PR"}},
        {"Voided", {}},
    };
    EXPECT_EQ(seen, expected);
}

// ---- Starting ------------------------------------------------------------------------------------------

TEST_P(ReturnsScreenTest, StartingAReturnPicksTheCustomerAndTheReceipt) {
    struct Case {
        const char* name;
        const char16_t* customer; // null: walk-in
        // The numbers typed into the receipt prompt, one per try, with an empty string for a
        // cancel. An empty list means that the receipt question is answered with No and no prompt
        // comes.
        std::vector<juxString> receipts;
        bool started;
        std::string receiptField;
        // What the prompt holds when it opens: blank at first, then the number that was refused.
        // Typing 4711 and then 3001 gives "" and "4711".
        std::vector<juxString> promptTexts;
        std::vector<std::string> block;
        std::string priced; // the line Widget A gets
    };
    // An empty customer stands for a cancelled pick, a null one for the walk-in button. The last
    // field shows where the price came from: 7.00 at 8.750 % is taken from sale 3001, while 12.50
    // is the product's own price, taxed at 8.250 %, or at 0.000 % for customer 5005.
    const Case cases[] = {
        {"a cancelled pick changes nothing", u"", {}, false, "", {}, {"", "", "", ""}, ""},
        {"no receipt", u"5001", {}, true, "", {}, {"Northside Fleet", "", "", ""}, "1001|1|12.50|8.250|0.00"},
        {"no such sale, all voided or returned, then cancelled",
         u"5001",
         {u"4711", u"3003", u""},
         true,
         "",
         {u"", u"4711"},
         {"Northside Fleet", "", "", ""},
         "1001|1|12.50|8.250|0.00"},
        {"the sale found at the second try",
         u"5001",
         {u"4711", u"3001"},
         true,
         "3001",
         {u"", u"4711"},
         {"Northside Fleet", "", "", ""},
         "1001|1|7.00|8.750|0.00"},
        {"walk-in", nullptr, {}, true, "", {}, {"Walk-in Customer", "", "", ""}, "1001|1|12.50|8.250|0.00"},
        {"international", u"5004", {}, true, "", {}, {"Harbour Freight", "12 Quay Road", "Dover CT17 9BY",
                                                       "(555) 123-4567"}, "1001|1|12.50|8.250|0.00"},
        {"domestic", u"5005", {}, true, "", {}, {"Maple Garage", "4 Elm Street", "Springfield, IL 62701",
                                                 "(217) 555-0100"}, "1001|1|12.50|0.000|0.00"},
    };
    // The prompt texts and pick arguments are collected in the fixture and would run on from case
    // to case, so they are cleared before each new screen. The checks below count them per case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_scope->boxes.clear();
        promptTexts.clear();
        pickArguments.clear();
        Shared_ReturnsInvoice screen;
        std::vector<std::string> state;
        Run(screen, [&] {
            StartReturn(c.customer, c.receipts);
            // Widget A has no return price: its product price comes with the warning.
            TypeSku(screen, u"1001");
            Step([&] { state = ScreenState(screen); });
        });
        EXPECT_EQ(promptTexts, c.promptTexts);
        EXPECT_EQ(screen.GetReceiptField().GetText().ToUtf8(), c.receiptField);
        EXPECT_EQ(CustomerBlock(screen.GetDocument()), c.block);
        // The walk-in button picks no customer, so there is nothing to look at in that case. The
        // size is asserted before element 0 is read.
        if (c.customer != nullptr) {
            ASSERT_EQ(pickArguments.size(), 1U);
            EXPECT_EQ(pickArguments[0].selectMode, 1);
            EXPECT_TRUE(pickArguments[0].pickMode);
        }
        // After a cancelled pick the SKU was still typed, yet no state, no line, no customer and
        // not even the receipt question may result. The empty box list proves that the cancel
        // comes before that question.
        if (!c.started) {
            EXPECT_TRUE(state.empty());
            EXPECT_TRUE(Boxes().empty());
            EXPECT_EQ(screen.GetCustomerNumber(), juxString());
            EXPECT_TRUE(ItemLines(screen.GetDocument()).empty());
            continue;
        }
        // A walk-in return is kept under the fixed customer number 99999999, the same number that
        // marks a stored return as a walk-in one when it is to be voided.
        EXPECT_EQ(screen.GetCustomerNumber().ToUtf8(), c.customer == nullptr ? "99999999" : juxString(c.customer).ToUtf8());
        EXPECT_EQ(ItemLines(screen.GetDocument()), std::vector<std::string>{c.priced});
        // The warning about the missing return price must be the last box exactly when the price
        // did not come from the sale. Widget A has no return price, so it warns in the cases
        // priced at 12.50 and stays silent at 7.00.
        const bool fromSale = c.receiptField == "3001";
        ASSERT_FALSE(Boxes().empty());
        EXPECT_EQ(Boxes()[0].text, u"Does the customer have the original sales receipt?");
        EXPECT_EQ(Boxes()[0].title, juxString());
        EXPECT_EQ(Boxes().back().text == u"There is no return price setup for this product, using the product "
                                         u"regular price",
                  !fromSale);
    }
}

// ---- Pricing -------------------------------------------------------------------------------------------

TEST_P(ReturnsScreenTest, EveryLineIsPricedAsAReturn) {
    struct Case {
        const char* name;
        const char16_t* customer;
        const char16_t* receipt;
        const char16_t* sku;
        std::string line;
        bool warned;
    };
    // The sale comes first, then the product's return price, then its regular price with a
    // warning. The sale's tax rate wins too: customer 5005 gets 8.000 % on a line from sale 3002
    // but 0.000 % on one priced from the product. A return price of 0.01 still counts as one that
    // was set up, so it gives no warning.
    const Case cases[] = {
        {"weighted from the sale", u"5001", u"3001", u"1001", "1001|1|7.00|8.750|0.00", false},
        {"from the sale, for a tax-exempt customer", u"5005", u"3002", u"1001", "1001|1|10.00|8.000|0.00", false},
        {"not on the sale: its return price", u"5001", u"3001", u"1004", "1004|1|9.00|8.250|0.00", false},
        {"a return price of 0.01", u"5001", nullptr, u"1005", "1005|1|0.01|8.250|0.00", false},
        {"tax-exempt, from the product", u"5005", nullptr, u"1004", "1004|1|9.00|0.000|0.00", false},
        {"the customer's own rate", u"5002", nullptr, u"1006", "1006|1|1000.00|8.875|0.00", false},
        {"no return price", u"5001", nullptr, u"1002", "1002|1|1.99|8.250|0.00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_scope->boxes.clear();
        Shared_ReturnsInvoice screen;
        Run(screen, [&] {
            // A null receipt becomes an empty list, which answers the receipt question with No.
            // The question itself is asked either way, so it heads the expected boxes of each
            // case.
            StartReturn(c.customer, c.receipt == nullptr ? std::vector<juxString>{} : std::vector<juxString>{c.receipt});
            TypeSku(screen, c.sku);
        });
        EXPECT_EQ(ItemLines(screen.GetDocument()), std::vector<std::string>{c.line});
        std::vector<std::string> expected = {": Does the customer have the original sales receipt?"};
        if (c.warned) {
            expected.push_back("Warning: There is no return price setup for this product, using the product regular price");
        }
        // The whole list is compared, so an unexpected extra box fails the case as surely as a
        // missing warning.
        EXPECT_EQ(BoxLines(), expected);
    }
}

// ---- Scans ---------------------------------------------------------------------------------------------

// The document draws no scan buttons in its return-invoice layout, so the three scans are raised here as
// the document raises them for its buttons.
TEST_P(ReturnsScreenTest, TheScansFindTheProductByItsCode) {
    using Scan = int (Shared_ReturnsInvoice::*)(juxString&, juxString&, juxString&, juxString&, juxString&,
                                                juxString&, juxString&, double&, double&, juxString&, double&,
                                                int&, juxString&, juxString&);
    struct Case {
        const char* name;
        Scan scan;
        const char16_t* code; // null: the barcode dialog cancelled
        std::string title;
        std::string line; // sku|quantity|unit price|tax %|discount %|item|date|employee, empty: none
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"cancelled", &Shared_ReturnsInvoice::ScanSku, nullptr, "Scan or type SKU", "", {}},
        {"unknown SKU", &Shared_ReturnsInvoice::ScanSku, u"9999", "Scan or type SKU", "",
         {"Error retrieving product information: Invalid sku"}},
        {"unknown manufacturer code", &Shared_ReturnsInvoice::ScanManufacturerCode, u"M-999",
         "Scan or type Manufacturer Product Code", "",
         {"Error retrieving product information: Invalid manufacturer product code"}},
        {"unknown vendor code", &Shared_ReturnsInvoice::ScanVendorCode, u"V-999", "Scan or type Vendor Product Code",
         "", {"Error retrieving product information: Invalid vendor product code"}},
        {"SKU", &Shared_ReturnsInvoice::ScanSku, u"1004", "Scan or type SKU", "1004|1|9.00|8.250|0.00|104|20260314|7",
         {}},
        {"manufacturer code", &Shared_ReturnsInvoice::ScanManufacturerCode, u"M-101",
         "Scan or type Manufacturer Product Code", "1001|1|7.00|8.750|0.00|101|20260314|7", {}},
        {"vendor code", &Shared_ReturnsInvoice::ScanVendorCode, u"V-101", "Scan or type Vendor Product Code",
         "1001|1|7.00|8.750|0.00|101|20260314|7", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shared_ReturnsInvoice screen;
        std::string title;
        std::string line;
        Run(screen, [&] {
            // The scans all run on a return against sale 3001. This is what tells the prices
            // apart: the codes of Widget A give the sale's 7.00 at 8.750 %, while SKU 1004 is not
            // on that sale and gets its return price of 9.00.
            StartReturn(u"5001", {u"3001"});
            // The scan opens the barcode dialog and does not return until that closes. The step
            // queued after this one therefore runs while this one is still waiting, answers the
            // dialog, and only then is the result looked at here. Answering in the same step would
            // be too late.
            Step([&] {
                m_scope->boxes.clear();
                juxString item, sku, part, description, quantity, price, taxCode, passThrough, date, employee;
                double tax = 0;
                double discount = 0;
                double options = 0;
                int service = 0;
                // A result of 0 means that no product was taken, after a cancel as well as after
                // an unknown code. The line then stays empty, and only the boxes tell the two
                // apart: a cancel shows none.
                if ((screen.*c.scan)(item, sku, part, description, quantity, price, taxCode, tax, discount,
                                     passThrough, options, service, date, employee) != 0) {
                    // The tax is written with three decimals and the discount with two, the form
                    // ItemLines() has as well, so 8.25 reads "8.250". The date and employee number
                    // come from the fixture's clock and login, and a saved return's header carries
                    // the same ones.
                    line = sku.ToUtf8() + "|" + quantity.ToUtf8() + "|" + price.ToUtf8() + "|" +
                           juxString::FromDouble(tax, 3).ToUtf8() + "|" + juxString::FromDouble(discount, 2).ToUtf8() +
                           "|" + item.ToUtf8() + "|" + date.ToUtf8() + "|" + employee.ToUtf8();
                }
            });
            Step([&] {
                auto* dialog = FindOpenDialog<juxGetValueDialog>(P());
                ASSERT_NE(dialog, nullptr);
                title = juxString(Info(*dialog).title).ToUtf8();
                if (c.code == nullptr) {
                    AnswerGetValueDialog(P(), {}, DialogExit::Cancel);
                } else {
                    AnswerGetValueDialog(P(), {c.code}, DialogExit::Ok);
                }
            });
        });
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(BoxLines(), c.boxes);
    }
}

// ---- Saving --------------------------------------------------------------------------------------------

TEST_P(ReturnsScreenTest, ASaveStoresTheReturnGivesTheStockBackAndOffersARefund) {
    struct Case {
        const char* name;
        const char16_t* customer;
        const char16_t* receipt;
        std::vector<std::pair<const char16_t*, const char16_t*>> items; // SKU and quantity
        int refundAnswer;
        std::vector<std::string> boxes;
        std::vector<std::string> rows; // item|quantity|unitprice|taxamount|taxrate|discountpercent
        // The stock of item 101 and the customer's balance are what the case must leave after the
        // save. The last field is the balance once the same return has been voided again.
        std::string stock101;
        std::string refund;
        std::string balance;
        std::string balanceAfterVoid;
    };
    const std::string asked =
        "Would you like a refund transaction to be automatically posted?: Are you issuing a refund to the "
        "customer immediately?";
    const std::string posted = "Refund posted: A refund transaction in the amount of 21.60 has been posted, please "
                               "refund this amount to the customer";
    // Two at 10.00 with 8 % tax make 20.00 + 1.60 = 21.60. The save lowers the balance by that
    // amount and a refund raises it again, so it ends at 0.00 refunded and at -21.60 otherwise.
    // The void adds 21.60 in both cases and leaves the refund alone, which gives 21.60 and 0.00.
    // At 0.01 the tax rounds to 0.00 and no question is asked. The rate 8.875 must keep its third
    // decimal, since 1000.00 then carries 88.75.
    const Case cases[] = {
        {"refunded", u"5001", u"3002", {{u"1001", u"2"}}, kAnswerYes, {asked, posted},
         {"101|2|10.00|1.60|8.00|0.00"}, "12", "5001|21.60|Refund for returns invoice# 1001|CASH", "0.00",
         "21.60"},
        {"not refunded", u"5001", u"3002", {{u"1001", u"2"}}, kAnswerNo, {asked},
         {"101|2|10.00|1.60|8.00|0.00"}, "12", "", "-21.60", "0.00"},
        {"a total of 0.01 asks nothing", u"5001", nullptr, {{u"1005", u"1"}}, kAnswerYes, {},
         {"105|1|0.01|0.00|8.25|0.00"}, "10", "", "-0.01", "0.00"},
        {"the customer's own rate kept whole", u"5002", nullptr, {{u"1006", u"1"}}, kAnswerNo,
         {"Would you like a refund transaction to be automatically posted?: Are you issuing a refund to the "
          "customer immediately?"},
         {"106|1|1000.00|88.75|8.875|0.00"}, "10", "", "-1088.75", "0.00"},
        {"a quantity of 0 moves no stock", u"5001", u"3002", {{u"1001", u"0"}, {u"1004", u"1"}}, kAnswerNo,
         {"Would you like a refund transaction to be automatically posted?: Are you issuing a refund to the "
          "customer immediately?"},
         {"101|0|10.00|0.00|8.00|0.00", "104|1|9.00|0.74|8.25|0.00"}, "10", "", "-9.74", "0.00"},
    };
    // The cases share one database and the returns are numbered on from 1001, one per case. Voided
    // returns stay in the tables, so the checks below compare counts with those taken before the
    // save and pick out the rows by number.
    int number = 1001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const juxString customer = c.customer;
        const std::string before101 = Stock()[0];
        const size_t headersBefore = Rows(u"returns_header", {u"identityinvoiceno"}).size();
        const size_t refundsBefore = Rows(u"refunds", {u"amount"}).size();
        Shared_ReturnsInvoice screen;
        std::vector<std::string> state;
        Run(screen, [&] {
            StartReturn(c.customer, c.receipt == nullptr ? std::vector<juxString>{} : std::vector<juxString>{c.receipt});
            for (const auto& [sku, quantity] : c.items) {
                // The item dialog takes no quantity below 1: a 0 is typed in the line dialog.
                const bool zero = juxString(quantity) == u"0";
                ReturnItem(sku, zero ? u"1" : quantity);
                if (zero) {
                    SelectLine(screen, 0);
                    EditSelected(u"0");
                }
            }
            // This drops the receipt question and any price warning. It has to be a queued step:
            // cleared directly, the list would be emptied before the screen had shown those boxes.
            Step([this] { m_scope->boxes.clear(); });
            // The answer is set even for the total of 0.01, where it must go unused. The empty box
            // list of that case shows that the refund question did not come up.
            Answer(c.refundAnswer);
            ClickCaption(u"Save");
            Step([&] { state = ScreenState(screen); });
        });
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(state, (std::vector<std::string>{"VR", "PR"}));
        EXPECT_EQ(screen.GetReturnNumber().ToUtf8(), std::to_string(number));
        const RowTexts headers = Rows(u"returns_header", {u"identityinvoiceno", u"identityemployeeno",
                                                           u"identitycustomerno", u"sdate", u"isActive"});
        ASSERT_EQ(headers.size(), headersBefore + 1);
        EXPECT_EQ(headers.back(), std::to_string(number) + "|7|" + customer.ToUtf8() + "|20260314|Y");
        RowTexts rows;
        // The bar belongs to the prefix so that number 1001 cannot match a longer number starting
        // with the same digits. It is cut off together with the number, which lets the cases list
        // their rows without it.
        const std::string prefix = std::to_string(number) + "|";
        for (const std::string& row :
             Rows(u"returns", {u"identityinvoiceno", u"identityitemno", u"quantity", u"unitprice", u"taxamount",
                               u"taxrate", u"discountPercent", u"identitycustomerno", u"sdate"})) {
            if (row.rfind(prefix, 0) == 0) {
                rows.push_back(row.substr(prefix.size()));
            }
        }
        RowTexts expectedRows;
        for (const std::string& row : c.rows) {
            expectedRows.push_back(row + "|" + customer.ToUtf8() + "|20260314");
        }
        EXPECT_EQ(rows, expectedRows);
        // The first entry of the stock list is item 101. It stands at 10 before each case because
        // the void at the end of the previous one has taken the returned pieces out again, so 2
        // returned make 12.
        EXPECT_EQ(Stock()[0], "101|" + c.stock101) << "before: " << before101;
        const RowTexts refunds = Rows(u"refunds", {u"identitycustomerno", u"amount", u"reason", u"paymentMethod"});
        ASSERT_EQ(refunds.size(), refundsBefore + (c.refund.empty() ? 0U : 1U));
        if (!c.refund.empty()) {
            EXPECT_EQ(refunds.back(), c.refund);
        }
        EXPECT_EQ(Balance(customer), c.balance);

        // The void raises the balance back and leaves the refund.
        Shared_ReturnsInvoice viewer;
        // The void is done from a second screen that loads the return by number. It therefore
        // works from what was stored and not from what the first screen still holds.
        Run(viewer, [&] {
            Step([&] { ASSERT_TRUE(viewer.LoadReturn(screen.GetReturnNumber())); });
            Answer(kAnswerYes);
            ClickCaption(u"Void Return");
        });
        EXPECT_EQ(Balance(customer), c.balanceAfterVoid);
        EXPECT_EQ(Rows(u"refunds", {u"amount"}).size(), refunds.size());
        EXPECT_EQ(Stock()[0], before101);
        // Each case starts from a balance of 0.
        if (!c.refund.empty()) {
            // Only a refunded return leaves something behind: its void ends at 21.60. Without
            // taking that off, the next case for customer 5001 would end at 0.00 instead of the
            // -21.60 it expects.
            ASSERT_TRUE(juxUpdateCustomerBalance(customer, -21.60));
        }
        ++number;
    }
    // The returns took their numbers from the sale invoices' counter.
    juxString next;
    // Five cases have used 1001 to 1005, so 1006 must come next. Viewing and voiding a return may
    // not draw a number.
    ASSERT_TRUE(NextReturnNumber(next));
    EXPECT_EQ(next.ToUtf8(), std::to_string(number));
}

TEST_P(ReturnsScreenTest, WhatCannotBeSavedIsRefused) {
    struct Case {
        const char* name;
        const char16_t* customer;
        bool line;
        std::string box;
    };
    const Case cases[] = {
        {"no lines", u"5001", false, "Blank invoice cannot be saved.: Invoice does not contain any items."},
        {"customer 0", u"0", true, "Cannot save returns.: Unable to determine the selected customer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_scope->boxes.clear();
        Shared_ReturnsInvoice screen;
        std::vector<std::string> state;
        Run(screen, [&] {
            // The screen's own StartReturn is called here, past the customer list and the receipt
            // question. This allows a customer number 0, which no pick would supply, and leaves
            // the refusal as the only box.
            Step([&] { screen.StartReturn(c.customer); });
            if (c.line) {
                TypeSku(screen, u"1004");
            }
            ClickCaption(u"Save");
            Step([&] { state = ScreenState(screen); });
        });
        EXPECT_EQ(BoxLines(), std::vector<std::string>{c.box});
        // A refused save leaves the return open for editing with the same buttons as before. The
        // header table stays empty through both cases, so the second check also covers the first
        // case.
        EXPECT_EQ(state, (std::vector<std::string>{"RI", "DI", "EI", "SV", "editable"}));
        EXPECT_TRUE(Rows(u"returns_header", {u"identityinvoiceno"}).empty());
    }
}

TEST_P(ReturnsScreenTest, OnlyANewReturnIsSavedByTheAcceptAndRefundedOnce) {
    struct Case {
        const char* name;
        // Without the view the accept meets a return that was just saved, with it one that was
        // loaded from the database. Neither may be stored or refunded a second time.
        bool view; // a second screen views the return before accepting
    };
    for (const Case& c : {Case{"after the save", false}, Case{"while viewing", true}}) {
        SCOPED_TRACE(c.name);
        const size_t refundsBefore = Rows(u"refunds", {u"amount"}).size();
        Shared_ReturnsInvoice screen;
        // Sale 3001 sold 4 of Widget A: room for both returns.
        const bool open = Run(screen, [&] {
            StartReturn(u"5001", {u"3001"});
            ReturnItem(u"1001", u"2");
            Answer(kAnswerYes);
            ClickCaption(u"Save");
            if (c.view) {
                Step([&] { ASSERT_TRUE(screen.LoadReturn(screen.GetReturnNumber())); });
            }
            // For a return already stored the accept only closes the screen, with result 0. Were
            // it to save again, the refund count would rise by 2 instead of 1.
            Step([&] { screen.OnOK(); });
        });
        EXPECT_FALSE(open) << "the accept closes the dialog";
        EXPECT_EQ(screen.GetResult(), 0);
        EXPECT_EQ(Rows(u"refunds", {u"amount"}).size(), refundsBefore + 1);
        EXPECT_EQ(Rows(u"returns", {u"identityinvoiceno", u"quantity"}).back(),
                  screen.GetReturnNumber().ToUtf8() + "|2");
    }
    // A new return is saved by the accept, which closes with result 1.
    Shared_ReturnsInvoice screen;
    const bool open = Run(screen, [&] {
        StartReturn(u"5001");
        TypeSku(screen, u"1004");
        Answer(kAnswerNo);
        Step([&] { screen.OnOK(); });
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(screen.GetResult(), 1);
    // Two returns come from the loop and one from the accept just made, so a second save of the
    // earlier ones would show up here as a higher count.
    EXPECT_EQ(Rows(u"returns_header", {u"identityinvoiceno"}).size(), 3U);
}

TEST_P(ReturnsScreenTest, AFailedSaveMovesNothingAndKeepsTheReturnOnScreen) {
    Shared_ReturnsInvoice screen;
    std::vector<std::string> stateAfterFailure;
    bool closeRefused = false;
    const bool open = Run(screen, [&] {
        StartReturn(u"5001", {u"3002"});
        ReturnItem(u"1001", u"2");
        ReturnItem(u"1004", u"1");
        // From here on each insert into the return lines fails. The failure comes in the middle of
        // the save, so whatever the save had already written, such as a header, must be undone
        // with it.
        Step([&] { Refuse(u"returns", u"BEFORE INSERT ON returns"); });
        ClickCaption(u"Save");
        Step([&] {
            stateAfterFailure = ScreenState(screen);
            EXPECT_EQ(Stock()[0], "101|10");
            EXPECT_EQ(Balance(), "0.00");
            // Closing with Yes to the save question and a failing save keeps the dialog open.
            AnswerQuestions(kAnswerYes);
            closeRefused = screen.Close() == 0;
            Allow();
            AnswerQuestions(kAnswerNo);
        });
        ClickCaption(u"Save");
    });
    EXPECT_TRUE(open);
    EXPECT_TRUE(closeRefused);
    EXPECT_EQ(stateAfterFailure, (std::vector<std::string>{"RI", "DI", "EI", "SV", "editable"}));
    EXPECT_EQ(ItemLines(screen.GetDocument()).size(), 2U);
    // Two saves have failed before this one, by the button and on closing, and the return still
    // gets 1001. There is one header and one row per item, so nothing of the failed tries was
    // kept.
    EXPECT_EQ(screen.GetReturnNumber(), u"1001");
    EXPECT_EQ(Rows(u"returns_header", {u"identityinvoiceno", u"isActive"}), RowTexts{"1001|Y"});
    EXPECT_EQ(Rows(u"returns", {u"identityinvoiceno", u"identityitemno", u"quantity"}),
              (RowTexts{"1001|101|2", "1001|104|1"}));
    EXPECT_EQ(Stock()[0], "101|12");
    EXPECT_EQ(Stock()[3], "104|1");
    // The two lines come to 21.60 for two of Widget A and 9.74 for one of SKU 1004 (9.00 + 0.74
    // tax). Without a refund the balance falls by their sum, 31.34, and it falls once although
    // three saves were tried.
    EXPECT_EQ(Balance(), "-31.34");
}

// ---- The original sale's bound -------------------------------------------------------------------------

// Sale 3002 sold 2 of Widget A (item 101, SKU 1001) at 10.00 and 8 %.
constexpr const char* kWidgetRefused =
    "Return exceeds the sale: Only 2 of Widget A can still be returned against invoice# 3002.";

TEST_P(ReturnsScreenTest, ALineThatTakesBackMoreThanTheSaleSoldIsRefused) {
    // Returns that do not count: one saved without the sale's number, one voided.
    AddRow(u"returns", {{u"identityinvoiceno", u"900"}, {u"identityitemno", u"101"}, {u"quantity", u"2"},
                        {u"isActive", u"Y"}});
    // If either of these stored rows counted, the 2 sold would already be used up and the case
    // "Return Item up to the sale" would be refused.
    AddRow(u"returns", {{u"identityinvoiceno", u"901"}, {u"salesinvoiceno", u"3002"}, {u"identityitemno", u"101"},
                        {u"quantity", u"2"}, {u"isActive", u"N"}});
    // The three ways a quantity reaches the document: through the item dialog, by a SKU typed into
    // the entry box, and by digits typed into the quantity cell of a line already there.
    enum class Way { Item, Sku, Quantity };
    struct Action {
        Way way;
        const char16_t* text; // SKU, or the digits typed into the first line's quantity
        // Used by the item dialog alone. A typed SKU makes a line of 1, and the quantity cell
        // takes its digits from text.
        const char16_t* quantity = u"1";
    };
    struct Case {
        const char* name;
        std::vector<juxString> receipts;
        std::vector<Action> actions;
        std::vector<std::string> lines;
        std::vector<std::string> boxes;
    };
    const std::string widget2 = "1001|2|10.00|8.000|0.00";
    // Lines of the same product count together: 2 + 1 in two lines, or three typed SKUs of 1 each,
    // go past the 2 sold, and the last one is refused. The message says "Only 2" even when 2 are
    // already on the screen, so its figure leaves the lines of this return out. A product that is
    // not on the sale, or a return without a receipt, has no bound, and 5 go through.
    const Case cases[] = {
        {"Return Item beyond the sale", {u"3002"}, {{Way::Item, u"1001", u"3"}}, {}, {kWidgetRefused}},
        {"Return Item up to the sale", {u"3002"}, {{Way::Item, u"1001", u"2"}}, {widget2}, {}},
        {"a second line of the product",
         {u"3002"},
         {{Way::Item, u"1001", u"2"}, {Way::Item, u"1001", u"1"}},
         {widget2},
         {kWidgetRefused}},
        {"typed SKUs, one line each",
         {u"3002"},
         {{Way::Sku, u"1001"}, {Way::Sku, u"1001"}, {Way::Sku, u"1001"}},
         {"1001|1|10.00|8.000|0.00", "1001|1|10.00|8.000|0.00"},
         {kWidgetRefused}},
        {"the quantity cell keeps what it had",
         {u"3002"},
         {{Way::Item, u"1001", u"1"}, {Way::Quantity, u"3"}},
         {"1001|1|10.00|8.000|0.00"},
         {kWidgetRefused}},
        {"a product not on the sale", {u"3002"}, {{Way::Item, u"1004", u"5"}}, {"1004|5|9.00|8.250|0.00"}, {}},
        {"without the receipt",
         {},
         {{Way::Item, u"1001", u"5"}},
         {"1001|5|12.50|8.250|0.00"},
         {"Warning: There is no return price setup for this product, using the product regular price"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shared_ReturnsInvoice screen;
        Run(screen, [&] {
            StartReturn(u"5001", c.receipts);
            Step([this] { m_scope->boxes.clear(); });
            for (const Action& action : c.actions) {
                if (action.way == Way::Item) {
                    ReturnItem(action.text, action.quantity);
                } else if (action.way == Way::Sku) {
                    TypeSku(screen, action.text);
                } else {
                    TypeQuantity(screen, 0, action.text);
                }
            }
        });
        EXPECT_EQ(ItemLines(screen.GetDocument()), c.lines);
        EXPECT_EQ(BoxLines(), c.boxes);
    }
}

TEST_P(ReturnsScreenTest, TheSaveCountsTheSalesEarlierReturnsAndStoresItsNumber) {
    Shared_ReturnsInvoice screen;
    std::vector<std::string> refusedState;
    std::vector<std::string> boxesAtRefusal;
    RowTexts rowsAtRefusal;
    Run(screen, [&] {
        StartReturn(u"5001", {u"3002"});
        ReturnItem(u"1001", u"2");
        Step([&] {
            // Meanwhile another workstation takes 1 of the 2 back against the same sale.
            StoredReturn other;
            // The other return is for a different customer on purpose: what can still be returned
            // belongs to the sale, whoever brings the goods. It is stored without a screen, after
            // this screen has already accepted its line of 2.
            other.Start(u"5002");
            other.SetOriginalInvoice(u"3002");
            RETURNLINE line;
            line.identityitemno = u"101";
            line.scancode = u"1001";
            line.quantity = u"1";
            line.unitprice = u"10.00";
            ASSERT_EQ(other.Save({line}), StoredReturn::SaveResult::Saved);
            m_scope->boxes.clear();
        });
        // The line was within the bound when it came in, so only a new count at the save can
        // refuse it: 2 sold less 1 returned meanwhile leaves 1. The rows recorded next show that
        // the refused save stored nothing.
        ClickCaption(u"Save");
        Step([&] {
            refusedState = ScreenState(screen);
            boxesAtRefusal = BoxLines();
            rowsAtRefusal = Rows(u"returns", {u"identityinvoiceno", u"salesinvoiceno", u"quantity"});
            m_scope->boxes.clear();
        });
        // The refused return can be put right and saved: with the quantity down to 1, the two
        // returns make up exactly the 2 sold.
        SelectLine(screen, 0);
        EditSelected(u"1");
        Answer(kAnswerNo);
        ClickCaption(u"Save");
        // A return without the receipt names no sale.
        StartReturn(u"5001");
        TypeSku(screen, u"1004");
        ClickCaption(u"Save");
    });
    EXPECT_EQ(boxesAtRefusal, std::vector<std::string>{"Return exceeds the sale: Only 1 of Widget A can still be "
                                                       "returned against invoice# 3002."});
    EXPECT_EQ(refusedState, (std::vector<std::string>{"RI", "DI", "EI", "SV", "editable"}));
    EXPECT_EQ(rowsAtRefusal, RowTexts{"1001|3002|1"});
    // The refused save used up no number, so the corrected return is 1002. The return made without
    // the receipt is stored with sale number 0 and so uses up nothing of any sale.
    EXPECT_EQ(Rows(u"returns", {u"identityinvoiceno", u"salesinvoiceno", u"identityitemno", u"quantity"}),
              (RowTexts{"1001|3002|101|1", "1002|3002|101|1", "1003|0|104|1"}));
    // Item 101 rises from 10 by the 1 of the other workstation and the 1 saved here. The third
    // return is of another item.
    EXPECT_EQ(Stock()[0], "101|12");
}

// ---- Viewing and voiding -------------------------------------------------------------------------------

TEST_P(ReturnsScreenTest, AViewedReturnShowsItsOwnDateAndLinesAndAVoidUndoesIt) {
    {
        Shared_ReturnsInvoice screen;
        Run(screen, [&] {
            StartReturn(u"5001", {u"3002"});
            ReturnItem(u"1001", u"2");
            Answer(kAnswerYes);
            ClickCaption(u"Save");
        });
    }
    ASSERT_EQ(Stock()[0], "101|12");
    ASSERT_EQ(Balance(), "0.00");
    ClearFixedClock();
    // The clock moves from 14 to 20 March, so that the date of the return and today's date differ
    // and the printed one can be told from the other.
    ASSERT_TRUE(SetFixedClock(2026, 3, 20, 9, 30));

    Shared_ReturnsInvoice screen;
    std::vector<std::string> viewedLines;
    std::vector<std::string> printedHeading;
    std::string total;
    Run(screen, [&] {
        ClickCaption(u"View Return");
        Step([&] { AnswerSearchDialog(P(), u"identityinvoiceno", u"1001"); });
        Step([&] {
            viewedLines = ItemLines(screen.GetDocument());
            double sum = 0;
            double paid = 0;
            double subtotal = 0;
            double tax = 0;
            double discount = 0;
            screen.GetTotals(sum, paid, subtotal, tax, discount);
            total = juxString::FromDouble(sum, 2).ToUtf8();
        });
        // Printing comes before the void because the void clears the document, and a return
        // without lines prints nothing.
        ClickCaption(u"Print Receipt");
        Step([this] { m_scope->boxes.clear(); });
        Answer(kAnswerYes);
        ClickCaption(u"Void Return");
    });
    EXPECT_EQ(viewedLines, std::vector<std::string>{"1001|2|10.00|8.000|0.00"});
    EXPECT_EQ(total, "21.60");
    // On paper: its number, its own date and the note "New Invoice".
    const std::vector<std::string> words = PrintedWords(PrintedFolder());
    ASSERT_FALSE(words.empty());
    for (const std::string& word : {std::string("1001"), std::string("New"), std::string("Invoice"),
                                    FormatStoredDate(u"20260314").ToUtf8(), std::string("Northside")}) {
        EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
    }
    EXPECT_EQ(std::find(words.begin(), words.end(), FormatStoredDate(u"20260320").ToUtf8()), words.end())
        << "not today's date";
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Void Confirmation: Are you sure you want to void this invoice?"});
    EXPECT_TRUE(ItemLines(screen.GetDocument()).empty());
    EXPECT_EQ(Stock()[0], "101|10");
    EXPECT_EQ(Rows(u"returns_header", {u"isActive"}), RowTexts{"N"});
    EXPECT_EQ(Rows(u"returns", {u"isActive"}), RowTexts{"N"});
    EXPECT_EQ(Rows(u"refunds", {u"amount"}), RowTexts{"21.60"});
    // The balance was 0.00 after the refunded save. The void adds the 21.60 of the return back,
    // while the refund row above stays as it is, so the customer now owes the money paid out.
    EXPECT_EQ(Balance(), "21.60");
    EXPECT_FALSE(screen.LoadReturn(u"1001")) << "a voided return is not shown any more";
}

TEST_P(ReturnsScreenLayoutTest, AReturnWithoutActiveRowsShowsNoLinesAndAWalkInReturnIsNotVoided) {
    // The rows are written straight into the tables to get an active header whose only line is
    // inactive. The screen still loads such a return and shows it with no lines and a total of
    // 0.00.
    AddRow(u"returns_header", {{u"identityinvoiceno", u"2001"},
                               {u"identitycustomerno", u"99999999"},
                               {u"sdate", u"20260101"},
                               {u"isActive", u"Y"}});
    AddRow(u"returns", {{u"identityinvoiceno", u"2001"},
                        {u"identityitemno", u"104"},
                        {u"scancode", u"1004"},
                        {u"quantity", u"1"},
                        {u"unitprice", u"9.00"},
                        {u"isActive", u"N"}});
    Shared_ReturnsInvoice screen;
    Run(screen, [&] {
        Step([&] { ASSERT_TRUE(screen.LoadReturn(u"2001")); });
        ClickCaption(u"Print Receipt");
        Answer(kAnswerYes);
        ClickCaption(u"Void Return");
    });
    // The folder need not exist when nothing was printed, so a missing folder and an empty one
    // both count as no printing.
    EXPECT_FALSE(std::filesystem::exists(PrintedFolder()) && !std::filesystem::is_empty(PrintedFolder()))
        << "a return without lines prints nothing";
    EXPECT_TRUE(ItemLines(screen.GetDocument()).empty());
    EXPECT_EQ(screen.GetDocument().GetTotalTexts().total, u"0.00");
    // The refusal is the only box although Yes was ready as an answer: a walk-in return is turned
    // down before the confirmation is asked, and the header below stays active.
    EXPECT_EQ(BoxLines(), std::vector<std::string>{": Walk-in customer returns cannot be voided"});
    EXPECT_EQ(Rows(u"returns_header", {u"isActive"}), RowTexts{"Y"});
    EXPECT_EQ(CustomerBlock(screen.GetDocument()), (std::vector<std::string>{"Walk-in Customer", "", "", ""}));
}

// ---- Line buttons and printing -------------------------------------------------------------------------

TEST_P(ReturnsScreenLayoutTest, TheLineButtonsAndPrinting) {
    Shared_ReturnsInvoice screen;
    std::vector<std::string> boxesWithoutLine;
    std::vector<std::string> afterEdit;
    std::vector<std::string> afterDelete;
    std::vector<std::string> printedBeforeSave;
    Run(screen, [&] {
        StartReturn(u"5001", {u"3002"});
        Step([this] { m_scope->boxes.clear(); });
        ClickCaption(u"Delete Item");
        Step([&] {
            EXPECT_TRUE(BoxLines().empty()) << "Delete Item without lines asks nothing";
            // Printing is called directly, not by its button, to reach it while the new return has
            // no lines yet. The result is kept and checked after the run. PrintedWords() also
            // relies on it, as it accepts one file only.
            screen.PrintReceipt();
            if (std::filesystem::exists(PrintedFolder()) && !std::filesystem::is_empty(PrintedFolder())) {
                printedBeforeSave.push_back("printed");
            }
        });
        ReturnItem(u"1001", u"1");
        ReturnItem(u"1004", u"1");
        // Edit Item and Delete Item with the blank last line selected do nothing.
        Step([this] { m_scope->boxes.clear(); });
        ClickCaption(u"Edit Item");
        ClickCaption(u"Delete Item");
        Step([&] { boxesWithoutLine = BoxLines(); });
        // Edit Item on 1004: the quantity typed is kept, the price and discount are not.
        SelectLine(screen, 1);
        // The 3 is not held back by the sale, because SKU 1004 is not on sale 3002. The price of
        // 99.00 and the discount of 50 typed along with it must leave 9.00 and 0.00 standing.
        EditSelected(u"3", u"99.00", u"50");
        Step([&] { afterEdit = ItemLines(screen.GetDocument()); });
        SelectLine(screen, 1);
        // After a No the line is still there and still selected, so the second click asks again
        // without another SelectLine, and the Yes then removes it.
        Answer(kAnswerNo);
        ClickCaption(u"Delete Item");
        Answer(kAnswerYes);
        ClickCaption(u"Delete Item");
        Step([&] { afterDelete = ItemLines(screen.GetDocument()); });
        ReturnItem(u"1004", u"2");
        Answer(kAnswerNo);
        ClickCaption(u"Save");
        ClickCaption(u"Print Receipt");
    });
    EXPECT_TRUE(boxesWithoutLine.empty()) << "Delete Item without a selected line asks nothing";
    EXPECT_TRUE(printedBeforeSave.empty()) << "an empty document prints nothing";
    EXPECT_EQ(afterEdit, (std::vector<std::string>{"1001|1|10.00|8.000|0.00", "1004|3|9.00|8.250|0.00"}));
    EXPECT_EQ(afterDelete, std::vector<std::string>{"1001|1|10.00|8.000|0.00"});
    const std::vector<std::string> words = PrintedWords(PrintedFolder());
    ASSERT_FALSE(words.empty());
    for (const char* word : {"RETURN", "1001", "1004", "Widget", "Filter", "Northside"}) {
        EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
    }
}

// These cases run once on each back-end, so what they expect has to hold for both.
INSTANTIATE_TEST_SUITE_P(Backends, ReturnsScreenTest,
                         ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite), SalesBackendName);
// The derived suite needs an instantiation of its own, since GoogleTest binds parameters to a
// suite by its name and does not pass on those of the base class.
INSTANTIATE_TEST_SUITE_P(Sqlite, ReturnsScreenLayoutTest, ::testing::Values(juxDatabase::TypeSqlite),
                         SalesBackendName);

} // namespace
