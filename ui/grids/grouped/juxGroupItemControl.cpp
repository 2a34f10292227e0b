// The group item control's rows and values: adding and deleting rows, the amount and column rules,
// typing, and moving with the keys and Tab.
#include "ui/grids/grouped/juxGroupItemControl.h"

#include "ui/window/KeyEvent.h"
#include "ui/window/MouseEvent.h"

#include <algorithm>
#include <limits>

namespace {

// The names m_currentColumn can hold, besides being empty. They are compared without regard to
// case, and Item is a valid column that takes no typing.
constexpr const char16_t* kItem = u"Item";
constexpr const char16_t* kQuantity = u"Quantity";
constexpr const char16_t* kUnitPrice = u"UnitPrice";
constexpr const char16_t* kAmount = u"Amount";
constexpr int kWheelNotch = 120;

// Groups and items share one flat list: a group row is followed by its items, up to the next group
// row.
bool IsItemRow(const juxGroupItemControl::ItemRow& row) {
    return row.isGroup == 0;
}
// Only a group without items carries an amount of its own; an item's amount is worked out from its
// quantity and price.
bool TakesAmount(const juxGroupItemControl::ItemRow& row) {
    return row.isGroup != 0 && row.hasItems == 0;
}
} // namespace

bool juxGroupItemControl::TakesTypedAmount(const ItemRow& row) const {
    return m_amountEditable && TakesAmount(row);
}

// itemColumn on an item's row (the unit price while quantities are switched off), the amount on a group
// that takes one, none (empty) on any other.
juxString juxGroupItemControl::TabStop(const ItemRow& row, const char16_t* itemColumn) const {
    if (IsItemRow(row)) {
        // Only the quantity stop is diverted. A search that asks for the unit price gets it
        // whether or not quantities are switched on.
        const bool quantity = juxString(itemColumn).EqualsNoCase(kQuantity);
        return juxString(quantity && !m_quantityEditable ? kUnitPrice : itemColumn);
    }
    return TakesTypedAmount(row) ? juxString(kAmount) : juxString();
}

// Texts for display, not column names: "Unit Price" has a space here, while the column is matched
// as "UnitPrice".
const char16_t* const juxGroupItemControl::kHeaderLabels[3] = {u"Quantity", u"Unit Price", u"Amount"};

juxGroupItemControl::juxGroupItemControl() : m_caption(u"C-Store Sales") {
    m_className = GetClassName();
}

juxGroupItemControl::~juxGroupItemControl() = default;

void juxGroupItemControl::SetTitle(const juxString& text) {
    m_caption = text;
    Repaint();
}

// Makes the row the last line of the page when it lies outside: row 12 with 10 rows to a page
// gives first row 3, so 3 to 12 show. A row below the page does not scroll while m_pageRows is
// still 0.
void juxGroupItemControl::ScrollNewRowIntoView(int row) {
    if (row < m_firstVisibleRow || (row >= m_lastVisibleRow && m_pageRows >= 1)) {
        m_firstVisibleRow = std::max(row - m_pageRows + 1, 0);
    }
}

// Appends the group without items and makes it current. Keys are not checked for duplicates; a
// later lookup by key finds the first group that matches.
int juxGroupItemControl::AddGroup(const juxString& key, const juxString& caption) {
    ItemRow row;
    row.isGroup = 1;
    row.key = key;
    row.description = caption;
    m_rows.push_back(row);
    m_currentRow = static_cast<int>(m_rows.size()) - 1;
    ScrollNewRowIntoView(m_currentRow);
    Repaint();
    return 1;
}

// Puts the item behind the group's existing items, which keeps each group's items together: in A,
// a1, B a new item of A goes to index 2 and B moves to 3. Returns 0 and changes nothing when no
// group has the key.
int juxGroupItemControl::AddItem(const juxString& groupKey, const juxString& itemKey,
                                 const juxString& description) {
    const auto group = std::find_if(m_rows.begin(), m_rows.end(), [&](const ItemRow& row) {
        return row.isGroup != 0 && row.key.EqualsNoCase(groupKey);
    });
    if (group == m_rows.end()) {
        return 0;
    }
    // Set before the insertion below, which can move the rows in memory and leave this iterator
    // invalid.
    group->hasItems = 1;
    const auto next =
        std::find_if(group + 1, m_rows.end(), [](const ItemRow& row) { return row.isGroup != 0; });
    ItemRow item;
    item.key = itemKey;
    item.description = description;
    const auto inserted = m_rows.insert(next, item);
    m_currentRow = static_cast<int>(inserted - m_rows.begin());
    ScrollNewRowIntoView(m_currentRow);
    Repaint();
    return 1;
}

// Deletes an item or an empty group. A group that still has items is refused with 0, since its
// items would otherwise fall to the group above. The current index is kept, so it then names the
// row that followed.
int juxGroupItemControl::DeleteCurrentRow() {
    if (!IsValidRow(m_currentRow)) {
        return 0;
    }
    // A copy, because the row's flags are still needed after the erase.
    const ItemRow removed = m_rows[static_cast<size_t>(m_currentRow)];
    if (removed.isGroup != 0 && removed.hasItems != 0) {
        return 0;
    }
    m_rows.erase(m_rows.begin() + m_currentRow);
    if (removed.isGroup == 0) {
        // The deleted item was its group's last when no item follows and a group row stands right
        // before it. In A, a1, B, deleting a1 leaves B at index 1 and A at 0, so A loses its mark
        // and can take an amount again.
        const bool itemFollows =
            IsValidRow(m_currentRow) && IsItemRow(m_rows[static_cast<size_t>(m_currentRow)]);
        const int before = m_currentRow - 1;
        if (!itemFollows && IsValidRow(before) && m_rows[static_cast<size_t>(before)].isGroup != 0) {
            m_rows[static_cast<size_t>(before)].hasItems = 0;
        }
    }
    Repaint();
    return 1;
}

// Empties the three value texts only; rows, keys, descriptions and the current cell stay.
void juxGroupItemControl::ClearValues() {
    for (ItemRow& row : m_rows) {
        row.quantity = juxString();
        row.unitPrice = juxString();
        row.amount = juxString();
    }
    Repaint();
}

void juxGroupItemControl::SetQuantityEditable(int flag) {
    m_quantityEditable = flag != 0;
    // The current column may be the one just switched off; it is then cleared, so that no key
    // reaches it.
    CheckCurrentColumn();
    Repaint();
}

void juxGroupItemControl::SetAmountEditable(int flag) {
    m_amountEditable = flag != 0;
    CheckCurrentColumn();
    Repaint();
}

namespace {
// An item's amount is quantity times unit price as text with two decimals: 3 times 1.25 gives
// "3.75".
void ApplyAmountRule(juxGroupItemControl::ItemRow& row) {
    row.amount = juxString::FromDouble(row.quantity.ToDouble() * row.unitPrice.ToDouble(), 2);
}
} // namespace

// Changes the first item row with the key and works out its amount anew; group rows with the same
// key are passed over, and any other field name is ignored. The value is stored as given, without
// the checks made on typed keys.
void juxGroupItemControl::SetQuantityOrPrice(const juxString& key, const juxString& fieldName,
                                             const juxString& value) {
    const bool quantity = fieldName.EqualsNoCase(kQuantity);
    if (!quantity && !fieldName.EqualsNoCase(kUnitPrice)) {
        return;
    }
    for (ItemRow& row : m_rows) {
        if (IsItemRow(row) && row.key.EqualsNoCase(key)) {
            (quantity ? row.quantity : row.unitPrice) = value;
            ApplyAmountRule(row);
            Repaint();
            return;
        }
    }
}

// Reaches group rows only, as an item's amount follows from its other values. Neither the amount
// switch nor the group's items are looked at, so code can set an amount the user could not type.
void juxGroupItemControl::SetAmount(const juxString& key, const juxString& fieldName,
                                    const juxString& value) {
    if (!fieldName.EqualsNoCase(kAmount)) {
        return;
    }
    for (ItemRow& row : m_rows) {
        if (row.isGroup != 0 && row.key.EqualsNoCase(key)) {
            row.amount = value;
            Repaint();
            return;
        }
    }
}

int juxGroupItemControl::GetRow(int index, juxString& key, juxString& description, int& isGroup,
                                int& hasItems, int32_t& quantity, double& unitPrice, double& amount) const {
    // The numbers are zeroed before the index is checked; on a bad index the texts and the two
    // flags keep what the caller had in them.
    quantity = 0;
    unitPrice = 0.0;
    amount = 0.0;
    if (!IsValidRow(index)) {
        return 0;
    }
    const ItemRow& row = m_rows[static_cast<size_t>(index)];
    key = row.key;
    description = row.description;
    isGroup = row.isGroup;
    hasItems = row.isGroup != 0 ? row.hasItems : 0;
    quantity = row.quantity.ToLong();
    unitPrice = row.unitPrice.ToDouble();
    amount = row.amount.ToDouble();
    return 1;
}

int juxGroupItemControl::GetCurrentRow(juxString& key, juxString& description, int& isGroup, int& hasItems,
                                       int32_t& quantity, double& unitPrice, double& amount) const {
    return GetRow(m_currentRow, key, description, isGroup, hasItems, quantity, unitPrice, amount);
}

void juxGroupItemControl::SetCurrentCell(int row, const juxString& column) {
    // Set from code: the text stays for appending.
    m_replaceOnType = false;
    m_currentRow = row;
    m_currentColumn = column;
    // Needs the new row and column both in place, since it judges the column by the row.
    CheckCurrentColumn();
    Repaint();
}

// Does nothing on a group row, whose amount is itself the typed value, so the editing methods can
// call it after any change. It does not repaint; they do.
void juxGroupItemControl::RecalculateAmount() {
    if (IsValidRow(m_currentRow) && IsItemRow(m_rows[static_cast<size_t>(m_currentRow)])) {
        ApplyAmountRule(m_rows[static_cast<size_t>(m_currentRow)]);
    }
}

// Restores the rule that the current column fits the current row, and clears it where it does not.
// Quantity and unit price need an item row, quantity also its switch; the amount needs a group
// that takes typing; Item fits any row. Call it after a change of row, column or switch: moving up
// from a unit price to a group row empties the column.
void juxGroupItemControl::CheckCurrentColumn() {
    if (!IsValidRow(m_currentRow)) {
        m_currentColumn = juxString();
        return;
    }
    const ItemRow& row = m_rows[static_cast<size_t>(m_currentRow)];
    if (m_currentColumn.EqualsNoCase(kQuantity) || m_currentColumn.EqualsNoCase(kUnitPrice)) {
        if (!IsItemRow(row) || (m_currentColumn.EqualsNoCase(kQuantity) && !m_quantityEditable)) {
            m_currentColumn = juxString();
        }
    } else if (m_currentColumn.EqualsNoCase(kAmount)) {
        if (!TakesTypedAmount(row)) {
            m_currentColumn = juxString();
        }
    } else if (!m_currentColumn.IsEmpty() && !m_currentColumn.EqualsNoCase(kItem)) {
        m_currentColumn = juxString();
    }
}

// The movement keys turn on this: with the current row on the page they move the row, otherwise
// they scroll the page and leave the row where it is.
bool juxGroupItemControl::IsCurrentOnPage() const {
    return IsValidRow(m_currentRow) && m_currentRow >= m_firstVisibleRow && m_currentRow <= m_lastVisibleRow;
}

// Typing.

namespace {

// The most digits a unit price or an amount takes after its point: both are stored with two.
constexpr int kValueDecimals = 2;

// The text ch makes of a cell that held text, or false when the key is refused. A quantity takes digits
// while it stays within the whole numbers GetRow reads; a unit price or an amount digits and one point,
// with at most kValueDecimals digits after it.
bool TypedCellText(const juxString& text, char16_t ch, bool quantity, juxString& typed) {
    // Filled in even when the key is refused, so the caller must go by the result.
    typed = text + juxString::FromChar(ch);
    if (quantity) {
        // Read in 64 bits so that one digit too many is still compared correctly: 2147483647 is
        // taken, 2147483648 refused.
        return juxString::IsDigit(ch) && typed.ToInt64() <= std::numeric_limits<int32_t>::max();
    }
    const int point = text.Find(u".", 0, 1);
    if (ch == u'.') {
        return point < 0;
    }
    // Counts the decimals already there: "1.2" has one and takes another digit, "1.25" has two and
    // refuses it. Without a point there is no limit on digits.
    return juxString::IsDigit(ch) && (point < 0 || text.GetLength() - point - 1 < kValueDecimals);
}

} // namespace

// The one place that decides whether the current cell can be edited, for typing and deleting
// alike. The pointer leads into m_rows, so it holds only until rows are added or removed; null
// means the cell takes no input.
juxString* juxGroupItemControl::CurrentInputText() {
    if (!IsValidRow(m_currentRow)) {
        return nullptr;
    }
    ItemRow& row = m_rows[static_cast<size_t>(m_currentRow)];
    if (IsItemRow(row)) {
        if (m_currentColumn.EqualsNoCase(kQuantity) && m_quantityEditable) {
            return &row.quantity;
        }
        return m_currentColumn.EqualsNoCase(kUnitPrice) ? &row.unitPrice : nullptr;
    }
    return m_currentColumn.EqualsNoCase(kAmount) && TakesTypedAmount(row) ? &row.amount : nullptr;
}

// Adds one key to the current cell if the cell takes input and the key suits its column. In a just
// entered cell holding "12", typing 5 gives "5", and 7 after it "57".
void juxGroupItemControl::KeyTyped(KeyEvent* event) {
    if (event == nullptr || !IsCurrentOnPage()) {
        return;
    }
    juxString* text = CurrentInputText();
    if (text == nullptr) {
        return;
    }
    // The first key an entered cell takes stands in place of its text; a refused key leaves it entered.
    juxString typed;
    if (!TypedCellText(m_replaceOnType ? juxString() : *text, static_cast<char16_t>(event->GetKeyCode()),
                       m_currentColumn.EqualsNoCase(kQuantity), typed)) {
        return;
    }
    *text = typed;
    m_replaceOnType = false;
    // Comes after the new text is stored, as the amount is worked out from it.
    RecalculateAmount();
    Repaint();
}

void juxGroupItemControl::EditCurrentCell(bool empty) {
    if (!IsCurrentOnPage()) {
        return;
    }
    juxString* text = CurrentInputText();
    if (text == nullptr) {
        return;
    }
    // An entered cell is emptied by either key, as a selected text is; after a typed key Backspace drops
    // the last character and Delete empties. The keys typed next are added to what is left.
    if (m_replaceOnType) {
        empty = true;
        m_replaceOnType = false;
    }
    // Nothing to remove, but the entered state has already ended above.
    if (text->IsEmpty()) {
        return;
    }
    *text = empty ? juxString() : text->Left(text->GetLength() - 1);
    RecalculateAmount();
    Repaint();
}

void juxGroupItemControl::KeyBackspace(KeyEvent*) {
    EditCurrentCell(false);
}

void juxGroupItemControl::KeyDelete(KeyEvent*) {
    EditCurrentCell(true);
}

// Moving with the keys.

void juxGroupItemControl::ShowFromFirst(int first) {
    // With fewer rows than a page holds the wanted start is negative and becomes 0: 3 rows less a
    // page of 10 is -7.
    m_firstVisibleRow = std::max(first, 0);
}

// Scrolls just far enough to make the row the last line, and not at all if the page already
// reaches it: page 0 to 9 and row 10 give 1 to 10. Both ends are set, so IsCurrentOnPage holds for
// the row at once.
void juxGroupItemControl::ShowUpToLast(int row) {
    if (row > m_lastVisibleRow) {
        m_lastVisibleRow = row;
        m_firstVisibleRow = std::max(row - m_pageRows + 1, 0);
    }
}

void juxGroupItemControl::KeyUp(KeyEvent*) {
    const CellEntry entry(*this);
    const int i = m_currentRow;
    if (IsCurrentOnPage() && i > 0) {
        m_currentRow = i - 1;
        // The page follows a current row that moves above it.
        if (m_currentRow < m_firstVisibleRow) {
            m_firstVisibleRow = m_currentRow;
        }
    } else if (m_firstVisibleRow >= 1) {
        // The current row is the first one or off the page, so the page alone moves up a line.
        --m_firstVisibleRow;
    } else {
        return;
    }
    CheckCurrentColumn();
    Repaint();
}

void juxGroupItemControl::KeyDown(KeyEvent*) {
    const CellEntry entry(*this);
    const int last = static_cast<int>(m_rows.size()) - 1;
    if (IsCurrentOnPage() && m_currentRow < last) {
        ++m_currentRow;
        ShowUpToLast(m_currentRow);
    } else if (m_lastVisibleRow < last) {
        ++m_firstVisibleRow;
    } else {
        return;
    }
    CheckCurrentColumn();
    Repaint();
}

// Moves the current row up by a page, stopping at row 0: from row 12 with 10 to a page to row 2.
// The page start follows only if the new row lies above it.
void juxGroupItemControl::KeyPageUp(KeyEvent*) {
    const CellEntry entry(*this);
    if (IsCurrentOnPage() && m_currentRow > 0) {
        m_currentRow = std::max(0, m_currentRow - m_pageRows);
        m_firstVisibleRow = std::min(m_firstVisibleRow, m_currentRow);
    } else if (m_firstVisibleRow >= 1) {
        m_firstVisibleRow = std::max(0, m_firstVisibleRow - m_pageRows);
    } else {
        return;
    }
    CheckCurrentColumn();
    Repaint();
}

void juxGroupItemControl::KeyPageDown(KeyEvent*) {
    const CellEntry entry(*this);
    const int last = static_cast<int>(m_rows.size()) - 1;
    if (IsCurrentOnPage() && m_currentRow < last) {
        // Stops at the last row: of 25 rows with 10 to a page, row 18 leads to 24 and the page
        // shows 15 to 24.
        m_currentRow = std::min(m_currentRow + m_pageRows, last);
        ShowUpToLast(m_currentRow);
    } else if (m_lastVisibleRow < last) {
        // Off the page, the end moves first and the start follows from it: an end at row 9 becomes
        // 19 and the start 10.
        m_lastVisibleRow = std::min(m_lastVisibleRow + m_pageRows, last);
        ShowFromFirst(m_lastVisibleRow - m_pageRows + 1);
    } else {
        return;
    }
    CheckCurrentColumn();
    Repaint();
}

void juxGroupItemControl::KeyHome(KeyEvent*) {
    const CellEntry entry(*this);
    if (IsCurrentOnPage() && m_currentRow > 0) {
        m_currentRow = 0;
        m_firstVisibleRow = 0;
    } else if (m_firstVisibleRow >= 1) {
        m_firstVisibleRow = 0;
    } else {
        return;
    }
    CheckCurrentColumn();
    Repaint();
}

void juxGroupItemControl::KeyEnd(KeyEvent*) {
    const CellEntry entry(*this);
    const int last = static_cast<int>(m_rows.size()) - 1;
    const int count = static_cast<int>(m_rows.size());
    if (IsCurrentOnPage() && m_currentRow < last) {
        m_currentRow = last;
        // If the last row already shows, the page stays; otherwise it is filled from the bottom,
        // so 25 rows with 10 to a page start at 15.
        if (last > m_lastVisibleRow) {
            m_lastVisibleRow = last;
            ShowFromFirst(count - m_pageRows);
        }
    } else if (m_lastVisibleRow < last) {
        m_lastVisibleRow = last;
        ShowFromFirst(count - m_pageRows);
    } else {
        return;
    }
    CheckCurrentColumn();
    Repaint();
}

void juxGroupItemControl::MouseWheel(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    // Whole notches only: 240 gives 2 steps up, -120 one step down, and 60 none, the remainder
    // being dropped. Each step is a full KeyUp or KeyDown, so the wheel moves the current row too.
    const int notches = event->GetWheelDelta() / kWheelNotch;
    for (int i = 0; i < notches; ++i) {
        KeyUp(nullptr);
    }
    for (int i = 0; i < -notches; ++i) {
        KeyDown(nullptr);
    }
}

void juxGroupItemControl::SetFirstVisibleRow(int64_t row) {
    // Checked in 64 bits before the cast to int; a row outside the list is ignored.
    if (row < 0 || row >= static_cast<int64_t>(m_rows.size())) {
        return;
    }
    const CellEntry entry(*this);
    m_firstVisibleRow = static_cast<int>(row);
    // The page may be short at the end: row 20 of 25 with 10 to a page gives 24, not 29.
    m_lastVisibleRow = std::min(m_firstVisibleRow + m_pageRows - 1, static_cast<int>(m_rows.size()) - 1);
    // Unlike scrolling with the keys, this pulls the current row onto the page at its nearer end.
    if (m_currentRow < m_firstVisibleRow) {
        m_currentRow = m_firstVisibleRow;
    } else if (m_currentRow > m_lastVisibleRow) {
        m_currentRow = m_lastVisibleRow;
    }
    Repaint();
}

// Tab.

int juxGroupItemControl::ForwardTab() {
    int i = m_currentRow;
    const int count = static_cast<int>(m_rows.size());
    juxString column;
    // From a quantity the next stop is the unit price of the same row, which needs no check
    // because an item row takes one whenever it is current.
    if (m_currentColumn.EqualsNoCase(kQuantity)) {
        column = juxString(kUnitPrice);
    } else if (m_currentColumn.EqualsNoCase(kUnitPrice) || m_currentColumn.EqualsNoCase(kAmount)) {
        // This row has no further stop, so the search starts on the next one.
        while (column.IsEmpty() && i + 1 < count) {
            ++i;
            column = TabStop(m_rows[static_cast<size_t>(i)], kQuantity);
        }
    } else {
        // With no editable column current, the current row itself is looked at first. The break
        // comes before the increment, so i names the row found.
        for (; i < count && column.IsEmpty(); ++i) {
            column = TabStop(m_rows[static_cast<size_t>(i)], kQuantity);
            if (!column.IsEmpty()) {
                break;
            }
        }
    }
    // No stop is left: the column is emptied, the row stays, and 0 tells the caller that Tab was
    // not used up.
    if (column.IsEmpty()) {
        m_currentColumn = juxString();
        Repaint();
        return 0;
    }
    m_currentColumn = column;
    m_currentRow = i;
    ShowUpToLast(i);
    Repaint();
    return 1;
}

int juxGroupItemControl::BackwardTab() {
    int i = m_currentRow;
    // On row 0 Shift+Tab counts as handled and leaves the cell as it is.
    if (i == 0) {
        Repaint();
        return 1;
    }
    juxString column;
    if (m_currentColumn.EqualsNoCase(kUnitPrice) && m_quantityEditable) {
        column = juxString(kQuantity);
    } else if (m_currentColumn.EqualsNoCase(kQuantity) || m_currentColumn.EqualsNoCase(kUnitPrice) ||
               m_currentColumn.EqualsNoCase(kAmount)) {
        // Going back enters an item at its unit price, the last stop of its row. Here the search
        // does look at row 0, since i is lowered before the row is read.
        while (column.IsEmpty() && i > 0) {
            --i;
            column = TabStop(m_rows[static_cast<size_t>(i)], kUnitPrice);
        }
    } else {
        // Row 0 is where the search stops; it is not looked at.
        for (; i > 0; --i) {
            column = TabStop(m_rows[static_cast<size_t>(i)], kUnitPrice);
            if (!column.IsEmpty()) {
                break;
            }
        }
    }
    if (column.IsEmpty()) {
        // No editable cell before this one: leave the grid, as forward Tab does at its end.
        m_currentColumn = juxString();
        Repaint();
        return 0;
    }
    m_currentColumn = column;
    m_currentRow = i;
    m_firstVisibleRow = std::min(m_firstVisibleRow, i);
    Repaint();
    return 1;
}

// Returns 1 when Tab was handled inside the grid, and 0 when no stop was left or the current row
// is off the page; in the latter case nothing changes. A null event counts as plain Tab.
int juxGroupItemControl::KeyTab(KeyEvent* event) {
    if (!IsCurrentOnPage()) {
        return 0;
    }
    const CellEntry entry(*this);
    return event != nullptr && event->IsShiftDown() != 0 ? BackwardTab() : ForwardTab();
}

void juxGroupItemControl::FocusGained(FocusEvent*) {
    // The focus coming back, by a press or a key, enters the current cell again.
    m_replaceOnType = true;
    Repaint();
}

void juxGroupItemControl::FocusLost(FocusEvent*) {
    Repaint();
}
