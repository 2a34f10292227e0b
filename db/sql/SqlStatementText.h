// The texts of the statements an SQL recordset sends: the numeric reading of a text column per
// dialect, the aggregate select items, and the INSERT, UPDATE and DELETE of the write-back keyed by a
// row's juxuid. Dialects are database type words, compared ignoring case. Names are written as they
// are (the caller passes only plain identifiers); values arrive as finished literals.
#pragma once

#include "core/juxString.h"

#include <vector>

class SqlStatementText {
  public:
    // The names joined by "," without blanks.
    static juxString JoinNames(const std::vector<juxString>& names);
    // The expression that reads a text column as a decimal(18,2), an empty, NULL or non-numeric text
    // counting as 0, so that one stray value cannot make a total fail:
    //   "SQLSERVER": COALESCE(TRY_CAST(c as decimal(18,2)),0)
    //   "DB2":       CASE WHEN REGEXP_LIKE(TRIM(c),'<number>') THEN CAST(TRIM(c) as decimal(18,2)) ELSE 0 END
    //   others:      CAST(IFNULL(NULLIF(c,''),0) as decimal(18,2))
    static juxString NumericExpression(const juxString& column, const juxString& dialect);
    static juxString SumExpression(const juxString& column, const juxString& dialect, const juxString& alias);
    static juxString AvgExpression(const juxString& column, const juxString& dialect, const juxString& alias);
    static juxString CountExpression(const juxString& column, const juxString& alias);
    // The select item of "SUM", "AVG" or "COUNT" (any case) with the column as its alias; empty for
    // any other function.
    static juxString AggregateItem(const juxString& function, const juxString& column,
                                   const juxString& dialect);

    // " WHERE keyColumn='key'"; key is the escaped inside of the literal. The bare column, so the
    // column's index serves it: the keys this system makes are digits, which no case folding changes.
    static juxString KeyCondition(const juxString& keyColumn, const juxString& escapedKey);
    // "INSERT INTO t(a,b) VALUES ('1','2')".
    static juxString Insert(const juxString& table, const std::vector<juxString>& columns,
                            const std::vector<juxString>& literals);
    // "INSERT INTO t(a,b) VALUES ('1','2'),('3','4')": the rows' literals; one row gives Insert's text.
    static juxString InsertRows(const juxString& table, const std::vector<juxString>& columns,
                                const std::vector<const std::vector<juxString>*>& rows);
    // "UPDATE t SET a='1',b='2'" + the key condition.
    static juxString Update(const juxString& table, const std::vector<juxString>& columns,
                            const std::vector<juxString>& literals, const juxString& keyColumn,
                            const juxString& escapedKey);
    // A SELECT that takes row locks until its transaction ends, for the dialects that have them:
    //   "MARIADB", "DB2": the text + " FOR UPDATE";
    //   "SQLSERVER":      " WITH (UPDLOCK, ROWLOCK)" after the first table named after FROM;
    //   others:           empty (no way known).
    // String literals are never read as words.
    static juxString LockedSelect(const juxString& select, const juxString& dialect);

    // "DELETE FROM t" + the key condition.
    static juxString Delete(const juxString& table, const juxString& keyColumn, const juxString& escapedKey);
};
