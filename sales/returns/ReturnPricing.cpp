/*
 * Works out the price, tax rate and discount at which a product is taken back.
 * LoadOriginalInvoiceLines folds the lines of one sale into one entry per product, and
 * GetReturnPrice divides the sums kept there by the quantity. A product without a usable entry is
 * priced from its inventory record, so the sale has to be loaded first if its own prices are to
 * count.
 */
#include "sales/returns/ReturnPricing.h"

#include "core/INVENTORYINFO.h"
#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "db/juxScopedRecordset.h"
#include "sales/invoices/GetCustomerTaxRate.h"
#include "sales/invoices/KeptInvoiceLines.h"

bool ReturnPricing::LoadOriginalInvoiceLines(const juxString& invoiceNumber) {
    // Cleared before anything can fail, so a failed load leaves no lines of an earlier sale behind
    // to price from.
    m_lines.clear();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    // Voided lines and lines already marked returned do not count.
    juxScopedRecordset rows(*database);
    if (!OpenKeptInvoiceLines(*database, rows, invoiceNumber)) {
        return false;
    }
    const uint32_t id = rows.Id();
    bool found = false;
    for (int more = database->RecordsetMoveFirst(id); more == 1; more = database->RecordsetMoveNext(id)) {
        found = true;
        const juxString item = rows.GetFieldValue(u"identityitemno");
        const int quantity = static_cast<int>(rows.GetFieldValue(u"quantity").ToLong());
        const double unitPrice = rows.GetFieldValue(u"unitprice").ToDouble();
        const double taxRate = rows.GetFieldValue(u"taxrate").ToDouble();
        const double discount = rows.GetFieldValue(u"discountpercent").ToDouble();
        OriginalSaleLine* entry = nullptr;
        for (OriginalSaleLine& line : m_lines) {
            if (line.itemNumber.EqualsNoCase(item)) {
                entry = &line;
                break;
            }
        }
        if (entry == nullptr) {
            entry = &m_lines.emplace_back();
            entry->itemNumber = item;
            entry->sku = rows.GetFieldValue(u"scancode");
            entry->partNumber = rows.GetFieldValue(u"partnumber");
        }
        // Each value is weighted by quantity so that the later division gives an average per unit:
        // 2 at 5.00 and 1 at 8.00 make 18.00 over 3, a return price of 6.00.
        entry->extendedPrice += quantity * unitPrice;
        entry->quantity += quantity;
        entry->taxSum += quantity * taxRate;
        entry->discountSum += quantity * discount;
    }
    return found;
}

bool ReturnPricing::GetReturnPrice(const juxString& customerNumber, const juxString& itemNumber, double& price,
                                   double& taxRate, double& discountPercent) const {
    price = 0;
    taxRate = 0;
    discountPercent = 0;
    for (const OriginalSaleLine& line : m_lines) {
        if (line.itemNumber.EqualsNoCase(itemNumber)) {
            // Guards the divisions below. An entry whose quantities add up to 0 or less ends the
            // search and falls through to the inventory price.
            if (line.quantity > 0) {
                price = line.extendedPrice / line.quantity;
                taxRate = line.taxSum / line.quantity;
                discountPercent = line.discountSum / line.quantity;
                return true;
            }
            break;
        }
    }
    INVENTORYINFO product;
    if (!juxLoadInventoryInfo(itemNumber, product)) {
        return false;
    }
    price = product.returnprice.ToDouble();
    taxRate = GetCustomerTaxRate(customerNumber, 0, product.identitysalestaxno, product.taxpercent.ToDouble());
    // A return price of 0 or less counts as not set up: the user is told and the regular price is
    // used. The tax rate found above stays, and the discount remains 0.
    if (price <= 0) {
        juxShowError(juxMainFrameOwner(),
                     u"There is no return price setup for this product, using the product regular price",
                     u"Warning");
        price = product.unitprice.ToDouble();
    }
    return true;
}
