// The length test of the company profile screens.
#include "shell/setup/CompanyProfileLengths.h"

#include "ui/window/juxComponent.h"

bool FitsCompanyProfileLimit(juxComponent& owner, const CompanyProfileLimit& limit, const juxString& text) {
    if (text.GetLength() <= limit.characters && text.ToUtf8().size() <= static_cast<size_t>(limit.utf8Bytes)) {
        return true;
    }
    juxString caption(limit.caption);
    if (caption.GetLength() > 0 && caption.View().back() == u':') {
        caption = caption.Left(caption.GetLength() - 1);
    }
    owner.ShowWarning(caption + u" is too long.", u"Invalid entry");
    return false;
}
