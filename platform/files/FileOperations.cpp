// The system's table of file operations and the slot of the one in use. See FileOperations.h.
#include "platform/files/FileOperations.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

FileOperations& SystemOperations() {
    static FileOperations operations;
    return operations;
}

// Answers a reference to the pointer itself, so that Install can assign through it. The slot
// starts at the system's table and is never null.
FileOperations*& CurrentSlot() {
    static FileOperations* current = &SystemOperations();
    return current;
}

} // namespace

int FileOperations::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

// The offset is explicit, so the descriptor's own file position is neither used nor moved.
ssize_t FileOperations::Write(int fd, const void* buffer, size_t count, off_t offset) {
    return ::pwrite(fd, buffer, count, offset);
}

int FileOperations::FlushData(int fd) {
    return ::fdatasync(fd);
}

int FileOperations::FlushAll(int fd) {
    return ::fsync(fd);
}

int FileOperations::SetLength(int fd, off_t length) {
    return ::ftruncate(fd, length);
}

// With noReplace the kernel checks and renames in one step, and an existing target gives EEXIST.
// Without it an existing target is replaced.
int FileOperations::Rename(const char* source, const char* target, bool noReplace) {
    return noReplace ? ::renameat2(AT_FDCWD, source, AT_FDCWD, target, RENAME_NOREPLACE)
                     : ::rename(source, target);
}

FileOperations& FileOperations::Current() {
    return *CurrentSlot();
}

// The previous table is read before the slot changes. It is never null, so passing the result to a
// later Install restores exactly what was there.
FileOperations* FileOperations::Install(FileOperations* operations) {
    FileOperations* previous = CurrentSlot();
    CurrentSlot() = operations != nullptr ? operations : &SystemOperations();
    return previous;
}
