// The walk steps of the effect ids: the level-up light (effect 371) rises gold over the player
// after the picked-up item levels it; Provoke (67) bursts red over Bloblet with its two cues; Guide
// Maren's spheres (228) circle her blue, as many as she was told, and no id is invalid.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "demoserver/world.h"
#include "support/child_process.h"
#include "support/demo_world.h"
#include "support/login_walk.h"

namespace kestest {

namespace {

constexpr int32_t kLevelUpLight = 371;
constexpr int32_t kProvoke = 67;
constexpr int32_t kSpheres = 228;
constexpr int32_t kMostSpheres = 5;
// The spheres fade in over their first 255 updates: a second in, their glow has risen this much.
constexpr int kSpheresPictureMs = 1000;
constexpr int kSphereBlueRise = 16;
constexpr int kSphereBlueLead = 8;
constexpr size_t kLeastSpherePixels = 40;
constexpr int kEffectAsks = 2;
constexpr int kEffectAskMs = 5000;
constexpr int kEffectIdWalkStepMs = 60000;
constexpr int kLightPictureMs = 300;
constexpr int kProvokePictureMs = 200;
// The glow and the burst each light about two thousand; sparks alone a few dozen.
constexpr size_t kLeastNewPixels = 300;
// How far around an actor's drawn box its effect is looked for: the animations rise above it.
constexpr int kAroundSide = 160;
constexpr int kAroundAbove = 220;
constexpr int kAroundBelow = 60;

struct ScreenBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The box the client last traced for the key ("... drawn at L T R B"), widened to where the
// actor's effects draw.
bool AroundTracedBox(const std::string& log, const std::string& key, ScreenBox& box) {
  const size_t at = log.rfind(key);
  if (at == std::string::npos ||
      std::sscanf(log.c_str() + at + key.size(), "%d %d %d %d", &box.left, &box.top, &box.right, &box.bottom) != 4) {
    return false;
  }
  box.left -= kAroundSide;
  box.right += kAroundSide;
  box.top -= kAroundAbove;
  box.bottom += kAroundBelow;
  return true;
}

// The level-up light's gold (255, 220, 120 added to the field: on the grass the blue stays low).
bool LightGold(uint32_t p) {
  const uint32_t r = (p >> 16) & 0xFFu, g = (p >> 8) & 0xFFu, b = p & 0xFFu;
  return r > 220 && g > 180 && r > b + 50;
}

// Provoke's red (255, 40, 30 added to the field: the red full, the green of the grass kept).
bool ProvokeRed(uint32_t p) {
  const uint32_t r = (p >> 16) & 0xFFu, g = (p >> 8) & 0xFFu, b = p & 0xFFu;
  return r > 220 && r > g + 50 && r > b + 100;
}

// The pixels inside the box that are of the colour in the shot and were not in the picture before.
size_t NewPixelsIn(const std::vector<uint32_t>& shot, const std::vector<uint32_t>& before, int width, int height,
                   const ScreenBox& box, const std::function<bool(uint32_t)>& colour) {
  size_t count = 0;
  for (int y = std::max(0, box.top); y < std::min(height, box.bottom); ++y) {
    for (int x = std::max(0, box.left); x < std::min(width, box.right); ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
      if (i < shot.size() && i < before.size() && colour(shot[i]) && !colour(before[i])) ++count;
    }
  }
  return count;
}

// The pixels inside the box whose blue rose by a sphere's glow since the picture before, more than
// their red and green did (a white flash or a walker's shadow is no sphere).
size_t BluerPixelsIn(const std::vector<uint32_t>& shot, const std::vector<uint32_t>& before, int width,
                     const ScreenBox& box) {
  const auto channel = [](uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFFu); };
  const int height = width > 0 ? static_cast<int>(shot.size() / static_cast<size_t>(width)) : 0;
  size_t count = 0;
  for (int y = std::max(0, box.top); y < std::min(height, box.bottom); ++y) {
    for (int x = std::max(0, box.left); x < std::min(width, box.right); ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
      if (i >= shot.size() || i >= before.size()) continue;
      const int red = channel(shot[i], 16) - channel(before[i], 16);
      const int green = channel(shot[i], 8) - channel(before[i], 8);
      const int blue = channel(shot[i], 0) - channel(before[i], 0);
      if (blue >= kSphereBlueRise && blue > red + kSphereBlueLead && blue > green + kSphereBlueLead) ++count;
    }
  }
  return count;
}

}  // namespace

std::string LoginWalk::SeesTheLevelUpLight(const std::vector<uint32_t>& before, int width, int height) {
  const std::string light = "kes: id " + std::to_string(kLevelUpLight) + " on " + std::to_string(m_playerId);
  if (!WaitForWorldTrace(light, kEffectIdWalkStepMs)) return "no trace \"" + light + "\"" + Context();
  if (before.empty()) {
    KeepPictureAfter("level-up", kLightPictureMs);
    return {};
  }
  std::vector<uint32_t> shot;
  if (!KeepsShotAfter("level-up", kLightPictureMs, width, height, shot)) return "no picture of the level-up";
  ScreenBox box;
  if (!AroundTracedBox(m_child.Stderr(), "kestrune: game: player drawn at ", box))
    return "no trace of where the player is drawn" + Context();
  const size_t gold = NewPixelsIn(shot, before, width, height, box, LightGold);
  if (gold < kLeastNewPixels) {
    return "no gold over the player 300 ms into the level-up light (" + std::to_string(gold) + " new pixels)" +
           Context();
  }
  return {};
}

std::string LoginWalk::SeesProvokeOnBloblet() {
  const demoserver::ActorData* bloblet = DemoWorldData().FindActor("Bloblet");
  if (!bloblet) return "the world file has no Bloblet";
  const std::string id = std::to_string(bloblet->id);
  std::vector<uint32_t> before;
  int width = 0, height = 0;
  const bool looked = !Blind() && m_xvfb.Capture(before, width, height);
  const size_t from = m_child.Stderr().size();
  const std::string started = "kes: id " + std::to_string(kProvoke) + " on " + id;
  // Bloblet's round holds two effect steps: Provoke is the next one within two asks. An ask that
  // brought the other one (the whirlwind) is asked again at once.
  int32_t otherKind = -1;
  for (const demoserver::ActorStep& step : bloblet->steps) {
    if (step.action == demoserver::ActorStep::Action::kEffect && step.effect != kProvoke) otherKind = step.effect;
  }
  const std::string other = "effect: kind " + std::to_string(otherKind) + " for " + id;
  bool seen = false;
  for (int ask = 0; ask < kEffectAsks && !seen; ++ask) {
    const size_t asked = m_child.Stderr().size();
    if (std::string wrong = AskTheWorld("step Bloblet effect"); !wrong.empty()) return wrong;
    WaitUntil(kEffectAskMs, [&] {
      const std::string log = m_child.Stderr();
      seen = log.find(started, asked) != std::string::npos;
      return seen || log.find(other, asked) != std::string::npos;
    });
  }
  if (!seen) return "no trace \"" + started + "\"" + Context();
  const size_t began = m_child.Stderr().rfind(started);
  if (looked) {
    std::vector<uint32_t> shot;
    if (!KeepsShotAfter("provoke", kProvokePictureMs, width, height, shot)) return "no picture of Provoke";
    ScreenBox box;
    if (!AroundTracedBox(m_child.Stderr(), "kestrune: game: actor " + id + " drawn at ", box))
      return "no trace of where Bloblet is drawn" + Context();
    const size_t red = NewPixelsIn(shot, before, width, height, box, ProvokeRed);
    if (red < kLeastNewPixels) {
      return "no red over Bloblet 200 ms into Provoke (" + std::to_string(red) + " new pixels)" + Context();
    }
  } else {
    KeepPictureAfter("provoke", kProvokePictureMs);
  }
  // The tone twice: at frames 5 and 30 of the animation.
  for (const int frame : {5, 30}) {
    const std::string cue = "kes: cue effect\\swordman_provoke.wav at frame " + std::to_string(frame) + " of id " +
                            std::to_string(kProvoke);
    if (!WaitForTraceAfter(cue, began == std::string::npos ? from : began, kEffectIdWalkStepMs))
      return "no trace \"" + cue + "\"" + Context();
  }
  return {};
}

std::string LoginWalk::SeesMarensSpheres() {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide) return "the world file has no Guide Maren";
  int32_t count = 0;
  for (const demoserver::ActorStep& step : guide->steps) {
    if (step.action == demoserver::ActorStep::Action::kSpheres) count = step.value;
  }
  if (count < 1) return "Guide Maren's round holds no spheres";
  const std::string id = std::to_string(guide->id);
  std::vector<uint32_t> before;
  int width = 0, height = 0;
  const bool looked = !Blind() && m_xvfb.Capture(before, width, height);
  const std::string told = "game: spheres of " + id + ", " + std::to_string(count);
  if (!AskAndWaitForTrace("step " + guide->name + " spheres", told, kEffectIdWalkStepMs))
    return "no trace \"" + told + "\"" + Context();
  const size_t toldAt = m_child.Stderr().rfind(told);
  const std::string launched =
      "kes: id " + std::to_string(kSpheres) + " launched " + std::to_string(std::min(count, kMostSpheres));
  if (!WaitForTraceAfter(launched, toldAt, kEffectIdWalkStepMs)) return "no trace \"" + launched + "\"" + Context();
  if (looked) {
    std::vector<uint32_t> shot;
    if (!KeepsShotAfter("maren-spheres", kSpheresPictureMs, width, height, shot))
      return "no picture of Maren's spheres";
    ScreenBox box;
    if (!AroundTracedBox(m_child.Stderr(), "kestrune: game: actor " + id + " drawn at ", box))
      return "no trace of where Guide Maren is drawn" + Context();
    const size_t blue = BluerPixelsIn(shot, before, width, box);
    if (blue < kLeastSpherePixels) {
      return "no spheres round Guide Maren a second after they were told (" + std::to_string(blue) + " bluer pixels)" +
             Context();
    }
  } else {
    KeepPictureAfter("maren-spheres", kSpheresPictureMs);
  }
  const std::string log = m_child.Stderr();
  const std::string unbuilt = "kes: builder ScriptForId" + std::to_string(kSpheres) + " not built yet";
  if (log.find(unbuilt) != std::string::npos) return "\"" + unbuilt + "\" still logged" + Context();
  if (log.find("Invalid Effect Id", m_worldFrom) != std::string::npos)
    return "an effect id was taken for invalid" + Context();
  return {};
}

}  // namespace kestest
