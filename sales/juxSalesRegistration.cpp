// Each sales screen adds its line here as it comes. The invoice document opens nowhere on its own: the
// sale screen holds it.
#include "sales/juxSalesRegistration.h"

#include "core/juxRegisteredServices.h"
#include "sales/invoices/StoredInvoiceTotals.h"

void juxRegisterSalesEntries() {
    juxRegisterReport(u"RebuildInvoiceTotals",
                      [](juxComponent*, const juxReportArguments&) { RebuildInvoiceTotals(); });
}
