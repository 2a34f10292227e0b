// The registered drive chooser, or a cancel.
#include "core/juxDriveChooser.h"

#include <utility>

namespace {

juxDriveChooser& Chooser() {
    static juxDriveChooser chooser;
    return chooser;
}

} // namespace

void juxSetDriveChooser(juxDriveChooser chooser) {
    Chooser() = std::move(chooser);
}

int juxGetDrive(juxNativeWindow parent, juxString& drive, const juxString& title) {
    if (const juxDriveChooser& chooser = Chooser()) {
        juxString chosen = drive;
        if (chooser(parent, chosen, title) == 1) {
            drive = chosen;
            return 1;
        }
    }
    return 0;
}
