#pragma once
// The C functions that data scripts call to hand their tables to the client (skill trees, chat
// sub-window presets, on/off chat commands, box ingredients, cash-shop banners) and a few small
// services (messages, colours, folder moves, error display). Each folder registers its own
// functions in a file of its own with a static ScriptFunctionRegistrar; every Lua state the bridge
// opens gets all of them.
#include <cstdint>
#include <initializer_list>
#include <string>

struct lua_State;

using ScriptFunction = int (*)(lua_State* state);

struct ScriptFunctionEntry {
  const char* name;
  ScriptFunction function;
};

// Adds functions to the registry. A name registered before keeps its first function; false when
// any name was taken.
bool AddScriptFunctions(std::initializer_list<ScriptFunctionEntry> functions);

// Registers its functions when the program starts.
class ScriptFunctionRegistrar {
 public:
  ScriptFunctionRegistrar(std::initializer_list<ScriptFunctionEntry> functions) { AddScriptFunctions(functions); }
};

// Registers every function of the registry as a global of the state.
void RegisterScriptFunctions(lua_State* state);
bool IsScriptFunctionRegistered(const std::string& name);

// The integer argument at the index (a Lua number converted as the bridge converts them).
int32_t CheckScriptInt(lua_State* state, int index);
// The functions that answer with their last argument return this without pushing: the script gets
// that argument back.
inline constexpr int kReturnLastArgument = 1;

// True for a non-empty relative path ('\' or '/' separated) that cannot leave the folder it is taken
// in: the confinement rule of core/file/confinedname.h.
bool IsPathInsideClientFolder(const std::string& path);
