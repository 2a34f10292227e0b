// The fixture of the payroll screens' tests: the employee setup's fixture with the payroll setup and
// entries tables, employees 7 "Ann Lee" and 9 "Bo Park" (active) and 11 "Gone Away" (inactive), the
// employee counter at 20, and the clock standing at 2025-03-10. Helpers write setup rows and entries
// past the wrapper, and drive the entry dialog's Employee field and its amounts as a user does.
#pragma once

#include "core/juxDateTime.h"
#include "employees/payroll/PayrollSetupRow.h"
#include "employees/payroll/Shared_PayrollEntry.h"
#include "schema/PayrollTables.h"
#include "tests/employees/records/EmployeeSetupFixture.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/grids/search/SearchDialogDriver.h"

#include <array>
#include <string>
#include <vector>

// One Payroll_Entries row: the employee, the date and the ten amounts in their column order.
struct PayrollEntryRow {
    const char16_t* employee;
    const char16_t* date;
    std::array<const char16_t*, kPayrollAmountCount> amounts;
    const char16_t* active = u"Y";
};

class PayrollTest : public EmployeeSetupTest {
  protected:
    void SetUp() override {
        EmployeeSetupTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        CreateSchemaTables(*m_db, PayrollEntryTables());
        ClearTable(kIdentityKeysTable);
        AddRow(kIdentityKeysTable, {{u"keyname", u"IDENTITYJOBTITLENO"}, {u"keyvalue", u"0"}});
        AddRow(kIdentityKeysTable, {{u"keyname", u"IDENTITYEMPLOYEENO"}, {u"keyvalue", u"20"}});
        AddStaff(u"7", u"Ann", u"Lee");
        AddStaff(u"9", u"Bo", u"Park");
        AddStaff(u"11", u"Gone", u"Away", u"N");
        ASSERT_TRUE(SetFixedClock(2025, 3, 10, 9, 0, 0));
    }
    void TearDown() override {
        ClearFixedClock();
        EmployeeSetupTest::TearDown();
    }

    void AddStaff(const juxString& number, const juxString& first, const juxString& last,
                  const juxString& active = u"Y") {
        AddRow(u"employee", {{u"identityemployeeno", number},
                             {u"firstname", first},
                             {u"lastname", last},
                             {u"isActive", active}});
    }
    // A setup row of the eight names (empty ones left out).
    void AddSetup(const std::array<const char16_t*, kPayrollNameCount>& names,
                  const juxString& active = u"Y") {
        std::vector<EmployeeColumnValue> row;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i][0] != u'\0') {
                row.emplace_back(kPayrollNameColumns[i], names[i]);
            }
        }
        row.emplace_back(u"isActive", active);
        AddRow(kPayrollSetupTable, row);
    }
    void AddEntry(const PayrollEntryRow& entry) {
        std::vector<EmployeeColumnValue> row = {
            {u"identityemployeeno", entry.employee}, {u"sdate", entry.date}, {u"isActive", entry.active}};
        for (std::size_t i = 0; i < kPayrollAmountCount; ++i) {
            if (entry.amounts[i][0] != u'\0') {
                row.emplace_back(kPayrollAmountColumns[i], entry.amounts[i]);
            }
        }
        AddRow(kPayrollEntriesTable, row);
    }
    // The stored entries: sdate, CreatedDate, employee, the ten amounts and isActive, joined by "|".
    std::vector<std::string> StoredEntries() {
        std::vector<juxString> columns = {u"sdate", u"CreatedDate", u"identityemployeeno"};
        columns.insert(columns.end(), kPayrollAmountColumns.begin(), kPayrollAmountColumns.end());
        columns.emplace_back(u"isActive");
        return Rows(kPayrollEntriesTable, columns);
    }

    // The Employee field's "..." (lookup) or "+" (add) button of the open entry dialog, pressed.
    void PressEmployeeButton(bool add) {
        Step([this, add] {
            auto& entry = Open<Shared_PayrollEntry>();
            const juxRect bounds = entry.GetEmployeeField().GetBounds();
            P().Advance(600);
            P().Click(entry.GetHandle(), bounds.GetRight() - (add ? 38 : 12), bounds.y + bounds.height / 2);
        });
    }
    // The open entry dialog's ten amounts set as typed (nullptr leaves a field alone).
    void TypeAmounts(const std::vector<const char16_t*>& amounts) {
        Step([this, amounts] {
            auto& entry = Open<Shared_PayrollEntry>();
            for (std::size_t i = 0; i < amounts.size() && i < kPayrollAmountCount; ++i) {
                if (amounts[i] != nullptr) {
                    entry.GetAmountField(i).SetText(amounts[i]);
                }
            }
        });
    }
};
