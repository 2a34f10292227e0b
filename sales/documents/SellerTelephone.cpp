/*
 * Applies the program's mask to a copy of the number, leaving an empty one as it is.
 */
#include "sales/documents/SellerTelephone.h"

#include "core/juxApplication.h"

juxString SellerTelephone(const juxString& telephone) {
    juxString shown = telephone;
    juxString mask;
    if (!shown.IsEmpty() && g_theApp().GetTelephoneFormat(mask) && !mask.IsEmpty()) {
        shown.ApplyMask(mask);
    }
    return shown;
}
