// The section pattern of the summary report: the range check, the group and its columns, the reading of
// a source table and the keyed rows.
#include "station/reports/SummarySection.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "station/reports/App_SummaryReport.h"
#include "ui/grids/collapsable/juxCollapsableGrid.h"

#include <cstdint>

SummarySection::SummarySection(App_SummaryReport& report, const juxString& title,
                               const std::vector<Column>& columns)
    : m_grid(report.GetGrid()), m_title(title) {
    if (!report.ReadRange(m_startDate, m_endDate) || m_grid.AddGroup(m_title) < 0) {
        return;
    }
    m_open = true;
    for (const Column& column : columns) {
        m_grid.AddColumn(m_title, column.caption, column.width, column.alignment, column.numeric,
                         column.totals);
    }
}

void SummarySection::ForEachRowInRange(const juxString& table, const std::vector<Filter>& filters,
                                       const RowReader& read) const {
    std::vector<Filter> all = {{u"sdate", u">=", m_startDate}, {u"sdate", u"<=", m_endDate}};
    all.insert(all.end(), filters.begin(), filters.end());
    ForEachRow(table, all, read);
}

void SummarySection::ForEachActiveRow(const juxString& table, const RowReader& read) {
    ForEachRow(table, {}, read);
}

void SummarySection::ForEachRow(const juxString& table, const std::vector<Filter>& filters,
                                const RowReader& read) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset recordset(*database);
    if (!recordset.IsCreated()) {
        return;
    }
    const uint32_t id = recordset.Id();
    for (const Filter& filter : filters) {
        database->RecordsetAddFilterColumn(id, filter.column, filter.comparison, filter.value, 0, 0, 0);
    }
    // OpenActiveRows adds the isActive filter after the ones above.
    if (!recordset.OpenActiveRows(table)) {
        return;
    }
    for (int more = database->RecordsetMoveFirst(id); more != 0; more = database->RecordsetMoveNext(id)) {
        read(recordset);
    }
}

int SummarySection::AddRow() {
    return m_grid.AddRow(m_title);
}

void SummarySection::SetCell(int row, const juxString& caption, const juxString& text) {
    m_grid.SetCellValue(m_title, row, caption, text);
}

juxString SummarySection::GetCell(int row, const juxString& caption) const {
    juxString text;
    m_grid.GetCellValue(text, m_title, row, caption);
    return text;
}

int SummarySection::FindOrAddRow(const juxString& keyCaption, const juxString& key, bool& added) {
    added = false;
    const int found = m_grid.FindRow(m_title, keyCaption, key);
    if (found >= 0) {
        return found;
    }
    const int row = AddRow();
    if (row >= 0) {
        added = true;
        SetCell(row, keyCaption, key);
    }
    return row;
}

void SummarySection::AddToCell(int row, const juxString& caption, double value, int decimals) {
    SetCell(row, caption, juxString::FromDouble(GetCell(row, caption).ToDouble() + value, decimals));
}
