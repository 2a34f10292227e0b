#include "core/juxBase.h"

juxString GetPathSeparator() { return juxString(u"/"); }

char16_t GetPathSeparatorChar() { return u'/'; }

juxString GetProductType() { return juxString(u"GASSTATION"); }
