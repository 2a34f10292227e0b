// The one-line input dialog as the controls ask for it (a tab's new caption). The dialog lives with the
// standard dialogs above the controls, and their install call (juxInstallStandardDialogs) registers it
// here. Until one is registered every request answers 0, as a cancelled dialog does, and leaves the
// text as it was.
#pragma once

#include "core/juxString.h"

#include <functional>

class juxComponent;

// parent: the component over whose window the dialog opens (null: the main frame). options: non-zero
// for password entry. Answers 1 and writes text when the user accepted, else 0 with text unchanged.
using juxStringInputDialog = std::function<int(juxComponent* parent, const juxString& prompt, juxString& text,
                                               int& options, const juxString& title)>;

// An empty dialog restores the default (answer 0).
void juxSetStringInputDialog(juxStringInputDialog dialog);
int juxAskForString(juxComponent* parent, const juxString& prompt, juxString& text, int& options,
                    const juxString& title);
