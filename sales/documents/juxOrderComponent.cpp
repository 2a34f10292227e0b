// The order document: construction, the set-up of its header and blocks, and the totals.
#include "sales/documents/juxOrderComponent.h"

#include "core/juxDateTime.h"
#include "sales/documents/SellerTelephone.h"

juxOrderComponent::juxOrderComponent() {
    m_className = GetClassName();
}

juxOrderComponent::~juxOrderComponent() = default;

// The mode is not stored but read from the title on each call, so changing m_title is enough to
// change it. A title that matches none of the three counts as an invoice.
juxOrderComponent::Mode juxOrderComponent::GetMode() const {
    if (m_title.EqualsNoCase(kReturnInvoiceTitle)) {
        return Mode::ReturnInvoice;
    }
    if (m_title.EqualsNoCase(kReceivedInventoryTitle)) {
        return Mode::ReceivedInventory;
    }
    if (m_title.EqualsNoCase(kPurchaseOrderTitle)) {
        return Mode::PurchaseOrder;
    }
    return Mode::Invoice;
}

void juxOrderComponent::SetReturnInvoiceMode() {
    m_title = kReturnInvoiceTitle;
    Repaint();
}

void juxOrderComponent::SetCompanyInfo(const juxString& name, const juxString& addressLine,
                                       const juxString& cityLine, const juxString& telephone) {
    m_companyName = name;
    m_companyAddressLine = addressLine;
    m_companyCityLine = cityLine;
    // The mask is applied once, here; a telephone format changed later shows only after this is
    // called again.
    m_companyTelephone = SellerTelephone(telephone);
    Repaint();
}

void juxOrderComponent::SetHeader(const juxString& documentNumber, const juxString& storedDate,
                                  const juxString& note) {
    m_documentNumber = documentNumber;
    // From here on the member holds display text, so it must not be passed back in as a stored
    // date.
    m_documentDate = storedDate.IsEmpty() ? storedDate : FormatStoredDate(storedDate);
    m_note = note;
    Repaint();
}

void juxOrderComponent::SetShipVia(const juxString& shipCompanyNumber, const juxString& shipCompanyName,
                                   const juxString& shipCodeNumber, const juxString& shipCode) {
    m_shipCompanyNumber = shipCompanyNumber;
    m_shipCompanyName = shipCompanyName;
    m_shipCodeNumber = shipCodeNumber;
    m_shipCode = shipCode;
    Repaint();
}

void juxOrderComponent::SetCustomer(const juxString& customerNumber, const juxString& accountNumber,
                                    const juxString& billToName, const juxString& billToLine1,
                                    const juxString& billToLine2, const juxString& billToLine3,
                                    const juxString& shipToName, const juxString& shipToLine1,
                                    const juxString& shipToLine2, const juxString& shipToLine3) {
    m_customerNumber = customerNumber;
    m_accountNumber = accountNumber;
    // Slot 0 is the name and slots 1 to 3 the address lines, in both arrays; GetShipToName relies
    // on that order.
    m_billTo[0] = billToName;
    m_billTo[1] = billToLine1;
    m_billTo[2] = billToLine2;
    m_billTo[3] = billToLine3;
    m_shipTo[0] = shipToName;
    m_shipTo[1] = shipToLine1;
    m_shipTo[2] = shipToLine2;
    m_shipTo[3] = shipToLine3;
    Repaint();
}

// Besides the four texts this writes each line's discount, tax and total, which GetLine hands out
// as they stand, so it has to run after a line changes and before its amounts are read.
void juxOrderComponent::RecalculateTotals() {
    // All in doubles; only the texts are rounded.
    double subtotal = 0.0;
    double tax = 0.0;
    double discount = 0.0;
    for (Line& line : m_lines) {
        const double amount = line.quantity.ToDouble() * line.unitPrice.ToDouble();
        subtotal += amount;
        // The discount comes first because the tax is taken on what is left after it. With 3 at
        // 10.00, 10 percent discount and 5 percent tax, the amount is 30.00, the discount 3.00,
        // the tax 1.35 on 27.00 and the line total 28.35.
        line.discountAmount = line.discountPercent * amount / 100.0;
        line.taxAmount = (amount - line.discountAmount) * line.taxPercent / 100.0;
        line.lineTotal = (amount + line.taxAmount) - line.discountAmount;
        tax += line.taxAmount;
        discount += line.discountAmount;
    }
    m_totals.subtotal = juxString::FromDouble(subtotal, 2);
    m_totals.tax = juxString::FromDouble(tax, 2);
    m_totals.discount = juxString::FromDouble(discount, 2);
    // Rounded from the unrounded sums, not added up from the texts above, so it can differ from
    // them by a cent: a subtotal of 10.004 and a tax of 0.004 show as 10.00 and 0.00, but the
    // total as 10.01.
    m_totals.total = juxString::FromDouble((subtotal + tax) - discount, 2);
}

void juxOrderComponent::GetTotals(double& subtotal, double& tax, double& discount, double& total) {
    // Run first so that edits since the last drawing count; reading the texts back then gives the
    // caller the same rounded values the document shows.
    RecalculateTotals();
    subtotal = m_totals.subtotal.ToDouble();
    tax = m_totals.tax.ToDouble();
    discount = m_totals.discount.ToDouble();
    total = m_totals.total.ToDouble();
}
