// The received-shipments screen and the unpaid vendor invoices on the headless backend over real tables,
// on every back-end: the worked road from two received lines through two payments to a deleted line,
// the screens' checks and their boxes, the stock of fractional quantities, part numbers, a refused delete
// and the previews.
#include "tests/inventory/purchasing/ReceivingScreensFixture.h"
#include "tests/ui/grids/search/SearchDialogDriver.h"

#include <gtest/gtest.h>

namespace {

// Drives the received-shipments screen and the list of unpaid vendor invoices, and compares grids,
// previews, message boxes and stored rows with exact text. Tests seed lines with Receive or enter
// them on the screen, script the user's steps inside Run, and copy what they see into locals at
// that moment, since later steps change the tables again. The checks follow once Run has returned.
// Rows are compared as fields joined by bars, so the column order asked for in a helper is part of
// each expected string.
class ReceivedInventoryTest : public ReceivingScreensTest {
  protected:
    // The column order here is the field order of the expected line in the worked road; changing
    // one means changing the other.
    std::vector<std::string> Lines() {
        return Trimmed(kReceivedLinesTable, {u"identitysupplierno", u"identityorderno", u"identityitemno",
                                             u"itemdescription", u"quantity", u"unitprice", u"scancode",
                                             u"partnumber", u"identityemployeeno", u"sdate", u"paymentterm",
                                             u"invoicenumber"});
    }
    // The unpaid list as shown: vendor's name, invoice, totals.
    static std::vector<std::string> Listed(Shared_VendorDueInvoices& screen) {
        std::vector<std::string> rows;
        juxTable& grid = screen.GetGrid();
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            juxString vendor, invoice, total, payments, shown;
            grid.GetCellValue(row, u"identitysupplierno", vendor);
            grid.GetCellValue(row, u"invoicenumber", invoice);
            grid.GetCellValue(row, u"invoiceTotal", total);
            grid.GetCellValue(row, u"paymentsTotal", payments);
            // The cell holds the vendor's number; the display text turns it into the name the user
            // sees, as "4" into "Gas Supply".
            grid.GetDisplayText(u"identitysupplierno", vendor, shown);
            rows.push_back(shown.Trimmed().ToUtf8() + "|" + invoice.Trimmed().ToUtf8() + "|" +
                           total.Trimmed().ToUtf8() + "|" + payments.Trimmed().ToUtf8());
        }
        return rows;
    }
};

// One invoice is followed through three screens, each block building on the tables the last one
// left. The blocks cannot be reordered: the payments need the 42.50 from the two lines, and the
// negative balance at the end needs both payments.
TEST_P(ReceivedInventoryTest, TheWorkedRoadFromShipmentToPayment) {
    const std::string today = m_today.ToUtf8();
    std::vector<std::string> firstLines, firstParts, firstInvoices, secondTerms, secondInvoices, gridRows;
    std::string stockA, stockB;
    {
        Shared_ReceivedInventory screen;
        EXPECT_FALSE(Run(screen, [&] {
            ChooseVendor(screen, u"4");
            ChooseDate(screen, 2023, 1, 15);
            ChooseTerm(screen, u"NET60");
            // The blanks around the number are deliberate: the stored lines and the invoice are
            // expected to carry "INV-77" without them.
            NewShipment(screen, u" INV-77 ");
            AddItem(screen, {u"A7", u"5", u"2.50", u"AC-1", u"12", true});
            // Read before the second item is added, because the same invoice row and its total
            // change with it.
            Step([&] {
                firstLines = Lines();
                firstParts = Trimmed(u"inventory_parts", {u"identityitemno", u"partnumber", u"purchasedate"});
                firstInvoices = Invoices();
                stockA = StockOf(u"7");
            });
            // Changes the term between two lines of one invoice. The new line takes NET30, while
            // the first line and the invoice row keep NET60.
            ChooseTerm(screen, u"NET30");
            AddItem(screen, {u"B8", u"3", u"10.00"});
            Step([&] {
                secondTerms = Trimmed(kReceivedLinesTable, {u"scancode", u"paymentterm"});
                secondInvoices = Invoices();
                stockB = StockOf(u"8");
                gridRows = GridRows(screen.GetGrid(), {u"scancode", u"quantity", u"sdate", u"invoicenumber"});
            });
            Click(u"Close");
        }));
    }
    EXPECT_EQ(firstLines,
              (std::vector<std::string>{"4|12|7|Item A7|5|2.50|A7|AC-1|3|20230115|NET60|INV-77"}));
    // Stock reads on hand, then on order. Receiving 5 raises the first and lowers the second by
    // the same 5, from 8 to 3.
    EXPECT_EQ(stockA, "5.00/3.00");
    EXPECT_EQ(firstParts, (std::vector<std::string>{"7|AC-1|20230115"}));
    // The due date is the invoice date plus the 60 days of the term: January 15 plus 60 days is
    // March 16, 2023. The total is 5 x 2.50 = 12.50, nothing is paid, and the flag for a paid
    // invoice is N.
    EXPECT_EQ(firstInvoices,
              (std::vector<std::string>{"4|INV-77|20230115|NET60|20230316|12.50|0.00|N|" + today}));
    EXPECT_EQ(secondTerms, (std::vector<std::string>{"A7|NET60", "B8|NET30"}));
    // The second line adds 3 x 10.00, so 12.50 becomes 42.50 in the same row. Term and due date
    // stay those of the first line.
    EXPECT_EQ(secondInvoices,
              (std::vector<std::string>{"4|INV-77|20230115|NET60|20230316|42.50|0.00|N|" + today}));
    EXPECT_EQ(stockB, "3.00/1.00");
    EXPECT_EQ(gridRows, (std::vector<std::string>{"A7|5|20230115|INV-77", "B8|3|20230115|INV-77"}));

    // The unpaid list and two payments.
    std::vector<std::string> listedFirst, listedAfterOne, listedAfterTwo, invoiceAfterOne, invoiceAfterTwo;
    {
        Shared_VendorDueInvoices unpaid;
        EXPECT_FALSE(Run(unpaid, [&] {
            Step([&] { listedFirst = Listed(unpaid); });
            // The amount must be in place before the click, since the scripted payment answers
            // with it, and the row must be current, since the payment goes to the invoice selected
            // in the grid.
            Step([&] {
                m_paymentAmount = u"20.00";
                unpaid.GetGrid().SetCurrentRow(0);
                ClickControl(P(), unpaid, unpaid.GetAddPaymentButton());
            });
            // Reads the result of the first payment before making the second; afterwards the
            // invoice would no longer be in the list.
            Step([&] {
                listedAfterOne = Listed(unpaid);
                invoiceAfterOne = Invoices();
                m_paymentAmount = u"22.50";
                unpaid.GetGrid().SetCurrentRow(0);
                ClickControl(P(), unpaid, unpaid.GetAddPaymentButton());
            });
            Step([&] {
                listedAfterTwo = Listed(unpaid);
                invoiceAfterTwo = Invoices();
            });
            Click(u"Close");
        }));
    }
    EXPECT_EQ(listedFirst, (std::vector<std::string>{"Gas Supply|INV-77|42.50|0.00"}));
    EXPECT_EQ(m_paymentShown, (std::vector<std::string>{"4|INV-77|" + today, "4|INV-77|" + today}));
    EXPECT_EQ(Trimmed(u"paidouts", {u"sdate", u"identityvendorno", u"referenceno", u"description", u"amount",
                                    u"identityemployeeno", u"paymentType"}),
              (std::vector<std::string>{today + "|4|INV-77|Invoice payment|20.00|3|VENDORINVOICE",
                                        today + "|4|INV-77|Invoice payment|22.50|3|VENDORINVOICE"}));
    // A part payment of 20.00 leaves the flag at N and the invoice listed with 22.50 still open.
    EXPECT_EQ(invoiceAfterOne,
              (std::vector<std::string>{"4|INV-77|20230115|NET60|20230316|42.50|20.00|N|" + today}));
    EXPECT_EQ(listedAfterOne, (std::vector<std::string>{"Gas Supply|INV-77|42.50|20.00"}));
    // 20.00 + 22.50 reaches the total of 42.50, which turns the flag to Y and takes the invoice
    // off the unpaid list.
    EXPECT_EQ(invoiceAfterTwo,
              (std::vector<std::string>{"4|INV-77|20230115|NET60|20230316|42.50|42.50|Y|" + today}));
    EXPECT_TRUE(listedAfterTwo.empty());

    // B's line deleted on the shipments screen, then the receipt.
    std::vector<std::string> receiptHeaders, receiptRecords, receiptPainted, afterDeleteRecords, afterDeleteHeaders;
    {
        Shared_ReceivedInventory screen;
        // The delete asks for confirmation; without a Yes set beforehand the line would not go.
        AnswerQuestions(kAnswerYes);
        EXPECT_FALSE(Run(screen, [&] {
            ChooseVendor(screen, u"4");
            // Naming an invoice that already has lines loads them, so New Shipment serves here to
            // reopen INV-77 without choosing a date.
            NewShipment(screen, u"INV-77");
            // The receipt is read once before and once after the delete, to show that lines, total
            // and balance follow it.
            Click(u"Print Receipt");
            ReadPreview(receiptHeaders, receiptRecords, &receiptPainted);
            DeleteLine(screen, u"B8");
            Step([&] { gridRows = GridRows(screen.GetGrid(), {u"scancode"}); });
            Click(u"Print Receipt");
            ReadPreview(afterDeleteHeaders, afterDeleteRecords);
            Click(u"Close");
        }));
    }
    // In each header the text before the # and the text after it are separate parts. The balance
    // is total less payments, here 42.50 - 42.50 = 0.00.
    EXPECT_EQ(receiptHeaders, (std::vector<std::string>{"#Vendor Invoice", "#",
                                                        "Invoice Number: INV-77# Invoice Total: 42.50",
                                                        "Payment Term:   NET60# Payments Made: 42.50",
                                                        "Invoice Date:   01/15/2023#",
                                                        "#       Balance: 0.00 (dark red)"}));
    // Fatal on purpose: the lines below index into the records.
    ASSERT_EQ(receiptRecords.size(), 2u);
    EXPECT_EQ(receiptRecords[0], "A7|Item A7|5|2.50|12.50");
    EXPECT_EQ(receiptRecords[1], "B8|Item B8|3|10.00|30.00");
    EXPECT_NE(std::find(receiptPainted.begin(), receiptPainted.end(), "42.50"), receiptPainted.end())
        << "the Total column's sum at the foot";
    EXPECT_EQ(gridRows, (std::vector<std::string>{"A7"}));
    // B8 stood at 3 on hand and 1 on order. Taking 3 from both gives 0 on hand, and the on-order
    // count stops at 0 instead of going to -2.
    EXPECT_EQ(StockOf(u"8"), "0.00/0.00");
    // The total falls to the 12.50 of A7, but the payments of 42.50 and the Y stay.
    EXPECT_EQ(Invoices(), (std::vector<std::string>{"4|INV-77|20230115|NET60|20230316|12.50|42.50|Y|" + today}));
    ASSERT_EQ(afterDeleteHeaders.size(), 6u);
    // 12.50 - 42.50 = -30.00: an overpaid invoice shows a negative balance.
    EXPECT_EQ(afterDeleteHeaders[5], "#       Balance: -30.00 (dark red)");
    EXPECT_EQ(afterDeleteRecords, (std::vector<std::string>{"A7|Item A7|5|2.50|12.50"}));
    // The boxes were not cleared during this test, so this also shows that entering, paying and
    // printing raised none.
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{
                              "Delete Confirmation: Are you sure you want to delete the selected item?"}));
}

// Fills in one missing entry at a time and notes which box comes next, so the expected groups
// spell out the order of the checks: date, vendor, invoice number, payment term.
TEST_P(ReceivedInventoryTest, TheScreensChecksComeInTheirOrder) {
    Shared_ReceivedInventory screen;
    std::vector<std::vector<std::string>> boxesAfter;
    std::string invoiceShown;
    // -1 is neither enabled nor disabled, so a step that never ran shows up in the checks.
    int addEnabledAtStart = -1;
    int deleteEnabledAtStart = -1;
    std::string termAtStart;
    // Closes one group: the boxes raised since the last call are stored as one entry, then
    // cleared. Every call therefore needs its entry in the expected list, at the same position.
    auto boxes = [&] {
        Step([&] {
            boxesAfter.push_back(BoxLines());
            m_scope->boxes.clear();
        });
    };
    auto click = [&](int command) {
        // The command is copied, because this parameter is gone when the lambda returns, while the
        // screen is a local of the test and lives on.
        Step([&, command] { ClickControl(P(), screen, screen.GetButton(command)); });
    };
    EXPECT_FALSE(Run(screen, [&] {
        Step([&] {
            addEnabledAtStart = screen.GetButton(Shared_ReceivedInventory::kAddItemCommand).IsEnabled();
            deleteEnabledAtStart = screen.GetButton(Shared_ReceivedInventory::kDeleteItemCommand).IsEnabled();
            termAtStart = screen.GetTermList().GetSelectedText().ToUtf8();
            // Add Item is disabled until a shipment is loaded; its checks run as the button would.
            screen.AddItem();
        });
        boxes();
        click(Shared_ReceivedInventory::kNewShipmentCommand);
        click(Shared_ReceivedInventory::kEditShipmentCommand);
        // Delete Item too is disabled without a shipment; its check runs as the button would.
        Step([&] { screen.DeleteItem(); });
        click(Shared_ReceivedInventory::kPrintReceiptCommand);
        boxes();
        // With the date set and the vendor still missing, Add Item moves on to its next check.
        ChooseDate(screen, 2023, 1, 15);
        Step([&] { screen.AddItem(); });
        boxes();
        ChooseVendor(screen, u"4");
        Step([&] { screen.AddItem(); });
        boxes();
        // Blanks alone count as no number: the shipment is refused and a box asks for one.
        NewShipment(screen, u"   ");
        boxes();
        // Trimmed to "123", which both the field and the grid title must show. This loads the
        // shipment, so Add Item can be clicked from here on.
        NewShipment(screen, u" 123 ");
        Step([&] {
            invoiceShown = screen.GetInvoiceField().GetText().ToUtf8() + "|" + screen.GetGrid().GetTitle().ToUtf8();
            // Takes away the NONE the list starts with, leaving the term as the one thing missing.
            screen.GetTermList().SelectIndex(-1);
        });
        click(Shared_ReceivedInventory::kAddItemCommand);
        boxes();
        // Print Receipt for an invoice without lines (and so without its row) shows nothing.
        click(Shared_ReceivedInventory::kPrintReceiptCommand);
        // Adds a last entry that is no box text but a marker, "none" when no preview is open.
        Step([&] { boxesAfter.push_back({FindOpenDialog<juxMasterDetailReportDialog>(P()) ? "preview" : "none"}); });
        Click(u"Close");
    }));
    EXPECT_EQ(addEnabledAtStart, 0);
    EXPECT_EQ(deleteEnabledAtStart, 0);
    EXPECT_EQ(termAtStart, "NONE");
    EXPECT_EQ(invoiceShown, "123|Invoice Number 123");
    // The second group has four entries, for New Shipment, Edit Shipment, Delete Item and Print
    // Receipt in the order they ran. An entry that starts with a colon is a box with an empty
    // title.
    const std::vector<std::vector<std::string>> expected = {
        {"No date is selected: Please select the invoice date"},
        {"No vendor is selected: Please select a vendor first", "No vendor is selected: Please select a vendor first",
         "No vendor and/or date is selected: Please select a vendor and a date first!",
         "No invoice is selected: Please select an invoice first"},
        {"No vendor is selected: Please select the vendor from whom the shipment was received"},
        {"No vendor invoice# is specified: Please enter the vendor invoice number."},
        {": You must enter the vendor invoice number in order to create a new invoice"},
        {"No payment term is specified: Please select a payment term."},
        {"none"},
    };
    EXPECT_EQ(boxesAfter, expected);
    EXPECT_TRUE(Invoices().empty()) << "New Shipment writes nothing";
}

TEST_P(ReceivedInventoryTest, DeletingTakesBackTheWholePartAndItsPartNumber) {
    // Lines of one invoice: 2.5 of A (moves 2), 0.5 of B (moves nothing), 1 of B sharing A's part number.
    ASSERT_EQ(Receive(u"4", u"12", u"7", u"2.5", u"1.00", u"20230115", u"P-1", u"NONE", u"INV-5"), 1);
    ASSERT_EQ(Receive(u"4", u"12", u"8", u"0.5", u"1.00", u"20230115", u"", u"NONE", u"INV-5"), 1);
    ASSERT_EQ(Receive(u"4", u"12", u"8", u"1", u"1.00", u"20230115", u"P-1", u"NONE", u"INV-5"), 1);
    // Only whole units move: 2.5 of A puts 2 on hand and takes the on-order count from 8 to 6.
    EXPECT_EQ(StockOf(u"7"), "2.00/6.00");
    // The 0.5 moves nothing and the 1 moves one unit, so B goes from 4 on order to 3.
    EXPECT_EQ(StockOf(u"8"), "1.00/3.00");
    // The second receipt with P-1 adds no row; the number stays with item 7, which brought it
    // first.
    EXPECT_EQ(Trimmed(u"inventory_parts", {u"identityitemno", u"partnumber"}), (std::vector<std::string>{"7|P-1"}));

    Shared_ReceivedInventory screen;
    std::vector<std::string> afterRefusal;
    AnswerQuestions(kAnswerYes);
    EXPECT_FALSE(Run(screen, [&] {
        ChooseVendor(screen, u"4");
        NewShipment(screen, u"INV-5");
        // A refused delete moves nothing.
        Step([&] { Counting().failUpdateTable = kReceivedLinesTable; });
        DeleteLine(screen, u"A7");
        // Lifts the failure before the second try and keeps the boxes of the first apart from
        // those that follow.
        Step([&] {
            Counting().failUpdateTable = juxString();
            afterRefusal = BoxLines();
            m_scope->boxes.clear();
        });
        DeleteLine(screen, u"A7");
        Step([&] {
            juxTable& grid = screen.GetGrid();
            for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                juxString quantity;
                grid.GetCellValue(row, u"quantity", quantity);
                // Both lines left are B8, so the SKU cannot tell them apart; the quantity picks
                // the one that moved no stock.
                if (quantity.Trimmed() == u"0.5") {
                    grid.SetCurrentRow(row);
                }
            }
            ClickControl(P(), screen, screen.GetButton(Shared_ReceivedInventory::kDeleteItemCommand));
        });
        // A date changed in the grid and written on Close.
        Step([&] { ASSERT_TRUE(screen.GetGrid().SetCellValue(0, u"sdate", u"20230201")); });
        Click(u"Close");
    }));
    // At least the confirmation and the error, and the error must come last.
    ASSERT_GE(afterRefusal.size(), 2u);
    EXPECT_EQ(afterRefusal.back(), "Database error: Error deleting item");
    // A deleted line lowers the on-order count too (never below 0).
    EXPECT_EQ(StockOf(u"7"), "0.00/4.00");
    // Deleting the 0.5 line gives back nothing, just as receiving it added nothing.
    EXPECT_EQ(StockOf(u"8"), "1.00/3.00");
    // The part-number row of A went although B's line still names it.
    EXPECT_TRUE(Trimmed(u"inventory_parts", {u"partnumber"}).empty());
    EXPECT_EQ(Trimmed(kReceivedLinesTable, {u"identityitemno", u"quantity", u"sdate"}),
              (std::vector<std::string>{"8|1|20230201"}));
    // The total fell from 4.00 to the 1.00 of the last line. The invoice keeps its own date
    // although the line's was changed, and with the term NONE it is due that same day.
    EXPECT_EQ(Invoices(), (std::vector<std::string>{"4|INV-5|20230115|NONE|20230115|1.00|0.00|N|" + m_today.ToUtf8()}));
    const std::vector<std::string> boxes = BoxLines();
    EXPECT_EQ(boxes.back(), "Confirmation Required: Changes have been made, would you like to save these changes?");
}

// Invoice F-1 has lines on orders 12 and 13, so the lines must be picked by order: the one from
// order 13 may not appear, while both vendors of order 12 must.
TEST_P(ReceivedInventoryTest, TheReceivablesOfAnOrderListEveryVendorsLines) {
    ASSERT_EQ(Receive(u"4", u"12", u"7", u"5", u"2.50", u"20230115", u"", u"NONE", u"INV-77"), 1);
    ASSERT_EQ(Receive(u"20", u"12", u"8", u"2", u"10.00", u"20230116", u"", u"NONE", u"F-1"), 1);
    ASSERT_EQ(Receive(u"20", u"13", u"8", u"1", u"10.00", u"20230116", u"", u"NONE", u"F-1"), 1);
    Shared_ReceivedInventory screen;
    std::vector<std::string> headers, records, noneHeaders, noneRecords, painted;
    EXPECT_FALSE(Run(screen, [&] {
        Step([&] { ClickControl(P(), screen, screen.GetByOrderButton()); });
        ScriptGetValueAnswer(P(), {u"12"}, DialogExit::Ok);
        // Taken while the preview is open. If none is, the list stays empty and the search for the
        // sum fails.
        Step([&] {
            if (auto* viewer = FindOpenDialog<juxMasterDetailReportDialog>(P())) {
                painted = PaintedLines(*viewer);
            }
        });
        ReadPreview(headers, records);
        Step([&] { ClickControl(P(), screen, screen.GetByOrderButton()); });
        ScriptGetValueAnswer(P(), {u"99"}, DialogExit::Ok);
        ReadPreview(noneHeaders, noneRecords);
        Click(u"Close");
    }));
    EXPECT_EQ(headers, (std::vector<std::string>{"#Purchase Order Receivables", "#", "Purchase Order Number: 12#"}));
    EXPECT_EQ(records, (std::vector<std::string>{"A7|Item A7|5|2.50|12.50", "B8|Item B8|2|10.00|20.00"}));
    // 12.50 from vendor 4 plus 20.00 from vendor 20.
    EXPECT_NE(std::find(painted.begin(), painted.end(), "32.50"), painted.end()) << "the Total column's sum";
    // No line belongs to order 99, so no preview opens, and the check below shows that no box does
    // either.
    EXPECT_EQ(noneHeaders, (std::vector<std::string>{"none"}));
    // The message after << is evaluated only when the check fails, so the index is never used on
    // an empty list.
    EXPECT_TRUE(BoxLines().empty()) << BoxLines()[0];
}

// Three invoices are stored, two of them vendor 4's. The search has to offer those two and leave
// out F-1 of vendor 20.
TEST_P(ReceivedInventoryTest, EditShipmentListsTheVendorsInvoicesAndLoadsTheChosenOne) {
    ASSERT_EQ(Receive(u"4", u"12", u"7", u"5", u"2.50", u"20230115", u"", u"NONE", u"INV-77"), 1);
    ASSERT_EQ(Receive(u"4", u"12", u"8", u"2", u"10.00", u"20230116", u"", u"NONE", u"INV-78"), 1);
    ASSERT_EQ(Receive(u"20", u"12", u"8", u"1", u"10.00", u"20230116", u"", u"NONE", u"F-1"), 1);
    Shared_ReceivedInventory screen;
    std::vector<std::string> listed, rows;
    std::string invoice, vendorShown;
    int deleteEnabled = -1;
    EXPECT_FALSE(Run(screen, [&] {
        ChooseVendor(screen, u"4");
        Step([&] { ClickControl(P(), screen, screen.GetButton(Shared_ReceivedInventory::kEditShipmentCommand)); });
        Step([&] {
            auto* search = FindOpenDialog<Shared_SearchDialog>(P());
            // Returns from this step alone when it fails, which keeps the loop below from using a
            // null dialog.
            ASSERT_NE(search, nullptr);
            juxTable& grid = search->GetGrid();
            for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                juxString number, vendor, shown;
                grid.GetCellValue(row, u"invoicenumber", number);
                grid.GetCellValue(row, u"identitysupplierno", vendor);
                grid.GetDisplayText(u"identitysupplierno", vendor, shown);
                listed.push_back(shown.Trimmed().ToUtf8() + "|" + number.Trimmed().ToUtf8());
            }
            // Answered after the listing was read, since choosing an invoice ends the search.
            AnswerSearchDialog(P(), u"invoicenumber", u"INV-78");
        });
        Step([&] {
            invoice = screen.GetInvoiceField().GetText().ToUtf8();
            rows = GridRows(screen.GetGrid(), {u"scancode", u"quantity", u"invoicenumber"});
            deleteEnabled = screen.GetButton(Shared_ReceivedInventory::kDeleteItemCommand).IsEnabled();
            vendorShown = screen.GetValueLabel(0).GetText().ToUtf8() + "|" + screen.GetValueLabel(2).GetText().ToUtf8();
        });
        Click(u"Close");
    }));
    // The order in which the search lists the invoices is left open.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"Gas Supply|INV-77", "Gas Supply|INV-78"}));
    EXPECT_EQ(invoice, "INV-78");
    EXPECT_EQ(rows, (std::vector<std::string>{"B8|2|INV-78"}));
    // Delete Item starts out disabled; loading an invoice by way of the search enables it just as
    // New Shipment does.
    EXPECT_EQ(deleteEnabled, 1);
    EXPECT_EQ(vendorShown, "Gas Supply|Enid, OK 73701");
    EXPECT_TRUE(BoxLines().empty()) << BoxLines()[0];
}

// Covers the two ways Add Payment ends without a payment: an empty list, which says so in a box,
// and no dialog to enter one, which ends silently.
TEST_P(ReceivedInventoryTest, TheUnpaidListRecordsNothingWithoutTheDialog) {
    // Without invoices.
    {
        Shared_VendorDueInvoices unpaid;
        EXPECT_FALSE(Run(unpaid, [&] {
            Step([&] { ClickControl(P(), unpaid, unpaid.GetAddPaymentButton()); });
            Click(u"Close");
        }));
    }
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{": There are no unpaid invoices."}));
    // Cleared so that the empty check further down speaks for the second half alone.
    m_scope->boxes.clear();
    // With an invoice but no bill-payment dialog registered: cancelled, nothing written.
    ASSERT_EQ(Receive(u"4", u"12", u"7", u"5", u"2.50", u"20230115", u"", u"NONE", u"INV-77"), 1);
    juxSetBillPaymentDialog({});
    // Taken before the click as the reference, so a change to any invoice field read by the helper
    // would be noticed.
    const std::vector<std::string> before = Invoices();
    {
        Shared_VendorDueInvoices unpaid;
        EXPECT_FALSE(Run(unpaid, [&] {
            Step([&] {
                unpaid.GetGrid().SetCurrentRow(0);
                ClickControl(P(), unpaid, unpaid.GetAddPaymentButton());
            });
            Click(u"Close");
        }));
    }
    EXPECT_TRUE(BoxLines().empty()) << BoxLines()[0];
    EXPECT_TRUE(Trimmed(u"paidouts", {u"amount"}).empty());
    EXPECT_EQ(Invoices(), before);
}

INSTANTIATE_TEST_SUITE_P(Backends, ReceivedInventoryTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
