// The whole schema procedure on every back-end against one list of the expected tables, written here
// table by table in creation order: each table with its standard columns, then its own columns in
// order with the widths the database reports, its indexes (SQL back-ends), nothing else; the order of
// creation (the record-file database lists its tables newest first); a second run that changes
// nothing and keeps every row; an older database that lacks a table, a column or an index and
// receives exactly those.
#include "schema/CreateDatabaseTables.h"

#include "SchemaTestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int Integer = 0;
constexpr bool Unique = true;
constexpr bool Plain = false;

struct ExpectedColumn {
    const char16_t* name;
    // Characters of a text column; Integer for an integer column.
    int size;
};
struct ExpectedIndex {
    const char16_t* column;
    bool unique;
};
struct ExpectedTable {
    const char16_t* name;
    std::vector<ExpectedColumn> columns;
    std::vector<ExpectedIndex> indexes;
};

// Every table the procedure makes, in creation order.
const std::vector<ExpectedTable>& ExpectedSchema() {
    static const std::vector<ExpectedTable> tables = {
        // --- version, setup, address and security tables ---
        {u"databaseversion", {{u"sdate", 10}, {u"CreatedDate", 10}, {u"versionno", 20}}, {}},
        {u"generalsetup",
         {{u"sdate", 10},
          {u"CreatedDate", 10},
          {u"lookandfeel", Integer},
          {u"starthour", Integer},
          {u"startminute", Integer},
          {u"endhour", Integer},
          {u"endminute", Integer},
          {u"starthourTuesday", Integer},
          {u"startminuteTuesday", Integer},
          {u"endhourTuesday", Integer},
          {u"endminuteTuesday", Integer},
          {u"starthourWednesday", Integer},
          {u"startminuteWednesday", Integer},
          {u"endhourWednesday", Integer},
          {u"endminuteWednesday", Integer},
          {u"starthourThursday", Integer},
          {u"startminuteThursday", Integer},
          {u"endhourThursday", Integer},
          {u"endminuteThursday", Integer},
          {u"starthourFriday", Integer},
          {u"startminuteFriday", Integer},
          {u"endhourFriday", Integer},
          {u"endminuteFriday", Integer},
          {u"starthourSaturday", Integer},
          {u"startminuteSaturday", Integer},
          {u"endhourSaturday", Integer},
          {u"endminuteSaturday", Integer},
          {u"starthourSunday", Integer},
          {u"startminuteSunday", Integer},
          {u"endhourSunday", Integer},
          {u"endminuteSunday", Integer},
          {u"printsmallreceipts", 1},
          {u"autoshipinvoices", 1},
          {u"appointmentincrement", Integer},
          {u"cash_register_port", 10},
          {u"cash_register_baudrate", 10},
          {u"cash_register_parity", 10},
          {u"cash_register_bitdata", 10},
          {u"cash_register_stopbit", 10},
          {u"startingcustomerno", Integer},
          {u"dateformatpart1", 10},
          {u"dateformatpart2", 10},
          {u"dateformatpart3", 10},
          {u"telephoneformat", 20},
          {u"invoicenote", 255},
          {u"useStandardDialogs", 1},
          {u"currencyname", 30},
          {u"currencysymbol", 10},
          {u"weeksPerSchedule", 2},
          {u"allowpaymentdeletion", 1},
          {u"employeePasswordRequired", 1},
          {u"printerMarginsLeft", 5},
          {u"printerMarginsTop", 5},
          {u"printerMarginsRight", 5},
          {u"printerMarginsBottom", 5},
          {u"creditcardFeePercent", 20},
          {u"creditcardApplyeFee", 1}},
         {}},
        // sdate is asked for twice; the second call finds it and it stays in its first place.
        {u"addresses",
         {{u"sdate", 10},
          {u"CreatedDate", 10},
          {u"identityaddressno", Integer},
          {u"addressowner", 1},
          {u"addressownerid", Integer},
          {u"addressname", 50},
          {u"address", 60},
          {u"addressLine2", 60},
          {u"city", 35},
          {u"state", 20},
          {u"zipcode", 15},
          {u"isinternationaladdress", 1},
          {u"addresstype", 1}},
         {{u"addressownerid", Plain}}},
        {u"adminlogin",
         {{u"sdate", 10}, {u"CreatedDate", 10}, {u"username", 10}, {u"userpassword", 10}},
         {{u"username", Unique}}},
        {u"user_permissions",
         {{u"sdate", 10},
          {u"identityemployeeno", Integer},
          {u"IsAdministrator", 1},
          {u"SetupCustomers", 1},
          {u"SetupEmployees", 1},
          {u"SetupSuppliers", 1},
          {u"SetupTaxcodes", 1},
          {u"OtherSetups", 1},
          {u"SetupCategories", 1},
          {u"SetupRoles", 1},
          {u"SetupEmployeesSchedule", 1},
          {u"SetupJobTitles", 1},
          {u"SetupProducts", 1},
          {u"SetupMerchantAccounts", 1},
          {u"SetupAndManageBankAccounts", 1},
          {u"ViewReports", 1},
          {u"DeletePayments", 1},
          {u"IssueRefunds", 1},
          {u"IssueCredits", 1},
          {u"CreateGiftCertificates", 1},
          {u"ProcessSales", 1},
          {u"ProcessReturns", 1},
          {u"ProcessPurchaseOrders", 1},
          {u"ProcessLayaways", 1},
          {u"IssueDiscounts", 1},
          {u"DiscountLimit", 5},
          {u"VoidInvoices", 1},
          {u"ChangeItemPrice", 1},
          {u"OpenCashDrawer", 1}},
         {{u"identityemployeeno", Unique}}},
        // --- end of version, setup, address and security tables ---
        // --- employee and time tables ---
        {u"employee",
         {{u"sdate", 10},
          {u"CreatedDate", 10},
          {u"identityemployeeno", Integer},
          {u"employeeid", 20},
          {u"firstname", 40},
          {u"lastname", 40},
          {u"ssn", 11},
          {u"dob", 10},
          {u"gender", 1},
          {u"address", 60},
          {u"addressLine2", 60},
          {u"city", 35},
          {u"state", 20},
          {u"zipcode", 15},
          {u"isinternationaladdress", 1},
          {u"telephone", 14},
          {u"cellphone", 14},
          {u"IdentityJobTitleNo", Integer},
          {u"manager", 40},
          {u"hiredate", 10},
          {u"terminationdate", 10},
          {u"username", 10},
          {u"userpassword", 10},
          {u"userpassword_required", 1},
          {u"excludeFromAppointmentBook", 1},
          {u"employeestanding", 20},
          {u"identityroleid", Integer},
          {u"loggedin", 1},
          {u"punchedin", 1},
          {u"punchedinTime", 10},
          {u"punchedinDate", 10},
          {u"contactname", 40},
          {u"contactaddress", 60},
          {u"contactaddressLine2", 60},
          {u"contactcity", 35},
          {u"contactstate", 20},
          {u"contactzipcode", 15},
          {u"isinternationalcontactaddress", 1},
          {u"contactphone", 14},
          {u"contactcellphone", 14},
          {u"relationtoemployee", 20},
          {u"worksoncommission", 1},
          {u"overrideitemcommission", 1},
          {u"commissionrate", 10},
          {u"commissionMethod", 1},
          {u"picturefilename", 50},
          {u"number_of_allowances", 10},
          {u"additional_withholding", 10},
          {u"marital_status", 1},
          {u"payrate", 10},
          {u"overtime_payrate", 10},
          {u"ytd_income", 15}},
         {{u"identityemployeeno", Unique}}},
        {u"job_titles",
         {{u"sdate", 10}, {u"CreatedDate", 10}, {u"identityjobtitleno", Integer}, {u"JobTitleName", 50}},
         {{u"JobTitleName", Unique}}},
        {u"PaidCommissions",
         {{u"sdate", 10},
          {u"CreatedDate", 10},
          {u"identityemployeeno", Integer},
          {u"amount", 15},
          {u"checkno", 15}},
         {}},
        {u"PunchCards",
         {{u"sdate", 10},
          {u"CreatedDate", 10},
          {u"identityemployeeno", Integer},
          {u"punchInTime", 4},
          {u"punchOutTime", 4}},
         {}},
        {u"employee_schedule",
         {{u"sdate", 10},          {u"CreatedDate", 10},    {u"identityemployeeno", Integer},
          {u"description", 60},    {u"monhours", 96},       {u"tuehours", 96},
          {u"wedhours", 96},       {u"thuhours", 96},       {u"frihours", 96},
          {u"sathours", 96},       {u"sunhours", 96},       {u"week2_monhours", 96},
          {u"week2_tuehours", 96}, {u"week2_wedhours", 96}, {u"week2_thuhours", 96},
          {u"week2_frihours", 96}, {u"week2_sathours", 96}, {u"week2_sunhours", 96},
          {u"week3_monhours", 96}, {u"week3_tuehours", 96}, {u"week3_wedhours", 96},
          {u"week3_thuhours", 96}, {u"week3_frihours", 96}, {u"week3_sathours", 96},
          {u"week3_sunhours", 96}, {u"week4_monhours", 96}, {u"week4_tuehours", 96},
          {u"week4_wedhours", 96}, {u"week4_thuhours", 96}, {u"week4_frihours", 96},
          {u"week4_sathours", 96}, {u"week4_sunhours", 96}},
         {}},
        // --- end of employee and time tables ---
        // --- customer tables ---
        {u"customers",
         {{u"sdate", 10},
          {u"CreatedDate", 10},
          {u"identitycustomerno", Integer},
          {u"accountno", 30},
          {u"wholesalecustomer", 1},
          {u"customername", 50},
          {u"customerfirstname", 25},
          {u"customerlastname", 25},
          {u"customeraddress", 60},
          {u"customeraddressLine2", 60},
          {u"customercity", 35},
          {u"customerstate", 20},
          {u"customerzipcode", 15},
          {u"isinternationaladdress", 1},
          {u"customertelephone", 14},
          {u"customerfax", 14},
          {u"dateofbirth", 10},
          {u"anniversary", 10},
          {u"donotcontact", 1},
          {u"smsno", 20},
          {u"smscarrierno", Integer},
          {u"donotconfirmappointments", 1},
          {u"email", 50},
          {u"gender", 1},
          {u"initialbalance", 14},
          {u"customerbalance", 14},
          {u"max_allowable_balance", 10},
          {u"shiptoaddress", 60},
          {u"shiptoaddressLine2", 60},
          {u"shiptocity", 35},
          {u"shiptostate", 20},
          {u"shiptozipcode", 15},
          {u"isinternationalshiptoaddress", 1},
          {u"contactname", 40},
          {u"contactphone", 14},
          {u"contactextension", 10},
          {u"contactemail", 100},
          {u"paymentterm", 10},
          {u"customersince", 10},
          {u"lastvisitdate", 10},
          {u"totalexpenditures", 15},
          {u"referredbycustno", Integer},
          {u"referredbycustname", 50},
          {u"referrercredited", 1},
          {u"referrercreditamount", 15},
          {u"includeinmailinglist", 1},
          {u"discountonproducts", 3},
          {u"discountonservices", 3},
          {u"employeeno", Integer},
          {u"creditcardno", 30},
          {u"credittype", 20},
          {u"creditexpdate", 10},
          {u"creditcardowner", 40},
          {u"customernote", 155},
          {u"appointmentnote", 155},
          {u"discountlevel", 1},
          {u"tax_exempt", 1},
          {u"tax_exempt_reason", 60},
          {u"override_defaulttax", 1},
          {u"taxrate", 10},
          {u"picturefilename", 30},
          {u"lastbillingdate", 10},
          {u"customertype", 25},
          {u"customfield1label", 30},
          {u"customfield1", 30},
          {u"customfield2label", 30},
          {u"customfield2", 30},
          {u"customfield3label", 30},
          {u"customfield3", 30},
          {u"customfield4label", 30},
          {u"customfield4", 30}},
         {{u"identitycustomerno", Unique},
          {u"customername", Plain},
          {u"customerfirstname", Plain},
          {u"customerlastname", Plain},
          {u"customertelephone", Plain}}},
        {u"customertypes", {{u"sdate", 10}, {u"CreatedDate", 10}, {u"customertype", 25}}, {}},
        {u"consentterms", {{u"sdate", 10}, {u"CreatedDate", 10}, {u"termtext", 400}}, {}},
        {u"customer_authorized_contacts",
         {{u"sdate", 10},
          {u"CreatedDate", 10},
          {u"identitycustomerno", Integer},
          {u"name", 50},
          {u"address", 60},
          {u"addressLine2", 60},
          {u"city", 35},
          {u"state", 20},
          {u"zipcode", 15},
          {u"isinternationaladdress", 1},
          {u"telephone", 14},
          {u"id", 20},
          {u"note", 60}},
         {}},
        {u"customer_payment_methods",
         {{u"sdate", 10},
          {u"CreatedDate", 10},
          {u"identitypaymentmethodno", Integer},
          {u"identitycustomerno", Integer},
          {u"accountno", 25},
          {u"accountname", 40},
          {u"accounttype", 15},
          {u"description", 50},
          {u"expirationdate", 10}},
         {}},
        // --- end of customer tables ---
        // --- product tables ---
        {u"inventory",
         {{u"sdate", 10},
          {u"CreatedDate", 10},
          {u"identityitemno", Integer},
          {u"identitydeptno", Integer},
          {u"identitycategoryno", Integer},
          {u"scancode", 30},
          {u"manufacturercode", 30},
          {u"vendorcode", 30},
          {u"itemnumber", 30},
          {u"isService", 1},
          {u"itemdescription", 40},
          {u"sortorder", Integer},
          {u"lastvendorno", Integer},
          {u"make", 20},
          {u"style", 20},
          {u"weight", 15},
          {u"itemsize", 15},
          {u"identitysalestaxno", Integer},
          {u"location", 30},
          {u"groupitem", 1},
          {u"commissionable", 1},
          {u"commissionrate", 10},
          {u"commissionMethod", 1},
          {u"picturefilename", 50},
          {u"unitprice", 15},
          {u"calculatedunitprice", 15},
          {u"wholesaleprice", 15},
          {u"lastcost", 15},
          {u"lastcostdate", 10},
          {u"returnprice", 15},
          {u"initialinventory", 15},
          {u"actualinventory", 15},
          {u"calculatedinventory", 15},
          {u"onorderinventory", 15},
          {u"minquantity", 15},
          {u"maxquantity", 15},
          {u"reorderlevel_aboveminimum", 15},
          {u"taxable", 1},
          {u"allowModifiers", 1},
          {u"isDiscountable", 1},
          {u"minimumPrice", 15},
          {u"color", 20},
          {u"doNotPrintToKitchen", 1},
          {u"taborder", 10},
          {u"iconbkcolor", 20},
          {u"iconfgcolor", 20}},
         {{u"identityitemno", Unique},
          {u"identitydeptno", Plain},
          {u"identitycategoryno", Plain},
          {u"scancode", Unique},
          {u"manufacturercode", Plain},
          {u"vendorcode", Plain}}},
        {u"inventory_parts",
         {{u"sdate", 10},
          {u"CreatedDate", 10},
          {u"identityitemno", Integer},
          {u"identitysupplierno", Integer},
          {u"partnumber", 30},
          {u"purchasedate", 10},
          {u"lastsolddate", 10},
          {u"lastreturneddate", 10}},
         {{u"identityitemno", Plain}}},
        {u"inventory_groups",
         {{u"sdate", 10},
          {u"CreatedDate", 10},
          {u"identitygroupno", Integer},
          {u"identityitemno", Integer},
          {u"quantity", 15}},
         {}},
        {u"volumediscount",
         {{u"CreatedDate", 10},
          {u"identityitemno", Integer},
          {u"fromqty", Integer},
          {u"unitprice", 15},
          {u"wholesaleprice", 15}},
         {}},
        {u"productoptions",
         {{u"CreatedDate", 10}, {u"identityitemno", Integer}, {u"identityoptionno", Integer}},
         {}},
        {u"categoryoptions",
         {{u"CreatedDate", 10}, {u"identitycategoryno", Integer}, {u"identityoptionno", Integer}},
         {}},
        {u"optionlist",
         {{u"CreatedDate", 10}, {u"identityoptionno", Integer}, {u"name", 50}, {u"ismultiselect", 1}},
         {}},
        {u"optiondetail",
         {{u"identityselectionno", Integer},
          {u"identityoptionno", Integer},
          {u"name", 50},
          {u"pricediff", 15},
          {u"weightdiff", 15},
          {u"quantity", 15},
          {u"isdefaultselection", 1}},
         {}},
        {u"taxcodes",
         {{u"CreatedDate", 10}, {u"identitysalestaxno", Integer}, {u"taxname", 50}, {u"taxpercent", 10}},
         {{u"identitysalestaxno", Unique}, {u"taxname", Unique}}},
        {u"item_suppliers",
         {{u"CreatedDate", 10},
          {u"identityitemno", Integer},
          {u"identitysupplierno", Integer},
          {u"supplieritemname", 20},
          {u"price", 10},
          {u"discontinued", 1}},
         {{u"identityitemno", Plain}}},
        // --- end of product tables ---
        // ---- invoice tables ----
        {u"invoice_header",
         {{u"CreatedDate", 10},
          {u"identityemployeeno", Integer},
          {u"identitycustomerno", Integer},
          {u"identityinvoiceno", Integer},
          {u"identityfobcodeno", Integer},
          {u"identityshipcodeno", Integer},
          {u"identityshipcompanyno", Integer},
          {u"billtoaddressid", Integer},
          {u"shiptoname", 40},
          {u"shiptoaddress", 80},
          {u"shiptocity", 35},
          {u"shiptostate", 20},
          {u"shiptozipcode", 15},
          {u"isinternationalshiptoaddress", 1},
          {u"shiptotelephone", 15},
          {u"sdate", 10},
          {u"voideddate", 10},
          {u"voidedbyemployee", Integer},
          {u"requestedshipdate", 10},
          {u"shiponrequesteddate", 1},
          {u"isSettled", 1},
          {u"guestCount", 5},
          {u"invoiceTotal", 15},
          {u"paymentTotal", 15},
          {u"tipAmount", 15},
          {u"tipAmountCalculated", 15},
          {u"tipAmountIsPercentage", 1},
          {u"tipPaidToEmployeeNo", Integer},
          {u"lastchangeAmount", 15},
          {u"tableid", 15},
          {u"ticketnumber", 15},
          {u"isTaxExempt", 1},
          {u"ordertype", 20},
          {u"note", 125},
          {u"isQuote", 1},
          {u"contactname", 40},
          {u"contactemail", 55},
          {u"trackingno", 25},
          {u"isLayaway", 1}},
         {{u"sdate", Plain}, {u"identityinvoiceno", Unique}, {u"identitycustomerno", Plain}}},
        {u"invoice_detail",
         {{u"CreatedDate", 10},
          {u"identityemployeeno", Integer},
          {u"identitycustomerno", Integer},
          {u"identityinvoiceno", Integer},
          {u"identityitemno", Integer},
          {u"rowId", Integer},
          {u"parentRowId", Integer},
          {u"scancode", 30},
          {u"partnumber", 30},
          {u"isService", 1},
          {u"weight", 15},
          {u"itemdescription", 60},
          {u"sdate", 10},
          {u"quantity", 15},
          {u"quoteQuantity", 15},
          {u"prepaidQuantity", 15},
          {u"prepaidCardNo", 20},
          {u"unitprice", 10},
          {u"wholesaleprice", 10},
          {u"lastcost", 10},
          {u"quoteUnitPrice", 10},
          {u"optionsprice", 10},
          {u"taxrate", 10},
          {u"taxamount", 10},
          {u"discountpercent", 10},
          {u"discountamount", 10},
          {u"commissionamount", 10},
          {u"itemtime", 6},
          {u"duedate", 10},
          {u"identitysalestaxno", Integer},
          {u"itemtype", 10},
          {u"isReturn", 1},
          {u"isRental", 1},
          {u"rentalreturndate", 10},
          {u"splitInvoiceCode", 1},
          {u"itemoptions", 120},
          {u"isDelivered", 1},
          {u"itemStatus", 5}},
         {{u"sdate", Plain},
          {u"identityemployeeno", Plain},
          {u"identitycustomerno", Plain},
          {u"identityinvoiceno", Plain},
          {u"identityitemno", Plain},
          {u"scancode", Plain}}},
        // ---- end of invoice tables ----
        // --- card, payment and cash tables ---
        {u"customercreditcards",
         {{u"CreatedDate", 10},
          {u"identitycustomerno", Integer},
          {u"identityemployeeno", Integer},
          {u"creditcardno", 40},
          {u"creditcardexpdate", 10},
          {u"firstuseddate", 10},
          {u"lastuseddate", 10},
          {u"deactivated", 1}},
         {{u"identitycustomerno", Plain}}},
        {u"payments",
         {{u"CreatedDate", 10},
          {u"rawpaymentno", Integer},
          {u"identitypaymentno", Integer},
          {u"identitypaymentmethodno", Integer},
          {u"identityinvoiceno", Integer},
          {u"identitycustomerno", Integer},
          {u"identityemployeeno", Integer},
          {u"sdate", 10},
          {u"amount", 15},
          {u"tipAmountIncludedInAmount", 15},
          {u"paymenttype", 25},
          {u"paymentno", 40},
          {u"paymentexpdate", 10},
          {u"paymentauthcode", 40},
          {u"paymenttranscode", 40},
          {u"paymentgateway", 20},
          {u"paymentprocessorcode", 15},
          {u"approvalstatus", 15},
          {u"hasBeenConverted", 1},
          {u"isDebitCard", 1},
          {u"creditCardAdditionalFee", 15}},
         {{u"sdate", Plain}, {u"identityinvoiceno", Plain}, {u"identitycustomerno", Plain}}},
        {u"refunds",
         {{u"CreatedDate", 10},
          {u"identityrefundno", Integer},
          {u"identitycustomerno", Integer},
          {u"identityemployeeno", Integer},
          {u"sdate", 10},
          {u"reason", 80},
          {u"amount", 15},
          {u"creditrefund", 1},
          {u"refundno", 30},
          {u"paymentMethod", 25}},
         {{u"sdate", Plain}, {u"identitycustomerno", Plain}}},
        {u"credits",
         {{u"CreatedDate", 10},
          {u"identitycreditno", Integer},
          {u"identitycustomerno", Integer},
          {u"identityemployeeno", Integer},
          {u"sdate", 10},
          {u"reason", 80},
          {u"amount", 15},
          {u"paymentMethod", 25}},
         {{u"sdate", Plain}, {u"identitycustomerno", Plain}}},
        {u"paidouts",
         {{u"CreatedDate", 10},
          {u"sdate", 10},
          {u"identityemployeeno", Integer},
          {u"identityvendorno", Integer},
          {u"description", 50},
          {u"amount", 15},
          {u"referenceno", 40},
          {u"paymentMethod", 20},
          {u"paidbyType", 25}},
         {{u"sdate", Plain}}},
        {u"latefees",
         {{u"CreatedDate", 10},
          {u"identitycustomerno", Integer},
          {u"identityemployeeno", Integer},
          {u"sdate", 10},
          {u"description", 150},
          {u"amount", 15}},
         {{u"sdate", Plain}, {u"identitycustomerno", Plain}}},
        {u"cash_drawer_settings", {{u"CreatedDate", 10}, {u"key_combination", 50}}, {}},
        {u"currency_denominations",
         {{u"identityemployeeno", Integer},
          {u"denomination1", 10},
          {u"denomination2", 10},
          {u"denomination3", 10},
          {u"denomination4", 10},
          {u"denomination5", 10},
          {u"denomination6", 10},
          {u"denomination7", 10},
          {u"denomination8", 10},
          {u"denomination9", 10},
          {u"denomination10", 10},
          {u"denomination11", 10},
          {u"denomination12", 10}},
         {}},
        // --- end of card, payment and cash tables ---
        {u"identitykeys",
         {{u"CreatedDate", 10}, {u"keyname", 40}, {u"keyvalue", Integer}, {u"csm", 15}},
         {{u"keyname", Unique}}},
        {u"states",
         {{u"CreatedDate", 10}, {u"abbreviation", 20}, {u"statename", 60}},
         {{u"abbreviation", Unique}}},
        {u"smscarrier",
         {{u"sdate", 10},
          {u"CreatedDate", 10},
          {u"identitycarrierno", Integer},
          {u"carriername", 40},
          {u"prefix", 20},
          {u"emaildomain", 80}},
         {{u"carriername", Unique}}},
        {u"language_settings",
         {{u"CreatedDate", 10}, {u"language_name", 50}, {u"is_right_to_left", 1}, {u"date_format", 30}},
         {}},
        {u"language_dictionary",
         {{u"label", 100},
          {u"translation", 100},
          {u"english", 50},
          {u"spanish", 50},
          {u"french", 50},
          {u"italian", 50},
          {u"german", 100},
          {u"arabic", 50},
          {u"persian", 50},
          {u"turkish", 50},
          {u"chinese", 50},
          {u"russian", 50},
          {u"other", 50}},
         {}},
        {u"stations",
         {{u"stationname", 80},
          {u"stationaddress", 60},
          {u"stationcity", 35},
          {u"stationstate", 15},
          {u"stationzipcode", 15},
          {u"stationtelephone", 14},
          {u"stationfax", 14},
          {u"email", 80}},
         {}},
        {u"fueltanks",
         {{u"identitytankno", Integer},
          {u"tanknumber", 20},
          {u"tankvolume", 20},
          {u"tankdepth", 20},
          {u"fueltype", 20},
          {u"dealerdailyvolume", 20},
          {u"dealerdailypercentage", 20},
          {u"federalvolume", 20},
          {u"federalpercentage", 20},
          {u"oilvolume", 20},
          {u"oilpercentage", 20},
          {u"localvolume", 20},
          {u"localpercentage", 20},
          {u"maxwater", 20},
          {u"salesadjustments", 20},
          {u"tanklocation", 20}},
         {}},
        {u"fueltypes",
         {{u"reg_startinginventory", 15},
          {u"plus_startinginventory", 15},
          {u"plus_is_blended", 1},
          {u"plus_lowgradepercent", 10},
          {u"plus_highgradepercent", 10},
          {u"super_startinginventory", 15},
          {u"diesel_startinginventory", 15},
          {u"propane_startinginventory", 15}},
         {}},
        {u"fuelpumps", {{u"pumpnumber", 20}, {u"pumplocation", 20}}, {}},
        {u"assettypes", {{u"identityassetno", Integer}, {u"assettype", 40}, {u"reportseparately", 1}}, {}},
        {u"fuel_prices",
         {{u"sdate", 10},
          {u"stime", 4},
          {u"identityemployeeno", Integer},
          {u"regselfcash", 15},
          {u"regselfcredit", 15},
          {u"regfullcash", 15},
          {u"regfullcredit", 15},
          {u"plusselfcash", 15},
          {u"plusselfcredit", 15},
          {u"plusfullcash", 15},
          {u"plusfullcredit", 15},
          {u"superselfcash", 15},
          {u"superselfcredit", 15},
          {u"superfullcash", 15},
          {u"superfullcredit", 15},
          {u"dieselselfcash", 15},
          {u"dieselselfcredit", 15},
          {u"dieselfullcash", 15},
          {u"dieselfullcredit", 15},
          {u"propaneselfcash", 15},
          {u"propaneselfcredit", 15},
          {u"propanefullcash", 15},
          {u"propanefullcredit", 15}},
         {{u"sdate", Plain}}},
        {u"fuel_sales",
         {{u"sdate", 10},
          {u"identityemployeeno", Integer},
          {u"pumpnumber", 20},
          {u"regulargallonssold", 15},
          {u"regulardollarssold", 15},
          {u"plusgallonssold", 15},
          {u"plusdollarssold", 15},
          {u"supergallonssold", 15},
          {u"superdollarssold", 15},
          {u"dieselgallonssold", 15},
          {u"dieseldollarssold", 15}},
         {{u"sdate", Plain}}},
        {u"propane_sales",
         {{u"sdate", 10}, {u"identityemployeeno", Integer}, {u"gallonssold", 15}, {u"dollarssold", 15}},
         {{u"sdate", Plain}}},
        {u"stickreading",
         {{u"sdate", 10},
          {u"identityemployeeno", Integer},
          {u"regularstickreading", 15},
          {u"plusstickreading", 15},
          {u"superstickreading", 15},
          {u"dieselstickreading", 15},
          {u"propanestickreading", 15}},
         {{u"sdate", Plain}}},
        {u"fuelcost",
         {{u"sdate", 10},
          {u"identityemployeeno", Integer},
          {u"regularcost", 15},
          {u"pluscost", 15},
          {u"supercost", 15},
          {u"dieselcost", 15},
          {u"propanecost", 15}},
         {{u"sdate", Plain}}},
        {u"fuel_tax",
         {{u"taxname", 30}, {u"taxrate", 15}, {u"taxrate_is_percentage", 1}, {u"includedInPrice", 1}},
         {}},
        {u"fuel_purchases",
         {{u"sdate", 10},
          {u"identityinvoiceno", Integer},
          {u"identityemployeeno", Integer},
          {u"identitysupplierno", Integer},
          {u"supplier_invoiceno", 30},
          {u"bolno", 30},
          {u"shiptono", 30},
          {u"reggrossgallons", 15},
          {u"regnetgallons", 15},
          {u"regcostpergallon", 15},
          {u"regamount", 15},
          {u"plusgrossgallons", 15},
          {u"plusnetgallons", 15},
          {u"pluscostpergallon", 15},
          {u"plusamount", 15},
          {u"supergrossgallons", 15},
          {u"supernetgallons", 15},
          {u"supercostpergallon", 15},
          {u"superamount", 15},
          {u"dieselgrossgallons", 15},
          {u"dieselnetgallons", 15},
          {u"dieselcostpergallon", 15},
          {u"dieselamount", 15},
          {u"propanegrossgallons", 15},
          {u"propanenetgallons", 15},
          {u"propanecostpergallon", 15},
          {u"propaneamount", 15},
          {u"otherfee1Name", 30},
          {u"otherfee1Amount", 15},
          {u"otherfee2Name", 30},
          {u"otherfee2Amount", 15},
          {u"otherfee3Name", 30},
          {u"otherfee3Amount", 15},
          {u"otherfee4Name", 30},
          {u"otherfee4Amount", 15},
          {u"invoiceTotal", 15}},
         {{u"sdate", Plain}}},
        {u"fuel_purchases_taxes",
         {{u"sdate", 10},
          {u"identityinvoiceno", Integer},
          {u"taxname", 30},
          {u"taxrate", 15},
          {u"taxrate_is_percentage", 1},
          {u"includedInPrice", 1},
          {u"calculated_taxamount", 15}},
         {{u"sdate", Plain}}},
    };
    return tables;
}

// The expected table of that name.
const ExpectedTable& ExpectedTableNamed(const char16_t* name) {
    const std::vector<ExpectedTable>& tables = ExpectedSchema();
    return *std::find_if(tables.begin(), tables.end(),
                         [&](const ExpectedTable& table) { return juxString(table.name) == name; });
}

class CreateDatabaseTablesTest : public SchemaBackendTest {
  protected:
    // The standard columns, then the listed ones; a listed standard column (CreatedDate) is there
    // already and keeps its place.
    std::vector<SchemaColumnSeen> Expected(const ExpectedTable& table) const {
        std::vector<SchemaColumnSeen> columns = StandardColumns();
        for (const ExpectedColumn& column : table.columns) {
            const bool standard =
                std::any_of(columns.begin(), columns.end(), [&](const SchemaColumnSeen& seen) {
                    return seen.name.EqualsNoCase(column.name);
                });
            if (!standard) {
                columns.push_back({column.name, Width(column.size == Integer, column.size)});
            }
        }
        return columns;
    }
    void ExpectWholeSchema() {
        for (const ExpectedTable& table : ExpectedSchema()) {
            SCOPED_TRACE(juxString(table.name).ToUtf8());
            EXPECT_EQ(m_env.Columns(table.name), Expected(table));
            if (!m_env.IsSql()) {
                continue;
            }
            for (const ExpectedIndex& index : table.indexes) {
                SCOPED_TRACE(juxString(index.column).ToUtf8());
                EXPECT_EQ(m_env.Index(table.name, index.column), index.unique
                                                                     ? SchemaTestDatabase::IndexKind::Unique
                                                                     : SchemaTestDatabase::IndexKind::Plain);
            }
        }
    }
    // The tables of the database but the company location table that every database keeps.
    std::vector<juxString> Tables() {
        std::vector<juxString> tables;
        EXPECT_EQ(m_db->getTablesList(tables), 1);
        std::erase_if(tables,
                      [](const juxString& name) { return name.EqualsNoCase(juxDbSQL::LocationTable); });
        return tables;
    }
    std::vector<juxString> ExpectedNames() const {
        std::vector<juxString> names;
        for (const ExpectedTable& table : ExpectedSchema()) {
            names.emplace_back(table.name);
        }
        return names;
    }
    // One row per table with its first text column set to the table's name.
    void AddRowToEveryTable() {
        for (const ExpectedTable& table : ExpectedSchema()) {
            uint32_t id = 0;
            ASSERT_EQ(m_db->CreateRecordset(id), 1);
            ASSERT_EQ(m_db->RecordsetOpen(id, table.name), 1) << juxString(table.name).ToUtf8();
            ASSERT_EQ(m_db->RecordsetAddRow(id, -1), 1);
            ASSERT_EQ(m_db->RecordsetSetFieldValue(id, FirstOwnText(table), RowMark(table), -1), 1);
            ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1) << juxString(table.name).ToUtf8();
            m_db->RecordsetClose(id);
        }
    }
    // The values of the table's first own text column, row by row.
    std::vector<juxString> Values(const ExpectedTable& table) {
        std::vector<juxString> values;
        uint32_t id = 0;
        if (m_db->CreateRecordset(id) && m_db->RecordsetOpen(id, table.name)) {
            for (int ok = m_db->RecordsetMoveFirst(id); ok == 1; ok = m_db->RecordsetMoveNext(id)) {
                juxString value;
                m_db->RecordsetGetFieldValue(id, FirstOwnText(table), value);
                values.push_back(value.Trim());
            }
        }
        m_db->RecordsetClose(id);
        return values;
    }
    static const char16_t* FirstOwnText(const ExpectedTable& table) {
        for (const ExpectedColumn& column : table.columns) {
            if (column.size >= 20 && juxString(column.name) != u"CreatedDate") {
                return column.name;
            }
        }
        // A table of short texts only (currency_denominations): its first text column holds the name.
        for (const ExpectedColumn& column : table.columns) {
            if (column.size != Integer && juxString(column.name) != u"CreatedDate") {
                return column.name;
            }
        }
        return table.columns.front().name;
    }
    // The text each table's row holds: its name, cut to the width of the column that keeps it (a table
    // of numbers only, such as productoptions, keeps it in CreatedDate).
    static juxString RowMark(const ExpectedTable& table) {
        const juxString column = FirstOwnText(table);
        for (const ExpectedColumn& candidate : table.columns) {
            if (column == candidate.name && candidate.size != Integer) {
                return juxString(table.name).Left(candidate.size);
            }
        }
        return table.name;
    }
};

TEST_P(CreateDatabaseTablesTest, EmptyDatabaseReceivesEveryTableColumnAndIndex) {
    CreateDatabaseTables(m_db);
    ASSERT_TRUE(m_env.Reopen());
    ExpectWholeSchema();
    std::vector<juxString> tables = Tables();
    std::vector<juxString> expected = ExpectedNames();
    if (m_env.IsSql()) {
        // The SQL catalogue has its own order: only the set is compared.
        auto byName = [](const juxString& a, const juxString& b) { return a.ToUtf8() < b.ToUtf8(); };
        std::sort(tables.begin(), tables.end(), byName);
        std::sort(expected.begin(), expected.end(), byName);
    } else {
        std::reverse(tables.begin(), tables.end());
    }
    EXPECT_EQ(tables, expected);
}

TEST_P(CreateDatabaseTablesTest, SecondRunChangesNothingAndKeepsEveryRow) {
    CreateDatabaseTables(m_db);
    AddRowToEveryTable();
    CreateDatabaseTables(m_db);
    ASSERT_TRUE(m_env.Reopen());
    ExpectWholeSchema();
    EXPECT_EQ(Tables().size(), ExpectedSchema().size());
    for (const ExpectedTable& table : ExpectedSchema()) {
        EXPECT_EQ(Values(table), std::vector<juxString>{RowMark(table)});
    }
}

// An older program's database: one table missing, one table without its last column and without its
// index, and a row in it.
TEST_P(CreateDatabaseTablesTest, OlderDatabaseReceivesWhatItLacks) {
    const ExpectedTable& older = ExpectedTableNamed(u"identitykeys");
    const ExpectedTable& missing = ExpectedSchema().back();
    ASSERT_EQ(m_db->CreateTable(older.name), 1);
    for (size_t i = 0; i + 1 < older.columns.size(); ++i) {
        const ExpectedColumn& column = older.columns[i];
        const int type = column.size == Integer ? juxDatabase::ColumnInteger : juxDatabase::ColumnText;
        m_db->AddColumn(older.name, column.name, type, 100, column.size, 0, 0, 0, 0, 0, u"");
    }
    uint32_t id = 0;
    ASSERT_EQ(m_db->CreateRecordset(id), 1);
    ASSERT_EQ(m_db->RecordsetOpen(id, older.name), 1);
    ASSERT_EQ(m_db->RecordsetAddRow(id, -1), 1);
    ASSERT_EQ(m_db->RecordsetSetFieldValue(id, FirstOwnText(older), u"kept", -1), 1);
    ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
    m_db->RecordsetClose(id);
    ASSERT_TRUE(m_env.Columns(missing.name).empty());

    CreateDatabaseTables(m_db);
    ASSERT_TRUE(m_env.Reopen());
    ExpectWholeSchema();
    EXPECT_EQ(Values(older), std::vector<juxString>{u"kept"});
}

// The SQL back-ends keep a unique column unique; the record-file database makes no index and takes the
// second row.
TEST_P(CreateDatabaseTablesTest, UniqueIndexesRefuseASecondEqualValue) {
    CreateDatabaseTables(m_db);
    for (const ExpectedTable& table : ExpectedSchema()) {
        for (const ExpectedIndex& index : table.indexes) {
            if (!index.unique) {
                continue;
            }
            SCOPED_TRACE(juxString(table.name).ToUtf8() + "." + juxString(index.column).ToUtf8());
            int results[2] = {-1, -1};
            for (int& result : results) {
                uint32_t id = 0;
                ASSERT_EQ(m_db->CreateRecordset(id), 1);
                ASSERT_EQ(m_db->RecordsetOpen(id, table.name), 1);
                ASSERT_EQ(m_db->RecordsetAddRow(id, -1), 1);
                ASSERT_EQ(m_db->RecordsetSetFieldValue(id, index.column, u"7", -1), 1);
                result = m_db->RecordsetUpdate(id, -1);
                m_db->RecordsetClose(id);
            }
            EXPECT_EQ(results[0], 1);
            EXPECT_EQ(results[1], m_env.IsSql() ? 0 : 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, CreateDatabaseTablesTest, JUX_SCHEMA_BACKENDS, SchemaBackendName);

} // namespace
