// The sales module's entries in the registered services (core/juxRegisteredServices.h): its screens,
// reports and components, registered by name so that the shell and the other modules open them without
// including this module, and the payment services it serves (juxSetPaymentsLoader,
// juxSetInvoicePaymentTotalUpdater). The program calls this once at start.
#pragma once

void juxRegisterSalesEntries();
