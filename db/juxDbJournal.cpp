// The record-file database's rollback journal: encoding, checks, writing and the taking back of a
// unit. Format: docs/formats/record-file-journal.md.
#include "db/juxDbJournal.h"

#include "core/juxFile.h"
#include "db/juxRowFile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

constexpr size_t VersionAt = 8;
constexpr size_t CountAt = 12;
constexpr size_t LengthAt = 16;
constexpr size_t BodyLengthAt = 24;
constexpr size_t ChecksumAt = 32;

void Put(std::vector<uint8_t>& bytes, size_t at, uint64_t value, int count) {
    for (int index = 0; index < count; ++index) {
        bytes[at + static_cast<size_t>(index)] = static_cast<uint8_t>(value >> (8 * index));
    }
}

uint64_t Get(const std::vector<uint8_t>& bytes, size_t at, int count) {
    uint64_t value = 0;
    for (int index = count - 1; index >= 0; --index) {
        value = value << 8 | bytes[at + static_cast<size_t>(index)];
    }
    return value;
}

} // namespace

uint64_t juxDbJournal::Checksum(const uint8_t* bytes, size_t count, uint64_t sum) {
    for (size_t index = 0; index < count; ++index) {
        sum = (sum ^ bytes[index]) * 0x100000001b3ULL;
    }
    return sum;
}

std::vector<uint8_t> juxDbJournal::Encode(int64_t originalLength, const std::vector<Record>& records) {
    size_t size = HeaderSize;
    for (const Record& record : records) {
        size += RecordHeaderSize + record.bytes.size();
    }
    std::vector<uint8_t> bytes(size, 0);
    std::copy(std::begin(Magic), std::end(Magic), bytes.begin());
    Put(bytes, VersionAt, Version, 4);
    Put(bytes, CountAt, records.size(), 4);
    Put(bytes, LengthAt, static_cast<uint64_t>(originalLength), 8);
    Put(bytes, BodyLengthAt, size - HeaderSize, 8);
    size_t at = HeaderSize;
    for (const Record& record : records) {
        Put(bytes, at, static_cast<uint64_t>(record.offset), 8);
        Put(bytes, at + 8, record.bytes.size(), 4);
        std::copy(record.bytes.begin(), record.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at + 12));
        at += RecordHeaderSize + record.bytes.size();
    }
    const uint64_t sum = Checksum(bytes.data() + HeaderSize, size - HeaderSize, Checksum(bytes.data(), ChecksumAt));
    Put(bytes, ChecksumAt, sum, 8);
    return bytes;
}

juxDbJournal::Reading juxDbJournal::Decode(const std::vector<uint8_t>& bytes, int64_t& originalLength,
                                           std::vector<Record>& records, juxString& problem) {
    records.clear();
    // Whole means: the magic, a body of at least the length the header gives, and the sum over the
    // header and that body. Anything else is a journal whose writing stopped before its flush. Bytes
    // behind the body are an older, longer journal's, written over from the start.
    if (bytes.size() < HeaderSize || !std::equal(std::begin(Magic), std::end(Magic), bytes.begin()) ||
        Get(bytes, BodyLengthAt, 8) > bytes.size() - HeaderSize) {
        return Reading::Torn;
    }
    const size_t end = HeaderSize + static_cast<size_t>(Get(bytes, BodyLengthAt, 8));
    if (Checksum(bytes.data() + HeaderSize, end - HeaderSize, Checksum(bytes.data(), ChecksumAt)) !=
        Get(bytes, ChecksumAt, 8)) {
        return Reading::Torn;
    }
    if (Get(bytes, VersionAt, 4) != Version) {
        problem = u"unknown journal version " + juxString::FromInt64(static_cast<int64_t>(Get(bytes, VersionAt, 4)));
        return Reading::Unusable;
    }
    const uint64_t length = Get(bytes, LengthAt, 8);
    if (length > static_cast<uint64_t>(INT64_MAX)) {
        problem = u"the data file's old length is out of range";
        return Reading::Unusable;
    }
    originalLength = static_cast<int64_t>(length);
    const uint64_t count = Get(bytes, CountAt, 4);
    size_t at = HeaderSize;
    for (uint64_t index = 0; index < count; ++index) {
        if (end - at < RecordHeaderSize) {
            problem = u"record " + juxString::FromInt64(static_cast<int64_t>(index)) + u" at journal offset " +
                      juxString::FromInt64(static_cast<int64_t>(at)) + u" runs past the end";
            return Reading::Unusable;
        }
        const uint64_t offset = Get(bytes, at, 8);
        const uint64_t size = Get(bytes, at + 8, 4);
        if (size > end - at - RecordHeaderSize || offset > length || size > length - offset) {
            problem = u"record " + juxString::FromInt64(static_cast<int64_t>(index)) + u" at journal offset " +
                      juxString::FromInt64(static_cast<int64_t>(at)) + u" lies outside the data file";
            return Reading::Unusable;
        }
        Record& record = records.emplace_back();
        record.offset = static_cast<int64_t>(offset);
        const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(at + RecordHeaderSize);
        record.bytes.assign(from, from + static_cast<std::ptrdiff_t>(size));
        at += RecordHeaderSize + size;
    }
    if (at != end) {
        problem = u"bytes after the last record at journal offset " + juxString::FromInt64(static_cast<int64_t>(at));
        return Reading::Unusable;
    }
    return Reading::Whole;
}

juxDbJournal::Reading juxDbJournal::Read(const juxString& path, int64_t& originalLength,
                                         std::vector<Record>& records, juxString& problem) {
    juxFile file;
    // No journal is the normal case (no unit was cut short): it is not a failure worth a log line.
    if (!file.Open(path, false, juxFile::MissingFile::Expected)) {
        std::error_code error;
        const auto status = std::filesystem::symlink_status(std::filesystem::path(path.ToUtf8()), error);
        if (status.type() == std::filesystem::file_type::not_found) {
            return Reading::Missing;
        }
        problem = u"the journal cannot be opened";
        return Reading::Unusable;
    }
    const int64_t size = file.GetSize();
    if (size < 0 || size > static_cast<int64_t>(UINT32_MAX)) {
        problem = u"the journal's size cannot be read";
        return Reading::Unusable;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!bytes.empty() && (!file.Seek(0) || !file.Read(bytes.data(), static_cast<uint32_t>(bytes.size())))) {
        problem = u"the journal cannot be read";
        return Reading::Unusable;
    }
    return Decode(bytes, originalLength, records, problem);
}

bool juxDbJournal::Write(juxFile& file, const std::vector<uint8_t>& bytes) {
    // Over the last unit's journal from the start, its length kept where it was longer: a flush that
    // need not record a new length costs less.
    return file.Seek(0) && file.Write(bytes.data(), static_cast<uint32_t>(bytes.size())) && file.Flush();
}

bool juxDbJournal::RollBack(juxRowFile& data, int64_t originalLength, const std::vector<Record>& records) {
    bool restored = true;
    for (const Record& record : records) {
        restored = data.Seek(record.offset) && data.Write(record.bytes.data(), static_cast<uint32_t>(record.bytes.size())) &&
                   restored;
    }
    // Cut even after a failed write: what is cut need not be written again.
    restored = (data.GetSize() == originalLength || data.SetLength(originalLength)) && restored;
    return data.Flush() && restored;
}

bool juxDbJournal::Spoil(juxFile& file) {
    // In place, so the file keeps its length (see Write).
    const std::vector<uint8_t> zeros(HeaderSize, 0);
    return file.Seek(0) && file.Write(zeros.data(), static_cast<uint32_t>(zeros.size()));
}
