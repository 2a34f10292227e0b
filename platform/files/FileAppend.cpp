// The one-write append of a log record.
#include "platform/files/FileAppend.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool Fail(std::string* reason, const char* step, int error) {
    if (reason != nullptr) {
        *reason = std::string(step) + ": " + std::strerror(error);
    }
    return false;
}

} // namespace

bool AppendToFile(const std::string& path, const void* bytes, size_t count, mode_t createMode,
                  std::string* reason) {
    // O_APPEND makes the system move to the end of the file as part of the write itself, so no
    // seek is needed.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, createMode);
    if (fd < 0) {
        return Fail(reason, "open", errno);
    }
    ssize_t written = 0;
    // An interrupted call that returns -1 wrote nothing, so repeating it cannot double the record.
    do {
        written = ::write(fd, bytes, count);
    } while (written < 0 && errno == EINTR);
    // Saved now, because close may overwrite errno.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (written < 0) {
        return Fail(reason, "write", writeError);
    }
    // The rest is not sent in a second write, which could land behind another writer's record.
    if (static_cast<size_t>(written) != count) {
        return Fail(reason, "write", EIO);
    }
    return closed || Fail(reason, "close", errno);
}
