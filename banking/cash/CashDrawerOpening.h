// Opening this workstation's cash drawer as its settings file says: through the receipt printer (a
// one-line page on the station printer, which kicks the drawer when its driver is set to) or through a
// port (the opening codes written as raw bytes to the port's device), and the drawer log of every
// successful opening, juxDrawerLog.txt in the application folder.
//
// The port name reaches a device only through platform/port: the standard device of its name, or the
// device the station's settings map it to (section CASHDRAWER of juxGas.ini, docs/settings.md); a port
// write takes at most the settings' TimeoutMs. Every failure shows its error box and logs nothing in
// the drawer log; a failure of the port path also writes one application-log line with the port, the
// device and the reason.
#pragma once

#include "core/juxString.h"

#include <cstdint>
#include <vector>

// The bytes of an opening-codes text: split at commas and blanks (a run counts as one, a leading one
// gives an empty first code), each code the decimal value of its text (0 when empty or not a number)
// modulo 256, one byte each.
std::vector<uint8_t> CashDrawerCodeBytes(const juxString& codes);

// Opens the drawer and, when that succeeded, logs the opening with openedBy and reason.
void TriggerCashDrawer(const juxString& openedBy, const juxString& reason);

// Appends "<now>: Cash Drawer opened by User  <who>" and, for a non-empty reason, "   REASON: <reason>",
// then CR LF, in UTF-8. who is openedBy trimmed of blanks, or when that is empty the current user's
// name, "   (User#  ", the user's number and ")". A log that cannot be written is skipped silently.
void LogCashDrawerOpening(const juxString& openedBy, const juxString& reason);
