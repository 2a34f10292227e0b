// The panel of the company profile screen: the company's name and two address lines shown read-only,
// the telephone, fax and e-mail fields, Save and Cancel, and "Change Name/Address", which opens the
// dialog that edits the name, the address lines and the web site.
//
// Save writes only when the telephone, fax or e-mail address differs from what was loaded, ignoring
// letter case: the profile is read afresh, the three texts replaced and the whole profile stored.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxSeparator.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxActionHandler.h"

class Shared_CompanyProfilePanel : public juxTablePanel, public juxActionHandler {
  public:
    static constexpr int kSaveCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kChangeNameAddressCommand = 3;

    // Builds the controls and shows the stored profile (GetCompanyProfile).
    Shared_CompanyProfilePanel();
    ~Shared_CompanyProfilePanel() override;

    // By the button that fired: Save, Cancel (closes the dialog without saving), Change Name/Address.
    void HandleAction(ActionEvent* event) override;

    // A telephone or fax over 48 characters, or an e-mail address over 98 (or too long as UTF-8), is
    // refused with "Invalid entry". No change: nothing written, the dialog stays. Else stored; the dialog
    // closes, or on failure shows "Database error" / "Error saving the information to the database" and
    // stays open with the typed values.
    void Save();
    // The name and address dialog; once it stored, the three company labels show the stored texts.
    void ChangeNameAndAddress();

    juxTextField& GetTelephoneField() { return m_telephoneField; }
    juxTextField& GetFaxField() { return m_faxField; }
    juxTextField& GetEmailField() { return m_emailField; }
    juxLabel& GetCompanyNameLabel() { return m_companyName; }
    juxLabel& GetAddressLabel() { return m_address; }
    juxLabel& GetAddress2Label() { return m_address2; }

  private:
    // The three company labels from the stored profile; with fields also the three fields and the
    // texts remembered as loaded.
    void ShowProfile(bool fields);

    juxString m_loadedTelephone;
    juxString m_loadedFax;
    juxString m_loadedEmail;
    juxLabel m_telephoneCaption;
    juxLabel m_faxCaption;
    juxLabel m_emailCaption;
    juxLabel m_companyName;
    juxLabel m_address;
    juxLabel m_address2;
    juxLabel m_heading;
    juxSeparator m_separator;
    juxTextField m_telephoneField;
    juxTextField m_faxField;
    juxTextField m_emailField;
    juxButton m_saveButton;
    juxButton m_cancelButton;
    juxButton m_changeButton;
};
