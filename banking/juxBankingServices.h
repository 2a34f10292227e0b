// The install call of the banking module: fills the slots of the registered services
// (core/juxRegisteredServices.h) that it serves, so the sale screen reaches the cash drawer and the
// vendor due invoices pay through the bill payment dialog without linking this module. Called once at
// start-up, after the lower layers' install calls.
#pragma once

// LoadCashDrawerSettings and TriggerCashDrawer (banking/cash); the bill payment dialog and SavePaidout
// (banking/payables).
void juxInstallBankingServices();
