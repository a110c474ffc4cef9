// The effects walk's shadow: Wanderer's step of effect 809, played once a server run, asked for at
// once while the walk's server is new; back on his home cell he turns into a dark, half-clear
// shadow, and 300 ms into it the box he is drawn in is darker than in the picture before the ask.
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

constexpr int32_t kCloak = 809;
constexpr int kShadowAskMs = 5000;
// He walks home from the pond side, a few cells at an actor's 150 ms a cell, before the cloak.
constexpr int kWalkHomeMs = 900;
constexpr int kShadowPictureMs = 300;
// The shadow takes the colour out of his figure: the box's mean brightness falls this much (of
// 255) at least, and at least this many of its pixels fall by kDarkerBy.
constexpr double kLeastMeanFall = 6.0;
constexpr int kDarkerBy = 40;
constexpr size_t kLeastDarkerPixels = 300;

int Brightness(uint32_t p) {
  return static_cast<int>(((p >> 16) & 0xFFu) * 30u + ((p >> 8) & 0xFFu) * 59u + (p & 0xFFu) * 11u) / 100;
}

struct Darkening {
  double meanBefore = 0.0, meanAfter = 0.0;
  size_t darker = 0;
};

Darkening DarkeningIn(const std::vector<uint32_t>& before, const std::vector<uint32_t>& shot, int width, int height,
                      int left, int top, int right, int bottom) {
  Darkening d;
  size_t count = 0;
  for (int y = std::max(0, top); y < std::min(height, bottom); ++y) {
    for (int x = std::max(0, left); x < std::min(width, right); ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
      const int was = Brightness(before[i]), is = Brightness(shot[i]);
      d.meanBefore += was;
      d.meanAfter += is;
      d.darker += is <= was - kDarkerBy;
      ++count;
    }
  }
  if (count > 0) {
    d.meanBefore /= static_cast<double>(count);
    d.meanAfter /= static_cast<double>(count);
  }
  return d;
}

}  // namespace

std::string LoginWalk::SeesWandererTurnIntoAShadow() {
  const demoserver::ActorData* wanderer = DemoWorldData().FindActor("Wanderer");
  if (!wanderer) return "the world file has no Wanderer";
  const std::string id = std::to_string(wanderer->id);
  // The first boxes left him at the pond side: his walk home is his next walk, the cloak after it.
  const std::string walks = "game: actor " + id + " walks from ";
  if (!AskAndWaitForTrace("step Wanderer walk", walks, kShadowAskMs))
    return "Wanderer did not walk home: no trace \"" + walks + "\"" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kWalkHomeMs));
  std::vector<uint32_t> before;
  int width = 0, height = 0;
  const bool looked = !Blind() && m_xvfb.Capture(before, width, height);
  const std::string started = "kes: id " + std::to_string(kCloak) + " on " + id;
  if (!AskAndWaitForTrace("step Wanderer effect", started, kShadowAskMs))
    return "no trace \"" + started + "\"" + Context();
  if (!looked) {
    KeepPictureAfter("wanderer-shadow", kShadowPictureMs);
    return {};
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(kShadowPictureMs));
  std::vector<uint32_t> shot;
  int shotWidth = 0, shotHeight = 0;
  if (!m_xvfb.Capture(shot, shotWidth, shotHeight) || shotWidth != width || shotHeight != height)
    return "no picture of Wanderer's shadow";
  KeepShot("wanderer-shadow", width, height, shot);
  // Where he was first drawn: on his home cell, where he stands again.
  const std::string log = m_child.Stderr();
  const std::string key = "kestrune: game: actor " + id + " drawn at ";
  const size_t at = log.find(key);
  int left = 0, top = 0, right = 0, bottom = 0;
  if (at == std::string::npos ||
      std::sscanf(log.c_str() + at + key.size(), "%d %d %d %d", &left, &top, &right, &bottom) != 4) {
    return "no trace of where Wanderer is drawn" + Context();
  }
  const Darkening d = DarkeningIn(before, shot, width, height, left, top, right, bottom);
  if (d.meanAfter > d.meanBefore - kLeastMeanFall || d.darker < kLeastDarkerPixels) {
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "brightness %.1f before, %.1f after, %zu pixels darker", d.meanBefore,
                  d.meanAfter, d.darker);
    return std::string("Wanderer is no darker 300 ms into his shadow (") + numbers + ")" + Context();
  }
  return {};
}

}  // namespace kestest
