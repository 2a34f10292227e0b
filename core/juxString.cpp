/*
 * Implements a string of UTF-16 units held in one std::u16string, with search, editing,
 * printf-like formatting and number conversion on top. Indexes, widths and lengths count units,
 * not characters, and bad indexes are answered or ignored rather than reported. Caseless work goes
 * through MapUpper and MapLower, which map one unit to one unit in a fixed locale, so a string
 * keeps its length. FormatList reads each directive with ParseDirective, renders the argument with
 * FormatArgument and then pads; reals go through FormatFixed, which SetDouble also uses after
 * RoundValue. Reading numbers back starts at NumberStart and takes the longest numeric prefix.
 */
#include "core/juxString.h"

#include "platform/text/TextCodec.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <limits>
#include <locale.h>
#include <wctype.h>

namespace {

constexpr int kInitialCapacity = 50;
// Limits a directive's width and precision as well as the length of the whole formatted result, in
// UTF-16 units.
constexpr int kFormatLimit = 8095;
// The longest text SetDouble keeps before it pads to the width.
constexpr int kSetDoubleLimit = 253;

// Character classification and case mapping come from the C.UTF-8 locale, never from the process's
// own locale, so that results are the same on every machine. Surrogates map to themselves.
locale_t CharacterLocale() {
    // Built once, at first use, and kept for the life of the process. Where the system has no
    // C.UTF-8 locale the plain "C" one stands in, and letters outside ASCII are then left without
    // a case mapping.
    static locale_t locale = [] {
        locale_t made = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (made == static_cast<locale_t>(nullptr)) {
            made = newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(nullptr));
        }
        return made;
    }();
    return locale;
}

// Half of a surrogate pair is not a character by itself, so the callers keep it away from the
// locale functions.
bool IsSurrogate(char16_t ch) {
    return ch >= 0xD800 && ch <= 0xDFFF;
}

// ASCII is mapped without the locale. A result that does not fit one UTF-16 unit is dropped in
// favour of the original character, because callers overwrite units in place.
char16_t MapUpper(char16_t ch) {
    if (ch < 0x80) {
        return (ch >= u'a' && ch <= u'z') ? static_cast<char16_t>(ch - 32) : ch;
    }
    if (IsSurrogate(ch)) {
        return ch;
    }
    const wint_t mapped = towupper_l(ch, CharacterLocale());
    return mapped <= 0xFFFF ? static_cast<char16_t>(mapped) : ch;
}

char16_t MapLower(char16_t ch) {
    if (ch < 0x80) {
        return (ch >= u'A' && ch <= u'Z') ? static_cast<char16_t>(ch + 32) : ch;
    }
    if (IsSurrogate(ch)) {
        return ch;
    }
    const wint_t mapped = towlower_l(ch, CharacterLocale());
    return mapped <= 0xFFFF ? static_cast<char16_t>(mapped) : ch;
}

bool IsSpaceForNumber(char16_t ch) {
    return ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r' || ch == u'\v' || ch == u'\f';
}

// Where a number's digits start in text: after the leading spaces and one sign, which sets negative.
size_t NumberStart(std::u16string_view text, bool& negative) {
    size_t i = 0;
    while (i < text.size() && IsSpaceForNumber(text[i])) {
        ++i;
    }
    // Only one sign is taken and no space may follow it: "  -12" gives 3 with negative set, while
    // "- 5" gives 1, where the caller finds a space instead of a digit and reads 0.
    negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    return i;
}

// Null counts as length 0, which lets the search methods treat a null text as an empty one without
// a test of their own.
size_t TextLength(const char16_t* text) {
    return text ? std::char_traits<char16_t>::length(text) : 0;
}

// Folds to upper case, whereas CompareFolded folds to lower, so a change to one mapping does not
// carry over to the other.
bool CharsEqual(char16_t a, char16_t b, int caseSensitive) {
    return caseSensitive ? a == b : MapUpper(a) == MapUpper(b);
}

// Compare folding both sides to lower case, as the system's case-insensitive comparison does.
int CompareFolded(std::u16string_view a, std::u16string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Folding down rather than up decides where the characters between "Z" and "a" fall: "_"
        // (0x5F) sorts before "A", which is compared as "a" (0x61).
        const char16_t x = MapLower(a[i]);
        const char16_t y = MapLower(b[i]);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    // All shared units are equal here, so the shorter text sorts first: "ab" before "ABC".
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

// Widens byte by byte without decoding, so it is right for ASCII only, such as the digits, signs
// and points produced in this file. UTF-8 text has to go through Utf8ToWide.
std::u16string AsciiToWide(std::string_view text) {
    return std::u16string(text.begin(), text.end());
}

// Adds one to the decimal digit string (without sign or point), carrying; may grow by one digit.
void IncrementDigits(std::string& digits) {
    // Works from the last digit: "199" becomes "200" because the carry stops at the 1, while "99"
    // turns into "00", leaves the loop and gets a leading 1, giving "100".
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return;
        }
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// UTF-8

juxString Utf8ToWide(const char* utf8) {
    return Utf8ToWide(std::string_view(utf8 ? utf8 : ""));
}

juxString Utf8ToWide(std::string_view utf8) {
    // The view may hold a NUL in the middle; cutting there before decoding gives the same result
    // as the overload for NUL-terminated text.
    const size_t nul = utf8.find('\0');
    if (nul != std::string_view::npos) {
        utf8 = utf8.substr(0, nul);
    }
    return juxString(std::u16string_view(platform::Utf8ToUtf16(utf8)));
}

std::string WideToUtf8(const char16_t* wide) {
    return WideToUtf8(std::u16string_view(wide ? wide : u""));
}

std::string WideToUtf8(std::u16string_view wide) {
    return platform::Utf16ToUtf8(wide);
}

// ---------------------------------------------------------------------------------------------------
// Format arguments

juxFormatArg::juxFormatArg(const juxString& value) : m_kind(Kind::Text), m_text(value.CStr()) {}

namespace {

// Truncates toward zero and clamps to the 64-bit range, as ToInt64 clamps digits; not a number reads as
// 0. A plain cast of a value outside the range is undefined.
int64_t RealToInt64(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // 2^63 is exact in a double; every double below it and at or above -2^63 converts.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit) {
        return std::numeric_limits<int64_t>::max();
    }
    if (value < -kLimit) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(value);
}

// A width or precision taken from an argument ("*"), held to the same limit as written digits.
int StarValue(const juxFormatArg* arg, int limit) {
    // A missing argument counts as 0. Clamping happens in 64 bits before the narrowing to int,
    // which also means that ParseDirective can negate a negative width without overflow.
    return arg ? static_cast<int>(std::clamp<int64_t>(arg->AsInteger(), -limit, limit)) : 0;
}

} // namespace

int64_t juxFormatArg::AsInteger() const {
    switch (m_kind) {
    case Kind::Integer:
        return m_integer;
    case Kind::Unsigned:
        // Values above the signed range wrap: the largest unsigned value reads as -1.
        return static_cast<int64_t>(m_unsigned);
    case Kind::Real:
        return RealToInt64(m_real);
    case Kind::Character:
        return m_character;
    case Kind::Text:
        // Text is not parsed, so "%d" given the text "12" prints 0.
        return 0;
    }
    return 0;
}

// Kinds other than Unsigned pass through AsInteger and are then reinterpreted, so an Integer of -1
// printed with "%u" gives 18446744073709551615.
uint64_t juxFormatArg::AsUnsigned() const {
    return m_kind == Kind::Unsigned ? m_unsigned : static_cast<uint64_t>(AsInteger());
}

double juxFormatArg::AsReal() const {
    switch (m_kind) {
    case Kind::Real:
        return m_real;
    case Kind::Integer:
        return static_cast<double>(m_integer);
    case Kind::Unsigned:
        return static_cast<double>(m_unsigned);
    case Kind::Character:
        return m_character;
    case Kind::Text:
        return 0.0;
    }
    return 0.0;
}

// The pointer is borrowed from the string the argument was built from, so that string must stay
// alive and unchanged until the formatting is done. A number given to "%s" prints as nothing.
const char16_t* juxFormatArg::AsText() const {
    return m_kind == Kind::Text ? m_text : u"";
}

// ---------------------------------------------------------------------------------------------------
// Construction and access

juxString::juxString() {
    m_text.reserve(kInitialCapacity);
}

juxString::juxString(const char16_t* text) {
    m_text.reserve(kInitialCapacity);
    if (text) {
        m_text.assign(text);
    }
}

// All count units are copied before the search for a NUL, so text must have count readable units
// even when it ends earlier. A null text or a count below 1 gives an empty string.
juxString::juxString(const char16_t* text, int count) {
    m_text.reserve(kInitialCapacity);
    if (text && count > 0) {
        m_text.assign(text, static_cast<size_t>(count));
        const size_t nul = m_text.find(u'\0');
        if (nul != std::u16string::npos) {
            m_text.resize(nul);
        }
    }
}

juxString::juxString(std::u16string_view text) {
    m_text.reserve(kInitialCapacity);
    // Without a NUL, find answers npos and substr then keeps the whole view.
    m_text.assign(text.substr(0, text.find(u'\0')));
}

// The capacity is reserved before the text is copied, so a short copy has room to grow without
// another allocation.
juxString::juxString(const juxString& other) : juxObject(other) {
    m_text.reserve(kInitialCapacity);
    m_text = other.m_text;
}

// Takes over the buffer of other as it is and reserves nothing, which keeps the move free of
// allocation; the base part is still copied, since other is a named object here.
juxString::juxString(juxString&& other) noexcept : juxObject(other), m_text(std::move(other.m_text)) {}

juxString& juxString::operator=(const char16_t* text) {
    if (text) {
        m_text.assign(text);
    } else {
        m_text.clear();
    }
    return *this;
}

juxString& juxString::operator=(const juxString& other) {
    if (this != &other) {
        m_text = other.m_text;
    }
    return *this;
}

juxString& juxString::operator=(juxString&& other) noexcept {
    m_text = std::move(other.m_text);
    return *this;
}

// A zero character makes the string empty instead of storing a NUL, in line with operator+= and
// Fill.
juxString& juxString::operator=(char16_t ch) {
    m_text.clear();
    if (ch != 0) {
        m_text += ch;
    }
    return *this;
}

juxString& juxString::AssignUtf8(const char* utf8) {
    return *this = Utf8ToWide(utf8);
}

juxString& juxString::AssignUtf8(std::string_view utf8) {
    return *this = Utf8ToWide(utf8);
}

// Replaces the old contents even when the arguments are refused: a count below 1 or a zero
// character leaves the string empty.
juxString& juxString::Fill(char16_t ch, int count) {
    m_text.clear();
    if (count > 0 && ch != 0) {
        m_text.assign(static_cast<size_t>(count), ch);
    }
    return *this;
}

// Outside the string the answer is 0, so a caller may look one place past the end without testing
// the length first.
char16_t juxString::GetAt(int index) const {
    return (index >= 0 && index < GetLength()) ? m_text[static_cast<size_t>(index)] : char16_t(0);
}

// Overwrites an existing unit only: an index outside the string, including one equal to the
// length, is ignored and the string does not grow.
juxString& juxString::SetAt(int index, char16_t ch) {
    if (index >= 0 && index < GetLength()) {
        m_text[static_cast<size_t>(index)] = ch;
    }
    return *this;
}

int juxString::IsAlphaNumericAt(int index) const {
    return (index >= 0 && index < GetLength()) ? IsAlphaNumeric(GetAt(index)) : 0;
}

int juxString::IsDigitAt(int index) const {
    return (index >= 0 && index < GetLength()) ? IsDigit(GetAt(index)) : 0;
}

char16_t juxString::ToUpperAt(int index) const {
    return (index >= 0 && index < GetLength()) ? MapUpper(GetAt(index)) : char16_t(0);
}

// ---------------------------------------------------------------------------------------------------
// Comparison and search

int juxString::Compare(const char16_t* text) const {
    const std::u16string_view other(text ? text : u"");
    // The order is by UTF-16 unit value, with no language rules, so "Z" sorts before "a". The
    // library may answer with any magnitude, hence the reduction to -1, 0 or 1.
    const int result = std::u16string_view(m_text).compare(other);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int juxString::Compare(const juxString& text) const {
    return Compare(text.CStr());
}

int juxString::CompareNoCase(const char16_t* text) const {
    return CompareFolded(m_text, std::u16string_view(text ? text : u""));
}

int juxString::CompareNoCase(const juxString& text) const {
    return CompareFolded(m_text, text.m_text);
}

// Folding never changes a length, so strings of different lengths are told apart without looking
// at their characters.
bool juxString::EqualsNoCase(const juxString& text) const {
    return m_text.size() == text.m_text.size() && CompareFolded(m_text, text.m_text) == 0;
}

bool juxString::EqualsNoCase(const char16_t* text) const {
    return CompareNoCase(text) == 0;
}

// Answers the index of the first match at or after start, or -1. An empty or null text is never
// found, a negative start means the front, and caseSensitive 0 ignores letter case.
int juxString::Find(const char16_t* text, int start, int caseSensitive) const {
    const int textLength = static_cast<int>(TextLength(text));
    const int length = GetLength();
    if (textLength == 0 || textLength > length || start >= length) {
        return -1;
    }
    start = std::max(start, 0);
    for (int p = start; p < length; ++p) {
        if (!CharsEqual(m_text[static_cast<size_t>(p)], text[0], caseSensitive)) {
            continue;
        }
        // The last character is tested right after the first, before the ones between. When it
        // would lie past the end, no later p can fit either, so the search ends at once.
        const int last = p + textLength - 1;
        if (last >= length) {
            return -1;
        }
        if (!CharsEqual(m_text[static_cast<size_t>(last)], text[textLength - 1], caseSensitive)) {
            continue;
        }
        bool match = true;
        // The first and last characters have already matched; for a text of one or two characters
        // this loop does not run.
        for (int k = 1; k < textLength - 1; ++k) {
            if (!CharsEqual(m_text[static_cast<size_t>(p + k)], text[k], caseSensitive)) {
                match = false;
                break;
            }
        }
        if (match) {
            return p;
        }
    }
    return -1;
}

// The search resumes one unit after each hit, not after the whole match, so matches may overlap:
// "aa" in "aaa" is found at 0 and 1. Positions come out in ascending order.
int juxString::FindAll(const char16_t* text, std::vector<int>& positions, int caseSensitive) const {
    positions.clear();
    for (int p = Find(text, 0, caseSensitive); p >= 0; p = Find(text, p + 1, caseSensitive)) {
        positions.push_back(p);
    }
    return static_cast<int>(positions.size());
}

// The shared shape of StartsWith, EndsWith and Contains: nothing matches an empty or longer text, and a
// text of the string's own length is compared whole (exactly, or with the folding comparison).
// Answers -1 when the caller's own rule decides, else 0 or 1.
int juxString::WholeOrNone(const char16_t* text, size_t length, int caseSensitive) const {
    if (length == 0 || length > m_text.size()) {
        return 0;
    }
    if (length == m_text.size()) {
        return (caseSensitive ? Compare(text) == 0 : EqualsNoCase(text)) ? 1 : 0;
    }
    return -1;
}

// Does no bounds check: offset + length must not exceed the string. StartsWith and EndsWith get
// here only after WholeOrNone has shown that the text is not empty and is shorter than the string.
bool juxString::MatchesAt(size_t offset, const char16_t* text, size_t length, int caseSensitive) const {
    for (size_t i = 0; i < length; ++i) {
        if (!CharsEqual(m_text[offset + i], text[i], caseSensitive)) {
            return false;
        }
    }
    return true;
}

bool juxString::StartsWith(const char16_t* prefix, int caseSensitive) const {
    const size_t n = TextLength(prefix);
    const int whole = WholeOrNone(prefix, n, caseSensitive);
    return whole >= 0 ? whole == 1 : MatchesAt(0, prefix, n, caseSensitive);
}

bool juxString::EndsWith(const char16_t* suffix, int caseSensitive) const {
    const size_t n = TextLength(suffix);
    const int whole = WholeOrNone(suffix, n, caseSensitive);
    return whole >= 0 ? whole == 1 : MatchesAt(m_text.size() - n, suffix, n, caseSensitive);
}

bool juxString::Contains(const char16_t* text, int caseSensitive) const {
    const int whole = WholeOrNone(text, TextLength(text), caseSensitive);
    return whole >= 0 ? whole == 1 : Find(text, 0, caseSensitive) >= 0;
}

// Letter case is ignored in the search, and there is no switch for it. A null replacement changes
// nothing, while an empty one deletes the matches. Replacing "x" by "yy" in "aXbx" gives "ayybyy".
juxString& juxString::Replace(const char16_t* find, const char16_t* with) {
    const int findLength = static_cast<int>(TextLength(find));
    if (!with || findLength == 0 || findLength > GetLength()) {
        return *this;
    }
    if (findLength == GetLength()) {
        if (EqualsNoCase(find)) {
            *this = with;
        }
        return *this;
    }
    // One pass from left to right: the search resumes after the inserted text, so a replacement that
    // contains the searched text cannot make the loop run for ever.
    std::u16string result;
    result.reserve(m_text.size());
    int from = 0;
    for (int p = Find(find, 0, 0); p >= 0; p = Find(find, from, 0)) {
        // Copies the untouched stretch between the previous match and this one, then the
        // replacement; the tail after the last match is added below the loop.
        result.append(m_text, static_cast<size_t>(from), static_cast<size_t>(p - from));
        result.append(with);
        from = p + findLength;
        if (from >= GetLength()) {
            break;
        }
    }
    if (from < GetLength()) {
        result.append(m_text, static_cast<size_t>(from), std::u16string::npos);
    }
    m_text = std::move(result);
    return *this;
}

// Every separator produces a boundary, so empty parts are kept: "a//b" split at "/" gives "a", ""
// and "b", and "a/" gives "a" and "". An empty string gives no parts, and an empty separator gives
// the whole string as one. Since out is cleared first, it must not contain the string being split.
void juxString::Split(std::vector<juxString>& out, const char16_t* separator) const {
    out.clear();
    const int separatorLength = static_cast<int>(TextLength(separator));
    if (separatorLength == 0) {
        out.push_back(*this);
        return;
    }
    if (IsEmpty()) {
        return;
    }
    std::vector<int> positions;
    // The separator is matched without regard to letter case, which matters when it contains
    // letters.
    if (FindAll(separator, positions, 0) == 0) {
        out.push_back(*this);
        return;
    }
    out.push_back(Left(positions[0]));
    const int length = GetLength();
    for (size_t k = 0; k < positions.size(); ++k) {
        const int start = positions[k] + separatorLength;
        // The part's last index, inclusive. Between neighbouring separators it falls below start:
        // in "a//b" the first pass has start 2 and end 1, which adds the empty part.
        const int end = (k + 1 < positions.size() ? positions[k + 1] : length) - 1;
        if (start <= end && start >= 0 && start < length && end < length) {
            out.push_back(Mid(start, end - start + 1));
        } else {
            out.emplace_back();
        }
    }
}

// Each unit of delimiters is a separator by itself, compared exactly, and a run of them counts as
// one. A leading run still yields one empty token and a trailing run yields none: " a  b " at a
// space gives "", "a" and "b". As in Split, out must not contain this string.
void juxString::Tokenize(std::vector<juxString>& out, const char16_t* delimiters) const {
    out.clear();
    const std::u16string_view set(delimiters ? delimiters : u"");
    if (set.empty()) {
        out.push_back(*this);
        return;
    }
    if (IsEmpty()) {
        return;
    }
    juxString token;
    const size_t length = m_text.size();
    for (size_t i = 0; i < length; ++i) {
        if (set.find(m_text[i]) == std::u16string_view::npos) {
            token.m_text += m_text[i];
            continue;
        }
        out.push_back(token);
        token.m_text.clear();
        // Skips the rest of the run but stops on its last delimiter, since the for loop's own step
        // moves past that one.
        while (i + 1 < length && set.find(m_text[i + 1]) != std::u16string_view::npos) {
            ++i;
        }
    }
    if (!token.IsEmpty()) {
        out.push_back(token);
    }
}

// ---------------------------------------------------------------------------------------------------
// Building and editing

juxString& juxString::Append(const char16_t* text) {
    if (text) {
        m_text.append(text);
    }
    return *this;
}

juxString& juxString::operator+=(const juxString& text) {
    m_text.append(text.m_text);
    return *this;
}

// A zero character is ignored, so appending cannot put a NUL inside the text.
juxString& juxString::operator+=(char16_t ch) {
    if (ch != 0) {
        m_text += ch;
    }
    return *this;
}

juxString& juxString::Insert(int index, char16_t ch) {
    if (ch == 0) {
        return *this;
    }
    // A negative index inserts at the front.
    const int at = std::clamp(index, 0, GetLength());
    m_text.insert(m_text.begin() + at, ch);
    return *this;
}

juxString& juxString::DeleteAt(int index) {
    if (index >= 0 && index < GetLength()) {
        m_text.erase(static_cast<size_t>(index), 1);
    }
    return *this;
}

// Pads up to width and never shortens: a string already that long, a width below 1 or a zero pad
// character leaves the text as it is.
juxString& juxString::PadLeft(int width, char16_t ch) {
    if (width >= 1 && ch != 0 && GetLength() < width) {
        m_text.insert(0, static_cast<size_t>(width - GetLength()), ch);
    }
    return *this;
}

juxString& juxString::PadRight(int width, char16_t ch) {
    if (width >= 1 && ch != 0 && GetLength() < width) {
        m_text.append(static_cast<size_t>(width - GetLength()), ch);
    }
    return *this;
}

juxString& juxString::MakeUpper() {
    for (char16_t& ch : m_text) {
        ch = MapUpper(ch);
    }
    return *this;
}

juxString& juxString::MakeLower() {
    for (char16_t& ch : m_text) {
        ch = MapLower(ch);
    }
    return *this;
}

// Lowers everything before raising the first character, so the rest of the text is changed too:
// "hELLO wORLD" becomes "Hello world".
juxString& juxString::Capitalize() {
    if (!IsEmpty()) {
        MakeLower();
        m_text[0] = MapUpper(m_text[0]);
    }
    return *this;
}

// Removes only the space character U+0020 at both ends; tabs and line breaks stay. A string of
// nothing but spaces becomes empty.
juxString& juxString::Trim() {
    const size_t last = m_text.find_last_not_of(u' ');
    if (last == std::u16string::npos) {
        m_text.clear();
        return *this;
    }
    m_text.erase(last + 1);
    return TrimLeft();
}

juxString juxString::Trimmed() const {
    juxString copy = *this;
    copy.Trim();
    return copy;
}

juxString& juxString::TrimLeft() {
    const size_t first = m_text.find_first_not_of(u' ');
    m_text.erase(0, first == std::u16string::npos ? m_text.size() : first);
    return *this;
}

// Lays the text into the mask: "#" takes the next digit and skips anything else, "*" takes any
// character, and the other mask characters stand as written. With "##/##", "1-23" becomes "12/3 ",
// its last place left blank. Text left over once the mask is full is dropped, and a null or empty
// mask empties the string.
juxString& juxString::ApplyMask(const char16_t* mask) {
    const std::u16string_view pattern(mask ? mask : u"");
    std::u16string result(pattern);
    for (char16_t& ch : result) {
        if (ch == u'#' || ch == u'*') {
            ch = u' ';
        }
    }
    size_t i = 0;
    size_t j = 0;
    while (j < m_text.size() && i < pattern.size()) {
        if (pattern[i] == u'#') {
            if (IsDigit(m_text[j])) {
                result[i++] = m_text[j];
            }
            // The text moves on whether or not the character was a digit, while the mask moves
            // only when a place was filled.
            ++j;
        } else if (pattern[i] == u'*') {
            result[i++] = m_text[j++];
        } else {
            // A literal consumes no text. If the text contains the same character, a following "#"
            // skips it but a following "*" takes it.
            ++i;
        }
    }
    m_text = std::move(result);
    return *this;
}

namespace {

// The flags, width and precision of one directive.
struct FormatDirective {
    bool leftAlign = false;
    bool zeroPad = false;
    bool plus = false;
    bool space = false;
    int width = 0;
    // -1 means that no precision was written, which differs from a written 0: reals then use 6
    // places and text is not cut.
    int precision = -1;
};

// Reads a directive from just after its "%" up to its conversion character, where p is left: flags,
// width and precision ("*" takes them from the arguments through take), length modifiers skipped.
template <typename Take> FormatDirective ParseDirective(const char16_t*& p, Take take) {
    FormatDirective d;
    for (;; ++p) {
        if (*p == u'-') {
            d.leftAlign = true;
        } else if (*p == u'0') {
            d.zeroPad = true;
        } else if (*p == u'+') {
            d.plus = true;
        } else if (*p == u' ') {
            d.space = true;
        } else if (*p != u'#') {
            // Reached on the first character that is no flag; a "#" is accepted before that and
            // has no effect.
            break;
        }
    }
    if (*p == u'*') {
        // Arguments are consumed in the order printf uses: width, then precision, then the value
        // itself, which FormatList takes afterwards.
        d.width = StarValue(take(), kFormatLimit);
        // A negative width from an argument asks for left alignment in its absolute width, as in
        // printf.
        if (d.width < 0) {
            d.leftAlign = true;
            d.width = -d.width;
        }
        ++p;
    } else {
        while (*p >= u'0' && *p <= u'9') {
            // Limiting after each digit keeps a long digit run from overflowing int: the largest
            // intermediate value is 8095 * 10 + 9.
            d.width = std::min(d.width * 10 + (*p - u'0'), kFormatLimit);
            ++p;
        }
    }
    if (*p == u'.') {
        ++p;
        // A point without digits means precision 0. A negative precision taken from an argument
        // counts as none written, since the conversions test for values below 0.
        d.precision = 0;
        if (*p == u'*') {
            d.precision = StarValue(take(), kFormatLimit);
            ++p;
        } else {
            while (*p >= u'0' && *p <= u'9') {
                d.precision = std::min(d.precision * 10 + (*p - u'0'), kFormatLimit);
                ++p;
            }
        }
    }
    // Length modifiers carry no meaning here: every argument knows its own type.
    while (*p == u'l' || *p == u'h' || *p == u'L' || *p == u'z' || *p == u'j' || *p == u't' || *p == u'q') {
        ++p;
    }
    // The comparisons stop at the first mismatch, so the look ahead cannot run past the format's
    // terminating zero.
    if (*p == u'I' && p[1] == u'6' && p[2] == u'4') {
        p += 3;
    }
    return d;
}

// The view excludes its own terminator, so the zero at the end of a format is not a conversion and
// a cut-off "%5" is treated as unknown.
bool IsConversion(char16_t ch) {
    return std::u16string_view(u"diuxXfFcsS").find(ch) != std::u16string_view::npos;
}

void PadWithZeros(std::u16string& digits, int precision) {
    if (static_cast<int>(digits.size()) < precision) {
        digits.insert(0, static_cast<size_t>(precision) - digits.size(), u'0');
    }
}

// One argument (null: missing) by a known conversion, as its sign and its body; numeric tells whether
// zero padding applies, and the directive's zero flag drops where the conversion says so.
void FormatArgument(char16_t conversion, FormatDirective& d, const juxFormatArg* arg, std::u16string& sign,
                    std::u16string& body, bool& numeric) {
    numeric = true;
    switch (conversion) {
    case u'd':
    case u'i': {
        const int64_t value = arg ? arg->AsInteger() : 0;
        // The negation is done in unsigned arithmetic because the smallest 64-bit value has no
        // positive signed counterpart; its magnitude comes out correctly as 9223372036854775808.
        const uint64_t magnitude =
            value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        body = AsciiToWide(std::to_string(magnitude));
        sign = value < 0 ? u"-" : (d.plus ? u"+" : (d.space ? u" " : u""));
        // The precision is the least number of digits and overrides the zero flag: "%06.3d" with 5
        // gives three spaces and then "005".
        if (d.precision >= 0) {
            d.zeroPad = false;
            PadWithZeros(body, d.precision);
        }
        break;
    }
    case u'u':
    case u'x':
    case u'X': {
        // The unsigned conversions leave sign empty, so the "+" and space flags do nothing here.
        const uint64_t value = arg ? arg->AsUnsigned() : 0;
        char buffer[32];
        const int base = conversion == u'u' ? 10 : 16;
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value, base);
        std::string text(buffer, result.ptr);
        if (conversion == u'X') {
            std::transform(text.begin(), text.end(), text.begin(), [](char c) {
                return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            });
        }
        body = AsciiToWide(text);
        if (d.precision >= 0) {
            d.zeroPad = false;
            PadWithZeros(body, d.precision);
        }
        break;
    }
    case u'f':
    case u'F': {
        const double value = arg ? arg->AsReal() : 0.0;
        std::string text = FormatFixed(value, d.precision < 0 ? 6 : d.precision);
        // The minus is split off so that FormatList can put padding zeros between it and the
        // digits: "%07.2f" with -1.5 gives "-001.50".
        if (!text.empty() && text[0] == '-') {
            sign = u"-";
            text.erase(0, 1);
        } else {
            sign = d.plus ? u"+" : (d.space ? u" " : u"");
        }
        body = AsciiToWide(text);
        // "inf" and "nan" are padded with spaces, since zeros in front of them would not read as a
        // number.
        if (!std::isfinite(value)) {
            d.zeroPad = false;
        }
        break;
    }
    case u'c': {
        numeric = false;
        // The value is narrowed to one UTF-16 unit. A zero or a missing argument prints no
        // character, though a width still produces its padding.
        const char16_t ch = arg ? static_cast<char16_t>(arg->AsInteger()) : char16_t(0);
        if (ch != 0) {
            body = ch;
        }
        break;
    }
    default: {
        numeric = false;
        body = arg ? arg->AsText() : u"";
        // For text the precision is the most units kept; CutLength may keep one fewer so that a
        // surrogate pair is not split.
        if (d.precision >= 0) {
            body.resize(juxString::CutLength(body, static_cast<size_t>(d.precision)));
        }
        break;
    }
    }
}

} // namespace

juxString& juxString::FormatList(const char16_t* format, const juxFormatArg* args, int count) {
    // A null or empty format leaves the present text in place; it does not clear it.
    if (!format || !*format) {
        return *this;
    }
    // The result grows in its own buffer and replaces m_text only at the end, because a text
    // argument may point into this very string.
    std::u16string out;
    int next = 0;
    // When the arguments run out this gives null, which the conversions print as 0 or as nothing;
    // surplus arguments are ignored.
    auto take = [&]() -> const juxFormatArg* { return next < count ? &args[next++] : nullptr; };
    for (const char16_t* p = format; *p; ++p) {
        if (*p != u'%') {
            out += *p;
            continue;
        }
        const char16_t* directive = p;
        ++p;
        if (*p == u'%') {
            out += u'%';
            continue;
        }
        FormatDirective d = ParseDirective(p, take);
        if (!IsConversion(*p)) {
            // An unknown directive is copied as it stands.
            out.append(directive, static_cast<size_t>(p - directive + (*p ? 1 : 0)));
            // The format ended inside the directive. Stepping back lets the loop's own increment
            // land on the terminating zero again instead of passing it.
            if (!*p) {
                --p;
            }
            continue;
        }
        std::u16string sign;
        std::u16string body;
        bool numeric = true;
        FormatArgument(*p, d, take(), sign, body, numeric);
        const int used = static_cast<int>(sign.size() + body.size());
        const int padding = d.width > used ? d.width - used : 0;
        if (d.leftAlign) {
            out += sign;
            out += body;
            out.append(static_cast<size_t>(padding), u' ');
        } else if (d.zeroPad && numeric) {
            // Zeros go after the sign, spaces before it. Left alignment was tested first and so
            // wins over the zero flag.
            out += sign;
            out.append(static_cast<size_t>(padding), u'0');
            out += body;
        } else {
            out.append(static_cast<size_t>(padding), u' ');
            out += sign;
            out += body;
        }
        // Stops early once the limit is passed; the cut below then brings the overshoot of the
        // last piece back to the limit.
        if (static_cast<int>(out.size()) > kFormatLimit) {
            break;
        }
    }
    out.resize(CutLength(out, static_cast<size_t>(kFormatLimit)));
    m_text = std::move(out);
    return *this;
}

// ---------------------------------------------------------------------------------------------------
// Substrings

juxString juxString::Left(int count) const {
    if (count < 1 || IsEmpty()) {
        return juxString();
    }
    return juxString(std::u16string_view(m_text).substr(0, static_cast<size_t>(count)));
}

// The length to keep so that text has at most most units without ending in half a pair. For "a"
// followed by one surrogate pair, 3 units, a limit of 2 gives 1.
size_t juxString::CutLength(std::u16string_view text, size_t most) {
    if (text.size() <= most) {
        return text.size();
    }
    // A high surrogate as the last unit kept would lose its low half (or is a lone half already).
    if (most > 0 && text[most - 1] >= 0xD800 && text[most - 1] <= 0xDBFF) {
        return most - 1;
    }
    return most;
}

juxString juxString::Mid(int start, int count) const {
    const int length = GetLength();
    if (IsEmpty() || count == 0 || start < 0 || start >= length) {
        return juxString();
    }
    // A negative count means the rest of the string. Comparing with length - start avoids the
    // overflow that start + count could cause for a huge count.
    if (count < 0 || count > length - start) {
        count = length - start;
    }
    return juxString(
        std::u16string_view(m_text).substr(static_cast<size_t>(start), static_cast<size_t>(count)));
}

juxString juxString::Right(int count) const {
    if (count < 1) {
        return juxString();
    }
    if (count >= GetLength()) {
        return *this;
    }
    return juxString(std::u16string_view(m_text).substr(m_text.size() - static_cast<size_t>(count)));
}

// Trims this string in place but removes the zeros only from the returned copy: "  007 " becomes
// "007" here and the result is "7". A string of zeros alone returns empty, not "0".
juxString juxString::StripLeadingZeros() {
    Trim();
    const size_t first = m_text.find_first_not_of(u'0');
    juxString copy(std::u16string_view(m_text).substr(first == std::u16string::npos ? m_text.size() : first));
    copy.Trim();
    return copy;
}

// ---------------------------------------------------------------------------------------------------
// Numbers to text

std::string FormatFixed(double value, int decimals) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    decimals = std::clamp(decimals, 0, 340);
    // Print the exact binary value with enough places that nothing is rounded by printf, then round
    // the digit string ourselves, half away from zero.
    int exponent = 0;
    // frexp gives value as a fraction in [0.5, 1) times 2^exponent, so its last bit weighs
    // 2^(exponent - 53) and at most 53 - exponent decimal places are needed. For 1.5 the exponent
    // is 1, giving 52. The cap of 1100 still covers the 1074 places of the smallest double.
    std::frexp(value, &exponent);
    const int exactPlaces = std::clamp(53 - exponent, 0, 1100);
    const int places = std::max(decimals + 1, exactPlaces);
    // The extra 400 leaves room for the 309 integer digits of the largest double, the point and
    // the terminating zero.
    std::vector<char> buffer(static_cast<size_t>(places) + 400);
    const int written = std::snprintf(buffer.data(), buffer.size(), "%.*f", places, std::fabs(value));
    if (written <= 0 || static_cast<size_t>(written) >= buffer.size()) {
        return "0";
    }
    const std::string exact(buffer.data(), static_cast<size_t>(written));
    const size_t point = exact.find('.');
    std::string integerPart = exact.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : exact.substr(point + 1);
    fraction.resize(static_cast<size_t>(std::max(decimals + 1, static_cast<int>(fraction.size()))), '0');
    // The digits are exact, so the first one dropped decides alone. 0.125 at 2 places sees the 5
    // and becomes "0.13"; 2.675 is stored slightly below that value, sees a 4 and becomes "2.67".
    const bool roundUp = fraction[static_cast<size_t>(decimals)] >= '5';
    std::string digits = integerPart + fraction.substr(0, static_cast<size_t>(decimals));
    if (roundUp) {
        IncrementDigits(digits);
    }
    // The point is put back by counting from the right, so a carry that adds a digit widens the
    // integer part: 9.99 at 1 place has the digits "99", which become "100" and then "10.0".
    std::string result = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
    if (decimals > 0) {
        result += '.';
        result += digits.substr(digits.size() - static_cast<size_t>(decimals));
    }
    // Tested on the rounded digits, not on value: -0.001 at 2 places prints "0.00", while -0.4 at
    // none prints "-0".
    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    // With places, a value that rounds to zero carries no sign; with none, the sign stays ("-0").
    if (std::signbit(value) && (decimals == 0 ? value != 0.0 : !allZero)) {
        result.insert(result.begin(), '-');
    }
    return result;
}

juxString juxString::FromInt(int value) {
    return FromInt64(value);
}

juxString juxString::FromLong(int32_t value) {
    return FromInt64(value);
}

juxString juxString::FromInt64(int64_t value) {
    return juxString(std::u16string_view(AsciiToWide(std::to_string(value))));
}

juxString juxString::FromChar(char16_t ch) {
    juxString s;
    s += ch;
    return s;
}

juxString juxString::FromDouble(double value, int decimals) {
    juxString s;
    s.SetDouble(value, decimals, 0, u' ');
    return s;
}

juxString& juxString::SetInt(int value, int width, char16_t padChar) {
    *this = FromInt64(value);
    // The padding goes in front of the sign as well: -5 in width 4 with "0" gives "00-5".
    return PadLeft(width, padChar);
}

juxString& juxString::SetLong(int32_t value, int width, char16_t padChar) {
    return SetInt(value, width, padChar);
}

juxString& juxString::SetDouble(double value, int decimals, int width, char16_t padChar) {
    // At most 6 places are printed, and a negative count also means 6. The rounding on the next
    // line uses the requested count, so 8 decimals are rounded at the eighth place and then
    // printed with 6.
    const int places = decimals < 0 ? 6 : std::min(decimals, 6);
    // Rounding in binary first can differ from FormatFixed alone: 2.675 * 100 comes out as 267.5,
    // so 2 decimals give "2.68" here, where FormatFixed by itself gives "2.67".
    const double rounded = RoundValue(std::max(decimals, 0), value);
    std::string text = FormatFixed(rounded, places);
    if (static_cast<int>(text.size()) > kSetDoubleLimit) {
        text.resize(kSetDoubleLimit);
    }
    m_text = AsciiToWide(text);
    return PadLeft(width, padChar);
}

// Rounds half away from zero by scaling with 10^decimals. Below 1 decimal the value is returned
// untouched, so this does not round to whole numbers.
double juxString::RoundValue(int decimals, double value) {
    if (decimals < 1) {
        return value;
    }
    double p = 1.0;
    for (int i = 0; i < decimals; ++i) {
        p *= 10.0;
    }
    double result = value;
    if (value > 0) {
        result = std::floor(value * p + 0.5) / p;
    } else if (value < 0) {
        result = std::ceil(value * p - 0.5) / p;
    }
    // Turns a negative zero into a plain one: -0.001 at 2 decimals is rounded up to -0.0, which
    // would otherwise keep its sign.
    return result == 0.0 ? 0.0 : result;
}

// ---------------------------------------------------------------------------------------------------
// Text to numbers

int juxString::ToInt() const {
    return ToLong();
}

// Values outside 32 bits are clamped, not wrapped: "3000000000" gives 2147483647.
int32_t juxString::ToLong() const {
    const int64_t value = ToInt64();
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int64_t juxString::ToInt64() const {
    const size_t n = m_text.size();
    bool negative = false;
    size_t i = NumberStart(m_text, negative);
    uint64_t magnitude = 0;
    bool overflow = false;
    // The negative range reaches one further than the positive, so the limit depends on the sign.
    const uint64_t limit = negative ? static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1
                                    : static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    for (; i < n && m_text[i] >= u'0' && m_text[i] <= u'9'; ++i) {
        const uint64_t digit = m_text[i] - u'0';
        // Tests before multiplying whether magnitude * 10 + digit would still be within limit.
        // After an overflow the remaining digits are passed over and the result is clamped to the
        // end of the range.
        if (overflow || magnitude > (limit - digit) / 10) {
            overflow = true;
            continue;
        }
        magnitude = magnitude * 10 + digit;
    }
    if (overflow) {
        return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    // Negating in unsigned arithmetic also handles a magnitude of 2^63, which has no positive
    // int64_t form. Text without digits gives 0, and anything after the digits is ignored, so
    // "12abc" gives 12.
    return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

double juxString::ToDouble() const {
    const size_t n = m_text.size();
    bool negative = false;
    size_t i = NumberStart(m_text, negative);
    // The accepted part of the text is rebuilt as plain ASCII for from_chars, which does not
    // depend on the locale. The leading 0 turns ".5" into "0.5" and leaves other numbers
    // unchanged.
    std::string number = "0";
    bool digits = false;
    auto isDigit = [&](size_t k) { return k < n && m_text[k] >= u'0' && m_text[k] <= u'9'; };
    for (; isDigit(i); ++i) {
        number += static_cast<char>(m_text[i]);
        digits = true;
    }
    if (i < n && m_text[i] == u'.') {
        std::string fraction;
        size_t k = i + 1;
        for (; isDigit(k); ++k) {
            fraction += static_cast<char>(m_text[k]);
        }
        // A point needs a digit on at least one side: "5." and ".5" are numbers, while a lone "."
        // leaves digits false and gives 0.
        if (!fraction.empty() || digits) {
            number += '.';
            number += fraction;
            digits = digits || !fraction.empty();
            i = k;
        }
    }
    if (!digits) {
        return 0.0;
    }
    if (i < n && (m_text[i] == u'e' || m_text[i] == u'E')) {
        size_t k = i + 1;
        std::string exponent = "e";
        if (k < n && (m_text[k] == u'+' || m_text[k] == u'-')) {
            exponent += static_cast<char>(m_text[k]);
            ++k;
        }
        // The exponent is added only when it has a digit, so "2e" and "2e+" read as 2.
        if (isDigit(k)) {
            for (; isDigit(k); ++k) {
                exponent += static_cast<char>(m_text[k]);
            }
            number += exponent;
        }
    }
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large gives infinity, too small zero, as strtod does.
        const size_t e = number.find('e');
        const bool tiny = e != std::string::npos && number[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    // The sign was kept apart while parsing and is applied last, so it also reaches infinity and
    // zero.
    return negative ? -value : value;
}

// ---------------------------------------------------------------------------------------------------
// UTF-8 and characters

std::string juxString::ToUtf8() const {
    return WideToUtf8(m_text);
}

bool juxString::IsAlphaNumeric(char16_t ch) {
    if ((ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z')) {
        return true;
    }
    // ASCII is settled above without the locale, and half of a surrogate pair never counts as a
    // letter or digit.
    return !IsSurrogate(ch) && ch >= 0x80 && iswalnum_l(ch, CharacterLocale());
}

bool juxString::IsDigit(char16_t ch) {
    return (ch >= u'0' && ch <= u'9') ||
           (!IsSurrogate(ch) && ch >= 0x80 && iswdigit_l(ch, CharacterLocale()));
}

char16_t juxString::ToUpperChar(char16_t ch) {
    return MapUpper(ch);
}

char16_t juxString::ToLowerChar(char16_t ch) {
    return MapLower(ch);
}

// ---------------------------------------------------------------------------------------------------
// Concatenation

juxString operator+(const juxString& a, const juxString& b) {
    juxString s(a);
    s += b;
    return s;
}

juxString operator+(const juxString& a, const char16_t* b) {
    juxString s(a);
    s += b;
    return s;
}

juxString operator+(const char16_t* a, const juxString& b) {
    // A null left side starts from an empty string, so the result is then just b.
    juxString s(a);
    s += b;
    return s;
}

juxString operator+(const juxString& a, char16_t b) {
    juxString s(a);
    s += b;
    return s;
}

juxString operator+(char16_t a, const juxString& b) {
    // Starts empty and appends, so a zero character contributes nothing and the result equals b.
    juxString s;
    s += a;
    s += b;
    return s;
}
