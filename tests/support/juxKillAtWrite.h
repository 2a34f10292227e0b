// The file layer of a process that dies by SIGKILL just before its n-th write from now (the file
// fault table's counts), for tests that kill a program at every write step of an operation and look at
// what the next open finds.
#pragma once

#include "tests/support/juxFileFaults.h"

#include <csignal>

class juxKillAtWrite : public juxFileFaults {
  public:
    explicit juxKillAtWrite(int at) : m_at(at) {}
    ssize_t Write(int fd, const void* buffer, size_t count, off_t offset) override {
        if (Writes() + 1 == m_at) {
            std::raise(SIGKILL);
        }
        return juxFileFaults::Write(fd, buffer, count, offset);
    }

  private:
    int m_at;
};
