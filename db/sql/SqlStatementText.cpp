// Statement texts of the SQL recordsets.
#include "db/sql/SqlStatementText.h"

#include "db/sql/SqlDialect.h"

// Builds SQL texts by plain concatenation, with no escaping or checking, so names, literals and
// escaped keys go in exactly as handed over. What differs between databases is left to the object
// that SqlDialect::ForType gives for the dialect word; the SUM and AVG items wrap its numeric
// expression, while COUNT and the write statements are the same for every dialect. Both INSERT
// forms share JoinNames, and UPDATE and DELETE share KeyCondition, so a change to either helper
// reaches both of its users.
juxString SqlStatementText::LockedSelect(const juxString& select, const juxString& dialect) {
    return SqlDialect::ForType(dialect).LockedSelect(select);
}

// Joins finished literals for the INSERTs as well as names, so it must add no quotes of its own.
// An empty list gives an empty text.
juxString SqlStatementText::JoinNames(const std::vector<juxString>& names) {
    juxString text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            text += u",";
        }
        text += names[i];
    }
    return text;
}

juxString SqlStatementText::NumericExpression(const juxString& column, const juxString& dialect) {
    return SqlDialect::ForType(dialect).NumericExpression(column);
}

juxString SqlStatementText::SumExpression(const juxString& column, const juxString& dialect,
                                          const juxString& alias) {
    return u"SUM(" + NumericExpression(column, dialect) + u") as " + alias;
}

juxString SqlStatementText::AvgExpression(const juxString& column, const juxString& dialect,
                                          const juxString& alias) {
    return u"AVG(" + NumericExpression(column, dialect) + u") as " + alias;
}

// Takes the column bare: SQL's COUNT skips NULL, whereas the numeric expression would turn NULL
// into 0 and have that row counted too.
juxString SqlStatementText::CountExpression(const juxString& column, const juxString& alias) {
    return u"COUNT(" + column + u") as " + alias;
}

juxString SqlStatementText::AggregateItem(const juxString& function, const juxString& column,
                                          const juxString& dialect) {
    if (function.EqualsNoCase(u"SUM")) {
        return SumExpression(column, dialect, column);
    }
    if (function.EqualsNoCase(u"AVG")) {
        return AvgExpression(column, dialect, column);
    }
    if (function.EqualsNoCase(u"COUNT")) {
        return CountExpression(column, column);
    }
    return juxString();
}

juxString SqlStatementText::KeyCondition(const juxString& keyColumn, const juxString& escapedKey) {
    return u" WHERE " + keyColumn + u"='" + escapedKey + u"'";
}

juxString SqlStatementText::Insert(const juxString& table, const std::vector<juxString>& columns,
                                   const std::vector<juxString>& literals) {
    return u"INSERT INTO " + table + u"(" + JoinNames(columns) + u") VALUES (" + JoinNames(literals) + u")";
}

juxString SqlStatementText::InsertRows(const juxString& table, const std::vector<juxString>& columns,
                                       const std::vector<const std::vector<juxString>*>& rows) {
    juxString text = u"INSERT INTO " + table + u"(" + JoinNames(columns) + u") VALUES ";
    for (size_t i = 0; i < rows.size(); ++i) {
        // The comma goes ahead of each row after the first, so none is left trailing.
        text += (i == 0 ? u"(" : u",(") + JoinNames(*rows[i]) + u")";
    }
    return text;
}

juxString SqlStatementText::Update(const juxString& table, const std::vector<juxString>& columns,
                                   const std::vector<juxString>& literals, const juxString& keyColumn,
                                   const juxString& escapedKey) {
    juxString text = u"UPDATE " + table + u" SET ";
    // Pairs columns and literals by position and stops at the shorter list: three columns with two
    // literals set the first two only.
    for (size_t i = 0; i < columns.size() && i < literals.size(); ++i) {
        if (i > 0) {
            text += u",";
        }
        text += columns[i] + u"=" + literals[i];
    }
    // The key condition brings its own leading blank, so none is added after the last value.
    return text + KeyCondition(keyColumn, escapedKey);
}

juxString SqlStatementText::Delete(const juxString& table, const juxString& keyColumn,
                                   const juxString& escapedKey) {
    return u"DELETE FROM " + table + KeyCondition(keyColumn, escapedKey);
}
