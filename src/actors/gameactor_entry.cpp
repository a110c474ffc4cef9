// The entry, movement and death messages: an actor comes into view standing or walking, walks,
// slides, jumps, is placed, changes its body state, dies, revives and fades out. Each fills the
// actor's fields from the sender's record and leaves the rest to the state machine and the path.
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/actorstates.h"
#include "actors/actortime.h"
#include "actors/gameactor.h"
#include "context/companionstate.h"
#include "context/optionbits.h"
#include "effects/classes/fallenangeleffect.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "network/replaymgr.h"
#include "resources/attrres.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/world.h"

namespace {

constexpr int kEntryStyleTranslucent = 1;
constexpr int kEntryStyleTeleported = 2;
constexpr uint32_t kTranslucentColor = 0x44FFFFFF;
constexpr int32_t kTeleportInEffect = 344;
constexpr int32_t kJumpEffect = 166;
constexpr int32_t kJumpSpeed = 15;
constexpr int32_t kArrivalSlideSpeed = 55;
constexpr int32_t kDefaultSlideSpeed = 2;
constexpr uint32_t kVanishTime = 510;
// While a replay is paused the standing entries show the recorded state (dead, seated).
constexpr int kReplayPaused = 6;

bool IsCompanionType(uint8_t type) {
  return type == kObjectTypeHomunculus || type == kObjectTypeMercenary || type == kObjectTypeOther;
}

float CellSizeOf(const CWorld* world) {
  const int size = world && world->m_attr ? world->m_attr->GetCellSize() : C3dAttr::kCellSize;
  return static_cast<float>(size > 0 ? size : C3dAttr::kCellSize);
}

}  // namespace

float CGameActor::GroundHeight(float x, float z) const {
  CWorld* world = ActorHooks.world();
  return world && world->m_attr ? world->m_attr->GetHeight(x, z) : m_pos.y;
}

bool CGameActor::PlaceOnCell(int32_t x, int32_t y) {
  float wx = 0, wz = 0;
  if (!ActorHooks.cellToWorld(static_cast<float>(x), static_cast<float>(y), wx, wz)) return false;
  m_pos.x = wx;
  m_pos.z = wz;
  m_pos.y = GroundHeight(wx, wz);
  return true;
}

intptr_t CGameActor::OnEntryMessage(CGameObject*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  const bool entry = message == kActorMsgEnterStanding || message == kActorMsgSpawnStanding ||
                     message == kActorMsgEnterWalking || message == kActorMsgSpawnWalking;
  if (entry && !a1) return 0;
  if (entry && IsCompanionType(m_objectType)) {
    m_entryExtra = message <= kActorMsgSpawnStanding ? reinterpret_cast<ActorStandRecord*>(a1)->extra
                                                     : reinterpret_cast<ActorMoveRecord*>(a1)->extra;
  }
  switch (message) {
    case kActorMsgEnterStanding: EnterStanding(*reinterpret_cast<ActorStandRecord*>(a1)); break;
    case kActorMsgSpawnStanding: SpawnStanding(*reinterpret_cast<ActorStandRecord*>(a1), a2); break;
    case kActorMsgSpawnWalking: SpawnWalking(*reinterpret_cast<ActorMoveRecord*>(a1)); break;
    case kActorMsgEnterWalking: EnterWalking(*reinterpret_cast<ActorMoveRecord*>(a1)); break;
    case kActorMsgMove:
      if (a1) MoveAlong(*reinterpret_cast<const MoveRecord*>(a1));
      break;
    case kActorMsgSlideToCell:
      SlideToCell(static_cast<int32_t>(a1), static_cast<int32_t>(a2), static_cast<int32_t>(a3),
                  static_cast<int32_t>(a4));
      break;
    case kActorMsgPlaceAtCell: {
      m_cellX = static_cast<int32_t>(a1);
      m_cellY = static_cast<int32_t>(a2);
      float wx = 0, wz = 0;
      if (ActorHooks.cellToWorld(static_cast<float>(m_cellX), static_cast<float>(m_cellY), wx, wz)) {
        m_pos.x = wx;
        m_pos.z = wz;
      }
      break;
    }
    case kActorMsgJumpToCell: JumpToCell(static_cast<int32_t>(a1), static_cast<int32_t>(a2)); break;
    case kActorMsgChangeBodyState:
      if (a1) {
        const auto& b = *reinterpret_cast<const BodyStateRecord*>(a1);
        SetStatus(b.bodyState, static_cast<uint32_t>(b.option), static_cast<uint32_t>(b.healthState), true);
        m_honorValue = b.honor;
      }
      break;
    case kActorMsgDie:
      if (m_state != kActorStateDead) ChangeState(kActorStateDead, 1);
      break;
    case kActorMsgDieOwned: DieOwned(); break;
    case kActorMsgRevive: Revive(); break;
    case kActorMsgVanish: Vanish(); break;
    default: break;
  }
  return 0;
}

namespace {

// The record's direction (0..7 from the server) turned to degrees; wide arithmetic, as the record
// comes from outside and any number may arrive.
float EntryDirection(int32_t dir) { return static_cast<float>((static_cast<int64_t>(dir) + 4) * 45); }

}  // namespace

void CGameActor::TakeStandingPlace(const ActorStandRecord& r) {
  PlaceOnCell(r.cellX, r.cellY);
  m_direction = EntryDirection(r.dir);
  m_areaWidth = r.areaWidth;
  m_areaHeight = r.areaHeight;
  m_cellX = r.cellX;
  m_cellY = r.cellY;
}

void CGameActor::EnterStanding(ActorStandRecord& r) {
  TakeStandingPlace(r);
  m_entryHead = r.head;
  SetStatus(r.bodyState, static_cast<uint32_t>(r.option), static_cast<uint32_t>(r.healthState), false);
  ChangeState(kActorStateStand, 1);
  SetGuildInfo(r.guildId, r.emblemVersion);
}

void CGameActor::SetGid(int32_t gid) {
  m_gid = gid;
  if (CWorld* world = ActorHooks.world()) world->m_actorList.Rekey(this);
}

void CGameActor::SpawnStanding(ActorStandRecord& r, intptr_t style) {
  SetGid(r.id);
  r.job = GetSpriteJobFor(r.job, static_cast<uint32_t>(r.option));
  SetJobAndSex(r.job, r.sex, false);
  TakeStandingPlace(r);
  m_walkSpeed = r.speed;
  m_entryHead = r.head;
  SetStatus(r.bodyState, static_cast<uint32_t>(r.option), static_cast<uint32_t>(r.healthState), false);
  const CReplayMgr* replay = InstanceCReplayMgr();
  int state = kActorStateStand;
  if (replay && replay->Mode() == kReplayPaused) {
    state = r.state == 1 ? kActorStateDead : r.state == 2 ? kActorStateSit : kActorStateStand;
  }
  ChangeState(state, 1);
  m_honorValue = r.honor;
  if (r.job == 722 || r.job == 1288) SetGuildInfo(r.guildId, r.emblemVersion);
  SetPcValue40(r.lookA, r.lookB);
  if (style == kEntryStyleTranslucent) {
    m_color = kTranslucentColor;
  } else if (style == kEntryStyleTeleported && !IsOptionBit6(static_cast<uint32_t>(r.option))) {
    LaunchEffect(kTeleportInEffect, {}, 0);
  }
}

void CGameActor::TakeWalkingLooks(const ActorMoveRecord& r) {
  SetStatus(r.bodyState, static_cast<uint32_t>(r.option), static_cast<uint32_t>(r.healthState), false);
  m_honorValue = r.honor;
  SetGuildInfo(r.guildId, r.emblemVersion);
  SetPcValue40(r.lookA, r.lookB);
}

bool CGameActor::WalkFromEntry(const ActorMoveRecord& r) {
  if (!FindPath(r.startX, r.startY, r.subX, r.subY, r.goalX, r.goalY, m_moveStartTime, r.speed)) return false;
  m_cellX = r.goalX;
  m_cellY = r.goalY;
  ChangeState(kActorStateWalk, 1);
  m_pathStep = 0;
  return true;
}

void CGameActor::SpawnWalking(ActorMoveRecord& r) {
  SetGid(r.id);
  r.job = GetSpriteJobFor(r.job, static_cast<uint32_t>(r.option));
  m_entryHead = r.head;
  SetJobAndSex(r.job, r.sex, false);
  TakeWalkingLooks(r);
  m_walkSpeed = r.speed;
  m_moveStartTime = static_cast<uint32_t>(r.moveStartTime);
  float wx = 0, wz = 0;
  if (ActorHooks.cellToWorld(static_cast<float>(r.startX), static_cast<float>(r.startY), wx, wz)) {
    const float cell = CellSizeOf(ActorHooks.world());
    m_pos.x = wx + (static_cast<float>(r.subX) - 8.0f) * cell / 16;
    m_pos.z = wz + (static_cast<float>(r.subY) - 8.0f) * cell / 16;
    m_pos.y = GroundHeight(m_pos.x, m_pos.z);
  }
  if (!WalkFromEntry(r)) ChangeState(kActorStateStand, 1);
}

void CGameActor::EnterWalking(ActorMoveRecord& r) {
  m_walkSpeed = r.speed;
  m_moveStartTime = static_cast<uint32_t>(r.moveStartTime);
  r.job = GetSpriteJobFor(r.job, static_cast<uint32_t>(r.option));
  m_entryHead = r.head;
  SetJobAndSex(r.job, r.sex, true);
  TakeWalkingLooks(r);
  // A known actor whose path is lost stays where it is.
  WalkFromEntry(r);
}

void CGameActor::MoveAlong(const MoveRecord& m) {
  m_moveStartTime = static_cast<uint32_t>(m.moveStartTime);
  if (FindPath(m.startX, m.startY, m.subX, m.subY, m.goalX, m.goalY, m_moveStartTime, m_walkSpeed)) {
    m_cellX = m.goalX;
    m_cellY = m.goalY;
    ChangeState(kActorStateWalk, 1);
    m_pathStep = 0;
  } else {
    ChangeState(kActorStateStand, 1);
  }
}

void CGameActor::SlideToCell(int32_t x, int32_t y, int32_t speed, int32_t mode) {
  m_moveStartTime = ActorServerNow();
  int32_t cx = 0, cy = 0, subX = 8, subY = 8;
  ActorHooks.worldToCellWithOffset(m_pos.x, m_pos.z, cx, cy, subX, subY);
  const int32_t cellTime = speed ? speed : m_playArrivalSequence ? kArrivalSlideSpeed : kDefaultSlideSpeed;
  const bool found = FindPath(cx, cy, subX, subY, x, y, m_moveStartTime, cellTime);
  m_cellX = x;
  m_cellY = y;
  const int forced = mode == 0 ? 1 : 0;
  if (!found) {
    if (CompanionState* context = ContextCompanions()) context->ClearCompanionMoveTargets();
    ChangeState(kActorStateStand, forced);
    return;
  }
  PlaceOnCell(x, y);
  ReportMove();
  if (mode == 0) {
    m_slideTo[0] = m_pos.x;
    m_slideTo[1] = m_pos.z;
  }
  ChangeState(kActorStateWalk, forced);
  m_pathStep = 0;
  if (speed == 0) {
    m_keepDirection = 1;
  } else {
    m_keepDirection = 0;
    m_isMotionFrozen = 1;
  }
}

void CGameActor::JumpToCell(int32_t x, int32_t y) {
  if (IsPlayerJob(m_job)) {
    if (CKesEffect* effect = LaunchEffect(kJumpEffect, {}, 0)) {
      effect->HandleMessage(nullptr, kObjectMsgDisplayValues, 0xFFFF, 243, 100, 0);
    }
    float wx = 0, wz = 0;
    CEffectMgr* effects = InstanceCEffectMgr();
    auto* angel =
        effects ? dynamic_cast<CFallenAngelEffect*>(effects->FindEffect(m_gid, CFallenAngelEffect::kKind)) : nullptr;
    if (angel && ActorHooks.cellToWorld(static_cast<float>(x), static_cast<float>(y), wx, wz)) {
      angel->SetPosition(wx, m_pos.y, wz);
    }
  }
  HandleMessage(this, kActorMsgSlideToCell, x, y, kJumpSpeed, 0);
  SetAction(m_baseAction, 6, 1);
  m_curMotion = 7;
  m_isMotionFrozen = 1;
}

void CGameActor::DieOwned() {
  CompanionState* context = ContextCompanions();
  UIWindows* windows = InstanceUIWindows();
  auto close = [windows](int id) {
    if (windows) windows->CloseWindowById(id);
  };
  if (context && context->IsOwnHomunId(m_gid)) {
    close(kWindowIdHomunInfo);
    close(kWindowIdHomunSkillList);
    context->ResetHomunCounters();
    context->m_homunActive = 0;
  }
  if (context && context->IsOwnMercenaryId(m_gid)) {
    close(kWindowIdMerInfo);
    close(kWindowIdMerSkillList);
    context->ResetMercCounters();
    context->m_mercActive = 0;
    return;
  }
  if (HasDelayedMessages() && !IsPlayerJob(m_job)) {
    m_dieAfterQueue = 1;
  } else {
    ChangeState(kActorStateDead, 1);
  }
}

void CGameActor::Revive() {
  m_state = kActorStateStand;
  m_depthByPerspective = 0;
  m_isPickable = 1;
  ActorHooks.clearItemUsePending();
  ChangeState(kActorStateStand, 1);
}

void CGameActor::Vanish() {
  SetGid(-1);
  m_markerFlag = 0;
  m_hasShadow = 0;
  // 0 means no fade: a fade that would end at 0 ends a millisecond later.
  const uint32_t end = ActorNow() + kVanishTime;
  m_vanishEndTime = end ? end : 1;
}
