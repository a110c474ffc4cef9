#pragma once

namespace plat {

// True when a graphical display can be reached: an X11 or Wayland session is named in the
// environment and SDL is not told to use its dummy or offscreen video driver.
bool HasDisplay();

}  // namespace plat
