// The record-file database's side index: the SQLite mirror of a table's rows that answers a filtered
// open without a walk of the row chain, and the changes that keep it in step with the data file.
#include "db/juxDb.h"

#include "core/juxGlobals.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace juxDbFormat;

juxDb::IndexAnswer juxDb::MatchFromSideIndex(const juxString& table,
                                             const std::vector<juxColumnRecord>& columns,
                                             const juxDbRowFilter& filter, const RowMatch& match,
                                             const std::function<void()>& restart) {
    juxString condition;
    if (!IsPlainIdentifier(table) || !filter.BuildIndexCondition(condition)) {
        return IndexAnswer::NotAsked;
    }
    // Newest first, as the chain gives them: rows are appended, so the offsets grow with age.
    juxString sql = u"SELECT recordoffset FROM " + table;
    if (!condition.IsEmpty()) {
        sql += u" WHERE " + condition;
    }
    sql += u" ORDER BY CAST(recordoffset AS INTEGER) DESC";
    std::vector<int64_t> offsets;
    {
        SqliteCursor cursor = m_indexDatabase.CreateCursor();
        if (!cursor.Prepare(sql) || !cursor.HasStatement() || cursor.GetColumnCount() < 1) {
            return IndexAnswer::NotAsked;
        }
        while (cursor.Next()) {
            const juxString text = cursor.GetColumnText(0);
            const int64_t offset = text.ToInt64();
            if (offset <= 0 || juxString::FromInt64(offset) != text) {
                ForgetIndexedTable(table);
                return IndexAnswer::NotAsked;
            }
            offsets.push_back(offset);
        }
        if (cursor.Failed()) {
            // Offsets cut short are no answer: the chain's walk gives it.
            return IndexAnswer::NotAsked;
        }
    }
    // Every row is read and tested again: the condition leaves out what SQLite cannot answer exactly,
    // and a row that is no longer live means the mirror is out of date.
    juxDbRecordHeader header;
    std::u16string data;
    std::vector<juxString> values;
    bool given = false;
    for (const int64_t offset : offsets) {
        if (!ReadRowRecord(m_dataFile, offset, header, data, true) || header.IsDeleted() || data.empty()) {
            m_log.WriteLine(u"RecordsetOpen: the side index of " + table + u" is out of date at offset " +
                            juxString::FromInt64(offset) + u"; the table is read from the data file");
            if (given) {
                restart();
            }
            ForgetIndexedTable(table);
            return IndexAnswer::NotAsked;
        }
        juxDbRowFilter::ScanValues(data, columns, values);
        if (!filter.Holds(values)) {
            continue;
        }
        given = true;
        if (!match(offset, data)) {
            break;
        }
    }
    return IndexAnswer::Done;
}

bool juxDb::SideIndexHolds(const juxString& table) {
    const std::vector<juxString> tables = m_indexDatabase.GetTables();
    return std::any_of(tables.begin(), tables.end(),
                       [&](const juxString& name) { return name.EqualsNoCase(table); });
}

bool juxDb::CreateSideIndexTable(const juxString& table, const std::vector<juxColumnRecord>& columns) {
    // A mirror made afresh may have other columns than the one the prepared insert was made for.
    ForgetSideIndexInsert();
    bool made = IsPlainIdentifier(table) && m_indexDatabase.CreateTable(table);
    for (size_t i = 0; made && i < columns.size(); ++i) {
        made = m_indexDatabase.AddColumn(table, columns[i].name, u"varchar", columns[i].width);
    }
    made = made && m_indexDatabase.AddColumn(table, u"recordoffset", u"varchar", 40);
    // Every rewrite and deletion finds its row by the offset: without an index each would read the
    // whole mirror. An index that cannot be made leaves the mirror slower, not wrong.
    if (made) {
        m_indexDatabase.Execute(u"CREATE INDEX " + table + u"_juxrecordoffset ON " + table + u"(recordoffset)");
    }
    if (!made) {
        // A name SQLite refuses (a keyword, a clash with its own columns): this table is not mirrored.
        ForgetIndexedTable(table);
    }
    return made;
}

bool juxDb::SideIndexInsert(const juxString& table, const std::vector<juxColumnRecord>& columns,
                            const std::vector<juxString>& values, int64_t offset) {
    // One statement per mirror, prepared at its first row and run with each row's values: a text per
    // row had SQLite parse an insert of every column again for every row of the table, most of the
    // time of a big table's first open.
    const size_t count = std::min(columns.size(), values.size());
    if (m_sideIndexInsertTable.IsEmpty() || !m_sideIndexInsertTable.EqualsNoCase(table) ||
        m_sideIndexInsertColumns != count) {
        ForgetSideIndexInsert();
        if (!IsPlainIdentifier(table) || count == 0) {
            return false;
        }
        juxString names;
        juxString marks;
        for (size_t i = 0; i < count; ++i) {
            if (!IsPlainIdentifier(columns[i].name)) {
                return false;
            }
            names += columns[i].name + u",";
            marks += u"?,";
        }
        if (!m_indexDatabase.Prepare(u"INSERT INTO " + table + u"(" + names + u"recordoffset,pk,lastupdated) VALUES(" +
                                     marks + u"?,?,?)")) {
            return false;
        }
        m_sideIndexInsertTable = table;
        m_sideIndexInsertColumns = count;
    }
    std::vector<std::string>& bound = m_sideIndexInsertValues;
    bound.resize(count + 3);
    for (size_t i = 0; i < count; ++i) {
        bound[i] = values[i].ToUtf8();
    }
    bound[count] = juxString::FromInt64(offset).ToUtf8();
    bound[count + 1] = MakePkValue().ToUtf8();
    bound[count + 2] = MakeRowKey().ToUtf8();
    return m_indexDatabase.RunPrepared(bound);
}

void juxDb::ForgetSideIndexInsert() {
    m_indexDatabase.FinishPrepared();
    m_sideIndexInsertTable = juxString();
    m_sideIndexInsertColumns = 0;
}

bool juxDb::SideIndexUpdate(const juxString& table, const std::vector<juxColumnRecord>& columns,
                            const std::vector<juxString>& values, int64_t offset) {
    if (!IsPlainIdentifier(table) || columns.empty()) {
        return false;
    }
    juxString sql = u"update " + table + u" set ";
    for (size_t i = 0; i < columns.size() && i < values.size(); ++i) {
        if (!IsPlainIdentifier(columns[i].name)) {
            return false;
        }
        if (i > 0) {
            sql += u",";
        }
        sql += columns[i].name + u"=" + QuoteSqlLiteral(values[i]);
    }
    sql += u" where recordoffset='" + juxString::FromInt64(offset) + u"'";
    return m_indexDatabase.Execute(sql);
}

bool juxDb::SideIndexDelete(const juxString& table, int64_t offset) {
    return IsPlainIdentifier(table) &&
           m_indexDatabase.Execute(u"delete from " + table + u" where recordoffset='" +
                                   juxString::FromInt64(offset) + u"'");
}
