#include "core/lua/luabridge.h"

#include <lua.hpp>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>

#include "core/file/file.h"
#include "core/file/filesystem.h"
#include "core/file/refusedfile.h"
#include "core/lua/luafunctions.h"
#include "core/lua/luastringlib.h"
#include "core/lua/savedscript.h"
#include "core/lua/scriptbudget.h"
#include "platform/log.h"
#include "platform/msgbox.h"

void ShowMessageBoxF(const char* caption, const char* format, ...) {
  char text[500];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof(text), format, args);
  va_end(args);
  MessageBoxA(nullptr, text, caption ? caption : "", MB_OK);
}

int32_t LuaNumberToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

namespace {

constexpr const char* kCompiledChunkRefused = "compiled chunks are not loaded here";

// Lua 5.1 runs compiled chunks without checking them, so a crafted one can reach any memory: only
// the program's own script files may be compiled.
bool IsCompiledChunk(const char* bytes, size_t size) { return size > 0 && bytes[0] == LUA_SIGNATURE[0]; }

int ReturnLoadResult(lua_State* state, int status) {
  if (status == 0) return 1;
  lua_pushnil(state);
  lua_insert(state, -2);
  return 2;
}

// loadstring (text [, chunk name]) for source text only.
int LoadSourceString(lua_State* state) {
  size_t length = 0;
  const char* text = luaL_checklstring(state, 1, &length);
  const char* chunkName = luaL_optstring(state, 2, text);
  if (IsCompiledChunk(text, length)) {
    lua_pushnil(state);
    lua_pushstring(state, kCompiledChunkRefused);
    return 2;
  }
  return ReturnLoadResult(state, luaL_loadbuffer(state, text, length, chunkName));
}

// The pieces of load (function [, chunk name]), as the base library reads them; the first piece
// that holds anything decides whether the chunk is compiled. Errors raised here end the load, not
// the caller: the parser runs protected.
const char* ReadSourcePiece(lua_State* state, void* data, size_t* size) {
  bool& first = *static_cast<bool*>(data);
  luaL_checkstack(state, 2, "too many nested functions");
  lua_pushvalue(state, 1);
  lua_call(state, 0, 1);
  if (lua_isnil(state, -1)) {
    *size = 0;
    return nullptr;
  }
  if (!lua_isstring(state, -1)) luaL_error(state, "reader function must return a string");
  lua_replace(state, 3);
  const char* piece = lua_tolstring(state, 3, size);
  if (first && *size > 0) {
    first = false;
    if (IsCompiledChunk(piece, *size)) luaL_error(state, "%s", kCompiledChunkRefused);
  }
  return piece;
}

int LoadSourceFunction(lua_State* state) {
  const char* chunkName = luaL_optstring(state, 2, "=(load)");
  luaL_checktype(state, 1, LUA_TFUNCTION);
  lua_settop(state, 3);
  bool first = true;
  return ReturnLoadResult(state, lua_load(state, ReadSourcePiece, &first, chunkName));
}

}  // namespace

void OpenDataScriptLibraries(lua_State* state) {
  static const luaL_Reg kLibraries[] = {
      {"", luaopen_base}, {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string}, {LUA_MATHLIBNAME, luaopen_math}};
  for (const luaL_Reg& library : kLibraries) {
    lua_pushcfunction(state, library.func);
    lua_pushstring(state, library.name);
    lua_call(state, 1, 0);
  }
  // newproxy is the one way to a value with a __gc metamethod, which Lua runs with the hooks off
  // (and at lua_close, outside any call): no budget could stop it.
  for (const char* name : {"dofile", "loadfile", "newproxy"}) {
    lua_pushnil(state);
    lua_setglobal(state, name);
  }
  lua_register(state, "loadstring", LoadSourceString);
  lua_register(state, "load", LoadSourceFunction);
  // string.dump is the way to make a compiled chunk from inside.
  lua_getglobal(state, LUA_STRLIBNAME);
  lua_pushnil(state);
  lua_setfield(state, -2, "dump");
  lua_pop(state, 1);
  BoundStringFunctions(state);
  GuardErrorHandlers(state);
}

bool CLuaBridge::Open() {
  Close();
  m_state = NewBudgetedLuaState();
  if (!m_state) return false;
  OpenDataScriptLibraries(m_state);
  RegisterScriptFunctions(m_state);
  return true;
}

void CLuaBridge::Close() {
  CloseBudgetedLuaState(m_state);
  m_state = nullptr;
}

bool CLuaBridge::LoadScript(const char* name, bool useDataPath, bool looseOnly) {
  if (!m_state || !name) return false;
  std::string base = std::string(looseOnly ? "" : "LuaFiles514\\") + name;
  auto exists = [&](const std::string& path) {
    return useDataPath ? CFile::IsExist(path.c_str(), looseOnly) : InstanceCFileSystem()->IsExist(path.c_str(), looseOnly);
  };
  std::string path = base + ".lub";
  if (!exists(path)) {
    path = base + ".lua";
    if (!exists(path)) return false;
  }
  CFile file;
  if (!file.Open(path.c_str(), 0, useDataPath, looseOnly)) return false;
  // Lua 5.1 runs compiled chunks unverified: only program files (the packs, the data folder) may
  // hold them.
  const char* bytes = reinterpret_cast<const char*>(file.GetBuffer());
  const bool savedFile = !useDataPath && looseOnly;
  if (savedFile && IsCompiledChunk(bytes, file.GetSize())) {
    ShowMessageBoxF(name, "%s: a compiled chunk is not loaded from a saved file\n", path.c_str());
    return false;
  }
  if (savedFile) {
    const std::string text(bytes, file.GetSize());
    file.Close();
    return RunSavedStatements(path, text);
  }
  // The chunk is compiled from the file's buffer, which goes back before the script runs.
  const bool loaded = luaL_loadbuffer(m_state, bytes, file.GetSize(), "buf") == 0;
  file.Close();
  if (!loaded || BudgetedPCall(m_state, 0, 0, path.c_str()) != 0) {
    const char* error = lua_tostring(m_state, -1);
    ShowMessageBoxF(name, "%s\n", error ? error : "");
    lua_settop(m_state, 0);
    return false;
  }
  lua_settop(m_state, 0);
  return true;
}

bool CLuaBridge::LoadSavedScript(const char* name, const SavedScriptRules& rules) {
  if (!m_state || !name) return false;
  const std::string path = std::string(name) + ".lua";
  if (!InstanceCFileSystem()->IsExist(path.c_str(), true)) return false;
  CFile file;
  if (!file.Open(path.c_str(), 0, false, true)) return false;
  const std::string text(reinterpret_cast<const char*>(file.GetBuffer()), file.GetSize());
  file.Close();
  SavedStatements read;
  const bool anything = savedscript::RunSandboxedStatements(m_state, text, path.c_str(), rules, read);
  KeepWhatWasRefused(path, text, read);
  return anything;
}

bool CLuaBridge::RunSavedStatements(const std::string& path, const std::string& text) {
  SavedStatements read = savedscript::CutStatements(m_state, text);
  const int ran = savedscript::RunStatements(m_state, read, path.c_str());
  lua_settop(m_state, 0);
  KeepWhatWasRefused(path, text, read);
  return ran > 0 || read.refusedLines.empty();
}

// A saved file of which anything was left out stays as it was beside itself, named in one line.
void CLuaBridge::KeepWhatWasRefused(const std::string& path, const std::string& text, const SavedStatements& read) {
  if (read.refusedLines.empty()) return;
  KeepRefusedFile(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                  savedscript::DescribeRefusal(read));
}

namespace {

// Pushes one argument for a letter; false when the argument does not fit the letter.
bool PushArgument(lua_State* state, char letter, const LuaArg& arg) {
  using Kind = LuaArg::Kind;
  switch (letter) {
    case 'b':
      if (arg.GetKind() != Kind::Integer) return false;
      lua_pushboolean(state, (arg.Integer() & 0xFF) != 0);
      return true;
    case 'd':
      if (arg.GetKind() != Kind::Integer) return false;
      lua_pushnumber(state, static_cast<lua_Number>(static_cast<int32_t>(arg.Integer())));
      return true;
    case 'l':
      if (arg.GetKind() == Kind::Number) lua_pushnumber(state, arg.Number());
      else if (arg.GetKind() == Kind::Integer) lua_pushnumber(state, static_cast<lua_Number>(arg.Integer()));
      else return false;
      return true;
    case 's':
      if (arg.GetKind() != Kind::Text) return false;
      lua_pushstring(state, arg.Text() ? arg.Text() : "");
      return true;
    default:
      return false;
  }
}

bool ResultFits(char letter, LuaArg::Kind kind) {
  using Kind = LuaArg::Kind;
  switch (letter) {
    case 'b': return kind == Kind::BoolOut || kind == Kind::ByteOut;
    case 'd': return kind == Kind::IntegerOut;
    case 'l': return kind == Kind::NumberOut;
    case 's': return kind == Kind::TextOut;
    default: return false;
  }
}

void StoreResult(lua_State* state, int index, char letter, const LuaArg& place) {
  switch (letter) {
    case 'b':
      if (place.GetKind() == LuaArg::Kind::BoolOut) *static_cast<bool*>(place.Out()) = lua_toboolean(state, index) != 0;
      else *static_cast<uint8_t*>(place.Out()) = lua_toboolean(state, index) ? 1 : 0;
      break;
    case 'd': *static_cast<int32_t*>(place.Out()) = LuaNumberToInt32(lua_tonumber(state, index)); break;
    case 'l': *static_cast<double*>(place.Out()) = lua_tonumber(state, index); break;
    case 's': *static_cast<const char**>(place.Out()) = lua_tolstring(state, index, nullptr); break;
    default: break;
  }
}

bool IsKnownLetter(char letter) { return letter == 'b' || letter == 'd' || letter == 'l' || letter == 's'; }

}  // namespace

bool CLuaBridge::Call(const char* tableName, const char* functionName, const char* signature,
                      std::span<const LuaArg> args) {
  if (!m_state || !functionName) return false;
  const char* letters = signature ? signature : "";
  const char* caption = functionName;

  // The argument list must fit the signature before anything is pushed: a mismatch is the caller's
  // mistake, reported without calling.
  size_t used = 0;
  const char* p = letters;
  for (; *p && *p != '>'; ++p) {
    if (!IsKnownLetter(*p)) continue;
    if (used >= args.size()) break;
    ++used;
  }
  bool fits = !*p || *p == '>';
  if (*p == '>') {
    for (const char* r = p + 1; *r && fits; ++r) {
      if (!IsKnownLetter(*r)) continue;
      fits = used < args.size() && ResultFits(*r, args[used].GetKind());
      ++used;
    }
  }
  if (!fits || used != args.size()) {
    plat::LogError("call of Lua function %s does not match its signature \"%s\"", functionName, letters);
    return false;
  }

  // The look-ups run as script calls: a metamethod of the script's tables is script code.
  if (tableName) {
    BudgetedGetGlobal(m_state, tableName);
    if (!lua_istable(m_state, -1)) {
      lua_settop(m_state, 0);
      return false;
    }
    lua_pushstring(m_state, functionName);
    BudgetedGetTable(m_state, functionName);
  } else {
    BudgetedGetGlobal(m_state, functionName);
  }
  // A function the data scripts do not define is an answer ("use your default"), not an error:
  // start-up asks once per job id, so a box per call would bury the player.
  if (lua_isnil(m_state, -1)) {
    lua_settop(m_state, 0);
    return false;
  }

  size_t next = 0;
  int pushed = 0;
  for (p = letters; *p && *p != '>'; ++p) {
    if (!IsKnownLetter(*p)) {
      ShowMessageBoxF(caption, "invalid option (%c)", *p);
      continue;
    }
    // A stack that cannot grow is reported like any other failed call rather than raised outside
    // protected mode, which would end the process.
    if (!lua_checkstack(m_state, 1)) {
      ShowMessageBoxF(caption, "%s\n", "too many arguments");
      lua_settop(m_state, 0);
      return false;
    }
    if (!PushArgument(m_state, *p, args[next++])) {
      plat::LogError("argument of Lua function %s does not fit '%c'", functionName, *p);
      lua_settop(m_state, 0);
      return false;
    }
    ++pushed;
  }
  const char* results = *p == '>' ? p + 1 : p;
  int resultCount = static_cast<int>(std::char_traits<char>::length(results));

  if (BudgetedPCall(m_state, pushed, resultCount, functionName) != 0) {
    const char* error = lua_tostring(m_state, -1);
    ShowMessageBoxF(caption, "%s\n", error ? error : "");
    lua_settop(m_state, 0);
    return false;
  }
  int index = -resultCount;
  for (const char* r = results; *r; ++r, ++index) {
    if (!IsKnownLetter(*r)) {
      ShowMessageBoxF(caption, "invalid option (%c)", *r);
      continue;
    }
    StoreResult(m_state, index, *r, args[next++]);
  }
  lua_settop(m_state, 0);
  return true;
}

int CLuaBridge::GetGlobalNumber(const char* name) {
  if (!m_state || !name) return 0;
  BudgetedGetGlobal(m_state, name);
  int value = -1;
  if (lua_isnumber(m_state, -1)) value = LuaNumberToInt32(lua_tonumber(m_state, -1));
  else if (lua_isboolean(m_state, -1)) value = lua_toboolean(m_state, -1) ? 1 : 0;
  lua_settop(m_state, 0);
  return value;
}

bool CLuaBridge::IsGlobalTable(const char* name) {
  if (!m_state || !name) return false;
  BudgetedGetGlobal(m_state, name);
  bool table = lua_istable(m_state, -1);
  lua_settop(m_state, 0);
  return table;
}

int CLuaBridge::GetTableFieldOnStack(const char* tableName) {
  // Stack: the key on top. Looks it up in the global table and answers the value.
  BudgetedGetGlobal(m_state, tableName ? tableName : "");
  if (!lua_istable(m_state, -1)) {
    lua_settop(m_state, 0);
    return -1;
  }
  lua_insert(m_state, -2);
  BudgetedGetTable(m_state, tableName);
  int value = -1;
  if (lua_isnumber(m_state, -1)) value = LuaNumberToInt32(lua_tonumber(m_state, -1));
  else if (lua_isboolean(m_state, -1)) value = lua_toboolean(m_state, -1) ? 1 : 0;
  lua_settop(m_state, 0);
  return value;
}

int CLuaBridge::GetTableField(const char* tableName, int key) {
  if (!m_state) return 0;
  lua_pushnumber(m_state, key);
  return GetTableFieldOnStack(tableName);
}

int CLuaBridge::GetTableField(const char* tableName, const char* key) {
  if (!m_state) return 0;
  lua_pushstring(m_state, key ? key : "");
  return GetTableFieldOnStack(tableName);
}

NLuaState::NLuaState() : m_state(NewBudgetedLuaState()), m_created(m_state != nullptr) {}

NLuaState::~NLuaState() { CloseBudgetedLuaState(m_state); }
