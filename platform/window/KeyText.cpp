// Control codes back to letters, and nothing else: see KeyText.h.
#include "platform/window/KeyText.h"

namespace platform {

char16_t TypedCharacter(char16_t code, bool ctrl) {
    if (ctrl && code >= 1 && code <= 26) {
        return static_cast<char16_t>(code + 64);
    }
    return code;
}

char16_t CtrlLetterCharacter(int vk) {
    return vk >= 'A' && vk <= 'Z' ? static_cast<char16_t>(vk) : char16_t{0};
}

} // namespace platform
