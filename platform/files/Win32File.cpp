// POSIX implementation of the file layer: open/pread/pwrite with loops over partial transfers, open file
// description locks for share modes and record locks, rename(2) for moves. See Win32File.h.
#include "platform/files/Win32File.h"

#include "platform/files/FileOperations.h"
#include "platform/files/TextBytes.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fnmatch.h>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

constexpr const char* InUseReason = "The file is in use by another opener.";

// A static inside a function is built at its first use, so the sink can be set or asked for during
// the start of the program, whatever the order of other globals.
Win32File::LogSink& LogSinkSlot() {
    static Win32File::LogSink sink;
    return sink;
}

Win32File::OpenDialogProvider& OpenDialogSlot() {
    static Win32File::OpenDialogProvider provider;
    return provider;
}

// Sends "path: reason" to the registered sink; without a sink the failure is dropped and the
// caller's false is all that remains.
void ReportFailure(const std::string& path, const std::string& reason) {
    const Win32File::LogSink& sink = LogSinkSlot();
    if (sink) {
        sink(path + ": " + reason);
    }
}

std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

bool IsSeparator(char ch) {
    return ch == '/' || ch == '\\';
}

// An empty path becomes "/", so callers that mean the current folder must test for empty first, as
// ListFolder does.
std::string WithFinalSlash(std::string path) {
    if (path.empty() || path.back() != '/') {
        path.push_back('/');
    }
    return path;
}

// "/a/b" gives "/a", "/a" gives "/" and a bare "a" gives ".". Each of them can be opened as a
// folder, which SyncFolder needs.
std::string ParentFolder(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Flushes a folder's entries, so that a rename in it survives a crash.
void SyncFolder(const std::string& folder) {
    // Failure is not passed on: the rename has already happened and cannot be taken back here.
    const int fd = FileOperations::Current().Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd >= 0) {
        FileOperations::Current().FlushAll(fd);
        ::close(fd);
    }
}

// HOME counts only when it is absolute; next comes the account database, and "/" is the last
// resort. The result is therefore an absolute path in each case.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    // getpwuid_r also returns 0 when there is no such user, with found left null. The strings it
    // finds lie in the local buffer, so they are copied into the returned std::string.
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return "/";
}

// Asks the account database first and the environment last, the reverse of HomeFolder. Empty when
// neither knows a name.
std::string UserName() {
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
        found->pw_name != nullptr) {
        return found->pw_name;
    }
    const char* user = std::getenv("USER");
    return user != nullptr ? user : "";
}

// The private temporary folders this process made; removed at exit by the process that made them
// (a forked child inherits the list but must not remove its parent's folders).
struct PrivateTempFolders {
    // Taken when the object is built, at the first call of TempFolders.
    pid_t owner = ::getpid();
    // The station root that folder was made for; GetTempFolder compares it to notice a changed
    // root.
    std::string root;
    // The folder in use, with its final "/".
    std::string folder;
    // Each folder mkdtemp made, including those of earlier roots, so that all of them go at exit.
    // The shared fallback folder is not entered here.
    std::vector<std::string> created;

    PrivateTempFolders() = default;
    PrivateTempFolders(const PrivateTempFolders&) = delete;
    PrivateTempFolders& operator=(const PrivateTempFolders&) = delete;
    ~PrivateTempFolders() {
        if (::getpid() != owner) {
            return;
        }
        for (const std::string& path : created) {
            // The overload with an error code does not throw for file system errors, which a
            // destructor must not let out.
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    }
};

PrivateTempFolders& TempFolders() {
    static PrivateTempFolders folders;
    return folders;
}

// Decodes the "\ooo" escapes of /proc/self/mountinfo.
std::string UnescapeMountPath(const std::string& text) {
    std::string path;
    for (size_t i = 0; i < text.size(); ++i) {
        // Three characters must follow the backslash; otherwise it is copied as an ordinary
        // character.
        if (text[i] == '\\' && i + 3 < text.size()) {
            const std::string digits = text.substr(i + 1, 3);
            if (digits.size() == 3 &&
                std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                // The kernel writes a space in a mount point as \040, so "/mnt/My\040Disk" becomes
                // "/mnt/My Disk". The digits were checked above, so stoi cannot throw.
                path.push_back(static_cast<char>(std::stoi(digits, nullptr, 8)));
                i += 3;
                continue;
            }
        }
        path.push_back(text[i]);
    }
    return path;
}

// Compares whole path parts: "/mnt/usb2" is not under "/mnt/usb", because the character after the
// prefix is "2" and not "/". The folder itself counts as under itself. Apart from "/", folder must
// come without a final slash.
bool IsUnder(const std::string& path, const std::string& folder) {
    if (folder == "/") {
        return true;
    }
    return path.compare(0, folder.size(), folder) == 0 &&
           (path.size() == folder.size() || path[folder.size()] == '/');
}

// Adds the subfolders of parent to the list and keeps what is already there. Parent must end in
// "/", since names are joined to it directly. A parent that cannot be opened adds nothing.
void AppendFolderEntries(const std::string& parent, std::vector<Win32File::FileEntry>& entries) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(parent.c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* item = ::readdir(dir)) {
        const std::string name = item->d_name;
        struct stat status {};
        // stat follows links, so a link to a folder is listed as well, while one that leads
        // nowhere is skipped.
        if (name != "." && name != ".." && ::stat((parent + name).c_str(), &status) == 0 &&
            S_ISDIR(status.st_mode)) {
            names.push_back(name);
        }
    }
    ::closedir(dir);
    // readdir gives no particular order.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        Win32File::FileEntry entry;
        entry.SetFolderFlag(1);
        entry.SetName(parent + name + "/");
        entry.SetFolder(parent + name + "/");
        entries.push_back(entry);
    }
}

// Set by SetRemovableMountFolders; empty means the default parents.
std::vector<std::string>& RemovableMountFolders() {
    static std::vector<std::string> parents;
    return parents;
}

// Only ASCII letters are folded; bytes from 0x80 up are compared as unsigned and come after ASCII.
// A name that is the start of another comes first.
int CompareNamesNoCase(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int ca = (a[i] >= 'A' && a[i] <= 'Z') ? a[i] + 32 : static_cast<unsigned char>(a[i]);
        const int cb = (b[i] >= 'A' && b[i] <= 'Z') ? b[i] + 32 : static_cast<unsigned char>(b[i]);
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    // Names that differ only in case are settled by a plain comparison, "A.txt" before "a.txt", so
    // the order does not depend on how the folder was read.
    return a.size() == b.size() ? a.compare(b) : (a.size() < b.size() ? -1 : 1);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The open file

Win32File::Win32File(Win32File&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_position(std::exchange(other.m_position, 0)) {}

// The file held until now is closed first, which also gives up its locks. Without the self test,
// Close would throw away the very descriptor to be moved.
Win32File& Win32File::operator=(Win32File&& other) noexcept {
    if (this != &other) {
        Close();
        m_fd = std::exchange(other.m_fd, -1);
        m_position = std::exchange(other.m_position, 0);
    }
    return *this;
}

Win32File::~Win32File() {
    Close();
}

// The single way in for Create, Open, OpenExclusive, OpenReadOnly and the whole-file functions.
// The order is fixed: open, check the type, take the share lock, truncate, and only then keep the
// descriptor.
bool Win32File::OpenDescriptor(const std::string& path, int flags, Share share, bool truncate,
                               Reporting reporting) {
    // Done before anything can fail, so after a failed open the object is closed and does not
    // still hold its former file.
    Close();
    // O_NONBLOCK keeps a FIFO from blocking the open; only regular files are accepted below.
    const int fd = FileOperations::Current().Open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        const int error = errno;
        // FailuresButMissing keeps quiet about ENOENT alone; a refused permission, for example, is
        // still reported.
        if (reporting == Reporting::Failures ||
            (reporting == Reporting::FailuresButMissing && error != ENOENT)) {
            ReportFailure(path, ErrorText(error));
        }
        return false;
    }
    // From here on the file exists, so FailuresButMissing reports like Failures. m_fd is not set
    // yet, so the object stays closed.
    const auto fail = [&](const std::string& reason) {
        ::close(fd);
        if (reporting != Reporting::Nothing) {
            ReportFailure(path, reason);
        }
        return false;
    };
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return fail(ErrorText(errno));
    }
    // A folder can be opened for reading, so it has to be refused here. Devices, FIFOs and the
    // like get EINVAL.
    if (!S_ISREG(status.st_mode)) {
        return fail(ErrorText(S_ISDIR(status.st_mode) ? EISDIR : EINVAL));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The share mode is a lock on the one byte at ShareLockOffset: read locks go together, a write
    // lock stands alone. The structure must be zeroed, since open file description locks demand a
    // zero l_pid. The locks are advisory and bind only openers that ask for them.
    struct flock lock {};
    lock.l_type = share == Share::Exclusive ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = ShareLockOffset;
    lock.l_len = 1;
    // Does not wait. A conflict comes back at once as EAGAIN or EACCES and is reported as the file
    // being in use.
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        const int error = errno;
        return fail(error == EAGAIN || error == EACCES ? InUseReason : ErrorText(error));
    }
    if (truncate && FileOperations::Current().SetLength(fd, 0) != 0) {
        return fail(ErrorText(errno));
    }
    // The record-file database and the caches jump between records; read-ahead would be wasted.
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);
    m_fd = fd;
    m_position = 0;
    return true;
}

// With failIfExists, O_EXCL makes the open itself fail for an existing file, and a new file has
// nothing to truncate.
bool Win32File::Create(const std::string& path, bool failIfExists) {
    // An existing file is emptied only once the share lock is held, so that a file another opener
    // holds exclusively is never truncated under it.
    return OpenDescriptor(path, O_RDWR | O_CREAT | (failIfExists ? O_EXCL : 0), Share::Shared, !failIfExists,
                          Reporting::Failures);
}

Win32File::Reporting Win32File::ReportingFor(MissingFile missing) {
    return missing == MissingFile::Expected ? Reporting::FailuresButMissing : Reporting::Failures;
}

bool Win32File::Open(const std::string& path, bool createIfMissing, MissingFile missing) {
    return OpenDescriptor(path, O_RDWR | (createIfMissing ? O_CREAT : 0), Share::Shared, false,
                          ReportingFor(missing));
}

// Fails while another opener holds the share lock in either mode, and keeps later ones out until
// this file is closed.
bool Win32File::OpenExclusive(const std::string& path, bool createIfMissing, MissingFile missing) {
    return OpenDescriptor(path, O_RDWR | (createIfMissing ? O_CREAT : 0), Share::Exclusive, false,
                          ReportingFor(missing));
}

// Asks about the lock without taking it. The answer may be out of date as soon as it is returned,
// so a caller who needs the file to itself must still use OpenExclusive. False also when the file
// cannot be opened.
bool Win32File::IsHeldByAnotherOpener(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    // An exclusive lock would conflict with any opener's share lock, shared or exclusive.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = ShareLockOffset;
    lock.l_len = 1;
    // The kernel sets l_type to F_UNLCK when nothing conflicts and otherwise describes the
    // conflicting lock. This descriptor has its own open file description, so a Win32File open in
    // the same process counts as another opener too.
    const bool held = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

// Readers take the shared lock as well, so an exclusive opener keeps them out and they keep it
// out.
bool Win32File::OpenReadOnly(const std::string& path, MissingFile missing) {
    return OpenDescriptor(path, O_RDONLY, Share::Shared, false, ReportingFor(missing));
}

// False for a file that is not open as well as for a failed close. Closing ends the share lock and
// any record locks taken through this descriptor.
bool Win32File::Close() {
    if (m_fd < 0) {
        return false;
    }
    // Cleared before the system call, so that not even a failed close is tried again by the
    // destructor.
    const int fd = std::exchange(m_fd, -1);
    m_position = 0;
    return ::close(fd) == 0;
}

int64_t Win32File::GetSize() const {
    struct stat status {};
    if (m_fd < 0 || ::fstat(m_fd, &status) != 0) {
        return -1;
    }
    return status.st_size;
}

// Only notes the position; no system call is made. A position past the end is accepted: a Read
// there fails, and a Write there makes the file longer.
bool Win32File::Seek(int64_t offset) {
    if (m_fd < 0 || offset < 0) {
        return false;
    }
    m_position = offset;
    return true;
}

// On failure neither the file's position nor the caller's variable is changed.
bool Win32File::SeekToEnd(int64_t& position) {
    const int64_t size = GetSize();
    if (size < 0) {
        return false;
    }
    m_position = size;
    position = size;
    return true;
}

// Writes at m_position and moves it by what was really written, even on failure: if 60 of 100
// bytes go out at position 500 before an error, the result is false and the position 560.
bool Win32File::Write(const void* buffer, uint32_t byteCount) {
    if (m_fd < 0 || (buffer == nullptr && byteCount > 0)) {
        return false;
    }
    const auto* bytes = static_cast<const char*>(buffer);
    uint32_t done = 0;
    while (done < byteCount) {
        const ssize_t written =
            FileOperations::Current().Write(m_fd, bytes + done, byteCount - done, m_position);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // Zero is treated as failure too, since repeating a write that makes no progress could
        // loop forever.
        if (written <= 0) {
            return false;
        }
        done += static_cast<uint32_t>(written);
        m_position += written;
    }
    return true;
}

// True only when all bytes came. With 6 bytes left and 10 asked for, the first 6 are filled, the
// last 4 are zeros, the position moves by 6 and the result is false.
bool Win32File::Read(void* buffer, uint32_t byteCount) {
    if (buffer == nullptr && byteCount > 0) {
        return false;
    }
    auto* bytes = static_cast<char*>(buffer);
    uint32_t done = 0;
    // What was not read is zeros, as if the buffer had been cleared first.
    const auto fail = [&] {
        std::memset(bytes + done, 0, byteCount - done);
        return false;
    };
    if (m_fd < 0) {
        return fail();
    }
    while (done < byteCount) {
        const ssize_t got = ::pread(m_fd, bytes + done, byteCount - done, m_position);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // Zero means the end of the file, so a short file ends the loop here.
        if (got <= 0) {
            return fail();
        }
        done += static_cast<uint32_t>(got);
        m_position += got;
    }
    return true;
}

bool Win32File::SetRangeLock(int64_t offset, uint32_t byteCount, short type) {
    // The range must end at or before ShareLockOffset, or record locks would collide with share
    // locks. Subtracting on the right avoids an overflow of offset + byteCount. A count of 0 is
    // refused because to fcntl it means "to the end of the file and beyond", which would take in
    // the share byte.
    if (m_fd < 0 || offset < 0 || byteCount == 0 ||
        offset > ShareLockOffset - static_cast<int64_t>(byteCount)) {
        return false;
    }
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = offset;
    lock.l_len = byteCount;
    // A conflicting lock gives false at once; repeating the attempt is up to the caller.
    return ::fcntl(m_fd, F_OFD_SETLK, &lock) == 0;
}

// The lock is a write lock, which the system grants only on a descriptor open for writing, so it
// fails after OpenReadOnly.
bool Win32File::LockRange(int64_t offset, uint32_t byteCount) {
    return SetRangeLock(offset, byteCount, F_WRLCK);
}

bool Win32File::UnlockRange(int64_t offset, uint32_t byteCount) {
    return SetRangeLock(offset, byteCount, F_UNLCK);
}

bool Win32File::Flush() {
    return m_fd >= 0 && FileOperations::Current().FlushData(m_fd) == 0;
}

// The position is not moved, so after a cut it may lie past the new end.
bool Win32File::SetLength(int64_t length) {
    return m_fd >= 0 && length >= 0 && FileOperations::Current().SetLength(m_fd, length) == 0;
}

// ---------------------------------------------------------------------------------------------------
// Whole files

bool Win32File::Delete(const std::string& path) {
    // Removes the name; those who have the file open go on using its content until they close it.
    return ::unlink(path.c_str()) == 0;
}

// Copies content and permission bits. Both files are opened quietly with shared locks, so either
// one being held exclusively by another opener makes the copy fail.
bool Win32File::Copy(const std::string& source, const std::string& target, bool failIfExists) {
    Win32File from;
    Win32File to;
    // The target is opened without truncating, because it may turn out to be the source. When the
    // source cannot be opened the target is not even created.
    if (!from.OpenDescriptor(source, O_RDONLY, Share::Shared, false, Reporting::Nothing) ||
        !to.OpenDescriptor(target, O_RDWR | O_CREAT | (failIfExists ? O_EXCL : 0), Share::Shared, false,
                           Reporting::Nothing)) {
        return false;
    }
    struct stat sourceStatus {};
    struct stat targetStatus {};
    if (::fstat(from.m_fd, &sourceStatus) != 0 || ::fstat(to.m_fd, &targetStatus) != 0) {
        return false;
    }
    // Copying a file onto itself would empty it before the first byte is read.
    if (sourceStatus.st_dev == targetStatus.st_dev && sourceStatus.st_ino == targetStatus.st_ino) {
        return false;
    }
    bool ok = FileOperations::Current().SetLength(to.m_fd, 0) == 0;
    std::vector<char> buffer(1 << 16);
    while (ok) {
        // Read through the descriptor's own offset, which is 0 after the open, while the target
        // advances through its m_position.
        const ssize_t got = ::read(from.m_fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            // Zero is the regular end of the source; a negative count is a failed read.
            ok = got == 0;
            break;
        }
        ok = to.Write(buffer.data(), static_cast<uint32_t>(got));
    }
    // Set explicitly, since the target was created with 0666 less the umask, or may have existed
    // with other bits.
    ok = ok && ::fchmod(to.m_fd, sourceStatus.st_mode & 07777) == 0;
    to.Close();
    // A partly written target is removed, so that it cannot be taken for a complete copy.
    if (!ok) {
        ::unlink(target.c_str());
    }
    return ok;
}

// Tries a rename first and falls back to copy, flush and delete only when source and target lie on
// different file systems (EXDEV).
bool Win32File::Move(const std::string& source, const std::string& target, bool failIfExists) {
    FileOperations& operations = FileOperations::Current();
    int result = operations.Rename(source.c_str(), target.c_str(), failIfExists);
    if (result != 0 && failIfExists && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without no-replace renames: check first (not atomic, but never replaces a file
        // that was there before the call).
        struct stat status {};
        // lstat does not follow links, so a link that leads nowhere still counts as an existing
        // target.
        if (::lstat(target.c_str(), &status) == 0) {
            return false;
        }
        result = operations.Rename(source.c_str(), target.c_str(), false);
    }
    if (result == 0) {
        SyncFolder(ParentFolder(target));
        return true;
    }
    // errno is still that of the failed rename, as no other call comes between.
    if (errno != EXDEV) {
        return false;
    }
    if (!Copy(source, target, failIfExists)) {
        return false;
    }
    // The copy must be on disk before the source is removed, or a crash could cost both. When the
    // flush fails, the source is kept.
    if (!FlushFile(target)) {
        return false;
    }
    SyncFolder(ParentFolder(target));
    // When the source cannot be removed the answer is false, although the complete target is in
    // place.
    return ::unlink(source.c_str()) == 0;
}

// A descriptor open for reading is enough for fsync, which flushes the file's data whoever wrote
// it.
bool Win32File::FlushFile(const std::string& path) {
    const int fd = FileOperations::Current().Open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool synced = FileOperations::Current().FlushAll(fd) == 0;
    ::close(fd);
    return synced;
}

// ---------------------------------------------------------------------------------------------------
// Path parts

std::string Win32File::GetFileName(const std::string& path) {
    // Both separators count, so "a/b\\c.txt" gives "c.txt". A path that ends in a separator gives
    // an empty name.
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// Without the dot: "a.tar.gz" gives "gz" and ".profile" gives "profile". The search is confined to
// the file name, so a dot in a folder name does not count.
std::string Win32File::GetExtension(const std::string& path) {
    const std::string name = GetFileName(path);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

// The separator stays with folder and the dot with extension, unlike in GetExtension, so that
// folder + name + extension is the path again: "/a/b.txt" gives "/a/", "b" and ".txt". The drive
// is empty for each path, and the result is true in all cases.
bool Win32File::SplitPath(const std::string& path, std::string& drive, std::string& folder, std::string& name,
                          std::string& extension) {
    drive.clear();
    const size_t separator = path.find_last_of("/\\");
    folder = separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
    const std::string last = separator == std::string::npos ? path : path.substr(separator + 1);
    const size_t dot = last.find_last_of('.');
    name = dot == std::string::npos ? last : last.substr(0, dot);
    extension = dot == std::string::npos ? std::string() : last.substr(dot);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Small text files

int Win32File::ReadFirstLine(const std::string& path, std::string& text, int maxChars) {
    // Gives up to maxChars UTF-16 units from the start of the file as UTF-8 and returns how many
    // it took. The loop stops at the limit or at the end of the text, not at a line end. A file
    // that cannot be opened gives 0 and an empty text, without a report.
    text.clear();
    if (maxChars < 1) {
        return 0;
    }
    Win32File file;
    if (!file.OpenDescriptor(path, O_RDONLY, Share::Shared, false, Reporting::Nothing)) {
        return 0;
    }
    // A UTF-16 unit takes at most three bytes (a pair four); the slack covers the mark and a CR LF
    // split at the end.
    const int64_t size = file.GetSize();
    // For 80 characters at most 248 bytes are read, however long the file is. A size of -1 from
    // GetSize becomes 0 in the next line.
    const int64_t wanted = std::min<int64_t>(size, static_cast<int64_t>(maxChars) * 3 + 8);
    std::string bytes(static_cast<size_t>(std::max<int64_t>(wanted, 0)), '\0');
    if (!bytes.empty()) {
        file.Read(bytes.data(), static_cast<uint32_t>(bytes.size()));
    }
    const std::string decoded = DecodeTextBytes(bytes);
    int units = 0;
    for (size_t i = 0; i < decoded.size();) {
        // Skips the CR; the LF is taken on the next pass, so the pair counts as one unit.
        if (decoded[i] == '\r' && i + 1 < decoded.size() && decoded[i + 1] == '\n') {
            ++i;
            continue;
        }
        const auto lead = static_cast<unsigned char>(decoded[i]);
        // The lead byte alone is enough to tell the length, because DecodeTextBytes gives
        // well-formed UTF-8.
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const int width = length == 4 ? 2 : 1;
        // A character that needs a pair is not split: with one unit left it ends the text, and the
        // result is maxChars - 1.
        if (units + width > maxChars) {
            break;
        }
        text.append(decoded, i, length);
        units += width;
        i += length;
    }
    return units;
}

bool Win32File::WriteTextFile(const std::string& path, std::string_view text) {
    Win32File file;
    if (!file.OpenDescriptor(path, O_RDWR | O_CREAT, Share::Shared, true, Reporting::Nothing)) {
        return false;
    }
    const std::string bytes = EncodeTextLineEnds(text);
    if (bytes.size() > UINT32_MAX) {
        return false;
    }
    const bool written = file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    // Close comes first so that it runs, and its error counts, even when the write has failed.
    return file.Close() && written;
}

// A file longer than byteCount is fine and only its start is read. A shorter one gives false, with
// the bytes it had followed by zeros. When the open fails the buffer is not touched.
bool Win32File::ReadBytes(const std::string& path, void* buffer, uint32_t byteCount, MissingFile missing) {
    Win32File file;
    return file.OpenReadOnly(path, missing) && file.Read(buffer, byteCount);
}

bool Win32File::WriteBytes(const std::string& path, const void* buffer, uint32_t byteCount) {
    Win32File file;
    // An existing file is emptied at this point, so a failed write does not leave its former
    // content.
    if (!file.Create(path, false)) {
        return false;
    }
    const bool written = file.Write(buffer, byteCount);
    return file.Close() && written;
}

// ---------------------------------------------------------------------------------------------------
// Folders and the station

bool Win32File::CreateFolder(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::string folder = path;
    if (!IsSeparator(folder.back())) {
        const size_t separator = folder.find_last_of("/\\");
        const std::string last = separator == std::string::npos ? folder : folder.substr(separator + 1);
        // A last part with a dot after its first character is taken for a file name and dropped:
        // "/a/b/c.txt" makes "/a/b", while "/a/.cfg" is made whole. A folder whose name holds a
        // dot needs a final separator, as in "/a/v1.2/".
        if (last.find('.', 1) != std::string::npos) {
            folder.erase(separator == std::string::npos ? 0 : separator + 1);
        }
    }
    std::string prefix;
    // Runs one step past the end, so that a last part without a separator is made too. "/a/b"
    // makes "/a" and then "/a/b"; the prefix is used before the separator is added to it.
    for (size_t i = 0; i <= folder.size(); ++i) {
        if (i == folder.size() || IsSeparator(folder[i])) {
            if (!prefix.empty() && prefix != "/") {
                // Owner-only: the station's folders hold its database, settings and key.
                ::mkdir(prefix.c_str(), S_IRWXU);
            }
        }
        if (i < folder.size()) {
            prefix.push_back(folder[i] == '\\' ? '/' : folder[i]);
        }
    }
    // Happens for a bare file name such as "x.txt", which needs no folder.
    if (prefix.empty()) {
        return true;
    }
    struct stat status {};
    // The results of mkdir are not looked at, as it also fails for folders that exist. What counts
    // is that the whole path is a folder in the end; a plain file of that name gives false.
    return ::stat(prefix.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The same text goes into out and into the result; both are empty when the system cannot name the
// folder.
std::string Win32File::GetCurrentFolder(std::string& out) {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    out = error ? std::string() : current.string();
    return out;
}

// The station's root folder: JUXGAS_ROOT when set, then an absolute XDG_DATA_HOME, then
// .local/share in the home folder. The environment is read at each call, so a change takes effect
// at once.
std::string Win32File::GetProgramFilesFolder() {
    std::string root;
    const char* own = std::getenv("JUXGAS_ROOT");
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (own != nullptr && own[0] != '\0') {
        root = own;
    } else if (xdg != nullptr && xdg[0] == '/') {
        root = xdg;
    } else {
        root = HomeFolder() + "/.local/share";
    }
    // Only JUXGAS_ROOT can be relative here. With the current folder "/work", "data//" becomes
    // "/work/data//" and, after the trimming below, "/work/data/".
    if (root[0] != '/') {
        std::string current;
        root = WithFinalSlash(GetCurrentFolder(current)) + root;
    }
    // The size test keeps "/" itself from being trimmed to nothing.
    while (root.size() > 1 && root.back() == '/') {
        root.pop_back();
    }
    return WithFinalSlash(root);
}

// The mount point that holds path, with a final slash: the longest one in the mount table that the
// path lies under. A relative path gives an empty result. If the table cannot be read, "/"
// remains.
std::string Win32File::GetDriveRoot(const std::string& path) {
    if (path.empty() || path[0] != '/') {
        return std::string();
    }
    std::string best = "/";
    std::ifstream mounts("/proc/self/mountinfo");
    std::string line;
    while (std::getline(mounts, line)) {
        // Fields: id, parent, major:minor, root, mount point, ...
        size_t start = 0;
        // Each pass moves start behind the next space, so after four passes it is at the fifth
        // field. In "36 35 98:0 / /mnt/usb rw" that is "/mnt/usb". Lines with fewer fields are
        // skipped.
        for (int field = 0; field < 4 && start != std::string::npos; ++field) {
            start = line.find(' ', start);
            start = start == std::string::npos ? start : start + 1;
        }
        if (start == std::string::npos) {
            continue;
        }
        const size_t end = line.find(' ', start);
        const std::string mountPoint = UnescapeMountPath(line.substr(start, end - start));
        // For "/mnt/usb/a.txt" both "/" and "/mnt/usb" fit, and the longer one wins. Between equal
        // lengths the first line read stays.
        if (mountPoint.size() > best.size() && IsUnder(path, mountPoint)) {
            best = mountPoint;
        }
    }
    return WithFinalSlash(best);
}

std::string Win32File::GetHomeFolder() {
    return HomeFolder();
}

std::string Win32File::GetProgramsDrive() {
    return GetProgramFilesFolder();
}

// One private folder per process and root, made at the first call and reused by later ones.
// GetTempFolderPath comes through here too. The shared state has no lock.
bool Win32File::GetTempFolder(std::string& out) {
    PrivateTempFolders& folders = TempFolders();
    const std::string root = GetProgramsDrive();
    struct stat status {};
    // A new folder is made at the first call, when the station root has changed, or when the
    // present folder has been deleted meanwhile.
    if (root != folders.root || folders.folder.empty() || ::stat(folders.folder.c_str(), &status) != 0) {
        // The final slash matters to CreateFolder, which could otherwise take a last part with a
        // dot for a file name.
        const std::string base = root + "temp/";
        CreateFolder(base);
        std::string pattern = base + "juxgas-XXXXXX";
        // mkdtemp replaces the X's in place and makes the folder for the owner alone, under a name
        // not used before.
        if (::mkdtemp(pattern.data()) != nullptr) {
            folders.created.push_back(pattern);
            folders.folder = pattern + "/";
        } else {
            // The common folder serves instead. It is not entered in created, so the exit does not
            // delete what others may keep there.
            folders.folder = base;
        }
        folders.root = root;
    }
    out = folders.folder;
    return true;
}

std::string Win32File::GetTempFolderPath() {
    std::string out;
    GetTempFolder(out);
    return out;
}

// Replaces the whole list. Empty names are dropped, and when nothing is left
// GetRemovableMountFolders answers the defaults again.
void Win32File::SetRemovableMountFolders(const std::vector<std::string>& parents) {
    std::vector<std::string>& kept = RemovableMountFolders();
    kept.clear();
    for (const std::string& parent : parents) {
        if (!parent.empty()) {
            kept.push_back(WithFinalSlash(parent));
        }
    }
}

std::vector<std::string> Win32File::GetRemovableMountFolders() {
    if (!RemovableMountFolders().empty()) {
        return RemovableMountFolders();
    }
    std::vector<std::string> parents;
    const std::string user = UserName();
    // A user name with a slash in it would point to some other folder, so /media is left out then.
    // The entries end in "/", as AppendFolderEntries needs.
    if (!user.empty() && user.find('/') == std::string::npos) {
        parents.push_back("/media/" + user + "/");
    }
    parents.push_back("/mnt/");
    return parents;
}

// The station's root comes first, then the subfolders of each mount parent, sorted within their
// parent. Parents that do not exist add nothing, so the list has at least one entry.
bool Win32File::GetDriveList(std::vector<FileEntry>& entries) {
    entries.clear();
    FileEntry station;
    station.SetFolderFlag(1);
    station.SetName(GetProgramsDrive());
    station.SetFolder(GetProgramsDrive());
    entries.push_back(station);
    for (const std::string& parent : GetRemovableMountFolders()) {
        AppendFolderEntries(parent, entries);
    }
    return true;
}

// Lists files and subfolders alike. False when the folder cannot be opened or no name matches.
bool Win32File::ListFolder(std::vector<FileEntry>& entries, const std::string& folder,
                           const std::string& pattern) {
    entries.clear();
    std::string search = pattern;
    if (search.empty()) {
        search = "*.*";
    } else if (search.find_first_of("*?") == std::string::npos) {
        // A bare extension is accepted: "txt" becomes "*.txt".
        search = "*." + search;
    }
    // "*.*" has to be treated apart, as fnmatch would demand a dot in the name and leave out
    // "README".
    const bool everything = search == "*.*" || search == "*";
    const std::string prefix = folder.empty() ? std::string() : WithFinalSlash(folder);
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) {
        return false;
    }
    bool matched = false;
    std::vector<std::string> names;
    while (const dirent* item = ::readdir(dir)) {
        const std::string name = item->d_name;
        if (!everything && ::fnmatch(search.c_str(), name.c_str(), FNM_CASEFOLD) != 0) {
            continue;
        }
        // Set before "." and ".." are dropped, so an empty folder listed with "*.*" gives true and
        // no entries, while "*.txt" without a match gives false.
        matched = true;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return CompareNamesNoCase(a, b) < 0; });
    for (const std::string& name : names) {
        FileEntry entry;
        GetFileEntry(prefix + name, name, entry);
        // Holds the path of the item itself, not that of the folder it lies in.
        entry.SetFolder(prefix + name);
        entries.push_back(entry);
    }
    return matched;
}

// The name is set first, so an item whose status cannot be read is still listed, just without size
// and time.
void Win32File::GetFileEntry(const std::string& path, const std::string& name, FileEntry& entry) {
    entry.SetName(name);
    struct stat status {};
    // stat describes what a link leads to. For a link that leads nowhere, lstat describes the link
    // itself.
    if (::stat(path.c_str(), &status) != 0 && ::lstat(path.c_str(), &status) != 0) {
        return;
    }
    if (S_ISDIR(status.st_mode)) {
        entry.SetFolderFlag(1);
    }
    // Keeps the low 32 bits, so a file of 5 GiB shows as 1 GiB.
    entry.SetSize(static_cast<uint32_t>(static_cast<uint64_t>(status.st_size) & 0xFFFFFFFFu));
    std::tm local{};
    const time_t seconds = status.st_mtim.tv_sec;
    if (::localtime_r(&seconds, &local) == nullptr) {
        return;
    }
    const int milliseconds = static_cast<int>(status.st_mtim.tv_nsec / 1000000);
    char text[64];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d  %02d:%02d:%02d:%03d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec, milliseconds);
    entry.SetModifiedText(text);
    // Year, month, day, hour, minute and second side by side as decimal digits, two for each after
    // the year. Comparing two keys as numbers therefore compares local times: 14:05:07 ends the
    // key in 140507, and 42 milliseconds make that 140507042. The 64-bit type is needed for the 17
    // digits.
    const int64_t key =
        ((((static_cast<int64_t>(local.tm_year + 1900) * 100 + local.tm_mon + 1) * 100 + local.tm_mday) *
              100 +
          local.tm_hour) *
             100 +
         local.tm_min) *
            100 +
        local.tm_sec;
    entry.SetModifiedKey(key * 1000 + milliseconds);
}

// ---------------------------------------------------------------------------------------------------
// Services registered from above

bool Win32File::ShowOpenDialog(const OpenDialogRequest& request, std::vector<std::string>& paths) {
    // Cleared before anything else, so on false the caller does not find paths of an earlier
    // request.
    paths.clear();
    const OpenDialogProvider& provider = OpenDialogSlot();
    if (!provider) {
        return false;
    }
    // A copy, because the default title must not change the caller's request.
    OpenDialogRequest asked = request;
    if (asked.title.empty()) {
        asked.title = "Please select or enter a file name";
    }
    std::string chosen;
    // A provider that answers true with an empty name is treated like a cancelled dialog.
    if (!provider(asked, chosen) || chosen.empty()) {
        return false;
    }
    paths.push_back(chosen);
    return true;
}

// Replaces the former provider; with an empty one ShowOpenDialog answers false again.
void Win32File::SetOpenDialogProvider(OpenDialogProvider provider) {
    OpenDialogSlot() = std::move(provider);
}

// An empty sink turns the reports off. The slot is not synchronised with ReportFailure.
void Win32File::SetLogSink(LogSink sink) {
    LogSinkSlot() = std::move(sink);
}
