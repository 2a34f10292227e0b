// The company profile panel: layout, loading, Save and the name and address dialog.
#include "shell/setup/Shared_CompanyProfilePanel.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "db/juxCompanyProfile.h"
#include "shell/setup/CompanyProfileEdits.h"
#include "shell/setup/Shared_CompanyNameAddressDialog.h"

Shared_CompanyProfilePanel::Shared_CompanyProfilePanel() {
    const struct {
        juxButton& button;
        const char16_t* caption;
        int command;
    } buttons[] = {
        {m_saveButton, u"Save", kSaveCommand},
        {m_cancelButton, u"Cancel", kCancelCommand},
        {m_changeButton, u"Change Name/Address", kChangeNameAddressCommand},
    };
    for (const auto& entry : buttons) {
        entry.button.SetText(juxString(entry.caption));
        entry.button.SetCommandId(entry.command);
        entry.button.SetActionHandler(this);
    }
    juxString fontName;
    juxApplication::GetDefaultFontName(fontName);
    const int fontSize = juxApplication::GetDefaultFontSize();
    m_heading.SetText(juxString(u"Company Information"));
    m_heading.SetAlignment(0);
    m_heading.SetFont(fontName, fontSize + 2, 1, 0);
    m_separator.SetText(juxString(u"Company Telephone"));
    for (juxLabel* label : {&m_companyName, &m_address, &m_address2}) {
        label->SetAlignment(0);
        label->SetFont(fontName, fontSize, 1, 1);
    }
    const struct {
        juxLabel& caption;
        const char16_t* text;
    } captions[] = {
        {m_telephoneCaption, kTelephoneLimit.caption},
        {m_faxCaption, kFaxLimit.caption},
        {m_emailCaption, kEmailLimit.caption},
    };
    for (const auto& entry : captions) {
        entry.caption.SetText(juxString(entry.text));
        entry.caption.SetAlignment(2);
    }

    SetInsets(20, 20, 20, 20);
    for (int column : {180, 100, 100, Fill, 100, 100}) {
        AddColumn(column);
    }
    for (int row : {25, 23, 23, 20, 25, 25, 25, 20, 30, Fill}) {
        AddRow(row);
    }
    Add(&m_heading, 0, 0, 1, 1, -1);
    Add(&m_companyName, 1, 0, 5, 1, -1);
    Add(&m_address, 1, 1, 5, 1, -1);
    Add(&m_address2, 1, 2, 5, 1, -1);
    Add(&m_separator, 0, 3, 6, 1, -1);
    Add(&m_telephoneCaption, 0, 4, 1, 1, -1);
    Add(&m_telephoneField, 1, 4, 2, 1, -1);
    Add(&m_faxCaption, 0, 5, 1, 1, -1);
    Add(&m_faxField, 1, 5, 2, 1, -1);
    Add(&m_emailCaption, 0, 6, 1, 1, -1);
    Add(&m_emailField, 1, 6, 5, 1, -1);
    // The free cells of the button row: nothing else on the screen enters the name and address.
    Add(&m_changeButton, 0, 8, 2, 1, -1);
    Add(&m_saveButton, 4, 8, 1, 1, -1);
    Add(&m_cancelButton, 5, 8, 1, 1, -1);
    ShowProfile(true);
}

Shared_CompanyProfilePanel::~Shared_CompanyProfilePanel() = default;

void Shared_CompanyProfilePanel::ShowProfile(bool fields) {
    CompanyProfileRecord profile;
    GetCompanyProfile(g_theApp().GetDatabase(), &profile);
    m_companyName.SetText(GetProfileText(profile.companyName));
    m_address.SetText(GetProfileText(profile.address));
    m_address2.SetText(GetProfileText(profile.address2));
    if (!fields) {
        return;
    }
    m_loadedTelephone = GetProfileText(profile.telephone);
    m_loadedFax = GetProfileText(profile.fax);
    m_loadedEmail = GetProfileText(profile.email);
    m_telephoneField.SetText(m_loadedTelephone);
    m_faxField.SetText(m_loadedFax);
    m_emailField.SetText(m_loadedEmail);
}

void Shared_CompanyProfilePanel::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetSourceId() == m_saveButton.GetId()) {
        Save();
    } else if (event->GetSourceId() == m_cancelButton.GetId()) {
        Close();
    } else if (event->GetSourceId() == m_changeButton.GetId()) {
        ChangeNameAndAddress();
    }
}

void Shared_CompanyProfilePanel::Save() {
    const juxString telephone = m_telephoneField.GetText().Trimmed();
    const juxString fax = m_faxField.GetText().Trimmed();
    const juxString email = m_emailField.GetText().Trimmed();
    if (!FitsCompanyProfileLimit(*this, kTelephoneLimit, telephone) ||
        !FitsCompanyProfileLimit(*this, kFaxLimit, fax) ||
        !FitsCompanyProfileLimit(*this, kEmailLimit, email)) {
        return;
    }
    if (m_telephoneField.GetText().EqualsNoCase(m_loadedTelephone) &&
        m_faxField.GetText().EqualsNoCase(m_loadedFax) &&
        m_emailField.GetText().EqualsNoCase(m_loadedEmail)) {
        return;
    }
    const bool stored = StoreCompanyProfileChange(*this, [&](CompanyProfileRecord& profile) {
        SetProfileText(profile.telephone, telephone);
        SetProfileText(profile.fax, fax);
        SetProfileText(profile.email, email);
    });
    if (stored) {
        Close();
    }
}

void Shared_CompanyProfilePanel::ChangeNameAndAddress() {
    Shared_CompanyNameAddressDialog dialog;
    dialog.Show(this);
    if (dialog.IsSaved() != 0) {
        ShowProfile(false);
    }
}
