// The local player's message table: the plans set by the game mode, the chat commands and the
// packets, the requests the plan step sends itself, the head turn and the skill on a cell.
#include <cstring>

#include "actors/actorhooks.h"
#include "actors/actorstates.h"
#include "actors/actortime.h"
#include "actors/player.h"
#include "actors/playermodelink.h"
#include "context/idrules.h"
#include "context/optionbits.h"
#include "context/ownplayervalues.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/gridpathsearch.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

// The actions of kReqAction.
constexpr int kActionAttackOnce = 0;
constexpr int kActionAttackOn = 7;
constexpr int kActionSit = 2;
constexpr int kActionStand = 3;

constexpr uint8_t kObjectTypeNoAttack = 7;
constexpr int kMsgNoHomunTarget = 3287;
constexpr uint32_t kNoHomunTargetColor = 0xFF;
constexpr int32_t kSkillTalkboxTrap = 125;
constexpr int32_t kSkillGraffiti = 220;
constexpr int32_t kPathSkills[] = {264, 2564};
constexpr int32_t kPathSkillCellTime = 150;
constexpr uint8_t kPathSkillObjectType = 13;
// The skills a hidden player may still aim at an actor, and at a cell.
constexpr int32_t kHiddenActorSkills[] = {137, 212, 529, 530, 592};
constexpr int32_t kHiddenCellSkills[] = {137, 212, 529, 530};

template <size_t N>
bool PlayerListHolds(const int32_t (&list)[N], int32_t value) {
  for (int32_t v : list) {
    if (v == value) return true;
  }
  return false;
}

intptr_t PlayerRequest(int id, intptr_t a1 = 0, intptr_t a2 = 0, intptr_t a3 = 0, intptr_t a4 = 0) {
  return ActorHooks.gameMessage(id, a1, a2, a3, a4);
}

// The 8-way index of an angle counted from 180 degrees, as the head turn counts it.
int32_t TurnSector(float angle) {
  const int64_t whole = static_cast<int64_t>(angle) + 180;
  return static_cast<int32_t>(((whole / 45) % 8 + 8) % 8);
}

}  // namespace

intptr_t CPlayer::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (HandlePlayerMessage(message, a1, a2, a3)) return 0;
  return CPc::HandleMessage(sender, message, a1, a2, a3, a4);
}

bool CPlayer::IsSittingOrHidden() const { return m_state == kActorStateSit || IsOptionBit1(m_option); }

bool CPlayer::HandlePlayerMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3) {
  switch (message) {
    case kActorMsgMove:
      if (a1) MoveFromRecord(*reinterpret_cast<const MoveRecord*>(a1));
      return true;
    case kActorMsgPlayerStand: ChangeState(kActorStateStand, 1); return true;
    case kActorMsgPlayerWalkRequested:
      m_isWalkRequestPending = 1;
      m_walkRequestTime = ActorNow();
      m_walkGoalX = static_cast<int32_t>(a1);
      m_walkGoalY = static_cast<int32_t>(a2);
      return true;
    case kActorMsgPlayerCancelPlan:
      m_isAttackRequested = 0;
      m_plan = kPlanNone;
      PlayerRequest(kReqSetActionHeld, 0);
      return true;
    case kActorMsgPlayerAttackReleased:
      if (m_plan == kPlanAttack || m_plan == kPlanChase || m_plan == kPlanSkillOnGroundObject) {
        if (m_attackMode == 0) return true;
        m_attackMode = kAttackOnce;
        if (m_attackRequestCount != 0) {
          HandleMessage(this, kActorMsgPlayerCancelPlan, 0, 0, 0, 0);
          PlayerRequest(kReqStopAttack);
        }
      } else if (m_plan == kPlanSkillOnActor) {
        PlayerRequest(kReqSetActionHeld, 0);
      }
      return true;
    case kActorMsgPlayerTurnToCell:
      if (m_state == kActorStateStand || m_state == kActorStateHit || m_state == kActorStateSit) {
        TurnToCell(static_cast<int32_t>(a1), static_cast<int32_t>(a2));
      }
      return true;
    case kActorMsgPlayerWalkToCell: WalkToCell(static_cast<int32_t>(a1), static_cast<int32_t>(a2)); return true;
    case kActorMsgPlayerClearPath: m_path.ClearSteps(); return true;
    default: break;
  }
  return HandlePlanMessage(message, a1, a2, a3) || HandleSendMessage(message, a1, a2);
}

bool CPlayer::HandlePlanMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3) {
  switch (message) {
    case kActorMsgPlayerAttack: {
      if (IsSittingOrHidden()) return true;
      CWorld* world = ActorHooks.world();
      const CGameActor* target = world ? world->FindActor(static_cast<int32_t>(a1)) : nullptr;
      if (!target) return true;
      m_planTargetId = static_cast<uint32_t>(a1);
      m_isAttackRequested = 0;
      m_attackMode = static_cast<int32_t>(a2);
      m_attackRequestCount = 0;
      // A target much slower than the player is chased; in 64 bits so that no speed overflows.
      const uint64_t own = static_cast<uint32_t>(OwnPlayer.walkSpeed);
      m_plan = static_cast<uint32_t>(target->m_walkSpeed) > own * 4 / 3 ? kPlanChase : kPlanAttack;
      return true;
    }
    case kActorMsgPlayerPickUp:
      if (IsSittingOrHidden()) return true;
      m_plan = kPlanPickUp;
      m_planTargetId = static_cast<uint32_t>(a1);
      return true;
    case kActorMsgPlayerSkillOnActor:
      if (m_state == kActorStateSit) return true;
      if (IsOptionBit1(m_option) && !PlayerListHolds(kHiddenActorSkills, static_cast<int32_t>(a2))) return true;
      m_plan = kPlanSkillOnActor;
      m_planTargetId = static_cast<uint32_t>(a1);
      m_planSkillId = static_cast<int32_t>(a2);
      return true;
    case kActorMsgPlayerToggleAttack:
      if (IsSittingOrHidden()) return true;
      m_plan = m_plan == kPlanAttack ? kPlanChase : kPlanAttack;
      m_planTargetId = static_cast<uint32_t>(a1);
      m_lastChaseWalkTime = ActorNow() - kChaseWalkGapMs;
      m_isAttackRequested = 0;
      m_attackRequestCount = 0;
      m_walkGoalX = m_walkGoalY = -1;
      return true;
    case kActorMsgPlayerSkillOnCell:
      if (m_state == kActorStateSit) return true;
      if (IsOptionBit1(m_option) && !PlayerListHolds(kHiddenCellSkills, static_cast<int32_t>(a1))) return true;
      m_plan = kPlanSkillOnCell;
      m_planSkillId = static_cast<int32_t>(a1);
      m_planCellX = static_cast<int32_t>(a2);
      m_planCellY = static_cast<int32_t>(a3);
      m_planTargetId = 0;
      return true;
    case kActorMsgPlayerSetSkillLevel: m_planSkillLevel = static_cast<int32_t>(a1); return true;
    case kActorMsgPlayerSkillOnGroundObject: {
      if (IsSittingOrHidden() || !a2) return true;
      // The targeting record: mode, skill id, range, level.
      int32_t record[4] = {};
      std::memcpy(record, reinterpret_cast<const void*>(a2), sizeof(record));
      m_plan = kPlanSkillOnGroundObject;
      m_planSkillId = record[1];
      m_planSkillLevel = record[3];
      m_planTargetId = static_cast<uint32_t>(a1);
      m_attackMode = static_cast<int32_t>(a3);
      m_isAttackRequested = 0;
      m_attackRequestCount = 0;
      return true;
    }
    default: return false;
  }
}

bool CPlayer::HandleSendMessage(int message, intptr_t a1, intptr_t a2) {
  const auto target = static_cast<intptr_t>(m_planTargetId);
  switch (message) {
    case kActorMsgPlayerSendSingleAttack: PlayerRequest(kReqAction, kActionAttackOnce, target); return true;
    case kActorMsgPlayerStandCommand:
    case kActorMsgPlayerSitCommand:
      // Both toggle between sitting and standing.
      if (IsOptionBit1(m_option)) return true;
      if (m_state == kActorStateStand) PlayerRequest(kReqAction, kActionSit, target);
      if (m_state == kActorStateSit) PlayerRequest(kReqAction, kActionStand, target);
      return true;
    case kActorMsgPlayerSendAttack: {
      CWorld* world = ActorHooks.world();
      const CGameActor* actor = world ? world->FindActor(static_cast<int32_t>(m_planTargetId)) : nullptr;
      if (actor && actor->m_objectType == kObjectTypeNoAttack) return true;
      PlayerRequest(kReqAction, kActionAttackOn, target);
      return true;
    }
    case kActorMsgPlayerSendSkillOnActor:
      PlayerRequest(kReqUseSkill, m_planSkillId, target, m_planSkillLevel, 0);
      return true;
    case kActorMsgPlayerSendSkillOnCell: SendSkillOnCell(); return true;
    case kActorMsgPlayerSendWalk: SendWalk(static_cast<int32_t>(a1), static_cast<int32_t>(a2)); return true;
    default: return false;
  }
}

void CPlayer::SendWalk(int32_t x, int32_t y) {
  const uint32_t now = ActorNow();
  // Elapsed time as an unsigned difference holds across the clock's wrap.
  if (now - m_lastWalkPacketTime <= kWalkRequestGapMs) return;
  m_lastWalkPacketTime = now;
  PlayerRequest(kReqWalk, x, y);
}

void CPlayer::WalkToCell(int32_t x, int32_t y) {
  HandleMessage(this, kActorMsgPlayerCancelPlan, 0, 0, 0, 0);
  if (m_state == kActorStateAttack || m_state == kActorStatePickUp || m_state == kActorStateSit) {
    m_hasDeferredWalk = 1;
    m_deferredWalkX = x;
    m_deferredWalkY = y;
    return;
  }
  m_hasDeferredWalk = 0;
  m_deferredWalkX = m_deferredWalkY = -1;
  HandleMessage(this, kActorMsgPlayerSendWalk, x, y, 0, 0);
}

void CPlayer::TurnToCell(int32_t x, int32_t y) {
  IPlayerModeLink* mode = ActorHooks.playerMode();
  float cx = 0, cz = 0;
  if (!mode || !mode->CellToWorld(x, y, cx, cz)) return;
  const float bearing = GetDirectionAngle(m_pos.x, m_pos.z, cx, cz);
  const int32_t d = TurnSector(bearing + 22.5f);
  const int32_t g = (d + 4) * 45;
  int64_t diff = static_cast<int64_t>(m_direction - static_cast<float>(g));
  if (diff < 0) diff += 360;
  int64_t h = diff / 45;
  if (h < 0) h += 8;
  if (h >= 8) h -= 8;
  float direction = m_direction;
  switch (h) {
    case 0:
    case 4:
      m_headDir = 0;
      direction = static_cast<float>(g);
      break;
    case 1:
      if (m_headDir == 1) {
        m_headDir = 0;
        direction = static_cast<float>(g);
      } else {
        m_headDir = 1;
      }
      break;
    case 2:
    case 3:
      m_headDir = 1;
      direction = static_cast<float>(g + 45 >= 360 ? g + 45 - 360 : g + 45);
      break;
    case 5:
    case 6:
      m_headDir = 2;
      direction = static_cast<float>(g - 45 < 0 ? g - 45 + 360 : g - 45);
      break;
    default:
      if (m_headDir == 2) {
        m_headDir = 0;
        direction = static_cast<float>(g);
      } else {
        m_headDir = 2;
      }
      break;
  }
  m_curMotion = m_headDir;
  const int32_t snapped = TurnSector(direction);
  m_direction = static_cast<float>((snapped + 4) * 45);
  PlayerRequest(kReqChangeDirection, snapped, m_headDir);
}

void CPlayer::SendSkillOnCell() {
  CWorld* world = ActorHooks.world();
  if (WorldState.HasHomunculus && IdRules::IsHomunSkillId(m_planSkillId) && world && world->m_idList.empty()) {
    if (UIWindows* windows = InstanceUIWindows()) {
      windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgNoHomunTarget)),
                                kNoHomunTargetColor, 0, 0);
    }
    return;
  }
  int32_t record[4] = {m_planSkillId, m_planCellX, m_planCellY, m_planSkillLevel};
  const auto recordArg = reinterpret_cast<intptr_t>(record);
  if (m_planSkillId == kSkillTalkboxTrap || m_planSkillId == kSkillGraffiti) {
    UIWindows* windows = InstanceUIWindows();
    const int id = m_planSkillId == kSkillTalkboxTrap ? kWindowIdTalkboxTrapInput : kWindowIdGraffiStrbox;
    if (UIWindow* window = windows ? windows->CreateWindowById(id) : nullptr) {
      window->HandleMessage(nullptr, kWndMsgSkillRecord, recordArg, 0, 0, 0);
    }
    return;
  }
  intptr_t value = 0;
  if (PlayerListHolds(kPathSkills, m_planSkillId)) {
    int32_t x = 0, y = 0, subX = 0, subY = 0;
    if (world && world->m_attr && ActorHooks.worldToCellWithOffset(m_pos.x, m_pos.z, x, y, subX, subY)) {
      CGridPathSearch search;
      search.SetAttr(world->m_attr);
      CCellPath path;
      if (search.FindPath(ActorNow(), x, y, subX, subY, m_planCellX, m_planCellY, kPathSkillCellTime, path,
                          kPathSkillObjectType)) {
        value = path.IsEmpty() ? -1 : path.m_steps.back().direction;
      }
    }
  }
  PlayerRequest(kReqUseGroundSkill, recordArg, value);
}
