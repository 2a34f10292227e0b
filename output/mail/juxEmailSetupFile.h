// The file "emailsetup.dat" of the application folder: the one reader that every sender of mail calls
// before it sends (nothing is cached, so a saved change counts from the next message) and the writer of
// the e-mail setup screen. The layout is in docs/formats/emailsetup.md.
//
// The writer replaces the file whole through a new private file (mode 0600, it holds the password under
// the reversible field cipher) renamed over the old one, so a failed save leaves the stored account as it
// was. There is no lock: the last save wins.
#pragma once

#include "core/juxString.h"
#include "output/mail/EmailSetupRecord.h"

// The application folder + "/emailsetup.dat" (station root + "juxGas" before the application's Init).
juxString GetEmailSetupPath();

// Reads the first 2764 bytes of the file into record; 0 when the file is missing, cannot be opened or
// is shorter (record then holds what was read and zeros, the password not deciphered: callers must not
// use it). Otherwise 1, with a non-empty password slot replaced by its plain text (DecryptText under the
// installed field key), NUL-terminated in the same slot. Bytes beyond 2764 are ignored.
int LoadEmailSetup(EmailSetupRecord& record);
int LoadEmailSetup(const juxString& path, EmailSetupRecord& record);

// Writes the record's 2764 bytes as they are (the password slot already enciphered) in place of the
// file; true when the new file is in place, false with the old file byte-identical otherwise. The
// failure goes to the application log without any field of the record.
bool SaveEmailSetup(const EmailSetupRecord& record);
bool SaveEmailSetup(const juxString& path, const EmailSetupRecord& record);
