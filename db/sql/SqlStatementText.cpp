// Statement texts of the SQL recordsets.
#include "db/sql/SqlStatementText.h"

#include "db/juxDatabase.h"

namespace {

// A plain decimal number that fits decimal(18,2): a sign, at most 16 digits before the point.
constexpr const char16_t* kDb2NumberPattern = u"^[+-]?([0-9]{1,16}([.][0-9]*)?|[.][0-9]+)$";

// Where the first table named after a FROM outside string literals ends; -1 when there is none.
int EndOfFirstTable(const juxString& sql) {
    const int length = sql.GetLength();
    bool inLiteral = false;
    for (int i = 0; i < length; ++i) {
        const char16_t c = sql.GetAt(i);
        if (c == u'\'') {
            inLiteral = !inLiteral;
            continue;
        }
        if (inLiteral || i + 4 > length ||
            (i > 0 && (juxString::IsAlphaNumeric(sql.GetAt(i - 1)) || sql.GetAt(i - 1) == u'_')) ||
            !sql.Mid(i, 4).EqualsNoCase(u"FROM") ||
            (i + 4 < length && (juxString::IsAlphaNumeric(sql.GetAt(i + 4)) || sql.GetAt(i + 4) == u'_'))) {
            continue;
        }
        int start = i + 4;
        while (start < length && sql.GetAt(start) == u' ') {
            ++start;
        }
        int end = start;
        while (end < length && sql.GetAt(end) != u' ' && sql.GetAt(end) != u',' && sql.GetAt(end) != u')' &&
               sql.GetAt(end) != u';') {
            ++end;
        }
        return end > start ? end : -1;
    }
    return -1;
}

} // namespace

juxString SqlStatementText::LockedSelect(const juxString& select, const juxString& dialect) {
    if (dialect.EqualsNoCase(juxDatabase::TypeMariaDb) || dialect.EqualsNoCase(juxDatabase::TypeDb2)) {
        return select + u" FOR UPDATE";
    }
    if (!dialect.EqualsNoCase(juxDatabase::TypeSqlServer)) {
        return juxString();
    }
    const int end = EndOfFirstTable(select);
    if (end < 0) {
        return select;
    }
    return select.Left(end) + u" WITH (UPDLOCK, ROWLOCK)" + select.Mid(end, select.GetLength() - end);
}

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
    if (dialect.EqualsNoCase(juxDatabase::TypeSqlServer)) {
        return u"COALESCE(TRY_CAST(" + column + u" as decimal(18,2)),0)";
    }
    if (dialect.EqualsNoCase(juxDatabase::TypeDb2)) {
        return u"CASE WHEN REGEXP_LIKE(TRIM(" + column + u"),'" + kDb2NumberPattern + u"') THEN CAST(TRIM(" +
               column + u") as decimal(18,2)) ELSE 0 END";
    }
    return u"CAST(IFNULL(NULLIF(" + column + u",''),0) as decimal(18,2))";
}

juxString SqlStatementText::SumExpression(const juxString& column, const juxString& dialect,
                                          const juxString& alias) {
    return u"SUM(" + NumericExpression(column, dialect) + u") as " + alias;
}

juxString SqlStatementText::AvgExpression(const juxString& column, const juxString& dialect,
                                          const juxString& alias) {
    return u"AVG(" + NumericExpression(column, dialect) + u") as " + alias;
}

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
    return u" WHERE UPPER(" + keyColumn + u")=UPPER('" + escapedKey + u"')";
}

juxString SqlStatementText::Insert(const juxString& table, const std::vector<juxString>& columns,
                                   const std::vector<juxString>& literals) {
    return u"INSERT INTO " + table + u"(" + JoinNames(columns) + u") VALUES (" + JoinNames(literals) + u")";
}

juxString SqlStatementText::Update(const juxString& table, const std::vector<juxString>& columns,
                                   const std::vector<juxString>& literals, const juxString& keyColumn,
                                   const juxString& escapedKey) {
    juxString text = u"UPDATE " + table + u" SET ";
    for (size_t i = 0; i < columns.size() && i < literals.size(); ++i) {
        if (i > 0) {
            text += u",";
        }
        text += columns[i] + u"=" + literals[i];
    }
    return text + KeyCondition(keyColumn, escapedKey);
}

juxString SqlStatementText::Delete(const juxString& table, const juxString& keyColumn,
                                   const juxString& escapedKey) {
    return u"DELETE FROM " + table + KeyCondition(keyColumn, escapedKey);
}
