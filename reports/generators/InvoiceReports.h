// The invoice reports: every active or only the unpaid invoices of one customer with their balances, the
// voided invoices of all customers or of one, the payments taken against one invoice, and the unpaid
// invoices screen over all customers.
//
// The by-customer reports ask for the customer themselves (the customer pick over parent) and end
// silently, reading nothing, when the user cancels it. Every report shows its preview over parent and
// returns when the preview closes; nothing found shows "No Records".
#pragma once

#include "core/juxString.h"
#include "reports/generators/UnpaidInvoiceRow.h"

#include <vector>

class juxComponent;

void PrintAllInvoicesByCustomerReport(juxComponent* parent);
void PrintUnpaidInvoicesByCustomerReport(juxComponent* parent);
void PrintVoidedInvoicesReport(juxComponent* parent);
void PrintVoidedInvoicesByCustomerReport(juxComponent* parent);
// The active payments of the invoice under its customer's name and address.
void PrintPaymentsByInvoiceReport(juxComponent* parent, const juxString& invoiceNumber);
// The unpaid invoices screen of all customers with Make Payment shown, modal over parent.
void ShowUnpaidInvoices(juxComponent* parent);

// The active invoices of the customer (of every customer when the number is not a whole number above 0)
// whose invoice total exceeds their payment total by the unpaid-invoices rule (IsInvoiceUnpaid), by
// invoice date; rows is emptied first.
void CollectUnpaidInvoices(std::vector<UnpaidInvoiceRow>& rows, const juxString& customerNumber);

// The balance of an invoice: invoice total less payment total, both read as numbers, with two decimals
// rounded half away from zero.
juxString InvoiceBalance(const juxString& invoiceTotal, const juxString& paymentTotal);
