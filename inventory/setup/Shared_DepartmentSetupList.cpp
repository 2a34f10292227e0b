// The departments list: its grid, the row shown in the form and the save of a department.
#include "inventory/setup/Shared_DepartmentSetupList.h"

#include "core/DEPARTMENTINFO.h"
#include "core/juxBase.h"
#include "db/sql/juxIdentityKeys.h"
#include "ui/controls/juxListFormControllerPanel.h"

namespace {

// Shows the active departments in a grid and carries one department both ways between a grid row
// and the form. ShowRowInForm collects the cells of a row into a DEPARTMENTINFO and gives it to
// the controller. SaveRecord takes such a record back, lets StartSavedRow settle which row is
// current, fills that row and writes it. The names declared here keep reading and writing on the
// same columns.
constexpr const char16_t* kNumberColumn = u"identitydeptno";
constexpr const char16_t* kNameColumn = u"deptdescription";
constexpr const char16_t* kFlagColumn = u"reportedseparately";

} // namespace

Shared_DepartmentSetupList::Shared_DepartmentSetupList() {
    SetButtonImages(u"add.gif", u"edit.gif", u"delete.gif", u"select.gif", u"close.gif");
    m_grid.SetTitle(juxString(u"Departments"));
    AddTextColumn(kNameColumn, u"Department\nName", 100);
    AddTextColumn(u"location", u"Location\nIn Store", 100);
    AddTextColumn(u"description", u"Note", 100);
    // Set before OpenTable, so the table is opened with the inactive rows already left out.
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    m_grid.OpenTable(u"department", 0);
}

Shared_DepartmentSetupList::~Shared_DepartmentSetupList() = default;

void Shared_DepartmentSetupList::ShowRowInForm(int64_t row) {
    // The record is a local whose address is good only during this call; the receiver has to copy
    // the values, as the form's LoadRecord does.
    DEPARTMENTINFO department;
    juxString flag;
    m_grid.GetCellValue(row, kNumberColumn, department.identitydeptno);
    // Number, manager and flag have no visible column but are read all the same, so a later save
    // can write them back.
    m_grid.GetCellValue(row, u"manager", department.manager);
    m_grid.GetCellValue(row, kNameColumn, department.deptdescription);
    m_grid.GetCellValue(row, u"location", department.location);
    m_grid.GetCellValue(row, u"description", department.description);
    m_grid.GetCellValue(row, kFlagColumn, flag);
    department.reportedseparately = RecordFlag(flag);
    if (juxListFormControllerPanel* controller = GetController()) {
        controller->ShowEditForm(&department);
    }
}

juxString Shared_DepartmentSetupList::NoRowsToSelectText() const {
    return u"There are no existing departments to select; please click on the <New> button to add a "
           u"department first.";
}

juxString Shared_DepartmentSetupList::SelectKeyColumn() const {
    return kNumberColumn;
}

int Shared_DepartmentSetupList::SaveRecord(juxObject* record) {
    auto* department = dynamic_cast<DEPARTMENTINFO*>(record);
    if (department == nullptr) {
        return 0;
    }
    // SaveRecord is public, so it does not rely on the form having tested the name.
    if (department->deptdescription.IsEmpty()) {
        ShowWarning(u"Please enter a department name", u"Error");
        return 0;
    }
    // This has to succeed before the SetValue calls: they name no row and act on the current one.
    if (!StartSavedRow(department->identitydeptno, NextIdentityValue, u"IDENTITYDEPTNO", kNumberColumn,
                       u"Error generating a new department")) {
        return 0;
    }
    m_grid.SetValue(kNameColumn, department->deptdescription);
    m_grid.SetValue(u"manager", department->manager);
    m_grid.SetValue(u"location", department->location);
    m_grid.SetValue(u"description", department->description);
    m_grid.SetValue(kFlagColumn, department->reportedseparately != 0 ? u"Y" : u"N");
    return m_grid.SaveChanges() ? 1 : 0;
}
