// The chat window's data-script functions: the sub-window presets and their options.
#include <lua.hpp>

#include <string>

#include "core/lua/luafunctions.h"
#include "windows/mapchat/mapchatscripttables.h"

namespace {

int SetSubChatWndList(lua_State* state) {
  std::string kind = luaL_checkstring(state, 1);
  SubChatPreset preset;
  preset.name = luaL_checkstring(state, 2);
  for (int i = 0; i < 4; ++i) preset.values[i] = CheckScriptInt(state, 3 + i);
  SubChatPresetListsData& lists = MapChatScriptTables.SubChatPresetLists;
  if (lists.Count() >= SubChatPresetListsData::kMaxPresets) return kReturnLastArgument;
  auto& list = lists.ListOfKind(kind);
  int32_t number = static_cast<int32_t>(list.size());
  list[number] = preset;
  lua_pushnumber(state, number);
  return 1;
}

int SetSubChatWndOption(lua_State* state) {
  std::string kind = luaL_checkstring(state, 1);
  int32_t entry = CheckScriptInt(state, 2);
  int32_t option = CheckScriptInt(state, 3);
  int32_t value = CheckScriptInt(state, 4);
  auto& list = MapChatScriptTables.SubChatPresetLists.ListOfKind(kind);
  auto it = list.find(entry);
  if (it != list.end() && option >= 1 && option <= SubChatPreset::kOptionCount) {
    it->second.options[option - 1] = value != 0 ? 1 : 0;
  }
  return kReturnLastArgument;
}

const ScriptFunctionRegistrar kFunctions({
    {"SetSubChatWndList", SetSubChatWndList},
    {"SetSubChatWndOption", SetSubChatWndOption},
});

}  // namespace
