// The fixture of the customer setup dialog's tests: the sale tables of the back-end given as the
// parameter with the tables the setup reads and writes (addresses, credits, refunds, states, SMS
// carriers, customer types), the counter "IDENTITYCUSTOMERNO" at 6000, the customers module's own
// services, the ZIP code file of the tests in the application folder, an images folder, a user holding
// SetupCustomers, IssueCredits and IssueRefunds, and steps that drive the open dialog as a user does.
// On the SQL back-ends the application talks to the database object itself, so the locked
// transactions are the real ones.
#pragma once

#include "core/UserRights.h"
#include "core/juxFieldKey.h"
#include "core/juxRightsGate.h"
#include "customers/juxCustomerServices.h"
#include "customers/setup/Shared_CustomerSetup.h"
#include "schema/CardPaymentCashTables.h"
#include "schema/CounterLookupLanguageTables.h"
#include "schema/CustomerTables.h"
#include "schema/SetupSecurityTables.h"
#include "tests/sales/SalesTablesFixture.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CustomerSetupScreenTest : public SalesTablesTest {
  protected:
    void SetUp() override {
        SalesTablesTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        const char16_t* const wanted[] = {u"addresses", u"credits",       u"refunds",
                                          u"states",    u"smscarrier",    u"customertypes", u"consentterms"};
        for (std::span<const juxSchemaTable> group :
             {CardPaymentCashTables(), SetupSecurityTables(), CounterLookupLanguageTables(), CustomerTables()}) {
            for (const juxSchemaTable& table : group) {
                for (const char16_t* name : wanted) {
                    if (juxString(table.name) == name) {
                        CreateSchemaTable(*m_db, table);
                    }
                }
            }
        }
        if (m_env.IsSql()) {
            juxDatabase* itself = m_db;
            juxApplication::SetDatabaseFactory(
                [itself](const juxDatabaseRequest&) { return juxDatabaseOwner(itself, [](juxDatabase*) {}); });
            g_theApp().CreateDatabaseObject(SettingsPath());
            juxApplication::SetDatabaseFactory({});
        }
        std::filesystem::create_directories(m_folder.File("juxGas/images"));
        g_theApp().Init(u"GASSTATION", Utf8ToWide(m_folder.File("juxGas")), Utf8ToWide(Images()), SettingsPath());
        std::filesystem::copy_file(std::string(JUX_TEST_DATA_DIR) + "/core/juxZipcodes.sbz",
                                   m_folder.File("juxGas/juxZipcodes.sbz"));
        for (const auto& [name, value] : {std::pair{u"IDENTITYCUSTOMERNO", u"6000"},
                                          std::pair{u"IDENTITYADDRESSNO", u"40"},
                                          std::pair{u"IDENTITYCREDITNO", u"20"}, std::pair{u"IDENTITYREFUNDNO", u"30"}}) {
            AddRow(u"identitykeys", {{u"keyname", name}, {u"keyvalue", value}, {u"isActive", u"Y"}});
        }
        AddRow(u"states", {{u"abbreviation", u"IL"}, {u"statename", u"Illinois"}, {u"isActive", u"Y"}});
        AddRow(u"states", {{u"abbreviation", u"NY"}, {u"statename", u"New York"}, {u"isActive", u"Y"}});
        AddRow(u"smscarrier", {{u"identitycarrierno", u"3"}, {u"carriername", u"Blue"}, {u"isActive", u"Y"}});
        juxInstallCustomerServices();
        juxInstallStandardDialogs();
        g_theApp().SetOnScreenKeyboard(0);
        m_scope.emplace();
        LogIn(true, true, true);
    }
    void TearDown() override {
        juxSetUserLoggedIn(0);
        g_theApp().SetUserRights(UserRights());
        m_scope.reset();
        g_theApp().SetOnScreenKeyboard(1);
        SalesTablesTest::TearDown();
        juxFieldKey::Uninstall();
    }

    static void LogIn(bool setupCustomers, bool issueCredits, bool issueRefunds) {
        UserRights rights;
        rights.SetupCustomers = setupCustomers ? 1 : 0;
        rights.IssueCredits = issueCredits ? 1 : 0;
        rights.IssueRefunds = issueRefunds ? 1 : 0;
        g_theApp().SetUserRights(rights);
        juxSetUserLoggedIn(1);
    }

    std::string Images() const { return m_folder.File("juxGas/images"); }
    platform::HeadlessPlatform& P() { return m_scope->Platform(); }
    std::vector<std::string> BoxLines() const { return m_scope->BoxLines(); }
    void AnswerQuestions(int answer) { m_scope->SetQuestionAnswer(answer); }

    // An active customer (unless told) with a name, a balance and an initial balance.
    void AddCustomer(const juxString& number, const juxString& first, const juxString& last,
                     const juxString& balance = u"0.00", const juxString& initial = u"0.00",
                     std::vector<SalesColumnValue> more = {}) {
        std::vector<SalesColumnValue> row = {{u"identitycustomerno", number},
                                             {u"accountno", number},
                                             {u"customerfirstname", first},
                                             {u"customerlastname", last},
                                             {u"customername", first + u" " + last},
                                             {u"customerbalance", balance},
                                             {u"initialbalance", initial},
                                             {u"isActive", u"Y"}};
        for (SalesColumnValue& value : more) {
            bool replaced = false;
            for (SalesColumnValue& existing : row) {
                if (existing.first == value.first) {
                    existing.second = value.second;
                    replaced = true;
                }
            }
            if (!replaced) {
                row.push_back(std::move(value));
            }
        }
        AddRow(u"customers", row);
    }
    // The stored customer's columns joined by "|" (trailing blanks dropped); "-" without the row.
    std::string Stored(const juxString& number, const std::vector<juxString>& columns) {
        std::vector<juxString> read = {u"identitycustomerno"};
        read.insert(read.end(), columns.begin(), columns.end());
        for (const std::string& row : Rows(u"customers", read)) {
            const size_t bar = row.find('|');
            std::string key = row.substr(0, bar);
            key.erase(key.find_last_not_of(' ') + 1);
            if (key == number.ToUtf8()) {
                return bar == std::string::npos ? std::string() : row.substr(bar + 1);
            }
        }
        return "-";
    }
    // Every address as "owner kind|owner|type|address|city|state|zip".
    std::vector<std::string> Addresses() {
        return Rows(u"addresses", {u"addressowner", u"addressownerid", u"addresstype", u"address", u"city",
                                   u"state", u"zipcode"});
    }
    // Deletes every row of the table, past the wrapper.
    void ClearTable(const juxString& table) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, table), 1);
        if (m_db->RecordsetMoveFirst(id) == 1) {
            m_db->RecordsetDeleteAll(id, -1);
            EXPECT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        }
        m_db->RecordsetClose(id);
    }

    // ---- Steps ---------------------------------------------------------------------------------------

    void Step(std::function<void()> step) { P().Then(std::move(step)); }
    bool Run(juxDialog& dialog, const std::function<void()>& steps) { return RunDialogOverFrame(P(), dialog, steps); }
    // A click on the showing control of that caption in the newest open dialog.
    void Click(const juxString& caption) {
        Step([this, caption] {
            juxDialog* dialog = FindOpenDialog<juxDialog>(P());
            ASSERT_NE(dialog, nullptr);
            juxComponent* control = FindByCaption(*dialog, caption);
            ASSERT_NE(control, nullptr) << caption.ToUtf8();
            P().Advance(600);
            ClickControl(P(), *dialog, *control);
        });
    }
    // A click on the control in the newest open dialog.
    void ClickOn(juxComponent& control) {
        Step([this, &control] {
            juxDialog* dialog = FindOpenDialog<juxDialog>(P());
            ASSERT_NE(dialog, nullptr);
            P().Advance(600);
            ClickControl(P(), *dialog, control);
        });
    }
    // Clicks into the field, empties it as a user selecting its text would, and types the text.
    void TypeInto(juxTextField& field, const std::u16string& text) {
        ClickOn(field);
        Step([this, &field, text] {
            field.SetText(juxString());
            P().TypeText(text);
        });
    }
    // A click (or a double click) in a grid row as laid out by the last paint.
    void ClickRow(juxWindow& window, juxTable& grid, size_t row, bool twice) {
        Step([this, &window, &grid, row, twice] {
            const std::vector<juxRect>& lines = grid.GetRowRects();
            ASSERT_LT(row, lines.size());
            const int x = lines[row].x + lines[row].width / 4;
            const int y = lines[row].y + lines[row].height / 2;
            P().Advance(600);
            if (twice) {
                P().DoubleClick(window.GetHandle(), x, y);
            } else {
                P().Click(window.GetHandle(), x, y);
            }
        });
    }
    // Opens the row of the list (by its customer number) in the form.
    void EditCustomer(Shared_CustomerSetup& dialog, const juxString& number) {
        Step([&dialog, number] {
            juxTable& grid = dialog.GetList().GetGrid();
            for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                juxString cell;
                grid.GetCellValue(row, u"identitycustomerno", cell);
                if (cell.Trimmed() == number) {
                    grid.SetCurrentRow(row);
                }
            }
        });
        Click(u"Edit");
    }
    // The form's first and last name.
    static void Name(Shared_CustomerSetupForm& form, const juxString& first, const juxString& last) {
        form.GetFirstNameField().SetText(first);
        form.GetLastNameField().SetText(last);
    }

    std::optional<WindowPlatformScope> m_scope;
};

#define JUX_CUSTOMER_SETUP_SCREEN_BACKENDS JUX_SALES_BACKENDS
