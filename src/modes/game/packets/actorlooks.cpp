// What changes of actors after they appeared: their looks (0x00C3, 0x01D7), a position fix
// (0x0088, 0x08CD), a target out of the player's reach (0x0139), a resurrection (0x0148), a cell
// of the ground grid (0x0192) and the sounds the server starts, repeats and stops (0x01D3); and the
// player's status values with their raise results (0x00BD, 0x00BC, 0x0141).
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "context/itemliststate.h"
#include "context/jobrulesset.h"
#include "context/ownplayervalues.h"
#include "context/partyqueries.h"
#include "context/partystate.h"
#include "context/playeroperations.h"
#include "context/playerstate.h"
#include "core/file/confinedname.h"
#include "core/sound/soundmgr.h"
#include "effects/classes/skill.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/actorlookup.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/timedsounds.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "resources/attrres.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/world.h"

// Named apart: the unity build compiles the folder's files together.
namespace actorlooks {

using packetactors::FindActorOf;
using packetactors::IsOwnId;
using packetactors::Send;

// ---- 0x00C3, 0x01D7 ----
enum LookType : uint8_t {
  kLookJob = 0,
  kLookHead = 1,
  kLookWeapon = 2,
  kLookHeadgearA = 3,  // the lower headgear
  kLookHeadgearB = 4,  // the upper
  kLookHeadgearC = 5,  // the middle
  kLookHeadPalette = 6,
  kLookBodyPalette = 7,
  kLookShield = 8,
  kLookValue9 = 9,
  kLookNoHeadgears = 11,
  kLookGarment = 12,
  kLookValue13 = 13,
};

// The look value as each packet carries it: the 8-bit one of 0x00C3, the pair of 0x01D7.
struct LookChange {
  uint32_t id = 0;
  uint8_t type = 0;
  int32_t value = 0, value2 = 0;
  bool wide = false;  // 0x01D7
};

constexpr int32_t kBodyPaletteJobFirst = 4001;
constexpr int32_t kBodyPaletteJobLast = 4007;
constexpr int32_t kPlainBodyPalettes = 2;  // palettes below this are the job's own
constexpr int32_t kNotAWeapon = -1;        // the sprite attribute of shields and other held items
constexpr int32_t kDualWieldJobs[] = {12, 4013, 4035, 4059, 4065, 4101};

// The new job of 0x01D7: the value with the second as its high half.
bool IsBodyPaletteJob(const LookChange& c) {
  const int64_t job = static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(c.value2)) << 32 |
                                           static_cast<uint32_t>(c.value));
  return job >= kBodyPaletteJobFirst && job <= kBodyPaletteJobLast;
}

bool IsHeldItem(int32_t item) { return JobRules::GetWeaponClassNum(item) == kNotAWeapon; }

// The player's own look as the context keeps it for the equipment window.
void StoreOwnLook(const LookChange& c) {
  PlayerState* context = ContextPlayer();
  if (!context) return;
  OwnPlayerValues& own = OwnPlayer;
  switch (c.type) {
    case kLookJob:
      if (c.wide) {
        if (context->m_bodyPalette < kPlainBodyPalettes) context->m_bodyPalette = IsBodyPaletteJob(c) ? 1 : 0;
        if (context->m_job != c.value) ContextSetViewValue(c.value);
      } else {
        if (context->m_bodyPalette < kPlainBodyPalettes) context->m_bodyPalette = 0;
        ContextSetViewValue(c.value);
      }
      break;
    case kLookHead: context->m_headStyle = c.value; break;
    case kLookWeapon:
      own.weapon = c.value;
      own.leftHand = c.value2;
      if (c.wide && c.value != 0 && IsHeldItem(c.value2)) own.shield = c.value2;
      break;
    case kLookHeadgearA:
      own.headgearBottom = c.value;
      own.headgearsTold = true;
      break;
    case kLookHeadgearB:
      own.headgearTop = c.value;
      own.headgearsTold = true;
      break;
    case kLookHeadgearC:
      own.headgearMid = c.value;
      own.headgearsTold = true;
      break;
    case kLookHeadPalette: context->m_headPalette = c.value; break;
    case kLookBodyPalette: context->m_bodyPalette = c.value; break;
    case kLookShield:
      if (!c.wide) own.shield = c.value;
      break;
    case kLookNoHeadgears:
      if (!c.wide) break;
      own.headgearBottom = own.headgearTop = own.headgearMid = 0;
      own.headgearsTold = true;
      break;
    case kLookGarment:
      if (c.wide) context->m_robe = c.value;
      break;
    case kLookValue13:
      if (c.wide) own.costume = c.value;
      break;
    default: break;
  }
}

void ReloadLooks(CGameActor& actor, bool body) {
  actor.UpdateImfName();
  actor.UpdateHeadPaletteName();
  if (body) actor.UpdateBodyPaletteName();
}

void SetWeaponLook(CGameActor& actor, const LookChange& c) {
  if (!c.wide) {
    actor.SetWeapon(c.value, 0);
    return;
  }
  const int32_t job = actor.GetSpriteJob();
  const bool dual = std::find(std::begin(kDualWieldJobs), std::end(kDualWieldJobs), job) != std::end(kDualWieldJobs);
  actor.SetWeaponItems(c.value, dual ? c.value2 : (c.value < 0 ? -1 : 0));
  if (c.value2 == 0 || IsHeldItem(c.value2)) actor.SetShield(c.value2);
}

void ChangeActorLook(CGameMode& mode, CGameActor& actor, const LookChange& c) {
  switch (c.type) {
    case kLookJob: {
      actor.SetJob(c.value);
      const PlayerState* context = ContextPlayer();
      CWorld* world = GameModeWorld(mode);
      if (c.wide && context && world && &actor == world->m_player && IsBodyPaletteJob(c)) {
        actor.SetBodyPalette(context->m_bodyPalette);
      }
      ReloadLooks(actor, true);
      break;
    }
    case kLookHead:
      actor.SetHead(c.value);
      ReloadLooks(actor, false);
      break;
    case kLookWeapon: SetWeaponLook(actor, c); break;
    case kLookHeadgearA: actor.SetAccessoryBottom(c.value); break;
    case kLookHeadgearB: actor.SetAccessoryTop(c.value); break;
    case kLookHeadgearC: actor.SetAccessoryMid(c.value); break;
    case kLookHeadPalette: actor.SetHeadPalette(c.value); break;
    case kLookBodyPalette: actor.SetBodyPalette(c.value); break;
    case kLookShield:
      if (!c.wide) actor.SetShield(c.value);
      break;
    case kLookValue9:
      if (c.wide) actor.SetPcValue28(c.value);
      break;
    case kLookNoHeadgears:
      if (!c.wide) break;
      actor.SetAccessoryBottom(0);
      actor.SetAccessoryTop(0);
      actor.SetAccessoryMid(0);
      actor.SetRobe(0);
      break;
    case kLookGarment:
      if (c.wide) actor.SetRobe(c.value);
      break;
    case kLookValue13:
      if (c.wide) actor.SetCostume(c.value, 1);
      break;
    default: break;
  }
}

void LookChangeOf(CGameMode& mode, const LookChange& c) {
  if (IsOwnId(c.id)) StoreOwnLook(c);
  if (CGameActor* actor = FindActorOf(mode, c.id)) {
    ChangeActorLook(mode, *actor, c);
    return;
  }
  // A ground skill object drawn as a job takes only a new job.
  CWorld* world = GameModeWorld(mode);
  CSkill* object = world ? world->FindSkill(c.id) : nullptr;
  if (object && c.type == kLookJob) object->HandleMessage(nullptr, kObjectMsgGroundUnitKind, c.value, 0, 0, 0);
}

void HandleLookChange(CGameMode& mode, const PacketView& p) {
  LookChangeOf(mode, LookChange{p.U32(2), p.U8(6), p.U8(7), 0, false});
}

void HandleLookChange2(CGameMode& mode, const PacketView& p) {
  LookChangeOf(mode, LookChange{p.U32(2), p.U8(6), p.I32(7), p.I32(11), true});
}

// ---- 0x00BD, 0x00BC, 0x0141 ----
constexpr int32_t kFirstBaseStatus = 13;
constexpr int32_t kBaseStatusCount = 6;
constexpr int32_t kFirstRaiseCost = 32;
constexpr int32_t kFirstDerivedValue = 41;
constexpr int32_t kLastShownValue = 54;
constexpr int32_t kFurtherValue = 55;
constexpr int kStatusWndRefresh = 35;

bool IsBaseStatus(int64_t param) { return param >= kFirstBaseStatus && param < kFirstBaseStatus + kBaseStatusCount; }

// The context's field of a status parameter; null for one the client keeps none of.
int32_t* StatusField(PlayerState& player, int64_t param) {
  if (IsBaseStatus(param)) return &OwnPlayer.baseStatuses[param - kFirstBaseStatus];
  if (param >= kFirstRaiseCost && param < kFirstRaiseCost + kBaseStatusCount) {
    return &player.m_statusPointCosts[param - kFirstRaiseCost];
  }
  if (param >= kFirstDerivedValue && param <= kFurtherValue) return &player.m_statusValues[param - kFirstDerivedValue];
  return nullptr;
}

void StoreStatus(PlayerState& context, int64_t param, int32_t value) {
  if (int32_t* field = StatusField(context, param)) *field = value;
  ContextItemLists()->RefreshItemWindows();
}

void RefreshStatusWindow() {
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* status = windows ? windows->FindWindowById(kWindowIdStatus) : nullptr) {
    status->HandleMessage(nullptr, kStatusWndRefresh, 0, 0, 0, 0);
  }
}

void HandleStatusBlock(CGameMode&, const PacketView& p) {
  PlayerState* context = ContextPlayer();
  if (!context) return;
  OwnPlayer.statusPoints = p.I16(2);
  ContextItemLists()->RefreshItemWindows();
  for (int32_t i = 0; i < kBaseStatusCount; ++i) {
    const size_t at = 4 + 2 * static_cast<size_t>(i);
    StoreStatus(*context, kFirstBaseStatus + i, p.U8(at));
    StoreStatus(*context, kFirstRaiseCost + i, p.U8(at + 1));
  }
  for (int32_t param = kFirstDerivedValue; param <= kLastShownValue; ++param) {
    StoreStatus(*context, param, p.I16(16 + 2 * static_cast<size_t>(param - kFirstDerivedValue)));
  }
  RefreshStatusWindow();
}

void HandleStatusRaiseResult(CGameMode& mode, const PacketView& p) {
  GameModeRequestGates(mode).m_isStatusRequestPending = 0;
  PlayerState* context = ContextPlayer();
  if (p.U8(4) == 0 || !context) return;
  const int32_t param = p.U16(2);
  const int32_t value = p.U8(5);
  if (IsBaseStatus(param)) {
    StoreStatus(*context, param, value);
    RefreshStatusWindow();
  } else if (param >= kFirstDerivedValue && param <= kLastShownValue) {
    StoreStatus(*context, param, value);
  } else if (param == kFurtherValue) {
    StoreStatus(*context, param, value);
    if (UIWindows* windows = InstanceUIWindows()) windows->CreateWindowById(kWindowIdNotifyJobLevelUp);
  }
}

void HandleStatusBonus(CGameMode&, const PacketView& p) {
  const uint32_t param = p.U32(2);
  PlayerState* context = ContextPlayer();
  if (!IsBaseStatus(param) || !context) return;
  StoreStatus(*context, param, p.I32(6));
  OwnPlayer.statusBonuses[param - kFirstBaseStatus] = p.I32(10);
  ContextItemLists()->RefreshItemWindows();
}

// ---- 0x0192 ----
// A cell outside the grid changes nothing.
void HandleCellChange(CGameMode& mode, const PacketView& p) {
  CWorld* world = GameModeWorld(mode);
  C3dAttr* attr = world ? world->m_attr : nullptr;
  if (attr) attr->SetCellType(p.I16(2), p.I16(4), p.I16(6));
}

// ---- 0x0088, 0x08CD ----
void PositionFix(CGameMode& mode, const PacketView& p, int32_t flag) {
  CGameActor* actor = FindActorOf(mode, p.U32(2));
  if (actor) actor->HandleMessage(nullptr, kActorMsgSlideToCell, p.I16(6), p.I16(8), 0, flag);
}

void HandlePositionFix(CGameMode& mode, const PacketView& p) { PositionFix(mode, p, 0); }
void HandlePositionFix2(CGameMode& mode, const PacketView& p) { PositionFix(mode, p, 1); }

// ---- 0x0139 ----
void HandleTargetOutOfRange(CGameMode& mode, const PacketView& p) {
  const uint32_t targetId = p.U32(2);
  OwnPlayer.attackRange = p.I16(14);
  CWorld* world = GameModeWorld(mode);
  if (!world) return;
  if (CGameActor* target = world->FindActor(static_cast<int32_t>(targetId))) {
    Send(target, kActorMsgPlaceAtCell, p.I16(6), p.I16(8));
  }
  // The player walks up to the target and attacks it again.
  Send(world->m_player, kActorMsgPlaceAtCell, p.I16(10), p.I16(12));
  Send(world->m_player, kActorMsgPlayerToggleAttack, static_cast<intptr_t>(targetId));
}

// ---- 0x0148 ----
void HandleResurrection(CGameMode& mode, const PacketView& p) {
  const uint32_t id = p.U32(2);
  CWorld* world = GameModeWorld(mode);
  if (!world) return;
  // The own id finds the player's character, which hears it once more as the player.
  Send(FindActorOf(mode, id), kActorMsgRevive);
  if (IsOwnId(id)) Send(world->m_player, kActorMsgRevive);
  PlayerState* context = ContextPlayer();
  if (!context) return;
  CPartyMemberRecord member;
  if (ContextParty()->FindPartyMemberById(member, id).m_accountId != id) return;
  ContextParty()->SetPartyMemberValue(id, 0);
  ContextRefreshPartyWindows();
}

// ---- 0x01D3 ----
enum SoundAction : uint8_t { kPlayOnce = 0, kRepeat = 1, kStop = 2 };
constexpr size_t kWaveNameBytes = 24;
constexpr int kSoundFar = 250;
constexpr int kSoundNear = 40;
// A server that starts sounds without end neither fills the list nor plays one every frame.
constexpr size_t kMaxRepeatingSounds = 32;
constexpr uint32_t kMinRepeatMs = 100;

void PlayWave(const std::string& wave, float x, float z) {
  if (CSoundMgr* sound = InstanceCSoundMgr()) sound->PlaySound(wave.c_str(), x, 0, z, kSoundFar, kSoundNear, 1.0f);
}

void Repeat(CGameMode& mode, const std::string& wave, int32_t actorId, uint32_t interval) {
  if (interval < kMinRepeatMs) interval = kMinRepeatMs;
  const uint32_t next = timeGetTime() + interval;
  for (TimedSound& entry : GameModeTimedSounds(mode).m_timedSounds) {
    if (entry.wave == wave && entry.actorId == actorId) {
      entry.interval = interval;
      entry.nextTime = next;
      return;
    }
  }
  if (GameModeTimedSounds(mode).m_timedSounds.size() >= kMaxRepeatingSounds) {
    plat::LogWarning("the server repeats more than %zu sounds: \"%s\" is not kept", kMaxRepeatingSounds, wave.c_str());
    return;
  }
  GameModeTimedSounds(mode).m_timedSounds.push_back({wave, actorId, interval, next});
}

void HandleServerSound(CGameMode& mode, const PacketView& p) {
  const std::string wave(p.FixedText(2, kWaveNameBytes));
  if (!AcceptConfinedName(wave, "wave")) return;
  const int32_t actorId = static_cast<int32_t>(p.U32(31));
  switch (p.U8(26)) {
    case kPlayOnce: {
      CWorld* world = GameModeWorld(mode);
      const CGameActor* actor = world ? world->FindActor(actorId) : nullptr;
      const CGameActor* player = world ? world->m_player : nullptr;
      if (actor && player) {
        PlayWave(wave, player->m_pos.x - actor->m_pos.x, player->m_pos.z - actor->m_pos.z);
      } else {
        PlayWave(wave, 0, 0);
      }
      break;
    }
    case kRepeat:
      Repeat(mode, wave, actorId, p.U32(27));
      PlayWave(wave, 0, 0);
      break;
    case kStop: {
      std::vector<TimedSound>& sounds = GameModeTimedSounds(mode).m_timedSounds;
      for (auto it = sounds.begin(); it != sounds.end(); ++it) {
        if (it->wave == wave) {
          sounds.erase(it);
          break;
        }
      }
      break;
    }
    default: break;
  }
}

}  // namespace actorlooks

REGISTER_PACKET_HANDLER(kPacketLookChange, actorlooks::HandleLookChange);
REGISTER_PACKET_HANDLER(kPacketLookChange2, actorlooks::HandleLookChange2);
REGISTER_PACKET_HANDLER(kPacketStatusBlock, actorlooks::HandleStatusBlock);
REGISTER_PACKET_HANDLER(kPacketStatusRaiseResult, actorlooks::HandleStatusRaiseResult);
REGISTER_PACKET_HANDLER(kPacketStatusBonus, actorlooks::HandleStatusBonus);
REGISTER_PACKET_HANDLER(kPacketCellChange, actorlooks::HandleCellChange);
REGISTER_PACKET_HANDLER(kPacketPositionFix0088, actorlooks::HandlePositionFix);
REGISTER_PACKET_HANDLER(kPacketPositionFix08CD, actorlooks::HandlePositionFix2);
REGISTER_PACKET_HANDLER(kPacketTargetOutOfRange, actorlooks::HandleTargetOutOfRange);
REGISTER_PACKET_HANDLER(kPacketResurrection, actorlooks::HandleResurrection);
REGISTER_PACKET_HANDLER(kPacketServerSound, actorlooks::HandleServerSound);
