// The get-value functions the screens call: each builds its dialog on its own stack, fills it, runs it
// modally over the parent's window (over the main frame for a null parent, with no owner when there is
// neither, except where told), and answers 1 when the user accepted and 0 otherwise. The in/out values
// are written only on 1: a cancelled or closed dialog leaves them exactly as they were. The drive is
// asked for through core's juxGetDrive (core/juxDriveChooser.h), which the drive dialog serves.
#pragma once

#include "core/juxColor.h"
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

// One date, titled "Calendar" whatever the title: date as "YYYYMMDD" with the day (1-31), month (1-12)
// and year it is made of. Without a parent and without a main frame: 0, nothing shown.
int juxGetDate(juxComponent* parent, juxString& date, int& day, int& month, int& year,
               const juxString& title);
// One month under the title: "YYYYMM" with its month (1-12) and year. Without a parent and without a
// main frame: 0, nothing shown.
int juxGetMonth(juxComponent* parent, juxString& yearMonth, int& month, int& year, const juxString& title);
// A start and an end date ("YYYYMMDD" each, start not after end), titled "Please select the start and
// end dates" whatever the title.
int juxGetDateRange(juxComponent* parent, juxString& startDate, juxString& endDate, const juxString& title);
// A typed or scanned code under the title (also the prompt), exactly as typed.
int juxGetBarcode(juxComponent* parent, juxString& barcode, const juxString& title);
// A background and a foreground colour, both shown and both handed back.
int juxGetColors(juxComponent* parent, juxColor& background, juxColor& foreground);
