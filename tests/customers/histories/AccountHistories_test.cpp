// The charges, credits and payments histories on every back-end over real tables: their layouts, the
// list views with the range's both ends included, one customer's rows, the customer-type totals with the
// 0.05 threshold, the invoice view, the cancelled picks, and the deletion of a listed charge or credit,
// which leaves the stored balance alone.
#include "customers/histories/Shared_AccountChargesHistory.h"
#include "customers/histories/Shared_CreditHistory.h"
#include "customers/histories/Shared_PaymentHistory.h"
#include "customers/setup/Shared_CustomerTypes.h"
#include "core/juxDateTime.h"
#include "schema/ChargeReturnShipmentTables.h"
#include "tests/customers/setup/CustomerSetupScreenFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

namespace {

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
    void Payment(const juxString& date, const juxString& customer, const juxString& invoice,
                 const juxString& amount, const juxString& fee) {
        AddRow(u"payments", {{u"sdate", date},
                             {u"identitycustomerno", customer},
                             {u"identityinvoiceno", invoice},
                             {u"amount", amount},
                             {u"creditCardAdditionalFee", fee},
                             {u"paymenttype", u"CASH"},
                             {u"identityemployeeno", u"3"},
                             {u"isActive", u"Y"}});
    }

    // The dialog shown; the calendars set to the range, then the steps, then closed.
    void Open(AccountHistoryDialog& dialog, const std::string& start, const std::string& end,
              const std::function<void()>& steps) {
        Run(dialog, [&] {
            Step([&, start, end] {
                PickDate(dialog, dialog.GetStartCalendar(), start);
                PickDate(dialog, dialog.GetEndCalendar(), end);
            });
            Step([&, start, end] {
                ASSERT_EQ(dialog.GetStartCalendar().GetDate().ToUtf8(), start);
                ASSERT_EQ(dialog.GetEndCalendar().GetDate().ToUtf8(), end);
            });
            steps();
            Step([&] { P().RequestClose(dialog.GetHandle()); });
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
            juxTable& grid = picker->GetList().GetGrid();
            for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                juxString cell;
                grid.GetCellValue(row, u"identitycustomerno", cell);
                if (cell.Trimmed() == number) {
                    grid.SetCurrentRow(row);
                }
            }
        });
        if (!number.IsEmpty()) {
            Click(u"Select");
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

TEST_P(AccountHistoriesTest, EachOpensMaximisedWithItsButtonsAndAnEmptyGrid) {
    struct Case {
        std::function<std::unique_ptr<AccountHistoryDialog>()> make;
        const char* title;
        std::vector<std::string> buttons;
        bool hideInvoice;
    };
    const std::vector<Case> cases = {
        {[] { return std::make_unique<Shared_AccountChargesHistory>(); }, "Customer Charges",
         {"All Charges", "By Customer", "By Customer Type", "Delete Charge", "Close"}, false},
        {[] { return std::make_unique<Shared_CreditHistory>(); }, "Customer Credits History",
         {"All Credits", "By Customer", "By Customer Type", "Delete Credit", "Close"}, false},
        {[] { return std::make_unique<Shared_PaymentHistory>(); }, "Payment History",
         {"All Payments", "By Customer", "By Customer Type", "By Invoice", "Delete Payment",
          "Change Date of Selected Payment", "Close"}, false},
        {[] {
             auto dialog = std::make_unique<Shared_PaymentHistory>();
             dialog->HideByInvoiceButton();
             return dialog;
         },
         "Payment History",
         {"All Payments", "By Customer", "By Customer Type", "Delete Payment", "Change Date of Selected Payment",
          "Close"}, true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<AccountHistoryDialog> dialog = c.make();
        Run(*dialog, [&] {
            Step([&] {
                EXPECT_EQ(juxString(m_scope->Info(dialog->GetHandle()).title).ToUtf8(), c.title);
                EXPECT_NE(dialog->IsMaximized(), 0);
                std::vector<std::string> captions;
                for (juxButton* button : ControlsOf<juxButton>(*dialog)) {
                    captions.push_back(button->GetText().ToUtf8());
                }
                EXPECT_EQ(captions, c.buttons) << c.title;
                EXPECT_FALSE(DeleteEnabled(*dialog));
                EXPECT_EQ(dialog->GetGrid().GetRowCount(), 0);
                P().RequestClose(dialog->GetHandle());
            });
        });
    }
}

TEST_P(AccountHistoriesTest, ListsShowTheRangeWithBothEndsAndOneCustomersRows) {
    Charge(u"20240101", u"5001", u"10.00");
    Charge(u"20240131", u"5002", u"20.00");
    Charge(u"20240115", u"5001", u"30.00", u"N");
    Charge(u"20240201", u"5001", u"40.00");
    Credit(u"20240110", u"5001", u"5.00");
    Credit(u"20240131", u"5002", u"6.00");
    Payment(u"20240105", u"5001", u"900", u"50.00", u"1.50");
    Payment(u"20231231", u"5001", u"901", u"9.00", u"0.00");
    const std::string range = Range(u"20240101", u"20240131");
    struct Case {
        std::function<std::unique_ptr<AccountHistoryDialog>()> make;
        bool byCustomer;
        std::string start;
        std::string title;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {[] { return std::make_unique<Shared_AccountChargesHistory>(); }, false, "20240101",
         "Charges entered between " + range,
         {FormatStoredDate(u"20240101").ToUtf8() + "|Ann Lee|Wash|10.00",
          FormatStoredDate(u"20240131").ToUtf8() + "|Bob Ray|Wash|20.00"}},
        {[] { return std::make_unique<Shared_AccountChargesHistory>(); }, true, "20240101",
         "Charges entered for customer# 5001 from " + range,
         {FormatStoredDate(u"20240101").ToUtf8() + "|Ann Lee|Wash|10.00"}},
        {[] { return std::make_unique<Shared_AccountChargesHistory>(); }, false, "20240201",
         "Charges entered between " + Range(u"20240201", u"20240131"), {}},
        {[] { return std::make_unique<Shared_CreditHistory>(); }, false, "20240101",
         "Credits issued between " + range,
         {FormatStoredDate(u"20240110").ToUtf8() + "|Ann Lee|5.00|Overcharged|admin|CASH",
          FormatStoredDate(u"20240131").ToUtf8() + "|Bob Ray|6.00|Overcharged|admin|CASH"}},
        {[] { return std::make_unique<Shared_CreditHistory>(); }, true, "20240101",
         "Credits issued to customer# 5001 from " + range,
         {FormatStoredDate(u"20240110").ToUtf8() + "|Ann Lee|5.00|Overcharged|admin|CASH"}},
        {[] { return std::make_unique<Shared_PaymentHistory>(); }, true, "20240101",
         "Payments received from customer# [5001] between " + range,
         {FormatStoredDate(u"20240105").ToUtf8() + "|Ann Lee|900|50.00|1.50|CASH|kim"}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<AccountHistoryDialog> dialog = c.make();
        Open(*dialog, c.start, "20240131", [&] {
            Step([&] {
                if (c.byCustomer) {
                    dialog->ShowByCustomer();
                } else {
                    dialog->ShowAll();
                }
            });
            if (c.byCustomer) {
                AnswerCustomerPick(u"5001");
            }
            Step([&] {
                EXPECT_EQ(dialog->GetGrid().GetTitle().ToUtf8(), c.title);
                EXPECT_EQ(Shown(dialog->GetGrid()), c.rows) << c.title;
                EXPECT_TRUE(DeleteEnabled(*dialog));
            });
        });
    }
}

TEST_P(AccountHistoriesTest, TypeTotalsFromFiveCentsAndCancelledPicksChangeNothing) {
    AddCustomer(u"5003", u"Cy", u"Neg", u"0.00", u"0.00", {{u"customertype", u"Fleet"}});
    AddCustomer(u"5004", u"Di", u"Old", u"0.00", u"0.00", {{u"customertype", u"Fleet"}, {u"isActive", u"N"}});
    AddCustomer(u"5005", u"Ed", u"Few", u"0.00", u"0.00", {{u"customertype", u"Fleet"}});
    Charge(u"20240110", u"5001", u"12.5");
    Charge(u"20240110", u"5002", u"0.05");
    Charge(u"20240110", u"5003", u"-3.00");
    Charge(u"20240110", u"5004", u"80.00");
    Charge(u"20240110", u"5005", u"0.049");
    Shared_AccountChargesHistory charges;
    Open(charges, "20240101", "20240131", [&] {
        Step([&] { charges.ShowAllCharges(); });
        Step([&] { charges.ShowChargesByCustomerType(); });
        AnswerTypePick(false);
        Step([&] {
            EXPECT_EQ(charges.GetGrid().GetTitle().ToUtf8(), "Charges entered between " + Range(u"20240101", u"20240131"));
            EXPECT_EQ(charges.GetGrid().GetRowCount(), 5);
            EXPECT_TRUE(DeleteEnabled(charges));
            charges.ShowChargesByCustomer();
        });
        AnswerCustomerPick(u"");
        Step([&] {
            EXPECT_EQ(charges.GetGrid().GetRowCount(), 5) << "a cancelled customer pick keeps the rows";
            charges.ShowChargesByCustomerType();
        });
        AnswerTypePick(true);
        Step([&] {
            EXPECT_EQ(charges.GetGrid().GetTitle().ToUtf8(),
                      "Customer Type: [Fleet] between " + Range(u"20240101", u"20240131"));
            EXPECT_EQ(Shown(charges.GetGrid()), (std::vector<std::string>{"Ann Lee|12.50", "Bob Ray|0.05"}));
            EXPECT_FALSE(DeleteEnabled(charges));
            AnswerQuestions(kAnswerYes);
            charges.DeleteSelectedCharge();
            EXPECT_EQ(charges.GetGrid().GetRowCount(), 2) << "nothing is deleted from a summary";
        });
    });
    EXPECT_EQ(Rows(u"customer_other_charges", {u"amount"}).size(), 5u);

    // The payment summary's second column: the fees of the same payments.
    Payment(u"20240105", u"5001", u"900", u"50.00", u"1.50");
    Payment(u"20240106", u"5001", u"901", u"20.00", u"");
    Shared_PaymentHistory payments;
    Open(payments, "20240101", "20240131", [&] {
        Step([&] { payments.ShowPaymentsByCustomerType(); });
        AnswerTypePick(true);
        Step([&] { EXPECT_EQ(Shown(payments.GetGrid()), (std::vector<std::string>{"Ann Lee|70.00|1.50"})); });
    });
}

TEST_P(AccountHistoriesTest, DeletingAListedChargeOrCreditLeavesTheTableAtOnceAndTheBalanceAsItWas) {
    Charge(u"20240110", u"5001", u"25.00");
    Credit(u"20240110", u"5001", u"10.00");
    struct Case {
        std::function<std::unique_ptr<AccountHistoryDialog>()> make;
        const char16_t* table;
        const char* question;
    };
    const std::vector<Case> cases = {
        {[] { return std::make_unique<Shared_AccountChargesHistory>(); }, u"customer_other_charges",
         "Confirm...: Delete selected charge?"},
        {[] { return std::make_unique<Shared_CreditHistory>(); }, u"credits", "Confirm...: Delete selected credit?"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<AccountHistoryDialog> dialog = c.make();
        Open(*dialog, "20240101", "20240131", [&] {
            Step([&] {
                dialog->ShowAll();
                dialog->GetGrid().SetCurrentRow(0);
                AnswerQuestions(kAnswerNo);
                dialog->DeleteSelected();
                EXPECT_EQ(dialog->GetGrid().GetRowCount(), 1);
                EXPECT_EQ(Rows(c.table, {u"amount"}).size(), 1u);
                AnswerQuestions(kAnswerYes);
                dialog->DeleteSelected();
                EXPECT_EQ(dialog->GetGrid().GetRowCount(), 0);
                EXPECT_TRUE(Rows(c.table, {u"amount"}).empty());
            });
        });
        const std::vector<std::string> boxes = BoxLines();
        EXPECT_GE(boxes.size(), 1u);
        if (!boxes.empty()) {
            EXPECT_EQ(boxes.back(), c.question);
        }
        EXPECT_EQ(Stored(u"5001", {u"customerbalance"}), "100.00");
    }
}

TEST_P(AccountHistoriesTest, ByInvoiceListsItsPaymentsOfAnyDateWithTheHeadersState) {
    AddRow(u"invoice_header", {{u"identityinvoiceno", u"900"}, {u"isActive", u"n"}});
    AddRow(u"invoice_header", {{u"identityinvoiceno", u"901"}, {u"isActive", u"Y"}});
    Payment(u"20200105", u"5001", u"900", u"50.00", u"1.50");
    Payment(u"20240105", u"5002", u"901", u"7.00", u"0.00");
    Shared_PaymentHistory payments;
    Open(payments, "20240101", "20240131", [&] {
        for (const auto& [number, title, count] :
             {std::tuple{u"900", "Payments received on invoice# 900 - Invoice Status: VOIDED", 1},
              std::tuple{u"901", "Payments received on invoice# 901 - Invoice Status: ACTIVE", 1},
              std::tuple{u"999", "Payments received on invoice# 901 - Invoice Status: ACTIVE", 1}}) {
            Step([&payments] { payments.ShowPaymentsByInvoice(); });
            ScriptGetValueAnswer(P(), {juxString(number)}, DialogExit::Ok);
            Step([&payments, title, count] {
                EXPECT_EQ(payments.GetGrid().GetTitle().ToUtf8(), title);
                EXPECT_EQ(payments.GetGrid().GetRowCount(), count);
            });
        }
        Step([&payments] { payments.ShowPaymentsByInvoice(); });
        ScriptGetValueAnswer(P(), {juxString(u"900")}, DialogExit::Cancel);
        Step([&payments] {
            EXPECT_EQ(payments.GetGrid().GetTitle().ToUtf8(), "Payments received on invoice# 901 - Invoice Status: ACTIVE");
        });
    });
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{"Invoice not found: No record of the specified invoice#"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, AccountHistoriesTest, JUX_CUSTOMER_SETUP_SCREEN_BACKENDS, SalesBackendName);

} // namespace
