// The customer form's buttons: Save, Cancel, the addresses, the balance, the photo, the credit and the
// refund, the customer type and the ZIP codes.
#include "customers/setup/Shared_CustomerSetupForm.h"

#include "core/CUSTOMERINFO.h"
#include "core/Event.h"
#include "core/LookupZipCode.h"
#include "core/UserRights.h"
#include "core/juxRightsGate.h"
#include "customers/balances/Shared_CustomerHelpers.h"
#include "customers/records/CustomerRecords.h"
#include "customers/setup/Shared_CustomerTypes.h"
#include "output/scan/Shared_TwainDialog.h"
#include "sales/payments/dialogs/CustomerAccountDialogs.h"
#include "ui/controls/juxListFormControllerPanel.h"
#include "ui/grids/dialogs/juxGetValue.h"
#include "ui/window/ChangeEvent.h"
#include "ui/window/juxWindow.h"

void Shared_CustomerSetupForm::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    if (source == m_saveButton.GetId()) {
        Save();
    } else if (source == m_cancelButton.GetId()) {
        if (juxListFormControllerPanel* controller = GetController()) {
            if (m_returnOnSave != 0) {
                controller->SetSelectedKeyAndClose(juxString());
            } else {
                controller->ShowListView();
            }
        }
    } else if (source == m_billing.international.GetId()) {
        ApplyInternational(m_billing);
    } else if (source == m_shipping.international.GetId()) {
        ApplyInternational(m_shipping);
    } else if (source == m_copyBilling.GetId()) {
        CopyBillingAddress();
    } else if (source == m_setInitialBalance.GetId()) {
        SetInitialBalance();
    } else if (source == m_credit.GetId()) {
        PostCredit();
    } else if (source == m_refund.GetId()) {
        PostRefund();
    } else if (source == m_importPhoto.GetId()) {
        ImportPhoto(0);
    } else if (source == m_capturePhoto.GetId() || source == m_picture.GetId()) {
        ImportPhoto(1);
    } else if (source == m_recalculate.GetId()) {
        RecalculateShownBalance();
    }
}

void Shared_CustomerSetupForm::RecalculateShownBalance() {
    const juxString number = m_number.GetText();
    if (number.ToLong() <= 0) {
        return;
    }
    Shared_CustomerHelpers helpers;
    juxString balance;
    if (helpers.RecalculateBalance(number, balance) == 1) {
        m_currentBalance.SetText(balance);
        ShowInformation(u"Balance has been recalculated!", u"Done!");
    }
}

void Shared_CustomerSetupForm::Save() {
    juxString number;
    if (ValidateCustomer(number) == 0) {
        return;
    }
    if (juxListFormControllerPanel* controller = GetController()) {
        if (m_returnOnSave != 0) {
            controller->SetSelectedKeyAndClose(number);
        } else {
            controller->ShowListView();
        }
    }
}

void Shared_CustomerSetupForm::CopyBillingAddress() {
    m_shipping.international.SetChecked(m_billing.international.IsChecked());
    m_shipping.street.SetText(m_billing.street.GetText());
    m_shipping.line2.SetText(m_billing.line2.GetText());
    m_shipping.city.SetText(m_billing.city.GetText());
    m_shipping.zip.SetText(m_billing.zip.GetText());
    if (m_billing.state.GetSelectedValue().IsEmpty() ||
        m_shipping.state.SelectByValue(m_billing.state.GetSelectedValue()) == 0) {
        m_shipping.state.SelectIndex(-1);
    }
    for (juxComponent* field : {static_cast<juxComponent*>(&m_shipping.street), static_cast<juxComponent*>(&m_shipping.city),
                                static_cast<juxComponent*>(&m_shipping.state), static_cast<juxComponent*>(&m_shipping.zip)}) {
        field->SetEnabled(1);
    }
}

void Shared_CustomerSetupForm::SetInitialBalance() {
    juxString value = m_initialBalance.GetText();
    if (juxGetNumber(this, 0, 9999999, 2, u"Enter the initial customer balance", value, juxString()) != 1) {
        return;
    }
    const double entered = value.ToDouble();
    const double current =
        m_currentBalance.GetText().ToDouble() - m_initialBalance.GetText().ToDouble() + entered;
    m_currentBalance.SetText(juxString::FromDouble(current, 2));
    m_initialBalance.SetText(juxString::FromDouble(entered, 2));
}

void Shared_CustomerSetupForm::ImportPhoto(int capture) {
    if (m_number.GetText().ToLong() <= 0) {
        return;
    }
    const juxString name = u"cust_" + m_number.GetText() + u".gif";
    const juxString shown = TakeRecordPicture(this, name, capture != 0);
    if (shown.IsEmpty()) {
        return;
    }
    m_picture.SetImage(shown, 0);
    m_photoFile.SetText(shown);
    if (juxWindow* window = GetWindow(); window != nullptr) {
        window->SetChanged(1);
    }
}

void Shared_CustomerSetupForm::PostCredit() {
    if (!juxCurrentUserHoldsRight(&UserRights::IssueCredits)) {
        ShowError(u"No access allowed", u"Permission denied");
        return;
    }
    if (m_number.GetText().ToLong() <= 0) {
        ShowWarning(u"You must save the customer record before you can post a credit.", juxString());
        return;
    }
    if (ShowCustomerCreditDialog(this, m_number.GetText())) {
        ShowStoredBalance();
    }
}

void Shared_CustomerSetupForm::PostRefund() {
    if (!juxCurrentUserHoldsRight(&UserRights::IssueRefunds)) {
        ShowError(u"No access allowed", u"Permission denied");
        return;
    }
    if (m_number.GetText().ToLong() <= 0) {
        ShowWarning(u"You must save the customer record before you can post a refund.", juxString());
        return;
    }
    if (ShowCustomerRefundDialog(this, m_number.GetText())) {
        ShowStoredBalance();
    }
}

void Shared_CustomerSetupForm::ShowStoredBalance() {
    CUSTOMERINFO stored;
    if (LoadCustomerInfo(m_number.GetText(), stored)) {
        m_currentBalance.SetText(stored.customerbalance);
    }
}

void Shared_CustomerSetupForm::ChooseCustomerType(juxComponent* source) {
    if (source != &m_customerType) {
        return;
    }
    Shared_CustomerTypes types;
    types.Show(this);
    if (types.GetResult() == 1) {
        m_customerType.SetValue(types.GetSelectedType(), types.GetSelectedType());
    }
}

void Shared_CustomerSetupForm::HandleDataChange(ChangeEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetSourceId() == m_billing.zip.GetId()) {
        FillFromZipCode(m_billing, event->GetNewText());
    } else if (event->GetSourceId() == m_shipping.zip.GetId()) {
        FillFromZipCode(m_shipping, event->GetNewText());
    }
}

void Shared_CustomerSetupForm::FillFromZipCode(AddressGroup& group, const juxString& zip) {
    juxString city;
    juxString state;
    if (LookupZipCode(zip.ToUtf8().c_str(), city, state)) {
        group.city.SetText(city);
        group.state.SelectByValue(state);
    }
}
