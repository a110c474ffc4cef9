// "GetMsg" and "GetResMsg": the companion's pending command (or reserved command) as a table, then
// cleared. A homunculus command whose target the homunculus may not take is refused with a line.
#include <lua.hpp>

#include <array>
#include <cstdint>
#include <initializer_list>

#include "actors/gameactor.h"
#include "actors/mercenaryai.h"
#include "actors/mercenaryai_lua.h"
#include "world/world.h"

namespace {

struct CommandTable {
  bool any = false;
  int count = 0;
  std::array<int32_t, 5> values{};
  std::array<bool, 5> isId{};
};

CommandTable ConsumeCommand(int32_t id, bool reserved) {
  CommandTable table;
  const int kind = CMercenaryAI::KindOfUnit(id);
  CGameActor* actor = kind < 0 ? nullptr : AiFindActor(id);
  const ActorRecord* stored = actor ? (reserved ? actor->GetRecordB(kind) : actor->GetRecordA(kind)) : nullptr;
  if (!stored) return table;
  ActorRecord record = *stored;
  const bool passes = kind == CMercenaryAI::kMercenary ||
                      (record[5] != 0 && CMercenaryAI::PassesHomunculusTargetCheck(record[5], true));
  table.any = true;
  const auto put = [&](std::initializer_list<int32_t> values, int messageWhenFailing, int idAt) {
    int i = 1;
    for (int32_t value : values) {
      table.values[static_cast<size_t>(i)] = passes || messageWhenFailing == 0 ? value : 0;
      table.isId[static_cast<size_t>(i)] = i == idAt;
      ++i;
    }
    table.count = i;
    if (!passes && messageWhenFailing != 0) AiChatMessage(messageWhenFailing);
  };
  table.values[0] = record[0];
  table.count = 1;
  switch (record[0]) {
    case 1:
    case 5: put({record[1], record[2]}, 0, 0); break;
    case 3: put({record[5]}, kAiMsgNotHomunTarget, 1); break;
    case 4: put({record[1], record[2]}, kAiMsgNoHomunTarget, 0); break;
    case 7: put({record[3], record[4], record[5]}, kAiMsgNotHomunTarget, 3); break;
    case 8: put({record[3], record[4], record[1], record[2]}, kAiMsgNoHomunTarget, 0); break;
    default: break;
  }
  record[0] = 0;
  if (reserved) {
    actor->SetRecordB(record, kind);
  } else {
    actor->SetRecordA(record, kind);
  }
  return table;
}

int PushCommand(lua_State* state, bool reserved) {
  const CommandTable table = ConsumeCommand(AiIdArg(state, 1), reserved);
  if (!table.any) return 0;
  lua_createtable(state, table.count, 0);
  for (int i = 0; i < table.count; ++i) {
    if (table.isId[static_cast<size_t>(i)]) {
      AiPushId(state, table.values[static_cast<size_t>(i)]);
    } else {
      AiPushInt(state, table.values[static_cast<size_t>(i)]);
    }
    lua_rawseti(state, -2, i + 1);
  }
  return 1;
}

}  // namespace

int LuaCompanionGetMsg(lua_State* state) { return PushCommand(state, false); }
int LuaCompanionGetResMsg(lua_State* state) { return PushCommand(state, true); }
