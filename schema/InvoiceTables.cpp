// Columns and indexes of the invoice tables.
#include "schema/InvoiceTables.h"

namespace {

// One row per saved sale or quote. A void keeps the row with isActive "N" and fills voideddate and
// voidedbyemployee; an invoice is unpaid while invoiceTotal exceeds paymentTotal.
constexpr juxSchemaColumn kInvoiceHeader[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityemployeeno", 80),
    SchemaInteger(u"identitycustomerno"),
    SchemaInteger(u"identityinvoiceno").Key(),
    SchemaInteger(u"identityfobcodeno", 80),
    SchemaInteger(u"identityshipcodeno", 80),
    SchemaInteger(u"identityshipcompanyno", 80),
    SchemaInteger(u"billtoaddressid", 80),
    SchemaText(u"shiptoname", 40),
    SchemaText(u"shiptoaddress", 80),
    SchemaText(u"shiptocity", 35),
    SchemaText(u"shiptostate", 20),
    SchemaText(u"shiptozipcode", 15),
    SchemaText(u"isinternationalshiptoaddress", 1),
    SchemaText(u"shiptotelephone", 15),
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"voideddate", 10).Key(),
    SchemaInteger(u"voidedbyemployee", 80),
    SchemaText(u"requestedshipdate", 10),
    SchemaText(u"shiponrequesteddate", 1),
    SchemaText(u"isSettled", 1),
    SchemaText(u"guestCount", 5),
    SchemaText(u"invoiceTotal", 15),
    SchemaText(u"paymentTotal", 15),
    SchemaText(u"tipAmount", 15),
    SchemaText(u"tipAmountCalculated", 15),
    SchemaText(u"tipAmountIsPercentage", 1),
    SchemaInteger(u"tipPaidToEmployeeNo", 80),
    SchemaText(u"lastchangeAmount", 15),
    SchemaText(u"tableid", 15),
    SchemaText(u"ticketnumber", 15),
    SchemaText(u"isTaxExempt", 1),
    SchemaText(u"ordertype", 20),
    SchemaText(u"note", 125),
    SchemaText(u"isQuote", 1),
    SchemaText(u"contactname", 40),
    SchemaText(u"contactemail", 55),
    SchemaText(u"trackingno", 25),
    SchemaText(u"isLayaway", 1),
};
constexpr juxSchemaIndex kInvoiceHeaderIndexes[] = {
    SchemaIndex(u"sdate"),
    SchemaUniqueIndex(u"identityinvoiceno"),
    SchemaIndex(u"identitycustomerno"),
    SchemaIndex(u"updatedatetime"),
};

// One row per line of an invoice or quote. A quote line keeps its values in quoteQuantity and
// quoteUnitPrice with "0" in quantity and unitprice; lines whose itemStatus is "V" (voided) or "R"
// count nowhere.
constexpr juxSchemaColumn kInvoiceDetail[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityemployeeno", 80),
    SchemaInteger(u"identitycustomerno"),
    SchemaInteger(u"identityinvoiceno").Key(),
    SchemaInteger(u"identityitemno").Key(),
    SchemaInteger(u"rowId").Key(),
    SchemaInteger(u"parentRowId").Key(),
    SchemaText(u"scancode", 30),
    SchemaText(u"partnumber", 30),
    SchemaText(u"isService", 1),
    SchemaText(u"weight", 15),
    SchemaText(u"itemdescription", 60),
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"quantity", 15),
    SchemaText(u"quoteQuantity", 15),
    SchemaText(u"prepaidQuantity", 15),
    SchemaText(u"prepaidCardNo", 20),
    SchemaText(u"unitprice", 10),
    SchemaText(u"wholesaleprice", 10),
    SchemaText(u"lastcost", 10),
    SchemaText(u"quoteUnitPrice", 10),
    SchemaText(u"optionsprice", 10),
    SchemaText(u"taxrate", 10),
    SchemaText(u"taxamount", 10),
    SchemaText(u"discountpercent", 10),
    SchemaText(u"discountamount", 10),
    SchemaText(u"commissionamount", 10),
    SchemaText(u"itemtime", 6),
    SchemaText(u"duedate", 10),
    SchemaInteger(u"identitysalestaxno"),
    SchemaText(u"itemtype", 10),
    SchemaText(u"isReturn", 1),
    SchemaText(u"isRental", 1),
    SchemaText(u"rentalreturndate", 10),
    SchemaText(u"splitInvoiceCode", 1),
    SchemaText(u"itemoptions", 120),
    SchemaText(u"isDelivered", 1),
    SchemaText(u"itemStatus", 5),
};
constexpr juxSchemaIndex kInvoiceDetailIndexes[] = {
    SchemaIndex(u"sdate"),
    SchemaIndex(u"identityemployeeno"),
    SchemaIndex(u"identitycustomerno"),
    SchemaIndex(u"identityinvoiceno"),
    SchemaIndex(u"identityitemno"),
    SchemaIndex(u"scancode"),
    SchemaIndex(u"updatedatetime"),
    // Covers the stock figures' sold sum (GROUP BY identityitemno over the kept lines): read in item
    // order from the index alone.
    SchemaIndex(u"identityitemno,isactive,itemStatus,quantity"),
};

constexpr juxSchemaTable kTables[] = {
    {u"invoice_header", kInvoiceHeader, kInvoiceHeaderIndexes},
    {u"invoice_detail", kInvoiceDetail, kInvoiceDetailIndexes},
};

} // namespace

std::span<const juxSchemaTable> InvoiceTables() {
    return kTables;
}
