// "GetV": the values a companion script reads of an actor, of the player or of the companion.
#include <lua.hpp>

#include <array>
#include <cstdint>
#include <initializer_list>

#include "actors/actorstates.h"
#include "actors/gameactor.h"
#include "actors/mercenaryai.h"
#include "actors/mercenaryai_lua.h"
#include "context/companionstate.h"
#include "context/contextaccess.h"
#include "context/playerstate.h"
#include "context/skilloperations.h"
#include "context/snapshotstate.h"
#include "world/world.h"

namespace {

// What one value id gives: up to two numbers (ids unsigned), or the call's last argument.
struct ValueResult {
  int count = 0;
  int32_t values[2] = {};
  bool isId = false;
  bool lastArgument = false;
};

int32_t UnitValue(int kind, int32_t id, int which) {
  const PlayerState* playerState = ContextPlayer();
  const SnapshotValues* snapshotValues = ContextSnapshot();
  const CompanionState* companionState = ContextCompanions();
  if (!playerState) return -1;
  if (id == AiPlayerId()) {
    const int32_t player[4] = {playerState->m_hp, snapshotValues->m_sp, playerState->m_maxHp, snapshotValues->m_maxSp};
    return player[which];
  }
  const bool own =
      kind == CMercenaryAI::kHomunculus ? companionState->IsOwnHomunId(id) : companionState->IsOwnMercenaryId(id);
  if (!own) return -1;
  if (kind == CMercenaryAI::kHomunculus) {
    const int32_t values[4] = {companionState->m_homun.hp, companionState->m_homun.sp, companionState->m_homun.maxHp,
                               companionState->m_homun.maxSp};
    return values[which];
  }
  const int32_t values[4] = {companionState->m_merc.hp, companionState->m_merc.sp, companionState->m_merc.maxHp,
                             companionState->m_merc.maxSp};
  return values[which];
}

int32_t SkillRangeValue(int kind, int32_t id, int32_t skill, int32_t level, bool byLevel) {
  const bool context = HasClientContext();
  if (!context) return 1;
  const SkillInfoRecord record =
      kind == CMercenaryAI::kHomunculus ? ContextGetHomunSkill(skill) : ContextGetMercenarySkill(skill);
  if (record.known == 0) return 1;
  const int32_t range = byLevel ? MercenaryAIHooks.skillAttackRange(skill, level) : record.range;
  return CMercenaryAI::RaiseRangeToTargetRadius(id, range);
}

ValueResult CellValue(int kind, const CGameActor* actor, int32_t id, int32_t skill, int32_t level) {
  ValueResult result{2, {-1, -1}};
  const PlayerState* playerState = ContextPlayer();
  const CompanionState* companionState = ContextCompanions();
  if (!actor || !playerState) return result;
  const bool homunculus = kind == CMercenaryAI::kHomunculus;
  if (static_cast<uint32_t>(id) != playerState->m_accountId) {
    if (CMercenaryAI::IsHidden(*actor)) return result;
    if (homunculus && !companionState->IsOwnHomunId(id) && !CMercenaryAI::PassesHomunculusTargetCheck(id, true)) {
      return result;
    }
  }
  int32_t x = 0, y = 0;
  CMercenaryAI::CellOf(*actor, x, y);
  CMercenaryAI::PlaceWithinSkillRange(homunculus ? companionState->m_homunId : companionState->m_mercId, actor, x, y,
                                      skill, level);
  result.values[0] = x;
  result.values[1] = y;
  return result;
}

ValueResult ReadValue(int kind, int32_t which, int32_t id, int32_t a, int32_t b) {
  const CWorld* world = AiWorld();
  const CGameActor* actor = world ? CMercenaryAI::FindWorldActor(id, true) : nullptr;
  const bool homunculus = kind == CMercenaryAI::kHomunculus;
  const auto one = [](int32_t value, bool isId = false) {
    ValueResult result{1, {value, 0}};
    result.isId = isId;
    return result;
  };
  switch (which) {
    case 0: return one(AiPlayerId(), true);
    case 1: return CellValue(kind, actor, id, 0, 0);
    case 2: {
      ValueResult result;
      result.lastArgument = true;
      return result;
    }
    case 3: return one(actor ? actor->m_state : -1);
    case 4: {
      const int32_t range = MercenaryAIHooks.attackRange(kind);
      return one(actor && range != 0 ? range : -1);
    }
    case 5:
      if (!actor || (!homunculus && actor->m_state == kActorStateDead)) return one(-1);
      return one(actor->m_targetGid, true);
    case 6: return one(SkillRangeValue(kind, id, a, 0, false));
    case 7:
      if (!homunculus) return {};
      return one(actor ? actor->GetSpriteJob() % 6000 : -1);
    case 8:
    case 9:
    case 10:
    case 11: {
      // HP, SP, maximum HP, maximum SP.
      return one(UnitValue(kind, id, which - 8));
    }
    case 12: {
      if (homunculus) return {};
      if (!actor) return one(-1);
      const int32_t job = actor->GetSpriteJob();
      return one(job >= 6018 && job <= 6052 ? job - 6016 : 1);
    }
    case 13: return CellValue(kind, actor, id, a, b);
    case 14: return one(SkillRangeValue(kind, id, a, b, true));
    default: return {};
  }
}

}  // namespace

int LuaCompanionGetV(lua_State* state, int kind) {
  const int32_t which = AiIntArg(state, 1);
  const int32_t id = AiIdArg(state, 2);
  // Only the skill values take the further two.
  const bool skillValue = which == 6 || which == 13 || which == 14;
  const int32_t a = skillValue ? AiOptIntArg(state, 3) : 0;
  const int32_t b = skillValue ? AiOptIntArg(state, 4) : 0;
  const ValueResult result = ReadValue(kind, which, id, a, b);
  if (result.lastArgument) {
    lua_pushvalue(state, lua_gettop(state));
    return 1;
  }
  for (int i = 0; i < result.count; ++i) {
    if (result.isId) {
      AiPushId(state, result.values[i]);
    } else {
      AiPushInt(state, result.values[i]);
    }
  }
  return result.count;
}
