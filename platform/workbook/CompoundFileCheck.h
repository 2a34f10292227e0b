// Checks the structure of an OLE2 compound file (the container of an .xls workbook) before libgsf parses
// it: the header, the sector lists of the allocation tables, the directory's sector chain and every
// directory entry libgsf would visit. libgsf walks these without bounds of its own on a few paths (a
// name read as text up to its first NUL, a directory tree followed by recursion and sorted by insertion,
// stack buffers sized by the allocation table's claimed size), so a file that breaks the format there is
// refused here, with its reason, in time and memory in proportion to its size.
//
// It does not read the streams: libgsf follows their chains, and the workbook reader checks their bytes.
// The layout it checks is in docs/formats/xls-biff8.md, "Compound file".
#pragma once

#include <string>
#include <string_view>

namespace platform {

// A directory tree deeper than this, or holding more entries, is refused: a workbook's directory holds
// a handful of streams.
inline constexpr size_t kMaxCompoundDirectoryDepth = 1024;
inline constexpr size_t kMaxCompoundDirectoryEntries = 8192;

// False, with the reason in error, when file is not a compound file or breaks the format where it is
// checked.
bool CheckCompoundFile(std::string_view file, std::string& error);

} // namespace platform
