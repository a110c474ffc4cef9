// The effects walk's rainbow: Guide Maren's light of kind 410 (asked of the demo world at once, as
// her "Show me a light" option would show it in turn) raises a seven-coloured arch over her that
// faces the camera and brightens while it turns; from a second on, the walk looks for rows of the
// picture that its bands cross side by side, four hues or more in their order, in the light added
// to the picture before the ask, and for no word of a builder not built.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "demoserver/world.h"
#include "support/demo_world.h"
#include "support/login_walk.h"

namespace kestest {

namespace {

constexpr int32_t kRainbow = 410;
constexpr int kRainbowAskMs = 5000;
// The arch fades in over its first 180 ticks (an alpha step a tick): it is looked for from a
// second on, brighter by the tick, until it shows plainly.
constexpr int kRainbowFirstLookMs = 1000;
constexpr int kRainbowLookMs = 3500;
constexpr int kRainbowLookEveryMs = 50;
constexpr int kLeastBandHues = 4;
// The light a band adds: its strongest channel at least this.
constexpr int kLeastAddedLight = 12;
// The windows at the left edge are left out (their buttons change with the field behind them).
constexpr size_t kRainbowLeftWindowsWidth = 220;

enum BandHue { kRed, kOrange, kYellow, kGreen, kBlue, kPurple, kMagenta, kBandHues, kNoHue = kBandHues };

// The band whose colour the light added to the pixel has, by its channels' shares of the
// strongest one.
int HueOfAddedLight(uint32_t shot, uint32_t before) {
  const auto added = [&](int shift) {
    return std::max(0, static_cast<int>((shot >> shift) & 0xFFu) - static_cast<int>((before >> shift) & 0xFFu));
  };
  const int r = added(16), g = added(8), b = added(0);
  const int most = std::max({r, g, b});
  if (most < kLeastAddedLight) return kNoHue;
  const float rn = static_cast<float>(r) / most, gn = static_cast<float>(g) / most, bn = static_cast<float>(b) / most;
  const auto low = [](float v) { return v < 0.3f; };
  const auto high = [](float v) { return v > 0.8f; };
  if (high(rn) && low(gn) && low(bn)) return kRed;
  if (high(rn) && gn >= 0.35f && gn <= 0.65f && low(bn)) return kOrange;
  if (high(rn) && high(gn) && low(bn)) return kYellow;
  if (high(gn) && low(rn) && low(bn)) return kGreen;
  if (high(bn) && low(rn) && low(gn)) return kBlue;
  if (high(bn) && rn >= 0.45f && rn <= 0.75f && gn < 0.4f) return kPurple;
  if (high(rn) && high(bn) && low(gn)) return kMagenta;
  return kNoHue;
}

// Along a row of the picture, the bands of the arch cross it side by side in their order (red
// outermost): a chain of runs of neighbouring hues, each at most kBandGap pixels on from the last.
// Light that other effects add or take away makes hues too, but not seven in a row.
constexpr int kLeastRunPixels = 2;
constexpr int kBandGap = 12;
constexpr int kLeastRainbowRows = 4;
// Rows enough for a picture that shows the arch plainly: the look stops there.
constexpr int kPlainRainbowRows = 40;

int LongestBandChain(const uint32_t* shot, const uint32_t* before, int width) {
  struct Run {
    int hue, from, to;
  };
  std::vector<Run> runs;
  for (int x = static_cast<int>(kRainbowLeftWindowsWidth); x < width; ++x) {
    const int hue = HueOfAddedLight(shot[x], before[x]);
    if (hue == kNoHue) continue;
    if (!runs.empty() && runs.back().hue == hue && x - runs.back().to <= 1) {
      runs.back().to = x;
    } else {
      runs.push_back({hue, x, x});
    }
  }
  int longest = 0, chain = 0, direction = 0, lastHue = kNoHue, lastEnd = 0;
  for (const Run& run : runs) {
    if (run.to - run.from + 1 < kLeastRunPixels) continue;
    if (run.hue == lastHue && run.from - lastEnd <= kBandGap) {
      lastEnd = run.to;
      continue;
    }
    const int step = run.hue - lastHue;
    const bool next = lastHue != kNoHue && run.from - lastEnd <= kBandGap && std::abs(step) <= 2 &&
                      (direction == 0 || (step > 0) == (direction > 0));
    if (next) {
      ++chain;
      direction = step;
    } else {
      chain = 1;
      direction = 0;
    }
    lastHue = run.hue;
    lastEnd = run.to;
    longest = std::max(longest, chain);
  }
  return longest;
}

// The rows that the arch's bands cross, at least kLeastBandHues of them in order.
int RainbowRows(const std::vector<uint32_t>& shot, const std::vector<uint32_t>& before, int width, int height) {
  int rows = 0;
  for (int y = 0; y < height; ++y) {
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width);
    rows += LongestBandChain(shot.data() + at, before.data() + at, width) >= kLeastBandHues;
  }
  return rows;
}

}  // namespace

std::string LoginWalk::SeesTheRainbow() {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide) return "the world file has no Guide Maren";
  std::vector<uint32_t> before, shot, best;
  int width = 0, height = 0;
  const bool looked = !Blind() && m_xvfb.Capture(before, width, height);
  const std::string started = "kes: id " + std::to_string(kRainbow) + " on " + std::to_string(guide->id);
  if (!AskAndWaitForTrace("lights " + guide->name + " " + std::to_string(kRainbow), started, kRainbowAskMs)) {
    return "no trace \"" + started + "\"" + Context();
  }
  if (!looked) {
    KeepPictureAfter("rainbow", kRainbowFirstLookMs);
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(kRainbowFirstLookMs));
    int rows = -1;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kRainbowLookMs);
    do {
      if (m_xvfb.Capture(shot, width, height) && shot.size() == before.size() &&
          shot.size() == static_cast<size_t>(width) * static_cast<size_t>(height)) {
        if (const int crossed = RainbowRows(shot, before, width, height); crossed > rows) {
          rows = crossed;
          best = shot;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(kRainbowLookEveryMs));
    } while (rows < kPlainRainbowRows && std::chrono::steady_clock::now() < until);
    if (best.empty()) return "no picture of the rainbow";
    KeepShot("rainbow", width, height, best);
    if (rows < kLeastRainbowRows) {
      return "no rainbow over Guide Maren (" + std::to_string(rows) + " rows crossing four of its bands in order)" +
             Context();
    }
  }
  const std::string unbuilt = "kes: builder ScriptForId410 not built yet";
  if (m_child.Stderr().find(unbuilt) != std::string::npos) return "the log says \"" + unbuilt + "\"" + Context();
  return {};
}

}  // namespace kestest
