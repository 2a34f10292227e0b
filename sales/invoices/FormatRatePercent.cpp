// The rate rule.
#include "sales/invoices/FormatRatePercent.h"

juxString FormatRatePercent(double percent) {
    juxString text = juxString::FromDouble(percent, 6);
    // FromDouble writes exactly six decimals; at least two stay.
    int length = text.GetLength();
    while (length > 0 && text.GetAt(length - 1) == u'0' && text.GetAt(length - 3) != u'.') {
        --length;
    }
    return text.Left(length);
}
