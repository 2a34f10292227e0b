/*
 * Reduces a statement to its verb and target, and blanks quoted values in a server's message.
 * DescribeStatement works on the list Words cuts from the statement, where string literals are
 * already left out, and finds the target by its position after a keyword. MaskServerMessage walks
 * the message from quote to quote and uses WordBefore and NamesAnObject to decide which quoted
 * parts stay. Both only turn text into text; they share no state and write no log themselves.
 */
#include "db/sql/SqlDiagnostics.h"

#include "core/juxLog.h"

#include <vector>

namespace {

// Longest table or database name taken into a log line.
constexpr int kMaxNameLength = 64;

// Dots, backticks and brackets count as word characters, so `shop`.`orders` or [dbo].[orders]
// stays one word and is reported as written.
bool IsWordChar(char16_t ch) {
    return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') ||
           ch == u'_' || ch == u'$' || ch == u'.' || ch == u'`' || ch == u'[' || ch == u']';
}

// The words of a statement up to a limit, string literals left out whole: '...' and "..." (a string in
// MariaDB's default mode), a doubled quote or a backslash escape staying inside.
std::vector<juxString> Words(const juxString& sql, size_t limit) {
    const std::u16string& text = sql.Str();
    std::vector<juxString> words;
    size_t i = 0;
    while (i < text.size() && words.size() < limit) {
        const char16_t ch = text[i];
        if (ch == u'\'' || ch == u'"') {
            ++i;
            while (i < text.size()) {
                // Skips the backslash and the character it escapes, so \' does not end the
                // literal. This can move i past the end, which the loop conditions allow for; an
                // unclosed literal runs to the end of the statement.
                if (text[i] == u'\\') {
                    i += 2;
                    continue;
                }
                if (text[i] == ch) {
                    if (i + 1 < text.size() && text[i + 1] == ch) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            ++i;
            continue;
        }
        if (!IsWordChar(ch)) {
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < text.size() && IsWordChar(text[i])) {
            ++i;
        }
        words.emplace_back(std::u16string_view(text).substr(start, i - start));
    }
    return words;
}

// An index past the end gives an empty name, so the callers can ask for the word after a keyword
// without checking that there is one.
juxString Name(const std::vector<juxString>& words, size_t index) {
    return index < words.size() ? words[index].Left(kMaxNameLength) : juxString();
}

juxString Upper(const juxString& word) {
    juxString upper(word);
    return upper.MakeUpper();
}

// The word just before position end of the message, lower-cased.
juxString WordBefore(const std::u16string& text, size_t end) {
    // Steps back over blanks and colons first, then over the word itself. For the quote in "for
    // key 'PRIMARY'" this gives "key"; with no word there, the result is empty.
    size_t i = end;
    while (i > 0 && (text[i - 1] == u' ' || text[i - 1] == u':')) {
        --i;
    }
    const size_t last = i;
    while (i > 0 && IsWordChar(text[i - 1])) {
        --i;
    }
    juxString word(std::u16string_view(text).substr(i, last - i));
    return word.MakeLower();
}

bool NamesAnObject(const juxString& word) {
    static const char16_t* const kWords[] = {u"column", u"table", u"key",   u"database",
                                             u"name",   u"index", u"field", u"view"};
    for (const char16_t* candidate : kWords) {
        if (word == candidate) {
            return true;
        }
    }
    return false;
}

} // namespace

juxString DescribeStatement(const juxString& sql) {
    const std::vector<juxString> words = Words(sql, 4096);
    if (words.empty()) {
        return juxString();
    }
    const juxString verb = Upper(words[0]);
    const juxString second = words.size() > 1 ? Upper(words[1]) : juxString();
    if (verb == u"SELECT") {
        for (size_t i = 1; i < words.size(); ++i) {
            if (Upper(words[i]) == u"FROM") {
                return u"SELECT FROM " + Name(words, i + 1);
            }
        }
        return verb;
    }
    if (verb == u"INSERT" || verb == u"REPLACE") {
        size_t i = 1;
        // INTO and IGNORE are skipped in any number, so INSERT IGNORE INTO t and INSERT t both
        // read as "INSERT INTO t".
        while (i < words.size() && (Upper(words[i]) == u"INTO" || Upper(words[i]) == u"IGNORE")) {
            ++i;
        }
        return verb + u" INTO " + Name(words, i);
    }
    if (verb == u"UPDATE" || verb == u"USE") {
        return verb + u" " + Name(words, 1);
    }
    if (verb == u"DELETE") {
        // FROM may be absent: the name is then the second word, and the description still says
        // FROM.
        return u"DELETE FROM " + Name(words, second == u"FROM" ? 2 : 1);
    }
    if (verb == u"CREATE" || verb == u"ALTER" || verb == u"DROP") {
        if (second == u"TABLE" || second == u"DATABASE") {
            size_t i = 2;
            // CREATE TABLE IF NOT EXISTS t, DROP TABLE IF EXISTS t
            while (i < words.size() &&
                   (Upper(words[i]) == u"IF" || Upper(words[i]) == u"NOT" || Upper(words[i]) == u"EXISTS")) {
                ++i;
            }
            return verb + u" " + second + u" " + Name(words, i);
        }
        // The search allows for words between the verb and INDEX. CREATE UNIQUE INDEX ix ON t
        // gives "CREATE INDEX ON t", while DROP INDEX ix has no ON and gives "DROP INDEX".
        for (size_t i = 1; i < words.size(); ++i) {
            if (Upper(words[i]) == u"INDEX") {
                for (size_t j = i + 1; j < words.size(); ++j) {
                    if (Upper(words[j]) == u"ON") {
                        return verb + u" INDEX ON " + Name(words, j + 1);
                    }
                }
                return verb + u" INDEX";
            }
        }
        return second.IsEmpty() ? verb : verb + u" " + second;
    }
    // The first word of an unknown statement can be any length, so it is capped like a name.
    return verb.Left(kMaxNameLength);
}

juxString MaskServerMessage(const juxString& message) {
    std::u16string text = message.Str();
    const size_t near = text.find(u" near '");
    if (near != std::u16string::npos) {
        // Done before the quotes are paired, because the repeated statement may hold quotes of its
        // own. All that follows is lost too, such as a line number. The '...' put here comes
        // through the loop below unchanged, as "near" names no object.
        text = text.substr(0, near) + u" near '...'";
    }
    // A quote between two letters is an apostrophe ("doesn't"); a quoted part opens after a
    // non-letter and closes at the next quote that no letter follows.
    auto isLetter = [&](size_t at) { return at < text.size() && juxString::IsAlphaNumeric(text[at]); };
    std::u16string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != u'\'' || (i > 0 && isLetter(i - 1))) {
            out += text[i++];
            continue;
        }
        size_t close = text.find(u'\'', i + 1);
        // In 'O'Neil' the second quote is followed by N, so the search goes on and takes the last
        // one as the end.
        while (close != std::u16string::npos && isLetter(close + 1)) {
            close = text.find(u'\'', close + 1);
        }
        // Without a closing quote, the rest of the message is replaced, since any of it may belong
        // to the value.
        if (close == std::u16string::npos) {
            out += u"'...'";
            break;
        }
        // In "Unknown column 'x1' in 'where clause'" the first part follows "column" and stays,
        // quotes included; the second follows "in" and becomes '...'.
        if (NamesAnObject(WordBefore(text, i))) {
            out.append(text, i, close - i + 1);
        } else {
            out += u"'...'";
        }
        i = close + 1;
    }
    return juxString(out);
}
