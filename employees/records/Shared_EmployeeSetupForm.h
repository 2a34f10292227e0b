// The form card of the employee setup: one employee on the tabs "Personal", "Addresses" and "Payroll and
// Commissions", checked and saved through the list (Shared_EmployeeSetupList::SaveRecord). From a saved
// employee the form imports or scans the photo, written at once as images folder + "/emp_N.gif", and
// opens the employee's rights ("Shared_RoleSetup", registered by the shell). Four controls are kept on
// no page (the commission rate, its flag, the commission method and the contact's second telephone):
// they carry their values through a load and a save.
//
// In pick mode (the dialog opened to add one employee for a caller) Save and Cancel close the dialog,
// handing over the saved number or nothing; otherwise they return to the list.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxDateTimeField.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/controls/juxPicture.h"
#include "ui/controls/juxTabbedPane.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/setup/juxSetupFormPanel.h"
#include "ui/window/juxDataChangeHandler.h"
#include "ui/window/juxListHandler.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

class EMPLOYEEINFO;

class Shared_EmployeeSetupForm : public juxSetupFormPanel, public juxListHandler, public juxDataChangeHandler {
  public:
    static constexpr int kImportPhotoCommand = 4;
    static constexpr int kCapturePhotoCommand = 5;
    static constexpr int kPermissionsCommand = 6;
    // Longer passwords do not fit the stored cipher text.
    static constexpr size_t kMaxPasswordBytes = 16;

    // Every control laid out, the lists filled (job titles, states), "Employee Permissions" disabled.
    Shared_EmployeeSetupForm();
    ~Shared_EmployeeSetupForm() override;

    // Every field empty, nothing selected, the three check boxes of the employee unchecked ("Password
    // is Required" keeps its state), the tab "Personal", and the photo and permission buttons disabled.
    void ClearForm() override;
    // record: an EMPLOYEEINFO (anything else changes nothing). The photo and permission buttons enabled.
    void LoadRecord(juxObject* record) override;

    // Save (by its source), Cancel, "Employee Permissions", "Import Photo", "Capture Photo"; any other
    // event with id 5 edits the job titles.
    void HandleAction(ActionEvent* event) override;
    // ValidateAndSave; a refusal is followed by the error "Save Error" / "Error saving changes".
    void Save() override;
    // The job-title list's add button edits the job titles.
    void AddRequested(juxComponent* control) override;
    void LookupRequested(juxComponent*) override {}
    // A ZIP code found in the ZIP code file fills the city and selects the state of its address.
    void HandleDataChange(ChangeEvent* event) override;

    // Checks the entry and saves it through the controller; true with the employee's number in number.
    // A refusal leaves every control as typed (a user name made from the names stays in its field).
    bool ValidateAndSave(juxString& number);
    // 0 from a file (a GIF), 1 from the scanner; nothing for an unsaved employee.
    void ImportPhoto(int fromScanner);
    // The job titles dialog; the list reloaded after it saved.
    void EditJobTitles();
    void SetPickMode(int pickMode) { m_pickMode = pickMode; }
    int GetPickMode() const { return m_pickMode; }

    // The controls, for the dialog's callers and the tests.
    juxTabbedPane& GetTabs() { return m_tabs; }
    juxTextField& GetNumberField() { return m_number; }
    juxTextField& GetFirstNameField() { return m_firstName; }
    juxTextField& GetLastNameField() { return m_lastName; }
    juxMaskedField& GetTelephoneField() { return m_telephone; }
    juxMaskedField& GetOtherPhoneField() { return m_otherPhone; }
    juxComboBox& GetGenderList() { return m_gender; }
    juxDateTimeField& GetBirthDateField() { return m_birthDate; }
    juxMaskedField& GetSocialSecurityField() { return m_socialSecurity; }
    juxComboBox& GetMaritalList() { return m_marital; }
    juxCheckBox& GetExcludeBox() { return m_excludeFromAppointments; }
    juxTextField& GetPhotoPathField() { return m_photoPath; }
    juxPicture& GetPicture() { return m_picture; }
    juxButton& GetImportPhotoButton() { return m_importPhoto; }
    juxButton& GetCapturePhotoButton() { return m_capturePhoto; }
    juxTextField& GetUserNameField() { return m_userName; }
    juxButton& GetPermissionsButton() { return m_permissions; }
    juxTextField& GetPasswordField() { return m_password; }
    juxTextField& GetConfirmationField() { return m_confirmation; }
    juxCheckBox& GetPasswordRequiredBox() { return m_passwordRequired; }
    juxTextField& GetAddressField() { return m_address; }
    juxTextField& GetZipField() { return m_zip; }
    juxTextField& GetCityField() { return m_city; }
    juxComboBox& GetStateList() { return m_state; }
    juxTextField& GetContactNameField() { return m_contactName; }
    juxTextField& GetContactAddressField() { return m_contactAddress; }
    juxTextField& GetContactZipField() { return m_contactZip; }
    juxTextField& GetContactCityField() { return m_contactCity; }
    juxComboBox& GetContactStateList() { return m_contactState; }
    juxMaskedField& GetContactPhoneField() { return m_contactPhone; }
    juxTextField& GetRelationField() { return m_relation; }
    juxComboBox& GetJobTitleList() { return m_jobTitle; }
    juxTextField& GetPayRateField() { return m_payRate; }
    juxTextField& GetOvertimePayRateField() { return m_overtimePayRate; }
    juxCheckBox& GetWorksOnCommissionBox() { return m_worksOnCommission; }
    juxTextField& GetExemptionsField() { return m_exemptions; }
    juxTextField& GetWithholdingField() { return m_withholding; }
    juxDateTimeField& GetHireDateField() { return m_hireDate; }
    juxDateTimeField& GetTerminationDateField() { return m_terminationDate; }
    juxTextField& GetManagerField() { return m_manager; }
    juxTextField& GetStandingField() { return m_standing; }
    juxCheckBox& GetUseCommissionRateBox() { return m_useCommissionRate; }
    juxTextField& GetCommissionRateField() { return m_commissionRate; }
    juxComboBox& GetCommissionMethodList() { return m_commissionMethod; }
    juxMaskedField& GetContactCellPhoneField() { return m_contactCellPhone; }

  private:
    void BuildPersonalPage();
    void BuildAddressesPage();
    void BuildPayrollPage();
    void FillLists();
    // A right-aligned caption in column 0 of the row, the control beside it over span columns.
    void AddField(juxTablePanel& panel, const char16_t* caption, juxComponent& control, int row, int span = 1);
    // The rows of a titled panel: a 10-pixel top, then rowCount field rows, then the fill; columns as given.
    static void LayOutPanel(juxTablePanel& panel, const char16_t* title, std::initializer_list<int> columns,
                            int rowCount);
    // The checks of ValidateAndSave before the record is built; false after their box.
    bool CheckEntry();
    void BuildRecord(EMPLOYEEINFO& employee);
    // The stored photo name shown: a bare name lies in the images folder.
    void ShowPhoto(const juxString& path);
    void OpenPermissions();
    void FillFromZipCode(const juxString& zip, juxTextField& city, juxComboBox& state);
    void SetRecordButtonsEnabled(int enabled);

    int32_t m_pickMode = 0;

    juxTabbedPane m_tabs;
    juxTablePanel m_personalPage;
    juxTablePanel m_addressesPage;
    juxTablePanel m_payrollPage;
    juxTablePanel m_informationPanel;
    juxTablePanel m_securityPanel;
    juxTablePanel m_addressPanel;
    juxTablePanel m_contactPanel;
    juxTablePanel m_payrollPanel;
    juxTablePanel m_historyPanel;
    std::vector<std::unique_ptr<juxLabel>> m_captions;

    juxTextField m_number;
    juxTextField m_firstName;
    juxTextField m_lastName;
    juxMaskedField m_telephone;
    juxMaskedField m_otherPhone;
    juxComboBox m_gender;
    juxDateTimeField m_birthDate;
    juxMaskedField m_socialSecurity;
    juxComboBox m_marital;
    juxCheckBox m_excludeFromAppointments;
    juxTextField m_photoPath;
    juxPicture m_picture;
    juxButton m_importPhoto;
    juxButton m_capturePhoto;

    juxTextField m_userName;
    juxButton m_permissions;
    juxTextField m_password;
    juxTextField m_confirmation;
    juxCheckBox m_passwordRequired;

    juxTextField m_address;
    juxTextField m_zip;
    juxTextField m_city;
    juxComboBox m_state;
    juxTextField m_contactName;
    juxTextField m_contactAddress;
    juxTextField m_contactZip;
    juxTextField m_contactCity;
    juxComboBox m_contactState;
    juxMaskedField m_contactPhone;
    juxTextField m_relation;

    juxComboBox m_jobTitle;
    juxTextField m_payRate;
    juxTextField m_overtimePayRate;
    juxCheckBox m_worksOnCommission;
    juxTextField m_exemptions;
    juxTextField m_withholding;
    juxDateTimeField m_hireDate;
    juxDateTimeField m_terminationDate;
    juxTextField m_manager;
    juxTextField m_standing;

    // On no page.
    juxCheckBox m_useCommissionRate;
    juxTextField m_commissionRate;
    juxComboBox m_commissionMethod;
    juxMaskedField m_contactCellPhone;
};
