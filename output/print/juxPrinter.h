// The printing surface: a drawing surface whose device is a printer's page instead of a window, so a
// report draws its pages with the same primitives it paints the screen with. One unit is one printer
// dot (600 per inch), x to the right and y downwards from the corner of the paper; SetFont turns points
// into dots through the printer's resolution, so text has its true size on paper.
//
// Use: Open (a printer by name, or the print dialog), StartJob, GetPageRect with the record's margins,
// then per page StartPage, draw, EndPage, and EndJob, which hands the document to the printer (or
// AbortJob, which drops it). Every job, page and rectangle operation answers false and does nothing
// while no printer is open. Failures keep "Operation: reason" in GetLastError.
//
// It does not: remember printer assignments (juxPrinterRecordManager) or show messages.
#pragma once

#include "core/PrinterRecord.h"
#include "core/juxRect.h"
#include "core/juxString.h"
#include "ui/window/juxDrawable.h"

#include <cstdint>
#include <memory>

class PrinterDevice;

class juxPrinter : public juxDrawable {
  public:
    // The job name every print document carries.
    static constexpr const char16_t* kJobName = u"juxPrintJob";

    juxPrinter();
    // Drops a held printer (a running job is abandoned), then the surface.
    ~juxPrinter() override;

    // Opens the named printer; an empty or unknown name asks the print dialog. A printer held before
    // is dropped first. False when the dialog was cancelled or the printer cannot be opened; the
    // surface is then closed.
    bool Open(const juxString& printerName);
    bool IsOpen() const { return m_open != 0; }

    // The page height in dots of the jobs started from now on (the width kept): a strip as long as what
    // a roll printer receives. False while a job runs or no printer is open.
    bool SetPageHeight(int heightDots);

    bool StartJob();
    bool StartPage();
    bool EndPage();
    // Ends the document and hands it to the printer; a job without a page prints nothing.
    bool EndJob();
    bool AbortJob();

    // The drawing rectangle inside the margins (whole percent of the physical page): x = W * left / 100,
    // width = W - W * (left + right) / 100, and the same for y and height; integer divisions truncated
    // toward zero. The printer's unprintable edges are not subtracted.
    bool GetPageRect(juxRect& rect, int left, int top, int right, int bottom);
    // The same with a printer record's four margins truncated to whole percent (values beyond any page,
    // as a damaged printers file may hold, are held to a range an int takes; NaN counts as 0).
    bool GetPageRect(juxRect& rect, const PrinterRecord& record);
    // The whole physical page: x 0, y 0, width and height in dots.
    bool GetPhysicalPageRect(juxRect& rect);

    const juxString& GetLastError() const { return m_lastError; }

  private:
    bool Closed(const char16_t* operation);
    bool Result(bool done, const char16_t* operation);
    void Close();

    std::unique_ptr<PrinterDevice> m_device;
    int32_t m_open = 0;
    juxString m_lastError;
};
