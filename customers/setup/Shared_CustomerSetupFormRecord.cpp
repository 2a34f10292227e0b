// The customer form's clearing, loading and save checks.
#include "customers/setup/Shared_CustomerSetupForm.h"

#include "core/CUSTOMERINFO.h"
#include "core/MakePictureFileName.h"
#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "db/juxScopedRecordset.h"
#include "sales/payments/entry/ObfuscateCardNumber.h"
#include "ui/controls/juxListFormControllerPanel.h"

namespace {

juxString Flag(const juxCheckBox& box) {
    return juxString(box.IsChecked() != 0 ? u"Y" : u"N");
}

void SetFlag(juxCheckBox& box, const juxString& value) {
    box.SetChecked(value.Trimmed().EqualsNoCase(u"Y") ? 1 : 0);
}

// The item of that value selected; a value no item carries leaves nothing selected.
void SelectValue(juxComboBox& list, const juxString& value) {
    if (value.IsEmpty() || list.SelectByValue(value) == 0) {
        list.SelectIndex(-1);
    }
}

juxString Masked(const juxString& cardNumber) {
    juxString shown = cardNumber;
    ObfuscateCardNumber(shown);
    return shown;
}

// An active customer with exactly that first and last name exists.
bool SameNameExists(const juxString& first, const juxString& last) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset rows(*database);
    if (!rows.IsCreated()) {
        return false;
    }
    database->RecordsetAddFilterColumn(rows.Id(), u"customerfirstname", u"=", first, 0, 0, 0);
    database->RecordsetAddFilterColumn(rows.Id(), u"customerlastname", u"=", last, 0, 0, 0);
    database->RecordsetAddFilterColumn(rows.Id(), u"isActive", u"<>", u"N", 0, 0, 0);
    return database->RecordsetOpen(rows.Id(), u"customers") && database->RecordsetMoveFirst(rows.Id());
}

} // namespace

void Shared_CustomerSetupForm::ClearForm() {
    for (juxTextField* field :
         {&m_number, &m_account, &m_firstName, &m_lastName, &m_company, &m_exemptionId, &m_taxRate,
          &m_billing.street, &m_billing.line2, &m_billing.zip, &m_billing.city, &m_shipping.street,
          &m_shipping.line2, &m_shipping.zip, &m_shipping.city, &m_extension, &m_sms, &m_email, &m_contactName,
          &m_contactEmail, &m_cardNumber, &m_cardOwner, &m_cardType, &m_initialBalance, &m_creditLimit,
          &m_currentBalance, &m_photoFile}) {
        field->SetText(juxString());
    }
    for (juxTextField& field : m_customLabels) {
        field.SetText(juxString());
    }
    for (juxTextField& field : m_customValues) {
        field.SetText(juxString());
    }
    m_note.SetText(juxString());
    for (juxDateTimeField* field : {&m_birthDate, &m_anniversary, &m_customerSince, &m_cardExpiry}) {
        field->SetDate(juxString());
    }
    for (juxMaskedField* field : {&m_telephone, &m_fax, &m_contactPhone}) {
        field->SetValue(juxString());
    }
    m_customerType.SetValue(juxString(), juxString());
    m_picture.SetImage(juxString(), 0);
    for (juxCheckBox* box : {&m_billing.international, &m_shipping.international, &m_taxExempt, &m_wholesale,
                             &m_overrideTax, &m_doNotConfirm, &m_doNotContact}) {
        box->SetChecked(0);
    }
    m_mailing.SetChecked(1);
    ApplyInternational(m_billing);
    ApplyInternational(m_shipping);
    for (juxComboBox* list : {&m_billing.state, &m_shipping.state, &m_carrier, &m_gender}) {
        list->SelectIndex(-1);
    }
    m_paymentTerm.SelectByValue(u"NONE");
    m_loadedCardNumber = juxString();
    m_tabs.SelectTab(u"Personal");
    SetSavedCustomerButtons(0);
}

void Shared_CustomerSetupForm::LoadRecord(juxObject* object) {
    auto* customer = dynamic_cast<CUSTOMERINFO*>(object);
    if (customer == nullptr) {
        return;
    }
    const struct {
        juxTextField& field;
        const juxString& value;
    } texts[] = {
        {m_number, customer->identitycustomerno},
        {m_account, customer->accountno},
        {m_firstName, customer->customerfirstname},
        {m_lastName, customer->customerlastname},
        {m_company, customer->customername},
        {m_exemptionId, customer->tax_exempt_reason},
        {m_taxRate, customer->taxrate},
        {m_billing.street, customer->customeraddress},
        {m_billing.line2, customer->customeraddressLine2},
        {m_billing.zip, customer->customerzipcode},
        {m_billing.city, customer->customercity},
        {m_shipping.street, customer->shiptoaddress},
        {m_shipping.line2, customer->shiptoaddressLine2},
        {m_shipping.zip, customer->shiptozipcode},
        {m_shipping.city, customer->shiptocity},
        {m_extension, customer->contactextension},
        {m_sms, customer->smsno},
        {m_email, customer->email},
        {m_contactName, customer->contactname},
        {m_contactEmail, customer->contactemail},
        {m_cardOwner, customer->creditcardowner},
        {m_cardType, customer->credittype},
        {m_initialBalance, customer->initialbalance},
        {m_creditLimit, customer->max_allowable_balance},
        {m_currentBalance, customer->customerbalance},
        {m_photoFile, customer->picturefilename},
        {m_customLabels[0], customer->customfield1label},
        {m_customValues[0], customer->customfield1},
        {m_customLabels[1], customer->customfield2label},
        {m_customValues[1], customer->customfield2},
        {m_customLabels[2], customer->customfield3label},
        {m_customValues[2], customer->customfield3},
        {m_customLabels[3], customer->customfield4label},
        {m_customValues[3], customer->customfield4},
    };
    for (const auto& text : texts) {
        text.field.SetText(text.value);
    }
    m_loadedCardNumber = customer->creditcardno;
    m_cardNumber.SetText(Masked(customer->creditcardno));
    m_note.SetText(customer->customernote);
    m_birthDate.SetDate(customer->dateofbirth);
    m_anniversary.SetDate(customer->anniversary);
    m_customerSince.SetDate(customer->customersince);
    m_cardExpiry.SetDate(customer->creditexpdate);
    m_telephone.SetValue(customer->customertelephone);
    m_fax.SetValue(customer->customerfax);
    m_contactPhone.SetValue(customer->contactphone);
    m_customerType.SetValue(customer->customertype, customer->customertype);
    SetFlag(m_billing.international, customer->isinternationaladdress);
    SetFlag(m_shipping.international, customer->isinternationalshiptoaddress);
    SetFlag(m_taxExempt, customer->tax_exempt);
    SetFlag(m_wholesale, customer->wholesalecustomer);
    SetFlag(m_overrideTax, customer->override_defaulttax);
    SetFlag(m_doNotConfirm, customer->doNotConfirmAppointments);
    SetFlag(m_doNotContact, customer->donotcontact);
    SetFlag(m_mailing, customer->includeinmailinglist);
    ApplyInternational(m_billing);
    ApplyInternational(m_shipping);
    SelectValue(m_billing.state, customer->customerstate);
    SelectValue(m_shipping.state, customer->shiptostate);
    SelectValue(m_carrier, customer->smscarrierno);
    SelectValue(m_gender, customer->gender);
    SelectValue(m_paymentTerm, customer->paymentterm);
    ShowPhoto(customer->picturefilename);
    SetSavedCustomerButtons(1);
    m_tabs.SelectTab(u"Personal");
}

void Shared_CustomerSetupForm::ShowPhoto(const juxString& name) {
    // A stored name is a file of the images folder; one that would reach outside it shows nothing.
    m_picture.SetImage(IsPlainFileName(name) ? g_theApp().GetImagesFolder() + u"/" + name : juxString(), 0);
}

void Shared_CustomerSetupForm::SetSavedCustomerButtons(int enabled) {
    for (juxButton* button : {&m_refund, &m_credit, &m_recalculate, &m_importPhoto, &m_capturePhoto}) {
        button->SetEnabled(enabled);
    }
}

void Shared_CustomerSetupForm::ApplyInternational(AddressGroup& group) {
    const int international = group.international.IsChecked() != 0 ? 1 : 0;
    group.line2.SetEnabled(international);
    group.city.SetEnabled(1 - international);
    group.state.SetEnabled(1 - international);
    group.zip.SetEnabled(1 - international);
}

juxString Shared_CustomerSetupForm::CardNumberToStore() const {
    const juxString& shown = m_cardNumber.GetText();
    if (!m_loadedCardNumber.IsEmpty() && shown == Masked(m_loadedCardNumber)) {
        return m_loadedCardNumber;
    }
    return shown;
}

int Shared_CustomerSetupForm::ValidateCustomer(juxString& number) {
    if (m_firstName.GetText().IsEmpty()) {
        ShowWarning(u"Please enter a customer first name", u"Error");
        return 0;
    }
    if (m_lastName.GetText().IsEmpty()) {
        ShowWarning(u"Please enter a customer last name", u"Error");
        return 0;
    }
    if (m_wholesale.IsChecked() != 0 &&
        AskQuestion(u"Are you sure you want this customer to be charged wholesale prices?", u"Confirmation Required",
                    kQuestionYesNo) != kAnswerYes) {
        return 0;
    }
    if (m_number.GetText().ToLong() <= 0 && SameNameExists(m_firstName.GetText(), m_lastName.GetText()) &&
        AskQuestion(u"Another customer with the same first and last name already exists, add this customer anyway?",
                    u"Duplicate name found", kQuestionYesNo) != kAnswerYes) {
        return 0;
    }
    if (m_company.GetText().IsEmpty()) {
        m_company.SetText(m_firstName.GetText() + u" " + m_lastName.GetText());
    }
    if (m_shipping.street.GetText().Trimmed().IsEmpty() && !m_billing.street.GetText().Trimmed().IsEmpty() &&
        AskQuestion(u"Would you like to use the Billing Address as the Shipping Address too?",
                    u"Shipping address is blank", kQuestionYesNo) == kAnswerYes) {
        m_shipping.street.SetText(m_billing.street.GetText());
        m_shipping.line2.SetText(m_billing.line2.GetText());
        m_shipping.city.SetText(m_billing.city.GetText());
        SelectValue(m_shipping.state, m_billing.state.GetSelectedValue());
        m_shipping.zip.SetText(m_billing.zip.GetText());
    }
    CUSTOMERINFO customer;
    BuildRecord(customer);
    juxListFormControllerPanel* controller = GetController();
    if (controller == nullptr || controller->SaveRecord(&customer) == 0) {
        return 0;
    }
    number = customer.identitycustomerno;
    // The form now shows the customer as stored (the same number on a later save).
    m_number.SetText(customer.identitycustomerno);
    m_loadedCardNumber = customer.creditcardno;
    return 1;
}

void Shared_CustomerSetupForm::BuildRecord(CUSTOMERINFO& customer) {
    const struct {
        juxString& value;
        const juxTextField& field;
    } texts[] = {
        {customer.identitycustomerno, m_number},
        {customer.customerfirstname, m_firstName},
        {customer.customerlastname, m_lastName},
        {customer.customername, m_company},
        {customer.tax_exempt_reason, m_exemptionId},
        {customer.taxrate, m_taxRate},
        {customer.customeraddress, m_billing.street},
        {customer.customeraddressLine2, m_billing.line2},
        {customer.customerzipcode, m_billing.zip},
        {customer.customercity, m_billing.city},
        {customer.shiptoaddress, m_shipping.street},
        {customer.shiptoaddressLine2, m_shipping.line2},
        {customer.shiptozipcode, m_shipping.zip},
        {customer.shiptocity, m_shipping.city},
        {customer.contactextension, m_extension},
        {customer.smsno, m_sms},
        {customer.email, m_email},
        {customer.contactname, m_contactName},
        {customer.contactemail, m_contactEmail},
        {customer.creditcardowner, m_cardOwner},
        {customer.credittype, m_cardType},
        {customer.initialbalance, m_initialBalance},
        {customer.max_allowable_balance, m_creditLimit},
        {customer.customerbalance, m_currentBalance},
        {customer.picturefilename, m_photoFile},
        {customer.customfield1label, m_customLabels[0]},
        {customer.customfield1, m_customValues[0]},
        {customer.customfield2label, m_customLabels[1]},
        {customer.customfield2, m_customValues[1]},
        {customer.customfield3label, m_customLabels[2]},
        {customer.customfield3, m_customValues[2]},
        {customer.customfield4label, m_customLabels[3]},
        {customer.customfield4, m_customValues[3]},
    };
    for (const auto& text : texts) {
        text.value = text.field.GetText();
    }
    customer.accountno = m_account.GetText().Trimmed();
    if (customer.accountno.IsEmpty()) {
        customer.accountno = m_number.GetText();
    }
    customer.creditcardno = CardNumberToStore();
    customer.customernote = m_note.GetText();
    customer.dateofbirth = m_birthDate.GetDate();
    customer.anniversary = m_anniversary.GetDate();
    customer.customersince = m_customerSince.GetDate();
    customer.creditexpdate = m_cardExpiry.GetDate();
    customer.customertelephone = m_telephone.GetValue();
    customer.customerfax = m_fax.GetValue();
    customer.contactphone = m_contactPhone.GetValue();
    juxString typeText;
    m_customerType.GetValue(typeText, customer.customertype);
    customer.isinternationaladdress = Flag(m_billing.international);
    customer.isinternationalshiptoaddress = Flag(m_shipping.international);
    customer.tax_exempt = Flag(m_taxExempt);
    customer.wholesalecustomer = Flag(m_wholesale);
    customer.override_defaulttax = Flag(m_overrideTax);
    customer.doNotConfirmAppointments = Flag(m_doNotConfirm);
    customer.donotcontact = Flag(m_doNotContact);
    customer.includeinmailinglist = Flag(m_mailing);
    customer.customerstate = m_billing.state.GetSelectedValue();
    customer.shiptostate = m_shipping.state.GetSelectedValue();
    customer.smscarrierno = m_carrier.GetSelectedValue();
    customer.gender = m_gender.GetSelectedValue();
    customer.paymentterm = m_paymentTerm.GetSelectedValue();
}
