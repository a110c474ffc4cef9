// The effects walk's blue blink of Guide Maren (asked of the demo world at once, as her "Show me a
// light" option would show it in turn): for thirty ticks the guide waves and turns blue and white
// by turns, glowing on the blue ones. The walk looks for pixels that turned blue since the picture
// before the ask.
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

constexpr int32_t kBlueBlink = 500;
constexpr int kBlinkAskMs = 5000;
constexpr int kBlinkLookMs = 1000;
constexpr int kBlinkLookEveryMs = 40;
constexpr size_t kLeastBlinkPixels = 20;
// The windows at the left edge are left out (their buttons change with the field behind them).
constexpr size_t kBlinkLeftWindowsWidth = 220;

// The guide's body under a pure blue tint: blue clearly leads red and green.
bool BlinkBlue(uint32_t p) {
  const int r = static_cast<int>((p >> 16) & 0xFFu), g = static_cast<int>((p >> 8) & 0xFFu);
  const int b = static_cast<int>(p & 0xFFu);
  return b > 90 && b > r + 60 && b > g + 60;
}

size_t NewBluePixels(const std::vector<uint32_t>& shot, const std::vector<uint32_t>& before, int width) {
  size_t count = 0;
  for (size_t i = 0; i < shot.size() && i < before.size(); ++i) {
    if (i % static_cast<size_t>(width) < kBlinkLeftWindowsWidth) continue;
    count += BlinkBlue(shot[i]) && !BlinkBlue(before[i]);
  }
  return count;
}

}  // namespace

std::string LoginWalk::SeesMarenBlinkBlue() {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide) return "the world file has no Guide Maren";
  std::vector<uint32_t> before, shot, bluest;
  int width = 0, height = 0;
  const bool looked = !Blind() && m_xvfb.Capture(before, width, height);
  const std::string started = "kes: id " + std::to_string(kBlueBlink) + " on " + std::to_string(guide->id);
  if (!AskAndWaitForTrace("lights " + guide->name + " " + std::to_string(kBlueBlink), started, kBlinkAskMs)) {
    return "no trace \"" + started + "\"" + Context();
  }
  if (!looked) {
    KeepPictureAfter("maren-blink", kBlinkLookMs / 2);
    return {};
  }
  size_t blue = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBlinkLookMs);
  while (std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kBlinkLookEveryMs));
    if (!m_xvfb.Capture(shot, width, height) || shot.size() != before.size()) continue;
    if (const size_t count = NewBluePixels(shot, before, width); count >= blue) {
      blue = count;
      bluest = shot;
    }
  }
  if (bluest.empty()) return "no picture of maren-blink";
  KeepShot("maren-blink", width, height, bluest);
  if (blue < kLeastBlinkPixels) {
    return "Guide Maren did not turn blue in maren-blink (" + std::to_string(blue) + " new blue pixels)" + Context();
  }
  return {};
}

}  // namespace kestest
