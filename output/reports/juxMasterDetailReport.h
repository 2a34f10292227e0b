// The master/detail report: one recordset shown as a columnar report with header lines above, the
// column captions, one line per record, a totals row for the summed columns, footer lines below and the
// status line "Record 1 to 25 of a total of 130 record(s)". It scrolls on screen (juxReportView), prints
// page by page on the report printer, and its "Export to Excel" button writes every record to workbooks
// of at most 5000 records each (juxWorkbookExport).
//
// The recordset is read only through the database interface and only for the rows of the screen or
// page drawn; it belongs to the caller, which keeps it open while the report is used. The totals are
// summed once per data source, at the first drawing after SetDataSource.
//
// Cells: a value "SEPARATOR" (any case) draws a rule across the record's line instead of text; a date
// column shows a value of 8 characters as a stored date in the configured order, a number column its
// value with the column's decimals (empty counts 0), a masked column its value through the mask; other
// values are shown unchanged. Columns whose widths sum to less than 1 get no places: captions and cells
// are not drawn, the rest of the report is.
#pragma once

#include "core/juxColor.h"
#include "core/juxRect.h"
#include "core/juxString.h"
#include "output/reports/juxReportView.h"

#include <cstdint>
#include <vector>

class juxDatabase;

class juxMasterDetailReport : public juxReportView {
  public:
    // Column kinds; any other kind is shown as text.
    static constexpr int32_t KindText = 1;
    static constexpr int32_t KindMasked = 3;
    static constexpr int32_t KindNumber = 6;
    static constexpr int32_t KindDate = 7;
    // The export button's place from the drawing rectangle's top left corner.
    static constexpr int kButtonLeft = 10;
    static constexpr int kButtonWidth = 120;
    static constexpr int kButtonHeight = 26;

    struct Column {
        juxString key;
        juxString caption;
        // In characters; only its share of the sum of all widths matters.
        int32_t width = 0;
        // A juxDrawable::DrawText code: 0 left, 2 right, 4 centred.
        int32_t alignment = 0;
        int32_t kind = KindText;
        juxString mask;
        int32_t decimals = 0;
        int32_t summed = 0;
        double total = 0.0;
        // Where the column was drawn last.
        juxRect place;
    };

    struct Line {
        juxString face;
        int32_t size = 0;
        juxString leftText;
        juxString rightText;
        juxColor leftColor;
        juxColor rightColor;
    };

    juxMasterDetailReport();
    ~juxMasterDetailReport() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    // Takes the focus; a press on the export button exports.
    void MousePressed(MouseEvent* event) override;
    // The recordset's rows; 0 without a data source.
    int64_t GetRowCount() override;

    // Header lines are always set in "Courier New", whatever the face.
    void AddHeaderLine(const juxString& face, int size, const juxString& leftText, const juxString& rightText,
                       const juxColor& leftColor, const juxColor& rightColor);
    void AddColumn(const juxString& key, const juxString& caption, int width, int alignment, int kind,
                   const juxString& mask, int decimals, int summed);
    void AddFooterLine(const juxString& face, int size, const juxString& leftText, const juxString& rightText,
                       const juxColor& leftColor, const juxColor& rightColor);
    // Binds the recordset and marks the totals to be summed again; a null database is ignored.
    void SetDataSource(juxDatabase* database, uint32_t recordsetId);

    int64_t DrawPage(juxDrawable& surface, const juxRect& rect, int64_t first, bool printing) override;
    // Writes every record to workbooks in a folder the user chooses; "No data to export" without rows.
    void ExportToExcel();

    const std::vector<Column>& GetColumns() const { return m_columns; }
    const std::vector<Line>& GetHeaderLines() const { return m_headerLines; }
    const std::vector<Line>& GetFooterLines() const { return m_footerLines; }
    // The export button of the last drawn screen; empty when none was drawn.
    const juxRect& GetExportButton() const { return m_exportButton; }
    int HasDataSource() const { return m_hasDataSource; }

  protected:
    bool CanDraw() override { return m_hasDataSource != 0; }

  private:
    // Sums the summed columns over every record, once per data source.
    void ComputeTotals();
    // The value of the current row's column; empty when it cannot be read.
    juxString ReadValue(const juxString& key);
    // A cell's shown text.
    static juxString CellText(const Column& column, const juxString& value);

    std::vector<Column> m_columns;
    std::vector<Line> m_headerLines;
    std::vector<Line> m_footerLines;
    juxDatabase* m_database = nullptr;
    uint32_t m_recordsetId = 0;
    int32_t m_hasDataSource = 0;
    int32_t m_totalsComputed = 0;
    juxRect m_exportButton;
};
