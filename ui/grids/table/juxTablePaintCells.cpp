// juxTable: the cells of a row line by column kind, the current cell's input field with its caret (where
// a press placed it) and its selected text, the choice list's layout and drawing, and the calendar glyph
// of date cells. Each drawn cell reads its value once (GetCellValue); choice cells also ask for their
// display text.
#include "ui/grids/table/juxTable.h"

#include "core/juxCharacterSteps.h"
#include "core/juxDateTime.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"

#include <algorithm>

namespace {

const juxColor kWhite(255, 255, 255);
const juxColor kBlack(0, 0, 0);
const juxColor kChoiceHighlight(209, 234, 205);
const juxColor kChoiceButtonStrip(212, 212, 212);
const juxColor kGlyphDark(28, 28, 28);
const juxColor kGlyphLight(192, 192, 192);
const juxColor kGlyphFrame(0, 0, 192);

constexpr int kChoiceListMinWidth = 200;
constexpr int kChoiceListMaxLines = 7;
constexpr int kChoiceButtonSide = 19;
constexpr int kCalendarGlyphWidth = 20;

// The caret for a press x pixels into the drawn text: before the character that holds x, after the
// text right of it; a surrogate pair is one character.
int CaretAt(juxDrawable* surface, const juxString& text, int x) {
    int start = 0;
    while (start < text.GetLength()) {
        const int end = juxCharacterEndAfter(text.View(), start);
        if (surface->GetTextWidth(text.Left(end)) > x) {
            return start;
        }
        start = end;
    }
    return text.GetLength();
}

} // namespace

void juxTable::PaintCell(juxDrawable* surface, int64_t row, int columnIndex, const juxRect& rowRect,
                         int rowHeight) {
    ListBaseColumn& column = m_columns[static_cast<size_t>(columnIndex)];
    const juxRect& header = column.headerCellRect;
    const juxRect cellRect(header.x + 1, rowRect.y, header.width - 2, rowHeight - 1);
    // The current row is highlighted except for its current cell of an editable column, which stays an
    // input field; editable cells are white elsewhere.
    const bool onCurrentRow = row == m_currentRow;
    const bool inputCell = column.editable != 0 && (!onCurrentRow || columnIndex == m_currentColumn);
    if (inputCell) {
        surface->FillRectColor(cellRect, kWhite);
        surface->SetTextColor(kBlack);
    } else if (onCurrentRow) {
        surface->FillRectColor(cellRect, juxSchemeSelectionColor());
        surface->SetTextColor(juxSchemeSelectionTextColor());
    } else {
        surface->SetTextColor(juxDefaultTextColor());
    }
    juxString value;
    GetCellValue(row, column.key, value);
    switch (column.kind) {
    case KindCheck:
        PaintCheckCell(surface, column, value, cellRect);
        break;
    case KindChoice: {
        juxString text;
        GetDisplayText(column.key, value, text);
        if (column.editable != 0) {
            // The field paints its own white background and black text, on the current row too.
            juxRect button;
            surface->DrawDropDownField(cellRect, text, button, 1, 0);
        } else {
            surface->DrawText(text, cellRect, 0, 1, 1);
        }
        break;
    }
    case KindButton: {
        const juxColor unused;
        surface->DrawButton(cellRect, column.caption, 1, 0, 0, 1, juxString(), 0, unused, unused, 0);
        surface->DrawBevelFrame(cellRect, 1, juxString(), 4);
        break;
    }
    default:
        PaintCellText(surface, column, value, cellRect);
        break;
    }
    surface->SetTextColor(juxDefaultTextColor());
}

void juxTable::PaintCellText(juxDrawable* surface, const ListBaseColumn& column, const juxString& value,
                             const juxRect& cellRect) {
    juxString text = value;
    switch (column.kind) {
    case KindDate:
        text = FormatStoredDate(value);
        break;
    case KindTime:
        text = FormatStoredTime(value);
        break;
    case KindTimeStamp:
        if (value.GetLength() == 8) {
            text = FormatStoredDate(value);
        } else if (value.GetLength() == 14 || value.GetLength() == 17) {
            text = FormatStoredDateTime(value);
        }
        break;
    case KindNumber:
        if (!value.IsEmpty()) {
            text.SetDouble(value.ToDouble(), NumberDecimals, -1, u'0');
        }
        break;
    case KindMasked:
    case KindTelephone:
        if (!value.IsEmpty()) {
            text.ApplyMask(column.mask);
        }
        break;
    default:
        break;
    }
    if (!text.IsEmpty()) {
        // A text that does not fit starts at the left whatever the column's alignment.
        if (surface->GetTextWidth(text) >= cellRect.width) {
            surface->DrawText(text, cellRect, 0, 1, 1);
        } else if (column.alignment == 2) {
            surface->DrawText(text + u" ", cellRect, 2, 1, 1);
        } else if (column.alignment == 4) {
            surface->DrawText(text, cellRect, 4, 1, 1);
        } else {
            surface->DrawText(text, cellRect, 0, 1, 1);
        }
    }
    if (column.kind == KindDate && column.dateButton != 0) {
        const int glyphX = std::max(cellRect.x, cellRect.GetRight() - (kCalendarGlyphWidth - 1));
        PaintCalendarGlyph(surface,
                           juxRect(glyphX, cellRect.y, cellRect.GetRight() + 1 - glyphX, cellRect.height));
    }
}

void juxTable::PaintCheckCell(juxDrawable* surface, const ListBaseColumn& column, const juxString& value,
                              const juxRect& cellRect) {
    const int side = std::min(cellRect.width - 3, cellRect.height - 3);
    if (side <= 0) {
        return;
    }
    const juxRect box(cellRect.x + (cellRect.width - side) / 2 + 1,
                      cellRect.y + (cellRect.height - side) / 2 + 1, side, side);
    surface->DrawCheckMark(box, 1, value.EqualsNoCase(column.checkedValue) ? 1 : 0, 0, 4, 1);
}

void juxTable::PaintCurrentField(juxDrawable* surface, const juxRect& area, int rowHeight) {
    ListBaseColumn& column = m_columns[static_cast<size_t>(m_currentColumn)];
    const juxRect& header = column.headerCellRect;
    const juxRect& rowRect = m_rowRects[static_cast<size_t>(m_currentRow - m_firstVisibleRow)];
    const juxRect field(header.x + 1, rowRect.y, header.width - 2, rowHeight);
    m_currentFieldRect = field;
    if (column.editable != 0) {
        surface->FillRectColor(field, kWhite);
        surface->SetTextColor(kBlack);
    } else {
        surface->FillDefaultBackground(field);
        surface->SetTextColor(juxDefaultTextColor());
    }
    juxString value;
    GetCellValue(m_currentRow, column.key, value);
    if (column.kind == KindCheck) {
        PaintCheckCell(surface, column, value, field);
    } else if (column.kind == KindChoice) {
        if (m_choiceListOpen == 1) {
            LayOutChoiceList(field, area, rowHeight);
        }
        juxString text;
        GetDisplayText(column.key, value, text);
        surface->DrawDropDownField(field, text, m_choiceButtonRect, 1, 0);
        if (m_choiceListOpen == 1) {
            // The pressed look of the open list's button.
            surface->FillRectColor(m_choiceButtonRect, juxSchemeSelectionColor());
            surface->DrawDownArrow(m_choiceButtonRect, juxSchemeSelectionTextColor());
        }
    } else {
        // The stored value as typed: no date, number or mask formatting while it is edited.
        surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize(), 0, 0, 0);
        int shown = value.GetLength();
        while (shown > 0 && surface->GetTextWidth(value.Left(shown)) > field.width) {
            --shown;
        }
        if (m_caretHitPending) {
            m_caretHitPending = false;
            m_caretPosition = CaretAt(surface, value.Left(shown), m_caretHitX - field.x);
        }
        m_caretPosition = std::clamp(m_caretPosition, 0, value.GetLength());
        const juxString text = value.Left(shown);
        if (!text.IsEmpty() && m_cellTextSelected) {
            // As the text field draws its selection.
            const juxRect selected(field.x, field.y + 1, surface->GetTextWidth(text), field.height - 2);
            surface->FillRectColor(selected, juxSchemeSelectionColor());
            surface->SetTextColor(juxSchemeSelectionTextColor());
            surface->DrawText(text, field, 0, 1, 1);
            surface->SetTextColor(kBlack);
        } else if (!text.IsEmpty()) {
            surface->DrawText(text, field, 0, 1, 1);
        }
        if (IsFocused()) {
            const int caretX = field.x + surface->GetTextWidth(value.Left(std::min(m_caretPosition, shown)));
            surface->DrawLineColor(caretX, field.y + 2, caretX, field.GetBottom() - 1, juxDefaultTextColor());
        }
    }
    surface->SetTextColor(juxDefaultTextColor());
}

void juxTable::LayOutChoiceList(const juxRect& field, const juxRect& area, int rowHeight) {
    const ListBaseColumn& column = m_columns[static_cast<size_t>(m_currentColumn)];
    int x = field.x;
    int width = field.width;
    if (width < kChoiceListMinWidth) {
        if (m_currentColumn == m_lastVisibleColumn) {
            // The last column's list grows to the left.
            width = std::min(field.GetRight() - area.x, kChoiceListMinWidth);
            x = field.GetRight() - width;
        } else {
            width = std::min(area.GetRight() - field.x, kChoiceListMinWidth);
        }
    }
    const int lines = std::min(static_cast<int>(column.choices.size()), kChoiceListMaxLines);
    const int below = area.GetBottom() - field.GetBottom();
    int y = 0;
    int height = 0;
    if (below / rowHeight >= lines) {
        y = field.GetBottom() + 1;
        height = lines * rowHeight;
    } else if (field.y - area.y > below) {
        y = area.y + 1;
        height = field.y - area.y - 2;
        if (height > lines * rowHeight) {
            height = lines * rowHeight;
            y = field.y - height - 1;
        }
    } else {
        y = field.GetBottom() + 1;
        height = area.GetBottom() - y;
    }
    m_choiceListRect = juxRect(x, y, width, height);
}

void juxTable::PaintChoiceList(juxDrawable* surface, int rowHeight) {
    ListBaseColumn& column = m_columns[static_cast<size_t>(m_currentColumn)];
    const juxRect& list = m_choiceListRect;
    const int count = static_cast<int>(column.choices.size());
    surface->FillRectColor(list, kWhite);
    m_lastShownChoice = m_firstShownChoice - 1;
    int y = list.y;
    for (int i = std::max(0, m_firstShownChoice); i < count && y + rowHeight - 1 <= list.GetBottom(); ++i) {
        m_lastShownChoice = i;
        juxProperty& choice = column.choices[static_cast<size_t>(i)];
        choice.bounds = juxRect(list.x, y, list.width, rowHeight);
        if (i == m_selectedChoice) {
            surface->FillRectColor(choice.bounds, kChoiceHighlight);
        }
        surface->SetTextColor(kBlack);
        surface->DrawText(u" " + choice.value, choice.bounds, 0, 1, 1);
        y += rowHeight;
    }
    surface->SetTextColor(juxDefaultTextColor());
    const int buttonX = list.GetRight() - (kChoiceButtonSide + 1);
    m_choiceUpRect = juxRect(buttonX, list.y + 1, kChoiceButtonSide, kChoiceButtonSide);
    m_choiceDownRect =
        juxRect(buttonX, list.GetBottom() - (kChoiceButtonSide + 1), kChoiceButtonSide, kChoiceButtonSide);
    m_choiceCanScrollUp = m_firstShownChoice > 0 ? 1 : 0;
    m_choiceCanScrollDown = m_lastShownChoice < count - 1 ? 1 : 0;
    surface->FillRectColor(juxRect(buttonX, m_choiceUpRect.y, kChoiceButtonSide,
                                   m_choiceDownRect.GetBottom() - m_choiceUpRect.y + 1),
                           kChoiceButtonStrip);
    surface->DrawScrollUpButton(m_choiceUpRect, m_choiceCanScrollUp, 0);
    surface->DrawScrollDownButton(m_choiceDownRect, m_choiceCanScrollDown, 0);
    surface->DrawBevelFrame(list, 0, juxString(), 4);
    surface->DrawRectColor(list, kBlack);
}

void juxTable::PaintCalendarGlyph(juxDrawable* surface, const juxRect& rect) {
    surface->FillRectColor(rect, kWhite);
    juxRect inner = rect;
    inner.Deflate(2);
    // Lines leave out their end point: one past the edge reaches it.
    for (int x = inner.x + 2; x < inner.GetRight(); x += 2) {
        surface->DrawLineColor(x, inner.y, x, inner.GetBottom() + 1, kGlyphDark);
    }
    bool first = true;
    for (int y = inner.y + 2; y < inner.GetBottom(); y += 2) {
        surface->DrawLineColor(inner.x, y, inner.GetRight() + 1, y, first ? kGlyphDark : kGlyphLight);
        first = false;
    }
    surface->DrawRectColor(inner, kGlyphFrame);
}
