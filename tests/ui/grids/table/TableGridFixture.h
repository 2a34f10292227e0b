// Helpers of the table grid's tests: the application database made through the application's own
// factory from a settings file of a fresh station root (an SQLite file or a record-file database), with
// tables filled through the database interface; message boxes recorded; a grid probe that opens what the
// mouse and keys would change (the choice list, the current row beyond the rows) and reads the local
// store; and a short form of AddColumn.
#pragma once

#include "core/juxApplication.h"
#include "core/juxFile.h"
#include "core/juxLog.h"
#include "core/juxMessageBox.h"
#include "db/juxApplicationDatabase.h"
#include "db/juxDatabase.h"
#include "db/juxDb.h"
#include "db/sql/juxDatabaseFactory.h"
#include "db/sql/juxDbSQL.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"
#include "ui/grids/table/juxTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What a column gets besides key, caption and kind.
struct ColumnOptions {
    int width = 100;
    int alignment = 0;
    int editable = 0;
    int visible = 1;
    int showTotal = 0;
    int storeWidth = 40;
    const char16_t* mask = u"";
};

inline int AddTestColumn(juxTable& grid, const juxString& key, const juxString& caption, int kind,
                         const ColumnOptions& options = {}) {
    return grid.AddColumn(key, caption, options.width, options.alignment, options.editable, kind,
                          options.mask, 0, 0, juxColor(255, 255, 255), juxColor(0, 0, 0), options.visible, 0,
                          0, 0, options.showTotal, juxString(), juxString(), options.storeWidth);
}

// The grid with what the later input code sets, for the tests of drawing and rows.
class TableProbe : public juxTable {
  public:
    using juxTable::m_choiceListOpen;
    using juxTable::m_columns;
    using juxTable::m_currentRow;
    using juxTable::m_firstShownChoice;
    using juxTable::m_localStore;
    using juxTable::m_recordsetId;
    using juxTable::m_selectedChoice;

    // The local store's own value of a cell, past the grid.
    juxString StoredValue(int64_t row, const juxString& key) {
        juxString value;
        m_localStore.RecordsetSetBookmark(m_recordsetId, row);
        m_localStore.RecordsetGetFieldValue(m_recordsetId, key, value);
        return value;
    }
};

// The application database of one back-end ("SQLITE" or "JUXDB") for one test, made by the factory
// from the settings file and opened; gone again (closed and deleted) when the object dies.
class GridTestDatabase {
  public:
    explicit GridTestDatabase(const std::string& backend) : m_sql(backend == "SQLITE") {
        juxSetApplicationLogPath(Utf8ToWide(m_folder.File("application.log")));
        juxRegisterDatabaseFactory();
        juxFile::CreateFolder(Utf8ToWide(m_folder.File("juxGas/")));
        const std::string path = m_folder.File(m_sql ? "station.db" : "juxGas/station.jdb");
        m_folder.Write("juxGas/juxGas.ini",
                       std::string("[CONNECTIONTYPE]\r\nSqlDb=") + (m_sql ? "Y" : "N") +
                           "\r\nSqlDialect=SQLITE\r\n[Connection]\r\nConnectionString=" + path + "\r\n");
        g_theApp().CreateDatabaseObject(SettingsPath());
        m_database = g_theApp().GetDatabase();
        if (m_database == nullptr) {
            return;
        }
        if (!m_sql) {
            m_database->CreateDatabase(Utf8ToWide(path), u"", u"", -1, u"", u"");
        }
        m_open = ConnectApplicationDatabase(m_database, SettingsPath()) == 1;
    }
    ~GridTestDatabase() {
        if (m_database != nullptr) {
            m_database->CloseDatabase();
        }
        // Without a factory the application object only deletes its database object.
        juxApplication::SetDatabaseFactory({});
        juxApplication::SetGeneralSetupReader({});
        g_theApp().CreateDatabaseObject(SettingsPath());
        juxDbSQL::SetSettingsPathProvider({});
        juxSetApplicationLogPath(juxString());
    }
    GridTestDatabase(const GridTestDatabase&) = delete;
    GridTestDatabase& operator=(const GridTestDatabase&) = delete;

    bool IsOpen() const { return m_open; }
    bool IsSql() const { return m_sql; }
    juxDatabase& Get() { return *m_database; }
    juxString SettingsPath() const { return Utf8ToWide(m_folder.File("juxGas/juxGas.ini")); }

    // A table with the standard columns and text columns of the given names (width 20).
    void MakeTable(const juxString& table, const std::vector<juxString>& columns) {
        ASSERT_EQ(m_database->CreateTable(table), 1) << LastError();
        for (const juxString& column : columns) {
            ASSERT_EQ(
                m_database->AddColumn(table, column, juxDatabase::ColumnText, 100, 20, 0, 0, 0, 0, 0, u""), 1)
                << LastError();
        }
    }
    // Appends rows of (column, value) pairs through one recordset written back once.
    void AddRows(const juxString& table,
                 const std::vector<std::vector<std::pair<juxString, juxString>>>& rows) {
        uint32_t id = 0;
        ASSERT_EQ(m_database->CreateRecordset(id), 1);
        ASSERT_EQ(m_database->RecordsetOpen(id, table), 1) << LastError();
        for (const auto& row : rows) {
            ASSERT_EQ(m_database->RecordsetAddRow(id, -1), 1);
            for (const auto& [column, value] : row) {
                ASSERT_EQ(m_database->RecordsetSetFieldValue(id, column, value, -1), 1) << column.ToUtf8();
            }
        }
        ASSERT_EQ(m_database->RecordsetUpdate(id, -1), 1) << LastError();
        m_database->RecordsetClose(id);
    }
    // One column of every row of the table, in stored order.
    std::vector<juxString> ColumnValues(const juxString& table, const juxString& column) {
        std::vector<juxString> values;
        uint32_t id = 0;
        m_database->CreateRecordset(id);
        if (m_database->RecordsetOpen(id, table) == 1) {
            for (int ok = m_database->RecordsetMoveFirst(id); ok == 1;
                 ok = m_database->RecordsetMoveNext(id)) {
                juxString value;
                m_database->RecordsetGetFieldValue(id, column, value);
                values.push_back(value);
            }
        }
        m_database->RecordsetClose(id);
        return values;
    }
    // The record file's own log (empty on SQL, which keeps none).
    std::string RecordFileLog() {
        const auto* recordFile = dynamic_cast<const juxDb*>(m_database);
        if (recordFile == nullptr) {
            return std::string();
        }
        std::ifstream log(recordFile->GetLogFilePath().ToUtf8(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    }
    std::string LastError() {
        juxString text;
        m_database->GetLastErrorText(text);
        return text.ToUtf8();
    }

  private:
    juxTestFolder m_folder;
    juxScopedEnv m_root{"JUXGAS_ROOT", m_folder.Path()};
    bool m_sql;
    juxDatabase* m_database = nullptr;
    bool m_open = false;
};

// Message boxes recorded (and answered as closed) while the object lives.
class RecordedBoxes {
  public:
    struct Box {
        juxMessageBoxKind kind;
        juxString text;
        juxString title;
    };
    RecordedBoxes() {
        juxSetMessageBoxHandler([this](juxMessageBoxKind kind, juxNativeWindow, const juxString& text,
                                       const juxString& title, int) {
            boxes.push_back(Box{kind, text, title});
            return kAnswerOk;
        });
    }
    ~RecordedBoxes() { juxSetMessageBoxHandler({}); }
    RecordedBoxes(const RecordedBoxes&) = delete;
    RecordedBoxes& operator=(const RecordedBoxes&) = delete;

    std::vector<Box> boxes;
};
