// Reading employee rows.
#include "employees/records/EmployeeRecords.h"

#include "core/juxApplication.h"
#include "core/juxFieldCipher.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"

namespace {

constexpr std::array<EmployeeColumn, 40> kEmployeeColumns = {{
    {u"identityemployeeno", &EMPLOYEEINFO::identityemployeeno},
    {u"employeeid", &EMPLOYEEINFO::employeeid},
    {u"firstname", &EMPLOYEEINFO::firstname},
    {u"lastname", &EMPLOYEEINFO::lastname},
    {u"ssn", &EMPLOYEEINFO::ssn},
    {u"dob", &EMPLOYEEINFO::dob},
    {u"gender", &EMPLOYEEINFO::gender},
    {u"address", &EMPLOYEEINFO::address},
    {u"city", &EMPLOYEEINFO::city},
    {u"state", &EMPLOYEEINFO::state},
    {u"zipcode", &EMPLOYEEINFO::zipcode},
    {u"telephone", &EMPLOYEEINFO::telephone},
    {u"cellphone", &EMPLOYEEINFO::cellphone},
    {u"IdentityJobTitleNo", &EMPLOYEEINFO::IdentityJobTitleNo},
    {u"manager", &EMPLOYEEINFO::manager},
    {u"hiredate", &EMPLOYEEINFO::hiredate},
    {u"terminationdate", &EMPLOYEEINFO::terminationdate},
    {u"username", &EMPLOYEEINFO::username},
    {u"userpassword", &EMPLOYEEINFO::userpassword},
    {u"employeestanding", &EMPLOYEEINFO::employeestanding},
    {u"identityroleid", &EMPLOYEEINFO::identityroleid},
    {u"contactname", &EMPLOYEEINFO::contactname},
    {u"contactaddress", &EMPLOYEEINFO::contactaddress},
    {u"contactcity", &EMPLOYEEINFO::contactcity},
    {u"contactstate", &EMPLOYEEINFO::contactstate},
    {u"contactzipcode", &EMPLOYEEINFO::contactzipcode},
    {u"contactphone", &EMPLOYEEINFO::contactphone},
    {u"contactcellphone", &EMPLOYEEINFO::contactcellphone},
    {u"relationtoemployee", &EMPLOYEEINFO::relationtoemployee},
    {u"worksoncommission", &EMPLOYEEINFO::worksoncommission},
    {u"overrideitemcommission", &EMPLOYEEINFO::overrideitemcommission},
    {u"excludeFromAppointmentBook", &EMPLOYEEINFO::excludeFromAppointmentBook},
    {u"commissionrate", &EMPLOYEEINFO::commissionrate},
    {u"commissionMethod", &EMPLOYEEINFO::commissionMethod},
    {u"picturefilename", &EMPLOYEEINFO::picturefilename},
    {u"number_of_allowances", &EMPLOYEEINFO::number_of_allowances},
    {u"additional_withholding", &EMPLOYEEINFO::additional_withholding},
    {u"marital_status", &EMPLOYEEINFO::marital_status},
    {u"payrate", &EMPLOYEEINFO::payrate},
    {u"overtime_payrate", &EMPLOYEEINFO::overtime_payrate},
}};

// The first active row whose column equals value, read into record.
bool LoadFirstActiveEmployee(const char16_t* column, const juxString& value, EMPLOYEEINFO& record) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset recordset(*database);
    const uint32_t id = recordset.Id();
    if (!recordset.OpenActiveRows(kEmployeeTable, column, value) || !database->RecordsetMoveFirst(id)) {
        return false;
    }
    ReadEmployeeInfo(id, record);
    return true;
}

} // namespace

const std::array<EmployeeColumn, 40>& EmployeeColumns() {
    return kEmployeeColumns;
}

void ReadEmployeeInfoFrom(const std::function<juxString(const juxString& column)>& read, EMPLOYEEINFO& record) {
    for (const EmployeeColumn& column : kEmployeeColumns) {
        juxString& field = record.*column.field;
        field = read(column.column);
        if (column.field == &EMPLOYEEINFO::ssn || column.field == &EMPLOYEEINFO::userpassword) {
            juxString plain;
            DecryptText(plain, field);
        }
    }
    record.userpassword_required = read(u"userpassword_required").EqualsNoCase(u"Y") ? 1 : 0;
}

void ReadEmployeeInfo(uint32_t recordsetId, EMPLOYEEINFO& record) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    ReadEmployeeInfoFrom(
        [database, recordsetId](const juxString& column) {
            juxString value;
            database->RecordsetGetFieldValue(recordsetId, column, value);
            return value;
        },
        record);
}

bool LoadEmployeeInfo(const juxString& number, EMPLOYEEINFO& record) {
    return LoadFirstActiveEmployee(u"identityemployeeno", number, record);
}

bool LoadEmployeeInfoByUserName(const juxString& userName, EMPLOYEEINFO& record) {
    return LoadFirstActiveEmployee(u"username", userName, record);
}
