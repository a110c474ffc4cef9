// The effects walk's yellow lights of Guide Maren (asked of the demo world at once, as her "Show me
// a light" option would show them in turn): kind 12 runs its rows of the cue table, the spell's
// chime and two bursts of yellow rings that open round her feet; kind 8 widens yellow rings on the
// ground while sparks spiral up. The walk looks for more yellow than in the picture before the
// ask, and for no word of the builder not built.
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

constexpr int32_t kRingBursts = 12;
constexpr int32_t kYellowColumn = 8;
constexpr int kBurstAskMs = 5000;
constexpr int kBurstLookMs = 1000;
constexpr int kBurstLookEveryMs = 40;
constexpr int kBurstPictureMs = 600;
constexpr size_t kLeastYellowPixels = 20;
// The windows at the left edge are left out (their buttons change with the field behind them).
constexpr size_t kBurstLeftWindowsWidth = 220;

// A pixel of the rings' yellow over the field: red and green lead blue clearly.
bool BurstYellow(uint32_t p) {
  const int r = static_cast<int>((p >> 16) & 0xFFu), g = static_cast<int>((p >> 8) & 0xFFu);
  const int b = static_cast<int>(p & 0xFFu);
  return r > 150 && g > 130 && r > b + 70 && g > b + 50;
}

size_t NewYellowPixels(const std::vector<uint32_t>& shot, const std::vector<uint32_t>& before, int width) {
  size_t count = 0;
  for (size_t i = 0; i < shot.size() && i < before.size(); ++i) {
    if (i % static_cast<size_t>(width) < kBurstLeftWindowsWidth) continue;
    count += BurstYellow(shot[i]) && !BurstYellow(before[i]);
  }
  return count;
}

}  // namespace

std::string LoginWalk::SeesMarensYellowLight(int32_t kind, const std::string& picture, const std::string& builder) {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide) return "the world file has no Guide Maren";
  std::vector<uint32_t> before, shot, yellowest;
  int width = 0, height = 0;
  const bool looked = !Blind() && m_xvfb.Capture(before, width, height);
  const std::string started = "kes: id " + std::to_string(kind) + " on " + std::to_string(guide->id);
  if (!AskAndWaitForTrace("lights " + guide->name + " " + std::to_string(kind), started, kBurstAskMs)) {
    return "no trace \"" + started + "\"" + Context();
  }
  if (!looked) {
    KeepPictureAfter(picture, kBurstPictureMs);
  } else {
    // The rings open and fade within their first second: the yellowest picture of it is judged.
    size_t yellow = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBurstLookMs);
    while (std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(kBurstLookEveryMs));
      if (!m_xvfb.Capture(shot, width, height) || shot.size() != before.size()) continue;
      if (const size_t count = NewYellowPixels(shot, before, width); count >= yellow) {
        yellow = count;
        yellowest = shot;
      }
    }
    if (yellowest.empty()) return "no picture of " + picture;
    KeepShot(picture, width, height, yellowest);
    if (yellow < kLeastYellowPixels) {
      return "no yellow round Guide Maren's feet in " + picture + " (" + std::to_string(yellow) +
             " new yellow pixels)" + Context();
    }
  }
  const std::string unbuilt = "kes: builder " + builder + " not built yet";
  if (m_child.Stderr().find(unbuilt) != std::string::npos) return "the log says \"" + unbuilt + "\"" + Context();
  return {};
}

std::string LoginWalk::SeesTheYellowRingBursts() {
  return SeesMarensYellowLight(kRingBursts, "ring-bursts", "ScriptForId12");
}

std::string LoginWalk::SeesTheYellowColumn() {
  return SeesMarensYellowLight(kYellowColumn, "maren-column", "ScriptForId8");
}

}  // namespace kestest
