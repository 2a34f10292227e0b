#include "platform/workbook/BiffSharedStrings.h"

#include "platform/workbook/BiffRecordIds.h"

#include <algorithm>

namespace platform {

namespace {

constexpr size_t kMaxStringUnits = 0xFFFF;
// The option byte of every string and continued run: bit 0 set for characters stored as UTF-16, clear
// for one byte per character (U+0000 to U+00FF); never rich-text runs or a phonetic block.
constexpr uint8_t kUtf16Option = 0x01;
constexpr uint8_t kCompressedOption = 0x00;
// The 16-bit character count and the option byte.
constexpr size_t kStringHeadBytes = 3;
// EXTSST holds at most this many buckets; strings per bucket grow to keep within it.
constexpr uint32_t kMaxBuckets = 128;
constexpr uint32_t kMinStringsPerBucket = 8;

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// A text whose characters all lie below U+0100 is stored with one byte per character: half the size,
// and readers that take a string from at most two records then read texts twice as long.
bool IsCompressible(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit <= 0xFF; });
}

// Cuts record bodies as strings are appended and sends each full one to the stream: the first as SST,
// the rest as CONTINUE.
class SstCutter {
  public:
    explicit SstCutter(BiffRecordStream& stream) : m_stream(stream) {}

    size_t Room() const { return BiffRecordStream::kMaxRecordData - m_body.size(); }
    std::string& Body() { return m_body; }
    // Where the next byte of the body will stand: in the stream, and from the start of its record.
    uint32_t NextStreamOffset() const {
        return static_cast<uint32_t>(m_stream.GetPosition() + BiffRecordStream::kRecordHeaderSize +
                                     m_body.size());
    }
    uint16_t NextRecordOffset() const {
        return static_cast<uint16_t>(BiffRecordStream::kRecordHeaderSize + m_body.size());
    }
    void Flush() {
        m_stream.AppendRecord(m_first ? kRecordSst : kRecordContinue, m_body);
        m_first = false;
        m_body.clear();
    }

  private:
    BiffRecordStream& m_stream;
    std::string m_body;
    bool m_first = true;
};

struct Bucket {
    uint32_t streamOffset;
    uint16_t recordOffset;
};

} // namespace

uint32_t BiffSharedStrings::Refer(std::u16string_view text) {
    ++m_references;
    std::u16string key(text.substr(0, kMaxStringUnits));
    if (key.size() == kMaxStringUnits && IsHighSurrogate(key.back())) {
        key.pop_back();
    }
    const auto found = m_indexes.find(key);
    if (found != m_indexes.end()) {
        return found->second;
    }
    const auto index = static_cast<uint32_t>(m_strings.size());
    m_indexes.emplace(key, index);
    m_strings.push_back(std::move(key));
    return index;
}

void BiffSharedStrings::Write(BiffRecordStream& stream) const {
    const uint32_t perBucket =
        std::max(kMinStringsPerBucket, (GetUniqueCount() + kMaxBuckets - 1) / kMaxBuckets);
    std::vector<Bucket> buckets;

    SstCutter cutter(stream);
    BiffRecordStream::Put32(cutter.Body(), m_references);
    BiffRecordStream::Put32(cutter.Body(), GetUniqueCount());
    for (size_t i = 0; i < m_strings.size(); ++i) {
        const std::u16string& text = m_strings[i];
        const bool compressed = IsCompressible(text);
        const size_t unitBytes = compressed ? 1 : 2;
        // The length, the option byte and the first character (both halves of a pair) share a record.
        const size_t firstUnits = text.empty() ? 0 : (IsHighSurrogate(text[0]) && text.size() > 1 ? 2 : 1);
        const size_t headBytes = kStringHeadBytes + unitBytes * firstUnits;
        // Some readers take a string from at most two records: one that would run into a third from here
        // but fits in two from a fresh record starts in a fresh record.
        const size_t nextRecordUnits = (BiffRecordStream::kMaxRecordData - 1) / unitBytes;
        const size_t freshTwoRecordUnits =
            (BiffRecordStream::kMaxRecordData - kStringHeadBytes) / unitBytes + nextRecordUnits;
        if (cutter.Room() < headBytes ||
            (text.size() > (cutter.Room() - kStringHeadBytes) / unitBytes + nextRecordUnits &&
             text.size() <= freshTwoRecordUnits)) {
            cutter.Flush();
        }
        if (i % perBucket == 0) {
            buckets.push_back({cutter.NextStreamOffset(), cutter.NextRecordOffset()});
        }
        const uint8_t option = compressed ? kCompressedOption : kUtf16Option;
        BiffRecordStream::Put16(cutter.Body(), static_cast<uint16_t>(text.size()));
        BiffRecordStream::Put8(cutter.Body(), option);
        size_t done = 0;
        while (done < text.size()) {
            size_t take = std::min(cutter.Room() / unitBytes, text.size() - done);
            if (take > 0 && done + take < text.size() && IsHighSurrogate(text[done + take - 1])) {
                --take;
            }
            if (take == 0) {
                cutter.Flush();
                BiffRecordStream::Put8(cutter.Body(), option);
                continue;
            }
            const std::u16string_view run = std::u16string_view(text).substr(done, take);
            if (compressed) {
                for (const char16_t unit : run) {
                    BiffRecordStream::Put8(cutter.Body(), static_cast<uint8_t>(unit));
                }
            } else {
                BiffRecordStream::PutUtf16(cutter.Body(), run);
            }
            done += take;
        }
    }
    cutter.Flush();

    std::string index;
    BiffRecordStream::Put16(index, static_cast<uint16_t>(perBucket));
    for (const Bucket& bucket : buckets) {
        BiffRecordStream::Put32(index, bucket.streamOffset);
        BiffRecordStream::Put16(index, bucket.recordOffset);
        BiffRecordStream::Put16(index, 0);
    }
    stream.AppendRecord(kRecordExtSst, index);
}

} // namespace platform
