// The typing rules of the number cells of the sales documents.
#include "sales/documents/juxNumberCellTyping.h"

bool juxIsNumberCellText(const juxString& text, juxCellMinus minus, int decimals) {
    bool point = false;
    int digitsAfterPoint = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t ch = text.GetAt(i);
        if (ch >= u'0' && ch <= u'9') {
            // Digits count only once the point is seen: with 2 decimals "123.45" passes and
            // "1.234" fails at the "4".
            if (point && ++digitsAfterPoint > decimals) {
                return false;
            }
            continue;
        }
        if (ch == u'.' && !point) {
            // A second point fails this test and is refused by the branch below, since it is no
            // minus sign either.
            point = true;
        } else if (ch != u'-' || i != 0 || minus != juxCellMinus::InFront) {
            return false;
        }
    }
    return true;
}

bool juxTypeIntoQuantity(juxString& quantity, char16_t ch) {
    if (!juxString::IsDigit(ch)) {
        return false;
    }
    // "0" and "5" give "5", while "1" and "0" give "10".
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
    // What the character makes of the price; the text it gives must still be a signed number.
    juxString typed = price + juxString::FromChar(ch);
    if (ch == u'-') {
        if (value != 0.0) {
            return false;
        }
        // The minus replaces the whole text, so "0.00" becomes "-" and the number is typed afresh
        // behind it.
        typed = juxString(u"-");
    } else if (ch == u'0') {
        // A zero is refused after a plain "0" but taken where it adds a place: "0.0" becomes
        // "0.00" and "10" becomes "100".
        const bool takes =
            value > 0.0 || price.StartsWith(u"0.", 1) || price.StartsWith(u"-0.", 1) || price == u"-";
        if (!takes && !price.IsEmpty() && price.GetAt(0) == u'0') {
            return false;
        }
    } else if (ch >= u'1' && ch <= u'9') {
        // A lone "0" gives way to the digit; a point or minus already typed is kept, so "0." and
        // "5" give "0.5".
        if (value <= 0.0 && !price.Contains(u".", 1) && !price.StartsWith(u"-", 1)) {
            typed = juxString::FromChar(ch);
        }
    } else if (ch == u'.') {
        if (price.IsEmpty() || price == u"0") {
            typed = juxString(u"0.");
        } else if (price == u"-" || price == u"-0") {
            typed = juxString(u"-0.");
        }
    }
    // Characters that no branch handles, such as letters, were simply appended and are refused
    // here, as are a second point and a third decimal; price is assigned only after this check.
    if (!juxIsNumberCellText(typed, juxCellMinus::InFront, kPriceCellDecimals)) {
        return false;
    }
    price = typed;
    return true;
}
