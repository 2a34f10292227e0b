// The registered one-line input dialog.
#include "ui/controls/juxStringInput.h"

#include <utility>

namespace {

juxStringInputDialog& RegisteredDialog() {
    static juxStringInputDialog dialog;
    return dialog;
}

} // namespace

void juxSetStringInputDialog(juxStringInputDialog dialog) {
    RegisteredDialog() = std::move(dialog);
}

int juxAskForString(juxComponent* parent, const juxString& prompt, juxString& text, int& options,
                    const juxString& title) {
    // A copy: the dialog's loop may register another one while it runs.
    const juxStringInputDialog dialog = RegisteredDialog();
    if (!dialog) {
        return 0;
    }
    return dialog(parent, prompt, text, options, title);
}
