// The typing rules of the number cells of the sales documents.
#include "sales/documents/juxNumberCellTyping.h"

bool juxTypeIntoQuantity(juxString& quantity, char16_t ch) {
    if (!juxString::IsDigit(ch)) {
        return false;
    }
    if (quantity.ToLong() < 1) {
        if (ch == u'0') {
            return false;
        }
        quantity = juxString::FromChar(ch);
    } else {
        quantity += juxString::FromChar(ch);
    }
    return true;
}

bool juxTypeIntoUnitPrice(juxString& price, char16_t ch) {
    const double value = price.ToDouble();
    if (ch == u'-') {
        if (value != 0.0) {
            return false;
        }
        price = juxString(u"-");
        return true;
    }
    if (ch == u'0') {
        const bool takes =
            value > 0.0 || price.StartsWith(u"0.", 1) || price.StartsWith(u"-0.", 1) || price == u"-";
        if (!takes && !price.IsEmpty() && price.GetAt(0) == u'0') {
            return false;
        }
        price += juxString::FromChar(ch);
        return true;
    }
    if (ch >= u'1' && ch <= u'9') {
        if (value > 0.0 || price.Contains(u".", 1) || price.StartsWith(u"-", 1)) {
            price += juxString::FromChar(ch);
        } else {
            price = juxString::FromChar(ch);
        }
        return true;
    }
    if (ch != u'.' || price.Contains(u".", 1)) {
        return false;
    }
    if (price.IsEmpty() || price == u"0") {
        price = juxString(u"0.");
    } else if (price == u"-" || price == u"-0") {
        price = juxString(u"-0.");
    } else {
        price += juxString::FromChar(ch);
    }
    return true;
}
