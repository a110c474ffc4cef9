#include "windows/social/entryqueuemgr.h"

#include <lua.hpp>

#include <algorithm>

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

bool CEntryQueueMgr::SelectEntryById(int32_t id) {
  const auto it = m_records.find(id);
  if (it == m_records.end()) return false;
  m_currentEntry = &it->second;
  return true;
}

std::string CEntryQueueMgr::FieldText(std::string_view name) {
  const std::string_view text = name.substr(0, std::min(name.find('\0'), kNameBytes));
  return std::string(text);
}
