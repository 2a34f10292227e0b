// One printer assignment: which printer a kind of output goes to, with the font and the page margins
// to print with. A plain record copied field by field; the printers file stores one per role
// (docs/formats/printer-records.md).
#pragma once

#include "core/juxString.h"

#include <cstdint>

class PrinterRecord {
  public:
    // The roles a record can have.
    static constexpr int32_t kReportPrinter = 10;
    static constexpr int32_t kStationPrinter = 11;
    static constexpr int32_t kKitchenPrinter = 12;

    static constexpr double kDefaultFontSize = 9.0;
    static constexpr double kDefaultMargin = 5.0;

    // Printer name; empty when no printer is assigned.
    juxString printerName;
    // "Is Active" of printer setup, 0 or 1.
    int32_t active = 0;
    // "Is Receipt Printer", 0 or 1: on the station printer's record sales print the short receipt.
    int32_t receiptPrinter = 0;
    // Stored and copied with the record; nothing depends on it.
    int32_t reservedFlag = 0;
    // The role: kReportPrinter, kStationPrinter or kKitchenPrinter.
    int32_t printerType = 0;
    // "COM1" to "COM4" or "LPT1" to "LPT4"; empty when none was chosen.
    juxString port;
    juxString fontName = u"Arial";
    // Points, 8 to 48.
    double fontSize = kDefaultFontSize;
    // Percent of the physical page width (left, right) or height (top, bottom).
    double leftMargin = kDefaultMargin;
    double topMargin = kDefaultMargin;
    double rightMargin = kDefaultMargin;
    double bottomMargin = kDefaultMargin;
};
