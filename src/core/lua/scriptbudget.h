#pragma once
// Data scripts come from packs, loose files and saved settings that anyone who can write the client's
// folder may change. Every call into one runs under a budget: a number of Lua instructions per call
// and an amount of memory per Lua state, both far above what any real script uses (the demo's use a
// small fraction), so that an endless loop or a script that eats memory fails as a script error,
// with one line naming what ran, instead of stopping the client. A script that catches its own
// budget error cannot go on: once over, every further instruction fails.
#include <cstddef>
#include <cstdint>

struct lua_State;

struct ScriptBudget {
  static constexpr uint64_t kInstructions = 100'000'000;     // Lua instructions of one call
  static constexpr size_t kMemoryBytes = size_t{128} << 20;  // what one state may hold
};

// A new Lua state whose memory is counted against the budget; null when none could be made.
lua_State* NewBudgetedLuaState();
// The same under a budget of its own: at most memoryBytes held and instructions per outermost call
// (hosts of scripts that users write keep them tighter).
lua_State* NewBudgetedLuaState(size_t memoryBytes, uint64_t instructions);
// Closes a state made by NewBudgetedLuaState (null is ignored).
void CloseBudgetedLuaState(lua_State* state);
// lua_pcall under the budget. A call over it fails as any script error does (the error text on the
// stack) and a line naming `what` (the file or the function) says so. Calls nest: a C function that
// calls back into the script counts against the budget of the call it runs in.
int BudgetedPCall(lua_State* state, int arguments, int results, const char* what);
