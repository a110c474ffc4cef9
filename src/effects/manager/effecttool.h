#pragma once
// The per-map effect tool: a map's Lua script whose readers walk their tables and call back the
// setting functions (effectluafunctions.cpp) on the map's effects of the four indexed kinds, the
// n-th record of a kind on the n-th effect of that kind. The map name is the server's and becomes
// a script path that runs, so only a plain name is taken. The setters act only while the readers
// run; what they did is counted for the trace.
#include <cstdint>
#include <string>

class CLuaBridge;

struct EffectToolState {
  bool readersRunning = false;
  int32_t settings = 0;
  int32_t withoutEffect = 0;
  void Reset() { *this = EffectToolState(); }
};

EffectToolState& EffectToolNow();

// "abc.rsw" gives "abc"; with an "@" at position 4 or later the three characters before the one
// just before it go ("1234@abc.rsw" gives "4@abc").
std::string GetEffectToolMapName(const std::string& mapName);
// Letters, digits, '_', '@' and '-' only, not empty.
bool IsEffectToolName(const std::string& toolName);
std::string MakeEffectToolKey(const std::string& map, const char* name);
std::string MakeEffectInfoKey(const std::string& map);
std::string MakeEmitterInfoKey(const std::string& map);
std::string EffectToolScriptName(const std::string& map);

bool HasEffectToolData(CLuaBridge& bridge, const std::string& map);
void ReadEffectToolV1(CLuaBridge& bridge, const std::string& map);
void ReadEffectToolV2(CLuaBridge& bridge, const std::string& map);
// Applies the map's tool data to the effects the map made (nothing without an effect of the four
// kinds, a bridge, a plain tool name or a script). The format version read, -1 when nothing ran.
int32_t LoadEffectToolData(CLuaBridge* bridge, const std::string& mapName);
