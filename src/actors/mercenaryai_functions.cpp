// The C functions of the companion scripts. Lua raises its errors with longjmp, which skips C++
// destructors: each function checks its arguments first, does its work in plain C++ functions whose
// objects end before it returns, and pushes its results last.
#include <lua.hpp>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/actorstates.h"
#include "actors/gameactor.h"
#include "actors/mercenaryai.h"
#include "actors/mercenaryai_lua.h"
#include "context/companionstate.h"
#include "context/contextaccess.h"
#include "context/idrules.h"
#include "context/partyqueries.h"
#include "context/skilloperations.h"
#include "context/socialstate.h"
#include "core/lebytes.h"
#include "core/lua/luabridge.h"
#include "core/shell/gamerequestids.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "world/world.h"

namespace {

constexpr uint32_t kValueColor = 0x00FFFF;
constexpr int kValueLineKind = 4;
constexpr int32_t kMaxPackedCell = 1023;
constexpr int64_t kMaxMoveDistance = 24;

bool IsCompanionSkill(int32_t skill) { return IdRules::IsHomunSkillId(skill) || IdRules::IsMercenarySkillId(skill); }
bool CanUseSkillNow(const CGameActor& unit) {
  return unit.m_state == kActorStateStand || unit.m_state == kActorStateWalk || unit.m_state == kActorStateHit;
}

void SendCompanionPacket(uint16_t id, int32_t unit, const int32_t* target, const uint8_t* cell) {
  std::vector<uint8_t> bytes;
  LEWriter out(bytes);
  out.U16(id);
  out.U32(static_cast<uint32_t>(unit));
  if (target) {
    out.U32(static_cast<uint32_t>(*target));
    out.U8(0);
  }
  if (cell) out.Bytes(cell, 3);
  CMercenaryAI::SendPacket(bytes);
}

// ---- Plain functions ----

int LuaGetActors(lua_State* state) {
  const CWorld* world = AiWorld();
  const int count = world ? static_cast<int>(world->m_actorList.size()) : 0;
  lua_createtable(state, count + 1, 0);
  int i = 0;
  if (world) {
    for (const CGameActor* actor : world->m_actorList) {
      AiPushId(state, actor->m_gid);
      lua_rawseti(state, -2, ++i);
    }
  }
  AiPushId(state, AiPlayerId());
  lua_rawseti(state, -2, ++i);
  return 1;
}

int LuaGetTick(lua_State* state) {
  AiPushId(state, static_cast<int32_t>(timeGetTime()));
  return 1;
}

int LuaTrace(lua_State* state) {
  luaL_checkstring(state, 1);
  return 0;
}

void ShowTraceValue(const char* text, size_t length) {
  CMercenaryAI::ChatLine(std::string(text, length), kValueColor, kValueLineKind);
}

int LuaTraceValue(lua_State* state) {
  size_t length = 0;
  const char* text = luaL_checklstring(state, 1, &length);
  ShowTraceValue(text, length);
  lua_settop(state, 1);
  return 1;
}

void TraceText(const char* text, size_t length) { CMercenaryAI::WriteTraceLine(std::string(text, length)); }

int LuaTraceAI(lua_State* state) {
  if (!CompanionAIState.traceOn) return 0;
  size_t length = 0;
  const char* text = luaL_checklstring(state, 1, &length);
  TraceText(text, length);
  return 0;
}

// Step 2 of "IsMonster": whom the player's side may fight here.
bool IsEnemyPlayer(const CWorld& world, const CGameActor& actor, int32_t id) {
  if (!CGameActor::IsPlayerJob(actor.GetSpriteJob())) return false;
  const SocialState* context = ContextSocial();
  if (!context) return false;
  if (world.m_mapRuleFlags[0] != 0 || world.m_mapRuleFlags[3] != 0) return !ContextIsPartyMemberAccount(id, 1);
  if (world.m_mapRuleFlags[1] != 0) return actor.GetGuildId() == 0 || actor.GetGuildId() != context->m_guildId;
  return false;
}

int LuaIsMonster(lua_State* state) {
  const int32_t id = AiIdArg(state, 1);
  const CWorld* world = AiWorld();
  const CGameActor* actor = world ? AiFindActor(id) : nullptr;
  bool enemy = false;
  if (actor) {
    const int32_t job = actor->GetSpriteJob();
    const uint8_t type = actor->m_objectType;
    if (CGameActor::IsMonsterJob(job) && type != kObjectTypePet) {
      enemy = type != kObjectTypeMercenary && type != kObjectTypeOther;
    } else {
      enemy = IsEnemyPlayer(*world, *actor, id);
    }
    enemy = enemy && !CMercenaryAI::IsHidden(*actor);
  }
  lua_pushnumber(state, enemy ? 1 : 0);
  return 1;
}

// ---- Orders ----

int LuaMoveToOwner(lua_State* state) {
  const int32_t unit = AiIdArg(state, 1);
  if (CMercenaryAI::KindOfUnit(unit) >= 0 && AiFindActor(unit)) {
    SendCompanionPacket(kPacketCompanionMoveToOwner, unit, nullptr, nullptr);
  }
  return 0;
}

bool IsPackableCell(int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x > kMaxPackedCell || y > kMaxPackedCell) return false;
  return x < MercenaryAIHooks.mapCellWidth() && y < MercenaryAIHooks.mapCellHeight();
}

void MoveUnit(int32_t unit, int32_t x, int32_t y) {
  const CGameActor* actor = CMercenaryAI::KindOfUnit(unit) >= 0 ? AiFindActor(unit) : nullptr;
  if (!actor) return;
  // The packet holds ten bits a coordinate: a cell off the grid or beyond them goes nowhere.
  if (!IsPackableCell(x, y)) return;
  if (!MercenaryAIHooks.canWalkTo(x, y) && !MercenaryAIHooks.findReachableCellOnLine(x, y)) return;
  if (!IsPackableCell(x, y)) return;
  int32_t ux = 0, uy = 0;
  CMercenaryAI::CellOf(*actor, ux, uy);
  const int64_t distance = std::llabs(static_cast<int64_t>(x) - ux) + std::llabs(static_cast<int64_t>(y) - uy);
  if (distance > kMaxMoveDistance) return;
  const uint8_t cell[3] = {static_cast<uint8_t>(x >> 2), static_cast<uint8_t>(((x & 3) << 6) | ((y >> 4) & 0x3F)),
                           static_cast<uint8_t>((y & 0x0F) << 4)};
  SendCompanionPacket(kPacketCompanionMove, unit, nullptr, cell);
}

int LuaMove(lua_State* state) {
  const int32_t unit = AiIdArg(state, 1);
  const int32_t x = AiIntArg(state, 2);
  const int32_t y = AiIntArg(state, 3);
  MoveUnit(unit, x, y);
  return 0;
}

void AttackWith(int kind, int32_t unit, int32_t target) {
  const CompanionState* context = ContextCompanions();
  if (!context) return;
  const bool homunculus = kind == CMercenaryAI::kHomunculus;
  if (homunculus ? !context->IsOwnHomunId(unit) : !context->IsOwnMercenaryId(unit)) return;
  const int32_t other = homunculus ? context->m_mercId : context->m_homunId;
  if (other != -1 && other != 0 && target == other) return;
  if (homunculus && !CMercenaryAI::PassesHomunculusTargetCheck(target, true)) return;
  const CGameActor* targetActor = AiFindActor(target);
  if (!AiFindActor(unit) || !targetActor || CMercenaryAI::IsHidden(*targetActor)) return;
  uint32_t& last = homunculus ? CompanionAIState.lastHomunAttack : CompanionAIState.lastMercAttack;
  const int32_t delay = homunculus ? context->m_homun.attackDelay : context->m_merc.attackDelay;
  const uint32_t now = timeGetTime();
  if (now - last <= static_cast<uint32_t>(delay < 0 ? 0 : delay)) return;
  SendCompanionPacket(kPacketCompanionAttack, unit, &target, nullptr);
  last = now;
}

int LuaAttackHomunculus(lua_State* state) {
  AttackWith(CMercenaryAI::kHomunculus, AiIdArg(state, 1), AiIdArg(state, 2));
  return 0;
}
int LuaAttackMercenary(lua_State* state) {
  AttackWith(CMercenaryAI::kMercenary, AiIdArg(state, 1), AiIdArg(state, 2));
  return 0;
}

bool UseSkillOnActor(int32_t unit, int32_t level, int32_t skill, int32_t target) {
  const bool context = HasClientContext();
  if (!context || ContextGetSkillInfo(skill).known == 0) return false;
  const int kind = CMercenaryAI::KindOfUnit(unit);
  if (kind < 0 || !IsCompanionSkill(skill)) return false;
  const CGameActor* targetActor = nullptr;
  if (target == AiPlayerId()) {
    const CWorld* world = AiWorld();
    targetActor = world ? CMercenaryAI::FindWorldActor(target, true) : nullptr;
  } else {
    if (kind == CMercenaryAI::kHomunculus && !CMercenaryAI::PassesHomunculusTargetCheck(target, false)) return false;
    targetActor = AiFindActor(target);
    if (targetActor && CMercenaryAI::IsHidden(*targetActor)) return false;
  }
  const CGameActor* unitActor = AiFindActor(unit);
  if (targetActor && unitActor && CanUseSkillNow(*unitActor)) {
    ActorHooks.gameMessage(kReqUseSkill, skill, target, level, 0);
  }
  ActorHooks.gameMessage(kReqSetActionHeld, 0, 0, 0, 0);
  // The game mode may have changed the world's lists.
  CMercenaryAI::ForgetActorIndex();
  return skill == 8021 || (skill >= 8226 && skill <= 8231) || (skill >= 8238 && skill <= 8240);
}

int LuaSkillObject(lua_State* state) {
  const int32_t unit = AiIdArg(state, 1);
  const int32_t level = AiIntArg(state, 2);
  const int32_t skill = AiIdArg(state, 3);
  const int32_t target = AiIdArg(state, 4);
  if (!UseSkillOnActor(unit, level, skill, target)) return 0;
  lua_pushnumber(state, 1);
  return 1;
}

void UseSkillOnGround(int32_t unit, int32_t level, int32_t skill, int32_t x, int32_t y) {
  const int kind = CMercenaryAI::KindOfUnit(unit);
  if (kind < 0 || !IsCompanionSkill(skill)) return;
  const CWorld* world = AiWorld();
  if (kind == CMercenaryAI::kHomunculus && (!world || world->m_idList.empty())) {
    AiChatMessage(kAiMsgNoHomunTarget);
    return;
  }
  const CGameActor* unitActor = AiFindActor(unit);
  if (unitActor && CanUseSkillNow(*unitActor)) {
    CompanionGroundSkill record{skill, x, y, level};
    ActorHooks.gameMessage(kReqUseGroundSkill, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  }
  ActorHooks.gameMessage(kReqSetActionHeld, 0, 0, 0, 0);
  CMercenaryAI::ForgetActorIndex();
}

int LuaSkillGround(lua_State* state) {
  const int32_t unit = AiIdArg(state, 1);
  const int32_t level = AiIntArg(state, 2);
  const int32_t skill = AiIdArg(state, 3);
  const int32_t x = AiIntArg(state, 4);
  const int32_t y = AiIntArg(state, 5);
  UseSkillOnGround(unit, level, skill, x, y);
  return 0;
}

}  // namespace

void CMercenaryAI::RegisterFunctions() {
  lua_State* state = m_luaState;
  static const luaL_Reg kCommon[] = {{"GetActors", LuaGetActors},     {"Trace", LuaTrace},
                                     {"GetTick", LuaGetTick},         {"SkillGround", LuaSkillGround},
                                     {"IsMonster", LuaIsMonster},     {"TraceAI", LuaTraceAI},
                                     {"MoveToOwner", LuaMoveToOwner}, {"Move", LuaMove},
                                     {"GetMsg", LuaCompanionGetMsg},  {"GetResMsg", LuaCompanionGetResMsg},
                                     {"SkillObject", LuaSkillObject}};
  for (const luaL_Reg& function : kCommon) lua_register(state, function.name, function.func);
  if (m_kind == kHomunculus) {
    lua_register(state, "GetV", [](lua_State* s) { return LuaCompanionGetV(s, kHomunculus); });
    lua_register(state, "Attack", LuaAttackHomunculus);
  } else if (m_kind == kMercenary) {
    lua_register(state, "GetV", [](lua_State* s) { return LuaCompanionGetV(s, kMercenary); });
    lua_register(state, "Attack", LuaAttackMercenary);
  }
  lua_register(state, "TraceValue", LuaTraceValue);
}
