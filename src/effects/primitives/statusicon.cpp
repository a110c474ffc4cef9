#include "effects/primitives/statusicon.h"

#include "actors/effectsceneview.h"
#include "network/replaymgr.h"
#include "platform/clock.h"

namespace {

constexpr uint32_t kStatusEndlessTimer = 999999;
constexpr uint32_t kStatusMsPerSecond = 1000;

bool StatusEndless(uint32_t end) { return end == kStatusEndlessTimer || end == 0; }

}  // namespace

int32_t StatusIconSeconds(const StatusTimerLook& look) {
  if (!look.found) return kStatusIconNoTime;
  if (!(look.end > look.now || look.replayPlaying)) return kStatusIconNoTime;
  if (StatusEndless(look.end)) return kStatusIconNoTime;
  if (look.replayPlaying) {
    // An end before the replay's clock would wrap to about 4.29 million seconds.
    return look.end > look.replayClock ? static_cast<int32_t>((look.end - look.replayClock) / kStatusMsPerSecond) : 0;
  }
  return static_cast<int32_t>(look.end / kStatusMsPerSecond - look.now / kStatusMsPerSecond);
}

bool StatusTimerRunning(const StatusTimerLook& look) {
  if (!look.found || StatusEndless(look.end)) return false;
  return look.replayPlaying ? look.end > look.replayClock : look.end > look.now;
}

StatusTimerLook LookAtStatusTimer(int32_t statusId) {
  StatusTimerLook look;
  look.found = SceneStatusTimerEnd(statusId, look.end);
  look.now = timeGetTime();
  if (const CReplayMgr* replay = InstanceCReplayMgr(); replay && replay->FileMode() == CReplayMgr::kFileRead) {
    look.replayPlaying = true;
    look.replayClock = replay->PlayClock();
  }
  return look;
}
