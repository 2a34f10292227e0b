// The fixture of the account histories' tests: the customer setup's tables and services with the
// charges table, two customers of type "Fleet" (5001 with a stored balance of 100.00, 5002), the type,
// employee 3 "kim", rows of each history's table (refunds, credits, charges, payments), and the steps that drive a history as a user does:
// the calendars set through their controls, the customer and type picks answered in their dialogs, the
// grid read as it shows.
#pragma once

#include "customers/histories/AccountHistoryDialog.h"
#include "customers/setup/Shared_CustomerTypes.h"
#include "core/juxDateTime.h"
#include "schema/ChargeReturnShipmentTables.h"
#include "tests/customers/setup/CustomerSetupScreenFixture.h"

#include <functional>
#include <string>
#include <vector>

class AccountHistoriesTest : public CustomerSetupScreenTest {
  protected:
    void SetUp() override {
        CustomerSetupScreenTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        for (const juxSchemaTable& table : ChargeReturnShipmentTables()) {
            if (juxString(table.name) == u"customer_other_charges") {
                CreateSchemaTable(*m_db, table);
            }
        }
        AddCustomer(u"5001", u"Ann", u"Lee", u"100.00", u"0.00", {{u"customertype", u"Fleet"}});
        AddCustomer(u"5002", u"Bob", u"Ray", u"0.00", u"0.00", {{u"customertype", u"Fleet"}});
        AddRow(u"customertypes", {{u"customertype", u"Fleet"}, {u"isActive", u"Y"}});
        AddRow(u"employee", {{u"identityemployeeno", u"3"}, {u"username", u"kim"}, {u"isActive", u"Y"}});
    }

    void Charge(const juxString& date, const juxString& customer, const juxString& amount,
                const juxString& active = u"Y") {
        AddRow(u"customer_other_charges", {{u"sdate", date},
                                           {u"identitycustomerno", customer},
                                           {u"itemdescription", u"Wash"},
                                           {u"amount", amount},
                                           {u"isActive", active}});
    }
    void Credit(const juxString& date, const juxString& customer, const juxString& amount,
                const juxString& active = u"Y") {
        AddRow(u"credits", {{u"sdate", date},
                            {u"identitycustomerno", customer},
                            {u"amount", amount},
                            {u"reason", u"Overcharged"},
                            {u"identityemployeeno", u"0"},
                            {u"paymentMethod", u"CASH"},
                            {u"isActive", active}});
    }
    void Refund(const juxString& date, const juxString& customer, const juxString& amount,
                const juxString& active = u"Y", const juxString& employee = u"3") {
        AddRow(u"refunds", {{u"sdate", date},
                            {u"identitycustomerno", customer},
                            {u"amount", amount},
                            {u"reason", u"Returned"},
                            {u"identityemployeeno", employee},
                            {u"paymentMethod", u"CASH"},
                            {u"isActive", active}});
    }
    void Payment(const juxString& date, const juxString& customer, const juxString& invoice,
                 const juxString& amount, const juxString& fee, const juxString& number = juxString()) {
        std::vector<SalesColumnValue> row = {{u"CreatedDate", date},
                                             {u"sdate", date},
                                             {u"identitycustomerno", customer},
                                             {u"identityinvoiceno", invoice},
                                             {u"amount", amount},
                                             {u"creditCardAdditionalFee", fee},
                                             {u"paymenttype", u"CASH"},
                                             {u"identityemployeeno", u"3"},
                                             {u"isActive", u"Y"}};
        if (!number.IsEmpty()) {
            row.push_back({u"identitypaymentno", number});
        }
        AddRow(u"payments", row);
    }

    // The dialog shown; the calendars set to the range, then the steps, then closed when still open.
    // True when the steps left it open.
    bool Open(AccountHistoryDialog& dialog, const std::string& start, const std::string& end,
              const std::function<void()>& steps) {
        return Run(dialog, [&] {
            Step([&, start, end] {
                PickDate(dialog, dialog.GetStartCalendar(), start);
                PickDate(dialog, dialog.GetEndCalendar(), end);
            });
            Step([&, start, end] {
                ASSERT_EQ(dialog.GetStartCalendar().GetDate().ToUtf8(), start);
                ASSERT_EQ(dialog.GetEndCalendar().GetDate().ToUtf8(), end);
            });
            steps();
        });
    }
    void PickDate(juxWindow& window, juxVerticalCalendar& calendar, const std::string& date) {
        PickCalendarDate(P(), window, calendar, std::stoi(date.substr(0, 4)), std::stoi(date.substr(4, 2)),
                         std::stoi(date.substr(6, 2)));
    }
    // The customer setup's pick answered with that customer (empty: closed without a pick).
    void AnswerCustomerPick(const juxString& number) {
        Step([this, number] {
            Shared_CustomerSetup* picker = FindOpenDialog<Shared_CustomerSetup>(P());
            ASSERT_NE(picker, nullptr);
            if (number.IsEmpty()) {
                P().RequestClose(picker->GetHandle());
                return;
            }
            MakeCurrent(picker->GetList().GetGrid(), u"identitycustomerno", number);
        });
        if (!number.IsEmpty()) {
            Click(u"Select");
        }
    }
    // The grid's row whose key column holds the value becomes current.
    static void MakeCurrent(juxTable& grid, const juxString& key, const juxString& value) {
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            juxString cell;
            grid.GetCellValue(row, key, cell);
            if (cell.Trimmed() == value) {
                grid.SetCurrentRow(row);
            }
        }
    }
    // The customer types dialog answered with its first type (or closed).
    void AnswerTypePick(bool pick) {
        Step([this, pick] {
            Shared_CustomerTypes* types = FindOpenDialog<Shared_CustomerTypes>(P());
            ASSERT_NE(types, nullptr);
            if (pick) {
                types->GetGrid().SetCurrentRow(0);
                types->SelectType();
            } else {
                P().RequestClose(types->GetHandle());
            }
        });
    }
    // The grid's rows as the user reads them: each column's shown text joined by "|".
    static std::vector<std::string> Shown(juxTable& grid) {
        std::vector<std::string> rows;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            std::string line;
            for (const juxTable::ListBaseColumn& column : grid.GetColumns()) {
                juxString value;
                grid.GetCellValue(row, column.key, value);
                juxString shown = value.Trimmed();
                if (column.kind == juxTable::KindDate) {
                    shown = FormatStoredDate(shown);
                } else {
                    grid.GetDisplayText(column.key, value.Trimmed(), shown);
                }
                line += (line.empty() ? "" : "|") + shown.Trimmed().ToUtf8();
            }
            rows.push_back(line);
        }
        return rows;
    }
    static std::string Range(const char16_t* start, const char16_t* end) {
        return (FormatStoredDate(start) + u"-" + FormatStoredDate(end)).ToUtf8();
    }
    static bool DeleteEnabled(AccountHistoryDialog& dialog) {
        return dialog.GetButton(AccountHistoryButton::Delete)->IsEnabled() != 0;
    }
};
