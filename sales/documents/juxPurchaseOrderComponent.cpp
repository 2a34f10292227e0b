// The purchase-order document: construction, the host's texts, the lines, the totals, the current cell
// and the view.
#include "sales/documents/juxPurchaseOrderComponent.h"

#include "core/juxDateTime.h"
#include "sales/documents/SellerTelephone.h"

#include <algorithm>

juxPurchaseOrderComponent::juxPurchaseOrderComponent()
    : m_currentColumn(kDescription), m_subtotalText(u"0.00"), m_totalText(u"0.00") {
    m_className = GetClassName();
}

juxPurchaseOrderComponent::~juxPurchaseOrderComponent() = default;

void juxPurchaseOrderComponent::SetCompanyInfo(const juxString& name, const juxString& addressLine,
                                               const juxString& cityLine, const juxString& telephone) {
    m_companyName = name;
    m_companyAddressLine = addressLine;
    m_companyCityLine = cityLine;
    m_companyTelephone = SellerTelephone(telephone);
    Repaint();
}

void juxPurchaseOrderComponent::SetHeader(const juxString& orderNumber, const juxString& storedDate,
                                          const juxString& note) {
    m_orderNumber = orderNumber;
    // An empty date skips FormatStoredDate and is kept empty, so an order without a date shows a
    // blank beside DATE:.
    m_orderDate = storedDate.IsEmpty() ? storedDate : FormatStoredDate(storedDate);
    m_note = note;
    Repaint();
}

void juxPurchaseOrderComponent::SetShipVia(const juxString& shipCompanyNumber,
                                           const juxString& shipCompanyName, const juxString& shipCodeNumber,
                                           const juxString& shipCode) {
    // The number only decides whether the header has a SHIP BY#: row; the row itself shows the
    // name and the code.
    m_shipCompanyNumber = shipCompanyNumber;
    m_shipCompanyName = shipCompanyName;
    m_shipCodeNumber = shipCodeNumber;
    m_shipCode = shipCode;
    Repaint();
}

void juxPurchaseOrderComponent::SetVendor(const juxString& vendorNumber, const juxString& accountNumber,
                                          const juxString& vendorName, const juxString& line1,
                                          const juxString& line2, const juxString& line3) {
    m_vendorNumber = vendorNumber;
    // Set with the vendor but shown in the header's ACCOUNT#: row, not in the vendor box.
    m_accountNumber = accountNumber;
    m_vendorName = vendorName;
    m_vendorLine1 = line1;
    m_vendorLine2 = line2;
    m_vendorLine3 = line3;
    Repaint();
}

int juxPurchaseOrderComponent::AddLine(const juxString& itemNumber, const juxString& partNumber,
                                       const juxString& description, const juxString& quantity,
                                       const juxString& unitPrice, const juxString& date,
                                       const juxString& employeeNumber, const juxString& storedQuantity,
                                       int select) {
    if (itemNumber.IsEmpty()) {
        return 0;
    }
    // The line's total stays 0.0 until RecalculateTotals runs, which Paint does before it draws.
    Line line;
    line.itemNumber = itemNumber;
    line.partNumber = partNumber;
    line.description = description;
    line.storedQuantity = storedQuantity;
    line.quantity = quantity;
    line.unitPrice = unitPrice;
    line.date = date;
    line.employeeNumber = employeeNumber;
    m_lines.push_back(line);
    ++m_listChanges;
    // Before the first drawing no row is known to fit, so nothing is selected or scrolled.
    if (select != 0 && m_visibleLineCount >= 1) {
        const int last = GetLineCount() - 1;
        m_currentLine = last;
        m_lastVisibleLine = last;
        // Puts the new line in the bottom row: with 12 lines and 5 rows, last is 11 and the view
        // starts at 7. With 3 lines the sum gives -1, so it is held at 0.
        m_firstVisibleLine = std::max(last - m_visibleLineCount + 1, 0);
        m_currentColumn = kDescription;
    }
    Repaint();
    return 1;
}

int juxPurchaseOrderComponent::GetLine(int index, juxString& itemNumber, juxString& partNumber,
                                       juxString& description, juxString& quantity, juxString& unitPrice,
                                       juxString& date, juxString& employeeNumber,
                                       juxString& storedQuantity) const {
    const Line* line = FindLine(index);
    if (line == nullptr) {
        return 0;
    }
    itemNumber = line->itemNumber;
    partNumber = line->partNumber;
    description = line->description;
    quantity = line->quantity;
    unitPrice = line->unitPrice;
    date = line->date;
    employeeNumber = line->employeeNumber;
    storedQuantity = line->storedQuantity;
    return 1;
}

// The pointer leads into m_lines, so it must not be kept across AddLine, DeleteSelectedLine or
// Clear, which can move or destroy the lines.
const juxPurchaseOrderComponent::Line* juxPurchaseOrderComponent::FindLine(int index) const {
    return IsValidLine(index) ? &m_lines[static_cast<size_t>(index)] : nullptr;
}

void juxPurchaseOrderComponent::DeleteSelectedLine() {
    // The current line can lie outside the list: it is 0 before a first line is added, and Clear
    // leaves it where it was.
    if (!IsValidLine(m_currentLine)) {
        return;
    }
    m_lines.erase(m_lines.begin() + m_currentLine);
    ++m_listChanges;
    // Counted after the erase. The index stays, so the line that followed becomes current;
    // deleting the last of 4 lines leaves a count of 3 and steps back to 2.
    const int count = GetLineCount();
    // -1 once the list is empty.
    m_currentLine = std::min(m_currentLine, count - 1);
    if (m_lastVisibleLine >= count - 1 && m_firstVisibleLine > 0) {
        --m_firstVisibleLine;
    }
    // The cell stays the same, but the call drops the text selection, so the next character typed
    // does not replace the number of the line that moved up. With an empty list the row is -1 and
    // nothing changes.
    SelectCell(m_currentLine, m_currentColumn);
    m_modified = 1;
    Repaint();
}

void juxPurchaseOrderComponent::Clear() {
    // The loop goes over pointers because a braced list of strings would hold constant copies, and
    // the members would stay filled.
    for (juxString* text : {&m_orderNumber, &m_orderDate, &m_note, &m_shipCompanyNumber, &m_shipCompanyName,
                            &m_shipCodeNumber, &m_shipCode, &m_vendorNumber, &m_accountNumber, &m_vendorName,
                            &m_vendorLine1, &m_vendorLine2, &m_vendorLine3}) {
        *text = juxString();
    }
    m_lines.clear();
    ++m_listChanges;
    m_modified = 0;
    Repaint();
}

void juxPurchaseOrderComponent::RecalculateTotals() {
    double sum = 0.0;
    for (Line& line : m_lines) {
        // The products are summed unrounded: three lines of 1 at 0.333 add up to 0.999, although
        // each line shows only two decimals.
        line.itemTotal = line.quantity.ToDouble() * line.unitPrice.ToDouble();
        sum += line.itemTotal;
    }
    m_subtotalText = juxString::FromDouble(sum, 2);
    m_totalText = juxString::FromDouble(sum, 2);
}

// Neither scrolls nor repaints; that is left to the caller. A row outside the lines changes
// nothing, not even the text selection.
void juxPurchaseOrderComponent::SelectCell(int row, const juxString& key) {
    if (!IsValidLine(row)) {
        return;
    }
    m_currentColumn = key;
    m_currentLine = row;
    m_numberTextSelected = false;
}

void juxPurchaseOrderComponent::EnterCell(int row, const juxString& key) {
    SelectCell(row, key);
    // Must follow SelectCell, which clears this flag and sets the cell that CurrentNumberText
    // looks at.
    m_numberTextSelected = CurrentNumberText() != nullptr;
}

void juxPurchaseOrderComponent::SetFirstVisibleRow(int64_t row) {
    const int count = GetLineCount();
    if (row < 0 || row >= count) {
        return;
    }
    m_firstVisibleLine = static_cast<int>(row);
    m_lastVisibleLine = m_firstVisibleLine + m_visibleLineCount;
    // Stops the view at the end of the list: with 20 lines and 5 rows, asking for row 17 gives a
    // view that starts at 15. A list shorter than the view starts at 0.
    if (m_lastVisibleLine > count - 1) {
        m_lastVisibleLine = count - 1;
        m_firstVisibleLine = std::max(count - m_visibleLineCount, 0);
    }
    Repaint();
}

void juxPurchaseOrderComponent::MakeCurrentGoingDown(int index) {
    m_currentLine = index;
    if (index > m_lastVisibleLine) {
        m_lastVisibleLine = index;
        m_firstVisibleLine = std::max(index - m_visibleLineCount + 1, 0);
    }
}

void juxPurchaseOrderComponent::MakeCurrentGoingUp(int index) {
    m_currentLine = index;
    if (index < m_firstVisibleLine) {
        // The last visible line is left as it was; the next Paint works it out from the first.
        m_firstVisibleLine = index;
    }
}
