// The start of a customer printout drawn straight on the back-office report printer.
#pragma once

class PrinterRecord;
class juxPrinter;
class juxRect;

// The report printer's record (printer, font face, margins) into record, the printer opened (an empty or
// unknown name lets the user choose in the print dialog), the job and its first page started, and the
// printable rectangle inside the margins into page. False when a step failed: nothing is printed then.
bool StartReportPrinterPage(juxPrinter& printer, PrinterRecord& record, juxRect& page);
