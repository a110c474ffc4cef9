// The effect tool takes a map name from the server and runs a map's script: an arbitrary map name
// (the input's first line) and arbitrary script text (the rest) go through LoadEffectToolData on a
// world with two effects of each indexed kind, the script calling the setters with whatever it
// likes, inside and outside the readers. Nothing may read outside what it holds, and an endless
// script ends under its budget.
#include <cstddef>
#include <cstdint>
#include <lua.hpp>
#include <string>

#include "core/lua/luabridge.h"
#include "core/lua/scriptbudget.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/manager/effectmgr.h"
#include "effects/manager/effecttool.h"
#include "fuzz/fuzz_quiet.h"

namespace {

constexpr int32_t kFuzzToolKinds[] = {974, 1025, 1039, 1073};
constexpr int kFuzzToolEffectsPerKind = 2;
// The readers call back what the script left under each key, the way the demo's helpers do.
constexpr const char* kFuzzToolHelpers = R"(
function IsExistValue(key) return _G[key] ~= nil end
function GetValue(key) local v = _G[key]; if type(v) == "number" then return v end return 0 end
local function run(key) local f = _G[key]; if type(f) == "function" then f() end end
ReadEmitterInfoz_ver_1_0 = run
ReadEffectInfoz = run
ReadEmitterInfoz = run
ReadMagicFloorInfoz = run
ReadEvilsPawInfoz = run
ReadAnimatedEmitterInfoz = run
)";

void RunFuzzToolChunk(lua_State* state, const char* text, size_t length, const char* what) {
  if (luaL_loadbuffer(state, text, length, what) != 0) {
    lua_pop(state, 1);
    return;
  }
  if (BudgetedPCall(state, 0, 0, what) != 0) lua_pop(state, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  static CLuaBridge bridge;
  if (!bridge.Open()) return 0;
  if (!InstanceCEffectMemoryMgr()) CEffectMemoryMgr::CreateInstance();
  if (!InstanceCEffectMgr()) CEffectMgr::CreateInstance();
  CEffectMgr* effects = InstanceCEffectMgr();
  if (!effects) return 0;
  for (int32_t kind : kFuzzToolKinds) {
    for (int i = 0; i < kFuzzToolEffectsPerKind; ++i) effects->CreateEffect(0, kind, CVec3{}, 0, -1, false);
  }
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  const std::string map = input.substr(0, newline);
  const std::string script = newline == std::string::npos ? std::string() : input.substr(newline + 1);
  lua_State* state = bridge.GetState();
  RunFuzzToolChunk(state, kFuzzToolHelpers, std::char_traits<char>::length(kFuzzToolHelpers), "fuzz helpers");
  RunFuzzToolChunk(state, script.data(), script.size(), "fuzz script");
  LoadEffectToolData(&bridge, map);
  effects->ClearAll();
  return 0;
}
