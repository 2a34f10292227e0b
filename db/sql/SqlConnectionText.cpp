/*
 * Builds connection texts from single values, and reads, edits and masks existing ones. Reading
 * starts in Split, which cuts a text into segments holding a key, an unquoted value and the
 * entry's place. ParseConnectionText and GetConnectionValue use only the parts, while
 * ReplaceConnectionValue and MaskConnectionPasswords use the places to cut the text around an
 * entry. QuoteConnectionValue writes the brace form that ReadQuoted undoes, so a value survives
 * the round trip. Malformed text raises no error; it is read as far as it goes.
 */
#include "db/sql/SqlConnectionText.h"

namespace {

// One entry as it stands in the text: its place (for rewriting the text around it) and its parts.
struct Segment {
    int start = 0;
    int end = 0; // one past the last character, before the ";"
    juxString key;
    juxString value;
};

bool IsBlank(char16_t ch) {
    return ch == u' ' || ch == u'\t';
}

// Reads a quoted value starting at text[i] (the opening quote) up to its closing quote; i ends one past
// it. An unclosed quote takes the rest of the text.
juxString ReadQuoted(const std::u16string& text, size_t& i) {
    const char16_t open = text[i];
    const char16_t close = open == u'{' ? u'}' : open;
    juxString value;
    ++i;
    while (i < text.size()) {
        if (text[i] == close) {
            // A doubled closing character is tested before the closing one ends the value, and
            // stands for one character: {a}}b} gives a}b. For double and single quotes, open and
            // close are the same character.
            if (i + 1 < text.size() && text[i + 1] == close) {
                value += close;
                i += 2;
                continue;
            }
            ++i;
            return value;
        }
        value += text[i];
        ++i;
    }
    return value;
}

std::vector<Segment> Split(const juxString& connection) {
    const std::u16string& text = connection.Str();
    std::vector<Segment> segments;
    size_t i = 0;
    while (i < text.size()) {
        Segment segment;
        // The start lies before any blanks in front of the key, so rewriting an entry removes
        // those blanks too.
        segment.start = static_cast<int>(i);
        juxString key;
        // Stopping at ";" as well lets an entry without "=" end by itself instead of swallowing
        // the next one.
        while (i < text.size() && text[i] != u'=' && text[i] != u';') {
            key += text[i];
            ++i;
        }
        juxString value;
        if (i < text.size() && text[i] == u'=') {
            ++i;
            while (i < text.size() && IsBlank(text[i])) {
                ++i;
            }
            // A quote counts only as the first character after "=" and blanks. In Pwd=a"b the
            // quote is an ordinary part of a bare value.
            if (i < text.size() && (text[i] == u'{' || text[i] == u'"' || text[i] == u'\'')) {
                value = ReadQuoted(text, i);
                // Anything between the closing quote and the ";" is not part of the value.
                while (i < text.size() && text[i] != u';') {
                    ++i;
                }
            } else {
                while (i < text.size() && text[i] != u';') {
                    value += text[i];
                    ++i;
                }
                // Only bare values are trimmed; blanks between quotes belong to the value.
                value.Trim();
            }
        }
        // Taken before the ";" is passed, so a caller that cuts at end keeps the separator in the
        // remaining text.
        segment.end = static_cast<int>(i);
        if (i < text.size()) {
            ++i; // the ";"
        }
        key.Trim();
        // Drops what ";;" or a trailing blank leaves behind. An entry with only a key or only a
        // value is kept.
        if (key.IsEmpty() && value.IsEmpty()) {
            continue;
        }
        segment.key = key;
        segment.value = value;
        segments.push_back(segment);
    }
    return segments;
}

bool KeyIn(const juxString& key, const std::vector<juxString>& keys) {
    for (const juxString& candidate : keys) {
        if (key.EqualsNoCase(candidate)) {
            return true;
        }
    }
    return false;
}

} // namespace

juxString QuoteConnectionValue(const juxString& value) {
    juxString inner(value);
    // Only "}" needs doubling, since ReadQuoted treats a "{" inside the value as plain text: a}b
    // becomes {a}}b}.
    inner.Replace(u"}", u"}}");
    return u"{" + inner + u"}";
}

juxString BuildSqlServerConnectionText(const juxString& server, const juxString& database,
                                       SqlServerLogin login, const juxString& user,
                                       const juxString& password) {
    juxString text = u"Provider=SQLOLEDB;Data Source=" + QuoteConnectionValue(server) + u";Initial Catalog=" +
                     QuoteConnectionValue(database);
    // With integrated login, user and password are ignored and don't appear in the text.
    if (login == SqlServerLogin::Integrated) {
        return text + u";Integrated Security=SSPI";
    }
    return text + u";User id=" + QuoteConnectionValue(user) + u";Password=" + QuoteConnectionValue(password);
}

juxString BuildDb2ConnectionText(const juxString& database, const juxString& host, int port,
                                 const juxString& user, const juxString& password) {
    return u"Provider=IBMDADB2;Database=" + QuoteConnectionValue(database) + u";Hostname=" +
           QuoteConnectionValue(host) + u";Protocol=TCPIP;Port=" +
           QuoteConnectionValue(juxString::FromInt(port)) + u";Uid=" + QuoteConnectionValue(user) + u";Pwd=" +
           QuoteConnectionValue(password);
}

std::vector<SqlConnectionEntry> ParseConnectionText(const juxString& text) {
    std::vector<SqlConnectionEntry> entries;
    for (const Segment& segment : Split(text)) {
        entries.push_back({segment.key, segment.value});
    }
    return entries;
}

juxString GetConnectionValue(const juxString& text, const std::vector<juxString>& keys) {
    for (const Segment& segment : Split(text)) {
        if (KeyIn(segment.key, keys)) {
            return segment.value;
        }
    }
    return juxString();
}

bool ReplaceConnectionValue(juxString& text, const std::vector<juxString>& keys, const juxString& value) {
    for (const Segment& segment : Split(text)) {
        if (KeyIn(segment.key, keys)) {
            // In Server=a;Pwd=x;Db=b the Pwd entry has start 9 and end 14, so the text becomes
            // "Server=a;", the new entry, and ";Db=b". The places describe the text before this
            // change, so the function must return here and not go on with later segments.
            text = text.Left(segment.start) + segment.key + u"=" + QuoteConnectionValue(value) +
                   text.Mid(segment.end, text.GetLength() - segment.end);
            return true;
        }
    }
    return false;
}

juxString DoubleQuoteConnectionValues(const juxString& text) {
    juxString out;
    for (const Segment& segment : Split(text)) {
        juxString inner(segment.value);
        inner.Replace(u"\"", u"\"\"");
        if (!out.IsEmpty()) {
            out += u";";
        }
        // Split has already removed the old quotes, so {a"b} is written as "a""b". An entry
        // without "=" gains an empty quoted value.
        out += segment.key + u"=\"" + inner + u"\"";
    }
    return out;
}

juxString MaskConnectionPasswords(const juxString& text) {
    static const std::vector<juxString> secretKeys = {juxString(u"Password"), juxString(u"Pwd")};
    juxString masked(text);
    // From the last entry to the first, so that the places of the earlier ones stay valid.
    const std::vector<Segment> segments = Split(text);
    // Unlike ReplaceConnectionValue, this treats every matching entry. The end lies after the
    // closing quote, so Pwd={a;b} is masked whole, including the ";" in the value. After an
    // unclosed quote, everything to the end of the text is masked.
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
        if (KeyIn(it->key, secretKeys)) {
            masked = masked.Left(it->start) + it->key + u"=****" +
                     masked.Mid(it->end, masked.GetLength() - it->end);
        }
    }
    return masked;
}
