// The length test and the store of a change of the company profile screens.
#include "shell/setup/CompanyProfileEdits.h"

#include "core/juxApplication.h"
#include "db/juxCompanyProfile.h"
#include "ui/window/juxComponent.h"

bool FitsCompanyProfileLimit(juxComponent& owner, const CompanyProfileLimit& limit, const juxString& text) {
    if (text.GetLength() <= limit.characters &&
        text.ToUtf8().size() <= static_cast<size_t>(limit.utf8Bytes)) {
        return true;
    }
    juxString caption(limit.caption);
    if (caption.GetLength() > 0 && caption.View().back() == u':') {
        caption = caption.Left(caption.GetLength() - 1);
    }
    owner.ShowWarning(caption + u" is too long.", u"Invalid entry");
    return false;
}

bool StoreCompanyProfileChange(juxComponent& owner,
                               const std::function<void(CompanyProfileRecord&)>& change) {
    juxDatabase* database = g_theApp().GetDatabase();
    CompanyProfileRecord profile;
    GetCompanyProfile(database, &profile);
    change(profile);
    if (SaveCompanyProfile(database, &profile) == 0) {
        owner.ShowWarning(u"Error saving the information to the database", u"Database error");
        return false;
    }
    return true;
}
