/*
 * Streams the string's UTF-8 form between double quotes, without escaping inner ones.
 */
#include "support/juxTestPrinters.h"

void PrintTo(const juxString& text, std::ostream* os) {
    *os << '"' << text.ToUtf8() << '"';
}
