// The object rules for companions and the orders the player gives them on objects and on the
// ground. Under the pointer, a homunculus or a mercenary (or another's summoned creature) is a
// target only on maps that allow fighting other players, never when it is the player's own (unless
// a skill is cast on the player's own homunculus, 231, or in mode 4), and on guild-war maps not
// when its owner is of the player's guild or an allied one. The orders: Alt + right click (the
// homunculus) or Alt + left click (the mercenary) on a target marks it, a second such click gives
// the attack order, with Shift the reserved order at once; on the ground the same clicks give a
// move order; a targeted companion skill goes to its companion.
#include "actors/actorstates.h"
#include "actors/gameactor.h"
#include "context/companionstate.h"
#include "context/idrules.h"
#include "context/jobrulesset.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "modes/game/attackdecision.h"
#include "modes/game/gamemode.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/skilltargetingstate.h"
#include "modes/game/worldinputnames.h"
#include "world/actorpicknode.h"
#include "world/world.h"
#include "world/worldstate.h"

using namespace worldinput;
using objectrules::FlagsOf;

namespace {

constexpr int32_t kSkillOnOwnHomunculus = 231;
// Companion commands.
constexpr int32_t kCommandMove = 1;
constexpr int32_t kCommandAttack = 3;
constexpr int32_t kCommandSkillOnTarget = 7;
constexpr int32_t kCommandSkillOnGround = 8;

// The maps where companions may be fought: the PvP flag, the guild-war flag or map property 16.
bool CompanionsFight(const CWorld* world) {
  const objectrules::MapFlags flags = FlagsOf(world);
  return flags.pvp || flags.guildWar || objectrules::MapProperty16();
}

bool IsOwnHomunculus(int32_t id) {
  const CompanionState* context = ContextCompanions();
  return context && context->IsOwnHomunId(id);
}

bool IsOwnMercenary(int32_t id) {
  const CompanionState* context = ContextCompanions();
  return context && context->IsOwnMercenaryId(id);
}

bool IsTargetingActor(int32_t mode) { return mode == 2 || mode == 4; }

// Another's homunculus is friendly on guild-war maps when its owner is of the player's guild or an
// allied one; a homunculus whose owner is the player (not on the map as an actor) always is.
bool IsFriendlyHomunculus(const CGameActor* homunculus, const CWorld* world) {
  if (!homunculus) return false;
  const bool ownerOnMap = world && world->FindActor(objectrules::OwnerIdOf(*homunculus));
  return objectrules::JudgeOwner(*homunculus, world) == objectrules::Owner::kFriendly &&
         (!ownerOnMap || FlagsOf(world).guildWar);
}

// Its pending move cell and the flag of a move given: the client context's triple.
int32_t* MoveTargetOf(int kind) {
  CompanionState* context = ContextCompanions();
  if (!context) return nullptr;
  return kind == CGameMode::kCompanionMercenary ? context->m_mercMoveTarget : context->m_homunMoveTarget;
}

}  // namespace

bool CGameMode::IsCompanionPresent(int kind) {
  if (kind == kCompanionHomunculus) return WorldState.HasHomunculus != 0;
  const CompanionState* context = ContextCompanions();
  return context && context->m_mercActive != 0;
}

CGameActor* CGameMode::CompanionTakingOrders(int kind) const {
  const CompanionState* context = ContextCompanions();
  if (!context || !m_world) return nullptr;
  const int32_t id = kind == kCompanionMercenary ? context->m_mercId : context->m_homunId;
  if (id == -1 || id == 0) return nullptr;
  CGameActor* actor = m_world->FindActor(id);
  if (!actor) return nullptr;
  const bool runs = kind == kCompanionMercenary ? actor->HasMercenaryAI() : actor->HasHomunculusAI();
  return runs ? actor : nullptr;
}

void CGameMode::GiveCompanionOrder(int kind, int32_t targetId) {
  CompanionOrders& orders = OrdersOf(kind);
  CGameActor* companion = CompanionTakingOrders(kind);
  if (IsShiftHeld()) {
    if (companion) companion->SetRecordB({kCommandAttack, 0, 0, 0, 0, targetId}, kind);
  } else if (orders.pendingTargetSet && orders.pendingTarget == targetId) {
    // A second click on the same target confirms the order.
    if (companion) companion->SetRecordA({kCommandAttack, 0, 0, 0, 0, orders.pendingTarget}, kind);
    orders.pendingTargetSet = 0;
  } else {
    // The first click only marks the target (the homunculus's in the world's marked list).
    if (kind == kCompanionHomunculus && m_world) m_world->AddListedId(targetId);
    SetCursor(kCursorSkillValid);
    orders.pendingTarget = targetId;
    if (int32_t* move = MoveTargetOf(kind)) move[0] = move[1] = move[2] = 0;
    orders.pendingTargetSet = 1;
  }
  orders.orderGivenOnObject = 1;
}

bool CGameMode::GiveCompanionOrdersOnTarget(int32_t targetId, bool attackable, bool altOrders) {
  const CMouse& mouse = ShellState.Mouse;
  const bool left = Pressed(mouse.GetLButton());
  const int32_t skill = GameModeTargeting(*this).m_targetingSkillId;
  const ActorRecord skillRecord{
      kCommandSkillOnTarget, 0, 0, GameModeTargeting(*this).m_targetingSkillLevel, skill, targetId};
  if (altOrders && IsCompanionPresent(kCompanionHomunculus) && Pressed(mouse.GetRButton()) && IsAltHeld()) {
    GiveCompanionOrder(kCompanionHomunculus, targetId);
  }
  if (IsCompanionPresent(kCompanionHomunculus) && left && IdRules::IsHomunSkillId(skill)) {
    if (CGameActor* homunculus = CompanionTakingOrders(kCompanionHomunculus)) {
      homunculus->SetRecordA(skillRecord, kCompanionHomunculus);
    }
    return true;
  }
  if (altOrders && IsCompanionPresent(kCompanionMercenary) && left && IsAltHeld()) {
    GiveCompanionOrder(kCompanionMercenary, targetId);
  }
  if (attackable && IsCompanionPresent(kCompanionMercenary) && left && IdRules::IsMercenarySkillId(skill)) {
    if (CGameActor* mercenary = CompanionTakingOrders(kCompanionMercenary)) {
      mercenary->SetRecordA(skillRecord, kCompanionMercenary);
    }
    return true;
  }
  return false;
}

bool CGameMode::GiveCompanionSkill(int32_t targetId) {
  const int32_t skill = GameModeTargeting(*this).m_targetingSkillId;
  int kind = -1;
  if (IdRules::IsHomunSkillId(skill)) kind = kCompanionHomunculus;
  if (IdRules::IsMercenarySkillId(skill)) kind = kCompanionMercenary;
  if (kind < 0 || !IsCompanionPresent(kind)) return false;
  CGameActor* companion = CompanionTakingOrders(kind);
  if (!companion) return false;
  companion->SetRecordA({kCommandSkillOnTarget, 0, 0, GameModeTargeting(*this).m_targetingSkillLevel, skill, targetId},
                        kind);
  return true;
}

void CGameMode::GiveCompanionMove(int kind, int32_t x, int32_t y) {
  CompanionOrders& orders = OrdersOf(kind);
  // The same click gave an order on an object: no move order besides.
  if (orders.orderGivenOnObject) {
    orders.orderGivenOnObject = 0;
    return;
  }
  CGameActor* companion = CompanionTakingOrders(kind);
  const ActorRecord move{kCommandMove, x, y, 0, 0, 0};
  if (IsShiftHeld()) {
    if (companion) companion->SetRecordB(move, kind);
    return;
  }
  orders.pendingTarget = 0;
  orders.pendingTargetSet = 0;
  int32_t* pending = MoveTargetOf(kind);
  if (pending) {
    pending[0] = x;
    pending[1] = y;
  }
  if (companion) companion->SetRecordA(move, kind);
  if (pending) pending[2] = 1;
}

bool CGameMode::GiveCompanionGroundOrders(int32_t x, int32_t y, int& a) {
  const CMouse& mouse = ShellState.Mouse;
  CompanionState* context = ContextCompanions();
  if (IsCompanionPresent(kCompanionHomunculus) && Pressed(mouse.GetRButton())) {
    if (IsAltHeld()) {
      GiveCompanionMove(kCompanionHomunculus, x, y);
      return true;
    }
    if (context) context->ResetHomunCounters();
  }
  if (!IsCompanionPresent(kCompanionMercenary) || !Pressed(mouse.GetLButton())) return false;
  if (IsAltHeld()) {
    GiveCompanionMove(kCompanionMercenary, x, y);
    return true;
  }
  if (context) context->ResetMercCounters();
  if (GameModeTargeting(*this).m_targetingMode != 1 ||
      !IdRules::IsMercenarySkillId(GameModeTargeting(*this).m_targetingSkillId))
    return false;
  // A mercenary skill on a cell is the mercenary's, not the player's: the click is used up.
  CGameActor* mercenary = CompanionTakingOrders(kCompanionMercenary);
  const int32_t state = mercenary ? mercenary->m_state : -1;
  if (state == 0 || state == 1 || state == 4) {
    mercenary->SetRecordA({kCommandSkillOnGround, x, y, GameModeTargeting(*this).m_targetingSkillLevel,
                           GameModeTargeting(*this).m_targetingSkillId, 0},
                          kCompanionMercenary);
  }
  a = 1;
  return true;
}

int CGameMode::PointAtCompanion(const PickEntry& node) {
  SetCursor(kCursorNormal);
  const CGameActor* actor = m_world ? m_world->FindActorOrPlayer(node.objectId) : nullptr;
  const bool alive = actor && actor->m_state != kActorStateDead;
  const bool targeting = IsTargetingActor(GameModeTargeting(*this).m_targetingMode);
  const CWorld* world = m_world.get();
  if (JobRules::IsHomunBaseJob(node.kind)) {
    const bool own = IsOwnHomunculus(node.objectId);
    const bool friendly = IsFriendlyHomunculus(actor, world);
    if (GameModeTargeting(*this).m_targetingSkillId != kSkillOnOwnHomunculus &&
        (!CompanionsFight(world) || own || friendly))
      return 0;
    if (!alive) return 0;
    const objectrules::MapFlags flags = FlagsOf(world);
    SetCursor((flags.pvp || flags.guildWar) && !own ? kCursorAttack : kCursorSkillValid);
    GameModeRequestGates(*this).m_heldMobTargetId = node.objectId;
    return 1;
  }
  const objectrules::Targeting targetingState{GameModeTargeting(*this).m_targetingMode,
                                              GameModeTargeting(*this).m_targetingSkillId};
  int32_t attackable = objectrules::StartValue(false, targetingState);
  if (CompanionsFight(world) && !IsOwnMercenary(node.objectId)) attackable = 1;
  if (FlagsOf(world).guildWar && actor) {
    // On guild-war maps another's companion is judged by its owner.
    switch (objectrules::JudgeOwner(*actor, world)) {
      case objectrules::Owner::kFriendly: attackable = objectrules::FriendlyValue(targetingState); break;
      case objectrules::Owner::kHostile: attackable = 1; break;
      case objectrules::Owner::kUnknown: break;
    }
  }
  if (attackable && alive) {
    SetCursor(targeting ? kCursorSkillValid : kCursorAttack);
    GameModeRequestGates(*this).m_heldPcTargetId = node.objectId;
    return 1;
  }
  SetCursor(targeting && alive ? kCursorSkillTarget : kCursorNormal);
  return 0;
}

int CGameMode::ClickOnCompanion(const PickEntry& node) {
  SetCursor(kCursorNormal);
  const bool fight = CompanionsFight(m_world.get());
  if (JobRules::IsHomunBaseJob(node.kind)) {
    const bool own = IsOwnHomunculus(node.objectId);
    if (GameModeTargeting(*this).m_targetingSkillId != kSkillOnOwnHomunculus && (!fight || own)) return 0;
    if (fight && !own) SetCursor(kCursorAttack);
    RequestAttack(node.objectId, 1);
    m_isContinuousAttack = 0;
    return 0;
  }
  int32_t attackable = objectrules::StartValue(
      false, {GameModeTargeting(*this).m_targetingMode, GameModeTargeting(*this).m_targetingSkillId});
  if (node.value != 0 || fight) attackable = 1;
  if (IsOwnMercenary(node.objectId) && GameModeTargeting(*this).m_targetingMode != 4) return 0;
  if (attackable) RequestAttack(node.objectId, 1);
  return 0;
}
