// The five get-value functions the screens call: each builds its dialog on its own stack, fills it,
// runs it modally over the parent's window (over the main frame for a null parent, with no owner when
// there is neither), and answers 1 when the user accepted and 0 otherwise. The in/out values are
// written only on 1: a cancelled or closed dialog leaves them exactly as they were.
#pragma once

#include "core/juxString.h"

class juxComponent;

// One line of text; passwordFlag not 0 shows every character as "*" (the text itself comes back).
int juxGetString(juxComponent* parent, const juxString& prompt, juxString& text, int& passwordFlag,
                 const juxString& title);
int juxGet2Strings(juxComponent* parent, const juxString& firstPrompt, juxString& firstText,
                   const juxString& secondPrompt, juxString& secondText, const juxString& title);
// The note comes back as the note area's lines joined by CR LF.
int juxGetNote(juxComponent* parent, const juxString& prompt, juxString& note, const juxString& title);
// A number from minimum to maximum (both included; with maximum below minimum any number the default
// bounds allow), typed with at most 2 decimals whatever decimals says; value is the field's value text.
int juxGetNumber(juxComponent* parent, double minimum, double maximum, int decimals, const juxString& prompt,
                 juxString& value, const juxString& title);
// A value through the mask (none for an empty mask); value comes back without the mask's literals.
int juxGetMaskedInput(juxComponent* parent, const juxString& prompt, juxString& value, const juxString& mask,
                      const juxString& title);
