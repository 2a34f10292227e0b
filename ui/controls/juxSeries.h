// A read-only grid of text values under a title band: a header row naming the columns, the data rows,
// and, when a column keeps a total, a "Totals: " line with the running sums. Screens fill it by row
// index and column title; the dashboards show several side by side. A row is selected with the mouse or
// the arrow keys (no event). When the screen makes it editable, the title band carries a "Modify" button
// whose click sends an ActionEvent "Edit" (id 1001). A right click on a column title or on the button
// offers to change that label's translation. Values are never read back; there is no scroll bar.
#pragma once

#include "core/juxRect.h"
#include "ui/window/juxComponent.h"

#include <vector>

class juxSeries : public juxComponent {
  public:
    // The id of the action the "Modify" button sends.
    static constexpr int kEditActionId = 1001;

    class SeriesColumn {
      public:
        virtual ~SeriesColumn() = default;
        // Header text and the key SetCell looks up, ignoring case.
        juxString title;
        // Non-zero: the column keeps a running total and shows it in the totals line.
        int32_t totals = 0;
        double total = 0.0;
        // Share of the width.
        int32_t weight = 0;
        // 0 left, 2 right, other values passed to the text drawing as they are (4 centred).
        int32_t alignment = 0;
        // Set by paint.
        int32_t x = 0;
        int32_t width = 0;
    };

    class SeriesRow {
      public:
        virtual ~SeriesRow() = default;
        // The row's line as the last paint laid it out.
        juxRect bounds;
        // One per column position, possibly fewer than there are columns.
        std::vector<juxString> cells;
    };

    // Class name "juxSeries", the border on, no columns or rows, the first row selected.
    juxSeries();
    ~juxSeries() override;

    // Stores the title and repaints.
    void SetTitle(const juxString& title);
    const juxString& GetTitle() const { return m_title; }
    // Non-zero: the title band shows the "Modify" button. No repaint.
    void SetEditable(int editable) { m_editable = editable; }
    // Appends a column with a total of 0 and repaints; titles are not checked for duplicates. The colours
    // are accepted for the callers and take no part in drawing.
    void AddColumn(const juxString& title, int weight, int alignment, const juxColor& background,
                   const juxColor& textColour, int totals);
    // Appends a row without cells; answers its index.
    int AddRow();
    // Stores the value in the row's cell of the first column of that title (ignoring case), growing the
    // row to one cell per column, keeps a totalled column's sum and repaints. A row out of range or a
    // title that matches no column is ignored.
    void SetCell(int row, const juxString& columnTitle, const juxString& value);
    // Removes every row and sets every total back to 0; the columns, the view and the selection stay
    // (the next paint brings a view beyond the rows back to the top). Repaints.
    void RemoveAllRows();

    // The height at which Paint would show every row (and the totals line) at once, in the fonts of
    // the surface (its own height without one); the surface's current font is left as it was.
    int GetHeightShowingEveryRow(juxDrawable* surface) const;

    void Paint(juxDrawable* surface, juxRect rect) override;
    // Takes the focus; then fires "Edit" on the "Modify" button, or selects the row under the press.
    void MousePressed(MouseEvent* event) override;
    void MouseDoubleClicked(MouseEvent* event) override;
    // The label-translation menu of the "Modify" caption or of the column title under the press.
    void RightMousePressed(MouseEvent* event) override;
    // The selection moves a row; at the top or bottom visible row the view scrolls with it.
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;

    int64_t GetRowCount() override { return static_cast<int64_t>(m_rows.size()); }
    int64_t GetFirstVisibleRow() override { return m_firstVisibleRow; }
    int GetVisibleRowCount() override { return m_lastVisibleRow - m_firstVisibleRow + 1; }
    // A row of the series goes to the top; anything else does nothing.
    void SetFirstVisibleRow(int64_t row) override;

    const std::vector<SeriesColumn>& GetColumns() const { return m_columns; }
    const std::vector<SeriesRow>& GetRows() const { return m_rows; }
    int GetSelectedRow() const { return m_selectedRow; }
    // As of the last paint.
    int GetLastVisibleRow() const { return m_lastVisibleRow; }
    const juxRect& GetTitleBand() const { return m_titleBand; }
    const juxRect& GetHeader() const { return m_header; }
    const juxRect& GetRowArea() const { return m_rowArea; }
    const juxRect& GetTotalsArea() const { return m_totalsArea; }
    const juxRect& GetModifyButton() const { return m_modifyButton; }

    static juxString GetClassName() { return juxString(u"juxSeries"); }

  private:
    // Each column's share of the width before the last one takes the rest.
    std::vector<int> ColumnWidths(int width) const;
    void PaintTitleBand(juxDrawable* surface, const juxRect& rect);
    void PaintHeaderAndTotals(juxDrawable* surface, const juxRect& rect, bool hasTotals);
    void PaintRows(juxDrawable* surface, const juxRect& rect, bool hasTotals);

    std::vector<SeriesColumn> m_columns;
    std::vector<SeriesRow> m_rows;
    int m_editable = 0;
    juxString m_title;
    juxRect m_titleBand;
    juxRect m_header;
    juxRect m_rowArea;
    juxRect m_totalsArea;
    juxRect m_modifyButton;
    int m_firstVisibleRow = 0;
    int m_lastVisibleRow = -1;
    int m_selectedRow = 0;
};
