// The fixture of the payments to vendors' tests: the employee screens' fixture (a fresh database of the
// back-end given as the parameter, the headless window layer with the boxes recorded, every right held)
// with the paidouts and suppliers tables, supplier 7 "Ice Delivery Company", employees 0 "admin" and 12
// "jroe" with 12 the current employee, the clock at 2024-01-05 and a recording function in the vendor
// invoice recalculation slot. Helpers store payments past the wrapper, read them back, and drive the bill
// payment dialog as a user does.
#pragma once

#include "banking/payables/Shared_PaidoutEntry.h"
#include "core/juxDateTime.h"
#include "core/juxRegisteredServices.h"
#include "schema/CardPaymentCashTables.h"
#include "schema/ChargeReturnShipmentTables.h"
#include "schema/InvoiceTables.h"
#include "schema/VendorPurchasingTables.h"
#include "tests/employees/schedule/EmployeeScreensFixture.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

// One stored payment.
struct StoredPayment {
    const char16_t* date;
    const char16_t* vendor;
    const char16_t* reference;
    const char16_t* description;
    const char16_t* amount;
    const char16_t* employee = u"12";
    const char16_t* paymentType = u"";
    const char16_t* active = u"Y";
};

class PaidoutsTest : public EmployeeScreensTest {
  protected:
    void SetUp() override {
        EmployeeScreensTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        CreateTablesNamed({u"paidouts", u"suppliers"});
        AddRow(
            u"suppliers",
            {{u"identitysupplierno", u"7"}, {u"suppliername", u"Ice Delivery Company"}, {u"isActive", u"Y"}});
        AddRow(u"employee", {{u"identityemployeeno", u"12"}, {u"username", u"jroe"}, {u"isActive", u"Y"}});
        g_theApp().SetCurrentUser(u"12", u"Jane Roe");
        ASSERT_TRUE(SetFixedClock(2024, 1, 5, 9, 0, 0));
        juxSetVendorInvoiceRecalculator([this](const juxString& vendor, const juxString& invoice) {
            recalculated.push_back(vendor.ToUtf8() + "/" + invoice.ToUtf8());
            return true;
        });
    }
    void TearDown() override {
        juxClearRegisteredServices();
        ClearFixedClock();
        g_theApp().SetCurrentUser(juxString(), juxString());
        EmployeeScreensTest::TearDown();
    }

    // Of the schema's groups, only the named tables: every table made costs time on the file back-ends.
    void CreateTablesNamed(const std::vector<std::u16string>& names) {
        std::vector<juxSchemaTable> tables;
        for (std::span<const juxSchemaTable> group : {CardPaymentCashTables(), VendorPurchasingTables(),
                                                      InvoiceTables(), ChargeReturnShipmentTables()}) {
            for (const juxSchemaTable& table : group) {
                for (const std::u16string& name : names) {
                    if (name == table.name) {
                        tables.push_back(table);
                    }
                }
            }
        }
        ASSERT_EQ(tables.size(), names.size());
        CreateSchemaTables(*m_db, tables);
    }

    void AddPayment(const StoredPayment& payment) {
        AddRow(u"paidouts", {{u"sdate", payment.date},
                             {u"identityvendorno", payment.vendor},
                             {u"referenceno", payment.reference},
                             {u"description", payment.description},
                             {u"amount", payment.amount},
                             {u"identityemployeeno", payment.employee},
                             {u"paymentType", payment.paymentType},
                             {u"isActive", payment.active}});
    }
    // Every stored payment: sdate, vendor, reference, description, amount, employee and payment type.
    std::vector<std::string> Payments() {
        return Rows(u"paidouts", {u"sdate", u"identityvendorno", u"referenceno", u"description", u"amount",
                                  u"identityemployeeno", u"paymentType"});
    }

    // The open bill payment dialog's field, clicked, emptied and typed into as a user does.
    void TypeIntoEntry(juxTextField& (Shared_PaidoutEntry::*field)(), const std::u16string& text) {
        Step([this, field, text] {
            auto& entry = Open<Shared_PaidoutEntry>();
            juxTextField& control = (entry.*field)();
            P().Advance(600);
            ClickControl(P(), entry, control);
            control.SetText(juxString());
            P().TypeText(text);
        });
    }
    // The open bill payment dialog's amount, typed over.
    void TypeAmount(const std::u16string& text) {
        Step([this, text] {
            auto& entry = Open<Shared_PaidoutEntry>();
            P().Advance(600);
            ClickControl(P(), entry, entry.GetPaymentAmountField());
            entry.GetPaymentAmountField().SetValue(juxString());
            P().TypeText(text);
        });
    }
    // The whole payment typed into the open dialog (its date left as it is), then OK.
    void EnterPayment(const std::u16string& paidTo, const std::u16string& amount,
                      const std::u16string& reason, const std::u16string& reference) {
        TypeIntoEntry(&Shared_PaidoutEntry::GetPaidToField, paidTo);
        TypeAmount(amount);
        TypeIntoEntry(&Shared_PaidoutEntry::GetPaymentReasonField, reason);
        TypeIntoEntry(&Shared_PaidoutEntry::GetReferenceField, reference);
        ClickTopCaption(u"OK");
    }

    // "vendor/invoice" per recalculation, in call order.
    std::vector<std::string> recalculated;
};

inline std::string PaidoutsBackendName(const ::testing::TestParamInfo<const char16_t*>& info) {
    return juxString(info.param).ToUtf8();
}
