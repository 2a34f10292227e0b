// juxTable: opening and closing the bound table or the local store, saving, rows and cells, the current
// cell, scrolling, sort and find. Every database call goes to the database of the open recordset: the
// application's (asked for each time) when bound, the embedded store when local.
#include "ui/grids/table/juxTable.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxRowFinder.h"
#include "ui/window/SelectionEvent.h"

#include <algorithm>

juxDatabase* juxTable::GetOpenDatabase() {
    if (m_bound != 0) {
        return g_theApp().GetDatabase();
    }
    if (m_localOpen != 0) {
        return &m_localStore;
    }
    return nullptr;
}

// ---- Opening --------------------------------------------------------------------------------------

int juxTable::OpenTable(const juxString& table, int repaint) {
    Close();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database != nullptr && database->CreateRecordset(m_recordsetId) != 0) {
        for (const Filter& filter : m_filters) {
            database->RecordsetAddFilterColumn(m_recordsetId, filter.column, filter.op, filter.value,
                                               filter.reserved, filter.numeric, 0);
        }
        if (database->RecordsetOpen(m_recordsetId, table) != 0) {
            m_bound = 1;
            m_filters.clear();
        } else {
            // The filters stay for the screen's next attempt.
            database->RecordsetClose(m_recordsetId);
        }
    }
    if (repaint != 0) {
        RepaintGrid();
    }
    return m_bound;
}

void juxTable::OpenLocal(int repaint) {
    Close();
    if (m_localStore.CreateRecordset(m_recordsetId) != 0) {
        for (const ListBaseColumn& column : m_columns) {
            m_localStore.RecordsetAddColumn(m_recordsetId, column.key, column.storeWidth);
        }
        if (m_localStore.RecordsetOpen(m_recordsetId, LocalTableName) != 0) {
            m_localOpen = 1;
        } else {
            m_localStore.RecordsetClose(m_recordsetId);
        }
    }
    if (repaint != 0) {
        RepaintGrid();
    }
}

int juxTable::Close() {
    if (m_bound != 0) {
        if (juxDatabase* database = g_theApp().GetDatabase()) {
            database->RecordsetClose(m_recordsetId);
        }
        m_bound = 0;
    }
    if (m_localOpen != 0) {
        m_localStore.RecordsetClose(m_recordsetId);
        m_localOpen = 0;
    }
    m_changed = 0;
    m_cellEditing = 0;
    m_firstVisibleRow = 0;
    m_firstVisibleColumn = 0;
    const bool rowChanged = m_currentRow != 0;
    m_currentRow = 0;
    m_currentColumn = 0;
    m_rowCount = 0;
    if (rowChanged) {
        SelectionEvent event;
        event.SetId(GetId());
        event.SetSourceId(GetId());
        event.SetIndex(0);
        FireSelectionEvent(&event);
    }
    return 1;
}

bool juxTable::SaveChanges() {
    // The local store is never written anywhere.
    if (m_bound == 0) {
        return true;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database != nullptr && database->RecordsetUpdate(m_recordsetId, -1) != 0) {
        m_changed = 0;
        RepaintGrid();
        return true;
    }
    juxString databaseText;
    juxString recordsetText;
    if (database != nullptr) {
        database->GetLastErrorText(databaseText);
        database->RecordsetGetLastErrorText(m_recordsetId, recordsetText);
    }
    ShowError(databaseText + u" - " + recordsetText, u"Error saving the changes");
    return false;
}

// ---- Rows and cells -------------------------------------------------------------------------------

int64_t juxTable::GetRowCount() {
    int64_t count = 0;
    if (juxDatabase* database = GetOpenDatabase()) {
        database->RecordsetGetRowCount(m_recordsetId, count);
    }
    m_rowCount = count;
    return count;
}

bool juxTable::GetRowCountInto(int64_t& out) {
    out = GetRowCount();
    return true;
}

juxTable::CellTarget juxTable::ResolveCell(int64_t row, const juxString& key, const ListBaseColumn*& column) {
    column = nullptr;
    if (row < 0 || row >= GetRowCount()) {
        return CellTarget::Refused;
    }
    column = ColumnOf(key);
    if (column != nullptr && column->kind == KindButton) {
        return CellTarget::Button;
    }
    // A bound grid reaches any field of its table, also one without a column.
    if (column == nullptr && m_bound == 0) {
        return CellTarget::Refused;
    }
    if (GetOpenDatabase() == nullptr) {
        return CellTarget::Refused;
    }
    GetOpenDatabase()->RecordsetSetBookmark(m_recordsetId, row);
    return CellTarget::Field;
}

bool juxTable::GetCellValue(int64_t row, const juxString& key, juxString& out) {
    out = juxString();
    const ListBaseColumn* column = nullptr;
    switch (ResolveCell(row, key, column)) {
    case CellTarget::Refused:
        return false;
    case CellTarget::Button:
        out = column->caption;
        return true;
    case CellTarget::Field:
        break;
    }
    return GetOpenDatabase()->RecordsetGetFieldValue(m_recordsetId, key, out) != 0;
}

bool juxTable::SetCellValue(int64_t row, const juxString& key, const juxString& text) {
    const ListBaseColumn* column = nullptr;
    switch (ResolveCell(row, key, column)) {
    case CellTarget::Refused:
        return false;
    case CellTarget::Button:
        // A button has no stored value.
        return true;
    case CellTarget::Field:
        break;
    }
    if (GetOpenDatabase()->RecordsetSetFieldValue(m_recordsetId, key, text, -1) == 0) {
        return false;
    }
    m_changed = 1;
    RepaintGrid();
    return true;
}

bool juxTable::GetValue(const juxString& key, juxString& out) {
    return GetCellValue(m_currentRow, key, out);
}

bool juxTable::SetValue(const juxString& key, const juxString& text) {
    return SetCellValue(m_currentRow, key, text);
}

int64_t juxTable::AddRow(int, int makeCurrent) {
    // A grid that a screen fills row by row needs no explicit OpenLocal.
    if (m_bound == 0 && m_localOpen == 0 && !m_columns.empty()) {
        OpenLocal(0);
    }
    juxDatabase* database = GetOpenDatabase();
    if (database == nullptr) {
        return -1;
    }
    const int64_t before = GetRowCount();
    database->RecordsetAddRow(m_recordsetId, -1);
    const int64_t after = GetRowCount();
    if (after <= before) {
        return -1;
    }
    if (makeCurrent != 0) {
        SetCurrentCell(after - 1, m_currentColumn);
        if (m_visibleRowCount > 0 && m_visibleRowCount < 200) {
            m_lastVisibleRow = m_currentRow;
            m_firstVisibleRow = std::max<int64_t>(0, m_currentRow - m_visibleRowCount + 1);
        }
    }
    RepaintGrid();
    return after - 1;
}

bool juxTable::AppendRow(int notUsed) {
    return AddRow(notUsed, 1) >= 0;
}

bool juxTable::DeleteRow(int64_t row) {
    if (row < 0 || row >= GetRowCount()) {
        return false;
    }
    juxDatabase* database = GetOpenDatabase();
    database->RecordsetSetBookmark(m_recordsetId, row);
    if (database->RecordsetDeleteCurrentRow(m_recordsetId, -1) == 0) {
        return false;
    }
    m_changed = 1;
    m_cellEditing = 0;
    const int64_t count = GetRowCount();
    if (m_currentRow >= count && count > 0) {
        SetCurrentCell(count - 1, m_currentColumn);
        m_firstVisibleRow = std::max<int64_t>(0, m_currentRow - m_visibleRowCount + 1);
    }
    RepaintGrid();
    return true;
}

bool juxTable::DeleteCurrentRow() {
    return DeleteRow(m_currentRow);
}

bool juxTable::DeleteAllRows() {
    if (GetRowCount() == 0) {
        return true;
    }
    if (GetOpenDatabase()->RecordsetDeleteAll(m_recordsetId, -1) == 0) {
        return false;
    }
    m_changed = 1;
    return true;
}

void juxTable::ClearRows() {
    // A bound grid keeps its rows: only its view starts again.
    if (m_localOpen != 0 && GetRowCount() > 0) {
        m_localStore.RecordsetDeleteAll(m_recordsetId, -1);
    }
    m_firstVisibleRow = 0;
    m_lastVisibleRow = -1;
    m_firstVisibleColumn = 0;
    m_lastVisibleColumn = -1;
    m_cellEditing = 0;
    SetCurrentCell(0, 0);
    m_changed = 0;
    for (ListBaseColumn& column : m_columns) {
        column.total = 0.0;
    }
    RepaintGrid();
}

// ---- The current cell -----------------------------------------------------------------------------

bool juxTable::GetCurrentRow(int64_t& out) {
    if (m_currentRow < GetRowCount()) {
        out = m_currentRow;
        return true;
    }
    out = -1;
    return false;
}

bool juxTable::SetCurrentRow(int64_t row) {
    if (row < 0 || row >= GetRowCount()) {
        return false;
    }
    SetCurrentCell(row, m_currentColumn);
    return true;
}

void juxTable::SetCurrentCell(int64_t row, int column) {
    const int64_t rowCount = GetRowCount();
    if (rowCount == 0 && m_columns.empty()) {
        m_currentRow = 0;
        m_currentColumn = 0;
        return;
    }
    if (row < 0 || row >= rowCount || column < 0 || column >= static_cast<int>(m_columns.size())) {
        return;
    }
    const int64_t oldRow = m_currentRow;
    const int oldColumn = m_currentColumn;
    m_currentRow = row;
    m_currentColumn = column;
    m_choiceListOpen = 0;
    m_cellEditing = m_columns[static_cast<size_t>(column)].editable;
    // Set from code the cell selects nothing; the user's entries select after this (EnterCurrentCell).
    m_cellTextSelected = false;
    if (row != oldRow || column != oldColumn) {
        m_caretPosition = 0;
        m_cellPressed = false;
        m_caretHitPending = false;
    }
    if (row != oldRow) {
        SelectionEvent event;
        event.SetId(GetId());
        event.SetSourceId(GetId());
        event.SetIndex(row);
        FireSelectionEvent(&event);
    }
}

bool juxTable::MoveToFirstRow(int64_t& out) {
    if (m_columns.empty() || GetRowCount() == 0) {
        return false;
    }
    SetCurrentCell(0, m_currentColumn);
    out = 0;
    return true;
}

bool juxTable::MoveToNextRow(int64_t& out) {
    if (m_currentRow + 1 >= GetRowCount()) {
        return false;
    }
    SetCurrentCell(m_currentRow + 1, m_currentColumn);
    out = m_currentRow;
    return true;
}

void juxTable::SetFirstVisibleRow(int64_t row) {
    const int64_t rowCount = GetRowCount();
    if (row < 0 || row >= rowCount) {
        return;
    }
    m_firstVisibleRow = row;
    m_lastVisibleRow = row + m_visibleRowCount - 1;
    if (m_lastVisibleRow > rowCount - 1) {
        m_lastVisibleRow = rowCount - 1;
        m_firstVisibleRow = std::max<int64_t>(0, m_lastVisibleRow - m_visibleRowCount + 1);
    }
    SetCurrentCell(m_firstVisibleRow, m_currentColumn);
    RepaintGrid();
}

// ---- Order and search -----------------------------------------------------------------------------

bool juxTable::SortByColumn(const juxString& key, int ascending, int secondFlag) {
    if (m_columns.empty() || GetRowCount() == 0) {
        return false;
    }
    const ListBaseColumn* column = ColumnOf(key);
    if (column == nullptr || column->kind == KindButton) {
        return false;
    }
    SetCurrentCell(0, m_currentColumn);
    if (GetOpenDatabase()->RecordsetSort(m_recordsetId, key, ascending, secondFlag) == 0) {
        return false;
    }
    m_sortDirection = ascending != 0 ? u'A' : u'D';
    m_sortColumnKey = key;
    m_firstVisibleRow = 0;
    m_lastVisibleRow = -1;
    m_firstVisibleColumn = 0;
    m_cellEditing = 0;
    SetCurrentCell(m_currentRow, m_currentColumn);
    RepaintGrid();
    return true;
}

bool juxTable::FindRow(const juxString& key, const juxString& value, int select) {
    return FindRowMatching(key, value, select, FindMatch::Prefix);
}

bool juxTable::FindExactRow(const juxString& key, const juxString& value, int select) {
    return FindRowMatching(key, value, select, FindMatch::Exact);
}

bool juxTable::FindRowMatching(const juxString& key, const juxString& value, int select, FindMatch match) {
    if (m_columns.empty() || GetRowCount() == 0) {
        return false;
    }
    const ListBaseColumn* column = ColumnOf(key);
    if (column == nullptr || column->kind == KindButton) {
        return false;
    }
    juxString search = value;
    search.MakeUpper();
    juxDatabase* database = GetOpenDatabase();
    if (database->RecordsetSort(m_recordsetId, key, 1, 0) != 0) {
        m_sortDirection = u'A';
        m_sortColumnKey = key;
    }
    const int found = match == FindMatch::Exact ? juxFindExactRow(*database, m_recordsetId, key, search)
                                                : database->RecordsetFindRow(m_recordsetId, key, search);
    if (found == 0) {
        return false;
    }
    if (select != 0) {
        m_cellEditing = 0;
        int64_t row = 0;
        database->RecordsetGetBookmark(m_recordsetId, row);
        SetCurrentCell(row, m_currentColumn);
        m_firstVisibleRow = std::max<int64_t>(0, row - m_visibleRowCount + 1);
        RepaintGrid();
    }
    return true;
}
