// Shelf labels printed on the file printer and read back: each label cell of the PDF's first page as an
// image (pdftoppm) with its QR code decoded (zbarimg), on every back-end.
#include "inventory/juxInventoryRegistration.h"
#include "inventory/products/InventoryBarcodeLabels.h"
#include "platform/print/PrintDestination.h"
#include "platform/print/PrintDialog.h"
#include "shell/menus/CommonMenusManager.h"
#include "support/juxRunTool.h"
#include "support/juxTestFolder.h"
#include "tests/inventory/InventoryTablesFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

class InventoryBarcodeLabelsTest : public InventoryTablesTest {
  protected:
    void SetUp() override {
        InventoryTablesTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        PrintDestination::SetPrintServer(m_printFolder.File("no-print-server.sock"));
        PrintDestination::SetFilePrinterFolder(m_printFolder.File("printed"));
        AnswerPrintDialog(true);
        AddProduct(u"1", u"QA1");
        AddProduct(u"2", u"QB2");
        AddProduct(u"3", u"QC3");
        AddProduct(u"4", u"QD4", {{u"isActive", u"N"}});
    }
    void TearDown() override {
        PrintDialog::SetProvider(nullptr);
        PrintDestination::SetPrintServer("");
        PrintDestination::SetFilePrinterFolder("");
        InventoryTablesTest::TearDown();
    }
    void AnswerPrintDialog(bool chosen) {
        PrintDialog::SetProvider([this, chosen](const PrintDialog::Request&, PrintDialog::Answer& answer) {
            ++m_dialogShown;
            answer.destination = PrintDestination::kFilePrinterName;
            return chosen;
        });
    }
    std::vector<std::string> PrintedFiles() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(m_printFolder.File("printed"), error)) {
            names.push_back(entry.path().string());
        }
        return names;
    }
    // The labels of the one printed document, "SKU@cell" for the first six cells of the address sheet
    // (cell = row * 3 + column), each cell cut out of the first page and decoded alone; "none" when
    // nothing was printed.
    std::vector<std::string> PrintedLabels() {
        const std::vector<std::string> files = PrintedFiles();
        if (files.empty()) {
            return {"none"};
        }
        EXPECT_EQ(files.size(), 1u);
        // Letter paper at 150 dpi: three columns of 8.5 / 3 in, rows of one inch below a half-inch margin.
        const int dpi = 150;
        const int columnWidth = 425;
        std::vector<std::string> labels;
        for (int cell = 0; cell < 6; ++cell) {
            const std::string prefix = m_printFolder.File("cell" + std::to_string(cell));
            if (juxRunTool({"pdftoppm", "-png", "-r", std::to_string(dpi), "-f", "1", "-l", "1", "-x",
                            std::to_string((cell % 3) * columnWidth), "-y", std::to_string(dpi / 2 + (cell / 3) * dpi),
                            "-W", std::to_string(columnWidth), "-H", std::to_string(dpi), "-singlefile", files[0],
                            prefix},
                           juxToolRun()) != 0) {
                return {"unreadable"};
            }
            const std::string output = prefix + ".txt";
            // zbarimg answers 4 when the cell holds no symbol.
            if (juxRunTool({"zbarimg", "-q", "--nodbus", "--raw", prefix + ".png"}, juxToolRun().Into(output)) != 0) {
                continue;
            }
            std::ifstream in(output, std::ios::binary);
            for (std::string line; std::getline(in, line);) {
                labels.push_back(line + "@" + std::to_string(cell));
            }
        }
        return labels;
    }

    juxTestFolder m_printFolder;
    int m_dialogShown = 0;
};

TEST_P(InventoryBarcodeLabelsTest, PrintsTheLabelsAskedForInSheetOrder) {
    const struct {
        const char* name;
        int allItems;
        const char16_t* sku;
        int count;
        std::vector<std::string> labels;
        bool queried;
    } cases[] = {
        {"every active product", 1, u"", 1, {"QA1@0", "QB2@1", "QC3@2"}, true},
        {"five of one SKU", 0, u"QB2", 5, {"QB2@0", "QB2@1", "QB2@2", "QB2@3", "QB2@4"}, true},
        {"the SKU as stored", 0, u"qc3", 2, {"QC3@0", "QC3@1"}, true},
        {"a deleted product", 0, u"QD4", 3, {"none"}, true},
        {"an unknown SKU", 0, u"ZZ9", 3, {"none"}, true},
        {"count 0", 0, u"QA1", 0, {"none"}, false},
        {"count -2", 0, u"QA1", -2, {"none"}, false},
        {"an empty SKU", 0, u"", 3, {"none"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code error;
        std::filesystem::remove_all(m_printFolder.File("printed"), error);
        const int opened = Counting().opened;
        PrintInventoryBarcodeLabels(c.allItems, c.sku, c.count);
        const std::vector<std::string> labels = PrintedLabels();
        // Whether another case finds the row is the back-end's comparison; what prints is the stored SKU.
        if (juxString(c.sku) == juxString(u"qc3") && labels == std::vector<std::string>{"none"}) {
            EXPECT_NE(juxString(GetParam()), juxString(juxDatabase::TypeMariaDb)) << "its comparison ignores case";
        } else {
            EXPECT_EQ(labels, c.labels);
        }
        EXPECT_EQ(Counting().opened > opened, c.queried);
    }
}

TEST_P(InventoryBarcodeLabelsTest, EmptySkuTakesACellAndCancelPrintsNothing) {
    AddProduct(u"5", u"");
    AddProduct(u"6", u"QF6");
    PrintInventoryBarcodeLabels(1, u"", 1);
    // The empty label holds cell 3 (it encodes nothing readable); the next one follows it.
    EXPECT_EQ(PrintedLabels(), (std::vector<std::string>{"QA1@0", "QB2@1", "QC3@2", "QF6@4"}));

    std::error_code error;
    std::filesystem::remove_all(m_printFolder.File("printed"), error);
    AnswerPrintDialog(false);
    const int shown = m_dialogShown;
    PrintInventoryBarcodeLabels(0, u"QA1", 3);
    EXPECT_EQ(m_dialogShown, shown + 1);
    EXPECT_EQ(PrintedLabels(), std::vector<std::string>{"none"});
}

TEST_P(InventoryBarcodeLabelsTest, DispatcherCommandPrintsEveryActiveProduct) {
    juxRegisterInventoryEntries();
    EXPECT_EQ(CommonMenusManager().HandleCommand(nullptr, 2407), 1);
    EXPECT_EQ(PrintedLabels(), (std::vector<std::string>{"QA1@0", "QB2@1", "QC3@2"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, InventoryBarcodeLabelsTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
