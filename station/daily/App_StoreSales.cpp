// The store sales dialog: its lines and layout, the stored day filled in, and the save of both tables.
#include "station/daily/App_StoreSales.h"

#include "core/Event.h"
#include "core/INVENTORYINFO.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxRegisteredServices.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "station/daily/KeptRowsRewrite.h"
#include "station/daily/StoreLine.h"
#include "station/setup/App_SetupList.h"
#include "ui/controls/juxTablePanel.h"

namespace {

constexpr const char16_t* kDateColumn = u"sdate";
constexpr const char16_t* kEmployeeColumn = u"identityemployeeno";
constexpr const char16_t* kItemKey = u"identityitemno";
constexpr const char16_t* kDepartmentKey = u"identitydeptno";
constexpr const char16_t* kQuantity = u"quantity";
constexpr const char16_t* kUnitPrice = u"unitprice";
constexpr const char16_t* kSalesAmount = u"salesamount";
constexpr const char16_t* kTitle = u"Store Sales";
// The tax columns of a product that has no record: the values of a product without a tax code.
constexpr const char16_t* kNoTax = u"0";

// Calls fill with the recordset on each of the day's active rows of table whose key column can be read.
template <typename Fill>
void ForEachStoredRow(juxDatabase& database, const char16_t* table, const juxString& day, const char16_t* key,
                      Fill fill) {
    juxScopedRecordset recordset(database);
    if (!recordset.OpenActiveRows(juxString(table), juxString(kDateColumn), day)) {
        return;
    }
    const uint32_t id = recordset.Id();
    for (int more = database.RecordsetMoveFirst(id); more == 1; more = database.RecordsetMoveNext(id)) {
        juxString value;
        if (database.RecordsetGetFieldValue(id, juxString(key), value) == 1) {
            fill(recordset, value);
        }
    }
}

void SetField(juxDatabase& database, uint32_t id, const char16_t* column, const juxString& value) {
    database.RecordsetSetFieldValue(id, juxString(column), value, -1);
}

} // namespace

App_StoreSales::App_StoreSales() {
    SetTitle(juxString(kTitle));
    LoadStoreEntry(m_grid, m_messageLabel);
}

App_StoreSales::~App_StoreSales() = default;

void App_StoreSales::Build(WindowEvent*) {
    SetSize(800, 600);
    SetTitle(juxString(kTitle));
    SetCentered(1);
    juxSetUpImageButton(m_saveButton, u"Save", kSaveCommand, u"save.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {150, 150, juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(width);
    }
    for (int height : {juxTablePanel::Fill, 10, 25}) {
        pane->AddRow(height);
    }
    pane->Add(&m_grid, 0, 0, 5, 1, -1);
    pane->Add(&m_messageLabel, 0, 2, 3, 1, -1);
    pane->Add(&m_saveButton, 3, 2, 1, 1, -1);
    pane->Add(&m_cancelButton, 4, 2, 1, 1, -1);
}

void App_StoreSales::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetSourceId() == m_saveButton.GetId()) {
        OnSave();
    } else if (event->GetSourceId() == m_cancelButton.GetId()) {
        Close();
    }
}

void App_StoreSales::SetDate(const juxString& day) {
    m_date = day;
    m_grid.SetTitle(juxString(u"Store Sales for ") + FormatStoredDate(day));
    FillStoredDay();
}

void App_StoreSales::FillStoredDay() {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    ForEachStoredRow(
        *database, kItemSalesTable, m_date, kItemKey, [this](juxScopedRecordset& row, const juxString& key) {
            m_grid.SetQuantityOrPrice(key, juxString(u"Quantity"), row.GetFieldValue(kQuantity));
            m_grid.SetQuantityOrPrice(key, juxString(u"UnitPrice"), row.GetFieldValue(kUnitPrice));
        });
    ForEachStoredRow(*database, kDepartmentSalesTable, m_date, kDepartmentKey,
                     [this](juxScopedRecordset& row, const juxString& key) {
                         m_grid.SetAmount(key, juxString(u"Amount"), row.GetFieldValue(kSalesAmount));
                     });
}

void App_StoreSales::OnSave() {
    // A value that is not a number is the user's to mend: its own box, no database error after it.
    if (!CheckStoreNumbers(m_grid, *this)) {
        return;
    }
    if (SaveSales()) {
        Close();
        return;
    }
    ShowError(juxString(u"Error saving changes"), juxString(u"Database error"));
}

bool App_StoreSales::SaveSales() {
    if (m_date.IsEmpty()) {
        ShowError(juxString(u"Date not set!"), juxString(u"Invalid date"));
        return false;
    }
    std::vector<StoreLine> lines;
    if (!CheckStoreLines(m_grid, *this, lines)) {
        return false;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    std::vector<StoreLine> items;
    std::vector<StoreLine> departments;
    for (const StoreLine& line : lines) {
        (line.isDepartment ? departments : items).push_back(line);
    }
    return SaveItemRows(*database, items) && SaveDepartmentRows(*database, departments);
}

bool App_StoreSales::SaveItemRows(juxDatabase& database, const std::vector<StoreLine>& items) {
    return RewriteDayRows(database, kItemSalesTable, false, items.size(), [&](uint32_t id, size_t index) {
        const StoreLine& line = items[index];
        SetField(database, id, kItemKey, line.key);
        SetField(database, id, kQuantity, juxString::FromLong(line.quantity));
        SetField(database, id, kUnitPrice, juxString::FromDouble(line.unitPrice, 2));
        SetField(database, id, u"amount", juxString::FromDouble(line.quantity * line.unitPrice, 2));
        // A reused row held another product's tax; a product without a record must not keep it.
        INVENTORYINFO product;
        const bool found = juxLoadInventoryInfo(line.key, product);
        SetField(database, id, u"identitytaxno", found ? product.identitysalestaxno : juxString(kNoTax));
        SetField(database, id, u"taxrate", found ? product.taxpercent : juxString(kNoTax));
    });
}

bool App_StoreSales::SaveDepartmentRows(juxDatabase& database, const std::vector<StoreLine>& departments) {
    return RewriteDayRows(database, kDepartmentSalesTable, true, departments.size(),
                          [&](uint32_t id, size_t index) {
                              const StoreLine& line = departments[index];
                              SetField(database, id, kDepartmentKey, line.key);
                              SetField(database, id, kSalesAmount, juxString::FromDouble(line.amount, 2));
                          });
}

bool App_StoreSales::RewriteDayRows(juxDatabase& database, const char16_t* table, bool departments,
                                    size_t lineCount,
                                    const std::function<void(uint32_t id, size_t line)>& writeLine) {
    const juxString employee = g_theApp().GetCurrentUserNumber();
    const juxString keyColumn(departments ? kDepartmentKey : kItemKey);
    return RewriteKeptRowsOf(
        database, juxString(table), juxString(kDateColumn), m_date, lineCount,
        [&](juxScopedRecordset& row) {
            return HasStoreLine(m_grid, departments, row.GetFieldValue(keyColumn));
        },
        [&](uint32_t id, size_t line) {
            SetField(database, id, kDateColumn, m_date);
            SetField(database, id, kEmployeeColumn, employee);
            writeLine(id, line);
        });
}
