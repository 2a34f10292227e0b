/*
 * Turns a subclass's description into a grid of stored rows. Build asks Describe for it, lays out
 * the dialog and adds the grid columns; each ShowReport then binds the grid to the described table
 * for the calendars' current dates. ShowReport reads the description that Build keeps, so Build
 * has to run first. The static helpers make the columns a subclass can list in its description.
 */
#include "station/reports/StationHistoryReport.h"

StationHistoryReport::StationHistoryReport() = default;

StationHistoryReport::~StationHistoryReport() = default;

void StationHistoryReport::Build(WindowEvent*) {
    m_description = Describe();
    LayOutCalendarsAboveGrid(m_description.title);
    const juxColor grey(192, 192, 192);
    const juxColor white(255, 255, 255);
    for (const Column& column : m_description.columns) {
        AddGridColumn(column.key, column.caption, column.width, column.alignment, column.grey ? grey : white,
                      column.kind);
        // The lookup is attached by column key, so the column has to be in the grid first. Columns
        // made by Text have no lookup table and skip this.
        if (!column.lookupTable.IsEmpty()) {
            m_grid.SetColumnLookup(column.key, column.lookupTable, column.lookupKey, column.lookupText, 1);
        }
    }
}

void StationHistoryReport::ShowReport() {
    juxString start;
    juxString end;
    m_startCalendar.GetDateTo(start);
    m_endCalendar.GetDateTo(end);
    // The filters, the open and the sort each repaint; the grid is painted once, at the end.
    m_grid.SetPaintEnabled(0);
    // Filters add up, as the two sdate bounds below do, so those of the previous run have to go
    // before the new range is set.
    m_grid.ClearFilters();
    // Both ends are included, so equal dates show that one day; a start after the end lets no row
    // through.
    m_grid.AddFilter(u"sdate", u">=", start, 0, 0);
    m_grid.AddFilter(u"sdate", u"<=", end, 0, 0);
    if (m_description.activeOnly) {
        m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    }
    // A table that cannot be opened leaves the grid empty, without a message.
    m_grid.OpenTable(m_description.table, 1);
    m_grid.SortByColumn(m_description.sortColumn, 1, 0);
    m_grid.SetPaintEnabled(1);
}

StationHistoryReport::Column StationHistoryReport::Text(const juxString& key, const juxString& caption,
                                                        int width, int alignment, bool grey) {
    Column column;
    column.key = key;
    column.caption = caption;
    column.width = width;
    column.alignment = alignment;
    column.grey = grey;
    return column;
}

StationHistoryReport::Column StationHistoryReport::ShownDate() {
    Column column = Text(u"sdate", u"Date", 1, kCentred, true);
    column.kind = juxTable::KindDate;
    return column;
}

StationHistoryReport::Column StationHistoryReport::Lookup(const juxString& key, const juxString& caption,
                                                          int width, const juxString& table,
                                                          const juxString& keyColumn,
                                                          const juxString& shownColumn) {
    Column column = Text(key, caption, width, kCentred);
    column.kind = juxTable::KindChoice;
    // A table name that is not empty is what makes Build attach the lookup.
    column.lookupTable = table;
    column.lookupKey = keyColumn;
    column.lookupText = shownColumn;
    return column;
}

std::vector<StationHistoryReport::Column>
StationHistoryReport::DateThenFigures(std::initializer_list<std::pair<juxString, juxString>> figures) {
    // The date always leads: two figure pairs give three columns.
    std::vector<Column> columns = {ShownDate()};
    for (const auto& [key, caption] : figures) {
        columns.push_back(Text(key, caption, 1, kCentred));
    }
    return columns;
}
