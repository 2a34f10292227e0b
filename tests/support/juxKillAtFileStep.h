// The file layer of a process that dies by SIGKILL just before its n-th file step from now (a write, a
// data or full flush, a length change or a rename; n 0: it only counts them), for tests that kill a
// program at every step of an operation and look at what the next open finds.
#pragma once

#include "platform/files/FileOperations.h"

#include <csignal>

class juxKillAtFileStep : public FileOperations {
  public:
    explicit juxKillAtFileStep(int at) : m_at(at), m_previous(FileOperations::Install(this)) {}
    ~juxKillAtFileStep() override { FileOperations::Install(m_previous); }
    juxKillAtFileStep(const juxKillAtFileStep&) = delete;
    juxKillAtFileStep& operator=(const juxKillAtFileStep&) = delete;
    // The steps taken so far.
    int Steps() const { return m_steps; }

    ssize_t Write(int fd, const void* buffer, size_t count, off_t offset) override {
        Step();
        return FileOperations::Write(fd, buffer, count, offset);
    }
    int FlushData(int fd) override {
        Step();
        return FileOperations::FlushData(fd);
    }
    int FlushAll(int fd) override {
        Step();
        return FileOperations::FlushAll(fd);
    }
    int SetLength(int fd, off_t length) override {
        Step();
        return FileOperations::SetLength(fd, length);
    }
    int Rename(const char* source, const char* target, bool noReplace) override {
        Step();
        return FileOperations::Rename(source, target, noReplace);
    }

  private:
    void Step() {
        if (++m_steps == m_at) {
            std::raise(SIGKILL);
        }
    }
    int m_at;
    int m_steps = 0;
    FileOperations* m_previous;
};
