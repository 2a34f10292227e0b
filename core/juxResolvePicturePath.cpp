// The picture path of a stored name: the name checked to stay inside the images folder, then matched on
// disk exactly or, failing that, without regard to letter case.
#include "core/juxResolvePicturePath.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace {

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// The entry of folder whose name equals name without regard to case, the first in name order; empty
// when there is none or the folder cannot be read.
juxString FindNoCase(const std::filesystem::path& folder, const juxString& name) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        return juxString();
    }
    juxString found;
    for (const std::filesystem::directory_entry& entry : entries) {
        juxString candidate;
        candidate.AssignUtf8(entry.path().filename().string());
        if (candidate.EqualsNoCase(name) && (found.IsEmpty() || candidate < found)) {
            found = candidate;
        }
    }
    return found;
}

} // namespace

juxString juxResolvePicturePath(const juxString& imagesFolder, const juxString& storedName) {
    juxString base = imagesFolder;
    if (!base.EndsWith(u"/", 1)) {
        base += u"/";
    }
    juxString name = storedName;
    for (int i = 0; i < name.GetLength(); ++i) {
        if (name.GetAt(i) == u'\\') {
            name.SetAt(i, u'/');
        }
    }
    if (name.IsEmpty()) {
        return base;
    }
    if (name.GetAt(0) == u'/') {
        return juxString();
    }
    std::vector<juxString> parts;
    name.Split(parts, u"/");
    std::vector<juxString> components;
    for (const juxString& part : parts) {
        if (part == u"..") {
            return juxString();
        }
        if (!part.IsEmpty() && part != u".") {
            components.push_back(part);
        }
    }
    juxString joined = base;
    for (size_t i = 0; i < components.size(); ++i) {
        joined += (i == 0 ? juxString() : juxString(u"/")) + components[i];
    }
    if (components.empty() || Exists(std::filesystem::path(joined.ToUtf8()))) {
        return joined;
    }
    // The same name in another letter case, one folder level at a time.
    juxString walked = base;
    for (size_t i = 0; i < components.size(); ++i) {
        const juxString prefix = walked;
        juxString next = components[i];
        if (!Exists(std::filesystem::path((prefix + next).ToUtf8()))) {
            next = FindNoCase(std::filesystem::path(prefix.ToUtf8()), components[i]);
            if (next.IsEmpty()) {
                return joined;
            }
        }
        walked = prefix + next;
        if (i + 1 < components.size()) {
            walked += u"/";
        }
    }
    return walked;
}
