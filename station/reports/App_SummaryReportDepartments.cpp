// The summary report's "Department Sales/Purchases" and "Sales Tax". Departments: one row per store
// department that bought or sold in the range, the purchases read first, so departments with purchases
// come first; Net is always the sales less the purchases. Sales tax: one row per tax number of the item
// sales, each sale's tax (at the rate stored on the sale) added and rounded to two decimals as it comes.
#include "station/reports/App_SummaryReport.h"

#include "core/DEPARTMENTINFO.h"
#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"
#include "core/juxRegisteredServices.h"
#include "station/reports/SummarySection.h"
#include "station/reports/SummaryNameLookup.h"

namespace {

constexpr const char16_t* kDepartmentNo = u"DepartmentNo";
constexpr const char16_t* kDepartment = u"Department";
constexpr const char16_t* kTaxNo = u"TaxNo";
constexpr const char16_t* kTaxName = u"Tax Name";
constexpr const char16_t* kAmount = u"Amount";

// The department's description; the number itself when no active department has it.
juxString DepartmentName(const juxString& number) {
    DEPARTMENTINFO department;
    return juxLoadDepartmentInfo(number, department) ? department.deptdescription : number;
}

// The name of the active tax code of that number; empty when there is none.
juxString TaxName(const juxString& number) {
    return ReadActiveName(u"taxcodes", u"identitysalestaxno", number, u"taxname");
}

} // namespace

void App_SummaryReport::AddDepartmentSalesAndPurchases() {
    GeneralSetupInfo setup;
    g_theApp().LoadGeneralSetup(setup);
    const juxString symbol = setup.currencysymbol.IsEmpty() ? juxString(u"$") : setup.currencysymbol;
    const juxString purchases = u"Purchases " + symbol;
    const juxString sales = u"Sales " + symbol;
    const juxString net = u"Net " + symbol;
    const int L = SummarySection::kLeft;
    const int R = SummarySection::kRight;
    SummarySection section(*this, u"Department Sales/Purchases",
                           {{kDepartmentNo, 0, L, 0, 0},
                            {kDepartment, 40, L, 0, 0},
                            {purchases, 20, R, 1, 1},
                            {sales, 20, R, 1, 1},
                            {net, 20, R, 1, 1}});
    if (!section.IsOpen()) {
        return;
    }
    // Net of a department already listed, after its purchases or sales grew.
    const auto updateNet = [&](int row) {
        section.SetCell(row, net,
                        juxString::FromDouble(section.GetCell(row, sales).ToDouble() -
                                                  section.GetCell(row, purchases).ToDouble(),
                                              2));
    };
    section.ForEachRowInRange(
        u"store_purchases", {{u"isdepartment", u"=", u"Y"}}, [&](juxScopedRecordset& purchase) {
            const juxString number = purchase.GetFieldValue(u"identitydeptno");
            const double amount = SummarySection::TwoDecimals(purchase.GetFieldValue(u"amount").ToDouble());
            bool added = false;
            const int row = section.FindOrAddRow(kDepartmentNo, number, added);
            if (row < 0) {
                return;
            }
            if (added) {
                section.SetCell(row, kDepartment, DepartmentName(number));
                section.SetCell(row, sales, u"0");
                section.SetCell(row, purchases, juxString::FromDouble(amount, 2));
                section.SetCell(row, net, juxString::FromDouble(0.0 - amount, 2));
                return;
            }
            section.AddToCell(row, purchases, amount, 2);
            updateNet(row);
        });
    section.ForEachRowInRange(u"store_department_sales", {}, [&](juxScopedRecordset& sale) {
        const juxString number = sale.GetFieldValue(u"identitydeptno");
        const juxString amount = sale.GetFieldValue(u"salesamount");
        bool added = false;
        const int row = section.FindOrAddRow(kDepartmentNo, number, added);
        if (row < 0) {
            return;
        }
        if (added) {
            section.SetCell(row, kDepartment, DepartmentName(number));
            section.SetCell(row, sales, amount);
            section.SetCell(row, purchases, u"0");
            section.SetCell(row, net, juxString::FromDouble(amount.ToDouble() - 0.0, 2));
            return;
        }
        section.AddToCell(row, sales, amount.ToDouble(), 2);
        updateNet(row);
    });
}

void App_SummaryReport::AddSalesTax() {
    const int L = SummarySection::kLeft;
    const int R = SummarySection::kRight;
    SummarySection section(*this, u"Sales Tax",
                           {{kTaxNo, 0, L, 0, 0}, {kTaxName, 80, L, 0, 0}, {kAmount, 20, R, 1, 1}});
    if (!section.IsOpen()) {
        return;
    }
    section.ForEachRowInRange(u"store_item_sales", {}, [&](juxScopedRecordset& sale) {
        const double rate = sale.GetFieldValue(u"taxrate").ToDouble();
        if (!(rate > 0.0)) {
            return;
        }
        const double tax = sale.GetFieldValue(u"quantity").ToDouble() *
                           sale.GetFieldValue(u"unitprice").ToDouble() * rate / 100.0;
        const juxString number = sale.GetFieldValue(u"identitytaxno");
        bool added = false;
        const int row = section.FindOrAddRow(kTaxNo, number, added);
        if (row < 0) {
            return;
        }
        if (added) {
            section.SetCell(row, kTaxName, TaxName(number));
            section.SetCell(row, kAmount, juxString::FromDouble(tax, 2));
            return;
        }
        section.AddToCell(row, kAmount, tax, 2);
    });
}
