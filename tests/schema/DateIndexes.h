// The plain indexes on the date columns that the reports filter on, and the schema data as it stood
// before them: every table of DatabaseTables() with its other indexes. The tests build an older
// database from it and compare what the two make.
#pragma once

#include "schema/CreateDatabaseTables.h"
#include "schema/juxSchemaTable.h"

#include <deque>
#include <vector>

struct DateIndex {
    const char16_t* table;
    const char16_t* column;
};

inline constexpr DateIndex kDateIndexes[] = {
    {u"invoice_header", u"updatedatetime"},   {u"invoice_detail", u"updatedatetime"},
    {u"payments", u"updatedatetime"},         {u"refunds", u"updatedatetime"},
    {u"credits", u"updatedatetime"},          {u"returns", u"updatedatetime"},
    {u"received_inventory", u"updatedatetime"}, {u"customer_other_charges", u"updatedatetime"},
    {u"latefees", u"updatedatetime"},         {u"paidouts", u"updatedatetime"},
    {u"gift_certificate", u"sdate"},          {u"gift_certificate", u"updatedatetime"},
    {u"PunchCards", u"CreatedDate"},
};

inline bool IsDateIndex(const juxString& table, const juxString& column) {
    for (const DateIndex& index : kDateIndexes) {
        if (table == index.table && column == index.column) {
            return true;
        }
    }
    return false;
}

// The schema data without the date indexes; the index lists live in the object.
class SchemaWithoutDateIndexes {
  public:
    SchemaWithoutDateIndexes() {
        for (juxSchemaTable table : DatabaseTables()) {
            std::vector<juxSchemaIndex>& kept = m_indexes.emplace_back();
            for (const juxSchemaIndex& index : table.indexes) {
                if (!IsDateIndex(juxString(table.name), juxString(index.column))) {
                    kept.push_back(index);
                }
            }
            table.indexes = kept;
            m_tables.push_back(table);
        }
    }
    SchemaWithoutDateIndexes(const SchemaWithoutDateIndexes&) = delete;
    SchemaWithoutDateIndexes& operator=(const SchemaWithoutDateIndexes&) = delete;

    const std::vector<juxSchemaTable>& Tables() const { return m_tables; }
    // Index calls left out against the whole schema data.
    size_t Removed() const {
        size_t whole = 0;
        size_t kept = 0;
        for (const juxSchemaTable& table : DatabaseTables()) {
            whole += table.indexes.size();
        }
        for (const juxSchemaTable& table : m_tables) {
            kept += table.indexes.size();
        }
        return whole - kept;
    }

  private:
    // A deque keeps each list where it is while more are added.
    std::deque<std::vector<juxSchemaIndex>> m_indexes;
    std::vector<juxSchemaTable> m_tables;
};
