// Saved purchase orders looked up with "View Order" and printed on the report printer (the file printer,
// read back from the PDF), on every back-end.
#include "core/PrinterRecord.h"
#include "inventory/purchasing/Shared_PurchaseOrder.h"
#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintDestination.h"
#include "tests/inventory/purchasing/PurchaseOrderFixture.h"
#include "tests/ui/grids/search/SearchDialogDriver.h"

#include <filesystem>

namespace {

// Prepares three stored orders and a printer that writes PDF files, then checks what the
// purchase-order screen lists, loads and prints. SetUp writes a standing order with lines, a
// voided one and a standing one without lines, and sends report printing into a folder of the
// test. The tests work the screen inside Run and look into that folder afterwards, reading the PDF
// back as words. TearDown has to undo the printer settings, because they are static and would
// otherwise reach later tests.
class PurchaseOrderViewPrintTest : public PurchaseOrderTest {
  protected:
    void SetUp() override {
        PurchaseOrderTest::SetUp();
        // A fatal failure or a skip in the base SetUp does not stop this method by itself, and the
        // rows below need the database the base prepares.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // Both paths lie under the test's own folder, so the PDFs counted later can only be ones
        // this test printed.
        PrintDestination::SetPrintServer(m_printFolder.File("no-print-server.sock"));
        PrintDestination::SetFilePrinterFolder(m_printFolder.File("printed"));
        // Supplies a single printer record of the report type that names the file printer, which
        // is how the screen's print finds its way to the folder.
        juxApplication::SetPrinterRecordLoader([](const juxString&, std::vector<PrinterRecord>& records) {
            PrinterRecord record;
            record.printerName = Utf8ToWide(PrintDestination::kFilePrinterName);
            record.printerType = PrinterRecord::kReportPrinter;
            records.push_back(record);
            return true;
        });
        // Order 41 of vendor 20 with two lines, order 42 voided, order 43 standing without lines.
        AddRow(u"purchase_order_header", {{u"identityorderno", u"41"},
                                          {u"identitysupplierno", u"20"},
                                          {u"sdate", u"20260105"},
                                          {u"isActive", u"Y"}});
        AddRow(u"purchase_order_header", {{u"identityorderno", u"42"},
                                          {u"identitysupplierno", u"20"},
                                          {u"sdate", u"20260106"},
                                          {u"isActive", u"N"}});
        AddRow(u"purchase_order_header", {{u"identityorderno", u"43"},
                                          {u"identitysupplierno", u"20"},
                                          {u"sdate", u"20260107"},
                                          {u"isActive", u"Y"}});
        // The columns are order, item, part number, quantity and unit price. The second line has
        // an empty part number, and the third belongs to the voided order 42.
        const char16_t* const lines[][5] = {{u"41", u"11", u"SKU11", u"3", u"2.50"},
                                            {u"41", u"12", u"", u"4", u"1.25"},
                                            {u"42", u"11", u"SKU11", u"9", u"1.00"}};
        for (const auto& line : lines) {
            AddRow(u"purchase_order", {{u"identityorderno", line[0]},
                                       {u"identityitemno", line[1]},
                                       {u"partnumber", line[2]},
                                       {u"itemdescription", u"Item " + juxString(line[1])},
                                       {u"quantity", line[3]},
                                       {u"unitprice", line[4]},
                                       {u"isActive", u"Y"}});
        }
    }
    void TearDown() override {
        juxApplication::SetPrinterRecordLoader({});
        PrintDestination::SetPrintServer("");
        PrintDestination::SetFilePrinterFolder("");
        PurchaseOrderTest::TearDown();
    }
    // The error_code form of the iterator gives an empty list when the folder does not exist,
    // instead of throwing. The test that prints nothing depends on this.
    std::vector<std::string> Printed() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(m_printFolder.File("printed"), error)) {
            if (entry.path().extension() == ".pdf") {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
    }

    juxTestFolder m_printFolder;
};

TEST_P(PurchaseOrderViewPrintTest, ViewOrderListsStandingOrdersAndPrintsTheChosenOne) {
    Shared_PurchaseOrder screen;
    std::vector<std::string> listed;
    std::string title;
    std::vector<std::string> lines;
    int editable = -1;
    int printEnabled = -1;
    EXPECT_FALSE(Run(screen, [&] {
        Step([&] { ClickControl(P(), screen, screen.GetButton(Shared_PurchaseOrder::kViewOrderCommand)); });
        // The search dialog is looked for in a step after the click that opens it, and its rows
        // are copied before the answer 41 closes it.
        Step([&] {
            auto* search = FindOpenDialog<Shared_SearchDialog>(P());
            ASSERT_NE(search, nullptr);
            title = juxString(m_scope->Info(search->GetHandle()).title).ToUtf8();
            juxTable& grid = search->GetGrid();
            for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                juxString number;
                grid.GetCellValue(row, u"identityorderno", number);
                listed.push_back(number.Trim().ToUtf8());
            }
            AnswerSearchDialog(P(), u"identityorderno", u"41");
        });
        Step([&] {
            lines = DocumentLines(screen.GetDocument());
            editable = screen.GetDocument().IsEditable();
            printEnabled = screen.GetButton(Shared_PurchaseOrder::kPrintCommand).IsEnabled();
        });
        Click(u"Print");
        Click(u"Close");
    }));
    EXPECT_EQ(title, "Please select a purchase order");
    // Sorted because the check is about which orders are offered, not the sequence a back-end
    // returns them in.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"41", "43"})) << "the voided order is not listed";
    // The last field repeats the stored quantity on lines loaded from the database, here 3 and 4.
    EXPECT_EQ(lines, (std::vector<std::string>{"11|SKU11|Item 11|3|2.50|3", "12||Item 12|4|1.25|4"}));
    EXPECT_EQ(editable, 0);
    EXPECT_EQ(printEnabled, 1);
    const std::vector<std::string> files = Printed();
    ASSERT_EQ(files.size(), 1u);
    const PdfReadBack pdf = ReadPdf(m_printFolder.File("printed") + "/" + files[0]);
    ASSERT_TRUE(pdf.ok);
    // Words are joined by single blanks so that a text of several words, such as "Tulsa, OK
    // 74101", can be found when its words follow one another on page 1.
    const std::string text = [&] {
        std::string all;
        for (const std::string& word : pdf.WordsOn(1)) {
            all += word + " ";
        }
        return all;
    }();
    // The amounts are worked out in print: 3 x 2.50 = 7.50 and 4 x 1.25 = 5.00, together 12.50.
    for (const char* expected : {"PURCHASE ORDER", "Fuel Co", "1 Main St", "Tulsa, OK 74101", "SKU11",
                                 "Item 11", "7.50", "Item 12", "5.00", "12.50"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in: " << text;
    }
}

TEST_P(PurchaseOrderViewPrintTest, AnOrderWithoutLinesPrintsNothing) {
    Shared_PurchaseOrder screen;
    int printed = -1;
    EXPECT_FALSE(Run(screen, [&] {
        Step([&] {
            ASSERT_EQ(screen.LoadOrder(u"43"), 1);
            EXPECT_EQ(screen.LoadOrder(u"42"), 0) << "a voided order does not load";
            EXPECT_EQ(screen.HasOrderNumber(), 0);
            // The refused load of order 42 has also dropped order 43 from the screen, so 43 is
            // loaded again before printing.
            ASSERT_EQ(screen.LoadOrder(u"43"), 1);
            printed = screen.PrintOrder();
        });
        Click(u"Close");
    }));
    // Printing an order without lines answers 1 although no PDF is written, so the result alone
    // does not tell that paper came out.
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(Printed().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, PurchaseOrderViewPrintTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
