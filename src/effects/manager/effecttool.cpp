#include "effects/manager/effecttool.h"

#include <cctype>

#include "core/file/confinedname.h"
#include "core/lua/luabridge.h"
#include "effects/manager/effectmgr.h"
#include "platform/log.h"

namespace {

constexpr const char* kEffectToolFolder = "Lua Files\\EffectTool\\";
constexpr size_t kEffectToolCut = 4;
constexpr size_t kEffectToolCutLength = 3;
constexpr int32_t kToolKinds[] = {974, 1025, 1039, 1073};
constexpr int32_t kToolVersionTwo = 2;

// The setters count only what the readers of one map do.
class EffectToolReaders {
 public:
  EffectToolReaders() {
    EffectToolNow().Reset();
    EffectToolNow().readersRunning = true;
  }
  ~EffectToolReaders() { EffectToolNow().readersRunning = false; }
  EffectToolReaders(const EffectToolReaders&) = delete;
  EffectToolReaders& operator=(const EffectToolReaders&) = delete;
};

void CallEffectToolReader(CLuaBridge& bridge, const char* reader, const std::string& key) {
  CallLuaFunction(&bridge, reader, "s", key);
}

}  // namespace

EffectToolState& EffectToolNow() {
  static EffectToolState state;
  return state;
}

std::string GetEffectToolMapName(const std::string& mapName) {
  std::string name = mapName;
  if (const size_t at = name.rfind('@'); at != std::string::npos && at >= kEffectToolCut) {
    name.erase(at - kEffectToolCut, kEffectToolCutLength);
  }
  if (const size_t dot = name.find('.'); dot != std::string::npos) name.resize(dot);
  return name;
}

bool IsEffectToolName(const std::string& toolName) {
  if (toolName.empty() || !IsConfinedName(toolName)) return false;
  for (const char c : toolName) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '_' && c != '@' && c != '-') return false;
  }
  return true;
}

std::string MakeEffectToolKey(const std::string& map, const char* name) {
  std::string key = "_" + map + "_" + name;
  if (const size_t at = key.find('@'); at != std::string::npos) key.erase(at, 1);
  return key;
}

std::string MakeEffectInfoKey(const std::string& map) { return MakeEffectToolKey(map, "Effect"); }
std::string MakeEmitterInfoKey(const std::string& map) { return MakeEffectToolKey(map, "emitterInfo"); }
std::string EffectToolScriptName(const std::string& map) { return kEffectToolFolder + map; }

bool HasEffectToolData(CLuaBridge& bridge, const std::string& map) {
  bool exists = false;
  if (CallLuaFunction(&bridge, "IsExistValue", "s>b", MakeEffectToolKey(map, "effect_version"), &exists) && exists) {
    return true;
  }
  exists = false;
  CallLuaFunction(&bridge, "IsExistValue", "s>b", MakeEmitterInfoKey(map), &exists);
  return exists;
}

void ReadEffectToolV1(CLuaBridge& bridge, const std::string& map) {
  CallEffectToolReader(bridge, "ReadEmitterInfoz_ver_1_0", MakeEmitterInfoKey(map));
  CallEffectToolReader(bridge, "ReadEffectInfoz", MakeEffectInfoKey(map));
}

void ReadEffectToolV2(CLuaBridge& bridge, const std::string& map) {
  CallEffectToolReader(bridge, "ReadEmitterInfoz", MakeEffectToolKey(map, "emitterInfo"));
  CallEffectToolReader(bridge, "ReadMagicFloorInfoz", MakeEffectToolKey(map, "magicfloorInfo"));
  CallEffectToolReader(bridge, "ReadEvilsPawInfoz", MakeEffectToolKey(map, "evilsPawInfo"));
  CallEffectToolReader(bridge, "ReadAnimatedEmitterInfoz", MakeEffectToolKey(map, "animatedEmitterInfo"));
}

int32_t LoadEffectToolData(CLuaBridge* bridge, const std::string& mapName) {
  const CEffectMgr* effects = InstanceCEffectMgr();
  if (!bridge || !effects) return -1;
  bool any = false;
  for (int32_t kind : kToolKinds) any = any || effects->FindByKind(kind, 0) != nullptr;
  if (!any) return -1;
  const std::string map = GetEffectToolMapName(mapName);
  if (!IsEffectToolName(map)) {
    plat::LogWarning("effect tool: the map name \"%s\" makes no script name", mapName.c_str());
    return -1;
  }
  if (!HasEffectToolData(*bridge, map) && !bridge->LoadScript(EffectToolScriptName(map).c_str(), true, false)) {
    return -1;
  }
  int32_t version = 0;
  CallLuaFunction(bridge, "GetValue", "s>d", MakeEffectToolKey(map, "effect_version"), &version);
  if (version < 0 || version > kToolVersionTwo) return version;
  {
    EffectToolReaders readers;
    if (version == kToolVersionTwo) {
      ReadEffectToolV2(*bridge, map);
    } else {
      ReadEffectToolV1(*bridge, map);
    }
  }
  plat::LogTrace("effect tool: %s version %d, %d settings, %d without effect", map.c_str(), version,
                 EffectToolNow().settings, EffectToolNow().withoutEffect);
  return version;
}
