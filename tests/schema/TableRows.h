// Reading tables back as the default-row and version-check tests compare them: chosen columns of every
// row (blanks at both ends removed), or whole rows with every column as stored, and adding rows with
// given values.
#pragma once

#include "db/juxDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// Opens table in the recordset; a table that cannot be opened fails the test, never reads as one
// without rows.
inline bool OpenOrFail(juxDatabase& db, uint32_t id, const juxString& table) {
    if (db.RecordsetOpen(id, table) != 0) {
        return true;
    }
    juxString why;
    db.GetLastErrorText(why);
    ADD_FAILURE() << "cannot open " << table.ToUtf8() << ": " << why.ToUtf8();
    return false;
}

// Each row as its values of columns joined by "|", in the order the database returns the rows; a table
// that cannot be opened fails the test (and gives no rows).
inline std::vector<std::string> ReadRows(juxDatabase& db, const juxString& table,
                                         const std::vector<juxString>& columns) {
    std::vector<std::string> rows;
    uint32_t id = 0;
    if (!db.CreateRecordset(id)) {
        return rows;
    }
    if (OpenOrFail(db, id, table)) {
        for (int more = db.RecordsetMoveFirst(id); more == 1; more = db.RecordsetMoveNext(id)) {
            std::string row;
            for (size_t i = 0; i < columns.size(); ++i) {
                juxString value;
                db.RecordsetGetFieldValue(id, columns[i], value);
                row += (i == 0 ? "" : "|") + value.Trim().ToUtf8();
            }
            rows.push_back(row);
        }
    }
    db.RecordsetClose(id);
    return rows;
}

// Every row with every column as stored, sorted, for "nothing changed" comparisons.
inline std::vector<std::string> ReadWholeTable(juxDatabase& db, const juxString& table) {
    std::vector<juxString> columns;
    db.getTableColumnsList(table, columns);
    std::vector<std::string> rows;
    uint32_t id = 0;
    if (columns.empty() || !db.CreateRecordset(id)) {
        return rows;
    }
    if (OpenOrFail(db, id, table)) {
        for (int more = db.RecordsetMoveFirst(id); more == 1; more = db.RecordsetMoveNext(id)) {
            std::string row;
            for (const juxString& column : columns) {
                juxString value;
                db.RecordsetGetFieldValue(id, column, value);
                row += column.ToUtf8() + "=" + value.ToUtf8() + "|";
            }
            rows.push_back(row);
        }
    }
    db.RecordsetClose(id);
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Adds one row with the (column, value) pairs.
inline void AddRow(juxDatabase& db, const juxString& table,
                   const std::vector<std::pair<juxString, juxString>>& values) {
    uint32_t id = 0;
    ASSERT_EQ(db.CreateRecordset(id), 1);
    ASSERT_EQ(db.RecordsetOpen(id, table), 1) << table.ToUtf8();
    ASSERT_EQ(db.RecordsetAddRow(id, -1), 1);
    for (const auto& [column, value] : values) {
        ASSERT_EQ(db.RecordsetSetFieldValue(id, column, value, -1), 1) << column.ToUtf8();
    }
    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1);
    db.RecordsetClose(id);
}
