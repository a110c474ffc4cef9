// The effects walk's footprints: the world file turns the player's trail bit on at entry, so a
// walk of three cells east leaves its marks, the first (326) and then the second (327) of a
// period, each a launcher of the game mode turned along the way walked; Guide Maren's heal clouds
// (224), asked of the demo world at once, start over her.
#include <cstdio>
#include <string>

#include "demoserver/world.h"
#include "platform/display.h"
#include "support/child_process.h"
#include "support/demo_world.h"
#include "support/login_walk.h"

namespace kestest {

namespace {

constexpr int32_t kHealClouds = 224;
constexpr int kCloudAskMs = 5000;
// Three cells along x from the feet, as the camera first shows them.
constexpr int kMarkCells = 3;
constexpr int kMarkCellWidthPx = 49, kMarkCellRisePx = 3;
constexpr int kMarkWalkMs = 3000;
constexpr int kMarkWalks = 4;
constexpr int kMarkLookMs = 300;

// The angle of the launcher of that mark traced after from, or -1.
int TracedMarkAngle(const std::string& log, size_t from, int32_t effectId) {
  const std::string key = "game: launcher " + std::to_string(effectId) + " angle ";
  const size_t at = log.find(key, from);
  int angle = -1;
  if (at == std::string::npos || std::sscanf(log.c_str() + at + key.size(), "%d", &angle) != 1) return -1;
  return angle;
}

}  // namespace

std::string LoginWalk::LeavesFootprintsAndSeesMarensClouds() {
  const std::string key = "kestrune: game: player drawn at ";
  const size_t from = m_child.Stderr().size();
  int firstAngle = -1, secondAngle = -1;
  // Each walk goes back the way the last came: a walk cut short by a blow or a box is given again.
  for (int walk = 0; walk < kMarkWalks && secondAngle < 0; ++walk) {
    if (std::string wrong = RefuseOpenPartyInvitation(); !wrong.empty()) return wrong;
    const std::string log = m_child.Stderr();
    const size_t at = log.rfind(key);
    int left = 0, top = 0, right = 0, bottom = 0;
    if (at == std::string::npos ||
        std::sscanf(log.c_str() + at + key.size(), "%d %d %d %d", &left, &top, &right, &bottom) != 4) {
      return "no trace of where the player is drawn" + Context();
    }
    const int side = walk % 2 == 0 ? 1 : -1;
    const int x = (left + right) / 2 + side * kMarkCells * kMarkCellWidthPx;
    const int y = bottom - side * kMarkCells * kMarkCellRisePx;
    if (!plat::ClickOnDisplay(m_xvfb.Name(), x, y)) return "the ground could not be clicked";
    WaitUntil(kMarkWalkMs, [&] {
      const std::string now = m_child.Stderr();
      firstAngle = TracedMarkAngle(now, from, 326);
      secondAngle = firstAngle < 0 ? -1 : TracedMarkAngle(now, now.find("game: launcher 326 angle ", from), 327);
      return secondAngle >= 0;
    });
  }
  if (firstAngle < 0) return "no trace \"game: launcher 326 angle\" of a footprint" + Context();
  if (secondAngle < 0) return "no trace \"game: launcher 327 angle\" after the first footprint" + Context();
  if (firstAngle >= 360 || secondAngle >= 360) {
    return "footprints turned " + std::to_string(firstAngle) + " and " + std::to_string(secondAngle) + Context();
  }
  KeepPictureAfter("footprints", kMarkLookMs);
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide) return "the world file has no Guide Maren";
  const std::string started = "kes: id " + std::to_string(kHealClouds) + " on " + std::to_string(guide->id);
  if (!AskAndWaitForTrace("lights " + guide->name + " " + std::to_string(kHealClouds), started, kCloudAskMs)) {
    return "no trace \"" + started + "\"" + Context();
  }
  KeepPictureAfter("heal-clouds", kMarkLookMs);
  return {};
}

}  // namespace kestest
