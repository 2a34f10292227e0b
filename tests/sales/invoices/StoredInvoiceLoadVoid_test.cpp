// A stored invoice loaded back into the invoice manager and voided, over the sale fixture with saves
// made by the manager: what comes back, how stock and the customer's balance move on a void, and that a
// refused void leaves stock, header and balance as they were and the invoice in the manager.
#include "sales/invoices/Shared_InvoiceManager.h"

#include "core/juxDateTime.h"
#include "tests/sales/invoices/StoredInvoiceFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using RowTexts = std::vector<std::string>;

// Each line as "scancode|quantity|unitprice|lineTotal".
RowTexts LineTexts(const Shared_InvoiceManager& manager) {
    // The texts keep the manager's own strings and line order, so a test compares exact decimals
    // such as "24.36" with no rounding of its own. The scancode comes first, which makes a missing
    // or swapped line visible in the failure message.
    std::vector<INVOICELINEINFO> lines;
    manager.GetLines(lines);
    RowTexts texts;
    for (const INVOICELINEINFO& line : lines) {
        texts.push_back(
            (line.scancode + u"|" + line.quantity + u"|" + line.unitprice + u"|" + line.lineTotal).ToUtf8());
    }
    return texts;
}

// Returns a copy of the header, so a test can go on checking it after the manager has loaded
// something else or been reset.
INVOICEHEADERINFO HeaderOf(const Shared_InvoiceManager& manager) {
    INVOICEHEADERINFO header;
    manager.GetHeader(header);
    return header;
}

// Adds nothing to the base fixture. It exists to give the load tests a suite name of their own,
// because GoogleTest instantiates a parameterised suite by its fixture class.
class StoredInvoiceLoadTest : public StoredInvoiceTest {};

// The cases run one after another on one database.
TEST_P(StoredInvoiceLoadTest, LoadBringsBackTheKeptLinesOfAnActiveHeader) {
    // Each save starts with NewInvoice, so one manager can store all three invoices, and they get
    // consecutive numbers starting at 1001. The cases below rely on this order.
    Shared_InvoiceManager saver;
    ASSERT_EQ(SaveWorkedSale(saver, WorkedSaleVariant::Plain, kWorkedSaleCustomer, 1), 1); // 1001, a quote
    ASSERT_EQ(SaveWorkedSale(saver), 1);                                                   // 1002
    ASSERT_EQ(SaveWorkedSale(saver, WorkedSaleVariant::Options), 1);                       // 1003
    // Written directly: an inactive invoice and one whose flags are in lower case.
    AddRow(u"invoice_header", {{u"identityinvoiceno", u"3001"},
                               {u"identitycustomerno", u"5001"},
                               {u"invoiceTotal", u"5.00"},
                               {u"isActive", u"N"}});
    // The line itself is active, so only the header's "N" can keep invoice 3001 from loading.
    AddRow(u"invoice_detail", {{u"identityinvoiceno", u"3001"},
                               {u"scancode", u"1001"},
                               {u"quantity", u"1"},
                               {u"unitprice", u"5.00"},
                               {u"isActive", u"Y"}});
    AddRow(u"invoice_header", {{u"identityinvoiceno", u"3002"},
                               {u"identitycustomerno", u"5002"},
                               {u"shiponrequesteddate", u"y"},
                               {u"isTaxExempt", u"y"},
                               {u"isQuote", u"y"},
                               {u"shiptoname", u"Dock"},
                               {u"paymentTotal", u"1.00"},
                               {u"isActive", u"Y"}});
    // The ordinary quantity and price are 0 and the quote columns hold 4 and 2.50. Reading the
    // wrong pair would give a line total of 0.00 instead of 4 x 2.50 = 10.00.
    AddRow(u"invoice_detail", {{u"identityinvoiceno", u"3002"},
                               {u"scancode", u"1002"},
                               {u"isService", u"y"},
                               {u"quantity", u"0"},
                               {u"unitprice", u"0"},
                               {u"quoteQuantity", u"4"},
                               {u"quoteUnitPrice", u"2.50"},
                               {u"taxrate", u"0"},
                               {u"isActive", u"Y"}});
    // Taken after the last header has been written and before the first load. The cases change
    // invoice_detail rows only, so any difference at the end would come from loading.
    const RowTexts headers = Rows(u"invoice_header", {u"identityinvoiceno", u"invoiceTotal"});

    struct Case {
        const char* name;
        std::function<void(Shared_InvoiceManager&)> run;
    };
    // The order matters: the second case changes lines of invoice 1002 for good, and the manager
    // carries over from one case to the next. An ASSERT that fails inside a case leaves only its
    // lambda, so the cases after it still run.
    const Case cases[] = {
        {"a quote comes back with its quote quantities and prices",
         [&](Shared_InvoiceManager& manager) {
             ASSERT_EQ(manager.LoadInvoice(u"1001"), 1);
             EXPECT_EQ(manager.GetInvoiceNumber(), u"1001");
             EXPECT_FALSE(manager.IsNewInvoice());
             EXPECT_EQ(HeaderOf(manager).isQuote, 1);
             // Line totals include discount and tax. The first line is 2 x 12.50 = 25.00, less 10
             // % = 22.50, plus 1.86 tax = 24.36. The last is 40.00 less a discount of 2.00, with
             // no tax.
             EXPECT_EQ(LineTexts(manager),
                       (RowTexts{"1001|2|12.50|24.36", "1002|3|1.99|6.46", "2001|1|40.00|38.00"}));
         }},
        {"voided and returned lines stay out",
         [&](Shared_InvoiceManager& manager) {
             // Marks two of the three lines by status alone and leaves their isActive flag as it
             // was, so it is the status that keeps them out of the load.
             SetColumn(u"invoice_detail", {{u"identityinvoiceno", u"1002"}, {u"scancode", u"1002"}},
                       u"itemStatus", u"V");
             SetColumn(u"invoice_detail", {{u"identityinvoiceno", u"1002"}, {u"scancode", u"2001"}},
                       u"itemStatus", u"R");
             ASSERT_EQ(manager.LoadInvoice(u"1002"), 1);
             EXPECT_EQ(LineTexts(manager), RowTexts{"1001|2|12.50|24.36"});
             const INVOICEHEADERINFO header = HeaderOf(manager);
             // The header total is the stored one and is not summed again from the loaded lines:
             // it stays 68.82 although the single line left comes to 24.36.
             EXPECT_EQ(header.invoiceTotal, u"68.82");
             EXPECT_EQ(header.identitycustomerno, u"5001");
             EXPECT_EQ(header.isQuote, 0);
         }},
        {"a line with options totals as on screen",
         [&](Shared_InvoiceManager& manager) {
             ASSERT_EQ(manager.LoadInvoice(u"1003"), 1);
             // The options price counts per unit: 3 x (1.99 + 1.50) = 10.47, plus 0.86 tax, gives
             // 11.33. Without the options the same line comes to 6.46.
             EXPECT_EQ(LineTexts(manager),
                       (RowTexts{"1001|2|12.50|24.36", "1002|3|1.99|11.33", "2001|1|40.00|38.00"}));
             std::vector<INVOICELINEINFO> lines;
             manager.GetLines(lines);
             EXPECT_EQ(
                 (lines[1].optionsprice + u"|" + lines[1].taxamount + u"|" + lines[1].identityemployeeno)
                     .ToUtf8(),
                 "1.50|0.86|7");
             // 24.36 + 11.33 + 38.00 = 73.69, so the stored total agrees with the line totals the
             // load works out.
             EXPECT_EQ(HeaderOf(manager).invoiceTotal, u"73.69");
         }},
        {"flags in lower case are set",
         [&](Shared_InvoiceManager& manager) {
             ASSERT_EQ(manager.LoadInvoice(u"3002"), 1);
             const INVOICEHEADERINFO header = HeaderOf(manager);
             // The flags were written as "y". A comparison that accepted only "Y" would leave
             // these fields at 0, and the line would then show its ordinary zero quantity and
             // price.
             EXPECT_EQ(header.shiponrequesteddate, 1);
             EXPECT_EQ(header.isTaxExempt, 1);
             EXPECT_EQ(header.isQuote, 1);
             EXPECT_EQ((header.shiptoname + u"|" + header.paymentTotal).ToUtf8(), "Dock|1.00");
             std::vector<INVOICELINEINFO> lines;
             manager.GetLines(lines);
             ASSERT_EQ(lines.size(), 1U);
             EXPECT_EQ(lines[0].isService, 1);
             EXPECT_EQ(LineTexts(manager), RowTexts{"1002|4|2.50|10.00"});
         }},
        {"an inactive header does not load and leaves the manager reset",
         [&](Shared_InvoiceManager& manager) {
             // Fills the manager with a valid invoice first. Otherwise the checks for an empty
             // number, header and line list would pass on a manager that had never held anything.
             ASSERT_EQ(manager.LoadInvoice(u"1003"), 1);
             EXPECT_EQ(manager.LoadInvoice(u"3001"), 0);
             EXPECT_TRUE(manager.IsNewInvoice());
             EXPECT_EQ(manager.GetInvoiceNumber(), juxString());
             EXPECT_TRUE(LineTexts(manager).empty());
             EXPECT_EQ(HeaderOf(manager).identitycustomerno, juxString());
             // A number with no header row gives the same result as an inactive header: 0, and a
             // manager that counts as new.
             EXPECT_EQ(manager.LoadInvoice(u"4444"), 0);
             EXPECT_TRUE(manager.IsNewInvoice());
         }},
    };
    // One manager serves all the cases, so lines or header fields left over from an earlier load
    // would show up in the next case's exact comparison.
    Shared_InvoiceManager manager;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.run(manager);
    }
    // Loading rewrites nothing.
    EXPECT_EQ(Rows(u"invoice_header", {u"identityinvoiceno", u"invoiceTotal"}), headers);
}

// Runs the suite once for each back-end, with the back-end's name in the test name. A
// parameterised test without such a line has no instances to run.
INSTANTIATE_TEST_SUITE_P(Backends, StoredInvoiceLoadTest, JUX_STORED_INVOICE_BACKENDS, SalesBackendName);

class StoredInvoiceVoidTest : public StoredInvoiceTest {
  protected:
    void SetUp() override {
        StoredInvoiceTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // The void writes the current date into voideddate, so the clock has to stand still for
        // the expected "20260107" to hold on whatever day the tests run.
        ASSERT_TRUE(SetFixedClock(2026, 1, 7, 10, 30, 0));
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when SetUp or the test body has failed, so the fixed
        // clock does not carry over into later tests. It is released before the base fixture takes
        // down its own state.
        ClearFixedClock();
        StoredInvoiceTest::TearDown();
    }

    RowTexts Headers() {
        return Rows(u"invoice_header",
                    {u"identityinvoiceno", u"isActive", u"invoiceTotal", u"voideddate", u"voidedbyemployee"});
    }
    RowTexts Lines() {
        return Rows(u"invoice_detail", {u"identityinvoiceno", u"scancode", u"isActive", u"itemStatus"});
    }
};

TEST_P(StoredInvoiceVoidTest, AVoidReturnsTheStockMarksTheRowsAndGivesBackTheBalance) {
    Shared_InvoiceManager manager;
    manager.NewInvoice();
    SetWorkedSaleHeader(manager);
    // The first line is 37.50 less 10 % = 33.75 and the second 1.99, together 35.74 before tax.
    // The balance of 38.69 checked below therefore includes 2.95 of tax.
    AddWorkedSaleLine(manager, {u"1001", u"3", u"12.50", 10, 0});
    AddWorkedSaleLine(manager, {u"1002", u"1", u"1.99", 0, 0});
    ASSERT_EQ(manager.SaveInvoice(), 1) << manager.GetLastErrorText().ToUtf8();
    // Confirms that the save took the stock, 10 - 3 = 7 and 100 - 1 = 99. Without this the check
    // after the void would also pass if neither step had touched the inventory.
    ASSERT_EQ(Stock(), (RowTexts{"101|7", "102|99", "103|0"}));
    ASSERT_EQ(Balances()[0], "5001|38.69");
    AddPayment(u"1001", kWorkedSaleCustomer, u"10.00");
    // AddPayment writes the payment row but leaves the header's paymentTotal alone, so the column
    // is filled here by hand to show that the void keeps it.
    SetColumn(u"invoice_header", {{u"identityinvoiceno", u"1001"}}, u"paymentTotal", u"10.00");

    // Clears whatever earlier steps left behind, so that an error text found after the void must
    // come from the void itself.
    g_theApp().GetDatabase()->SetLastErrorText(juxString());
    EXPECT_EQ(manager.VoidInvoice(), 1);
    // No read asked a table for a column it lacks (the record file keys no rows), so no such error is left
    // for a later log line to report.
    juxString lastError;
    g_theApp().GetDatabase()->GetLastErrorText(lastError);
    EXPECT_EQ(lastError.ToUtf8().find(juxDatabase::MissingColumnReason(u"juxuid").ToUtf8()), std::string::npos)
        << lastError.ToUtf8();
    // A successful void resets the manager: it holds a new invoice with no number, and the next
    // save would not write to the voided one.
    EXPECT_TRUE(manager.IsNewInvoice());
    EXPECT_EQ(manager.GetInvoiceNumber(), juxString());
    EXPECT_EQ(Stock(), (RowTexts{"101|10", "102|100", "103|0"}));
    EXPECT_EQ(Lines(), (RowTexts{"1001|1001|N|V", "1001|1002|N|V"}));
    // The totals stay on the voided header.
    EXPECT_EQ(Headers(), RowTexts{"1001|N|38.69|20260107|7"});
    EXPECT_EQ(Rows(u"invoice_header", {u"paymentTotal"}), RowTexts{"10.00"});
    EXPECT_EQ(Balances()[0], "5001|0.00");

    // A voided invoice neither loads nor is counted again.
    EXPECT_EQ(manager.LoadInvoice(u"1001"), 0);
    // Voiding rows that are already void reports success but moves nothing. If it counted them
    // again, stock would rise to 13 and 101 and the balance would fall below zero.
    EXPECT_EQ(VoidInvoiceRows(u"1001"), 1);
    EXPECT_EQ(Stock(), (RowTexts{"101|10", "102|100", "103|0"}));
    EXPECT_EQ(Balances()[0], "5001|0.00");
}

TEST_P(StoredInvoiceVoidTest, OnlyAStoredInvoiceOfAKnownCustomerMovesItsBalance) {
    struct Case {
        const char* name;
        WorkedSaleVariant variant;
        const char16_t* customer;
        int quote;
        RowTexts balancesAfterSave;
    };
    // The walk-in number has no row in the customers table, so its sale reaches no balance. The
    // quote names a real customer, 5002, and still adds nothing to what that customer owes.
    const Case cases[] = {
        {"the worked sale",
         WorkedSaleVariant::Plain,
         kWorkedSaleCustomer,
         0,
         {"5001|68.82", "5002|0.00", "5003|0.00"}},
        {"a walk-in sale", WorkedSaleVariant::Plain, u"99999999", 0, {"5001|0.00", "5002|0.00", "5003|0.00"}},
        {"a quote", WorkedSaleVariant::Options, u"5002", 1, {"5001|0.00", "5002|0.00", "5003|0.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shared_InvoiceManager manager;
        ASSERT_EQ(SaveWorkedSale(manager, c.variant, c.customer, c.quote), 1);
        EXPECT_EQ(Balances(), c.balancesAfterSave);
        EXPECT_EQ(manager.VoidInvoice(), 1);
        // Each void has to bring balances and stock back to their starting values, because the
        // next case begins from them. For the quote this also means that a void takes off nothing
        // the save never added.
        EXPECT_EQ(Balances(), (RowTexts{"5001|0.00", "5002|0.00", "5003|0.00"}));
        EXPECT_EQ(Stock(), (RowTexts{"101|10", "102|100", "103|0"}));
    }
    EXPECT_EQ(Rows(u"invoice_header", {u"isActive"}), (RowTexts{"N", "N", "N"}));
}

TEST_P(StoredInvoiceVoidTest, ANewInvoiceOrNumberZeroIsNotVoided) {
    Shared_InvoiceManager stored;
    ASSERT_EQ(SaveWorkedSale(stored), 1);
    const RowTexts headers = Headers();
    const RowTexts lines = Lines();
    const RowTexts stock = Stock();
    // Holds the sale's header and lines but is never saved, so there are no stored rows for a void
    // to act on.
    Shared_InvoiceManager fresh;
    SetWorkedSaleHeader(fresh);
    AddWorkedSaleLines(fresh, WorkedSaleVariant::Plain);
    Shared_InvoiceManager zero(u"0");
    // The list holds pointers because an initializer list of managers would hold copies, and the
    // checks after the loop look at the original object.
    for (Shared_InvoiceManager* manager : {&fresh, &zero}) {
        EXPECT_EQ(manager->VoidInvoice(), 0);
    }
    // The refused void must not clear the unsaved entry, so its three lines are still there to be
    // saved later.
    EXPECT_EQ(LineTexts(fresh).size(), 3U);
    EXPECT_EQ(Headers(), headers);
    EXPECT_EQ(Lines(), lines);
    EXPECT_EQ(Stock(), stock);
    EXPECT_EQ(Balances()[0], "5001|68.82");
}

TEST_P(StoredInvoiceVoidTest, ARefusedVoidMovesNothingAndKeepsTheInvoice) {
    Shared_InvoiceManager manager;
    ASSERT_EQ(SaveWorkedSale(manager), 1);
    const RowTexts headers = Headers();
    const RowTexts lines = Lines();
    const RowTexts stock = Stock();
    const RowTexts balances = Balances();
    // Shared by the refused attempts. The refusal is lifted right after the void, so each attempt
    // starts without the previous one's block, and the rows are compared with the snapshots taken
    // after the save. The manager must keep invoice 1001 because the final void is made through
    // it.
    const auto expectUnchanged = [&] {
        EXPECT_EQ(manager.VoidInvoice(), 0);
        Allow();
        EXPECT_EQ(manager.GetInvoiceNumber(), u"1001");
        EXPECT_FALSE(manager.IsNewInvoice());
        EXPECT_EQ(LineTexts(manager).size(), 3U);
        EXPECT_EQ(Headers(), headers);
        EXPECT_EQ(Lines(), lines);
        EXPECT_EQ(Stock(), stock);
        EXPECT_EQ(Balances(), balances);
    };
    {
        SCOPED_TRACE("every line refused");
        Refuse(u"invoice_detail", u"BEFORE UPDATE ON invoice_detail");
        expectUnchanged();
    }
    if (m_env.IsSql()) {
        // The lines written before the refused one are set back.
        SCOPED_TRACE("the second line refused");
        Refuse(u"invoice_detail", u"BEFORE UPDATE ON invoice_detail WHEN OLD.scancode = '1002'");
        expectUnchanged();
    }
    {
        SCOPED_TRACE("the lines cannot be opened");
        // Makes opening the detail table fail, so the void stops before it has any lines to mark.
        // The setting stays until it is emptied, which has to happen before the last attempt.
        Counting().failOpenTable = u"invoice_detail";
        EXPECT_EQ(manager.VoidInvoice(), 0);
        Counting().failOpenTable = juxString();
        EXPECT_EQ(Headers(), headers);
        EXPECT_EQ(Balances(), balances);
    }
    // The same manager, still holding the invoice, can void it once nothing stands in the way.
    // This also shows that the failed attempts left no state behind that blocks a retry.
    EXPECT_EQ(manager.VoidInvoice(), 1);
    EXPECT_EQ(Lines(), (RowTexts{"1001|1001|N|V", "1001|1002|N|V", "1001|2001|N|V"}));
    EXPECT_EQ(Stock(), (RowTexts{"101|10", "102|100", "103|0"}));
    EXPECT_EQ(Balances()[0], "5001|0.00");
}

INSTANTIATE_TEST_SUITE_P(Backends, StoredInvoiceVoidTest, JUX_STORED_INVOICE_BACKENDS, SalesBackendName);

} // namespace
