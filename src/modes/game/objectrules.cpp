// What the pointer does on an object: the cursor it shows and what a press does (talk to an NPC,
// attack, pick up, act on a ground unit, mark a monster for the homunculus). Attacks and targeted
// skills all leave through RequestAttack, which refuses while the player is overweight.
#include "actors/actormessages.h"
#include "actors/actorstates.h"
#include "actors/player.h"
#include "context/playerstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/requests/menupackets.h"
#include "modes/game/screenservices.h"
#include "modes/game/skilltargetingstate.h"
#include "modes/game/worldinputnames.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/actorpicknode.h"

using namespace worldinput;

namespace {

// ProcessHeldTargets: no held target decided the step.
constexpr int kNotHeld = -2;
constexpr int32_t kSkillsPassingWeight[] = {10000, 40000};
constexpr int32_t kNpcClickKind = 1;

bool NoCtrl() { return SwitchOn(worldinput::kSwitchNoCtrl); }

}  // namespace

void CGameMode::RequestAttack(int32_t targetId, int32_t once) {
  bool passes = false;
  for (int32_t skill : kSkillsPassingWeight) passes = passes || GameModeTargeting(*this).m_targetingSkillId == skill;
  if (!passes && IsOverweightForAttack(*this)) return;
  CPlayer* player = m_world ? m_world->m_player : nullptr;
  if (!player) return;
  if (GameModeTargeting(*this).m_targetingMode == 0) {
    player->HandleMessage(nullptr, kActorMsgPlayerAttack, targetId, once, 0, 0);
  } else if (GameModeTargeting(*this).m_targetingMode == 2 || GameModeTargeting(*this).m_targetingMode == 4) {
    player->HandleMessage(nullptr, kActorMsgPlayerSkillOnActor, targetId, GameModeTargeting(*this).m_targetingSkillId,
                          0, 0);
    player->HandleMessage(nullptr, kActorMsgPlayerSetSkillLevel, GameModeTargeting(*this).m_targetingSkillLevel, 0, 0,
                          0);
  }
}

void CGameMode::AttackClick(int32_t targetId, bool monster, bool heldCharacter) {
  HandleMessage(kReqSetActionHeld, 1, 0, 0, 0);
  m_lastAttackTargetId = targetId;
  if (monster) GameModeRequestGates(*this).m_heldMobTargetId = targetId;
  m_isReleasedSinceAction = 0;
  // The guild-war flag: attacks there are always single.
  const bool guildWar = m_world && m_world->m_mapRuleFlags[1] != 0;
  if (!guildWar && (IsCtrlHeld() || NoCtrl())) {
    RequestAttack(targetId, 0);
    // The held-character rules note a continuous attack only while no skill is targeted.
    if (!heldCharacter ||
        (GameModeTargeting(*this).m_targetingMode != 2 && GameModeTargeting(*this).m_targetingMode != 4))
      m_isContinuousAttack = 1;
  } else {
    RequestAttack(targetId, 1);
    m_isContinuousAttack = 0;
  }
}

void CGameMode::TalkToNpc(int32_t npcId) {
  CPlayer* player = m_world ? m_world->m_player : nullptr;
  const CGameActor* npc = m_world ? m_world->FindActor(npcId) : nullptr;
  if (!player || (player->m_state != kActorStateStand && player->m_state != kActorStateSit)) return;
  int32_t x = 0, y = 0;
  if (npc && WorldToCell(npc->m_pos.x, npc->m_pos.z, x, y)) {
    player->HandleMessage(nullptr, kActorMsgPlayerTurnToCell, x, y, 0, 0);
  }
  requests::SendBuilt(requests::BuildNpcClick(static_cast<uint32_t>(npcId), kNpcClickKind));
}

int CGameMode::ProcessPointer(int a, const PickEntry* object) {
  const CMouse& mouse = ShellState.Mouse;
  if (HandReportedActor(object)) return -1;
  if (InstanceUIWindows()->FindWindowById(kWindowIdCollection)) return a;
  if (m_world) m_world->PruneIdList();
  if (GameModeTargeting(*this).m_targetingMode == 1) return a;
  if (GameModeRequestGates(*this).m_isActionHeld) {
    SetCursor(kCursorAttack);
    if (m_isContinuousAttack) {
      if (Pressed(mouse.GetLButton())) {
        HandleMessage(kReqSetActionHeld, 0, 0, 0, 0);
      } else {
        SetCursor(kCursorNormal);
        if (!object) return a;
        a = 0;
      }
    } else {
      if (Held(mouse.GetLButton())) return 1;
      if (!object && !GameModeRequestGates(*this).m_heldPcTargetId && !GameModeRequestGates(*this).m_heldMobTargetId)
        GameModeRequestGates(*this).m_isActionHeld = 0;
    }
  } else if (!object) {
    if (m_isContinuousAttack || Pressed(mouse.GetLButton())) return a;
    if (mouse.GetXPos() != m_lastMouseX || mouse.GetYPos() != m_lastMouseY)
      GameModeRequestGates(*this).m_heldPcTargetId = GameModeRequestGates(*this).m_heldMobTargetId = 0;
    return a;
  }
  const int held = ProcessHeldTargets(a, object);
  if (held != kNotHeld) return held;
  if (object && a == 0) {
    ShowHoverName(static_cast<uint32_t>(object->objectId));
    return ProcessObject(*object, 0);
  }
  return a;
}

int CGameMode::ProcessHeldTargets(int a, const PickEntry* object) {
  if (m_isContinuousAttack || !m_world) return kNotHeld;
  if (GameModeRequestGates(*this).m_heldMobTargetId) {
    if (object && object->type == kNodeKindPet) {
      SetCursor(kCursorNormal);
      return 0;
    }
    if (object && object->type == kNodeKindCompanion) {
      SetCursor(kCursorNormal);
      ShowHoverName(static_cast<uint32_t>(object->objectId));
      return ProcessObject(*object, a);
    }
    CGameActor* monster = m_world->FindActor(GameModeRequestGates(*this).m_heldMobTargetId);
    if (!monster) {
      GameModeRequestGates(*this).m_heldMobTargetId = 0;
      return a;
    }
    return ProcessHeldMonster(object, *monster);
  }
  if (GameModeRequestGates(*this).m_heldPcTargetId) {
    CGameActor* character = m_world->FindActorOrPlayer(GameModeRequestGates(*this).m_heldPcTargetId);
    if (!character) {
      GameModeRequestGates(*this).m_heldPcTargetId = 0;
      return a;
    }
    return ProcessHeldCharacter(object, *character);
  }
  return kNotHeld;
}

int CGameMode::ProcessObject(const PickEntry& node, int a) {
  const PlayerState* context = ContextPlayer();
  int result = a;
  const bool own = context && static_cast<uint32_t>(node.objectId) == context->m_accountId;
  if (!own && node.type <= kNodeKindCompanion) {
    switch (node.type) {
      case kNodeKindActor: result = PointAtActor(node, a); break;
      case kNodeKindItem:
        SetCursor(kCursorPickUp);
        result = Held(ShellState.Mouse.GetLButton()) ? 2 : 1;
        break;
      case kNodeKindUnit:
        SetCursor(GameModeTargeting(*this).m_targetingMode == 5 ? kCursorSkillTarget
                  : IsUnitActedOn(node.kind)                    ? kCursorAttack
                                                                : kCursorNormal);
        result = Held(ShellState.Mouse.GetLButton()) ? 2 : 1;
        break;
      case kNodeKindCompanion: result = PointAtCompanion(node); break;
      default:
        // A pet takes no click.
        SetCursor(kCursorNormal);
        result = 0;
        break;
    }
  }
  const CMouse& mouse = ShellState.Mouse;
  if (!Pressed(mouse.GetLButton()) && !Pressed(mouse.GetRButton())) return result;
  return ClickOnActor(node, result);
}
