// The steps the dispatcher's handlers share, and the administration panel with them: the rights test
// with its refusal box, opening a screen by name, and the export and import of the language file.
#pragma once

#include "core/UserRights.h"
#include "core/juxRegisteredServices.h"
#include "core/juxString.h"

class juxComponent;

inline constexpr const char16_t* kNoAccessToFunctionText = u"You are not allowed access to this function";
inline constexpr const char16_t* kNoAccessToReportsText = u"You are not allowed access to reports";
inline constexpr const char16_t* kPermissionDeniedTitle = u"Permission denied";

// True when the current user holds the right (a null right: no test). Otherwise the error box with the
// text, titled "Permission denied", on the main frame, and false.
bool juxMenuRightGranted(int UserRights::*right, const char16_t* refusal);

// Opens the screen registered under name over the parent (the "Not available" box when there is none).
void juxMenuOpenScreen(juxComponent* parent, const char16_t* name, const juxScreenArguments& arguments = {});

// Writes the language file "<root>/juxLanguageFiles/languagefile.jlg", its folders made first.
void juxMenuExportLanguage();
// Asks for a language file in the exchange folder "<root>/temp" (the open-file dialog owned by the
// parent's window) and imports it; a name without the extension ".jlg" (any case) is refused with an
// error box of no owner. No rights test: the callers test theirs.
void juxMenuImportLanguage(juxComponent* parent);
