// A report printed as a flow of lines straight to a printer, without a preview: each line is a row of
// cells whose widths are shares of the printable width, and pages break by themselves, every page
// carrying the header lines at its top and the footer lines at its bottom (the first footer line
// lowest). The labour report prints this way.
//
// Use: describe the header and footer lines (AddHeaderLine then its cells, the same for footers), Start
// (the print dialog chooses the printer; false: print nothing more), then per body line StartLine, its
// cells with AddPendingCell and FlushLine, and Finish. Header and footer lines added after Start appear
// from the next page on.
//
// The page: the printer's whole physical page in its dots, less 5 % of its width at the left and the
// right and 5 % of its height at the top and the bottom, or the general setup's printer margins where
// they are larger (compared in dots). A page opens only for a line that prints, so a document without
// body lines submits nothing.
//
// It does not: preview, number pages, show messages, or remember a printer.
#pragma once

#include "core/juxColor.h"
#include "core/juxRect.h"
#include "core/juxString.h"
#include "ui/window/juxGraphics.h"

#include <cstdint>
#include <memory>
#include <vector>

class PrinterDevice;

class juxLinePrinter {
  public:
    // The document name every job carries.
    static constexpr const char16_t* kDocumentName = u"juxLinePrinter";

    struct Cell {
        // Drawn on one line, vertically centred.
        juxString text;
        // The cell's share of the printable width: width x printable width / (sum of the line's widths).
        int32_t width = 0;
        // 0 left, 2 right; 1, 3 and 4 centred.
        int32_t alignment = 0;
        juxColor backgroundColor;
        juxColor textColor;
        juxString fontName;
        int32_t fontSize = 0;
        int32_t bold = 0;
        int32_t italic = 0;
        // A grey frame around the cell.
        int32_t boxed = 0;
        // A grey line along the cell's bottom row (only when not boxed).
        int32_t underlined = 0;
    };

    struct Line {
        // A grey frame around the whole line: the printable width, the line's height.
        int32_t boxed = 0;
        // A grey line across the printable width at the line's lower edge (only when not boxed).
        int32_t underlined = 0;
        std::vector<Cell> cells;
    };

    // No lines, not started, printing to a file allowed.
    juxLinePrinter();
    // Finishes (as Finish).
    virtual ~juxLinePrinter();
    juxLinePrinter(const juxLinePrinter&) = delete;
    juxLinePrinter& operator=(const juxLinePrinter&) = delete;

    // The print dialog of the next Start shows "Print to file" greyed.
    void DisablePrintToFile();

    // Appends an empty header (footer) line with these flags.
    void AddHeaderLine(int boxed, int underlined);
    void AddFooterLine(int boxed, int underlined);
    // Appends a cell to the last header (footer) line; nothing while there is none.
    void AddHeaderCell(const juxString& text, int width, int alignment, juxColor backgroundColor,
                       juxColor textColor, const juxString& fontName, int fontSize, int bold, int italic,
                       int boxed, int underlined);
    void AddFooterCell(const juxString& text, int width, int alignment, juxColor backgroundColor,
                       juxColor textColor, const juxString& fontName, int fontSize, int bold, int italic,
                       int boxed, int underlined);

    // Asks for the printer (the print dialog), lays out the page and starts the document. True when
    // printing can go on, also when already started; false when the dialog was cancelled or the
    // document cannot start (every print request then answers false and prints nothing).
    bool Start();

    // The line being fed: its flags (they stay until the next StartLine), then its cells.
    void StartLine(int boxed, int underlined);
    void AddPendingCell(const juxString& text, int width, int alignment, juxColor backgroundColor,
                        juxColor textColor, const juxString& fontName, int fontSize, int bold, int italic,
                        int boxed, int underlined);
    // Prints the line being fed (one without cells is an empty line of the height of Arial 9) and
    // empties its cells. False when not started or no page could open.
    bool FlushLine();

    // Ends the document (the printer receives it) after printing cells still pending on an open page;
    // afterwards not started. Always true.
    bool Finish();

    // The surface the lines are drawn on (tests observe it through a drawing recorder).
    juxDrawable& GetSurface() { return m_surface; }

  private:
    static Cell MakeCell(const juxString& text, int width, int alignment, juxColor backgroundColor,
                         juxColor textColor, const juxString& fontName, int fontSize, int bold, int italic,
                         int boxed, int underlined);
    // Appends the cell to the last of the lines; nothing while there is none.
    static void AppendToLastLine(std::vector<Line>& lines, const Cell& cell);
    // The chosen printer's device, or null when the user cancelled.
    std::unique_ptr<PrinterDevice> AskForPrinter();
    void LayOutBody();
    bool PrintLine(const Line& flags, const std::vector<Cell>& cells);
    // Opens a page and draws the header and footer lines on it.
    bool OpenPage();
    bool DrawLine(int y, const Line& flags, const std::vector<Cell>& cells, int& height);
    int MeasureLineHeight(const std::vector<Cell>& cells);
    void SelectEmptyLineFont();
    void Release();

    std::vector<Line> m_headerLines;
    std::vector<Line> m_footerLines;
    Line m_pendingLine;
    std::vector<Cell> m_pendingCells;
    int32_t m_started = 0;
    int32_t m_pageOpen = 0;
    int32_t m_printToFileDisabled = 0;
    std::unique_ptr<PrinterDevice> m_device;
    juxGraphics m_surface;
    juxRect m_body;
    int32_t m_bodyBottom = 0;
    int32_t m_currentY = 0;
};
