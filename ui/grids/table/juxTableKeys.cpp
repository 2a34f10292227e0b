// The table grid's keys, typing by column kind, the caret and the entered cell's selected text, the
// choice list's keys, focus and the wheel.
#include "core/juxCharacterSteps.h"
#include "core/juxUtilities.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/MouseEvent.h"

#include <algorithm>

namespace {

constexpr int kWheelStep = 120;

bool IsMaskSlot(char16_t ch) {
    return ch == u'#' || ch == u'*';
}

bool IsDigitChar(char16_t ch) {
    return ch >= u'0' && ch <= u'9';
}

// A masked value fitted to its mask: cut to the mask's length, or completed with the mask's own
// characters.
juxString FitToMask(const juxString& value, const juxString& mask) {
    if (value.GetLength() >= mask.GetLength()) {
        return value.Left(mask.GetLength());
    }
    return value + mask.Mid(value.GetLength(), mask.GetLength() - value.GetLength());
}

// The masked cell with nothing typed: each '#' a 0, each '*' a blank, the fixed characters kept.
juxString ClearedMask(const juxString& mask) {
    juxString cleared = mask;
    for (int i = 0; i < cleared.GetLength(); ++i) {
        if (cleared.GetAt(i) == u'#') {
            cleared.SetAt(i, u'0');
        } else if (cleared.GetAt(i) == u'*') {
            cleared.SetAt(i, u' ');
        }
    }
    return cleared;
}

} // namespace

bool juxTable::TakesCaret(int kind) {
    return kind == KindText || kind == KindNumber || kind == KindMasked;
}

int juxTable::CountDecimals(const juxString& text) {
    const int point = text.Find(u".", 0, 1);
    return point < 0 ? 0 : text.GetLength() - point - 1;
}

bool juxTable::IsNumberCellText(const juxString& text) {
    int digits = 0;
    int points = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t ch = text.GetAt(i);
        if (IsDigitChar(ch)) {
            ++digits;
        } else if (ch == u'.') {
            ++points;
        } else {
            return false;
        }
    }
    return digits > 0 && points <= 1 && CountDecimals(text) <= NumberDecimals;
}

bool juxTable::CanTakeInput() {
    return CountLeadingVisibleColumns() > 0 && GetRowCount() > 0;
}

void juxTable::WriteByUser(int64_t row, int column, const juxString& newValue) {
    const juxString& key = m_columns[static_cast<size_t>(column)].key;
    juxString oldValue;
    GetCellValue(row, key, oldValue);
    SetCellValue(row, key, newValue);
    m_changed = 1;
    RepaintGrid();
    FireCellChanged(row, column, oldValue, newValue);
}

juxTable::ListBaseColumn* juxTable::TypingColumn() {
    if (m_cellEditing == 0 || m_currentColumn < 0 || m_currentColumn >= static_cast<int>(m_columns.size())) {
        return nullptr;
    }
    ListBaseColumn& column = m_columns[static_cast<size_t>(m_currentColumn)];
    return column.editable != 0 ? &column : nullptr;
}

void juxTable::EnterCurrentCell(CellEntry entry) {
    m_cellPressed = entry == CellEntry::ByPress;
    m_caretHitPending = false;
    const ListBaseColumn* column = TypingColumn();
    if (column == nullptr || !TakesCaret(column->kind)) {
        return;
    }
    juxString value;
    GetCellValue(m_currentRow, column->key, value);
    m_cellTextSelected = true;
    m_caretPosition = value.GetLength();
    RepaintGrid();
}

// ---- Rows ----------------------------------------------------------------------------------------------

void juxTable::MoveRowsUp(int64_t target) {
    target = std::max<int64_t>(0, target);
    if (m_currentRow <= 0) {
        return;
    }
    SetCurrentCell(target, m_currentColumn);
    EnterCurrentCell(CellEntry::ByKey);
    if (m_currentRow < m_firstVisibleRow) {
        m_firstVisibleRow = m_currentRow;
    }
    RepaintGrid();
}

void juxTable::MoveRowsDown(int64_t target) {
    const int64_t last = GetRowCount() - 1;
    target = std::min(last, target);
    if (m_currentRow >= last) {
        return;
    }
    SetCurrentCell(target, m_currentColumn);
    EnterCurrentCell(CellEntry::ByKey);
    if (m_currentRow > m_lastVisibleRow) {
        m_lastVisibleRow = m_currentRow;
        m_firstVisibleRow = std::max<int64_t>(0, m_currentRow - std::max(1, m_visibleRowCount) + 1);
    }
    RepaintGrid();
}

// ---- The choice list ------------------------------------------------------------------------------------

void juxTable::MoveChoice(int target) {
    const ListBaseColumn& column = m_columns[static_cast<size_t>(m_currentColumn)];
    const int count = static_cast<int>(column.choices.size());
    if (count == 0) {
        return;
    }
    const int size = std::max(1, m_lastShownChoice - m_firstShownChoice + 1);
    target = std::clamp(target, 0, count - 1);
    m_selectedChoice = target;
    if (target < m_firstShownChoice) {
        m_firstShownChoice = target;
        m_lastShownChoice = std::min(count - 1, target + size - 1);
    } else if (target > m_lastShownChoice) {
        m_lastShownChoice = target;
        m_firstShownChoice = std::max(0, target - size + 1);
    }
    RepaintGrid();
}

void juxTable::TypeIntoChoice(ListBaseColumn& column, char16_t ch) {
    const juxString typed = juxString::FromChar(ch);
    for (size_t i = 0; i < column.choices.size(); ++i) {
        if (!column.choices[i].value.StartsWith(typed, 0)) {
            continue;
        }
        const int index = static_cast<int>(i);
        if (m_choiceListOpen != 0) {
            const int size = std::max(1, m_lastShownChoice - m_firstShownChoice + 1);
            m_selectedChoice = index;
            m_firstShownChoice = std::max(0, index - size + 1);
            m_lastShownChoice =
                std::min(static_cast<int>(column.choices.size()) - 1, m_firstShownChoice + size - 1);
            m_changed = 1;
            RepaintGrid();
        } else {
            m_selectedChoice = index;
            WriteByUser(m_currentRow, m_currentColumn, column.choices[i].name);
        }
        return;
    }
}

// ---- Typing ---------------------------------------------------------------------------------------------

void juxTable::TypeIntoMasked(ListBaseColumn& column, char16_t ch) {
    juxString value;
    GetCellValue(m_currentRow, column.key, value);
    // A selected text gives way: the character goes into the first place of the cleared mask.
    const bool replacing = m_cellTextSelected;
    const juxString fitted = replacing ? ClearedMask(column.mask) : FitToMask(value, column.mask);
    juxString stored = fitted;
    int caret = replacing ? 0 : std::max(0, m_caretPosition);
    while (caret < column.mask.GetLength() && !IsMaskSlot(column.mask.GetAt(caret))) {
        ++caret;
    }
    bool wrote = false;
    if (caret < column.mask.GetLength() && (column.mask.GetAt(caret) == u'*' || IsDigitChar(ch))) {
        stored.SetAt(caret, ch);
        m_caretPosition = caret + 1;
        m_cellTextSelected = false;
        wrote = true;
    }
    if (wrote || (!replacing && fitted != value)) {
        WriteByUser(m_currentRow, m_currentColumn, stored);
    }
}

void juxTable::KeyTyped(KeyEvent* event) {
    ListBaseColumn* column = TypingColumn();
    if (event == nullptr || !CanTakeInput() || column == nullptr) {
        return;
    }
    const char16_t ch = event->GetKeyChar();
    switch (column->kind) {
    case KindText:
    case KindNumber: {
        if (IsTextInputChar(ch) == 0) {
            return;
        }
        juxString value;
        GetCellValue(m_currentRow, column->key, value);
        // A selected text gives way to the character: a number's point is measured without it.
        if (m_cellTextSelected) {
            value = juxString();
        }
        if (column->kind == KindNumber && !IsDigitChar(ch) && (ch != u'.' || value.Contains(u".", 1))) {
            return;
        }
        const int caret = m_cellTextSelected ? 0 : std::clamp(m_caretPosition, 0, value.GetLength());
        value.Insert(caret, ch);
        // Wherever the caret stands: a digit before the point of an older longer text is refused too.
        if (column->kind == KindNumber && CountDecimals(value) > NumberDecimals) {
            return;
        }
        m_cellTextSelected = false;
        m_caretPosition = caret + 1;
        WriteByUser(m_currentRow, m_currentColumn, value);
        return;
    }
    case KindMasked:
        if (IsTextInputChar(ch) != 0) {
            TypeIntoMasked(*column, ch);
        }
        return;
    case KindCheck: {
        if (ch != u' ') {
            return;
        }
        juxString value;
        GetCellValue(m_currentRow, column->key, value);
        WriteByUser(m_currentRow, m_currentColumn,
                    value.EqualsNoCase(column->checkedValue) ? column->uncheckedValue : column->checkedValue);
        return;
    }
    case KindChoice:
        if (IsTextInputChar(ch) != 0) {
            TypeIntoChoice(*column, ch);
        }
        return;
    default:
        return;
    }
}

// ---- Row and choice keys ---------------------------------------------------------------------------------

void juxTable::KeyUp(KeyEvent*) {
    if (!CanTakeInput()) {
        return;
    }
    ListBaseColumn* column = TypingColumn();
    if (m_choiceListOpen != 0) {
        if (m_selectedChoice > 0) {
            MoveChoice(m_selectedChoice - 1);
        }
    } else if (column != nullptr && column->kind == KindChoice) {
        if (m_selectedChoice > 0 && m_selectedChoice - 1 < static_cast<int>(column->choices.size())) {
            --m_selectedChoice;
            WriteByUser(m_currentRow, m_currentColumn,
                        column->choices[static_cast<size_t>(m_selectedChoice)].name);
        }
    } else {
        MoveRowsUp(m_currentRow - 1);
    }
}

void juxTable::KeyDown(KeyEvent*) {
    if (!CanTakeInput()) {
        return;
    }
    ListBaseColumn* column = TypingColumn();
    if (m_choiceListOpen != 0) {
        MoveChoice(m_selectedChoice + 1);
    } else if (column != nullptr && column->kind == KindChoice) {
        if (m_selectedChoice + 1 < static_cast<int>(column->choices.size())) {
            ++m_selectedChoice;
            WriteByUser(m_currentRow, m_currentColumn,
                        column->choices[static_cast<size_t>(m_selectedChoice)].name);
        }
    } else {
        MoveRowsDown(m_currentRow + 1);
    }
}

void juxTable::KeyPageUp(KeyEvent*) {
    if (!CanTakeInput()) {
        return;
    }
    if (m_choiceListOpen != 0) {
        const int size = std::max(1, m_lastShownChoice - m_firstShownChoice + 1);
        MoveChoice(m_selectedChoice > m_firstShownChoice ? m_firstShownChoice : m_selectedChoice - size);
    } else {
        MoveRowsUp(m_currentRow - m_visibleRowCount);
    }
}

void juxTable::KeyPageDown(KeyEvent*) {
    if (!CanTakeInput()) {
        return;
    }
    if (m_choiceListOpen != 0) {
        const int size = std::max(1, m_lastShownChoice - m_firstShownChoice + 1);
        MoveChoice(m_selectedChoice < m_lastShownChoice ? m_lastShownChoice : m_selectedChoice + size);
    } else {
        MoveRowsDown(m_currentRow + m_visibleRowCount);
    }
}

void juxTable::KeyHome(KeyEvent*) {
    if (!CanTakeInput()) {
        return;
    }
    const ListBaseColumn* column = TypingColumn();
    if (m_choiceListOpen != 0) {
        MoveChoice(0);
    } else if (column != nullptr && TakesCaret(column->kind)) {
        m_cellTextSelected = false;
        m_caretPosition = 0;
        RepaintGrid();
    } else {
        MoveRowsUp(0);
    }
}

void juxTable::KeyEnd(KeyEvent*) {
    if (!CanTakeInput()) {
        return;
    }
    const ListBaseColumn* column = TypingColumn();
    if (m_choiceListOpen != 0) {
        MoveChoice(static_cast<int>(m_columns[static_cast<size_t>(m_currentColumn)].choices.size()) - 1);
    } else if (column != nullptr && TakesCaret(column->kind)) {
        juxString value;
        GetCellValue(m_currentRow, column->key, value);
        m_cellTextSelected = false;
        m_caretPosition = value.GetLength();
        RepaintGrid();
    } else {
        MoveRowsDown(GetRowCount() - 1);
    }
}

// ---- The caret ---------------------------------------------------------------------------------------

bool juxTable::DropCellSelection(const juxString& value) {
    if (!m_cellTextSelected) {
        return false;
    }
    m_cellTextSelected = false;
    m_caretPosition = value.GetLength();
    RepaintGrid();
    return true;
}

bool juxTable::ClearSelectedText(const juxString& value) {
    if (!m_cellTextSelected) {
        return false;
    }
    m_cellTextSelected = false;
    m_caretPosition = 0;
    if (value.IsEmpty()) {
        RepaintGrid();
    } else {
        WriteByUser(m_currentRow, m_currentColumn, juxString());
    }
    return true;
}

void juxTable::KeyLeft(KeyEvent* event) {
    const ListBaseColumn* column = TypingColumn();
    if (!CanTakeInput() || column == nullptr || !TakesCaret(column->kind)) {
        return;
    }
    juxString value;
    GetCellValue(m_currentRow, column->key, value);
    if (DropCellSelection(value)) {
        return;
    }
    int caret = std::clamp(m_caretPosition, 0, value.GetLength());
    if (event != nullptr && event->IsCtrlDown() != 0) {
        while (caret > 0 && value.GetAt(caret - 1) == u' ') {
            --caret;
        }
        while (caret > 0 && value.GetAt(caret - 1) != u' ') {
            --caret;
        }
    } else {
        caret = juxCharacterStartBefore(value.View(), caret);
    }
    m_caretPosition = caret;
    RepaintGrid();
}

void juxTable::KeyRight(KeyEvent* event) {
    const ListBaseColumn* column = TypingColumn();
    if (!CanTakeInput() || column == nullptr || !TakesCaret(column->kind)) {
        return;
    }
    juxString value;
    GetCellValue(m_currentRow, column->key, value);
    if (DropCellSelection(value)) {
        return;
    }
    const int length = value.GetLength();
    int caret = std::clamp(m_caretPosition, 0, length);
    if (event != nullptr && event->IsCtrlDown() != 0) {
        while (caret < length && value.GetAt(caret) != u' ') {
            ++caret;
        }
        while (caret < length && value.GetAt(caret) == u' ') {
            ++caret;
        }
    } else {
        caret = juxCharacterEndAfter(value.View(), caret);
    }
    m_caretPosition = caret;
    RepaintGrid();
}

void juxTable::KeyInsert(KeyEvent*) {}

void juxTable::KeyDelete(KeyEvent*) {
    const ListBaseColumn* column = TypingColumn();
    if (!CanTakeInput() || column == nullptr) {
        return;
    }
    if (column->kind == KindMasked) {
        m_cellTextSelected = false;
        m_caretPosition = 0;
        WriteByUser(m_currentRow, m_currentColumn, ClearedMask(column->mask));
    } else if (column->kind == KindText || column->kind == KindNumber) {
        juxString value;
        GetCellValue(m_currentRow, column->key, value);
        if (ClearSelectedText(value)) {
            return;
        }
        const int caret = std::clamp(m_caretPosition, 0, value.GetLength());
        if (caret < value.GetLength()) {
            const int end = juxCharacterEndAfter(value.View(), caret);
            value = value.Left(caret) + value.Mid(end, value.GetLength() - end);
            m_caretPosition = caret;
            WriteByUser(m_currentRow, m_currentColumn, value);
        }
    }
}

void juxTable::KeyBackspace(KeyEvent*) {
    const ListBaseColumn* column = TypingColumn();
    if (!CanTakeInput() || column == nullptr) {
        return;
    }
    juxString value;
    GetCellValue(m_currentRow, column->key, value);
    if (column->kind == KindMasked && m_cellTextSelected) {
        m_cellTextSelected = false;
        m_caretPosition = 0;
        WriteByUser(m_currentRow, m_currentColumn, ClearedMask(column->mask));
    } else if (column->kind == KindMasked) {
        value = FitToMask(value, column->mask);
        int caret = std::min(m_caretPosition, column->mask.GetLength()) - 1;
        while (caret >= 0 && !IsMaskSlot(column->mask.GetAt(caret))) {
            --caret;
        }
        if (caret < 0) {
            return;
        }
        value.SetAt(caret, column->mask.GetAt(caret) == u'#' ? u'0' : u' ');
        m_caretPosition = caret;
        WriteByUser(m_currentRow, m_currentColumn, value);
    } else if (column->kind == KindText || column->kind == KindNumber) {
        if (ClearSelectedText(value)) {
            return;
        }
        const int caret = std::clamp(m_caretPosition, 0, value.GetLength());
        if (caret > 0) {
            const int start = juxCharacterStartBefore(value.View(), caret);
            value = value.Left(start) + value.Mid(caret, value.GetLength() - caret);
            m_caretPosition = start;
            WriteByUser(m_currentRow, m_currentColumn, value);
        }
    }
}

void juxTable::KeyEnter(KeyEvent*) {
    if (!CanTakeInput() || m_choiceListOpen == 0) {
        return;
    }
    const ListBaseColumn& column = m_columns[static_cast<size_t>(m_currentColumn)];
    if (m_selectedChoice < 0 || m_selectedChoice >= static_cast<int>(column.choices.size())) {
        return;
    }
    m_choiceListOpen = 0;
    WriteByUser(m_currentRow, m_currentColumn, column.choices[static_cast<size_t>(m_selectedChoice)].name);
}

int juxTable::KeyTab(KeyEvent* event) {
    if (!CanTakeInput()) {
        return 0;
    }
    const int64_t rows = GetRowCount();
    const int lastColumn = std::max(0, m_lastVisibleColumn);
    const int64_t row = m_currentRow;
    const int column = m_currentColumn;
    SetCurrentCell(row, column);
    if (event != nullptr && event->IsShiftDown() != 0) {
        if (column > 0) {
            SetCurrentCell(row, column - 1);
        } else if (row > 0) {
            SetCurrentCell(row - 1, lastColumn);
            m_firstVisibleRow = std::min(m_firstVisibleRow, m_currentRow);
        } else {
            return 0;
        }
    } else if (column < lastColumn) {
        SetCurrentCell(row, column + 1);
    } else {
        SetCurrentCell(row < rows - 1 ? row + 1 : row, 0);
        if (m_currentRow > m_lastVisibleRow) {
            m_lastVisibleRow = m_currentRow;
            m_firstVisibleRow = std::max<int64_t>(0, m_currentRow - std::max(1, m_visibleRowCount) + 1);
        }
        m_firstVisibleColumn = 0;
    }
    EnterCurrentCell(CellEntry::ByKey);
    RepaintGrid();
    return 1;
}

void juxTable::KeyEscape(KeyEvent*) {
    if (m_choiceListOpen != 0) {
        m_choiceListOpen = 0;
        RepaintGrid();
    }
}

void juxTable::KeyF4(KeyEvent*) {
    const ListBaseColumn* column = TypingColumn();
    if (!CanTakeInput() || column == nullptr || column->kind != KindChoice) {
        return;
    }
    m_choiceListOpen = m_choiceListOpen != 0 ? 0 : 1;
    RepaintGrid();
}

// ---- Focus and the wheel -----------------------------------------------------------------------------

void juxTable::FocusGained(FocusEvent*) {
    RepaintGrid();
}

void juxTable::FocusLost(FocusEvent*) {
    SetCurrentCell(m_currentRow, m_currentColumn);
    m_cellEditing = 0;
    // Back with the focus, the first press on the cell enters it again.
    m_cellPressed = false;
    m_caretHitPending = false;
    RepaintGrid();
}

void juxTable::MouseWheel(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    m_wheelRemainder += event->GetWheelDelta();
    const int steps = m_wheelRemainder / kWheelStep;
    m_wheelRemainder %= kWheelStep;
    if (steps == 0) {
        return;
    }
    if (m_choiceListOpen != 0 && m_choiceListRect.Contains(event->GetX(), event->GetY()) &&
        m_currentColumn < static_cast<int>(m_columns.size())) {
        const int count = static_cast<int>(m_columns[static_cast<size_t>(m_currentColumn)].choices.size());
        const int size = std::max(1, m_lastShownChoice - m_firstShownChoice + 1);
        if (steps < 0) {
            m_lastShownChoice = std::min(count - 1, m_lastShownChoice - steps);
            m_firstShownChoice = std::max(0, m_lastShownChoice - size + 1);
        } else {
            m_firstShownChoice = std::max(0, m_firstShownChoice - steps);
            m_lastShownChoice = std::min(count - 1, m_firstShownChoice + size - 1);
        }
        RepaintGrid();
        return;
    }
    // Towards the user (a negative delta) moves down; one repaint for all the steps.
    SetPaintEnabled(0);
    for (int i = 0; i < (steps < 0 ? -steps : steps); ++i) {
        if (steps < 0) {
            KeyDown(nullptr);
        } else {
            KeyUp(nullptr);
        }
    }
    SetPaintEnabled(1);
}
