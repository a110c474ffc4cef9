#include "data/tablescript.h"

#include <lua.hpp>

#include <cstring>

#include "core/file/filesystem.h"
#include "core/lua/scriptbudget.h"
#include "platform/msgbox.h"

int LoadScriptFile(lua_State* state, const char* fileName) {
  const std::string name = fileName ? fileName : "";
  uint32_t size = 0;
  CFileSystem* files = InstanceCFileSystem();
  uint8_t* buffer = files->ReadLooseFile(name.c_str(), size);
  if (!buffer) {
    lua_pushfstring(state, "cannot open %s", name.c_str());
    return LUA_ERRFILE;
  }
  const char* bytes = reinterpret_cast<const char*>(buffer);
  size_t start = 0;
  bool skippedLine = false;
  if (size > 0 && bytes[0] == '#') {
    // A "#!" line of a script made executable; source keeps its line numbers.
    while (start < size && bytes[start] != '\n') ++start;
    if (start < size) ++start;
    skippedLine = true;
  }
  std::string chunk;
  if (skippedLine && !(start < size && bytes[start] == LUA_SIGNATURE[0])) chunk = "\n";
  chunk.append(bytes + start, size - start);
  files->FreeBuffer(buffer);
  const std::string chunkName = "@" + name;
  return luaL_loadbuffer(state, chunk.data(), chunk.size(), chunkName.c_str());
}

CTableScript::CTableScript(const char* caption) : m_caption(caption ? caption : "") {
  if (IsOpen()) OpenDataScriptLibraries(GetState());
}

bool RunTableScript(const char* caption, const char* fileName, std::initializer_list<CTableScript::RowFunction> rows,
                    void* owner, const char* failurePrefix) {
  CTableScript script(caption);
  if (!script.IsOpen()) return false;
  script.Register(rows, owner);
  return script.RunFileAndMain(fileName, failurePrefix);
}

void CTableScript::Register(const char* name, lua_CFunction function, void* owner) {
  if (!IsOpen()) return;
  lua_pushlightuserdata(GetState(), owner);
  lua_pushcclosure(GetState(), function, 1);
  lua_setglobal(GetState(), name);
}

void CTableScript::ShowError(const char* text) const {
  MessageBoxA(nullptr, text ? text : "", m_caption.c_str(), MB_OK);
}

bool CTableScript::RunFile(const char* fileName) {
  if (!IsOpen()) return false;
  lua_State* state = GetState();
  m_fileName = fileName ? fileName : "";
  if (LoadScriptFile(state, fileName) != 0 || BudgetedPCall(state, 0, 0, m_fileName.c_str()) != 0) {
    ShowError(lua_tostring(state, -1));
    lua_settop(state, 0);
    return false;
  }
  lua_settop(state, 0);
  return true;
}

bool CTableScript::RunMain(bool failureOnly, const char* failurePrefix) {
  if (!IsOpen()) return false;
  lua_State* state = GetState();
  BudgetedGetGlobal(state, "main");
  bool ok = false;
  const std::string what = "main of " + (m_fileName.empty() ? m_caption : m_fileName);
  if (BudgetedPCall(state, 0, 2, what.c_str()) != 0) {
    ShowError(lua_tostring(state, -1));
  } else if (failureOnly && !(lua_isboolean(state, -2) && !lua_toboolean(state, -2))) {
    ok = true;
  } else if (!lua_isstring(state, -1)) {
    ShowError("second return value is not string...");
  } else if (!lua_toboolean(state, -2)) {
    ShowError((std::string(failurePrefix ? failurePrefix : "") + lua_tostring(state, -1)).c_str());
  } else {
    ok = true;
  }
  lua_settop(state, 0);
  return ok;
}

int ArgumentFromTop(lua_State* state, int position, int count) {
  const int index = lua_gettop(state) - (count - position);
  return index >= 1 ? index : 0;
}

bool IsNumberArgument(lua_State* state, int index) { return index > 0 && lua_isnumber(state, index); }

bool IsStringArgument(lua_State* state, int index) { return index > 0 && lua_isstring(state, index); }

bool IsBooleanArgument(lua_State* state, int index) { return index > 0 && lua_isboolean(state, index); }

int32_t IntegerArgument(lua_State* state, int index) {
  return index > 0 ? LuaNumberToInt32(lua_tonumber(state, index)) : 0;
}

double NumberArgument(lua_State* state, int index) { return index > 0 ? lua_tonumber(state, index) : 0.0; }

const char* StringArgument(lua_State* state, int index) {
  const char* text = index > 0 ? lua_tostring(state, index) : nullptr;
  return text ? text : "";
}

int ReturnRowResult(lua_State* state, bool ok, const char* message) {
  lua_pushboolean(state, ok ? 1 : 0);
  lua_pushstring(state, ok ? "good" : (message ? message : ""));
  return 2;
}

void* ScriptOwnerPointer(lua_State* state) { return lua_touserdata(state, lua_upvalueindex(1)); }
