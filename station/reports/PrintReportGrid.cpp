#include "station/reports/PrintReportGrid.h"

#include "ui/grids/table/juxTable.h"

void PrintReportGrid(juxTable& grid) {
    // The report screens promise this whatever printer the program installed.
    if (grid.GetRowCount() <= 0) {
        return;
    }
    grid.Print();
}
