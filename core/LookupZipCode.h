// City and state of a five-character ZIP code, by a binary search in the ZIP code file that ships in
// the application folder ("juxZipcodes.sbz": sorted records of 120 bytes, docs/formats/zip-codes.md).
// Address forms call it to fill city and state; the file is only ever read.
#pragma once

#include "core/juxString.h"

#include <cstdint>

inline constexpr const char16_t* kZipCodeFileName = u"juxZipcodes.sbz";
inline constexpr int kZipCodeRecordBytes = 120;

// zip: UTF-8 text of exactly 5 characters, compared without regard to ASCII case. True when the code is
// in the file of g_theApp's application folder; city and state change only then. False for a missing
// zip, one of another length, a file that cannot be read or a code that is not in it.
bool LookupZipCode(const char* zip, juxString& city, juxString& state);
// The same search in the file at path.
bool LookupZipCodeInFile(const juxString& path, const char* zip, juxString& city, juxString& state);
