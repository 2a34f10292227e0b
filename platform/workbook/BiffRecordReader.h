// Reading a BIFF8 stream from a file of unknown origin: records one at a time, the fields of a record's
// data, and data that runs on into CONTINUE records (the shared strings, a formula's text). Every read
// is checked against what is left of its record and of the stream; nothing here trusts a length or an
// offset it was given. docs/formats/xls-biff8.md, "Reading", gives the rules.
//
// It does not know what the records mean (BiffWorkbookReader does).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct BiffRecord {
    uint16_t id = 0;
    size_t offset = 0; // of the record's header in the stream
    std::string_view data;
};

// The records of a stream from an offset on, in order.
class BiffRecordReader {
  public:
    enum class Step { Record, End, Broken };

    BiffRecordReader(std::string_view stream, size_t offset) : m_stream(stream), m_offset(offset) {}

    // Record: the next record, the cursor after it. End: the stream ends exactly at the cursor. Broken:
    // a header that does not fit, a size above the format's 8224 bytes or data beyond the stream's end,
    // with the reason (and its offset) in error; the cursor stays.
    Step Next(BiffRecord& record, std::string& error);
    // The id of the record at the cursor; false when no whole header is left.
    bool PeekId(uint16_t& id) const;
    size_t GetOffset() const { return m_offset; }

  private:
    std::string_view m_stream;
    size_t m_offset;
};

// The little-endian fields of one record's data; a read past its end answers false and reads nothing.
class BiffFieldReader {
  public:
    explicit BiffFieldReader(std::string_view data) : m_data(data) {}

    bool Read8(uint8_t& value);
    bool Read16(uint16_t& value);
    bool Read32(uint32_t& value);
    bool ReadDouble(double& value);
    bool Skip(size_t count);
    size_t GetLeft() const { return m_data.size() - m_position; }
    std::string_view GetRest() const { return m_data.substr(m_position); }

  private:
    std::string_view m_data;
    size_t m_position = 0;
};

// A record's data and the data of the CONTINUE records after it, read as one: plain bytes run on across
// the end of a record, while a run of characters starts each further record with a fresh option byte
// (one byte or two per character in that record). A read past the last part answers false.
class BiffContinuedReader {
  public:
    // streamOffset: where the part's data lies in the stream, for the reasons of the caller.
    void AddPart(std::string_view data, size_t streamOffset);

    bool Read8(uint8_t& value);
    bool Read16(uint16_t& value);
    bool Read32(uint32_t& value);
    bool Skip(size_t count);
    // count characters appended to text: one byte each (U+0000 to U+00FF) or UTF-16LE, as highByte says
    // for the bytes in the current part.
    bool ReadCharacters(size_t count, bool highByte, std::u16string& text);

    bool AtEnd() const;
    // Where the next byte lies in the stream (the end of the last part when none is left).
    size_t GetStreamOffset() const;

  private:
    struct Part {
        std::string_view data;
        size_t streamOffset;
    };
    // Moves to the next part with bytes left when the current one is used up; false when none is left.
    bool HasByte();

    std::vector<Part> m_parts;
    size_t m_part = 0;
    size_t m_position = 0;
};

// How wide a string's character count is: 16 bits in cells, formats and the shared strings, 8 bits in
// sheet names.
enum class BiffCountWidth { Bits8, Bits16 };

// A BIFF8 string (count, option byte, the rich-text run count and extension size when the option byte
// says so, the characters, then the runs and the extension, skipped); false when it runs past the data.
bool ReadBiffString(BiffContinuedReader& reader, BiffCountWidth width, std::u16string& text);

} // namespace platform
