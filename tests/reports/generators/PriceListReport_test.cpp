// The price list over the report fixture on the record-file database and an SQLite file: the preview,
// its printout and its export; a table of variants of the products; the preview with no product or no
// products' table; and the report's work files while the preview is open and after it closed.
#include "reports/generators/PriceListReport.h"

#include "tests/reports/ReportHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using PriceListTest = ReportTest;

// The order matches the fields of a record, such as "B2|Chips|1.50|0.90".
const std::vector<std::string> kCaptions = {"SKU", "Product Name", "Price", "Wholesale Price"};

TEST_P(PriceListTest, ShownPrintedAndExportedSortedByDescriptionWithoutServices) {
    // The names are the preview's buttons, pressed in this order, which is also the order in which
    // the message boxes are collected.
    const ReportRun run = Run(PrintPriceList, {"Print", "Export to Excel"});
    ASSERT_TRUE(run.opened);
    // The maximised placement on the 1280 x 1024 screen: the whole width, held to 730 pixels of height.
    EXPECT_EQ(run.bounds.x, 0) << run.bounds.y << " " << run.bounds.width << " " << run.bounds.height;
    // The recorded bounds leave out the window frame, so its nominal size is added back before the
    // comparison with the placement.
    EXPECT_EQ(run.bounds.width + Win32Window::kNominalFrameWidth, 1280);
    EXPECT_EQ(run.bounds.height + Win32Window::kNominalFrameHeight, 730);
    EXPECT_TRUE(run.ownedByFrame);
    EXPECT_EQ(run.headers, (std::vector<std::string>{"|Price List", "|"}));
    // Chips comes before Soda although its SKU B2 sorts after A1, which shows that the description
    // decides the order.
    EXPECT_EQ(run.records, (std::vector<std::string>{"B2|Chips|1.50|0.90", "A1|Soda|2.00|1.20"}));

    const int title = LineHolding(run.printed, "Price List");
    ASSERT_GE(title, 0);
    const int captions = LineWithCells(run.printed, kCaptions);
    EXPECT_GT(captions, title);
    const int chips = LineWithCells(run.printed, {"B2", "Chips", "1.50", "0.90"});
    const int soda = LineWithCells(run.printed, {"A1", "Soda", "2.00", "1.20"});
    EXPECT_GT(chips, captions);
    EXPECT_GT(soda, chips);
    // The fixture's service must be missing from the paper as well as from the records.
    EXPECT_EQ(LineHolding(run.printed, "Oil change"), -1);
    EXPECT_EQ(run.printedPages, 1);

    // The first entry is the size, three rows (captions and two products) by four columns. Each
    // cell carries its type: "t" for text, "n" for a number. Prices are exported as numbers, so
    // 1.50 reads back as 1.5.
    EXPECT_EQ(run.workbook, (std::vector<std::string>{"3 4", "tSKU|tProduct Name|tPrice|tWholesale Price",
                                                      "tB2|tChips|n1.5|n0.9", "tA1|tSoda|n2.0|n1.2"}));
    EXPECT_EQ(run.boxes,
              (std::vector<std::string>{
                  "View output file: Would you like the program to automatically open the exported file",
                  "Export completed: 1 file(s) exported to folder: " + ExportFolder() + "/"}));
}

TEST_P(PriceListTest, VariantsOfTheProducts) {
    // Both texts are five characters over what the list keeps: 75 are cut to 70 for the name and
    // 35 to 30 for the SKU.
    const std::string longName(75, 'n');
    const std::string longSku(35, 's');
    struct Case {
        const char* name;
        std::vector<ReportColumnValue> soda;
        std::vector<std::string> records;
        // The Soda row's cells on paper; empty: not looked for.
        std::vector<std::string> printed;
    };
    // Each case changes the Soda row alone, so Chips stays as the control. An empty price is shown
    // as 0.00 and 12.5 as 12.50, while an inactive product or a service leaves the list
    // altogether.
    const Case cases[] = {
        {"an empty price",
         {{u"unitprice", u""}},
         {"B2|Chips|1.50|0.90", "A1|Soda|0.00|1.20"},
         {"A1", "Soda", "0.00", "1.20"}},
        {"a price of 12.5",
         {{u"unitprice", u"12.5"}},
         {"B2|Chips|1.50|0.90", "A1|Soda|12.50|1.20"},
         {"A1", "Soda", "12.50", "1.20"}},
        {"a long name and SKU",
         {{u"itemdescription", Utf8ToWide(longName)}, {u"scancode", Utf8ToWide(longSku)}},
         {"B2|Chips|1.50|0.90", std::string(30, 's') + "|" + std::string(70, 'n') + "|2.00|1.20"},
         {}},
        {"inactive", {{u"isActive", u"N"}}, {"B2|Chips|1.50|0.90"}, {}},
        {"a service", {{u"isService", u"Y"}}, {"B2|Chips|1.50|0.90"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFixture({{}, {{u"inventory", u"1", c.soda}}, {}});
        // "Print" is pressed only where there are cells to look for on paper; the other cases end
        // with the preview.
        const ReportRun run = Run(PrintPriceList, c.printed.empty() ? std::vector<std::string>{}
                                                                    : std::vector<std::string>{"Print"});
        EXPECT_EQ(run.records, c.records);
        if (!c.printed.empty()) {
            EXPECT_GE(LineWithCells(run.printed, c.printed), 0);
        }
    }
}

TEST_P(PriceListTest, NoProductToShow) {
    struct Case {
        const char* name;
        ReportFixtureOptions options;
    };
    // The options are filled by position: tables left out, changes to existing rows, rows added. A
    // missing table must look just like a table without active products, so both cases share the
    // checks below.
    const Case cases[] = {
        {"no active product",
         {{},
          {{u"inventory", u"1", {{u"isActive", u"N"}}}, {u"inventory", u"2", {{u"isActive", u"N"}}}},
          {}}},
        {"no products' table", {{u"inventory"}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFixture(c.options);
        const ReportRun run = Run(PrintPriceList, {"Print"});
        ASSERT_TRUE(run.opened);
        EXPECT_EQ(run.headers, (std::vector<std::string>{"|Price List", "|"}));
        EXPECT_EQ(run.rowCount, 0);
        EXPECT_EQ(run.drawn, (std::vector<std::string>{"Price List", "SKU|Product Name|Price|Wholesale Price",
                                                       "No Records"}));
        // With no rows the export is not offered at all, whereas "Print" can still be pressed and
        // answers with a box.
        EXPECT_FALSE(run.exportButtonShown);
        EXPECT_EQ(run.printedPages, 0) << "no page of headings alone";
        EXPECT_EQ(run.boxes, (std::vector<std::string>{"Nothing to print: There is nothing to print."}));
    }
}

TEST_P(PriceListTest, WorkFilesArePrivateAndGoneAfterThePreview) {
    const std::string temporary = Win32File::GetTempFolderPath();
    const std::string databaseFolder =
        std::filesystem::path(Env().DataFilePath().ToUtf8()).parent_path().string();
    // The temporary folder may already hold such files from elsewhere, so the checks compare with
    // these counts and not with zero.
    const int before = FilesIn(temporary, "drec");
    const int rowFilesBefore = FilesIn(temporary, "juxrs");
    bool looked = false;
    // The function runs while the preview is open. The flag proves that it ran; without it, a
    // preview that never opened would pass over all the checks inside.
    Run(PrintPriceList, {}, [&](juxMasterDetailReportDialog&) {
        looked = true;
        EXPECT_EQ(FilesIn(temporary, "drec"), before + 1) << "the cache's file while the preview is open";
        struct stat folder {};
        ASSERT_EQ(stat(temporary.c_str(), &folder), 0);
        // The mask drops the file type bits of st_mode and keeps the permissions; 0700 gives
        // access to the owner alone.
        EXPECT_EQ(folder.st_mode & 0777, 0700u);
        EXPECT_EQ(FilesIn(temporary, "juxrs"), rowFilesBefore) << "the query is closed before the preview";
        EXPECT_EQ(FilesIn(databaseFolder, "juxrs"), 0);
    });
    EXPECT_TRUE(looked);
    // Back to the count from before the run: the cache's file goes away with the preview.
    EXPECT_EQ(FilesIn(temporary, "drec"), before);
    EXPECT_EQ(FilesIn(temporary, "juxrs"), rowFilesBefore);
    EXPECT_EQ(FilesIn(databaseFolder, "juxrs"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, PriceListTest, JUX_REPORT_FILE_BACKENDS, ReportBackendName);

} // namespace
