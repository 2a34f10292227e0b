// The filter, aggregate and column records of a recordset, and the builder that turns a recordset's
// filters into the condition of an SQL statement. Both database implementations use them: the SQL
// back-end for every open, the record-file engine for the query on its side index.
#pragma once

#include "core/juxString.h"

#include <functional>
#include <vector>

// One condition: column, operator ("=", "<>", ">", ">=", "<", "<=", "contains", "startsWith",
// "endsWith", "%") and value. A numeric filter's value is a plain number or the name of another
// column, written without quotes.
class juxFilterColumn {
  public:
    juxFilterColumn() = default;
    juxFilterColumn(const juxString& column, const juxString& op, const juxString& value, int numeric)
        : column(column), op(op), value(value), numeric(numeric) {}
    virtual ~juxFilterColumn() = default;
    juxFilterColumn(const juxFilterColumn&) = default;
    juxFilterColumn& operator=(const juxFilterColumn&) = default;

    juxString column;
    juxString op;
    juxString value;
    int numeric = 0;
};

// "SUM", "AVG" or "COUNT" (any case) of a column.
class juxAggregate {
  public:
    juxAggregate() = default;
    juxAggregate(const juxString& function, const juxString& column) : function(function), column(column) {}
    virtual ~juxAggregate() = default;
    juxAggregate(const juxAggregate&) = default;
    juxAggregate& operator=(const juxAggregate&) = default;

    juxString function;
    juxString column;
};

// One column of a recordset's SELECT list.
struct juxColumnRecord {
    static constexpr int kAggregateKind = 4;

    juxString name;
    juxString value; // the current cursor row's value
    int width = 0;   // characters
    int kind = 0;    // kAggregateKind for an aggregate result column
    int numeric = 0;
    int resultIndex = -1;
};

// The client library's escaping of one connection, for dialects whose literals need more than doubled
// quotes. Gives the inside of the literal.
using juxLiteralEscaper = std::function<juxString(const juxString&)>;

// The value as the inside of an SQL string literal of the dialect: single quotes doubled; for "MARIADB"
// the connection's escaper when one is given, else backslash, NUL and quote escaping as the server's
// default mode reads them.
juxString EscapeLiteral(const juxString& value, const juxString& dialect,
                        const juxLiteralEscaper& escaper = {});

// A filter compared as text (numeric 0) with "=", "<>", "<", "<=", ">" or ">=" whose value is one or
// more ASCII digits and nothing else. Upper-casing moves no stored value to the other side of such a
// comparison (it changes no digit, and a letter of either case sorts after every digit), so the bare
// column serves it and an index on the column can.
bool IsDigitsOnlyTextFilter(const juxFilterColumn& filter);

// The dialect's reading of a text expression (a column or a literal) as a number, empty, NULL and
// non-numeric text as 0.
using juxNumericReader = std::function<juxString(const juxString&)>;

// The condition text of the filters, without the word WHERE; empty for no filters. With caseFold the
// column is wrapped in UPPER() and the value upper-cased, except for IsDigitsOnlyTextFilter filters. A
// numeric filter with "<", "<=", ">" or ">=" whose value is a column name or a plain number compares
// both sides through numbers when a reader is given (the value's column, or the number as a literal).
// A filter whose column is not a plain identifier is refused: the result is false and the text is
// left empty.
bool BuildWhereClause(const std::vector<juxFilterColumn>& filters, int caseFold, const juxString& dialect,
                      juxString& condition, const juxLiteralEscaper& escaper = {},
                      const juxNumericReader& numbers = {});
