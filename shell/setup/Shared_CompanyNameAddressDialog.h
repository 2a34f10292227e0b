// The "Company Name and Address" dialog of the company profile screen: the company name, the two address
// lines and the web site, the texts nothing else on the screen changes. OK stores them into the profile
// read afresh; a text too long for the profile, or a failed store, leaves the dialog open.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <cstdint>

class Shared_CompanyNameAddressDialog : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    Shared_CompanyNameAddressDialog();
    ~Shared_CompanyNameAddressDialog() override;

    // 500 x 230, centred; the fields show the stored profile.
    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    // Command 1 stores, 2 closes.
    void HandleAction(ActionEvent* event) override;

    // Refuses a text over its limit ("Invalid entry"); else the profile read afresh with the four texts
    // replaced is stored, and the dialog closes. A failed store: "Database error" / "Error saving the
    // information to the database", and the dialog stays open.
    void Save();
    // 1 once the texts were stored.
    int IsSaved() const { return m_saved; }

    juxTextField& GetNameField() { return m_nameField; }
    juxTextField& GetAddressField() { return m_addressField; }
    juxTextField& GetAddress2Field() { return m_address2Field; }
    juxTextField& GetWebSiteField() { return m_webSiteField; }

  private:
    juxLabel m_nameCaption;
    juxLabel m_addressCaption;
    juxLabel m_address2Caption;
    juxLabel m_webSiteCaption;
    juxTextField m_nameField;
    juxTextField m_addressField;
    juxTextField m_address2Field;
    juxTextField m_webSiteField;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int32_t m_saved = 0;
};
