// The message boxes as screens call them, with the component whose window owns the box (null: no
// owner), and the handler that shows the toolkit-drawn boxes, which the dialogs' install call
// (juxStandardDialogs.h) makes the system's message-box handler (core/juxMessageBox.h).
#pragma once

#include "core/juxMessageBox.h"

class juxComponent;

// Shows a box of core's message boxes as a toolkit-drawn dialog (juxMessageBoxHandler). While no window
// layer is set, the box is written to the application log and answered as closed, as without a handler.
int juxRunMessageBox(juxMessageBoxKind kind, juxNativeWindow owner, const juxString& text,
                     const juxString& title, int questionKind);

// The owner is the native window of the component's window; none for a null component or one
// without a window.
int juxShowInformation(juxComponent* component, const juxString& text, const juxString& title);
int juxShowWarning(juxComponent* component, const juxString& text, const juxString& title);
int juxShowError(juxComponent* component, const juxString& text, const juxString& title);
// kind 5 Yes/No, 6 Yes/No/Cancel, 7 OK/Cancel, any other Yes/No; answers 1 Yes, 2 No, 3 OK, 4 anything
// else (Cancel, or the box closed).
int juxAskQuestion(juxComponent* component, const juxString& text, const juxString& title, int kind);
