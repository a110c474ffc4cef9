// The demo walk's look at the guild information tab: the demo guild's kestrel emblem stands in its
// box, its top left pixel the sky of the picture the demo server sent.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

// The emblem's place in the tab and the sky colour of its first pixel (tools/demoserver).
constexpr int kGuildInfoWalkEmblemX = 300;
constexpr int kGuildInfoWalkEmblemY = 65;
constexpr uint32_t kGuildInfoWalkSky = 0x87CEEB;
constexpr int kGuildInfoWalkTolerance = 24;
constexpr int kGuildInfoWalkWaitMs = 15000;

bool GuildInfoWalkNear(uint32_t a, uint32_t b) {
  for (int shift = 0; shift <= 16; shift += 8) {
    const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(ca - cb) > kGuildInfoWalkTolerance) return false;
  }
  return true;
}

}  // namespace

std::string LoginWalk::SeesTheGuildEmblem() {
  if (Blind()) return {};
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdGuildFirst, x, y, w, h)) return "no place of the guild window";
  const int px = x + kGuildInfoWalkEmblemX, py = y + kGuildInfoWalkEmblemY;
  std::vector<uint32_t> pixels;
  int width = 0, height = 0;
  uint32_t seen = 0;
  const bool shown = WaitUntil(kGuildInfoWalkWaitMs, [&] {
    if (!m_xvfb.Capture(pixels, width, height) || px < 0 || py < 0 || px >= width || py >= height) return false;
    seen = pixels[static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)] & 0xFFFFFF;
    return GuildInfoWalkNear(seen, kGuildInfoWalkSky);
  });
  if (shown) return {};
  char line[96];
  std::snprintf(line, sizeof line, "the guild emblem is not at (%d, %d): 0x%06X there", px, py, seen);
  return line;
}

}  // namespace kestest
