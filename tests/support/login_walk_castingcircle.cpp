// The effects walk's casting circle: Guide Maren's light of kind 54 (asked of the demo world at
// once, as her "Show me a light" option would show it in turn) plays the spell's chime and draws
// blue arcs that rise and turn round her feet; the walk looks for more blue than in the picture
// before the ask, and for no word of a builder not built.
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "demoserver/world.h"
#include "support/demo_world.h"
#include "support/login_walk.h"

namespace kestest {

namespace {

constexpr int32_t kCastingCircle = 54;
constexpr int kCircleAskMs = 5000;
constexpr int kCircleLookMs = 1000;
constexpr int kCircleLookEveryMs = 40;
constexpr int kCirclePictureMs = 500;
constexpr size_t kLeastBluePixels = 20;
// The windows at the left edge are left out (their buttons change with the field behind them).
constexpr size_t kCircleLeftWindowsWidth = 220;

// A pixel of the circle's blue over the field: blue leads both other channels clearly.
bool CircleBlue(uint32_t p) {
  const int r = static_cast<int>((p >> 16) & 0xFFu), g = static_cast<int>((p >> 8) & 0xFFu);
  const int b = static_cast<int>(p & 0xFFu);
  return b > 110 && b > r + 50 && b > g + 15;
}

size_t NewBlue(const std::vector<uint32_t>& shot, const std::vector<uint32_t>& before, int width) {
  size_t count = 0;
  for (size_t i = 0; i < shot.size() && i < before.size(); ++i) {
    if (i % static_cast<size_t>(width) < kCircleLeftWindowsWidth) continue;
    count += CircleBlue(shot[i]) && !CircleBlue(before[i]);
  }
  return count;
}

}  // namespace

std::string LoginWalk::SeesTheCastingCircle() {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide) return "the world file has no Guide Maren";
  std::vector<uint32_t> before, shot, bluest;
  int width = 0, height = 0;
  const bool looked = !Blind() && m_xvfb.Capture(before, width, height);
  const std::string started = "kes: id " + std::to_string(kCastingCircle) + " on " + std::to_string(guide->id);
  if (!AskAndWaitForTrace("lights " + guide->name + " " + std::to_string(kCastingCircle), started, kCircleAskMs)) {
    return "no trace \"" + started + "\"" + Context();
  }
  if (!looked) {
    KeepPictureAfter("casting-circle", kCirclePictureMs);
  } else {
    // The circle rises over its first second: the bluest picture of that second is judged.
    size_t blue = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kCircleLookMs);
    while (std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(kCircleLookEveryMs));
      if (!m_xvfb.Capture(shot, width, height) || shot.size() != before.size()) continue;
      if (const size_t count = NewBlue(shot, before, width); count >= blue) {
        blue = count;
        bluest = shot;
      }
    }
    if (bluest.empty()) return "no picture of the casting circle";
    KeepShot("casting-circle", width, height, bluest);
    if (blue < kLeastBluePixels) {
      return "no blue round Guide Maren's feet in her casting circle (" + std::to_string(blue) + " new blue pixels)" +
             Context();
    }
  }
  const std::string unbuilt = "kes: builder ScriptForId54 not built yet";
  if (m_child.Stderr().find(unbuilt) != std::string::npos) return "the log says \"" + unbuilt + "\"" + Context();
  return {};
}

}  // namespace kestest
