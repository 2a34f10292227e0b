// The table grid's pointer: presses by hit zone, the column resize, the double click, the right button,
// the menu button's popup, the cell menu and the "Find By..." prompt.
#include "core/juxClipboard.h"
#include "ui/grids/dialogs/juxGetValue.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxPopupMenu.h"
#include "ui/window/juxTableListener.h"
#include "ui/window/juxWindow.h"

#include <algorithm>

namespace {

constexpr int kBorderSlack = 3;
constexpr int kChoiceButtonWidth = 24;
constexpr int kCalendarButtonWidth = 21;
constexpr int kShortestDragWidth = 5;
constexpr int kShortestReleaseWidth = 10;
constexpr int kCursorResize = 8;
constexpr int kCursorArrow = 1;

constexpr int kCommandSearch = 1;
constexpr int kCommandFullValue = 2;
constexpr int kCommandCopy = 3;
constexpr int kCommandPaste = 4;
constexpr int kCommandExportExcel = 2024;
constexpr int kCommandExportText = 2025;
constexpr int kCommandPrint = 2027;

bool OnBorder(const juxRect& header, int x) {
    return x >= header.GetRight() - kBorderSlack && x <= header.GetRight() + kBorderSlack;
}

// Strictly inside the column's x range: its outermost pixel columns are not part of the button.
bool InsideButtonColumn(const juxRect& column, int x) {
    return x > column.x && x < column.GetRight();
}

// A column the user can type into; the only ones a paste may write.
bool TakesPaste(const juxTable::ListBaseColumn& column) {
    return column.editable == 1 && column.kind != juxTable::KindDate && column.kind != juxTable::KindButton &&
           column.kind != juxTable::KindTime && column.kind != juxTable::KindTimeStamp;
}

} // namespace

int juxTable::DrawnColumnAt(int x) const {
    for (int c = std::max(0, m_firstVisibleColumn);
         c <= m_lastVisibleColumn && c < static_cast<int>(m_columns.size()); ++c) {
        const juxRect& header = m_columns[static_cast<size_t>(c)].headerCellRect;
        if (header.width > 0 && x >= header.x && x <= header.GetRight()) {
            return c;
        }
    }
    return -1;
}

int64_t juxTable::RowAt(int y) const {
    for (size_t i = 0; i < m_rowRects.size(); ++i) {
        const juxRect& line = m_rowRects[i];
        if (y >= line.y && y <= line.GetBottom()) {
            return m_firstVisibleRow + static_cast<int64_t>(i);
        }
    }
    return -1;
}

// ---- Presses -------------------------------------------------------------------------------------------

void juxTable::MousePressed(MouseEvent* event) {
    RequestFocus();
    if (event == nullptr || GetRowCount() == 0 || CountLeadingVisibleColumns() == 0) {
        return;
    }
    const int x = event->GetX();
    const int y = event->GetY();
    const bool listWasOpen = m_choiceListOpen != 0;
    if (listWasOpen) {
        if (m_choiceUpRect.Contains(x, y)) {
            if (m_choiceCanScrollUp != 0) {
                KeyUp(nullptr);
            }
            return;
        }
        if (m_choiceDownRect.Contains(x, y)) {
            if (m_choiceCanScrollDown != 0) {
                KeyDown(nullptr);
            }
            return;
        }
        if (x >= m_choiceUpRect.x && y > m_choiceUpRect.GetBottom() && y < m_choiceDownRect.y) {
            return;
        }
    }
    if (m_menuButtonRect.Contains(x, y)) {
        ShowGridMenu(event);
        return;
    }
    if (listWasOpen) {
        if (m_choiceListRect.Contains(x, y)) {
            const ListBaseColumn& column = m_columns[static_cast<size_t>(m_currentColumn)];
            for (int i = std::max(0, m_firstShownChoice);
                 i <= m_lastShownChoice && i < static_cast<int>(column.choices.size()); ++i) {
                if (column.choices[static_cast<size_t>(i)].bounds.Contains(x, y)) {
                    m_choiceListOpen = 0;
                    WriteByUser(m_currentRow, m_currentColumn, column.choices[static_cast<size_t>(i)].name);
                    return;
                }
            }
            return;
        }
        m_choiceListOpen = 0;
        RepaintGrid();
    }
    if (m_headerRect.Contains(x, y)) {
        for (int c = std::max(0, m_firstVisibleColumn);
             c <= m_lastVisibleColumn && c < static_cast<int>(m_columns.size()); ++c) {
            const ListBaseColumn& column = m_columns[static_cast<size_t>(c)];
            if (OnBorder(column.headerCellRect, x)) {
                m_resizing = 1;
                m_resizeColumn = c;
                m_resizeX = x;
                SetCursorShape(kCursorResize);
                RepaintGrid();
            } else if (column.findIconRect.Contains(x, y)) {
                if (m_sortingEnabled != 0) {
                    RunFindPrompt(c);
                }
                return;
            }
        }
        return;
    }
    const int64_t row = RowAt(y);
    if (row < 0) {
        return;
    }
    if (m_rowNumberRect.Contains(x, y)) {
        const bool moved = row != m_currentRow;
        SetCurrentCell(row, m_currentColumn);
        if (moved && row == m_currentRow) {
            EnterCurrentCell(CellEntry::ByPress);
        }
        return;
    }
    if (m_deleteButtonsShown != 0 && InsideButtonColumn(m_deleteColumnRect, x)) {
        SetCurrentCell(row, m_currentColumn);
        RepaintGrid();
        if (m_deleteListener != nullptr) {
            m_deleteListener->DeleteRowRequested(this, row);
        }
        return;
    }
    if (m_editButtonsShown != 0 && InsideButtonColumn(m_editColumnRect, x)) {
        SetCurrentCell(row, m_currentColumn);
        RepaintGrid();
        if (m_editListener != nullptr) {
            m_editListener->EditRowRequested(this, row);
        }
        return;
    }
    const int c = DrawnColumnAt(x);
    if (c < 0) {
        return;
    }
    const ListBaseColumn& column = m_columns[static_cast<size_t>(c)];
    const juxRect& header = column.headerCellRect;
    const bool onChoiceButton = x >= header.x + header.width - kChoiceButtonWidth;
    const bool onCalendar = column.kind == KindDate && column.dateButton != 0 &&
                            x >= header.x + header.width - kCalendarButtonWidth;
    if (column.kind == KindButton) {
        SetCurrentCell(row, m_currentColumn);
        RepaintGrid();
        if (m_buttonCellListener != nullptr) {
            m_buttonCellListener->ButtonCellClicked(this, row, column.key);
        }
        return;
    }
    if (row == m_currentRow && c == m_currentColumn) {
        m_cellEditing = column.editable;
        if (column.editable != 0 && column.kind == KindChoice) {
            if (onChoiceButton) {
                m_choiceListOpen = listWasOpen ? 0 : 1;
                RepaintGrid();
            }
        } else if (column.editable != 0 && column.kind == KindCheck) {
            juxString value;
            GetCellValue(row, column.key, value);
            WriteByUser(row, c,
                        value.EqualsNoCase(column.checkedValue) ? column.uncheckedValue
                                                                : column.checkedValue);
        } else if (column.editable != 0 && TakesCaret(column.kind)) {
            PressEditedCell(x);
        } else if (column.editable == 0 && onCalendar) {
            RunDateStep();
        }
        return;
    }
    SetCurrentCell(row, c);
    if (row == m_currentRow && c == m_currentColumn) {
        EnterCurrentCell(CellEntry::ByPress);
    }
    if (column.editable != 0 && column.kind == KindChoice && onChoiceButton) {
        m_choiceListOpen = 1;
    }
    if (onCalendar) {
        RunDateStep();
    }
    RepaintGrid();
}

void juxTable::PressEditedCell(int x) {
    if (!m_cellPressed) {
        EnterCurrentCell(CellEntry::ByPress);
        return;
    }
    m_cellTextSelected = false;
    m_caretHitPending = true;
    m_caretHitX = x;
    RepaintGrid();
}

void juxTable::RunDateStep() {
    juxString date;
    int day = 0;
    int month = 0;
    int year = 0;
    if (juxGetDate(this, date, day, month, year, juxString()) == 1) {
        WriteByUser(m_currentRow, m_currentColumn, date);
    }
}

// ---- Column resize -------------------------------------------------------------------------------------

void juxTable::MouseMoved(MouseEvent* event) {
    if (event == nullptr || !CanTakeInput()) {
        return;
    }
    const int x = event->GetX();
    if (m_resizing == 0) {
        bool overBorder = false;
        if (m_headerRect.Contains(x, event->GetY())) {
            for (int c = std::max(0, m_firstVisibleColumn);
                 c <= m_lastVisibleColumn && c < static_cast<int>(m_columns.size()); ++c) {
                overBorder = overBorder || OnBorder(m_columns[static_cast<size_t>(c)].headerCellRect, x);
            }
        }
        SetCursorShape(overBorder ? kCursorResize : kCursorArrow);
        return;
    }
    if (m_resizeColumn < 0 || m_resizeColumn >= static_cast<int>(m_columns.size())) {
        return;
    }
    const int left = m_columns[static_cast<size_t>(m_resizeColumn)].headerCellRect.x;
    const int held = std::max(left + kShortestDragWidth, std::min(x, m_gridArea.GetRight()));
    if (held != m_resizeX) {
        m_resizeX = held;
        RepaintGrid();
    }
}

void juxTable::MouseReleased(MouseEvent* event) {
    if (event == nullptr || !CanTakeInput() || m_resizing == 0) {
        return;
    }
    EndResize(event->GetX());
}

void juxTable::EndResize(int x) {
    const int c = m_resizeColumn;
    const int first = std::max(0, m_firstVisibleColumn);
    const int last = std::min(m_lastVisibleColumn, static_cast<int>(m_columns.size()) - 1);
    if (c >= first && c <= last && m_columns[static_cast<size_t>(c)].width > 0) {
        ListBaseColumn& resized = m_columns[static_cast<size_t>(c)];
        const int left = resized.headerCellRect.x;
        if (x >= m_gridArea.x && x <= m_gridArea.GetRight()) {
            m_resizeX = x;
        }
        m_resizeX = std::max(m_resizeX, left + kShortestReleaseWidth);
        const int newWidth = m_resizeX - left + 1;
        const int difference = newWidth - resized.width;
        // The columns always fill the grid: the others give or take the difference.
        const int sharedFrom = c == last ? first : c + 1;
        const int sharedTo = c == last ? c - 1 : last;
        const int count = sharedTo - sharedFrom + 1;
        const int share = count > 0 ? difference / count : 0;
        if (share != 0) {
            resized.width = newWidth;
            for (int i = sharedFrom; i <= sharedTo; ++i) {
                m_columns[static_cast<size_t>(i)].width -= share;
            }
            for (int i = first; i <= last; ++i) {
                m_columns[static_cast<size_t>(i)].requestedWidth = m_columns[static_cast<size_t>(i)].width;
            }
        }
    }
    m_resizing = 0;
    SetCursorShape(kCursorArrow);
    RepaintGrid();
}

// ---- Double click and the right button -----------------------------------------------------------------

void juxTable::MouseDoubleClicked(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int x = event->GetX();
    const int y = event->GetY();
    if (m_headerRect.Contains(x, y)) {
        for (int c = std::max(0, m_firstVisibleColumn);
             c <= m_lastVisibleColumn && c < static_cast<int>(m_columns.size()); ++c) {
            const ListBaseColumn& column = m_columns[static_cast<size_t>(c)];
            if (column.headerCellRect.Contains(x, y)) {
                const bool same = column.key.EqualsNoCase(m_sortColumnKey);
                SortByColumn(column.key, !same || m_sortDirection == u'D' ? 1 : 0, 0);
                return;
            }
        }
        return;
    }
    MousePressed(event);
    if (event->GetClickCount() <= 1 || !m_bodyRect.Contains(x, y)) {
        return;
    }
    for (const juxRect& line : m_rowRects) {
        if (line.Contains(x, y)) {
            MouseEvent doubleClick = *event;
            doubleClick.SetClickCount(2);
            doubleClick.SetId(GetId());
            doubleClick.SetSourceId(GetId());
            FireMouseEvent(&doubleClick);
            return;
        }
    }
}

void juxTable::RightMousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int x = event->GetX();
    const int y = event->GetY();
    const juxPoint screen(event->GetScreenX(), event->GetScreenY());
    if (m_headerRect.Contains(x, y)) {
        const int c = DrawnColumnAt(x);
        if (c >= 0 && m_columns[static_cast<size_t>(c)].headerCellRect.Contains(x, y)) {
            if (EditLabelTranslation(this, screen, m_columns[static_cast<size_t>(c)].caption, 1) != 0) {
                RepaintGrid();
            }
            return;
        }
    }
    if (y < m_headerRect.y && !m_title.IsEmpty()) {
        EditLabelTranslation(this, screen, m_title, 1);
        return;
    }
    MousePressed(event);
    if (m_currentRow < GetRowCount() && m_currentColumn < static_cast<int>(m_columns.size())) {
        ShowCellMenu(x, y, m_currentRow, m_currentColumn);
    }
}

// ---- Menus ---------------------------------------------------------------------------------------------

void juxTable::ShowGridMenu(MouseEvent* event) {
    juxPopupMenu menu;
    menu.AddItem(juxString(u"Export to Excel"), kCommandExportExcel, 1);
    menu.AddItem(juxString(u"Export to Text (Pipe Delimited Text File)"), kCommandExportText, 1);
    menu.AddItem(juxString(u"Print"), kCommandPrint, 1);
    juxPoint at(event->GetX(), event->GetY());
    ClientToScreen(at);
    RunMenuCommand(menu.Show(at.x, at.y, GetWindow()));
}

void juxTable::RunMenuCommand(int command) {
    if (command == kCommandExportExcel) {
        ExportToExcel();
    } else if (command == kCommandExportText) {
        ExportToText();
    } else if (command == kCommandPrint) {
        Print();
    }
}

int juxTable::ShowCellMenu(int x, int y, int64_t, int) {
    const int c = DrawnColumnAt(x);
    if (c < 0 || m_columns[static_cast<size_t>(c)].visible == 0) {
        return 1;
    }
    int64_t row = -1;
    for (size_t i = 0; i < m_rowRects.size(); ++i) {
        if (m_rowRects[i].Contains(x, y)) {
            row = m_firstVisibleRow + static_cast<int64_t>(i);
            break;
        }
    }
    juxString value;
    if (row < 0 || !GetCellValue(row, m_columns[static_cast<size_t>(c)].key, value)) {
        return 1;
    }
    juxWindow* window = GetWindow();
    if (window == nullptr) {
        return 1;
    }
    juxPopupMenu menu;
    if (m_sortingEnabled != 0) {
        menu.AddItem(juxString(u"Search"), kCommandSearch, 1);
        menu.AddSeparator();
    }
    menu.AddItem(juxString(u"Show full cell value"), kCommandFullValue, 1);
    menu.AddSeparator();
    menu.AddItem(juxString(u"Copy"), kCommandCopy, 1);
    menu.AddItem(juxString(u"Paste"), kCommandPaste, 1);
    juxPoint at(x, y);
    ClientToScreen(at);
    RunCellCommand(menu.Show(at.x, at.y, window), row, c);
    return 1;
}

void juxTable::RunCellCommand(int command, int64_t row, int column) {
    if (column < 0 || column >= static_cast<int>(m_columns.size())) {
        return;
    }
    const ListBaseColumn& target = m_columns[static_cast<size_t>(column)];
    juxString value;
    if (!GetCellValue(row, target.key, value)) {
        return;
    }
    if (command == kCommandSearch && m_sortingEnabled != 0) {
        RunFindPrompt(column);
    } else if (command == kCommandFullValue) {
        ShowError(value, juxString(u"Full Cell Value"));
    } else if (command == kCommandCopy) {
        CopyTextToClipboard(value);
    } else if (command == kCommandPaste) {
        // Only where the user could type: a key or an amount the screen computes is never changed
        // behind the screen's back, and the screen hears of the change as of any other.
        juxString text;
        if (TakesPaste(target) && GetTextFromClipboard(text) != 0 && !text.IsEmpty() &&
            (target.kind != KindNumber || IsNumberCellText(text))) {
            if (row == m_currentRow && column == m_currentColumn) {
                // The pasted text replaces the selection with the rest: the caret goes on after it. On a
                // real screen the menu's popup took the focus while it was up, and that loss ended typing
                // in the cell: the paste is an entry into it, so the next key goes on from the text.
                m_cellEditing = target.editable;
                m_cellTextSelected = false;
                m_caretHitPending = false;
                m_caretPosition = text.GetLength();
            }
            WriteByUser(row, column, text);
        }
    }
}

void juxTable::RunFindPrompt(int column) {
    if (column < 0 || column >= static_cast<int>(m_columns.size())) {
        return;
    }
    const ListBaseColumn& target = m_columns[static_cast<size_t>(column)];
    const juxString title(u"Find By...");
    juxString value;
    juxComponent* parent = GetWindow();
    if (target.kind == KindMasked) {
        if (juxGetMaskedInput(parent, target.caption + u":", value, target.mask, title) != 1) {
            return;
        }
    } else {
        juxString prompt = target.caption + u":";
        if (target.kind == KindDate) {
            prompt += u" (Format: YYYYMMDD)";
        }
        int passwordFlag = 0;
        if (juxGetString(parent, prompt, value, passwordFlag, title) != 1) {
            return;
        }
        if (target.kind == KindDate && (value.GetLength() != 8 || value.Contains(u"/", 1))) {
            ShowError(juxString(u"Date value must be entered as YYYYMMDD"),
                      juxString(u"Invalid date format"));
            return;
        }
    }
    if (!value.IsEmpty()) {
        FindRow(target.key, value, 1);
    }
}
