// Text on the system clipboard, through the window layer the application object keeps (given by the
// toolkit's install call, juxInstallToolkit): the real clipboard on a screen, an in-memory one on the
// headless backend. Without a registered layer there is no clipboard and both operations answer 0.
#pragma once

#include "core/juxString.h"

// 1 when text is on the clipboard; 0 for an empty text (the clipboard stays as it was) or when the
// system refuses.
int CopyTextToClipboard(const juxString& text);
// 1 with the clipboard's text in text; 0, with text unchanged, when the clipboard holds none.
int GetTextFromClipboard(juxString& text);
