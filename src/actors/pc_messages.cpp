// The player character's messages: the entry records with their player fields (equipment,
// palettes, garment, costume), the hit-point gauge, the idle frame, the rebuild of the look and the
// value of message 114. Every other message is an actor's.
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/actorstates.h"
#include "actors/pc.h"
#include "context/optionbits.h"
#include "context/screenstate.h"
#include "ui/controls/gage.h"
#include "ui/uiwindows.h"

namespace {

constexpr int32_t kTeleportEffect = 344;
constexpr intptr_t kEntryTeleported = 2;
constexpr int kPcGaugeWidth = 60, kPcGaugeHeight = 5;

// The head turns of a record: 0 straight, 1 and 2 the sides. The turn is also the idle frame, so a
// value from outside any of them stands straight.
int32_t HeadTurnOf(int32_t value) { return value >= 0 && value <= 2 ? value : 0; }

}  // namespace

void CPc::TakeStandingEntry(const ActorStandRecord& r, bool newer) {
  TakeStandingPlace(r);
  m_headDir = HeadTurnOf(r.pc24);
  m_entryHead = r.head;
  const int32_t job = GetSpriteJobFor(r.job, static_cast<uint32_t>(r.option));
  if (newer) {
    const int32_t look[11] = {job, r.sex, r.head, r.pc11, r.pc12, r.pc13, r.pc20, r.pc21, r.pc22, r.pc23, r.option};
    SetPcAppearance2(look);
    SetRobe(r.pc29, false);
  } else {
    const int32_t look[11] = {job, r.sex, r.head, r.pc11, r.pc12, r.pc13, r.pc20, r.pc21, r.pc19, r.pc22, r.pc23};
    SetPcAppearance(look);
  }
  SetStatus(r.bodyState, static_cast<uint32_t>(r.option), static_cast<uint32_t>(r.healthState), false);
  SetHonor(r.honor);
  SetGuildInfo(r.guildId, r.emblemVersion);
  SetPcValue40(r.lookA, r.lookB);
}

void CPc::StandFromEntry(int32_t state) {
  ChangeState(state == 1 ? kActorStateDead : state == 2 ? kActorStateSit : kActorStateStand, 1);
}

void CPc::TakeWalkingEntry(const ActorMoveRecord& r, bool newer) {
  m_walkSpeed = r.speed;
  m_moveStartTime = static_cast<uint32_t>(r.moveStartTime);
  m_headDir = 0;
  const int32_t job = GetSpriteJobFor(r.job, static_cast<uint32_t>(r.option));
  m_entryHead = r.head;
  if (newer) {
    const int32_t look[11] = {job, r.sex, r.head, r.pc13, r.pc14, r.pc15, r.pc21, r.pc22, r.pc23, r.pc24, r.option};
    SetPcAppearance2(look);
    SetRobe(r.pc30, false);
  } else {
    const int32_t look[11] = {job, r.sex, r.head, r.pc13, r.pc14, r.pc15, r.pc21, r.pc22, r.pc20, r.pc23, r.pc24};
    SetPcAppearance(look);
  }
  TakeWalkingLooks(r);
}

void CPc::WalkFromPcEntry(const ActorMoveRecord& r, bool placeFirst) {
  if (placeFirst) {
    // The start cell and the sixteenths inside it, in wide arithmetic: any number may arrive.
    const float x = static_cast<float>(r.startX) + static_cast<float>(int64_t{r.subX} - 8) / 16.0f;
    const float y = static_cast<float>(r.startY) + static_cast<float>(int64_t{r.subY} - 8) / 16.0f;
    float wx = 0, wz = 0;
    if (ActorHooks.cellToWorld(x, y, wx, wz)) {
      m_pos.x = wx;
      m_pos.z = wz;
      m_pos.y = GroundHeight(wx, wz);
    }
  }
  // A path that cannot be found (a cell off the grid among them) leaves the character standing.
  if (!WalkFromEntry(r) && placeFirst) ChangeState(kActorStateStand, 1);
}

void CPc::RebuildLook() {
  SetJobSprite(GetSpriteJob());
  UpdateImfName();
  const int64_t pair = GetWeaponShield();
  const auto weapon = static_cast<int32_t>(static_cast<uint32_t>(pair & 0xFFFFFFFF));
  const auto left = static_cast<int32_t>(pair >> 32);
  if (weapon >= 1 && weapon <= 104 && left == 0) {
    SetWeapon(weapon, left);
  } else {
    SetWeaponItems(weapon, left);
  }
  SetShield(m_shield);
  UpdateHeadPaletteName();
  UpdateBodyPaletteName();
}

void CPc::ShowGauge(int32_t value, int32_t maximum) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  auto* gauge = dynamic_cast<UIPcGage*>(m_gauge);
  if (!gauge) {
    if (m_gauge) windows->PostDeleteWindow(m_gauge);
    gauge = new UIPcGage();
    gauge->Create(kPcGaugeWidth, kPcGaugeHeight);
    windows->AddTopLevelWindow(gauge);
    m_gauge = gauge;
  }
  gauge->SetValues(value, maximum);
  gauge->SetSecondValues(0, 0);
  gauge->Move(m_screenX - kPcGaugeWidth / 2, m_screenY + ScreenState.g_screenHeight * 12 / 480);
}

intptr_t CPc::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  // Every drawn layer asks this one (CAbleToMakeEffect::QueryOwnEffect); no actor route takes it.
  if (message == kEffectMsgQuery) {
    AnswerEffectQuery(sender, a1);
    return 0;
  }
  const auto* stand = reinterpret_cast<const ActorStandRecord*>(a1);
  const auto* walk = reinterpret_cast<const ActorMoveRecord*>(a1);
  switch (message) {
    case kActorMsgEnterStanding:
    case kActorMsgSpawnStanding:
    case kActorMsgSpawnStanding2:
    case kActorMsgEnterStanding2: {
      if (!stand) return 0;
      const bool newer = message == kActorMsgSpawnStanding2 || message == kActorMsgEnterStanding2;
      if (newer) m_costume = stand->pc31;
      if (message != kActorMsgEnterStanding && message != kActorMsgEnterStanding2) {
        SetGid(stand->id);
        m_walkSpeed = stand->speed;
      }
      TakeStandingEntry(*stand, newer);
      if (newer) m_stateWord = stand->extra;
      StandFromEntry(stand->state);
      if (message == kActorMsgSpawnStanding || message == kActorMsgSpawnStanding2) {
        if (a2 == kEntryTeleported && !IsOptionBit6(static_cast<uint32_t>(stand->option))) {
          LaunchEffect(kTeleportEffect, {}, 0);
        }
        ShowPartyMark(stand->id);
      }
      return 0;
    }
    case kActorMsgEnterWalking:
    case kActorMsgSpawnWalking:
    case kActorMsgSpawnWalking2:
    case kActorMsgEnterWalking2: {
      if (!walk) return 0;
      const bool newer = message == kActorMsgSpawnWalking2 || message == kActorMsgEnterWalking2;
      if (message != kActorMsgSpawnWalking) m_costume = walk->pc32;
      SetGid(walk->id);
      TakeWalkingEntry(*walk, newer);
      WalkFromPcEntry(*walk, message == kActorMsgSpawnWalking || message == kActorMsgSpawnWalking2);
      ShowPartyMark(walk->id);
      if (message != kActorMsgSpawnWalking) m_stateWord = walk->extra;
      return 0;
    }
    case kActorMsgGaugeOn: ShowGauge(static_cast<int32_t>(a1), static_cast<int32_t>(a2)); return 0;
    case kActorMsgGaugeOff:
      if (m_gauge) {
        if (UIWindows* windows = InstanceUIWindows()) windows->PostDeleteWindow(m_gauge);
        m_gauge = nullptr;
      }
      return 0;
    case kActorMsgSwallowed: return 0;
    case kActorMsgHeadDirection:
      if (m_state == kActorStateStand || m_state == kActorStateSit) m_curMotion = static_cast<int32_t>(a1);
      return 0;
    case kActorMsgMountOn:
    case kActorMsgMountOff:
    case kActorMsgRebuildLook: RebuildLook(); return 0;
    case kActorMsgStoreValue:
      m_msg114Value = static_cast<int32_t>(a2);
      m_msg114Data = a1;
      return 0;
    default: return CGameActor::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}
