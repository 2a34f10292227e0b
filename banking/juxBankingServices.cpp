// The banking module's slots of the registered services.
#include "banking/juxBankingServices.h"

#include "banking/cash/CashDrawerOpening.h"
#include "banking/cash/CashDrawerSettingsFile.h"
#include "core/juxRegisteredServices.h"

void juxInstallBankingServices() {
    juxSetCashDrawerSettingsLoader(
        [](CASHDRAWERSETTINGS& settings) { return LoadCashDrawerSettings(settings); });
    juxSetCashDrawerTrigger(
        [](const juxString& openedBy, const juxString& reason) { TriggerCashDrawer(openedBy, reason); });
}
