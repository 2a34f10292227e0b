// Opening a document or a web address with the program the desktop associates with it, for code below
// the user interface. The layer that owns the desktop hand-off registers the opener at start-up (over
// xdg-open, started with an argument vector, never a shell); until then the request is written to the
// application log and nothing opens.
#pragma once

#include "core/juxString.h"

#include <functional>

using juxShellOpener = std::function<void(const juxString& pathOrAddress)>;

// An empty opener restores the default (log only).
void juxSetShellOpener(juxShellOpener opener);
void juxOpenWithShell(const juxString& pathOrAddress);
