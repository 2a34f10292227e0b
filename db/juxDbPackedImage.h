// A working image of the write file in its packed form: the row's data length, its header (or only
// the table name, when the header is the fresh one of an added row) and its characters, with runs of
// zero characters skipped and runs below U+0100 stored one byte a character. Layout:
// docs/formats/record-file-recordset.md. Only the packing; where images lie is the engine's (juxDb).
#pragma once

#include "db/juxDbRecordHeader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace juxDbPackedImage {

// Replaces out by the packed image of the header and data.
void Pack(const juxDbRecordHeader& header, const std::u16string& data, std::vector<uint8_t>& out);
// The header and data of a packed image of size bytes; false when the bytes are not a whole packed
// image (a damaged or cut one) or describe more than the longest row.
bool Unpack(const uint8_t* bytes, size_t size, juxDbRecordHeader& header, std::u16string& data);
// The same for the data alone, the header passed over without being made.
bool UnpackData(const uint8_t* bytes, size_t size, std::u16string& data);
// The data length a packed image gives; false when it does not start with one of at most the longest row.
bool DataLength(const uint8_t* bytes, size_t size, size_t& length);
// The data as a row record stores it (two bytes a character, low byte first) into out, which has room
// for DataLength's characters; false as UnpackData.
bool UnpackStoredData(const uint8_t* bytes, size_t size, uint8_t* out);

} // namespace juxDbPackedImage
