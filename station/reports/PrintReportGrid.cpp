#include "station/reports/PrintReportGrid.h"

#include "output/reports/juxGridOutput.h"
#include "ui/grids/table/juxTable.h"

void PrintReportGrid(juxTable& grid) {
    // Asked here as well, so the screens keep their box whatever grid printer the program installed.
    if (!juxGridOutput::HasRowsToPrint(grid)) {
        return;
    }
    grid.Print();
}
