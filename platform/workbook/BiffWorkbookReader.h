// Reads an .xls file into an in-memory workbook with our own BIFF8 record reader: the compound file's
// "Workbook" stream (CompoundFileReader), then its records. Every sheet comes by name, in the order of
// the file; a worksheet's cells within its DIMENSIONS (cut to the format's limits). Integers (RK
// integers, booleans as 1 or 0) come as kind Integer, numbers (and a formula's numeric result) as
// Number, texts (shared strings, a formula's text result) as NarrowText in UTF-8; a number whose cell
// format is a date, a date-time or a time comes as the text "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or
// "HH:MM:SS". Empty cells, errors and a formula's error result hold nothing.
//
// A file that is not a BIFF8 workbook, is protected by a password, is cut short, loops or claims more
// than the format allows is refused as a whole, in time and memory in proportion to its size. It does
// not read formats, styles, formulas' expressions or anything else beyond the cells' values.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class Workbook;

// workbook must be empty. False, with the reason in error, when the file cannot be read or is refused;
// the workbook then holds nothing of the file.
bool ReadWorkbookFile(const std::string& path, Workbook& workbook, std::string& error);
// The same from the bytes of a "Workbook" stream.
bool ReadWorkbookStream(std::string_view stream, Workbook& workbook, std::string& error);

} // namespace platform
