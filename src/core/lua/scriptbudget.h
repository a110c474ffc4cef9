#pragma once
// Data scripts come from packs, loose files and saved settings that anyone who can write the client's
// folder may change. Every call into one runs under a budget: a number of Lua instructions per call,
// an amount of memory per Lua state and a wall-clock time per call, all far above what any real
// script uses (the demo's use a small fraction), so that an endless loop, a script that eats memory
// or one whose few instructions each cost a long time (a long string hashed into a crowded bucket,
// a slow library call in a loop) fails as a script error, with one line naming what ran, instead of
// stopping the client. A call also stops at once when the client was asked to close (SIGTERM or
// SIGINT). A script that catches its own budget error cannot go on: once stopped, every further
// instruction and allocation of the call fails, and no error handler of the script runs.
#include <cstddef>
#include <cstdint>

struct lua_State;

struct ScriptBudget {
  static constexpr uint64_t kInstructions = 100'000'000;     // Lua instructions of one call
  static constexpr size_t kMemoryBytes = size_t{128} << 20;  // what one state may hold
  static constexpr uint32_t kMilliseconds = 10'000;          // wall-clock time of one call
};

// A new Lua state whose memory is counted against the budget; null when none could be made.
lua_State* NewBudgetedLuaState();
// The same under a budget of its own: at most memoryBytes held, and instructions and milliseconds
// per outermost call (hosts of scripts that users write keep them tighter).
lua_State* NewBudgetedLuaState(size_t memoryBytes, uint64_t instructions,
                               uint32_t milliseconds = ScriptBudget::kMilliseconds);
// Closes a state made by NewBudgetedLuaState (null is ignored).
void CloseBudgetedLuaState(lua_State* state);
// lua_pcall under the budget. A call over it fails as any script error does (the error text on the
// stack) and a line naming `what` (the file or the function) says so. Calls nest: a C function that
// calls back into the script counts against the budget of the call it runs in.
int BudgetedPCall(lua_State* state, int arguments, int results, const char* what);
// table[key] for the table below the key on top of the stack (both popped, the value pushed), run
// as a budgeted call: an __index metamethod is script code like any other. On a failure nil is
// pushed and false answered (a line names `what`).
bool BudgetedGetTable(lua_State* state, const char* what);
// The global of that name, pushed; as BudgetedGetTable.
bool BudgetedGetGlobal(lua_State* state, const char* name);

// Counts work that a C function does for the script without instructions (the pattern matcher's
// steps) against the instructions of the call under way, and looks at the clock and at a request
// to close: false when the call must stop (the caller raises an error). A state made otherwise, or
// a call outside BudgetedPCall, answers true.
bool ChargeScriptWork(lua_State* state, uint64_t units);
// Replaces the base library's xpcall with one whose handler does not run once the call was stopped.
void GuardErrorHandlers(lua_State* state);
