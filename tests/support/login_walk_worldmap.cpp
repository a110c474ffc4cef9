// The demo walk's look at the world map: Ctrl+` opens it over the whole screen with Demo Land's
// picture, the demo field's box and the player's face on it (the traced box differs from the bare
// meadow of the picture); the pointer resting on the field shows its preview; Ctrl+` closes it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/child_process.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kWorldMapWalkStepMs = 15000;
constexpr int kWorldMapPictureMs = 500;
constexpr const char* kWorldMapMarker = "game: world map world 0, marker demofield.rsw at ";
constexpr const char* kWorldMapHover = "game: world map hover demofield.rsw";
// The meadow of the demo's world picture under the demo field (demoart's worldviewart.cpp).
constexpr uint32_t kWorldMapMeadow = 0x93C06A;
constexpr int kWorldMapMeadowTolerance = 12;
constexpr size_t kWorldMapLeastMarked = 30;

bool NearWorldMapMeadow(uint32_t pixel) {
  for (int shift : {0, 8, 16}) {
    const int a = static_cast<int>((pixel >> shift) & 0xFFu), b = static_cast<int>((kWorldMapMeadow >> shift) & 0xFFu);
    if (std::abs(a - b) > kWorldMapMeadowTolerance) return false;
  }
  return true;
}

// The marker's box from the last marker line after `from`.
bool TracedWorldMapMarker(const std::string& log, size_t from, int& x, int& y, int& w, int& h) {
  const size_t at = log.rfind(kWorldMapMarker);
  if (at == std::string::npos || at < from) return false;
  return std::sscanf(log.c_str() + at + std::string(kWorldMapMarker).size(), "%d %d %d %d", &x, &y, &w, &h) == 4;
}

}  // namespace

std::string LoginWalk::OpensTheWorldMap() {
  const std::string display = m_xvfb.Name();
  plat::WarpPointerOnDisplay(display, 8, 300);
  const size_t from = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_CONTROL, VK_OEM_3)) return "Ctrl+` could not be pressed";
  const std::string opened = "game: window " + std::to_string(kWindowIdKsMap) + " opened";
  if (!WaitForTraceAfter(opened, from, kWorldMapWalkStepMs)) return "Ctrl+` opened no world map" + Context();
  if (!WaitForTraceAfter(kWorldMapMarker, from, kWorldMapWalkStepMs))
    return "the world map marks no demo field" + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedWorldMapMarker(m_child.Stderr(), from, x, y, w, h) || w <= 0 || h <= 0)
    return "the world map's marker line reads no box" + Context();
  if (std::string wrong = KeepScreen("world-map", kWindowIdKsMap); !wrong.empty()) return wrong;
  if (!Blind()) {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    if (!m_xvfb.Capture(pixels, width, height) || pixels.size() < static_cast<size_t>(width) * height)
      return "no picture of the world map";
    size_t marked = 0;
    for (int py = std::max(y, 0); py < std::min(y + h, height); ++py) {
      for (int px = std::max(x, 0); px < std::min(x + w, width); ++px) {
        if (!NearWorldMapMeadow(pixels[static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)]))
          ++marked;
      }
    }
    if (marked < kWorldMapLeastMarked)
      return "the demo field's box shows the bare picture (" + std::to_string(marked) + " marked pixels)" + Context();
  }
  const size_t beforeHover = m_child.Stderr().size();
  plat::WarpPointerOnDisplay(display, x + w / 3, y + h / 3);
  if (!WaitForTraceAfter(kWorldMapHover, beforeHover, kWorldMapWalkStepMs))
    return "the pointer on the demo field hovers nothing" + Context();
  KeepPictureAfter("world-map-hover", kWorldMapPictureMs);
  const size_t beforeClose = m_child.Stderr().size();
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_CONTROL, VK_OEM_3)) return "Ctrl+` could not be pressed again";
  const std::string closed = "game: window " + std::to_string(kWindowIdKsMap) + " closed";
  if (!WaitForTraceAfter(closed, beforeClose, kWorldMapWalkStepMs)) return "Ctrl+` left the world map open" + Context();
  plat::WarpPointerOnDisplay(display, 8, 300);
  return {};
}

}  // namespace kestest
