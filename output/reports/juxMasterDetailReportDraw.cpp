// Drawing one screen or page of the master/detail report.
#include "output/reports/juxMasterDetailReport.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "db/juxDatabase.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>

namespace {

const juxColor kBlack(0, 0, 0);
const juxColor kRuleGrey(128, 128, 128);
const juxColor kTextGrey(92, 92, 92);

// The last pixel row inside the rectangle: y 10 with height 5 gives 14. Sizes computed from it
// therefore add 1.
int Bottom(const juxRect& rect) {
    return rect.y + rect.height - 1;
}

int Right(const juxRect& rect) {
    return rect.x + rect.width - 1;
}

// A rule over the rectangle's whole width, its last pixel included.
void DrawRule(juxDrawable& surface, const juxRect& across, int y) {
    surface.DrawLineColor(across.x, y, Right(across) + 1, y, kRuleGrey);
}

void DrawDefaultFont(juxDrawable& surface, int bold) {
    juxString face;
    juxApplication::GetDefaultFontName(face);
    surface.SetFont(face, juxApplication::GetDefaultFontSize(), bold, 0, 0);
}

} // namespace

juxString juxMasterDetailReport::CellText(const Column& column, const juxString& value) {
    switch (column.kind) {
    case KindDate:
        // Only the length is tested; a value of any other length, an empty one included, is shown
        // as it came.
        return value.GetLength() == 8 ? FormatStoredDate(value) : value;
    case KindNumber:
        return juxString::FromDouble(value.ToDouble(), column.decimals);
    case KindMasked: {
        // The mask is applied in place, so it works on a copy of the value.
        juxString masked = value;
        masked.ApplyMask(column.mask);
        return masked;
    }
    default:
        return value;
    }
}

// Works inwards from both ends: status line, header lines and captions from the top, then footer
// lines and totals from the bottom, and the records in what is left. The index first counts from
// 0, and the result is the index the next page starts with: 130 records at 25 a page give 25 for
// first 0 and 130 for first 125.
int64_t juxMasterDetailReport::DrawPage(juxDrawable& surface, const juxRect& rect, int64_t first,
                                        bool printing) {
    if (m_hasDataSource == 0) {
        return first;
    }
    ComputeTotals();
    const int64_t rowCount = GetRowCount();
    DrawDefaultFont(surface, 0);
    // From here h follows the font measured last, and the gaps, the captions and the totals row
    // take their size from it; h0 keeps the default font's height for the status line.
    int h = surface.GetTextHeight(u"A");
    const int h0 = h;
    int64_t widthSum = 0;
    bool anySummed = false;
    for (const Column& column : m_columns) {
        widthSum += column.width;
        anySummed = anySummed || column.summed != 0;
    }

    juxRect status(rect.x, Bottom(rect) + 1 - h0, rect.width, h0);
    if (status.y < rect.y) {
        status = rect;
    }
    // The content shares one pixel row with the status line: in a rectangle at y 0 of height 600
    // with h0 16, the status starts at 584 and the content ends at 584.
    const juxRect content(rect.x, rect.y, rect.width, status.y - rect.y + 1);
    int y = content.y;

    for (const Line& line : m_headerLines) {
        surface.SetFont(line.face, line.size, 1, 0, 0);
        h = surface.GetTextHeight(u"A");
        const juxRect band(content.x, y, content.width, h);
        // The first line that does not fit ends the header, and the lines after it are left out
        // even if they are smaller.
        if (Bottom(band) > Bottom(content)) {
            break;
        }
        if (!line.leftText.IsEmpty()) {
            surface.SetTextColor(line.leftColor);
            surface.DrawText(u" " + line.leftText, band, 0, 1, 1);
        }
        if (!line.rightText.IsEmpty()) {
            surface.SetTextColor(line.rightColor);
            surface.DrawText(line.rightText + u" ", band, 2, 1, 1);
        }
        // The next line starts on this one's last pixel row.
        y = Bottom(band);
    }
    // Half the height of the last header line measured, or of the default font without header
    // lines.
    const int gap = h / 2;
    y += gap;

    DrawDefaultFont(surface, 1);
    surface.SetTextColor(kBlack);
    const juxRect captions(content.x, y, content.width, 2 * (h + h / 3));
    int top = y + gap;
    // Widths summing to less than 1 give no places: nothing divides by zero and no cell is drawn.
    const bool placed = widthSum >= 1;
    if (Bottom(captions) <= Bottom(content)) {
        int x = content.x;
        for (Column& column : m_columns) {
            // Multiplied in 64 bits before dividing. Widths 10, 20 and 30 over 1000 pixels become
            // 166, 333 and 500; the pixel lost to truncation stays free at the right.
            const int width =
                placed ? static_cast<int>(column.width * static_cast<int64_t>(content.width) / widthSum) : 0;
            column.place = juxRect(x, captions.y, width, captions.height);
            x = Right(column.place) + 1;
            if (placed) {
                surface.DrawText(column.caption, column.place, 4, 0, 1);
            }
        }
        top = Bottom(captions) + gap;
    }
    DrawRule(surface, content, captions.y);
    DrawRule(surface, content, Bottom(captions));

    // Footer lines stack upwards, so the one added first stands lowest. They stop before reaching
    // top, where the records begin.
    int bottom = Bottom(content);
    for (const Line& line : m_footerLines) {
        surface.SetFont(line.face, line.size, 1, 0, 0);
        h = surface.GetTextHeight(u"A");
        const juxRect band(content.x, bottom - h + 1, content.width, h);
        if (band.y < top) {
            break;
        }
        if (!line.leftText.IsEmpty()) {
            surface.SetTextColor(line.leftColor);
            surface.DrawText(line.leftText, band, 0, 1, 1);
        }
        if (!line.rightText.IsEmpty()) {
            surface.SetTextColor(line.rightColor);
            surface.DrawText(line.rightText, band, 2, 1, 1);
        }
        bottom = band.y - 1;
    }
    juxRect totals;
    if (anySummed) {
        // With bottom 500 and h 16 the totals take rows 484 to 499 and bottom becomes 483.
        totals = juxRect(content.x, bottom - h, content.width, h);
        bottom = totals.y - 1;
    }
    surface.SetTextColor(kTextGrey);
    // Continuing those numbers, the closing rule lies at 475. With top at 100 the record area is
    // 367 high, which holds 22 lines of 16 pixels, the last ending at 451, clear of the rule.
    const int yLine = bottom - h / 2;
    DrawRule(surface, content, yLine);

    DrawDefaultFont(surface, 0);
    const int lh = surface.GetTextHeight(u"A");
    const juxRect area(content.x, top, content.width, bottom - top - h);
    if (rowCount == 0) {
        surface.SetTextColor(kBlack);
        surface.DrawText(TranslateLabel(u"No Records"), area, 4, 1, 1);
        // One more than first although no record was drawn, so an empty report differs from a page
        // that had no room for a record.
        return first + 1;
    }

    // A font height of 0 must not divide, and an area with no or negative height leaves a count
    // that draws no records.
    m_visibleRowCount = lh > 0 ? area.height / lh : 0;
    int64_t drawn = 0;
    if (m_visibleRowCount > 0) {
        const int64_t last = first + m_visibleRowCount - 1;
        // Indexes count from 0 and the text from 1: first 125 with 25 visible lines and 130
        // records reads "Record 126 to 130".
        surface.DrawText(u"Record " + juxString::FromInt64(first + 1) + u" to " +
                             juxString::FromInt64(std::min(last + 1, rowCount)) + u" of a total of " +
                             juxString::FromInt64(rowCount) + u" record(s)",
                         status, 4, 1, 1);
        surface.SetTextColor(kBlack);
        int rowY = top;
        for (int64_t row = first; row <= last && row < rowCount; ++row, ++drawn, rowY += lh) {
            // ReadValue reads the bookmarked record, so the bookmark must move before the row's
            // first cell.
            m_database->RecordsetSetBookmark(m_recordsetId, row);
            const juxRect line(content.x, rowY, content.width, lh);
            for (const Column& column : m_columns) {
                const juxString value = ReadValue(column.key);
                // Tested before the column's kind, so a separator draws its rule in a column of
                // any kind, and even when the columns have no places. An empty value is skipped
                // except in a number column, which shows it as 0.
                if (value.CompareNoCase(u"SEPARATOR") == 0) {
                    DrawRule(surface, line, rowY + lh / 2);
                } else if (placed && (!value.IsEmpty() || column.kind == KindNumber)) {
                    surface.DrawText(CellText(column, value),
                                     juxRect(column.place.x + 2, rowY, column.place.width - 4, lh),
                                     column.alignment, 1, 1);
                }
            }
        }
        // The totals row once the page has a record (the sums are of every record, not of the page).
        if (drawn > 0 && placed) {
            for (const Column& column : m_columns) {
                if (column.summed != 0) {
                    // Totals are shown with 2 decimals and right aligned, whatever the column's
                    // own decimals and alignment.
                    surface.DrawText(
                        juxString::FromDouble(column.total, 2) + u" ",
                        juxRect(column.place.x + 2, totals.y, column.place.width - 4, totals.height), 2, 1,
                        1);
                }
            }
        }
    }

    // Rules stand between columns, so the last one gets none. Writing i + 1 < size, not i < size -
    // 1, keeps the unsigned size from wrapping when there are no columns.
    for (size_t i = 0; i + 1 < m_columns.size(); ++i) {
        const int x = Right(m_columns[i].place);
        surface.DrawLineColor(x, captions.y, x, yLine, kRuleGrey);
    }

    // A printed page leaves the screen's button where it is: the screen still shows it after Print.
    if (!printing) {
        if (rect.width > 150 && rect.height > 50) {
            // Stored for MousePressed, which tests presses against it; the empty rectangle below
            // turns the button off when the view is too small.
            m_exportButton = juxRect(rect.x + kButtonLeft, rect.y, kButtonWidth, kButtonHeight);
            surface.DrawButton(m_exportButton, u"Export to Excel", 1, 0, 0, 1, juxString(), 0, juxColor(),
                               juxColor(), 0);
        } else {
            m_exportButton = juxRect();
        }
    }
    // Equals first when no record fitted, which tells the caller that the page made no progress.
    return first + drawn;
}
