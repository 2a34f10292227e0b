// The banking module's slots of the registered services.
#include "banking/juxBankingServices.h"

#include "banking/cash/CashDrawerOpening.h"
#include "banking/cash/CashDrawerSettingsFile.h"
#include "banking/payables/SavePaidout.h"
#include "banking/payables/Shared_PaidoutEntry.h"
#include "core/juxRegisteredServices.h"
#include "ui/window/juxComponent.h"

namespace {

// The dialog over parent with the vendor and the invoice number shown locked; the typed values back
// into entry when accepted.
void GetBillPayment(juxComponent* parent, BILLPAYMENTENTRY& entry) {
    Shared_PaidoutEntry dialog;
    dialog.SetPaymentDate(entry.paymentDate);
    dialog.GetPaidToField().SetText(entry.vendorNumber);
    dialog.GetPaidToField().SetEnabled(0);
    dialog.GetReferenceField().SetText(entry.referenceNumber);
    dialog.GetReferenceField().SetEnabled(0);
    dialog.Show(parent);
    entry.accepted = dialog.IsAccepted() == 1;
    if (!entry.accepted) {
        return;
    }
    entry.paymentDate = dialog.GetPaymentDate();
    entry.amount = dialog.GetPaymentAmountField().GetValue();
    entry.reason = dialog.GetPaymentReasonField().GetText();
    entry.vendorNumber = dialog.GetPaidToField().GetText();
    entry.referenceNumber = dialog.GetReferenceField().GetText();
}

} // namespace

void juxInstallBankingServices() {
    juxSetCashDrawerSettingsLoader(
        [](CASHDRAWERSETTINGS& settings) { return LoadCashDrawerSettings(settings); });
    juxSetCashDrawerTrigger(
        [](const juxString& openedBy, const juxString& reason) { TriggerCashDrawer(openedBy, reason); });
    juxSetBillPaymentDialog(&GetBillPayment);
    juxSetPaidoutSaver(&SavePaidout);
}
