// The label menu the shell registers as the toolkit's label hook (EditLabelTranslation of
// ui/window/juxPaintEnvironment.h): a right click on a control's caption offers "Change Text", the
// "Label Translations" dialog with the label's text in all eleven languages, and "Reset To Default
// Text". What it writes goes into table language_dictionary, shared by every workstation, so only a
// logged-in user holding the OtherSetups right is offered the menu.
#pragma once

#include "core/juxPoint.h"
#include "core/juxString.h"

class juxComponent;

// The menu at the screen point over the control's window (the main frame's for no control), then the
// chosen command; with showMenu 0 the dialog at once. Answers non-zero when a text was changed (the
// control then repaints): 1 after a reset, SaveLabelTranslations' answer after the dialog's OK. 0 at
// once, showing nothing, for an empty label or without a logged-in user holding OtherSetups; 0 after a
// dismissed menu or the dialog's Cancel.
int EditLanguageLabelTranslation(juxComponent* control, const juxPoint& screenPoint, const juxString& label,
                                 int showMenu);
