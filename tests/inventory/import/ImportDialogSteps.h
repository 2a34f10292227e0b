// What the import dialog's tests read and aim at on either window backend: the lines of the report
// preview of refused rows, and the "Source Column#" cell of a target column's row in the mapping grid.
#pragma once

#include "core/juxPoint.h"
#include "core/juxString.h"
#include "output/reports/juxScreenReportDialog.h"
#include "ui/grids/table/juxTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The report's lines as "left|right", each side without the blanks around it.
inline std::vector<std::string> ReportLines(juxScreenReportDialog& report) {
    std::vector<std::string> lines;
    juxDbCache& store = report.GetReport().GetLines();
    const uint32_t id = report.GetReport().GetRecordsetId();
    for (int more = store.RecordsetMoveFirst(id); more == 1; more = store.RecordsetMoveNext(id)) {
        juxString left;
        juxString right;
        store.RecordsetGetFieldValue(id, u"lefttext", left);
        store.RecordsetGetFieldValue(id, u"righttext", right);
        lines.push_back(left.Trimmed().ToUtf8() + "|" + right.Trimmed().ToUtf8());
    }
    return lines;
}

// The middle of the "Source Column#" cell in the target column's row, the row scrolled into view and the
// grid painted; (-1, -1) with a failure when no row has that target.
inline juxPoint SourceCellOf(juxTable& grid, const juxString& target) {
    int64_t row = -1;
    for (int64_t i = 0; i < grid.GetRowCount(); ++i) {
        juxString name;
        grid.GetCellValue(i, u"TargetColumnName", name);
        row = name == target ? i : row;
    }
    if (row < 0) {
        ADD_FAILURE() << "no mapping row for " << target.ToUtf8();
        return juxPoint(-1, -1);
    }
    if (row < grid.GetFirstVisibleRow() || row >= grid.GetFirstVisibleRow() + grid.GetVisibleRowCount()) {
        grid.SetFirstVisibleRow(row);
    }
    grid.Repaint();
    const int column = grid.FindColumn(u"SourceColumnNo");
    const juxRect header = grid.GetColumns().at(static_cast<size_t>(column)).headerCellRect;
    const juxRect line = grid.GetRowRects().at(static_cast<size_t>(row - grid.GetFirstVisibleRow()));
    return juxPoint(header.x + header.width / 2, line.y + line.height / 2);
}
