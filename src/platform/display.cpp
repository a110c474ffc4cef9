#include "platform/display.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>

namespace plat {

bool HasDisplay() {
  if (const char* driver = std::getenv("SDL_VIDEODRIVER")) {
    if (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) return false;
  }
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

bool WarpPointerOnDisplay(const std::string& display, int x, int y) {
  Display* connection = XOpenDisplay(display.c_str());
  if (!connection) return false;
  XWarpPointer(connection, None, DefaultRootWindow(connection), 0, 0, 0, 0, x, y);
  XSync(connection, False);
  XCloseDisplay(connection);
  return true;
}

}  // namespace plat
