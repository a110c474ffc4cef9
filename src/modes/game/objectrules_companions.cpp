// The object rules for companions under the pointer: a homunculus or a mercenary (or another's
// summoned creature) is a target only on maps that allow fighting other players, and never when it
// is the player's own, unless a skill is cast on the player's own homunculus (231) or in mode 4.
#include "actors/gameactor.h"
#include "context/clientcontext.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/worldinputnames.h"
#include "world/actorpicknode.h"

using namespace worldinput;

namespace {

constexpr int32_t kSkillOnOwnHomunculus = 231;

// The maps where companions may be fought: the PvP flag, the guild-war flag or map property 16.
bool CompanionsFight(const CWorld* world) {
  const CClientContext* context = InstanceCClientContext();
  const int32_t* property16 = context ? context->GetMapProperty16() : nullptr;
  const bool flags = world && (world->m_mapRuleFlags[0] != 0 || world->m_mapRuleFlags[1] != 0);
  return flags || (property16 && *property16 != 0);
}

bool PlayersOrGuildWar(const CWorld* world) {
  return world && (world->m_mapRuleFlags[0] != 0 || world->m_mapRuleFlags[1] != 0);
}

bool IsOwnHomunculus(int32_t id) {
  const CClientContext* context = InstanceCClientContext();
  return context && context->IsOwnHomunId(id);
}

bool IsOwnMercenary(int32_t id) {
  const CClientContext* context = InstanceCClientContext();
  return context && context->IsOwnMercenaryId(id);
}

// A companion is the target of a character's decision: Shift starts it as for a character.
int32_t CompanionStartValue() { return CGameMode::IsShiftHeld() ? 1 : 0; }

bool IsTargetingActor(int32_t mode) { return mode == 2 || mode == 4; }

}  // namespace

int CGameMode::PointAtCompanion(const PickEntry& node) {
  SetCursor(kCursorNormal);
  const CGameActor* actor = m_world ? m_world->FindActorOrPlayer(node.objectId) : nullptr;
  const bool alive = actor && actor->m_state != kPlayerStateDead;
  const bool targeting = IsTargetingActor(m_targetingMode);
  if (CClientContext::IsHomunBaseJob(node.kind)) {
    const bool own = IsOwnHomunculus(node.objectId);
    if (m_targetingSkillId != kSkillOnOwnHomunculus && (!CompanionsFight(m_world.get()) || own)) return 0;
    if (!alive) return 0;
    SetCursor(PlayersOrGuildWar(m_world.get()) && !own ? kCursorAttack : kCursorSkillValid);
    m_heldMobTargetId = node.objectId;
    return 1;
  }
  int32_t attackable = CompanionStartValue();
  if (CompanionsFight(m_world.get()) && !IsOwnMercenary(node.objectId)) attackable = 1;
  if (attackable && alive) {
    SetCursor(targeting ? kCursorSkillValid : kCursorAttack);
    m_heldPcTargetId = node.objectId;
    return 1;
  }
  SetCursor(targeting && alive ? kCursorSkillTarget : kCursorNormal);
  return 0;
}

int CGameMode::ClickOnCompanion(const PickEntry& node) {
  SetCursor(kCursorNormal);
  const bool fight = CompanionsFight(m_world.get());
  if (CClientContext::IsHomunBaseJob(node.kind)) {
    const bool own = IsOwnHomunculus(node.objectId);
    if (m_targetingSkillId != kSkillOnOwnHomunculus && (!fight || own)) return 0;
    if (fight && !own) SetCursor(kCursorAttack);
    RequestAttack(node.objectId, 1);
    m_isContinuousAttack = 0;
    return 0;
  }
  int32_t attackable = CompanionStartValue();
  if (node.value != 0 || fight) attackable = 1;
  if (IsOwnMercenary(node.objectId) && m_targetingMode != 4) return 0;
  if (attackable) RequestAttack(node.objectId, 1);
  return 0;
}
