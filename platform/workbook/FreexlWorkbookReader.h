// Reads an .xls file into an in-memory workbook through freexl: every sheet by name, every cell's
// value within the sheet's declared dimensions (cut to the format's limits). Integers come as kind
// Integer, numbers as Number, texts as NarrowText (UTF-8); dates, date-times and times, which freexl
// gives as text, come as that text rather than being dropped, so an imported date column keeps its
// values. Empty cells hold nothing.
//
// It does not read formats, formulas' expressions (their cached values are what freexl gives) or
// password-protected workbooks, which are refused.
#pragma once

#include <string>

namespace platform {

class Workbook;

// workbook must be empty. False, with the reason in error, when freexl cannot open the file or a
// sheet cannot be read; the workbook then holds what was read so far and the caller drops it.
bool ReadWorkbookFile(const std::string& path, Workbook& workbook, std::string& error);

} // namespace platform
