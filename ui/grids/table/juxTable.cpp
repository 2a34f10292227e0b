// juxTable: construction, options, columns, choices and lookups, display texts, filters and the cell
// change event. Opening, rows and cells are in juxTableData.cpp; drawing in juxTablePaint*.cpp.
#include "ui/grids/table/juxTable.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "ui/window/ChangeEvent.h"

juxTable::juxTable() {
    m_className = juxString(u"juxTable");
    SetBorderFlags(1);
}

// Both modes keep their recordset in m_recordsetId; the flags tell which database the id belongs
// to, and closing it in the other one would hit a foreign recordset or none.
juxTable::~juxTable() {
    // Close would tell the selection handler, which may be gone by now.
    if (m_bound != 0) {
        if (juxDatabase* database = g_theApp().GetDatabase()) {
            database->RecordsetClose(m_recordsetId);
        }
    } else if (m_localOpen != 0) {
        m_localStore.RecordsetClose(m_recordsetId);
    }
}

int juxTable::Compare(const juxObject*, const juxObject*) {
    return 0;
}

// A request made during a paint is dropped, not kept for later.
void juxTable::RepaintGrid() {
    if (!m_painting) {
        Repaint();
    }
}

// ---- Title, listeners, options ------------------------------------------------------------------

void juxTable::SetTitle(const juxString& title) {
    m_title = title;
    RepaintGrid();
}

// Does not repaint, unlike SetTitle, as the subtitle is for the printed grid.
void juxTable::SetSubtitle(const juxString& subtitle, int) {
    m_subtitle = subtitle;
}

void juxTable::SetPrintHeaderLines(const juxString& line1, const juxString& line2, const juxString& line3,
                                   const juxString& line4) {
    m_printHeaderLines = {line1, line2, line3, line4};
}

// Like the two button setters below, it does not ask for a repaint, so the change shows with the
// next paint. The listener is not owned and has to outlive its use by the grid.
void juxTable::ShowAddRowBar(juxTableListener* listener, int show) {
    m_addRowListener = listener;
    m_addRowBarShown = show;
}

void juxTable::ShowEditButtons(juxTableListener* listener, int show) {
    m_editListener = listener;
    m_editButtonsShown = show;
}

void juxTable::ShowDeleteButtons(juxTableListener* listener, int show) {
    m_deleteListener = listener;
    m_deleteButtonsShown = show;
}

// ---- Columns --------------------------------------------------------------------------------------

int juxTable::AddColumn(const juxString& key, const juxString& caption, int width, int alignment,
                        int editable, int kind, const juxString& mask, int, int, const juxColor& background,
                        const juxColor& foreground, int visible, int, int, int, int showTotal,
                        const juxString&, const juxString&, int storeWidth) {
    ListBaseColumn column;
    column.key = key;
    column.caption = caption;
    column.requestedWidth = width;
    column.width = width;
    column.alignment = alignment;
    column.kind = kind;
    column.mask = mask;
    column.background = background;
    column.foreground = foreground;
    column.visible = visible;
    column.showTotal = showTotal;
    column.storeWidth = storeWidth;
    // Settles the stored kind and what the editable argument means for it; kinds without a case of
    // their own take the argument as it is.
    switch (kind) {
    case KindPlainArgument:
        column.kind = KindPlain;
        column.editable = editable;
        break;
    case KindTelephone:
        g_theApp().GetTelephoneFormat(column.mask);
        column.editable = editable;
        break;
    case KindDate:
        // For dates the editable argument asks for the calendar button; a date is never typed into.
        column.editable = 0;
        column.dateButton = editable;
        // The calendar button sits at the right of the cell, so the date is moved to the left,
        // whatever alignment was asked for.
        if (editable != 0) {
            column.alignment = 0;
        }
        break;
    case KindButton:
    case KindTime:
    case KindTimeStamp:
        column.editable = 0;
        break;
    default:
        column.editable = editable;
        break;
    }
    // Keeps the visible columns together at the front, which drawing counts on: it stops at the
    // first hidden column. With A and B visible and H hidden, a new visible C gives A, B, C, H.
    if (visible != 0) {
        auto firstHidden = m_columns.begin();
        while (firstHidden != m_columns.end() && firstHidden->visible != 0) {
            ++firstHidden;
        }
        m_columns.insert(firstHidden, column);
    } else {
        column.requestedWidth = 0;
        column.width = 0;
        m_columns.push_back(column);
    }
    // In that example the answer is 3, though C stands at 2; FindColumn gives the true position.
    // Inserting also shifts the indexes of the hidden columns behind.
    return static_cast<int>(m_columns.size()) - 1;
}

void juxTable::RemoveAllColumns() {
    ClearRows();
    m_columns.clear();
    m_rowRects.clear();
    m_firstVisibleRow = 0;
    // A last index below the first stands for an empty window, so a walk from first to last visits
    // nothing.
    m_lastVisibleRow = -1;
    m_firstVisibleColumn = 0;
    m_lastVisibleColumn = -1;
    m_cellEditing = 0;
    m_changed = 0;
    RepaintGrid();
}

bool juxTable::GetColumnKey(int column, juxString& out) const {
    if (column < 0 || column >= static_cast<int>(m_columns.size())) {
        return false;
    }
    out = m_columns[static_cast<size_t>(column)].key;
    return true;
}

// When two columns share a key, the first one is found, and the other cannot be reached by its
// key.
int juxTable::FindColumn(const juxString& key) const {
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].key.EqualsNoCase(key)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The pointer leads into m_columns, so it must not be kept across AddColumn or RemoveAllColumns,
// which may move or destroy the columns.
juxTable::ListBaseColumn* juxTable::ColumnOf(const juxString& key) {
    const int index = FindColumn(key);
    return index < 0 ? nullptr : &m_columns[static_cast<size_t>(index)];
}

bool juxTable::SetCheckValues(const juxString& key, const juxString& checkedValue,
                              const juxString& uncheckedValue) {
    ListBaseColumn* column = ColumnOf(key);
    if (column == nullptr) {
        return false;
    }
    column->checkedValue = checkedValue;
    column->uncheckedValue = uncheckedValue;
    return true;
}

bool juxTable::SetColumnChoices(const juxString& key, std::vector<juxProperty> choices) {
    ListBaseColumn* column = ColumnOf(key);
    if (column == nullptr) {
        return false;
    }
    column->choices = std::move(choices);
    return true;
}

bool juxTable::SetColumnLookup(const juxString& key, const juxString& lookupTable, const juxString& keyColumn,
                               const juxString& textColumns, int option) {
    // Closed before the choices change under it. This happens whichever column the list belongs
    // to, and even when the key turns out to be unknown.
    if (m_choiceListOpen != 0) {
        m_choiceListOpen = 0;
        RepaintGrid();
    }
    ListBaseColumn* column = ColumnOf(key);
    if (column == nullptr) {
        return false;
    }
    // LoadLookupChoices only appends, so without this a second read would double every choice. If
    // the read then fails, the column is left with no choices. The unmatched values are kept.
    column->choices.clear();
    column->lookupTable = lookupTable;
    column->lookupKeyColumn = keyColumn;
    column->lookupTextColumns = textColumns;
    column->lookupOption = option;
    // A local grid has no database to look in: its screen gives the choices (SetColumnChoices).
    if (m_bound != 0) {
        LoadLookupChoices(*column);
    }
    return true;
}

// Adds no filter, so every row the recordset yields becomes a choice, in the order it yields them.
void juxTable::LoadLookupChoices(ListBaseColumn& column) {
    juxDatabase* database = g_theApp().GetDatabase();
    uint32_t id = 0;
    // When no recordset could be created there is nothing to close, hence the return ahead of the
    // RecordsetClose at the end.
    if (database == nullptr || database->CreateRecordset(id) == 0) {
        return;
    }
    // The loop below reads a row before it moves on, so it may start only when the first move
    // found one.
    if (database->RecordsetOpen(id, column.lookupTable) != 0 && database->RecordsetMoveFirst(id) != 0) {
        std::vector<juxString> textColumns;
        // With "first+last" and a row holding "Ann" and "Lee", the shown text becomes "Ann Lee".
        // If the first field is empty the text is "Lee", without a leading blank.
        column.lookupTextColumns.Tokenize(textColumns, u"+");
        do {
            juxString name;
            database->RecordsetGetFieldValue(id, column.lookupKeyColumn, name);
            juxString shown;
            for (const juxString& textColumn : textColumns) {
                juxString value;
                database->RecordsetGetFieldValue(id, textColumn, value);
                if (shown.IsEmpty()) {
                    shown = value;
                } else {
                    shown += u" " + value;
                }
            }
            column.choices.emplace_back(name, shown);
        } while (database->RecordsetMoveNext(id) != 0);
    }
    // Runs after a failed open as well, since the recordset was created in either case.
    database->RecordsetClose(id);
}

// The real choices are searched first, so one that is loaded later wins over a remembered
// unmatched value of the same name. The pointer leads into the column's vectors and is good only
// until they change; callers copy the text at once.
const juxProperty* juxTable::FindChoice(const ListBaseColumn& column, const juxString& value,
                                        bool withUnmatched) {
    for (const juxProperty& choice : column.choices) {
        if (choice.name.EqualsNoCase(value)) {
            return &choice;
        }
    }
    if (withUnmatched) {
        for (const juxProperty& unmatched : column.unmatchedValues) {
            if (unmatched.name.EqualsNoCase(value)) {
                return &unmatched;
            }
        }
    }
    return nullptr;
}

// The employee test stands before the split into modes and the column search, so it holds in both
// modes and even when the grid has no such column.
bool juxTable::GetDisplayText(const juxString& key, const juxString& value, juxString& out) {
    // Employee number 0 (and anything that reads as less than 1) is the built-in administrator.
    if (key.EqualsNoCase(u"identityemployeeno") && value.ToLong() < 1) {
        out = juxString(u"admin");
        return true;
    }
    ListBaseColumn* column = ColumnOf(key);
    if (m_bound == 0) {
        if (column == nullptr || column->kind != KindChoice) {
            return false;
        }
        const juxProperty* choice = FindChoice(*column, value, false);
        if (choice == nullptr) {
            return false;
        }
        out = choice->value;
        return true;
    }
    if (column == nullptr) {
        return false;
    }
    // Includes the unmatched values, which is what stops a value already known to be missing from
    // causing another read of the table.
    if (const juxProperty* choice = FindChoice(*column, value, true)) {
        out = choice->value;
        return true;
    }
    // The lookup table may have gained the row since it was read: read it once more. A column whose
    // choices the screen gave has no table to read (the read would drop those choices and open a
    // recordset on no name). A value still missing is remembered, so the table is not read again for it.
    if (!column->lookupTable.IsEmpty()) {
        // Copies, because SetColumnLookup takes references and assigns to these very fields of the
        // column.
        const juxString lookupTable = column->lookupTable;
        const juxString keyColumn = column->lookupKeyColumn;
        const juxString textColumns = column->lookupTextColumns;
        SetColumnLookup(column->key, lookupTable, keyColumn, textColumns, column->lookupOption);
        // The column pointer is still good here: SetColumnLookup changes the column's contents but
        // neither adds nor removes columns.
        if (const juxProperty* choice = FindChoice(*column, value, false)) {
            out = choice->value;
            return true;
        }
    }
    // Take "77" with no lookup row: the first call reads the table again, stores "77" as its own
    // text and answers it; the next call finds it in the first search and reads nothing.
    column->unmatchedValues.emplace_back(value, value);
    out = value;
    return true;
}

// ---- Filters and events ---------------------------------------------------------------------------

bool juxTable::AddFilter(const juxString& column, const juxString& op, const juxString& value, int reserved,
                         int numeric) {
    // Conditions pile up in the order given, and the same one added twice is stored twice. They
    // have no effect on a recordset that is already open.
    m_filters.push_back(Filter{column, op, value, reserved, numeric});
    return true;
}

// The event lives on the stack and is gone when this returns, so a handler must copy what it wants
// to keep rather than hold the pointer.
void juxTable::FireCellChanged(int64_t row, int column, const juxString& oldValue,
                               const juxString& newValue) {
    ChangeEvent event;
    event.SetId(GetId());
    event.SetSourceId(GetId());
    event.SetRow(row);
    event.SetColumn(column);
    event.SetPreviousText(oldValue);
    event.SetNewText(newValue);
    FireDataChangeEvent(&event);
}
