#pragma once
// What a surface's watcher (gfx::Surface::SetWatcher) is told of the change to come: the level
// and the rectangle about to be written, when the change is a write of some pixels (a lock, a
// rectangle marked written, a pixel). A watcher whose held draws read none of those pixels need not
// draw them first. Any other change (a colour key, the device's copy, the surface's end) may touch
// every pixel.
#include <cstdint>

#include "platform/wintypes.h"

namespace gfx {

struct SurfaceTouch {
  bool known = false;  // else every pixel of every level
  uint32_t level = 0;
  RECT rect{};
};

}  // namespace gfx
