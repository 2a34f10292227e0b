// The scrolling, printable view the two report previews share: the rows on screen (the first, the last
// and how many fit on the last drawn screen or page), the scrolling keys and the mouse wheel over them,
// and printing every row page by page from row 0. A subclass draws one screen or page (DrawPage) and
// answers its row count.
//
// Keys do nothing without rows and repaint after a change: Up and Down move by one row while there is
// one above or below the screen, Page Up and Page Down by a screen, Home and End to the first and the
// last screen. A wheel notch (120) of delta upwards is one Up, downwards one Down; the rest is kept for
// the next event. Printing starts at row 0 and leaves the screen's rows alone.
#pragma once

#include "core/juxRect.h"
#include "output/print/juxPrinter.h"
#include "ui/window/juxComponent.h"

#include <cstdint>

class juxReportView : public juxComponent {
  public:
    static constexpr int kWheelNotch = 120;

    juxReportView() = default;
    ~juxReportView() override;

    void MousePressed(MouseEvent* event) override;
    void MouseDoubleClicked(MouseEvent* event) override;
    void MouseWheel(MouseEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
    void KeyPageUp(KeyEvent* event) override;
    void KeyPageDown(KeyEvent* event) override;
    void KeyHome(KeyEvent* event) override;
    void KeyEnd(KeyEvent* event) override;

    int IsScrollable() override { return 1; }
    int64_t GetFirstVisibleRow() override { return m_firstVisibleRow; }
    int GetVisibleRowCount() override { return m_visibleRowCount; }
    // Nothing unless 0 <= row < row count; a screen that would pass the last row ends with it.
    void SetFirstVisibleRow(int64_t row) override;
    int64_t GetLastVisibleRow() const { return m_lastVisibleRow; }

    // Prints every row on the opened printer, the report printer's margins giving the page. No rows
    // print one empty page; a page on which not one row fits ends the job, as it would repeat for ever.
    void Print(juxPrinter* printer);
    // The Print button of the previews: opens the report printer and prints; nothing when it does not
    // open. A report without records (or without a data source) shows "Nothing to print" instead and
    // asks for no printer: titles and totals alone are no printout.
    void PrintOnReportPrinter();

    // Draws the screen or page in rect from row first; answers the row that follows the ones drawn.
    // Sets the visible row count.
    virtual int64_t DrawPage(juxDrawable& surface, const juxRect& rect, int64_t first, bool printing) = 0;

  protected:
    // Whether the view draws rows at all: a report without a data source draws only its background.
    virtual bool CanDraw() { return true; }
    // The screen: the scheme's background; when showing and drawable, white with the rows drawn in
    // the rectangle inset by left, top, right and bottom, then the border.
    void PaintView(juxDrawable* surface, juxRect rect, int left, int top, int right, int bottom);

    int32_t m_visibleRowCount = 0;

  private:
    // Applies a new first row (the last one following) and repaints.
    void ScrollTo(int64_t first, int64_t last);

    int32_t m_wheelRemainder = 0;
    int64_t m_firstVisibleRow = 0;
    int64_t m_lastVisibleRow = -1;
};
