// The company name and address dialog: layout and Save.
#include "shell/setup/Shared_CompanyNameAddressDialog.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "db/juxCompanyProfile.h"
#include "shell/setup/CompanyProfileEdits.h"
#include "ui/controls/juxCaptionedFieldRows.h"
#include "ui/controls/juxTablePanel.h"

Shared_CompanyNameAddressDialog::Shared_CompanyNameAddressDialog() = default;

Shared_CompanyNameAddressDialog::~Shared_CompanyNameAddressDialog() = default;

void Shared_CompanyNameAddressDialog::Build(WindowEvent*) {
    SetSize(500, 230);
    SetTitle(juxString(u"Company Name and Address"));
    SetCentered(1);
    m_saved = 0;

    CompanyProfileRecord profile;
    GetCompanyProfile(g_theApp().GetDatabase(), &profile);
    const juxCaptionedFieldRow rows[] = {
        {m_nameCaption, kCompanyNameLimit.caption, m_nameField, 3},
        {m_addressCaption, kAddressLimit.caption, m_addressField, 3},
        {m_address2Caption, kAddress2Limit.caption, m_address2Field, 3},
        {m_webSiteCaption, kWebSiteLimit.caption, m_webSiteField, 3},
    };
    m_okButton.SetText(juxString(u"OK"));
    m_okButton.SetCommandId(kOkCommand);
    m_okButton.SetActionHandler(this);
    m_cancelButton.SetText(juxString(u"Cancel"));
    m_cancelButton.SetCommandId(kCancelCommand);
    m_cancelButton.SetActionHandler(this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {130, juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(column);
    }
    for (int row : {25, 25, 25, 25, 10, 30}) {
        pane->AddRow(row);
    }
    m_nameField.SetText(GetProfileText(profile.companyName));
    m_addressField.SetText(GetProfileText(profile.address));
    m_address2Field.SetText(GetProfileText(profile.address2));
    m_webSiteField.SetText(GetProfileText(profile.webSite));
    juxAddCaptionedFieldRows(*pane, rows, 0, 0);
    pane->Add(&m_okButton, 2, 5, 1, 1, -1);
    pane->Add(&m_cancelButton, 3, 5, 1, 1, -1);
    SetEscapeCancels(1);
}

void Shared_CompanyNameAddressDialog::OnOK() {
    Save();
}

void Shared_CompanyNameAddressDialog::OnCancel() {
    Close();
}

void Shared_CompanyNameAddressDialog::HandleAction(ActionEvent* event) {
    juxRouteOkCancel(*this, event, kOkCommand, kCancelCommand);
}

void Shared_CompanyNameAddressDialog::Save() {
    const juxString name = m_nameField.GetText().Trimmed();
    const juxString address = m_addressField.GetText().Trimmed();
    const juxString address2 = m_address2Field.GetText().Trimmed();
    const juxString webSite = m_webSiteField.GetText().Trimmed();
    if (!FitsCompanyProfileLimit(*this, kCompanyNameLimit, name) ||
        !FitsCompanyProfileLimit(*this, kAddressLimit, address) ||
        !FitsCompanyProfileLimit(*this, kAddress2Limit, address2) ||
        !FitsCompanyProfileLimit(*this, kWebSiteLimit, webSite)) {
        return;
    }
    const bool stored = StoreCompanyProfileChange(*this, [&](CompanyProfileRecord& profile) {
        SetProfileText(profile.companyName, name);
        SetProfileText(profile.address, address);
        SetProfileText(profile.address2, address2);
        SetProfileText(profile.webSite, webSite);
    });
    if (!stored) {
        return;
    }
    m_saved = 1;
    Close();
}
