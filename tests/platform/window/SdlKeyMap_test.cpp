/*
 * Checks how an SDL key event becomes a virtual key number, which depends on the key's position,
 * the character the layout gives it and the Num Lock state.
 */
#include "platform/window/sdl/SdlKeyMap.h"

#include "platform/window/VirtualKey.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

SDL_Keysym Keysym(SDL_Scancode scancode, SDL_Keycode keycode, Uint16 mod = KMOD_NONE) {
    // Zeroes the fields that are not set below, so no case depends on leftover values.
    SDL_Keysym keysym{};
    keysym.scancode = scancode;
    keysym.sym = keycode;
    keysym.mod = mod;
    return keysym;
}

TEST(SdlKeyMapTest, KeysGetTheirVirtualKeyNumbers) {
    struct Case {
        const char* name;
        SDL_Keysym keysym;
        int expected;
    };
    // A Latin letter follows the layout: the key at Q that types a gives A. When the layout gives
    // another script, the position decides, as it does for digits. Without Num Lock a keypad key
    // takes its navigation meaning, and 0 means no virtual key.
    const Case cases[] = {
        {"letter by the layout", Keysym(SDL_SCANCODE_Q, SDLK_a), 'A'},
        {"letter of a non-Latin layout by position", Keysym(SDL_SCANCODE_F, 0x0430), 'F'},
        {"digit by position (AZERTY)", Keysym(SDL_SCANCODE_1, SDLK_AMPERSAND), '1'},
        {"zero", Keysym(SDL_SCANCODE_0, SDLK_0), '0'},
        {"F12", Keysym(SDL_SCANCODE_F12, SDLK_F12), vk::F12},
        {"keypad digit with Num Lock", Keysym(SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM), vk::Numpad0 + 7},
        {"keypad digit without Num Lock", Keysym(SDL_SCANCODE_KP_7, SDLK_KP_7), vk::Home},
        {"keypad point without Num Lock", Keysym(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD), vk::Delete},
        {"keypad Enter", Keysym(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), vk::Return},
        {"right Ctrl", Keysym(SDL_SCANCODE_RCTRL, SDLK_RCTRL), vk::Control},
        {"Page Down", Keysym(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN), vk::Next},
        {"apostrophe", Keysym(SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE), vk::Oem7},
        {"a key without a virtual key", Keysym(SDL_SCANCODE_AUDIOPLAY, SDLK_AUDIOPLAY), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VirtualKeyFromSdl(c.keysym), c.expected) << c.name;
    }
}

} // namespace
