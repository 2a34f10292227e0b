// The worked sale (tests/sales/WorkedSale.h) handed to an invoice manager as the sale screen hands it
// over: the header of the sale's customer, and one AddLine per line with the texts the document keeps
// (rates by the rate rule, the options price with two decimals, employee "0" for the current user).
#pragma once

#include "sales/invoices/FormatRatePercent.h"
#include "sales/invoices/Shared_InvoiceManager.h"
#include "tests/sales/WorkedSale.h"

#include <vector>

inline constexpr const char16_t* kWorkedSaleDate = u"20260105";

// The header of a sale to customer (a quote when quote is 1); nothing shipped, not tax exempt.
inline void SetWorkedSaleHeader(Shared_InvoiceManager& manager,
                                const juxString& customer = kWorkedSaleCustomer, int quote = 0) {
    manager.SetHeader(kWorkedSaleDate, kSaleClerkNumber, customer, juxString(), juxString(), juxString(),
                      juxString(), 0, juxString(), juxString(), juxString(), juxString(), juxString(),
                      juxString(), u"N", juxString(), 0, quote, juxString(), juxString(), juxString());
}

// One line of the sale, or of any product of the fixture, as the document hands it over.
inline void AddWorkedSaleLine(Shared_InvoiceManager& manager, const WorkedSaleLine& line,
                              const juxString& customer = kWorkedSaleCustomer) {
    const WorkedSaleItem& item = line.Item();
    const int service = item.service;
    manager.AddLine(item.itemNumber, line.sku, juxString(), service, juxString(), item.description,
                    line.quantity, line.unitPrice, item.wholesalePrice, juxString(), line.quantity,
                    line.unitPrice, FormatRatePercent(juxString(item.taxPercent).ToDouble()),
                    FormatRatePercent(line.discountPercent), u"0.00", juxString(), item.taxCode, customer,
                    u"0", kWorkedSaleDate, juxString(), juxString::FromDouble(line.optionsPrice, 2),
                    juxString());
}

// Every line of the variant, in order.
inline void AddWorkedSaleLines(Shared_InvoiceManager& manager, WorkedSaleVariant variant,
                               const juxString& customer = kWorkedSaleCustomer) {
    for (const WorkedSaleLine& line : WorkedSaleLines(variant)) {
        AddWorkedSaleLine(manager, line, customer);
    }
}
