// The safe picture names and the check every copy into the images folder makes.
#include "core/MakePictureFileName.h"

#include "core/juxLog.h"

// Names are made usable by replacing characters one for one, while the check before a copy only
// accepts or refuses a name and never repairs it.
juxString MakePictureFileName(const juxString& prefix, const juxString& text) {
    juxString safe;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t ch = text.GetAt(i);
        const bool unsafe = ch == u'/' || ch == u'\\' || ch < 0x20 || ch == 0x7f;
        // Only text is filtered, not prefix: "item_" with "AB/12" gives "item_AB_12.gif".
        safe += unsafe ? u'_' : ch;
    }
    return prefix + safe + u".gif";
}

bool IsPlainFileName(const juxString& name) {
    // Dots are refused only as the whole name, so "a..b.gif" passes.
    return !name.IsEmpty() && !name.Contains(u"/", 1) && !name.Contains(u"\\", 1) && name != u"." &&
           name != u"..";
}

bool CheckPictureFileName(const juxString& name, const juxString& caller) {
    if (IsPlainFileName(name)) {
        return true;
    }
    juxLogLine(caller + u": the picture name \"" + name + u"\" is not a plain file name; nothing was copied");
    return false;
}
