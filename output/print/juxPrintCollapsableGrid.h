// The print routine of the collapsable grid, which sits below the printing layer and reaches it only
// through the slot that juxInstallPrinterServices fills with this: the whole grid on the report printer,
// its lines drawn by the grid (juxCollapsableGrid::PrintRows) and the job run here.
#pragma once

class juxCollapsableGrid;

// A grid without a data row in any group (headings and totals alone) shows "Nothing to print"
// (juxNothingToPrint.h) and asks for no printer. Otherwise opens the report printer's record by name (an
// empty or unknown name asks the print dialog); a printer that cannot be opened ends it at once, without
// a repaint. Otherwise the pages lie inside the record's margins (whole percent) in the record's font,
// bold; a job or page that cannot be started ends the print (a started job is aborted), and the grid
// always repaints afterwards. No other box is shown.
void juxPrintCollapsableGrid(juxCollapsableGrid& grid);
