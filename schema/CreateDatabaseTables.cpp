// The order in which the groups of tables are made; each group lists its own tables.
#include "schema/CreateDatabaseTables.h"

#include "schema/CardPaymentCashTables.h"
#include "schema/CounterLookupLanguageTables.h"
#include "schema/CustomerTables.h"
#include "schema/EmployeeTimeTables.h"
#include "schema/FuelStationTables.h"
#include "schema/InvoiceTables.h"
#include "schema/ProductTables.h"
#include "schema/SetupSecurityTables.h"
#include "schema/juxSchemaTable.h"

void CreateDatabaseTables(juxDatabase* database) {
    if (database == nullptr) {
        return;
    }
    CreateCommonTables(database);
    CreateSchemaTables(*database, FuelStationTables());
}

void CreateCommonTables(juxDatabase* database) {
    if (database == nullptr) {
        return;
    }
    CreatePayrollTables(database);
    CreateSchemaTables(*database, SetupSecurityTables());
    CreateSchemaTables(*database, EmployeeTimeTables());
    CreateSchemaTables(*database, CustomerTables());
    CreateSchemaTables(*database, ProductTables());
    CreateSchemaTables(*database, InvoiceTables());
    CreateSchemaTables(*database, CardPaymentCashTables());
    CreateSchemaTables(*database, CounterLookupLanguageTables());
}

void CreatePayrollTables(juxDatabase*) {}
