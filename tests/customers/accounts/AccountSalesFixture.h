// The account sales list and its sale dialog driven on the headless backend over the customer reports'
// fixture (record-file database or SQLite file, clock at 2024-03-05): steps played inside the dialogs'
// loops, the sale form filled as the user types it, customers picked from the real setup list.
#pragma once

#include "core/juxMessageBox.h"
#include "core/UserRights.h"
#include "core/juxRightsGate.h"
#include "customers/accounts/Shared_NonDetailedAccountSale.h"
#include "customers/accounts/Shared_NonDetailedAccountSales.h"
#include "customers/setup/Shared_CustomerSetup.h"
#include "tests/customers/reports/CustomerReportsFixture.h"

#include <functional>
#include <string>
#include <vector>

class AccountSalesTest : public CustomerReportsTest {
  protected:
    void SetUp() override {
        CustomerReportsTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        UserRights rights;
        rights.SetupCustomers = 1;
        g_theApp().SetUserRights(rights);
        juxSetUserLoggedIn(1);
    }
    void TearDown() override {
        juxSetUserLoggedIn(0);
        g_theApp().SetUserRights(UserRights());
        CustomerReportsTest::TearDown();
    }

    void Step(std::function<void()> step) { P().Then(std::move(step)); }

    // Runs the list over a frame with the steps played inside its loop; answers whether it was still
    // open after them.
    bool RunList(Shared_NonDetailedAccountSales& list, const std::function<void()>& steps) {
        return RunDialogOverFrame(P(), list, steps);
    }

    // A click on the button with that caption in the topmost open dialog of that type.
    template <typename Dialog> void Click(const char16_t* caption) {
        Step([this, caption] {
            Dialog* dialog = FindOpenDialog<Dialog>(P());
            ASSERT_NE(dialog, nullptr) << juxString(caption).ToUtf8();
            juxComponent* button = FindByCaption(*dialog, juxString(caption));
            ASSERT_NE(button, nullptr) << juxString(caption).ToUtf8();
            ClickControl(P(), *dialog, *button);
        });
    }
    // The open sale form filled (nullptr leaves a field as it is).
    void Fill(const char16_t* description, const char16_t* amount, const char16_t* buyer = nullptr,
              const char16_t* enteredBy = nullptr) {
        Step([this, description, amount, buyer, enteredBy] {
            auto* sale = FindOpenDialog<Shared_NonDetailedAccountSale>(P());
            ASSERT_NE(sale, nullptr);
            if (description != nullptr) {
                sale->GetDescriptionField().SetText(juxString(description));
            }
            if (amount != nullptr) {
                sale->GetAmountField().SetValue(juxString(amount));
            }
            if (buyer != nullptr) {
                sale->GetBuyerNameField().SetText(juxString(buyer));
            }
            if (enteredBy != nullptr) {
                sale->GetEnteredByField().SetText(juxString(enteredBy));
            }
        });
    }
    // Add, the form filled, OK.
    void AddCharge(const char16_t* description, const char16_t* amount, const char16_t* buyer = u"",
                   const char16_t* enteredBy = u"") {
        Click<Shared_NonDetailedAccountSales>(u"Add");
        Fill(description, amount, buyer, enteredBy);
        Click<Shared_NonDetailedAccountSale>(u"OK");
    }
    // In the open sale form: Select Customer, then a double click on that row of the setup list, or the
    // list closed (row < 0).
    void PickCustomer(int row) {
        Click<Shared_NonDetailedAccountSale>(u"Select Customer");
        Step([this, row] {
            auto* picker = FindOpenDialog<Shared_CustomerSetup>(P());
            ASSERT_NE(picker, nullptr);
            if (row < 0) {
                P().RequestClose(picker->GetHandle());
                return;
            }
            const std::vector<juxRect>& lines = picker->GetList().GetGrid().GetRowRects();
            ASSERT_LT(static_cast<size_t>(row), lines.size());
            P().Advance(600);
            P().DoubleClick(picker->GetHandle(), lines[row].x + lines[row].width / 4,
                            lines[row].y + lines[row].height / 2);
        });
    }

    // The stored charges as "sdate|customer|description|buyer|amount|enteredby|isActive".
    std::vector<std::string> StoredCharges() {
        return ReadRows(*m_db, u"customer_other_charges",
                        {u"sdate", u"identitycustomerno", u"itemdescription", u"buyername", u"amount",
                         u"enteredby", u"isActive"});
    }
    // The grid's rows as "account name shown|description|amount".
    static std::vector<std::string> Listed(Shared_NonDetailedAccountSales& list) {
        std::vector<std::string> rows;
        juxTable& grid = list.GetGrid();
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            juxString customer;
            juxString description;
            juxString amount;
            juxString shown;
            grid.GetCellValue(row, u"identitycustomerno", customer);
            grid.GetCellValue(row, u"itemdescription", description);
            grid.GetCellValue(row, u"amount", amount);
            if (!grid.GetDisplayText(u"identitycustomerno", customer, shown)) {
                shown = customer;
            }
            rows.push_back(shown.Trim().ToUtf8() + "|" + description.Trim().ToUtf8() + "|" +
                           amount.Trim().ToUtf8());
        }
        return rows;
    }
    std::vector<std::string> BoxLines() const { return m_scope->BoxLines(); }
    void Answer(int answer) { m_scope->SetQuestionAnswer(answer); }
};
