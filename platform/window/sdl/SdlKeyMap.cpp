// The table from SDL scancodes and keycodes to virtual keys.
#include "platform/window/sdl/SdlKeyMap.h"

#include "platform/window/VirtualKey.h"

namespace platform {

namespace {

// The keypad without Num Lock types the navigation keys, as on Win32.
int KeypadKey(SDL_Scancode scancode, bool numLock) {
    // Indexed by the digit on the key: keypad 7 without Num Lock gives navigation[7], Home. Keypad
    // 5 has no arrow or paging role, hence the bare 12 in the middle.
    static constexpr int navigation[10] = {vk::Insert,     vk::End,   vk::Down, vk::Next, vk::Left,
                                           12 /* Clear */, vk::Right, vk::Home, vk::Up,   vk::Prior};
    // -1 stands for "not a digit key", because 0 is a real digit here.
    int digit = -1;
    // SDL numbers the keypad digits 1 to 9 and then 0, so zero falls outside the range arithmetic
    // and needs its own branch.
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
        digit = scancode - SDL_SCANCODE_KP_1 + 1;
    } else if (scancode == SDL_SCANCODE_KP_0) {
        digit = 0;
    }
    if (digit >= 0) {
        return numLock ? vk::Numpad0 + digit : navigation[digit];
    }
    if (scancode == SDL_SCANCODE_KP_PERIOD) {
        return numLock ? vk::Decimal : vk::Delete;
    }
    // Zero sends the caller on to its switch, which handles keypad Enter and the operators; those
    // ignore Num Lock.
    return 0;
}

} // namespace

// Tries the layout's letter first, then physical positions; the result is 0 for a key without a
// mapping.
int VirtualKeyFromSdl(const SDL_Keysym& keysym) {
    const SDL_Keycode keycode = keysym.sym;
    const SDL_Scancode scancode = keysym.scancode;
    // The keycode follows the active layout: on AZERTY the key at the US Q position reports SDLK_a
    // and yields 'A'.
    if (keycode >= SDLK_a && keycode <= SDLK_z) {
        return 'A' + (keycode - SDLK_a);
    }
    // Reached when the layout gives no Latin letter, as a Cyrillic one does; the position then
    // decides, so Ctrl shortcuts keep working there.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return 'A' + (scancode - SDL_SCANCODE_A);
    }
    // By position, so a French top row that types '&' unshifted still yields '1'. SDL puts 0 after
    // 9, which is why the switch handles it.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return '1' + (scancode - SDL_SCANCODE_1);
    }
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return vk::F1 + (scancode - SDL_SCANCODE_F1);
    }
    if (const int keypad = KeypadKey(scancode, (keysym.mod & KMOD_NUM) != 0)) {
        return keypad;
    }
    switch (scancode) {
    case SDL_SCANCODE_0:
        return '0';
    case SDL_SCANCODE_BACKSPACE:
        return vk::Back;
    case SDL_SCANCODE_TAB:
        return vk::Tab;
    case SDL_SCANCODE_RETURN:
    // Both Enter keys share one code, as do the left and right Shift, Ctrl and Alt below; the
    // result can't tell them apart.
    case SDL_SCANCODE_KP_ENTER:
        return vk::Return;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
        return vk::Shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
        return vk::Control;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
        return vk::Menu;
    case SDL_SCANCODE_PAUSE:
        return vk::Pause;
    case SDL_SCANCODE_CAPSLOCK:
        return vk::Capital;
    case SDL_SCANCODE_ESCAPE:
        return vk::Escape;
    case SDL_SCANCODE_SPACE:
        return vk::Space;
    case SDL_SCANCODE_PAGEUP:
        return vk::Prior;
    case SDL_SCANCODE_PAGEDOWN:
        return vk::Next;
    case SDL_SCANCODE_END:
        return vk::End;
    case SDL_SCANCODE_HOME:
        return vk::Home;
    case SDL_SCANCODE_LEFT:
        return vk::Left;
    case SDL_SCANCODE_UP:
        return vk::Up;
    case SDL_SCANCODE_RIGHT:
        return vk::Right;
    case SDL_SCANCODE_DOWN:
        return vk::Down;
    case SDL_SCANCODE_PRINTSCREEN:
        return vk::Snapshot;
    case SDL_SCANCODE_INSERT:
        return vk::Insert;
    case SDL_SCANCODE_DELETE:
        return vk::Delete;
    case SDL_SCANCODE_KP_MULTIPLY:
        return vk::Multiply;
    case SDL_SCANCODE_KP_PLUS:
        return vk::Add;
    case SDL_SCANCODE_KP_MINUS:
        return vk::Subtract;
    case SDL_SCANCODE_KP_DIVIDE:
        return vk::Divide;
    case SDL_SCANCODE_NUMLOCKCLEAR:
        return vk::NumLock;
    case SDL_SCANCODE_SCROLLLOCK:
        return vk::Scroll;
    // From here on punctuation goes by US position, whatever the key types: the German ö key sits
    // at the semicolon position and yields Oem1.
    case SDL_SCANCODE_SEMICOLON:
        return vk::Oem1;
    case SDL_SCANCODE_EQUALS:
        return vk::OemPlus;
    case SDL_SCANCODE_COMMA:
        return vk::OemComma;
    case SDL_SCANCODE_MINUS:
        return vk::OemMinus;
    case SDL_SCANCODE_PERIOD:
        return vk::OemPeriod;
    case SDL_SCANCODE_SLASH:
        return vk::Oem2;
    case SDL_SCANCODE_GRAVE:
        return vk::Oem3;
    case SDL_SCANCODE_LEFTBRACKET:
        return vk::Oem4;
    case SDL_SCANCODE_BACKSLASH:
        return vk::Oem5;
    case SDL_SCANCODE_RIGHTBRACKET:
        return vk::Oem6;
    case SDL_SCANCODE_APOSTROPHE:
        return vk::Oem7;
    // F13 and above end here too, since the range test stops at F12.
    default:
        return 0;
    }
}

} // namespace platform
