#pragma once
#include <string>

namespace plat {

// True when a graphical display can be reached: an X11 or Wayland session is named in the
// environment and SDL is not told to use its dummy or offscreen video driver.
bool HasDisplay();

// Moves the pointer of an X display (such as ":42") to a position on its screen, as a user moving
// the mouse would; the window under it receives the motion. False when the display cannot be
// opened. Used to drive the client from outside, in end-to-end runs.
bool WarpPointerOnDisplay(const std::string& display, int x, int y);

}  // namespace plat
