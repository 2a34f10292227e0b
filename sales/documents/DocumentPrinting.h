// The page loop the sales documents print with on the back-office report printer: the report printer's
// record chooses the printer (an empty or unknown name lets the user choose in the print dialog) and the
// margins, and each page is drawn by the document from the first line not yet printed.
#pragma once

#include <functional>

class PrinterRecord;
class juxPrinter;
class juxRect;

// Draws one page from firstLine into the page rectangle; answers the line places the page has.
using DocumentPageDrawer =
    std::function<int(juxPrinter& printer, const juxRect& page, const PrinterRecord& record, int firstLine)>;

// Pages until the lineCount lines are printed or a page does not start. A page with room for no line is
// printed once and ends the job (the next would be the same). False when no printer was opened (the
// dialog cancelled): nothing happened. True otherwise, the job ended or, when it did not start, dropped;
// the document then repaints.
bool PrintDocumentPages(int lineCount, const DocumentPageDrawer& drawPage);
