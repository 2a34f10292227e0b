// The customers module's slots of the registered services.
#include "customers/juxCustomerServices.h"

#include "core/juxRegisteredServices.h"
#include "customers/records/CustomerRecords.h"

void juxInstallCustomerServices() {
    juxSetCustomerInfoLoader(LoadCustomerInfo);
    juxSetCustomerBalanceUpdater(
        [](const juxString& number, double amount) { return UpdateCustomerBalance(number, amount); });
}
