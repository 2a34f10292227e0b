#include "sales/invoices/DocumentMoves.h"

#include "core/CUSTOMERINFO.h"
#include "core/INVENTORYINFO.h"
#include "core/juxApplication.h"
#include "core/juxRegisteredServices.h"
#include "db/juxDatabase.h"

#include <map>

namespace {

juxString DatabaseText() {
    juxString text;
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        database->GetLastErrorText(text);
    }
    return text.IsEmpty() ? text : u" (" + text + u")";
}

} // namespace

bool MoveDocumentStock(const juxString& itemNumber, int quantity, juxString& reason) {
    if (quantity == 0 || juxAdjustInventoryQuantity(itemNumber, quantity)) {
        return true;
    }
    // The mover answers false for a product it did not find too: only a product that is there failed.
    INVENTORYINFO product;
    if (!juxLoadInventoryInfo(itemNumber, product)) {
        return true;
    }
    reason = u"unable to move the stock of product " + itemNumber + DatabaseText();
    return false;
}

bool MoveDocumentStock(const std::vector<DocumentStockMove>& moves, juxString& reason) {
    std::map<juxString, int> byProduct;
    for (const auto& [item, quantity] : moves) {
        byProduct[item] += quantity;
    }
    for (const auto& [item, quantity] : byProduct) {
        if (!MoveDocumentStock(item, quantity, reason)) {
            return false;
        }
    }
    return true;
}

bool MoveDocumentBalance(const juxString& customer, double amount, juxString& reason) {
    juxString walkIn;
    juxApplication::GetDefaultCustomerId(walkIn);
    if (customer.EqualsNoCase(walkIn) || amount == 0) {
        return true;
    }
    // Looked up first: a mover refusing a customer it did not find would take the whole unit with it.
    CUSTOMERINFO record;
    if (!juxLoadCustomerInfo(customer, record) || juxUpdateCustomerBalance(customer, amount)) {
        return true;
    }
    reason = u"unable to move the balance of customer " + customer + DatabaseText();
    return false;
}
