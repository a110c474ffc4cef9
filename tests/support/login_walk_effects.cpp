// The effects walk's scripted effects: Guide Maren's level-up (effect 157, a scripted effect with its
// .str animation) starts on her, and 300 ms on a gold ring and climbing stars show over her that the
// picture before had not.
#include <algorithm>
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

constexpr int kLevelUpAskMs = 5000;
constexpr int kLevelUpPictureMs = 300;
constexpr int32_t kLevelUpEffect = 157;
constexpr size_t kLeastGoldPixels = 20;
// The column of windows at the left edge (the basic window, its button bar and the launcher) is
// left out: their translucent buttons change with the light of the field behind them.
constexpr size_t kLevelUpLeftWindowsWidth = 220;

// Whether a screen pixel is of the level-up's gold (the ring's 255, 215, 80 added to the field).
bool LevelUpGold(uint32_t p) {
  const uint32_t r = (p >> 16) & 0xFFu, g = (p >> 8) & 0xFFu, b = p & 0xFFu;
  return r > 200 && g > 150 && b < 150 && r > b + 80;
}

size_t NewGold(const std::vector<uint32_t>& shot, const std::vector<uint32_t>& before, int width) {
  size_t count = 0;
  for (size_t i = 0; i < shot.size() && i < before.size(); ++i) {
    if (i % static_cast<size_t>(width) < kLevelUpLeftWindowsWidth) continue;
    count += LevelUpGold(shot[i]) && !LevelUpGold(before[i]);
  }
  return count;
}

}  // namespace

std::string LoginWalk::SeesLevelUpStr() {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide) return "the world file has no Guide Maren";
  std::vector<uint32_t> before, shot;
  int width = 0, height = 0;
  const bool looked = !Blind() && m_xvfb.Capture(before, width, height);
  const std::string started = "kes: id " + std::to_string(kLevelUpEffect) + " on " + std::to_string(guide->id);
  // Her round holds several effect steps: the level-up is the next one within as many asks.
  const auto asks = std::count_if(guide->steps.begin(), guide->steps.end(), [](const demoserver::ActorStep& step) {
    return step.action == demoserver::ActorStep::Action::kEffect;
  });
  bool seen = false;
  for (int64_t ask = 0; ask < asks && !seen; ++ask) {
    seen = AskAndWaitForTrace("step " + guide->name + " effect", started, kLevelUpAskMs);
  }
  if (!seen) return "no trace \"" + started + "\"" + Context();
  if (!looked) {
    KeepPictureAfter("level-str", kLevelUpPictureMs);
    return {};
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(kLevelUpPictureMs));
  if (!m_xvfb.Capture(shot, width, height) || shot.size() != before.size()) return "no picture of the level-up";
  KeepShot("level-str", width, height, shot);
  if (NewGold(shot, before, width) < kLeastGoldPixels) {
    return "no gold over Guide Maren 300 ms into her level-up" + Context();
  }
  return {};
}

}  // namespace kestest
