// A printer's device context: a drawing device in the printer's own dots (PrintDestination::
// kDotsPerInch), whose pages go to a private temporary PDF file while a document runs and, when the
// document ends, to the destination. It is what a printer surface draws on.
//
// The drawing device (GetCanvas) keeps its address for the object's whole life, across documents, and
// keeps its state too (colours, background mode, font): a document starting or ending does not reset
// what the caller selected. Its unit is one dot; (0, 0) is the corner of the paper.
//
// Documents: StartDoc, then pages bracketed by StartPage and EndPage, then EndDoc (the document is
// handed to the destination) or AbortDoc (its file is deleted, nothing is printed). A document with no
// page submits nothing. Each call answers false, with "Operation: reason" in GetLastError, when it is
// called out of that order or fails; drawing outside a page lands on the next page.
//
// It does not: choose the destination (PrintDestination), or read pages back.
#pragma once

#include "platform/canvas/CanvasDevice.h"
#include "platform/print/PrintDestination.h"

#include <memory>
#include <string>

class PrinterDevice {
  public:
    // A device for the destination; null (with the reason in error) when the drawing device cannot be
    // made.
    static std::unique_ptr<PrinterDevice> Open(const PrintDestination& destination,
                                               std::string* error = nullptr);
    // Abandons a document still running.
    ~PrinterDevice();
    PrinterDevice(const PrinterDevice&) = delete;
    PrinterDevice& operator=(const PrinterDevice&) = delete;

    CanvasDevice& GetCanvas() { return *m_canvas; }
    const PrintDestination& GetDestination() const { return m_destination; }
    // The physical page in dots, and the resolution.
    int GetPhysicalWidth() const { return m_destination.GetPageWidthDots(); }
    int GetPhysicalHeight() const { return m_destination.GetPageHeightDots(); }
    int GetDpiX() const { return PrintDestination::kDotsPerInch; }
    int GetDpiY() const { return PrintDestination::kDotsPerInch; }

    // The copies every later document asks of its destination (1 to PrintDialog::kMostCopies, held
    // there); 1 until set.
    void SetCopies(int copies);
    int GetCopies() const { return m_copies; }

    // The page height (dots, above 0) of the documents started from now on, the width kept; false while
    // a document runs. The destination takes it too (PrintDestination::SetPageHeightDots).
    bool SetPageHeight(int heightDots);

    // title: the job's name at the destination and the PDF's title.
    bool StartDoc(const std::string& title);
    bool StartPage();
    // Ends the page: it is complete in the document.
    bool EndPage();
    // Ends a page still open, finishes the file and submits it; the temporary file is gone afterwards.
    bool EndDoc();
    bool AbortDoc();

    bool IsInDoc() const;
    bool IsInPage() const;
    // Pages ended in the running (or the last) document.
    int GetPageCount() const { return m_pageCount; }
    const std::string& GetLastError() const { return m_lastError; }

  private:
    struct Job;
    explicit PrinterDevice(PrintDestination destination);
    // Puts a device over a new surface in place of the current one, keeping the drawing state.
    bool ReplaceCanvas(std::unique_ptr<CanvasDevice> next);
    bool Fail(const std::string& operation, const std::string& reason);
    void EndJobFile();

    PrintDestination m_destination;
    std::unique_ptr<CanvasDevice> m_canvas;
    std::unique_ptr<Job> m_job;
    int m_pageCount = 0;
    int m_copies = 1;
    std::string m_lastError;
};
