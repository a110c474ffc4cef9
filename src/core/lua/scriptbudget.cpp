#include "core/lua/scriptbudget.h"

#include <lua.hpp>

#include <cstdlib>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/signals.h"

namespace {

// The instructions between two looks at the count and the clock: the look costs next to nothing
// this rarely.
constexpr int kHookStep = 1000;
// Function calls and allocations between two looks at the clock: a call of the libraries may run
// long without an instruction in between (moving a large table, a long string's hashing), so the
// calls and the allocations look too.
constexpr uint32_t kCallsPerClockLook = 16;
constexpr uint32_t kAllocationsPerClockLook = 32;
constexpr int kHookMask = LUA_MASKCOUNT | LUA_MASKCALL;

enum class StopReason : uint8_t { kNone, kInstructions, kTime, kClosing };

// What one state has used; kept as the allocator's data, so that the state carries it.
struct StateBudget {
  size_t memoryLimit = ScriptBudget::kMemoryBytes;
  uint64_t instructionLimit = ScriptBudget::kInstructions;
  uint64_t timeLimitMs = ScriptBudget::kMilliseconds;
  size_t memoryUsed = 0;
  uint64_t instructions = 0;  // of the outermost call under way
  uint64_t deadlineMs = 0;    // on the coarse clock: read at every call, where a tick does not matter
  uint32_t callsSinceLook = 0;
  uint32_t allocationsSinceLook = 0;
  int depth = 0;  // budgeted calls under way (a C function may call back in)
  int getTableStep = LUA_NOREF;
  StopReason stopped = StopReason::kNone;
  bool overMemory = false;
};

// Stops the call when the client is closing or its time is over.
bool LookAtClock(StateBudget& budget) {
  if (plat::TerminationPending()) budget.stopped = StopReason::kClosing;
  else if (plat::CoarseMonotonicMs() >= budget.deadlineMs) budget.stopped = StopReason::kTime;
  return budget.stopped != StopReason::kNone;
}

bool LookAtClockEvery(StateBudget& budget, uint32_t& since, uint32_t every) {
  if (++since < every) return false;
  since = 0;
  return LookAtClock(budget);
}

void* Allocate(void* data, void* block, size_t oldSize, size_t newSize) {
  auto* budget = static_cast<StateBudget*>(data);
  if (newSize == 0) {
    std::free(block);
    budget->memoryUsed -= oldSize;
    return nullptr;
  }
  // Only script calls are refused: the host's own few values between calls would fail outside
  // any protected call. Lua raises "not enough memory" in the script; a shrink never fails.
  if (newSize > oldSize && budget->depth > 0) {
    if (budget->stopped != StopReason::kNone ||
        LookAtClockEvery(*budget, budget->allocationsSinceLook, kAllocationsPerClockLook)) {
      return nullptr;
    }
    if (budget->memoryUsed - oldSize + newSize > budget->memoryLimit) {
      budget->overMemory = true;
      return nullptr;
    }
  }
  void* grown = std::realloc(block, newSize);
  if (grown) budget->memoryUsed = budget->memoryUsed - oldSize + newSize;
  return grown;
}

StateBudget* BudgetOf(lua_State* state) {
  void* data = nullptr;
  return state && lua_getallocf(state, &data) == Allocate ? static_cast<StateBudget*>(data) : nullptr;
}

const char* StopText(StopReason reason) {
  switch (reason) {
    case StopReason::kInstructions: return "over its budget of instructions";
    case StopReason::kTime: return "over its budget of time";
    case StopReason::kClosing: return "the client is closing";
    case StopReason::kNone: break;
  }
  return "over its budget of memory";
}

void CountInstructions(lua_State* state, lua_Debug* event) {
  StateBudget* budget = BudgetOf(state);
  if (!budget || budget->depth == 0) return;
  if (budget->stopped == StopReason::kNone) {
    if (event->event == LUA_HOOKCOUNT) {
      budget->instructions += static_cast<uint64_t>(lua_gethookcount(state));
      if (budget->instructions > budget->instructionLimit) budget->stopped = StopReason::kInstructions;
      else LookAtClock(*budget);
    } else {
      LookAtClockEvery(*budget, budget->callsSinceLook, kCallsPerClockLook);
    }
    if (budget->stopped == StopReason::kNone) return;
  }
  // From now on every instruction fails, so that a script that catches the error cannot go on.
  lua_sethook(state, CountInstructions, kHookMask, 1);
  luaL_error(state, "script stopped: %s", StopText(budget->stopped));
}

bool ScriptCallStopped(lua_State* state) {
  const StateBudget* budget = BudgetOf(state);
  return budget && budget->depth > 0 && budget->stopped != StopReason::kNone;
}

int GetTableStep(lua_State* state) {
  lua_gettable(state, 1);
  return 1;
}

// The handler that xpcall of the data libraries gives Lua (upvalue 1: the script's own). A call
// that was stopped runs no handler: the error that stopped it came from the count hook, and Lua
// runs the handler of such an error with the hooks off, where nothing could stop it.
int GuardedErrorHandler(lua_State* state) {
  if (ScriptCallStopped(state)) return 1;
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_insert(state, 1);
  lua_call(state, lua_gettop(state) - 1, 1);
  return 1;
}

// xpcall (f, handler) as the base library has it, with the handler guarded.
int GuardedXpcall(lua_State* state) {
  luaL_checkany(state, 2);
  lua_settop(state, 2);
  lua_pushcclosure(state, GuardedErrorHandler, 1);
  lua_insert(state, 1);
  const int status = lua_pcall(state, 0, LUA_MULTRET, 1);
  lua_pushboolean(state, status == 0);
  lua_replace(state, 1);
  return lua_gettop(state);
}

}  // namespace

lua_State* NewBudgetedLuaState() {
  return NewBudgetedLuaState(ScriptBudget::kMemoryBytes, ScriptBudget::kInstructions, ScriptBudget::kMilliseconds);
}

lua_State* NewBudgetedLuaState(size_t memoryBytes, uint64_t instructions, uint32_t milliseconds) {
  auto* budget = new StateBudget();
  budget->memoryLimit = memoryBytes;
  budget->instructionLimit = instructions;
  budget->timeLimitMs = milliseconds;
  lua_State* state = lua_newstate(Allocate, budget);
  if (!state) {
    delete budget;
    return nullptr;
  }
  // Kept, so that a look-up allocates nothing of its own.
  lua_pushcfunction(state, GetTableStep);
  budget->getTableStep = luaL_ref(state, LUA_REGISTRYINDEX);
  // Set once for the state's life: outside a budgeted call the hook returns at once, and the host
  // calls scripts by the ten thousand (a name per job id), each of which would set and clear it.
  lua_sethook(state, CountInstructions, kHookMask, kHookStep);
  return state;
}

void CloseBudgetedLuaState(lua_State* state) {
  if (!state) return;
  StateBudget* budget = BudgetOf(state);
  lua_close(state);
  delete budget;
}

int BudgetedPCall(lua_State* state, int arguments, int results, const char* what) {
  StateBudget* budget = BudgetOf(state);
  if (!budget) return lua_pcall(state, arguments, results, 0);
  if (budget->depth++ == 0) {
    budget->instructions = 0;
    budget->stopped = StopReason::kNone;
    budget->overMemory = false;
    budget->callsSinceLook = budget->allocationsSinceLook = 0;
    budget->deadlineMs = plat::CoarseMonotonicMs() + budget->timeLimitMs;
  }
  const int status = lua_pcall(state, arguments, results, 0);
  if (--budget->depth > 0) return status;
  // A stopped call failed every instruction; the next one counts as usual again.
  if (budget->stopped != StopReason::kNone) lua_sethook(state, CountInstructions, kHookMask, kHookStep);
  if (status != 0 && (budget->stopped != StopReason::kNone || budget->overMemory)) {
    plat::LogError("script %s stopped: %s", what ? what : "", StopText(budget->stopped));
  }
  // A stop that an allocation met reads "not enough memory": the caller's box says why instead.
  if (status != 0 && budget->stopped != StopReason::kNone) {
    lua_pop(state, 1);
    lua_pushfstring(state, "script stopped: %s", StopText(budget->stopped));
  }
  // What a failed call left behind is garbage now; Lua 5.1 does not collect when an allocation
  // fails, so the state is made usable again here rather than failing its next calls.
  if (budget->overMemory) lua_gc(state, LUA_GCCOLLECT, 0);
  return status;
}

bool BudgetedGetTable(lua_State* state, const char* what) {
  // A value the table holds itself runs no script: the common case takes no call.
  if (lua_istable(state, -2)) {
    lua_pushvalue(state, -1);
    lua_rawget(state, -3);
    if (!lua_isnil(state, -1) || !lua_getmetatable(state, -3)) {
      lua_replace(state, -3);
      lua_pop(state, 1);
      return true;
    }
    lua_pop(state, 2);
  }
  StateBudget* budget = BudgetOf(state);
  if (budget) lua_rawgeti(state, LUA_REGISTRYINDEX, budget->getTableStep);
  else lua_pushcfunction(state, GetTableStep);
  lua_insert(state, -3);
  if (BudgetedPCall(state, 2, 1, what) == 0) return true;
  const char* error = lua_tostring(state, -1);
  plat::LogError("script look-up of %s failed: %s", what ? what : "", error ? error : "");
  lua_pop(state, 1);
  lua_pushnil(state);
  return false;
}

bool BudgetedGetGlobal(lua_State* state, const char* name) {
  // The common case, a value the globals table holds or one without a metatable, straight from it.
  lua_pushstring(state, name ? name : "");
  lua_rawget(state, LUA_GLOBALSINDEX);
  if (!lua_isnil(state, -1) || !lua_getmetatable(state, LUA_GLOBALSINDEX)) return true;
  lua_pop(state, 2);
  lua_pushvalue(state, LUA_GLOBALSINDEX);
  lua_pushstring(state, name ? name : "");
  return BudgetedGetTable(state, name);
}

bool ChargeScriptWork(lua_State* state, uint64_t units) {
  StateBudget* budget = BudgetOf(state);
  if (!budget || budget->depth == 0) return true;
  if (budget->stopped == StopReason::kNone) {
    budget->instructions += units;
    if (budget->instructions > budget->instructionLimit) budget->stopped = StopReason::kInstructions;
    else LookAtClock(*budget);
  }
  return budget->stopped == StopReason::kNone;
}

void GuardErrorHandlers(lua_State* state) { lua_register(state, "xpcall", GuardedXpcall); }
