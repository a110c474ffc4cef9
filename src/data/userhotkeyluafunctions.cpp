// The key-binding scripts' one file: "SaveData\UserKeys.lua", written anew with the script's text.
// The name is fixed: a script chooses no file.
#include <lua.hpp>

#include <cstdint>

#include "core/file/file.h"
#include "core/lua/luafunctions.h"
#include "data/userhotkeymgr.h"

namespace {

int c_SaveUserKeyFile(lua_State* state) {
  size_t length = 0;
  const char* text = luaL_checklstring(state, 1, &length);
  CFile file;
  bool written = length <= UINT32_MAX && file.Open(CUserHotkeyMgr::kUserKeyFile, 0x1001);
  if (written) {
    written = file.Write(text, static_cast<uint32_t>(length));
    file.Close();
  }
  lua_pushboolean(state, written ? 1 : 0);
  return 1;
}

const ScriptFunctionRegistrar kUserKeyFunctions({{"c_SaveUserKeyFile", c_SaveUserKeyFile}});

}  // namespace
