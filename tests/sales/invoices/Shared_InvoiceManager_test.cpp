// The invoice manager driven as the sale screen drives it (NewInvoice, SetHeader, AddLine per line,
// SaveInvoice) over the sale fixture on every back-end: what is stored, how stock and the customer's
// balance move, and that a failed save leaves stock, balances and the tables as they were.
#include "sales/invoices/Shared_InvoiceManager.h"

#include "tests/sales/invoices/StoredInvoiceFixture.h"
#include "tests/sales/WorkedSale.h"
#include "tests/sales/WorkedSaleInvoice.h"
#include "tests/schema/TableRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using RowTexts = std::vector<std::string>;

// The columns of the header and of the lines the checks compare.
const std::vector<juxString> kHeaderColumns = {u"identityinvoiceno", u"isActive",    u"identitycustomerno",
                                               u"isQuote",           u"isTaxExempt", u"invoiceTotal"};
const std::vector<juxString> kAmountColumns = {u"identityinvoiceno", u"scancode",       u"taxrate",
                                               u"discountpercent",   u"discountAmount", u"taxAmount",
                                               u"commissionamount",  u"lastcost"};

// Reads the stored tables back as text, one string per row with "|" between the values, so a whole
// table compares with a list of literals. An empty value leaves nothing between its bars, as the
// last cost of the service line does.
class InvoiceManagerTest : public StoredInvoiceTest {
  protected:
    RowTexts Headers() { return Rows(u"invoice_header", kHeaderColumns); }
    // Pass other columns where a check is about quantities or prices instead of the amounts.
    RowTexts Details(const std::vector<juxString>& columns = kAmountColumns) {
        return Rows(u"invoice_detail", columns);
    }
};

TEST_P(InvoiceManagerTest, TheWorkedSaleSavedNewStoresWhatWasShownAndTakesStockAndBalance) {
    Shared_InvoiceManager manager;
    ASSERT_EQ(SaveWorkedSale(manager), 1) << manager.GetLastErrorText().ToUtf8();
    EXPECT_EQ(manager.GetInvoiceNumber(), u"1001");
    // A successful save turns the new invoice into a stored one, so another SaveInvoice on this
    // manager would write to 1001 again.
    EXPECT_FALSE(manager.IsNewInvoice());
    EXPECT_EQ(manager.GetLastErrorText(), juxString());
    EXPECT_EQ(Headers(), RowTexts{"1001|Y|5001|N|N|68.82"});
    EXPECT_EQ(Details(),
              (RowTexts{"1001|1001|8.25|10.00|2.50|1.86|1.25|8.00", "1001|1002|8.25|0.00|0.00|0.49|0|1.00",
                        "1001|2001|0.00|5.00|2.00|0.00|3.00|"}));
    EXPECT_EQ(Details({u"identityitemno", u"quantity", u"unitprice", u"optionsprice", u"identityemployeeno",
                       u"isService", u"isActive"}),
              (RowTexts{"101|2|12.50|0.00|7|N|Y", "102|3|1.99|0.00|7|N|Y", "103|1|40.00|0.00|7|Y|Y"}));
    // Services move too.
    EXPECT_EQ(Stock(), (RowTexts{"101|8", "102|97", "103|-1"}));
    // The customer on the header is charged the rounded total; the other two balances must not
    // move.
    EXPECT_EQ(Balances(), (RowTexts{"5001|68.82", "5002|0.00", "5003|0.00"}));
    INVOICEHEADERINFO header;
    // SaveInvoice also puts the total it worked out into the manager's own header, where SetHeader
    // takes no total.
    manager.GetHeader(header);
    EXPECT_EQ(header.invoiceTotal, u"68.82");

    // The options price counts per unit, as on screen: the stored total is the one the customer saw.
    ASSERT_EQ(SaveWorkedSale(manager, WorkedSaleVariant::Options), 1) << manager.GetLastErrorText().ToUtf8();
    // The same manager now yields a second number, with nothing of the first invoice carried over.
    EXPECT_EQ(manager.GetInvoiceNumber(), u"1002");
    EXPECT_EQ(Headers(), (RowTexts{"1001|Y|5001|N|N|68.82", "1002|Y|5001|N|N|73.69"}));
    // Rows 0 to 2 belong to invoice 1001, so index 4 is the second line of invoice 1002. Its tax
    // is 3 x (1.99 + 1.50) x 8.25 % = 0.863775, stored as 0.86.
    EXPECT_EQ(Details({u"identityinvoiceno", u"scancode", u"optionsprice", u"taxAmount"})[4],
              "1002|1002|1.50|0.86");
    // 68.82 + 73.69.
    EXPECT_EQ(Balances()[0], "5001|142.51");
    EXPECT_EQ(Stock(), (RowTexts{"101|6", "102|94", "103|-2"}));
}

// The cases of a save run one after another on one database; each compares what it changed.
TEST_P(InvoiceManagerTest, SavesOfStoredInvoicesQuotesAndOddLinesStoreAndMoveWhatTheyShould) {
    struct Case {
        const char* name;
        std::function<void(Shared_InvoiceManager&)> run;
    };
    // The order matters: invoice numbers, stock, balance and the manager's current invoice pass
    // from one case to the next. The numbers run 1001 for the edited sale, 1002 for the quote,
    // 1003 for the walk-in sale, 1004 and 1005 for the last two saves, so a case put in between
    // shifts the figures after it.
    const Case cases[] = {
        {"a stored 3-line invoice saved with 2 lines",
         [&](Shared_InvoiceManager& manager) {
             ASSERT_EQ(SaveWorkedSale(manager), 1);
             // Read between the two saves, to show what the first one took before the second gives
             // it back.
             const RowTexts stock = Stock();
             // Drops the lines but keeps the invoice number and header, which makes the next save
             // an update of 1001.
             manager.ClearLines();
             AddWorkedSaleLine(manager, WorkedSaleLines(WorkedSaleVariant::Plain)[0]);
             AddWorkedSaleLine(manager, {u"1002", u"5", u"1.99", 0, 0});
             ASSERT_EQ(manager.SaveInvoice(), 1) << manager.GetLastErrorText().ToUtf8();
             EXPECT_EQ(manager.GetInvoiceNumber(), u"1001");
             // 24.35625 for the first line and 5 x 1.99 x 1.0825 = 10.770875 for the second make
             // 35.127125.
             EXPECT_EQ(Headers(), RowTexts{"1001|Y|5001|N|N|35.13"});
             EXPECT_EQ(Details({u"identityinvoiceno", u"scancode", u"quantity"}),
                       (RowTexts{"1001|1001|2", "1001|1002|5"}));
             // All three given back, the two taken.
             EXPECT_EQ(stock, (RowTexts{"101|8", "102|97", "103|-1"}));
             // For item 102 that is 97 + 3 - 5 = 95, and for the dropped service -1 + 1 = 0.
             EXPECT_EQ(Stock(), (RowTexts{"101|8", "102|95", "103|0"}));
             // 68.82, then 35.13 - 68.82.
             EXPECT_EQ(Balances()[0], "5001|35.13");
         }},
        {"the stored invoice saved again as a quote",
         [&](Shared_InvoiceManager& manager) {
             // Only the header is set again, with the quote flag; the manager still holds the two
             // lines of invoice 1001 from the case before.
             SetWorkedSaleHeader(manager, kWorkedSaleCustomer, 1);
             ASSERT_EQ(manager.SaveInvoice(), 1) << manager.GetLastErrorText().ToUtf8();
             // Its stock comes back; total and balance stay.
             EXPECT_EQ(Stock(), (RowTexts{"101|10", "102|100", "103|0"}));
             // Compare the quote below, which never was a sale: its total is left empty.
             EXPECT_EQ(Headers(), RowTexts{"1001|Y|5001|Y|N|35.13"});
             EXPECT_EQ(Balances()[0], "5001|35.13");
         }},
        {"a quote",
         [&](Shared_InvoiceManager& manager) {
             // Unlike the case before, this quote is saved under a number of its own, so there is
             // no earlier sale to undo.
             ASSERT_EQ(SaveWorkedSale(manager, WorkedSaleVariant::Plain, kWorkedSaleCustomer, 1), 1);
             EXPECT_EQ(Headers()[1], "1002|Y|5001|Y|N|");
             // A quote keeps its figures in quoteQuantity and quoteUnitPrice and has 0 in quantity
             // and unitprice, with no commission, tax or discount amount. The rows of 1001 show
             // that a sale turned into a quote is rewritten the same way.
             EXPECT_EQ(Rows(u"invoice_detail",
                            {u"identityinvoiceno", u"quantity", u"unitprice", u"quoteQuantity",
                             u"quoteUnitPrice", u"commissionamount", u"taxAmount", u"discountAmount"}),
                       (RowTexts{"1001|0|0|2|12.50|0|0.00|0.00", "1001|0|0|5|1.99|0|0.00|0.00",
                                 "1002|0|0|2|12.50|0|0.00|0.00", "1002|0|0|3|1.99|0|0.00|0.00",
                                 "1002|0|0|1|40.00|0|0.00|0.00"}));
             // Same figures as before the quote was saved: a quote takes no stock.
             EXPECT_EQ(Stock(), (RowTexts{"101|10", "102|100", "103|0"}));
             EXPECT_EQ(Balances()[0], "5001|35.13");
         }},
        {"the walk-in customer",
         [&](Shared_InvoiceManager& manager) {
             // The whole list is kept, because a sale to the walk-in number must change no
             // customer's balance, though it is stored with its full total and takes stock.
             const RowTexts balances = Balances();
             ASSERT_EQ(SaveWorkedSale(manager, WorkedSaleVariant::Plain, u"99999999"), 1);
             EXPECT_EQ(Headers()[2], "1003|Y|99999999|N|N|68.82");
             EXPECT_EQ(Balances(), balances);
             EXPECT_EQ(Stock(), (RowTexts{"101|8", "102|97", "103|-1"}));
         }},
        {"a stored invoice saved without lines",
         [&](Shared_InvoiceManager& manager) {
             // The manager still stands on invoice 1003, so this empties that invoice and does not
             // start another.
             manager.ClearLines();
             ASSERT_EQ(manager.SaveInvoice(), 1) << manager.GetLastErrorText().ToUtf8();
             EXPECT_EQ(Headers()[2], "1003|Y|99999999|N|N|0.00");
             // Five rows remain, two of 1001 and three of 1002; none is left under 1003.
             EXPECT_EQ(Details({u"identityinvoiceno"}), (RowTexts{"1001", "1001", "1002", "1002", "1002"}));
             // What the walk-in sale took is given back, although no new line names those items.
             EXPECT_EQ(Stock(), (RowTexts{"101|10", "102|100", "103|0"}));
         }},
        {"a quantity of 1.5 and a SKU no product has",
         [&](Shared_InvoiceManager& manager) {
             // Without this the save would overwrite invoice 1003. The header has to be set
             // afterwards, since NewInvoice empties it.
             manager.NewInvoice();
             SetWorkedSaleHeader(manager);
             AddWorkedSaleLine(manager, {u"1001", u"1.5", u"12.50", 0, 0});
             int service = 0;
             // The line has a SKU but no item number, and no product to look up. It is still
             // stored, taxed and counted in the total.
             manager.AddLine(u"", u"9999", u"", service, u"", u"Gone", u"1", u"5.00", u"", u"", u"1", u"5.00",
                             u"8.25", u"0.00", u"0.00", u"", u"1", kWorkedSaleCustomer, u"0", kWorkedSaleDate,
                             u"", u"0.00", u"");
             ASSERT_EQ(manager.SaveInvoice(), 1) << manager.GetLastErrorText().ToUtf8();
             // 18.75 + 1.546875 and 5.00 + 0.4125.
             EXPECT_EQ(Headers()[3], "1004|Y|5001|N|N|25.71");
             // The table holds the lines of earlier cases too, so the two of this invoice are
             // taken from the end.
             const RowTexts details = Details();
             // The tax of 1.546875 is kept as 1.55, and the commission of 5 % of 18.75 = 0.9375 as
             // 0.94.
             EXPECT_EQ(details[details.size() - 2], "1004|1001|8.25|0.00|0.00|1.55|0.94|8.00");
             // With no product behind it the line earns no commission and its last cost stays
             // empty.
             EXPECT_EQ(details.back(), "1004|9999|8.25|0.00|0.00|0.41|0|");
             // Stock stays a whole number: item 101 goes from 10 to 9 for a quantity of 1.5. The
             // unknown SKU moves nothing.
             EXPECT_EQ(Stock(), (RowTexts{"101|9", "102|100", "103|0"}));
             // 35.13 + 25.71; the walk-in sale and the quote in between added nothing.
             EXPECT_EQ(Balances()[0], "5001|60.84");
         }},
        {"a fixed commission per line and a percent of quantity x price",
         [&](Shared_InvoiceManager& manager) {
             // The rates are changed in the inventory table before the save, and the save must
             // pick them up from there.
             SetColumn(u"inventory", {{u"identityitemno", u"101"}}, u"commissionrate", u"10");
             SetColumn(u"inventory", {{u"identityitemno", u"103"}}, u"commissionrate", u"2.00");
             manager.NewInvoice();
             SetWorkedSaleHeader(manager);
             AddWorkedSaleLine(manager, {u"1001", u"2", u"12.50", 0, 0});
             AddWorkedSaleLine(manager, {u"2001", u"2", u"40.00", 0, 0});
             AddWorkedSaleLine(manager, {u"1002", u"2", u"1.99", 0, 0});
             ASSERT_EQ(manager.SaveInvoice(), 1) << manager.GetLastErrorText().ToUtf8();
             // Read in full and then cut to the last three rows, which are those of invoice 1005.
             const RowTexts details =
                 Details({u"identityinvoiceno", u"scancode", u"quantity", u"commissionamount"});
             // 10 % of 2 x 12.50; method "A" pays its 2.00 once, whatever the quantity; 102 earns none.
             EXPECT_EQ(RowTexts(details.end() - 3, details.end()),
                       (RowTexts{"1005|1001|2|2.50", "1005|2001|2|2.00", "1005|1002|2|0"}));
             // Puts back the rates the earlier cases counted with: 5 % for item 101 and a fixed
             // 3.00 for item 103.
             SetColumn(u"inventory", {{u"identityitemno", u"101"}}, u"commissionrate", u"5");
             SetColumn(u"inventory", {{u"identityitemno", u"103"}}, u"commissionrate", u"3.00");
         }},
        {"a counter that cannot be drawn",
         [&](Shared_InvoiceManager& manager) {
             // The counter holds the last number drawn, so the five saves so far leave 1005. The
             // check also proves there is a row to take away.
             ASSERT_EQ(ReadRows(*m_db, u"identitykeys", {u"keyvalue"}), RowTexts{"1005"});
             // Empties the counter table through a recordset: open it, trim it to no rows and
             // write that back. With no row left, the next save cannot draw a number. This has to
             // stay the last case, as the counter is not restored.
             uint32_t id = 0;
             ASSERT_EQ(m_db->CreateRecordset(id), 1);
             ASSERT_EQ(m_db->RecordsetOpen(id, u"identitykeys"), 1);
             ASSERT_EQ(m_db->RecordsetTrimToSize(id, 0), 1);
             ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
             m_db->RecordsetClose(id);
             // Everything is recorded just before the attempt, because the tables are full of rows
             // from the earlier cases.
             const RowTexts headers = Headers();
             const RowTexts details = Details();
             const RowTexts stock = Stock();
             const RowTexts balances = Balances();
             EXPECT_EQ(SaveWorkedSale(manager), 0);
             EXPECT_EQ(manager.GetLastErrorText(), u"SaveInvoice: unable to get a new invoice number");
             // The manager must not take on a number it failed to draw: the invoice stays new and
             // its number empty.
             EXPECT_TRUE(manager.IsNewInvoice());
             EXPECT_EQ(manager.GetInvoiceNumber(), juxString());
             EXPECT_EQ(Headers(), headers);
             EXPECT_EQ(Details(), details);
             EXPECT_EQ(Stock(), stock);
             EXPECT_EQ(Balances(), balances);
         }},
    };
    // One manager serves the whole run, because several cases go on with the invoice the case
    // before left in it.
    Shared_InvoiceManager manager;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.run(manager);
        // A failed ASSERT inside a case returns from its lambda only. The loop has to stop by
        // itself, or the later cases would run on figures that no longer hold.
        if (HasFatalFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, InvoiceManagerTest, JUX_SALES_BACKENDS, SalesBackendName);

// A save refused at one step: on SQLite by a trigger that aborts the statement (the write-back then
// commits the other rows), on the record-file database by the wrapper refusing the whole update of the
// table. In every case stock and balances stay as they were and the last error says what failed.
class InvoiceManagerFailureTest : public InvoiceManagerTest {
  protected:
    // Runs the save itself, so the refusal must be in place before the call. Only the start of the
    // error text is compared, which leaves room for further detail after the reason.
    void ExpectFailedWith(Shared_InvoiceManager& manager, const char* reason) {
        EXPECT_EQ(manager.SaveInvoice(), 0);
        EXPECT_TRUE(
            manager.GetLastErrorText().StartsWith(juxString(u"SaveInvoice: ") + Utf8ToWide(reason), 1))
            << manager.GetLastErrorText().ToUtf8();
    }
};

TEST_P(InvoiceManagerFailureTest, ARefusedSaveLeavesStockBalancesAndRowsAsTheyWere) {
    // Both are read before anything is saved and stay the yardstick for the refused new sales.
    const RowTexts stock = Stock();
    const RowTexts balances = Balances();
    struct Failure {
        const char* name;
        std::function<void(Shared_InvoiceManager&)> run;
    };
    // The worked sale as a new invoice, refused at one table; afterwards no row under the drawn number,
    // active or not (the number is spent), and nothing moved.
    const auto refuseNewSale = [&](Shared_InvoiceManager& manager, const juxString& table,
                                   const juxString& trigger, const char* reason) {
        // Makes the helper independent of what the manager held before, including the sale of a
        // previous failure.
        manager.NewInvoice();
        SetWorkedSaleHeader(manager);
        AddWorkedSaleLines(manager, WorkedSaleVariant::Plain);
        // Set just before the save and lifted right after it by Allow(), so that it meets the save
        // and nothing else.
        Refuse(table, trigger);
        ExpectFailedWith(manager, reason);
        Allow();
        // Though a number was drawn, the manager must not keep it, or a second attempt would be
        // taken for an update of an invoice that does not exist.
        EXPECT_TRUE(manager.IsNewInvoice());
        EXPECT_EQ(Headers(), RowTexts{});
        EXPECT_EQ(Details(), RowTexts{});
        EXPECT_EQ(Stock(), stock);
        EXPECT_EQ(Balances(), balances);
    };
    // The order matters here too: the first two refusals spend 1001 and 1002, and the third case
    // edits the invoice 1003 that the second one finally stores.
    const Failure failures[] = {
        {"the header of a new invoice",
         [&](Shared_InvoiceManager& manager) {
             refuseNewSale(manager, u"invoice_header", u"BEFORE INSERT ON invoice_header",
                           "unable to write the invoice header");
         }},
        {"the lines of a new invoice",
         [&](Shared_InvoiceManager& manager) {
             // The trigger hits the second of three lines, so on SQLite the failure comes when the
             // header and another line may already be written.
             refuseNewSale(manager, u"invoice_detail",
                           u"BEFORE INSERT ON invoice_detail WHEN NEW.scancode = '1002'",
                           "unable to write the invoice lines");
             // Saved again without entering anything: the header and lines must have survived the
             // failure in the manager's memory.
             ASSERT_EQ(manager.SaveInvoice(), 1) << manager.GetLastErrorText().ToUtf8();
             // The next number is drawn, and the spent 1002 is not used again.
             EXPECT_EQ(manager.GetInvoiceNumber(), u"1003");
             EXPECT_EQ(Headers(), RowTexts{"1003|Y|5001|N|N|68.82"});
             EXPECT_EQ(Details({u"identityinvoiceno", u"scancode"}),
                       (RowTexts{"1003|1001", "1003|1002", "1003|2001"}));
             // Taken once, although the sale was attempted twice.
             EXPECT_EQ(Stock(), (RowTexts{"101|8", "102|97", "103|-1"}));
             EXPECT_EQ(Balances()[0], "5001|68.82");
         }},
        {"line 2 of a stored invoice saved again",
         [&](Shared_InvoiceManager& manager) {
             // The invoice 1003 of the case before (1001 and 1002 were spent): A 2, B 3, S 1, 68.82.
             manager.SetHeader(kWorkedSaleDate, kSaleClerkNumber, kWorkedSaleCustomer, u"", u"", u"", u"", 0,
                               u"", u"", u"", u"", u"", u"", u"N", u"", 0, 0, u"Pat Lee", u"", u"");
             // The number 1003 stays, so the three lines below replace the stored ones.
             manager.ClearLines();
             // The new total is 36.534375 for 3 x 12.50 less 10 % plus tax, 8.6167 for 4 x 1.99
             // plus tax and 38.00 for the service, together 83.151075.
             AddWorkedSaleLine(manager, {u"1001", u"3", u"12.50", 10, 0});
             AddWorkedSaleLine(manager, {u"1002", u"4", u"1.99", 0, 0});
             AddWorkedSaleLine(manager, WorkedSaleLines(WorkedSaleVariant::Plain)[2]);
             // The contact name is new in this edit, which makes it show whether the stored header
             // was touched.
             const std::vector<juxString> columns = {u"identityinvoiceno", u"invoiceTotal", u"contactname"};
             // Refuses an UPDATE this time: lines already stored are changed in place, not
             // inserted.
             Refuse(u"invoice_detail", u"BEFORE UPDATE ON invoice_detail WHEN OLD.scancode = '1002'");
             ExpectFailedWith(manager, "unable to write the invoice lines");
             Allow();
             EXPECT_EQ(manager.GetInvoiceNumber(), u"1003");
             // The old total and the empty contact name show that the header of the failed edit
             // did not stay behind.
             EXPECT_EQ(Rows(u"invoice_header", columns), RowTexts{"1003|68.82|"});
             // Still the figures of the first save: neither the giving back of the old lines nor
             // the taking of the new ones may remain.
             EXPECT_EQ(Stock(), (RowTexts{"101|8", "102|97", "103|-1"}));
             EXPECT_EQ(Balances()[0], "5001|68.82");
             // Each item's stock before the first save minus its new quantity; the balance moved once by
             // 83.15 - 68.82.
             ASSERT_EQ(manager.SaveInvoice(), 1) << manager.GetLastErrorText().ToUtf8();
             EXPECT_EQ(Rows(u"invoice_header", columns), RowTexts{"1003|83.15|Pat Lee"});
             EXPECT_EQ(Details({u"scancode", u"quantity"}), (RowTexts{"1001|3", "1002|4", "2001|1"}));
             // 10 - 3, 100 - 4 and 0 - 1. A stock movement left over from the failed attempt would
             // show here as a difference.
             EXPECT_EQ(Stock(), (RowTexts{"101|7", "102|96", "103|-1"}));
             EXPECT_EQ(Balances()[0], "5001|83.15");
         }},
    };
    Shared_InvoiceManager manager;
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        failure.run(manager);
        // As in the test above, an ASSERT leaves the lambda only, and the third case cannot run
        // without the invoice of the second.
        if (HasFatalFailure()) {
            return;
        }
    }
}

// Limited to the two back-ends for which a way of refusing a write is described above.
INSTANTIATE_TEST_SUITE_P(Backends, InvoiceManagerFailureTest,
                         ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite),
                         SalesBackendName);

// On SQLite the save is one transaction: a refused line takes the header and the other lines back with
// it, so nothing is left to remove (a refused removal would not matter) and the log names the invoice
// that was not stored.
using InvoiceManagerSqliteFailureTest = InvoiceManagerFailureTest;

// Removals are refused as well as the line, so a save that relied on deleting its half-written
// rows would leave some behind. The rows must vanish through the rollback alone.
TEST_P(InvoiceManagerSqliteFailureTest, ARefusedLineTakesTheWholeInvoiceBackAndTheLogNamesIt) {
    const RowTexts stock = Stock();
    const RowTexts balances = Balances();
    ASSERT_EQ(
        m_env.Sql().ExecuteSQL(u"CREATE TRIGGER refused_removal BEFORE DELETE ON invoice_detail BEGIN SELECT "
                               u"RAISE(ABORT, 'refused by the test'); END",
                               0),
        1);
    Refuse(u"invoice_detail", u"BEFORE INSERT ON invoice_detail WHEN NEW.scancode = '1002'");
    // Cleared after the triggers are set up, so the lines counted below come from this save.
    m_env.ClearLog();
    // A manager built without a number starts as a new invoice, so NewInvoice is not needed first.
    Shared_InvoiceManager manager;
    SetWorkedSaleHeader(manager);
    AddWorkedSaleLines(manager, WorkedSaleVariant::Plain);
    ExpectFailedWith(manager, "unable to write the invoice lines");
    EXPECT_TRUE(manager.IsNewInvoice());
    // The header was accepted by the database before the line was refused, and still must not be
    // there.
    EXPECT_EQ(Headers(), RowTexts{});
    EXPECT_EQ(Details({u"identityinvoiceno", u"scancode"}), RowTexts{});
    EXPECT_EQ(Stock(), stock);
    EXPECT_EQ(Balances(), balances);
    int named = 0;
    int undone = 0;
    // Counts matching lines instead of stopping at the first, so that a message logged twice fails
    // too.
    for (const std::string& line : m_env.LogLines()) {
        named += line.find("SaveInvoice: invoice 1001 was not stored: unable to write the invoice lines") !=
                         std::string::npos
                     ? 1
                     : 0;
        undone += line.find("could not be taken back") != std::string::npos ? 1 : 0;
    }
    // The log names the drawn number 1001, which the manager itself no longer gives, as it is back
    // to a new invoice.
    EXPECT_EQ(named, 1);
    // No message about rows that could not be taken back: no removal was tried and refused.
    EXPECT_EQ(undone, 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, InvoiceManagerSqliteFailureTest,
                         ::testing::Values(juxDatabase::TypeSqlite), SalesBackendName);

// The records alone: no table is read.
TEST(InvoiceManagerRecordsTest, LinesAndHeaderAreCopiedAsGiven) {
    // Set before any line is added, because a line given employee "0" takes the number of the
    // current user.
    g_theApp().SetCurrentUser(kSaleClerkNumber, kSaleClerkName);
    // Starting with a number marks the invoice as stored without reading it from a table.
    Shared_InvoiceManager manager(u"1234");
    EXPECT_FALSE(manager.IsNewInvoice());
    // A number counts as stored only if it is above zero, so "0" and "-3" both give a new invoice.
    EXPECT_TRUE(Shared_InvoiceManager(u"0").IsNewInvoice());
    EXPECT_TRUE(Shared_InvoiceManager(u"-3").IsNewInvoice());

    AddWorkedSaleLines(manager, WorkedSaleVariant::Plain);
    int service = 1;
    // A fourth line that fills the fields the worked lines leave out, with employee 12 given
    // outright so that the current user must not replace it.
    manager.AddLine(u"103", u"2001", u"P-1", service, u"2", u"Service S", u"1", u"40.00", u"", u"", u"", u"",
                    u"0.00", u"0.00", u"1.50", u"20260110", u"2", u"5001", u"12", u"20260105", u"11,12",
                    u"3.00", u"R");
    // Two rows are put in beforehand, one with a stale SKU: GetLines must replace the content.
    // Appending would give 6 rows, not 4.
    std::vector<INVOICELINEINFO> lines(2);
    lines[0].scancode = u"stale";
    ASSERT_EQ(manager.GetLines(lines), 1);
    ASSERT_EQ(lines.size(), 4U);
    std::vector<std::string> seen;
    for (const INVOICELINEINFO& line : lines) {
        seen.push_back((line.scancode + u"|" + line.quantity + u"|" + line.taxrate + u"|" +
                        line.discountpercent + u"|" + line.identityemployeeno + u"|" + line.taxamount + u"|" +
                        line.lineTotal)
                           .ToUtf8());
    }
    // Employee "0" is the current user; taxamount and lineTotal stay empty.
    EXPECT_EQ(seen, (RowTexts{"1001|2|8.25|10.00|7||", "1002|3|8.25|0.00|7||", "2001|1|0.00|5.00|7||",
                              "2001|1|0.00|0.00|12||"}));
    // Refers into the vector, so it may be used only until GetLines fills that vector again below.
    const INVOICELINEINFO& last = lines.back();
    EXPECT_EQ((last.partnumber + u"|" + last.weight + u"|" + last.discountamount + u"|" + last.duedate +
               u"|" + last.identitysalestaxno + u"|" + last.itemoptions + u"|" + last.optionsprice + u"|" +
               last.itemStatus)
                  .ToUtf8(),
              "P-1|2|1.50|20260110|2|11,12|3.00|R");
    EXPECT_EQ(last.isService, 1);

    manager.ClearLines();
    // An invoice without lines is no failure: the call still returns 1 and empties the vector.
    EXPECT_EQ(manager.GetLines(lines), 1);
    EXPECT_TRUE(lines.empty());
    // Clearing the lines must leave the number, or saving an edited invoice would create a second
    // one.
    EXPECT_EQ(manager.GetInvoiceNumber(), u"1234");

    // Neighbouring arguments get different values, so that two swapped fields would show in the
    // checks below.
    manager.SetHeader(u"20260105", u"7", u"5002", u"1", u"2", u"3", u"20260201", 1, u"4", u"Dock", u"1 Pier",
                      u"Lakeview", u"NY", u"10001", u"N", u"5550100", 1, 0, u"Pat", u"pat@example.test",
                      u"TRK1");
    INVOICEHEADERINFO header;
    // Must be overwritten with the empty total of the manager's header, which is why the expected
    // text ends in a bar.
    header.invoiceTotal = u"stale";
    manager.GetHeader(header);
    EXPECT_EQ((header.sdate + u"|" + header.identitycustomerno + u"|" + header.identityshipcompanyno + u"|" +
               header.shiptoname + u"|" + header.shiptotelephone + u"|" + header.contactemail + u"|" +
               header.trackingno + u"|" + header.invoiceTotal)
                  .ToUtf8(),
              "20260105|5002|3|Dock|5550100|pat@example.test|TRK1|");
    EXPECT_EQ(header.shiponrequesteddate, 1);
    EXPECT_EQ(header.isTaxExempt, 1);
    EXPECT_EQ(header.isQuote, 0);

    // Starting over drops the number 1234 and the header fields, so nothing of the last customer
    // reaches the next sale.
    EXPECT_EQ(manager.NewInvoice(), 1);
    EXPECT_TRUE(manager.IsNewInvoice());
    EXPECT_EQ(manager.GetInvoiceNumber(), juxString());
    manager.GetHeader(header);
    EXPECT_EQ(header.identitycustomerno, juxString());
    // The current user belongs to the application object all tests share, so it is emptied again
    // at the end.
    g_theApp().SetCurrentUser(juxString(), juxString());
}

} // namespace
