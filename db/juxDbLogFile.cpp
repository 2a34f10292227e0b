// The record-file database's own log file, private to the station's user.
#include "db/juxDbLogFile.h"

#include "core/juxDateTime.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool juxDbLogFile::Open(const juxString& path) {
    Close();
    const std::string narrow = path.ToUtf8();
    // O_NOFOLLOW: a planted link must not redirect the log onto another file of the user.
    const int fd = ::open(narrow.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return false;
    }
    // A log left by an earlier version may carry wider permissions.
    ::fchmod(fd, 0600);
    std::FILE* stream = ::fdopen(fd, "w+");
    if (stream == nullptr) {
        ::close(fd);
        return false;
    }
    m_stream.reset(stream);
    return true;
}

void juxDbLogFile::Close() {
    m_stream.reset();
}

void juxDbLogFile::WriteLine(const juxString& text) {
    if (!m_stream) {
        return;
    }
    juxString stamp;
    GetNowStamp(stamp);
    const std::string line = (stamp + u": " + text).ToUtf8() + "\n";
    std::fwrite(line.data(), 1, line.size(), m_stream.get());
    std::fflush(m_stream.get());
}
