/*
 * Writes the new content to a temporary file in the target's own folder and swaps it in by name.
 * ReplacePrivateFile runs fixed steps: create, set the mode, write, flush, close, rename, then
 * flush the folder. Each step before the rename can fail without touching the target, and each
 * such failure removes the temporary file. Errors travel as errno values, which are saved before
 * any cleanup call can change them and turned into the reason text by Fail.
 */
#include "platform/files/PrivateFileReplacement.h"

#include "platform/files/FileOperations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

bool Fail(std::string* reason, const char* step, int error) {
    if (reason != nullptr) {
        *reason = std::string(step) + ": " + std::strerror(error);
    }
    return false;
}

// The folder part of path with its "/", "" for a bare name.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Loops over short writes: of 10 bytes with 4 accepted, the next call sends 6 bytes from offset 4.
// On false errno says why.
bool WriteAll(int descriptor, const void* bytes, size_t count) {
    const auto* from = static_cast<const unsigned char*>(bytes);
    size_t done = 0;
    while (done < count) {
        const ssize_t written =
            FileOperations::Current().Write(descriptor, from + done, count - done, static_cast<off_t>(done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A write that accepts nothing sets no errno, so one is supplied for the caller's
            // reason text.
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

} // namespace

bool ReplacePrivateFile(const std::string& path, const void* bytes, size_t count, std::string* reason) {
    if (path.empty() || path.back() == '/') {
        return Fail(reason, "name", EINVAL);
    }
    // The same folder means the same file system, which rename needs. "/a/key" gives the pattern
    // "/a/.key.XXXXXX".
    const std::string folder = FolderOf(path);
    // A name of its own per attempt: a new file left by a crashed save never blocks the next one.
    std::string pattern = folder + "." + path.substr(folder.size()) + ".XXXXXX";
    // mkostemp fills in the X's in place, so it needs a writable buffer with a final zero.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return Fail(reason, "create", errno);
    }
    const std::string replacement(name.data());
    // For failures while the descriptor is still open. errno is taken first, since close and
    // unlink may replace it.
    const auto abandon = [&](const char* step) {
        const int error = errno;
        ::close(descriptor);
        ::unlink(replacement.c_str());
        return Fail(reason, step, error);
    };
    // The process's umask may have taken bits away at creation; this sets the mode exactly.
    if (::fchmod(descriptor, kOwnerOnly) != 0) {
        return abandon("mode");
    }
    if (!WriteAll(descriptor, bytes, count)) {
        return abandon("write");
    }
    // The data must reach the disk before the rename does, or a crash could leave the target's
    // name on an incomplete file.
    if (FileOperations::Current().FlushData(descriptor) != 0) {
        return abandon("flush");
    }
    // Not through abandon: the descriptor must not be closed a second time after a failed close.
    if (::close(descriptor) != 0) {
        const int error = errno;
        ::unlink(replacement.c_str());
        return Fail(reason, "close", error);
    }
    if (FileOperations::Current().Rename(replacement.c_str(), path.c_str(), false) != 0) {
        const int error = errno;
        ::unlink(replacement.c_str());
        return Fail(reason, "rename", error);
    }
    // The content is in place; a folder that cannot be flushed only weakens what survives a crash.
    const int directory = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        FileOperations::Current().FlushAll(directory);
        ::close(directory);
    }
    return true;
}
