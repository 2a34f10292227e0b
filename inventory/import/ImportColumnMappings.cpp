/*
 * Holds the fixed tables that drive the import: one row per target column, tying the caption of
 * the mapping grid to a column key, a required flag, the record field to fill and the check on its
 * values. The dialog turns a table into its list of mappings, so row order here is the order in
 * which the targets are listed to the user. The two functions at the end hand the tables out as
 * read-only views, and the private tables are reached through them.
 */
#include "inventory/import/ImportColumnMappings.h"

namespace {

using C = CUSTOMERINFO;
using I = INVENTORYINFO;
constexpr ImportCheck kNumber = ImportCheck::Number;
constexpr ImportCheck kDate = ImportCheck::Date;

// Captions must stay distinct and free of outer blanks, because the dialog finds a mapping again
// by comparing its caption with the trimmed grid text. Keys must be distinct too, since they
// become the preview's column keys. The key creditcardno is also the dialog's kCardNumberKey; with
// another spelling here the number would get an ordinary visible column.
constexpr CustomerImportColumn kCustomerColumns[] = {
    {u"CUSTOMER NAME", u"customername", false, &C::customername},
    {u"FIRST NAME", u"customerfirstname", true, &C::customerfirstname},
    {u"LAST NAME", u"customerlastname", true, &C::customerlastname},
    {u"ADDRESS", u"customeraddress", true, &C::customeraddress},
    {u"CITY", u"customercity", false, &C::customercity},
    {u"STATE", u"customerstate", false, &C::customerstate},
    {u"ZIPCODE", u"customerzipcode", false, &C::customerzipcode},
    {u"TELEPHONE", u"customertelephone", false, &C::customertelephone},
    {u"ACCOUNT NUMBER", u"accountno", false, &C::accountno},
    {u"FAX NUMBER", u"customerfax", false, &C::customerfax},
    {u"DATE OF BIRTH", u"dateofbirth", false, &C::dateofbirth, kDate},
    {u"ANNIVERSARY DATE", u"anniversary", false, &C::anniversary, kDate},
    {u"SMS CELL NUMBER", u"smsno", false, &C::smsno},
    {u"EMAIL ADDRESS", u"email", false, &C::email},
    {u"GENDER", u"gender", false, &C::gender},
    {u"BALANCE", u"initialbalance", false, &C::initialbalance, kNumber},
    {u"MAX CREDIT", u"max_allowable_balance", false, &C::max_allowable_balance, kNumber},
    {u"SHIP-TO ADDRESS", u"shiptoaddress", false, &C::shiptoaddress},
    {u"SHIP-TO CITY", u"shiptocity", false, &C::shiptocity},
    {u"SHIP-TO STATE", u"shiptostate", false, &C::shiptostate},
    {u"SHIP-TO ZIPCODE", u"shiptozipcode", false, &C::shiptozipcode},
    {u"CONTACT NAME", u"contactname", false, &C::contactname},
    {u"CONTACT TELEPHONE", u"contactphone", false, &C::contactphone},
    {u"CONTACT EMAIL", u"contactemail", false, &C::contactemail},
    {u"CUSTOMER SINCE", u"customersince", false, &C::customersince, kDate},
    {u"CREDIT CARD NUMBER", u"creditcardno", false, &C::creditcardno},
    {u"CREDIT CARD TYPE", u"credittype", false, &C::credittype},
    {u"CREDIT CARD EXP DATE", u"creditexpdate", false, &C::creditexpdate},
    {u"CREDIT CARD NAME", u"creditcardowner", false, &C::creditcardowner},
    {u"CUSTOMER NOTE", u"customernote", false, &C::customernote},
};

// A null member pointer marks a column without a record field of its own, as with DEPARTMENT NAME
// and LAST COST DATE, so code that follows the pointer has to test it first.
constexpr ProductImportColumn kProductColumns[] = {
    {u"DEPARTMENT NAME", u"identitydeptno", true, nullptr},
    {u"MANUFACTURER CODE", u"manufacturercode", false, &I::manufacturerCode},
    {u"VENDOR CODE", u"vendorcode", false, &I::vendorCode},
    {u"BARCODE", u"scancode", true, &I::scancode},
    {u"PRODUCT NAME", u"itemdescription", true, &I::itemdescription},
    {u"MAKE", u"make", false, &I::make},
    {u"STYLE", u"style", false, &I::style},
    {u"WEIGHT", u"weight", false, &I::weight, kNumber},
    {u"SIZE", u"itemsize", false, &I::itemsize},
    {u"IMAGE FILE NAME", u"picturefilename", false, &I::picturefilename},
    {u"REGULAR PRICE", u"unitprice", false, &I::unitprice, kNumber},
    {u"WHOLESALE PRICE", u"wholesaleprice", false, &I::wholesalePrice, kNumber},
    {u"RETURN PRICE", u"returnprice", false, &I::returnprice, kNumber},
    {u"LAST COST", u"lastcost", false, &I::lastcost, kNumber},
    {u"LAST COST DATE", u"lastcostdate", false, nullptr},
    {u"QUANTITY", u"initialinventory", false, &I::initialinventory, kNumber},
    {u"MINIMUM INVENTORY", u"minquantity", false, &I::minquantity, kNumber},
    {u"MAXIMUM INVENTORY", u"maxquantity", false, &I::maxquantity, kNumber},
    {u"REORDER LEVEL", u"reorderlevel_aboveminimum", false, &I::reorderlevel_aboveminimum, kNumber},
    {u"LOCATION IN STORE", u"location", false, &I::location},
    {u"ON ORDER QUANTITY", u"onorderinventory", false, &I::onorderinventory, kNumber},
};

} // namespace

// The span points into an array with static storage, so it stays valid for the whole run and
// callers may keep it without copying.
std::span<const CustomerImportColumn> CustomerImportColumns() {
    return kCustomerColumns;
}

std::span<const ProductImportColumn> ProductImportColumns() {
    return kProductColumns;
}
