// The department rows (table department) as the shared record DEPARTMENTINFO: read by number for the
// store entries, the station's day lists and the summary report, found by name for the product import,
// and added by name for the import and the department and item tree. Deleted departments (isActive "N")
// are never read.
#pragma once

#include "core/DEPARTMENTINFO.h"
#include "core/juxString.h"

class juxComponent;

// The active department of that identitydeptno (compared as text) into out: the number as passed, the
// name, manager, location, note and the flag ("Y" in any case). False, out unchanged, when there is no
// such row or the table cannot be read.
bool LoadDepartmentInfo(const juxString& deptNo, DEPARTMENTINFO& out);

// The first active department of that name: its number, flag, manager, location and note into out;
// out's name stays as it was. False, out unchanged, when there is none.
bool FindDepartmentInfoByName(const juxString& name, DEPARTMENTINFO& out);

// Adds a department of that name with the next "IDENTITYDEPTNO" number (only the name and the number are
// written) and answers true with the number in newDeptNo. False for an empty name (no message), for the
// name of an active department ("Duplicate department name" / "Department name already exists" over
// parent) and when the row cannot be written ("Database Error" / "Error adding the new department").
bool InsertDepartment(juxComponent* parent, const juxString& name, juxString& newDeptNo);
