// The customers module's slots of the registered services.
#include "customers/juxCustomerServices.h"

#include "core/juxRegisteredServices.h"
#include "customers/records/CustomerRecords.h"
#include "customers/setup/Shared_GetNameAddressTelephoneDialog.h"

void juxInstallCustomerServices() {
    juxSetCustomerInfoLoader(LoadCustomerInfo);
    juxSetCustomerBalanceUpdater(
        [](const juxString& number, double amount) { return UpdateCustomerBalance(number, amount); });
    // The quick customer entry runs with the record's flags; on OK the record takes the eight texts.
    juxSetNameAddressTelephoneEntry([](juxComponent* parent, NAMEADDRESSTELEPHONE& entry) {
        Shared_GetNameAddressTelephoneDialog dialog;
        dialog.SetRequiredFields(entry.nameRequired, entry.addressRequired, entry.cityRequired,
                                 entry.stateRequired, entry.zipcodeRequired, entry.telephoneRequired,
                                 entry.emailRequired);
        dialog.Show(parent);
        if (dialog.IsConfirmed() == 0) {
            return 0;
        }
        dialog.GetEntry(entry);
        return 1;
    });
}
