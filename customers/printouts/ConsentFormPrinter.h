// The customer consent form on the back-office report printer: a heading with the company's name and
// address beside the customer's photo, the acknowledgement paragraph, one tick box per active consent
// term (table consentterms, in the database's order), then the customer's particulars and the lines to
// sign. Texts wrap at word boundaries onto lines that start at the left margin, and a term's own line
// breaks (CR LF, CR or LF) start new lines too; the form runs on to further pages as needed.
//
// An unknown customer and a list without active terms show an error box over the parent; a printer that
// cannot be opened, a cancelled print dialog or a job that cannot start print nothing and show nothing.
#pragma once

#include "core/juxString.h"

class juxComponent;

void PrintConsentForm(juxComponent* parent, const juxString& customerNumber);

// The word of text that starts at start, for the wrap: the blanks there (kept in the word), then the
// characters up to the next blank, CR or LF (not included) or the end. Empty at or past the end and
// when start stands on a CR or LF; a negative start counts as 0.
juxString GetNextWord(const juxString& text, int start);

// The display form of a stored date of birth; empty for an empty date or one before 19000101, so that a
// signed form never states a birth date nobody gave.
juxString ConsentFormBirthDate(const juxString& dateOfBirth);
