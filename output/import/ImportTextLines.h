// The lines of a delimited import text file, as the import reads them: the whole file decoded, then
// handed out a line at a time.
//
// Character set: UTF-16LE when the file starts with the mark FF FE (dropped) or, without a mark, holds a
// NUL at an odd position among its first 64 bytes and none at the even ones, as the program's own "|"
// export writes it; else UTF-8 when the bytes are valid UTF-8 (a leading UTF-8 byte-order mark is
// dropped), else Windows-1252, the single-byte text that station files hold. Line ends: CR LF becomes
// one line feed; a lone CR stays a character of its line. A line keeps its final line feed. By default a
// line holds at most kMaxLineUnits UTF-16 units and a longer one is continued as the next line (a
// surrogate pair is never cut), as the mail-merge letter reads; LineLength::Whole gives every line whole,
// as the data import reads (the file is in memory already).
//
// It does not split fields (juxDataImport does).
#pragma once

#include "core/juxString.h"

#include <string>
#include <string_view>

class ImportTextLines {
  public:
    static constexpr int kMaxLineUnits = 4095;
    enum class LineLength { Limited, Whole };

    ImportTextLines() = default;
    explicit ImportTextLines(LineLength length) : m_length(length) {}

    // Reads the whole file; false when it cannot be opened or read (then there are no lines).
    bool Open(const juxString& path);
    // Decodes bytes already in memory.
    void SetBytes(std::string_view bytes);
    // The next line with its line feed, if it has one; false at the end of the text.
    bool NextLine(juxString& line);

    // Bytes to text by the rules above, line ends not yet changed.
    static std::u16string DecodeBytes(std::string_view bytes);

  private:
    LineLength m_length = LineLength::Limited;
    std::u16string m_text;
    size_t m_position = 0;
};
