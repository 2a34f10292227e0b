// The fixture of the fuel delivery screen's tests: the station setup lists' fixture (one fresh database
// per test of the back-end given as the parameter, the headless window layer, the message boxes
// recorded) with the vendors' tables, the counter "IDENTITYORDERNO" at 0, two vendors and the inventory
// module's vendor reader registered, the application database behind a wrapper that can refuse the
// updates of one table and notes the deletions and updates it passes, and steps that drive the screen,
// its vendor and invoice searches and its tax list by caption as a user does.
#pragma once

#include "core/juxDateTime.h"
#include "inventory/juxInventoryServices.h"
#include "schema/VendorPurchasingTables.h"
#include "station/daily/App_FuelPurchases.h"
#include "station/daily/FuelTaxList.h"
#include "tests/station/setup/SetupListFixture.h"
#include "ui/grids/dialogs/juxSelectionDialog.h"
#include "ui/grids/search/Shared_SearchDialog.h"

#include <map>
#include <string>
#include <vector>

// The counting wrapper that also knows the table each recordset is open on: it refuses every update of
// the recordsets of one table (nothing is written then) and notes each deletion and update as
// "<operation> <table>".
class TableWatchingDatabase : public CountingDatabase {
  public:
    using CountingDatabase::CountingDatabase;

    juxString failUpdateTable;
    std::vector<std::string> steps;

    int RecordsetOpen(uint32_t id, const juxString& table) override {
        const int opened = CountingDatabase::RecordsetOpen(id, table);
        if (opened == 1) {
            m_tables[id] = table.ToUtf8();
        }
        return opened;
    }
    int RecordsetClose(uint32_t id) override {
        m_tables.erase(id);
        return CountingDatabase::RecordsetClose(id);
    }
    int RecordsetUpdate(uint32_t id, int tag) override {
        steps.push_back("Update " + m_tables[id]);
        if (!failUpdateTable.IsEmpty() && failUpdateTable.EqualsNoCase(Utf8ToWide(m_tables[id]))) {
            ++updates;
            return 0;
        }
        return CountingDatabase::RecordsetUpdate(id, tag);
    }
    int RecordsetDeleteAll(uint32_t id, int tag) override {
        steps.push_back("DeleteAll " + m_tables[id]);
        return CountingDatabase::RecordsetDeleteAll(id, tag);
    }
    int RecordsetDeleteCurrentRow(uint32_t id, int tag) override {
        steps.push_back("DeleteCurrentRow " + m_tables[id]);
        return CountingDatabase::RecordsetDeleteCurrentRow(id, tag);
    }

  private:
    std::map<uint32_t, std::string> m_tables;
};

// One fuel_tax row of the setup.
struct SetupTax {
    const char16_t* name;
    const char16_t* rate;
    const char16_t* percentage;
    const char16_t* included;
};

class FuelPurchasesTest : public SetupListTest {
  protected:
    static constexpr const char16_t* kDay = u"20240315";

    void SetUp() override {
        SetupListTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        CreateSchemaTables(*m_db, VendorPurchasingTables());
        AddRow(kIdentityKeysTable, {{u"keyname", u"IDENTITYORDERNO"}, {u"keyvalue", u"0"}});
        AddRow(u"suppliers",
               {{u"identitysupplierno", u"20"}, {u"suppliername", u"Fuel Co"}, {u"isActive", u"Y"}});
        AddRow(u"suppliers",
               {{u"identitysupplierno", u"21"}, {u"suppliername", u"Bulk Oil"}, {u"isActive", u"Y"}});
        juxDatabase* inner = m_db;
        juxApplication::SetDatabaseFactory([inner](const juxDatabaseRequest&) {
            return juxDatabaseOwner(std::make_unique<TableWatchingDatabase>(*inner).release(),
                                    [](juxDatabase* database) { delete database; });
        });
        g_theApp().CreateDatabaseObject(SettingsPath());
        juxApplication::SetDatabaseFactory({});
        juxInstallInventoryServices();
        g_theApp().SetCurrentUser(u"7", u"pat");
        FuelTaxList().clear();
    }
    void TearDown() override {
        juxSetSupplierInfoLoader({});
        // The install call filled the product slots too.
        juxSetInventoryInfoLoader({});
        juxSetInventoryScancodeFinder({});
        juxSetInventoryManufacturerCodeFinder({});
        juxSetInventoryVendorCodeFinder({});
        juxSetInventoryQuantityAdjuster({});
        juxSetDepartmentInfoLoader({});
        juxSetCategoryNameReader({});
        g_theApp().SetCurrentUser(juxString(), juxString());
        FuelTaxList().clear();
        SetupListTest::TearDown();
    }

    TableWatchingDatabase& Watch() { return static_cast<TableWatchingDatabase&>(*g_theApp().GetDatabase()); }

    void AddTaxes(const std::vector<SetupTax>& taxes) {
        for (const SetupTax& tax : taxes) {
            AddRow(u"fuel_tax", {{u"taxname", tax.name},
                                 {u"taxrate", tax.rate},
                                 {u"taxrate_is_percentage", tax.percentage},
                                 {u"includedInPrice", tax.included},
                                 {u"isActive", u"Y"}});
        }
    }
    // A stored invoice of employee 3 with further columns.
    void AddInvoice(const char16_t* date, const char16_t* number, const char16_t* vendor,
                    const char16_t* vendorInvoice, std::vector<SetupColumnValue> more = {},
                    const char16_t* active = u"Y") {
        std::vector<SetupColumnValue> row = {{u"sdate", date},
                                             {u"identityinvoiceno", number},
                                             {u"identityemployeeno", u"3"},
                                             {u"identitysupplierno", vendor},
                                             {u"supplier_invoiceno", vendorInvoice},
                                             {u"isActive", active}};
        row.insert(row.end(), more.begin(), more.end());
        AddRow(App_FuelPurchases::kTable, row);
    }
    // A stored tax row of an invoice, per gallon, added to the total unless included says otherwise.
    void AddStoredTax(const char16_t* date, const char16_t* number, const char16_t* name,
                      const char16_t* rate, const char16_t* amount, const char16_t* included = u"N") {
        AddRow(App_FuelPurchases::kTaxesTable, {{u"sdate", date},
                                                {u"identityinvoiceno", number},
                                                {u"taxname", name},
                                                {u"taxrate", rate},
                                                {u"taxrate_is_percentage", u"N"},
                                                {u"includedInPrice", included},
                                                {u"calculated_taxamount", amount},
                                                {u"isActive", u"Y"}});
    }
    // The stored invoices, as sdate|identityinvoiceno|identityemployeeno|identitysupplierno|
    // supplier_invoiceno.
    std::vector<std::string> StoredInvoices() {
        return Rows(App_FuelPurchases::kTable, {u"sdate", u"identityinvoiceno", u"identityemployeeno",
                                                u"identitysupplierno", u"supplier_invoiceno"});
    }
    // The stored tax rows, as sdate|identityinvoiceno|taxname|taxrate|taxrate_is_percentage|
    // includedInPrice|calculated_taxamount.
    std::vector<std::string> StoredTaxes() {
        return Rows(App_FuelPurchases::kTaxesTable,
                    {u"sdate", u"identityinvoiceno", u"taxname", u"taxrate", u"taxrate_is_percentage",
                     u"includedInPrice", u"calculated_taxamount"});
    }
    std::string OrderCounter() {
        for (const std::string& row : Rows(kIdentityKeysTable, {u"keyname", u"keyvalue"})) {
            if (row.rfind("IDENTITYORDERNO|", 0) == 0) {
                return row.substr(16);
            }
        }
        return "";
    }
    // The grid's rows as taxName|taxRate|calculated_taxAmount|includedInPrice|taxrate_is_percentage.
    static std::vector<std::string> GridRows(App_FuelPurchases& screen) {
        juxTable& grid = screen.GetTaxGrid();
        std::vector<std::string> rows;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            std::string line;
            for (const char16_t* key : {u"taxName", u"taxRate", u"calculated_taxAmount", u"includedInPrice",
                                        u"taxrate_is_percentage"}) {
                juxString value;
                grid.GetCellValue(row, key, value);
                line += (line.empty() ? "" : "|") + value.Trim().ToUtf8();
            }
            rows.push_back(line);
        }
        return rows;
    }

    // The screen for the day, shown over a frame with the steps played inside its loop and closed by its
    // close box after them.
    void RunScreen(App_FuelPurchases& screen, const juxString& day, const std::function<void()>& steps) {
        screen.SetDate(day);
        RunList(screen, steps);
    }
    App_FuelPurchases& Screen() {
        App_FuelPurchases* screen = FindOpenDialog<App_FuelPurchases>(P());
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Types into the screen's field that pick chooses (an empty field: the text is typed after it).
    void Type(std::function<juxTextField&(App_FuelPurchases&)> pick, const std::u16string& text) {
        TypeInto<App_FuelPurchases>(
            [pick](App_FuelPurchases& screen) -> juxComponent& { return pick(screen); }, text);
    }
    void TypeGross(int grade, const std::u16string& text) {
        Type([grade](App_FuelPurchases& s) -> juxTextField& { return s.GetGrossField(grade); }, text);
    }
    void TypeNet(int grade, const std::u16string& text) {
        Type([grade](App_FuelPurchases& s) -> juxTextField& { return s.GetNetField(grade); }, text);
    }
    void TypeCost(int grade, const std::u16string& text) {
        Type([grade](App_FuelPurchases& s) -> juxTextField& { return s.GetCostField(grade); }, text);
    }
    void TypeFee(int fee, const std::u16string& text) {
        Type([fee](App_FuelPurchases& s) -> juxTextField& { return s.GetFeeAmountField(fee); }, text);
    }
    void TypeVendorInvoice(const std::u16string& text) {
        Type([](App_FuelPurchases& s) -> juxTextField& { return s.GetVendorInvoiceField(); }, text);
    }
    // In the open search dialog of that title: the listed row of that line made current by a click,
    // then OK (or Cancel).
    void AnswerSearch(const char16_t* title, int line, bool accept = true) {
        Step([this, title, line] {
            auto* search = FindOpenDialog<Shared_SearchDialog>(P());
            ASSERT_NE(search, nullptr) << "no search dialog";
            EXPECT_EQ(search->GetTitle(), title);
            if (line > 0) {
                const std::vector<juxRect>& rows = search->GetGrid().GetRowRects();
                ASSERT_LT(static_cast<size_t>(line), rows.size());
                P().Advance(600);
                P().Click(search->GetHandle(), rows[line].x + rows[line].width / 2,
                          rows[line].y + rows[line].height / 2);
            }
        });
        ClickCaption(accept ? u"OK" : u"Cancel");
    }
    void AnswerVendorSearch(int line, bool accept = true) {
        AnswerSearch(u"Please select the vendor from whom you received this delivery", line, accept);
    }
    // In the open "Fuel Tax List": the entry of that place made current with the arrow key, then OK.
    void PickTax(int entry) {
        Step([this, entry] {
            auto* chooser = FindOpenDialog<juxSelectionDialog>(P());
            ASSERT_NE(chooser, nullptr) << "no tax list";
            EXPECT_EQ(chooser->GetTitle(), u"Fuel Tax List");
            for (int i = 0; i < entry; ++i) {
                P().Key(platform::vk::Down);
            }
        });
        ClickCaption(u"OK");
    }
    void ExpectBoxes(std::vector<std::string> lines) {
        Step([this, lines] {
            EXPECT_EQ(BoxLines(), lines);
            Recorder().boxes.clear();
        });
    }
};

#define JUX_FUEL_PURCHASE_BACKENDS ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite)
