// Reads the "Workbook" stream of an .xls file: the whole file into memory, its structure checked
// (CompoundFileCheck), then the stream through libgsf's compound-file input (GsfInfileMSOle). The stream
// is found by name without regard to case; a file that holds an Excel 5.0/95 "Book" stream instead is
// refused by that name.
//
// It does not look inside the stream (BiffWorkbookReader does).
#pragma once

#include <string>

namespace platform {

// False, with the reason in error, when the file cannot be read, is no compound file, breaks its format
// or holds no workbook stream; stream is then empty.
bool ReadCompoundFileStream(const std::string& path, std::string& stream, std::string& error);

} // namespace platform
