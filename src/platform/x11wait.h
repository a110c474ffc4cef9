#pragma once
// Platform-internal: the window service's wait on an X display. The display's events come by one
// socket: a sleep on it wakes for them, without the seven looks into the connection that SDL's own
// wait takes each time (and a loop at 60 frames a second waits 60 times a second).
#include <SDL.h>

#include <cstdint>

namespace plat {

struct X11Wait;

// The X display behind the window; null when its video driver is not X11.
X11Wait* X11WaitOf(SDL_Window* window);
// Sleeps until the display's connection has something to read, a signal comes, or timeoutMs
// passed; true when something can be read.
bool X11WaitReadable(X11Wait* wait, uint32_t timeoutMs);

}  // namespace plat
