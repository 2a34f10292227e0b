// Replacing a small file that holds a secret (an account password under the field cipher) so that a
// failed save never costs the stored copy: the bytes go to a new file beside the target, created
// exclusively with mode 0600, flushed, and renamed over the target. Until the rename nothing of the old
// file changes; after it the target is the new file whole. The folder is flushed too, so the rename
// survives a crash.
//
// Writes, flushes and the rename go through the file-operations table in use (FileOperations.h), so
// tests can make each of them fail. It takes no share lock: the last save wins, as for any whole-file
// replacement.
#pragma once

#include <cstddef>
#include <string>

// path: the file to replace (created when missing). True when the new content is in place; false, with
// the old file untouched and no new file left behind, on any failure; reason (when given) then holds
// "step: system reason".
bool ReplacePrivateFile(const std::string& path, const void* bytes, size_t count,
                        std::string* reason = nullptr);
