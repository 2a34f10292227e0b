// The schema as the tests expect it, read from tests/data/schema/tables.txt: every table in creation
// order with its AddColumn calls (name, integer or text of a size, fourth argument, key flag, whether
// this system adds the column) and its CreateIndex calls. The file is written from the tables of the
// schema's description, apart from the program's sources, so a slip in either shows as a difference.
#pragma once

#include "core/juxString.h"
#include "support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

struct ExpectedColumn {
    juxString name;
    bool integer = false;
    // Characters of a text column; 0 for an integer column.
    int size = 0;
    int attribute = 100;
    bool key = false;
    bool added = false;
};

struct ExpectedIndex {
    juxString column;
    bool unique = false;
};

struct ExpectedTable {
    juxString name;
    std::vector<ExpectedColumn> columns;
    std::vector<ExpectedIndex> indexes;

    // The first column of that name; null when there is none.
    const ExpectedColumn* Column(const juxString& column) const {
        const auto found = std::find_if(columns.begin(), columns.end(),
                                        [&](const ExpectedColumn& listed) { return listed.name == column; });
        return found == columns.end() ? nullptr : &*found;
    }
};

namespace expected_schema_detail {

// One line of the file into table; false with the reason for a line it cannot read.
inline bool ReadLine(const std::string& line, std::vector<ExpectedTable>& tables, std::string& reason) {
    std::istringstream words(line);
    std::string kind;
    std::string name;
    words >> kind >> name;
    if (kind == "table") {
        tables.push_back({Utf8ToWide(name), {}, {}});
        return true;
    }
    if (tables.empty() || name.empty()) {
        reason = "a line outside a table";
        return false;
    }
    if (kind == "index") {
        std::string unique;
        words >> unique;
        tables.back().indexes.push_back({Utf8ToWide(name), unique == "unique"});
        return true;
    }
    if (kind != "column") {
        reason = "an unknown line";
        return false;
    }
    ExpectedColumn column;
    column.name = Utf8ToWide(name);
    std::string type;
    words >> type;
    if (type == "integer") {
        column.integer = true;
    } else if (type == "text" && (words >> column.size) && column.size > 0) {
        column.integer = false;
    } else {
        reason = "a column without a type";
        return false;
    }
    for (std::string word; words >> word;) {
        if (word == "key") {
            column.key = true;
        } else if (word == "added") {
            column.added = true;
        } else if (word.size() > 2 && word.front() == '[' && word.back() == ']') {
            column.attribute = std::stoi(word.substr(1, word.size() - 2));
        } else {
            reason = "an unknown word " + word;
            return false;
        }
    }
    tables.back().columns.push_back(column);
    return true;
}

inline std::vector<ExpectedTable> Read() {
    const std::string path = std::string(JUX_TEST_DATA_DIR) + "/schema/tables.txt";
    std::istringstream text(juxTestFolder::ReadAll(path));
    std::vector<ExpectedTable> tables;
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        ++number;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::string reason;
        if (!ReadLine(line, tables, reason)) {
            ADD_FAILURE() << path << ":" << number << ": " << reason;
            return {};
        }
    }
    EXPECT_FALSE(tables.empty()) << path << " holds no table";
    return tables;
}

} // namespace expected_schema_detail

// Every table in creation order, read once.
inline const std::vector<ExpectedTable>& ExpectedSchema() {
    static const std::vector<ExpectedTable> tables = expected_schema_detail::Read();
    return tables;
}

// The expected table of that name; fails the test when there is none.
inline const ExpectedTable& ExpectedTableNamed(const juxString& name) {
    static const ExpectedTable none;
    const std::vector<ExpectedTable>& tables = ExpectedSchema();
    const auto found = std::find_if(tables.begin(), tables.end(),
                                    [&](const ExpectedTable& table) { return table.name == name; });
    if (found == tables.end()) {
        ADD_FAILURE() << "no expected table " << name.ToUtf8();
        return none;
    }
    return *found;
}
