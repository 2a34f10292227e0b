// The dashboard's seven loaders: each empties its list, reads the day's active rows of its tables
// through the application's database, sums them per grade or group and writes one row per group with
// the figures in two decimals.
#include "station/daily/App_GasStationMain.h"

#include "core/DEPARTMENTINFO.h"
#include "core/INVENTORYINFO.h"
#include "core/SUPPLIERINFO.h"
#include "core/juxApplication.h"
#include "core/juxRegisteredServices.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "station/daily/DayListEntry.h"
#include "station/daily/PriceAdjustment.h"
#include "station/setup/GetAssetTypeName.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// Reads the day's rows of table whose isActive is not "N", in the database's order, handing each to
// onRow. False when the recordset could not be created or the table did not open: the caller then
// writes no rows for it.
template <typename OnRow> bool ReadDayRows(const char16_t* table, const juxString& date, OnRow onRow) {
    // With no database to ask, the caller gets the same false as for a table that does not open,
    // so a loader needs just one test.
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    // The recordset belongs to this call and ends with it. A callback gets it by reference and has
    // to copy out what it needs; keeping the reference past the return would leave it dangling.
    juxScopedRecordset recordset(*database);
    if (!recordset.OpenActiveRows(juxString(table), u"sdate", date)) {
        return false;
    }
    // The loop goes on only while a move answers exactly 1. A day without rows therefore ends it
    // at once, and onRow is not called.
    for (int more = database->RecordsetMoveFirst(recordset.Id()); more == 1;
         more = database->RecordsetMoveNext(recordset.Id())) {
        onRow(recordset);
    }
    // True means that the table opened, not that it had rows. The two fuel loaders depend on this
    // difference: after true they write their rows even when the sums are still zero.
    return true;
}

// Turns a cell's text into a number for summing; the column is looked up by name on the row the
// recordset stands on.
double Number(juxScopedRecordset& row, const char16_t* column) {
    return row.GetFieldValue(juxString(column)).ToDouble();
}

// Serves volumes and quantities as well as amounts. Rounding happens here, at writing time, so the
// sums are kept as plain doubles until the last step: 12.5 becomes 12.50.
juxString Money(double value) {
    return juxString::FromDouble(value, 2);
}

// A new row with these cells; a row the list refuses gets none.
void WriteRow(juxSeries& list, std::initializer_list<std::pair<const char16_t*, juxString>> cells) {
    const int row = list.AddRow();
    if (row < 0) {
        return;
    }
    // Cells are set by column name, so a caller may leave a column out. The department rows of the
    // store sales list do this with their quantity.
    for (const auto& [column, value] : cells) {
        list.SetCell(row, juxString(column), value);
    }
}

// The names shown for numbers: the active row's text, or the number itself when there is none.
juxString ItemName(const juxString& number) {
    // The loaders call this after summing, so there is one lookup per written row and not one per
    // sale read.
    INVENTORYINFO record;
    return juxLoadInventoryInfo(number, record) ? record.itemdescription : number;
}

juxString DepartmentName(const juxString& number) {
    DEPARTMENTINFO record;
    return juxLoadDepartmentInfo(number, record) ? record.deptdescription : number;
}

// Paid-outs hold their payee in identityvendorno, and that number is looked up here among the
// suppliers.
juxString SupplierName(const juxString& number) {
    SUPPLIERINFO record;
    return juxLoadSupplierInfo(number, record) ? record.suppliername : number;
}

// Sums one amount column per key of the day's rows.
std::vector<DayListEntry> SumPerKey(const char16_t* table, const juxString& date, const char16_t* keyColumn,
                                    const char16_t* amountColumn, bool& opened) {
    std::vector<DayListEntry> entries;
    // The vector is empty both for a failed open and for a day without rows, so success travels
    // separately through opened.
    opened = ReadDayRows(table, date, [&](juxScopedRecordset& row) {
        // The kind stays empty because one table has one sort of key here. Rows with key 7 for
        // 10.00, key 9 for 4.00 and key 7 for 2.50 give two entries, 12.50 and 4.00.
        FindOrAddDayListEntry(entries, juxString(), row.GetFieldValue(juxString(keyColumn))).amount +=
            Number(row, amountColumn);
    });
    return entries;
}

} // namespace

// Fuel and propane come from two tables, and each is read and written on its own: when one does
// not open, the other's row still appears.
void App_GasStationMain::LoadFuelSales(const juxString& date) {
    m_fuelSales.RemoveAllRows();
    double fuel = 0.0;
    // The four grades of each row go into one total. A row with 100, 50, 25.5 and 0 adds 175.50,
    // and a day without rows writes FUEL with 0.00.
    if (ReadDayRows(u"fuel_sales", date, [&](juxScopedRecordset& row) {
            fuel += Number(row, u"regulardollarssold") + Number(row, u"plusdollarssold") +
                    Number(row, u"superdollarssold") + Number(row, u"dieseldollarssold");
        })) {
        WriteRow(m_fuelSales, {{u"TYPE", juxString(u"FUEL")}, {u"AMOUNT", Money(fuel)}});
    }
    double propane = 0.0;
    if (ReadDayRows(u"propane_sales", date,
                    [&](juxScopedRecordset& row) { propane += Number(row, u"dollarssold"); })) {
        WriteRow(m_fuelSales, {{u"TYPE", juxString(u"PROPANE")}, {u"AMOUNT", Money(propane)}});
    }
}

// One purchase row holds a volume and an amount column for each grade, so the grouping here goes
// across columns and needs no key lookup.
void App_GasStationMain::LoadFuelPurchases(const juxString& date) {
    m_fuelPurchases.RemoveAllRows();
    // Keeps a grade's column names beside its running sums, so that reading and writing can both
    // loop over the same table.
    struct Grade {
        const char16_t* name;
        const char16_t* volumeColumn;
        const char16_t* amountColumn;
        double volume = 0.0;
        double amount = 0.0;
    };
    // The order of these entries is the order of the rows in the list. A further grade needs an
    // entry here and a matching array size.
    std::array<Grade, 5> grades = {{
        {u"Regular", u"regnetgallons", u"regamount"},
        {u"Plus", u"plusnetgallons", u"plusamount"},
        {u"Super", u"supernetgallons", u"superamount"},
        {u"Diesel", u"dieselnetgallons", u"dieselamount"},
        {u"Propane", u"propanenetgallons", u"propaneamount"},
    }};
    if (!ReadDayRows(u"fuel_purchases", date, [&](juxScopedRecordset& row) {
            // The loop must take the grades by reference; with copies the sums would be lost after
            // each row.
            for (Grade& grade : grades) {
                grade.volume += Number(row, grade.volumeColumn);
                grade.amount += Number(row, grade.amountColumn);
            }
        })) {
        // A table that does not open leaves the list empty, whereas an opened one without
        // purchases still shows all five grades at 0.00.
        return;
    }
    for (const Grade& grade : grades) {
        WriteRow(m_fuelPurchases, {{u"GRADE", juxString(grade.name)},
                                   {u"VOLUME", Money(grade.volume)},
                                   {u"AMOUNT", Money(grade.amount)}});
    }
}

// Items and departments share this list but come from separate tables: the item rows are written
// first, the department rows after them, and either part can appear without the other.
void App_GasStationMain::LoadStoreSales(const juxString& date) {
    m_storeSales.RemoveAllRows();
    std::vector<DayListEntry> items;
    const bool itemsOpened = ReadDayRows(u"store_item_sales", date, [&](juxScopedRecordset& row) {
        // The reference points into the vector and is used up before the next row. It must not be
        // held across another FindOrAddDayListEntry, since a vector that grows may move its
        // entries.
        DayListEntry& entry = FindOrAddDayListEntry(items, juxString(), row.GetFieldValue(u"identityitemno"));
        const double quantity = Number(row, u"quantity");
        entry.quantity += quantity;
        // Each sale is multiplied by its own price before summing, so price changes within the day
        // count correctly: 2 at 1.50 and 3 at 1.25 give quantity 5 and amount 6.75.
        entry.amount += quantity * Number(row, u"unitprice");
    });
    if (itemsOpened) {
        for (const DayListEntry& entry : items) {
            WriteRow(m_storeSales, {{u"Item", ItemName(entry.key)},
                                    {u"Quantity", Money(entry.quantity)},
                                    {u"Amount", Money(entry.amount)}});
        }
    }
    bool departmentsOpened = false;
    const std::vector<DayListEntry> departments =
        SumPerKey(u"store_department_sales", date, u"identitydeptno", u"salesamount", departmentsOpened);
    if (departmentsOpened) {
        for (const DayListEntry& entry : departments) {
            // The department table is summed by amount alone, so no Quantity cell is written for
            // these rows.
            WriteRow(m_storeSales, {{u"Item", DepartmentName(entry.key)}, {u"Amount", Money(entry.amount)}});
        }
    }
}

// Items and departments are mixed in one table here, so each entry carries a kind beside its
// number. That keeps item 5 and department 5 apart as two rows.
void App_GasStationMain::LoadStorePurchases(const juxString& date) {
    m_storePurchases.RemoveAllRows();
    std::vector<DayListEntry> entries;
    const bool opened = ReadDayRows(u"store_purchases", date, [&](juxScopedRecordset& row) {
        // Y in either case marks a department line; whatever else the column holds makes it an
        // item line.
        if (row.GetFieldValue(u"isDepartment").EqualsNoCase(u"Y")) {
            FindOrAddDayListEntry(entries, kDayListDepartment, row.GetFieldValue(u"identitydeptno")).amount +=
                Number(row, u"amount");
            // Leaves the callback for this row only; the reading goes on with the next one.
            return;
        }
        // An item line counts what it bought at its unit price; its amount column is not read.
        DayListEntry& entry =
            FindOrAddDayListEntry(entries, kDayListItem, row.GetFieldValue(u"identityitemno"));
        const double quantity = Number(row, u"quantity");
        entry.quantity += quantity;
        entry.amount += quantity * Number(row, u"unitprice");
    });
    if (!opened) {
        return;
    }
    for (const DayListEntry& entry : entries) {
        // The kind that kept the entries apart now also picks the table for the name, because the
        // number alone does not tell which one it belongs to.
        const juxString name =
            entry.kind.EqualsNoCase(kDayListDepartment) ? DepartmentName(entry.key) : ItemName(entry.key);
        WriteRow(m_storePurchases,
                 {{u"Item", name}, {u"Quantity", Money(entry.quantity)}, {u"Amount", Money(entry.amount)}});
    }
}

void App_GasStationMain::LoadAssets(const juxString& date) {
    m_assets.RemoveAllRows();
    bool opened = false;
    // Several asset rows of one type become one list row, with the type number as the key that is
    // turned into its name below.
    const std::vector<DayListEntry> entries =
        SumPerKey(u"assets", date, u"identityassetno", u"amount", opened);
    if (!opened) {
        return;
    }
    for (const DayListEntry& entry : entries) {
        WriteRow(m_assets, {{u"Type", GetAssetTypeName(entry.key)}, {u"Amount", Money(entry.amount)}});
    }
}

// Several payments to one vendor on the same day appear as a single row with their total.
void App_GasStationMain::LoadPaidouts(const juxString& date) {
    m_paidouts.RemoveAllRows();
    bool opened = false;
    const std::vector<DayListEntry> entries =
        SumPerKey(u"paidouts", date, u"identityvendorno", u"amount", opened);
    if (!opened) {
        return;
    }
    for (const DayListEntry& entry : entries) {
        WriteRow(m_paidouts, {{u"Paid-To", SupplierName(entry.key)}, {u"Amount", Money(entry.amount)}});
    }
}

// The table holds no finished amount that is read here: each row's adjustment is computed from its
// four stored figures and then summed per item.
void App_GasStationMain::LoadPriceAdjustments(const juxString& date) {
    m_priceAdjustments.RemoveAllRows();
    std::vector<DayListEntry> entries;
    const bool opened = ReadDayRows(u"price_adjustments", date, [&](juxScopedRecordset& row) {
        DayListEntry& entry =
            FindOrAddDayListEntry(entries, juxString(), row.GetFieldValue(u"identityitemno"));
        // A row without an adjustment still puts its item on the list.
        entry.amount +=
            ComputePriceAdjustment(row.GetFieldValue(u"soldunits"), row.GetFieldValue(u"unitsperpackage"),
                                   row.GetFieldValue(u"unitprice"), row.GetFieldValue(u"packageprice"))
                .adjustment;
    });
    if (!opened) {
        return;
    }
    for (const DayListEntry& entry : entries) {
        WriteRow(m_priceAdjustments, {{u"Item", ItemName(entry.key)}, {u"Amount", Money(entry.amount)}});
    }
}
