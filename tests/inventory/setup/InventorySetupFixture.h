// The fixture of the category and department screens: the product rows fixture (a fresh database of
// the back-end given as the parameter, the headless window layer with the boxes recorded) with tables
// categories and department, the counters "IDENTITYCATEGORYNO" at 20 and "IDENTITYDEPTNO" at 10, the
// inventory module's services installed, and steps that drive the open screens by their controls as a
// user does. Each step is queued and acts when the loop reaches it, so a step queued after a click that
// opens a modal dialog acts inside that dialog.
#pragma once

#include "core/juxRegisteredServices.h"
#include "inventory/juxInventoryServices.h"
#include "schema/DepartmentShippingCategoryTables.h"
#include "tests/sales/pricing/ProductRowsFixture.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <filesystem>
#include <functional>

#include <string>
#include <vector>

class InventorySetupTest : public ProductRowsTest {
  protected:
    void SetUp() override {
        ProductRowsTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        for (const juxSchemaTable& table : DepartmentShippingCategoryTables()) {
            const juxString name(table.name);
            if (name == u"categories" || name == u"department") {
                CreateSchemaTable(*m_db, table);
            }
        }
        SetCounter(u"IDENTITYCATEGORYNO", u"20");
        SetCounter(u"IDENTITYDEPTNO", u"10");
        juxInstallInventoryServices();
        const std::string application = m_folder.File("station");
        std::filesystem::create_directories(application + "/images");
        const juxString folder = Utf8ToWide(application);
        m_images = folder + u"/images";
        g_theApp().Init(u"GASSTATION", folder, m_images, SettingsPath());
        juxPaintEnvironment environment;
        environment.imagesFolder = m_images;
        juxSetPaintEnvironment(environment);
        juxInstallStandardDialogs();
        // The standard dialogs' box handler replaced the recorder: a new scope records the boxes again.
        m_scope.reset();
        m_scope.emplace();
    }
    void TearDown() override {
        juxSetPaintEnvironment(juxPaintEnvironment());
        // The install call filled the module's slots; the sales stand-ins do not cover these two.
        juxSetDepartmentInfoLoader({});
        juxSetCategoryNameReader({});
        ProductRowsTest::TearDown();
    }

    void SetCounter(const juxString& name, const juxString& value) {
        AddRow(u"identitykeys", {{u"keyname", name}, {u"keyvalue", value}, {u"isActive", u"Y"}});
    }
    std::string Counter(const juxString& name) {
        for (const std::string& row : Rows(u"identitykeys", {u"keyname", u"keyvalue"})) {
            const std::string prefix = name.ToUtf8() + "|";
            if (row.rfind(prefix, 0) == 0) {
                return row.substr(prefix.size());
            }
        }
        return std::string();
    }
    void AddCategory(const juxString& number, const juxString& type, const juxString& name,
                     const juxString& active = u"Y") {
        AddRow(u"categories", {{u"identitycategoryno", number},
                               {u"categorytype", type},
                               {u"categoryname", name},
                               {u"isActive", active}});
    }
    void AddDepartment(const juxString& number, const juxString& name, const juxString& active = u"Y",
                       std::vector<SalesColumnValue> more = {}) {
        more.insert(more.begin(), {{u"identitydeptno", number}, {u"deptdescription", name}, {u"isActive", active}});
        AddRow(u"department", more);
    }
    // The grid's rows, the chosen columns joined by "|", blanks trimmed.
    static std::vector<std::string> GridRows(juxTable& grid, const std::vector<juxString>& columns) {
        std::vector<std::string> rows;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            std::string line;
            for (size_t i = 0; i < columns.size(); ++i) {
                juxString value;
                grid.GetCellValue(row, columns[i], value);
                line += (i == 0 ? "" : "|") + value.Trim().ToUtf8();
            }
            rows.push_back(line);
        }
        return rows;
    }

    juxString m_images;

    // ---- Steps ---------------------------------------------------------------------------------------

    void Step(std::function<void()> step) { P().Then(std::move(step)); }
    bool Run(juxDialog& dialog, const std::function<void()>& steps) {
        return RunDialogOverFrame(P(), dialog, steps);
    }
    // A click on the showing control of that caption in the newest open window of that class.
    template <typename Dialog> void ClickIn(const juxString& caption) {
        Step([this, caption] {
            Dialog* dialog = FindOpenDialog<Dialog>(P());
            ASSERT_NE(dialog, nullptr) << "no dialog for " << caption.ToUtf8();
            juxComponent* control = FindByCaption(*dialog, caption);
            ASSERT_NE(control, nullptr) << caption.ToUtf8();
            P().Advance(600);
            ClickControl(P(), *dialog, *control);
        });
    }
    // Clicks into the field, empties it as a user selecting its text would, and types the text.
    void TypeInto(juxWindow& window, juxTextField& field, const std::u16string& text) {
        Step([this, &window, &field] {
            P().Advance(600);
            ClickControl(P(), window, field);
        });
        Step([this, &field, text] {
            field.SetText(juxString());
            P().TypeText(text);
        });
    }
    // A click (twice: a double click) in the middle of the grid's line of that row, as last painted.
    void ClickRow(juxWindow& window, juxTable& grid, size_t row, bool twice = false) {
        Step([this, &window, &grid, row, twice] {
            const std::vector<juxRect>& lines = grid.GetRowRects();
            ASSERT_LT(row, lines.size());
            const int x = lines[row].x + lines[row].width / 2;
            const int y = lines[row].y + lines[row].height / 2;
            P().Advance(600);
            if (twice) {
                P().DoubleClick(window.GetHandle(), x, y);
            } else {
                P().Click(window.GetHandle(), x, y);
            }
        });
    }
};
