#pragma once
// Platform-internal: SDL keys to Windows virtual-key codes.
#include <SDL.h>

#include "platform/wintypes.h"

namespace plat {

// The virtual-key code of a key (0 when the key has none). Letters and digits follow the keyboard
// layout, as Windows virtual keys do; every other key follows its position.
WPARAM VirtualKeyFromSdl(const SDL_Keysym& key);
// The scan code of the key's place as Windows messages give it (the keyboard's set 1 make code,
// without the extended-key prefix), 0 for a key without one.
int ScanCodeFromSdl(SDL_Scancode scancode);
// True for the keys whose Windows messages carry the extended-key bit (right-hand Ctrl and Alt,
// the cursor block, numeric-pad Enter and Divide).
bool IsExtendedKey(SDL_Scancode scancode);

}  // namespace plat
