// The import as a new user meets it, on a real X server through the SDL backend over an SQLite file: the
// administration panel's "Import Data" tile is clicked with the real pointer (xdotool), the product type
// chosen, a small text file picked, the source column numbers typed into the mapping grid, "Import Now"
// clicked and the question answered "Yes", "Save To Database" clicked; the report of the refused rows
// appears and a screenshot of it goes to the build folder. Skipped only when Xvfb cannot start.
#include "core/juxApplication.h"
#include "core/juxRegisteredServices.h"
#include "inventory/import/Shared_ImportDialog.h"
#include "inventory/juxInventoryRegistration.h"
#include "inventory/juxInventoryServices.h"
#include "output/reports/juxScreenReportDialog.h"
#include "platform/files/Win32File.h"
#include "schema/DepartmentShippingCategoryTables.h"
#include "tests/sales/SalesTablesFixture.h"
#include "tests/shell/menus/AdminPanelFrame.h"
#include "tests/support/juxTestFolder.h"
#include "tests/ui/grids/dialogs/SdlDialogSteps.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/grids/dialogs/juxMessageBoxDialog.h"
#include "ui/window/juxTimerManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class ImportSdlTest : public SdlDialogTest {
  protected:
    void SetUp() override {
        SdlDialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(m_env.Start(juxDatabase::TypeSqlite)) << m_env.Reason();
        juxDatabase& database = *m_env.Get();
        CreateSaleTables(database);
        for (const juxSchemaTable& table : DepartmentShippingCategoryTables()) {
            if (juxString(table.name) == u"department") {
                CreateSchemaTable(database, table);
            }
        }
        AddRow(database, u"identitykeys", {{u"keyname", u"IDENTITYITEMNO"}, {u"keyvalue", u"500"}, {u"isActive", u"Y"}});
        AddRow(database, u"identitykeys", {{u"keyname", u"IDENTITYDEPTNO"}, {u"keyvalue", u"10"}, {u"isActive", u"Y"}});
        AddRow(database, u"department", {{u"identitydeptno", u"1"}, {u"deptdescription", u"Grocery"}, {u"isActive", u"Y"}});
        AddRow(database, u"inventory", {{u"identityitemno", u"90"}, {u"scancode", u"OLD1"},
                                        {u"itemdescription", u"Old"}, {u"isActive", u"Y"}});
        AttachCountingDatabase(database, Utf8ToWide(m_folder.File("juxGas/juxGas.ini")));
        m_services.emplace();
        juxInstallInventoryServices();
        juxClearRegisteredEntries();
        juxRegisterInventoryEntries();
        Win32File::SetOpenDialogProvider([](const Win32File::OpenDialogRequest&, std::string& path) {
            path = JUX_TEST_DATA_DIR "/inventory/import/products-small.txt";
            return true;
        });
    }
    void TearDown() override {
        Win32File::SetOpenDialogProvider({});
        juxClearRegisteredEntries();
        juxSetDepartmentInfoLoader({});
        juxSetCategoryNameReader({});
        m_services.reset();
        g_theApp().CreateDatabaseObject(Utf8ToWide(m_folder.File("juxGas/juxGas.ini")));
        m_env.Stop();
        SdlDialogTest::TearDown();
    }

    juxTestFolder m_folder;
    SchemaTestDatabase m_env;
    std::optional<SalesServiceStandIns> m_services;
};

// Clicks the "Source Column#" cell of the grid's row and types the number, with the real pointer and keys.
bool TypeSourceNumber(juxWindow& window, juxTable& grid, int64_t row, const std::string& number) {
    grid.Repaint();
    const int column = grid.FindColumn(u"SourceColumnNo");
    const juxRect header = grid.GetColumns().at(static_cast<size_t>(column)).headerCellRect;
    const juxRect line = grid.GetRowRects().at(static_cast<size_t>(row - grid.GetFirstVisibleRow()));
    juxPoint at(header.x + header.width / 2, line.y + line.height / 2);
    window.ClientToScreen(at);
    return Xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1", "type", "--delay", "30",
                    number});
}

TEST_F(ImportSdlTest, ASmallProductFileImportedFromTheAdministrationPanelReportsItsRefusedRows) {
    AdminPanelFrame frame;
    Shared_ImportDialog* shown = nullptr;
    int clicks = 0;
    std::vector<std::string> lines;
    std::string screenshotError;
    std::unique_ptr<CanvasDevice> shot;

    const auto giveUp = [&] {
        if (auto* report = Active<juxScreenReportDialog>()) {
            report->Close();
        }
        if (auto* box = Active<juxMessageBoxDialog>()) {
            box->Close();
        }
        if (shown != nullptr && Active<Shared_ImportDialog>() == shown) {
            shown->Close();
        }
        frame.Close();
    };
    const auto click = [&](juxWindow& window, const juxString& caption) {
        window.Repaint();
        juxComponent* control = FindByCaption(window, caption);
        ASSERT_NE(control, nullptr) << caption.ToUtf8();
        clicks += XdotoolClick(window, *control) ? 1 : 0;
    };
    WhenReady closeFrame([&] { return Active<Shared_ImportDialog>() == nullptr; }, [&] { frame.Close(); }, giveUp);
    WhenReady readReport([&] { return Active<juxScreenReportDialog>() != nullptr; },
                         [&] {
                             juxScreenReportDialog* report = Active<juxScreenReportDialog>();
                             juxDbCache& store = report->GetReport().GetLines();
                             const uint32_t id = report->GetReport().GetRecordsetId();
                             for (int more = store.RecordsetMoveFirst(id); more == 1;
                                  more = store.RecordsetMoveNext(id)) {
                                 juxString left;
                                 juxString right;
                                 store.RecordsetGetFieldValue(id, u"lefttext", left);
                                 store.RecordsetGetFieldValue(id, u"righttext", right);
                                 lines.push_back(left.Trimmed().ToUtf8() + "|" + right.Trimmed().ToUtf8());
                             }
                             report->Repaint();
                             shot = CaptureWindow(*report, screenshotError);
                             report->Close();
                             juxGetTimerManager().AddTimer(&closeFrame, 7, 100);
                         },
                         giveUp);
    WhenReady save([&] { return shown->GetPreviewGrid().GetRowCount() == 5 && Active<Shared_ImportDialog>() == shown; },
                   [&] {
                       click(*shown, u"Save To Database");
                       juxGetTimerManager().AddTimer(&readReport, 6, 100);
                   },
                   giveUp);
    WhenReady answerYes([&] { return Active<juxMessageBoxDialog>() != nullptr; },
                        [&] {
                            click(*Active<juxMessageBoxDialog>(), u"Yes");
                            juxGetTimerManager().AddTimer(&save, 5, 100);
                        },
                        giveUp);
    WhenReady mapColumns([&] { return shown->GetColumnCount() == 4 && Active<Shared_ImportDialog>() == shown; },
                         [&] {
                             juxTable& grid = shown->GetMappingGrid();
                             // DEPARTMENT NAME, BARCODE and PRODUCT NAME are rows 0, 3 and 4 of the table.
                             clicks += TypeSourceNumber(*shown, grid, 0, "1") ? 1 : 0;
                             clicks += TypeSourceNumber(*shown, grid, 3, "2") ? 1 : 0;
                             clicks += TypeSourceNumber(*shown, grid, 4, "3") ? 1 : 0;
                             click(*shown, u"Import Now");
                             juxGetTimerManager().AddTimer(&answerYes, 4, 100);
                         },
                         giveUp);
    WhenReady chooseFile([&] { return Active<Shared_ImportDialog>() != nullptr; },
                         [&] {
                             shown = Active<Shared_ImportDialog>();
                             EXPECT_EQ(shown->GetTypeChooser().SelectByText(u"PRODUCTS"), 1);
                             click(*shown, u"Select Text File");
                             juxGetTimerManager().AddTimer(&mapColumns, 3, 100);
                         },
                         giveUp);
    frame.onOpened = [&] {
        juxButton* tile = frame.Tile(u"Import Data");
        ASSERT_NE(tile, nullptr);
        frame.Repaint();
        juxGetTimerManager().AddTimer(&chooseFile, 2, 100);
        clicks += XdotoolClick(frame, *tile) ? 1 : 0;
    };
    ASSERT_EQ(frame.Run(), 1);

    EXPECT_EQ(clicks, 8) << "xdotool is not installed (scripts/packages/shell.list)";
    EXPECT_EQ(lines, (std::vector<std::string>{"Rows imported:|3", "Rows refused:|2", "SEPARATOR|SEPARATOR",
                                               "Row 3 No SKU|Invalid product Barcode(SKU)",
                                               "Row 5 OLD1 Taken SKU|The Barcode [OLD1] already exists, product "
                                               "not added."}));
    const std::vector<std::string> stored = ReadRows(*m_env.Get(), u"inventory", {u"scancode", u"identitydeptno"});
    EXPECT_EQ(std::count(stored.begin(), stored.end(), "4203|11"), 1) << "Car Care added as department 11";
    ASSERT_TRUE(shot) << screenshotError;
    EXPECT_TRUE(shot->SavePng(juxTestPicturePath("import-refused-rows.png")));
}

} // namespace
