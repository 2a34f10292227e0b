// Starting a sale on the sale screen: the customer pick, the customer block of the document and of the
// screen, the tax-exempt box and the quick name and address entry.
#include "sales/pos/App_InvoicePanel.h"

#include "core/CUSTOMERINFO.h"
#include "core/NAMEADDRESSTELEPHONE.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxRegisteredServices.h"
#include "db/juxTaxLookups.h"
#include "ui/window/juxWindow.h"
#include "sales/invoices/GetCustomerTaxRate.h"

#include <vector>

namespace {

// Ten digit places: the walk-in customer's 0000000000 is shown as (000) 000-0000.
constexpr const char16_t* kTelephoneMask = u"(###) ###-####";

// The texts of the walk-in customer, who has no customers row.
CUSTOMERINFO WalkInCustomer() {
    // Only the address texts are filled in. The wholesale and international flags keep their
    // defaults.
    CUSTOMERINFO customer;
    customer.customername = juxString(u"Walk-in Customer");
    customer.customeraddress = juxString(u"P.O.BOX 00000");
    customer.customercity = juxString(u"Walk-in City");
    customer.customerstate = juxString(u"ST");
    customer.customerzipcode = juxString(u"00000");
    customer.customertelephone = juxString(u"0000000000");
    return customer;
}

bool IsYes(const juxString& flag) {
    return flag.EqualsNoCase(u"Y");
}

} // namespace

// Clears the screen before the customer is known, so cancelling the pick or failing to read the
// customer leaves an empty screen and not the former sale. A customer number below 1, or none,
// opens the customer pick.
int App_InvoicePanel::NewSale(const juxString& customerNumber) {
    // Painting is held back while the document is rebuilt in steps. Each way out must enable it
    // again, or the document stays frozen.
    m_document.SetPaintEnabled(0);
    m_invoiceNumber = juxString();
    m_invoiceManager.NewInvoice();
    ClearScreen();
    m_document.ClearModified();

    juxString customer = customerNumber;
    if (customer.ToInt64() < 1 && ChooseCustomer(customer) == 0) {
        m_document.SetPaintEnabled(1);
        return 0;
    }
    if (SetCustomerBlock(customer) == 0) {
        // A sale for a customer that cannot be read would be charged to no balance.
        m_customerNumber = juxString();
        m_document.SetPaintEnabled(1);
        ShowError(juxString(u"Unable to retrieve the customer information"), juxString(u"Database error"));
        return 0;
    }

    juxString today;
    GetTodayDate(today);
    // The sale has no invoice number yet, so the header gets an empty one.
    m_document.SetInvoiceHeader(juxString(), today, m_invoiceNote, g_theApp().GetCurrentUserNumber(),
                                g_theApp().GetCurrentUserName(), 0);
    m_document.SetShipVia(juxString(), juxString(), juxString(), juxString());
    m_document.SetEditable(1);
    SetSaleControls(1, 1, m_quotesAllowed != 0 ? 1 : 0, 1, 1, 0, 0, 0, 0);
    m_closeButton.SetText(juxString(kClearScreen));
    m_document.SetPaintEnabled(1);
    return 1;
}

// Unsaved changes are settled first, because NewSale clears the document. The empty number makes
// it ask for the customer.
int App_InvoicePanel::CreateSale() {
    if (ConfirmSaveChanges() == 0) {
        return 0;
    }
    return NewSale(juxString());
}

// Opens the customer screen for picking. If it closes without a number above 0, the caller's
// number is left untouched.
int App_InvoicePanel::ChooseCustomer(juxString& customerNumber) {
    juxScreenArguments arguments;
    arguments.selectMode = 1;
    arguments.pickMode = true;
    const juxScreenAnswer answer = juxOpenScreen(juxString(u"Shared_CustomerSetup"), GetWindow(), arguments);
    if (answer.picked.ToInt64() <= 0) {
        return 0;
    }
    customerNumber = answer.picked;
    return 1;
}

// Puts the customer on the document and on the screen and sets the price level that PriceFor and
// ApplyVolumePricing use. If the customer cannot be read, the block is emptied and the level goes
// back to retail, so the former customer's wholesale prices do not carry over.
int App_InvoicePanel::SetCustomerBlock(const juxString& customerNumber) {
    m_customerNumber = customerNumber;
    juxString walkIn;
    juxApplication::GetDefaultCustomerId(walkIn);
    CUSTOMERINFO customer;
    // The walk-in number is tested first, since looking it up would find no row and refuse the
    // sale.
    if (customerNumber.EqualsNoCase(walkIn)) {
        customer = WalkInCustomer();
    } else if (!juxLoadCustomerInfo(customerNumber, customer)) {
        EmptyCustomerBlock();
        m_wholesaleCustomer = 0;
        return 0;
    }

    juxString telephone = customer.customertelephone;
    telephone.ApplyMask(kTelephoneMask);
    const juxString cityLine = customer.customercity + juxString(u" ") + customer.customerstate +
                               juxString(u" ") + customer.customerzipcode;
    // The document and the screen format this line differently: the walk-in customer gives
    // "Walk-in City, ST 00000" here and "Walk-in City ST 00000" in cityLine. For an international
    // address the document takes the stored second line as it is.
    const juxString billToLine2 = IsYes(customer.isinternationaladdress)
                                      ? customer.customeraddressLine2
                                      : customer.customercity + juxString(u", ") + customer.customerstate +
                                            juxString(u" ") + customer.customerzipcode;
    const juxString empty;
    m_document.SetCustomer(customerNumber, customer.accountno, customer.customername,
                           customer.customeraddress, billToLine2, telephone, customer.customername, empty,
                           empty, empty);
    ShowCustomerLines(customer.customername, customer.customeraddress, cityLine, telephone);

    juxString contactName;
    juxString contactEmail;
    juxString trackingNumber;
    // Read only to keep the tracking number: SetContactInfo writes all three values, and the
    // customer record supplies just the contact's name and email.
    m_document.GetContactInfo(contactName, contactEmail, trackingNumber);
    m_document.SetContactInfo(customer.contactname, customer.contactemail, trackingNumber);

    m_wholesaleCustomer = IsYes(customer.wholesalecustomer) ? 1 : 0;
    m_closeButton.SetText(juxString(kClearScreen));
    return 1;
}

// Quick entry of a name and address. The four texts change only when the entry is confirmed; the
// email is optional and is not passed back.
int App_InvoicePanel::EditAddress(juxString& name, juxString& line1, juxString& line2, juxString& line3) {
    NAMEADDRESSTELEPHONE entry;
    entry.nameRequired = 1;
    entry.addressRequired = 1;
    entry.cityRequired = 1;
    entry.stateRequired = 1;
    entry.zipcodeRequired = 1;
    entry.telephoneRequired = 1;
    entry.emailRequired = 0;
    if (juxGetNameAddressTelephone(GetWindow(), entry) == 0) {
        return 0;
    }
    name = entry.firstname + juxString(u" ") + entry.lastname;
    line1 = entry.address;
    // City Dayton, state OH and zip code 45402 give "Dayton, OH 45402".
    line2 = entry.city + juxString(u", ") + entry.state + juxString(u" ") + entry.zipcode;
    line3 = entry.telephone;
    return 1;
}

// Goes over the item lines when the box changes: ticked sets each rate to 0, unticked works each
// one out again from the line's own tax code. Returns 0 when there are no item lines.
int App_InvoicePanel::SetTaxExempt(int ticked) {
    const std::vector<int> lines = ItemLineIndexes();
    if (lines.empty()) {
        return 0;
    }
    for (int index : lines) {
        if (ticked != 0) {
            m_document.SetLineTaxRate(index, 0.0);
            continue;
        }
        const juxString taxCode = m_document.FindLine(index)->taxCode;
        juxString percent;
        LookupTaxPercent(taxCode, percent);
        // The 0 states that the sale is not exempt, so the result follows the ticked argument and
        // not the state of the box. The customer can still affect the rate.
        m_document.SetLineTaxRate(index, GetCustomerTaxRate(m_customerNumber, 0, taxCode, percent.ToDouble()));
    }
    return 1;
}
