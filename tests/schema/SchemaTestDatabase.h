// A fresh database of one back-end for the schema tests: a record-file data file ("JUXDB"), an SQLite
// file ("SQLITE") or a database of its own on the MariaDB test server ("MARIADB"), with the views the
// schema tests compare against their expectations: a table's columns with the widths the database
// reports, whether an index exists and is unique, the creation order of the tables, and raw statements
// that make an older database than the schema would. Each database writes the application log into a
// file of its own.
#pragma once

#include "ExpectedSchema.h"
#include "SchemaTemplates.h"
#include "core/juxLog.h"
#include "db/juxDb.h"
#include "schema/CreateDatabaseTables.h"
#include "db/sql/SqlTestDatabase.h"
#include "db/sql/juxDbSQL.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <unistd.h>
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
            m_logPath = m_folder.File("application.log");
            juxSetApplicationLogPath(Utf8ToWide(m_logPath));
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
        juxSetApplicationLogPath(juxString());
        m_rootEnv.reset();
    }
    // Closes and opens the same database again, so that what is read comes from what was stored.
    bool Reopen() {
        Get()->CloseDatabase();
        return Open();
    }

    // Makes in this fresh database the tables build makes, and gives the application log lines of the
    // build. The first process of the test run that asks for key on this back-end runs build and keeps
    // what it made as the run's template (SchemaTemplates.h); every later one copies the template, a
    // file copy or a copy of each table on the server, and finds the build's lines in its application
    // log as if it had built. The database is opened again afterwards. False with Reason() when the
    // copy failed.
    bool MakeTables(const std::string& key, const std::function<void(juxDatabase&)>& build,
                    std::vector<std::string>* buildLog = nullptr) {
        namespace templates = schema_templates;
        const std::string type = m_type.ToUtf8();
        const std::string name = templates::TemplateName(type, key);
        const templates::Lock lock(name);
        const std::filesystem::path logPath = templates::Folder() / (name + ".log");
        std::string log;
        if (IsMariaDb()) {
            const std::string copy = templates::TemplateDatabase(type, key);
            const bool ready =
                !m_server
                     .AdminColumn("SELECT table_name FROM information_schema.tables WHERE table_schema = '" +
                                  copy + "' AND table_name = '" + kReadyTable + "'")
                     .empty() &&
                templates::ReadWhole(logPath, log);
            if (ready) {
                if (!CopyDatabase(copy, m_server.DatabaseName())) {
                    return false;
                }
                AppendToLog(log);
            } else {
                log = BuildLogged(build);
                DropOlderTemplateDatabases();
                if (!m_server.Admin("DROP DATABASE IF EXISTS " + copy) ||
                    !m_server.Admin("CREATE DATABASE " + copy + " CHARACTER SET utf8mb4") ||
                    !CopyDatabase(m_server.DatabaseName(), copy)) {
                    m_reason = "the template database " + copy + " could not be made";
                    return false;
                }
                templates::WriteWhole(logPath, log);
                m_server.Admin("CREATE TABLE " + copy + "." + kReadyTable + " (ready INT)");
            }
        } else {
            const std::filesystem::path file = templates::Folder() / (name + ".db");
            const std::filesystem::path own = OwnFile();
            std::error_code error;
            if (std::filesystem::exists(file, error) && templates::ReadWhole(logPath, log)) {
                Get()->CloseDatabase();
                if (!templates::CopyWhole(file, own)) {
                    m_reason = "the template " + file.string() + " could not be copied";
                    return false;
                }
                AppendToLog(log);
            } else {
                log = BuildLogged(build);
                Get()->CloseDatabase();
                templates::RemoveOlderBuilds();
                templates::WriteWhole(logPath, log);
                if (!templates::CopyWhole(own, file)) {
                    m_reason = "the template " + file.string() + " could not be written";
                    return false;
                }
            }
        }
        if (buildLog != nullptr) {
            *buildLog = WithoutStamps(log);
        }
        return IsMariaDb() ? Reopen() : Open();
    }
    // MakeTables for the whole schema with CreateDatabaseTables.
    bool CreateWholeSchema(std::vector<std::string>* buildLog = nullptr) {
        return MakeTables(
            "the whole schema", [](juxDatabase& database) { CreateDatabaseTables(&database); }, buildLog);
    }
    // MakeTables for the tables with CreateSchemaTables.
    bool CreateTables(std::span<const juxSchemaTable> tables) {
        return MakeTables(schema_templates::TablesKey(tables),
                          [&](juxDatabase& database) { CreateSchemaTables(database, tables); });
    }

    const std::string& Reason() const { return m_reason; }
    // The record-file database's data file (empty on SQL).
    const juxString& DataFilePath() const { return m_path; }
    bool IsSql() const { return m_sql != nullptr; }
    bool IsMariaDb() const { return m_server.IsMariaDb(); }
    juxDatabase* Get() { return m_recordFile ? static_cast<juxDatabase*>(m_recordFile.get()) : m_sql.get(); }
    juxDbSQL& Sql() { return *m_sql; }
    SqlTestDatabase& Server() { return m_server; }

    // The application log's lines without their time stamps ("YYYYMMDDHHMMSS: ").
    std::vector<std::string> LogLines() const { return WithoutStamps(ReadLog()); }
    // The lines of a log text without their time stamps.
    static std::vector<std::string> WithoutStamps(const std::string& log) {
        std::istringstream text(log);
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            const size_t stamp = line.find(": ");
            lines.push_back(stamp == std::string::npos ? line : line.substr(stamp + 2));
        }
        return lines;
    }
    void ClearLog() const {
        if (m_recordFile) {
            ::unlink(m_logPath.c_str());
        } else {
            m_server.ClearLog();
        }
    }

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
    // column: one column, or the comma list of an index over several.
    IndexKind Index(const juxString& table, const juxString& column) {
        const juxString name = juxDbSQL::IndexName(table, column);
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
    std::string ReadLog() const { return m_recordFile ? juxTestFolder::ReadAll(m_logPath) : m_server.ReadLog(); }
    std::string LogPath() const { return m_recordFile ? m_logPath : m_server.LogPath(); }
    // Runs build and gives what it wrote to the application log.
    std::string BuildLogged(const std::function<void(juxDatabase&)>& build) {
        const size_t before = ReadLog().size();
        build(*Get());
        const std::string after = ReadLog();
        return after.size() >= before ? after.substr(before) : after;
    }
    void AppendToLog(const std::string& text) const {
        std::ofstream(LogPath(), std::ios::binary | std::ios::app) << text;
    }
    // Marks a template database as whole; it is not copied.
    static constexpr const char* kReadyTable = "jux_template_ready";

    // The file of a file back-end's database.
    std::filesystem::path OwnFile() const {
        return m_recordFile ? std::filesystem::path(m_path.ToUtf8())
                            : std::filesystem::path(m_server.Connection().ToUtf8());
    }
    // Every table of database from with its rows into database to, in place of a table of the same name.
    bool CopyDatabase(const std::string& from, const std::string& to) {
        const std::vector<std::string> tables =
            m_server.AdminColumn("SELECT table_name FROM information_schema.tables WHERE table_schema = '" + from +
                                 "' AND table_type = 'BASE TABLE' AND table_name <> '" + kReadyTable + "'");
        for (const std::string& table : tables) {
            const std::string source = from + ".`" + table + "`";
            const std::string target = to + ".`" + table + "`";
            if (!m_server.Admin("DROP TABLE IF EXISTS " + target) ||
                !m_server.Admin("CREATE TABLE " + target + " LIKE " + source) ||
                !m_server.Admin("INSERT INTO " + target + " SELECT * FROM " + source)) {
                m_reason = "table " + table + " could not be copied from " + from + " to " + to;
                return false;
            }
        }
        return true;
    }
    // The template databases of this executable's older builds.
    void DropOlderTemplateDatabases() {
        const std::string prefix = schema_templates::ExecutableDatabasePrefix();
        const std::string current = prefix + schema_templates::Hex(schema_templates::BuildStamp(), 8) + "_";
        for (const std::string& database : m_server.AdminColumn(
                 "SELECT schema_name FROM information_schema.schemata WHERE schema_name LIKE '" + prefix + "%'")) {
            if (!database.starts_with(current)) {
                m_server.Admin("DROP DATABASE IF EXISTS " + database);
            }
        }
    }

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
        // A test database needs no durability: SQLite would wait for the disk after each of the schema's
        // few thousand statements and after each row. Per connection.
        if (!IsMariaDb()) {
            m_sql->ExecuteSQL(u"PRAGMA synchronous=OFF", 0);
        }
        return true;
    }

    juxTestFolder m_folder;
    std::optional<juxScopedEnv> m_rootEnv;
    juxString m_type;
    juxString m_path;
    std::string m_logPath;
    std::string m_reason;
    std::unique_ptr<juxDb> m_recordFile;
    SqlTestDatabase m_server;
    std::unique_ptr<juxDbSQL> m_sql;
};

// The fixture: one fresh database per test of the back-end given as the parameter. A missing MariaDB
// server skips (fails under CI=true); a server that runs otherwise than the tests rely on fails first.
class SchemaBackendTest : public ::testing::TestWithParam<const char16_t*> {
  protected:
    SchemaBackendTest() : m_env(m_ownEnv) {}
    // A fixture whose database outlives the test (one built schema shared by a suite's tests).
    explicit SchemaBackendTest(SchemaTestDatabase& env) : m_env(env) {}

    void SetUp() override {
        if (!m_env.Start(GetParam())) {
            if (juxString(GetParam()) == juxDatabase::TypeMariaDb) {
                JUX_REQUIRE_MARIADB(m_env.Server().Facts(), m_env.Reason());
            }
            FAIL() << m_env.Reason();
        }
        m_db = m_env.Get();
        if (m_env.IsMariaDb()) {
            ExpectStrictServer();
        }
    }
    void TearDown() override { m_env.Stop(); }

    // utf8mb4 by default, InnoDB's strict mode, a strict SQL mode and table names compared with case:
    // what the row-size fallback, the character set and the letter-case checks are about.
    void ExpectStrictServer() {
        juxDbSQL& sql = m_env.Sql();
        ASSERT_EQ(QueryValue(sql, u"SELECT @@character_set_server AS v"), u"utf8mb4");
        ASSERT_EQ(QueryValue(sql, u"SELECT @@innodb_strict_mode AS v"), u"1");
        ASSERT_TRUE(QueryValue(sql, u"SELECT @@sql_mode AS v").Contains(u"STRICT_TRANS_TABLES", 1));
        ASSERT_EQ(QueryValue(sql, u"SELECT @@lower_case_table_names AS v"), u"0");
    }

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

    // The standard columns, then the listed ones; a listed column that is there already (CreatedDate, the
    // second sdate of addresses) keeps its first place.
    std::vector<SchemaColumnSeen> ExpectedColumns(const ExpectedTable& table) const {
        std::vector<SchemaColumnSeen> columns = StandardColumns();
        for (const ExpectedColumn& column : table.columns) {
            const bool there = std::any_of(columns.begin(), columns.end(), [&](const SchemaColumnSeen& seen) {
                return seen.name.EqualsNoCase(column.name);
            });
            if (!there) {
                columns.push_back({column.name, Width(column.integer, column.size)});
            }
        }
        return columns;
    }
    // Every expected table with exactly its columns in order and widths and, on SQL, its indexes.
    void ExpectWholeSchema() {
        for (const ExpectedTable& table : ExpectedSchema()) {
            SCOPED_TRACE(table.name.ToUtf8());
            EXPECT_EQ(m_env.Columns(table.name), ExpectedColumns(table));
            if (!m_env.IsSql()) {
                continue;
            }
            for (const ExpectedIndex& index : table.indexes) {
                SCOPED_TRACE(index.column.ToUtf8());
                EXPECT_EQ(m_env.Index(table.name, index.column), index.unique
                                                                     ? SchemaTestDatabase::IndexKind::Unique
                                                                     : SchemaTestDatabase::IndexKind::Plain);
            }
            // Every table's rows are written back by their key.
            EXPECT_EQ(m_env.Index(table.name, u"juxuid"), SchemaTestDatabase::IndexKind::Plain);
        }
    }

    SchemaTestDatabase m_ownEnv;
    SchemaTestDatabase& m_env;
    juxDatabase* m_db = nullptr;
};

inline std::string SchemaBackendName(const ::testing::TestParamInfo<const char16_t*>& info) {
    return juxString(info.param).ToUtf8();
}

#define JUX_SCHEMA_BACKENDS                                                                                  \
    ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite, juxDatabase::TypeMariaDb)
