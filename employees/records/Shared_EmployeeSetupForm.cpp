// The employee form's controls, pages and layout, and the lists it offers.
#include "employees/records/Shared_EmployeeSetupForm.h"

#include "core/juxApplication.h"
#include "employees/schedule/EditJobTitles.h"
#include "ui/grids/setup/juxLookupComboBoxes.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {

constexpr int kCaptionWidth = 140;
constexpr int kPayrollCaptionWidth = 200;
constexpr int kPhotoColumnWidth = 160;
constexpr int kGap = 10;

void SetUpButton(juxButton& button, const char16_t* caption, int command, const char16_t* image,
                 juxActionHandler* handler) {
    button.SetText(juxString(caption));
    button.SetCommandId(command);
    if (image != nullptr) {
        button.SetImage(juxGetImagePath(juxString(image)), 0);
    }
    button.SetActionHandler(handler);
}

void FillTextItems(juxComboBox& list, std::initializer_list<const char16_t*> texts) {
    list.RemoveAllItems();
    for (const char16_t* text : texts) {
        list.AddItem(juxString(text), juxString(text), 1);
    }
}

// Two titled panels one above the other with a gap; the lower one takes the given height when the
// upper one fills, and the other way round.
void StackPanels(juxTablePanel& page, juxTablePanel& upper, juxTablePanel& lower, int upperHeight,
                 int lowerHeight) {
    page.SetInsets(10, 10, 10, 10);
    page.AddColumn(juxTablePanel::Fill);
    page.AddRow(upperHeight);
    page.AddRow(kGap);
    page.AddRow(lowerHeight);
    page.Add(&upper, 0, 0, 1, 1, -1);
    page.Add(&lower, 0, 2, 1, 1, -1);
}

} // namespace

Shared_EmployeeSetupForm::Shared_EmployeeSetupForm() {
    m_saveButton.SetImage(juxGetImagePath(juxString(u"save.gif")), 0);
    m_cancelButton.SetImage(juxGetImagePath(juxString(u"cancel.gif")), 0);
    SetUpButton(m_importPhoto, u"Import Photo", kImportPhotoCommand, u"photo_import.gif", this);
    SetUpButton(m_capturePhoto, u"Capture Photo", kCapturePhotoCommand, u"photo_capture.gif", this);
    SetUpButton(m_permissions, u"Employee Permissions", kPermissionsCommand, nullptr, this);
    m_excludeFromAppointments.SetText(juxString(u"Exclude from Appointment Book"));
    m_passwordRequired.SetText(juxString(u"Password is Required"));
    m_worksOnCommission.SetText(juxString(u"Works on Commission"));
    m_useCommissionRate.SetText(juxString(u"Use following commission rate:"));
    m_jobTitle.SetShowAddButton(1);
    m_jobTitle.SetListHandler(this);
    for (juxTextField* figure :
         {&m_payRate, &m_overtimePayRate, &m_exemptions, &m_withholding, &m_commissionRate}) {
        figure->SetFocusPress(juxFocusPress::SelectsAll);
    }
    m_exemptions.SetHint(
        juxString(u"This is the number of tax exemptions the employee claims on the W-4 form"));
    m_withholding.SetHint(
        juxString(u"Any additional amount the employee would like to be withheld from each paycheck"));
    m_standing.SetHint(
        juxString(u"Just a general description of the employee current standing with your company"));

    SetInsets(0, 0, 0, 0);
    for (int column : {Fill, 100, 3, 100}) {
        AddColumn(column);
    }
    for (int row : {Fill, 10, 30}) {
        AddRow(row);
    }
    Add(&m_tabs, 0, 0, 4, 1, -1);
    Add(&m_saveButton, 1, 2, 1, 1, -1);
    Add(&m_cancelButton, 3, 2, 1, 1, -1);
    BuildPersonalPage();
    BuildAddressesPage();
    BuildPayrollPage();

    m_socialSecurity.SetMask(juxString(u"###-##-####"));
    // An empty date shows as zeros and is stored as "00000000".
    for (juxDateTimeField* field : {&m_birthDate, &m_hireDate, &m_terminationDate}) {
        field->SetDate(juxString());
    }
    for (juxMaskedField* field : {&m_telephone, &m_otherPhone, &m_contactPhone}) {
        field->SetTelephoneFormat();
    }
    m_password.SetPasswordMode();
    m_confirmation.SetPasswordMode();
    m_number.SetEnabled(0);
    m_photoPath.SetEnabled(0);
    FillLists();
    m_zip.SetDataChangeHandler(this);
    m_contactZip.SetDataChangeHandler(this);
    m_permissions.SetEnabled(0);
}

Shared_EmployeeSetupForm::~Shared_EmployeeSetupForm() = default;

void Shared_EmployeeSetupForm::AddField(juxTablePanel& panel, const char16_t* caption, juxComponent& control,
                                        int row, int span) {
    auto label = std::make_unique<juxLabel>();
    label->SetText(juxString(caption));
    label->SetAlignment(2);
    panel.Add(label.get(), 0, row, 1, 1, -1);
    m_captions.push_back(std::move(label));
    panel.Add(&control, 1, row, span, 1, -1);
}

void Shared_EmployeeSetupForm::LayOutPanel(juxTablePanel& panel, const char16_t* title,
                                           std::initializer_list<int> columns, int rowCount) {
    panel.SetTitledBorder(juxString(title));
    panel.SetInsets(10, 10, 10, 10);
    for (int column : columns) {
        panel.AddColumn(column);
    }
    const int rowHeight = g_theApp().GetRowHeight();
    panel.AddRow(kGap);
    for (int row = 0; row < rowCount; ++row) {
        panel.AddRow(rowHeight);
    }
    panel.AddRow(Fill);
}

void Shared_EmployeeSetupForm::BuildPersonalPage() {
    // Rows 1 to 10 of the panel are its field rows (row 0 is the gap under the title).
    LayOutPanel(m_informationPanel, u"Employee Information",
                {kCaptionWidth, 200, Fill, kGap, kPhotoColumnWidth}, 10);
    AddField(m_informationPanel, u"Employee No:", m_number, 1);
    AddField(m_informationPanel, u"First Name:", m_firstName, 2);
    AddField(m_informationPanel, u"Last Name:", m_lastName, 3);
    AddField(m_informationPanel, u"Telephone:", m_telephone, 4);
    AddField(m_informationPanel, u"Other Phone:", m_otherPhone, 5);
    AddField(m_informationPanel, u"Gender:", m_gender, 6);
    AddField(m_informationPanel, u"Date Of Birth:", m_birthDate, 7);
    AddField(m_informationPanel, u"Social Security:", m_socialSecurity, 8);
    AddField(m_informationPanel, u"Marital Status:", m_marital, 9);
    m_informationPanel.Add(&m_excludeFromAppointments, 1, 10, 4, 1, -1);
    m_informationPanel.Add(&m_photoPath, 4, 1, 1, 1, -1);
    m_informationPanel.Add(&m_picture, 4, 2, 1, 6, -1);
    m_informationPanel.Add(&m_importPhoto, 4, 8, 1, 1, -1);
    m_informationPanel.Add(&m_capturePhoto, 4, 9, 1, 1, -1);

    LayOutPanel(m_securityPanel, u"Security Settings", {kCaptionWidth, 200, kGap, kPhotoColumnWidth, Fill},
                3);
    AddField(m_securityPanel, u"Login User Name:", m_userName, 1);
    m_securityPanel.Add(&m_permissions, 3, 1, 1, 1, -1);
    AddField(m_securityPanel, u"Login Password:", m_password, 2);
    AddField(m_securityPanel, u"Confirm Password:", m_confirmation, 3);
    m_securityPanel.Add(&m_passwordRequired, 3, 3, 2, 1, -1);

    StackPanels(m_personalPage, m_informationPanel, m_securityPanel, Fill, 140);
    m_tabs.AddTab(juxString(u"Personal"), 1, &m_personalPage, 0, juxString());
}

void Shared_EmployeeSetupForm::BuildAddressesPage() {
    LayOutPanel(m_addressPanel, u"Employee Address", {kCaptionWidth, 120, Fill}, 4);
    AddField(m_addressPanel, u"Employee Address:", m_address, 1, 2);
    AddField(m_addressPanel, u"Zipcode:", m_zip, 2);
    AddField(m_addressPanel, u"City:", m_city, 3, 2);
    AddField(m_addressPanel, u"State:", m_state, 4, 2);

    LayOutPanel(m_contactPanel, u"Contact Information", {kCaptionWidth, 120, Fill}, 7);
    AddField(m_contactPanel, u"Contact Name:", m_contactName, 1, 2);
    AddField(m_contactPanel, u"Contact Address:", m_contactAddress, 2, 2);
    AddField(m_contactPanel, u"Zipcode:", m_contactZip, 3);
    AddField(m_contactPanel, u"Contact City:", m_contactCity, 4, 2);
    AddField(m_contactPanel, u"State:", m_contactState, 5, 2);
    AddField(m_contactPanel, u"Telephone:", m_contactPhone, 6);
    AddField(m_contactPanel, u"Relation to Employee:", m_relation, 7, 2);

    StackPanels(m_addressesPage, m_addressPanel, m_contactPanel, 160, Fill);
    m_tabs.AddTab(juxString(u"Addresses"), 2, &m_addressesPage, 0, juxString());
}

void Shared_EmployeeSetupForm::BuildPayrollPage() {
    LayOutPanel(m_payrollPanel, u"Payroll Information", {kPayrollCaptionWidth, 200, Fill}, 6);
    AddField(m_payrollPanel, u"Employment Title:", m_jobTitle, 1);
    AddField(m_payrollPanel, u"Hourly Pay Rate:", m_payRate, 2);
    AddField(m_payrollPanel, u"Overtime Hourly Pay Rate:", m_overtimePayRate, 3);
    m_payrollPanel.Add(&m_worksOnCommission, 1, 4, 2, 1, -1);
    AddField(m_payrollPanel, u"Total Exemptions:", m_exemptions, 5);
    AddField(m_payrollPanel, u"Additional Deduction Amt:", m_withholding, 6);

    LayOutPanel(m_historyPanel, u"Employee History", {kCaptionWidth, 200, Fill}, 4);
    AddField(m_historyPanel, u"Hire Date:", m_hireDate, 1);
    AddField(m_historyPanel, u"Termination Date:", m_terminationDate, 2);
    AddField(m_historyPanel, u"Manager Name:", m_manager, 3, 2);
    AddField(m_historyPanel, u"Employee Standing:", m_standing, 4, 2);

    StackPanels(m_payrollPage, m_payrollPanel, m_historyPanel, Fill, 170);
    m_tabs.AddTab(juxString(u"Payroll and Commissions"), 3, &m_payrollPage, 0, juxString());
}

void Shared_EmployeeSetupForm::FillLists() {
    LoadStateComboBox(&m_state);
    LoadStateComboBox(&m_contactState);
    LoadJobTitleList(m_jobTitle);
    FillTextItems(m_marital, {u"Single Filing Status", u"Married Filing Status"});
    FillTextItems(m_gender, {u"M", u"F"});
    FillTextItems(m_commissionMethod, {u"By Percent", u"By Amount"});
}

void Shared_EmployeeSetupForm::EditJobTitles() {
    ::EditJobTitles(this, m_jobTitle);
}
