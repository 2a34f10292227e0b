// The application log's path, its line format, and the hook-up of the file and window layers' reports.
#include "core/juxLog.h"

#include "core/juxDateTime.h"
#include "platform/files/Win32File.h"
#include "platform/window/WindowLog.h"

#include <fstream>

namespace {

juxString& LogPath() {
    static juxString path;
    return path;
}

} // namespace

void juxSetApplicationLogPath(const juxString& path) {
    LogPath() = path;
    if (path.IsEmpty()) {
        Win32File::SetLogSink({});
        platform::SetWindowLogSink({});
    } else {
        const auto sink = [](std::string_view line) { juxLogLine(Utf8ToWide(line)); };
        Win32File::SetLogSink(sink);
        platform::SetWindowLogSink(sink);
    }
}

juxString juxGetApplicationLogPath() {
    return LogPath();
}

void juxLogLine(const juxString& text) {
    const juxString& path = LogPath();
    if (path.IsEmpty()) {
        return;
    }
    juxString line = text;
    line.Trim();
    int length = line.GetLength();
    while (length > 0 && (line.GetAt(length - 1) == u'\r' || line.GetAt(length - 1) == u'\n')) {
        --length;
    }
    if (length == 0) {
        return;
    }
    line = line.Left(length);
    juxString stamp;
    GetNowStamp(stamp);
    // A standard stream, not the file layer: a failure to open the log must not report itself to the log.
    std::ofstream file(path.ToUtf8(), std::ios::binary | std::ios::app);
    if (file) {
        file << stamp.ToUtf8() << ": " << line.ToUtf8() << "\r\n";
    }
}
