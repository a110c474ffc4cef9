#include "windows/social/entryqueuemgr.h"

#include <lua.hpp>

#include "core/lua/luabridge.h"

int AddEntryQueue(lua_State* state) {
  EntryQueueRecord record;
  record.id = LuaNumberToInt32(luaL_checknumber(state, 1));
  record.name = luaL_checkstring(state, 2);
  record.displayName = luaL_checkstring(state, 3);
  for (int i = 0; i < 9; ++i) record.numbers[i] = LuaNumberToInt32(luaL_checknumber(state, 4 + i));
  for (int i = 0; i < 5; ++i) record.texts[i] = luaL_checkstring(state, 13 + i);
  if (CEntryQueueMgr* manager = InstanceCEntryQueueMgr()) manager->Add(record);
  return 0;
}
