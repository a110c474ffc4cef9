// The effects walk's guarding shield: Guide Maren's light of kind 336 (asked of the demo world at
// once, as her "Show me a light" option would show it in turn) rings a chime and raises a curved
// pale-blue shield of tiles on her facing side; the walk looks for more pale blue than in the
// picture before the ask, and for no word of a builder not built.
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

constexpr int32_t kGuardShield = 336;
constexpr int kShieldAskMs = 5000;
// The shield is at its brightest from a tenth of a second after its start until it fades.
constexpr int kShieldFirstLookMs = 200;
constexpr int kShieldLookMs = 500;
constexpr int kShieldLookEveryMs = 40;
constexpr size_t kLeastPaleBluePixels = 20;
// The windows at the left edge are left out (their buttons change with the field behind them).
constexpr size_t kShieldLeftWindowsWidth = 220;

bool ShieldPaleBlue(uint32_t p) {
  const int r = static_cast<int>((p >> 16) & 0xFFu), b = static_cast<int>(p & 0xFFu);
  return b > 200 && r < 190;
}

size_t NewPaleBlue(const std::vector<uint32_t>& shot, const std::vector<uint32_t>& before, int width) {
  size_t count = 0;
  for (size_t i = 0; i < shot.size() && i < before.size(); ++i) {
    if (i % static_cast<size_t>(width) < kShieldLeftWindowsWidth) continue;
    count += ShieldPaleBlue(shot[i]) && !ShieldPaleBlue(before[i]);
  }
  return count;
}

}  // namespace

std::string LoginWalk::SeesTheGuardShield() {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide) return "the world file has no Guide Maren";
  std::vector<uint32_t> before, shot, palest;
  int width = 0, height = 0;
  const bool looked = !Blind() && m_xvfb.Capture(before, width, height);
  const std::string started = "kes: id " + std::to_string(kGuardShield) + " on " + std::to_string(guide->id);
  if (!AskAndWaitForTrace("lights " + guide->name + " " + std::to_string(kGuardShield), started, kShieldAskMs)) {
    return "no trace \"" + started + "\"" + Context();
  }
  if (!looked) {
    KeepPictureAfter("shield-on", kShieldFirstLookMs);
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(kShieldFirstLookMs));
    size_t pale = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kShieldLookMs);
    do {
      if (m_xvfb.Capture(shot, width, height) && shot.size() == before.size()) {
        if (const size_t count = NewPaleBlue(shot, before, width); count >= pale) {
          pale = count;
          palest = shot;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(kShieldLookEveryMs));
    } while (std::chrono::steady_clock::now() < until);
    if (palest.empty()) return "no picture of the guarding shield";
    KeepShot("shield-on", width, height, palest);
    if (pale < kLeastPaleBluePixels) {
      return "no pale-blue shield round Guide Maren (" + std::to_string(pale) + " new pale-blue pixels)" + Context();
    }
  }
  const std::string unbuilt = "kes: builder ScriptForId336 not built yet";
  if (m_child.Stderr().find(unbuilt) != std::string::npos) return "the log says \"" + unbuilt + "\"" + Context();
  return {};
}

}  // namespace kestest
