// Turns an in-memory workbook into the bytes of its BIFF8 "Workbook" stream: the globals (BOF,
// CODEPAGE, WINDOW1, fonts, XF records, STYLE, one BOUNDSHEET per sheet, the shared strings, EOF),
// then each sheet (BOF, DIMENSIONS, WINDOW2, its cells, EOF). docs/formats/xls-biff8.md gives every
// record with a worked example.
//
// It does not write the compound file around the stream (CompoundFileWriter does).
#pragma once

#include <string>

namespace platform {

class Workbook;

inline constexpr const char* kWorkbookStreamName = "Workbook";
// The stream is padded with zero bytes to at least this size, so the compound file keeps it in
// regular sectors rather than the mini stream (readers find the end by the sheets' EOF records).
inline constexpr size_t kMinWorkbookStreamSize = 4096;

// False, with the reason in error, for a workbook without sheets (the format needs one).
bool BuildWorkbookStream(const Workbook& workbook, std::string& stream, std::string& error);

} // namespace platform
