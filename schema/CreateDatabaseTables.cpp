// The order in which the groups of tables are made; each group lists its own tables.
#include "schema/CreateDatabaseTables.h"

#include "schema/BankMerchantAppointmentTables.h"
#include "schema/CardPaymentCashTables.h"
#include "schema/ChargeReturnShipmentTables.h"
#include "schema/CounterLookupLanguageTables.h"
#include "schema/CustomerTables.h"
#include "schema/DepartmentShippingCategoryTables.h"
#include "schema/EmployeeTimeTables.h"
#include "schema/FuelStationTables.h"
#include "schema/InvoiceTables.h"
#include "schema/PayrollTables.h"
#include "schema/ProductTables.h"
#include "schema/SetupSecurityTables.h"
#include "schema/ShiftGiftPrepaidTables.h"
#include "schema/StoreAssetGarageTables.h"
#include "schema/VendorPurchasingTables.h"
#include "schema/juxSchemaRun.h"

namespace {

using GroupTables = std::span<const juxSchemaTable> (*)();

// What CreatePayrollTables makes.
constexpr GroupTables kPayrollGroups[] = {PayrollTables};
// What CreateCommonTables makes after the payroll tables.
constexpr GroupTables kCommonGroups[] = {
    SetupSecurityTables,
    EmployeeTimeTables,
    BankMerchantAppointmentTables,
    CustomerTables,
    DepartmentShippingCategoryTables,
    ProductTables,
    VendorPurchasingTables,
    InvoiceTables,
    ChargeReturnShipmentTables,
    CardPaymentCashTables,
    ShiftGiftPrepaidTables,
    CounterLookupLanguageTables,
    PayrollEntryTables,
};
// What CreateDatabaseTables makes after the common tables.
constexpr GroupTables kStationGroups[] = {FuelStationTables, StoreAssetGarageTables};

enum class Scope { Payroll, Common, Database };

// The groups of a scope in order: each scope begins with the one it contains.
std::vector<GroupTables> Groups(Scope scope) {
    std::vector<GroupTables> groups(std::begin(kPayrollGroups), std::end(kPayrollGroups));
    if (scope != Scope::Payroll) {
        groups.insert(groups.end(), std::begin(kCommonGroups), std::end(kCommonGroups));
    }
    if (scope == Scope::Database) {
        groups.insert(groups.end(), std::begin(kStationGroups), std::end(kStationGroups));
    }
    return groups;
}

void Run(juxDatabase* database, Scope scope) {
    if (database == nullptr) {
        return;
    }
    juxSchemaRun run(*database);
    for (GroupTables group : Groups(scope)) {
        run.Create(group());
    }
    run.LogSummary();
}

} // namespace

void CreateDatabaseTables(juxDatabase* database) {
    Run(database, Scope::Database);
}

void CreateCommonTables(juxDatabase* database) {
    Run(database, Scope::Common);
}

void CreatePayrollTables(juxDatabase* database) {
    Run(database, Scope::Payroll);
}

std::vector<juxSchemaTable> DatabaseTables() {
    std::vector<juxSchemaTable> tables;
    for (GroupTables group : Groups(Scope::Database)) {
        const std::span<const juxSchemaTable> listed = group();
        tables.insert(tables.end(), listed.begin(), listed.end());
    }
    return tables;
}
