// The effects walk's light pillar: Guide Maren's concentration (effect 218, its cue script with its
// ring animation and the pillar builder) is asked for at once; 400 ms on, pale light has come into
// a column over her that the picture before the ask did not hold.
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

constexpr int32_t kPillarEffect = 218;
// Her round holds four effect steps: the concentration comes within four asks.
constexpr int kPillarAsks = 4;
constexpr int kPillarAskMs = 2000;
constexpr int kPillarPictureMs = 400;
// The column looked in: this far either side of her feet's point and this far up from it.
constexpr int kPillarHalfWidth = 24;
constexpr int kPillarAbove = 120;
// A pixel the pillar lit: each channel this much brighter than before.
constexpr int kPillarLift = 24;
constexpr size_t kLeastPillarPixels = 30;
constexpr int kLeastPillarRows = 12;
constexpr const char* kPillarNotBuilt = "kes: builder ScriptForId219 not built yet";

// The screen point of the last trace line of that key (its master's feet as last drawn); false
// without one.
bool PillarTracedPoint(const std::string& log, const std::string& key, int& x, int& y) {
  bool found = false;
  for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1)) {
    found = std::sscanf(log.c_str() + at + key.size(), "%d %d", &x, &y) == 2;
  }
  return found;
}

bool PillarLit(uint32_t now, uint32_t before) {
  for (int shift : {16, 8, 0}) {
    const int a = static_cast<int>((now >> shift) & 0xFFu), b = static_cast<int>((before >> shift) & 0xFFu);
    if (a < b + kPillarLift) return false;
  }
  return true;
}

// The lit pixels of the column over the feet and the rows they lie in.
void CountPillarLight(const std::vector<uint32_t>& shot, const std::vector<uint32_t>& before, int width, int height,
                      int middle, int feet, size_t& pixels, int& rows) {
  pixels = 0;
  rows = 0;
  for (int y = std::max(0, feet - kPillarAbove); y < std::min(height, feet); ++y) {
    bool lit = false;
    for (int x = std::max(0, middle - kPillarHalfWidth); x < std::min(width, middle + kPillarHalfWidth); ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
      if (PillarLit(shot[i], before[i])) {
        ++pixels;
        lit = true;
      }
    }
    rows += lit;
  }
}

}  // namespace

std::string LoginWalk::SeesTheLightPillar() {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide) return "the world file has no Guide Maren";
  std::vector<uint32_t> before, shot;
  int width = 0, height = 0;
  const bool looked = !Blind() && m_xvfb.Capture(before, width, height);
  const std::string started = "kes: id " + std::to_string(kPillarEffect) + " on " + std::to_string(guide->id);
  bool seen = false;
  for (int ask = 0; ask < kPillarAsks && !seen; ++ask) {
    seen = AskAndWaitForTrace("step " + guide->name + " effect", started, kPillarAskMs);
  }
  if (!seen) return "no trace \"" + started + "\"" + Context();
  if (!looked) {
    KeepPictureAfter("concentration", kPillarPictureMs);
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(kPillarPictureMs));
    if (!m_xvfb.Capture(shot, width, height) || shot.size() != before.size()) return "no picture of the pillar";
    KeepShot("concentration", width, height, shot);
    int x = 0, y = 0;
    if (!PillarTracedPoint(m_child.Stderr(), started + ", screen ", x, y)) return "no place of Guide Maren" + Context();
    size_t pixels = 0;
    int rows = 0;
    CountPillarLight(shot, before, width, height, x, y, pixels, rows);
    if (pixels < kLeastPillarPixels || rows < kLeastPillarRows) {
      return "no column of light over Guide Maren 400 ms into her concentration (" + std::to_string(pixels) +
             " pixels in " + std::to_string(rows) + " rows)" + Context();
    }
  }
  if (m_child.Stderr().find(kPillarNotBuilt) != std::string::npos) return "the light pillar is not built" + Context();
  return {};
}

}  // namespace kestest
