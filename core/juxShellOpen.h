// Opening a document or a web address with the program the desktop associates with it, for code below
// the user interface. The layer that owns the desktop hand-off registers the opener at start-up (over
// xdg-open, started with an argument vector, never a shell); until then the request is written to the
// application log and nothing opens.
#pragma once

#include "core/juxString.h"

#include <functional>
#include <type_traits>
#include <utility>

// True when the desktop's program was started for the path or address.
using juxShellOpener = std::function<bool(const juxString& pathOrAddress)>;

// An empty opener restores the default (log only).
void juxSetShellOpener(juxShellOpener opener);
// An opener that reports nothing (a test's recorder) counts every request as started.
template <class Opener>
    requires std::is_void_v<std::invoke_result_t<Opener&, const juxString&>>
void juxSetShellOpener(Opener opener) {
    juxSetShellOpener(juxShellOpener([opener = std::move(opener)](const juxString& pathOrAddress) mutable {
        opener(pathOrAddress);
        return true;
    }));
}
// False when no program could be started for it (no opener registered, a refused target, no program
// to start); the failure is in the application log.
bool juxOpenWithShell(const juxString& pathOrAddress);
