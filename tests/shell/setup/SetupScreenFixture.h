// The fixture of the shell's setup screens and lookups: the security dialogs' fixture (a fresh database
// of the back-end given as the parameter behind a CountingDatabase, an installation set up by Init, the
// headless window layer with the boxes recorded) with the tables the setup screens read besides the
// security and employee ones: taxcodes, identitykeys, shipcompany and shipcodes. A test logs a user in
// with the rights it needs; nobody is logged in at the end.
#pragma once

#include "schema/CounterLookupLanguageTables.h"
#include "schema/DepartmentShippingCategoryTables.h"
#include "schema/ProductTables.h"
#include "core/juxRightsGate.h"
#include "tests/shell/setup/SetupRightsFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <vector>

class SetupScreenTest : public SetupRightsTest {
  protected:
    void SetUp() override {
        SetupRightsTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        CreateTablesNamed(ProductTables(), {u"taxcodes"});
        CreateTablesNamed(CounterLookupLanguageTables(), {u"identitykeys"});
        CreateTablesNamed(DepartmentShippingCategoryTables(), {u"shipcompany", u"shipcodes"});
    }

    void AddTax(const juxString& number, const juxString& name, const juxString& rate,
                const juxString& active = u"Y") {
        AddRow(u"taxcodes", {{u"identitysalestaxno", number},
                             {u"taxname", name},
                             {u"taxpercent", rate},
                             {u"isActive", active}});
    }
    // The counter "IDENTITYSALESTAXNO" standing at value, as the default rows keep it.
    void SetTaxCounter(const juxString& value) {
        AddRow(u"identitykeys",
               {{u"keyname", u"IDENTITYSALESTAXNO"}, {u"keyvalue", value}, {u"csm", Cipher(value)}});
    }
    // Number, name, rate and isActive of every taxcodes row, in stored order.
    std::vector<std::string> Taxes() {
        return Rows(u"taxcodes", {u"identitysalestaxno", u"taxname", u"taxpercent", u"isActive"});
    }

  private:
    void CreateTablesNamed(std::span<const juxSchemaTable> tables,
                           std::initializer_list<const char16_t*> names) {
        std::vector<juxSchemaTable> chosen;
        for (const juxSchemaTable& table : tables) {
            for (const char16_t* name : names) {
                if (juxString(table.name) == name) {
                    chosen.push_back(table);
                }
            }
        }
        ASSERT_EQ(chosen.size(), names.size());
        CreateSchemaTables(*m_db, chosen);
    }
};
