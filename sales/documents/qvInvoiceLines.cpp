// The invoice document's lines: adding, replacing, reading and removing them, and the check of a typed
// SKU through the listener.
#include "sales/documents/qvInvoice.h"

#include "sales/documents/qvInvoiceListener.h"
#include "sales/invoices/ComputeInvoiceLine.h"
#include "sales/invoices/FormatRatePercent.h"

#include <algorithm>

namespace {

// Keeps the invoice's list of lines and the state that depends on it: totals, selection, visible
// window and modified flag. Item data travels as an ItemValues, copied out of a line with Of and
// put back with WriteTo, so callers and the listener work on a copy rather than on the line
// itself. Changes go into the line first, then the totals are recalculated and the view repainted,
// and the listener is told last, because it may change the list. After a call that can run host
// code or a dialog, a line pointer must pass HoldsLine before it is used again. A line counts as
// blank when its SKU is empty, whatever else it holds.
bool IsBlank(const qvInvoice::Line& line) {
    return line.sku.IsEmpty();
}

} // namespace

// The rates and the options price are text in the line and become numbers here. Status, regular
// price and the typed and edited marks are not part of the values, so a caller that needs them
// reads them from the line.
qvInvoice::ItemValues qvInvoice::ItemValues::Of(const Line& line) {
    ItemValues values;
    values.itemNumber = line.itemNumber;
    values.sku = line.sku;
    values.partNumber = line.partNumber;
    values.description = line.description;
    values.quantity = line.quantity;
    values.unitPrice = line.unitPrice;
    values.wholesalePrice = line.wholesalePrice;
    values.lastCost = line.lastCost;
    values.taxCode = line.taxCode;
    values.taxRatePercent = line.taxRatePercent.ToDouble();
    values.discountPercent = line.discountPercent.ToDouble();
    values.itemOptions = line.itemOptions;
    values.optionsPrice = line.optionsPrice.ToDouble();
    values.serviceFlag = line.serviceFlag;
    values.lineDate = line.lineDate;
    values.employeeNumber = line.employeeNumber;
    return values;
}

// Overwrites the item data but leaves status and skuEdited alone; callers set those themselves.
void qvInvoice::ItemValues::WriteTo(Line& line) const {
    line.itemNumber = itemNumber;
    line.sku = sku;
    line.partNumber = partNumber;
    line.description = description;
    line.quantity = quantity;
    line.unitPrice = unitPrice;
    // New item data brings a new base price: the regular price follows the unit price and the
    // typed mark is dropped. SetLine undoes both when the price did not change.
    line.regularPrice = unitPrice;
    line.priceTyped = 0;
    line.wholesalePrice = wholesalePrice;
    line.lastCost = lastCost;
    line.taxCode = taxCode;
    line.taxRatePercent = FormatRatePercent(taxRatePercent);
    line.discountPercent = FormatRatePercent(discountPercent);
    line.itemOptions = itemOptions;
    line.optionsPrice = juxString::FromDouble(optionsPrice, 2);
    line.serviceFlag = serviceFlag;
    line.lineDate = lineDate;
    line.employeeNumber = employeeNumber;
}

// Every index may be passed, including the -1 that stands for no line; whatever lies outside the
// list gives null, so callers test the pointer instead of the range.
qvInvoice::Line* qvInvoice::FindLine(int index) {
    return index >= 0 && index < GetLineCount() ? m_lines[static_cast<size_t>(index)].get() : nullptr;
}

const qvInvoice::Line* qvInvoice::FindLine(int index) const {
    return index >= 0 && index < GetLineCount() ? m_lines[static_cast<size_t>(index)].get() : nullptr;
}

// Compares addresses without reading through the pointer, so it may be asked about a line that has
// already been deleted. Lines are held by unique_ptr, so inserting or removing others does not
// move them and a held line keeps its address.
bool qvInvoice::HoldsLine(const Line* line) const {
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [line](const std::unique_ptr<Line>& each) { return each.get() == line; });
}

int qvInvoice::AddLine(const juxString& itemNumber, const juxString& sku, const juxString& partNumber,
                       const juxString& description, const juxString& quantity, const juxString& unitPrice,
                       const juxString& wholesalePrice, const juxString& lastCost, const juxString& taxCode,
                       double taxRatePercent, double discountPercent, const juxString& itemOptions,
                       double optionsPrice, int serviceFlag, const juxString& lineDate,
                       const juxString& employeeNumber, const juxString& status, int select) {
    // A blank line is never added after a blank last line.
    if (sku.IsEmpty() && !m_lines.empty() && IsBlank(*m_lines.back())) {
        // Nothing has been changed at this point; 0 tells the caller that no line was added.
        return 0;
    }
    auto line = std::make_unique<Line>();
    ItemValues{itemNumber,     sku,         partNumber, description,    quantity,        unitPrice,
               wholesalePrice, lastCost,    taxCode,    taxRatePercent, discountPercent, itemOptions,
               optionsPrice,   serviceFlag, lineDate,   employeeNumber}
        .WriteTo(*line);
    // The status is not among the item values, so it is stored separately.
    line->status = status;
    if (!sku.IsEmpty() && !m_lines.empty() && IsBlank(*m_lines.back())) {
        // After the last line that has a SKU (at the top when none has): blank lines stay at the end.
        const auto lastWithSku =
            std::find_if(m_lines.rbegin(), m_lines.rend(),
                         [](const std::unique_ptr<Line>& each) { return !IsBlank(*each); });
        // The base of a reverse iterator is the position just after the element it found. With
        // lines A, B, blank the search from the end stops at B, and the new line goes in at index
        // 2, before the blank one. With no SKU at all the base is the beginning.
        m_lines.insert(lastWithSku.base(), std::move(line));
    } else {
        m_lines.push_back(std::move(line));
    }
    // A blank line is only a place to type in, so adding one does not mark the document as
    // modified.
    if (!sku.IsEmpty()) {
        m_modified = 1;
    }
    RecalculateTotals();
    if (select && m_pageRows >= 1) {
        // Selects the last line of the list and puts it at the bottom of the window. With 12 lines
        // and 5 rows the selection is 11 and the window 7 to 11; with 3 lines the start would be
        // -2 and is held at 0.
        m_selectedLine = GetLineCount() - 1;
        m_lastVisibleLine = m_selectedLine;
        m_firstVisibleLine = std::max(0, m_selectedLine - m_pageRows + 1);
        Repaint();
    }
    return 1;
}

// Replaces the item data and status of an existing line; an index outside the list returns 0 and
// changes nothing. The listener is not told from here, unlike after an edit made in the document.
int qvInvoice::SetLine(int index, const juxString& itemNumber, const juxString& sku,
                       const juxString& partNumber, const juxString& description, const juxString& quantity,
                       const juxString& unitPrice, const juxString& wholesalePrice, const juxString& lastCost,
                       const juxString& taxCode, double taxRatePercent, double discountPercent,
                       const juxString& itemOptions, double optionsPrice, int serviceFlag,
                       const juxString& lineDate, const juxString& employeeNumber, const juxString& status) {
    Line* line = FindLine(index);
    if (line == nullptr) {
        return 0;
    }
    // These three are read before WriteTo, which overwrites the price, the regular price and the
    // typed mark. Without them, saving a line back with its price unchanged would lose what the
    // regular price was and that the price had been typed.
    const bool samePrice = line->unitPrice == unitPrice;
    const juxString regularPrice = line->regularPrice;
    const int priceTyped = line->priceTyped;
    ItemValues{itemNumber,     sku,         partNumber, description,    quantity,        unitPrice,
               wholesalePrice, lastCost,    taxCode,    taxRatePercent, discountPercent, itemOptions,
               optionsPrice,   serviceFlag, lineDate,   employeeNumber}
        .WriteTo(*line);
    if (samePrice) {
        line->regularPrice = regularPrice;
        line->priceTyped = priceTyped;
    }
    line->status = status;
    m_modified = 1;
    RecalculateTotals();
    Repaint();
    return 1;
}

// Fills the out arguments only when the line exists; on 0 they keep what the caller had in them.
// The tax and discount amounts are not stored in the line but computed on every call.
int qvInvoice::GetLine(int index, juxString& itemNumber, juxString& sku, juxString& partNumber,
                       juxString& description, juxString& quantity, juxString& unitPrice,
                       juxString& wholesalePrice, juxString& lastCost, juxString& taxCode,
                       double& taxRatePercent, double& taxAmount, double& discountPercent,
                       double& discountAmount, juxString& itemOptions, double& optionsPrice, int& serviceFlag,
                       juxString& lineDate, juxString& employeeNumber, juxString& status) const {
    const Line* line = FindLine(index);
    if (line == nullptr) {
        return 0;
    }
    const ItemValues values = ItemValues::Of(*line);
    // The amounts of the totals' own arithmetic, so what the host stores is what the footer shows.
    double discount = 0.0;
    double tax = 0.0;
    double lineTotal = 0.0;
    ComputeInvoiceLine(values.quantity.ToDouble(), values.unitPrice.ToDouble(), values.optionsPrice,
                       values.taxRatePercent, values.discountPercent, discount, tax, lineTotal);
    itemNumber = values.itemNumber;
    sku = values.sku;
    partNumber = values.partNumber;
    description = values.description;
    quantity = values.quantity;
    unitPrice = values.unitPrice;
    wholesalePrice = values.wholesalePrice;
    lastCost = values.lastCost;
    taxCode = values.taxCode;
    taxRatePercent = values.taxRatePercent;
    taxAmount = tax;
    discountPercent = values.discountPercent;
    discountAmount = discount;
    itemOptions = values.itemOptions;
    optionsPrice = values.optionsPrice;
    serviceFlag = values.serviceFlag;
    lineDate = values.lineDate;
    employeeNumber = values.employeeNumber;
    status = line->status;
    return 1;
}

// Changes the unit price alone: the regular price and the typed mark stay, which a full SetLine
// with a different price would reset. The listener is not told from here, so a host can reprice
// lines while it answers QuantityChanged without starting another round.
void qvInvoice::SetLinePrice(int index, const juxString& unitPrice) {
    Line* line = FindLine(index);
    if (line == nullptr) {
        return;
    }
    line->unitPrice = unitPrice;
    m_modified = 1;
    RecalculateTotals();
    Repaint();
}

void qvInvoice::SetLineTaxRate(int index, double taxRatePercent) {
    Line* line = FindLine(index);
    if (line == nullptr) {
        return;
    }
    // Six decimals as computed (the customer's rate), not the rate rule's shortened text.
    line->taxRatePercent = juxString::FromDouble(taxRatePercent, -1);
    m_modified = 1;
    RecalculateTotals();
    Repaint();
}

// Adds up the lines that share the item number, ignoring case, in whole units. An item on two
// lines with 2 and 3 gives 5; an item on no line gives 0.
int qvInvoice::GetQuantityOfItem(const juxString& itemNumber) const {
    int quantity = 0;
    for (const std::unique_ptr<Line>& line : m_lines) {
        if (line->itemNumber.EqualsNoCase(itemNumber)) {
            quantity += line->quantity.ToLong();
        }
    }
    return quantity;
}

// Tells the listener about one or two items, skipping empty numbers. When a line goes from item
// 100 to item 200 both are reported, the new one first, since both quantities changed; when the
// number stayed the same it is reported once.
void qvInvoice::QuantityChanged(const juxString& itemNumber, const juxString& otherItemNumber) {
    // Copies: the listener may remove the line the numbers came from.
    const juxString first = itemNumber;
    const juxString second = otherItemNumber;
    if (m_listener == nullptr) {
        return;
    }
    if (!first.IsEmpty()) {
        m_listener->QuantityChanged(first);
    }
    if (!second.IsEmpty() && !second.EqualsNoCase(first)) {
        m_listener->QuantityChanged(second);
    }
}

void qvInvoice::DeleteSelectedLine() {
    const Line* selected = FindLine(m_selectedLine);
    if (selected == nullptr) {
        return;
    }
    // Copied now because erasing the line destroys the string it would be read from.
    const juxString itemNumber = selected->itemNumber;
    m_lines.erase(m_lines.begin() + m_selectedLine);
    LeaveCell();
    const int lastIndex = GetLineCount() - 1;
    // If the last line was removed, the selection moves up to the new last one. Removing the only
    // line leaves -1, for which FindLine gives null.
    m_selectedLine = std::min(m_selectedLine, lastIndex);
    // Pulls the window up by one when it would show an empty row at its end. With 10 lines and a
    // window of 5 to 9, the last index becomes 8 and the window starts at 4.
    if (m_lastVisibleLine >= lastIndex && m_firstVisibleLine > 0) {
        --m_firstVisibleLine;
    }
    RecalculateTotals();
    m_modified = 1;
    Repaint();
    QuantityChanged(itemNumber);
}

void qvInvoice::ClearLines() {
    m_lines.clear();
    LeaveCell();
    // An emptied document has nothing to save, so it counts as unmodified.
    m_modified = 0;
    m_pressedButtonKey = juxString::FromChar(kNoButtonMarker);
    // With no pressed line, a mouse release still to come finds no row to act on.
    m_pressedLine = -1;
    // A last line before the first makes the visible range empty, so VisibleLineAt finds nothing
    // in it.
    m_lastVisibleLine = -1;
    m_firstVisibleLine = 0;
    m_selectedLine = 0;
    Repaint();
}

// Returns 1 on every path, also for an unknown SKU, so the result does not say whether the item
// was found. The listener is asked only about a SKU that was edited since the last check and is
// not empty.
int qvInvoice::CheckSku(int index, const juxString& columnKey) {
    Line* line = FindLine(index);
    if (!columnKey.EqualsNoCase(u"SKU") || line == nullptr || !line->skuEdited || line->sku.IsEmpty() ||
        m_listener == nullptr) {
        return 1;
    }
    const juxString itemBefore = line->itemNumber;
    // The host works on this copy, so what it writes before answering no is dropped. The part
    // number is not passed to it and comes back to the line unchanged.
    ItemValues values = ItemValues::Of(*line);
    const int found = m_listener->SkuEntered(
        values.sku, values.itemNumber, values.description, values.quantity, values.unitPrice,
        values.wholesalePrice, values.lastCost, values.taxCode, values.taxRatePercent, values.discountPercent,
        values.itemOptions, values.optionsPrice, values.serviceFlag, values.lineDate, values.employeeNumber);
    // The host may have changed the document while it answered.
    if (!HoldsLine(line)) {
        return 1;
    }
    if (found) {
        values.WriteTo(*line);
        // Marks the SKU as checked; otherwise leaving the column again would ask the host a second
        // time.
        line->skuEdited = 0;
        RecalculateTotals();
        Repaint();
        m_modified = 1;
        // Comes last because the listener may remove the line; after it the line pointer is not
        // used.
        QuantityChanged(values.itemNumber, itemBefore);
        return 1;
    }
    ShowWarning(u"The SKU you have entered is invalid.", juxString());
    // The document may have changed while the warning was shown, so the line is checked a second
    // time.
    if (!HoldsLine(line)) {
        return 1;
    }
    // The part number, the wholesale price, the last cost and the status stay.
    for (juxString* text :
         {&line->itemNumber, &line->sku, &line->description, &line->quantity, &line->unitPrice,
          &line->taxCode, &line->taxRatePercent, &line->discountPercent, &line->itemOptions,
          &line->optionsPrice, &line->lineDate, &line->employeeNumber}) {
        *text = juxString();
    }
    line->serviceFlag = 0;
    line->skuEdited = 0;
    RecalculateTotals();
    Repaint();
    // The line no longer carries its former item, so that item's quantity has dropped.
    QuantityChanged(itemBefore);
    return 1;
}

int qvInvoice::SetEditColumn(const juxString& key) {
    // The check runs on leaving the SKU column, before the key is replaced, as CheckSku ignores
    // other columns. It can call the host, which may remove lines, so a caller holding a line
    // pointer must test it afterwards.
    if (m_editColumn.EqualsNoCase(u"SKU")) {
        CheckSku(m_selectedLine, m_editColumn);
    }
    m_editColumn = key;
    return 1;
}
