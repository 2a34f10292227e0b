// The form card of the vendor setup: account, name, address, ZIP code, city and state, telephone, fax
// and the contact's name, e-mail, phone and extension over Save and Cancel. A ZIP code found in the ZIP
// code file fills the city and selects the state; the two telephones take the general setup's mask and
// keep digits only. A new vendor may not take the name of an active vendor; a renamed one is not
// checked. In pick mode Save and Cancel end the dialog instead of showing the list.
#pragma once

#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/controls/juxSeparator.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/setup/juxSetupFormPanel.h"
#include "ui/window/juxDataChangeHandler.h"

#include <cstdint>

class Shared_VendorSetupForm : public juxSetupFormPanel, public juxDataChangeHandler {
  public:
    Shared_VendorSetupForm();
    ~Shared_VendorSetupForm() override;

    // Every field, the hidden number and the state's selection cleared, so the next save is a new vendor.
    void ClearForm() override;
    // record: a SUPPLIERINFO (anything else, or null, changes nothing); the state by its value.
    void LoadRecord(juxObject* record) override;
    // ValidateVendor; once saved, pick mode hands the number to the controller, which closes the
    // dialog, and otherwise the list shows again. A refused save leaves the form as it is.
    void Save() override;
    // Save as above; Cancel closes the dialog with no number in pick mode and shows the list otherwise.
    void HandleAction(ActionEvent* event) override;
    // A changed ZIP code that the ZIP code file holds fills the city and selects the state.
    void HandleDataChange(ChangeEvent* event) override;

    // An empty name: "Error" / "Please enter a supplier name", 0. A new vendor named (as typed) like an
    // active vendor: "Duplicate name found" / "Another supplier with the same name already exists!", 0.
    // Else what the controller's SaveRecord answered (0 without a controller); key gets the record's
    // number when it answered non-zero.
    int ValidateVendor(juxString& key);

    void SetPickMode(int pickMode) { m_pickMode = pickMode; }

    juxTextField& GetNumberField() { return m_numberField; }
    juxTextField& GetAccountField() { return m_accountField; }
    juxTextField& GetNameField() { return m_nameField; }
    juxTextField& GetAddressField() { return m_addressField; }
    juxTextField& GetCityField() { return m_cityField; }
    juxComboBox& GetStateList() { return m_stateList; }
    juxTextField& GetZipField() { return m_zipField; }
    juxMaskedField& GetTelephoneField() { return m_telephoneField; }
    juxTextField& GetFaxField() { return m_faxField; }
    juxTextField& GetContactNameField() { return m_contactNameField; }
    juxTextField& GetEmailField() { return m_emailField; }
    juxMaskedField& GetContactPhoneField() { return m_contactPhoneField; }
    juxTextField& GetExtensionField() { return m_extensionField; }
    juxLabel& GetExtensionCaption() { return m_extensionCaption; }
    juxLabel& GetTitle() { return m_title; }

  private:
    int32_t m_pickMode = 0;
    juxLabel m_title;
    juxSeparator m_separator;
    juxLabel m_accountCaption;
    juxLabel m_nameCaption;
    juxLabel m_addressCaption;
    juxLabel m_cityCaption;
    juxLabel m_stateCaption;
    juxLabel m_zipCaption;
    juxLabel m_telephoneCaption;
    juxLabel m_faxCaption;
    juxLabel m_contactNameCaption;
    juxLabel m_emailCaption;
    juxLabel m_contactPhoneCaption;
    juxLabel m_extensionCaption;
    // Holds the vendor number; built, never placed.
    juxTextField m_numberField;
    juxTextField m_accountField;
    juxTextField m_nameField;
    juxTextField m_addressField;
    juxTextField m_cityField;
    juxComboBox m_stateList;
    juxTextField m_zipField;
    juxMaskedField m_telephoneField;
    juxTextField m_faxField;
    juxTextField m_contactNameField;
    juxTextField m_emailField;
    juxMaskedField m_contactPhoneField;
    juxTextField m_extensionField;
};
