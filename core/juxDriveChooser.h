// The drive chooser for code below the user interface (the backup command): the "drives" are mount
// points (platform/files Win32File::GetDriveList). The dialogs layer registers the handler that shows
// the real, modal chooser at start-up; without one the chooser answers as if cancelled, so nothing
// below the user interface blocks or needs a window.
#pragma once

#include "core/Event.h"
#include "core/juxString.h"

#include <functional>

// parent: the owning window, 0 for the main window. Answers 1 with the chosen drive, else 0 with drive
// unchanged.
using juxDriveChooser = std::function<int(juxNativeWindow parent, juxString& drive, const juxString& title)>;

// An empty handler restores the default (cancelled).
void juxSetDriveChooser(juxDriveChooser chooser);
int juxGetDrive(juxNativeWindow parent, juxString& drive, const juxString& title);
