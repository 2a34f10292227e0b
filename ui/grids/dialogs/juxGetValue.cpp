// The get-value functions: fill, run, copy back on OK.
#include "ui/grids/dialogs/juxGetValue.h"

#include "ui/grids/dialogs/juxGet2StringsDialog.h"
#include "ui/grids/dialogs/juxGetMaskedInputDialog.h"
#include "ui/grids/dialogs/juxGetNoteDialog.h"
#include "ui/grids/dialogs/juxGetNumberDialog.h"
#include "ui/grids/dialogs/juxGetStringDialog.h"

// Each function fills a stack dialog from its arguments, runs it modally and copies the result out
// only when Run answers 1. The order matters: prompts, bounds, masks and starting values go in
// before Run, and results are read before the dialog goes out of scope. Apart from the note, which
// the dialog stores itself, results come straight from the input fields.
int juxGetString(juxComponent* parent, const juxString& prompt, juxString& text, int& passwordFlag,
                 const juxString& title) {
    juxGetStringDialog dialog;
    // Set before the text goes in, so a text passed in by the caller is masked from the start. The
    // flag is only read, never written back.
    if (passwordFlag != 0) {
        dialog.GetTextField().SetPasswordMode();
    }
    dialog.SetPrompt(prompt);
    dialog.GetTextField().SetText(text);
    dialog.SetTitle(title);
    if (dialog.Run(parent) != 1) {
        return 0;
    }
    text = dialog.GetTextField().GetText();
    return 1;
}

int juxGet2Strings(juxComponent* parent, const juxString& firstPrompt, juxString& firstText,
                   const juxString& secondPrompt, juxString& secondText, const juxString& title) {
    juxGet2StringsDialog dialog;
    dialog.SetPrompts(firstPrompt, secondPrompt);
    dialog.GetFirstField().SetText(firstText);
    dialog.GetSecondField().SetText(secondText);
    dialog.SetTitle(title);
    if (dialog.Run(parent) != 1) {
        return 0;
    }
    // Both texts are copied together after the one test above, so the caller gets either both new
    // values or neither.
    firstText = dialog.GetFirstField().GetText();
    secondText = dialog.GetSecondField().GetText();
    return 1;
}

int juxGetNote(juxComponent* parent, const juxString& prompt, juxString& note, const juxString& title) {
    juxGetNoteDialog dialog;
    dialog.SetPrompt(prompt);
    dialog.SetNote(note);
    dialog.SetTitle(title);
    if (dialog.Run(parent) != 1) {
        return 0;
    }
    // This is the note that OnOK stored. A cancel empties the dialog's own note, but the return
    // above keeps that from reaching the caller.
    note = dialog.GetNote();
    return 1;
}

int juxGetNumber(juxComponent* parent, double minimum, double maximum, int decimals, const juxString& prompt,
                 juxString& value, const juxString& title) {
    juxGetNumberDialog dialog;
    // Comes before SetValue, so the field is already numeric when the starting value arrives. With
    // a minimum of 10 and a maximum of 5 the call changes nothing and the dialog's default bounds
    // apply.
    dialog.SetBounds(minimum, maximum, decimals);
    dialog.SetPrompt(prompt);
    dialog.GetNumberField().SetValue(value);
    dialog.SetTitle(title);
    if (dialog.Run(parent) != 1) {
        return 0;
    }
    // The field's text is handed back, not the double used for the range check, so an empty field
    // that passed as 0 does not come back as a number formatted here.
    value = dialog.GetNumberField().GetValue();
    return 1;
}

int juxGetMaskedInput(juxComponent* parent, const juxString& prompt, juxString& value, const juxString& mask,
                      const juxString& title) {
    juxGetMaskedInputDialog dialog;
    dialog.SetPrompt(prompt);
    // An empty mask is not passed on, which leaves the field as it was constructed. A given mask
    // goes in ahead of the value, so the field knows its format when the value arrives.
    if (!mask.IsEmpty()) {
        dialog.GetInputField().SetMask(mask);
    }
    dialog.GetInputField().SetValue(value);
    dialog.SetTitle(title);
    if (dialog.Run(parent) != 1) {
        return 0;
    }
    value = dialog.GetInputField().GetValue();
    return 1;
}
