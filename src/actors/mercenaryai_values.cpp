// The rules behind the companion functions: which targets the homunculus may take, where a unit
// stands to reach an actor with a skill, and the reach raised to its target's size.
#include <cmath>
#include <cstdint>

#include "actors/actorhooks.h"
#include "actors/gameactor.h"
#include "actors/mercenaryai.h"
#include "context/companionstate.h"
#include "context/guildinfo.h"
#include "context/partyqueries.h"
#include "context/playerstate.h"
#include "context/socialstate.h"
#include "core/lua/luabridge.h"
#include "world/world.h"

namespace {

enum MapRuleFlag { kFlagPvp = 0, kFlagGuildWar = 1, kFlagBattlefield = 2 };

bool MapFlag(const CWorld& world, int flag) { return world.m_mapRuleFlags[flag] != 0; }

}  // namespace

bool CMercenaryAI::PassesHomunculusTargetCheck(int32_t targetId, bool withHomunculus) {
  const PlayerState* playerState = ContextPlayer();
  const CompanionState* companionState = ContextCompanions();
  const SocialState* socialState = ContextSocial();
  const CWorld* world = CMercenaryAI::StepWorld();
  if (!playerState || !world) return false;
  if (static_cast<uint32_t>(targetId) == playerState->m_accountId) return true;
  if (withHomunculus && companionState->IsOwnHomunId(targetId)) return true;
  if (world->IsIdListed(targetId)) return true;
  if (!MapFlag(*world, kFlagBattlefield)) {
    if (ContextIsPartyMemberAccount(targetId, 1)) return true;
    const CGameActor* target = MapFlag(*world, kFlagGuildWar) ? FindWorldActor(targetId) : nullptr;
    if (target) {
      const int32_t guild = target->GetGuildId();
      // Two actors without a guild are no guild mates.
      if (guild != 0 && (guild == socialState->m_guildId || GuildInfo.IsAlliedGuild(guild))) return true;
    }
    return false;
  }
  const int32_t team = MercenaryAIHooks.playerBattleTeam();
  const CGameActor* target = FindWorldActor(targetId);
  return target && team != -1 && MercenaryAIHooks.actorBattleTeam(*target) == team;
}

int32_t CMercenaryAI::RaiseRangeToTargetRadius(int32_t unitId, int32_t range) {
  const int32_t radius = CommandTargetRadius(unitId);
  return radius >= 0 && range < radius ? radius : range;
}

void CMercenaryAI::PlaceWithinSkillRange(int32_t unitId, const CGameActor* actor, int32_t& x, int32_t& y, int32_t skill,
                                         int32_t level) {
  const PlayerState* playerState = ContextPlayer();
  const CompanionState* companionState = ContextCompanions();
  const CWorld* world = CMercenaryAI::StepWorld();
  if (!actor || !playerState || !world) return;
  if (static_cast<uint32_t>(actor->m_gid) == playerState->m_accountId || companionState->IsOwnUnitId(actor->m_gid))
    return;
  const CGameActor* unit = FindWorldActor(unitId);
  if (!unit) return;
  int32_t range = skill != 0 ? MercenaryAIHooks.skillAttackRange(skill, level) : 0;
  range = RaiseRangeToTargetRadius(unitId, range);
  if (range <= 0) return;
  int32_t ux = 0, uy = 0;
  CellOf(*unit, ux, uy);
  const float dx = static_cast<float>(static_cast<int64_t>(ux) - x);
  const float dy = static_cast<float>(static_cast<int64_t>(y) - uy);
  const float distance = std::sqrt(dy * dy + dx * dx);
  // On the unit's own cell there is no side to come from: the cell stays.
  if (!(distance > 0.0f)) return;
  const float angle = std::acos(dx / distance);
  const float r = static_cast<float>(range);
  int32_t nx = LuaNumberToInt32(static_cast<double>(static_cast<float>(x) + std::cos(angle) * r));
  int32_t ny = LuaNumberToInt32(static_cast<double>(static_cast<float>(y) - std::sin(angle) * r));
  if (!MercenaryAIHooks.canWalkTo(nx, ny) && !MercenaryAIHooks.findReachableCellOnLine(nx, ny)) {
    nx = ux;
    ny = uy;
  }
  x = nx;
  y = ny;
}
