// The object rules for actors: the attack decision, the pointer over an NPC, portal, character or
// monster, the press on them, the held-target rules and the party list's targeting.
#include "actors/actormessages.h"
#include "actors/actorstates.h"
#include "actors/player.h"
#include "context/appearancequeries.h"
#include "context/contextaccess.h"
#include "context/partyqueries.h"
#include "context/playerstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "modes/game/attackdecision.h"
#include "modes/game/followstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/screenservices.h"
#include "modes/game/skilltargetingstate.h"
#include "modes/game/worldinputnames.h"
#include "world/actorpicknode.h"
#include "world/worldstate.h"

using namespace worldinput;

namespace {

using objectrules::FlagsOf;
using objectrules::IsOfPlayersGuild;
using objectrules::IsTargeting;

objectrules::Targeting TargetingOf(const CGameMode& mode) {
  return {GameModeTargeting(mode).m_targetingMode, GameModeTargeting(mode).m_targetingSkillId};
}

// A monster of the player's guild is not attacked on maps of property 8 or the guild-war flag.
bool IsGuardedMonster(const CGameActor& monster, const CWorld* world) {
  return IsOfPlayersGuild(monster) && (FlagsOf(world).guildWar || objectrules::MapProperty8());
}

}  // namespace

int CGameMode::PointAtActor(const PickEntry& node, int a) {
  (void)a;
  const CMouse& mouse = ShellState.Mouse;
  const int32_t job = node.kind;
  const bool context = HasClientContext();
  CGameActor* actor = m_world ? m_world->FindActorOrPlayer(node.objectId) : nullptr;
  const bool alive = actor && actor->m_state != kActorStateDead;
  const bool targeting = IsTargeting(GameModeTargeting(*this).m_targetingMode);
  if (job != kJobWarpPortal && context && ContextCompareActorKind(node.objectId, job)) {
    SetCursor(kCursorTalk);
    return Held(mouse.GetLButton()) ? 2 : 1;
  }
  if (job == kJobWarpPortal) {
    SetCursor(kCursorPortal);
    return 2;
  }
  if (CGameActor::IsPlayerJob(job)) {
    const int32_t attackable =
        objectrules::CharacterAttackable(&node, node.objectId, actor, false, TargetingOf(*this), m_world.get());
    if (attackable && alive) {
      SetCursor(targeting ? kCursorSkillValid : kCursorAttack);
      GameModeRequestGates(*this).m_heldPcTargetId = node.objectId;
      return 1;
    }
    SetCursor(targeting && alive ? kCursorSkillTarget : kCursorNormal);
    if (mouse.GetLButton() == CMouse::BUTTON_UP && !GameModeRequestGates(*this).m_isActionHeld &&
        !GameModeRequestGates(*this).m_heldMobTargetId) {
      GameModeRequestGates(*this).m_heldPcTargetId = node.objectId;
    }
    return 0;
  }
  if (CGameActor::IsNpcSpriteJob(job)) {
    SetCursor(kCursorTalk);
    return Held(mouse.GetLButton()) ? 2 : 1;
  }
  if (!CGameActor::IsMonsterJob(job)) return 1;
  int32_t attackable = objectrules::StartValue(true, TargetingOf(*this));
  if (actor && IsGuardedMonster(*actor, m_world.get())) attackable = 0;
  if (SwitchOn(worldinput::kSwitchNoShift)) attackable = 1;
  if (m_isReleasedSinceAction) {
    const bool pet = actor && actor->m_objectType == kObjectTypePet;
    if (attackable && alive) {
      SetCursor(targeting ? kCursorSkillValid : pet ? kCursorNormal : kCursorAttack);
    } else {
      SetCursor(targeting ? kCursorSkillTarget : kCursorNormal);
    }
  }
  if (Pressed(mouse.GetRButton()) && IsAltHeld() && m_world) m_world->AddListedId(node.objectId);
  if (mouse.GetLButton() == CMouse::BUTTON_UP && !GameModeRequestGates(*this).m_isActionHeld)
    GameModeRequestGates(*this).m_heldMobTargetId = node.objectId;
  return Held(mouse.GetLButton()) || Held(mouse.GetRButton()) ? 2 : 1;
}

int CGameMode::ClickOnActor(const PickEntry& node, int result) {
  const CMouse& mouse = ShellState.Mouse;
  const PlayerState* context = ContextPlayer();
  const bool left = Pressed(mouse.GetLButton());
  switch (node.type) {
    case kNodeKindActor: break;
    case kNodeKindItem:
      if (left && GameModeTargeting(*this).m_targetingMode == 0 && m_world && m_world->m_player) {
        m_world->m_player->HandleMessage(nullptr, kActorMsgPlayerPickUp, node.objectId, 0, 0, 0);
      }
      return result;
    case kNodeKindUnit: {
      if (!IsUnitActedOn(node.kind) && GameModeTargeting(*this).m_targetingMode != 5) return result;
      if (!m_world || !m_world->m_player) return result;
      const int32_t record[4] = {GameModeTargeting(*this).m_targetingMode, GameModeTargeting(*this).m_targetingSkillId,
                                 GameModeTargeting(*this).m_targetingSkillRange,
                                 GameModeTargeting(*this).m_targetingSkillLevel};
      int32_t once = 0;
      if (IsUnitActedOn(node.kind) &&
          !(GameModeTargeting(*this).m_targetingSkillId >= 215 && GameModeTargeting(*this).m_targetingSkillId <= 218)) {
        HandleMessage(kReqSetActionHeld, 1, 0, 0, 0);
        m_isReleasedSinceAction = 0;
        const bool continuous = IsCtrlHeld() || SwitchOn(worldinput::kSwitchNoCtrl);
        once = continuous ? 0 : 1;
        m_isContinuousAttack = continuous ? 1 : 0;
      }
      m_world->m_player->HandleMessage(nullptr, kActorMsgPlayerSkillOnGroundObject, node.objectId,
                                       reinterpret_cast<intptr_t>(record), once, 0);
      return result;
    }
    case kNodeKindCompanion: return ClickOnCompanion(node);
    default: SetCursor(kCursorNormal); return 0;
  }
  const int32_t job = node.kind;
  if (job == kJobWarpPortal) return result;
  if (context && ContextCompareActorKind(node.objectId, job)) {
    TalkToNpc(node.objectId);
    return result;
  }
  const bool own = context && static_cast<uint32_t>(node.objectId) == context->m_accountId;
  CGameActor* actor = m_world ? m_world->FindActorOrPlayer(node.objectId) : nullptr;
  if (CGameActor::IsMonsterJob(job)) {
    int32_t attackable = SwitchOn(worldinput::kSwitchNoShift) ? 1 : objectrules::StartValue(true, TargetingOf(*this));
    if (actor && IsGuardedMonster(*actor, m_world.get())) attackable = 0;
    if (GiveCompanionOrdersOnTarget(node.objectId, attackable != 0, true)) return result;
    if (left && attackable && !IsAltHeld()) {
      AttackClick(node.objectId, true);
    } else if (!m_isContinuousAttack && mouse.GetLButton() == CMouse::BUTTON_RELEASED) {
      GameModeRequestGates(*this).m_heldMobTargetId = 0;
    }
    return result;
  }
  if (CGameActor::IsPlayerJob(job)) {
    int32_t attackable = objectrules::StartValue(false, TargetingOf(*this));
    if (node.value != 0 || FlagsOf(m_world.get()).pvp || objectrules::MapProperty16()) attackable = 1;
    if (SwitchOn(worldinput::kSwitchNoShift)) attackable = 1;
    // A targeted companion skill goes to its companion when it takes orders.
    if (attackable && left && GiveCompanionSkill(node.objectId)) return result;
    if (own && GameModeTargeting(*this).m_targetingMode != 4) return result;
    if (attackable) AttackClick(node.objectId, false);
  }
  return result;
}

int CGameMode::ProcessHeldMonster(const PickEntry* node, CGameActor& monster) {
  (void)node;
  const CMouse& mouse = ShellState.Mouse;
  int32_t attackable = objectrules::StartValue(true, TargetingOf(*this));
  const bool pet = monster.m_objectType == kObjectTypePet;
  if (IsTargeting(GameModeTargeting(*this).m_targetingMode)) {
    SetCursor(kCursorSkillValid);
  } else if (pet) {
    SetCursor(kCursorNormal);
  } else if (IsGuardedMonster(monster, m_world.get())) {
    SetCursor(kCursorNormal);
    attackable = 0;
  } else {
    SetCursor(kCursorAttack);
  }
  if (SwitchOn(worldinput::kSwitchNoShift)) attackable = 1;
  if (GiveCompanionOrdersOnTarget(GameModeRequestGates(*this).m_heldMobTargetId, attackable != 0, true)) return 1;
  if (Pressed(mouse.GetLButton()) && attackable && !IsAltHeld()) {
    AttackClick(GameModeRequestGates(*this).m_heldMobTargetId, true);
  } else if (!m_isContinuousAttack && mouse.GetLButton() == CMouse::BUTTON_RELEASED) {
    GameModeRequestGates(*this).m_heldMobTargetId = 0;
  }
  const bool moved = mouse.GetXPos() != m_lastMouseX || mouse.GetYPos() != m_lastMouseY;
  if (moved && !m_isContinuousAttack && mouse.GetLButton() == CMouse::BUTTON_UP)
    GameModeRequestGates(*this).m_heldMobTargetId = 0;
  // The held monster keeps its name balloon while the pointer rests on it.
  ShowHoverName(static_cast<uint32_t>(GameModeRequestGates(*this).m_heldMobTargetId));
  if (monster.m_state == kActorStateDead) GameModeRequestGates(*this).m_heldMobTargetId = 0;
  return 1;
}

int CGameMode::ProcessHeldCharacter(const PickEntry* node, CGameActor& character) {
  const CMouse& mouse = ShellState.Mouse;
  // Companions are judged by their owners on guild-war maps.
  const int32_t attackable = objectrules::CharacterAttackable(node, GameModeRequestGates(*this).m_heldPcTargetId,
                                                              &character, true, TargetingOf(*this), m_world.get());
  const bool alive = character.m_state != kActorStateDead;
  const bool targeting = IsTargeting(GameModeTargeting(*this).m_targetingMode);
  int result = 0;
  if (attackable && alive) {
    SetCursor(targeting ? kCursorSkillValid : kCursorAttack);
    result = 1;
  } else {
    SetCursor(targeting && alive ? kCursorSkillTarget : kCursorNormal);
  }
  // The companions' Alt orders only on a living character that may be fought, while no skill is
  // targeted; a targeted companion skill ends the rules either way.
  const bool altOrders =
      (attackable || FlagsOf(m_world.get()).guildWar) && alive && GameModeTargeting(*this).m_targetingMode == 0;
  if (GiveCompanionOrdersOnTarget(GameModeRequestGates(*this).m_heldPcTargetId, attackable != 0, altOrders))
    return result;
  if (Pressed(mouse.GetLButton()) && attackable && !IsAltHeld())
    AttackClick(GameModeRequestGates(*this).m_heldPcTargetId, false, true);
  if (Pressed(mouse.GetRButton()) && IsShiftHeld()) {
    if (IsOverweightForAttack(*this)) return result;
    HandleMessage(kReqSetActionHeld, 1, 0, 0, 0);
    FollowState.charId = static_cast<uint32_t>(character.m_charId);
    m_isReleasedSinceAction = 0;
  }
  // The character keeps its name balloon while the pointer rests; a move lets go of it.
  if (mouse.GetXPos() != m_lastMouseX || mouse.GetYPos() != m_lastMouseY) {
    GameModeRequestGates(*this).m_heldPcTargetId = 0;
  } else {
    ShowHoverName(static_cast<uint32_t>(GameModeRequestGates(*this).m_heldPcTargetId));
  }
  return result;
}

void CGameMode::TargetFromPartyList(int32_t accountId) {
  if (GameModeRequestGates(*this).m_isDead) return;
  const PlayerState* context = ContextPlayer();
  int32_t value = IsShiftHeld() ? 1 : 0;
  if (IsTargeting(GameModeTargeting(*this).m_targetingMode)) {
    if (objectrules::FriendlyValue(TargetingOf(*this))) value = 1;
    const objectrules::MapFlags flags = FlagsOf(m_world.get());
    if (flags.pvp || flags.type2) {
      if (!(context && ContextIsPartyMemberAccount(accountId, 1))) value = 1;
    } else if (flags.guildWar) {
      // On guild-war maps a member on the map who is of neither the player's guild nor an allied one.
      const CGameActor* member = m_world ? m_world->FindActor(accountId) : nullptr;
      if (member && !IsOfPlayersGuild(*member) && !objectrules::IsOfAlliedGuild(*member)) value = 1;
    }
  }
  const bool own = context && static_cast<uint32_t>(accountId) == context->m_accountId;
  if (own && GameModeTargeting(*this).m_targetingMode != 4) return;
  if (!Pressed(ShellState.Mouse.GetLButton()) || value != 1 || IsAltHeld()) return;
  HandleMessage(kReqSetActionHeld, 1, 0, 0, 0);
  m_isReleasedSinceAction = 0;
  const bool guildWar = FlagsOf(m_world.get()).guildWar;
  if (!guildWar && (IsCtrlHeld() || SwitchOn(worldinput::kSwitchNoCtrl))) {
    RequestAttack(accountId, 0);
    m_isContinuousAttack = 1;
  } else {
    RequestAttack(accountId, 1);
    m_isContinuousAttack = 0;
  }
}
