// The form card of the SMS carriers setup: the name, prefix and domain fields over Save and Cancel. The
// carrier's number is held in a field that is never placed, so an edit keeps it.
#pragma once

#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/setup/juxSetupFormPanel.h"

class Shared_SMSCarriersSetupForm : public juxSetupFormPanel {
  public:
    Shared_SMSCarriersSetupForm();
    ~Shared_SMSCarriersSetupForm() override;

    // The four fields empty.
    void ClearForm() override;
    // record: a CARRIERINFO (anything else, or null, changes nothing).
    void LoadRecord(juxObject* record) override;
    // Refuses an empty name ("Error" / "Please enter a carrier name"), an empty domain ("Error" /
    // "Please enter a domain name") and a new carrier named like an active one ("Duplicate name found" /
    // "Another carrier with the same name already exists!"); the form then stays. An edited carrier is
    // not tested for its name. Else the carrier as typed goes to the list.
    void Save() override;

    juxTextField& GetNumberField() { return m_numberField; }
    juxTextField& GetNameField() { return m_nameField; }
    juxTextField& GetPrefixField() { return m_prefixField; }
    juxTextField& GetDomainField() { return m_domainField; }

  private:
    // An active carrier of that name exists; false also when the table cannot be read.
    static bool IsNameTaken(const juxString& name);

    juxLabel m_nameCaption;
    juxLabel m_prefixCaption;
    juxLabel m_domainCaption;
    juxTextField m_numberField;
    juxTextField m_nameField;
    juxTextField m_prefixField;
    juxTextField m_domainField;
};
