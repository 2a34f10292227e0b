// The customer mail merge: layout, binding the letter component to the active customers, and loading
// the letter file.
#include "customers/marketing/Shared_CustomerMailMerge.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxFile.h"
#include "db/juxCompanyProfile.h"
#include "platform/files/Win32File.h"
#include "ui/controls/juxTablePanel.h"

Shared_CustomerMailMerge::Shared_CustomerMailMerge() = default;

Shared_CustomerMailMerge::~Shared_CustomerMailMerge() = default;

void Shared_CustomerMailMerge::Build(WindowEvent*) {
    SetSize(900, 1000);
    SetTitle(juxString(u"Mail Merge"));
    juxSetUpImageButton(m_printCustomerButton, u"Print Customer", kPrintCustomerCommand, u"print.gif", this);
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    juxSetUpImageButton(m_loadButton, u"Load Letter File", kLoadLetterCommand, u"select.gif", this);
    juxSetUpImageButton(m_printAllButton, u"Print All Customers", kPrintAllCommand, u"print.gif", this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {160, 180, 160, juxTablePanel::Fill, 140}) {
        pane->AddColumn(column);
    }
    for (int row : {juxTablePanel::Fill, 10, 30}) {
        pane->AddRow(row);
    }
    pane->Add(&m_mailMerge, 0, 0, 5, 1, -1);
    pane->Add(&m_loadButton, 0, 2, 1, 1, -1);
    pane->Add(&m_printAllButton, 1, 2, 1, 1, -1);
    pane->Add(&m_printCustomerButton, 2, 2, 1, 1, -1);
    pane->Add(&m_closeButton, 4, 2, 1, 1, -1);

    m_mailMerge.SetNameColumn(u"customername");
    m_mailMerge.SetFirstNameColumn(u"customerfirstname");
    m_mailMerge.SetLastNameColumn(u"customerlastname");
    m_mailMerge.SetStreetColumn(u"customeraddress");
    m_mailMerge.SetCityColumn(u"customercity");
    m_mailMerge.SetStateColumn(u"customerstate");
    m_mailMerge.SetZipcodeColumn(u"customerzipcode");
    m_mailMerge.SetTelephoneColumn(u"customertelephone");
    m_mailMerge.SetFaxColumn(u"customerfax");
    m_mailMerge.SetEmailColumn(u"email");
    CompanyProfileRecord company;
    GetCompanyProfile(g_theApp().GetDatabase(), &company);
    const juxString companyName = GetProfileText(company.companyName);
    m_mailMerge.SetSender(companyName, companyName, GetProfileText(company.address),
                          GetProfileText(company.address2), GetProfileText(company.telephone),
                          GetProfileText(company.fax), GetProfileText(company.email));

    // Without the recordset the component stays unbound and prints nothing.
    if (m_customers.Open()) {
        m_mailMerge.SetRecordset(m_customers.GetId());
    }
}

void Shared_CustomerMailMerge::OnOK() {
    CloseMerge();
}

void Shared_CustomerMailMerge::OnCancel() {
    CancelMerge();
}

void Shared_CustomerMailMerge::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kPrintCustomerCommand:
        m_mailMerge.PrintCurrentLetter();
        break;
    case kCloseCommand:
        CloseMerge();
        break;
    case kLoadLetterCommand:
        LoadLetterFile();
        break;
    case kPrintAllCommand:
        m_mailMerge.PrintAllLetters();
        break;
    default:
        break;
    }
}

void Shared_CustomerMailMerge::LoadLetterFile() {
    std::vector<juxString> paths;
    juxWindow* window = GetWindow();
    if (!juxFile::ShowOpenDialog(window != nullptr ? window->GetHandle() : 0, paths, true, juxString(),
                                 juxString(), juxString(u"TXT"), juxString()) ||
        paths.empty()) {
        return;
    }
    // File locks are advisory here: what the exclusive open tested is that the file can be opened.
    Win32File letter;
    if (!letter.OpenReadOnly(paths.front().ToUtf8())) {
        ShowWarning(juxString(u"Cannot open the selected file."), juxString(u"File Open Error"));
        return;
    }
    letter.Close();
    m_mailMerge.LoadLetter(paths.front());
}

void Shared_CustomerMailMerge::CloseMerge() {
    m_customers.Close();
    Close();
}

void Shared_CustomerMailMerge::CancelMerge() {
    m_customers.Close();
    Close();
}
