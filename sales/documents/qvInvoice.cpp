// The invoice document: construction, the blocks, the header and the totals.
#include "sales/documents/qvInvoice.h"

#include "core/juxDateTime.h"
#include "core/juxRegisteredServices.h"
#include "sales/documents/SellerTelephone.h"
#include "sales/invoices/ComputeInvoiceLine.h"

// The other members start from the initial values in the class declaration; among them
// m_totalsStale is 1, so the first painting computes the totals.
qvInvoice::qvInvoice() {
    m_className = GetClassName();
}

qvInvoice::~qvInvoice() {
    ClearLines();
}

void qvInvoice::SetCompanyInfo(const juxString& companyName, const juxString& addressLine,
                               const juxString& cityLine, const juxString& telephone, const juxString& email,
                               const juxString& website) {
    // The values are matched to SellerBlock by position. All are juxString, so reordering its
    // fields or these arguments would still compile and put texts in the wrong place.
    m_seller = {companyName, addressLine, cityLine, SellerTelephone(telephone), email, website};
    Repaint();
}

void qvInvoice::SetCustomer(const juxString& customerNumber, const juxString& accountNumber,
                            const juxString& billToName, const juxString& billToLine1,
                            const juxString& billToLine2, const juxString& billToLine3,
                            const juxString& shipToName, const juxString& shipToLine1,
                            const juxString& shipToLine2, const juxString& shipToLine3) {
    m_customerNumber = customerNumber;
    m_accountNumber = accountNumber;
    // Filled by position as well: name first, then the three lines in order.
    m_billTo = {billToName, billToLine1, billToLine2, billToLine3};
    m_shipTo = {shipToName, shipToLine1, shipToLine2, shipToLine3};
    Repaint();
}

// Overwrites all six arguments, with the bill-to address only; the ship-to address is read through
// GetShipTo.
void qvInvoice::GetCustomer(juxString& customerNumber, juxString& accountNumber, juxString& billToName,
                            juxString& billToLine1, juxString& billToLine2, juxString& billToLine3) const {
    customerNumber = m_customerNumber;
    accountNumber = m_accountNumber;
    billToName = m_billTo.name;
    billToLine1 = m_billTo.line1;
    billToLine2 = m_billTo.line2;
    billToLine3 = m_billTo.line3;
}

void qvInvoice::SetShipVia(const juxString& shipCompanyNumber, const juxString& shipCompanyName,
                           const juxString& shipCodeNumber, const juxString& shipCode) {
    m_shipCompanyNumber = shipCompanyNumber;
    m_shipCompanyName = shipCompanyName;
    m_shipCodeNumber = shipCodeNumber;
    m_shipCode = shipCode;
    Repaint();
}

// Hands back the four texts exactly as SetShipVia stored them, in the same order.
void qvInvoice::GetShipVia(juxString& shipCompanyNumber, juxString& shipCompanyName,
                           juxString& shipCodeNumber, juxString& shipCode) const {
    shipCompanyNumber = m_shipCompanyNumber;
    shipCompanyName = m_shipCompanyName;
    shipCodeNumber = m_shipCodeNumber;
    shipCode = m_shipCode;
}

void qvInvoice::SetContactInfo(const juxString& contactName, const juxString& contactEmail,
                               const juxString& trackingNumber) {
    m_contactName = contactName;
    m_contactEmail = contactEmail;
    m_trackingNumber = trackingNumber;
}

void qvInvoice::GetContactInfo(juxString& contactName, juxString& contactEmail,
                               juxString& trackingNumber) const {
    contactName = m_contactName;
    contactEmail = m_contactEmail;
    trackingNumber = m_trackingNumber;
}

void qvInvoice::SetInvoiceHeader(const juxString& invoiceNumber, const juxString& invoiceDate,
                                 const juxString& note, const juxString& salesRepNumber,
                                 const juxString& salesRepName, int quote) {
    // An empty date is kept empty and never reaches FormatStoredDate. The five values follow the
    // field order of Header.
    m_header = {invoiceNumber, invoiceDate.IsEmpty() ? invoiceDate : FormatStoredDate(invoiceDate), note,
                salesRepNumber, salesRepName};
    m_quote = quote;
    // An empty number or "0" counts as a document not yet stored, which has no payments to load.
    if (invoiceNumber.ToLong() > 0) {
        ReloadPayment(invoiceNumber);
    } else {
        // Cleared so that the payment of an invoice shown earlier does not carry over into this
        // one.
        m_footer.payment = juxString();
    }
    Repaint();
}

// Reads the texts of the lines and writes only line totals and footer texts, none of which feed
// the next run except the total used for the due, rewritten first. Running it again without a
// change gives the same result. It neither repaints nor sets the modified flag; that is left to
// the callers.
void qvInvoice::RecalculateTotals() {
    double subtotal = 0.0;
    double discountSum = 0.0;
    double taxSum = 0.0;
    double totalSum = 0.0;
    for (const std::unique_ptr<Line>& line : m_lines) {
        // Any other status counts. With line totals of 10.00, 5.00 marked "V" and 2.50, the
        // footer's total is 12.50.
        if (line->status.EqualsNoCase(u"V") || line->status.EqualsNoCase(u"R")) {
            continue;
        }
        // Declared inside the loop so that each line starts from zero; ComputeInvoiceLine hands
        // these three back by reference and returns the amount for the subtotal.
        double discount = 0.0;
        double tax = 0.0;
        double lineTotal = 0.0;
        subtotal += ComputeInvoiceLine(line->quantity.ToDouble(), line->unitPrice.ToDouble(),
                                       line->optionsPrice.ToDouble(), line->taxRatePercent.ToDouble(),
                                       line->discountPercent.ToDouble(), discount, tax, lineTotal);
        // The footer sums what SubtractedInvoiceDiscount makes of the line's discount, not the
        // discount itself.
        discountSum += SubtractedInvoiceDiscount(discount);
        taxSum += tax;
        line->lineTotal = juxString::FromDouble(lineTotal, 2);
        // Adds the double, not the two-decimal text just written to the line.
        totalSum += lineTotal;
    }
    m_footer.subtotal = juxString::FromDouble(subtotal, 2);
    m_footer.discount = juxString::FromDouble(discountSum, 2);
    m_footer.tax = juxString::FromDouble(taxSum, 2);
    // Must be written before the due, which reads this text back. A total of "108.25" with a
    // payment of "100.00" leaves "8.25"; a payment above the total gives a negative due, as
    // nothing clamps it.
    m_footer.total = juxString::FromDouble(totalSum, 2);
    // From the two texts as shown, so an exact payment of a total that was rounded up leaves "0.00".
    m_footer.due = juxString::FromDouble(m_footer.total.ToDouble() - m_footer.payment.ToDouble(), 2);
}

// Not const, because it rewrites the line totals and the footer. Mind the argument order: tax
// comes before discount here, while Footer holds them the other way round, and as all are doubles
// a swap would compile.
void qvInvoice::GetTotals(double& subtotal, double& tax, double& discount, double& total) {
    RecalculateTotals();
    // Read back from the texts, so the caller gets the same two-decimal figures the footer shows.
    subtotal = m_footer.subtotal.ToDouble();
    tax = m_footer.tax.ToDouble();
    discount = m_footer.discount.ToDouble();
    total = m_footer.total.ToDouble();
}
