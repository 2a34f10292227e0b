// Columns and indexes of the employee and time tables.
#include "schema/EmployeeTimeTables.h"

namespace {

// One row per employee; identityemployeeno from the counter "IDENTITYEMPLOYEENO". ssn and userpassword
// hold field-cipher text (base64). A text column of 10 holds 30 characters, the cipher text of a
// password of up to 16 UTF-8 bytes (24 characters).
constexpr juxSchemaColumn kEmployee[] = {
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityemployeeno").Key(),
    SchemaText(u"employeeid", 20),
    SchemaText(u"firstname", 40, 150),
    SchemaText(u"lastname", 40, 150),
    SchemaText(u"ssn", 11),
    SchemaText(u"dob", 10),
    SchemaText(u"gender", 1, 200),
    SchemaText(u"address", 60, 200),
    SchemaText(u"addressLine2", 60),
    SchemaText(u"city", 35, 150),
    SchemaText(u"state", 20),
    SchemaText(u"zipcode", 15),
    SchemaText(u"isinternationaladdress", 1),
    SchemaText(u"telephone", 14),
    SchemaText(u"cellphone", 14),
    SchemaInteger(u"IdentityJobTitleNo").Key(),
    SchemaText(u"manager", 40, 150),
    SchemaText(u"hiredate", 10),
    SchemaText(u"terminationdate", 10),
    SchemaText(u"username", 10),
    SchemaText(u"userpassword", 10),
    SchemaText(u"userpassword_required", 1),
    SchemaText(u"excludeFromAppointmentBook", 1),
    SchemaText(u"employeestanding", 20, 150),
    SchemaInteger(u"identityroleid"),
    SchemaText(u"loggedin", 1),
    SchemaText(u"punchedin", 1),
    SchemaText(u"punchedinTime", 10),
    SchemaText(u"punchedinDate", 10),
    SchemaText(u"contactname", 40, 150),
    SchemaText(u"contactaddress", 60, 200),
    SchemaText(u"contactaddressLine2", 60),
    SchemaText(u"contactcity", 35, 150),
    SchemaText(u"contactstate", 20),
    SchemaText(u"contactzipcode", 15),
    SchemaText(u"isinternationalcontactaddress", 1),
    SchemaText(u"contactphone", 14),
    SchemaText(u"contactcellphone", 14),
    SchemaText(u"relationtoemployee", 20),
    SchemaText(u"worksoncommission", 1),
    SchemaText(u"overrideitemcommission", 1),
    SchemaText(u"commissionrate", 10),
    SchemaText(u"commissionMethod", 1),
    SchemaText(u"picturefilename", 50),
    SchemaText(u"number_of_allowances", 10),
    SchemaText(u"additional_withholding", 10),
    SchemaText(u"marital_status", 1),
    SchemaText(u"payrate", 10),
    SchemaText(u"overtime_payrate", 10),
    SchemaText(u"ytd_income", 15),
};
constexpr juxSchemaIndex kEmployeeIndexes[] = {SchemaUniqueIndex(u"identityemployeeno")};

// The job titles; identityjobtitleno from the counter "IDENTITYJOBTITLENO".
constexpr juxSchemaColumn kJobTitles[] = {
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityjobtitleno").Key(),
    SchemaText(u"JobTitleName", 50),
};
constexpr juxSchemaIndex kJobTitlesIndexes[] = {SchemaUniqueIndex(u"JobTitleName")};

// Made for commissions paid to employees; nothing reads or writes it.
constexpr juxSchemaColumn kPaidCommissions[] = {
    SchemaText(u"sdate", 10),  SchemaText(u"CreatedDate", 10), SchemaInteger(u"identityemployeeno").Key(),
    SchemaText(u"amount", 15), SchemaText(u"checkno", 15),
};

// One row per punch-in: CreatedDate is the day, the times are HHMM; an empty punchOutTime marks the
// employee as still punched in.
constexpr juxSchemaColumn kPunchCards[] = {
    SchemaText(u"sdate", 10),      SchemaText(u"CreatedDate", 10), SchemaInteger(u"identityemployeeno").Key(),
    SchemaText(u"punchInTime", 4), SchemaText(u"punchOutTime", 4),
};
constexpr juxSchemaIndex kPunchCardsIndexes[] = {SchemaIndex(u"CreatedDate")};

// One row per employee: each day of up to four weeks as 96 "Y"/"N" flags, one per quarter hour.
constexpr juxSchemaColumn kEmployeeSchedule[] = {
    SchemaText(u"sdate", 10),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityemployeeno").Key(),
    SchemaText(u"description", 60),
    SchemaText(u"monhours", 96),
    SchemaText(u"tuehours", 96),
    SchemaText(u"wedhours", 96),
    SchemaText(u"thuhours", 96),
    SchemaText(u"frihours", 96),
    SchemaText(u"sathours", 96),
    SchemaText(u"sunhours", 96),
    SchemaText(u"week2_monhours", 96),
    SchemaText(u"week2_tuehours", 96),
    SchemaText(u"week2_wedhours", 96),
    SchemaText(u"week2_thuhours", 96),
    SchemaText(u"week2_frihours", 96),
    SchemaText(u"week2_sathours", 96),
    SchemaText(u"week2_sunhours", 96),
    SchemaText(u"week3_monhours", 96),
    SchemaText(u"week3_tuehours", 96),
    SchemaText(u"week3_wedhours", 96),
    SchemaText(u"week3_thuhours", 96),
    SchemaText(u"week3_frihours", 96),
    SchemaText(u"week3_sathours", 96),
    SchemaText(u"week3_sunhours", 96),
    SchemaText(u"week4_monhours", 96),
    SchemaText(u"week4_tuehours", 96),
    SchemaText(u"week4_wedhours", 96),
    SchemaText(u"week4_thuhours", 96),
    SchemaText(u"week4_frihours", 96),
    SchemaText(u"week4_sathours", 96),
    SchemaText(u"week4_sunhours", 96),
};

constexpr juxSchemaTable kTables[] = {
    {u"employee", kEmployee, kEmployeeIndexes},    {u"job_titles", kJobTitles, kJobTitlesIndexes},
    {u"PaidCommissions", kPaidCommissions, {}},    {u"PunchCards", kPunchCards, kPunchCardsIndexes},
    {u"employee_schedule", kEmployeeSchedule, {}},
};

} // namespace

std::span<const juxSchemaTable> EmployeeTimeTables() {
    return kTables;
}
