#pragma once
// Platform-internal: lets other SDL-based backends (the OpenGL device) reach the SDL window behind a
// window handle of the SDL window service.
#include <SDL.h>

#include "platform/wintypes.h"

namespace plat {

SDL_Window* SdlWindowFromHandle(HWND window);

}  // namespace plat
