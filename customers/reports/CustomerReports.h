// Three previewed customer lists, each shown modally in the master/detail report viewer over parent,
// from which the user prints or exports it; they return when the viewer closes and keep nothing:
//
// - the customers created within a period ("Acquired Customers"), by creation date;
// - the active customers without any invoice dated on or after a date the user picks ("Customers with
//   no activity report"); a voided invoice is no activity;
// - the active customers whose balance, rebuilt first from the stored history, is at least 1 ("Due
//   Customers"), the balance compared as a number and shown as stored.
//
// The last two gather their rows in a recordset cache whose file exists only while the viewer is open.
// A recordset that cannot be opened shows no viewer for the first and the last; the second shows the
// rows gathered so far. No message is shown.
#pragma once

#include "core/juxString.h"

class juxComponent;

// from and to: stored dates "YYYYMMDD", both included.
void PrintAcquiredCustomersReport(juxComponent* parent, const juxString& from, const juxString& to);
// Asks the date ("Show Customers Inactive Since..."); cancelling it shows nothing.
void PrintInactiveCustomersReport(juxComponent* parent);
void PrintDueCustomersReport(juxComponent* parent);
