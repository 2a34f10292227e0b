// The import as a new user meets it, on a real X server through the SDL backend over an SQLite file: the
// administration panel's "Import Data" tile is clicked with the real pointer (xdotool), the type chosen,
// a file picked (a text file, or a workbook after its warning), the source column numbers typed into the
// mapping grid, "Import Now" clicked and the question answered "Yes", "Save To Database" clicked; the
// report of the refused rows appears and a screenshot of it goes to the build folder. Skipped only when
// Xvfb cannot start.
#include "core/juxFieldKey.h"
#include "inventory/import/Shared_ImportDialog.h"
#include "output/reports/juxScreenReportDialog.h"
#include "platform/files/Win32File.h"
#include "tests/inventory/InventorySdlFixture.h"
#include "tests/inventory/import/ImportDialogSteps.h"
#include "ui/grids/dialogs/juxMessageBoxDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class ImportSdlTest : public InventorySdlTest {
  protected:
    void SetUp() override {
        SdlDialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        juxFieldKey::Install(juxFieldKey({2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5, 9, 0, 4, 5}));
        StartDatabase({u"department"}, UserRights(), [](juxDatabase& database) {
            for (const auto& [counter, value] : {std::pair{u"IDENTITYITEMNO", u"500"},
                                                 {u"IDENTITYDEPTNO", u"10"},
                                                 {u"IDENTITYCUSTOMERNO", u"7000"}}) {
                AddRow(database, u"identitykeys",
                       {{u"keyname", counter}, {u"keyvalue", value}, {u"isActive", u"Y"}});
            }
            AddRow(database, u"department",
                   {{u"identitydeptno", u"1"}, {u"deptdescription", u"Grocery"}, {u"isActive", u"Y"}});
            AddRow(database, u"inventory",
                   {{u"identityitemno", u"90"},
                    {u"scancode", u"OLD1"},
                    {u"itemdescription", u"Old"},
                    {u"isActive", u"Y"}});
        });
        Win32File::SetOpenDialogProvider([this](const Win32File::OpenDialogRequest&, std::string& path) {
            path = m_file;
            return true;
        });
    }
    void TearDown() override {
        Win32File::SetOpenDialogProvider({});
        InventorySdlTest::TearDown();
        juxFieldKey::Uninstall();
    }

    // What the user does in the dialog: the type, the file button, the source column number of each
    // target column; the file has that many columns and gives that many preview rows.
    struct ImportWalk {
        const char16_t* type;
        const char16_t* fileButton;
        std::string file;
        int columns;
        std::vector<std::pair<const char16_t*, std::string>> sources;
        int64_t previewRows;
    };
    struct ImportSeen {
        std::vector<std::string> report; // the report preview's lines as "left|right"
        std::vector<std::string> boxes;  // the titles of the boxes answered on the way
        std::unique_ptr<CanvasDevice> shot;
        std::string screenshotError;
    };

    // The walk from the tile to the report preview, closed again.
    void WalkImport(const ImportWalk& walk, ImportSeen& seen) {
        m_file = JUX_TEST_DATA_DIR "/inventory/import/" + walk.file;
        Shared_ImportDialog* shown = nullptr;
        const auto box = [this] { return Active<juxMessageBoxDialog>(); };
        const auto answer = [&, this](const char16_t* button) {
            seen.boxes.push_back(box()->GetTitle().ToUtf8());
            Click(*box(), button);
        };
        Add(
            "the import dialog opens", [&] { return (shown = Active<Shared_ImportDialog>()) != nullptr; },
            [&] {
                EXPECT_EQ(shown->GetTypeChooser().SelectByText(walk.type), 1);
                Click(*shown, walk.fileButton);
            });
        if (juxString(walk.fileButton) != u"Select Text File") {
            Add(
                "the workbook warning", [&] { return box() != nullptr; }, [&] { answer(u"OK"); });
        }
        Add(
            "the file is read",
            [&] { return shown->GetColumnCount() == walk.columns && Active<Shared_ImportDialog>() == shown; },
            [&] {
                for (const auto& [target, number] : walk.sources) {
                    TypeSourceNumber(*shown, target, number);
                }
                Click(*shown, u"Import Now");
            });
        Add(
            "the import question", [&] { return box() != nullptr; }, [&] { answer(u"Yes"); });
        Add(
            "the preview holds the file's rows",
            [&] {
                return shown->GetPreviewGrid().GetRowCount() == walk.previewRows &&
                       Active<Shared_ImportDialog>() == shown;
            },
            [&] { Click(*shown, u"Save To Database"); });
        Add(
            "the report of the refused rows", [&] { return Active<juxScreenReportDialog>() != nullptr; },
            [&] {
                juxScreenReportDialog* report = Active<juxScreenReportDialog>();
                seen.report = ReportLines(*report);
                report->Repaint();
                seen.shot = CaptureWindow(*report, seen.screenshotError);
                report->Close();
            });
        AddClosingStep();
        ASSERT_TRUE(WalkFromTile(u"Import Data"));
        EXPECT_TRUE(m_typed) << "xdotool is not installed (scripts/packages/shell.list)";
    }

    // Clicks the "Source Column#" cell of the target column's row (scrolled into view) and types the
    // number, with the real pointer and keys.
    void TypeSourceNumber(Shared_ImportDialog& dialog, const juxString& target, const std::string& number) {
        const juxPoint cell = SourceCellOf(dialog.GetMappingGrid(), target);
        ASSERT_GE(cell.x, 0);
        ClickAt(dialog, cell, {"type", "--delay", "30", number});
    }

    std::string m_file;
};

TEST_F(ImportSdlTest, ASmallProductFileImportedFromTheAdministrationPanelReportsItsRefusedRows) {
    ImportSeen seen;
    WalkImport({u"PRODUCTS",
                u"Select Text File",
                "products-small.txt",
                4,
                {{u"DEPARTMENT NAME", "1"}, {u"BARCODE", "2"}, {u"PRODUCT NAME", "3"}},
                5},
               seen);
    EXPECT_EQ(m_stuck, "") << "the walk never got past this step";
    EXPECT_EQ(seen.boxes, std::vector<std::string>{"Confirm Import"});
    EXPECT_EQ(seen.report,
              (std::vector<std::string>{"Rows imported:|3", "Rows refused:|2", "SEPARATOR|SEPARATOR",
                                        "Row 3 No SKU|Invalid product Barcode(SKU)",
                                        "Row 5 OLD1 Taken SKU|The Barcode [OLD1] already exists, "
                                        "product not added."}));
    const std::vector<std::string> stored =
        ReadRows(Database(), u"inventory", {u"scancode", u"identitydeptno"});
    EXPECT_EQ(std::count(stored.begin(), stored.end(), "4203|11"), 1) << "Car Care added as department 11";
    ASSERT_TRUE(seen.shot) << seen.screenshotError;
    EXPECT_TRUE(seen.shot->SavePng(juxTestPicturePath("import-refused-rows.png")));
}

// A workbook a spreadsheet program saved from a .csv with its header line: the header line is refused
// for its balance, which is not a number, and the customers under it are imported.
TEST_F(ImportSdlTest, AWorkbooksHeaderLineIsRefusedAndNotImportedAsACustomer) {
    ImportSeen seen;
    WalkImport(
        {u"CUSTOMERS",
         u"Select Excel File (.XLS ONLY)",
         "customers-header.xls",
         8,
         {{u"FIRST NAME", "1"}, {u"LAST NAME", "2"}, {u"ADDRESS", "3"}, {u"ZIPCODE", "6"}, {u"BALANCE", "8"}},
         3},
        seen);
    EXPECT_EQ(m_stuck, "") << "the walk never got past this step";
    EXPECT_EQ(seen.boxes, (std::vector<std::string>{"Warning", "Confirm Import"}));
    EXPECT_EQ(seen.report,
              (std::vector<std::string>{"Rows imported:|2", "Rows refused:|1", "SEPARATOR|SEPARATOR",
                                        "Row 1 FIRST NAME LAST NAME|BALANCE must be a number."}));
    EXPECT_EQ(ReadRows(Database(), u"customers",
                       {u"customername", u"customeraddress", u"customerzipcode", u"initialbalance"}),
              (std::vector<std::string>{"Ann Lee|1 Elm St|74101|12.5", "Bob Ray|2 Oak St|74102|0"}));
    ASSERT_TRUE(seen.shot) << seen.screenshotError;
    EXPECT_TRUE(seen.shot->SavePng(juxTestPicturePath("import-customer-header-refused.png")));
}

} // namespace
