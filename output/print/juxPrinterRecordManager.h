// The keeper of the printers file "juxPrinters.dat" in the application folder: which printer each role
// (back-office reports, customer receipts, kitchen printouts) prints on, with its font and margins.
// The layout, with a worked example and its traps, is in docs/formats/printer-records.md.
//
// Every lookup reads the whole file afresh through a manager made for it; the file is opened without
// sharing for each read or write, so a second opener (in this process or another) fails meanwhile.
// Writing rewrites records in place and never shortens the file. Reading never shows a message; each
// writing failure shows one error box (title "juxPrinter.savePrinters") and keeps the records already
// written.
#pragma once

#include "core/juxString.h"
#include "core/PrinterRecord.h"

#include <cstdint>
#include <functional>
#include <vector>

class juxPrinterRecordManager {
  public:
    static constexpr int kRecordBytes = 1720;
    static constexpr const char16_t* kSaveTitle = u"juxPrinter.savePrinters";

    // The application folder's printers file: station root + "juxGas/juxPrinters.dat".
    static juxString GetPrintersFilePath();

    // Uses GetPrintersFilePath.
    juxPrinterRecordManager();
    explicit juxPrinterRecordManager(const juxString& path);
    virtual ~juxPrinterRecordManager() = default;

    // Writes the count and then each record in list order from the start of the file, which is created
    // when missing. An empty list writes nothing and answers true; an empty path answers false. A record
    // that cannot be written is reported, and the next one takes its place; the answer is then false.
    bool savePrinters(const std::vector<PrinterRecord>& records);
    // Empties records and reads every record the count announces. False for an empty path, a missing or
    // unreadable file, or a count larger than the records present (those that could be read are kept).
    // Font names of blanks become "Arial", font sizes outside 8 to 48 become 9, and margins that are
    // missing or not above 0 become 5.
    bool loadPrinters(std::vector<PrinterRecord>& records);

    const juxString& GetPath() const { return m_path; }
    const juxString& GetLastError() const { return m_lastError; }

  private:
    bool Report(const char16_t* text);

    juxString m_path;
    juxString m_lastError;
};

// The output layer's install call: gives the application object its printer records (read through a
// manager on the path it names) and the system's printer list (juxListPrinters), the collapsable grid its
// print routine (juxPrintCollapsableGrid) and the table grid its export and print commands
// (juxGridOutput::Install). Called once at start-up.
void juxInstallPrinterServices();
