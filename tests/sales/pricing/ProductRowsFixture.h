// The fixture of the quantity price and product option tests: the sale fixture's tables and rows
// (tests/sales/SalesTablesFixture.h, WorkedSale.h) on the record-file database or an SQLite file, the
// headless window layer with the message boxes recorded, and the views the checks compare: one
// product's stored rows in stored order, the boxes shown, the open window's title and size, the
// data files' bytes.
#pragma once

#include "tests/sales/SalesTablesFixture.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/window/Win32Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ProductRowsTest : public SalesTablesTest {
  protected:
    void SetUp() override {
        SalesTablesTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddWorkedSaleRows(*m_db);
        // A click in a narrow field would land on its keyboard button.
        g_theApp().SetOnScreenKeyboard(0);
        m_scope.emplace();
    }
    void TearDown() override {
        m_scope.reset();
        g_theApp().SetOnScreenKeyboard(1);
        SalesTablesTest::TearDown();
    }

    platform::HeadlessPlatform& P() { return m_scope->Platform(); }
    std::vector<std::string> BoxLines() const { return m_scope->BoxLines(); }

    // Deletes every row of the table, past the wrapper.
    void ClearTable(const juxString& table) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, table), 1);
        m_db->RecordsetDeleteAll(id, -1);
        EXPECT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
    }
    // The rows of the product in stored order, the chosen columns joined by "|" (isActive included when
    // asked for); the SQL back-ends' trailing blanks trimmed.
    std::vector<std::string> ProductRows(const juxString& table, const juxString& product,
                                         const std::vector<juxString>& columns) {
        std::vector<juxString> read = {u"identityitemno"};
        read.insert(read.end(), columns.begin(), columns.end());
        std::vector<std::string> rows;
        const std::string prefix = product.ToUtf8() + "|";
        for (const std::string& row : Rows(table, read)) {
            if (row.rfind(prefix, 0) == 0) {
                rows.push_back(row.substr(prefix.size()));
            }
        }
        return rows;
    }
    // The open window's title and outer size.
    void ExpectWindow(juxWindow& window, const juxString& title, int width, int height) {
        const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(window.GetHandle());
        EXPECT_EQ(juxString(info.title), title);
        EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, width);
        EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, height);
    }
    // A digest of the bytes of each file of the record-file database that holds data (the data file and
    // its write file, not its log); empty on the SQL back-ends.
    std::map<std::string, size_t> DataFiles() {
        std::map<std::string, size_t> files;
        if (juxString(GetParam()) != juxDatabase::TypeRecordFile) {
            return files;
        }
        const std::filesystem::path data(m_env.DataFilePath().ToUtf8());
        for (const auto& entry : std::filesystem::directory_iterator(data.parent_path())) {
            if (entry.path().stem() == data.stem() && entry.path().extension() != ".log") {
                std::ifstream in(entry.path(), std::ios::binary);
                files[entry.path().filename().string()] = std::hash<std::string>{}(
                    std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
            }
        }
        return files;
    }

    std::optional<WindowPlatformScope> m_scope;
};

#define JUX_PRODUCT_ROWS_BACKENDS ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite)
