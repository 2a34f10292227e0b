// The form card of the customer setup: one customer on the tabs "Personal", "Addresses", "Other
// Information" and "Custom Data and Note" beside a column of buttons (Refund, Credit, the photo, Import
// Photo, Capture Photo, Save, Cancel). Save checks the entry, asks about wholesale prices, a duplicate
// name and a blank shipping address, and hands the record to the list (Shared_CustomerSetupList::
// SaveRecord) through the controller. With the return-on-save flag (the dialog opened to add one
// customer) Save and Cancel close the dialog, handing over the saved number or nothing; otherwise they
// return to the list.
//
// The balance shown is the one of the moment the customer was opened; the list's write moves the stored
// balance only by the change of the initial balance, and after a credit or refund posted here the form
// shows the stored balance again. The card number shows masked; the form keeps the number it loaded, so
// an untouched masked text saves that number.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxDateTimeField.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxLookupField.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/controls/juxPicture.h"
#include "ui/controls/juxTabbedPane.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxTextArea.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/setup/juxSetupFormPanel.h"
#include "ui/window/juxDataChangeHandler.h"
#include "ui/window/juxListHandler.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

class CUSTOMERINFO;

class Shared_CustomerSetupForm : public juxSetupFormPanel, public juxListHandler, public juxDataChangeHandler {
  public:
    static constexpr int kRefundCommand = 3;
    static constexpr int kCreditCommand = 4;
    static constexpr int kRecalculateCommand = 6;
    static constexpr int kCopyBillingCommand = 7;
    static constexpr int kSetInitialBalanceCommand = 8;
    static constexpr int kImportPhotoCommand = 9;
    static constexpr int kCapturePhotoCommand = 10;
    static constexpr int kCustomerSaveCommand = 13;
    static constexpr int kCustomerCancelCommand = 14;

    // Every control laid out, the state and carrier lists filled, "Include in mailing" checked.
    Shared_CustomerSetupForm();
    ~Shared_CustomerSetupForm() override;

    // An empty form for a new customer: the tab "Personal", the buttons that need a saved customer
    // disabled.
    void ClearForm() override;
    // record: a CUSTOMERINFO (anything else changes nothing); the card number in the clear.
    void LoadRecord(juxObject* record) override;

    // By the event's source: Save, Cancel, the two international boxes, "Copy Billing Address", "Set
    // Initial Balance", Credit, Refund, Import Photo, Capture Photo, a double click on the photo and the
    // balance recalculation.
    void HandleAction(ActionEvent* event) override;
    // ValidateCustomer, then the list or the dialog's close.
    void Save() override;
    // A ZIP code the ZIP code file knows fills the city and state of its address.
    void HandleDataChange(ChangeEvent* event) override;
    void AddRequested(juxComponent* control) override { ChooseCustomerType(control); }
    void LookupRequested(juxComponent* control) override { ChooseCustomerType(control); }

    // The checks in their order, the record built and handed to the controller; 1 with the saved
    // customer's number in number, 0 after a refusal (the form then as it was) or a failed save.
    int ValidateCustomer(juxString& number);
    // From the customer type field: the customer types dialog; its OK puts the picked type into the
    // field as text and key.
    void ChooseCustomerType(juxComponent* source);
    // Asks for the initial balance and moves the shown current balance by its change; nothing stored.
    void SetInitialBalance();
    void CopyBillingAddress();
    // 0 from a GIF file, 1 from the scanner; nothing for an unsaved customer.
    void ImportPhoto(int capture);
    void PostCredit();
    void PostRefund();
    // The shown customer's balance rebuilt from the stored history into the balance field, with a
    // warning that it was; nothing for a number not above 0 and nothing shown when it failed.
    void RecalculateShownBalance();
    // The new-customer mode of the dialog.
    void SetReturnOnSave(int flag) { m_returnOnSave = flag; }
    int GetReturnOnSave() const { return m_returnOnSave; }

    // The controls, for the dialog's callers and the tests.
    juxTabbedPane& GetTabs() { return m_tabs; }
    juxTextField& GetNumberField() { return m_number; }
    juxTextField& GetAccountField() { return m_account; }
    juxLookupField& GetCustomerTypeField() { return m_customerType; }
    juxDateTimeField& GetCustomerSinceField() { return m_customerSince; }
    juxTextField& GetFirstNameField() { return m_firstName; }
    juxTextField& GetLastNameField() { return m_lastName; }
    juxTextField& GetCompanyField() { return m_company; }
    juxDateTimeField& GetBirthDateField() { return m_birthDate; }
    juxDateTimeField& GetAnniversaryField() { return m_anniversary; }
    juxComboBox& GetGenderList() { return m_gender; }
    juxCheckBox& GetMailingBox() { return m_mailing; }
    juxCheckBox& GetDoNotContactBox() { return m_doNotContact; }
    juxCheckBox& GetDoNotConfirmBox() { return m_doNotConfirm; }
    juxCheckBox& GetTaxExemptBox() { return m_taxExempt; }
    juxTextField& GetExemptionIdField() { return m_exemptionId; }
    juxCheckBox& GetWholesaleBox() { return m_wholesale; }
    juxCheckBox& GetOverrideTaxBox() { return m_overrideTax; }
    juxTextField& GetTaxRateField() { return m_taxRate; }

    // The billing (0) or shipping (1) address group.
    struct AddressGroup {
        juxTablePanel panel;
        juxCheckBox international;
        juxTextField street;
        juxTextField line2;
        juxTextField zip;
        juxTextField city;
        juxComboBox state;
    };
    AddressGroup& GetBilling() { return m_billing; }
    AddressGroup& GetShipping() { return m_shipping; }
    juxButton& GetCopyBillingButton() { return m_copyBilling; }

    juxMaskedField& GetTelephoneField() { return m_telephone; }
    juxTextField& GetExtensionField() { return m_extension; }
    juxTextField& GetSmsField() { return m_sms; }
    juxComboBox& GetCarrierList() { return m_carrier; }
    juxMaskedField& GetFaxField() { return m_fax; }
    juxTextField& GetEmailField() { return m_email; }
    juxTextField& GetContactNameField() { return m_contactName; }
    juxMaskedField& GetContactPhoneField() { return m_contactPhone; }
    juxTextField& GetContactEmailField() { return m_contactEmail; }
    juxComboBox& GetPaymentTermList() { return m_paymentTerm; }
    juxTextField& GetCardNumberField() { return m_cardNumber; }
    juxTextField& GetCardOwnerField() { return m_cardOwner; }
    juxDateTimeField& GetCardExpiryField() { return m_cardExpiry; }
    juxTextField& GetCardTypeField() { return m_cardType; }
    juxTextField& GetInitialBalanceField() { return m_initialBalance; }
    juxTextField& GetCreditLimitField() { return m_creditLimit; }
    juxTextField& GetCurrentBalanceField() { return m_currentBalance; }
    juxButton& GetSetInitialBalanceButton() { return m_setInitialBalance; }
    juxButton& GetRecalculateButton() { return m_recalculate; }
    juxTextField& GetCustomLabelField(int index) { return m_customLabels[static_cast<size_t>(index)]; }
    juxTextField& GetCustomValueField(int index) { return m_customValues[static_cast<size_t>(index)]; }
    juxTextArea& GetNoteArea() { return m_note; }
    juxButton& GetRefundButton() { return m_refund; }
    juxButton& GetCreditButton() { return m_credit; }
    juxPicture& GetPicture() { return m_picture; }
    juxTextField& GetPhotoField() { return m_photoFile; }
    juxButton& GetImportPhotoButton() { return m_importPhoto; }
    juxButton& GetCapturePhotoButton() { return m_capturePhoto; }

  private:
    void BuildButtonColumn();
    void BuildPersonalPage();
    void BuildAddressesPage();
    void BuildOtherPage();
    void BuildCustomPage();
    void BuildAddressGroup(AddressGroup& group, const char16_t* title, const char16_t* streetCaption);
    // A right-aligned caption in the column, the control in the next one over span columns.
    void AddField(juxTablePanel& panel, const char16_t* caption, juxComponent& control, int column, int row,
                  int span = 1);
    juxLabel& AddLabel(juxTablePanel& panel, const char16_t* text, int column, int row, int span, int alignment);
    // Insets 10, a titled border, the columns given, a gap row, rowCount rows of the standard height, the
    // fill.
    static void LayOutGroup(juxTablePanel& panel, const char16_t* title, std::initializer_list<int> columns,
                            int rowCount);
    // The second street line enabled exactly when the box is checked; city, state and ZIP when it is not.
    static void ApplyInternational(AddressGroup& group);
    void FillFromZipCode(AddressGroup& group, const juxString& zip);
    // The stored photo name shown: a bare name lies in the images folder.
    void ShowPhoto(const juxString& name);
    void SetSavedCustomerButtons(int enabled);
    // Step 7 of the checks: the record from the controls.
    void BuildRecord(CUSTOMERINFO& customer);
    // The number to store for the card field's text: the loaded number while its masked form is shown.
    juxString CardNumberToStore() const;
    // The stored balance shown again (after a credit or a refund).
    void ShowStoredBalance();

    int32_t m_returnOnSave = 0;
    // The card number LoadRecord was given, in the clear.
    juxString m_loadedCardNumber;

    juxTabbedPane m_tabs;
    juxTablePanel m_buttonColumn;
    juxTablePanel m_personalPage;
    juxTablePanel m_nameGroup;
    juxTablePanel m_otherGroup;
    juxTablePanel m_addressesPage;
    juxTablePanel m_otherPage;
    juxTablePanel m_telephoneGroup;
    juxTablePanel m_financesGroup;
    juxTablePanel m_customPage;
    std::vector<std::unique_ptr<juxLabel>> m_captions;

    juxTextField m_number;
    juxTextField m_account;
    juxLookupField m_customerType;
    juxDateTimeField m_customerSince;
    juxTextField m_firstName;
    juxTextField m_lastName;
    juxTextField m_company;
    juxDateTimeField m_birthDate;
    juxDateTimeField m_anniversary;
    juxComboBox m_gender;
    juxCheckBox m_mailing;
    juxCheckBox m_doNotContact;
    juxCheckBox m_doNotConfirm;
    juxCheckBox m_taxExempt;
    juxTextField m_exemptionId;
    juxCheckBox m_wholesale;
    juxCheckBox m_overrideTax;
    juxTextField m_taxRate;

    AddressGroup m_billing;
    AddressGroup m_shipping;
    juxButton m_copyBilling;

    juxMaskedField m_telephone;
    juxTextField m_extension;
    juxTextField m_sms;
    juxComboBox m_carrier;
    juxMaskedField m_fax;
    juxTextField m_email;
    juxTextField m_contactName;
    juxMaskedField m_contactPhone;
    juxTextField m_contactEmail;
    juxComboBox m_paymentTerm;
    juxTextField m_cardNumber;
    juxTextField m_cardOwner;
    juxDateTimeField m_cardExpiry;
    juxTextField m_cardType;
    juxButton m_setInitialBalance;
    juxTextField m_initialBalance;
    juxTextField m_creditLimit;
    juxTextField m_currentBalance;
    juxButton m_recalculate;

    juxTextField m_customLabels[4];
    juxTextField m_customValues[4];
    juxTextArea m_note;

    juxButton m_refund;
    juxButton m_credit;
    juxPicture m_picture;
    juxTextField m_photoFile;
    juxButton m_importPhoto;
    juxButton m_capturePhoto;
};
