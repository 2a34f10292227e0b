// The departments form: layout, loading a department and Save.
#include "inventory/setup/Shared_DepartmentSetupForm.h"

#include "core/DEPARTMENTINFO.h"
#include "core/juxApplication.h"
#include "ui/window/juxPaintEnvironment.h"

// Lays out the department form and moves one department between its fields and a DEPARTMENTINFO
// record. LoadRecord fills the fields and keeps the number in m_departmentNumber, which has no
// control of its own. Save builds a fresh record from the same fields and that number and passes
// it on through SaveThroughController. The number left empty by ClearForm is what marks the next
// saved department as new.
Shared_DepartmentSetupForm::Shared_DepartmentSetupForm() {
    m_title.SetText(juxString(u"Department"));
    m_title.SetFont(juxString(u"Arial"), 18, 0, 0);
    // The caption member is a reference, so the loop below sets up the labels of the form itself
    // and not copies of them.
    const struct {
        juxLabel& caption;
        const char16_t* text;
    } captions[] = {
        {m_nameCaption, u"Department Name:"},
        {m_locationCaption, u"Location In Store:"},
        {m_noteCaption, u"Note:"},
        {m_managerCaption, u"Department Manager"},
    };
    for (const auto& entry : captions) {
        entry.caption.SetText(juxString(entry.text));
        entry.caption.SetAlignment(2);
    }
    m_reportSeparatelyBox.SetText(juxString(u"Report Separately"));
    m_saveButton.SetImage(juxGetImagePath(u"save.gif"), 0);
    m_cancelButton.SetImage(juxGetImagePath(u"cancel.gif"), 0);

    const int rowHeight = g_theApp().GetRowHeight();
    SetInsets(20, 20, 20, 20);
    // Columns count from 0: the captions span columns 1 and 2 (120 + 80 = 200 wide) and the fields
    // start at column 3.
    for (int column : {Fill, 120, 80, 80, 80, 80, 120, Fill}) {
        AddColumn(column);
    }
    for (int row : {Fill, rowHeight, rowHeight, rowHeight, rowHeight, rowHeight, 10, rowHeight, rowHeight,
                    rowHeight, Fill}) {
        AddRow(row);
    }
    Add(&m_title, 0, 0, 8, 1, -1);
    Add(&m_separator, 0, 1, 8, 1, -1);
    Add(&m_nameCaption, 1, 2, 2, 1, -1);
    Add(&m_nameField, 3, 2, 3, 1, -1);
    Add(&m_locationCaption, 1, 3, 2, 1, -1);
    Add(&m_locationField, 3, 3, 3, 1, -1);
    Add(&m_noteCaption, 1, 4, 2, 1, -1);
    // The note spans columns 3 to 6, 80 + 80 + 80 + 120 = 360 wide, against 240 for the name and
    // the location.
    Add(&m_noteField, 3, 4, 4, 1, -1);
    Add(&m_reportSeparatelyBox, 3, 5, 3, 1, -1);
    Add(&m_saveButton, 6, 8, 1, 1, -1);
    Add(&m_cancelButton, 6, 9, 1, 1, -1);
}

Shared_DepartmentSetupForm::~Shared_DepartmentSetupForm() = default;

void Shared_DepartmentSetupForm::ClearForm() {
    for (juxTextField* field : {&m_locationField, &m_managerField, &m_nameField, &m_noteField}) {
        field->SetText(juxString());
    }
    // A number left over from the department shown before would make the next save write to that
    // department.
    m_departmentNumber = juxString();
    m_reportSeparatelyBox.SetChecked(0);
}

void Shared_DepartmentSetupForm::LoadRecord(juxObject* record) {
    auto* department = dynamic_cast<DEPARTMENTINFO*>(record);
    if (department == nullptr) {
        return;
    }
    m_departmentNumber = department->identitydeptno;
    m_nameField.SetText(department->deptdescription);
    m_managerField.SetText(department->manager);
    m_locationField.SetText(department->location);
    m_noteField.SetText(department->description);
    m_reportSeparatelyBox.SetChecked(department->reportedseparately != 0 ? 1 : 0);
}

void Shared_DepartmentSetupForm::Save() {
    // Tested before a record is built, so a refused save leaves the fields as typed.
    if (m_nameField.GetText().IsEmpty()) {
        ShowWarning(u"Please enter a department name", u"Error");
        return;
    }
    DEPARTMENTINFO department;
    department.identitydeptno = m_departmentNumber;
    department.deptdescription = m_nameField.GetText();
    department.manager = m_managerField.GetText();
    department.location = m_locationField.GetText();
    department.description = m_noteField.GetText();
    department.reportedseparately = m_reportSeparatelyBox.IsChecked() != 0 ? 1 : 0;
    SaveThroughController(department);
}
