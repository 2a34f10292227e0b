// The fixture of the item dialogs' tests: the sale fixture's tables and rows plus categories of two types
// and inventory_parts, a few more products (one without a picture, "500 ml", "50% off", "Fuel_Line" and
// "Fuel Line", an inactive one), employees 7 and 9 active and 8 inactive, an images folder with one
// category picture, and the headless window layer with the message boxes recorded. Steps drive the open
// dialog by its controls as a user does; each is queued and acts when the dialog's loop reaches it.
#pragma once

#include "core/juxMessageBox.h"
#include "schema/DepartmentShippingCategoryTables.h"
#include "schema/ProductTables.h"
#include "tests/sales/SalesTablesFixture.h"
#include "tests/sales/WorkedSale.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ItemDialogsTest : public SalesTablesTest {
  protected:
    void SetUp() override {
        SalesTablesTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        for (std::span<const juxSchemaTable> group : {DepartmentShippingCategoryTables(), ProductTables()}) {
            for (const juxSchemaTable& table : group) {
                const juxString name(table.name);
                if (name == u"categories" || name == u"inventory_parts") {
                    CreateSchemaTable(*m_db, table);
                }
            }
        }
        AddWorkedSaleRows(*m_db);
        AddFixtureRows();
        const std::string application = m_folder.File("station");
        std::filesystem::create_directories(application + "/images");
        // The picture of "Tools" in other letter case than its name gives.
        m_folder.Write("station/images/CAT_Tools.GIF", "GIF89a");
        m_folder.Write("station/images/bottle.gif", "GIF89a");
        const juxString folder = Utf8ToWide(application);
        m_images = folder + u"/images";
        g_theApp().Init(u"GASSTATION", folder, m_images, SettingsPath());
        juxPaintEnvironment environment;
        environment.imagesFolder = m_images;
        juxSetPaintEnvironment(environment);
        g_theApp().SetOnScreenKeyboard(0);
        juxInstallStandardDialogs();
        m_scope.emplace();
    }
    void TearDown() override {
        m_scope.reset();
        g_theApp().SetOnScreenKeyboard(1);
        juxSetPaintEnvironment({});
        SalesTablesTest::TearDown();
    }

    void AddCategory(const char16_t* number, const char16_t* name, const char16_t* type,
                     const char16_t* background = u"", const char16_t* text = u"",
                     const char16_t* active = u"Y") {
        AddRow(u"categories", {{u"identitycategoryno", number},
                               {u"categoryname", name},
                               {u"categorytype", type},
                               {u"iconbkcolor", background},
                               {u"iconfgcolor", text},
                               {u"isActive", active}});
    }
    void AddProduct(const char16_t* number, const char16_t* sku, const char16_t* name,
                    const char16_t* category, const char16_t* price, const char16_t* picture = u"",
                    const char16_t* service = u"N", const char16_t* active = u"Y") {
        AddRow(u"inventory", {{u"identityitemno", number},
                              {u"scancode", sku},
                              {u"itemdescription", name},
                              {u"identitycategoryno", category},
                              {u"identitydeptno", u"3"},
                              {u"unitprice", price},
                              {u"identitysalestaxno", u"1"},
                              {u"picturefilename", picture},
                              {u"iconbkcolor", u"0,0,128"},
                              {u"iconfgcolor", u"255,255,0"},
                              {u"isService", service},
                              {u"isActive", active}});
    }
    void AddPart(const char16_t* item, const char16_t* part, const char16_t* sold, const char16_t* returned,
                 const char16_t* active = u"Y") {
        AddRow(u"inventory_parts", {{u"identityitemno", item},
                                    {u"partnumber", part},
                                    {u"lastsolddate", sold},
                                    {u"lastreturneddate", returned},
                                    {u"isActive", active}});
    }
    void AddFixtureRows() {
        AddCategory(u"1", u"Tools", u"STOCK", u"255,0,0", u"255,255,255");
        AddCategory(u"2", u"Auto", u"STOCK");
        AddCategory(u"3", u"Labor", u"SERVICE", u"0,128,0", u"255,255,255");
        AddCategory(u"4", u"Old", u"STOCK", u"", u"", u"N");
        AddCategory(u"5", u"Empty", u"STOCK");
        AddCategory(u"6", u"x/../../secret", u"STOCK");
        AddProduct(u"104", u"3001", u"500 ml", u"1", u"2.49", u"bottle.gif");
        AddProduct(u"105", u"3002", u"50% off", u"1", u"5.00");
        AddProduct(u"107", u"3003", u"Fuel_Line", u"1", u"7.25", u"../secret.gif");
        AddProduct(u"108", u"3004", u"Fuel Line", u"2", u"6.75", u"", u"Y");
        AddProduct(u"109", u"3005", u"Widget Old", u"1", u"1.00", u"", u"N", u"N");
        // Parts of "500 ml": (last sold, last returned).
        AddPart(u"104", u"P-1", u"", u"20240105");
        AddPart(u"104", u"P-2", u"20240101", u"20240101");
        AddPart(u"104", u"P-3", u"20240102", u"20240101");
        AddPart(u"104", u"P-4", u"20240101", u"");
        AddPart(u"104", u"P-5", u"", u"", u"N");
        AddPart(u"104", u"P-6", u" ", u"20231231");
        AddPart(u"105", u"Q-1", u"", u"");
        SetColumn(u"employee", u"identityemployeeno", kSaleClerkNumber, u"firstname", u"Carl");
        SetColumn(u"employee", u"identityemployeeno", kSaleClerkNumber, u"lastname", u"Clerk");
        AddRow(u"employee", {{u"identityemployeeno", u"9"},
                             {u"firstname", u"Ann"},
                             {u"lastname", u"Young"},
                             {u"isActive", u"Y"}});
        AddRow(u"employee", {{u"identityemployeeno", u"8"},
                             {u"firstname", u"Bob"},
                             {u"lastname", u"Gone"},
                             {u"isActive", u"N"}});
    }

    // One column of the rows of table whose keyColumn holds key rewritten, past the wrapper.
    void SetColumn(const char16_t* table, const char16_t* keyColumn, const char16_t* key,
                   const char16_t* column, const char16_t* value) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        m_db->RecordsetAddFilterColumn(id, keyColumn, u"=", key, 0, 0, 0);
        ASSERT_EQ(m_db->RecordsetOpen(id, table), 1);
        for (int more = m_db->RecordsetMoveFirst(id); more == 1; more = m_db->RecordsetMoveNext(id)) {
            m_db->RecordsetSetFieldValue(id, column, value, -1);
        }
        EXPECT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
    }

    platform::HeadlessPlatform& P() { return m_scope->Platform(); }
    // "Kind|title: text" of each box shown so far.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> lines;
        for (const RecordedBox& box : m_scope->boxes) {
            const char* kind = box.kind == juxMessageBoxKind::Error     ? "Error"
                               : box.kind == juxMessageBoxKind::Warning ? "Warning"
                                                                        : "Other";
            lines.push_back(std::string(kind) + "|" + box.title.ToUtf8() + ": " + box.text.ToUtf8());
        }
        return lines;
    }
    void ClearBoxes() { m_scope->boxes.clear(); }

    bool Run(juxDialog& dialog, const std::function<void()>& steps) {
        return RunDialogOverFrame(P(), dialog, steps);
    }
    void Step(std::function<void()> step) { P().Then(std::move(step)); }
    // A click in the middle of a control of the dialog, far enough in time from the last click.
    void Click(juxWindow& dialog, juxComponent& control) {
        Step([this, &dialog, &control] {
            P().Advance(600);
            ClickControl(P(), dialog, control);
        });
    }
    // The field's text replaced by typing: a click into it, its text cleared, the text typed.
    void TypeInto(juxWindow& dialog, juxComponent& field, const std::u16string& text) {
        Step([this, &dialog, &field, text] {
            P().Advance(600);
            ClickControl(P(), dialog, field);
            P().Key(platform::vk::End);
            for (int i = 0; i < 30; ++i) {
                P().Key(platform::vk::Back);
            }
            P().TypeText(text);
        });
    }

    juxString m_images;
    std::optional<WindowPlatformScope> m_scope;
};

// The item dialogs' suites on the record-file database and SQLite; the searches also on MariaDB.
#define JUX_ITEM_DIALOG_BACKENDS ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite)
