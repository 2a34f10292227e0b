// Saving, loading, voiding and clearing on the sale screen over the sale fixture, driven through its
// buttons: the worked sale saved and paid, the payment dialog's threshold, blank sales, prices below cost,
// the texts that are stored, failed saves and voids, quotes, opening a stored invoice, Clear Screen and
// closing with unsaved changes, the posted payments report and the cash drawer.
#include "sales/pos/App_InvoiceDialog.h"

#include "core/EMPLOYEEINFO.h"
#include "schema/DepartmentShippingCategoryTables.h"
#include "tests/sales/WorkedSale.h"
#include "tests/sales/pos/SaleScreenFixture.h"
#include "tests/ui/grids/search/SearchDialogDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using RowTexts = std::vector<std::string>;

// The bytes of a data file, or of every file below a data folder in name order.
std::string DataBytes(const juxString& path) {
    // A path that is not a folder is taken as a single file, so the same call serves a record
    // store kept in one file or spread over a folder.
    const std::filesystem::path root(path.ToUtf8());
    // The ordered set fixes the sequence of the files. Directory iteration promises no order, so
    // without the sorting two reads of unchanged data could come out different.
    std::set<std::filesystem::path> files;
    if (std::filesystem::is_directory(root)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.is_regular_file()) {
                files.insert(entry.path());
            }
        }
    } else {
        files.insert(root);
    }
    std::string bytes;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        // Each file's path goes in front of its bytes, so a file that appears, vanishes or is
        // renamed changes the result even when the bytes stay the same. Binary mode keeps
        // line-ending translation out of the comparison.
        bytes += file.string() + ":" + std::string(std::istreambuf_iterator<char>(in), {});
    }
    return bytes;
}

// Adds to the sale fixture a payment dialog, a payments report and an employee loader that the
// tests can observe, and readers that turn stored tables into rows of text joined by "|".
// Expectations can then compare whole rows, in order, with literal strings.
class SaleSaveTest : public SaleScreenTest {
  protected:
    void SetUp() override {
        SaleScreenTest::SetUp();
        // A fatal assertion or a skip in the base SetUp returns only from that function. Without
        // this check the rest of the set-up would carry on with a fixture that is not ready.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // The payment dialog: records how it was opened and, when told, takes the whole amount in cash.
        juxRegisterScreen(u"Shared_PaymentDialog", [this](juxComponent*, const juxScreenArguments& arguments) {
            // The recorded text is customer, invoice, amount: "5001|1001|68.82" means customer
            // 5001 was asked to pay 68.82 on invoice 1001.
            paymentCalls.push_back(arguments.number.ToUtf8() + "|" + arguments.secondNumber.ToUtf8() + "|" +
                                   arguments.amount.ToUtf8());
            // The flag is read when the dialog opens, not at registration, so a test can switch it
            // off after SetUp. The call is recorded and answered with 1 either way; with the flag
            // off no payment is added and the header's paymentTotal stays 0.00.
            if (payInFull) {
                AddPayment(arguments.secondNumber, arguments.number, arguments.amount);
                juxUpdateInvoicePaymentTotal(arguments.secondNumber);
            }
            return juxScreenAnswer{1, {}};
        });
        // Keeps the invoice number and the parent component of each report run, so a test can
        // check which invoice was reported and which window the report was opened from.
        juxRegisterReport(u"PrintPaymentsByInvoiceReport",
                          [this](juxComponent* parent, const juxReportArguments& arguments) {
                              reportCalls.push_back(arguments.invoice.ToUtf8());
                              reportParents.push_back(parent);
                          });
        // Knows the sale clerk alone. Any other number returns false, which the loading test uses
        // for employee 99 to reach the "ADMIN" representative name.
        juxSetEmployeeInfoLoader([](const juxString& number, EMPLOYEEINFO& employee) {
            if (number != kSaleClerkNumber) {
                return false;
            }
            employee.username = kSaleClerkName;
            return true;
        });
        // The customer the fixture supplies when a sale is created. A test that needs another one,
        // such as 5002 with its own tax rate, overwrites this before it runs the screen.
        picked = kWorkedSaleCustomer;
        // The drawer opens on every save unless a test says otherwise (read when a screen is built).
        Services().drawerSettingsFound = true;
        Services().drawerSettings.openOnInvoiceSave = 1;
    }
    void TearDown() override {
        // The loader is installed through a free function rather than held by the fixture, so it
        // is emptied here to keep it from reaching the tests that follow.
        juxSetEmployeeInfoLoader({});
        SaleScreenTest::TearDown();
    }

    // One row per stored invoice, voided ones and quotes included. Tests index into the result
    // with at() and front(), so they rely on the rows coming back in invoice number order.
    RowTexts Headers() {
        return Rows(u"invoice_header", {u"identityinvoiceno", u"identitycustomerno", u"invoiceTotal",
                                        u"paymentTotal", u"isQuote", u"isActive"});
    }
    // The default columns hold both the sale and the quote quantities and prices, because a sale
    // fills the first pair and leaves the other 0, and a quote does the reverse. Tests about other
    // texts pass their own column list.
    RowTexts Details(const std::vector<juxString>& columns = {u"identityinvoiceno", u"scancode", u"quantity",
                                                              u"unitprice", u"quoteQuantity",
                                                              u"quoteUnitPrice", u"taxrate",
                                                              u"discountpercent", u"optionsprice"}) {
        return Rows(u"invoice_detail", columns);
    }
    RowTexts Stock() { return Rows(u"inventory", {u"identityitemno", u"actualinventory"}); }
    RowTexts Balances() { return Rows(u"customers", {u"identitycustomerno", u"customerbalance"}); }

    // The invoice counter's row taken away, past the wrapper.
    void RemoveInvoiceCounter() {
        // An ASSERT that fails in this helper returns from the helper only; the calling test goes
        // on and fails at its own expectations.
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        m_db->RecordsetAddFilterColumn(id, u"keyname", u"=", u"IDENTITYINVOICENO", 1, 0, 0);
        ASSERT_EQ(m_db->RecordsetOpen(id, u"identitykeys"), 1);
        // The filter has narrowed the recordset to the invoice counter's row, so deleting all of
        // its rows leaves the other counters in identitykeys alone. The table changes with the
        // RecordsetUpdate that follows, whose result is asserted.
        m_db->RecordsetDeleteAll(id, -1);
        ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
    }
    void SetCustomerActive(const char16_t* customer, const char16_t* flag) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        m_db->RecordsetAddFilterColumn(id, u"identitycustomerno", u"=", customer, 1, 0, 0);
        ASSERT_EQ(m_db->RecordsetOpen(id, u"customers"), 1);
        // The recordset has to stand on the customer's row before a field is set. The assertion
        // also stops the helper when the filter matches no customer.
        ASSERT_EQ(m_db->RecordsetMoveFirst(id), 1);
        m_db->RecordsetSetFieldValue(id, u"isActive", flag, -1);
        ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
    }

    // On by default, so a saved sale ends up fully paid. Tests that need an open balance or an
    // unpaid invoice turn it off.
    bool payInFull = true;
    std::vector<std::string> paymentCalls;
    std::vector<std::string> reportCalls;
    std::vector<juxComponent*> reportParents;
};

// The footer's payment and due, the screen's total, and the lines' SKUs and quantities.
struct Reloaded {
    std::string payment, due, total;
    std::vector<std::string> lines;
};

// Reads what the document holds on screen, not what the database stores, so a test can compare the
// two after a save or a load.
Reloaded ReadBack(App_InvoicePanel& panel) {
    Reloaded shown;
    qvInvoice& document = panel.GetDocument();
    shown.payment = document.GetFooter().payment.ToUtf8();
    shown.due = document.GetFooter().due.ToUtf8();
    shown.total = document.GetFooter().total.ToUtf8();
    for (int index = 0; index < document.GetLineCount(); ++index) {
        const qvInvoice::Line* line = document.FindLine(index);
        // Rows without a SKU are passed over, so an empty entry row does not count as a line. The
        // sizes compared with 3 or 0 further down are therefore numbers of real items.
        if (line != nullptr && !line->sku.IsEmpty()) {
            shown.lines.push_back(line->sku.ToUtf8() + "|" + line->quantity.ToUtf8() + "|" +
                                  line->unitPrice.ToUtf8());
        }
    }
    return shown;
}

// The codes EnabledGroup reports while a stored sale that is not a quote is shown, compared in
// this order. A stored quote differs in two places: it adds SQ and lacks PP.
const std::vector<std::string> kInvoiceState = {"TE", "SV", "DI", "IO", "VD", "PR", "EM", "PP", "CI"};

// The worked sale on every back-end, the MariaDB test server included.
class SaleSaveBackendsTest : public SaleSaveTest {};

// Both variants run against one database, so their effects add up: the second invoice is 1002, and
// stock and balance are checked once after the loop.
TEST_P(SaleSaveBackendsTest, TheWorkedSaleSavedTakesItsPaymentAndReloadsPaid) {
    struct Case {
        const char* name;
        WorkedSaleVariant variant;
        std::string total;
        RowTexts details;
    };
    // Plain: 2 x 12.50 less 10% is 22.50, 3 x 1.99 is 5.97 and 40.00 less 5% is 38.00, together
    // 66.47. Tax of 8.25% on the first two lines, 28.47, is 2.35, which gives 68.82. With options
    // the second line is 3 x (1.79 + 1.50) = 9.87, so the tax is 2.67 and the total 73.04.
    const Case cases[] = {
        {"plain",
         WorkedSaleVariant::Plain,
         "68.82",
         {"1001|1001|2|12.50|0|0|8.25|10.00|0.00", "1001|1002|3|1.99|0|0|8.25|0.00|0.00",
          "1001|2001|1|40.00|0|0|0.00|5.00|0.00"}},
        {"options",
         WorkedSaleVariant::VolumeAndOptions,
         "73.04",
         {"1002|1001|2|12.50|0|0|8.25|10.00|0.00", "1002|1002|3|1.79|0|0|8.25|0.00|1.50",
          "1002|2001|1|40.00|0|0|0.00|5.00|0.00"}},
    };
    const std::string numbers[] = {"1001", "1002"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // The recordings live in the fixture and would otherwise carry the first variant's call
        // into the second variant's exact comparison.
        paymentCalls.clear();
        Services().drawerOpenings.clear();
        App_InvoiceDialog screen(0, 0);
        App_InvoicePanel& panel = screen.GetPanel();
        Reloaded shown;
        std::vector<std::string> enabled;
        std::string closeCaption;
        int modified = -1;
        Run(screen, [&] {
            ClickCaption(u"Create Sale");
            Step([&] { RingUpWorkedSale(panel, c.variant); });
            ClickCaption(u"Save");
            // The state is copied out in a step placed after the Save click, while the screen is
            // still running. The expectations then work on the copies once Run has returned.
            Step([&] {
                shown = ReadBack(panel);
                enabled = EnabledGroup(screen);
                closeCaption = panel.GetCloseButton().GetText().ToUtf8();
                modified = panel.GetDocument().IsModified();
            });
        });
        EXPECT_EQ(paymentCalls, RowTexts{"5001|" + numbers[i] + "|" + c.total});
        EXPECT_EQ(Headers().at(i), numbers[i] + "|5001|" + c.total + "|" + c.total + "|N|Y");
        RowTexts details;
        // Details() returns the lines of both invoices by the second pass. The prefix includes the
        // "|" so that the whole invoice number has to match.
        for (const std::string& row : Details()) {
            if (row.rfind(numbers[i] + "|", 0) == 0) {
                details.push_back(row);
            }
        }
        EXPECT_EQ(details, c.details);
        EXPECT_EQ(shown.payment, c.total);
        EXPECT_EQ(shown.due, "0.00");
        EXPECT_EQ(shown.total, c.total);
        EXPECT_EQ(enabled, kInvoiceState);
        EXPECT_EQ(closeCaption, "Clear Screen");
        EXPECT_EQ(modified, 0);
        EXPECT_EQ(panel.GetInvoiceNumber().ToUtf8(), numbers[i]);
        EXPECT_EQ(Services().drawerOpenings.size(), 1u) << "the drawer once after the save";
    }
    // Two sales of 2, 3 and 1 pieces take 101 from 10 to 6 and 102 from 100 to 94. Item 103, the
    // service, starts at 0 and is counted down as well, to -2.
    EXPECT_EQ(Stock(), (RowTexts{"101|6", "102|94", "103|-2"}));
    // 68.82 + 73.04 = 141.86. The balance grows by both totals although both invoices are paid:
    // the payments recorded here show in the header's paymentTotal, not in customerbalance.
    EXPECT_EQ(Balances().front(), "5001|141.86");
}

INSTANTIATE_TEST_SUITE_P(Backends, SaleSaveBackendsTest, JUX_SALES_BACKENDS, SalesBackendName);

// ---- The payment dialog and blank sales -------------------------------------------------------------

TEST_P(SaleSaveTest, ThePaymentDialogOpensOnlyWhenMoreThanFiveCentsStayUnpaid) {
    struct Case {
        const char* name;
        const char16_t* price; // one service line without tax
        const char16_t* paid;  // paid before the save; null for nothing
        int quote;
        RowTexts dialog;
    };
    // The limit itself stays closed: 10.05 - 10.00 is 0.05, and 100.06 - 100.00 is 0.06. As binary
    // doubles the first difference comes out a trace above 0.05, so a comparison without rounding
    // would open the dialog there. When it does open, it is handed the whole total of 100.06, not
    // the 0.06 still due.
    const Case cases[] = {
        {"10.05 with 10.00 paid", u"10.05", u"10.00", 0, {}},
        {"100.06 with 100.00 paid", u"100.06", u"100.00", 0, {"5001|1002|100.06"}},
        {"a sale of 0.05", u"0.05", nullptr, 0, {}},
        {"a quote", u"50.00", nullptr, 1, {}},
    };
    int number = 1001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paymentCalls.clear();
        // The number is worked out ahead of the save because the earlier payment must already be
        // filed under it. This holds only while each case stores exactly one invoice, the quote
        // included; the check of GetInvoiceNumber below confirms it.
        const juxString invoice = juxString::FromInt(number++);
        if (c.paid != nullptr) {
            AddPayment(invoice, kWorkedSaleCustomer, c.paid);
        }
        // The quote case asks for confirmation before it is stored. A no there would leave it
        // without a number.
        AnswerQuestions(kAnswerYes);
        App_InvoiceDialog screen(c.quote, 0);
        App_InvoicePanel& panel = screen.GetPanel();
        Run(screen, [&] {
            ClickCaption(c.quote != 0 ? u"Create Sale/Quote" : u"Create Sale");
            Step([&] { panel.AddItemToInvoice(u"103", u"", u"1", c.price, u"0", u"7"); });
            ClickCaption(c.quote != 0 ? u"Save As Quote" : u"Save");
        });
        EXPECT_EQ(panel.GetInvoiceNumber(), invoice);
        EXPECT_EQ(paymentCalls, c.dialog);
    }
}

TEST_P(SaleSaveTest, ABlankNewSaleIsRefusedWhileAStoredOneMayLoseAllItsLines) {
    App_InvoiceDialog screen(0, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    std::vector<std::string> blankBoxes;
    int blankResult = -1;
    Run(screen, [&] {
        ClickCaption(u"Create Sale");
        Step([&] {
            // Called directly on a sale with no lines, so both the return value 0 and the message
            // can be checked. The refusal spends no invoice number: the save that follows still
            // gets 1001.
            blankResult = panel.SaveInvoice(0);
            blankBoxes = BoxLines();
            panel.AddItemToInvoice(u"101", u"", u"1", u"12.50", u"0", u"7");
        });
        ClickCaption(u"Save");
        Step([&] {
            // Emptied here so that the check after the run covers the second save alone, which
            // must raise no box although the invoice has lost its last line.
            m_scope->boxes.clear();
            ASSERT_EQ(panel.GetDocument().GetSelectedLine(), 0);
            panel.GetDocument().DeleteSelectedLine();
        });
        ClickCaption(u"Save");
    });
    EXPECT_EQ(blankResult, 0);
    EXPECT_EQ(blankBoxes,
              RowTexts{"Blank invoice cannot be saved.: Invoice does not contain any items."});
    EXPECT_TRUE(Boxes().empty()) << BoxLines().front();
    // 12.50 plus 8.25% tax is 13.53, paid at the first save. The second save brings the total down
    // to 0.00 and leaves the payment as it was, and with nothing due no second payment is taken.
    EXPECT_EQ(Headers(), RowTexts{"1001|5001|0.00|13.53|N|Y"}) << "one invoice, saved twice, paid once";
    EXPECT_EQ(Details(), RowTexts{});
    EXPECT_EQ(ReadBack(panel).total, "0.00");
}

// ---- Prices below cost and the stored texts ---------------------------------------------------------

TEST_P(SaleSaveTest, APriceBelowCostIsAskedAboutAndANoStoresNothing) {
    struct Case {
        const char* name;
        const char16_t* lastCost;
        const char16_t* price;
        int answer;
        RowTexts questions;
        bool stored;
    };
    const std::string question =
        "Price warning: The price of Bolt B at row index 2 is set to a price below the product cost, save "
        "anyway?";
    // Only a price strictly below the cost raises the question: 4.99 against 5.00 does, 5.00
    // against 5.00 does not. The case at cost is answered no on purpose, so a question asked by
    // mistake would also make the save return 0.
    const Case cases[] = {
        {"below cost, yes", u"5.00", u"4.99", kAnswerYes, {question}, true},
        {"at cost", u"5.00", u"5.00", kAnswerNo, {}, true},
        {"below cost, no", u"5.00", u"4.99", kAnswerNo, {question}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A stored invoice of two lines, the second then priced as the case says and saved again.
        App_InvoiceDialog screen(0, 0);
        App_InvoicePanel& panel = screen.GetPanel();
        RowTexts headers, details, stock, balances, boxes;
        std::string dataBefore, dataAfter;
        int result = -1;
        AnswerQuestions(kAnswerYes);
        Run(screen, [&] {
            ClickCaption(u"Create Sale");
            Step([&] {
                panel.AddItemToInvoice(u"101", u"", u"1", u"12.50", u"0", u"7");
                panel.AddItemToInvoice(u"103", u"", u"1", u"40.00", u"0", u"7");
            });
            ClickCaption(u"Save");
            Step([&] {
                // The snapshots are taken after the first save, since each case adds another
                // invoice to the same database. They include everything stored so far, so a
                // refused second save must reproduce them exactly.
                headers = Headers();
                details = Details();
                stock = Stock();
                balances = Balances();
                m_scope->boxes.clear();
                AnswerQuestions(c.answer);
                // FindLine counts from 0 while the question counts from 1, so index 1 here is "row
                // index 2" in the expected text. The name in that text is the description set on
                // the next line.
                qvInvoice::Line* line = panel.GetDocument().FindLine(1);
                line->description = u"Bolt B";
                line->lastCost = c.lastCost;
                line->unitPrice = c.price;
                panel.GetDocument().SetLinePrice(1, c.price);
                // The byte comparison is meant for the record-file back-end, whose data path can
                // be read directly. Under SQL both strings stay empty and the table snapshots do
                // the checking.
                if (!m_env.IsSql()) {
                    dataBefore = DataBytes(m_env.DataFilePath());
                }
                result = panel.SaveInvoice(0);
                if (!m_env.IsSql()) {
                    dataAfter = DataBytes(m_env.DataFilePath());
                }
                boxes = BoxLines();
            });
        });
        EXPECT_EQ(boxes, c.questions);
        EXPECT_EQ(result, c.stored ? 1 : 0);
        if (c.stored) {
            EXPECT_NE(Details(), details);
        } else {
            // A plain comparison inside EXPECT_TRUE keeps a failure from printing both copies of
            // the data, as EXPECT_EQ would.
            EXPECT_TRUE(dataBefore == dataAfter) << "the record-file data byte for byte";
            // Makes sure the comparison above had something to compare: the bytes must be
            // non-empty for record files and empty for SQL.
            EXPECT_EQ(dataBefore.empty(), m_env.IsSql());
            EXPECT_EQ(Headers(), headers);
            EXPECT_EQ(Details(), details);
            EXPECT_EQ(Stock(), stock);
            EXPECT_EQ(Balances(), balances);
            EXPECT_EQ(panel.GetDocument().IsModified(), 1) << "the change stays to be saved";
        }
    }
}

TEST_P(SaleSaveTest, TheStoredTextsAreTheDocumentsAndTheScreenShowsThemAfterTheSave) {
    // Left unpaid so that the header's paymentTotal stays 0.00 and the numbers below come from the
    // lines alone.
    payInFull = false;
    App_InvoiceDialog screen(0, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    picked = u"5002";
    std::string partShown, discountKept, totalAfterSave, totalAfterSecond;
    RowTexts balanceAfterSave, firstDetails;
    const std::vector<juxString> columns = {u"scancode",        u"sdate",          u"partnumber", u"taxrate",
                                            u"discountpercent", u"discountAmount", u"taxAmount"};
    Run(screen, [&] {
        ClickCaption(u"Create Sale");
        Step([&] {
            // 10.125% of 1000.00 is 101.25, which leaves 898.75. The second line carries customer
            // 5002's rate: 8.875% of 1000.00 is 88.75. The header total is therefore 898.75 +
            // 1088.75 = 1987.50.
            panel.AddItemToInvoice(u"103", u"", u"1", u"1000.00", u"10.125", u"7");
            panel.AddItemToInvoice(u"102", u"", u"1", u"1000.00", u"0", u"7");
            qvInvoice::Line* service = panel.GetDocument().FindLine(0);
            // A date of seven characters, one short of a full one. It must be stored as 20260314,
            // the same date the untouched second line gets.
            service->lineDate = u"2026031";
            service->partNumber = service->description;
            // The customer's own rate counts for every code: this line is charged none.
            panel.GetDocument().SetLineTaxRate(0, 0.0);
        });
        ClickCaption(u"Save");
        Step([&] {
            // Read after the save has reloaded the invoice, so these are the texts as they came
            // back from storage: the discount keeps its third decimal and is not cut to 10.12 or
            // 10.13.
            partShown = panel.GetDocument().FindLine(0)->partNumber.ToUtf8();
            discountKept = panel.GetDocument().FindLine(0)->discountPercent.ToUtf8();
            totalAfterSave = panel.GetDocument().FindLine(0)->lineTotal.ToUtf8();
            balanceAfterSave = Balances();
            firstDetails = Details(columns);
            // Saved again unchanged: the stored total and the balance stay.
            panel.SaveInvoice(0);
            totalAfterSecond = panel.GetDocument().FindLine(0)->lineTotal.ToUtf8();
        });
    });
    EXPECT_EQ(firstDetails, (RowTexts{"2001|20260314|Service S|0.00|10.125|101.25|0.00",
                                      "1002|20260314||8.875|0.00|0.00|88.75"}));
    // The second save stored the reloaded lines: the part number equal to the description is gone.
    EXPECT_EQ(Details(columns), (RowTexts{"2001|20260314||0.00|10.125|101.25|0.00",
                                          "1002|20260314||8.875|0.00|0.00|88.75"}));
    EXPECT_EQ(partShown, "") << "a part number equal to the description shows empty";
    EXPECT_EQ(discountKept, "10.125");
    EXPECT_EQ(totalAfterSave, "898.75");
    EXPECT_EQ(totalAfterSecond, "898.75");
    // An unchanged invoice saved again must not add its total to the customer's balance a second
    // time.
    EXPECT_EQ(Balances(), balanceAfterSave);
    EXPECT_EQ(Headers(), RowTexts{"1001|5002|1987.50|0.00|N|Y"});
}

// ---- Failures ---------------------------------------------------------------------------------------

TEST_P(SaleSaveTest, AFailedSaveIsShownAndLeavesTheSaleOnScreenAndNothingStored) {
    struct Case {
        const char* name;
        std::function<void()> refuse;
        std::string box;
    };
    // The counter's case last: it stays removed.
    const Case cases[] = {
        {"the lines refused",
         [this] { Refuse(u"invoice_detail", u"BEFORE INSERT ON invoice_detail WHEN NEW.scancode = '2001'"); },
         "Database Error: The invoice was not saved:\nSaveInvoice: unable to "},
        {"no invoice counter", [this] { RemoveInvoiceCounter(); },
         "Database Error: Unable to get a new invoice number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Services().drawerOpenings.clear();
        const RowTexts stock = Stock();
        const RowTexts balances = Balances();
        App_InvoiceDialog screen(0, 0);
        App_InvoicePanel& panel = screen.GetPanel();
        RowTexts boxes, enabled;
        int modified = -1;
        int lines = -1;
        Run(screen, [&] {
            ClickCaption(u"Create Sale");
            Step([&] {
                RingUpWorkedSale(panel, WorkedSaleVariant::Plain);
                // The failure is set up after the sale has been rung up, so it meets the save and
                // not the entry of the lines.
                c.refuse();
            });
            ClickCaption(u"Save");
            Step([&] {
                boxes = BoxLines();
                enabled = EnabledGroup(screen);
                modified = panel.GetDocument().IsModified();
                lines = static_cast<int>(ReadBack(panel).lines.size());
                // Closed without saving.
                AnswerQuestions(kAnswerNo);
            });
        });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].substr(0, c.box.size()), c.box);
        // An expected text that ends in a space is only the beginning of the message, with the
        // database's reason after it. The counter's message ends in a full stop and is skipped
        // here, as are record files, which have no database text to quote.
        if (c.box.back() == ' ' && m_env.IsSql()) {
            EXPECT_NE(boxes[0].find("refused by the test"), std::string::npos) << "the database's own text";
        }
        // VD, PR, EM and PP are missing compared with a stored invoice, in keeping with the
        // invoice number, which is still empty.
        EXPECT_EQ(enabled, (RowTexts{"TE", "SV", "DI", "IO", "CI"}));
        EXPECT_EQ(modified, 1);
        EXPECT_EQ(lines, 3);
        EXPECT_EQ(panel.GetInvoiceNumber(), juxString());
        EXPECT_EQ(Headers(), RowTexts{});
        EXPECT_EQ(Details(), RowTexts{});
        EXPECT_EQ(Stock(), stock);
        EXPECT_EQ(Balances(), balances);
        EXPECT_TRUE(paymentCalls.empty());
        EXPECT_TRUE(Services().drawerOpenings.empty()) << "no drawer after a failed save";
        m_scope->boxes.clear();
        // Lifts the refusal before the next case, which must fail for want of a counter and not
        // because of the lines.
        if (std::string(c.name) == "the lines refused") {
            Allow();
        }
    }
}

// ---- Quotes -----------------------------------------------------------------------------------------

TEST_P(SaleSaveTest, AQuoteIsConfirmedStoredWithoutQuantitiesAndLoadedBackWithThem) {
    AnswerQuestions(kAnswerYes);
    // The first argument 1 opens the screen for quotes, which changes the captions to "Create
    // Sale/Quote" and "Save As Quote".
    App_InvoiceDialog screen(1, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    Reloaded shown;
    RowTexts enabled;
    Run(screen, [&] {
        ClickCaption(u"Create Sale/Quote");
        Step([&] { RingUpWorkedSale(panel, WorkedSaleVariant::Plain); });
        ClickCaption(u"Save As Quote");
        Step([&] {
            shown = ReadBack(panel);
            enabled = EnabledGroup(screen);
        });
    });
    EXPECT_EQ(BoxLines(), RowTexts{"Confirm saving as QUOTE: Are you sure you want to save this invoice as a "
                                   "QUOTE?"});
    // A quote's header keeps no total: it is owed nothing.
    EXPECT_EQ(Headers(), RowTexts{"1001|5001||0.00|Y|Y"});
    // The quantities and prices go into the quote columns and the sale columns hold 0. Loading
    // moves them back, so the screen shows 2 x 12.50 again and the total 68.82, although the
    // header stores an empty total.
    EXPECT_EQ(Details({u"scancode", u"quantity", u"unitprice", u"quoteQuantity", u"quoteUnitPrice"}),
              (RowTexts{"1001|0|0|2|12.50", "1002|0|0|3|1.99", "2001|0|0|1|40.00"}));
    EXPECT_EQ(shown.lines, (RowTexts{"1001|2|12.50", "1002|3|1.99", "2001|1|40.00"}));
    EXPECT_EQ(shown.total, "68.82");
    EXPECT_EQ(enabled, (RowTexts{"TE", "SV", "SQ", "DI", "IO", "VD", "PR", "EM", "CI"}));
    EXPECT_TRUE(paymentCalls.empty()) << "a quote takes no payment";
    EXPECT_EQ(Services().drawerOpenings.size(), 1u);
    EXPECT_EQ(panel.GetDocument().IsQuote(), 1);
    // A quote reserves nothing: the stock is still at its starting figures of 10, 100 and 0.
    EXPECT_EQ(Stock(), (RowTexts{"101|10", "102|100", "103|0"}));
}

// ---- Loading ----------------------------------------------------------------------------------------

TEST_P(SaleSaveTest, ViewSaleOpensThePickedInvoiceWithItsCustomerAndRep) {
    struct Case {
        const char* name;
        const char16_t* employee;     // the stored invoice's employee
        bool customerInactive;
        std::string rep;
        std::string addressLine1;
    };
    // The second case falls back twice: the loader does not know employee 99, so the name shown is
    // "ADMIN", and the inactive customer's address line stays empty. The customer number, the
    // lines and the payment must still load.
    const Case cases[] = {
        {"the clerk's invoice", kSaleClerkNumber, false, "clerk1", "Northside Fleet"},
        {"an unknown employee, the customer made inactive", u"99", true, "ADMIN", ""},
    };
    // The shipping company and code the sale is sent by.
    for (const juxSchemaTable& table : DepartmentShippingCategoryTables()) {
        if (juxString(table.name) == u"shipcompany" || juxString(table.name) == u"shipcodes") {
            CreateSchemaTable(*m_db, table);
        }
    }
    AddRow(u"shipcompany", {{u"identityshipcompanyno", u"3"}, {u"name", u"Fast Freight"}, {u"isActive", u"Y"}});
    AddRow(u"shipcodes", {{u"identityshipcodeno", u"4"},
                          {u"identityshipcompanyno", u"3"},
                          {u"code", u"NDA"},
                          {u"description", u"Next day"},
                          {u"isActive", u"Y"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The current user at the time of the save becomes the invoice's employee. The clerk is
        // set again before the invoice is opened, so the representative shown has to come from the
        // stored invoice and not from whoever is logged in.
        g_theApp().SetCurrentUser(c.employee, kSaleClerkName);
        {
            App_InvoiceDialog first(0, 0);
            Run(first, [&] {
                ClickCaption(u"Create Sale");
                Step([&] {
                    RingUpWorkedSale(first.GetPanel(), WorkedSaleVariant::Plain);
                    // The ids are passed with empty names. After the load the names must be looked
                    // up from the two tables above, giving "3|Fast Freight|4|NDA", where the last
                    // part is the code column and not the description "Next day".
                    first.GetPanel().GetDocument().SetShipVia(u"3", u"", u"4", u"");
                    first.GetPanel().GetDocument().SetContactInfo(u"Dana", u"dana@example.com", u"TRK-1");
                });
                ClickCaption(u"Save");
            });
        }
        g_theApp().SetCurrentUser(kSaleClerkNumber, kSaleClerkName);
        if (c.customerInactive) {
            // Switched off only after the sale is stored, since the customer has to be usable
            // while the sale is being made.
            SetCustomerActive(kWorkedSaleCustomer, u"N");
        }
        // Both cases share one database, so the first opens 1001 and the second 1002.
        const juxString number = juxString(u"100") + juxString::FromInt(c.customerInactive ? 2 : 1);
        App_InvoiceDialog screen(0, 0);
        App_InvoicePanel& panel = screen.GetPanel();
        Reloaded shown;
        RowTexts enabled;
        Run(screen, [&] {
            ClickCaption(u"View Sale");
            Step([&] { AnswerSearchDialog(P(), u"identityinvoiceno", number); });
            Step([&] {
                shown = ReadBack(panel);
                enabled = EnabledGroup(screen);
            });
        });
        EXPECT_EQ(panel.GetInvoiceNumber(), number);
        EXPECT_EQ(panel.GetCustomerNumber(), kWorkedSaleCustomer);
        EXPECT_EQ(panel.GetDocument().GetHeader().salesRepName.ToUtf8(), c.rep);
        EXPECT_EQ(panel.GetAddressLine(1).GetText().ToUtf8(), c.addressLine1);
        EXPECT_EQ(shown.lines, (RowTexts{"1001|2|12.50", "1002|3|1.99", "2001|1|40.00"}));
        EXPECT_EQ(shown.payment, "68.82");
        EXPECT_EQ(enabled, kInvoiceState);
        EXPECT_EQ(panel.GetDocument().IsEditable(), 1);
        juxString company, companyName, code, codeText, contact, email, tracking;
        panel.GetDocument().GetShipVia(company, companyName, code, codeText);
        panel.GetDocument().GetContactInfo(contact, email, tracking);
        EXPECT_EQ((company + u"|" + companyName + u"|" + code + u"|" + codeText).ToUtf8(), "3|Fast Freight|4|NDA");
        EXPECT_EQ((contact + u"|" + email + u"|" + tracking).ToUtf8(), "Dana|dana@example.com|TRK-1");
    }
}

TEST_P(SaleSaveTest, AFailingLoadLeavesTheScreenClearedAndUnsavedChangesAreAskedTwice) {
    payInFull = false;
    AnswerQuestions(kAnswerYes);
    App_InvoiceDialog screen(0, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    RowTexts questions, afterFailedLoad, enabled;
    int editable = -1, lines = -1;
    Run(screen, [&] {
        ClickCaption(u"Create Sale");
        Step([&] { RingUpWorkedSale(panel, WorkedSaleVariant::Plain); });
        ClickCaption(u"Save");
        // Changed, then another invoice picked and the question answered no, twice.
        Step([&] {
            panel.GetDocument().FindLine(0)->quantity = u"5";
            // The price is the one the line already had. The quantity above was written straight
            // into the line's field, and this call goes through the document so that the edit
            // counts as an unsaved change.
            panel.GetDocument().SetLinePrice(0, u"12.50");
            m_scope->boxes.clear();
            AnswerQuestions(kAnswerNo);
        });
        ClickCaption(u"View Sale");
        Step([&] { AnswerSearchDialog(P(), u"identityinvoiceno", u"1001"); });
        Step([&] {
            questions = BoxLines();
            m_scope->boxes.clear();
            // Voided, the invoice's header no longer loads.
            AnswerQuestions(kAnswerYes);
            // The second no let the stored invoice load again, so there is a current invoice to
            // void. Its number is then opened directly, without the search dialog.
            ASSERT_EQ(panel.VoidInvoice(), 1);
            m_scope->boxes.clear();
            panel.OpenInvoice(u"1001");
            afterFailedLoad = BoxLines();
            enabled = EnabledGroup(screen);
            editable = panel.GetDocument().IsEditable();
            lines = panel.GetDocument().GetLineCount();
        });
    });
    EXPECT_EQ(questions, (RowTexts{"Warning: Save the changes to the invoice?",
                                   "Warning: Save the changes to the invoice?"}));
    EXPECT_EQ(afterFailedLoad, RowTexts{"Database Error: Error retrieving selected invoice"});
    // After the failed load no button of the group is enabled, the document is not editable and it
    // has no lines, so nothing of the earlier sale is left to save by accident.
    EXPECT_EQ(enabled, RowTexts{});
    EXPECT_EQ(editable, 0);
    EXPECT_EQ(lines, 0);
}

// ---- Voiding ----------------------------------------------------------------------------------------

TEST_P(SaleSaveTest, AVoidReturnsTheStockAndBalanceAndARefusedOneKeepsTheInvoice) {
    payInFull = false;
    AnswerQuestions(kAnswerYes);
    App_InvoiceDialog screen(0, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    RowTexts refusedBoxes, refusedEnabled, refusedBalances, voidBoxes, voidEnabled;
    int neverSaved = -1;
    std::string closeCaption;
    Run(screen, [&] {
        ClickCaption(u"Create Sale");
        Step([&] {
            // Without a stored invoice there is nothing to void and the call returns 0. The boxes
            // are emptied later, before the void that counts.
            neverSaved = panel.VoidInvoice();
            RingUpWorkedSale(panel, WorkedSaleVariant::Plain);
        });
        ClickCaption(u"Save");
        Step([&] {
            m_scope->boxes.clear();
            // Voiding updates the invoice's lines, so refusing updates makes the void fail after
            // it has been confirmed.
            Refuse(u"invoice_detail", u"BEFORE UPDATE ON invoice_detail");
        });
        ClickCaption(u"Void Sale");
        Step([&] {
            refusedBoxes = BoxLines();
            refusedEnabled = EnabledGroup(screen);
            refusedBalances = Balances();
            // The same invoice is voided again with the refusal lifted. This shows that the failed
            // attempt left it on screen in a state that can still be voided.
            Allow();
            m_scope->boxes.clear();
        });
        ClickCaption(u"Void Sale");
        Step([&] {
            voidBoxes = BoxLines();
            voidEnabled = EnabledGroup(screen);
            closeCaption = panel.GetCloseButton().GetText().ToUtf8();
        });
    });
    EXPECT_EQ(neverSaved, 0);
    EXPECT_EQ(refusedBoxes, (RowTexts{"Void Confirmation: Are you sure you want to VOID this invoice?",
                                      "Database Error: The invoice could not be voided."}));
    EXPECT_EQ(refusedEnabled, kInvoiceState);
    EXPECT_EQ(refusedBalances.front(), "5001|68.82");
    EXPECT_EQ(voidBoxes, RowTexts{"Void Confirmation: Are you sure you want to VOID this invoice?"});
    EXPECT_EQ(voidEnabled, RowTexts{});
    EXPECT_EQ(closeCaption, "Close");
    EXPECT_EQ(panel.GetInvoiceNumber(), juxString());
    // The void gives back 2, 3 and 1 pieces and takes the 68.82 off the balance. The header row
    // remains with its total and only isActive turns to N.
    EXPECT_EQ(Stock(), (RowTexts{"101|10", "102|100", "103|0"}));
    EXPECT_EQ(Balances().front(), "5001|0.00");
    EXPECT_EQ(Headers(), RowTexts{"1001|5001|68.82|0.00|N|N"});
}

// ---- Clear Screen, closing, posted payments ---------------------------------------------------------

TEST_P(SaleSaveTest, ClearScreenAndClosingAskAboutUnsavedChanges) {
    struct Case {
        const char* name;
        const char16_t* caption; // "Clear Screen", or "Close" for the dialog's close box
        int answer;
        bool refused;
        bool stillOpen;
        int storedHeaders;
        int linesLeft;
    };
    // A refused save must keep the screen open with its three lines, whether it came from Clear
    // Screen or from closing. A linesLeft of -1 means the lines are not checked.
    const Case cases[] = {
        {"clear, yes, the save refused", u"Clear Screen", kAnswerYes, true, true, 0, 3},
        {"clear, no", u"Clear Screen", kAnswerNo, false, true, 0, 0},
        {"close, yes, the save refused", nullptr, kAnswerYes, true, true, 0, -1},
        {"close, no", nullptr, kAnswerNo, false, false, 0, -1},
        // Last: it stores the invoice.
        {"close, yes", nullptr, kAnswerYes, false, false, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        payInFull = false;
        m_scope->boxes.clear();
        AnswerQuestions(c.answer);
        App_InvoiceDialog screen(0, 0);
        App_InvoicePanel& panel = screen.GetPanel();
        int lines = -1;
        bool open = false;
        const bool wasOpen = Run(screen, [&] {
            ClickCaption(u"Create Sale");
            Step([&] {
                RingUpWorkedSale(panel, WorkedSaleVariant::Plain);
                if (c.refused) {
                    // Set after the lines are rung up and lifted in the last step, so that it
                    // affects only the save started by answering yes.
                    Refuse(u"invoice_header", u"BEFORE INSERT ON invoice_header");
                }
            });
            if (c.caption != nullptr) {
                ClickCaption(c.caption);
            } else {
                Step([&] { P().RequestClose(screen.GetHandle()); });
            }
            Step([&] {
                open = FindOpenDialog<App_InvoiceDialog>(P()) != nullptr;
                // The panel belongs to the local screen object, so it can still be read after its
                // window has closed.
                lines = static_cast<int>(ReadBack(panel).lines.size());
                if (c.refused) {
                    Allow();
                }
                // Run may still have an open, modified screen to close. A no there keeps that
                // closing from storing the invoice, which would upset the count of headers.
                AnswerQuestions(kAnswerNo);
            });
        });
        (void)wasOpen;
        EXPECT_EQ(open, c.stillOpen);
        // Only the first box is compared, because a refused save adds an error box and a later
        // closing can ask again.
        EXPECT_EQ(BoxLines().front(), "Warning: Save the changes to the invoice?");
        EXPECT_EQ(static_cast<int>(Headers().size()), c.storedHeaders);
        if (c.linesLeft >= 0) {
            EXPECT_EQ(lines, c.linesLeft);
        }
        if (c.storedHeaders > 0) {
            EXPECT_EQ(Headers().front().substr(0, 9), "1003|5001") << "numbers 1001 and 1002 were spent";
        }
    }
}

TEST_P(SaleSaveTest, PostedPaymentsRunsThePaymentsReportOfTheSavedInvoice) {
    payInFull = false;
    App_InvoiceDialog screen(0, 0);
    App_InvoicePanel& panel = screen.GetPanel();
    int beforeSave = -1, afterSave = -1;
    Run(screen, [&] {
        ClickCaption(u"Create Sale");
        Step([&] {
            // Before the save there is no invoice number: the call returns 0 and runs no report,
            // so reportCalls holds nothing from it.
            beforeSave = panel.ShowPostedPayments();
            RingUpWorkedSale(panel, WorkedSaleVariant::Plain);
        });
        ClickCaption(u"Save");
        ClickCaption(u"Posted Payments");
        Step([&] { afterSave = panel.ShowPostedPayments(); });
    });
    EXPECT_EQ(beforeSave, 0);
    EXPECT_EQ(afterSave, 1);
    // One entry from the button and one from the direct call, both for the saved invoice.
    EXPECT_EQ(reportCalls, (RowTexts{"1001", "1001"}));
    ASSERT_FALSE(reportParents.empty());
    // The report's parent must be the dialog itself and not the panel inside it. The cast gives
    // both pointers the same type for the comparison.
    EXPECT_EQ(reportParents.front(), static_cast<juxComponent*>(&screen));
}

// The tests of this fixture run on record files and SQLite. The worked sale has a derived fixture,
// and so a suite of its own, which lets it run on the wider list of back-ends without taking the
// other tests along.
INSTANTIATE_TEST_SUITE_P(Backends, SaleSaveTest,
                         ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite),
                         SalesBackendName);

} // namespace
