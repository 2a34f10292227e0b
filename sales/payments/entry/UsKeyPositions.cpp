// The fixed US keyboard table of the card scan field.
#include "sales/payments/entry/UsKeyPositions.h"

namespace {

struct PlacedKey {
    int position;
    char16_t plain;
    char16_t shifted;
};

// Usage ids 0x1E to 0x27 are the digit row 1 ... 9, 0; 0x2C is the space bar; then the punctuation keys.
constexpr PlacedKey kPlacedKeys[] = {
    {0x1E, u'1', u'!'},  {0x1F, u'2', u'@'}, {0x20, u'3', u'#'},  {0x21, u'4', u'$'}, {0x22, u'5', u'%'},
    {0x23, u'6', u'^'},  {0x24, u'7', u'&'}, {0x25, u'8', u'*'},  {0x26, u'9', u'('}, {0x27, u'0', u')'},
    {0x2C, u' ', u' '},  {0x2D, u'-', u'_'}, {0x2E, u'=', u'+'},  {0x2F, u'[', u'{'}, {0x30, u']', u'}'},
    {0x31, u'\\', u'|'}, {0x33, u';', u':'}, {0x34, u'\'', u'"'}, {0x35, u'`', u'~'}, {0x36, u',', u'<'},
    {0x37, u'.', u'>'},  {0x38, u'/', u'?'},
};

} // namespace

char16_t UsKeyboardCharacterAt(int position, bool shift) {
    // 0x04 to 0x1D are the letters A to Z.
    if (position >= 0x04 && position <= 0x1D) {
        const auto offset = static_cast<char16_t>(position - 0x04);
        return static_cast<char16_t>((shift ? u'A' : u'a') + offset);
    }
    for (const PlacedKey& key : kPlacedKeys) {
        if (key.position == position) {
            return shift ? key.shifted : key.plain;
        }
    }
    return 0;
}
