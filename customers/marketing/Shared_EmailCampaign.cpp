// The customer e-mail campaign: layout, the customer list of each filter mode, the file chooser and the
// sending.
#include "customers/marketing/Shared_EmailCampaign.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "customers/marketing/CustomerFilterModes.h"
#include "db/juxDatabase.h"
#include "db/juxRowFinder.h"
#include "output/mail/EmailSetupRecord.h"
#include "output/mail/juxEmail.h"
#include "output/mail/juxEmailSetupFile.h"
#include "ui/grids/dialogs/juxFileDialog.h"
#include "ui/controls/juxTablePanel.h"

#include <utility>
#include <vector>

namespace {

constexpr const char16_t* kCustomers = u"customers";
constexpr const char16_t* kNameColumn = u"customername";
constexpr const char16_t* kEmailColumn = u"email";

// The customers every mode starts from.
template <typename AddFilter> void AddBaseFilters(AddFilter add) {
    add(u"isActive", u"<>", u"N");
    add(u"includeinmailinglist", u"<>", u"N");
    add(u"donotcontact", u"<>", u"Y");
}

// The record-file database pads texts to their width; other characters, line breaks among them, stay
// for the address check to see.
juxString WithoutTrailingBlanks(juxString text) {
    while (!text.IsEmpty() && text.GetAt(text.GetLength() - 1) == u' ') {
        text.DeleteAt(text.GetLength() - 1);
    }
    return text;
}

} // namespace

Shared_EmailCampaign::Shared_EmailCampaign() {
    m_grid.SetTitle(juxString(u"Customers"));
    for (const auto& [key, caption] : {std::pair{kNameColumn, u"Name"}, std::pair{kEmailColumn, u"Email"}}) {
        m_grid.AddColumn(key, caption, 1, 0, 0, juxTable::KindText, juxString(), 9, 2,
                         juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(),
                         255);
    }
}

Shared_EmailCampaign::~Shared_EmailCampaign() = default;

void Shared_EmailCampaign::Build(WindowEvent*) {
    SetSize(900, 1000);
    SetTitle(juxString(u"Customer Email Campaign"));
    juxSetUpImageButton(m_emailButton, u"Email", kEmailCommand, u"email.gif", this);
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    juxSetUpImageButton(m_filterButton, u"Filter", kFilterCommand, u"filter.gif", this);
    juxSetUpImageButton(m_browseButton, u"Browse", kBrowseCommand, u"select.gif", this);
    juxSetUpImageButton(m_emailSetupButton, u"Email Server Setup", kEmailSetupCommand, u"emailsetup.gif",
                        this);
    AddCustomerFilterModes(m_modes,
                           {kAllCustomersMode, kByZipcodeMode, kByStateMode, kByAreaCodeMode, kByGenderMode,
                            kInactiveCustomersMode},
                           this);
    m_inactiveSinceCaption.SetText(juxString(u"Inactive Since: (YYYYMMDD)"));
    m_subjectCaption.SetText(juxString(u"Email Subject:"));
    m_messageFileCaption.SetText(juxString(u"Message File:"));

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : kCustomerFilterColumns) {
        pane->AddColumn(column);
    }
    for (int row : {10, 25, 25, 25, 25, 25, 25, 15, 25, 25, 15, juxTablePanel::Fill, 10, 30}) {
        pane->AddRow(row);
    }
    pane->Add(&m_modes, 1, 1, 1, 6, -1);
    PlaceCustomerFilterEntries(*pane, Entries(), {&m_zipcodeCaption, &m_stateCaption, &m_areaCodeCaption});
    pane->Add(&m_inactiveSinceCaption, 4, 5, 1, 1, -1);
    m_inactiveSinceField.SetFocusPress(juxFocusPress::SelectsAll);
    pane->Add(&m_inactiveSinceField, 5, 5, 2, 1, -1);
    pane->Add(&m_filterButton, 5, 6, 2, 1, -1);
    pane->Add(&m_subjectCaption, 1, 8, 1, 1, -1);
    pane->Add(&m_subjectField, 3, 8, 4, 1, -1);
    pane->Add(&m_messageFileCaption, 1, 9, 1, 1, -1);
    pane->Add(&m_messageFileField, 3, 9, 3, 1, -1);
    pane->Add(&m_browseButton, 6, 9, 1, 1, -1);
    pane->Add(&m_grid, 0, 11, 8, 1, -1);
    pane->Add(&m_emailButton, 0, 13, 2, 1, -1);
    pane->Add(&m_emailSetupButton, 3, 13, 2, 1, -1);
    pane->Add(&m_closeButton, 6, 13, 2, 1, -1);

    EnableCustomerFilterEntries(Entries(), kAllCustomersMode);
    ListCustomers(kAllCustomersMode);
}

void Shared_EmailCampaign::OnOK() {
    Close();
}

void Shared_EmailCampaign::OnCancel() {
    Close();
}

void Shared_EmailCampaign::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int command = static_cast<int>(event->GetId());
    switch (command) {
    case kEmailCommand:
        SendCampaign();
        return;
    case kCloseCommand:
        Close();
        return;
    case kFilterCommand:
        FilterCustomers();
        return;
    case kBrowseCommand:
        BrowseMessageFile();
        return;
    case kEmailSetupCommand:
        // The setup dialog belongs to the shell, which this module does not include.
        juxOpenScreen(juxString(u"Shared_EmailSetup"), this);
        return;
    default:
        EnableCustomerFilterEntries(Entries(), command);
    }
}

void Shared_EmailCampaign::FilterCustomers() {
    const int mode = m_modes.GetSelectedValue();
    m_grid.SetPaintEnabled(0);
    m_grid.Close();
    if (mode == kInactiveCustomersMode) {
        const juxString since = m_inactiveSinceField.GetText();
        if (since.GetLength() != 8) {
            ShowError(juxString(u"Please enter a date in the format YYYYMMDD"), juxString(u"Invalid Date"));
            m_grid.SetPaintEnabled(1);
            return;
        }
        ListInactiveCustomers(since);
    } else {
        ListCustomers(mode);
    }
    m_grid.SetPaintEnabled(1);
}

void Shared_EmailCampaign::ListCustomers(int mode) {
    AddBaseFilters([this](const char16_t* column, const char16_t* op, const char16_t* value) {
        m_grid.AddFilter(column, op, value, 0, 0);
    });
    switch (mode) {
    case kByZipcodeMode:
        m_grid.AddFilter(u"customerzipcode", u"=", m_zipcodeField.GetText(), 0, 0);
        break;
    case kByStateMode:
        m_grid.AddFilter(u"customerstate", u"=", m_stateField.GetText(), 0, 0);
        break;
    case kByAreaCodeMode: {
        // Telephones are stored as their digits: the area code is their start. An empty text would
        // match everybody, so it matches nobody, as on the mailing labels.
        const juxString areaCode = m_areaCodeField.GetText();
        if (areaCode.IsEmpty()) {
            m_grid.ClearFilters();
            m_grid.OpenLocal(0);
            return;
        }
        m_grid.AddFilter(u"customertelephone", u"startsWith", areaCode, 0, 0);
        break;
    }
    case kByGenderMode: {
        const juxString gender = SingleGenderCode(m_maleBox, m_femaleBox);
        if (!gender.IsEmpty()) {
            m_grid.AddFilter(u"gender", u"=", gender, 0, 0);
        }
        break;
    }
    default:
        break;
    }
    if (m_grid.OpenTable(kCustomers, 0) != 1) {
        // A failed open keeps the filters; the next list starts from its own.
        m_grid.ClearFilters();
    }
}

void Shared_EmailCampaign::ListInactiveCustomers(const juxString& since) {
    m_grid.OpenLocal(0);
    juxDatabase* database = g_theApp().GetDatabase();
    uint32_t invoices = 0;
    uint32_t customers = 0;
    if (database == nullptr || database->CreateRecordset(invoices) != 1) {
        return;
    }
    database->RecordsetAddFilterColumn(invoices, u"sdate", u">=", since, 0, 0, 0);
    database->RecordsetAddFilterColumn(invoices, u"isActive", u"<>", u"N", 0, 0, 0);
    const bool invoicesOpen = database->RecordsetOpen(invoices, u"invoice_header") == 1;
    if (invoicesOpen && database->CreateRecordset(customers) == 1) {
        AddBaseFilters([&](const char16_t* column, const char16_t* op, const char16_t* value) {
            database->RecordsetAddFilterColumn(customers, column, op, value, 0, 0, 0);
        });
        if (database->RecordsetOpen(customers, kCustomers) == 1 &&
            database->RecordsetMoveFirst(customers) == 1) {
            do {
                juxString number;
                database->RecordsetGetFieldValue(customers, u"identitycustomerno", number);
                // An exact find: a customer "1" is not one who bought as "12".
                if (juxFindExactRow(*database, invoices, u"identitycustomerno",
                                    WithoutTrailingBlanks(number)) == 1) {
                    continue;
                }
                juxString name;
                juxString email;
                database->RecordsetGetFieldValue(customers, kNameColumn, name);
                database->RecordsetGetFieldValue(customers, kEmailColumn, email);
                const int64_t row = m_grid.AddRow(0, 0);
                if (row >= 0) {
                    m_grid.SetCellValue(row, kNameColumn, WithoutTrailingBlanks(name));
                    m_grid.SetCellValue(row, kEmailColumn, WithoutTrailingBlanks(email));
                }
            } while (database->RecordsetMoveNext(customers) == 1);
        }
        database->RecordsetClose(customers);
    }
    database->RecordsetClose(invoices);
}

void Shared_EmailCampaign::BrowseMessageFile() {
    juxFileDialog chooser;
    chooser.SetMultiSelect(0);
    chooser.SetFolderMode(0);
    chooser.Show(this);
    std::vector<juxString> files;
    chooser.GetSelectedFiles(files);
    if (chooser.GetResult() == 1 && !files.empty()) {
        m_messageFileField.SetText(files.front());
    }
}

void Shared_EmailCampaign::SendCampaign() {
    const juxString messageFile = m_messageFileField.GetText();
    const juxString subject = m_subjectField.GetText();
    if (messageFile.IsEmpty()) {
        ShowError(juxString(u"Please enter the full path of the file containing the email message text."),
                  juxString(u"Missing email message"));
        return;
    }
    if (subject.IsEmpty()) {
        ShowError(juxString(u"Please enter the email message subject."),
                  juxString(u"Missing email subject line"));
        return;
    }
    EmailSetupRecord setup;
    if (LoadEmailSetup(setup) == 0) {
        ShowError(juxString(u"Error retrieving email setup information"),
                  juxString(u"Email configuration error"));
        return;
    }
    if (setup.UsesMailClient()) {
        ShowError(
            juxString(u"E-mail campaigns are sent by SMTP only. Open the e-mail server setup, enter the SMTP "
                      u"server and save it."),
            juxString(u"Email configuration error"));
        return;
    }
    juxEmail mail;
    mail.Configure(0, setup.UsesSsl() ? 1 : 0, setup.GetText(EmailSetupRecord::kSenderAddress),
                   setup.GetText(EmailSetupRecord::kSmtpHost), setup.GetText(EmailSetupRecord::kSmtpPort),
                   setup.GetText(EmailSetupRecord::kUserName), setup.GetText(EmailSetupRecord::kPassword),
                   setup.GetText(EmailSetupRecord::kMailClientProfile));
    mail.AddAttachment(messageFile);
    const int64_t rows = m_grid.GetRowCount();
    for (int64_t row = 0; row < rows; ++row) {
        juxString address;
        m_grid.GetCellValue(row, kEmailColumn, address);
        address = WithoutTrailingBlanks(address);
        if (address.IsEmpty() || mail.Send(address, subject, juxString(kBody))) {
            continue;
        }
        if (row + 1 < rows) {
            const juxString question =
                juxString(
                    u"The following error occurred while sending the email, continue sending the remaining "
                    u"emails?\n\n") +
                mail.GetLastError();
            if (AskQuestion(question, juxString(u"Email Error"), kQuestionYesNo) != kAnswerYes) {
                return;
            }
        } else {
            ShowError(juxString(u"The following error occurred while sending the email:\n\n") +
                          mail.GetLastError(),
                      juxString(u"Email Error"));
        }
    }
}
