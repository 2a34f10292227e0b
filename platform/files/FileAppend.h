// Appending one record to a log file that only ever grows: the file is opened for appending (created
// when missing with the given mode, never emptied) and the bytes go out in one write, so lines of two
// writers never interleave within a line.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

// True when all count bytes were appended; false (reason, when given, "step: system reason") when the
// file cannot be opened or the write fell short.
bool AppendToFile(const std::string& path, const void* bytes, size_t count, mode_t createMode,
                  std::string* reason = nullptr);
