// The picture import: open-file dialog, the GIF check, and the copy by temporary name and rename.
#include "core/ImportGifImage.h"

#include "core/MakePictureFileName.h"
#include "core/juxApplication.h"
#include "core/juxFile.h"
#include "core/juxMessageBox.h"

#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

namespace {

bool IsSameFile(const juxString& a, const juxString& b) {
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(a.ToUtf8()), std::filesystem::path(b.ToUtf8()),
                                       error);
}

// A hidden name beside the target that no other import picks at the same moment.
juxString TemporaryName(const juxString& folder, const juxString& targetName) {
    std::random_device random;
    juxString suffix;
    suffix.Format(u"%d", static_cast<int>(random() & 0x7fffffff));
    return folder + u"/." + targetName + u"." + suffix + u".tmp";
}

} // namespace

juxString ImportGifImage(juxNativeWindow owner, const juxString& targetName) {
    return ImportGifImageInto(owner, g_theApp().GetImagesFolder(), targetName);
}

juxString ImportGifImageInto(juxNativeWindow owner, const juxString& imagesFolder,
                             const juxString& targetName) {
    std::vector<juxString> paths;
    if (!juxFile::ShowOpenDialog(owner, paths, true, u"GIF", juxString(), juxString(), juxString()) ||
        paths.empty()) {
        return juxString();
    }
    const juxString chosen = paths.front();
    if (!juxFile::GetExtension(chosen).EqualsNoCase(u"gif")) {
        juxShowError(0, u"Only GIF files are currently supported.", u"Unsupported image file");
        return juxString();
    }
    if (!CheckPictureFileName(targetName, u"ImportGifImage")) {
        return juxString();
    }
    juxFile::CreateFolder(imagesFolder + u"/");
    const juxString target = imagesFolder + u"/" + targetName;
    // A file cannot be copied onto itself; the picture is where it belongs already.
    if (IsSameFile(chosen, target)) {
        return juxString();
    }
    const juxString temporary = TemporaryName(imagesFolder, targetName);
    if (!juxFile::Copy(chosen, temporary, true)) {
        return juxString();
    }
    if (!juxFile::Move(temporary, target, false)) {
        juxFile::Delete(temporary);
        return juxString();
    }
    return target;
}
