// The fixture of the language tests: a fresh database of one back-end (the record-file database or an
// SQLite file) with the language tables (and their group) as the schema builder makes them, handed to the
// application object through a CountingDatabase, so a test sees the recordset work of each operation. The
// language state in memory (the settings and g_languageDictionary) starts empty and unloaded in every test
// and is emptied again after it. Helpers write and read the language tables directly, past the counting
// wrapper.
#pragma once

#include "core/juxApplication.h"
#include "core/juxGlobals.h"
#include "schema/CounterLookupLanguageTables.h"
#include "schema/juxSchemaTable.h"
#include "shell/language/juxLanguageSettings.h"
#include "tests/schema/SchemaTestDatabase.h"
#include "tests/support/CountingDatabase.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

// One column's value of a row the test writes.
using LanguageColumnValue = std::pair<const char16_t*, juxString>;

inline void ResetLanguageState() {
    g_languageSettings() = juxLanguageSettings();
    g_languageDictionary().Clear();
}

class LanguageTest : public ::testing::TestWithParam<const char16_t*> {
  protected:
    void SetUp() override {
        ResetLanguageState();
        ASSERT_TRUE(m_env.Start(GetParam())) << m_env.Reason();
        ASSERT_TRUE(m_env.CreateTables(CounterLookupLanguageTables())) << m_env.Reason();
        m_db = m_env.Get();
        AttachDatabase();
    }
    void TearDown() override {
        DetachDatabase();
        ResetLanguageState();
        m_env.Stop();
    }

    // Gives the application object a counting wrapper around the test's database.
    void AttachDatabase() {
        AttachCountingDatabase(*m_db, SettingsPath());
        ASSERT_NE(g_theApp().GetDatabase(), nullptr);
    }
    // Leaves the application object without a database object.
    void DetachDatabase() { g_theApp().CreateDatabaseObject(SettingsPath()); }
    juxString SettingsPath() const { return Utf8ToWide(m_folder.File("juxGas/juxGas.ini")); }

    // The wrapper the application object holds.
    CountingDatabase& Counting() { return static_cast<CountingDatabase&>(*g_theApp().GetDatabase()); }

    void AddRow(const juxString& table, std::initializer_list<LanguageColumnValue> values) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, table), 1);
        ASSERT_EQ(m_db->RecordsetAddRow(id, -1), 1);
        for (const auto& [column, value] : values) {
            ASSERT_EQ(m_db->RecordsetSetFieldValue(id, column, value, -1), 1) << juxString(column).ToUtf8();
        }
        ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
    }
    void AddLabel(std::initializer_list<LanguageColumnValue> values) {
        AddRow(kLanguageDictionaryTable, values);
    }
    void DeleteAllRows(const juxString& table) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, table), 1);
        if (m_db->RecordsetMoveFirst(id)) {
            ASSERT_EQ(m_db->RecordsetDeleteAll(id, -1), 1);
            ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        }
        m_db->RecordsetClose(id);
    }

    // Every column of each row of the table, in stored order.
    std::vector<juxDictionary> Rows(const juxString& table) {
        std::vector<juxDictionary> rows;
        uint32_t id = 0;
        EXPECT_EQ(m_db->CreateRecordset(id), 1);
        if (m_db->RecordsetOpen(id, table)) {
            for (int more = m_db->RecordsetMoveFirst(id); more; more = m_db->RecordsetMoveNext(id)) {
                juxDictionary row;
                m_db->RecordsetGetFieldAll(id, row);
                rows.push_back(row);
            }
        }
        m_db->RecordsetClose(id);
        return rows;
    }
    // The dictionary row whose label is key; an empty dictionary when there is none.
    juxDictionary Label(const juxString& key) {
        for (const juxDictionary& row : Rows(kLanguageDictionaryTable)) {
            if (row.Get(kLabelColumn) == key) {
                return row;
            }
        }
        return juxDictionary();
    }

    juxTestFolder m_folder;
    SchemaTestDatabase m_env;
    juxDatabase* m_db = nullptr;
};

inline std::string LanguageBackendName(const ::testing::TestParamInfo<const char16_t*>& info) {
    return juxString(info.param).ToUtf8();
}

#define JUX_LANGUAGE_BACKENDS ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite)
