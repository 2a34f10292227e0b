/*
 * Answers with fixed texts and a plain comparison; no state is kept between calls.
 */
#include "core/juxBase.h"

juxString GetPathSeparator() {
    return juxString(u"/");
}

char16_t GetPathSeparatorChar() {
    return u'/';
}

juxString GetProductType() {
    return juxString(u"GASSTATION");
}

int32_t RecordFlag(const juxString& text) {
    return text.EqualsNoCase(u"Y") ? 1 : 0;
}
