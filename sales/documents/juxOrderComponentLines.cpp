// The order document's lines: adding, replacing, reading and removing them, the selected cell, and the
// look-up of a typed SKU through the listener.
#include "sales/documents/juxOrderComponent.h"

#include "core/juxMessageBox.h"
#include "sales/documents/OrderComponentListener.h"

#include <algorithm>
#include <utility>

namespace {

// Only the SKU decides: a line with a description or a quantity but no SKU still counts as blank,
// both for the refusal in InsertLine and for where new lines go.
bool IsBlank(const juxOrderComponent::Line& line) {
    return line.sku.IsEmpty();
}

// The fields AddLine and SetLine take, into a line; the amounts, the flags, the employee name and the
// hit rectangle are left to the caller.
void WriteFields(juxOrderComponent::Line& line, const juxString& itemNumber, const juxString& sku,
                 const juxString& partNumber, const juxString& description, const juxString& quantity,
                 const juxString& unitPrice, const juxString& taxCode, double taxPercent,
                 double discountPercent, const juxString& passThrough, double optionsPrice, int serviceFlag,
                 const juxString& rowDate, const juxString& employeeNumber) {
    line.itemNumber = itemNumber;
    line.sku = sku;
    line.partNumber = partNumber;
    line.description = description;
    line.quantity = quantity;
    line.unitPrice = unitPrice;
    line.taxCode = taxCode;
    line.taxPercent = taxPercent;
    line.discountPercent = discountPercent;
    line.passThrough = passThrough;
    line.optionsPrice = optionsPrice;
    line.serviceFlag = serviceFlag;
    line.rowDate = rowDate;
    line.employeeNumber = employeeNumber;
}

} // namespace

// The pointer leads into m_lines, so adding or removing lines can leave it dangling. Code that
// calls the listener in between has to look the row up again by index.
const juxOrderComponent::Line* juxOrderComponent::FindLine(int index) const {
    return index >= 0 && index < GetLineCount() ? &m_lines[static_cast<size_t>(index)] : nullptr;
}

juxOrderComponent::Line* juxOrderComponent::LineAt(int index) {
    return index >= 0 && index < GetLineCount() ? &m_lines[static_cast<size_t>(index)] : nullptr;
}

// Answers 0 without a repaint when InsertLine refuses the line. The fields WriteFields skips keep
// the defaults of a fresh Line.
int juxOrderComponent::AddLine(const juxString& itemNumber, const juxString& sku, const juxString& partNumber,
                               const juxString& description, const juxString& quantity,
                               const juxString& unitPrice, const juxString& taxCode, double taxPercent,
                               double discountPercent, const juxString& passThrough, double optionsPrice,
                               int serviceFlag, const juxString& rowDate, const juxString& employeeNumber,
                               int select) {
    Line line;
    WriteFields(line, itemNumber, sku, partNumber, description, quantity, unitPrice, taxCode, taxPercent,
                discountPercent, passThrough, optionsPrice, serviceFlag, rowDate, employeeNumber);
    if (InsertLine(std::move(line), select) == 0) {
        return 0;
    }
    Repaint();
    return 1;
}

int juxOrderComponent::InsertLine(Line line, int select) {
    const bool blank = IsBlank(line);
    const bool endsBlank = !m_lines.empty() && IsBlank(m_lines.back());
    // At most one blank line ends the list this way.
    if (blank && endsBlank) {
        return 0;
    }
    // Example: with A, B and a blank line, adding C gives A, B, C, blank. The reverse search stops
    // at B and base() is the position just after it; when no line has an SKU the search ends at
    // rend(), whose base() is begin().
    if (!blank && endsBlank) {
        // Before the trailing blank lines: after the last line with an SKU, first when none has one.
        const auto lastWithSku =
            std::find_if(m_lines.rbegin(), m_lines.rend(), [](const Line& each) { return !IsBlank(each); });
        m_lines.insert(lastWithSku.base(), std::move(line));
    } else {
        m_lines.push_back(std::move(line));
    }
    // A blank line holds no SKU to save, so adding one leaves the document unmodified.
    if (!blank) {
        m_modified = 1;
    }
    // The last row is selected, which is the trailing blank line when the new line went in before
    // it. The view is set to end there: 12 lines with 10 visible rows give rows 2 to 11. With no
    // visible rows known yet, the selection stays as it was.
    if (select != 0 && m_visibleRowCount >= 1) {
        const int count = GetLineCount();
        m_selectedRow = count - 1;
        m_lastVisibleRow = count - 1;
        m_firstVisibleRow = std::max(0, count - m_visibleRowCount);
        SelectCell(count - 1, u"SKU");
    }
    return 1;
}

int juxOrderComponent::SetLine(int index, const juxString& itemNumber, const juxString& sku,
                               const juxString& partNumber, const juxString& description,
                               const juxString& quantity, const juxString& unitPrice,
                               const juxString& taxCode, double taxPercent, double discountPercent,
                               const juxString& passThrough, double optionsPrice, int serviceFlag,
                               const juxString& rowDate, const juxString& employeeNumber) {
    Line* line = LineAt(index);
    if (line == nullptr) {
        return 0;
    }
    WriteFields(*line, itemNumber, sku, partNumber, description, quantity, unitPrice, taxCode, taxPercent,
                discountPercent, passThrough, optionsPrice, serviceFlag, rowDate, employeeNumber);
    // Stale until the next totals run.
    line->taxAmount = 0;
    line->discountAmount = 0;
    // The SKU set here came from the caller, not from typing, so CheckSku must not look it up when
    // the selection leaves the cell.
    line->skuChanged = 0;
    m_modified = 1;
    Repaint();
    return 1;
}

// On an index out of range the answer is 0 and the caller's variables keep their values.
int juxOrderComponent::GetLine(int index, juxString& itemNumber, juxString& sku, juxString& partNumber,
                               juxString& description, juxString& quantity, juxString& unitPrice,
                               juxString& taxCode, double& taxPercent, double& taxAmount,
                               double& discountPercent, double& discountAmount, juxString& passThrough,
                               double& optionsPrice, int& serviceFlag, juxString& rowDate,
                               juxString& employeeNumber) const {
    const Line* line = FindLine(index);
    if (line == nullptr) {
        return 0;
    }
    itemNumber = line->itemNumber;
    sku = line->sku;
    partNumber = line->partNumber;
    description = line->description;
    quantity = line->quantity;
    unitPrice = line->unitPrice;
    taxCode = line->taxCode;
    taxPercent = line->taxPercent;
    taxAmount = line->taxAmount;
    discountPercent = line->discountPercent;
    discountAmount = line->discountAmount;
    passThrough = line->passThrough;
    optionsPrice = line->optionsPrice;
    serviceFlag = line->serviceFlag;
    rowDate = line->rowDate;
    employeeNumber = line->employeeNumber;
    return 1;
}

void juxOrderComponent::DeleteSelectedLine() {
    if (FindLine(m_selectedRow) == nullptr) {
        return;
    }
    m_lines.erase(m_lines.begin() + m_selectedRow);
    // Taken after the erase. Deleting row 4 of 5 lines gives lastIndex 3, and the selection moves
    // up to row 3; deleting the only line gives -1, which SelectCell ignores.
    const int lastIndex = GetLineCount() - 1;
    m_selectedRow = std::min(m_selectedRow, lastIndex);
    // When the view reached the old end, it scrolls up one row so that the removed line leaves no
    // gap at the bottom: 10 lines seen from row 3 are then seen from row 2.
    if (m_lastVisibleRow >= lastIndex && m_firstVisibleRow > 0) {
        --m_firstVisibleRow;
    }
    SelectCell(m_selectedRow, m_selectedColumn);
    m_modified = 1;
    Repaint();
}

void juxOrderComponent::ClearLines() {
    if (m_lines.empty()) {
        return;
    }
    m_lines.clear();
    Repaint();
}

// A row out of range leaves the selection as it was. This only moves the selection: callers that
// must not leave an unchecked SKU run CheckSku first.
void juxOrderComponent::SelectCell(int row, const juxString& columnKey) {
    Line* line = LineAt(row);
    if (line == nullptr) {
        return;
    }
    // Compared before the two members are overwritten; columnKey may even be m_selectedColumn
    // itself, as in MoveSelectionTo.
    const bool moved = !columnKey.EqualsNoCase(m_selectedColumn) || row != m_selectedRow;
    m_selectedColumn = columnKey;
    m_selectedRow = row;
    // Selecting the current cell again keeps its caret and selection.
    if (!moved) {
        return;
    }
    // TextCellOf and NumberCellOf go by m_selectedColumn, so it has to be set by now. For a column
    // such as ITEMTOTAL both give null and there is no text to put a caret in.
    juxString* text = TextCellOf(*line);
    if (text == nullptr) {
        text = NumberCellOf(*line);
    }
    if (text != nullptr) {
        m_cellEditor.ResetCaret(*text);
    }
}

// Selecting the whole number makes the next typed character start a new one, since KeyTyped begins
// from an empty text when all is selected. SelectCell must come first, because it resets the caret
// and sets the column NumberCellOf reads.
void juxOrderComponent::EnterCell(int row, const juxString& columnKey) {
    SelectCell(row, columnKey);
    if (Line* line = LineAt(row); line != nullptr && NumberCellOf(*line) != nullptr) {
        m_cellEditor.SelectAllOnFocus(this);
    }
}

int juxOrderComponent::AskListener(ItemQuery query, ItemValues& v) {
    if (m_listener == nullptr) {
        return 0;
    }
    return (m_listener->*query)(v.itemNumber, v.sku, v.partNumber, v.description, v.quantity, v.unitPrice,
                                v.taxCode, v.taxPercent, v.discountPercent, v.passThrough, v.optionsPrice,
                                v.serviceFlag, v.rowDate, v.employeeNumber);
}

// Not routed through AskListener because SkuEntered takes the SKU first and has no part number.
// The SKU goes in through v and the item's values come back in it.
int juxOrderComponent::LookUpSku(ItemValues& v) {
    if (m_listener == nullptr) {
        return 0;
    }
    return m_listener->SkuEntered(v.sku, v.itemNumber, v.description, v.quantity, v.unitPrice, v.taxCode,
                                  v.taxPercent, v.discountPercent, v.passThrough, v.optionsPrice,
                                  v.serviceFlag, v.rowDate, v.employeeNumber);
}

// Without a listener every quantity is accepted. The listener may change the lines while
// answering, so line pointers taken before the call must be fetched again.
bool juxOrderComponent::AcceptsQuantity(int index, const juxString& itemNumber, const juxString& quantity) {
    return m_listener == nullptr || m_listener->AcceptQuantity(index, itemNumber, quantity) != 0;
}

int juxOrderComponent::AddItemLine(const ItemValues& v, int select) {
    return AddLine(v.itemNumber, v.sku, v.partNumber, v.description, v.quantity, v.unitPrice, v.taxCode,
                   v.taxPercent, v.discountPercent, v.passThrough, v.optionsPrice, v.serviceFlag, v.rowDate,
                   v.employeeNumber, select);
}

void juxOrderComponent::WriteItem(Line& line, const ItemValues& v) {
    WriteFields(line, v.itemNumber, v.sku, v.partNumber, v.description, v.quantity, v.unitPrice, v.taxCode,
                v.taxPercent, v.discountPercent, v.passThrough, v.optionsPrice, v.serviceFlag, v.rowDate,
                v.employeeNumber);
}

// Answers 1 when the selection may leave the cell and 0 when it must stay. Only an SKU edited
// since its last successful look-up, and not empty, is sent to the listener; everything else
// passes at once.
int juxOrderComponent::CheckSku(int row, const juxString& columnKey) {
    const Line* line = FindLine(row);
    if (!columnKey.EqualsNoCase(u"SKU") || line == nullptr || line->skuChanged == 0 || line->sku.IsEmpty() ||
        m_listener == nullptr) {
        return 1;
    }
    // A copy, because the line may be gone after the call, and the SKU as typed is still needed to
    // compare with the one the listener gives back.
    const juxString typed = line->sku;
    ItemValues found;
    found.sku = typed;
    const int answer = LookUpSku(found);
    // The host may have changed the lines while it answered: the row is looked up again.
    Line* answered = LineAt(row);
    // The row no longer exists, so nothing is left to hold the selection for.
    if (answered == nullptr) {
        return 1;
    }
    // Example: with quantity "3" and SKU "ab1" typed, an answer of "AB1" keeps "3", as case does
    // not count, while an answer of "XY2" takes the listener's quantity. A quantity of "0" is
    // replaced either way.
    if (answer != 0) {
        // The line keeps its quantity while the host keeps the SKU as typed.
        const juxString quantity =
            answered->quantity.ToLong() >= 1 && found.sku.EqualsNoCase(typed) ? answered->quantity : found.quantity;
        if (!AcceptsQuantity(row, found.itemNumber, quantity)) {
            // The typed SKU stays with its flag, and the selection with it, for the user to correct.
            return 0;
        }
        // The host answered: the row is looked up again.
        answered = LineAt(row);
        if (answered == nullptr) {
            return 1;
        }
        // The part number stays: the look-up does not give one.
        const juxString partNumber = answered->partNumber;
        // WriteItem overwrites the part number and the quantity too, so both are put back after
        // it. Clearing skuChanged comes last and ends the look-ups until the SKU is edited again.
        WriteItem(*answered, found);
        answered->partNumber = partNumber;
        answered->quantity = quantity;
        answered->skuChanged = 0;
        return 1;
    }
    answered->sku = found.sku;
    // The typed SKU stays with its flag, so the question comes again when the cell is left next time.
    return AskQuestion(u"The SKU you have entered is invalid, proceed anyway?", u"Invalid product code",
                       kQuestionYesNo) == kAnswerYes
               ? 1
               : 0;
}
