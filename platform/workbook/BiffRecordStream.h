// The bytes of a BIFF8 stream as they are built: records of a 16-bit id, a 16-bit size and at most
// kMaxRecordData bytes of data, all little-endian (docs/formats/xls-biff8.md). Record bodies are put
// together with the Put helpers; Patch32 fills in a field whose value is known only later (a sheet's
// stream offset in its BOUNDSHEET record).
//
// It does not split records: a writer whose data can exceed the limit (the shared strings) cuts its
// own CONTINUE records, since where a cut may fall depends on what the data holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class BiffRecordStream {
  public:
    static constexpr size_t kMaxRecordData = 8224;
    static constexpr size_t kRecordHeaderSize = 4;

    // body holds at most kMaxRecordData bytes (a writer's mistake otherwise).
    void AppendRecord(uint16_t id, std::string_view body);
    // Overwrites 4 bytes at an absolute stream offset already written.
    void Patch32(size_t offset, uint32_t value);
    // Zero bytes up to size; nothing when the stream is already that long.
    void PadTo(size_t size);

    size_t GetPosition() const { return m_bytes.size(); }
    const std::string& GetBytes() const { return m_bytes; }
    std::string TakeBytes() { return std::move(m_bytes); }

    static void Put8(std::string& body, uint8_t value) { body.push_back(static_cast<char>(value)); }
    static void Put16(std::string& body, uint16_t value);
    static void Put32(std::string& body, uint32_t value);
    static void PutDouble(std::string& body, double value);
    // UTF-16 code units, little-endian.
    static void PutUtf16(std::string& body, std::u16string_view text);

  private:
    std::string m_bytes;
};

} // namespace platform
