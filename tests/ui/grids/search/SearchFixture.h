// The fixture of the search dialog and choice list tests: one fresh application database per test of the
// back-end given as the parameter (the record-file database, an SQLite file or the MariaDB test server)
// with the tables the searches list (customers, employee, inventory, suppliers, invoice_header with
// layaway rows, returns_header, categories), handed to the application object; record loaders that
// read those tables registered in the registered-services table; the headless window layer with a
// frame to open the dialogs over; and helpers that drive the open search dialog as a user does.
#pragma once

#include "core/juxApplication.h"
#include "core/juxRegisteredServices.h"
#include "tests/schema/SchemaTestDatabase.h"
#include "tests/schema/TableRows.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"
#include "ui/grids/search/Shared_SearchDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using SearchRow = std::vector<std::pair<juxString, juxString>>;

// The active row of the table whose key column holds number, as column -> value; empty when none.
inline std::map<juxString, juxString> ReadActiveRow(const juxString& table, const juxString& keyColumn,
                                                    const juxString& number,
                                                    const std::vector<juxString>& columns) {
    std::map<juxString, juxString> row;
    juxDatabase* db = g_theApp().GetDatabase();
    uint32_t id = 0;
    if (db == nullptr || number.IsEmpty() || db->CreateRecordset(id) == 0) {
        return row;
    }
    db->RecordsetAddFilterColumn(id, keyColumn, u"=", number, 0, 0, 0);
    db->RecordsetAddFilterColumn(id, u"isActive", u"<>", u"N", 0, 0, 0);
    if (db->RecordsetOpen(id, table) == 1 && db->RecordsetMoveFirst(id) == 1) {
        for (const juxString& column : columns) {
            db->RecordsetGetFieldValue(id, column, row[column]);
        }
    }
    db->RecordsetClose(id);
    return row;
}

class SearchTest : public SchemaBackendTest {
  protected:
    void SetUp() override {
        SchemaBackendTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        MakeTables();
        juxDatabase* db = m_db;
        juxApplication::SetDatabaseFactory([db](const juxDatabaseRequest&) {
            // The test's database outlives the application object's hold on it.
            return juxDatabaseOwner(db, [](juxDatabase*) {});
        });
        g_theApp().CreateDatabaseObject(juxString());
        juxApplication::SetDatabaseFactory({});
        RegisterLoaders();
        juxInstallStandardDialogs();
        m_scope = std::make_unique<WindowPlatformScope>();
    }
    void TearDown() override {
        m_frame.reset();
        m_scope.reset();
        juxSetCustomerInfoLoader({});
        juxSetInventoryInfoLoader({});
        juxSetSupplierInfoLoader({});
        juxSetEmployeeInfoLoader({});
        juxSetCategoryNameReader({});
        // Leaves the application object without a database object.
        g_theApp().CreateDatabaseObject(juxString());
        SchemaBackendTest::TearDown();
    }

    platform::HeadlessPlatform& P() { return m_scope->Platform(); }
    std::vector<RecordedBox>& Boxes() { return m_scope->boxes; }
    // The boxes shown so far as "title: text".
    std::vector<std::string> BoxLines() const { return m_scope->BoxLines(); }

    void Table(const juxString& table, const std::vector<juxString>& columns) {
        ASSERT_EQ(m_db->CreateTable(table), 1) << table.ToUtf8();
        for (const juxString& column : columns) {
            ASSERT_EQ(m_db->AddColumn(table, column, juxDatabase::ColumnText, 0, 40, 0, 0, 0, 0, 0, u""), 1)
                << column.ToUtf8();
        }
    }
    void Rows(const juxString& table, const std::vector<SearchRow>& rows) {
        for (const SearchRow& row : rows) {
            AddRow(*m_db, table, row);
        }
    }
    // Marks the row of that key as deleted (isActive "N"), as the setup screens delete.
    void Deactivate(const juxString& table, const juxString& keyColumn, const juxString& number) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        m_db->RecordsetAddFilterColumn(id, keyColumn, u"=", number, 0, 0, 0);
        ASSERT_EQ(m_db->RecordsetOpen(id, table), 1);
        ASSERT_EQ(m_db->RecordsetMoveFirst(id), 1);
        ASSERT_EQ(m_db->RecordsetSetFieldValue(id, u"isActive", u"N", -1), 1);
        ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
    }

    using DialogStep = std::function<void(Shared_SearchDialog& dialog)>;
    // Runs act over a new frame (act opens a search dialog; its call returns once the dialog closed) and,
    // inside the dialog, the steps one after the other: each step runs once the input the one before
    // scripted has been handled. A step that ends the dialog is the last.
    void OverFrame(const std::function<void(juxComponent* parent)>& act, std::vector<DialogStep> steps) {
        // A frame ends with its run; each run gets a new one.
        m_frame = std::make_unique<TestFrame>();
        P().Then([this, act] {
            act(m_frame.get());
            P().RequestClose(m_frame->GetHandle());
        });
        // Queued outside the step that opens the dialog: what a step queues runs only after it returns.
        Chain(std::move(steps), 0);
        ASSERT_EQ(m_frame->Run(), 1);
    }

    // The column's cells of every row the dialog's grid lists, in listed order.
    static std::vector<std::string> Listed(Shared_SearchDialog& dialog, const juxString& column) {
        std::vector<std::string> cells;
        juxTable& grid = dialog.GetGrid();
        const int64_t count = grid.GetRowCount();
        for (int64_t row = 0; row < count; ++row) {
            juxString value;
            grid.GetCellValue(row, column, value);
            cells.push_back(value.Trim().ToUtf8());
        }
        return cells;
    }
    // The filter chosen and typed as the user does (an empty text leaves that control as it is), then
    // Find clicked.
    void Find(Shared_SearchDialog& dialog, const juxString& filterBy, const juxString& op,
              const juxString& value) {
        Shared_SearchPanel& panel = dialog.GetSearchPanel();
        if (!filterBy.IsEmpty()) {
            ASSERT_EQ(panel.GetFilterByList().SelectByText(filterBy), 1) << filterBy.ToUtf8();
        }
        if (!op.IsEmpty()) {
            ASSERT_EQ(panel.GetOperatorList().SelectByText(op), 1) << op.ToUtf8();
        }
        panel.GetValueField().SetText(value);
        ClickControl(P(), dialog, panel.GetFindButton());
    }
    void ShowAll(Shared_SearchDialog& dialog) {
        ClickControl(P(), dialog, dialog.GetSearchPanel().GetShowAllButton());
    }
    // A double click (or a single one) on the listed row (as laid out by the last paint).
    void DoubleClickRow(Shared_SearchDialog& dialog, size_t line, bool once = false) {
        const std::vector<juxRect>& rows = dialog.GetGrid().GetRowRects();
        ASSERT_LT(line, rows.size());
        const juxRect& row = rows[line];
        if (once) {
            P().Click(dialog.GetHandle(), row.x + row.width / 2, row.y + row.height / 2);
        } else {
            P().DoubleClick(dialog.GetHandle(), row.x + row.width / 2, row.y + row.height / 2);
        }
    }

  private:
    void Chain(std::vector<DialogStep> steps, size_t next) {
        if (next == steps.size()) {
            return;
        }
        P().Then([this, steps, next] {
            Shared_SearchDialog* dialog = FindOpenDialog<Shared_SearchDialog>(P());
            ASSERT_NE(dialog, nullptr) << "no search dialog is open at step " << next;
            steps[next](*dialog);
            Chain(steps, next + 1);
        });
    }

    void MakeTables() {
        Table(u"customers", {u"identitycustomerno", u"customername", u"customeraddress", u"customerstate",
                             u"customertelephone", u"customercity"});
        Rows(u"customers",
             {{{u"identitycustomerno", u"1"}, {u"customername", u"Anna Bell"}, {u"isActive", u"Y"}},
              {{u"identitycustomerno", u"2"}, {u"customername", u"Bob Stone"}, {u"isActive", u"Y"}},
              {{u"identitycustomerno", u"3"}, {u"customername", u"Dan Frank"}, {u"isActive", u"N"}},
              {{u"identitycustomerno", u"4"}, {u"customername", u"Jane Doe"}, {u"isActive", u"Y"}},
              {{u"identitycustomerno", u"5"}, {u"customername", u"O'Brien\\x"}, {u"isActive", u"Y"}},
              {{u"identitycustomerno", u"6"}, {u"customername", u"O'Brienx"}, {u"isActive", u"Y"}}});
        Table(u"employee", {u"identityemployeeno", u"firstname", u"lastname", u"address", u"telephone"});
        Rows(u"employee", {{{u"identityemployeeno", u"7"},
                            {u"firstname", u"Sam"},
                            {u"lastname", u"Hill"},
                            {u"isActive", u"Y"}}});
        Table(u"inventory", {u"identityitemno", u"itemdescription", u"scancode", u"make", u"style",
                             u"unitprice", u"groupitem"});
        Rows(u"inventory", {{{u"identityitemno", u"10"},
                             {u"itemdescription", u"Oil"},
                             {u"groupitem", u"N"},
                             {u"isActive", u"Y"}},
                            {{u"identityitemno", u"11"},
                             {u"itemdescription", u"Oil Pack"},
                             {u"groupitem", u"Y"},
                             {u"isActive", u"Y"}},
                            {{u"identityitemno", u"12"},
                             {u"itemdescription", u"Wiper"},
                             {u"groupitem", u"N"},
                             {u"isActive", u"Y"}}});
        Table(u"suppliers", {u"identitysupplierno", u"suppliername", u"suppliercity", u"supplierstate",
                             u"suppliertelephone"});
        Rows(u"suppliers",
             {{{u"identitysupplierno", u"20"}, {u"suppliername", u"Fuel Co"}, {u"isActive", u"Y"}}});
        Table(u"invoice_header", {u"identityinvoiceno", u"sdate", u"identitycustomerno",
                                  u"identityemployeeno", u"isSettled", u"isLayaway"});
        Rows(u"invoice_header", {{{u"identityinvoiceno", u"100"},
                                  {u"identitycustomerno", u"1"},
                                  {u"isLayaway", u"N"},
                                  {u"isActive", u"Y"}},
                                 {{u"identityinvoiceno", u"101"},
                                  {u"identitycustomerno", u"1"},
                                  {u"isLayaway", u"Y"},
                                  {u"isActive", u"Y"}},
                                 {{u"identityinvoiceno", u"102"},
                                  {u"identitycustomerno", u"2"},
                                  {u"isLayaway", u"N"},
                                  {u"isActive", u"Y"}},
                                 {{u"identityinvoiceno", u"103"},
                                  {u"identitycustomerno", u"2"},
                                  {u"isLayaway", u"Y"},
                                  {u"isActive", u"Y"}}});
        Table(u"returns_header", {u"identityinvoiceno", u"sdate", u"identitycustomerno"});
        Rows(u"returns_header",
             {{{u"identityinvoiceno", u"200"}, {u"identitycustomerno", u"4"}, {u"isActive", u"Y"}}});
        Table(u"categories", {u"identitycategoryno", u"categoryname", u"categorytype"});
        Rows(u"categories", {{{u"identitycategoryno", u"30"},
                              {u"categoryname", u"Snacks"},
                              {u"categorytype", u"STOCK"},
                              {u"isActive", u"Y"}},
                             {{u"identitycategoryno", u"31"},
                              {u"categoryname", u"Old Stock"},
                              {u"categorytype", u"STOCK"},
                              {u"isActive", u"N"}},
                             {{u"identitycategoryno", u"32"},
                              {u"categoryname", u"Repairs"},
                              {u"categorytype", u"SERVICE"},
                              {u"isActive", u"Y"}},
                             {{u"identitycategoryno", u"33"},
                              {u"categoryname", u"Drinks"},
                              {u"categorytype", u"STOCK"},
                              {u"isActive", u"Y"}}});
    }

    // The active row's columns into the record's fields; false when there is no such row.
    template <typename Record>
    static bool ReadInto(const juxString& table, const juxString& keyColumn, const juxString& number,
                         Record& record,
                         const std::vector<std::pair<juxString, juxString Record::*>>& fields) {
        std::vector<juxString> columns;
        for (const auto& field : fields) {
            columns.push_back(field.first);
        }
        std::map<juxString, juxString> row = ReadActiveRow(table, keyColumn, number, columns);
        if (row.empty()) {
            return false;
        }
        for (const auto& [column, member] : fields) {
            record.*member = row[column];
        }
        return true;
    }

    // Loaders that read the fixture's tables, as the owning modules' loaders read theirs.
    static void RegisterLoaders() {
        juxSetCustomerInfoLoader([](const juxString& number, CUSTOMERINFO& record) {
            return ReadInto<CUSTOMERINFO>(u"customers", u"identitycustomerno", number, record,
                                          {{u"identitycustomerno", &CUSTOMERINFO::identitycustomerno},
                                           {u"customername", &CUSTOMERINFO::customername}});
        });
        juxSetEmployeeInfoLoader([](const juxString& number, EMPLOYEEINFO& record) {
            return ReadInto<EMPLOYEEINFO>(u"employee", u"identityemployeeno", number, record,
                                          {{u"identityemployeeno", &EMPLOYEEINFO::identityemployeeno},
                                           {u"lastname", &EMPLOYEEINFO::lastname}});
        });
        juxSetInventoryInfoLoader([](const juxString& number, INVENTORYINFO& record) {
            return ReadInto<INVENTORYINFO>(u"inventory", u"identityitemno", number, record,
                                           {{u"identityitemno", &INVENTORYINFO::identityitemno},
                                            {u"itemdescription", &INVENTORYINFO::itemdescription}});
        });
        juxSetSupplierInfoLoader([](juxString number, SUPPLIERINFO& record) {
            return ReadInto<SUPPLIERINFO>(u"suppliers", u"identitysupplierno", number, record,
                                          {{u"identitysupplierno", &SUPPLIERINFO::identitysupplierno},
                                           {u"suppliername", &SUPPLIERINFO::suppliername}});
        });
        juxSetCategoryNameReader([](const juxString& number, juxString& name) {
            std::map<juxString, juxString> row =
                ReadActiveRow(u"categories", u"identitycategoryno", number, {u"categoryname"});
            if (!row.empty()) {
                name = row[u"categoryname"];
            }
        });
    }

    std::unique_ptr<WindowPlatformScope> m_scope;
    std::unique_ptr<TestFrame> m_frame;
};

inline std::string SearchBackendName(const ::testing::TestParamInfo<const char16_t*>& info) {
    return juxString(info.param).ToUtf8();
}

#define JUX_SEARCH_FILE_BACKENDS ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite)
#define JUX_SEARCH_ALL_BACKENDS                                                                              \
    ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite, juxDatabase::TypeMariaDb)
