/*
 * Describes the store purchase history for the base class, mixing plain columns with columns
 * looked up in other tables.
 */
#include "station/reports/App_StorePurchasesReport.h"

App_StorePurchasesReport::App_StorePurchasesReport() = default;

App_StorePurchasesReport::~App_StorePurchasesReport() = default;

// A Lookup column stores a number but shows a text: identitydeptno is matched in department and
// its deptdescription appears instead.
StationHistoryReport::Description App_StorePurchasesReport::Describe() const {
    return {
        u"Store Purchases History",
        u"store_purchases",
        false,
        u"sdate",
        {ShownDate(), Text(u"identityinvoiceno", u"Invoice No", 1, kCentred, true),
         Lookup(u"identitydeptno", u"Department", 2, u"department", u"identitydeptno", u"deptdescription"),
         Lookup(u"identityitemno", u"Item", 2, u"inventory", u"identityitemno", u"itemdescription"),
         Text(u"quantity", u"Quantity", 1, kCentred), Text(u"unitprice", u"Unit\nPrice", 1, kCentred),
         Text(u"amount", u"Amount", 1, kCentred)}};
}
