/*
 * Builds the whole container in memory through libgsf, then puts it on disk by writing a temporary
 * file beside the target and renaming it over the target. A failure while building therefore
 * touches no file, and a failed write leaves the old target in place. System errors are turned
 * into text right where they occur, because later calls may change errno.
 */
#include "platform/workbook/CompoundFileWriter.h"

#include "platform/workbook/GsfRef.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-output.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace platform {

namespace {

// Closes a descriptor it owns.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    // Two owners would close the same number twice, perhaps after the system had given it to
    // another file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }
    int Get() const { return m_fd; }
    // Forgets the descriptor before closing it, so the destructor does not close it again. A
    // repeated call returns true.
    bool Close() {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int m_fd;
};

bool BuildContainer(const char* streamName, std::string_view stream, std::string& bytes, std::string& error) {
    GsfRef<GsfOutput> memory(gsf_output_memory_new());
    if (!memory) {
        error = "the compound file cannot be built in memory";
        return false;
    }
    GsfRef<GsfOutfile> container(gsf_outfile_msole_new(memory.Get()));
    if (!container) {
        error = "the compound file cannot be started";
        return false;
    }
    // FALSE makes the child a stream and not a folder.
    GsfRef<GsfOutput> child(gsf_outfile_new_child(container.Get(), streamName, FALSE));
    bool ok = static_cast<bool>(child) &&
              gsf_output_write(child.Get(), stream.size(), reinterpret_cast<const guint8*>(stream.data()));
    // The close comes before "&& ok" so that it still runs after a failed write. The child is
    // closed before its container, whose own close writes the directory and allocation tables.
    ok = child && gsf_output_close(child.Get()) && ok;
    ok = gsf_output_close(GSF_OUTPUT(container.Get())) && ok;
    if (!ok) {
        error = "the compound file cannot be written";
        return false;
    }
    const gsf_off_t size = gsf_output_size(memory.Get());
    const guint8* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.Get()));
    if (size <= 0 || !data) {
        error = "the compound file came out empty";
        return false;
    }
    // Copied because the data belongs to the memory output, which is released on return.
    bytes.assign(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
    return true;
}

std::string SystemReason(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// A name in the target's folder that no other writer of this process or another uses.
std::string TemporaryPath(const std::string& path, int attempt) {
    static std::atomic<unsigned> counter{0};
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // For "out/a.xls" in process 42, the first name is "out/.a.xls.42.0.0.tmp". It stays in the
    // target's folder because rename cannot cross file systems.
    return folder + "." + name + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + "." +
           std::to_string(attempt) + ".tmp";
}

// A write may take only part of the bytes, so the rest is offered again; an interrupted call is
// retried.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& error) {
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = TemporaryPath(path, attempt);
        // O_EXCL refuses an existing file, so nothing is overwritten. Only a taken name leads to
        // another attempt.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        error = SystemReason(path);
        return false;
    }
    FileDescriptor file(fd);
    // Synced before the rename, so that after a crash the target's name does not point to data
    // that never reached the disk.
    if (!WriteAll(file.Get(), bytes) || ::fsync(file.Get()) != 0) {
        // The reason is taken before unlink, which may overwrite errno.
        error = SystemReason(path);
        ::unlink(temporary.c_str());
        return false;
    }
    // Closed explicitly because the destructor would drop a late write error.
    if (!file.Close()) {
        error = SystemReason(path);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = SystemReason(path);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

bool WriteCompoundFile(const std::string& path, const char* streamName, std::string_view stream,
                       std::string& error) {
    if (path.empty()) {
        error = "no path";
        return false;
    }
    std::string bytes;
    return BuildContainer(streamName, stream, bytes, error) && ReplaceFile(path, bytes, error);
}

} // namespace platform
