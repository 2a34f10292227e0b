// The fixture of the tests of the employee readers, the rights and the shell's security dialogs: one
// fresh database per test of the back-end given as the parameter (the record-file database, an SQLite
// file or the MariaDB test server) with the schema's security and employee tables, handed to the
// application object through a CountingDatabase (so a test can make a table's open fail), and a field
// key installed. Helpers write rows past the wrapper, enciphering what the table keeps enciphered, and
// read them back (tests/schema/TableRows.h).
#pragma once

#include "core/juxApplication.h"
#include "core/juxFieldCipher.h"
#include "core/juxFieldKey.h"
#include "schema/EmployeeTimeTables.h"
#include "schema/SetupSecurityTables.h"
#include "schema/juxSchemaTable.h"
#include "tests/schema/SchemaTestDatabase.h"
#include "tests/schema/TableRows.h"
#include "tests/support/CountingDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using EmployeeColumnValue = std::pair<juxString, juxString>;

class EmployeeTablesTest : public SchemaBackendTest {
  protected:
    void SetUp() override {
        SchemaBackendTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        InstallFieldKey();
        std::vector<juxSchemaTable> tables(SetupSecurityTables().begin(), SetupSecurityTables().end());
        tables.insert(tables.end(), EmployeeTimeTables().begin(), EmployeeTimeTables().end());
        ASSERT_TRUE(m_env.CreateTables(tables)) << m_env.Reason();
        m_db = m_env.Get();
        AttachCountingDatabase(*m_db, SettingsPath());
        ASSERT_NE(g_theApp().GetDatabase(), nullptr);
    }
    void TearDown() override {
        // Leaves the application object without a database object.
        g_theApp().CreateDatabaseObject(SettingsPath());
        juxFieldKey::Uninstall();
        SchemaBackendTest::TearDown();
    }
    // The key of the installation; a test that runs Init installs the folder's own instead.
    virtual void InstallFieldKey() {
        juxFieldKey::Install(juxFieldKey({4, 8, 15, 16, 23, 42, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89}));
    }

    juxString SettingsPath() const { return Utf8ToWide(m_folder.File("juxGas/juxGas.ini")); }
    CountingDatabase& Counting() { return static_cast<CountingDatabase&>(*g_theApp().GetDatabase()); }

    void AddRow(const juxString& table, const std::vector<EmployeeColumnValue>& values) {
        ::AddRow(*m_db, table, values);
    }
    // An employee row with the password and the social security number enciphered as the table keeps
    // them.
    void AddEmployee(const juxString& number, const juxString& userName, const juxString& password,
                     const juxString& active = u"Y", const juxString& firstName = u"Jane",
                     const juxString& ssn = u"123456789") {
        AddRow(u"employee", {{u"identityemployeeno", number},
                             {u"firstname", firstName},
                             {u"lastname", u"Roe"},
                             {u"username", userName},
                             {u"userpassword", Cipher(password)},
                             {u"ssn", Cipher(ssn)},
                             {u"userpassword_required", u"y"},
                             {u"isActive", active}});
    }
    static juxString Cipher(const juxString& plain) { return Utf8ToWide(EncryptToBase64(plain)); }

    // Chosen columns of each row joined by "|", in stored order, read past the wrapper.
    std::vector<std::string> Rows(const juxString& table, const std::vector<juxString>& columns) {
        return ReadRows(*m_db, table, columns);
    }

    juxTestFolder m_folder;
};

inline std::string EmployeeBackendName(const ::testing::TestParamInfo<const char16_t*>& info) {
    return juxString(info.param).ToUtf8();
}

#define JUX_EMPLOYEE_BACKENDS                                                                                \
    ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite, juxDatabase::TypeMariaDb)
#define JUX_EMPLOYEE_FILE_BACKENDS ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite)
