// Lets the user pick a picture file and copies it into the images folder under a name the caller
// builds (for example "emp_" + the employee number + ".gif"), so a customer, employee or product record
// can refer to it. Only GIF files are taken; the picture is not decoded here.
#pragma once

#include "core/Event.h"
#include "core/juxString.h"

// owner: the window owning the open-file dialog, 0 for the main window. targetName: a plain file name.
// Answers the full path of the copied picture (images folder + "/" + targetName), or the empty text
// when nothing was imported: the dialog was cancelled, the file is not a ".gif" (any case; the user is
// told), targetName is not a plain name, the chosen file is the target itself, or the copy failed (the
// old picture then stays as it was). The copy goes to a temporary name in the images folder and is
// renamed over the target, so the target is never half written or lost.
juxString ImportGifImage(juxNativeWindow owner, const juxString& targetName);
// The same into the given images folder.
juxString ImportGifImageInto(juxNativeWindow owner, const juxString& imagesFolder,
                             const juxString& targetName);
