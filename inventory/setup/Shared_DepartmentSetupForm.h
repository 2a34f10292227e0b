// The form card of the department setup: name, location and note fields and the "Report Separately" box
// over Save and Cancel. The manager is held in a field that is never placed, so an edit saves back the
// manager it loaded and a new department gets none.
#pragma once

#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxSeparator.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/setup/juxSetupFormPanel.h"

class Shared_DepartmentSetupForm : public juxSetupFormPanel {
  public:
    Shared_DepartmentSetupForm();
    ~Shared_DepartmentSetupForm() override;

    // The fields, the number and the "Report Separately" box cleared, so a new department is not
    // reported separately because the one shown before was.
    void ClearForm() override;
    // record: a DEPARTMENTINFO (anything else, or null, changes nothing).
    void LoadRecord(juxObject* record) override;
    // Refuses an empty name ("Error" / "Please enter a department name"); else the department as typed
    // goes to the list.
    void Save() override;

    juxTextField& GetNameField() { return m_nameField; }
    juxTextField& GetLocationField() { return m_locationField; }
    juxTextField& GetNoteField() { return m_noteField; }
    juxTextField& GetManagerField() { return m_managerField; }
    juxCheckBox& GetReportSeparatelyBox() { return m_reportSeparatelyBox; }
    const juxString& GetDepartmentNumber() const { return m_departmentNumber; }

  private:
    juxString m_departmentNumber;
    juxLabel m_title;
    juxSeparator m_separator;
    juxLabel m_nameCaption;
    juxLabel m_locationCaption;
    juxLabel m_noteCaption;
    juxLabel m_managerCaption;
    juxTextField m_nameField;
    juxTextField m_managerField;
    juxTextField m_locationField;
    juxTextField m_noteField;
    juxCheckBox m_reportSeparatelyBox;
};
