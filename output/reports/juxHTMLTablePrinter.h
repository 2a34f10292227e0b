// The table printer: a document laid out as rows of cells over columns of relative width, previewed
// (its first page, as the printout's first page) in its own component and printed page by page on the
// report printer. The sale screen prints every receipt with it.
//
// A document is a title, page-header rows kept in memory and repeated at the top of every page, and body
// rows written as they are added to a spool file of fixed records ("Report" + N + ".rpt" in the
// application folder's "reports" folder; docs/formats/receipt-spool.md), from which each page reads its
// records by index, so a body of any length costs no memory. Every page ends with a rule and the line
// "Page X of Y".
//
// Use: OpenSpoolFile first (every add does nothing while no spool file is open), then columns, header
// cells and row ends, body cells and row ends in any order; Print, or show it in
// juxHTMLTablePrinterDialog. Reset, the next OpenSpoolFile or the destructor closes and deletes the spool
// file. Nothing here shows a message: a failing step ends quietly.
//
// It does not: hold body rows in memory, or choose the printer (the report printer's record does).
#pragma once

#include "core/juxFile.h"
#include "core/juxRect.h"
#include "core/juxString.h"
#include "output/reports/juxTablePrinterEntry.h"
#include "ui/window/juxComponent.h"

#include <cstdint>
#include <vector>

class juxDrawable;

class juxHTMLTablePrinter : public juxComponent {
  public:
    struct Column {
        // Empty for header columns; body captions are kept and shown on no page.
        juxString caption;
        // Relative width.
        int32_t weight = 0;
        // Pixels (dots on paper): weight x page width / sum of weights, recomputed for every page.
        int32_t width = 0;
    };

    // Between the body limit and the bottom of the page rectangle: the rule and the page line.
    static constexpr int kFooterHeight = 44;
    // The preview's margin inside the component.
    static constexpr int kPreviewInset = 20;
    static constexpr int kTitleSize = 24;
    // Added to the surface's text height to give the line height.
    static constexpr int kLineGap = 2;

    juxHTMLTablePrinter();
    // Resets: the spool file is deleted.
    ~juxHTMLTablePrinter() override;

    // Resets, keeps the title and creates the spool file "Report" + N + ".rpt" in the application
    // folder's "reports" folder (made when missing), N the process's spool counter. The file is created
    // only when no file of that name exists; a name that is taken (another instance's spool file, or one
    // a crashed run left) is skipped for the next number. True when the file is open; the counter then
    // moves past the number taken. False when it cannot be created: the printer stays closed.
    bool OpenSpoolFile(const juxString& title);
    void AddHeaderColumn(int32_t weight);
    void AddBodyColumn(const juxString& caption, int32_t weight);
    // A cell of the page header, kept in memory whole; nothing for an empty text.
    void AddHeaderCell(const juxString& text, int32_t firstColumn, int32_t span, int32_t alignment,
                       const juxString& face, int32_t size, int32_t bold, int32_t italic);
    void EndHeaderRow();
    // A body cell written to the spool file: its first 99 characters, a face of its first 29 (never
    // half a character). Nothing for an empty text; recordCount grows only when the record is written.
    void AddCell(const juxString& text, int32_t firstColumn, int32_t span, int32_t alignment,
                 const juxString& face, int32_t size, int32_t bold, int32_t italic);
    // Ends the body line: recordCount and lineCount grow when the record is written.
    void EndRow();

    // Prints the whole document on the report printer (its name, or the print dialog when the name is
    // empty or unknown) inside the record's margins. No page and no job for an empty document; a page
    // that has no room for a body line ends the print after it.
    void Print();
    // The preview: page 1 of the printout, white inside the component. It is laid out on the page of the
    // destination Print will print on (the report printer when the system knows it, else, as Print then
    // asks the print dialog, the destination the dialog preselects, else the file printer) with the same
    // lines, fonts and places as the printed page 1 and its "Page 1 of Y", and drawn scaled to fit the
    // component inset by kPreviewInset, centred across. No dialog is shown. When no destination opens,
    // page 1 is laid out on the inset rectangle itself.
    void Paint(juxDrawable* surface, juxRect rect) override;
    // Closes and deletes the spool file, counts to 0, remembered font forgotten, columns and header rows
    // emptied. The title stays.
    void Reset();

    // Draws the page of that number into the page rectangle from readPosition on, moving readPosition
    // past the records drawn. Nothing without a spool file or a surface.
    void DrawPage(juxDrawable* surface, const juxRect& page, int pageNumber);

    const juxString& GetTitle() const { return m_title; }
    int32_t GetRecordCount() const { return m_recordCount; }
    int32_t GetLineCount() const { return m_lineCount; }
    int32_t GetReadPosition() const { return m_readPosition; }
    void SetReadPosition(int32_t position) { m_readPosition = position; }
    const juxString& GetSpoolPath() const { return m_spoolPath; }
    int IsSpoolOpen() const { return m_spoolOpen; }
    const std::vector<Column>& GetHeaderColumns() const { return m_headerColumns; }
    const std::vector<Column>& GetBodyColumns() const { return m_bodyColumns; }
    const std::vector<juxTablePrinterEntry>& GetHeaderRows() const { return m_headerRows; }
    // The number the next spool file of this process is tried under; 1 when the process starts.
    static int32_t GetNextSpoolNumber();

  private:
    // Where a page is drawn when it is not the layout surface itself (juxHTMLTablePrinterPaint.cpp).
    class ScaledView;
    // The page laid out on the layout surface; drawn there, or through the view when there is one.
    void LayOutPage(juxDrawable& layout, const juxRect& page, int pageNumber, ScaledView* view);
    // A text of the page in the current font, on the surface the page is drawn on.
    void DrawPageText(juxDrawable& layout, ScaledView* view, const juxString& text, const juxRect& rect,
                      int alignment);
    // Selects the font on the surface unless it is the remembered one, then measures the line height.
    void SelectFont(juxDrawable& surface, const juxString& face, int32_t size, int32_t bold, int32_t italic);
    // A new surface holds a font of its own: the next selection must reach it.
    void ForgetFont();
    void PlaceCell(juxDrawable& surface, ScaledView* view, const std::vector<Column>& columns,
                   const juxTablePrinterEntry& cell, const juxRect& page, int y);
    bool ReadRecord(int32_t index, juxTablePrinterEntry& entry);
    bool WriteRecord(const juxTablePrinterEntry& entry);
    static juxTablePrinterEntry MakeCell(const juxString& text, int32_t firstColumn, int32_t span,
                                         int32_t alignment, const juxString& face, int32_t size, int32_t bold,
                                         int32_t italic);

    juxString m_title;
    int32_t m_recordCount = 0;
    int32_t m_lineCount = 0;
    int32_t m_readPosition = 0;
    juxString m_rememberedFace;
    int32_t m_rememberedSize = -1;
    int32_t m_rememberedBold = 0;
    int32_t m_rememberedItalic = 0;
    juxString m_spoolPath;
    int32_t m_spoolOpen = 0;
    juxFile m_spoolFile;
    std::vector<Column> m_headerColumns;
    std::vector<Column> m_bodyColumns;
    std::vector<juxTablePrinterEntry> m_headerRows;
    // The line height of the last font selection.
    int m_lineHeight = 0;
};
