// The effects walk's shadow: Wanderer's step of effect 809, played once a server run, asked for at
// once while the walk's server is new; back on his home cell he turns into a dark, half-clear
// shadow, and 300 ms into it the box he is drawn in is darker than in the picture before the ask.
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

constexpr int32_t kCloak = 809;
constexpr int kShadowAskMs = 5000;
// Two frames of the client's 60 a second, and some room for a loaded machine.
constexpr int kStandFrameMs = 100;
constexpr int kShadowPictureMs = 300;
// His figure's pixels are those of his box that changed by more than kChangedBy: at least
// kLeastChanged of them (a thin figure of about 700), their mean brightness (of 255) fallen by
// kLeastMeanFall at least. The pale head and the blue coat under a fifth of black fall by about 35
// on a quiet machine, by 13 under a heavy load, where the picture before may still show his last
// walking frame; a figure that only moved turns as many pixels lighter as darker, a fall near 0.
constexpr int kChangedBy = 20;
constexpr size_t kLeastChanged = 200;
constexpr double kLeastMeanFall = 8.0;

int Brightness(uint32_t p) {
  return static_cast<int>(((p >> 16) & 0xFFu) * 30u + ((p >> 8) & 0xFFu) * 59u + (p & 0xFFu) * 11u) / 100;
}

struct Darkening {
  size_t changed = 0;
  double meanBefore = 0.0, meanAfter = 0.0;
};

// The pixels of the box that changed between the two pictures, and their mean brightness in each.
Darkening DarkeningIn(const std::vector<uint32_t>& before, const std::vector<uint32_t>& shot, int width, int height,
                      int left, int top, int right, int bottom) {
  Darkening d;
  for (int y = std::max(0, top); y < std::min(height, bottom); ++y) {
    for (int x = std::max(0, left); x < std::min(width, right); ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
      const int was = Brightness(before[i]), is = Brightness(shot[i]);
      if (std::abs(is - was) <= kChangedBy) continue;
      d.meanBefore += was;
      d.meanAfter += is;
      ++d.changed;
    }
  }
  if (d.changed > 0) {
    d.meanBefore /= static_cast<double>(d.changed);
    d.meanAfter /= static_cast<double>(d.changed);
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
  const size_t asked = m_child.Stderr().size();
  if (!AskAndWaitForTrace("step Wanderer walk", walks, kShadowAskMs))
    return "Wanderer did not walk home: no trace \"" + walks + "\"" + Context();
  const std::string arrives = "game: actor " + id + " arrives at ";
  if (!WaitForTraceAfter(arrives, asked, kShadowAskMs))
    return "Wanderer did not reach home: no trace \"" + arrives + "\"" + Context();
  // The frame that stood him there is on the screen after the next one.
  std::this_thread::sleep_for(std::chrono::milliseconds(kStandFrameMs));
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
  std::vector<uint32_t> shot;
  if (!KeepsShotAfter("wanderer-shadow", kShadowPictureMs, width, height, shot))
    return "no picture of Wanderer's shadow";
  // His box as first drawn (while he walked), stood on his feet where the cloak started.
  const std::string log = m_child.Stderr();
  const std::string drawnKey = "kestrune: game: actor " + id + " drawn at ";
  const std::string feetKey = "kestrune: " + started + ", screen ";
  const size_t drawnAt = log.find(drawnKey), feetAt = log.rfind(feetKey);
  int left = 0, top = 0, right = 0, bottom = 0, feetX = 0, feetY = 0;
  if (drawnAt == std::string::npos || feetAt == std::string::npos ||
      std::sscanf(log.c_str() + drawnAt + drawnKey.size(), "%d %d %d %d", &left, &top, &right, &bottom) != 4 ||
      std::sscanf(log.c_str() + feetAt + feetKey.size(), "%d %d", &feetX, &feetY) != 2) {
    return "no trace of where Wanderer is drawn" + Context();
  }
  const int halfWidth = (right - left) / 2, boxHeight = bottom - top;
  left = feetX - halfWidth;
  right = feetX + halfWidth;
  top = feetY - boxHeight;
  bottom = feetY;
  const Darkening d = DarkeningIn(before, shot, width, height, left, top, right, bottom);
  if (d.changed < kLeastChanged || d.meanAfter > d.meanBefore - kLeastMeanFall) {
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "%zu pixels changed, their brightness %.1f before, %.1f after", d.changed,
                  d.meanBefore, d.meanAfter);
    return std::string("Wanderer is no darker 300 ms into his shadow (") + numbers + ")" + Context();
  }
  return {};
}

}  // namespace kestest
