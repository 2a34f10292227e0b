// The fuel sales dialog's day: reading the stored rows of the date into the entries and writing the
// entries back in three stages (fuel_sales, propane_sales, stickreading).
#include "station/daily/App_FuelSalesDialog.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "station/daily/FuelSalesGrades.h"
#include "station/daily/GridNumberEntries.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using ColumnValue = std::pair<const char16_t*, juxString>;

// The active rows of the day in table, opened on the scope's recordset.
bool OpenDay(juxScopedRecordset& recordset, const char16_t* table, const juxString& date) {
    return recordset.OpenActiveRows(juxString(table), juxString(u"sdate"), date);
}

// The first active row of the day, or a new one when the day has none; sdate and values written, then
// the update. False when the recordset does not open, the row cannot be added or the update fails.
bool WriteDayRow(const char16_t* table, const juxString& date, const std::vector<ColumnValue>& values) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset recordset(*database);
    const uint32_t id = recordset.Id();
    if (!OpenDay(recordset, table, date)) {
        return false;
    }
    if (database->RecordsetMoveFirst(id) != 1 && database->RecordsetAddRow(id, -1) != 1) {
        return false;
    }
    database->RecordsetSetFieldValue(id, u"sdate", date, -1);
    for (const auto& [column, value] : values) {
        database->RecordsetSetFieldValue(id, column, value, -1);
    }
    return database->RecordsetUpdate(id, -1) != 0;
}

} // namespace

void App_FuelSalesDialog::LoadSales(const juxString& date) {
    m_date = date;
    m_dateHeading.SetText(u"Date of Sales: " + FormatStoredDate(date));
    ClearEntries();
    LoadFuelSales();
    LoadPropaneSales();
    LoadStickReadings();
    Repaint();
}

void App_FuelSalesDialog::ClearEntries() {
    const int64_t rows = m_grid.GetRowCount();
    for (int64_t row = 0; row < rows; ++row) {
        for (const FuelSalesGrade& grade : kFuelSalesGrades) {
            m_grid.SetCellValue(row, juxString(grade.gallonsKey), juxString());
            m_grid.SetCellValue(row, juxString(grade.moneyKey), juxString());
        }
    }
    m_propaneGallonsField.SetText(juxString());
    m_propaneMoneyField.SetText(juxString());
    for (juxTextField& field : m_stickFields) {
        field.SetText(juxString());
    }
}

void App_FuelSalesDialog::LoadFuelSales() {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset recordset(*database);
    if (!OpenDay(recordset, kFuelSalesTable, m_date) || database->RecordsetMoveFirst(recordset.Id()) != 1) {
        return;
    }
    const juxString pumpKey(kFuelSalesPumpKey);
    const int64_t rows = m_grid.GetRowCount();
    // The grid rows a stored row of this load has filled. FindRow sorts stably on the same column each
    // time, so a row keeps its place once the first find has sorted the grid.
    std::vector<bool> filled(static_cast<size_t>(rows), false);
    do {
        const juxString number = recordset.GetFieldValue(u"pumpnumber");
        // Sorts the grid by pump number and makes the first row of that very number current ("1" never
        // finds "10").
        if (!m_grid.FindExactRow(pumpKey, number, 1)) {
            continue;
        }
        // Two grid rows of one number take the stored rows in turn: the first not yet filled, else the
        // last of them.
        int64_t target = -1;
        int64_t lastEqual = -1;
        for (int64_t row = m_grid.GetCurrentRowIndex(); row < rows; ++row) {
            juxString shown;
            if (!m_grid.GetCellValue(row, pumpKey, shown) || !shown.EqualsNoCase(number)) {
                continue;
            }
            lastEqual = row;
            if (!filled[static_cast<size_t>(row)]) {
                target = row;
                break;
            }
        }
        if (target < 0) {
            target = lastEqual;
        }
        if (target < 0) {
            continue;
        }
        filled[static_cast<size_t>(target)] = true;
        for (const FuelSalesGrade& grade : kFuelSalesGrades) {
            m_grid.SetCellValue(target, juxString(grade.gallonsKey),
                                recordset.GetFieldValue(grade.gallonsColumn));
            m_grid.SetCellValue(target, juxString(grade.moneyKey),
                                recordset.GetFieldValue(grade.moneyColumn));
        }
    } while (database->RecordsetMoveNext(recordset.Id()) == 1);
}

void App_FuelSalesDialog::LoadPropaneSales() {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset recordset(*database);
    if (!OpenDay(recordset, kPropaneSalesTable, m_date) ||
        database->RecordsetMoveFirst(recordset.Id()) != 1) {
        return;
    }
    m_propaneGallonsField.SetText(recordset.GetFieldValue(u"gallonssold"));
    m_propaneMoneyField.SetText(recordset.GetFieldValue(u"dollarssold"));
}

void App_FuelSalesDialog::LoadStickReadings() {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset recordset(*database);
    if (!OpenDay(recordset, kStickReadingTable, m_date) ||
        database->RecordsetMoveFirst(recordset.Id()) != 1) {
        return;
    }
    for (size_t i = 0; i < kFuelSalesGrades.size(); ++i) {
        m_stickFields[i].SetText(recordset.GetFieldValue(kFuelSalesGrades[i].stickColumn));
    }
}

std::vector<juxNumberEntry> App_FuelSalesDialog::NumberEntries() {
    std::vector<juxNumberEntry> entries;
    AppendGridNumberEntries(m_grid, juxString(kFuelSalesPumpKey), juxString(u"Pump "), entries);
    const juxString propane(u"Propane ");
    entries.push_back({m_propaneGallonsField.GetText(), propane + m_propaneGallonsCaption.GetText()});
    entries.push_back({m_propaneMoneyField.GetText(), propane + m_propaneMoneyCaption.GetText()});
    for (size_t i = 0; i < kFuelSalesGrades.size(); ++i) {
        entries.push_back(
            {m_stickFields[i].GetText(), juxString(kFuelSalesGrades[i].name) + u" Stick Reading"});
    }
    return entries;
}

bool App_FuelSalesDialog::SaveSales() {
    if (!juxCheckNumberEntries(*this, NumberEntries())) {
        return false;
    }
    if (SaveFuelSales() && SavePropaneSales() && SaveStickReadings()) {
        Close();
        return true;
    }
    ShowError(juxString(u"Error saving the changes, try rebuilding the database to resolve this issue if it "
                        u"persists."),
              juxString(u"Database save error"));
    return false;
}

bool App_FuelSalesDialog::SaveFuelSales() {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset recordset(*database);
    const uint32_t id = recordset.Id();
    if (!OpenDay(recordset, kFuelSalesTable, m_date)) {
        return false;
    }
    int64_t stored = 0;
    database->RecordsetGetRowCount(id, stored);
    const int64_t rows = m_grid.GetRowCount();
    if (rows < stored) {
        // The first rows are kept; the update deletes the others from the table.
        database->RecordsetTrimToSize(id, rows);
    }
    for (int64_t added = stored; added < rows; ++added) {
        if (database->RecordsetAddRow(id, -1) != 1) {
            return false;
        }
    }
    // Stored rows are matched to the grid's rows by position, each taking its row's pump number.
    const juxString employee = g_theApp().GetCurrentUserNumber();
    database->RecordsetMoveFirst(id);
    for (int64_t row = 0; row < rows; ++row) {
        juxString value;
        database->RecordsetSetFieldValue(id, u"sdate", m_date, -1);
        database->RecordsetSetFieldValue(id, u"identityemployeeno", employee, -1);
        m_grid.GetCellValue(row, juxString(kFuelSalesPumpKey), value);
        database->RecordsetSetFieldValue(id, u"pumpnumber", value, -1);
        for (const FuelSalesGrade& grade : kFuelSalesGrades) {
            m_grid.GetCellValue(row, juxString(grade.gallonsKey), value);
            database->RecordsetSetFieldValue(id, grade.gallonsColumn, value, -1);
            m_grid.GetCellValue(row, juxString(grade.moneyKey), value);
            database->RecordsetSetFieldValue(id, grade.moneyColumn, value, -1);
        }
        database->RecordsetMoveNext(id);
    }
    return database->RecordsetUpdate(id, -1) != 0;
}

bool App_FuelSalesDialog::SavePropaneSales() {
    return WriteDayRow(
        kPropaneSalesTable, m_date,
        {{u"gallonssold", m_propaneGallonsField.GetText()}, {u"dollarssold", m_propaneMoneyField.GetText()}});
}

bool App_FuelSalesDialog::SaveStickReadings() {
    std::vector<ColumnValue> values;
    for (size_t i = 0; i < kFuelSalesGrades.size(); ++i) {
        values.emplace_back(kFuelSalesGrades[i].stickColumn, m_stickFields[i].GetText());
    }
    return WriteDayRow(kStickReadingTable, m_date, values);
}
