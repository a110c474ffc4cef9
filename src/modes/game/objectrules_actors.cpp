// The object rules for actors: the attack decision, the pointer over an NPC, portal, character or
// monster, the press on them, the held-target rules and the party list's targeting.
#include "actors/player.h"
#include "context/clientcontext.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "modes/game/followstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/worldinputnames.h"
#include "world/actorpicknode.h"
#include "world/worldstate.h"

using namespace worldinput;

namespace {

constexpr int32_t kHomunculusAttack = 3;

// The world's flags as the map-type packets set them.
struct MapFlags {
  bool pvp = false, guildWar = false, teamBattle = false, type2 = false;
};
MapFlags FlagsOf(const CWorld* world) {
  if (!world) return {};
  return {world->m_mapRuleFlags[0] != 0, world->m_mapRuleFlags[1] != 0, world->m_mapRuleFlags[2] != 0,
          world->m_mapRuleFlags[3] != 0};
}

bool IsTargeting(int32_t mode) { return mode == 2 || mode == 4; }

}  // namespace

namespace {

// The attack decision's start value: a monster without Shift, a character with it; a support skill
// being targeted turns the sense round. Display kinds come with the skill tables: none yet.
int32_t StartValue(bool monster) {
  const bool shift = CGameMode::IsShiftHeld();
  return monster ? !shift : shift;
}

bool IsOfPlayersGuild(const CGameActor& actor) {
  const CClientContext* context = InstanceCClientContext();
  return actor.GetGuildId() != 0 && context && actor.GetGuildId() == context->m_guildId;
}

}  // namespace

int CGameMode::PointAtActor(const PickEntry& node, int a) {
  (void)a;
  const CMouse& mouse = ShellState.Mouse;
  const int32_t job = node.kind;
  const CClientContext* context = InstanceCClientContext();
  CGameActor* actor = m_world ? m_world->FindActorOrPlayer(node.objectId) : nullptr;
  const bool alive = actor && actor->m_state != kPlayerStateDead;
  const bool targeting = IsTargeting(m_targetingMode);
  if (job != kJobWarpPortal && context && context->CompareActorKind(node.objectId, job)) {
    SetCursor(kCursorTalk);
    return Held(mouse.GetLButton()) ? 2 : 1;
  }
  if (job == kJobWarpPortal) {
    SetCursor(kCursorPortal);
    return 2;
  }
  if (CGameActor::IsPlayerJob(job)) {
    const MapFlags flags = FlagsOf(m_world.get());
    int32_t attackable = StartValue(false);
    if (flags.teamBattle) {
      attackable = actor ? 1 : 0;
    } else if (flags.guildWar && actor) {
      attackable = IsOfPlayersGuild(*actor) ? 0 : 1;
    } else if (!flags.guildWar && (node.value != 0 || flags.pvp || flags.type2) &&
               !(context && context->IsPartyMemberAccount(node.objectId, 1))) {
      attackable = 1;
    }
    if (attackable && alive) {
      SetCursor(targeting ? kCursorSkillValid : kCursorAttack);
      m_heldPcTargetId = node.objectId;
      return 1;
    }
    SetCursor(targeting && alive ? kCursorSkillTarget : kCursorNormal);
    if (mouse.GetLButton() == CMouse::BUTTON_UP && !m_isActionHeld && !m_heldMobTargetId) {
      m_heldPcTargetId = node.objectId;
    }
    return 0;
  }
  if (CGameActor::IsNpcSpriteJob(job)) {
    SetCursor(kCursorTalk);
    return Held(mouse.GetLButton()) ? 2 : 1;
  }
  if (!CGameActor::IsMonsterJob(job)) return 1;
  const MapFlags flags = FlagsOf(m_world.get());
  int32_t attackable = StartValue(true);
  if (actor && IsOfPlayersGuild(*actor) && flags.guildWar) attackable = 0;
  if (SwitchOn("/noshift")) attackable = 1;
  if (m_isReleasedSinceAction) {
    const bool pet = actor && actor->m_objectType == kObjectTypePet;
    if (attackable && alive) {
      SetCursor(targeting ? kCursorSkillValid : pet ? kCursorNormal : kCursorAttack);
    } else {
      SetCursor(targeting ? kCursorSkillTarget : kCursorNormal);
    }
  }
  if (Pressed(mouse.GetRButton()) && IsAltHeld() && m_world) m_world->AddListedId(node.objectId);
  if (mouse.GetLButton() == CMouse::BUTTON_UP && !m_isActionHeld) m_heldMobTargetId = node.objectId;
  return Held(mouse.GetLButton()) || Held(mouse.GetRButton()) ? 2 : 1;
}

int CGameMode::ClickOnActor(const PickEntry& node, int result) {
  const CMouse& mouse = ShellState.Mouse;
  const CClientContext* context = InstanceCClientContext();
  const bool left = Pressed(mouse.GetLButton());
  switch (node.type) {
    case kNodeKindActor: break;
    case kNodeKindItem:
      if (left && m_targetingMode == 0 && m_world && m_world->m_player) {
        m_world->m_player->HandleMessage(nullptr, kPlayerMsgPickUp, node.objectId, 0, 0, 0);
      }
      return result;
    case kNodeKindUnit: {
      if (!IsUnitActedOn(node.kind) && m_targetingMode != 5) return result;
      if (!m_world || !m_world->m_player) return result;
      const int32_t record[4] = {m_targetingMode, m_targetingSkillId, m_targetingSkillRange, m_targetingSkillLevel};
      int32_t once = 0;
      if (IsUnitActedOn(node.kind) && !(m_targetingSkillId >= 215 && m_targetingSkillId <= 218)) {
        HandleMessage(kReqSetActionHeld, 1, 0, 0, 0);
        m_isReleasedSinceAction = 0;
        const bool continuous = IsCtrlHeld() || SwitchOn("/noctrl");
        once = continuous ? 0 : 1;
        m_isContinuousAttack = continuous ? 1 : 0;
      }
      m_world->m_player->HandleMessage(nullptr, kPlayerMsgActOnUnit, node.objectId, reinterpret_cast<intptr_t>(record),
                                       once, 0);
      return result;
    }
    case kNodeKindCompanion: return ClickOnCompanion(node);
    default: SetCursor(kCursorNormal); return 0;
  }
  const int32_t job = node.kind;
  if (job == kJobWarpPortal) return result;
  if (context && context->CompareActorKind(node.objectId, job)) {
    TalkToNpc(node.objectId);
    return result;
  }
  const bool own = context && static_cast<uint32_t>(node.objectId) == context->m_accountId;
  CGameActor* actor = m_world ? m_world->FindActorOrPlayer(node.objectId) : nullptr;
  if (CGameActor::IsMonsterJob(job)) {
    int32_t attackable = SwitchOn("/noshift") ? 1 : StartValue(true);
    if (actor && IsOfPlayersGuild(*actor) && FlagsOf(m_world.get()).guildWar) attackable = 0;
    if (Pressed(mouse.GetRButton()) && IsAltHeld()) {
      GiveHomunculusOrder(node.objectId);
      return result;
    }
    if (left && attackable && !IsAltHeld()) {
      AttackClick(node.objectId, true);
    } else if (!m_isContinuousAttack && mouse.GetLButton() == CMouse::BUTTON_RELEASED) {
      m_heldMobTargetId = 0;
    }
    return result;
  }
  if (CGameActor::IsPlayerJob(job)) {
    if (own && m_targetingMode != 4) return result;
    const MapFlags flags = FlagsOf(m_world.get());
    int32_t attackable = StartValue(false);
    if (node.value != 0 || flags.pvp) attackable = 1;
    if (SwitchOn("/noshift")) attackable = 1;
    if (attackable) AttackClick(node.objectId, false);
  }
  return result;
}

void CGameMode::GiveHomunculusOrder(int32_t monsterId) {
  CClientContext* context = InstanceCClientContext();
  if (!WorldState.HasHomunculus) return;
  CGameActor* homunculus = m_world && context ? m_world->FindActor(context->m_homunId) : nullptr;
  if (!homunculus) return;
  CompanionOrders& orders = m_homunculusOrders;
  if (IsShiftHeld()) {
    homunculus->SetRecordB({kHomunculusAttack, 0, 0, 0, 0, monsterId}, 0);
  } else if (orders.pendingTargetSet && orders.pendingTarget == monsterId) {
    homunculus->SetRecordA({kHomunculusAttack, 0, 0, 0, 0, orders.pendingTarget}, 0);
    orders.pendingTargetSet = 0;
  } else {
    // The first Alt + right click only marks the monster; a second one on it gives the order.
    m_world->AddListedId(monsterId);
    SetCursor(kCursorSkillValid);
    orders.pendingTarget = monsterId;
    orders.pendingX = orders.pendingY = 0;
    orders.moveGiven = 0;
    orders.pendingTargetSet = 1;
  }
  orders.orderGivenOnObject = 1;
}

int CGameMode::ProcessHeldMonster(const PickEntry* node, CGameActor& monster) {
  (void)node;
  const CMouse& mouse = ShellState.Mouse;
  int32_t attackable = StartValue(true);
  const bool pet = monster.m_objectType == kObjectTypePet;
  if (IsTargeting(m_targetingMode)) {
    SetCursor(kCursorSkillValid);
  } else if (pet) {
    SetCursor(kCursorNormal);
  } else if (FlagsOf(m_world.get()).guildWar && IsOfPlayersGuild(monster)) {
    SetCursor(kCursorNormal);
    attackable = 0;
  } else {
    SetCursor(kCursorAttack);
  }
  if (SwitchOn("/noshift")) attackable = 1;
  if (Pressed(mouse.GetRButton()) && IsAltHeld()) GiveHomunculusOrder(monster.m_gid);
  if (Pressed(mouse.GetLButton()) && attackable && !IsAltHeld()) {
    AttackClick(m_heldMobTargetId, true);
  } else if (!m_isContinuousAttack && mouse.GetLButton() == CMouse::BUTTON_RELEASED) {
    m_heldMobTargetId = 0;
  }
  const bool moved = mouse.GetXPos() != m_lastMouseX || mouse.GetYPos() != m_lastMouseY;
  if (moved && !m_isContinuousAttack && mouse.GetLButton() == CMouse::BUTTON_UP) m_heldMobTargetId = 0;
  if (monster.m_state == kPlayerStateDead) m_heldMobTargetId = 0;
  return 1;
}

int CGameMode::ProcessHeldCharacter(const PickEntry* node, CGameActor& character) {
  const CMouse& mouse = ShellState.Mouse;
  int32_t attackable = StartValue(false);
  if (node && (node->value != 0 || FlagsOf(m_world.get()).pvp)) attackable = 1;
  const bool alive = character.m_state != kPlayerStateDead;
  const bool targeting = IsTargeting(m_targetingMode);
  int result = 0;
  if (attackable && alive) {
    SetCursor(targeting ? kCursorSkillValid : kCursorAttack);
    result = 1;
  } else {
    SetCursor(targeting && alive ? kCursorSkillTarget : kCursorNormal);
  }
  if (Pressed(mouse.GetLButton()) && attackable && !IsAltHeld()) AttackClick(m_heldPcTargetId, false);
  if (Pressed(mouse.GetRButton()) && IsShiftHeld()) {
    if (CheckOverweight()) return result;
    HandleMessage(kReqSetActionHeld, 1, 0, 0, 0);
    FollowState.charId = static_cast<uint32_t>(character.m_charId);
    m_isReleasedSinceAction = 0;
  }
  if (mouse.GetXPos() != m_lastMouseX || mouse.GetYPos() != m_lastMouseY) m_heldPcTargetId = 0;
  return result;
}

void CGameMode::TargetFromPartyList(int32_t accountId) {
  if (m_isDead) return;
  const CClientContext* context = InstanceCClientContext();
  int32_t value = IsShiftHeld() ? 1 : 0;
  if (IsTargeting(m_targetingMode)) {
    const MapFlags flags = FlagsOf(m_world.get());
    if ((flags.pvp || flags.type2) && !(context && context->IsPartyMemberAccount(accountId, 1))) value = 1;
  }
  const bool own = context && static_cast<uint32_t>(accountId) == context->m_accountId;
  if (own && m_targetingMode != 4) return;
  if (!Pressed(ShellState.Mouse.GetLButton()) || value != 1 || IsAltHeld()) return;
  HandleMessage(kReqSetActionHeld, 1, 0, 0, 0);
  m_isReleasedSinceAction = 0;
  const bool guildWar = FlagsOf(m_world.get()).guildWar;
  if (!guildWar && (IsCtrlHeld() || SwitchOn("/noctrl"))) {
    RequestAttack(accountId, 0);
    m_isContinuousAttack = 1;
  } else {
    RequestAttack(accountId, 1);
    m_isContinuousAttack = 0;
  }
}
