/*
 * Passes file calls on to the base FileOperations unless an armed fault strikes. Each call goes
 * through Strikes, which counts it and compares the count with the target set by Arm; data and
 * full flushes share one count. A cut write also sets m_failNextWrite, which carries the failure
 * over to the following write.
 */
#include "support/juxFileFaults.h"

juxFileFaults::juxFileFaults() : m_previous(FileOperations::Install(this)) {}

juxFileFaults::~juxFileFaults() {
    FileOperations::Install(m_previous);
}

void juxFileFaults::Reset() {
    m_write = {};
    m_flush = {};
    m_rename = {};
    m_failNextWrite = false;
}

void juxFileFaults::Arm(Fault& fault, int n, int error, bool cut) {
    // The target is an absolute count: after 5 writes, arming with n = 2 gives 7, so the second
    // write from now fails. Zero never matches, as counts start at 1.
    fault.at = n > 0 ? fault.count + n : 0;
    fault.error = error;
    fault.cut = cut;
    fault.struck = false;
}

bool juxFileFaults::Strikes(Fault& fault) {
    ++fault.count;
    if (fault.at == 0 || fault.count != fault.at) {
        return false;
    }
    fault.struck = true;
    errno = fault.error;
    return true;
}

ssize_t juxFileFaults::Write(int fd, const void* buffer, size_t count, off_t offset) {
    // Handled before Strikes, so the call is counted by hand; errno comes from the fault that made
    // the cut.
    if (m_failNextWrite) {
        m_failNextWrite = false;
        ++m_write.count;
        errno = m_write.error;
        return -1;
    }
    if (!Strikes(m_write)) {
        return FileOperations::Write(fd, buffer, count, offset);
    }
    // A write under 2 bytes cannot be halved to at least one, so it fails outright with the errno
    // Strikes has set. A cut of 9 bytes writes 4.
    if (!m_write.cut || count < 2) {
        return -1;
    }
    m_failNextWrite = true;
    return FileOperations::Write(fd, buffer, count / 2, offset);
}

int juxFileFaults::FlushData(int fd) {
    return Strikes(m_flush) ? -1 : FileOperations::FlushData(fd);
}

int juxFileFaults::FlushAll(int fd) {
    return Strikes(m_flush) ? -1 : FileOperations::FlushAll(fd);
}

int juxFileFaults::Rename(const char* source, const char* target, bool noReplace) {
    return Strikes(m_rename) ? -1 : FileOperations::Rename(source, target, noReplace);
}
