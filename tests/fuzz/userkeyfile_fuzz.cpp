// The user key file is text from the client's folder that runs at every start: any text runs in its
// own environment and leaves the key script's globals as they were (the names the same, its
// functions still answering), and a text the writer's check takes also loads.
#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/lua/luabridge.h"
#include "core/lua/savedscript.h"

namespace {

constexpr const char* kFuzzKeyScript = R"(
  Bindings = {}
  function ChangeUserHotKey(group, index, description, key1, key2)
    if #Bindings < 64 then Bindings[#Bindings + 1] = { group, index, description, key1, key2 } end
  end
  function GetHotKey(group, index) return 7 end
)";

struct FuzzKeyState {
  FuzzKeyState() {
    bridge.Open();
    lua_State* state = bridge.GetState();
    const std::vector<std::string> before = savedscript::GlobalNames(state);
    luaL_dostring(state, kFuzzKeyScript);
    names = savedscript::NewNames(before, savedscript::GlobalNames(state));
    globals = savedscript::GlobalNames(state);
  }
  CLuaBridge bridge;
  std::vector<std::string> names;
  std::vector<std::string> globals;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzKeyState keys;
  lua_State* state = keys.bridge.GetState();
  const char* text = reinterpret_cast<const char*>(data);
  std::string error;
  const bool checked = savedscript::CheckText(text, size, keys.names, error);
  SavedScriptRules rules;
  rules.readable = keys.names;
  const bool ran = savedscript::RunSandboxed(state, std::string_view(text, size), "fuzz", rules, error);
  // The checker's stand-ins do nothing that can fail, so what it takes the real functions take too
  // (unless the real state's larger budget is the difference, which only helps).
  if (checked && !ran) __builtin_trap();
  if (savedscript::GlobalNames(state) != keys.globals) __builtin_trap();
  int32_t seven = 0;
  if (!CallLuaFunction(&keys.bridge, "GetHotKey", "dd>d", 1, 1, &seven) || seven != 7) __builtin_trap();
  if (lua_gettop(state) != 0) __builtin_trap();
  luaL_dostring(state, "Bindings = {}");
  return 0;
}
