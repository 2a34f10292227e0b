// The quick customer entry: a small dialog asking for a customer's name, address, telephone and e-mail
// without creating a customer. The caller says which of the seven fields are required; OK is refused
// until they are filled, and "Select Customer" fills all eight from an existing customer. It writes
// nothing to the database; the caller reads the confirmed flag and the texts after Show.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <cstdint>

class NAMEADDRESSTELEPHONE;

class Shared_GetNameAddressTelephoneDialog : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kSelectCustomerCommand = 3;

    Shared_GetNameAddressTelephoneDialog();
    ~Shared_GetNameAddressTelephoneDialog() override;

    // The required flags in this order: the name (first and last together), address, city, state, ZIP
    // code, telephone, e-mail. At construction only the name is required.
    void SetRequiredFields(int name, int address, int city, int state, int zipcode, int telephone, int email);

    // "Customer Information", 700 x 270, centred; the captions of required fields carry " (*)".
    void Build(WindowEvent* event) override;
    // "Select Customer" picks a customer and fills the fields; OK validates; Cancel closes.
    void HandleAction(ActionEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    // The first empty required field (first name, last name, address, city, state, ZIP code, telephone,
    // e-mail) stops with the error box "Missing Field"; a text of blanks counts as filled. Otherwise the
    // confirmed flag becomes 1 and the dialog closes.
    void ValidateAndClose();
    // Confirmed flag 0, closes.
    void CancelAndClose();

    // 1 after a successful OK; 0 at construction, after the build and after Cancel.
    int32_t IsConfirmed() const { return m_confirmed; }
    // The eight texts into the entry (its flags are left alone).
    void GetEntry(NAMEADDRESSTELEPHONE& entry) const;

    juxTextField& GetFirstNameField() { return m_fields[0]; }
    juxTextField& GetZipcodeField() { return m_fields[5]; }
    juxTextField& GetTelephoneField() { return m_fields[6]; }
    juxTextField& GetEmailField() { return m_fields[7]; }
    juxTextField& GetField(int index) { return m_fields[index]; }
    const juxLabel& GetCaption(int index) const { return m_captions[index]; }

    static constexpr int kFieldCount = 8;

  private:
    void SelectCustomer();
    // The field's flag: first and last name share the name flag.
    int32_t IsRequired(int field) const;

    juxLabel m_captions[kFieldCount];
    juxTextField m_fields[kFieldCount];
    juxButton m_selectCustomerButton;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int32_t m_required[7] = {1, 0, 0, 0, 0, 0, 0};
    int32_t m_confirmed = 0;
};
