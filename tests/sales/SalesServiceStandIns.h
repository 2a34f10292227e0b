// Stand-ins for the registered services the point of sale calls (core/juxRegisteredServices.h), for the
// sales tests until the modules that own those tables register their own: while a SalesServiceStandIns
// lives, every slot the sales module uses is filled, and the destructor empties them again.
//
// The stock, balance, payment and record services keep their contracts over the tables of the
// application database (g_theApp().GetDatabase(), any back-end; tests/sales/SalesTablesFixture.h makes
// them): inventory, customers, taxcodes, payments and invoice_header. The dialogs and the cash drawer
// record their arguments and answer what the test set. A package product's members are not followed
// (the stand-in moves the product's own stock).
#pragma once

#include "core/juxApplication.h"
#include "core/juxRegisteredServices.h"
#include "db/juxScopedRecordset.h"
#include "db/juxTaxLookups.h"
#include "db/sql/juxDbSQL.h"

#include <utility>
#include <vector>

// One call of the sale-time options dialog.
struct ProductOptionsCall {
    juxComponent* parent = nullptr;
    juxString productNumber;
    juxString productName;
    juxString options; // the options text handed in
};

// One call of the quick customer entry, with the record as handed in.
struct NameAddressTelephoneCall {
    juxComponent* parent = nullptr;
    NAMEADDRESSTELEPHONE entry;
};

class SalesServiceStandIns {
  public:
    SalesServiceStandIns() { Install(); }
    ~SalesServiceStandIns() { Uninstall(); }
    SalesServiceStandIns(const SalesServiceStandIns&) = delete;
    SalesServiceStandIns& operator=(const SalesServiceStandIns&) = delete;

    // What the options dialog answers: 1 with chosenOptions and chosenOptionsPrice, or 0 (cancelled).
    int optionsAnswer = 0;
    juxString chosenOptions;
    double chosenOptionsPrice = 0.0;
    std::vector<ProductOptionsCall> optionsCalls;

    // What the quick customer entry answers: 1 with enteredCustomer's texts, or 0 (cancelled).
    int entryAnswer = 0;
    NAMEADDRESSTELEPHONE enteredCustomer;
    std::vector<NameAddressTelephoneCall> entryCalls;

    // The drawer settings: found or missing (the record then as it was).
    bool drawerSettingsFound = false;
    CASHDRAWERSETTINGS drawerSettings;
    // Each opening's reason and second text.
    std::vector<std::pair<juxString, juxString>> drawerOpenings;

    static void Uninstall() {
        juxSetCustomerInfoLoader({});
        juxSetInventoryInfoLoader({});
        juxSetInventoryScancodeFinder({});
        juxSetInventoryManufacturerCodeFinder({});
        juxSetInventoryVendorCodeFinder({});
        juxSetInventoryQuantityAdjuster({});
        juxSetCustomerBalanceUpdater({});
        juxSetPaymentsLoader({});
        juxSetInvoicePaymentTotalUpdater({});
        juxSetProductOptionsChooser({});
        juxSetNameAddressTelephoneEntry({});
        juxSetCashDrawerSettingsLoader({});
        juxSetCashDrawerTrigger({});
    }

    // The services over the tables, each on its own for the contract tests.

    static bool LoadCustomerInfo(const juxString& number, CUSTOMERINFO& record) {
        juxDatabase* database = g_theApp().GetDatabase();
        if (number.IsEmpty() || database == nullptr) {
            return false;
        }
        juxScopedRecordset row(*database);
        if (!row.OpenActiveRows(u"customers", u"identitycustomerno", number) ||
            !database->RecordsetMoveFirst(row.Id())) {
            return false;
        }
        const std::pair<const char16_t*, juxString CUSTOMERINFO::*> columns[] = {
            {u"identitycustomerno", &CUSTOMERINFO::identitycustomerno},
            {u"accountno", &CUSTOMERINFO::accountno},
            {u"customerbalance", &CUSTOMERINFO::customerbalance},
            {u"customername", &CUSTOMERINFO::customername},
            {u"customerfirstname", &CUSTOMERINFO::customerfirstname},
            {u"customerlastname", &CUSTOMERINFO::customerlastname},
            {u"isinternationaladdress", &CUSTOMERINFO::isinternationaladdress},
            {u"customeraddress", &CUSTOMERINFO::customeraddress},
            {u"customeraddressLine2", &CUSTOMERINFO::customeraddressLine2},
            {u"customercity", &CUSTOMERINFO::customercity},
            {u"customerstate", &CUSTOMERINFO::customerstate},
            {u"customerzipcode", &CUSTOMERINFO::customerzipcode},
            {u"customertelephone", &CUSTOMERINFO::customertelephone},
            {u"email", &CUSTOMERINFO::email},
            {u"contactname", &CUSTOMERINFO::contactname},
            {u"contactemail", &CUSTOMERINFO::contactemail},
            {u"tax_exempt", &CUSTOMERINFO::tax_exempt},
            {u"wholesalecustomer", &CUSTOMERINFO::wholesalecustomer},
            {u"override_defaulttax", &CUSTOMERINFO::override_defaulttax},
            {u"taxrate", &CUSTOMERINFO::taxrate},
        };
        for (const auto& [column, field] : columns) {
            record.*field = row.GetFieldValue(column);
        }
        return true;
    }

    static bool LoadInventoryInfo(const juxString& number, INVENTORYINFO& record) {
        return ReadInventory(u"identityitemno", number, record);
    }
    static bool FindByScancode(const juxString& code, INVENTORYINFO& record) {
        // The SKU "SHIPPING" is reserved for the shipping line.
        return !code.EqualsNoCase(u"SHIPPING") && ReadInventory(u"scancode", code, record);
    }
    static bool FindByManufacturerCode(const juxString& code, INVENTORYINFO& record) {
        return ReadInventory(u"manufacturercode", code, record);
    }
    static bool FindByVendorCode(const juxString& code, INVENTORYINFO& record) {
        return ReadInventory(u"vendorcode", code, record);
    }

    static bool AdjustInventoryQuantity(const juxString& itemNumber, int quantity) {
        if (quantity == 0) {
            return true;
        }
        return UpdateActiveRow(
            u"inventory", u"identityitemno", itemNumber, [&](juxDatabase& database, uint32_t id) {
                for (const char16_t* column : {u"actualinventory", u"calculatedinventory"}) {
                    juxString value;
                    database.RecordsetGetFieldValue(id, column, value);
                    database.RecordsetSetFieldValue(id, column, juxString::FromInt(value.ToLong() + quantity),
                                                    -1);
                }
            });
    }

    // Read, add and write are one locked step on a server, as in the customers module: another
    // workstation's balance change between them would otherwise be written over. No active row (the
    // walk-in customer, a missing or deleted one) is nothing to move; a read or write refused is false.
    static bool UpdateCustomerBalance(const juxString& customerNumber, double amount) {
        juxDatabase* database = g_theApp().GetDatabase();
        if (database == nullptr) {
            return false;
        }
        if (customerNumber.IsEmpty()) {
            return true;
        }
        const auto work = [&] {
            juxScopedRecordset row(*database);
            if (!row.OpenActiveRows(u"customers", u"identitycustomerno", customerNumber)) {
                return 0;
            }
            if (database->RecordsetMoveFirst(row.Id()) != 1) {
                return 1;
            }
            const juxString balance = row.GetFieldValue(u"customerbalance");
            return database->RecordsetSetFieldValue(row.Id(), u"customerbalance",
                                                    juxString::FromDouble(balance.ToDouble() + amount, 2),
                                                    -1) == 1 &&
                           database->RecordsetUpdate(row.Id(), -1) == 1
                       ? 1
                       : 0;
        };
        auto* sql = dynamic_cast<juxDbSQL*>(database);
        return (sql != nullptr ? sql->RunLocked(work) : work()) == 1;
    }

    static bool LoadPayments(const juxString& customerNumber, const juxString& invoiceNumber, double& total) {
        juxDatabase* database = g_theApp().GetDatabase();
        if (database == nullptr) {
            return false;
        }
        juxScopedRecordset payments(*database);
        if (payments.IsCreated() && customerNumber.ToLong() > 0) {
            database->RecordsetAddFilterColumn(payments.Id(), u"identitycustomerno", u"=", customerNumber, 0,
                                               0, 0);
        }
        if (!payments.OpenActiveRows(u"payments", u"identityinvoiceno", invoiceNumber)) {
            return false;
        }
        total = 0.0;
        for (int more = database->RecordsetMoveFirst(payments.Id()); more == 1;
             more = database->RecordsetMoveNext(payments.Id())) {
            total += payments.GetFieldValue(u"amount").ToDouble();
        }
        return true;
    }

    static bool UpdateInvoicePaymentTotal(const juxString& invoiceNumber) {
        double total = 0.0;
        if (!LoadPayments(u"0", invoiceNumber, total)) {
            return false;
        }
        return UpdateActiveRow(
            u"invoice_header", u"identityinvoiceno", invoiceNumber, [&](juxDatabase& database, uint32_t id) {
                database.RecordsetSetFieldValue(id, u"paymentTotal", juxString::FromDouble(total, 2), -1);
            });
    }

  private:
    void Install() {
        juxSetCustomerInfoLoader(LoadCustomerInfo);
        juxSetInventoryInfoLoader(LoadInventoryInfo);
        juxSetInventoryScancodeFinder(FindByScancode);
        juxSetInventoryManufacturerCodeFinder(FindByManufacturerCode);
        juxSetInventoryVendorCodeFinder(FindByVendorCode);
        juxSetInventoryQuantityAdjuster(AdjustInventoryQuantity);
        juxSetCustomerBalanceUpdater(UpdateCustomerBalance);
        juxSetPaymentsLoader(LoadPayments);
        juxSetInvoicePaymentTotalUpdater(UpdateInvoicePaymentTotal);
        juxSetProductOptionsChooser([this](juxComponent* parent, const juxString& productNumber,
                                           const juxString& productName, juxString& options, double& price) {
            optionsCalls.push_back({parent, productNumber, productName, options});
            if (optionsAnswer == 1) {
                options = chosenOptions;
                price = chosenOptionsPrice;
            }
            return optionsAnswer;
        });
        juxSetNameAddressTelephoneEntry([this](juxComponent* parent, NAMEADDRESSTELEPHONE& entry) {
            entryCalls.push_back({parent, entry});
            if (entryAnswer == 1) {
                for (juxString NAMEADDRESSTELEPHONE::*text :
                     {&NAMEADDRESSTELEPHONE::firstname, &NAMEADDRESSTELEPHONE::lastname,
                      &NAMEADDRESSTELEPHONE::address, &NAMEADDRESSTELEPHONE::city,
                      &NAMEADDRESSTELEPHONE::state, &NAMEADDRESSTELEPHONE::zipcode,
                      &NAMEADDRESSTELEPHONE::telephone, &NAMEADDRESSTELEPHONE::email}) {
                    entry.*text = enteredCustomer.*text;
                }
            }
            return entryAnswer;
        });
        juxSetCashDrawerSettingsLoader([this](CASHDRAWERSETTINGS& settings) {
            if (drawerSettingsFound) {
                settings = drawerSettings;
            }
            return drawerSettingsFound;
        });
        juxSetCashDrawerTrigger([this](const juxString& reason, const juxString& secondText) {
            drawerOpenings.emplace_back(reason, secondText);
        });
    }

    // The first active row of table whose column equals value, changed by change and written back; false
    // when there is none or it cannot be written.
    template <typename Change>
    static bool UpdateActiveRow(const char16_t* table, const char16_t* column, const juxString& value,
                                Change change) {
        juxDatabase* database = g_theApp().GetDatabase();
        if (database == nullptr) {
            return false;
        }
        juxScopedRecordset row(*database);
        if (!row.OpenActiveRows(table, column, value) || !database->RecordsetMoveFirst(row.Id())) {
            return false;
        }
        change(*database, row.Id());
        return database->RecordsetUpdate(row.Id(), -1) != 0;
    }

    // The first active inventory row whose column equals value, read into record with the percent of its
    // sales tax; the record is left as it was when there is none.
    static bool ReadInventory(const char16_t* column, const juxString& value, INVENTORYINFO& record) {
        juxDatabase* database = g_theApp().GetDatabase();
        if (value.IsEmpty() || database == nullptr) {
            return false;
        }
        juxScopedRecordset row(*database);
        if (!row.OpenActiveRows(u"inventory", column, value) || !database->RecordsetMoveFirst(row.Id())) {
            return false;
        }
        const std::pair<const char16_t*, juxString INVENTORYINFO::*> texts[] = {
            {u"identityitemno", &INVENTORYINFO::identityitemno},
            {u"identitydeptno", &INVENTORYINFO::identitydeptno},
            {u"identitycategoryno", &INVENTORYINFO::identitycategoryno},
            {u"scancode", &INVENTORYINFO::scancode},
            {u"manufacturercode", &INVENTORYINFO::manufacturerCode},
            {u"vendorcode", &INVENTORYINFO::vendorCode},
            {u"itemdescription", &INVENTORYINFO::itemdescription},
            {u"identitysalestaxno", &INVENTORYINFO::identitysalestaxno},
            {u"commissionrate", &INVENTORYINFO::commissionrate},
            {u"commissionMethod", &INVENTORYINFO::CommissionMethod},
            {u"unitprice", &INVENTORYINFO::unitprice},
            {u"returnprice", &INVENTORYINFO::returnprice},
            {u"wholesaleprice", &INVENTORYINFO::wholesalePrice},
            {u"lastcost", &INVENTORYINFO::lastcost},
            {u"actualinventory", &INVENTORYINFO::actualinventory},
            {u"calculatedinventory", &INVENTORYINFO::calculatedinventory},
        };
        for (const auto& [name, field] : texts) {
            record.*field = row.GetFieldValue(name);
        }
        record.isService = row.GetFieldValue(u"isService").EqualsNoCase(u"Y") ? 1 : 0;
        record.commissionable = row.GetFieldValue(u"commissionable").EqualsNoCase(u"Y") ? 1 : 0;
        GetTaxPercent(record.identitysalestaxno, record.taxpercent);
        return true;
    }
};
