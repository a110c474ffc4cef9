// The effects walk's water jet: Guide Maren's light of kind 839 (asked of the demo world at once,
// as her "Show me a light" option would show it in turn) lays a tile of water on the ground at her
// feet that cross-fades between its two textures; a second on, blue water lies under her where the
// picture before the ask had none.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "demoserver/world.h"
#include "support/demo_world.h"
#include "support/login_walk.h"

namespace kestest {

namespace {

constexpr int32_t kWaterJet = 839;
constexpr int kJetAskMs = 5000;
constexpr int kJetLookMs = 1000;
// The tile, 20 units round, lies about her feet: this far beside and below her box's lower edge.
constexpr int kFeetReach = 90;
constexpr size_t kLeastWater = 30;

bool WaterBlue(uint32_t p) {
  const int r = static_cast<int>((p >> 16) & 0xFFu), g = static_cast<int>((p >> 8) & 0xFFu),
            b = static_cast<int>(p & 0xFFu);
  return b > 170 && r < 120 && b > g + 40;
}

}  // namespace

std::string LoginWalk::SeesTheWaterJet() {
  GuideLightLook look;
  if (std::string wrong = LooksAtGuideLight(kWaterJet, "water-jet", kJetAskMs, kJetLookMs, look);
      !wrong.empty() || !look.looked)
    return wrong;
  const std::vector<uint32_t>&before = look.before, &shot = look.shot;
  const int width = look.width, height = look.height;
  const int left = look.left, top = look.top, right = look.right, bottom = look.bottom;
  const int cx = (left + right) / 2;
  size_t water = 0, waterBefore = 0;
  for (int y = std::max(0, (top + bottom) / 2); y < std::min(height, bottom + kFeetReach); ++y) {
    for (int x = std::max(0, cx - kFeetReach); x < std::min(width, cx + kFeetReach); ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
      water += WaterBlue(shot[i]) && !WaterBlue(before[i]);
      waterBefore += WaterBlue(before[i]);
    }
  }
  if (water < kLeastWater) {
    return std::to_string(water) + " new water pixels at Guide Maren's feet (" + std::to_string(waterBefore) +
           " before)" + Context();
  }
  return {};
}

}  // namespace kestest
