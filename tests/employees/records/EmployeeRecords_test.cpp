// The employee readers over the schema's employee table: only active rows are found, the first of two
// with one user name, the enciphered columns come back as typed, a user name with an apostrophe is
// found on every back-end, and the registered services reach the same readers.
#include "employees/records/EmployeeRecords.h"

#include "core/juxRegisteredServices.h"
#include "employees/juxEmployeeServices.h"
#include "employees/records/UserPermissions.h"
#include "tests/employees/EmployeeTablesFixture.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to the fixture. It exists as a type of its own because a suite is bound to one list
// of back-ends, and this one runs on the full employee list, while the suite further down runs on
// the file back-ends.
class EmployeeRecordsTest : public EmployeeTablesTest {};

TEST_P(EmployeeRecordsTest, AUserNameWithAnApostropheIsFoundAndOnlyTheActiveRowCounts) {
    // The inactive row is added before the active one, so a reader that took the first match
    // without looking at isActive would return number 3. The row spelled OBrien would be found if
    // the apostrophe were dropped on the way to the query.
    AddEmployee(u"3", u"O'Brien", u"old", u"N", u"Retired");
    AddEmployee(u"4", u"O'Brien", u"s3cret", u"Y", u"Pat");
    AddEmployee(u"5", u"OBrien", u"other", u"Y", u"Sam");
    EMPLOYEEINFO employee;
    ASSERT_TRUE(LoadEmployeeInfoByUserName(u"O'Brien", employee));
    EXPECT_EQ(employee.identityemployeeno, juxString(u"4"));
    EXPECT_EQ(employee.firstname, juxString(u"Pat"));
    // Compared with the plain text, so the test fails if the reader hands out the stored,
    // enciphered form. The social security number below is the fixture's own value, since the test
    // passes none.
    EXPECT_EQ(employee.userpassword, juxString(u"s3cret"));
    EXPECT_EQ(employee.ssn, juxString(u"123456789"));
    EXPECT_EQ(employee.userpassword_required, 1);

    // A failed lookup must leave the caller's record as it was, which the preset first name makes
    // visible.
    EMPLOYEEINFO untouched;
    untouched.firstname = u"kept";
    // The name has to match in full: "O'" is only the beginning of a stored one. The lone
    // apostrophe also tries the quoting without a closing partner.
    EXPECT_FALSE(LoadEmployeeInfoByUserName(u"O'", untouched));
    EXPECT_FALSE(LoadEmployeeInfo(u"3", untouched)) << "an inactive employee is not found";
    EXPECT_EQ(untouched.firstname, juxString(u"kept"));
}

// Binds the apostrophe test to every back-end in the list, because quoting is where they may
// differ.
INSTANTIATE_TEST_SUITE_P(Backends, EmployeeRecordsTest, JUX_EMPLOYEE_BACKENDS, EmployeeBackendName);

class EmployeeRecordsFileTest : public EmployeeTablesTest {};

// Both rows are active and match equally well, so only their order decides: number 1 was added
// first and wins. Number and password are both checked, so a mix of the two rows would be noticed.
TEST_P(EmployeeRecordsFileTest, OfTwoActiveRowsWithOneUserNameTheFirstIsTaken) {
    AddEmployee(u"1", u"jane", u"first", u"Y", u"Jane");
    AddEmployee(u"2", u"jane", u"second", u"Y", u"Janet");
    EMPLOYEEINFO employee;
    ASSERT_TRUE(LoadEmployeeInfoByUserName(u"jane", employee));
    EXPECT_EQ(employee.identityemployeeno, juxString(u"1"));
    EXPECT_EQ(employee.userpassword, juxString(u"first"));
}

TEST_P(EmployeeRecordsFileTest, EveryColumnLandsInItsOwnField) {
    // Nearly all values differ from column to column, for example 5125550100 for the telephone and
    // 5125550101 for the cellphone, so a column read into a neighbouring field shows as wrong
    // text. The two sensitive columns are stored through Cipher and expected back in plain. The
    // row names no isActive, and the load is still expected to find it.
    AddRow(kEmployeeTable, {{u"identityemployeeno", u"9"},
                            {u"employeeid", u"E-9"},
                            {u"firstname", u"Maria"},
                            {u"lastname", u"Lopez"},
                            {u"ssn", Cipher(u"987654321")},
                            {u"dob", u"19800102"},
                            {u"gender", u"F"},
                            {u"address", u"1 Elm St"},
                            {u"city", u"Austin"},
                            {u"state", u"TX"},
                            {u"zipcode", u"73301"},
                            {u"telephone", u"5125550100"},
                            {u"cellphone", u"5125550101"},
                            {u"IdentityJobTitleNo", u"3"},
                            {u"manager", u"Ann"},
                            {u"hiredate", u"20200301"},
                            {u"terminationdate", u"00000000"},
                            {u"username", u"maria"},
                            {u"userpassword", Cipher(u"pw")},
                            {u"userpassword_required", u"N"},
                            {u"employeestanding", u"good"},
                            {u"contactname", u"Luis"},
                            {u"contactaddress", u"2 Oak St"},
                            {u"contactcity", u"Dallas"},
                            {u"contactstate", u"TX"},
                            {u"contactzipcode", u"75201"},
                            {u"contactphone", u"2145550100"},
                            {u"contactcellphone", u"2145550101"},
                            {u"relationtoemployee", u"brother"},
                            {u"worksoncommission", u"Y"},
                            {u"overrideitemcommission", u"N"},
                            {u"excludeFromAppointmentBook", u"Y"},
                            {u"commissionrate", u"2.5"},
                            {u"commissionMethod", u"A"},
                            {u"picturefilename", u"emp_9.gif"},
                            {u"number_of_allowances", u"2"},
                            {u"additional_withholding", u"10.00"},
                            {u"marital_status", u"M"},
                            {u"payrate", u"15.50"},
                            {u"overtime_payrate", u"23.25"}});
    EMPLOYEEINFO e;
    // Stops the test when nothing was loaded; otherwise each field below would fail on its own and
    // hide the cause.
    ASSERT_TRUE(LoadEmployeeInfo(u"9", e));
    // Pairs each loaded field with its expected text. A new text column needs a line in the row
    // above and one here.
    const std::vector<std::pair<juxString, const char16_t*>> fields = {
        {e.identityemployeeno, u"9"},
        {e.employeeid, u"E-9"},
        {e.firstname, u"Maria"},
        {e.lastname, u"Lopez"},
        {e.ssn, u"987654321"},
        {e.dob, u"19800102"},
        {e.gender, u"F"},
        {e.address, u"1 Elm St"},
        {e.city, u"Austin"},
        {e.state, u"TX"},
        {e.zipcode, u"73301"},
        {e.telephone, u"5125550100"},
        {e.cellphone, u"5125550101"},
        {e.IdentityJobTitleNo, u"3"},
        {e.manager, u"Ann"},
        {e.hiredate, u"20200301"},
        {e.terminationdate, u"00000000"},
        {e.username, u"maria"},
        {e.userpassword, u"pw"},
        {e.employeestanding, u"good"},
        {e.contactname, u"Luis"},
        {e.contactaddress, u"2 Oak St"},
        {e.contactcity, u"Dallas"},
        {e.contactstate, u"TX"},
        {e.contactzipcode, u"75201"},
        {e.contactphone, u"2145550100"},
        {e.contactcellphone, u"2145550101"},
        {e.relationtoemployee, u"brother"},
        {e.worksoncommission, u"Y"},
        {e.overrideitemcommission, u"N"},
        {e.excludeFromAppointmentBook, u"Y"},
        {e.commissionrate, u"2.5"},
        {e.commissionMethod, u"A"},
        {e.picturefilename, u"emp_9.gif"},
        {e.number_of_allowances, u"2"},
        {e.additional_withholding, u"10.00"},
        {e.marital_status, u"M"},
        {e.payrate, u"15.50"},
        {e.overtime_payrate, u"23.25"},
    };
    for (size_t i = 0; i < fields.size(); ++i) {
        // The index in the message is the place in the list, counted from 0: "field 4" is ssn.
        EXPECT_EQ(fields[i].first, juxString(fields[i].second)) << "field " << i;
    }
    // A number and not a text, so it stands outside the list: the stored N becomes 0.
    EXPECT_EQ(e.userpassword_required, 0);
}

TEST_P(EmployeeRecordsFileTest, TheInstallCallRegistersTheReadersForTheLowerLayers) {
    AddEmployee(u"6", u"lee", u"pw6");
    // Gives the permissions reader a row for the same employee; the stored Y is expected as 1 in
    // the rights.
    AddRow(kUserPermissionsTable, {{kUserPermissionsEmployeeColumn, u"6"}, {u"SetupRoles", u"Y"}});
    // Connects the three lookup functions used below with the readers of this layer. They live in
    // a lower layer that does not know the employee tables, so the call has to come before the
    // first lookup.
    juxInstallEmployeeServices();
    EMPLOYEEINFO byNumber;
    EMPLOYEEINFO byName;
    UserRights rights;
    EXPECT_TRUE(juxLoadEmployeeInfo(u"6", byNumber));
    EXPECT_TRUE(juxLoadEmployeeInfoByUserName(u"lee", byName));
    EXPECT_TRUE(juxLoadUserPermissions(u"6", u"lee", rights));
    // Each lookup is checked by the key that the other one used: the search by number must give
    // the user name, the search by name the number.
    EXPECT_EQ(byNumber.username, juxString(u"lee"));
    EXPECT_EQ(byName.identityemployeeno, juxString(u"6"));
    EXPECT_EQ(rights.SetupRoles, 1);
    // The loaders are shared by the whole process. Empty functions take them out again, so tests
    // that run later do not reach readers registered here.
    juxSetEmployeeInfoLoader({});
    juxSetEmployeeByUserNameLoader({});
    juxSetUserPermissionsLoader({});
}

// Only the file back-ends run this suite, in contrast to the first one.
INSTANTIATE_TEST_SUITE_P(Backends, EmployeeRecordsFileTest, JUX_EMPLOYEE_FILE_BACKENDS, EmployeeBackendName);

} // namespace
