// The short/over computation of one day: the seven should-have sections, the have lines and the totals.
#include "station/daily/App_MiscellaneousDialogs_ShortOverReport.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "station/daily/FuelSalesGrades.h"
#include "station/daily/PriceAdjustment.h"
#include "station/setup/GetAssetTypeName.h"

#include <optional>

namespace {

using RowValue = double (*)(juxScopedRecordset&);

double Number(juxScopedRecordset& row, const char16_t* column) {
    return row.GetFieldValue(juxString(column)).ToDouble();
}

juxString Money(double value) {
    return juxString::FromDouble(value, 2);
}

// A subtracted section's shown amount: "-" and the subtotal, or for a negative subtotal (a day that
// gives back more than it takes off) the subtotal's negation, so the sign is never doubled.
juxString SubtractedMoney(double subtotal) {
    return subtotal < 0.0 ? Money(-subtotal) : u"-" + Money(subtotal);
}

// The day's active rows of table, each row's value summed; empty when the recordset could not be
// created (the section is left out), 0 when the table could not be opened or has no row.
std::optional<double> SumDayRows(juxDatabase& database, const char16_t* table, const juxString& date,
                                 RowValue value) {
    juxScopedRecordset recordset(database);
    if (!recordset.IsCreated()) {
        return std::nullopt;
    }
    double subtotal = 0.0;
    if (!recordset.OpenActiveRows(juxString(table), u"sdate", date)) {
        return subtotal;
    }
    for (int more = database.RecordsetMoveFirst(recordset.Id()); more == 1;
         more = database.RecordsetMoveNext(recordset.Id())) {
        subtotal += value(recordset);
    }
    return subtotal;
}

// The four grades' money; propane is not among them.
double FuelDollars(juxScopedRecordset& row) {
    double dollars = 0.0;
    for (const FuelSalesGrade& grade : kFuelSalesGrades) {
        dollars += Number(row, grade.moneyColumn);
    }
    return dollars;
}

double ItemSales(juxScopedRecordset& row) {
    return Number(row, u"unitprice") * Number(row, u"quantity");
}

double Amount(juxScopedRecordset& row) {
    return Number(row, u"amount");
}

// What the customer was not charged: the units at the unit price less what the whole packages and the
// leftover units cost. A row without a positive package size adds nothing.
double PriceAdjustmentTaken(juxScopedRecordset& row) {
    return -ComputePriceAdjustment(row.GetFieldValue(u"soldunits"), row.GetFieldValue(u"unitsperpackage"),
                                   row.GetFieldValue(u"unitprice"), row.GetFieldValue(u"packageprice"))
                .adjustment;
}

struct Section {
    const char16_t* text;
    const char16_t* table;
    RowValue value;
    bool subtracted;
};

constexpr Section kBeforeDepartments[] = {
    {u"Fuel Sales", kFuelSalesTable, FuelDollars, false},
    {u"Store Sales By Item", u"store_item_sales", ItemSales, false},
};
constexpr Section kAfterDepartments[] = {
    {u"MONEY OUT", u"paidouts", Amount, true},
    {u"PRICE ADJUSTMENTS", u"price_adjustments", PriceAdjustmentTaken, true},
    {u"Customer Payments", u"payments", Amount, false},
    {u"Customer Refunds", u"refunds", Amount, true},
};

constexpr const char16_t* kGeneralDepartmentLine = u"Store Sales By Department";

} // namespace

void App_MiscellaneousDialogs_ShortOverReport::ComputeShortOver(const juxString& date) {
    m_date = date;
    m_dateLabel.SetText(FormatStoredDate(date));
    ClearReport();
    m_shouldHaveGrid.SetPaintEnabled(0);
    m_haveGrid.SetPaintEnabled(0);
    double shouldHave = 0.0;
    double have = 0.0;
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        AddShouldHaveLines(*database, shouldHave);
        have = AddHaveLines(*database);
    }
    m_shouldHaveGrid.SetPaintEnabled(1);
    m_haveGrid.SetPaintEnabled(1);
    m_haveField.SetText(Money(have));
    m_shouldHaveField.SetText(Money(shouldHave));
    m_shortOverField.SetText(Money(have - shouldHave));
}

void App_MiscellaneousDialogs_ShortOverReport::AddShouldHaveLines(juxDatabase& database, double& shouldHave) {
    const auto addSection = [&](const Section& section) {
        const std::optional<double> subtotal = SumDayRows(database, section.table, m_date, section.value);
        if (!subtotal) {
            return;
        }
        if (section.subtracted) {
            AppendLine(m_shouldHaveGrid, juxString(section.text), SubtractedMoney(*subtotal));
            shouldHave -= *subtotal;
        } else {
            AppendLine(m_shouldHaveGrid, juxString(section.text), Money(*subtotal));
            shouldHave += *subtotal;
        }
    };
    for (const Section& section : kBeforeDepartments) {
        addSection(section);
    }

    juxScopedRecordset sales(database);
    if (sales.IsCreated()) {
        std::vector<ShortOverDepartmentLine> lines = ListDepartmentLines(database);
        if (sales.OpenActiveRows(u"store_department_sales", u"sdate", m_date)) {
            for (int more = database.RecordsetMoveFirst(sales.Id()); more == 1;
                 more = database.RecordsetMoveNext(sales.Id())) {
                const juxString number = sales.GetFieldValue(u"identitydeptno");
                ShortOverDepartmentLine* target = &lines.front();
                for (ShortOverDepartmentLine& line : lines) {
                    if (line.number.EqualsNoCase(number)) {
                        target = &line;
                        break;
                    }
                }
                target->amount += Number(sales, u"salesamount");
            }
        }
        for (const ShortOverDepartmentLine& line : lines) {
            AppendLine(m_shouldHaveGrid, line.description, Money(line.amount));
            shouldHave += line.amount;
        }
    }

    for (const Section& section : kAfterDepartments) {
        addSection(section);
    }
}

std::vector<ShortOverDepartmentLine>
App_MiscellaneousDialogs_ShortOverReport::ListDepartmentLines(juxDatabase& database) {
    std::vector<ShortOverDepartmentLine> lines = {{u"0", juxString(kGeneralDepartmentLine), 0.0}};
    juxScopedRecordset departments(database);
    if (!departments.OpenActiveRows(u"department")) {
        return lines;
    }
    for (int more = database.RecordsetMoveFirst(departments.Id()); more == 1;
         more = database.RecordsetMoveNext(departments.Id())) {
        if (!departments.GetFieldValue(u"reportedseparately").EqualsNoCase(u"Y")) {
            continue;
        }
        const juxString number = departments.GetFieldValue(u"identitydeptno");
        const juxString description = departments.GetFieldValue(u"deptdescription");
        // A department that still sells active products stays in the general line.
        juxScopedRecordset products(database);
        if (products.OpenActiveRows(u"inventory", u"identitydeptno", number) &&
            database.RecordsetMoveFirst(products.Id()) != 1) {
            lines.push_back({number, description, 0.0});
        }
    }
    return lines;
}

double App_MiscellaneousDialogs_ShortOverReport::AddHaveLines(juxDatabase& database) {
    double have = 0.0;
    juxScopedRecordset assets(database);
    if (!assets.OpenActiveRows(u"assets", u"sdate", m_date)) {
        return have;
    }
    for (int more = database.RecordsetMoveFirst(assets.Id()); more == 1;
         more = database.RecordsetMoveNext(assets.Id())) {
        const juxString number = assets.GetFieldValue(u"identityassetno");
        const juxString amount = assets.GetFieldValue(u"amount");
        // The stored text is shown as it is; only the total is a number.
        AppendLine(m_haveGrid, GetAssetTypeName(number), amount);
        have += amount.ToDouble();
    }
    return have;
}
