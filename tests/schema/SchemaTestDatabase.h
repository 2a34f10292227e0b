// A fresh database of one back-end for the schema tests: a record-file data file ("JUXDB"), an SQLite
// file ("SQLITE") or a database of its own on the MariaDB test server ("MARIADB"), with the views the
// schema tests compare against their expectations: a table's columns with the widths the database
// reports, whether an index exists and is unique, the creation order of the tables, and raw statements
// that make an older database than the schema would.
#pragma once

#include "db/juxDb.h"
#include "db/sql/SqlTestDatabase.h"
#include "db/sql/juxDbSQL.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct SchemaColumnSeen {
    juxString name;
    int width = 0;
    bool operator==(const SchemaColumnSeen&) const = default;
};

inline void PrintTo(const SchemaColumnSeen& column, std::ostream* os) {
    *os << column.name.ToUtf8() << "(" << column.width << ")";
}

class SchemaTestDatabase {
  public:
    enum class IndexKind { Missing, Plain, Unique };

    // false with Reason() when the back-end is not there.
    bool Start(const juxString& type) {
        m_type = type;
        if (type == juxDatabase::TypeRecordFile) {
            m_rootEnv.emplace("JUXGAS_ROOT", m_folder.Path());
            m_path = Utf8ToWide(m_folder.File("station.jdb"));
            m_recordFile = std::make_unique<juxDb>();
            if (m_recordFile->CreateDatabase(m_path, u"", u"", -1, u"", u"") != 1) {
                m_reason = "the data file could not be made";
                return false;
            }
            return Open();
        }
        if (!m_server.Start(type)) {
            m_reason = m_server.Reason();
            return false;
        }
        m_sql = std::make_unique<juxDbSQL>();
        return Open();
    }
    void Stop() {
        if (juxDatabase* database = Get()) {
            database->CloseDatabase();
        }
        m_recordFile.reset();
        m_sql.reset();
        m_server.Stop();
        m_rootEnv.reset();
    }
    // Closes and opens the same database again, so that what is read comes from what was stored.
    bool Reopen() {
        Get()->CloseDatabase();
        return Open();
    }

    const std::string& Reason() const { return m_reason; }
    bool IsSql() const { return m_sql != nullptr; }
    bool IsMariaDb() const { return m_server.IsMariaDb(); }
    juxDatabase* Get() { return m_recordFile ? static_cast<juxDatabase*>(m_recordFile.get()) : m_sql.get(); }
    juxDbSQL& Sql() { return *m_sql; }
    SqlTestDatabase& Server() { return m_server; }

    // The columns in stored order with their widths; empty for a table that does not exist.
    std::vector<SchemaColumnSeen> Columns(const juxString& table) {
        TableStructure structure;
        std::vector<SchemaColumnSeen> columns;
        if (!Get()->GetTableInfo(structure, table)) {
            return columns;
        }
        for (int i = 0; i < structure.ColumnCount; ++i) {
            const auto slot = static_cast<size_t>(i);
            columns.push_back({GetStructureName(structure.ColumnNames[slot]), structure.ColumnSizes[slot]});
        }
        return columns;
    }

    // SQL back-ends: the index the SQL object names table + "_" + column, as the catalogue has it.
    IndexKind Index(const juxString& table, const juxString& column) {
        const juxString name = table + u"_" + column;
        const juxString sql =
            IsMariaDb() ? u"SELECT non_unique AS v FROM information_schema.statistics WHERE table_schema = "
                          u"DATABASE() AND table_name = '" +
                              table + u"' AND index_name = '" + name + u"'"
                        : u"SELECT \"unique\" AS v FROM pragma_index_list('" + table + u"') WHERE name = '" +
                              name + u"'";
        const juxString value = QueryValue(*m_sql, sql);
        if (value.IsEmpty()) {
            return IndexKind::Missing;
        }
        // MariaDB says non_unique, SQLite says unique.
        const bool unique = IsMariaDb() ? value == u"0" : value == u"1";
        return unique ? IndexKind::Unique : IndexKind::Plain;
    }

  private:
    bool Open() {
        if (m_recordFile) {
            if (m_recordFile->OpenDatabase(m_path, u"", -1, u"", u"") != 1) {
                m_reason = "the data file could not be opened";
                return false;
            }
            return true;
        }
        if (m_server.Open(*m_sql) != 1) {
            m_reason = "the SQL database could not be opened";
            return false;
        }
        return true;
    }

    juxTestFolder m_folder;
    std::optional<juxScopedEnv> m_rootEnv;
    juxString m_type;
    juxString m_path;
    std::string m_reason;
    std::unique_ptr<juxDb> m_recordFile;
    SqlTestDatabase m_server;
    std::unique_ptr<juxDbSQL> m_sql;
};

// The fixture: one fresh database per test of the back-end given as the parameter. A missing MariaDB
// server skips (fails under CI=true).
class SchemaBackendTest : public ::testing::TestWithParam<const char16_t*> {
  protected:
    void SetUp() override {
        if (!m_env.Start(GetParam())) {
            if (juxString(GetParam()) == juxDatabase::TypeMariaDb) {
                JUX_REQUIRE_MARIADB(m_env.Server().Facts(), m_env.Reason());
            }
            FAIL() << m_env.Reason();
        }
        m_db = m_env.Get();
    }
    void TearDown() override { m_env.Stop(); }

    // The standard columns CreateTable gives a new table, in stored order with their widths.
    std::vector<SchemaColumnSeen> StandardColumns() const {
        if (m_env.IsSql()) {
            return {{u"juxuid", 30},     {u"lastupdatedate", 8}, {u"updatedatetime", 17},
                    {u"locationid", 20}, {u"isactive", 1},       {u"CreatedDate", 10}};
        }
        return {{u"locationid", 60}, {u"isactive", 3}, {u"CreatedDate", 30}, {u"updatedatetime", 51}};
    }
    // The width a text column of size characters, or an integer column (size 0 with integer), receives.
    int Width(bool integer, int size) const {
        if (m_env.IsSql()) {
            return integer ? 30 : (size <= 60 ? 3 * size : size);
        }
        return integer ? 15 : 3 * size;
    }

    SchemaTestDatabase m_env;
    juxDatabase* m_db = nullptr;
};

inline std::string SchemaBackendName(const ::testing::TestParamInfo<const char16_t*>& info) {
    return juxString(info.param).ToUtf8();
}

#define JUX_SCHEMA_BACKENDS                                                                                  \
    ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite, juxDatabase::TypeMariaDb)
