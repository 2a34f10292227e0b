// The record-file database's log beside its data file (base name + ".log"): one line per kept error
// text and per opened file, "YYYYMMDDHHMMSS: text", UTF-8, emptied at every open of the database.
//
// The file is created with mode 0600 (and an existing one is set to 0600): it names paths and tables
// but never holds a field value, and only the station's own user needs it. Writing never fails the
// caller; a line that cannot be written is lost.
#pragma once

#include "core/juxString.h"

#include <cstdio>
#include <memory>

class juxDbLogFile {
  public:
    juxDbLogFile() = default;
    juxDbLogFile(const juxDbLogFile&) = delete;
    juxDbLogFile& operator=(const juxDbLogFile&) = delete;
    juxDbLogFile(juxDbLogFile&&) noexcept = default;
    juxDbLogFile& operator=(juxDbLogFile&&) noexcept = default;
    ~juxDbLogFile() = default;

    // Creates the file anew, empty, for reading and writing; closes a log that was open. False when it
    // cannot be created.
    bool Open(const juxString& path);
    void Close();
    bool IsOpen() const { return m_stream != nullptr; }
    // The time stamp, ": ", the text and a line end; flushed at once so a crash keeps the line.
    void WriteLine(const juxString& text);

  private:
    struct StreamCloser {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };
    std::unique_ptr<std::FILE, StreamCloser> m_stream;
};
