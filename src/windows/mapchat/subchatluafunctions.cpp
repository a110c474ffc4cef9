// The chat layout's data-script functions: the layout script's tabs and detached windows become
// records of the context's chat layout, with their options.
#include <lua.hpp>

#include <string>

#include "context/chatlayout.h"
#include "core/lua/luafunctions.h"

namespace {

int SetSubChatWndList(lua_State* state) {
  const std::string tabState = luaL_checkstring(state, 1);
  ChatSubWndInfo record;
  record.name = luaL_checkstring(state, 2);
  record.x = CheckScriptInt(state, 3);
  record.y = CheckScriptInt(state, 4);
  record.width = CheckScriptInt(state, 5);
  record.height = CheckScriptInt(state, 6);
  ChatLayoutState* layout = ContextChatLayout();
  const int32_t key = layout ? layout->Add(tabState, std::move(record)) : -1;
  if (key < 0) return kReturnLastArgument;
  lua_pushnumber(state, key);
  return 1;
}

int SetSubChatWndOption(lua_State* state) {
  const std::string tabState = luaL_checkstring(state, 1);
  const int32_t key = CheckScriptInt(state, 2);
  const int32_t option = CheckScriptInt(state, 3);
  const int32_t value = CheckScriptInt(state, 4);
  if (ChatLayoutState* layout = ContextChatLayout()) layout->SetOption(tabState, key, option, value);
  return kReturnLastArgument;
}

const ScriptFunctionRegistrar kSubChatFunctions({
    {"SetSubChatWndList", SetSubChatWndList},
    {"SetSubChatWndOption", SetSubChatWndOption},
});

}  // namespace
