// What the status tables' rows do beyond their notices, and the list and notice steps that both
// status changes share.
#include <algorithm>
#include <cstdint>
#include <string>

#include "actors/actormessages.h"
#include "actors/actorstates.h"
#include "actors/player.h"
#include "context/contextaccess.h"
#include "context/interfacestate.h"
#include "context/playeroperations.h"
#include "core/shell/messagenumbers.h"
#include "core/sound/soundmgr.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "effects/manager/effectmgr.h"
#include "modes/game/bossmarkerstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/packets/statuschangerows.h"
#include "modes/game/screenservices.h"
#include "modes/game/statuschange.h"
#include "modes/game/statusicons.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/uiwindows.h"
#include "world/world.h"

namespace {

// A party member's notice begins with the member's name.
constexpr int kMsgMemberStatusPrefix = 1275;
// The line kinds of the chat window: a member's status, the player's own.
constexpr intptr_t kStatusLineMember = 9;
constexpr intptr_t kStatusLineOwn = 7;
// The action held by the pose of status 29.
constexpr int kStatusPoseAction = 64;
constexpr int kStatusPoseIgnored = 4;
constexpr int kStatusPoseMotion = 1;
// The twenty orb kinds of status 339, in pairs of the two forms, and the first of each form.
constexpr int32_t kOrbKindCount = 10;
constexpr int32_t kOrbKindBase = 1300;
constexpr int32_t kSimpleOrbKindBase = 1467;
// The poison burst of status 1125.
constexpr int32_t kPoisonBurstKind = 1362;
constexpr const char* kPoisonBurstWave =
    "effect\\s\xC6\xF7\xC0\xCC\xC1\xF0\xB9\xF6\xBD\xBA\xC5\xCD.wav";  // s포이즌버스터
constexpr const char* kLavaGolemWave = "lava_golem_move.wav";
constexpr int kStatusSoundFar = 250;
constexpr int kStatusSoundNear = 40;
constexpr int32_t kOverheatStatus = 373;
// The effect that stops for statuses 363 to 367 adds these bits of value 1.
constexpr int32_t kStatusKindMask = 3;

void PlayStatusSound(const char* wave) {
  if (CSoundMgr* sound = InstanceCSoundMgr()) sound->PlaySound(wave, 0, 0, 0, kStatusSoundFar, kStatusSoundNear, 1.0f);
}

void StopEffect(CGameActor& actor, int32_t effectId) {
  actor.HandleMessage(nullptr, kEffectMsgStop, effectId, 0, 0, 0);
}

// Stops the effect while the actor has it; a stop that takes nothing away ends the loop.
void StopEveryEffect(CGameActor& actor, int32_t effectId) {
  while (actor.HasEffect(effectId)) {
    const size_t before = actor.m_effectList.size();
    StopEffect(actor, effectId);
    if (actor.m_effectList.size() >= before) break;
  }
}

void DeleteOrbKinds(int32_t masterId) {
  CEffectMgr* effects = InstanceCEffectMgr();
  if (!effects) return;
  for (int32_t n = 0; n < kOrbKindCount; ++n) {
    effects->DeleteEffect(masterId, kOrbKindBase + n);
    effects->DeleteEffect(masterId, kSimpleOrbKindBase + n);
  }
}

// The orb kind of value 1: from 1467 with the simplified effects, else from 1300.
void MakeOrbKind(int32_t masterId, int32_t value1) {
  const InterfaceState* context = ContextInterface();
  const bool simplified = context && context->m_isMinEffect == 1;
  const int64_t kind = int64_t{simplified ? kSimpleOrbKindBase : kOrbKindBase} - 1 + value1;
  if (kind < 0 || kind > CEffectMgr::kLargestKind) return;
  if (CEffectMgr* effects = InstanceCEffectMgr()) {
    effects->CreateEffect(masterId, static_cast<int32_t>(kind), CVec3{}, 0, -1, false);
  }
}

void PoisonBurst(uint32_t actorId, bool on) {
  CEffectMgr* effects = InstanceCEffectMgr();
  if (!effects) return;
  const auto masterId = static_cast<int32_t>(actorId);
  if (on) {
    effects->CreateEffect(masterId, kPoisonBurstKind, CVec3{}, 0, -1, false);
    PlayStatusSound(kPoisonBurstWave);
  } else if (CEffect* burst = effects->FindEffect(masterId, kPoisonBurstKind)) {
    effects->RequestDelete(burst, true);
  }
}

void RememberOverheat(CGameMode& mode, const StatusChangeValues& c) {
  ScreenServiceState.overheatTime = timeGetTime();
  ScreenServiceState.overheatValue = c.value2 == 0 ? c.value1 : 0;
  if (c.value1 == 0) RemoveStatusEntries(mode, kOverheatStatus, nullptr);
}

// The actions on the player's actor.
void RunPlayerAction(const StatusChangeRow& row, const StatusChangeValues& c, CGameActor& player) {
  switch (row.action) {
    case StatusAction::kPoseHold:
      player.SetAction(kStatusPoseAction, kStatusPoseIgnored, kStatusPoseMotion);
      player.m_isMotionFrozen = 1;
      return;
    case StatusAction::kStateRelease:
      player.ChangeState(kActorStateStand, 1);
      player.m_isMotionFrozen = 0;
      return;
    case StatusAction::kStateHold:
      player.ChangeState(row.value, 1);
      player.m_isMotionFrozen = 1;
      return;
    case StatusAction::kState: player.ChangeState(row.value, 1); return;
    case StatusAction::kStateUnlocked:
      if (player.m_isStateLocked == 0) player.ChangeState(row.value, 1);
      return;
    case StatusAction::kOrbs:
      DeleteOrbKinds(player.m_gid);
      MakeOrbKind(player.m_gid, c.value1);
      return;
    case StatusAction::kOrbsOff: DeleteOrbKinds(player.m_gid); return;
    case StatusAction::kEffectLaunch: player.LaunchEffect(row.value, CVec3{}, 0.0f); return;
    case StatusAction::kEffectRestart:
      StopEffect(player, row.value);
      player.LaunchEffect(row.value, CVec3{}, 0.0f);
      return;
    case StatusAction::kEffectStop: StopEffect(player, row.value); return;
    case StatusAction::kEffectStopAll: StopEveryEffect(player, row.value); return;
    case StatusAction::kEffectStopKind: StopEffect(player, row.value + (c.value1 & kStatusKindMask)); return;
    case StatusAction::kActorMessage: player.HandleMessage(nullptr, row.value, 0, 0, 0, 0); return;
    default: return;
  }
}

}  // namespace

StatusChangeStateData StatusChangeState;

bool AppendStatusEntry(CGameMode& mode, const StatusIconEntry& entry) {
  if (GameModeStatusIcons(mode).m_statusIconList.size() >= kStatusListLimit) {
    plat::LogWarning("game: status %d not listed: the status list is full", entry.values[0]);
    return false;
  }
  GameModeStatusIcons(mode).m_statusIconList.push_back(entry);
  return true;
}

size_t RemoveStatusEntries(CGameMode& mode, int32_t statusId, const int32_t* value) {
  return std::erase_if(GameModeStatusIcons(mode).m_statusIconList, [&](const StatusIconEntry& entry) {
    return entry.values[0] == statusId && (!value || entry.values[2] == *value);
  });
}

std::string StatusNoticePrefix(bool isPlayer, const std::string& memberName) {
  if (isPlayer) return {};
  return FormatMessageText(GetMsgString(kMsgMemberStatusPrefix), {memberName});
}

void ShowStatusNotice(const std::string& prefix, const std::string& notice, uint32_t colour) {
  if (notice.size() <= 1) return;
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  const std::string line = prefix + notice;
  windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(line.c_str()), colour,
                            prefix.size() > 1 ? kStatusLineMember : kStatusLineOwn, 0);
}

void RunStatusAction(CGameMode& mode, const StatusChangeRow& row, const StatusChangeValues& c, bool isPlayer) {
  if (row.action == StatusAction::kNone || (row.playerOnly && !isPlayer)) return;
  CWorld* world = mode.GetWorld();
  const bool hasContext = HasClientContext();
  switch (row.action) {
    case StatusAction::kSound: PlayStatusSound(kLavaGolemWave); return;
    case StatusAction::kFlag260: StatusChangeState.isStatus260On = c.on ? 1 : 0; return;
    case StatusAction::kBossMarker: GameModeBossMarker(mode).m_isBossMarkerOn = c.on ? 1 : 0; return;
    case StatusAction::kNoticeValue:
      if (hasContext) ContextSetNoticeValue(row.value == kStatusValueOfChange ? c.value1 : row.value);
      return;
    case StatusAction::kDropEntries:
      for (int32_t id = row.value; id <= row.value2; ++id) RemoveStatusEntries(mode, id, nullptr);
      return;
    case StatusAction::kOverheat: RememberOverheat(mode, c); return;
    case StatusAction::kPoisonBurst:
    case StatusAction::kPoisonBurstOff: PoisonBurst(c.actorId, row.action == StatusAction::kPoisonBurst); return;
    default:
      if (world && world->m_player) RunPlayerAction(row, c, *world->m_player);
      return;
  }
}
