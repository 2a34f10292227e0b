// The customer printouts of the back office and the customer pick they and the business reports share:
//
// - the history of one customer's whole account (returns, payments, refunds, credits, late fees and
//   purchases, each section totalled, and the resulting balance) in the screen report's preview;
// - the invoice lines sold to one customer within a range, in the master/detail report's preview, with
//   each line's total by the line rule of the stored invoices;
// - every active customer with address, telephone and e-mail, printed straight on the report printer.
//
// Every amount is read as text and shown with 2 decimals; rows marked inactive and voided or returned
// invoice lines are left out. The first two ask for the customer and show nothing when the pick is
// cancelled. Nothing is written and nothing is kept between calls.
#pragma once

#include "core/juxString.h"

class juxComponent;

// Runs the customer search over parent and answers the chosen customer's identitycustomerno, or an
// empty text when the user cancelled (or the chosen row could not be read).
juxString ChooseCustomerNo(juxComponent* parent);

void PrintCustomerHistoryReport(juxComponent* parent);
// from and to: stored dates "YYYYMMDD", both included.
void PrintCustomerPurchasesReport(juxComponent* parent, const juxString& from, const juxString& to);
// An empty customers table: the box "There are no customers currently in the system"; a printer that
// cannot be opened or a cancelled print dialog ends it silently.
void PrintCustomerListReport(juxComponent* parent);
