// Writes one stream into a new OLE2 compound file (libgsf's GsfOutfileMSOle) and puts the file at a
// path without ever leaving a half-written file there: the container is built in memory, written
// under a temporary name in the target's folder, flushed to the disk and renamed over the target.
//
// It does not know what the stream holds.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// False, with the reason in error, when the container cannot be built or the file cannot be
// written (the folder missing or not writable, the disk full); an existing file at path is then as
// it was and no temporary file is left.
bool WriteCompoundFile(const std::string& path, const char* streamName, std::string_view stream,
                       std::string& error);

} // namespace platform
