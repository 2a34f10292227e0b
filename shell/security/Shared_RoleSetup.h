// The "Employee Permissions Setup" dialog: one employee's row of table user_permissions shown as 23
// check boxes and a discount limit, saved with OK. The employee form opens it with the employee's number
// and name and, when the saved flag is 1, reloads the current user's rights (a change to one's own
// rights counts at once).
//
// A row that cannot be read when the dialog opens (no recordset, the table does not open) is reported
// at once, and OK then reports it again and writes nothing, so the employee's stored rights are never
// overwritten with empty boxes. An employee without a row opens with every box unchecked, and OK adds
// the row.
#pragma once

#include "core/UserRights.h"
#include "core/UserRightsColumns.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <array>
#include <cstdint>

class Shared_RoleSetup : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr double kMaxDiscountLimit = 100.0;

    // Both texts copied.
    Shared_RoleSetup(const juxString& employeeNumber, const juxString& employeeName);
    ~Shared_RoleSetup() override;

    // 600 x 460, centred; the employee in two disabled fields, the boxes and the limit from the stored
    // row; the dialog marked unchanged.
    void Build(WindowEvent* event) override;
    // Shows the read failure of Build, once the dialog is on screen.
    void Opened(WindowEvent* event) override;
    // Command 1 saves, 2 cancels.
    void HandleAction(ActionEvent* event) override;

    // The boxes into rights (a ticked box 1) and the discount field as a whole number.
    void ReadRights(UserRights& rights) const;
    // The reverse; the limit shown as a whole number, its fraction cut off.
    void ShowRights(const UserRights& rights);

    // 1 after OK saved the row, 0 after Cancel (and from Build on).
    int IsSaved() const { return m_saved; }

    // The box of a right (one of kUserRightsColumns), the fields and the buttons, for the tests.
    juxCheckBox& GetRightBox(int UserRights::*flag);
    juxTextField& GetNumberField() { return m_numberField; }
    juxTextField& GetNameField() { return m_nameField; }
    juxTextField& GetDiscountField() { return m_discountField; }
    juxButton& GetOkButton() { return m_okButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }

  private:
    // The stored row into the boxes; false when it could not be read (a missing row reads fine).
    bool LoadStoredRights();
    void Save();
    // Writes the rights into the employee's row (added when there is none); false when not written.
    bool WriteRights(const UserRights& rights);

    juxString m_employeeNumber;
    juxString m_employeeName;
    juxLabel m_employeeCaption;
    juxTextField m_numberField;
    juxTextField m_nameField;
    juxLabel m_discountCaption;
    // In the order of kUserRightsColumns.
    std::array<juxCheckBox, kUserRightsColumns.size()> m_rightBoxes;
    juxTextField m_discountField;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int32_t m_saved = 0;
    bool m_readFailed = false;
};
