// The registered desktop opener, or a log line.
#include "core/juxShellOpen.h"

#include "core/juxLog.h"

#include <utility>

namespace {

juxShellOpener& Opener() {
    static juxShellOpener opener;
    return opener;
}

} // namespace

void juxSetShellOpener(juxShellOpener opener) {
    Opener() = std::move(opener);
}

void juxOpenWithShell(const juxString& pathOrAddress) {
    if (const juxShellOpener& opener = Opener()) {
        opener(pathOrAddress);
        return;
    }
    juxLogLine(u"juxOpenWithShell: no desktop opener for " + pathOrAddress);
}
