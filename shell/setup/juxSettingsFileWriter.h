// The writing side of the station's settings file (docs/settings.md): the file of a new installation,
// holding every key the owner may want to set with its default, and the whole-file rewrite through
// which the connection dialog and the switch after an export change their keys.
//
// The file keeps the server password and the initial administrator password as typed, so it is only
// ever created, and replaced, with mode 0600: new text goes into "<name>.new" beside it (made 0600)
// and is renamed over it. Nothing here is logged. Reading stays with juxIniFile and the start-up
// reader of the application object.
#pragma once

#include "core/juxIniFile.h"
#include "core/juxString.h"

#include <functional>

// Writes the file of a new installation at path when nothing is there: mode 0600, every section and
// key of docs/settings.md that an installation sets, at its default. A file that is there is never
// touched. True when a file is there afterwards; false when it could not be made (nothing is left).
bool juxWriteMissingSettingsFile(const juxString& path);

// Changes the settings file at path: a missing file is written first (juxWriteMissingSettingsFile),
// then it is loaded, change edits it in memory, and the file is replaced whole (mode 0600; every line
// change did not touch is kept). A file that cannot be loaded or replaced, or whose owner took its
// write permission away, is left as it was and the answer is false; true when the new file is in place.
bool juxChangeSettingsFile(const juxString& path, const std::function<void(juxIniFile& file)>& change);
