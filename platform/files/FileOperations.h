// The system calls under the file layer that change what a file holds or where it lies: opening,
// writing, flushing, cutting and renaming. Win32File makes them through the table in use, which is the
// system's own unless a test installed another (to fail the third write with ENOSPC, write only part
// of a block, fail a flush or a rename). Each call answers as its system call does: -1 with errno set
// on failure.
//
// A table is installed for the whole process and is not synchronised: tests install one while no other
// thread uses the file layer, and put the previous one back before it goes away.
#pragma once

#include <sys/types.h>

class FileOperations {
  public:
    FileOperations() = default;
    FileOperations(const FileOperations&) = delete;
    FileOperations& operator=(const FileOperations&) = delete;
    virtual ~FileOperations() = default;

    // open(2).
    virtual int Open(const char* path, int flags, mode_t mode);
    // pwrite(2): a short count is allowed, the caller writes the rest.
    virtual ssize_t Write(int fd, const void* buffer, size_t count, off_t offset);
    // fdatasync(2), for an open file's data.
    virtual int FlushData(int fd);
    // fsync(2), for a closed file or a folder reopened to be flushed.
    virtual int FlushAll(int fd);
    // ftruncate(2).
    virtual int SetLength(int fd, off_t length);
    // rename(2), or renameat2(2) with RENAME_NOREPLACE when noReplace.
    virtual int Rename(const char* source, const char* target, bool noReplace);

    // The table in use.
    static FileOperations& Current();
    // Makes operations the table in use (null puts the system's back) and answers the one it replaces.
    static FileOperations* Install(FileOperations* operations);
};
