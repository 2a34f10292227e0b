// The money side of sales and customer accounts: the cards customers paid with, the tenders taken for
// invoices, refunds and credits given to customers, pay-outs to vendors, late fees, an unused cash
// drawer table and the one-row table of the twelve currency denominations of the cashier's count.
// Made by CreateCommonTables after the return and shipment tables. Amounts are stored as decimal
// text; sdate is the business date of a row (YYYYMMDD); paymentno of payments and creditcardno of
// customercreditcards hold field-cipher text.
#pragma once

#include "schema/juxSchemaTable.h"

#include <span>

// The eight tables in creation order.
std::span<const juxSchemaTable> CardPaymentCashTables();
