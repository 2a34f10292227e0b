// A transport for the dialects that are reached through a driver layer, for tests: it records every
// statement and query text it is given, answers queries from tables it is told about (their columns
// and rows), and fails the statements that contain a text it is told to refuse.
#pragma once

#include "db/sql/SqlTransport.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class RecordingTransport : public SqlTransport {
  public:
    struct Table {
        std::vector<juxColumnRecord> columns;
        std::vector<std::vector<juxString>> rows;
    };
    // What the test sees and steers; shared with the test after the object owns the transport.
    struct Script {
        std::map<std::u16string, Table> tables;
        std::vector<juxString> statements;
        juxString refuse;
        // The error text of a refused statement.
        juxString refusal = u"refused by the test";
        int commits = 0;
        int rollbacks = 0;
    };

    explicit RecordingTransport(std::shared_ptr<Script> script) : m_script(std::move(script)) {}

    bool Connect(const juxString&) override { return true; }
    bool Disconnect() override { return true; }
    bool Execute(const juxString& sql) override {
        m_script->statements.push_back(sql);
        if (!m_script->refuse.IsEmpty() && sql.Contains(m_script->refuse, 1)) {
            m_error = m_script->refusal;
            return false;
        }
        return true;
    }
    bool BeginTransaction() override { return true; }
    bool CommitTransaction() override {
        ++m_script->commits;
        return true;
    }
    bool RollbackTransaction() override {
        ++m_script->rollbacks;
        return true;
    }
    // Every query of a known table gives that table's columns and rows.
    bool OpenQuery(const juxString& sql, std::vector<juxString>& columnNames) override {
        m_script->statements.push_back(sql);
        m_rows = nullptr;
        m_next = 0;
        const int from = sql.Find(u" FROM ", 0, 1);
        if (from < 0) {
            m_error = u"no FROM";
            return false;
        }
        juxString rest = sql.Mid(from + 6, sql.GetLength());
        const int end = rest.Find(u" ", 0, 1);
        const juxString table = end < 0 ? rest : rest.Left(end);
        const auto found = m_script->tables.find(table.Str());
        if (found == m_script->tables.end()) {
            m_error = u"Invalid object name";
            return false;
        }
        for (const juxColumnRecord& column : found->second.columns) {
            columnNames.push_back(column.name);
        }
        m_rows = &found->second.rows;
        return true;
    }
    bool FetchNext() override {
        if (m_rows == nullptr || m_next >= m_rows->size()) {
            return false;
        }
        m_current = (*m_rows)[m_next++];
        return true;
    }
    juxString GetField(int index) override {
        return index >= 0 && static_cast<size_t>(index) < m_current.size()
                   ? m_current[static_cast<size_t>(index)]
                   : juxString();
    }
    void CloseQuery() override { m_rows = nullptr; }
    bool ListTables(std::vector<juxString>& tables) override {
        for (const auto& entry : m_script->tables) {
            tables.push_back(juxString(std::u16string_view(entry.first)));
        }
        return true;
    }
    bool ListColumns(const juxString& table, std::vector<juxColumnRecord>& columns) override {
        const auto found = m_script->tables.find(table.Str());
        if (found == m_script->tables.end()) {
            m_error = u"Invalid object name";
            return false;
        }
        columns = found->second.columns;
        return true;
    }
    juxString GetError() const override { return m_error; }

  private:
    std::shared_ptr<Script> m_script;
    const std::vector<std::vector<juxString>>* m_rows = nullptr;
    size_t m_next = 0;
    std::vector<juxString> m_current;
    juxString m_error;
};
