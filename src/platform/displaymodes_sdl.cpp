#include "platform/displaymodes.h"

#include <SDL.h>

#include "platform/gl_subpresent.h"
#include "platform/window.h"

namespace plat {

std::vector<DisplayMode> GetDisplayModes(int display) {
  std::vector<DisplayMode> modes;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
      SDL_DisplayMode mode;
      if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
      modes.push_back({mode.w, mode.h, static_cast<int>(SDL_BYTESPERPIXEL(mode.format)) * 8});
    }
  }
  if (modes.empty()) {
    DisplayMode desktop;
    Window().GetDesktopSize(desktop.width, desktop.height);
    desktop.bitsPerPixel = 32;
    modes.push_back(desktop);
  }
  return modes;
}

bool IsSoftwareRendererName(const char* rendererName) { return gl::IsSoftwareRenderer(rendererName); }

}  // namespace plat
