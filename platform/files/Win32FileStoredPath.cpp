// Paths that stored data brings from a desktop of drive letters and backslashes, translated into paths
// under the station root. Nothing here touches the file system: the translation is lexical.
#include "platform/files/Win32File.h"

#include <string>
#include <vector>

namespace {

bool IsAsciiLetter(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

// Length of the desktop's root at the start of the path: "X:" (with a following separator when there is
// one) or a run of backslashes; 0 when the path is not in that form.
size_t DesktopRootLength(const std::string& path) {
    size_t length = 0;
    if (path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':') {
        length = 2;
    } else if (path.empty() || path[0] != '\\') {
        return 0;
    }
    while (length < path.size() && (path[length] == '\\' || path[length] == '/')) {
        ++length;
    }
    return length;
}

} // namespace

std::string Win32File::TranslateStoredPath(const std::string& path) {
    const size_t rootLength = DesktopRootLength(path);
    if (rootLength == 0) {
        std::string translated = path;
        for (char& ch : translated) {
            ch = ch == '\\' ? '/' : ch;
        }
        return translated;
    }
    // The parts below the drive's root, with "." dropped and ".." taking back the part before it.
    std::vector<std::string> parts;
    std::string part;
    const auto endPart = [&parts, &part] {
        if (part == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        part.clear();
    };
    for (size_t i = rootLength; i < path.size(); ++i) {
        if (path[i] == '\\' || path[i] == '/') {
            endPart();
        } else {
            part.push_back(path[i]);
        }
    }
    endPart();
    std::string translated = GetProgramsDrive();
    for (size_t i = 0; i < parts.size(); ++i) {
        translated += parts[i];
        if (i + 1 < parts.size()) {
            translated.push_back('/');
        }
    }
    // A stored folder keeps its final separator.
    const char last = path.back();
    if (!parts.empty() && (last == '\\' || last == '/')) {
        translated.push_back('/');
    }
    return translated;
}
