#include "db/juxFilterColumn.h"

#include "db/SqliteDatabase.h"

namespace {

// An optional sign, digits and at most one decimal point.
bool IsPlainNumber(const juxString& text) {
    int i = 0;
    const int length = text.GetLength();
    if (i < length && (text.GetAt(i) == u'+' || text.GetAt(i) == u'-')) {
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < length; ++i) {
        const char16_t ch = text.GetAt(i);
        if (ch >= u'0' && ch <= u'9') {
            digits = true;
        } else if (ch == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

// A name of letters, digits and underscores that begins with a letter.
bool IsColumnName(const juxString& text) {
    const char16_t first = text.GetAt(0);
    return ((first >= u'a' && first <= u'z') || (first >= u'A' && first <= u'Z')) && IsPlainIdentifier(text);
}

juxString MariaDbEscape(const juxString& value) {
    juxString out;
    for (int i = 0; i < value.GetLength(); ++i) {
        const char16_t ch = value.GetAt(i);
        switch (ch) {
        case u'\\':
            out += u"\\\\";
            break;
        case u'\'':
            out += u"\\'";
            break;
        case u'"':
            out += u"\\\"";
            break;
        case u'\n':
            out += u"\\n";
            break;
        case u'\r':
            out += u"\\r";
            break;
        case 0x1A:
            out += u"\\Z";
            break;
        default:
            out += ch;
            break;
        }
    }
    return out;
}

// The escape character of every LIKE the builder writes. Not the backslash: MariaDB's literals and
// its default LIKE escape would both read it, so one typed would need escaping twice over.
constexpr char16_t kLikeEscape = u'!';

// The typed value as a LIKE pattern that matches only itself: the wildcards "%" and "_", SQL Server's
// character class "[" and the escape character each get the escape character before them. The
// record-file database compares a "contains" value literally, and the SQL back-ends must agree.
juxString EscapeLikeValue(const juxString& value, const juxString& dialect) {
    const bool brackets = dialect.EqualsNoCase(u"SQLSERVER");
    juxString out;
    for (int i = 0; i < value.GetLength(); ++i) {
        const char16_t ch = value.GetAt(i);
        if (ch == u'%' || ch == u'_' || ch == kLikeEscape || (brackets && ch == u'[')) {
            out += kLikeEscape;
        }
        out += ch;
    }
    return out;
}

} // namespace

juxString EscapeLiteral(const juxString& value, const juxString& dialect, const juxLiteralEscaper& escaper) {
    if (dialect.EqualsNoCase(u"MARIADB")) {
        return escaper ? escaper(value) : MariaDbEscape(value);
    }
    juxString escaped(value);
    return escaped.Replace(u"'", u"''");
}

bool IsDigitsOnlyTextFilter(const juxFilterColumn& filter) {
    if (filter.numeric != 0) {
        return false;
    }
    const juxString& op = filter.op;
    if (op != u"=" && op != u"<>" && op != u"<" && op != u"<=" && op != u">" && op != u">=") {
        return false;
    }
    const int length = filter.value.GetLength();
    for (int i = 0; i < length; ++i) {
        const char16_t ch = filter.value.GetAt(i);
        if (ch < u'0' || ch > u'9') {
            return false;
        }
    }
    return length > 0;
}

bool BuildWhereClause(const std::vector<juxFilterColumn>& filters, int caseFold, const juxString& dialect,
                      juxString& condition, const juxLiteralEscaper& escaper, const juxNumericReader& numbers) {
    condition = juxString();
    juxString text;
    bool first = true;
    for (const juxFilterColumn& filter : filters) {
        if (!IsPlainIdentifier(filter.column)) {
            return false;
        }
        juxString value(filter.value);
        if (caseFold) {
            value.MakeUpper();
        }
        if (!first) {
            text += u" and ";
        }
        first = false;
        const juxString term =
            caseFold && !IsDigitsOnlyTextFilter(filter) ? u"UPPER(" + filter.column + u")" : filter.column;
        const juxString escaped = EscapeLiteral(value, dialect, escaper);
        // A numeric value goes in bare only when it cannot be anything but a number or a column name.
        const bool bare = filter.numeric && (IsPlainNumber(value) || IsColumnName(value));
        const juxString literal = bare ? value : u"'" + escaped + u"'";
        const juxString& op = filter.op;
        const bool ordering = op == u">" || op == u">=" || op == u"<" || op == u"<=";
        if (bare && ordering && numbers) {
            // Amounts are stored as text: "50.00" < "150.00" must hold as numbers.
            // The column as named: the upper-cased copy is for text comparisons only.
            const juxString other =
                IsPlainNumber(value) ? numbers(u"'" + value + u"'") : numbers(filter.value);
            text += numbers(filter.column) + op + other;
        } else if (op.EqualsNoCase(u"contains") || op.EqualsNoCase(u"startsWith") || op.EqualsNoCase(u"endsWith") ||
            op.EqualsNoCase(u"%")) {
            const juxString likeEscaped = EscapeLiteral(EscapeLikeValue(value, dialect), dialect, escaper);
            juxString pattern;
            if (bare) {
                pattern = value;
            } else if (op.EqualsNoCase(u"contains")) {
                pattern = u"'%" + likeEscaped + u"%'";
            } else if (op.EqualsNoCase(u"endsWith")) {
                pattern = u"'%" + likeEscaped + u"'";
            } else {
                pattern = u"'" + likeEscaped + u"%'";
            }
            text += term + u" LIKE " + pattern;
            if (!bare) {
                text += juxString(u" ESCAPE '") + kLikeEscape + u"'";
            }
        } else if (op == u"<>") {
            text += u"(" + term + u"<>" + literal + u" or " + filter.column + u" IS NULL " + u" )";
        } else if (op == u"=" || op == u">" || op == u">=" || op == u"<" || op == u"<=") {
            text += term + op + literal;
        } else {
            // Operators reach the text as they stand, so only the known ones are taken.
            return false;
        }
    }
    condition = text;
    return true;
}
