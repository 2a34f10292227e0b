// The report previews' shared scrolling, painting and printing.
#include "output/reports/juxReportView.h"

#include "core/PrinterRecord.h"
#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "output/print/juxNothingToPrint.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxDrawable.h"

#include <algorithm>

// Keeps a range of visible rows over a report that a subclass draws, and scrolls, paints and
// prints it. Keys, wheel and SetFirstVisibleRow change the range through ScrollTo, which stores it
// and requests a repaint. PaintView then has DrawPage draw from the first row and works out the
// last row from the count DrawPage has set. Print calls the same DrawPage with a row counter of
// its own, so the scroll position stays where it was.
juxReportView::~juxReportView() = default;

void juxReportView::MousePressed(MouseEvent*) {
    RequestFocus();
}

void juxReportView::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
}

void juxReportView::MouseWheel(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    // In 64 bits: a remainder below a notch plus any delta the platform reports cannot overflow.
    const int64_t sum = static_cast<int64_t>(m_wheelRemainder) + event->GetWheelDelta();
    // Division and remainder both truncate toward zero, so the remainder keeps the sign of the
    // sum: a remainder of 50 and a delta of -200 give -150, which is one step down with -30 kept.
    const int64_t steps = sum / kWheelNotch;
    m_wheelRemainder = static_cast<int32_t>(sum % kWheelNotch);
    // A negative count runs this loop and a positive one the loop below. Stepping through the key
    // handlers applies their end-of-list checks to the wheel as well.
    for (int64_t i = 0; i < -steps; ++i) {
        KeyDown(nullptr);
    }
    for (int64_t i = 0; i < steps; ++i) {
        KeyUp(nullptr);
    }
}

void juxReportView::ScrollTo(int64_t first, int64_t last) {
    m_firstVisibleRow = first;
    m_lastVisibleRow = last;
    Repaint();
}

void juxReportView::KeyUp(KeyEvent*) {
    if (GetRowCount() > 0 && m_firstVisibleRow > 0) {
        // The last row is passed on unchanged; PaintView recomputes it from the new first row.
        ScrollTo(m_firstVisibleRow - 1, m_lastVisibleRow);
    }
}

void juxReportView::KeyDown(KeyEvent*) {
    if (GetRowCount() > 0 && m_lastVisibleRow < GetRowCount() - 1) {
        ScrollTo(m_firstVisibleRow + 1, m_lastVisibleRow);
    }
}

void juxReportView::KeyPageUp(KeyEvent*) {
    if (GetRowCount() > 0 && m_firstVisibleRow > 0) {
        // The lower bound stops a partial page at the top: from first row 7 with 20 visible rows
        // the result is 0, not -13.
        ScrollTo(std::max<int64_t>(m_firstVisibleRow - m_visibleRowCount, 0), m_lastVisibleRow);
    }
}

void juxReportView::KeyPageDown(KeyEvent*) {
    const int64_t rowCount = GetRowCount();
    if (rowCount > 0 && m_lastVisibleRow < rowCount - 1) {
        // The last row is limited first and the first row derived from it, so the final screen
        // stays full. With 100 rows, 20 visible and last row 89, last becomes 99 and first 80.
        const int64_t last = std::min<int64_t>(m_lastVisibleRow + m_visibleRowCount, rowCount - 1);
        ScrollTo(std::max<int64_t>(last - m_visibleRowCount + 1, 0), last);
    }
}

void juxReportView::KeyHome(KeyEvent*) {
    if (GetRowCount() > 0 && m_firstVisibleRow >= 1) {
        ScrollTo(0, m_lastVisibleRow);
    }
}

void juxReportView::KeyEnd(KeyEvent*) {
    const int64_t rowCount = GetRowCount();
    if (rowCount > 0 && m_lastVisibleRow < rowCount - 1) {
        const int64_t last = rowCount - 1;
        ScrollTo(std::max<int64_t>(last - m_visibleRowCount + 1, 0), last);
    }
}

void juxReportView::SetFirstVisibleRow(int64_t row) {
    const int64_t rowCount = GetRowCount();
    if (row < 0 || row >= rowCount) {
        return;
    }
    int64_t first = row;
    int64_t last = row + m_visibleRowCount - 1;
    // Near the end the requested row is shown but not at the top: with 100 rows and 20 visible,
    // row 95 would end at 114, so the range becomes 80 to 99.
    if (last > rowCount - 1) {
        last = rowCount - 1;
        first = std::max<int64_t>(rowCount - m_visibleRowCount, 0);
    }
    ScrollTo(first, last);
}

void juxReportView::PaintView(juxDrawable* surface, juxRect rect, int left, int top, int right, int bottom) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (IsShowing() == 0 || !CanDraw()) {
        return;
    }
    surface->FillRectColor(rect, juxColor(255, 255, 255));
    const juxRect inner(rect.x + left, rect.y + top, rect.width - left - right, rect.height - top - bottom);
    DrawPage(*surface, inner, m_firstVisibleRow, false);
    // Must follow DrawPage, which refreshes the visible row count. With 45 rows, 20 visible and
    // first row 40, the last row is 44, not 59.
    m_lastVisibleRow = std::min<int64_t>(m_firstVisibleRow + m_visibleRowCount - 1, GetRowCount() - 1);
    surface->DrawBorder(rect);
}

void juxReportView::Print(juxPrinter* printer) {
    // StartJob comes last in the chain, so no job is begun for a null printer or a report that
    // cannot draw.
    if (printer == nullptr || !CanDraw() || !printer->StartJob()) {
        return;
    }
    PrinterRecord record;
    juxApplication::GetReportPrinter(record);
    juxRect page;
    printer->GetPageRect(page, record);
    if (!printer->StartPage()) {
        printer->AbortJob();
        return;
    }
    printer->SetTextColor(juxColor(92, 92, 92));
    const int64_t rowCount = GetRowCount();
    // DrawPage is not called for an empty report, so any notice a subclass draws for that case
    // stays off the paper.
    if (rowCount <= 0) {
        if (printer->EndPage()) {
            printer->EndJob();
        } else {
            printer->AbortJob();
        }
        return;
    }
    for (int64_t row = 0;;) {
        // The answer is the first row of the next page. With 45 rows and 20 to a page it runs 20,
        // 40, 45, and the job ends after the third page.
        const int64_t next = DrawPage(*printer, page, row, true);
        if (!printer->EndPage()) {
            printer->AbortJob();
            printer->EndJob();
            return;
        }
        // A page that took no row would be followed by the same page for ever.
        if (next >= rowCount || next <= row) {
            printer->EndJob();
            return;
        }
        if (!printer->StartPage()) {
            printer->EndJob();
            return;
        }
        row = next;
    }
}

void juxReportView::PrintOnReportPrinter() {
    if (!CanDraw() || GetRowCount() <= 0) {
        juxShowNothingToPrint(*this);
        return;
    }
    PrinterRecord record;
    juxApplication::GetReportPrinter(record);
    juxPrinter printer;
    if (printer.Open(record.printerName)) {
        Print(&printer);
    }
}
