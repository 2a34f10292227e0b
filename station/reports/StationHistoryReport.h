// The station's history reports: the stored rows of one daily-entry table for a period chosen on two
// calendars, shown read-only in a grid bound to the table. The reports of the family differ only in
// their description (Describe): the title of the window and of the grid, the table, whether rows whose
// isActive is "N" are left out, the column the rows are sorted by and the grid's columns with their
// lookups. Nothing is computed, summed or written, the range is not checked and no message is shown;
// the grid's own header click re-sorts the loaded rows and its menu exports and prints them.
#pragma once

#include "station/reports/StationRangeReportDialog.h"

#include <initializer_list>
#include <utility>
#include <vector>

class StationHistoryReport : public StationRangeReportDialog {
  public:
    static constexpr int kLeftAligned = 0;
    static constexpr int kRightAligned = 2;
    static constexpr int kCentred = 4;

    // One grid column: the table's column that fills it, its caption ("\n" breaks it over two header
    // lines), its relative width, alignment (0 left, 2 right, 4 centred), kind (the grid's), grey or
    // white background and, for a choice column, the lookup table, its key and its shown column.
    struct Column {
        juxString key;
        juxString caption;
        int width = 1;
        int alignment = kCentred;
        int kind = juxTable::KindText;
        bool grey = false;
        juxString lookupTable;
        juxString lookupKey;
        juxString lookupText;
    };
    // The stored text, on white unless grey.
    static Column Text(const juxString& key, const juxString& caption, int width, int alignment,
                       bool grey = false);
    // "Date" from sdate: width 1, centred, the date shown in the user's order, on grey.
    static Column ShownDate();
    // The text the lookup table's shown column holds for the stored key (the key itself when the table
    // has none), centred on white.
    static Column Lookup(const juxString& key, const juxString& caption, int width, const juxString& table,
                         const juxString& keyColumn, const juxString& shownColumn);
    struct Description {
        juxString title;
        juxString table;
        // Only rows whose isActive is not "N".
        bool activeOnly = false;
        juxString sortColumn;
        std::vector<Column> columns;
    };

    ~StationHistoryReport() override;

    // 1024 x 768 under the title: the calendars side by side, the buttons at the right, the grid below
    // across the width with the title and the columns (lookups set) and no rows.
    void Build(WindowEvent* event) override;
    // The grid bound to the table for the two calendars' dates, sdate from the start to the end as text,
    // sorted ascending by the sort column; painted once. Each run replaces the rows before.
    void ShowReport() override;

  protected:
    StationHistoryReport();

    // What this report shows; asked once, by Build.
    virtual Description Describe() const = 0;

    // The columns of the reports of figures: the shown date, then one column per key and caption, each
    // width 1, centred, the stored text on white.
    static std::vector<Column>
    DateThenFigures(std::initializer_list<std::pair<juxString, juxString>> figures);

  private:
    Description m_description;
};
