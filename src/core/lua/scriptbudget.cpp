#include "core/lua/scriptbudget.h"

#include <lua.hpp>

#include <cstdlib>

#include "platform/log.h"

namespace {

// The instructions between two looks at the count: the look costs next to nothing this rarely.
constexpr int kHookStep = 10000;

// What one state has used; kept as the allocator's data, so that the state carries it.
struct StateBudget {
  size_t memoryLimit = ScriptBudget::kMemoryBytes;
  uint64_t instructionLimit = ScriptBudget::kInstructions;
  size_t memoryUsed = 0;
  uint64_t instructions = 0;  // of the outermost call under way
  int depth = 0;              // budgeted calls under way (a C function may call back in)
  bool overInstructions = false;
  bool overMemory = false;
};

void* Allocate(void* data, void* block, size_t oldSize, size_t newSize) {
  auto* budget = static_cast<StateBudget*>(data);
  if (newSize == 0) {
    std::free(block);
    budget->memoryUsed -= oldSize;
    return nullptr;
  }
  if (newSize > oldSize && budget->memoryUsed - oldSize + newSize > budget->memoryLimit) {
    // Lua raises "not enough memory" in the script; a shrink never fails.
    budget->overMemory = true;
    return nullptr;
  }
  void* grown = std::realloc(block, newSize);
  if (grown) budget->memoryUsed = budget->memoryUsed - oldSize + newSize;
  return grown;
}

StateBudget* BudgetOf(lua_State* state) {
  void* data = nullptr;
  return lua_getallocf(state, &data) == Allocate ? static_cast<StateBudget*>(data) : nullptr;
}

void CountInstructions(lua_State* state, lua_Debug*) {
  StateBudget* budget = BudgetOf(state);
  if (!budget || budget->depth == 0) return;
  budget->instructions += static_cast<uint64_t>(lua_gethookcount(state));
  if (budget->instructions <= budget->instructionLimit) return;
  // From now on every instruction fails, so that a script that catches the error cannot go on.
  if (!budget->overInstructions) lua_sethook(state, CountInstructions, LUA_MASKCOUNT, 1);
  budget->overInstructions = true;
  luaL_error(state, "script stopped: more than %d instructions in one call",
             static_cast<int>(budget->instructionLimit));
}

}  // namespace

lua_State* NewBudgetedLuaState() {
  return NewBudgetedLuaState(ScriptBudget::kMemoryBytes, ScriptBudget::kInstructions);
}

lua_State* NewBudgetedLuaState(size_t memoryBytes, uint64_t instructions) {
  auto* budget = new StateBudget();
  budget->memoryLimit = memoryBytes;
  budget->instructionLimit = instructions;
  lua_State* state = lua_newstate(Allocate, budget);
  if (!state) delete budget;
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
    budget->overInstructions = budget->overMemory = false;
    lua_sethook(state, CountInstructions, LUA_MASKCOUNT, kHookStep);
  }
  const int status = lua_pcall(state, arguments, results, 0);
  if (--budget->depth > 0) return status;
  lua_sethook(state, nullptr, 0, 0);
  if (status != 0 && (budget->overInstructions || budget->overMemory)) {
    plat::LogError("script %s stopped: over its budget of %s", what ? what : "",
                   budget->overInstructions ? "instructions" : "memory");
  }
  // What a failed call left behind is garbage now; Lua 5.1 does not collect when an allocation
  // fails, so the state is made usable again here rather than failing its next calls.
  if (budget->overMemory) lua_gc(state, LUA_GCCOLLECT, 0);
  return status;
}
