// One section of the summary report while its builder fills it: the shape every section shares. The
// constructor reads the report's range (a reversed range shows the report's error box), adds the
// section's group and declares its columns; a section that did not open (reversed range, group refused)
// adds nothing more. The builder then reads its source tables with ForEachRowInRange or ForEachActiveRow
// and writes its rows: fixed rows with AddRow and SetCell, keyed rows (one per item, department, payee ...)
// with FindOrAddRow and AddToCell, so a key met again accumulates into the row it was first given.
//
// Cells are text. Numbers are read from cells and stored values with juxString::ToDouble (empty text 0)
// and written with juxString::FromDouble, halves away from zero; the grid sums the totals columns itself.
// Refusals of the grid (a row or cell it does not take) are skipped silently, as the report wants.
#pragma once

#include "core/juxString.h"
#include "db/juxScopedRecordset.h"

#include <functional>
#include <vector>

class App_SummaryReport;
class juxCollapsableGrid;

class SummarySection {
  public:
    // Alignment of a column: 0 left, 2 right.
    static constexpr int kLeft = 0;
    static constexpr int kRight = 2;

    struct Column {
        juxString caption;
        // A weight of the line's width; 0 hides the column (a key that identifies the row).
        int width;
        int alignment;
        int numeric;
        int totals;
    };
    // A further filter of a source table, after the date and isActive filters.
    struct Filter {
        juxString column;
        juxString comparison;
        juxString value;
    };
    using RowReader = std::function<void(juxScopedRecordset& row)>;

    SummarySection(App_SummaryReport& report, const juxString& title, const std::vector<Column>& columns);

    // False when the range was reversed or the grid refused the group: the builder stops.
    bool IsOpen() const { return m_open; }
    const juxString& GetStartDate() const { return m_startDate; }
    const juxString& GetEndDate() const { return m_endDate; }
    const juxString& GetTitle() const { return m_title; }

    // Calls read for each row of table with sdate from the start to the end date, isActive other than
    // "N" and the further filters, in stored order. A table that cannot be opened gives no rows.
    void ForEachRowInRange(const juxString& table, const std::vector<Filter>& filters,
                           const RowReader& read) const;
    // The same over every row of table with isActive other than "N", whatever its date.
    static void ForEachActiveRow(const juxString& table, const RowReader& read);

    // A new last row of the group; -1 when refused.
    int AddRow();
    void SetCell(int row, const juxString& caption, const juxString& text);
    juxString GetCell(int row, const juxString& caption) const;
    // The row whose keyCaption cell equals key (any case), else a new row with key written into it and
    // added set; -1 when the grid refused the new row.
    int FindOrAddRow(const juxString& keyCaption, const juxString& key, bool& added);
    // The cell's number plus value, written with that many decimals.
    void AddToCell(int row, const juxString& caption, double value, int decimals);

    // The value as its two-decimal text reads back: the figure the next step of an amount works on.
    static double TwoDecimals(double value) { return juxString::FromDouble(value, 2).ToDouble(); }

  private:
    static void ForEachRow(const juxString& table, const std::vector<Filter>& filters, const RowReader& read);

    juxCollapsableGrid& m_grid;
    juxString m_title;
    juxString m_startDate;
    juxString m_endDate;
    bool m_open = false;
};
