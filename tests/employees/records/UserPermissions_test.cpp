// The rights of a login as LoadUserPermissions reads them from user_permissions, one table of cases over
// the record-file database and an SQLite file.
#include "employees/records/UserPermissions.h"

#include "core/UserRightsColumns.h"
#include "tests/employees/EmployeeTablesFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The stored row of employee 7 (none when row is empty), what the login name is and what comes out.
struct RightsCase {
    const char* name;
    const char16_t* userName;
    // No value: the employee has no row at all.
    std::optional<std::vector<EmployeeColumnValue>> row;
    // One value stands for all flags, because each case stores the same text in every flag column.
    int everyFlag;
    double discountLimit;
};

// Every flag column holding the text.
std::vector<EmployeeColumnValue> AllFlags(const juxString& text) {
    std::vector<EmployeeColumnValue> values;
    for (const UserRightsColumn& column : kUserRightsColumns) {
        values.emplace_back(column.column, text);
    }
    return values;
}

// Later pairs of a column replace earlier ones (the last value set is the one stored).
std::vector<EmployeeColumnValue> With(std::vector<EmployeeColumnValue> values,
                                      std::initializer_list<EmployeeColumnValue> more) {
    // Both pairs of a repeated column stay in the list, so the order matters: the replacement has
    // to come after the value it replaces.
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

class UserPermissionsTest : public EmployeeTablesTest {
  protected:
    // The employee column is added last, so the row belongs to employee 7 whatever the values
    // hold.
    void StoreRights(const std::vector<EmployeeColumnValue>& values) {
        AddRow(kUserPermissionsTable, With(values, {{kUserPermissionsEmployeeColumn, u"7"}}));
    }
    // Removes the rows of one employee and leaves those of others. Having no row is no error:
    // MoveFirst then fails, the deletion is skipped and the recordset is still closed.
    void DeleteRights(const juxString& number) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        m_db->RecordsetAddFilterColumn(id, kUserPermissionsEmployeeColumn, u"=", number, 0, 0, 0);
        ASSERT_EQ(m_db->RecordsetOpen(id, kUserPermissionsTable), 1);
        if (m_db->RecordsetMoveFirst(id)) {
            ASSERT_EQ(m_db->RecordsetDeleteAll(id, -1), 1);
            // RecordsetDeleteAll is followed by an update, which carries the deletion to the
            // table.
            ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        }
        m_db->RecordsetClose(id);
    }
    // Flags as a list, in the order of the columns.
    static std::vector<int> Flags(const UserRights& rights) {
        // The order is that of kUserRightsColumns, so two such lists can be compared position by
        // position.
        std::vector<int> flags;
        for (const UserRightsColumn& column : kUserRightsColumns) {
            flags.push_back(rights.*column.flag);
        }
        return flags;
    }
};

TEST_P(UserPermissionsTest, TheRightsOfALoginFollowTheStoredRow) {
    const std::vector<EmployeeColumnValue> granted = AllFlags(u"Y");
    // The administrator is known by the login name in any letter case and gets every flag and 100,
    // whatever the row says. For others no active row means no flags but a limit of 100. With all
    // flags granted, a limit of 0 or empty comes out as 100; with all refused, 0 stays 0.
    // Fractions are cut, so 12.5 gives 12. Only the single letter Y, in either case, grants: Yes
    // and 1 refuse.
    const RightsCase cases[] = {
        {"administrator without a row", u"admin", std::nullopt, 1, 100.0},
        {"administrator with a refusing row", u"Admin", AllFlags(u"N"), 1, 100.0},
        {"administrator in capitals, limit 5", u"ADMIN", With(AllFlags(u"N"), {{kDiscountLimitColumn, u"5"}}),
         1, 100.0},
        {"employee without a row", u"jane", std::nullopt, 0, 100.0},
        {"employee whose only row is inactive", u"jane", With(granted, {{u"isActive", u"N"}}), 0, 100.0},
        {"limit 0 with discounts", u"jane", With(granted, {{kDiscountLimitColumn, u"0"}}), 1, 100.0},
        {"limit empty with discounts", u"jane", With(granted, {{kDiscountLimitColumn, u""}}), 1, 100.0},
        {"limit 0 without discounts", u"jane",
         With(AllFlags(u"N"), {{kDiscountLimitColumn, u"0"}, {u"IssueDiscounts", u"N"}}), 0, 0.0},
        {"limit 15 with discounts", u"jane", With(granted, {{kDiscountLimitColumn, u"15"}}), 1, 15.0},
        {"limit 15 without discounts", u"jane", With(AllFlags(u"N"), {{kDiscountLimitColumn, u"15"}}), 0,
         15.0},
        {"limit 12.5", u"jane", With(AllFlags(u"N"), {{kDiscountLimitColumn, u"12.5"}}), 0, 12.0},
        {"lower-case y grants", u"jane", With(AllFlags(u"y"), {{kDiscountLimitColumn, u"20"}}), 1, 20.0},
        {"Yes refuses", u"jane", With(AllFlags(u"Yes"), {{kDiscountLimitColumn, u"20"}}), 0, 20.0},
        {"1 refuses", u"jane", With(AllFlags(u"1"), {{kDiscountLimitColumn, u"20"}}), 0, 20.0},
    };
    for (const RightsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share employee 7, so the row of the previous case has to go first, or a case
        // without a row would read it.
        DeleteRights(u"7");
        if (c.row) {
            StoreRights(*c.row);
        }
        UserRights rights;
        // Starting with one flag set and a limit of 3 shows that loading overwrites what the
        // caller had; in the case of jane without a row both must change, to 0 and 100.
        rights.ViewReports = 1;
        rights.DiscountLimit = 3.0;
        // The answer is true even when no row exists: it tells that the rights could be read, not
        // that something was found.
        EXPECT_TRUE(LoadUserPermissions(u"7", c.userName, rights));
        EXPECT_EQ(Flags(rights), std::vector<int>(kUserRightsColumns.size(), c.everyFlag));
        EXPECT_EQ(rights.DiscountLimit, c.discountLimit);
    }
}

TEST_P(UserPermissionsTest, EachFlagComesFromItsOwnColumnOfTheEmployeesRow) {
    // Stored once, outside the loop, and untouched by DeleteRights for 7. If rows were not chosen
    // by employee, its ViewReports could turn up in the rights of 7.
    AddRow(kUserPermissionsTable, {{kUserPermissionsEmployeeColumn, u"8"}, {u"ViewReports", u"Y"}});
    for (const UserRightsColumn& granted : kUserRightsColumns) {
        SCOPED_TRACE(juxString(granted.column).ToUtf8());
        DeleteRights(u"7");
        // One column is granted in each pass, so a flag filled from another's column would show up
        // in the wrong place. The limit of 40 is neither 0 nor empty, so it comes out the same
        // whether or not the pass grants discounts.
        StoreRights(With(AllFlags(u"N"), {{granted.column, u"Y"}, {kDiscountLimitColumn, u"40"}}));
        UserRights rights;
        ASSERT_TRUE(LoadUserPermissions(u"7", u"jane", rights));
        UserRights expected;
        expected.Clear();
        expected.*granted.flag = 1;
        expected.DiscountLimit = 40.0;
        EXPECT_EQ(Flags(rights), Flags(expected)) << "employee 8's row is not read";
        EXPECT_EQ(rights.DiscountLimit, 40.0);
    }
}

TEST_P(UserPermissionsTest, WithoutARecordsetTheRightsStayClearedAndTheAnswerIsFalse) {
    StoreRights(AllFlags(u"Y"));
    // Afterwards the application has no database, as the next line makes sure. Employee 7 still
    // has a row granting everything, so the cleared flags cannot come from a missing row.
    g_theApp().CreateDatabaseObject(SettingsPath());
    ASSERT_EQ(g_theApp().GetDatabase(), nullptr);
    UserRights rights;
    // Set beforehand so that the check sees the flag being cleared even though loading fails.
    rights.ProcessSales = 1;
    EXPECT_FALSE(LoadUserPermissions(u"7", u"jane", rights));
    EXPECT_EQ(Flags(rights), std::vector<int>(kUserRightsColumns.size(), 0));
    // Cleared rights carry a limit of 100, not 0, the same as an employee without a row.
    EXPECT_EQ(rights.DiscountLimit, 100.0);
}

INSTANTIATE_TEST_SUITE_P(Backends, UserPermissionsTest, JUX_EMPLOYEE_FILE_BACKENDS, EmployeeBackendName);

} // namespace
