// The collapsable grid on paper: every row, closed groups included, line by line under the title, a
// new page (with the title again) before a line that would cross the page's bottom. The job itself
// (printer, pages, margins, font) belongs to the print routine that calls this.
#include "ui/grids/collapsable/juxCollapsableGrid.h"

#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {

const juxColor kColumnTitlesFill(201, 201, 201);

// Cell texts sit this far inside their column on both sides.
constexpr int kCellInset = 3;

} // namespace

bool juxCollapsableGrid::PrintRows(juxDrawable* surface, const juxRect& page,
                                   const std::function<bool()>& startNextPage) {
    if (surface == nullptr) {
        return false;
    }
    RefreshTotals();
    surface->SetTextColor(juxColor(0, 0, 0));
    const int lineHeight = surface->GetTextHeight(juxString());
    const juxString title = TranslateLabel(m_title);
    const auto drawTitle = [&] {
        surface->DrawText(title, juxRect(page.x, page.y, page.width, lineHeight), 4, 1, 1);
        return page.y + lineHeight;
    };
    int y = drawTitle();
    const GridRow* previous = nullptr;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        GridRow& row = m_rows[i];
        const GridGroup* group = GroupOfLine(row, previous, page.x, page.width);
        previous = &row;
        row.bounds = juxRect(page.x, y, page.width, lineHeight);
        if (row.bounds.GetBottom() > page.GetBottom()) {
            if (!startNextPage || !startNextPage()) {
                return false;
            }
            y = drawTitle();
            row.bounds = juxRect(page.x, y, page.width, lineHeight);
        }
        if (group != nullptr) {
            PrintLine(surface, static_cast<int>(i), *group, row.bounds);
        }
        y += lineHeight;
    }
    return true;
}

void juxCollapsableGrid::PrintLine(juxDrawable* surface, int rowIndex, const GridGroup& group,
                                   const juxRect& line) {
    const GridRow& row = m_rows[static_cast<size_t>(rowIndex)];
    if (row.isHeader != 0) {
        surface->DrawText(TranslateLabel(group.name), line, 4, 1, 1);
        surface->DrawRect(line);
        return;
    }
    if (row.isSpacer != 0) {
        return;
    }
    if (row.isColumnTitles != 0) {
        surface->FillRectColor(line, kColumnTitlesFill);
    }
    for (const GridColumn& column : group.columns) {
        const juxRect cell(column.bounds.x, line.y, column.bounds.width, line.height);
        if (cell.width <= 0) {
            continue;
        }
        if (row.isColumnTitles != 0) {
            surface->DrawText(TranslateLabel(column.caption), cell, 4, 1, 1);
        } else if (row.isTotals != 0) {
            if (column.totals != 0) {
                surface->DrawText(juxString::FromDouble(column.total, 2), cell, 2, 1, 1);
            }
        } else {
            juxString text;
            GetCellValue(text, group.name, rowIndex, column.caption);
            const juxRect inside(cell.x + kCellInset, cell.y, cell.width - 2 * kCellInset, cell.height);
            surface->DrawText(text, inside, column.numeric != 0 ? 2 : column.alignment, 1, 1);
        }
    }
    if (row.isColumnTitles != 0) {
        surface->DrawRect(line);
    } else if (row.isTotals != 0) {
        // Along the top edge, its last pixel included (a line leaves out its end point).
        surface->DrawLine(line.x, line.y, line.GetRight() + 1, line.y);
    }
}
