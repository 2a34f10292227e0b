// SDL's keys in the Win32 virtual-key numbering of VirtualKey.h. Letters follow the layout's letter and
// fall back to the key's position (a Cyrillic layout still gives 'A' to 'Z'), digits and every other
// key follow the position, as Win32's virtual keys do.
#pragma once

#include <SDL2/SDL.h>

namespace platform {

// 0 for a key without a virtual key of its own.
int VirtualKeyFromSdl(const SDL_Keysym& keysym);

} // namespace platform
