#include "platform/x11wait.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <climits>

namespace plat {

X11Wait* X11WaitOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return reinterpret_cast<X11Wait*>(info.info.x11.display);
}

bool X11WaitReadable(X11Wait* wait, uint32_t timeoutMs) {
  if (!wait) return false;
  pollfd connection{ConnectionNumber(reinterpret_cast<Display*>(wait)), POLLIN, 0};
  // A signal ends the wait (poll is never restarted): the close request it may bring is the next
  // pump's.
  return poll(&connection, 1, static_cast<int>(std::min<uint32_t>(timeoutMs, INT_MAX))) > 0;
}

}  // namespace plat
