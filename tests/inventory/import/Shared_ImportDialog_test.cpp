// The import of customers and products driven on the headless backend as a user would: the type's
// mapping table, the source column numbers, the checks of Import Now in their order, the text files and
// workbooks the preview reads, and the saves on the record-file database, an SQLite file and the MariaDB
// test server: departments found or added, refused rows reported with their reasons, customers' dates,
// names, gender and enciphered card numbers.
#include "inventory/import/Shared_ImportDialog.h"

#include "ImportDialogFixture.h"
#include "core/juxDateTime.h"
#include "core/juxFieldCipher.h"
#include "core/juxRegisteredServices.h"
#include "inventory/juxInventoryRegistration.h"
#include "platform/window/VirtualKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Sources = std::vector<std::pair<juxString, std::u16string>>;

std::vector<std::string> Matching(const std::vector<std::string>& rows, const std::string& prefix) {
    std::vector<std::string> found;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(found),
                 [&](const std::string& row) { return row.rfind(prefix, 0) == 0; });
    std::sort(found.begin(), found.end());
    return found;
}

// The dialog's checks and readers: one back-end is enough.
class ImportChecksTest : public ImportDialogTest {};

std::vector<std::string> Targets(juxTable& grid) {
    std::vector<std::string> names;
    for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
        juxString name;
        grid.GetCellValue(row, u"TargetColumnName", name);
        names.push_back(name.ToUtf8());
    }
    return names;
}

template <typename Columns> std::vector<std::string> DisplayNames(Columns columns) {
    std::vector<std::string> names;
    for (const auto& column : columns) {
        names.push_back(juxString(column.displayName).ToUtf8());
    }
    return names;
}

std::string ValueOf(juxTable& grid, const juxString& target) {
    for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
        juxString name;
        juxString value;
        grid.GetCellValue(row, u"TargetColumnName", name);
        if (name == target) {
            grid.GetCellValue(row, u"SourceColumnValue", value);
            return value.ToUtf8();
        }
    }
    return "no such row";
}

TEST_P(ImportChecksTest, TheTypeGivesItsMappingTableAndSourceNumbersShowTheSampleValues) {
    Shared_ImportDialog dialog;
    std::vector<std::string> boxesWithoutType;
    std::vector<std::string> products;
    std::vector<std::string> afterOtherType;
    std::string titleAfterOtherType;
    std::vector<std::string> customers;
    std::string noFileValue;
    std::vector<std::string> noFileBoxes;
    std::string second;
    std::string outOfRange;
    std::string emptied;
    const bool open = Run(dialog, [&] {
        Click(u"Select Text File");
        Click(u"Select Excel File (.XLS ONLY)");
        Step([&] { boxesWithoutType = BoxLines(); });
        ChooseType(dialog, u"PRODUCTS");
        Step([&] {
            products = Targets(dialog.GetMappingGrid());
            EXPECT_EQ(dialog.GetMappingGrid().GetTitle(), u"Import Products");
            dialog.FillColumnMappings(u"SERVICES");
            afterOtherType = Targets(dialog.GetMappingGrid());
            titleAfterOtherType = dialog.GetMappingGrid().GetTitle().ToUtf8();
            EXPECT_EQ(dialog.GetImportType(), u"PRODUCTS");
        });
        ChooseType(dialog, u"CUSTOMERS");
        Step([&] { customers = Targets(dialog.GetMappingGrid()); });
        TypeSource(dialog, u"FIRST NAME", u"1");
        Step([&] {
            noFileBoxes = BoxLines();
            juxString typed;
            dialog.GetMappingGrid().GetCellValue(1, u"SourceColumnNo", typed);
            noFileValue = typed.ToUtf8();
        });
        PickFile(u"Select Text File", ImportFixture("header-line.txt"));
        TypeSource(dialog, u"LAST NAME", u"2");
        TypeSource(dialog, u"ADDRESS", u"5");
        TypeSource(dialog, u"CITY", u"3");
        Step([&] {
            second = ValueOf(dialog.GetMappingGrid(), u"LAST NAME");
            outOfRange = ValueOf(dialog.GetMappingGrid(), u"ADDRESS");
        });
        Step([&] { P().Key(platform::vk::Back); });
        Step([&] { emptied = ValueOf(dialog.GetMappingGrid(), u"CITY"); });
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(boxesWithoutType, (std::vector<std::string>{": Please select the import type first!",
                                                          ": Please select the import type first!"}));
    EXPECT_TRUE(requests.size() == 1u && requests[0].defaultExtension == "csv") << "no dialog without a type";
    EXPECT_EQ(products, DisplayNames(ProductImportColumns()));
    EXPECT_EQ(products.size(), 21u);
    EXPECT_EQ(afterOtherType, products);
    EXPECT_EQ(titleAfterOtherType, "Import Products");
    EXPECT_EQ(customers, DisplayNames(CustomerImportColumns()));
    EXPECT_EQ(customers.size(), 30u);
    EXPECT_EQ(dialog.GetMappingGrid().GetTitle(), u"Import Customers");
    EXPECT_EQ(noFileBoxes.back(), "No file selected: You have not selected the file to be imported yet, please do "
                                  "so before setting the column numbers");
    EXPECT_EQ(noFileValue, "1") << "the typed number stays";
    EXPECT_EQ(dialog.GetColumnCount(), 3);
    EXPECT_EQ(second, "PRODUCT NAME");
    EXPECT_EQ(outOfRange, "Column# must be in the range 1-3");
    EXPECT_EQ(emptied, "");
    const std::vector<juxProperty>& mappings = dialog.GetMappings();
    ASSERT_EQ(mappings.size(), 30u);
    EXPECT_EQ(mappings[3].name, u"ADDRESS");
    EXPECT_EQ(mappings[3].value, u"customeraddress");
    EXPECT_EQ(mappings[3].second, 1);
    EXPECT_EQ(mappings[4].second, 0);
}

TEST_P(ImportChecksTest, ImportNowChecksTheMappingInOrder) {
    const struct Case {
        Sources sources;
        int answer;
        std::vector<std::string> boxes;
        const char16_t* card;
        std::vector<std::string> preview;
    } cases[] = {
        {{}, kAnswerYes, {": You did not map any of the columns"}, u"SelectFilePanel", {}},
        {{{u"DEPARTMENT NAME", u"1"}, {u"BARCODE", u"3"}, {u"PRODUCT NAME", u"3"}},
         kAnswerYes,
         {": More than one column is mapped to the target column 3"},
         u"SelectFilePanel",
         {}},
        {{{u"DEPARTMENT NAME", u"1"}, {u"PRODUCT NAME", u"2"}},
         kAnswerYes,
         {"Required Column Not Mapped: Column [BARCODE] was not been mapped"},
         u"SelectFilePanel",
         {}},
        {{{u"DEPARTMENT NAME", u"9"}, {u"BARCODE", u"1"}, {u"PRODUCT NAME", u"2"}},
         kAnswerNo,
         {"Confirm Import: Are you sure you want to import the selected file?"},
         u"SelectFilePanel",
         {}},
        // A number above the file's columns counts as mapped and maps nothing.
        {{{u"DEPARTMENT NAME", u"9"}, {u"BARCODE", u"1"}, {u"PRODUCT NAME", u"2"}},
         kAnswerYes,
         {"Confirm Import: Are you sure you want to import the selected file?"},
         u"CommitDataPanel",
         {"|BARCODE|PRODUCT NAME", "|3001|Water"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxes.front());
        m_scope->boxes.clear();
        m_scope->SetQuestionAnswer(c.answer);
        Shared_ImportDialog dialog;
        Run(dialog, [&] {
            ChooseType(dialog, u"PRODUCTS");
            PickFile(u"Select Text File", ImportFixture("header-line.txt"));
            Map(dialog, c.sources);
            Click(u"Import Now");
        });
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(dialog.GetCards().GetCurrentCard(), c.card);
        EXPECT_EQ(PreviewRows(dialog), c.preview);
    }
}

TEST_P(ImportChecksTest, TextFilesAreReadAsThePreviewShowsThem) {
    const std::string longName = "L1|" + std::string(4994, 'x');
    const struct Case {
        const char* file;
        std::vector<std::string> boxes;
        std::vector<std::string> preview;
    } cases[] = {
        {"one-field.txt",
         {": Selected file is not formatted properly, please make sure the delimiter used between the fields is "
          "the pipe character |"},
         {}},
        {"lines-lf.txt", {}, {"|name|price", "|Café|3.25"}},
        {"lines-crlf.txt", {}, {"|name|price", "|Café|3.25"}},
        {"accent-utf8.txt", {}, {"Grocery|1|Café"}},
        {"accent-cp1252.txt", {}, {"Grocery|1|Café"}},
        {"long-line.txt", {}, {"Grocery|L1|" + std::string(4994, 'x')}},
        {"header-line.txt", {}, {"DEPT|BARCODE|PRODUCT NAME", "Grocery|3001|Water"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        m_scope->boxes.clear();
        Shared_ImportDialog dialog;
        bool anyCarriageReturn = false;
        Run(dialog, [&] {
            ChooseType(dialog, u"PRODUCTS");
            PickFile(u"Select Text File", ImportFixture(c.file));
            Step([&] {
                if (!c.boxes.empty()) {
                    EXPECT_EQ(BoxLines(), c.boxes);
                    m_scope->boxes.clear();
                }
            });
            if (c.boxes.empty()) {
                Map(dialog, {{u"BARCODE", u"1"}, {u"PRODUCT NAME", u"2"}, {u"DEPARTMENT NAME", u"3"}});
                Click(u"Import Now");
            }
            Step([&] {
                juxTable& grid = dialog.GetPreviewGrid();
                for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                    for (const char16_t* key : {u"scancode", u"itemdescription", u"identitydeptno"}) {
                        juxString value;
                        grid.GetCellValue(row, key, value);
                        anyCarriageReturn = anyCarriageReturn || value.Find(u"\r", 0, 1) >= 0;
                    }
                }
            });
        });
        if (c.boxes.empty()) {
            EXPECT_EQ(BoxLines(),
                      std::vector<std::string>{"Confirm Import: Are you sure you want to import the selected file?"});
        }
        EXPECT_EQ(PreviewRows(dialog), c.preview);
        EXPECT_FALSE(anyCarriageReturn);
    }
}

TEST_P(ImportChecksTest, AHeaderLineIsOfferedAsSamplesAndImportedAsARow) {
    Shared_ImportDialog dialog;
    const bool open = Run(dialog, [&] {
        Preview(dialog, u"PRODUCTS", ImportFixture("header-line.txt"),
                {{u"BARCODE", u"1"}, {u"PRODUCT NAME", u"2"}, {u"DEPARTMENT NAME", u"3"}});
        Step([&] {
            std::vector<std::string> samples;
            for (const juxString& sample : dialog.GetSampleValues()) {
                samples.push_back(sample.ToUtf8());
            }
            EXPECT_EQ(samples, (std::vector<std::string>{"BARCODE", "PRODUCT NAME", "DEPT"}));
        });
        Click(u"Save To Database");
    });
    EXPECT_FALSE(open) << "the save closes the dialog";
    EXPECT_EQ(BoxLines().back(), "Import completed: 2 row(s) imported.");
    EXPECT_EQ(dialog.GetImportResult().taken, 2);
    EXPECT_EQ(dialog.GetImportResult().refused, 0);
    const std::vector<std::string> stored = Rows(u"inventory", {u"scancode", u"itemdescription"});
    EXPECT_NE(std::find(stored.begin(), stored.end(), "BARCODE|PRODUCT NAME"), stored.end());
    EXPECT_NE(std::find(stored.begin(), stored.end(), "3001|Water"), stored.end());
}

TEST_P(ImportChecksTest, APriceOrQuantityThatIsNoNumberRefusesItsRowAndTheHeaderLineWithIt) {
    Shared_ImportDialog dialog;
    std::vector<std::string> report;
    ImportAndSave(dialog, u"PRODUCTS", ImportFixture("products-numbers.txt"),
                  {{u"DEPARTMENT NAME", u"1"},
                   {u"BARCODE", u"2"},
                   {u"PRODUCT NAME", u"3"},
                   {u"REGULAR PRICE", u"4"},
                   {u"QUANTITY", u"5"}},
                  report);
    EXPECT_EQ(Refusals(dialog.GetImportResult()),
              (std::vector<std::string>{"1|BARCODE PRODUCT NAME|REGULAR PRICE must be a number.",
                                        "3|4302 Rice|REGULAR PRICE must be a number.",
                                        "4|4303 Oil|QUANTITY must be a number."}));
    EXPECT_EQ(report.at(0), "Rows imported:|3");
    EXPECT_EQ(report.at(3), "Row 1 BARCODE PRODUCT NAME|REGULAR PRICE must be a number.");
    // Numbers are stored without the blanks around them; an empty value stays empty.
    EXPECT_EQ(Matching(Rows(u"inventory", {u"scancode", u"unitprice", u"initialinventory"}), "430"),
              (std::vector<std::string>{"4301|2.50|12", "4304||", "4305|-0.5|+2"}));
    EXPECT_EQ(Rows(u"department", {u"deptdescription"}), (std::vector<std::string>{"Grocery", "Car Care"}))
        << "the header line's department is not added";
}

TEST_P(ImportChecksTest, WorkbooksAreReadFromSheet1AsTheUserTypedThem) {
    const std::string warning = "Warning: Warning: The EXCEL sheet containing the data to be imported MUST be named "
                                "\"Sheet1\", click OK to select the .XLS file to be imported.";
    const struct Case {
        const char* file;
        std::vector<std::string> boxes;
        std::vector<std::string> preview;
    } cases[] = {
        {"prices.XLS",
         {warning, "Confirm Import: Are you sure you want to import the selected file?"},
         {"|SKU|CODE|PRICE|DATE|COUNT", "|12345678905|012345|2.5|2024-03-05|42"}},
        {"prices.xlsx", {warning, ": This program can only import the old XLS format"}, {}},
        {"no-sheet1.xls", {warning, ": Selected file does not contain any columns/data"}, {}},
        {"no-cells.xls", {warning, ": Selected file does not contain any columns/data"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        m_scope->boxes.clear();
        requests.clear();
        Shared_ImportDialog dialog;
        Run(dialog, [&] {
            ChooseType(dialog, u"PRODUCTS");
            PickFile(u"Select Excel File (.XLS ONLY)", ImportFixture(c.file));
            if (!c.preview.empty()) {
                Map(dialog, {{u"BARCODE", u"1"},
                             {u"QUANTITY", u"2"},
                             {u"REGULAR PRICE", u"3"},
                             {u"PRODUCT NAME", u"4"},
                             {u"LAST COST DATE", u"5"},
                             {u"DEPARTMENT NAME", u"6"}});
                Click(u"Import Now");
            }
        });
        EXPECT_EQ(BoxLines(), c.boxes);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].defaultExtension, "xls");
        EXPECT_EQ(PreviewRows(dialog), c.preview);
        EXPECT_EQ(dialog.GetFileKind(), c.preview.empty() ? Shared_ImportDialog::kTextFile
                                                           : Shared_ImportDialog::kWorkbookFile);
    }
}

TEST_P(ImportChecksTest, TheRegisteredNameOpensTheDialog) {
    juxRegisterInventoryEntries();
    bool opened = false;
    TestFrame frame;
    P().Then([&] { juxOpenScreen(u"Shared_ImportDialog", &frame, juxScreenArguments()); });
    Step([&] {
        Shared_ImportDialog* dialog = FindOpenDialog<Shared_ImportDialog>(P());
        ASSERT_NE(dialog, nullptr);
        opened = true;
        ExpectWindow(*dialog, u"Import Customers and Products", 1000, 650);
        dialog->Close();
    });
    P().Then([&] { P().RequestClose(frame.GetHandle()); });
    EXPECT_EQ(frame.Run(), 1);
    EXPECT_TRUE(opened);
}

INSTANTIATE_TEST_SUITE_P(Backends, ImportChecksTest, ::testing::Values(juxDatabase::TypeRecordFile),
                         SalesBackendName);

// ---- Saves on every back-end ----------------------------------------------------------------------------

const Sources kProductSources = {{u"DEPARTMENT NAME", u"1"}, {u"BARCODE", u"2"},  {u"PRODUCT NAME", u"3"},
                                 {u"REGULAR PRICE", u"4"},   {u"QUANTITY", u"5"}, {u"IMAGE FILE NAME", u"6"}};


TEST_P(ImportDialogTest, ProductsFindOrAddTheirDepartmentAndRefusedRowsAreReported) {
    Shared_ImportDialog dialog;
    std::vector<std::string> report;
    size_t previewRows = 0;
    const bool open = Run(dialog, [&] {
        Preview(dialog, u"PRODUCTS", ImportFixture("products.txt"), kProductSources);
        Step([&] { previewRows = static_cast<size_t>(dialog.GetPreviewGrid().GetRowCount()); });
        Click(u"Save To Database");
        ReadAndCloseReport(report);
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(previewRows, 11u) << "the line of blanks and delimiters adds no row";
    const std::vector<std::string> refusals = {
        "7|No SKU|Invalid product Barcode(SKU)",
        "8|4106|Invalid product name",
        "9|OLD1 Taken SKU|The Barcode [OLD1] already exists, product not added.",
        "10|shipping Reserved|SHIPPING is a reserved SKU name",
    };
    EXPECT_EQ(Refusals(dialog.GetImportResult()), refusals);
    EXPECT_EQ(dialog.GetImportResult().taken, 7);
    EXPECT_EQ(dialog.GetImportResult().refused, 4);
    EXPECT_EQ(juxString(info.title), u"Report Preview");
    EXPECT_EQ(report, (std::vector<std::string>{"Rows imported:|7", "Rows refused:|4", "SEPARATOR|SEPARATOR",
                                                "Row 7 No SKU|Invalid product Barcode(SKU)",
                                                "Row 8 4106|Invalid product name",
                                                "Row 9 OLD1 Taken SKU|The Barcode [OLD1] already exists, product "
                                                "not added.",
                                                "Row 10 shipping Reserved|SHIPPING is a reserved SKU name"}));
    // Each new department once, found by the rows after it; the file's picture name never stored.
    EXPECT_EQ(Rows(u"department", {u"identitydeptno", u"deptdescription"}),
              (std::vector<std::string>{"1|Grocery", "11|NODEPT", "12|Car Care", "13|Men's \\ Wear"}));
    EXPECT_EQ(Matching(Rows(u"inventory", {u"scancode", u"itemdescription", u"identitydeptno", u"unitprice",
                                           u"initialinventory", u"picturefilename"}),
                       "410"),
              (std::vector<std::string>{"4101|Cola 12oz|1|1.99|24|item_4101.gif", "4102|Chips|11|2.49|10|item_4102.gif",
                                        "4103|Wiper|12|9.99|5|item_4103.gif", "4104|Wax|12|12.00|3|item_4104.gif",
                                        "4105|Cap|13|15.00|2|item_4105.gif", "4107|Belt|13|20.00|1|item_4107.gif",
                                        "4108|Gum|11|0.99|40|item_4108.gif"}));
    EXPECT_TRUE(Matching(Rows(u"inventory", {u"itemdescription"}), "No SKU").empty());
    EXPECT_TRUE(Matching(Rows(u"inventory", {u"scancode"}), "shipping").empty());
}

TEST_P(ImportDialogTest, ADepartmentThatCannotBeAddedRefusesItsRowOnly) {
    Shared_ImportDialog dialog;
    std::vector<std::string> report;
    Run(dialog, [&] {
        Preview(dialog, u"PRODUCTS", ImportFixture("products-small.txt"),
                {{u"DEPARTMENT NAME", u"1"}, {u"BARCODE", u"2"}, {u"PRODUCT NAME", u"3"}});
        Step([&] { Counting().failUpdateTable = u"department"; });
        Click(u"Save To Database");
        ReadAndCloseReport(report);
    });
    Counting().failUpdateTable = juxString();
    EXPECT_EQ(Refusals(dialog.GetImportResult()),
              (std::vector<std::string>{"3|No SKU|Invalid product Barcode(SKU)",
                                        "4|4203 Sponge|The department could not be added",
                                        "5|OLD1 Taken SKU|The Barcode [OLD1] already exists, product not added."}));
    EXPECT_EQ(report.at(0), "Rows imported:|2");
    EXPECT_EQ(report.at(1), "Rows refused:|3");
    EXPECT_EQ(Matching(Rows(u"inventory", {u"scancode", u"identitydeptno"}), "420"),
              (std::vector<std::string>{"4201|1", "4202|1"}));
    EXPECT_EQ(Rows(u"department", {u"deptdescription"}), std::vector<std::string>{"Grocery"});
    EXPECT_NE(std::find(BoxLines().begin(), BoxLines().end(), "Database Error: Error adding the new department"),
              BoxLines().end());
}

TEST_P(ImportDialogTest, CustomersStoreDatesNamesGenderAndTheCardEncipheredOnce) {
    Shared_ImportDialog dialog;
    std::vector<std::string> shownCards;
    std::vector<std::string> keptCards;
    std::vector<std::string> report;
    int hiddenVisible = -1;
    Run(dialog, [&] {
        Preview(dialog, u"CUSTOMERS", ImportFixture("customers.txt"),
                {{u"FIRST NAME", u"1"},
                 {u"LAST NAME", u"2"},
                 {u"ADDRESS", u"3"},
                 {u"DATE OF BIRTH", u"4"},
                 {u"GENDER", u"5"},
                 {u"CREDIT CARD NUMBER", u"6"}});
        Step([&] {
            juxTable& grid = dialog.GetPreviewGrid();
            for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                juxString shown;
                juxString kept;
                grid.GetCellValue(row, Shared_ImportDialog::kShownCardNumberKey, shown);
                grid.GetCellValue(row, Shared_ImportDialog::kCardNumberKey, kept);
                shownCards.push_back(shown.ToUtf8());
                keptCards.push_back(kept.ToUtf8());
            }
            const int hidden = grid.FindColumn(Shared_ImportDialog::kCardNumberKey);
            const int shown = grid.FindColumn(Shared_ImportDialog::kShownCardNumberKey);
            ASSERT_GE(hidden, 0);
            ASSERT_GE(shown, 0);
            hiddenVisible = grid.GetColumns()[static_cast<size_t>(hidden)].visible;
            EXPECT_EQ(grid.GetColumns()[static_cast<size_t>(shown)].editable, 0);
        });
        Click(u"Save To Database");
        ReadAndCloseReport(report);
    });
    EXPECT_EQ(report.at(1), "Rows refused:|3");
    EXPECT_EQ(hiddenVisible, 0) << "the number itself is never shown";
    ASSERT_EQ(shownCards.size(), 7u);
    EXPECT_EQ(shownCards[0], "XXXXXXXXXXXX1111");
    EXPECT_EQ(keptCards[0], "4111111111111111");
    EXPECT_EQ(shownCards[1], "");
    EXPECT_EQ(Refusals(dialog.GetImportResult()),
              (std::vector<std::string>{
                  "5|Ii Jj|DATE OF BIRTH must be a date.",
                  "6|Kk Ll|The card or reference number is too long.",
                  "7|Mm Nn|A customer with the same first name, last name and address already exists"}));
    EXPECT_EQ(dialog.GetImportResult().taken, 4);
    const std::vector<std::string> stored = Rows(
        u"customers", {u"customerfirstname", u"customername", u"customeraddress", u"dateofbirth", u"gender"});
    EXPECT_EQ(Matching(stored, "Aa|"), std::vector<std::string>{"Aa|Aa Bb|1 Elm St|20240305|F"});
    EXPECT_EQ(Matching(stored, "Cc|"), std::vector<std::string>{"Cc|Cc Dd|2 Oak St|20240513|M"});
    EXPECT_EQ(Matching(stored, "Ee|"), std::vector<std::string>{"Ee|Ee Ff|3 Pine St|20240305|"});
    EXPECT_EQ(Matching(stored, "Gg|"), std::vector<std::string>{"Gg|Gg Hh|4 Ash St|20240305|"});
    EXPECT_TRUE(Matching(stored, "Ii|").empty()) << "a date that cannot be read is refused";
    EXPECT_TRUE(Matching(stored, "Kk|").empty());
    EXPECT_EQ(Matching(stored, "Mm|").size(), 1u);

    const std::vector<std::string> cards = Matching(Rows(u"customers", {u"customerfirstname", u"creditcardno"}), "");
    for (const std::string& row : cards) {
        const std::string first = row.substr(0, row.find('|'));
        juxString cipher = Utf8ToWide(row.substr(row.find('|') + 1));
        if (first == "Aa") {
            EXPECT_NE(cipher.ToUtf8(), "4111111111111111");
            juxString clear;
            ASSERT_TRUE(DecryptText(clear, cipher));
            EXPECT_EQ(clear, u"4111111111111111");
        } else if (first == "Cc") {
            EXPECT_EQ(cipher, juxString()) << "an empty number stays empty";
        }
    }
}

TEST_P(ImportDialogTest, EveryMappedProductColumnIsStoredInItsOwnColumn) {
    const struct {
        const char16_t* target;
        const char16_t* column; // the inventory column that stores it
        const char* stored;
    } columns[] = {
        {u"MANUFACTURER CODE", u"manufacturercode", "M-1"},
        {u"VENDOR CODE", u"vendorcode", "V-2"},
        {u"BARCODE", u"scancode", "4501"},
        {u"PRODUCT NAME", u"itemdescription", "Coffee"},
        {u"MAKE", u"make", "Acme"},
        {u"STYLE", u"style", "Dark"},
        {u"WEIGHT", u"weight", "0.5"},
        {u"SIZE", u"itemsize", "12oz"},
        {u"REGULAR PRICE", u"unitprice", "7.99"},
        {u"WHOLESALE PRICE", u"wholesaleprice", "6.25"},
        {u"RETURN PRICE", u"returnprice", "5.10"},
        {u"LAST COST", u"lastcost", "4.20"},
        {u"QUANTITY", u"initialinventory", "30"},
        {u"MINIMUM INVENTORY", u"minquantity", "5"},
        {u"MAXIMUM INVENTORY", u"maxquantity", "60"},
        {u"REORDER LEVEL", u"reorderlevel_aboveminimum", "8"},
        {u"LOCATION IN STORE", u"location", "Aisle 3"},
        {u"ON ORDER QUANTITY", u"onorderinventory", "12"},
    };
    // The file's columns are in the order of the mapping table.
    Sources sources;
    for (const ProductImportColumn& column : ProductImportColumns()) {
        sources.push_back({column.displayName, juxString::FromInt(static_cast<int>(sources.size()) + 1).Str()});
    }
    ASSERT_EQ(sources.size(), 21u);
    Shared_ImportDialog dialog;
    std::vector<std::string> report;
    ImportAndSave(dialog, u"PRODUCTS", ImportFixture("products-every-column.txt"), sources, report);
    EXPECT_EQ(Refusals(dialog.GetImportResult()),
              std::vector<std::string>{"1|BARCODE NAME|WEIGHT must be a number."});
    EXPECT_EQ(dialog.GetImportResult().taken, 1);
    for (const auto& column : columns) {
        SCOPED_TRACE(juxString(column.target).ToUtf8());
        EXPECT_EQ(Matching(Rows(u"inventory", {u"scancode", column.column}), "4501|"),
                  std::vector<std::string>{std::string("4501|") + column.stored});
    }
}

// Balances and credit limits must be numbers and the three dates dates, a header line's included; an
// empty one of them is no fault (a date is then today's), and the card's expiry is not checked.
TEST_P(ImportDialogTest, CustomerAmountsAndDatesThatAreNotSoRefuseTheirRowAndTheHeaderLineWithIt) {
    ASSERT_TRUE(SetFixedClock(2025, 3, 10, 9, 0, 0));
    Shared_ImportDialog dialog;
    std::vector<std::string> report;
    ImportAndSave(dialog, u"CUSTOMERS", ImportFixture("customers-checks.txt"),
                  {{u"FIRST NAME", u"1"},
                   {u"LAST NAME", u"2"},
                   {u"ADDRESS", u"3"},
                   {u"BALANCE", u"4"},
                   {u"MAX CREDIT", u"5"},
                   {u"DATE OF BIRTH", u"6"},
                   {u"ANNIVERSARY DATE", u"7"},
                   {u"CUSTOMER SINCE", u"8"},
                   {u"CREDIT CARD EXP DATE", u"9"}},
                  report);
    ClearFixedClock();
    const std::vector<std::string> refusals = {
        "1|FIRST NAME LAST NAME|DATE OF BIRTH must be a date.", "4|Tt Uu|BALANCE must be a number.",
        "5|Vv Ww|MAX CREDIT must be a number.",                 "6|Xx Yy|DATE OF BIRTH must be a date.",
        "7|Zz Aa|ANNIVERSARY DATE must be a date.",             "8|Bb Cc|CUSTOMER SINCE must be a date.",
    };
    EXPECT_EQ(Refusals(dialog.GetImportResult()), refusals);
    EXPECT_EQ(report.at(0), "Rows imported:|3");
    EXPECT_EQ(report.at(3), "Row 1 FIRST NAME LAST NAME|DATE OF BIRTH must be a date.");
    const std::vector<std::string> stored =
        Rows(u"customers", {u"customerfirstname", u"initialbalance", u"max_allowable_balance", u"dateofbirth",
                            u"anniversary", u"customersince", u"creditexpdate"});
    EXPECT_EQ(Matching(stored, "Pp|"), std::vector<std::string>{"Pp|12.50|-300|19700412|19950601|20200315|12/27"});
    EXPECT_EQ(Matching(stored, "Rr|"), std::vector<std::string>{"Rr|||20250310|20250310|20250310|"});
    EXPECT_EQ(Matching(stored, "Dd|"), std::vector<std::string>{"Dd|||19700412|20240305|20200315|"});
    for (const char* refused : {"FIRST NAME|", "Tt|", "Vv|", "Xx|", "Zz|", "Bb|"}) {
        EXPECT_TRUE(Matching(stored, refused).empty()) << refused;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ImportDialogTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
