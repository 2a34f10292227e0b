// The screen report: its line store, drawing and painting.
#include "output/reports/juxScreenReport.h"

#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {

// Keeps pairs of texts in a recordset and draws a run of them, one line per row, for both screen
// and printer. The constructor defines the two columns and then opens the recordset, which AddLine
// fills. Paint passes its insets to the base class's PaintView, which calls back into DrawPage;
// DrawPage moves the bookmark to each row and reads its texts.
const juxColor kBlack(0, 0, 0);

// A text of the half, or a rule across it for "SEPARATOR".
void DrawHalf(juxDrawable& surface, const juxString& text, const juxRect& half, int alignment) {
    if (text.CompareNoCase(u"SEPARATOR") == 0) {
        // The rule runs through the middle of the line: a half at y 100 with height 20 gets it at
        // 110.
        const int y = half.y + half.height / 2;
        surface.DrawLine(half.x, y, half.x + half.width, y);
    } else if (!text.IsEmpty()) {
        surface.DrawText(text, half, alignment, 1, 1);
    }
}

} // namespace

juxScreenReport::juxScreenReport() {
    m_className = juxString(u"juxScreenReport");
    m_lines.CreateRecordset(m_recordsetId);
    m_lines.RecordsetAddColumn(m_recordsetId, u"lefttext", kTextLength);
    m_lines.RecordsetAddColumn(m_recordsetId, u"righttext", kTextLength);
    m_lines.RecordsetOpen(m_recordsetId, juxString());
}

juxScreenReport::~juxScreenReport() {
    m_lines.RecordsetClose(m_recordsetId);
}

void juxScreenReport::AddLine(const juxString& leftText, const juxString& rightText) {
    // The row has to exist before its two fields are set, so any answer other than 1 ends the
    // call.
    if (m_lines.RecordsetAddRow(m_recordsetId, -1) != 1) {
        return;
    }
    m_lines.RecordsetSetFieldValue(m_recordsetId, u"lefttext", leftText, -1);
    m_lines.RecordsetSetFieldValue(m_recordsetId, u"righttext", rightText, -1);
}

void juxScreenReport::SetTextAlignments(int leftAlignment, int rightAlignment) {
    m_leftAlignment = leftAlignment;
    m_rightAlignment = rightAlignment;
}

int64_t juxScreenReport::GetRowCount() {
    int64_t count = 0;
    // A failed count reads as an empty report: the scrolling keys then do nothing and DrawPage
    // shows its "No Records" text.
    if (m_lines.RecordsetGetRowCount(m_recordsetId, count) != 1) {
        return 0;
    }
    return count;
}

int64_t juxScreenReport::DrawPage(juxDrawable& surface, const juxRect& rect, int64_t first, bool) {
    juxString face;
    juxApplication::GetDefaultFontName(face);
    // The font is set before the height is measured, since the line height, and with it the number
    // of rows that fit, depends on it.
    surface.SetFont(face, juxApplication::GetDefaultFontSize(), 0, 0, 0);
    const int lh = surface.GetTextHeight(u"A");
    const int64_t rowCount = GetRowCount();
    if (rowCount == 0) {
        surface.SetTextColor(kBlack);
        surface.DrawText(TranslateLabel(u"No Records"), rect, 4, 1, 1);
        return first + 1;
    }
    // Only whole lines count: a height of 610 with 20-unit lines gives 30 rows. A line height of 0
    // gives no rows instead of a division by zero.
    m_visibleRowCount = lh > 0 ? rect.height / lh : 0;
    if (m_visibleRowCount <= 0) {
        // Answering the same row tells Print that the page made no progress, which is how its loop
        // knows to stop.
        return first;
    }
    const int64_t last = first + m_visibleRowCount - 1;
    surface.SetTextColor(kBlack);
    int64_t drawn = 0;
    int y = rect.y;
    for (int64_t row = first; row <= last && row < rowCount; ++row, ++drawn, y += lh) {
        const juxRect left(rect.x, y, rect.width / 2, lh);
        // The right half starts where the left one ends and takes the rest of the width, so an odd
        // width loses nothing: 101 splits into 50 and 51.
        const int rightX = left.x + left.width;
        const juxRect right(rightX, y, rect.x + rect.width - rightX, lh);
        m_lines.RecordsetSetBookmark(m_recordsetId, row);
        juxString leftText;
        juxString rightText;
        m_lines.RecordsetGetFieldValue(m_recordsetId, u"lefttext", leftText);
        m_lines.RecordsetGetFieldValue(m_recordsetId, u"righttext", rightText);
        DrawHalf(surface, leftText, left, m_leftAlignment);
        DrawHalf(surface, rightText, right, m_rightAlignment);
    }
    // Counts the rows really drawn, so a short last page answers the row count: from row 40 of 45,
    // five lines give 45.
    return first + drawn;
}

void juxScreenReport::Paint(juxDrawable* surface, juxRect rect) {
    PaintView(surface, rect, 15, 18, 16, 15);
}
