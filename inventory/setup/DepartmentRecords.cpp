// Reading, finding and adding departments.
#include "inventory/setup/DepartmentRecords.h"

#include "core/juxApplication.h"
#include "core/juxBase.h"
#include "core/juxMessageBox.h"
#include "db/juxScopedRecordset.h"
#include "db/sql/juxIdentityKeys.h"
#include "ui/window/juxComponent.h"
#include "ui/window/juxWindow.h"

#include <optional>

namespace {

// Reads department rows into DEPARTMENTINFO and adds new ones. Both lookups go through one reader
// that fills a local record, and the caller's record is replaced only when a row was found. Adding
// checks for an active department of the same name first, then appends the row through the same
// recordset.
constexpr const char16_t* kDepartmentTable = u"department";

// The first active department whose column equals value, every field read from the row; nothing when
// there is none or the table cannot be read.
std::optional<DEPARTMENTINFO> ReadFirstDepartment(const juxString& column, const juxString& value) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return std::nullopt;
    }
    juxScopedRecordset rows(*database);
    // When several rows match, only the first one is used.
    if (!rows.OpenActiveRows(kDepartmentTable, column, value) || database->RecordsetMoveFirst(rows.Id()) != 1) {
        return std::nullopt;
    }
    DEPARTMENTINFO read;
    read.identitydeptno = rows.GetFieldValue(u"identitydeptno");
    read.deptdescription = rows.GetFieldValue(u"deptdescription");
    // The flag column holds text; RecordFlag turns it into the record's flag value.
    read.reportedseparately = RecordFlag(rows.GetFieldValue(u"reportedseparately"));
    read.manager = rows.GetFieldValue(u"manager");
    read.location = rows.GetFieldValue(u"location");
    read.description = rows.GetFieldValue(u"description");
    return read;
}

// Gives the message boxes an owner window; 0 means none, when there is no parent or it has no
// window yet.
juxNativeWindow OwnerOf(juxComponent* parent) {
    juxWindow* window = parent != nullptr ? parent->GetWindow() : nullptr;
    return window != nullptr ? window->GetHandle() : 0;
}

} // namespace

bool LoadDepartmentInfo(const juxString& deptNo, DEPARTMENTINFO& out) {
    std::optional<DEPARTMENTINFO> read = ReadFirstDepartment(u"identitydeptno", deptNo);
    if (!read) {
        return false;
    }
    // The record carries the number exactly as the caller passed it, not the text read from the
    // row.
    read->identitydeptno = deptNo;
    out = *read;
    return true;
}

bool FindDepartmentInfoByName(const juxString& name, DEPARTMENTINFO& out) {
    std::optional<DEPARTMENTINFO> read = ReadFirstDepartment(u"deptdescription", name);
    if (!read) {
        return false;
    }
    // The caller's spelling of the name has to be copied into the new record before the assignment
    // below overwrites out.
    read->deptdescription = out.deptdescription;
    out = *read;
    return true;
}

// An empty name is refused silently, a duplicate with its own message, and every other failure,
// including a missing database, ends in the general error at the bottom.
bool InsertDepartment(juxComponent* parent, const juxString& name, juxString& newDeptNo) {
    if (name.IsEmpty()) {
        return false;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    bool added = false;
    if (database != nullptr) {
        juxScopedRecordset rows(*database);
        if (rows.OpenActiveRows(kDepartmentTable, u"deptdescription", name)) {
            // Returning here keeps the general error from following the duplicate message, and no
            // department number has been drawn yet.
            if (database->RecordsetMoveFirst(rows.Id()) == 1) {
                juxShowError(OwnerOf(parent), u"Department name already exists", u"Duplicate department name");
                return false;
            }
            juxString number;
            // Each step runs only if the one before it worked, so the update is never sent for a
            // row that lacks its name or number.
            added = database->RecordsetAddRow(rows.Id(), 0) != 0 &&
                    NextIdentityValue(*database, u"IDENTITYDEPTNO", number) == 1 &&
                    database->RecordsetSetFieldValue(rows.Id(), u"deptdescription", name, 0) != 0 &&
                    database->RecordsetSetFieldValue(rows.Id(), u"identitydeptno", number, 0) != 0 &&
                    database->RecordsetUpdate(rows.Id(), 0) != 0;
            // newDeptNo changes only once the row is written.
            if (added) {
                newDeptNo = number;
            }
        }
    }
    if (!added) {
        juxShowError(OwnerOf(parent), u"Error adding the new department", u"Database Error");
    }
    return added;
}
