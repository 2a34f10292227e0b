// The grid printed through the generic report, one row at a time.
#include "output/reports/juxGridOutput.h"

#include "core/juxDateTime.h"
#include "output/print/juxNothingToPrint.h"
#include "output/reports/juxGenericReport.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <vector>

juxString juxGridOutput::PrintedText(juxTable& grid, int column, const juxString& value) {
    // The index counts all columns, hidden ones included, and is not checked here.
    const juxTable::ListBaseColumn& record = grid.GetColumns()[static_cast<size_t>(column)];
    switch (record.kind) {
    case juxTable::KindChoice: {
        // Starts as the stored value, which is what prints if the lookup leaves the text alone.
        juxString text = value;
        grid.GetDisplayText(record.key, value, text);
        return text;
    }
    case juxTable::KindDate:
        return FormatStoredDate(value);
    case juxTable::KindTime:
        return FormatStoredTime(value);
    case juxTable::KindTimeStamp:
        // The length tells what the stamp holds: 8 characters print as a date, 14 or 17 as date
        // and time. Any other length, an empty value included, prints unchanged.
        switch (value.GetLength()) {
        case 8:
            return FormatStoredDate(value);
        case 14:
        case 17:
            return FormatStoredDateTime(value);
        default:
            return value;
        }
    default:
        return value;
    }
}

bool juxGridOutput::HasRowsToPrint(juxTable& grid) {
    if (grid.GetRowCount() > 0) {
        return true;
    }
    juxShowNothingToPrint(grid);
    return false;
}

void juxGridOutput::Print(juxTable& grid) {
    if (!HasRowsToPrint(grid)) {
        return;
    }
    const int64_t rowCount = grid.GetRowCount();
    int64_t row = 0;
    if (!grid.MoveToFirstRow(row)) {
        return;
    }
    juxGenericReport report;
    juxString today;
    GetTodayDate(today);
    report.SetHeading(FormatStoredDate(today), TranslateLabel(grid.GetTitle()), grid.GetSubtitle());
    const auto& headerLines = grid.GetPrintHeaderLines();
    for (size_t line = 0; line < headerLines.size(); ++line) {
        // The report counts its header lines from 1 and ignores numbers above 4.
        report.SetHeaderLine(static_cast<int>(line) + 1, headerLines[line]);
    }
    // Every column names an item, a hidden one too (its weight is 0).
    std::vector<juxString> captions;
    for (const juxTable::ListBaseColumn& column : grid.GetColumns()) {
        // The translated caption is kept because SetValue finds its item by this text; looking up
        // the untranslated one could miss it.
        captions.push_back(TranslateLabel(column.caption));
        // Widths serve as weights: 100, 0 and 300 on a page 800 pixels wide give 200, 0 and 600.
        report.AddItem(captions.back(), column.requestedWidth, column.alignment);
    }
    for (;;) {
        for (size_t column = 0; column < captions.size(); ++column) {
            juxString value;
            grid.GetCellValue(row, grid.GetColumns()[column].key, value);
            // Each column is set for every row, even with an empty value, because the report keeps
            // its values after PrintRow and would repeat the previous row's.
            report.SetValue(captions[column], PrintedText(grid, static_cast<int>(column), value));
        }
        report.PrintRow();
        // The count is tested first, so the grid is not asked to move past its last row: with 3
        // rows the loop ends at row 2. A failed move ends it early, and the rows already printed
        // stay in the job.
        if (row + 1 >= rowCount || !grid.MoveToNextRow(row)) {
            break;
        }
    }
    report.Clear();
}
