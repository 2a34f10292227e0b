// The print command of the station's report screens whose content is one grid (the fuel dip report,
// the fuel reconciliation reports, the history reports, the store purchases and store sales reports):
// each screen's Print button calls it with its own grid.
//
// The grid prints as a report through its own print command (the print dialog chooses the printer):
// a heading with today's date and the grid's title as last set, the column captions (a "\n" in a
// caption splits it over two lines), and one line per row with the cells as the grid shows them. A grid
// without rows prints nothing (no print dialog, no job) and says so in the information box "Nothing to
// print"; a printout that goes wrong is not reported.
#pragma once

class juxTable;

void PrintReportGrid(juxTable& grid);
