// The databases a test program's fixtures share: one per key (a back-end and a set of tables) for the
// whole program, its tables made on first use (built once per test run, copied from that build
// afterwards: the schema takes seconds on SQL) and emptied before each test; stopped when the program's
// tests end.
#pragma once

#include "schema/juxSchemaTable.h"
#include "tests/schema/SchemaTestDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class SharedTestDatabases : public ::testing::Environment {
  public:
    // The database of key on the back-end type with tables and no rows; null with why when it cannot
    // start. serverMissing: the MariaDB test server is not there (the test skips, or fails under CI=true).
    static SchemaTestDatabase* Emptied(const std::string& key, const juxString& type,
                                       const std::vector<juxSchemaTable>& tables, std::string& why,
                                       bool& serverMissing) {
        Entry& entry = All()[key];
        if (!entry.started) {
            entry.started = true;
            entry.database = std::make_unique<SchemaTestDatabase>();
            if (!entry.database->Start(type)) {
                entry.why = entry.database->Reason();
                entry.serverMissing = type == juxDatabase::TypeMariaDb && !entry.database->Server().Facts();
                entry.database.reset();
            } else if (!entry.database->CreateTables(tables)) {
                entry.why = entry.database->Reason();
                entry.database->Stop();
                entry.database.reset();
            }
        }
        if (!entry.database) {
            why = entry.why;
            serverMissing = entry.serverMissing;
            return nullptr;
        }
        // A test may have closed it; what is read comes from what was stored.
        if (!entry.database->Reopen()) {
            why = entry.database->Reason();
            return nullptr;
        }
        juxDatabase& database = *entry.database->Get();
        for (const juxSchemaTable& table : tables) {
            uint32_t id = 0;
            if (database.CreateRecordset(id) != 1) {
                continue;
            }
            if (database.RecordsetOpen(id, juxString(table.name)) == 1 &&
                database.RecordsetMoveFirst(id) == 1) {
                database.RecordsetDeleteAll(id, -1);
                database.RecordsetUpdate(id, -1);
            }
            database.RecordsetClose(id);
        }
        return entry.database.get();
    }
    void TearDown() override {
        for (auto& [key, entry] : All()) {
            if (entry.database) {
                entry.database->Stop();
            }
        }
        All().clear();
    }

  private:
    struct Entry {
        bool started = false;
        bool serverMissing = false;
        std::unique_ptr<SchemaTestDatabase> database;
        std::string why;
    };
    static std::map<std::string, Entry>& All() {
        static std::map<std::string, Entry> entries;
        return entries;
    }
};

inline ::testing::Environment* const g_sharedTestDatabases =
    ::testing::AddGlobalTestEnvironment(new SharedTestDatabases);
