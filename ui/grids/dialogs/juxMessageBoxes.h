// The message boxes as screens call them, with the component whose window owns the box (null: no
// owner), and the installation of the toolkit's boxes as the system's message-box handler
// (core/juxMessageBox.h), which the program does at start-up once the window layer is set.
#pragma once

#include "core/juxMessageBox.h"

class juxComponent;

// Registers the toolkit-drawn boxes as the handler of core's message boxes. While no window layer is
// set, a box is written to the application log and answered as closed, as without a handler.
void juxInstallMessageBoxes();

// The owner is the native window of the component's window; none for a null component or one
// without a window.
int juxShowInformation(juxComponent* component, const juxString& text, const juxString& title);
int juxShowWarning(juxComponent* component, const juxString& text, const juxString& title);
int juxShowError(juxComponent* component, const juxString& text, const juxString& title);
// kind 5 Yes/No, 6 Yes/No/Cancel, 7 OK/Cancel, any other Yes/No; answers 1 Yes, 2 No, 3 OK, 4 anything
// else (Cancel, or the box closed).
int juxAskQuestion(juxComponent* component, const juxString& text, const juxString& title, int kind);
