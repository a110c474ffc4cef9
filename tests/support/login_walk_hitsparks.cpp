// The effects walk's hit flares and the guide's sparkles: Bloblet's critical blow (its attack with
// the kind 10) bursts white flares (effect 1) around the own character, and Guide Maren's last beat
// (effect 21) lets sparkles rise around her. Each is asked for at once; a picture 80 ms on is kept,
// and near-white light has come around each anchor that the picture before its ask did not hold.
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

constexpr int kSparkAskMs = 2000;
// Her round holds four effect steps: the sparkles come within four asks.
constexpr int kSparkleAsks = 4;
constexpr int kSparkPictureMs = 80;
// Later looks for light that was still fading in at the first picture.
constexpr int kSparkLooks = 4;
constexpr int kSparkLookMs = 150;
// The box looked in around the anchor (the master's feet as last drawn).
constexpr int kSparkHalfWidth = 60;
constexpr int kSparkAbove = 130;
constexpr int kSparkBelow = 30;
// A near-white pixel: every channel at least this bright.
constexpr uint32_t kNearWhite = 190;
constexpr size_t kLeastNewWhite = 6;

bool SparkTracedPoint(const std::string& log, const std::string& key, int& x, int& y) {
  bool found = false;
  for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1)) {
    found = std::sscanf(log.c_str() + at + key.size(), "%d %d", &x, &y) == 2;
  }
  return found;
}

bool NearWhite(uint32_t p) {
  return (p >> 16 & 0xFFu) >= kNearWhite && (p >> 8 & 0xFFu) >= kNearWhite && (p & 0xFFu) >= kNearWhite;
}

// The near-white pixels of the box around the anchor that were not near-white before.
size_t NewWhitePixels(const std::vector<uint32_t>& shot, const std::vector<uint32_t>& before, int width, int height,
                      int x0, int y0) {
  size_t count = 0;
  for (int y = std::max(0, y0 - kSparkAbove); y < std::min(height, y0 + kSparkBelow); ++y) {
    for (int x = std::max(0, x0 - kSparkHalfWidth); x < std::min(width, x0 + kSparkHalfWidth); ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
      count += NearWhite(shot[i]) && !NearWhite(before[i]);
    }
  }
  return count;
}

}  // namespace

std::string LoginWalk::SeesBurstsOfLight(const std::string& ask, const std::string& started, int asks,
                                         const std::string& name) {
  std::vector<uint32_t> before, shot;
  int width = 0, height = 0;
  const bool looked = !Blind() && m_xvfb.Capture(before, width, height);
  bool seen = false;
  for (int i = 0; i < asks && !seen; ++i) seen = AskAndWaitForTrace(ask, started, kSparkAskMs);
  if (!seen) return "no trace \"" + started + "\"" + Context();
  if (!looked) {
    KeepPictureAfter(name, kSparkPictureMs);
    return {};
  }
  int x = 0, y = 0;
  if (!SparkTracedPoint(m_child.Stderr(), started + ", screen ", x, y)) return "no place of " + name + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kSparkPictureMs));
  size_t now = 0;
  for (int look = 0; look < kSparkLooks; ++look) {
    if (look > 0) std::this_thread::sleep_for(std::chrono::milliseconds(kSparkLookMs));
    if (!m_xvfb.Capture(shot, width, height) || shot.size() != before.size()) return "no picture of " + name;
    if (look == 0) KeepShot(name, width, height, shot);
    now = NewWhitePixels(shot, before, width, height, x, y);
    if (now >= kLeastNewWhite) return {};
  }
  return "no near-white light came around the anchor of " + name + " (" + std::to_string(now) + " new pixels)" +
         Context();
}

std::string LoginWalk::SeesTheHitFlaresAndTheGuidesSparkles() {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide) return "the world file has no Guide Maren";
  const std::string flares = "kes: id 1 on " + std::to_string(m_playerId);
  if (std::string wrong = SeesBurstsOfLight("step Bloblet attack", flares, 1, "hit-flares"); !wrong.empty()) {
    return wrong;
  }
  const std::string sparkles = "kes: id 21 on " + std::to_string(guide->id);
  return SeesBurstsOfLight("step " + guide->name + " effect", sparkles, kSparkleAsks, "maren-sparkles");
}

}  // namespace kestest
