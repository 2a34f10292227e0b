// The price at which a returned item is taken back. With the original sale's receipt, an item that was
// on that sale comes back at its average unit price, tax rate and discount percent there (weighted by
// the quantities); any other item at the product's return price, the customer's tax rate and no
// discount, or at its regular price, with a warning, when it has no return price.
#pragma once

#include "core/juxString.h"

#include <vector>

// One distinct item of the original sale, summed over its counted lines.
struct OriginalSaleLine {
    juxString itemNumber;
    juxString sku;        // of the item's first line
    juxString partNumber; // of the item's first line
    double extendedPrice = 0; // sum of quantity x unit price
    int quantity = 0;
    double discountSum = 0; // sum of quantity x discount percent
    double taxSum = 0;      // sum of quantity x tax rate
};

class ReturnPricing {
  public:
    // The list emptied and filled from the active lines of that sale that are neither voided nor
    // returned; true when at least one such line was read.
    bool LoadOriginalInvoiceLines(const juxString& invoiceNumber);

    // Price, tax rate % and discount % of item for customer. False, the outs at 0, when the item is
    // neither on the sale with a positive quantity nor an active product.
    bool GetReturnPrice(const juxString& customerNumber, const juxString& itemNumber, double& price,
                        double& taxRate, double& discountPercent) const;

    const std::vector<OriginalSaleLine>& Lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }

  private:
    std::vector<OriginalSaleLine> m_lines; // in the order the items first appear
};
