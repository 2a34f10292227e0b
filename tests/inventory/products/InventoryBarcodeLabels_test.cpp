// Shelf labels printed on the file printer and read back: each label cell of the PDF's first page as an
// image (pdftoppm) with its QR code decoded (zbarimg), on every back-end.
#include "inventory/juxInventoryRegistration.h"
#include "inventory/products/InventoryBarcodeLabels.h"
#include "shell/menus/CommonMenusManager.h"
#include "tests/inventory/InventoryTablesFixture.h"
#include "tests/inventory/products/LabelReadBack.h"

#include <optional>

namespace {

// Each test starts from the active products QA1, QB2 and QC3 and the inactive QD4, with the
// printer and its dialog redirected by m_labels. Results read "SKU@cell", so "QB2@1" is QB2 in the
// second cell of the top row.
class InventoryBarcodeLabelsTest : public InventoryTablesTest {
  protected:
    void SetUp() override {
        InventoryTablesTest::SetUp();
        // A failed ASSERT or a skip in the base SetUp only returns from that function, so this one
        // has to stop by itself before it adds rows.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        m_labels.emplace();
        AddProduct(u"1", u"QA1");
        AddProduct(u"2", u"QB2");
        AddProduct(u"3", u"QC3");
        AddProduct(u"4", u"QD4", {{u"isActive", u"N"}});
    }
    void TearDown() override {
        // Goes before the base TearDown and removes the dialog provider, which holds a pointer to
        // this object; after a skipped SetUp the optional is empty and nothing happens.
        m_labels.reset();
        InventoryTablesTest::TearDown();
    }
    std::vector<std::string> PrintedLabels() { return m_labels->PrintedLabels(); }

    std::optional<LabelReadBack> m_labels;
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
        m_labels->Clear();
        // The counter is not set back between cases, so only its rise during this one print
        // counts.
        const int opened = Counting().opened;
        PrintInventoryBarcodeLabels(c.allItems, c.sku, c.count);
        const std::vector<std::string> labels = PrintedLabels();
        // Whether another case finds the row is the back-end's comparison; what prints is the stored SKU.
        if (juxString(c.sku) == juxString(u"qc3") && labels == std::vector<std::string>{"none"}) {
            // A back-end that tells case apart may print nothing for qc3; MariaDb has to find the
            // row, so "none" fails there.
            EXPECT_NE(juxString(GetParam()), juxString(juxDatabase::TypeMariaDb)) << "its comparison ignores case";
        } else {
            EXPECT_EQ(labels, c.labels);
        }
        // A count of 0 or less, or an empty SKU without allItems, must end before anything is
        // opened. QD4 and ZZ9 print nothing either, but only after a query.
        EXPECT_EQ(Counting().opened > opened, c.queried);
    }
}

TEST_P(InventoryBarcodeLabelsTest, EmptySkuTakesACellAndCancelPrintsNothing) {
    AddProduct(u"5", u"");
    AddProduct(u"6", u"QF6");
    PrintInventoryBarcodeLabels(1, u"", 1);
    // The empty label holds cell 3 (it encodes nothing readable); the next one follows it.
    EXPECT_EQ(PrintedLabels(), (std::vector<std::string>{"QA1@0", "QB2@1", "QC3@2", "QF6@4"}));

    m_labels->Clear();
    m_labels->AnswerPrintDialog(false);
    // The first print has already shown the dialog. A rise of exactly one from here proves that
    // the empty result comes from the cancel and not from an early return.
    const int shown = m_labels->DialogShown();
    PrintInventoryBarcodeLabels(0, u"QA1", 3);
    EXPECT_EQ(m_labels->DialogShown(), shown + 1);
    EXPECT_EQ(PrintedLabels(), std::vector<std::string>{"none"});
}

TEST_P(InventoryBarcodeLabelsTest, DispatcherCommandPrintsEveryActiveProduct) {
    // The command number is handled through the registered entries, so they are installed before
    // it is sent.
    juxRegisterInventoryEntries();
    EXPECT_EQ(CommonMenusManager().HandleCommand(nullptr, 2407), 1);
    EXPECT_EQ(PrintedLabels(), (std::vector<std::string>{"QA1@0", "QB2@1", "QC3@2"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, InventoryBarcodeLabelsTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
