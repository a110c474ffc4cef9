#include "core/lua/luafunctions.h"

#include <lua.hpp>

#include <cstdlib>
#include <map>

#include "core/file/confinedname.h"
#include "core/file/diskpath.h"
#include "core/file/fileutil.h"
#include "core/lua/luabridge.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/syslib/random.h"
#include "platform/files.h"
#include "platform/msgbox.h"

namespace {

// Built on first use: registrars of other files run before main in no fixed order. It holds names
// and function pointers only, no manager or other state, so it stays outside the singleton table
// and needs no reset between uses.
std::map<std::string, ScriptFunction>& Registry() {
  static std::map<std::string, ScriptFunction> registry;
  return registry;
}

int TraceValue(lua_State* state) {
  MessageBoxA(nullptr, luaL_checkstring(state, 1), "Lua error", MB_OK);
  return kReturnLastArgument;
}

int RGB(lua_State* state) {
  uint32_t red = static_cast<uint32_t>(CheckScriptInt(state, 1)) & 0xFF;
  uint32_t green = static_cast<uint32_t>(CheckScriptInt(state, 2)) & 0xFF;
  uint32_t blue = static_cast<uint32_t>(CheckScriptInt(state, 3)) & 0xFF;
  lua_pushnumber(state, red + green * 256 + blue * 65536);
  return 1;
}

int c_ReqEmotion(lua_State* state) {
  int32_t emotion = CheckScriptInt(state, 1);
  if (emotion >= 0) {
    if (emotion == 58) emotion = 58 + Rand() % 6;
    else if (emotion == 81) emotion = 81 + Rand() % 7;
    if (CMode* mode = CModeRunner::CurrentMode()) mode->HandleMessage(kReqEmotion, emotion, 0, 0, 0);
  }
  lua_pushnumber(state, emotion);
  return 1;
}

int c_ChangeDirectoryOfDatas(lua_State* state) {
  std::string file = luaL_checkstring(state, 1);
  std::string source = std::string(luaL_checkstring(state, 2)) + "\\" + file;
  std::string destinationFolder = luaL_checkstring(state, 3);
  std::string destination = destinationFolder + "\\" + file;
  // Scripts may come from loose files: a move stays inside the client's own folder.
  if (file.empty() || !AcceptConfinedName(source, "script file") || !AcceptConfinedName(destination, "script file")) {
    return 0;
  }
  if (plat::PathExists(DiskPathOf(destination)) || !plat::PathExists(DiskPathOf(source))) return 0;
  if (!MakeDirectories(destinationFolder.c_str())) return 0;
  plat::RenamePath(DiskPathOf(source), DiskPathOf(destination));
  return 0;
}

const ScriptFunctionRegistrar kCoreFunctions({
    {"TraceValue", TraceValue},
    {"c_ReqEmotion", c_ReqEmotion},
    {"RGB", RGB},
    {"c_ChangeDirectoryOfDatas", c_ChangeDirectoryOfDatas},
});

}  // namespace

bool AddScriptFunctions(std::initializer_list<ScriptFunctionEntry> functions) {
  bool allNew = true;
  for (const ScriptFunctionEntry& entry : functions) allNew = Registry().emplace(entry.name, entry.function).second && allNew;
  return allNew;
}

void RegisterScriptFunctions(lua_State* state) {
  for (const auto& [name, function] : Registry()) lua_register(state, name.c_str(), function);
}

bool IsScriptFunctionRegistered(const std::string& name) { return Registry().count(name) != 0; }

int32_t CheckScriptInt(lua_State* state, int index) { return LuaNumberToInt32(luaL_checknumber(state, index)); }

bool IsPathInsideClientFolder(const std::string& path) { return !path.empty() && IsConfinedName(path); }
