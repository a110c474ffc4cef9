#pragma once
// The private Lua state of a script-fed table (item information, achievements, attendance, pet
// evolution, maps, airship routes, champion monsters, towns, tips): the data-script libraries, the
// table's row functions as globals, one script file of the client folder, and its "main", which
// answers a boolean and a text. Failures are shown once, in a box captioned with the manager's
// class name.
#include <initializer_list>
#include <string>

#include "core/lua/luabridge.h"

struct lua_State;
typedef int (*lua_CFunction)(lua_State*);

// Loads a script file of the client folder as Lua's own file loader does (source or compiled; a
// first line starting with '#' is skipped), but finds it without regard to case and with '\' or
// '/' separators. Pushes the chunk, or the error text; returns Lua's status (0 when loaded).
int LoadScriptFile(lua_State* state, const char* fileName);

class CTableScript {
 public:
  explicit CTableScript(const char* caption);
  CTableScript(const CTableScript&) = delete;
  CTableScript& operator=(const CTableScript&) = delete;

  bool IsOpen() const { return m_lua.IsCreated(); }
  lua_State* GetState() const { return m_lua.GetState(); }

  // A C function as a global; owner is its first upvalue (ScriptOwner reads it back).
  void Register(const char* name, lua_CFunction function, void* owner);
  struct RowFunction {
    const char* name;
    lua_CFunction function;
  };
  // The table's row functions, each with the same owner.
  void Register(std::initializer_list<RowFunction> rows, void* owner) {
    for (const RowFunction& row : rows) Register(row.name, row.function, owner);
  }
  // Loads and runs the file; a failure shows the error text.
  bool RunFile(const char* fileName);
  // Calls "main" for (boolean, text): a failed call shows its error, a second result that is not a
  // text shows "second return value is not string...", a false first result the failure prefix
  // ("error found :" or the "error : " of the newer tables) and the text. True when main answered
  // true. With failureOnly (a table whose scripts were never asked for an answer) only an explicit
  // false answer is a failure; anything else is success.
  static constexpr const char* kErrorFound = "error found :";
  static constexpr const char* kErrorColon = "error : ";
  bool RunMain(bool failureOnly = false, const char* failurePrefix = kErrorFound);
  // RunFile and then RunMain, as every table without a stored answer loads.
  bool RunFileAndMain(const char* fileName, const char* failurePrefix = kErrorFound) {
    return RunFile(fileName) && RunMain(false, failurePrefix);
  }
  void ShowError(const char* text) const;

 private:
  NLuaState m_lua;
  std::string m_caption;
  std::string m_fileName;  // of the last RunFile, for the budget's line
};

// How most tables load: their script opened under the caption, the row functions registered with
// owner, the file run and its main asked for (true, text). False on any failure, already shown.
bool RunTableScript(const char* caption, const char* fileName, std::initializer_list<CTableScript::RowFunction> rows,
                    void* owner, const char* failurePrefix = CTableScript::kErrorFound);

// Row functions address their arguments from the top of the stack, as the scripts' tables were
// written for: argument `position` of `count` is at top - (count - position). 0 when that lies
// below the first argument (read as nil).
int ArgumentFromTop(lua_State* state, int position, int count);
bool IsNumberArgument(lua_State* state, int index);
bool IsStringArgument(lua_State* state, int index);
bool IsBooleanArgument(lua_State* state, int index);
int32_t IntegerArgument(lua_State* state, int index);  // 0 for none
double NumberArgument(lua_State* state, int index);    // 0 for none
const char* StringArgument(lua_State* state, int index);  // "" for none
// The two results of a row function: (true, "good") or (false, message).
int ReturnRowResult(lua_State* state, bool ok, const char* message);

void* ScriptOwnerPointer(lua_State* state);
template <class T>
T* ScriptOwner(lua_State* state) {
  return static_cast<T*>(ScriptOwnerPointer(state));
}
