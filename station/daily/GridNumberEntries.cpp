// The number cells of a daily entry grid as named entries.
#include "station/daily/GridNumberEntries.h"

#include "ui/grids/table/juxTable.h"

// Walks the grid row by row and appends the text of each number cell under a readable name, so
// that a check over the list can tell the user which cell is meant. Entries already in the list
// stay, so several grids can share one.
void AppendGridNumberEntries(juxTable& grid, const juxString& labelKey, const juxString& prefix,
                             std::vector<juxNumberEntry>& entries) {
    const int64_t rows = grid.GetRowCount();
    for (int64_t row = 0; row < rows; ++row) {
        juxString label;
        grid.GetCellValue(row, labelKey, label);
        for (const juxTable::ListBaseColumn& column : grid.GetColumns()) {
            if (column.kind != juxTable::KindNumber) {
                continue;
            }
            // Copied because the column is const here and its own caption keeps the line break.
            juxString caption = column.caption;
            caption.Replace(u"\n", u" ");
            juxNumberEntry entry;
            grid.GetCellValue(row, column.key, entry.text);
            entry.name = prefix + label + u" " + caption;
            entries.push_back(entry);
        }
    }
}
