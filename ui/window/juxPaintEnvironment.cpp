// The registered paint environment, one per process, used from the user-interface thread only.
#include "ui/window/juxPaintEnvironment.h"

#include "core/juxBase.h"

#include <utility>

namespace {

juxPaintEnvironment& Environment() {
    static juxPaintEnvironment environment;
    return environment;
}

} // namespace

void juxSetPaintEnvironment(juxPaintEnvironment environment) {
    Environment() = std::move(environment);
}

juxString TranslateLabel(const juxString& label) {
    if (label.IsEmpty()) {
        return juxString();
    }
    const auto& translate = Environment().translateLabel;
    return translate ? translate(label) : label;
}

int IsRightToLeftLanguage() {
    const auto& rightToLeft = Environment().isRightToLeftLanguage;
    return rightToLeft ? rightToLeft() : 0;
}

int EditLabelTranslation(juxComponent* component, const juxPoint& screenPoint, const juxString& label,
                         int showMenu) {
    const auto& edit = Environment().editLabelTranslation;
    if (label.IsEmpty() || !edit) {
        return 0;
    }
    return edit(component, screenPoint, label, showMenu);
}

juxString juxGetImagePath(const juxString& fileName) {
    // No folder must not turn into a path from the file-system root.
    if (Environment().imagesFolder.IsEmpty()) {
        return juxString();
    }
    return Environment().imagesFolder + GetPathSeparator() + fileName;
}
