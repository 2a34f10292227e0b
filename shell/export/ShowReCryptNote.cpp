// ShowReCryptNote: the note's box.
#include "shell/export/ShowReCryptNote.h"

#include "core/juxMessageBox.h"

void ShowReCryptNote() {
    juxShowInformation(0, kReCryptNoteText, juxString());
}
