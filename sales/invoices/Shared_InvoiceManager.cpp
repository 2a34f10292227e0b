// The invoice manager's records: construction, reset and the header and line records the sale screen
// fills and reads back.
#include "sales/invoices/Shared_InvoiceManager.h"

#include "core/juxApplication.h"

#include <utility>

// Holds one invoice in memory as a header record and a list of line records, which the screen
// fills through SetHeader and AddLine and reads back as copies through GetHeader and GetLines.
// Nothing here reads or writes the database. Constructing with a stored number, "1042" say, only
// clears the new flag; the header and lines stay empty until they are loaded or set. AddLine
// appends, so a screen that sends its lines again calls ClearLines first, or they would be held
// twice.
Shared_InvoiceManager::Shared_InvoiceManager(const juxString& invoiceNumber)
    : m_invoiceNumber(invoiceNumber), m_newInvoice(invoiceNumber.ToLong() < 1 ? 1 : 0) {}

Shared_InvoiceManager::~Shared_InvoiceManager() {
    Reset();
}

// The last error text and the number-draw flag are left alone, so the reason of a failure can
// still be read after a reset.
int Shared_InvoiceManager::Reset() {
    m_invoiceNumber = juxString();
    m_newInvoice = 1;
    m_header = INVOICEHEADERINFO();
    m_lines.clear();
    // This list belongs to the invoice just dropped; kept, it would give that invoice's stock back
    // during the save of another one.
    m_stockToGiveBack.reset();
    return 1;
}

int Shared_InvoiceManager::NewInvoice() {
    return Reset();
}

// The stock list kept from a failed save stays too, so lines can be cleared and added again before
// the next attempt without losing what has to be given back.
void Shared_InvoiceManager::ClearLines() {
    m_lines.clear();
}

void Shared_InvoiceManager::SetHeader(
    const juxString& sdate, const juxString& identityemployeeno, const juxString& identitycustomerno,
    const juxString& identityfobcodeno, const juxString& identityshipcodeno,
    const juxString& identityshipcompanyno, const juxString& requestedshipdate, int shiponrequesteddate,
    const juxString& billtoaddressid, const juxString& shiptoname, const juxString& shiptoaddress,
    const juxString& shiptocity, const juxString& shiptostate, const juxString& shiptozipcode,
    const juxString& isinternationalshiptoaddress, const juxString& shiptotelephone, int isTaxExempt,
    int isQuote, juxString contactname, juxString contactemail, juxString trackingno) {
    // Set field by field because a whole new record would wipe the values the screen does not
    // pass, such as the creation stamp.
    m_header.sdate = sdate;
    m_header.identityemployeeno = identityemployeeno;
    m_header.identitycustomerno = identitycustomerno;
    m_header.identityfobcodeno = identityfobcodeno;
    m_header.identityshipcodeno = identityshipcodeno;
    m_header.identityshipcompanyno = identityshipcompanyno;
    m_header.requestedshipdate = requestedshipdate;
    m_header.shiponrequesteddate = shiponrequesteddate;
    m_header.billtoaddressid = billtoaddressid;
    m_header.shiptoname = shiptoname;
    m_header.shiptoaddress = shiptoaddress;
    m_header.shiptocity = shiptocity;
    m_header.shiptostate = shiptostate;
    m_header.shiptozipcode = shiptozipcode;
    m_header.isinternationalshiptoaddress = isinternationalshiptoaddress;
    m_header.shiptotelephone = shiptotelephone;
    m_header.isTaxExempt = isTaxExempt;
    m_header.isQuote = isQuote;
    m_header.contactname = std::move(contactname);
    m_header.contactemail = std::move(contactemail);
    m_header.trackingno = std::move(trackingno);
}

void Shared_InvoiceManager::AddLine(
    const juxString& identityitemno, const juxString& scancode, const juxString& partnumber,
    const int& isService, const juxString& weight, const juxString& itemdescription,
    const juxString& quantity, const juxString& unitprice, const juxString& wholesaleprice,
    const juxString& lastcost, const juxString& quoteQuantity, const juxString& quoteUnitPrice,
    const juxString& taxrate, const juxString& discountpercent, const juxString& discountamount,
    const juxString& duedate, const juxString& identitysalestaxno, const juxString& identitycustomerno,
    const juxString& employeeNumber, const juxString& sdate, const juxString& itemoptions,
    const juxString& optionsprice, const juxString& itemStatus) {
    INVOICELINEINFO line;
    line.identityitemno = identityitemno;
    line.scancode = scancode;
    line.partnumber = partnumber;
    line.isService = isService;
    line.weight = weight;
    line.itemdescription = itemdescription;
    line.quantity = quantity;
    line.unitprice = unitprice;
    line.wholesaleprice = wholesaleprice;
    line.lastcost = lastcost;
    line.quoteQuantity = quoteQuantity;
    line.quoteUnitPrice = quoteUnitPrice;
    line.taxrate = taxrate;
    line.discountpercent = discountpercent;
    line.discountamount = discountamount;
    line.duedate = duedate;
    line.identitysalestaxno = identitysalestaxno;
    line.identitycustomerno = identitycustomerno;
    // Only a value of 0 is replaced: "0" becomes the current user's number, while "12" stays "12".
    line.identityemployeeno =
        employeeNumber.ToLong() != 0 ? employeeNumber : g_theApp().GetCurrentUserNumber();
    line.sdate = sdate;
    line.itemoptions = itemoptions;
    line.optionsprice = optionsprice;
    line.itemStatus = itemStatus;
    m_lines.push_back(std::move(line));
}

int Shared_InvoiceManager::GetHeader(INVOICEHEADERINFO& out) const {
    out = m_header;
    return 1;
}

int Shared_InvoiceManager::GetLines(std::vector<INVOICELINEINFO>& out) const {
    // Emptied first, so a vector used for an earlier call does not keep its old lines in front of
    // these.
    out.clear();
    out.insert(out.end(), m_lines.begin(), m_lines.end());
    return 1;
}
