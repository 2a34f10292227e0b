// The component overloads of the message boxes and the handler that shows the toolkit's boxes.
#include "ui/grids/dialogs/juxMessageBoxes.h"

#include "core/juxLog.h"
#include "ui/grids/dialogs/juxMessageBoxDialog.h"
#include "ui/window/juxComponent.h"
#include "ui/window/juxWindowSystem.h"

namespace {

// Shows a message box and returns its answer code. The component overloads only find the native
// owner window, 0 for a null component, and pass the call on to the overloads that take such a
// window; juxRunMessageBox builds the dialog and runs it over that owner.
juxNativeWindow OwnerOf(juxComponent* component) {
    return component != nullptr ? component->GetBoxOwner() : 0;
}

} // namespace

int juxRunMessageBox(juxMessageBoxKind kind, juxNativeWindow owner, const juxString& text,
                     const juxString& title, int questionKind) {
    if (juxGetPlatform() == nullptr) {
        juxLogLine(title + u": " + text);
        // The same defaults a juxMessageBoxDialog starts with, so a caller cannot tell this case
        // from a box closed without a button.
        return kind == juxMessageBoxKind::Question ? kAnswerOther : kAnswerOk;
    }
    juxMessageBoxDialog box(kind, text, title, questionKind);
    return box.Run(owner);
}

int juxShowInformation(juxComponent* component, const juxString& text, const juxString& title) {
    // The juxNativeWindow argument selects the other overload; passing the component itself would
    // make this function call itself without end.
    return juxShowInformation(OwnerOf(component), text, title);
}

int juxShowWarning(juxComponent* component, const juxString& text, const juxString& title) {
    return juxShowWarning(OwnerOf(component), text, title);
}

int juxShowError(juxComponent* component, const juxString& text, const juxString& title) {
    return juxShowError(OwnerOf(component), text, title);
}

int juxAskQuestion(juxComponent* component, const juxString& text, const juxString& title, int kind) {
    return juxAskQuestion(OwnerOf(component), text, title, kind);
}
