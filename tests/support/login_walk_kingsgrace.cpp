// The effects walk's king's grace: Guide Maren's light of kind 1051 (asked of the demo world at
// once, as her "Show me a light" option would show it in turn) hangs four golden orbs at four sides
// of her, swelling and dimming; a second on, gold lights at least three of the four quarters round
// where she is drawn, more of it than in the picture before the ask.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "demoserver/world.h"
#include "support/demo_world.h"
#include "support/login_walk.h"

namespace kestest {

namespace {

constexpr int32_t kKingsGrace = 1051;
constexpr int kGraceAskMs = 5000;
constexpr int kGraceLookMs = 1000;
// The orbs stand 15 units out: a quarter reaches this far from her box's centre.
constexpr int kQuarterReach = 160;
constexpr size_t kLeastGoldAQuarter = 3;
constexpr int kLeastLitQuarters = 3;

bool GraceGold(uint32_t p) {
  const uint32_t r = (p >> 16) & 0xFFu, g = (p >> 8) & 0xFFu, b = p & 0xFFu;
  return r > 200 && g > 200 && b < 120;
}

// The quarter of a point round the centre: 0 right, 1 below, 2 left, 3 above.
int QuarterOf(int dx, int dy) {
  if (std::abs(dx) >= std::abs(dy)) return dx >= 0 ? 0 : 2;
  return dy >= 0 ? 1 : 3;
}

}  // namespace

std::string LoginWalk::SeesTheKingsGraceOrbs() {
  GuideLightLook look;
  if (std::string wrong = LooksAtGuideLight(kKingsGrace, "four-orbs", kGraceAskMs, kGraceLookMs, look);
      !wrong.empty() || !look.looked)
    return wrong;
  const std::vector<uint32_t>&before = look.before, &shot = look.shot;
  const int width = look.width, height = look.height;
  const int left = look.left, top = look.top, right = look.right, bottom = look.bottom;
  const int cx = (left + right) / 2, cy = (top + bottom) / 2;
  size_t gold[4] = {}, goldBefore[4] = {};
  for (int y = std::max(0, cy - kQuarterReach); y < std::min(height, cy + kQuarterReach); ++y) {
    for (int x = std::max(0, cx - kQuarterReach); x < std::min(width, cx + kQuarterReach); ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
      const int q = QuarterOf(x - cx, y - cy);
      gold[q] += GraceGold(shot[i]) && !GraceGold(before[i]);
      goldBefore[q] += GraceGold(before[i]);
    }
  }
  int lit = 0;
  std::string counts;
  for (int q = 0; q < 4; ++q) {
    lit += gold[q] >= kLeastGoldAQuarter && gold[q] > goldBefore[q];
    counts += (q ? ", " : "") + std::to_string(gold[q]) + " (before " + std::to_string(goldBefore[q]) + ")";
  }
  if (lit < kLeastLitQuarters) {
    return "gold in " + std::to_string(lit) + " of the four quarters round Guide Maren: " + counts + Context();
  }
  return {};
}

}  // namespace kestest
