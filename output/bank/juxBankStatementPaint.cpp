// The bank statement on screen: the layout every paint recomputes (band, address blocks, column headers,
// total boxes, the row strip), the drawing of the title, header, totals and the visible rows, and the
// hit tests and cell rectangles the editable grid places its editors with.
#include "output/bank/juxBankStatement.h"

#include "core/juxDateTime.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>

namespace {

// PaintCells drives the screen side: it fills the backgrounds, draws the title, has ComputeLayout
// store the band, block, header and total rectangles in members, then paints header, totals and
// rows from them. PaintRows also stores one rectangle for each visible row position. RowAtPoint,
// ColumnAtPoint and GetCellRect only read those members, so their answers describe the last
// completed paint, offset by the current first visible row. Heights come from the font selected on
// the surface, so the default font is set again before each measurement.
const juxColor kGrey(128, 128, 128);
const juxColor kBlack(0, 0, 0);
constexpr int kMinimumTitleHeight = 25;

// Indexed by column number, so the order must match the k...Column constants that PaintRow and the
// layout use. The captions are stored untranslated and go through TranslateLabel at each paint.
constexpr std::array<const char16_t*, juxBankStatement::kColumnCount> kCaptions = {
    u"Date", u"Trans#", u"Posted", u"Trans Type", u"Description", u"Category", u"Amount"};

void SetDefaultFont(juxDrawable* surface) {
    surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize(), 0, 0, 0);
}

// Measures with whatever font is selected at that moment, so callers run SetDefaultFont first.
int LineHeight(juxDrawable* surface) {
    return surface->GetTextHeight(juxString());
}

// p percent of a width, truncated.
int Percent(int width, int percent) {
    return static_cast<int>(width * percent / 100.0);
}

juxString Money(double value) {
    juxString text;
    text.SetDouble(value, 2, 0, u' ');
    return text;
}

} // namespace

// The reference points into the layout, so the next paint changes what it shows. A column out of
// range gets a shared empty rectangle instead of an invalid index.
const juxRect& juxBankStatement::GetColumnHeaderRect(int column) const {
    static const juxRect kNone;
    return column >= 0 && column < kColumnCount ? m_columnHeaders[static_cast<size_t>(column)] : kNone;
}

// The printed statement uses the same text in its page head, so a change here shows on paper too.
// Only the two phrases are translated; the dates go in as they are held.
juxString juxBankStatement::PeriodTitle() const {
    return TranslateLabel(u"Transactions made between") + u" " + m_startDate + u" " + TranslateLabel(u"and") +
           u" " + m_endDate;
}

// ---- Layout -------------------------------------------------------------------------------------------

void juxBankStatement::ComputeLayout(juxDrawable* surface, const juxRect& body) {
    // Must run before the header, totals and rows are painted, since they take their positions
    // from the members set here. The order inside matters too: the blocks hang below the band, the
    // headers below the blocks, and the rows fill what is left above the total boxes.
    SetDefaultFont(surface);
    const int line = LineHeight(surface) + 2;
    m_band = juxRect(body.x, body.y, body.width, line + 4);

    const int blockY = m_band.GetBottom() + 10;
    m_bankBlock = juxRect(body.x + 10, blockY, body.width / 2, 5 * line);
    const int accountX = m_bankBlock.GetRight() + 20;
    // GetRight is the last pixel inside a rectangle, so this width leaves 10 free pixels at the
    // right, like the 10 at the left. With a body at x 0 and 700 wide, the bank block covers 10 to
    // 359 and this one 379 to 689.
    m_accountBlock = juxRect(accountX, blockY, body.GetRight() - 9 - accountX, 5 * line);

    SetDefaultFont(surface);
    m_headerRowHeight = LineHeight(surface) + 8;

    // Six shares for seven columns: the amount column takes whatever remains, which absorbs both
    // truncation and the shared pixels.
    static constexpr std::array<int, kColumnCount - 1> kPercents = {10, 10, 10, 10, 25, 20};
    const int headerY = m_bankBlock.GetBottom() + 10;
    int x = body.x;
    for (size_t column = 0; column < kColumnCount; ++column) {
        const int width =
            column < kPercents.size() ? Percent(body.width, kPercents[column]) : body.GetRight() + 1 - x;
        m_columnHeaders[column] = juxRect(x, headerY, width, m_headerRowHeight);
        // Neighbours share one pixel column, where the separator is drawn. For a body at x 0 and
        // 700 wide, the date column covers 0 to 69, the next starts at 69, and the amount column
        // gets 589 to 699.
        x = m_columnHeaders[column].GetRight();
    }

    SetDefaultFont(surface);
    const int boxHeight = LineHeight(surface) + 4;
    const juxRect& amount = m_columnHeaders[kAmountColumn];
    // Stacked upward from the body's bottom, each box starting on the first pixel row of the one below.
    m_postedBox = juxRect(amount.x, body.GetBottom() - boxHeight, amount.width, boxHeight);
    // With a body bottom of 499 and boxes 20 high, the posted box starts at 479, this one at 460,
    // debits at 441 and deposits at 422. The + 1 makes the frames share a line instead of doubling
    // it.
    m_actualBox = juxRect(amount.x, body.GetBottom() - 2 * boxHeight + 1, amount.width, boxHeight);
    m_debitsBox = juxRect(amount.x, m_actualBox.y - boxHeight + 1, amount.width, boxHeight);
    m_depositsBox = juxRect(amount.x, m_debitsBox.y - boxHeight + 1, amount.width, boxHeight);

    m_rowsTop = m_columnHeaders[kDateColumn].GetBottom() + 1;
    m_rowsBottom = m_depositsBox.y;
}

// ---- Drawing ------------------------------------------------------------------------------------------

void juxBankStatement::PaintCells(juxDrawable* surface, juxRect rect) {
    // Leaving here keeps the layout and row rectangles of the previous paint, so the hit tests go
    // on answering from those.
    if (surface == nullptr || !IsShowing() || IsPaintEnabled() == 0 || GetWidth() == 0 || GetHeight() == 0) {
        return;
    }
    surface->FillDefaultBackground(rect);
    const juxRect inner(rect.x + 4, rect.y + 4, rect.width - 4, rect.height - 4);
    surface->FillSchemeGradient(inner);

    SetDefaultFont(surface);
    const juxRect title(inner.x, inner.y, inner.width, std::max(LineHeight(surface), kMinimumTitleHeight));
    surface->DrawTitleBar(title, PeriodTitle(), 4);

    const int bodyY = title.GetBottom() + 1;
    const juxRect body(inner.x, bodyY, inner.width, inner.GetBottom() + 1 - bodyY);
    surface->FillDefaultBackground(body);
    surface->SetTextColor(juxDefaultTextColor());
    ComputeLayout(surface, body);

    PaintHeader(surface, inner);
    PaintTotals(surface, inner);
    PaintRows(surface, inner);
    // Drawn last because the inner area reaches the right and bottom edges of rect and its fills
    // would cover the border.
    surface->DrawBorder(rect, 1);
}

void juxBankStatement::PaintHeader(juxDrawable* surface, const juxRect& area) {
    surface->FillDefaultBackground(m_band);
    surface->DrawText(m_accountNumber, m_band, 4, 1, 1);

    SetDefaultFont(surface);
    const int line = LineHeight(surface);
    const std::array<const juxString*, 4> bankLines = {&m_bankName, &m_bankAddress, &m_bankCityLine,
                                                       &m_bankTelephone};
    const std::array<const juxString*, 4> accountLines = {&m_accountName, &m_accountAddress,
                                                          &m_accountCityLine, &m_accountTelephone};
    for (const auto& [block, lines] :
         {std::pair{&m_bankBlock, &bankLines}, std::pair{&m_accountBlock, &accountLines}}) {
        surface->DrawCaptionFrame(*block, kGrey, juxString(), 0);
        // The block is five lines high for four lines of text, so a tenth of its height is half a
        // line of space above the first.
        int y = block->y + block->height / 10;
        for (const juxString* text : *lines) {
            const juxRect lineRect(block->x + 10, y, block->width - 20, line);
            surface->DrawText(*text, lineRect, 4, 1, 1);
            y = lineRect.GetBottom();
        }
    }

    SetDefaultFont(surface);
    const juxRect& first = m_columnHeaders[kDateColumn];
    const juxRect& last = m_columnHeaders[kAmountColumn];
    surface->DrawButtonFace(juxRect(first.x, first.y, last.GetRight() + 1 - first.x, first.height));
    surface->SetTextColor(kBlack);
    for (size_t column = 0; column < kColumnCount; ++column) {
        surface->DrawText(TranslateLabel(kCaptions[column]), m_columnHeaders[column], 4, 1, 1);
    }

    surface->SetTextColor(kGrey);
    for (const juxRect& header : m_columnHeaders) {
        // The separators run from the header down to the top of the total boxes; PaintRow draws
        // its own stretch again after filling a selected row.
        surface->DrawLine(header.GetRight(), header.y, header.GetRight(), m_rowsBottom);
    }
    for (const int y : {first.y, first.GetBottom(), m_rowsBottom}) {
        surface->DrawLine(area.x, y, area.GetRight(), y);
    }
}

void juxBankStatement::PaintTotals(juxDrawable* surface, const juxRect& area) {
    surface->SetTextColor(kBlack);
    SetDefaultFont(surface);
    surface->SetTextColor(juxDefaultTextColor());
    // Box, label and value are kept together so that each amount lands in its own box; the boxes
    // are references to the layout members, not copies.
    const struct {
        const juxRect& box;
        const char16_t* label;
        double value;
    } totals[] = {
        {m_depositsBox, u"Total Deposits", m_totalDeposits},
        {m_debitsBox, u"Total Debits", m_totalWithdrawals},
        {m_actualBox, u"Actual Balance", m_actualBalance},
        {m_postedBox, u"Posted Balance", m_postedBalance},
    };
    for (const auto& total : totals) {
        surface->DrawText(Money(total.value) + u" ", total.box, 2, 1, 1);
        const juxRect labelRect(area.x, total.box.y, total.box.x - area.x, total.box.height);
        surface->DrawText(TranslateLabel(total.label) + u" ", labelRect, 2, 1, 1);
        surface->DrawRectColor(total.box, kGrey);
    }
}

void juxBankStatement::PaintRows(juxDrawable* surface, const juxRect& area) {
    SetDefaultFont(surface);
    const int rowHeight = LineHeight(surface) + 2;
    // Only whole rows count: 272 pixels between top and bottom at a row height of 18 give 15 rows,
    // and the last 2 pixels stay empty. A window too small for a row gives 0, never a negative
    // size for the vector.
    m_visibleRowCount = rowHeight > 0 ? std::max(0, (m_rowsBottom - m_rowsTop) / rowHeight) : 0;
    // Emptied on every paint, so a position below the last data row never keeps a row of an earlier paint.
    m_rowRects.assign(static_cast<size_t>(m_visibleRowCount), juxRect());
    if (m_visibleRowCount <= 0) {
        return;
    }
    const int count = GetNumRows();
    int row = static_cast<int>(GetFirstVisibleRow());
    int y = m_rowsTop;
    // Ends at the last data row even when more positions fit; the positions after it keep their
    // empty rectangles.
    for (int position = 0; position < m_visibleRowCount && row >= 0 && row < count; ++position) {
        juxRect& rowRect = m_rowRects[static_cast<size_t>(position)];
        rowRect = juxRect(area.x, y, area.width, rowHeight);
        WBANKTRANSACTION record;
        if (!ReadRecord(row, record)) {
            break;
        }
        PaintRow(surface, rowRect, row, record);
        y += rowHeight;
        ++row;
    }
    // The cell rectangles answer for the rows just painted, with the focus or without it.
    FitLastVisibleRow(m_visibleRowCount);
}

void juxBankStatement::PaintRow(juxDrawable* surface, const juxRect& rowRect, int row,
                                const WBANKTRANSACTION& record) {
    if (IsCurrentRow(row) != 0) {
        surface->FillSelection(rowRect);
        surface->SetTextColor(juxSchemeSelectionTextColor());
    } else {
        surface->SetTextColor(juxDefaultTextColor());
    }
    const auto cell = [&](int column) {
        const juxRect& header = m_columnHeaders[static_cast<size_t>(column)];
        // Text starts 2 pixels inside the column and stops 2 short of the separator, or 1 short in
        // the amount column. A header covering 0 to 69 gives a cell from 2 to 67.
        const int narrower = column == kAmountColumn ? 3 : 4;
        return juxRect(header.x + 2, rowRect.y, header.width - narrower, rowRect.height);
    };
    surface->DrawText(FormatStoredDate(record.date), cell(kDateColumn), 4, 1, 1);
    surface->DrawText(record.number, cell(kNumberColumn), 4, 1, 1);

    const juxRect& posted = m_columnHeaders[kPostedColumn];
    const int height = rowRect.height;
    // The check box is a square sized by the row height, or by the column when that is too narrow.
    // Height 18 and width 70 give a side of 12; width 10 gives 2, and width 8 gives 0, so no box
    // is drawn.
    const int side = posted.width - 2 < height - 6 ? posted.width - 8 : height - 6;
    if (side > 0) {
        const juxRect box(posted.x + 1 + (posted.width - 2 - side) / 2 + 1,
                          rowRect.y + (height - side) / 2 + 1, side, side);
        surface->DrawCheckMark(box, 0, IsPosted(record.posted) ? 1 : 0, 0, 4, 1);
    }

    surface->DrawText(TranslateLabel(IsWithdrawal(record.type) ? u"DEBIT" : u"DEPOSIT"), cell(kTypeColumn), 4,
                      1, 1);
    surface->DrawText(record.description, cell(kDescriptionColumn), 0, 1, 1);
    juxString categoryName;
    FindCategoryName(record.category, categoryName);
    surface->DrawText(categoryName, cell(kCategoryColumn), 0, 1, 1);
    surface->DrawText(Money(record.amount.ToDouble()), cell(kAmountColumn), 2, 1, 1);

    // Over the selection fill, so the column lines show through the current row.
    surface->SetTextColor(kGrey);
    for (int column = kDateColumn; column < kAmountColumn; ++column) {
        const int x = m_columnHeaders[static_cast<size_t>(column)].GetRight();
        surface->DrawLine(x, rowRect.y, x, rowRect.GetBottom());
    }
    surface->SetTextColor(kBlack);
}

// ---- Hit tests ----------------------------------------------------------------------------------------

int juxBankStatement::RowAtPoint(int x, int y) {
    for (size_t position = 0; position < m_rowRects.size(); ++position) {
        if (m_rowRects[position].Contains(x, y)) {
            // The rectangles are indexed by position on screen, so the first visible row is added
            // to get the data row: position 3 with first row 20 is row 23.
            return static_cast<int>(GetFirstVisibleRow()) + static_cast<int>(position);
        }
    }
    return -1;
}

int juxBankStatement::ColumnAtPoint(int x, int y) {
    // A point outside the painted rows, such as one on the header, has no column either.
    if (RowAtPoint(x, y) == -1) {
        return -1;
    }
    for (int column = 0; column < kColumnCount; ++column) {
        const juxRect& header = m_columnHeaders[static_cast<size_t>(column)];
        // Both ends count, and the pixel shared by two columns goes to the left one because the
        // first match wins.
        if (header.x <= x && x <= header.GetRight()) {
            return column;
        }
    }
    return -1;
}

// Returns 1 with the rectangle filled in, or 0 with rect untouched when the row is not on screen
// or the column does not exist. The full column width is used, without the text margins of
// PaintRow.
int juxBankStatement::GetCellRect(int row, int column, juxRect& rect) {
    const int first = static_cast<int>(GetFirstVisibleRow());
    if (row < first || row > GetLastVisibleRow() || row - first >= static_cast<int>(m_rowRects.size()) ||
        column < 0 || column >= kColumnCount) {
        return 0;
    }
    const juxRect& header = m_columnHeaders[static_cast<size_t>(column)];
    const juxRect& line = m_rowRects[static_cast<size_t>(row - first)];
    rect = juxRect(header.x, line.y, header.width, line.height);
    return 1;
}
