// The application log: one line per entry, "YYYYMMDDHHMMSS: text", appended to the log file whose path
// the application sets at start-up. Until a path is set nothing is written anywhere.
//
// Setting the path also routes the file layer's open failures ("path: reason") and the window layer's
// reports (an X error, platform/window/WindowLog.h) into the log, so the layers below core never need
// to know the application. Emptying the log at start-up, and the choice of the path, belong to the
// application object.
#pragma once

#include "core/juxString.h"

// path: the log file, or empty to stop logging (and stop routing the layers' reports).
void juxSetApplicationLogPath(const juxString& path);
juxString juxGetApplicationLogPath();

// Appends one entry: the text trimmed of blanks, its trailing carriage returns and line feeds removed;
// a text that is then empty writes nothing. Written as UTF-8 with a CR LF line end; a log file that
// cannot be opened is silently skipped.
void juxLogLine(const juxString& text);
