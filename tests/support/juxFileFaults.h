// A file-operations table for tests that makes the file layer fail on cue: the n-th write from the
// arming on fails with an errno, or writes only part of its bytes before the write after it
// fails; the n-th data flush, full flush or rename fails. Installed for the object's lifetime; the
// previous table comes back at its end. Counts are kept also when nothing is armed, so a first run tells
// how many writes an operation makes.
#pragma once

#include "platform/files/FileOperations.h"

#include <cerrno>

class juxFileFaults : public FileOperations {
  public:
    juxFileFaults();
    ~juxFileFaults() override;

    // The n-th call from now strikes (n counts from 1); 0 disarms.
    void FailWrite(int n, int error = ENOSPC) { Arm(m_write, n, error, false); }
    // The n-th write writes half its bytes (at least one) and answers that count; the next write fails.
    void CutWrite(int n, int error = ENOSPC) { Arm(m_write, n, error, true); }
    void FailFlush(int n, int error = EIO) { Arm(m_flush, n, error, false); }
    void FailRename(int n, int error = EIO) { Arm(m_rename, n, error, false); }

    int Writes() const { return m_write.count; }
    int Flushes() const { return m_flush.count; }
    int Renames() const { return m_rename.count; }
    // True once an armed fault has struck.
    bool Struck() const { return m_write.struck || m_flush.struck || m_rename.struck; }
    // Counts to zero, nothing armed.
    void Reset();

    ssize_t Write(int fd, const void* buffer, size_t count, off_t offset) override;
    int FlushData(int fd) override;
    int FlushAll(int fd) override;
    int Rename(const char* source, const char* target, bool noReplace) override;

  private:
    struct Fault {
        int count = 0;
        int at = 0;
        int error = 0;
        bool cut = false;
        bool struck = false;
    };
    static void Arm(Fault& fault, int n, int error, bool cut);
    // Counts the call; true (errno set) when it is the one to fail.
    static bool Strikes(Fault& fault);

    Fault m_write;
    Fault m_flush;
    Fault m_rename;
    FileOperations* m_previous = nullptr;
    // Set by a cut write: the next write fails whatever its number.
    bool m_failNextWrite = false;
};
