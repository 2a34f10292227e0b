// The text type of the whole system: a growable string of UTF-16 code units.
//
// Every label, value, amount, date, path and statement passes as a juxString, and numbers become text
// and back only through the conversions here, so their rules (rounding half away from zero, empty or
// non-numeric text giving 0) are the system's. Lengths and indexes count code units from 0. Nothing here
// depends on the process locale: case mapping and character classes come from the C.UTF-8 locale
// (built into the C library, glibc 2.35 and later), numbers use "." always. Were C.UTF-8 missing, the
// "C" locale would serve instead and letters outside ASCII would be neither folded nor classed as
// letters. No operation fails: out-of-range arguments give the defined result of each operation.
#pragma once

#include "core/juxObject.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class juxString;

// Decodes UTF-8 up to the first NUL; malformed sequences become U+FFFD.
juxString Utf8ToWide(const char* utf8);
juxString Utf8ToWide(std::string_view utf8);
// Encodes UTF-16 as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string WideToUtf8(const char16_t* wide);
std::string WideToUtf8(std::u16string_view wide);

// One argument of juxString::Format. Built implicitly from what the format directives take.
class juxFormatArg {
  public:
    enum class Kind { Integer, Unsigned, Real, Text, Character };

    // clang-format 14 cannot lay out requires clauses.
    // clang-format off
    template <typename T>
        requires(std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, char16_t> &&
                 !std::is_same_v<T, bool>)
    juxFormatArg(T value) : m_kind(Kind::Integer), m_integer(value) {}
    template <typename T>
        requires(std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, char16_t> &&
                 !std::is_same_v<T, bool>)
    juxFormatArg(T value) : m_kind(Kind::Unsigned), m_unsigned(value) {}
    // clang-format on
    juxFormatArg(bool value) : m_kind(Kind::Integer), m_integer(value ? 1 : 0) {}
    juxFormatArg(double value) : m_kind(Kind::Real), m_real(value) {}
    juxFormatArg(float value) : m_kind(Kind::Real), m_real(value) {}
    juxFormatArg(char16_t value) : m_kind(Kind::Character), m_character(value) {}
    juxFormatArg(const char16_t* value) : m_kind(Kind::Text), m_text(value ? value : u"") {}
    juxFormatArg(const juxString& value);

    Kind GetKind() const { return m_kind; }
    // A real number is truncated toward zero and held to the 64-bit range; not a number gives 0.
    int64_t AsInteger() const;
    uint64_t AsUnsigned() const;
    double AsReal() const;
    const char16_t* AsText() const;

  private:
    Kind m_kind;
    int64_t m_integer = 0;
    uint64_t m_unsigned = 0;
    double m_real = 0.0;
    char16_t m_character = 0;
    const char16_t* m_text = nullptr;
};

class juxString : public juxObject {
  public:
    juxString();
    juxString(const char16_t* text);
    juxString(const char16_t* text, int count);
    explicit juxString(std::u16string_view text);
    juxString(const juxString& other);
    juxString(juxString&& other) noexcept;
    ~juxString() override = default;

    juxString& operator=(const char16_t* text);
    juxString& operator=(const juxString& other);
    juxString& operator=(juxString&& other) noexcept;
    juxString& operator=(char16_t ch);

    juxString& AssignUtf8(const char* utf8);
    juxString& AssignUtf8(std::string_view utf8);
    juxString& Fill(char16_t ch, int count);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    // Never null; the empty string gives a pointer to an empty literal.
    const char16_t* CStr() const { return m_text.c_str(); }
    std::u16string_view View() const { return m_text; }
    const std::u16string& Str() const { return m_text; }

    char16_t GetAt(int index) const;
    char16_t GetCharAt(int index) const { return GetAt(index); }
    juxString& SetAt(int index, char16_t ch);
    int IsAlphaNumericAt(int index) const;
    int IsDigitAt(int index) const;
    char16_t ToUpperAt(int index) const;

    // Comparison and search.
    int Compare(const char16_t* text) const;
    int Compare(const juxString& text) const;
    int CompareNoCase(const char16_t* text) const;
    int CompareNoCase(const juxString& text) const;
    bool EqualsNoCase(const juxString& text) const;
    bool EqualsNoCase(const char16_t* text) const;
    int Find(const char16_t* text, int start, int caseSensitive) const;
    int Find(const juxString& text, int start, int caseSensitive) const {
        return Find(text.CStr(), start, caseSensitive);
    }
    int FindAll(const char16_t* text, std::vector<int>& positions, int caseSensitive) const;
    bool StartsWith(const char16_t* prefix, int caseSensitive) const;
    bool StartsWith(const juxString& prefix, int caseSensitive) const {
        return StartsWith(prefix.CStr(), caseSensitive);
    }
    bool EndsWith(const char16_t* suffix, int caseSensitive) const;
    bool EndsWith(const juxString& suffix, int caseSensitive) const {
        return EndsWith(suffix.CStr(), caseSensitive);
    }
    bool Contains(const char16_t* text, int caseSensitive) const;
    bool Contains(const juxString& text, int caseSensitive) const {
        return Contains(text.CStr(), caseSensitive);
    }
    // Case-insensitive; one left-to-right pass that resumes after each inserted text.
    juxString& Replace(const char16_t* find, const char16_t* with);
    juxString& Replace(const juxString& find, const juxString& with) {
        return Replace(find.CStr(), with.CStr());
    }
    void Split(std::vector<juxString>& out, const char16_t* separator) const;
    void Split(std::vector<juxString>& out, const juxString& separator) const {
        Split(out, separator.CStr());
    }
    void Tokenize(std::vector<juxString>& out, const char16_t* delimiters) const;
    void Tokenize(std::vector<juxString>& out, const juxString& delimiters) const {
        Tokenize(out, delimiters.CStr());
    }

    // Building and editing.
    juxString& Append(const char16_t* text);
    juxString& Append(const juxString& text) { return Append(text.CStr()); }
    juxString& operator+=(const char16_t* text) { return Append(text); }
    juxString& operator+=(const juxString& text);
    juxString& operator+=(char16_t ch);
    juxString& Insert(int index, char16_t ch);
    juxString& DeleteAt(int index);
    juxString& PadLeft(int width, char16_t ch);
    juxString& PadRight(int width, char16_t ch);
    juxString& MakeUpper();
    juxString& MakeLower();
    juxString& Capitalize();
    juxString& Trim();
    juxString& TrimLeft();
    // A copy with Trim applied; this text stays as it is.
    juxString Trimmed() const;
    juxString& ApplyMask(const char16_t* mask);
    juxString& ApplyMask(const juxString& mask) { return ApplyMask(mask.CStr()); }

    // printf-style: "%s" takes a juxString or char16_t*, "%d"/"%i"/"%u"/"%x" integers, "%c" a character,
    // "%f" a double (rounded half away from zero), with flags "-0+ ", width and precision ("*" too).
    // Output longer than 8,095 characters is cut there. A null or empty format changes nothing.
    template <typename... Args> juxString& Format(const char16_t* format, const Args&... args) {
        const juxFormatArg list[] = {juxFormatArg(args)..., juxFormatArg(0)};
        return FormatList(format, list, sizeof...(Args));
    }
    juxString& FormatList(const char16_t* format, const juxFormatArg* args, int count);

    // Substrings.
    juxString Left(int count) const;
    // How much of text a cut to at most most units keeps: the whole text when it fits, else most, or
    // one unit fewer where the last unit kept would be the high half of a surrogate pair, so no half of
    // a character is ever kept. Every cut of a value to a width goes through it.
    static size_t CutLength(std::u16string_view text, size_t most);
    juxString Mid(int start, int count) const;
    juxString Right(int count) const;
    juxString StripLeadingZeros();

    // Numbers to text.
    static juxString FromInt(int value);
    static juxString FromLong(int32_t value);
    static juxString FromInt64(int64_t value);
    static juxString FromChar(char16_t ch);
    static juxString FromDouble(double value, int decimals);
    juxString& SetInt(int value, int width, char16_t padChar);
    juxString& SetLong(int32_t value, int width, char16_t padChar);
    juxString& SetDouble(double value, int decimals, int width, char16_t padChar);
    static double RoundValue(int decimals, double value);

    // Text to numbers; an empty or non-numeric text gives 0, values beyond the range saturate.
    int ToInt() const;
    int32_t ToLong() const;
    int64_t ToInt64() const;
    double ToDouble() const;

    // UTF-8 and characters.
    std::string ToUtf8() const;
    static bool IsAlphaNumeric(char16_t ch);
    static bool IsDigit(char16_t ch);
    static char16_t ToUpperChar(char16_t ch);
    static char16_t ToLowerChar(char16_t ch);

    // Exact (case-sensitive) equality, for containers and tests; the system's own equality test for
    // names and values is EqualsNoCase.
    friend bool operator==(const juxString& a, const juxString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const juxString& a, const char16_t* b) { return a.Compare(b) == 0; }
    friend bool operator<(const juxString& a, const juxString& b) { return a.m_text < b.m_text; }

  private:
    int WholeOrNone(const char16_t* text, size_t length, int caseSensitive) const;
    bool MatchesAt(size_t offset, const char16_t* text, size_t length, int caseSensitive) const;

    std::u16string m_text;
};

juxString operator+(const juxString& a, const juxString& b);
juxString operator+(const juxString& a, const char16_t* b);
juxString operator+(const char16_t* a, const juxString& b);
juxString operator+(const juxString& a, char16_t b);
juxString operator+(char16_t a, const juxString& b);

// Prints a double with a fixed number of decimals, the last one rounded half away from zero on the
// exact binary value (glibc's printf rounds exact halves to even). Used by Format and SetDouble.
std::string FormatFixed(double value, int decimals);
