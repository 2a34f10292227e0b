// The "Customer Email Campaign" dialog: one prepared message e-mailed to a filtered list of customers.
// The list holds the active customers on the mailing list (includeinmailinglist not "N", an empty flag
// counting as yes) who may be contacted (donotcontact not "Y"): all of them, those of one zip code,
// state or telephone area code, a gender, or those without an active invoice dated on or after a day.
// "Email" sends to exactly the rows listed, each with an address, one message with the subject, the
// body "Please see attached file." and the message file as its one attachment.
//
// Campaigns go by SMTP only: with the e-mail setup's mail-program flag set nothing is sent, since the
// mail program would open one composer per customer. Every address goes through the e-mail layer's
// address check, so a stored address holding a line break or a second address fails its own send.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxRadioButton.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "customers/marketing/CustomerFilterModes.h"

class Shared_EmailCampaign : public juxDialog {
  public:
    static constexpr int kEmailCommand = 1;
    static constexpr int kCloseCommand = 2;
    static constexpr int kFilterCommand = 3;
    static constexpr int kBrowseCommand = 4;
    static constexpr int kEmailSetupCommand = 5;
    static constexpr const char16_t* kBody = u"Please see attached file.";

    // The grid's two columns.
    Shared_EmailCampaign();
    ~Shared_EmailCampaign() override;

    // 900 x 1000, the controls, and every customer of the campaign listed.
    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    void HandleAction(ActionEvent* event) override;

    // Lists the customers of the selected mode afresh; an inactive-since text that is not 8 characters
    // long shows "Invalid Date" and leaves the list empty.
    void FilterCustomers();
    // The file chooser; the first chosen path goes into the message file field.
    void BrowseMessageFile();
    // Checks the entries and the e-mail setup, then sends to each listed row with an address; a failed
    // send asks whether to go on (or, on the last row, reports it).
    void SendCampaign();

    juxTable& GetGrid() { return m_grid; }
    juxRadioButton& GetModes() { return m_modes; }
    juxTextField& GetZipcodeField() { return m_zipcodeField; }
    juxTextField& GetStateField() { return m_stateField; }
    juxTextField& GetAreaCodeField() { return m_areaCodeField; }
    juxTextField& GetInactiveSinceField() { return m_inactiveSinceField; }
    juxTextField& GetSubjectField() { return m_subjectField; }
    juxTextField& GetMessageFileField() { return m_messageFileField; }

  private:
    CustomerFilterEntries Entries() {
        return {&m_zipcodeField,       &m_stateField, &m_areaCodeField,
                &m_inactiveSinceField, &m_maleBox,    &m_femaleBox};
    }
    // Binds the grid to the customers with the base filters and the mode's own.
    void ListCustomers(int mode);
    // Fills the grid's local store with the customers without an invoice since the date.
    void ListInactiveCustomers(const juxString& since);

    juxLabel m_zipcodeCaption;
    juxLabel m_stateCaption;
    juxLabel m_areaCodeCaption;
    juxLabel m_inactiveSinceCaption;
    juxLabel m_subjectCaption;
    juxLabel m_messageFileCaption;
    juxTable m_grid;
    juxRadioButton m_modes;
    juxButton m_filterButton;
    juxTextField m_zipcodeField;
    juxTextField m_areaCodeField;
    juxTextField m_stateField;
    juxTextField m_inactiveSinceField;
    juxCheckBox m_maleBox;
    juxCheckBox m_femaleBox;
    juxTextField m_subjectField;
    juxTextField m_messageFileField;
    juxButton m_emailSetupButton;
    juxButton m_browseButton;
    juxButton m_emailButton;
    juxButton m_closeButton;
};
