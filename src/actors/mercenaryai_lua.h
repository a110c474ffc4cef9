#pragma once
// What the companion hosts' C functions share (mercenaryai_functions.cpp, mercenaryai_commands.cpp,
// mercenaryai_getv.cpp): reading numbers from the script, pushing numbers back, the player's id.
#include <lua.hpp>

#include <cstdint>

#include "actors/mercenaryai.h"
#include "context/playerstate.h"
#include "core/lua/luabridge.h"
#include "data/msgstringtable.h"

// Ids come as unsigned numbers; anything else is brought into 32 bits.
inline int32_t AiIdArg(lua_State* state, int index) {
  const double value = luaL_checknumber(state, index);
  if (value >= 0.0 && value < 4294967296.0) return static_cast<int32_t>(static_cast<uint32_t>(value));
  return LuaNumberToInt32(value);
}
inline int32_t AiIntArg(lua_State* state, int index) { return LuaNumberToInt32(luaL_checknumber(state, index)); }
inline int32_t AiOptIntArg(lua_State* state, int index) {
  return lua_isnoneornil(state, index) ? 0 : AiIntArg(state, index);
}

inline void AiPushId(lua_State* state, int32_t id) {
  lua_pushnumber(state, static_cast<lua_Number>(static_cast<uint32_t>(id)));
}
inline void AiPushInt(lua_State* state, int32_t value) { lua_pushnumber(state, static_cast<lua_Number>(value)); }

inline CWorld* AiWorld() { return CMercenaryAI::StepWorld(); }
inline CGameActor* AiFindActor(int32_t id) { return CMercenaryAI::FindWorldActor(id); }
inline int32_t AiPlayerId() {
  const PlayerState* context = ContextPlayer();
  return context ? static_cast<int32_t>(context->m_accountId) : 0;
}
// A message-table text as a chat line in the refusal colour.
inline void AiChatMessage(int id) { CMercenaryAI::ChatLine(GetMsgString(id), CMercenaryAI::kErrorColor, 0); }

// The message ids of the homunculus's two refusals.
inline constexpr int kAiMsgNotHomunTarget = 3286;
inline constexpr int kAiMsgNoHomunTarget = 3287;

// The functions registered from the other files.
int LuaCompanionGetV(lua_State* state, int kind);
int LuaCompanionGetMsg(lua_State* state);
int LuaCompanionGetResMsg(lua_State* state);
