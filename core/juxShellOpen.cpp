// The registered desktop opener, or a log line.
#include "core/juxShellOpen.h"

#include "core/juxLog.h"

#include <utility>

namespace {

// A function-local static is built on first use, so a registration made during another file's
// static initialisation still finds a constructed opener to replace.
juxShellOpener& Opener() {
    static juxShellOpener opener;
    return opener;
}

} // namespace

void juxSetShellOpener(juxShellOpener opener) {
    Opener() = std::move(opener);
}

bool juxOpenWithShell(const juxString& pathOrAddress) {
    if (const juxShellOpener& opener = Opener()) {
        return opener(pathOrAddress);
    }
    juxLogLine(u"juxOpenWithShell: no desktop opener for " + pathOrAddress);
    return false;
}
