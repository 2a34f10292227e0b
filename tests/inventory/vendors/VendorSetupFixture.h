// The fixture of the vendor screens: the setup screens' fixture (a fresh database of the back-end given
// as the parameter, the headless window layer with the boxes recorded) with tables suppliers,
// item_suppliers and states, the counter "IDENTITYSUPPLIERNO" at 30, the ZIP code file of the tests in
// the application folder, and a user logged in through the rights gate with SetupSuppliers.
//
// Vendors: 20 "Fuel Co" (Tulsa, OK), 21 "Gone Oil" (inactive), 22 "Candy Supply". States IL, NY, OK.
#pragma once

#include "core/UserRights.h"
#include "core/juxRightsGate.h"
#include "schema/CounterLookupLanguageTables.h"
#include "schema/ProductTables.h"
#include "schema/VendorPurchasingTables.h"
#include "tests/inventory/setup/InventorySetupFixture.h"
#include "tests/sales/options/DialogOverFrame.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

class VendorSetupTest : public InventorySetupTest {
  protected:
    void SetUp() override {
        InventorySetupTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        for (std::span<const juxSchemaTable> group :
             {VendorPurchasingTables(), ProductTables(), CounterLookupLanguageTables()}) {
            for (const juxSchemaTable& table : group) {
                for (const char16_t* name : {u"suppliers", u"item_suppliers", u"states"}) {
                    if (juxString(table.name) == name) {
                        CreateSchemaTable(*m_db, table);
                    }
                }
            }
        }
        SetCounter(u"IDENTITYSUPPLIERNO", u"30");
        const char16_t* const states[][2] = {
            {u"IL", u"Illinois"}, {u"NY", u"New York"}, {u"OK", u"Oklahoma"}};
        for (const auto& state : states) {
            AddRow(u"states", {{u"abbreviation", state[0]}, {u"statename", state[1]}, {u"isActive", u"Y"}});
        }
        AddVendor(u"20", u"Fuel Co", u"Y",
                  {{u"suppliercity", u"Tulsa"},
                   {u"supplierstate", u"OK"},
                   {u"suppliertelephone", u"9185550100"},
                   {u"contactextension", u"12"}});
        AddVendor(u"21", u"Gone Oil", u"N");
        AddVendor(u"22", u"Candy Supply", u"Y", {{u"suppliercity", u"Chicago"}, {u"supplierstate", u"IL"}});
        std::filesystem::copy_file(std::string(JUX_TEST_DATA_DIR) + "/core/juxZipcodes.sbz",
                                   m_folder.File("station/juxZipcodes.sbz"));
        LogIn(true);
    }
    void TearDown() override {
        juxSetUserLoggedIn(0);
        g_theApp().SetUserRights(UserRights());
        InventorySetupTest::TearDown();
    }

    static void LogIn(bool setupSuppliers) {
        UserRights rights;
        rights.SetupSuppliers = setupSuppliers ? 1 : 0;
        g_theApp().SetUserRights(rights);
        juxSetUserLoggedIn(1);
    }
    void AddVendor(const juxString& number, const juxString& name, const juxString& active,
                   std::vector<SalesColumnValue> more = {}) {
        more.insert(more.begin(),
                    {{u"identitysupplierno", number}, {u"suppliername", name}, {u"isActive", active}});
        AddRow(u"suppliers", more);
    }
    // A click on the showing control of that caption in the newest open dialog.
    void Click(const juxString& caption) {
        Step([this, caption] {
            juxDialog* dialog = FindOpenDialog<juxDialog>(P());
            ASSERT_NE(dialog, nullptr) << caption.ToUtf8();
            juxComponent* control = FindByCaption(*dialog, caption);
            ASSERT_NE(control, nullptr) << caption.ToUtf8();
            P().Advance(600);
            ClickControl(P(), *dialog, *control);
        });
    }
};
