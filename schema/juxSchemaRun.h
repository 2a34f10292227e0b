// One run of the schema procedure on one database: it makes the three schema calls of each table,
// counts them, and writes to the application log one line for each refusal that is not "already
// there" (naming the table, the column or index and the database's last error text), then one summary
// line. A refusal never changes the flow: the run goes on with the next call.
//
// "Already there" is what a run on a current database is told for everything it asks: the record-file
// database's "Table already exists." and "Column already exists!", an index call on a database that
// keeps no indexes, and the servers' duplicate table, column and index errors. Such a refusal is
// counted and not logged, so the one refusal that matters stands out among some 1,400 expected ones.
#pragma once

#include "schema/juxSchemaTable.h"

#include <span>

class juxSchemaRun {
  public:
    explicit juxSchemaRun(juxDatabase& database) : m_database(database) {}
    juxSchemaRun(const juxSchemaRun&) = delete;
    juxSchemaRun& operator=(const juxSchemaRun&) = delete;

    // The key column of every row of an SQL table, which each table gets a plain index on.
    static constexpr const char16_t* kRowKeyColumn = u"juxuid";

    // CreateTable, then AddColumn per column in order, then CreateIndex per index in order, then on a
    // database that keeps indexes (SQL) a plain index on the row key column.
    void Create(const juxSchemaTable& table);
    void Create(std::span<const juxSchemaTable> tables);
    // "Schema: <calls> calls, <n> refused as already there, <m> refused otherwise".
    void LogSummary() const;

    int Calls() const { return m_calls; }
    int AlreadyThere() const { return m_alreadyThere; }
    int Refused() const { return m_refused; }

    // Whether a database's last error text after a refused schema call says the object exists.
    static bool IsAlreadyThereText(const juxString& text);

  private:
    // Counts one call with its result; what names the call in the log line ("AddColumn Bank.fax").
    void Note(int result, bool alreadyThereWithoutText, const juxString& what);

    juxDatabase& m_database;
    int m_calls = 0;
    int m_alreadyThere = 0;
    int m_refused = 0;
};
