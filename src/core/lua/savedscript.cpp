// Saved scripts in an environment of their own: the names they may read, the sandboxed run, what of
// its writes comes over, and the check a writer makes before the text reaches the disk.
#include "core/lua/savedscript.h"

#include <lua.hpp>

#include <algorithm>
#include <iterator>
#include <string>

#include "core/lua/scriptbudget.h"

void SavedStatements::Refuse(int line, const std::string& error) {
  if (refusedLines.empty()) firstError = "line " + std::to_string(line) + ": " + error;
  refusedLines.push_back(line);
}

namespace savedscript {
namespace {

// The checker's own budget: a key file is a few hundred calls.
constexpr size_t kCheckMemoryBytes = size_t{16} << 20;
constexpr uint64_t kCheckInstructions = 10'000'000;
constexpr uint32_t kCheckMilliseconds = 2'000;
constexpr char kLuaSignatureByte = '\033';
constexpr const char* kStandInCalls = "calls";

// Pushes a new environment table whose reads fall back on a table holding only the names given,
// copied from the globals (a missing one stays nil); writes land in the environment itself.
void PushSandbox(lua_State* state, const std::vector<std::string>& names) {
  lua_newtable(state);  // the environment
  lua_newtable(state);  // its metatable
  lua_newtable(state);  // the readable names
  for (const std::string& name : names) {
    lua_getfield(state, LUA_GLOBALSINDEX, name.c_str());
    lua_setfield(state, -2, name.c_str());
  }
  lua_setfield(state, -2, "__index");
  lua_setmetatable(state, -2);
}

// The table on top of the stack into a new table pushed above it (string keys, number and string
// values only): functions, tables and metatables the text made stay behind.
void PushPlainCopy(lua_State* state) {
  const int source = lua_gettop(state);
  lua_newtable(state);
  const int copy = source + 1;
  int copied = 0;
  lua_pushnil(state);
  while (copied < SavedScriptRules::kMaxFields && lua_next(state, source) != 0) {
    // lua_tolstring on a number key would turn it into a string under lua_next: only real strings.
    const int valueType = lua_type(state, -1);
    if (lua_type(state, -2) == LUA_TSTRING && (valueType == LUA_TNUMBER || valueType == LUA_TSTRING)) {
      lua_pushvalue(state, -2);
      if (valueType == LUA_TNUMBER) {
        lua_pushnumber(state, lua_tonumber(state, -2));
      } else {
        size_t length = 0;
        const char* text = lua_tolstring(state, -2, &length);
        lua_pushlstring(state, text, std::min(length, SavedScriptRules::kMaxStringBytes));
      }
      lua_rawset(state, copy);
      ++copied;
    }
    lua_pop(state, 1);
  }
  // A walk cut short leaves its key on the stack.
  lua_settop(state, copy);
}

// What the rules name, from the environment on top of the stack into the globals.
void CopyNamedWrites(lua_State* state, const SavedScriptRules& rules) {
  const int environment = lua_gettop(state);
  for (int n = 1; n <= rules.maxTables; ++n) {
    lua_pushnil(state);
    lua_setfield(state, LUA_GLOBALSINDEX, (rules.tablePrefix + std::to_string(n)).c_str());
  }
  for (int n = 1; n <= rules.maxTables; ++n) {
    const std::string name = rules.tablePrefix + std::to_string(n);
    lua_pushstring(state, name.c_str());
    lua_rawget(state, environment);
    if (!lua_istable(state, -1)) break;
    PushPlainCopy(state);
    lua_setfield(state, LUA_GLOBALSINDEX, name.c_str());
    lua_pop(state, 1);
  }
  lua_settop(state, environment);
  for (const std::string& name : rules.numbers) {
    lua_pushstring(state, name.c_str());
    lua_rawget(state, environment);
    if (lua_type(state, -1) == LUA_TNUMBER) {
      lua_setfield(state, LUA_GLOBALSINDEX, name.c_str());
    } else {
      lua_pop(state, 1);
    }
  }
}

enum class Compiled { kWhole, kUnfinished, kWrong };

// What the parser says of the text, on the state but without running it. An unfinished text is
// one the parser wanted more of, as the interpreter's own prompt tells them apart: its error
// names the end of the text.
Compiled Compile(lua_State* state, std::string_view text, std::string& error) {
  const int top = lua_gettop(state);
  Compiled result = Compiled::kWhole;
  if (luaL_loadbuffer(state, text.data(), text.size(), "saved") != 0) {
    size_t length = 0;
    const char* message = lua_tolstring(state, -1, &length);
    const std::string_view said(message ? message : "", message ? length : 0);
    result = said.ends_with("'<eof>'") ? Compiled::kUnfinished : Compiled::kWrong;
    error.assign(said);
  }
  lua_settop(state, top);
  return result;
}

// The statements of a text as they are cut, one line after another.
class StatementCutter {
 public:
  StatementCutter(lua_State* state, SavedStatements& read) : m_state(state), m_read(read) {}

  void Line(int number, std::string_view line) {
    if (m_lines == 0) m_first = number;
    std::string error;
    const std::string joined = m_pending + std::string(line);
    switch (Compile(m_state, joined, error)) {
      case Compiled::kWhole: Take(m_first, joined); return;
      case Compiled::kUnfinished:
        m_pending = joined;
        if (++m_lines >= kMostStatementLines) Drop("a statement of " + std::to_string(m_lines) + " lines or more");
        return;
      case Compiled::kWrong: break;
    }
    if (m_lines == 0) {
      m_read.Refuse(number, error);
      return;
    }
    // The line may begin a statement of its own: then the one before it was cut short.
    std::string alone;
    const Compiled own = Compile(m_state, line, alone);
    if (own == Compiled::kWrong) {
      m_read.Refuse(number, error);
      return;
    }
    Drop(error);
    m_first = number;
    if (own == Compiled::kWhole) {
      Take(number, std::string(line));
    } else {
      m_pending = std::string(line);
      m_lines = 1;
    }
  }

  void End() {
    if (m_lines > 0) Drop("the text ends inside a statement");
  }

 private:
  void Take(int first, std::string text) {
    m_read.statements.push_back({first, std::move(text)});
    m_pending.clear();
    m_lines = 0;
  }
  void Drop(const std::string& why) {
    for (int n = m_first; n < m_first + m_lines; ++n) m_read.Refuse(n, why);
    m_pending.clear();
    m_lines = 0;
  }

  lua_State* m_state;
  SavedStatements& m_read;
  std::string m_pending;
  int m_first = 0;
  int m_lines = 0;
};

int RecordStandInCall(lua_State* state) {
  lua_getfield(state, LUA_REGISTRYINDEX, kStandInCalls);
  const lua_Number calls = lua_tonumber(state, -1);
  lua_pop(state, 1);
  lua_pushnumber(state, calls + 1);
  lua_setfield(state, LUA_REGISTRYINDEX, kStandInCalls);
  return 0;
}

}  // namespace

std::vector<std::string> GlobalNames(lua_State* state) {
  std::vector<std::string> names;
  if (!state) return names;
  lua_pushnil(state);
  while (lua_next(state, LUA_GLOBALSINDEX) != 0) {
    lua_pop(state, 1);
    // lua_tolstring on a number key would change the key under lua_next: only real strings.
    if (lua_type(state, -1) == LUA_TSTRING) names.emplace_back(lua_tostring(state, -1));
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> NewNames(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  std::vector<std::string> added;
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
  return added;
}

void KeepNames(lua_State* state, const char* key, const std::vector<std::string>& names) {
  if (!state || !key) return;
  lua_newtable(state);
  int n = 1;
  for (const std::string& name : names) {
    lua_pushstring(state, name.c_str());
    lua_rawseti(state, -2, n++);
  }
  lua_setfield(state, LUA_REGISTRYINDEX, key);
}

std::vector<std::string> KeptNames(lua_State* state, const char* key) {
  std::vector<std::string> names;
  if (!state || !key) return names;
  lua_getfield(state, LUA_REGISTRYINDEX, key);
  if (lua_istable(state, -1)) {
    const int count = static_cast<int>(lua_objlen(state, -1));
    for (int n = 1; n <= count; ++n) {
      lua_rawgeti(state, -1, n);
      if (lua_type(state, -1) == LUA_TSTRING) names.emplace_back(lua_tostring(state, -1));
      lua_pop(state, 1);
    }
  }
  lua_pop(state, 1);
  return names;
}

bool IsCompiledChunk(const char* bytes, size_t size) { return bytes && size > 0 && bytes[0] == kLuaSignatureByte; }

bool RunSandboxed(lua_State* state, std::string_view text, const char* what, const SavedScriptRules& rules,
                  std::string& error) {
  error.clear();
  if (!state) {
    error = "no Lua state";
    return false;
  }
  if (IsCompiledChunk(text.data(), text.size())) {
    error = "a compiled chunk is not run from a saved file";
    return false;
  }
  const int top = lua_gettop(state);
  const char* name = what ? what : "saved";
  if (luaL_loadbuffer(state, text.data(), text.size(), name) != 0) {
    const char* message = lua_tostring(state, -1);
    error = message ? message : "the text does not compile";
    lua_settop(state, top);
    return false;
  }
  PushSandbox(state, rules.readable);
  // The environment stays below the chunk, so that its writes can be read once the chunk ran.
  lua_pushvalue(state, -1);
  lua_insert(state, -3);
  lua_setfenv(state, -2);
  const bool ran = BudgetedPCall(state, 0, 0, name) == 0;
  if (ran) {
    CopyNamedWrites(state, rules);
  } else {
    const char* message = lua_tostring(state, -1);
    error = message ? message : "the script failed";
  }
  lua_settop(state, top);
  return ran;
}

std::string DescribeRefusal(const SavedStatements& read) {
  const size_t count = read.refusedLines.size();
  return std::to_string(count) + (count == 1 ? " line" : " lines") + " refused (" + read.firstError + ")";
}

SavedStatements CutStatements(lua_State* state, std::string_view text) {
  SavedStatements read;
  if (!state) {
    read.Refuse(1, "no Lua state");
    return read;
  }
  if (IsCompiledChunk(text.data(), text.size())) {
    read.Refuse(1, "a compiled chunk is not run from a saved file");
    return read;
  }
  std::string error;
  if (text.size() > kMostCutBytes) {
    if (Compile(state, text, error) == Compiled::kWhole) {
      read.statements.push_back({1, std::string(text)});
    } else {
      read.Refuse(1, error);
    }
    return read;
  }
  StatementCutter cutter(state, read);
  int number = 0;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    end = end == std::string_view::npos ? text.size() : end + 1;
    cutter.Line(++number, text.substr(at, end - at));
    at = end;
  }
  cutter.End();
  return read;
}

int RunStatements(lua_State* state, SavedStatements& read, const char* what, int environment) {
  int ran = 0;
  const char* name = what ? what : "saved";
  for (const SavedStatement& statement : read.statements) {
    const int top = lua_gettop(state);
    bool done = luaL_loadbuffer(state, statement.text.data(), statement.text.size(), name) == 0;
    if (done && environment != 0) {
      lua_pushvalue(state, environment);
      lua_setfenv(state, -2);
    }
    if (done) done = BudgetedPCall(state, 0, 0, name) == 0;
    if (done) {
      ++ran;
    } else {
      const char* error = lua_tostring(state, -1);
      read.Refuse(statement.firstLine, error ? error : "the statement failed");
    }
    lua_settop(state, top);
  }
  return ran;
}

bool RunSandboxedStatements(lua_State* state, std::string_view text, const char* what, const SavedScriptRules& rules,
                            SavedStatements& read) {
  read = CutStatements(state, text);
  if (!state) return false;
  const int top = lua_gettop(state);
  PushSandbox(state, rules.readable);
  const int ran = RunStatements(state, read, what, lua_gettop(state));
  const bool anything = ran > 0 || read.refusedLines.empty();
  if (anything) CopyNamedWrites(state, rules);
  lua_settop(state, top);
  return anything;
}

bool CheckText(const char* text, size_t size, const std::vector<std::string>& names, std::string& error,
               size_t* calls) {
  lua_State* state = NewBudgetedLuaState(kCheckMemoryBytes, kCheckInstructions, kCheckMilliseconds);
  if (!state) {
    error = "no Lua state for the check";
    return false;
  }
  for (const std::string& name : names) {
    lua_pushcfunction(state, RecordStandInCall);
    lua_setfield(state, LUA_GLOBALSINDEX, name.c_str());
  }
  SavedScriptRules rules;
  rules.readable = names;
  const bool ran = RunSandboxed(state, std::string_view(text ? text : "", text ? size : 0), "check", rules, error);
  if (calls) {
    lua_getfield(state, LUA_REGISTRYINDEX, kStandInCalls);
    *calls = static_cast<size_t>(lua_tonumber(state, -1));
    lua_pop(state, 1);
  }
  CloseBudgetedLuaState(state);
  return ran;
}

}  // namespace savedscript
